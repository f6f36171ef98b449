// The partner and pet windows in the running client: what they ask of the notice and
// dialogue boxes, the connection, the battle, the equipment window's bag cells and the
// figures they draw.
#include "features/party/PartyHost.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "actors/CharacterTalkFigure.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/SpriteCatalogue.h"
#include "actors/Trole_show.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "features/battleorg/SmallStatusWindows.h"
#include "features/housing/TCirva_UseBedForm.h"
#include "features/housing/TMorla_MaidManager.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "gfx/DigitFonts.h"
#include "hud/StatusValues.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/Kestu_UtensilManage.h"
#include "items/windows/Cirva_ExpressForm.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "login/RoleImage.h"
#include "net/Kestu_Connect.h"
#include "rules/NumberDrawing.h"
#include "rules/PetBonds.h"
#include "rules/PlayerSmallHandlers.h"
#include "shell/ItemShell.h"
#include "shell/UtensilShell.h"
#include "shell/WindowDirectory.h"
#include "sound/Pulvi_sound.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "wiring/features/party/PartyWiring.h"
#include "wiring/login/RoleSpriteDrawer.h"
#include "wiring/rules/RulePlayer.h"

namespace orvel {

namespace {

// Handed to the figure drawing as its shade when a figure is dimmed; an undimmed one passes 0.
constexpr std::uint32_t kPartyDimShade = 0x66666666;
constexpr std::uint16_t kSummonSkill = 60021;
// Index into a cell's BusyMarks. SetCellBusy writes this mark alone, so the cell's other marks
// keep their values.
constexpr std::size_t kForageBusyMark = 2;

// Bag cells count from 1, so 0 is no cell. The cell methods below ask this before they index the
// lists: a slot outside the range reads as 0, and a write to it is dropped.
bool PartyBagCell(int slot) { return slot >= 1 && slot <= TPlayerItems::kBagSlots; }

// A dialogue box by its global; the window creation makes it, so a missing one is a wiring
// fault.
TJarvo_TalkMsgFormPlus &PartyNamedBox(const std::string &global)
{
	// The cast gives null both for a name that is not found and for a window of another type, so
	// the throw covers both cases.
	auto *box = dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find(global));
	if (box == nullptr) throw std::logic_error("the dialogue box " + global + " was never made");
	return *box;
}

// The box of the tickets' choices and of the transfer and model questions.
TJarvo_TalkMsgFormPlus &PartySecondBox() { return PartyNamedBox("Jarvo_TalkMsgFormPlus18"); }

// Null outside a battle and also when the field has no acting fighter, so callers must test the
// result.
TFightHum *PartyActingFighter() { return FightField != nullptr ? FightField->ActingFighter() : nullptr; }

class ShellPartyHost final : public PartyHost {
public:
	void Notice(std::string_view text, std::int32_t ms) override { ShowNoticeText(text, ms); }
	void ModalNotice(std::string_view text, std::int32_t ms) override { ShowNoticeText(text, ms, true); }
	// The gift window's own notices go to the mid-screen box.
	void SecondNotice(std::string_view text, std::int32_t ms) override
	{
		// Without the mid-screen box the notice is dropped.
		if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MidNotice) box->ShowText(text, ms, false, false);
	}
	void Ask(std::string_view text, std::function<void()> ok, std::function<void()> cancel, PartyAsk which) override
	{
		const bool second = which == PartyAsk::Second || which == PartyAsk::SecondModal;
		// Plus2, Second and SecondModal are looked up by name and throw if their box is missing.
		// Every other value, MainPlayerSpeaks included, goes to the main dialogue, whose pointer
		// may be null.
		TJarvo_TalkMsgFormPlus *box = which == PartyAsk::Plus2 ? &PartyNamedBox("Jarvo_TalkMsgFormPlus2")
		    : second                                           ? &PartySecondBox()
		                                                       : TalkBoxes().MainDialogue;
		// Only the main dialogue can be null here. The question is then dropped and neither ok nor
		// cancel is called.
		if (box == nullptr) return;
		if (which == PartyAsk::MainPlayerSpeaks) SpeakAsPlayer(*box, Player);
		// Only SecondModal passes true for the second argument. The callbacks are moved into the
		// box, so ok and cancel must not be used after this line.
		box->ShowMessage(text, which == PartyAsk::SecondModal, std::move(ok), std::move(cancel));
	}
	void Choose(std::string_view title, std::string_view lines, std::function<void(int)> chosen,
	    std::function<void()> closed) override
	{
		PartySecondBox().ShowChoices(title, lines, std::move(chosen), std::move(closed), false);
	}
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
	{
		// With no connection the message is dropped, and the caller is not told.
		if (net::FConnect != nullptr) net::FConnect->SendMessage(kind, sub, param);
	}
	void PlaySound(std::string_view file) override { PlaySoundEffect(file); }
	std::int32_t PointerX() const override { return MainInputDevice() != nullptr ? MainInputDevice()->X : 0; }
	std::int32_t PointerY() const override { return MainInputDevice() != nullptr ? MainInputDevice()->Y : 0; }

