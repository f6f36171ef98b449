// The equipment set window's answers from the running client (wiring): the player's bag,
// pack and worn items, the partners, the cell marks, the send queue and the preview copy;
// and the hand-offs of the item windows to the set, gift card and blueprint windows.
#include "wiring/features/crafting/EquipSetWiring.h"

#include <memory>
#include <stdexcept>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Human.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFSceneData.h"
#include "features/crafting/CraftingWindows.h"
#include "features/crafting/BlueprintForm.h"
#include "features/crafting/ChangeColorForm.h"
#include "features/crafting/EQChgForm.h"
#include "features/crafting/EquipSetHost.h"
#include "features/crafting/GiftExchangeCardForm.h"
#include "features/crafting/MagnetForm.h"
#include "features/guild/Castle_Manage.h"
#include "features/guild/Hobra_Organ.h"
#include "features/social/FriendTable.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/Hobra_EquipImage.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "items/windows/Sarni_Menu.h"
#include "items/windows/Zello_MiniThingGridForm.h"
#include "net/SendSink.h"
#include "platform/Clock.h"
#include "rules/EquipChecks.h"
#include "rules/ItemSetRules.h"
#include "rules/MapNumberRules.h"
#include "rules/RuleActors.h"
#include "rules/TCalculator.h"
#include "shell/ShellServices.h"
#include "shell/WindowDirectory.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "wiring/features/crafting/CraftingWiring.h"
#include "wiring/items/EquipHost.h"
#include "wiring/login/RoleSpriteDrawer.h"
#include "wiring/rules/RulePlayer.h"

