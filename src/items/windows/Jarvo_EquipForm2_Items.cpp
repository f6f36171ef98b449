// The status window's item actions: its cells filled from the bag, its own use gates and
// items, the right-button actions, taking equipment off, and the drop of a drag that
// started in this window.
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "actors/TEquip.h"
#include "data/TFItem.h"
#include "items/Hobra_Equip.h"
#include "items/Jarvo_ItemImage.h"
#include "items/Jarvo_item.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/Kestu_UtensilManage.h"
#include "items/windows/Hobra_ThrowThingNumMenu.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

// Item actions pass through a chain of refusals, where the first that holds shows its notice or
// stops silently, before anything is sent or handed to the host. UseCellItem is the hub: it
// branches by item id and kind and leaves what it does not know to the base grid. RefreshCells
// copies the bag into the cells, and the byte copies in QuietBag let Paint skip that work while
// nothing changed. Taking off and dropping go by an icon's HolderKind, where 1 is a bag cell, 2 a
// worn item, 31 a robot part and 32 a special slot.
bool GateException(const TFItem &items, std::uint16_t id, bool withBoxKeys)
{
	const std::uint8_t sub = items.GetItemSubKind(id);
	if (items.IsClass26Item(id)) return true;
	if (sub == 159 || sub == 161 || sub == 127 || sub == 174 || sub == 130) return true;
	for (std::uint16_t x : { 30275, 30276, 34254, 34397 })
		if (id == x) return true;
	// These two ids pass only where the caller allows them: the remote-control refusal in
	// UseCellItem does, the one for the wrong character does not.
	return withBoxKeys && (id == 30139 || id == 30760);
}

} // namespace

void TJarvo_EquipForm2::OpenTacticsBag(int t)
{
	if (t < 7 || t > 19) return;
	// Tags 7..19 stand for EquipIcons 0..12, so tag 15 is EquipIcons[8]. TakeOffByIcon uses the
	// same numbering.
	const THobra_EquipImage &icon = *EquipIcons[static_cast<std::size_t>(t - 7)];
	if (!TFItem::IsTacticsBag(icon.ItemId)) return;
	if (ItemWindowHost *h = ItemWindows().Host) h->HandTo(ItemHandOff::WornTacticsBag, t, 0);
}

// A byte copy of the bag: equal bytes are an equal bag; unequal ones (padding, a negative
// zero) at worst cost a refresh.
struct TJarvo_EquipForm2::QuietBag {
	// Comparing and copying with memcmp and memcpy is valid only for trivially copyable types; a
	// string or other owning member added to either struct must stop the build here.
	static_assert(std::is_trivially_copyable_v<TThing> && std::is_trivially_copyable_v<TBagSlotState>);
	const TPlayerItems *lists = nullptr;
	const TFItem *items = nullptr;
	std::array<TThing, TPlayerItems::kBagSlots> bag;
	std::array<TBagSlotState, TPlayerItems::kBagSlots> states {};

	bool Holds(const ItemWindowContext &c) const
	{
		// Another bag or item table counts as a change even when the bytes are equal. With no bag
		// on both sides there is nothing to compare, and the cells hold.
		if (lists != c.Lists || items != c.Items) return false;
		return c.Lists == nullptr
		    || (std::memcmp(bag.data(), c.Lists->BagSlots().data(), sizeof bag) == 0
		        && std::memcmp(states.data(), c.Lists->SlotStates().data(), sizeof states) == 0);
	}
	void Take(const ItemWindowContext &c)
	{
		lists = c.Lists;
		items = c.Items;
		if (c.Lists == nullptr) return;
		std::memcpy(static_cast<void *>(bag.data()), c.Lists->BagSlots().data(), sizeof bag);
		std::memcpy(static_cast<void *>(states.data()), c.Lists->SlotStates().data(), sizeof states);
	}
};

bool TJarvo_EquipForm2::QuietCellsHold()
{
	// In the game the item windows write the cells too, and a shown window follows them.
	if (Visible || UiHooks().InGame()) {
		// Dropping the copy makes the first hidden paint outside the game build the cells anew
		// instead of trusting a copy from before.
		quietBag_.reset();
		return false;
	}
	return quietBag_ != nullptr && quietBag_->Holds(ItemWindows());
}

void TJarvo_EquipForm2::NoteQuietBag()
{
	// Uses the same condition as QuietCellsHold, so a copy is never kept in a state where that
	// method would throw it away.
	if (Visible || UiHooks().InGame()) return;
	if (quietBag_ == nullptr) quietBag_ = std::make_shared<QuietBag>();
	quietBag_->Take(ItemWindows());
}

