// The training, fusion, potential and model change windows in the running client: their
// host, their window classes, what the item use and the item windows hand them, their
// received messages and the fields their requests send.
#include "wiring/features/party/PetTrainWiring.h"

#include <array>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "actors/Kestu_Player.h"
#include "actors/Kestu_HumManage.h"
#include "shell/ShellStoreWindows.h"
#include "shell/UtensilShell.h"
#include "actors/LookDigits.h"
#include "battle/Wenki_BattleHeadForm.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "features/party/PartyCommon.h"
#include "features/party/PetBodyOffForm.h"
#include "features/party/PetEggForm.h"
#include "features/party/PetExTrainForm.h"
#include "features/party/PetTrainForm.h"
#include "features/party/PetTrainHost.h"
#include "features/party/PotentialForm.h"
#include "features/trade/Cirva_PetStallForm.h"
#include "hud/StatusValues.h"
#include "items/ItemUseState.h"
#include "items/Kestu_UtensilManage.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "rules/InterfaceHooks.h"
#include "rules/ItemSetRules.h"
#include "shell/ItemShell.h"
#include "shell/WindowDirectory.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "ui/UiServices.h"
#include "wiring/features/crafting/CraftingWiring.h"
#include "wiring/features/party/PartyWiring.h"
#include "wiring/login/RoleSpriteDrawer.h"

namespace orvel {

namespace {

// Joins the training, fusion, potential and model change windows to the rest of the client. The
// windows call out through one host object, which passes each question to the manager or window
// that can answer it. The free functions below work the other way: received messages, item uses
// and item hand-offs are passed to the window that a global points to, and the request fields are
// read back from that window. Those globals are the shared state. The registered factories set
// them, ForgetPetTrainWindows clears them, and code here that uses one tests it for null first.
class ShellPetTrainHost final : public PetTrainHost {
public:
	void UseItem(int slot, int count, int partnerNo, int mode) override
	{
		Items().Things().UseItem(slot, count, partnerNo, mode, false);
	}
	void ShowMainInterface(std::uint8_t mode) override { orvel::ShowMainInterface(mode, false); }
	void HideMinimapFrame() override
	{
		// The main screen's frame, the first of the three.
		if (Windows().Visible("Jarvo_MapFrame1")) Windows().Hide("Jarvo_MapFrame1");
	}
	bool EquipWindowShown() const override { return Jarvo_EquipForm2 != nullptr && Jarvo_EquipForm2->Visible; }

	bool PartnerDead(int slot) const override
	{
		// The range is tested before the cast, so a negative slot never turns into a huge index.
		// Slots 0 and 11 answer false, as does a missing player.
		return Player != nullptr && slot >= 1 && slot <= 10 && Player->PartnerDead[static_cast<std::size_t>(slot)] != 0;
	}
	bool NativeOutfitItem(std::uint16_t npc, std::uint16_t item) const override
	{
		return IsNpcGroupItem(npc, item);
	}
	std::array<int, 3> PetStallSlots() const override
	{
		// Starts as three zeros, which is also the answer without a stall window. Stall entries
		// count from 1 and the result from 0: if only entry 2 is filled, with partner slot 5, the
		// result is 0, 5, 0.
		std::array<int, 3> slots {};
		if (Cirva_PetStallForm == nullptr) return slots;
		for (std::size_t i = 1; i <= 3; ++i) {
			const TstallPet &entry = Cirva_PetStallForm->StallPets[i];
			slots[i - 1] = entry.Filled() ? entry.PartnerSlot : 0;
		}
		return slots;
	}
	int CraftingPartnerSlot() const override { return Utensils().Player().CraftWorkerKind; }
	std::uint32_t TradedPartnerNpc() const override
	{
		const std::uint8_t slot = StorePartnerTradeShownSlot();
		// Slot 0 means that no partner is shown. The upper limit is tested before the array is
		// read, and the entry itself may be empty, so all of these cases end in NPC id 0.
		if (Player == nullptr || slot == 0 || slot >= TBasePlayer::PartnerSlotCount || !Player->PartnerSlot[slot]) return 0;
		return Player->PartnerSlot[slot]->Id;
	}
	bool PointSpendingShown() const override { return CraftingPointForgeShown(); }
	bool PointSpendingRuns() const override { return CraftingPointForgeRuns(); }
	void HidePointSpending() override { CraftingHidePointForge(); }
	void OpenPointSpending(std::uint8_t slot, std::uint8_t) override { CraftingOpenPointForPotential(slot); }