namespace orvel {

namespace {

// The five base attribute words, in the character's field order.
constexpr std::uint8_t kSetBaseCodes[5] { 27, 28, 29, 30, 33 };

// Looks up the client's state anew on each call and keeps nothing but the preview figure. The item
// pointers it returns lead into the live lists, so writing through them changes the real bag, pack
// or worn item, and null stands for a bad slot or a missing list.
class ShellEquipSetHost final : public EquipSetHost {
public:
	TThing *BagItem(int slot) override
	{
		TPlayerItems *lists = ItemWindows().Lists;
		return lists != nullptr && slot >= 1 && slot <= TPlayerItems::kBagSlots ? &lists->Bag(slot) : nullptr;
	}
	TThing *PackItem(int slot) override
	{
		TZello_MiniThingGridForm *pack = Zello_MiniThingGridForm;
		// Checked while slot is still signed: a negative number turned into std::size_t would
		// become a huge index.
		if (pack == nullptr || slot < 1 || slot > TZello_MiniThingGridForm::kCells) return nullptr;
		return &pack->Things[static_cast<std::size_t>(slot)];
	}
	TEquip *WornItem(int holder, int position) override
	{
		// Holder 0 is the player and 1 to 10 are partners; other numbers never reach EquipHolder.
		THuman *who = holder >= 0 && holder <= 10 ? EquipHolder(holder) : nullptr;
		if (who == nullptr || position < 1 || position > 11) return nullptr;
		// A character keeps its worn items in two places, with one running numbering: position 6
		// is read from the look slots, position 7 from the equip slots, with no shift of the
		// index.
		return position <= 6 ? &who->LookSlotAt(static_cast<std::size_t>(position))
		                     : &who->EquipSlotAt(static_cast<std::size_t>(position));
	}
	// Gives 0 both when no partner is active and when the active number has no character behind
	// it, so a nonzero result names a partner that existed at the time of the call.
	int ActivePartner() const override
	{
		if (Player == nullptr || Player->ActivePartner < 1 || Player->ActivePartner > 10) return 0;
		return EquipHolder(Player->ActivePartner) != nullptr ? Player->ActivePartner : 0;
	}
	std::uint8_t BattleState() const override { return LocalFightState(); }
	const TFItem *Items() const override { return FItem; }
	bool CanWear(int holder, std::uint16_t itemId, bool messages) override
	{
		return holder == 0 ? CanEquipItem(itemId, messages) : CanPartnerEquipItem(holder, itemId, messages);
	}
	// Entry e is entry (e - 1) mod 5 + 1 of bag (e - 1) div 5 + 1.
	std::uint16_t TacticsBagEntry(int entry) const override
	{
		// Entry 7 gives 6 / 5 + 1 = 2 and 6 % 5 + 1 = 2, so bag 2, entry 2. Entry 30, the last
		// one, is bag 6, entry 5.
		return entry >= 1 && entry <= 30 ? CraftingTacticsBagContent((entry - 1) / 5 + 1, (entry - 1) % 5 + 1) : 0;
	}
	bool ClassRefuses(std::uint16_t itemId) const override { return FItem != nullptr && FItem->CanUseElementItem(itemId); }
	bool BagSlotHeld(int slot) override
	{
		TThingManage *things = CraftThings();
		const TPlayerItems *lists = ItemWindows().Lists;
		if (lists == nullptr || slot < 1 || slot > TPlayerItems::kBagSlots) return false;
		// Either sign is enough: a lock reported by the thing manager or a nonzero BusyMarks[3],
		// which includes the mark 5 of the forging window. Without a thing manager the mark alone
		// decides.
		return (things != nullptr && things->CheckSlotLock(slot, false, 0) != 0) || lists->SlotState(slot).BusyMarks[3] != 0;
	}
	bool PackSlotHeld(int slot) override
	{
		TZello_MiniThingGridForm *pack = Zello_MiniThingGridForm;
		if (pack == nullptr || slot < 1 || slot > TZello_MiniThingGridForm::kCells) return false;
		const THobra_EquipImage *cell = pack->Cells[static_cast<std::size_t>(slot)];
		// A missing cell counts as not held; otherwise either of its two codes holds the slot.
		return cell != nullptr && (cell->LockCode != 0 || cell->ServiceMark != 0);
	}
	int FreeBagSlots() override
	{
		TThingManage *things = CraftThings();
		// A missing thing manager reads like a full bag, so nothing is counted as free.
		return things != nullptr ? things->CountFreeSlots() : 0;
	}
	std::uint32_t Now() const override { return platform::TickCount(); }
	void Queue(std::string body) override
	{
		// Without a send queue the body is silently dropped, and the caller isn't told.
		if (net::SendSink *queue = GameSendQueue()) queue->Hobra_AddSedQueue(std::move(body));
	}
	void Notice(std::string_view text, int ms) override { CraftNotice(text, ms); }
	void Ask(std::string_view text, std::function<void()> onOk, std::function<void()> onCancel) override
	{
		// Without a window host the question is not shown, and neither onOk nor onCancel is called
		// from here.
		if (ItemWindowHost *h = CraftWindowHost()) h->Ask(text, std::move(onOk), std::move(onCancel));
	}
	// Dresses a copy of the holder in the set, draws it at x, y and returns the resulting numbers,
	// so the real character's equipment stays as it is. For a holder without a character nothing
	// is drawn and default stats come back.
	EquipSetStats DressPreview(int holder, const EquipSetDress &dress, std::int32_t x, std::int32_t y) override
	{
		EquipSetStats stats;
		THuman *who = EquipHolder(holder);
		if (who == nullptr) return stats;
		// Created on first use and then reused for every holder, which is why the copying and
		// clearing below must happen on each call.
		if (preview_ == nullptr) preview_ = std::make_unique<THuman>(-1);
		THuman &p = *preview_;
		p.CopyFrom(*who);
		p.CopyAttrsFrom(*who);
		// The copy arrives wearing the holder's own items. The loop that follows skips empty
		// entries of the set, so without this clearing the old items would remain in the positions
		// the set leaves empty.
		for (std::size_t i = 1; i <= 6; ++i) p.LookSlotAt(i).Clear();
		for (std::size_t i = 7; i <= 11; ++i) p.EquipSlotAt(i).Clear();
		for (std::size_t i = 1; i <= 11; ++i) {
			const TEquip &item = dress[i];
			if (item.ItemId == 0) continue;
			if (i <= 6)
				p.SetLookItem(item, false);
			else
				p.SetEquipItemInSlot(item, false, i);
		}
		// The totals have to be computed after the figure is dressed and before its attributes are
		// read below. The player and the partners have separate calculations, chosen by holder 0.
		if (Calculator != nullptr) {
			const std::unique_ptr<RuleHuman> view = RuleViewOfCharacter(p);
			if (holder == 0)
				Calculator->EquipSetTotals(*view, true, true);
			else
				Calculator->PartnerEquipSetTotals(*view, true, true);
		}
		p.SetMotion(13);
		p.ScreenX = x;
		p.ScreenY = y;
		p.DrawFigure(0, 1, 0, 255);
		// The base values come from the real character, the derived ones from the dressed copy.
		// The last round, i = 4, pairs attribute 33 of the holder with attribute 45 of the copy.
		for (std::size_t i = 0; i < 5; ++i) {
			stats.Base[i] = who->AttrValues[kSetBaseCodes[i]];
			stats.Derived[i] = p.GetAttr(static_cast<std::uint8_t>(41 + i));
		}
		// The maximum joins the copy's value with a part taken from the real character, while the
		// current value below is the real character's alone. Nothing is clamped here: with a
		// maximum of 850 for the set, a current 900 is still returned as 900.
		stats.MaxHp = p.GetAttr(205) + who->AttrValues[48];
		stats.CurHp = who->GetAttr(25);
		stats.MaxSp = static_cast<std::uint16_t>(p.GetAttr(206)) + who->AttrValues[49];
		stats.CurSp = who->GetAttr(26);
		return stats;
	}

private:
	std::unique_ptr<THuman> preview_;
};

ShellEquipSetHost gEquipSetHost;

class ShellDyeHost final : public DyeHost {
public:
	const THuman *Character(int holder) const override { return holder >= 0 && holder <= 10 ? EquipHolder(holder) : nullptr; }
	// The first test keeps EquipPartnerOfSlot from being asked about a slot that has no character.
	bool IsPet(int slot) const override { return EquipHolder(slot) != nullptr && EquipPartnerOfSlot(slot).IsPet; }
	std::uint8_t PlayerBodyType() const override { return Player != nullptr ? Player->BodyType : 0; }
	void DrawWindowFigure(THuman &figure, std::int32_t x, std::int32_t y) override { DrawRoleImageAt(figure, x, y); }
};

ShellDyeHost gDyeHost;

// Answers the magnet window from the player, the friend and guild tables and the world's
// characters. Most questions have a plain answer when there is no player, whereas the timed
// question relies on its box having been created.
class ShellMagnetHost final : public MagnetHost {
public:
	std::vector<std::string> FriendNames() const override
	{
		std::vector<std::string> names;
		// The table is used from index 1, and the second limit keeps a count larger than the table
		// from reading past its end.
		for (int i = 1; i <= FriendCount && i <= kMaxFriends; ++i) names.push_back(FriendTable[static_cast<std::size_t>(i)].Name);
		return names;
	}
	std::vector<MagnetMember> GuildMembers() const override
	{
		std::vector<MagnetMember> members;
		// Bounded twice like the friend list, by the member count and by the number of rows.
		for (int i = 1; i <= GuildMemberCount && i <= kGuildRows; ++i) {
			const rGuildMemberRec &m = orvel::GuildMembers[static_cast<std::size_t>(i)];
			members.push_back({ m.Id, m.Name });
		}
		return members;
	}
	std::int32_t PlayerId() const override { return Player != nullptr ? static_cast<std::int32_t>(Player->Id) : 0; }
	std::string PlayerName() const override { return Player != nullptr ? Player->Name : std::string {}; }
	int PlayerLevel() const override { return Player != nullptr ? Player->GetAttr(40) : 0; }
	bool PlayerWearsMagnet() const override { return Player != nullptr && Player->LookSlotAt(6).ItemId == kMagnetItem; }
	bool InTransport() const override { return Player != nullptr && Player->VehicleItem != 0; }
	bool StallOpen() const override
	{
		return Player != nullptr && (Player->ItemStallOpen != 0 || Player->PetStallOpen != 0 || Player->UtensilStallOpen != 0);
	}
	bool MapRefuses(bool pulling) const override
	{
		// With no player the answer is a refusal, so that no magnet action starts without a map to
		// judge.
		if (Player == nullptr) return true;
		const std::uint16_t map = Player->MapNo;
		// Missing scene data gives flags 0, which leaves the decision to the map number tests.
		const std::uint8_t rules = FSceneData != nullptr ? FSceneData->GetSceneFlags(map) : 0;
		// These maps refuse in either case. Just one bit of the flags matters: flags 6 contain it
		// and refuse, flags 3 do not.
		if (IsMapGroup10004(map) || IsNoInteractionMap(map) || IsHouseMap(map) || (rules & 4) != 0) return true;
		if (!pulling) return false;
		// Further maps that refuse a pull but leave the other use of the magnet allowed.
		return IsMapGroup10073(map) || IsMapGroup10041(map) || IsBrMap(map) || TCastleManage::IsCastleMap(map)
		    || (FSceneData != nullptr && FSceneData->GetSceneClass(map) == 14);
	}
	MagnetPlayer FindByName(std::string_view name) const override
	{
		// An empty name is not searched for; it ends, like an unknown one, in the default result
		// that Of gives for null.
		return Of(WHumManage != nullptr && !name.empty() ? WHumManage->FindByName(name, {}) : nullptr);
	}
	MagnetPlayer FindById(std::int32_t id) const override
	{
		return Of(WHumManage != nullptr && id != 0 ? WHumManage->FindById(id) : nullptr);
	}
	// The pull question stands in the confirmation box the loader makes right after
	// Jarvo_TalkMsgFormPlus18, so a result closing it leaves the main box's talk alone.
	void AskTimed(std::string_view text, int ms, std::function<void()> onOk, std::function<void()> onCancel,
	    std::function<void()> onHide) override
	{
		ConfirmBox().ShowMessageEx(text, ms, std::move(onOk), std::move(onCancel), std::move(onHide), false);
	}
	void DropQuestion() override
	{
		if (TJarvo_TalkMsgFormPlus &box = ConfirmBox(); box.Visible) box.Visible = false;
	}
	void MarkInUse(int slot, bool on) override
	{
		// The magnet has its own entry, BusyMarks[2], apart from BusyMarks[3] used by the forging
		// window, so setting or clearing one leaves the other alone. A slot outside 1 to 50 is
		// ignored.
		if (TPlayerItems *lists = ItemWindows().Lists; lists != nullptr && slot >= 1 && slot <= 50)
			lists->SlotState(slot).BusyMarks[2] = on ? 1 : 0;
	}
	bool MarkedInUse(int slot) const override
	{
		const TPlayerItems *lists = ItemWindows().Lists;
		return lists != nullptr && slot >= 1 && slot <= 50 && lists->SlotState(slot).BusyMarks[2] != 0;
	}

private:
	static TJarvo_TalkMsgFormPlus &ConfirmBox()
	{
		// dynamic_cast yields null when the window is absent and also when the name belongs to a
		// window of another type. Both cases throw, so callers may use the reference without a
		// test, but asking or dropping a question before the box exists ends in that exception.
		auto *box = dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find("Jarvo_TalkMsgFormPlus19"));
		if (box == nullptr) throw std::logic_error("the confirmation box Jarvo_TalkMsgFormPlus19 was never made");
		return *box;
	}
	// The leading true is what tells a found character from the default result returned for null.
	// The magnet is looked for in look slot 6, the same place PlayerWearsMagnet checks for the
	// player.
	static MagnetPlayer Of(const TWorldPlayer *p)
	{
		if (p == nullptr) return {};
		return { true, p->Id, p->Name, p->LookSlots[6].ItemId == kMagnetItem, TotalLevel(p->Level, p->SecondCareer) };
	}
};

ShellMagnetHost gMagnetHost;

} // namespace

