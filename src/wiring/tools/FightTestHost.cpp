// The battle and item test windows' host: the running battle field and its fighters, the
// inventory and the equipment window's cell icons, the connection, the notice window,
// sounds and the pointer; and their glue at start-up: the host, the window classes and
// the received routes.
#include "tools/FightTestHost.h"

#include <exception>
#include <string>
#include <utility>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "battle/TAttack.h"
#include "battle/TAttack_Field.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/Hobra_EquipImage.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Recv.h"
#include "shell/ItemShell.h"
#include "shell/Kestu_Game.h"
#include "shell/StartupWiring.h"
#include "shell/WindowDirectory.h"
#include "sound/Pulvi_sound.h"
#include "tools/FightTest_Recv.h"
#include "tools/Hobra_DebugGetItem.h"
#include "tools/Hobra_FightForm1.h"
#include "tools/Hobra_FightTestLists.h"
#include "tools/Hobra_TestSoundSkillLists.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/WindowRegistry.h"
#include "wiring/tools/ToolsWiring.h"
#include "world/IdKinds.h"

namespace orvel {

namespace {

// Carries out the test windows' commands on the live battle, bag and equipment objects, and queues
// its own installation on the start-up lists. Commands that write to a fighter record reach it
// through TestFighter, so with no battle running or a slot out of range they do nothing. Bag
// commands check their slot against the bag limit in the same way. Both limits are inclusive. The
// host keeps no state of its own: each call reads the current globals, so battles and windows may
// come and go between calls.
constexpr std::int32_t kHostLastFighter = 100, kHostLastBagSlot = 50;

// Slot 0 passes here along with 1 to 100, while ActingSlot below accepts 1 to 100. A non-null
// result also proves that FightField exists, which StartSkillAction relies on.
TFightHum *TestFighter(std::int32_t slot)
{
	if (FightField == nullptr || slot < 0 || slot > kHostLastFighter) return nullptr;
	return &FightField->Fighter(slot);
}

class ShellFightTestHost final : public FightTestHost {
public:
	// A field that fails its check while the body is built (23/4's texts) sends nothing.
	void Send(std::uint8_t kind, std::uint8_t sub) override
	{
		if (net::FConnect == nullptr) return;
		try {
			net::FConnect->SendMessage(kind, sub, 0);
		} catch (const std::exception &) {
		}
	}
	void Notice(std::string_view text, std::int32_t ms) override { ShowNoticeText(text, ms); }
	void PlaySound(std::string_view file) override { PlaySoundEffect(file); }
	std::int32_t SurfaceWidth() const override { return ScreenWidth; }
	std::int32_t PointerX() const override { return MainInputDevice() != nullptr ? MainInputDevice()->X : 0; }
	std::int32_t PointerY() const override { return MainInputDevice() != nullptr ? MainInputDevice()->Y : 0; }
	bool DebugRuleHolds(std::uint8_t rule) const override
	{
		// The rule is tested against the player's current map number, so the answer can change
		// when the player changes map; without a player it is false.
		return Player != nullptr && IdAllowsAction(Player->MapNo, rule);
	}
	std::uint32_t LocalPlayerId() const override { return Player != nullptr ? Player->Id : 0; }

	bool BattleRunning() const override { return FightField != nullptr; }
	void NewRound() override
	{
		if (FightField != nullptr) (void)FightField->NewRound();
	}
	// The action object clears a finished action at its next step; the test ends it now.
	void FinishSkillAction(std::int32_t slot) override
	{
		if (FightField == nullptr || FightField->Actions == nullptr) return;
		// An action slot with no performance has nothing to end and is left untouched.
		if (TAttack *action = FightField->Actions->Action(slot); action != nullptr && action->Performance() != nullptr)
			action->Clear();
	}
	void SetFighterPose(std::int32_t slot, std::uint8_t action) override
	{
		if (TFightHum *f = TestFighter(slot)) orvel::SetFighterPose(*f, action, 0, -1);
	}
	std::optional<std::uint8_t> FighterAction(std::int32_t slot) const override
	{
		// An empty optional means there is no such fighter, which keeps that case apart from an
		// action code of 0.
		if (const TFightHum *f = TestFighter(slot)) return f->ActionCode;
		return std::nullopt;
	}
	void SetMoveStyle(std::int32_t slot, std::uint8_t style) override
	{
		if (TFightHum *f = TestFighter(slot)) f->MoveStyle = style;
	}
	void StartFighterState(std::int32_t slot, std::uint8_t state) override
	{
		TFightHum *f = TestFighter(slot);
		if (f == nullptr) return;
		// "None" and "turn" only write the state; the others start from their beginning.
		if (state <= 1) {
			f->AnimState = state;
			return;
		}
		// The return cell is zeroed before SetFighterState runs, so state 5 does not begin with
		// the cell left by an earlier return.
		if (state == 5) f->ReturnCellX = f->ReturnCellY = 0;
		SetFighterState(*f, state);
	}
	std::int32_t ActingSlot() const override
	{
		// Any acting slot outside 1 to 100, as well as a missing field, is reported as -1, so
		// callers have one value to test for.
		if (FightField == nullptr || FightField->ActingSlot < 1 || FightField->ActingSlot > kHostLastFighter) return -1;
		return FightField->ActingSlot;
	}
	void SetChosenSkill(std::int32_t slot, std::uint16_t skill) override
	{
		if (TFightHum *f = TestFighter(slot)) f->ChosenSkill = skill;
	}
	void StartSkillAction(std::int32_t slot, std::int32_t target) override
	{
		TFightHum *f = TestFighter(slot);
		// A fighter with no Hp left starts nothing: neither the camera nor the action list is
		// touched.
		if (f == nullptr || f->Hp == 0) return;
		// Slot 0 borrows the acting fighter for the camera alone. With slot 0 and ActingSlot 12
		// the camera goes to fighter 12, while Start below still receives 0. If the acting slot is
		// out of range too, the camera stays where it is and the action is still started.
		const std::int32_t focus = slot == 0 ? FightField->ActingSlot : slot;
		if (focus >= 1 && focus <= kHostLastFighter) FightField->FocusCameraOnFighter(true, focus);
		if (FightField->Actions != nullptr) FightField->Actions->Start(slot, ActionSkill, target);
	}
	void ToggleShake() override
	{
		// Any non-zero value counts as on, so 1 or 3 becomes 0, and 0 becomes 1.
		if (FightField != nullptr) FightField->ShakeOn = FightField->ShakeOn != 0 ? 0 : 1;
	}