void TJarvo_EquipForm2::FrameStep()
{
	// The cells are built before the copy is taken, because RefreshCells can write a picture index
	// into the bag. A copy taken first would differ from the bag and cost a second build.
	RefreshCells();
	if (steppedBag_ == nullptr) steppedBag_ = std::make_shared<QuietBag>();
	steppedBag_->Take(ItemWindows());
	stepFresh_ = true;
}

bool TJarvo_EquipForm2::SteppedCellsHold()
{
	// One paint per step: a paint without a step before it builds the cells as always.
	const bool fresh = std::exchange(stepFresh_, false);
	return fresh && steppedBag_ != nullptr && steppedBag_->Holds(ItemWindows());
}

void TJarvo_EquipForm2::ClearGrid()
{
	ItemGrid.Clear();
	// The bag itself is unchanged here, so both shortcuts have to be cancelled; otherwise the next
	// paint would find an equal bag and leave the grid empty.
	quietBag_.reset();
	stepFresh_ = false;
}

void TJarvo_EquipForm2::RefreshCells()
{
	const ItemWindowContext &c = ItemWindows();
	ItemGrid.Clear();
	// Without a bag the grid is left empty, but the cell icons keep what they last showed.
	if (c.Lists == nullptr) return;
	for (int s = 1; s <= 50; ++s) {
		TThing &t = c.Lists->Bag(s);
		const TBagSlotState &state = c.Lists->SlotState(s);
		THobra_EquipImage &cell = *Cells[static_cast<std::size_t>(s)];
		// A slot whose count has run out is empty even if its item id is still there.
		const bool empty = t.ItemId == 0 || t.Count == 0;
		TGridSize size;
		if (!empty) {
			size = ItemGrid.GetItemSize(t.ItemId, c.Items);
			// An item with a model wears the model's picture, except 34194. The picture is stored
			// in the bag itself, not just in the cell, so other readers of the slot see it too.
			if (c.Items != nullptr && t.ModelItemId != 0 && t.ItemId != 34194)
				t.PicIndex = c.Items->GetItemPicIndex(t.ModelItemId);
		}
		cell.PicIndex = empty ? -1 : t.PicIndex;
		cell.Tag = s;
		cell.SlotNo = s;
		cell.Count = empty ? 0 : t.Count;
		cell.Hint = empty || c.Items == nullptr ? std::string {} : t.GetName(c.Items);
		cell.ItemId = empty ? 0 : t.ItemId;
		cell.MarkA = t.StallMark;
		cell.MarkB = t.ItemStallMark;
		cell.Damage = t.Damage;
		cell.AttrA = t.AttrA;
		cell.ForgeLevel = t.ForgeLevel;
		cell.SocketItemId = t.SocketItemId;
		cell.ExpireTime = t.ExpireTime;
		cell.PlusLevel = t.PlusLevel;
		cell.AttrD = t.AttrD;
		cell.ModelItemId = t.ModelItemId;
		cell.ContentItemId = t.ContentItemId;
		cell.PetClassMark = t.AttrG;
		// The lock state lives in the bag's slot states; the cells carry it for the mirrors.
		cell.LockCode = state.LockCode;
		cell.MarkC = state.BusyMarks[0];
		cell.StallMark = state.BusyMarks[1];
		cell.ForageMark = state.BusyMarks[2];
		cell.ServiceMark = state.BusyMarks[3];
		cell.VehicleMark = state.InTransport;
		cell.HasHint = !empty;
		cell.Width = FootprintPixels(size.Width);
		cell.Height = FootprintPixels(size.Height);
		if (!empty) {
			// A copy is handed over so that the loop's own counter cannot be changed by the call.
			int at = s;
			ItemGrid.AddItem(t.ItemId, t.Count, at);
		}
	}
}