// Switches the three hosts together. They are objects of this file's lifetime, so switching off
// merely withdraws the pointers and destroys nothing, and they can be installed again.
void InstallEquipSetHost(bool on)
{
	SetEquipSetHost(on ? &gEquipSetHost : nullptr);
	SetDyeHost(on ? &gDyeHost : nullptr);
	SetMagnetHost(on ? &gMagnetHost : nullptr);
}

net::MagnetFields MagnetRequest()
{
	const TMorla_MagnetForm *form = Morla_MagnetForm;
	if (form == nullptr) return {};
	return { form->MagnetSlot, form->TargetId, form->RefuseCode };
}

net::DyeFields DyeWindowRequest()
{
	const TCirva_ChangeColorForm *form = Cirva_ChangeColorForm;
	// While Sending is 0 the fields stay at their defaults even if the window holds a slot and
	// colours.
	if (form == nullptr || form->Sending == 0) return {};
	// The slot is narrowed to a byte, and the values are taken from index 1 on; entry 0 isn't
	// sent.
	return { static_cast<std::uint8_t>(form->Slot), form->Value[1], form->Value[2], form->Value[3], form->PetIndex };
}

std::string GiftExchangeRequestBytes()
{
	return GiftExchangeCardForm != nullptr ? GiftExchangeCardForm->Request : std::string {};
}