	void PlaySoundAfter(std::string_view file, std::uint32_t delayMs) override { PlayUiSound(file, delayMs); }
	void DrawBar(std::int32_t value, std::int32_t maximum, std::int32_t x, std::int32_t y) override
	{
		// The order changes here: the host takes the value first, the status bar takes the maximum
		// first. Both are integers, so the compiler would not notice a swap.
		hud::MainStatusValues().DrawBar(maximum, value, { x, y });
	}
	void DrawPlayerHead(std::int32_t x, std::int32_t y) override
	{
		if (Player == nullptr) return;
		// The copy is made at the first draw and kept. Later draws only refresh its look from the
		// player.
		if (!head_) head_ = std::make_unique<THuman>(-2);
		THuman &head = *head_;
		// Its own kind byte always: no message gives the player a look NPC id, so there is
		// no saved kind byte or saved look items to take.
		head.CopyLookFrom(*Player);
		// These are set after the look is copied, so the head is drawn with no mount, motion 0 and
		// frame 0 whatever the copy brought along. The player's own object keeps its state.
		head.OnRidePet = 0;
		head.RidingFlag = 0;
		head.Motion = 0;
		head.FrameNo = 0;
		// Body type 3 counts its pictures from 4641 and the others from 5641, with the look byte
		// added. A look byte of 2 gives 4643 or 5643.
		const bool three = head.BodyType == 3;
		DrawBodySetFrame(head, (three ? 4641 : 5641) + head.NpcLookByte, x, y, 0, 0);
	}
	void DrawHead(std::uint16_t npc, std::string_view name, std::int32_t x, std::int32_t y) override
	{
		TWenki_BattleHeadForm *head = Wenki_BattleHeadForm;
		// Index 0 means that the NPC table has no such id. The test comes before the record is
		// fetched, and such a head is not drawn at all.
		if (head == nullptr || FNpc == nullptr || FNpc->IndexOfId(npc) == 0) return;
		const rNpcRec &rec = FNpc->GetNpcRecord(npc);
		LookDigits looks = NeutralLookDigits();
		// The look parts count from 1 while the record's codes count from 0, hence m - 1. The
		// digits start out neutral and the three codes are worked in one after another.
		for (std::uint32_t m = 1; m <= 3; ++m)
			SeparatePatt(looks, rec.LookCodes[m - 1], m, -1);
		// The one battle head window is borrowed for each head, so every call overwrites its
		// character and its place. If the character is refused, the window stays where it was.
		if (!head->SetCharacter(rec.HeadPic, 3, std::string(name), looks, false)) return;
		head->Left = x;
		head->Top = y;
		head->UpdateHead(false);
	}
	void AskTimed(std::string_view text, std::int32_t ms, std::function<void()> ok, std::function<void()> cancel) override
	{
		// The window creation makes the box; a missing one is a wiring fault.
		auto *box = dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find("Jarvo_TalkMsgFormPlus19"));
		if (box == nullptr) throw std::logic_error("the dialogue box Jarvo_TalkMsgFormPlus19 was never made");
		// The cancel callback is given twice, for a refusal and for the box being hidden, so both
		// end the same way. It is therefore copied, while ok is needed once and can be moved.
		box->ShowMessageEx(text, ms, std::move(ok), cancel, cancel, false);
	}

private:
	std::unique_ptr<THuman> head_; // the player's copy for the potential window's row
};

ShellPetTrainHost gPetTrainHost;

// The partner number that the equipment window is on, 0 without that window. PetTrainHandTo passes
// it on when a potential item is used from the bag.
std::uint8_t ShownPartnerNo() { return Jarvo_EquipForm2 != nullptr ? Jarvo_EquipForm2->PartnerNo : 0; }

} // namespace

PetTrainHost &ShellPetTrainHostInstance() { return gPetTrainHost; }

// Makes no window yet. It stores a factory per class name, and each factory sets its global when
// it runs. A class added here also needs its line in ForgetPetTrainWindows, or its global would
// outlive the window.
void RegisterPetTrainClasses()
{
	RegisterPartyClass("TPetEggForm", PetEggForm);
	RegisterPartyClass("TPetEggFormInfo", PetEggFormInfo);
	RegisterPartyClass("TRuvo_PetClsMenu", Ruvo_PetClsMenu);
	RegisterPartyClass("TRuvo_PetChoseForm", Ruvo_PetChoseForm);
	RegisterPartyClass("TRuvo_exTrainForm", Ruvo_exTrainForm);
	RegisterPartyClass("TRuvo_PetChoseForm2", Ruvo_PetChoseForm2);
	RegisterPartyClass("TRuvo_exTrainHelp", Ruvo_exTrainHelp);
	RegisterPartyClass("TPotentialForm", PotentialForm);
	RegisterPartyClass("TRuvo_BodyOffForm", Ruvo_BodyOffForm);
}

// Clears the nine globals that RegisterPetTrainClasses binds. They do not own their windows, so
// nothing is destroyed here.
void ForgetPetTrainWindows()
{
	PetEggForm = nullptr;
	PetEggFormInfo = nullptr;
	Ruvo_PetClsMenu = nullptr;
	Ruvo_PetChoseForm = nullptr;
	Ruvo_exTrainForm = nullptr;
	Ruvo_PetChoseForm2 = nullptr;
	Ruvo_exTrainHelp = nullptr;
	PotentialForm = nullptr;
	Ruvo_BodyOffForm = nullptr;
}