void TJarvo_EquipForm2::UseCellItem(int s)
{
	const ItemWindowContext &c = ItemWindows();
	ItemWindowHost *h = c.Host;
	if (h == nullptr || c.Items == nullptr || c.Lists == nullptr || c.Things == nullptr || s < 1 || s > 50) return;
	const std::uint16_t id = c.Lists->Bag(s).ItemId;
	const TFItem &items = *c.Items;
	const std::uint8_t sub = items.GetItemSubKind(id);
	// Items with gate false skip both refusals below, the remote-control one and the
	// wrong-character one. The forage item 34017 leaves even earlier and meets none of the checks.
	const bool gate = !(id == 34006 || id == 34195 || sub == 164);
	if (id == 34017) {
		h->HandTo(ItemHandOff::Forage, s, 0);
		return;
	}
	const ItemWindowPlayer player = h->Player();
	if (player.RemoteControl && player.FightState != 0 && gate && !GateException(items, id, true))
		return h->Notice("Can't do during remote control", 2000);
	if (Fighting() && PartnerNo != BattlePartnerNo && gate && !GateException(items, id, false))
		return h->Notice("Select character", 2000);
	// From here on the use counts as begun, so the pending hot-key item is cleared with -1 even if
	// a later check refuses.
	h->HandTo(ItemHandOff::HotKeyItem, -1, 0);
	if (Cells[static_cast<std::size_t>(s)]->HolderKind != 1) return TZello_ItemGridForm::UseCellItem(s);
	if (c.Things->CheckSlotLock(s, true, 0) != 0) return;
	if (!c.Things->CanUseSlot(s)) return h->Notice("Locked, can't use item", 2000);
	if (id == 0) return TZello_ItemGridForm::UseCellItem(s);
	if (items.IndexOfId(id) == 0) return;
	// State 4 does not count as battle here, while the two refusals above go by other tests; the
	// remote-control one stops at any state but 0.
	const bool inBattle = player.FightState != 0 && player.FightState != 4;
	ShownCharacter shown;
	// A partner the host does not know is treated as the player, so the equipment branch then
	// skips the partner's hand-off.
	const bool showsPlayer = PartnerNo == 0 || h == nullptr || !h->Character(PartnerNo, shown) || shown.IsPlayer;
	if (id == 34021) {
		// The choice is answered after this method has returned, so the slot is kept in UseSlot
		// for that later step.
		UseSlot = static_cast<std::uint8_t>(s);
		h->Choose(
		    "Select: ", "Use Magnet\nInstall Magnet", [this](int i) { OnMagnetChosen(i); }, [] {});
		return;
	}
	if (id == 34165) return UseVictoryMedal(s);
	if (id == 34166) return UseBattleItem(s);
	if (id == 34168) {
		if (inBattle) return h->Notice("Can't use here", 1200);
		if (!player.HouseMap) return h->Notice("For home use", 2000);
		if (player.CraftingValue == 0) return h->Notice("No items in crafting", 2000);
		return h->Send(23, 108, s);
	}
	// A tactics bag used opens its window: the tactics-bag manager sends 99/5 with the cell.
	// One worn from the bag window's fit button or the item menu goes on down the list and
	// is put on as the special item it is.
	if (TFItem::IsTacticsBag(id) && s != WearSlot) return void(h->HandTo(ItemHandOff::TacticsBag, s, 0));
	if (id == 34196) {
		if (inBattle) return;
		if (!player.Married) return h->Notice("Only for married", 2000);
		h->HandTo(ItemHandOff::Divorce, s, 0);
		// The slot is locked at once, so that a second use is checked against the lock while the
		// request is under way.
		c.Lists->SlotState(s).LockCode = 33;
		return;
	}
	if (items.IsEquipment(id) || items.IsRobotPart(id)) {
		// For a partner the host must accept the hand-off first; if it declines, nothing is put on
		// and no notice comes from here.
		if (!showsPlayer && !h->HandTo(ItemHandOff::PartnerSummon, -1, PartnerNo)) return;
		if (c.Equip == nullptr) return;
		// The order matters: ordinary equipment goes first, then kind 17 to the special slots, and
		// the remaining robot parts to EquipMech.
		if (items.IsEquipment(id)) return c.Equip->Equip(s);
		// A special item goes to the special slots; 9 names no slot of a place.
		if (items.GetItemKind(id) == 17) return c.Equip->EquipExtra(s, 9);
		return c.Equip->EquipMech(s, false);
	}
	if (id == 34164 || id == 34464 || id == 33030) {
		if (!inBattle) return h->Notice("For use in battle", 1000);
		const int memory = id == 33030 ? 2 : 1;
		// The slot is stored under 1 or 2 before the question opens, because the answers carry
		// only that number and 1 for yes or 0 for no. Item 33030 uses 2, the other two items 1.
		h->HandTo(ItemHandOff::LeaveFightSlot, s, memory);
		h->Ask(
		    "Want to use #R" + items.GetItemName(id) + "/#R" + "Leave fight?",
		    [h, memory] { h->HandTo(ItemHandOff::LeaveFightAnswer, 1, memory); },
		    [h, memory] { h->HandTo(ItemHandOff::LeaveFightAnswer, 0, memory); });
		return;
	}
	if (id == 34301) {
		if (player.CastleMap) return h->Notice("Can't use in Guild War", 2000);
		if (!inBattle) return h->Notice("For use in battle", 1000);
		if (!showsPlayer) return h->Notice("Partner can't equip", 1000);
		h->HandTo(ItemHandOff::PartnerSummon, s, 0);
		return;
	}
	if (id == 34413) {
		if (inBattle) return h->Notice("Can't use here", 1000);
		h->Ask(
		    "Pet Cage disappear after use. Sure?", [h, s] { h->HandTo(ItemHandOff::PetCage, s, 0); }, [] {});
		return;
	}
	if (sub == 180) return UseCityItem(s);
	TZello_ItemGridForm::UseCellItem(s);
}

