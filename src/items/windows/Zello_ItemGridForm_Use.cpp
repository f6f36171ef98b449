// Using an item from a grid (the ordered rules of a double click), picking one for a hot
// key, the right-button actions, and the answers of the item questions.
#include <optional>
#include <string>

#include "data/TFItem.h"
#include "items/Hobra_Equip.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "items/windows/Tuskel_BtnForm.h"
#include "items/windows/Zello_ItemGridForm.h"
#include "rules/ItemSetRules.h"

namespace orvel {

namespace {

// Only membership counts here: UseRequestItem tests the result against 0, so the order of these
// ids is free, unlike that of the two lists below.
constexpr std::uint16_t kGiftBoxes[] { 34015, 34016, 34020, 34023, 34080, 34082, 34118, 34127, 34141, 34142, 34149,
	34150, 34151, 34159, 34162, 34171, 34172, 34174, 34217, 34492, 30139, 30760 };
// The position in this list is the mode handed over with ItemHandOff::Potential: 34214 gives 1,
// 34342 gives 3, 34472 gives 6. Inserting or sorting ids would change the modes of the ids behind
// them. The same holds for kEnhanceItems.
constexpr std::uint16_t kPotentialItems[] { 34214, 34213, 34342, 34346, 34426, 34472 };
constexpr std::uint16_t kEnhanceItems[] { 34226, 34250, 34267, 34333, 34345, 34425, 34448, 34471 };

// Returns the one-based position, so that 0 can mean absent and callers can use the result both as
// a test and as a mode. The array length is deduced, so a list can grow without a separate count.
template <std::size_t N> int IndexIn(const std::uint16_t (&list)[N], std::uint16_t id)
{
	for (std::size_t i = 0; i < N; ++i)
		if (list[i] == id) return static_cast<int>(i) + 1;
	return 0;
}

// The limit counts bytes, not characters. Text that already fits is returned unchanged.
std::string Cut(std::string s, std::size_t n)
{
	if (s.size() > n) s.resize(n);
	return s;
}

// The usable-in-battle exceptions of the no-battle bit.
bool BattleUsable(const TFItem &items, std::uint16_t id)
{
	const std::uint8_t sub = items.GetItemSubKind(id);
	return id == 34006 || id == 34195 || id == 34397 || sub == 161 || sub == 127 || sub == 164 || sub == 174
	    || sub == 130;
}

// A scroll's value names its bit: the hundreds its group, the rest the bit in it.
bool ScrollUsed(const ItemWindowPlayer &p, std::int32_t value)
{
	// A value of 205 splits into group 2 and bit 5. A negative value, a group beyond the array or
	// a bit above 31 is reported as not used, and the range test has to stay ahead of the shift
	// and the index.
	const std::int32_t group = value / 100, bit = value % 100;
	if (group < 0 || static_cast<std::size_t>(group) >= p.ScrollBits.size() || bit < 0 || bit > 31) return false;
	return (p.ScrollBits[static_cast<std::size_t>(group)] >> bit & 1U) != 0;
}

} // namespace

// Counts cells with item id 0 in the equipment form's grid when that form exists, otherwise in
// this form's own grid. On failure it has already shown the notice, so callers just end the use.
// Any k other than 1 or 2 gets the text for three slots.
bool TZello_ItemGridForm::NeedsFree(int k)
{
	const ItemWindowContext &c = ItemWindows();
	int free = 0;
	const TZello_ItemGrid &grid = Jarvo_EquipForm2 != nullptr ? Jarvo_EquipForm2->ItemGrid : ItemGrid;
	for (int i = 1; i <= 50; ++i)
		if (grid.Cell(i).ItemId == 0) ++free;
	if (free >= k) return true;
	const char *text = k == 1 ? "Free at least 1 inventory slot"
	    : k == 2              ? "Free at least 2 inventory slots"
	                          : "Free at least 3 inventory slots";
	c.Host->Notice(text, 2000);
	return false;
}

// Records the use that a later answer is about: one piece from this slot, for this partner, with 0
// meaning the player. It has to run before the question opens, because the stat answers read slot
// and partner back from here and accept only slots 1 to 50 and partners 1 to 10.
void TZello_ItemGridForm::SetPendingUse(int slot, int partnerNo)
{
	TThingManage &things = *ItemWindows().Things;
	things.UseSlot = static_cast<std::uint8_t>(slot);
	things.UseCount = 1;
	things.UseTarget = static_cast<std::uint8_t>(partnerNo);
	things.UseMode = 0;
}

// The send call takes no slot, so the slot is left in the equipment form's UseSlot first. Swapping
// the two lines would let the request go out while the form still names an earlier slot.
void TZello_ItemGridForm::SendUse(std::uint8_t sub, int slot)
{
	if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->UseSlot = static_cast<std::uint8_t>(slot);
	ItemWindows().Host->Send(23, sub, 0);
}

// Runs the checks common to all items, then hands the slot to UseRules. The order decides which
// notice the player sees: lock first, then the sealed state, then the item itself. Failures of the
// cell, count and transport checks end the use silently.
void TZello_ItemGridForm::UseCellItem(int Slot)
{
	// Forgets the slot kept for an earlier house question before anything can return, so
	// ReturnHouse cannot use an item from a previous attempt.
	UseRequestSlot = 0;
	const ItemWindowContext &c = ItemWindows();
	if (c.Host == nullptr || c.Things == nullptr || c.Lists == nullptr || c.Items == nullptr) return;
	if (Slot < 1 || Slot > 50) return;
	ItemWindowHost &h = *c.Host;
	if (c.Things->CheckSlotLock(Slot, true, 0) != 0) return;
	if (!c.Things->CanUseSlot(Slot)) return h.Notice("Locked, can't use item", 2000);
	const ItemWindowPlayer p = h.Player();
	if (p.BattleFieldExists && p.FighterSealed) return h.Notice("Cant use when sealed", 1200);
	const TThing &thing = c.Lists->Bag(Slot);
	// These two ids branch off before the cell and slot-state checks below, so those checks do not
	// apply to them, and QuerySlot stays as it was.
	if (thing.ItemId == 34308 || thing.ItemId == 34420) {
		if (p.InBattle) return h.Notice("Can't use here", 2000);
		h.HandTo(ItemHandOff::GodFeather, Slot, 0);
		return;
	}
	const THobra_EquipImage &cell = *Cells[static_cast<std::size_t>(Slot)];
	if (cell.ClassText != "EquipItemImage" || cell.StallMark != 0 || cell.MarkC != 0) return;
	if (thing.ItemId == 0 || thing.Count == 0 || c.Items->IndexOfId(thing.ItemId) == 0) return;
	const TBagSlotState &state = c.Lists->SlotState(Slot);
	if (state.OperationMark != 0 || state.InTransport != 0 || state.ExpressMark != 0) return;
	// QuerySlot is cleared only when the rules report true. UseGiftBox relies on this: it stores
	// its slot there and returns false, so the value survives the return to this line.
	if (UseRules(Slot, thing)) c.Things->QuerySlot = 0;
}

// The item a use is about and the facts its rules read.
struct TZello_ItemGridForm::UseCase {
	// Context, host, item table and record are references and must outlive the use. The player is
	// held by value, so all stages judge the same snapshot even if a hand-off changes the live
	// state in between.
	const ItemWindowContext &c;
	ItemWindowHost &h;
	const TFItem &items;
	int Slot;
	std::uint16_t id;
	const rItemRec &rec;
	ItemWindowPlayer p;
	std::uint8_t sub;
	int partnerNo;
	// Refuses the use with its notice; the use ends without the common exit.
	bool Refuse(const char *text, int ms) const
	{
		h.Notice(text, ms);
		return false;
	}
};

// The ordered rules; true when the use ended through the common success exit.
bool TZello_ItemGridForm::UseRules(int Slot, const TThing &thing)
{
	const ItemWindowContext &c = ItemWindows();
	const rItemRec &rec = c.Items->GetItemRecord(thing.ItemId);
	const UseCase u { c, *c.Host, *c.Items, Slot, thing.ItemId, rec, c.Host->Player(), rec.SubKind,
		Jarvo_EquipForm2 != nullptr ? Jarvo_EquipForm2->PartnerNo : 0 };
	// The condition tests whether a stage gave an answer, not whether that answer is true. An
	// empty optional passes the item on, while a contained false ends the use here. The stage
	// order is therefore a priority order, and an item matching two rules takes the earlier one.
	for (auto stage : { &TZello_ItemGridForm::UseByBaseId, &TZello_ItemGridForm::UseEquipmentOrVehicle,
	         &TZello_ItemGridForm::UseRequestItem, &TZello_ItemGridForm::UseServiceItem,
	         &TZello_ItemGridForm::UseLateItem })
		if (const std::optional<bool> used = (this->*stage)(u)) return *used;
	return UseGeneral(u);
}

// The item's kind, the city and window items, and the no-battle bit.
std::optional<bool> TZello_ItemGridForm::UseByBaseId(const UseCase &u)
{
	// The names bind to the members of UseCase by position, not by name. Reordering the struct
	// means changing this line in each stage as well.
	const auto &[c, h, items, Slot, id, rec, p, sub, partnerNo] = u;
	if (rec.Kind == 0 && items.GetSubKindKGrade(id) == 0 && !items.IsSubKindI(id) && id != 30139 && id != 30760) {
		// The comma drops the hand-off's result and returns false, which ends the use without
		// clearing QuerySlot. The same form with true at the end, used in later stages, does clear
		// it.
		if (id == 30222) return h.HandTo(ItemHandOff::PhotoBook, Slot, 0), false;
		if (items.IsToolOrFurniture(id) || items.IsPart(id)) return u.Refuse("Drag and drop this in House", 2000);
		return u.Refuse("Item unavailable", 2000);
	}
	if (id == 34229 || id == 34234) {
		if (!p.CityMap) return u.Refuse("Use only in City System", 2000);
		if (p.InBattle) return u.Refuse("Can't use here", 2000);
		h.HandTo(ItemHandOff::CityAction, Slot, id == 34229 ? 5 : 6);
		Hide();
		return false;
	}
	if (id == 34349) {
		if (!p.CityMap) return u.Refuse("Use only in City System", 2000);
		if (p.InBattle) return u.Refuse("Can't use here", 2000);
		// Unlike the two items above, this one hides the window only if the hand-off reports
		// success.
		if (h.HandTo(ItemHandOff::CityCommand, Slot, 0)) Hide();
		return false;
	}
	if (CityCardKind(id) != 0) return h.HandTo(ItemHandOff::VillageCard, Slot, 0), false;
	if (id == 34232) return h.HandTo(ItemHandOff::Purse, Slot, 0), false;
	if (TFItem::IsItem34278Group(id)) return h.HandTo(ItemHandOff::PetGift, Slot, 0), false;
	if (id == 34017) return h.HandTo(ItemHandOff::Forage, Slot, 0), false;
	// Tests bit 8 of the flags, mask 0x100. Items matched above this line never reach the test, so
	// those that are barred from battle carry their own check.
	if (p.InBattle && (rec.Flags >> 8 & 1) != 0 && !BattleUsable(items, id)) return u.Refuse("Can't use here", 1000);
	return std::nullopt;
}

// Equipment is put on; a vehicle is deployed.
std::optional<bool> TZello_ItemGridForm::UseEquipmentOrVehicle(const UseCase &u)
{
	const auto &[c, h, items, Slot, id, rec, p, sub, partnerNo] = u;
	if (items.IsEquipment(id)) {
		if (c.Equip != nullptr) c.Equip->Equip(Slot);
		return true;
	}
	// Oversized items are excluded here because they have their own branch below, with checks on
	// scene, house and remote control.
	if (!items.IsOversized(id) && items.GetKind9Variant(id) == 1) {
		if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->UseSlot = static_cast<std::uint8_t>(Slot);
		h.Send(62, 34, 0);
		return true;
	}
	if (items.IsOversized(id)) {
		if (p.RemoteControl) return u.Refuse("Can't use during remote control", 1500);
		if (p.SceneClass == 8 || p.SceneClass == 9 || p.SceneClass == 11 || p.SceneClass == 14)
			return u.Refuse("Vehicle not available", 2000);
		if (p.HouseMap) return u.Refuse("Can't use vehicle in house", 2000);
		// In battle nothing is deployed and no notice appears, yet the use still counts as ended
		// through the common exit.
		if (!p.InBattle) h.HandTo(ItemHandOff::VehicleDeploy, Slot, id);
		return true;
	}
	return std::nullopt;
}

// Bags, boxes and the items that send a request or open their window.
std::optional<bool> TZello_ItemGridForm::UseRequestItem(const UseCase &u)
{
	const auto &[c, h, items, Slot, id, rec, p, sub, partnerNo] = u;
	switch (id) {
	case 34078:
		if (!NeedsFree(1)) return false;
		return SendUse(74, Slot), true;
	case 34231:
		if (!NeedsFree(3)) return false;
		return SendUse(75, Slot), true;
	case 34182:
	case 34183:
	case 34184:
	case 34233:
		return SendUse(75, Slot), true;
	case 34235:
		// Levels 1 to 4 may send the request; any other level is refused with this notice.
		if (p.BackpackLevel < 1 || p.BackpackLevel > 4) return u.Refuse("Backpack is max size", 1500);
		return SendUse(75, Slot), true;
	case 34238:
	case 34239:
	case 34240:
		return h.HandTo(ItemHandOff::BagExpand, Slot, id), true;
	case 34268:
	case 34650:
		if (!NeedsFree(id == 34268 ? 1 : 2)) return false;
		return SendUse(75, Slot), true;
	case 34332:
	case 34400:
		if (!NeedsFree(1)) return false;
		return h.HandTo(ItemHandOff::EnhanceRecover, Slot, 0), true;
	case 34389:
		if (!NeedsFree(1)) return false;
		// The trailing true overrides the false from Refuse, so this refusal leaves through the
		// common exit and QuerySlot is cleared.
		if (partnerNo == 0 && p.PartnerCount == 0) return u.Refuse("至少要有一個夥伴才可以使用", 2000), true;
		// The partner number is passed zero-based: partner 3 goes out as 2. When the player is
		// shown, 0 is passed.
		return h.HandTo(ItemHandOff::PotentialRecover, Slot, partnerNo == 0 ? 0 : partnerNo - 1), true;
	case 34353:
	case 36255:
		if (!NeedsFree(1)) return false;
		return h.HandTo(ItemHandOff::Plier, Slot, 3), true;
	default:
		break;
	}
	if (IndexIn(kGiftBoxes, id) != 0 || sub == 159) return UseGiftBox(Slot, id);
	if (items.IsClass26Item(id)) {
		if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->UseSlot = static_cast<std::uint8_t>(Slot);
		h.Send(25, 80, 0);
		return true;
	}
	// The use ends here whether or not the request is sent; CanUseHereNow has already shown the
	// reason for a refusal.
	if (id == 34028) {
		if (CanUseHereNow()) SendUse(75, Slot);
		return true;
	}
	if (id == 39408) return u.Refuse("Have to be used in House", 2000);
	if (items.IsSubKindD(id)) {
		if (!p.InBattle && h.HandTo(ItemHandOff::NoteBook, Slot, 0) && Jarvo_EquipForm2 != nullptr)
			Jarvo_EquipForm2->Hide();
		return true;
	}
	if (id == 34106) {
		if (!p.InBattle) {
			if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->UseSlot = static_cast<std::uint8_t>(Slot);
			h.Send(62, 50, 0);
		}
		return true;
	}
	if (TFItem::IsItem34031(id)) return h.HandTo(ItemHandOff::RobotStyle, Slot, 0), true;
	if (id == 34194 || id == 34200 || id == 34401) return h.HandTo(ItemHandOff::Packing, Slot, 0), false;
	// Items of this sub kind are consumed by the rule without any request, notice or hand-off,
	// which keeps them from reaching UseGeneral.
	if (items.IsSubKindE(id)) return true;
	if (items.IsSubKindG(id)) return h.HandTo(ItemHandOff::Blueprint, Slot, id), false;
	return std::nullopt;
}

// Castle building, battle, work, remote, service-window and boost items.
std::optional<bool> TZello_ItemGridForm::UseServiceItem(const UseCase &u)
{
	const auto &[c, h, items, Slot, id, rec, p, sub, partnerNo] = u;
	if (rec.Word429 != 0) return h.HandTo(ItemHandOff::CastleBuilding, Slot, id), false;
	// Apart from 177, these sub kinds are also the ones BattleUsable lets through, so they can
	// arrive here during a battle. The target is passed as 0 whichever partner is shown.
	if (TFItem::GetItem30275Variant(id) != 0 || sub == 161 || sub == 127 || sub == 164 || sub == 174 || sub == 130
	    || sub == 177)
		return c.Things->UseItem(Slot, 1, 0, 0, false), true;
	if (id == 34397) {
		if (!p.InBattle) return u.Refuse("Can only use in battle", 1200);
		return h.HandTo(ItemHandOff::BattleItemAsk, Slot, id), false;
	}
	if (TFItem::GetItem34594No(id) != 0) return SendUse(75, Slot), true;
	if (id == 34623) {
		// The voucher's refusals end the use: nothing is sent after a notice. A running
		// voucher is the one the auto-teach icon shows (104/25).
		if (p.AutoTeachRunning) return u.Refuse("Used voucher already", 1500);
		if (p.FightState != 0 && p.FightState != 4) return u.Refuse("Can't use here", 1500);
		return SendUse(75, Slot), true;
	}
	if (items.IsClass24OrItem30000(id)) {
		if (p.InBattle) {
			h.HandTo(ItemHandOff::BattleChooseItem, Slot, id);
			Hide();
			return false;
		}
		if (id == 30000) {
			// The inner cut leaves 14 bytes for the name after the opening bracket and space, so
			// the closing bracket always fits within the 18 that follow.
			const std::string text = Cut(Cut("[ " + items.GetItemName(id), 16) + " ]", 18) + "Use in battle only";
			return h.Notice(Cut(text, 34), 1500), false;
		}
		return c.Things->UseItem(Slot, 1, partnerNo, 0, false), false;
	}
	if (items.GetSubKindKGrade(id) != 0) {
		if (c.Things->CheckSlotLock(Slot, true, 0) != 0) return false;
		if (!c.Things->CanUseSlot(Slot)) return u.Refuse("Locked, can't use item", 1000);
		if (p.StallOpen) return u.Refuse("Close stall before fishing", 2000);
		if (h.HandTo(ItemHandOff::WorkTool, Slot, items.GetSubKindKGrade(id)) && Jarvo_EquipForm2 != nullptr)
			Jarvo_EquipForm2->Hide();
		return true;
	}
	if (items.IsSubKindI(id)) {
		if (p.InVehicle) return u.Refuse("In vehicle, cant use remote", 1500);
		if (p.StallOpen) return u.Refuse("Close stall to perform this", 2000);
		h.HandTo(ItemHandOff::RemoteControlItem, Slot, 0);
		h.Send(23, 76, 0);
		if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->Hide();
		return true;
	}
	if (items.IsClass52Or54(id)) return h.HandTo(ItemHandOff::MagicSpar, Slot, rec.Class == 52 ? 1 : 2), false;
	if (const std::uint8_t v = TFItem::GetItem34245Variant(id); v != 0) {
		if (p.InBattle) return u.Refuse("Can't use here", 1000);
		if (p.BusyAction) return u.Refuse("Unavailable", 1000);
		// The next click on a character uses it (23/144): the pointer shows the target cursor.
		c.Things->UseSlot = static_cast<std::uint8_t>(Slot);
		c.Things->ToolMode = v;
		h.HandTo(ItemHandOff::TargetItem, Slot, v);
		Hide();
		return false;
	}
	if (id == 34523) return h.HandTo(ItemHandOff::Copy, Slot, 0), true;
	if (id == 34478 || id == 34479) return h.HandTo(ItemHandOff::Restore, Slot, 0), true;
	if (id == 34549 || id == 34550) return h.HandTo(ItemHandOff::Reset, Slot, 0), true;
	if (id == 34167 || id == 34170 || id == 34313) return h.HandTo(ItemHandOff::SewingKit, Slot, 0), true;
	// The checks build on each other: the fuel test reads RiddenVehicle, so being in a vehicle has
	// to be established first.
	if (items.IsSubKindY(id)) {
		if (p.InBattle) return u.Refuse("Can't use here", 1000);
		if (!p.InVehicle) return u.Refuse("Transport needed!", 1000);
		if (!items.IsFuelOf(p.RiddenVehicle, id)) return u.Refuse("Your vehicle doesn't use fuel", 1400);
		return c.Things->UseItem(Slot, 1, 0, 0, false), false;
	}
	if (const int mode = IndexIn(kPotentialItems, id); mode != 0)
		return h.HandTo(ItemHandOff::Potential, Slot, mode), true;
	if (const int mode = IndexIn(kEnhanceItems, id); mode != 0) return h.HandTo(ItemHandOff::Enhance, Slot, mode), true;
	if (id == 34006 || id == 34195) return h.HandTo(ItemHandOff::Gps, Slot, id), true;
	return std::nullopt;
}

// Scrolls, renames, sealed boxes, stat items, teleports, choice boxes and dyes.
std::optional<bool> TZello_ItemGridForm::UseLateItem(const UseCase &u)
{
	const auto &[c, h, items, Slot, id, rec, p, sub, partnerNo] = u;
	// A value of 0 means the item is no scroll, so bit 0 of group 0 is never tested from here.
	if (const std::int32_t v = TFItem::GetItem34518Value(id); v != 0) {
		if (p.InBattle) return u.Refuse("Can't use here", 1000);
		if (ScrollUsed(p, v)) return u.Refuse("Scroll already used", 1000);
		// The body carries the slot in use; a stale one would name the last item used.
		if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->UseSlot = static_cast<std::uint8_t>(Slot);
		SendScroll();
		// The slot is cleared after the send and not before, since the body needs it.
		if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->UseSlot = 0;
		return false;
	}
	if (id == 34422) return h.Notice(Cut(items.GetItemName(id) + "Use it in Mall slots game", 40), 2000), false;
	if (items.IsSubKind179(id)) {
		if (c.Things->CheckSlotLock(Slot, true, 0) == 0) {
			c.Things->UseSlot = static_cast<std::uint8_t>(Slot);
			h.HandTo(ItemHandOff::RenameCard, Slot, 0);
			SendUse(181, Slot);
		}
		return false;
	}
	if (items.GetContainedItemId(id) != 0) {
		if (p.InBattle) return u.Refuse("Can't open in battle", 2000);
		if (!NeedsFree(1)) return false;
		// The answer's 23/15 carries the pending use: this slot, one piece, the partner shown.
		SetPendingUse(Slot, partnerNo);
		// The answer comes later and calls back into this form, so the form must still exist while
		// the question is open. Nothing is sent until then; the second callback does nothing and
		// leaves the pending use in place.
		h.Ask(
		    "Box contents are non-tradeable.\nOpen?", [this] { SendBoxOpen(); }, [] {});
		return false;
	}
	// A vehicle exchange ticket is used like any item once its vehicle has room in the bag.
	if (TFItem::IsItem30045Group(id)) {
		// The free cell is sought for the linked vehicle, not for the ticket. Because battle is
		// refused first, the call to UseGeneral cannot end in its battle branch.
		if (p.InBattle) return u.Refuse("Can't redeem in battle", 2000);
		const std::uint16_t vehicle = items.GetLinkedItemId(id);
		if (vehicle == 0) return u.Refuse("Can't exchange vehicle", 2000);
		if (c.Things->FindFreeGridCell(vehicle) == 0) return u.Refuse("Not enough space", 2000);
		return UseGeneral(u);
	}
	// AskStatItem returns false when the value does not suit the character shown, for example 1
	// while a partner is selected or 101 for a partner below level 20. The item then falls through
	// to the rules below instead of ending here.
	if (const std::uint8_t v = TFItem::GetItem34089Value(id); v != 0 && AskStatItem(Slot, v)) return false;
	if (TFItem::GetItem34004Link(id) != 0) return h.HandTo(ItemHandOff::WorldMap, Slot, 0), false;
	if (const std::uint8_t v = TFItem::GetItem30562Value(id); v >= 1 && v <= 5) {
		if (p.InBattle) return u.Refuse("Can't open in battle", 2000);
		if (!NeedsFree(1)) return false;
		// The choice request carries no slot argument, so the slot is stored before the question
		// opens. Values outside 1 to 5 skip this block.
		if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->UseSlot = static_cast<std::uint8_t>(Slot);
		AskChoiceBox(v);
		return false;
	}
	if (items.IsTransport(id)) return h.HandTo(ItemHandOff::GiftExchange, Slot, 0), false;
	// A dye: the part 1..3, and 10 more for a pet's.
	if (TColorChange change; items.PrepareColorChange(id, change))
		return h.HandTo(ItemHandOff::Dye, Slot, change.Mode + (change.PetMode ? 10 : 0)), false;
	return std::nullopt;
}

// The house items, then the battle field's pick or the item model's own use.
bool TZello_ItemGridForm::UseGeneral(const UseCase &u)
{
	const auto &[c, h, items, Slot, id, rec, p, sub, partnerNo] = u;
	if (id == 36002 || id == 36003) return UseHouseItem(Slot, id);
	if (p.InBattle) {
		h.HandTo(ItemHandOff::BattleChooseItem, Slot, id);
		Hide();
		return true;
	}
	// A set RewardFlag ends the use silently. The space check comes before hiding the form, so a
	// refusal leaves it open.
	if (id == 34482) {
		if (p.RewardFlag) return false;
		if (!NeedsFree(1)) return false;
		if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->Hide();
	}
	c.Things->UseItem(Slot, 1, partnerNo, 0, false);
	return true;
}

bool TZello_ItemGridForm::UseGiftBox(int Slot, std::uint16_t id)
{
	const ItemWindowContext &c = ItemWindows();
	ItemWindowHost &h = *c.Host;
	const TFItem &items = *c.Items;
	// Space is checked only for sub kind 159 here and for the paired ids below; other listed boxes
	// go straight to the request.
	if (items.GetItemSubKind(id) == 159 && !NeedsFree(1)) return false;
	if (id == 34217 || id == 30139 || id == 30760) {
		// The pairing works both ways: 34217 needs either 30139 or 30760 in the bag, and each of
		// those needs 34217. Without the counterpart the player gets a notice built from the item
		// names and no request is sent.
		const bool partner = id == 34217
		    ? c.Things->FindItemSlot(30139, false, 1) != 0 || c.Things->FindItemSlot(30760, false, 1) != 0
		    : c.Things->FindItemSlot(34217, false, 1) != 0;
		if (!NeedsFree(1)) return false;
		if (!partner) {
			const std::string orWord = "\xA9\xCE";
			std::string text;
			if (id == 34217) {
				// Each limit applies to the whole text so far, not to the piece being added. With
				// a 20-byte first name, the next piece brings the text to 27 bytes, which leaves 9
				// for the second name before the limit of 36.
				text = Cut(items.GetItemName(34217), 20);
				text = Cut(text + "needed ", 34);
				text = Cut(text + items.GetItemName(30139), 36);
				text = Cut(text + orWord + items.GetItemName(30760), 50);
				text = Cut(text + "to activate", 60);
			} else {
				text = Cut(items.GetItemName(30139), 16);
				text = Cut(text + orWord + items.GetItemName(30760), 30);
				text = Cut(text + "Req. Co-Op", 40);
				text = Cut(text + items.GetItemName(34217), 54);
				text = Cut(text + "Use with", 62);
			}
			h.Notice(text, 2000);
			return false;
		}
	}
	SendUse(75, Slot);
	// Marks the slot whose request is under way. All paths of this method return false, because a
	// true would make UseCellItem reset this mark at once.
	c.Things->QuerySlot = static_cast<std::uint8_t>(Slot);
	return false;
}

bool TZello_ItemGridForm::UseHouseItem(int Slot, std::uint16_t id)
{
	const ItemWindowContext &c = ItemWindows();
	// There are three outcomes. Asked keeps the slot so that ReturnHouse can finish the use after
	// the answer, GoesOn uses the item immediately, and anything else ends it here.
	const FieldHouseUse use = CheckFieldHouseUse(id, [this] { ReturnHouse(); });
	if (use == FieldHouseUse::Asked) UseRequestSlot = Slot;
	if (use != FieldHouseUse::GoesOn) return false;
	const int partnerNo = Jarvo_EquipForm2 != nullptr ? Jarvo_EquipForm2->PartnerNo : 0;
	c.Things->UseItem(Slot, 1, partnerNo, 0, false);
	return true;
}

// Picks by item class: 16 to 19, 50 and 52 qualify, and 38 only with sub kind 25 or 54. Other
// items are ignored silently. Things is needed only in the battle branch, so choosing a hot key
// item works without it.
void TZello_ItemGridForm::SelectItemForUse(int Slot)
{
	const ItemWindowContext &c = ItemWindows();
	if (c.Host == nullptr || c.Lists == nullptr || c.Items == nullptr || Slot < 0 || Slot > 50) return;
	const std::uint16_t id = c.Lists->Bag(Slot).ItemId;
	const rItemRec &rec = c.Items->GetItemRecord(id);
	const bool taken = (rec.Class >= 16 && rec.Class <= 19) || rec.Class == 50 || rec.Class == 52
	    || (rec.Class == 38 && (rec.SubKind == 25 || rec.SubKind == 54));
	if (!taken) return;
	if (c.Host->Player().InBattle) {
		if (c.Things != nullptr && c.Things->FindItemSlot(id, false, 0) != 0)
			c.Host->HandTo(ItemHandOff::BattleChooseItem, Slot, id);
		return;
	}
	c.Host->HandTo(ItemHandOff::HotKeyItem, Slot, id);
}

// Works through the right-button actions in order. The first two steps do not return, so stopping
// a work tool and the AutoPlayCell hand-off can both happen before one of the menus below opens.
void TZello_ItemGridForm::ActivateCell(int Slot)
{
	const ItemWindowContext &c = ItemWindows();
	if (c.Host == nullptr || c.Lists == nullptr || c.Items == nullptr || c.Things == nullptr) return;
	if (Slot < 1 || Slot > 50) return;
	ItemWindowHost &h = *c.Host;
	const std::uint16_t id = c.Lists->Bag(Slot).ItemId;
	// The tool is stopped only if fishing is running from this very slot; another tool of the same
	// kind in the bag does not stop it.
	if (const ItemWindowPlayer p = h.Player(); c.Items->GetSubKindKGrade(id) != 0 && p.Fishing && p.WorkSlot == Slot)
		h.HandTo(ItemHandOff::WorkToolStop, Slot, 0);
	h.HandTo(ItemHandOff::AutoPlayCell, Slot, id);
	const bool refill = TFItem::GetItem34284Variant(id) != 0 || id == 34440;
	if (refill || id == 34453 || id == 34395 || id == 34555 || TFItem::GetItem30275Variant(id) != 0) {
		if (c.Things->CheckSlotLock(Slot, true, 0) != 0) return;
		if (!c.Things->CanUseSlot(Slot)) return h.Notice("Can't use locked", 1500);
		if (refill && Tuskel_BtnForm != nullptr) {
			// The mode is set before the form is shown. If that form does not exist, a refill item
			// does nothing, and the test for no refill further down keeps it from opening the
			// puppet buttons instead.
			Tuskel_BtnForm->Mode = id == 34440 ? 2 : 1;
			Tuskel_BtnForm->ShowAt(h.PointerX(), h.PointerY());
		} else if (id == 34395 || id == 34555) {
			h.HandTo(ItemHandOff::ShareButtons, Slot, 1);
		} else if (!refill) {
			h.HandTo(ItemHandOff::PuppetButtons, Slot, id == 34453 ? 1 : 2);
		}
		return;
	}
	if (id == 34334 || TFItem::IsTacticsBag(id) || TFItem::IsItem34237Group(id)) {
		h.HandTo(ItemHandOff::RightMenu, Slot, id == 34334 ? 6 : TFItem::IsTacticsBag(id) ? 7 : 8);
		return;
	}
	if (c.Items->GetLinkedItemId(id) != 0) {
		h.HandTo(ItemHandOff::MallLinkedItem, Slot, id);
		return h.Send(75, 10, 0);
	}
	if (id == 34432 || id == 34441) h.HandTo(ItemHandOff::RightMenu, Slot, 9);
}

// ---- Answers.

void TZello_ItemGridForm::SendStatReduce() { ItemWindows().Host->Send(23, 83, 0); }
// The answer methods pass no choice along. For this one the two stats lie in the equipment form's
// ChoiceIndex and AddIndex, and the slot and partner in the pending use, so all of them must be
// set before the confirmation runs.
void TZello_ItemGridForm::SendStatRealloc() { ItemWindows().Host->Send(23, 85, 0); }
void TZello_ItemGridForm::SendBoxOpen() { ItemWindows().Host->Send(23, 15, 0); }
void TZello_ItemGridForm::SendScroll() { ItemWindows().Host->Send(23, 158, 3); }
// Uses the same request numbers as opening a box directly; the picked row has been left in
// ChoiceIndex by OnBoxChoiceChosen.
void TZello_ItemGridForm::SendBoxChoice() { ItemWindows().Host->Send(23, 75, 0); }

// Row 0 hands the item over, row 1 tries to wear it, and any other row cancels by clearing the
// slot. Wearing is allowed only while the player is shown, and a missing equipment form counts as
// the player.
void TZello_ItemGridForm::OnMagnetChosen(int Index)
{
	const ItemWindowContext &c = ItemWindows();
	const int slot = Jarvo_EquipForm2 != nullptr ? Jarvo_EquipForm2->UseSlot : 0;
	if (Index == 0) return void(c.Host->HandTo(ItemHandOff::Magnet, slot, 0));
	if (Index == 1) {
		const bool player = Jarvo_EquipForm2 == nullptr || Jarvo_EquipForm2->PartnerNo == 0;
		if (c.Items != nullptr && c.Lists != nullptr && c.Equip != nullptr
		    && c.Items->IsEquipment(c.Lists->Bag(slot).ItemId) && player)
			return c.Equip->Equip(slot);
		return c.Host->Notice("Unavailable", 1500);
	}
	if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->UseSlot = 0;
}

// The first condition that applies gives the notice and ends the check, so the order sets which
// reason is shown when several hold.
bool TZello_ItemGridForm::CanUseHereNow()
{
	ItemWindowHost &h = *ItemWindows().Host;
	const ItemWindowPlayer p = h.Player();
	const auto no = [&h](const char *text) {
		h.Notice(text, 1500);
		return false;
	};
	if (p.InTeam) return no("Cant use in team");
	if (p.InBattle) return no("Can't use here");
	if (p.InVehicle) return no("Can't use in vehicle");
	if (p.MapNo == 11094 || p.SpecialMapGroup || p.HouseMap) return no("Not available");
	if (p.MinigameRunning) return no("Can't use during game");
	if (p.Fishing || p.Working) return no("Can't use now");
	if (p.StallOpen) return no("Stall is open");
	if (p.Collecting) return no("Collecting, can't do");
	if (p.Mining) return no("Unavailable");
	if (p.EventRunning) return no("Cant do during event");
	if (p.SceneClass == 14) return no("Underwater not avail");
	return true;
}

// The answer to the house question. It takes the slot saved by UseHouseItem, but reads the partner
// at the time of the answer, so changing the shown partner in between changes the target. A slot
// of 0 does nothing.
void TZello_ItemGridForm::ReturnHouse()
{
	const ItemWindowContext &c = ItemWindows();
	const int partnerNo = Jarvo_EquipForm2 != nullptr ? Jarvo_EquipForm2->PartnerNo : 0;
	if (UseRequestSlot >= 1 && UseRequestSlot <= 50 && c.Things != nullptr)
		c.Things->UseItem(UseRequestSlot, 1, partnerNo, 0, false);
}

void TZello_ItemGridForm::AskChoiceBox(int value)
{
	const ItemWindowContext &c = ItemWindows();
	// Kept for OnBoxChoiceChosen, which receives only a row number and needs the box value to know
	// what that row means.
	boxValue_ = value;
	const auto chosen = [this](int i) { OnBoxChoiceChosen(i); };
	const std::string atk = "Choose #RATK/#R or #RMATK/#R ";
	switch (value) {
	case 1:
	case 2:
		c.Host->Choose(
		    "?" + c.Items->GetItemName(value == 1 ? 22150 : 22152) + atk, "ATK-type\nMATK-type\nLater", chosen, [] {});
		break;
	case 3:
		c.Host->Choose("Choose #RATK/#R or #RMATK/#R of clothes?", "ATK-type\nMATK-type\nLater", chosen, [] {});
		break;
	case 4:
		c.Host->Choose("Select one of items: ",
		    "STR Power" + c.Items->GetItemName(25106) + "\rMagic Power" + c.Items->GetItemName(25228) + "\rNevermind",
		    chosen, [] {});
		break;
	default: {
		std::string lines;
		// The row order is a contract with OnBoxChoiceChosen, which computes the item as 34435
		// plus the row: row 2 is 34437. The closing row has index 5 and matches no item.
		for (std::uint16_t i = 34435; i <= 34439; ++i)
			lines += c.Items->GetItemName(i) + "1 pc\r";
		c.Host->Choose("Select one item: ", lines + "Nevermind", chosen, [] {});
		break;
	}
	}
}

// Stores the row one-based, then builds a confirmation from box value and row. With box value 4,
// row 1 asks about item 25228, while row 2 matches nothing, leaves the question empty and ends
// without a request. The stored choice remains even then.
void TZello_ItemGridForm::OnBoxChoiceChosen(int Index)
{
	const ItemWindowContext &c = ItemWindows();
	if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->ChoiceIndex = static_cast<std::uint8_t>(Index + 1);
	std::string question;
	if (boxValue_ == 4 && (Index == 0 || Index == 1))
		question = "Get " + c.Items->GetItemName(Index == 0 ? 25106 : 25228) + "?";
	else if (boxValue_ == 5 && Index >= 0 && Index <= 4)
		question = "Get " + c.Items->GetItemName(static_cast<std::uint16_t>(34435 + Index)) + "?";
	else if (boxValue_ >= 1 && boxValue_ <= 3 && (Index == 0 || Index == 1))
		question = Index == 0 ? "Choose ATK?" : "Choose MATK?";
	if (question.empty()) return;
	c.Host->Ask(
	    question, [this] { SendBoxChoice(); }, [] {});
}

} // namespace orvel