// Works by the same contract as CraftingHandTo, which asks here first: true means the target is
// known, and taken tells whether its window was there.
bool EquipSetHandTo(ItemHandOff target, int slot, int value, bool &taken)
{
	TRuvo_EQChgForm *form = Ruvo_EQChgForm;
	if (target == ItemHandOff::ChangeSet) {
		taken = form != nullptr;
		if (form == nullptr) return true;
		// The equipment window's set button (slot 0) toggles the window; a bag cell drops.
		if (slot == 0) {
			// The three bag windows are closed before the toggle, whether the set window is about
			// to open or to hide.
			for (int bag = 1; bag <= 3; ++bag)
				if (TSarni_Form *bagForm = BagForm(bag)) bagForm->SetVisible(false);
			if (form->Visible)
				form->Hide();
			else
				form->Show();
		} else
			form->PlaceBagItem(slot, value);
		return true;
	}
	if (target == ItemHandOff::GiftExchange) {
		taken = GiftExchangeCardForm != nullptr;
		if (taken) GiftExchangeCardForm->OpenCard(slot, false);
		return true;
	}
	if (target == ItemHandOff::Blueprint) {
		taken = Cirva_blueprintForm != nullptr;
		if (!taken) return true;
		// The id is stored before the toggle, so the window already has it when it appears. The
		// equipment window is hidden afterwards even if the toggle closed the blueprint window.
		Cirva_blueprintForm->BlueprintId = value;
		Cirva_blueprintForm->ToggleVisible();
		if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->Hide();
		return true;
	}
	if (target == ItemHandOff::Dye) {
		taken = Cirva_ChangeColorForm != nullptr;
		if (!taken) return true;
		Cirva_ChangeColorForm->Slot = slot;
		// One number carries two settings: the last digit is the mode, and 10 or more means a pet.
		// A value of 12 gives mode 2 with PetMode on, a value of 3 gives mode 3 with it off.
		Cirva_ChangeColorForm->Mode = value % 10;
		Cirva_ChangeColorForm->PetMode = value >= 10;
		Cirva_ChangeColorForm->ToggleVisible();
		return true;
	}
	if (target == ItemHandOff::Magnet) {
		taken = Morla_MagnetForm != nullptr;
		if (taken) Morla_MagnetForm->OpenWithMagnet(slot);
		return true;
	}
	// Activating the magnet's cell during a pull cancels it; the other owners still see it.
	if (target == ItemHandOff::AutoPlayCell && value == kMagnetItem && Morla_MagnetForm != nullptr
	    && Morla_MagnetForm->ActiveSlot != 0)
		Morla_MagnetForm->DeclinePull();
	if (target == ItemHandOff::ChangeSetPack) {
		taken = form != nullptr;
		if (form != nullptr) form->PlacePackItem(slot, value);
		return true;
	}
	// Reached with taken unchanged, which lets CraftingHandTo go on with its own targets.
	return false;
}

} // namespace orvel