	PartyBattleFacts Battle() const override
	{
		PartyBattleFacts b;
		// Without a battle field the facts go back as constructed; running is set only past this
		// point.
		if (FightField == nullptr) return b;
		b.running = true;
		b.kind = FightField->BattleKind;
		const TFightHum *acting = PartyActingFighter();
		// Both tests are needed: another player's turn passes IsPlayer but fails on the Id. With
		// no acting fighter or no player the answer is false.
		b.actingIsPlayer = acting != nullptr && Player != nullptr && acting->IsPlayer() && acting->Id == Player->Id;
		return b;
	}
	bool PartnerFights(std::uint32_t partnerId) const override
	{
		// An index of 0 is taken as "not in this battle".
		return FightField != nullptr && Player != nullptr && FightField->IndexOfPartner(partnerId, Player->Id) != 0;
	}
	void CommandSummon() override
	{
		TFightHum *acting = PartyActingFighter();
		if (acting == nullptr) return;
		// FightField needs no test of its own here, since PartyActingFighter returns null without
		// one.
		FightField->ChooseSkill(kSummonSkill, true, acting->Slot);
		// The skill is read back from the fighter after the choice, and the command goes out only
		// if one is set.
		if (acting->ChosenSkill != 0) acting->DoCommand();
	}

	PartyEquipWindow EquipWindow() const override
	{
		const TJarvo_EquipForm2 *e = Jarvo_EquipForm2;
		// A missing equipment window gives a default result, so callers get a value and no error.
		if (e == nullptr) return {};
		return { e->Left, e->Top, e->Width, e->PartnerNo };
	}
	void HideEquipWindow() override
	{
		if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->Hide();
	}
	std::uint16_t BagItem(int slot) const override { return PartyBagCell(slot) ? Items().Lists().Bag(slot).ItemId : 0; }
	int BagCount(int slot) const override { return PartyBagCell(slot) ? Items().Lists().Bag(slot).Count : 0; }
	std::uint8_t CellLock(int slot) const override
	{
		return PartyBagCell(slot) ? Items().Lists().SlotState(slot).LockCode : 0;
	}
	void SetCellLock(int slot, std::uint8_t state) override
	{
		if (PartyBagCell(slot)) Items().Lists().SlotState(slot).LockCode = state;
	}
	void SetCellBusy(int slot, bool busy) override
	{
		if (PartyBagCell(slot)) Items().Lists().SlotState(slot).BusyMarks[kForageBusyMark] = busy ? 1 : 0;
	}
	bool CanUseSlot(int slot) override { return Items().Things().CanUseSlot(slot); }
	std::uint8_t CheckSlotLock(int slot, bool show, std::uint8_t allowed) override
	{
		return Items().Things().CheckSlotLock(slot, show, allowed);
	}
	int CountFreeSlots() const override { return Items().Things().CountFreeSlots(); }
	void SendItemUse(std::uint8_t slot, std::uint8_t count, std::uint8_t partner, std::uint8_t last) override
	{
		TThingManage &things = Items().Things();
		// The values travel through the shared item manager's fields, because Send passes only 23,
		// 15 and 0. They must be set before it, and the next item use overwrites them.
		things.UseSlot = slot;
		things.UseCount = count;
		things.UseTarget = partner;
		things.UseMode = last;
		Send(23, 15, 0);
	}

	std::uint8_t PetStat(std::uint16_t npc, int field) const override
	{
		// The orvel:: prefix is needed: inside this method the bare name would find the member
		// itself and not the free function.
		const std::int32_t v = orvel::PetStat(&ShellRulePlayer(), npc, field);
		// Clamped before the cast: 300 becomes 255, where a bare cast would give 44, and -5
		// becomes 0.
		return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
	}
	// The proficiency the share-card window spends is what the hard drive holds (104/2).
	std::int32_t SkillExp() const override
	{
		return SmallWindows()->DriveAmount();
	}
	bool PetStallOpen() const override { return Player != nullptr && Player->PetStallOpen != 0; }
	// The order text is filled for the send, as the inn's answer asks.
	void SendPartnerNumbers() override { PlayerSmall().SendPartnerOrder(); }
	std::uint32_t ExpressPartnerNpc() const override
	{
		const TCirva_ExpressForm *e = Cirva_ExpressForm;
		// The courier's Id counts only while Walking is set; otherwise the answer is 0, as it is
		// without the window.
		return e != nullptr && e->Courier.Walking != 0 ? static_cast<std::uint32_t>(e->Courier.Id) : 0;
	}

	// The keepers the maid opened close through her (76/250).
	bool MaidServing() const override { return MaidManager != nullptr && MaidManager->Serving(); }
	void SendMaidClose() override
	{
		if (net::FConnect != nullptr) net::FConnect->SendMessage(76, 250, 0);
	}
	void HoldEvents() override
	{
		if (EventManage != nullptr) EventManage->HoldEvents();
	}
	std::uint16_t BedUtensilNo() const override { return Cirva_UseBedForm != nullptr ? Cirva_UseBedForm->BedId : 0; }
	const TUtensilManage *Utensils() const override { return &orvel::Utensils(); }