void TJarvo_EquipForm2::WearCellItem(int s)
{
	// The slot is marked only during the call below, so that a tactics bag passes the branch that
	// would open it. It is cleared afterwards, and the next ordinary use opens the bag window
	// again. A slot outside 1..50 marks nothing.
	WearSlot = static_cast<std::uint8_t>(s >= 1 && s <= 50 ? s : 0);
	UseCellItem(s);
	WearSlot = 0;
}

namespace {

// The city item's refusals, the first that holds; true when it may go. Sending, the item
// also waits while the player's city is under attack.
bool CityItemUsable(const ItemWindowContext &c, ItemWindowHost &h, int s, bool sending)
{
	// The bag is read only after the slot and the pointers are tested. A wrong slot or another
	// kind of item is refused without a notice, and so is a locked slot as far as this function
	// goes.
	if (s < 1 || s > 50 || c.Items == nullptr || c.Lists == nullptr || c.Things == nullptr) return false;
	if (c.Items->GetItemSubKind(c.Lists->Bag(s).ItemId) != 180) return false;
	const ItemWindowPlayer player = h.Player();
	if (player.FightState != 0 && player.FightState != 4) return h.Notice("Can't use here", 1000), false;
	if (sending && player.CityAttacked) return h.Notice("Can't change in battle", 2000), false;
	if (c.Things->CheckSlotLock(s, true, 0) != 0) return false;
	if (!c.Things->CanUseSlot(s)) return h.Notice("Locked, can't use item", 2000), false;
	return true;
}

} // namespace

void TJarvo_EquipForm2::UseCityItem(int s)
{
	const ItemWindowContext &c = ItemWindows();
	if (c.Host == nullptr || !CityItemUsable(c, *c.Host, s, false)) return;
	// The slot goes through SelectedSlot because SendCityItem takes it from there and checks it a
	// second time, now with the test for an attacked city. If that refuses, the selection stays.
	c.Things->SelectedSlot = static_cast<std::uint8_t>(s);
	SendCityItem();
}

void TJarvo_EquipForm2::SendCityItem()
{
	const ItemWindowContext &c = ItemWindows();
	if (c.Host == nullptr || c.Things == nullptr || !CityItemUsable(c, *c.Host, c.Things->SelectedSlot, true)) return;
	c.Host->Send(90, 50, 0);
	// Cleared only after sending. Slot 0 fails the range test in CityItemUsable, so a repeated
	// call sends nothing.
	c.Things->SelectedSlot = 0;
}

namespace {

// The battles no battle item is used in: the states 2 and 4 and some kinds of field.
bool BattleForbidsItem(const ItemWindowPlayer &p, std::uint8_t fieldKind)
{
	if (p.FightState == 2 || p.FightState == 4) return true;
	for (const std::uint8_t kind : { 3, 4, 5, 8, 9, 11 })
		if (fieldKind == kind) return true;
	return false;
}

} // namespace

void TJarvo_EquipForm2::UseBattleItem(int s)
{
	ItemWindowHost *h = ItemWindows().Host;
	// The host is used without a test here; UseCellItem, which calls this, has already returned
	// when there is none.
	const ItemWindowPlayer p = h->Player();
	if (p.FightState == 0) return h->Notice("Use in battle only", 2000);
	if (p.MapGroup10004OrNoInteraction) return h->Notice("Map not availabl", 2000);
	const BattleItemView field = h->BattleItems();
	if (BattleForbidsItem(p, field.FieldKind)) return h->Notice("Battle forbidden", 2000);
	// Having acted already, or bit 4 of the scene flags, ends the use without a notice.
	if ((p.SceneFlags & 4) != 0 || field.Acted) return;
	if (field.OtherPlayerBusy) return h->Notice("Battle forbidden", 2000);
	h->Send(23, 107, s);
	h->EndBattleItemTurn();
}