// Each handler reads its global when the message arrives, not at registration, so the routes can
// be set up before the windows exist. A message that finds no window is dropped.
void RegisterPetTrainReceive(net::ReceiveRegistry &registry)
{
	registry.Register(23, 238, [](net::BodyReader &b) {
		if (PotentialForm != nullptr) PotentialForm->HandlePotentialResult(b.Payload());
	});
	registry.Register(23, 243, [](net::BodyReader &b) {
		if (Ruvo_PetClsMenu != nullptr) Ruvo_PetClsMenu->HandleTrainingResult(b.Payload());
	});
	// The body is not read: the arrival of the message alone brings up the window.
	registry.Register(23, 248, [](net::BodyReader &) {
		if (Ruvo_PetChoseForm != nullptr) Ruvo_PetChoseForm->Show();
	});
	registry.Register(107, 1, [](net::BodyReader &b) {
		if (Ruvo_BodyOffForm != nullptr) Ruvo_BodyOffForm->HandleModelResult(b.Payload());
	});
	registry.RegisterKind(93, [](net::BodyReader &b) {
		if (PetEggForm != nullptr) PetEggForm->RevFusionResult(b.Payload());
	});
}

// The two results differ: the return value says that the window kind belongs here, handled says
// that a window was there to take the use. A fusion item without its window gives true with
// handled false. For other kinds handled is left as it was.
bool PetTrainOpenToolWindow(ItemToolWindow window, int slot, bool &handled)
{
	switch (window) {
	case ItemToolWindow::PetEgg:
		// The single equals sign assigns: handled receives the result of the null test, and the
		// branch runs on that same value.
		if ((handled = PetEggForm != nullptr)) {
			PetEggForm->Raised = false;
			PetEggForm->Show();
		}
		return true;
	case ItemToolWindow::PetChoose:
		if ((handled = Ruvo_PetChoseForm2 != nullptr)) Ruvo_PetChoseForm2->Show();
		return true;
	case ItemToolWindow::PartnerBody:
		if ((handled = Ruvo_BodyOffForm != nullptr)) {
			// A slot outside 1 to 50 becomes 0 before it is narrowed to a byte. Without the test,
			// slot 300 would be stored as 44. It is set before Show, so the window opens with it.
			Ruvo_BodyOffForm->ItemSlot = static_cast<std::uint8_t>(slot >= 1 && slot <= 50 ? slot : 0);
			Ruvo_BodyOffForm->Show();
		}
		return true;
	default:
		return false;
	}
}

// Returns true when the target belongs to these windows, even if the request is then refused. Only
// taken tells whether a window accepted it.
bool PetTrainHandTo(ItemHandOff target, int slot, int value, bool &taken)
{
	// An equipment forging item used from the bag: the potential window's list is rebuilt
	// and the window gives way to the forging window, which takes the item.
	if (target == ItemHandOff::Enhance && slot >= 1) {
		if (PotentialForm != nullptr) {
			PotentialForm->FillList();
			PotentialForm->Hide();
		}
		// False lets the caller go on to the forging window, and taken is not touched.
		return false;
	}
	// The equipment window's potential button: mode 2, on the character it shows.
	if (target == ItemHandOff::PotentialFor) {
		// Slots 0 to 10 are accepted. Slot -1 gives taken false but still returns true, since no
		// other window should be offered this target.
		if ((taken = PotentialForm != nullptr && slot >= 0 && slot <= 10)) {
			PotentialForm->SetItemMode(2);
			PotentialForm->OpenPotential(static_cast<std::uint8_t>(slot));
		}
		return true;
	}
	if (target != ItemHandOff::Potential) return false;
	// The mode is tested as an int before the cast, as 257 would otherwise pass as mode 1. A value
	// of 7 is refused with taken false, yet the hand-off still counts as dealt with.
	if ((taken = PotentialForm != nullptr && value >= 1 && value <= 6))
		PotentialForm->OpenFromBag(static_cast<std::uint8_t>(value), ShownPartnerNo());
	return true;
}

net::AssortedBytes PetEggPets()
{
	if (PetEggForm == nullptr) return {};
	return { PetEggForm->LeftSlot, PetEggForm->RightSlot, 0 };
}

net::PartnerClassFields PetClassPlan()
{
	const TRuvo_PetClsMenu *m = Ruvo_PetClsMenu;
	if (m == nullptr) return {};
	// The steps are stored from index 1, so the first one sent is StepCourse[1].
	return { m->PetNpc(), m->StepCourse[1], m->StepCourse[2], m->StepCourse[3] };
}

net::PotentialFields PotentialRequest()
{
	const TPotentialForm *f = PotentialForm;
	// Both bytes must be there before they are read, so an unset or one-byte body gives empty
	// fields. The casts below keep bytes above 127 in the range 128 to 255 where char is signed.
	if (f == nullptr || f->RequestBody.size() < 2) return {};
	return { static_cast<std::uint8_t>(f->RequestBody[0]), static_cast<std::uint8_t>(f->RequestBody[1]) };
}

std::string BodyOffRequestText() { return Ruvo_BodyOffForm != nullptr ? Ruvo_BodyOffForm->RequestBody : std::string {}; }

} // namespace orvel