	void DrawStandingNpc(std::uint16_t npc, std::int32_t x, std::int32_t y, bool dimmed) override
	{
		// Index 0 means the table has no such npc. Leaving here also avoids making the figure for
		// an unknown number.
		if (FNpc == nullptr || FNpc->IndexOfId(npc) == 0) return;
		// One figure serves every call and is made at the first draw. SetNpc runs only when the
		// number changes, so repeated draws of one npc skip it, while two npcs drawn in turn call
		// it each time.
		if (!figure_) figure_ = std::make_unique<THuman>(-2);
		if (figure_->Id != npc) figure_->SetNpc(npc);
		DrawNpcFigure(*figure_, npc, x, y, dimmed);
	}
	void DrawNpcFigure(THuman &figure, std::uint16_t npc, std::int32_t x, std::int32_t y, bool dimmed) override
	{
		// Tested again because this method can also be called directly, with a figure the caller
		// owns.
		if (FNpc == nullptr || FNpc->IndexOfId(npc) == 0) return;
		figure.ScreenX = x;
		figure.ScreenY = y;
		// The record's picture number word, not its figure action word.
		const std::int32_t picture = login::NpcModelPicture(FNpc->GetNpcRecord(npc).PicWord2);
		// A picture of 0 draws nothing, though the figure's screen position has already been
		// changed.
		if (picture == 0) return;
		// If no drawer is found for the picture, the figure is left out without an error.
		if (Trole_show *show = RoleShowForPicNo(picture, "008"))
			show->Draw(picture, figure.FacedMotion(0), figure.FrameCount, figure.FrameNo, figure, 0, 255, 1, 255,
			    dimmed ? kPartyDimShade : 0, false, 0, 0);
	}
	void DrawModelFigure(THuman &figure, std::int32_t action, std::int32_t x, std::int32_t y) override
	{
		figure.ScreenX = x;
		figure.ScreenY = y;
		// The action itself serves as the picture number here, with no npc record read, so zero
		// and negative values are refused. The position above is stored even then.
		if (action <= 0) return;
		// Unlike DrawNpcFigure, this passes the figure's own Motion and not FacedMotion(0), and it
		// never dims.
		if (Trole_show *show = RoleShowForPicNo(action, "008"))
			show->Draw(action, figure.Motion, figure.FrameCount, figure.FrameNo, figure, 0, 255, 1, 255, 0, false, 0, 0);
	}
	void DrawCharacter(THuman &figure, std::int32_t x, std::int32_t y) override { DrawRoleImageAt(figure, x, y); }
	void DrawWindowFigure(THuman &figure, std::int32_t x, std::int32_t y) override
	{
		// A place of its own: the figure drawing skips one standing at the map's origin.
		figure.ScreenX = figure.MapX = x;
		// DrawFigure is given no position, so it has to be in the figure's fields first. The map
		// position is overwritten too, so a caller must not pass a figure whose MapX and MapY it
		// still needs.
		figure.ScreenY = figure.MapY = y;
		figure.DrawFigure(0, 1, 0, 255);
	}
	void DrawRoleAction1000(THuman &figure, std::int32_t x, std::int32_t y) override
	{
		DrawRoleAction1000At(figure, x, y);
	}
	void DrawLevelAt(std::int32_t level, std::int32_t x, std::int32_t y, bool withLabel) override
	{
		// The drawing takes a byte, so a level of 300 is drawn as 255 and a negative one as 0.
		hud::MainStatusValues().DrawLevelAt(static_cast<std::uint8_t>(std::clamp(level, 0, 255)), { x, y }, withLabel);
	}
	void DrawValuePair(std::int32_t value, std::int32_t maximum, std::int32_t x, std::int32_t y) override
	{
		hud::MainStatusValues().DrawValuePairAt(value, maximum, { x, y }, false);
	}
	void DrawLives(std::int32_t lives, std::int32_t x, std::int32_t y) override { DrawLifeIcons(lives, x, y); }
	void DrawNumber(std::int32_t value, std::int32_t x, std::int32_t y) override
	{
		// The free function takes the position before the value, the reverse of this method's
		// order. The prefix again keeps the call from finding the member.
		orvel::DrawNumber(x, y, value, 6, 11, false, false);
	}

private:
	// Owned by the host and made by DrawStandingNpc at first use. It is not released when the host
	// is detached, only when the host itself is destroyed at program exit.
	std::unique_ptr<THuman> figure_;
};

// A single static object, so the pointer given to SetPartyHost at the attach step stays valid
// while the program runs.
ShellPartyHost gPartyHost;

} // namespace

PartyHost &ShellPartyHostInstance() { return gPartyHost; }

} // namespace orvel