void TJarvo_EquipForm2::UseVictoryMedal(int s)
{
	ItemWindowHost *h = ItemWindows().Host;
	const ItemWindowPlayer p = h->Player();
	if (p.FightState == 0) return h->Notice("Use in battle only", 2000);
	const BattleItemView field = h->BattleItems();
	if (BattleForbidsItem(p, field.FieldKind)) return h->Notice("Battle forbidden", 2000);
	if (p.MapGroup10004OrNoInteraction) return h->Notice("Map not availabl", 2000);
	// The exception is looked up by the player's id and lifts just the restricted map; the map
	// refusal before it still stands.
	if (!h->MedalMapException(p.Id) && p.RestrictedMap) return h->Notice("Map not availabl", 2000);
	if (field.MedalStop == 1) return h->Notice("Battle forbidden", 2000);
	if (field.MedalStop == 2) return h->Notice("Team leader is dead", 3000);
	// The slot is offered with 0 first and the question opens only if the host accepts. OK repeats
	// the slot with 1, and cancelling hands over slot 0.
	if (!h->HandTo(ItemHandOff::VictoryMedal, s, 0)) return;
	h->Ask(
	    "Want to use #RVictory Medal/#R to win?", [h, s] { h->HandTo(ItemHandOff::VictoryMedal, s, 1); },
	    [h] { h->HandTo(ItemHandOff::VictoryMedal, 0, 0); });
}

bool TakeHouseBack(std::uint16_t itemId, int slot)
{
	const ItemWindowContext &c = ItemWindows();
	if (c.Host == nullptr || c.Items == nullptr || (itemId != 36002 && itemId != 36003)) return false;
	if (!c.Items->IsClass27(itemId)) return false;
	ItemWindowHost &h = *c.Host;
	const ItemWindowPlayer p = h.Player();
	// Item 36002 belongs to house entry 0 and 36003 to entry 1. The entry must also stand on a map
	// and name the same item, or the call counts as not handled.
	const PlacedHouse &placed = p.Houses[itemId == 36002 ? 0 : 1];
	if (placed.Map == 0 || placed.Item != itemId) return false;
	if (p.HouseMap && p.HouseOwner) {
		// Cut to 26 characters: the fixed words take 14, which leaves 12 for the item's name.
		h.Notice(("Can't recover " + c.Items->GetItemName(itemId)).substr(0, 26), 2000);
		return true;
	}
	if (p.CraftingValue != 0) {
		// The utensil manager asks once; its four answers go on with the crafting.
		if (c.Utensils != nullptr) c.Utensils->AskStopCrafting("Taking house back will stop crafting");
		// True means the item was dealt with, not that the house came back, so refusals and the
		// open question return it as well.
		return true;
	}
	h.HandTo(ItemHandOff::CampTakeBack, slot, 0);
	return true;
}

FieldHouseUse CheckFieldHouseUse(std::uint16_t itemId, std::function<void()> onOk)
{
	const ItemWindowContext &c = ItemWindows();
	if (c.Host == nullptr || c.Items == nullptr) return FieldHouseUse::Refused;
	ItemWindowHost &h = *c.Host;
	const ItemWindowPlayer p = h.Player();
	const std::string name = c.Items->GetItemName(itemId);
	// The first refusal that applies gives the notice and ends the check. Nothing has been changed
	// by then, so the caller may simply stop on Refused.
	if (p.StallOpen) return h.Notice("Close stall to use house", 1500), FieldHouseUse::Refused;
	if (p.Fishing) return h.Notice("Fishing. Can't use house", 1500), FieldHouseUse::Refused;
	if (p.Collecting) return h.Notice("Stop collecting to use House", 2000), FieldHouseUse::Refused;
	if (p.Mining) return h.Notice("Mining, can't use " + name, 1500), FieldHouseUse::Refused;
	// The house takes the cell right of and below the player's.
	if (p.ActionLocked || p.CellKindHere != 0) return h.Notice("Cant open house here", 1500), FieldHouseUse::Refused;
	if ((p.SceneFlags & 64) != 0) return h.Notice("Can't use here", 1500), FieldHouseUse::Refused;
	if (p.HouseMap) return h.Notice(("Cant use indoor" + name).substr(0, 26), 1500), FieldHouseUse::Refused;
	TUtensilManage *u = c.Utensils;
	// The question is needed only for 36003, with its house standing and a crafting entry found;
	// in all other cases the caller goes on by itself.
	if (itemId != 36003 || p.Houses[1].Map == 0 || u == nullptr || u->FindCraftEntry(0) == 0)
		return FieldHouseUse::GoesOn;
	// Asked once: the crafting dialogue already open keeps it.
	if (u->PendingConfirm != 0) return FieldHouseUse::Refused;
	// The crafting entry is stored before the question opens. After Asked the caller must not go
	// on, because onOk does that when the player agrees; cancelling does nothing here.
	u->RequestNumber = u->FindCraftEntry(0);
	h.Ask("Taking house back will stop crafting", std::move(onOk), [] {});
	return FieldHouseUse::Asked;
}