	void UseItem(std::int32_t slot) override { Items().Things().UseItem(slot, 1, 0, 0, false); }
	std::uint16_t BagItem(std::int32_t slot) const override
	{
		if (slot < 0 || slot > kHostLastBagSlot) return 0;
		return Items().Lists().Bag(slot).ItemId;
	}
	void SetItemPair(std::int32_t slot, std::uint8_t pair) override
	{
		if (slot < 0 || slot > kHostLastBagSlot) return;
		// The pair is written to the bag record first and then to the icon in the equipment
		// window, which holds its own AttrA. Both must be set, or the window would go on holding
		// the old pair. A missing window or an empty cell skips the icon and keeps the change to
		// the record.
		Items().Lists().Bag(slot).AttrA = pair;
		if (Jarvo_EquipForm2 != nullptr)
			if (THobra_EquipImage *icon = Jarvo_EquipForm2->Cells[static_cast<std::size_t>(slot)]) icon->AttrA = pair;
	}
	std::pair<std::uint8_t, std::uint8_t> ItemPair(std::int32_t slot) const override
	{
		if (slot < 0 || slot > kHostLastBagSlot) return {};
		const THobra_EquipImage *icon
		    = Jarvo_EquipForm2 != nullptr ? Jarvo_EquipForm2->Cells[static_cast<std::size_t>(slot)] : nullptr;
		// The first value comes from the bag record and the second from the icon, so a caller can
		// compare the two. A missing icon reads as 0, and a slot out of range gives 0 for both.
		return { Items().Lists().Bag(slot).AttrA, icon != nullptr ? icon->AttrA : std::uint8_t { 0 } };
	}
	std::string ItemName(std::uint16_t id) const override
	{
		// IndexOfId returning 0 is taken as an unknown id, which yields an empty name without
		// asking the table for one.
		return FItem != nullptr && FItem->IndexOfId(id) != 0 ? FItem->GetItemName(id) : std::string {};
	}
	std::int32_t FindItemSlot(std::uint16_t id) const override { return Items().Things().FindItemSlot(id, false, 0); }
	void DropOne(std::int32_t slot) override
	{
		// Unlike the bag calls above, which accept slot 0, dropping starts at slot 1.
		if (slot >= 1 && slot <= kHostLastBagSlot) Items().Lists().Bag(slot).DropOne(Items().Things());
	}
};

ShellFightTestHost gShellFightTestHost;

} // namespace

// Nothing is installed at this call; it appends steps that run when the start-up code works
// through each list. The host has static storage, so the pointer handed over in attach stays valid
// until detach clears it.
void InstallFightTest(StartupWiring &wiring)
{
	wiring.attach.push_back([](TForm1 &, ManagerSet &) { SetFightTestHost(&gShellFightTestHost); });
	wiring.detach.push_back([](TForm1 &) { SetFightTestHost(nullptr); });
	wiring.routes.push_back([](net::ReceiveDispatcher &receiver) { RegisterFightTestReceive(receiver.Registry()); });
	wiring.windowClasses.push_back([] {
		RegisterWindowClassFor("TFightForm1", FightForm1);
		RegisterWindowClassFor("THobra_PoseListMenu", PoseListMenu);
		RegisterWindowClassFor("THobra_ActionListMenu", ActionListMenu);
		RegisterWindowClassFor("THobra_FightPlayerMenu", FightPlayerMenu);
		RegisterWindowClassFor("THobra_FightEnemyMenu", FightEnemyMenu);
		RegisterWindowClassFor("THobra_SkillListMenu", SkillListMenu);
		RegisterWindowClassFor("THobra_SoundListMenu", SoundListMenu);
		RegisterWindowClassFor("THobra_DebugGetItem", DebugGetItem);
		RegisterWindowClassFor("THobra_ThingMenu", ThingMenu);
	});
}

} // namespace orvel