void TJarvo_EquipForm2::ActivateCell(int s)
{
	TZello_ItemGridForm::ActivateCell(s);
	const ItemWindowContext &c = ItemWindows();
	if (c.Items == nullptr || c.Lists == nullptr || c.Host == nullptr || s < 1 || s > 50) return;
	const std::uint16_t id = c.Lists->Bag(s).ItemId;
	const ItemWindowPlayer p = c.Host->Player();
	// Stops the player from leaving the vehicle being ridden where the cell is of a kind other
	// than 0 or 8. Since it returns, the deploying below is not reached.
	if (id != 0 && p.InVehicle && p.RiddenVehicle == id && p.CellKindHere != 0 && p.CellKindHere != 8)
		return c.Host->Notice("Unable to stop here", 2000);
	if (c.Items->IsOversized(id)) return DeployOversizedItem(s);
	TakeHouseBack(id, s);
}

void TJarvo_EquipForm2::Click()
{
	TZello_ItemGridForm::Click();
	ItemWindowHost *h = ItemWindows().Host;
	// FigureHovered comes from the last drawing, so the click counts for the figure as the player
	// saw it. Any cursor kind but 15 leaves the click to the base grid alone.
	if (!FigureHovered || h == nullptr || h->Player().CursorKind != 15) return;
	h->HandTo(ItemHandOff::FigureHotKey, ShownNo(), 0);
}

namespace {

// A free inventory cell for the item of the shown character's equipment slot 12; 0 when
// the slot is empty or the bag has no room.
std::uint8_t FreeCellForSlot12(const THobra_EquipImage &icon)
{
	const ItemWindowContext &c = ItemWindows();
	// The icon's id is wider than the bag's 16-bit ids, so the range is tested before the cast;
	// 0x10001 would otherwise turn into item 1.
	if (c.Things == nullptr || icon.ItemId <= 0 || icon.ItemId > 0xFFFF) return 0;
	return c.Things->FindFreeGridCell(static_cast<std::uint16_t>(icon.ItemId));
}

} // namespace

void TJarvo_EquipForm2::DblClick()
{
	TZello_ItemGridForm::DblClick();
	ItemWindowHost *h = ItemWindows().Host;
	// Room for the part is required before asking, although the message itself carries no cell.
	if (!FigureHovered || h == nullptr || FreeCellForSlot12(*EquipIcons[12]) == 0) return;
	if (h->Player().RidingRobot) h->Send(15, 18, 0);
}

void TJarvo_EquipForm2::RightMouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TZello_ItemGridForm::RightMouseDown(Shift, X, Y);
	const ItemWindowContext &c = ItemWindows();
	if (!FigureHovered || c.Equip == nullptr) return;
	if (const std::uint8_t cell = FreeCellForSlot12(*EquipIcons[12]); cell != 0) c.Equip->TakeOffRobotPart(12, cell);
}

void TJarvo_EquipForm2::DeployOversizedItem(int s)
{
	const ItemWindowContext &c = ItemWindows();
	if (c.Items == nullptr || c.Lists == nullptr || c.Host == nullptr || s < 1 || s > 50) return;
	const TThing &t = c.Lists->Bag(s);
	// Three things must agree: the item is oversized, RefreshCells copied a transport mark into
	// the cell, and the bag entry is deployed.
	if (!c.Items->IsOversized(t.ItemId) || Cells[static_cast<std::size_t>(s)]->VehicleMark == 0 || t.Deployed == 0)
		return;
	// The request goes out only if the host accepts the boarding.
	if (c.Host->HandTo(ItemHandOff::VehicleBoard, s, t.ItemId)) c.Host->Send(15, 10, 0);
}

void TJarvo_EquipForm2::TakeOffByIcon(int t, bool anyBag)
{
	const ItemWindowContext &c = ItemWindows();
	if (c.Things == nullptr || c.Equip == nullptr || c.Host == nullptr) return;
	THobra_EquipImage *icon = nullptr;
	if (t >= 0 && t <= 6) icon = LookIcons[static_cast<std::size_t>(t)];
	if (t >= 7 && t <= 19) icon = EquipIcons[static_cast<std::size_t>(t - 7)];
	if (icon == nullptr || icon->ItemId <= 0 || icon->ItemId > 0xFFFF) return;
	const auto id = static_cast<std::uint16_t>(icon->ItemId);
	// The free cell is found before the icon's kind is looked at, so a full bag gives its notice
	// even for an icon that would not come off.
	const std::uint8_t cell = c.Things->FindFreeGridCell(id);
	if (cell == 0) return c.Host->Notice("No inventory space", 1000);
	if (t <= 6) {
		if (icon->HolderKind == 2 && icon->HolderIndex < 7) c.Equip->TakeOff(icon->HolderIndex, cell, 0);
		return;
	}
	if (icon->HolderKind == 31) return c.Equip->TakeOffRobotPart(icon->HolderIndex, cell);
	if (icon->HolderKind == 32) {
		// A tactics bag stays on unless the caller passes anyBag, which leaves its icon free for
		// opening the bag through OpenTacticsBag.
		if (!anyBag && TFItem::IsTacticsBag(id)) return;
		// The special slot's number follows from the tag: tag 14, which is EquipIcons[7], gives 1,
		// and tag 18 gives 5.
		c.Equip->TakeOffExtra(icon->HolderIndex, cell, static_cast<std::uint8_t>(t - 13));
	}
}

namespace {

// A bag slot whose item covers more than one cell, may be sold and is free to use.
bool LargeUsableSlot(const ItemWindowContext &c, int s)
{
	// The pointers must have been tested by the caller, as both search methods do. An item of 1 by
	// 2 cells passes, one of 1 by 1 does not.
	const std::uint16_t id = c.Lists->Bag(s).ItemId;
	if (id == 0 || c.Items->IndexOfId(id) == 0) return false;
	const rItemRec &r = c.Items->GetItemRecord(id);
	return (r.BagCellsAcross >= 2 || r.BagCellsDown >= 2) && (r.Flags & 2) == 0
	    && c.Things->CheckSlotLock(s, false, 0) == 0 && c.Things->CanUseSlot(s);
}

} // namespace

int TJarvo_EquipForm2::NextLargeUsableSlot(int from)
{
	const ItemWindowContext &c = ItemWindows();
	if (c.Items == nullptr || c.Lists == nullptr || c.Things == nullptr) return from;
	// A negative start counts as 0, so the search begins at slot 1. It does not wrap round, and
	// from comes back unchanged when nothing is found.
	for (int s = std::max(0, from) + 1; s <= 50; ++s)
		if (LargeUsableSlot(c, s)) return s;
	return from;
}

int TJarvo_EquipForm2::PrevLargeUsableSlot(int from)
{
	const ItemWindowContext &c = ItemWindows();
	if (c.Items == nullptr || c.Lists == nullptr || c.Things == nullptr) return from;
	// Zero means starting from the end: it becomes 51 and the first slot tried is 50. A start of 1
	// leaves nothing to try and returns 1.
	for (int s = std::min(from == 0 ? 51 : from, 51) - 1; s >= 1; --s)
		if (LargeUsableSlot(c, s)) return s;
	return from;
}

void TJarvo_EquipForm2::BeginEquipDrag()
{
	TJarvo_DragItem *drag = ItemWindows().Drag;
	if (drag == nullptr) return;
	// The handler keeps a plain pointer to this window, so the window has to outlive the drag.
	drag->OnDrop = [this](TJarvo_DragItem &d, TJarvo_GrBasic *target) { DropFromWindow(d, target); };
}

namespace {

// A special slot taken off into a cell sends 9 where its place gives no number.
std::uint8_t TakeOffSpecialNumber(const THobra_EquipImage &icon)
{
	const std::uint8_t n = SpecialSlotOf(icon);
	return n != 0 ? n : 9;
}

} // namespace

void TJarvo_EquipForm2::DropFromWindow(TJarvo_DragItem &Drag, TJarvo_GrBasic *Target)
{
	const ItemWindowContext &c = ItemWindows();
	if (!Drag.Visible || c.Things == nullptr || c.Equip == nullptr || c.Lists == nullptr || c.Host == nullptr) return;
	auto *source = dynamic_cast<THobra_EquipImage *>(Drag.Source);
	auto *target = dynamic_cast<THobra_EquipImage *>(Target);
	const auto end = [&Drag] { Drag.Source = nullptr; };
	if (source != nullptr && target != nullptr) {
		const int sk = source->HolderKind, tk = target->HolderKind;
		if (sk == 1 && tk == 1) {
			const int from = source->Tag;
			// The anchor is worked out from the target cell and the point where the item was
			// grabbed, so for a large item it can differ from the cell under the pointer.
			const int anchor = DropAnchor(target->Tag, source->GrabX, source->GrabY);
			const TThing &there = c.Lists->Bag(target->Tag);
			// A cell holding another item refuses the drop, while one holding the same item lets
			// it go on, so that stacks can meet.
			if (anchor == from || (there.ItemId != 0 && there.ItemId != c.Lists->Bag(from).ItemId)) return end();
			if (c.Host->CtrlDrag()) {
				if (THobra_ThrowThingNumMenu *menu = Hobra_ThrowThingNumMenu) menu->OpenForMove(from, target->Tag);
				return end();
			}
			// The shift by the grab point can put the anchor before the first cell, and the
			// numbers are cast to bytes further down, so the range is tested first.
			if (anchor < 1 || from < 1 || from > 50) return;
			// A place that takes one piece moves the whole stack; the item model looks among
			// the neighbours for room for all of it.
			const TThing &moving = c.Lists->Bag(from);
			if (ItemGrid.CountAddable(anchor, moving.ItemId, 1, from) != 1) return;
			c.Things->DropOnSlot(static_cast<std::uint8_t>(from), moving.Count, static_cast<std::uint8_t>(anchor), true);
			c.Host->HandTo(ItemHandOff::HotKeyItem, -1, 0);
			return end();
		}
		if (sk == 1 && tk == 2) return c.Equip->Equip(source->Tag), end();
		if (sk == 2 && tk == 1) return c.Equip->TakeOff(source->HolderIndex, target->Tag, 0), end();
		if (sk == 1 && tk == 31) return c.Equip->EquipMech(source->Tag, false), end();
		if (sk == 31 && tk == 1) return c.Equip->TakeOffRobotPart(source->HolderIndex, target->Tag), end();
		if (sk == 1 && tk == 32) return c.Equip->EquipExtra(source->Tag, SpecialSlotOf(*target)), end();
		if (sk == 32 && tk == 1)
			return c.Equip->TakeOffExtra(source->HolderIndex, target->Tag, TakeOffSpecialNumber(*source)), end();
		if (sk == 32 && tk == 32) {
			// A move between special slots needs an item in the source slot and two different
			// places; dropping an icon back on its own place just ends the drag.
			const std::uint8_t a = SpecialSlotOf(*source), b = SpecialSlotOf(*target);
			const TEquip *held = c.Host->EquipSlot(PartnerNo, source->HolderIndex);
			if (held == nullptr || held->ItemId == 0) return;
			if (a != b) c.Equip->MoveExtra(a, b);
			return end();
		}
	}
	if (Target == DiscardButton && source != nullptr) {
		if (source->HolderKind == 1) c.Things->DiscardThing(source->Tag, 1);
		if (source->HolderKind == 2) c.Equip->DiscardWorn(source->HolderIndex);
		// Robot parts have no special slot number and pass 0; special items pass the number of
		// their place, here and when dropped on the scene.
		if (source->HolderKind == 31) c.Equip->DiscardRobotItem(source->HolderIndex, 0);
		if (source->HolderKind == 32) c.Equip->DiscardRobotItem(source->HolderIndex, SpecialSlotOf(*source));
		return end();
	}
	if (Target != nullptr && source != nullptr && source->HolderKind == 2) {
		// A worn item dropped on a repair or placing window (or its item slot) stays worn.
		const auto onWindow = [Target](std::string_view cls) {
			const TJarvo_GrBasic *root = Target->GetRoot();
			// The drop counts for the window itself or for an item image in it, so a button of the
			// same window does not bring the notice.
			return root != nullptr && root->ClassText == cls
			    && (Target == root || dynamic_cast<const TJarvo_ItemImage *>(Target) != nullptr);
		};
		if (onWindow("TYorva_RepairForm") || onWindow("TEquipEnhanceRecoverForm"))
			return c.Host->Notice("Remove before repair!", 1500), end();
		if (onWindow("TReferToMaterial")) return c.Host->Notice("Can't place", 2000), end();
		if (onWindow("TUlvo_plierForm")) return c.Host->Notice("Can't place", 1500), end();
	}
	if (Target != nullptr) {
		// Only bag items are passed on to other elements. A worn item, robot part or special item
		// dropped on any other target ends the drag and stays where it is.
		if (source != nullptr && source->HolderKind == 1 && Target->ClassText == "HotKey")
			c.Host->HandTo(ItemHandOff::HotKeyPlace, Target->Tag, source->ItemId);
		else if (source != nullptr && source->HolderKind == 1)
			c.Host->DropOnElement(*Target, source->Tag, source->ItemId);
		return end();
	}
	if (source == nullptr) return;
	// Dropped on the scene: a worn item goes to the ground through the player's rules.
	if (source->HolderKind == 2) c.Equip->DropWorn(source->HolderIndex);
	if (source->HolderKind == 31) c.Equip->DropRobotItem(source->HolderIndex, 0);
	if (source->HolderKind == 32) c.Equip->DropRobotItem(source->HolderIndex, SpecialSlotOf(*source));
	if (source->HolderKind == 1) {
		if (c.Host->CtrlDrag()) {
			if (THobra_ThrowThingNumMenu *menu = Hobra_ThrowThingNumMenu) menu->OpenForDrop(source->Tag);
		} else if (c.Host->Player().FightState == 0) {
			c.Things->ThrowThing(source->Tag, 1, 0, 0);
		}
	}
	end();
}

} // namespace orvel
