// The drop of a dragged item onto an item grid, another window or the ground: the pair of
// holder kinds decides, in a fixed order.
#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "data/TFItem.h"
#include "items/Gd_Utensil.h"
#include "items/Hobra_Equip.h"
#include "items/Jarvo_ItemImage.h"
#include "items/Jarvo_item.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/Kestu_PillarManage.h"
#include "items/Kestu_UtensilManage.h"
#include "items/UtensilHost.h"
#include "rules/MapNumberRules.h"
#include "ui/Jarvo_UI_Base.h"
#include "items/windows/Hobra_ThrowThingNumMenu.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "items/windows/Zello_ItemGridForm.h"

namespace orvel {

namespace {

// The holder kinds whose windows take an inventory item by a put of their own.
ItemHandOff PutTarget(int kind)
{
	// `DropIconCase` handles kinds 47 and 48 itself before it gets here; the other kinds it passes
	// are all listed.
	switch (kind) {
	case 47: return ItemHandOff::ChangeSet;
	case 12: return ItemHandOff::EggMachinePlace;
	case 22: return ItemHandOff::IceBoxCell;
	case 16: return ItemHandOff::CarCaseCell;
	case 26: return ItemHandOff::StallCaseCell;
	case 40: return ItemHandOff::PackingPlace;
	case 21: return ItemHandOff::VehicleRepairPlace;
	case 28: return ItemHandOff::SewingKitPlace;
	case 46: return ItemHandOff::MagicSparPlace;
	case 53: return ItemHandOff::ElementChangePlace;
	case 49: return ItemHandOff::EquipRestorePlace;
	case 13: return ItemHandOff::CupboardSlot;
	case 14: return ItemHandOff::BookCaseSlot;
	case 25: return ItemHandOff::BookDeskSlot;
	case 19: return ItemHandOff::ParkingPlace;
	default: return ItemHandOff::TargetItem;
	}
}

// A notice text of at most n bytes.
std::string CutTo(std::string text, std::size_t n)
{
	if (text.size() > n) text.resize(n);
	return text;
}

// Furniture ids that `DropOnUtensil` treats as recyclers, then the item ids a recycler turns away
// with a notice.
constexpr std::uint16_t kRecyclers[] { 38055, 38061, 38065, 38066, 38067 };
constexpr std::uint16_t kWorkPlatformItems[] { 38001, 38018, 38057, 38058 };

bool OneOf(std::uint16_t id, std::span<const std::uint16_t> ids) { return std::ranges::find(ids, id) != ids.end(); }

// The sale checks that the egg machine, the vending machine and the stall furniture share
// (a bag item of one cell, unlocked, not altered); true when the item may go.
bool SaleChecksPass(const ItemWindowContext &c, const THobra_EquipImage &source, std::uint16_t id)
{
	ItemWindowHost &h = *c.Host;
	// The comma shows the notice and still returns false, a form used throughout these drop rules.
	if (c.Items->IsMultiCell(id)) return h.Notice("Item is too big to sell", 1000), false;
	// A nonzero lock result refuses without a further notice from here.
	if (c.Things->CheckSlotLock(source.Tag, true, 0) != 0) return false;
	if (!c.Things->CanUseSlot(source.Tag)) return h.Notice("Locked, can't use item", 1000), false;
	return true;
}

// The service windows whose item places take inventory items only: an item from another
// holder dropped on the window or on one of its item places is refused there.
bool TakesOnlyInventoryItems(const TJarvo_GrBasic &target)
{
	// Windows are matched by their class text, so one whose `ClassText` changes drops out of this
	// refusal until the list follows.
	static constexpr std::string_view kWindows[] { "TEquipEnhanceRecoverForm", "TYorva_RepairForm",
		"TEnhanceEquipForm", "TUlvo_plierForm", "TForageForm", "TCopyForm", "TRestoreForm", "TReSetForm",
		"TCirva_VendingmachineForm" };
	const TJarvo_GrBasic *root = target.GetRoot();
	if (root == nullptr || std::ranges::find(kWindows, root->ClassText) == std::end(kWindows)) return false;
	return &target == root || dynamic_cast<const TJarvo_ItemImage *>(&target) != nullptr
	    || target.ClassText == "SelectUitem";
}

bool AlteredForSale(const TThing &thing, std::uint16_t id)
{
	// A nonzero forge level or model id counts as altered. Id 34194 passes whatever it carries.
	return (thing.ForgeLevel != 0 || thing.ModelItemId != 0) && id != 34194;
}

// The item's own checks before a house window's put (egg machine 12, cupboard 13, bookcase
// 14 and book desk 25, vehicle case 16 and car park 19); true when the put may go. The
// windows' own room and trade tests are theirs.
bool PutChecksPass(const ItemWindowContext &c, int kind, const THobra_EquipImage &source)
{
	ItemWindowHost &h = *c.Host;
	const TFItem &items = *c.Items;
	const auto id = static_cast<std::uint16_t>(source.ItemId);
	// The tag is read as a bag slot, so the source must be an inventory icon; `DropIconCase` turns
	// other holders away first.
	const TThing &thing = c.Lists->Bag(source.Tag);
	const auto usable = [&] {
		if (c.Things->CheckSlotLock(source.Tag, true, 0) != 0) return false;
		if (!c.Things->CanUseSlot(source.Tag)) return h.Notice("Locked, can't use item", 1000), false;
		return true;
	};
	switch (kind) {
	case 12:
		// The first failing test decides the notice: a damaged stack of 9 is told about the
		// damage, not about the number.
		if (source.Damage != 0) return h.Notice("Must not be damaged", 2000), false;
		if (!items.IsStackable(id)) return h.Notice("Can't use in egg machine", 2000), false;
		if (source.Count < 10) return h.Notice("Number of eggs should be at least 10", 2000), false;
		if (!SaleChecksPass(c, source, id)) return false;
		// Flag bit 2 bars an item from sale, here and on the sale furniture.
		if ((items.GetItemFlags(id) & 2) != 0 || AlteredForSale(thing, id)) return h.Notice("Can't sell this", 2000), false;
		return true;
	case 13:
		// An open or filled tactics bag is stopped before the general sale checks, so the player
		// sees the specific reason.
		if (TFItem::IsTacticsBag(thing.ItemId) && thing.AttrH != 0)
			return h.ShortNotice("Clear and close " + items.GetItemName(thing.ItemId), 1500), false;
		if (!SaleChecksPass(c, source, id)) return false;
		// Storing has a flag bit of its own, 32, apart from the sale bit 2.
		if ((items.GetItemFlags(id) & 32) != 0) return h.Notice("Can't store this", 2000), false;
		return true;
	case 14:
	case 25:
		// Bookcase and book desk take sub kind 103 alone and do not look at slot locks.
		if (items.GetItemSubKind(id) != 103) return h.Notice("Not a design item", 2000), false;
		return true;
	case 16:
		// The car case takes anything but a vehicle.
		if (items.GetItemRecord(id).Class == 39) return h.Notice("Can't place vehicle", 2000), false;
		return usable();
	case 19:
		// The reverse of kind 16: only class 39 may enter the car park, and both refusals share
		// one text.
		if (items.GetItemRecord(id).Class != 39) return h.Notice("Can't place vehicle", 2000), false;
		return usable();
	default:
		// The remaining put windows have no item checks at this point.
		return true;
	}
}

} // namespace

std::uint8_t SpecialSlotOf(const THobra_EquipImage &icon)
{
	constexpr std::int32_t kSpecialRowTop = 226;
	constexpr std::int32_t lefts[] { 18, 54, 90, 126, 162 };
	// The match is exact to the pixel: at top 226, left 90 gives 3 and left 91 gives 9. Moving the
	// icons in a layout means changing these numbers too.
	if (icon.Top != kSpecialRowTop) return 0;
	for (int i = 0; i < 5; ++i)
		if (icon.Left == lefts[i]) return static_cast<std::uint8_t>(i + 1);
	return 9;
}

// The request's slot, count and source must be filled in before this call. The question only reads
// them, and OK sends what they hold at that moment.
void AskRecycle(TUtensilManage &u, ItemWindowHost &h, const TFItem &items, const TZello_ItemGrid &grid, std::uint16_t id)
{
	const rItemRec &rec = items.GetItemRecord(id);
	std::string question;
	// Only a grade above 1 with a material word yields something and needs room for it. Other
	// items are destroyed, so no room is tested.
	if (rec.Grade > 1 && rec.MaterialWord != 0) {
		// The removal is tried on a copy, so the cells the item frees count as room while the real
		// grid stays unchanged. A failed copy, a count above 255 or a failed removal ends without
		// a question.
		TZello_ItemGrid scratch(&items);
		if (!grid.CopyTo(&scratch) || u.RecycleCount > 255 || !scratch.RemoveItem(u.RecycleSlot, u.RecycleCount)) return;
		if (scratch.FindFreeCell(11031) == 0)
			return h.Notice(u.RecycleSource == 0 ? "Not enough inv space to recycle" : "Not enough store to recycle", 1500);
		question = "Item will be #R#Brecycled/#R/#B. Sure?";
	} else if (TFItem::GetUtensilGroupCId(id) != 0) {
		question = "Item will be #R#Bdestoryed/#R/#B and released. Sure?";
	} else {
		question = "Item will be #R#Bdestoryed/#R/#B. Are you sure?";
	}
	// The answer holds a reference to the manager, which must outlive the question. Cancel sends
	// nothing.
	h.Ask(question, [&u] { u.RecycleItem(); }, [] {});
}

namespace {

} // namespace

void TZello_ItemGridForm::DropItem(TJarvo_DragItem &Drag, TJarvo_GrBasic *Target)
{
	// The cases return from many places; running them in a call of their own lets the clean-up
	// below follow each of them.
	DropItemCases(Drag, Target);
	// The wall pillars lit by the placement preview go dark after every drop, refusals too.
	if (Drag.SnapFlag == 0) return;
	const ItemWindowContext &c = ItemWindows();
	if (TPillarManage *pillars = c.Utensils != nullptr ? c.Utensils->Pillars() : nullptr) pillars->ClearHover();
	Drag.PillarCell = {};
}

void TZello_ItemGridForm::DropItemCases(TJarvo_DragItem &Drag, TJarvo_GrBasic *Target)
{
	const ItemWindowContext &c = ItemWindows();
	if (c.Host == nullptr || c.Things == nullptr || c.Lists == nullptr) return;
	if (Drag.ItemId == 0 || !Drag.Visible) return;
	// Either cast gives null when that side is no item icon. A null source then counts as not
	// coming from the inventory.
	auto *source = dynamic_cast<THobra_EquipImage *>(Drag.Source);
	auto *target = dynamic_cast<THobra_EquipImage *>(Target);
	if (target != nullptr && source != nullptr) {
		// A source with any mark is refused, while a target may still carry the vehicle mark.
		if (source->AnyMarker() || target->AnyMarkerButVehicle()) return;
		// False means no icon pair took the drop, and the element cases get their turn.
		if (DropIconCase(Drag, *source, *target)) return;
	}
	DropElementCase(Drag, source, Target);
}

// The pair of holder kinds selects the rule. True ends the drop and false hands it on to
// `DropElementCase`. `done` also lets go of the drag's source, while `refuse` shows its notice and
// leaves the source set.
bool TZello_ItemGridForm::DropIconCase(TJarvo_DragItem &Drag, THobra_EquipImage &source, THobra_EquipImage &target)
{
	const ItemWindowContext &c = ItemWindows();
	ItemWindowHost &h = *c.Host;
	const int sk = source.HolderKind, tk = target.HolderKind;
	const auto done = [&Drag] {
		Drag.Source = nullptr;
		return true;
	};
	const auto refuse = [&h] {
		h.Notice("Can place only inv items", 1500);
		return true;
	};
	if (sk == 1 && tk == 1) return DropRearrange(Drag, source, target), true;
	// Without the equipment object these pairs match nothing further down and reach the element
	// cases.
	if (c.Equip != nullptr) {
		if (sk == 1 && tk == 2) return c.Equip->Equip(source.Tag), done();
		if (sk == 1 && tk == 31) return c.Equip->EquipMech(source.Tag, false), done();
		if (sk == 1 && tk == 32) return c.Equip->EquipExtra(source.Tag, SpecialSlotOf(target)), done();
	}
	if (sk == 1 && tk == 47) return h.HandTo(ItemHandOff::ChangeSet, source.Tag, target.Tag), done();
	switch (tk) {
	case 12:
	case 13:
	case 14:
	case 16:
	case 19:
	case 21:
	case 22:
	case 25:
	case 26:
	case 28:
	case 40:
	case 46:
	case 48:
	case 49:
	case 53:
		if (sk != 1) return refuse();
		// Tags above 30 in a kind 48 window end the drop without a notice.
		if (tk == 48 && target.Tag > 30) return true;
		// The full test names no bag slot: it hands nothing over.
		if ((tk == 12 || tk == 13 || tk == 16 || tk == 19) && h.HandTo(ItemHandOff::StorageFull, -1, tk)) return true;
		// The item's own checks come after the full test, so a full store is reported before
		// anything about the item.
		if (!PutChecksPass(c, tk, source)) return true;
		// The tactics bags' windows share their tags (window 0's are those of window 1): the
		// element names the window.
		if (tk == 48) return h.DropOnElement(target, source.Tag, static_cast<std::uint16_t>(source.ItemId)), done();
		h.HandTo(PutTarget(tk), source.Tag, target.Tag);
		return done();
	case 33:
	case 42:
		// Another holder's item goes on to the element cases, which find nothing to do.
		if (sk != 1) return false;
		h.HandTo(ItemHandOff::BrewIngredient, source.Tag, tk);
		return done();
	case 35:
	case 36:
	case 37: {
		if (sk != 1) return refuse();
		// Kinds 35, 36 and 37 give modes 35, 38 and 41.
		const int mode = 35 + (tk - 35) * 3;
		// With Ctrl held the number menu asks how many; otherwise the whole bag stack goes at
		// once.
		if (h.CtrlDrag()) {
			if (Hobra_ThrowThingNumMenu != nullptr)
				Hobra_ThrowThingNumMenu->OpenWithMode(static_cast<std::uint8_t>(mode), source.Tag, target.Tag);
		} else {
			h.QuantityChosen(mode, source.Tag, target.Tag, c.Lists->Bag(source.Tag).Count);
		}
		return done();
	}
	default:
		break;
	}
	if (sk == 1 && tk == 11) {
		// The notice does not end the drop: false still sends it on to the element cases.
		if (source.ItemId != 0) h.Notice("Can't place in withdraw area", 1500);
		return false;
	}
	if (sk == 11 && tk == 1) {
		// The target must lie past the grab offset.
		const int anchor = DropAnchor(target.Tag, source.GrabX, source.GrabY);
		if (anchor < 1 || anchor > 50) return done();
		const int stack = h.StoreStack(9, source.Tag, 0);
		const TThing &there = c.Lists->Bag(anchor);
		// A matching stack is only topped up to 50: with 45 there and 10 coming, 5 are taken. In
		// other cases the whole stack is requested.
		const int amount = there.ItemId == static_cast<std::uint16_t>(source.ItemId) && there.Count + stack >= 50
		    ? 50 - there.Count
		    : stack;
		if (h.CtrlDrag()) {
			if (Hobra_ThrowThingNumMenu != nullptr) Hobra_ThrowThingNumMenu->OpenWithMode(9, source.Tag, anchor);
		} else {
			h.QuantityChosen(9, source.Tag, anchor, amount);
		}
		return done();
	}
	if (sk == 1 && tk == 15 && source.ItemId != 0) {
		const TThing &from = c.Lists->Bag(source.Tag);
		// A cell holding a different item ends the drag without a notice; stacks only join with
		// their own kind.
		if (target.ItemId != 0 && target.ItemId != from.ItemId) return done();
		if (!h.Player().PackDepositAllowed) return h.Notice("Can only retrieve from here", 2000), true;
		if (from.ItemId == 39111 && c.Items != nullptr)
			return h.Notice(c.Items->GetItemName(39111) + "Can't put in storage", 2000), true;
		const int anchor = DropAnchor(target.Tag, source.GrabX, source.GrabY);
		// Only the lower end needs a test, because the grab offset is not negative and the anchor
		// cannot pass the target's own tag.
		if (anchor < 1) return done();
		if (h.CtrlDrag()) {
			if (Hobra_ThrowThingNumMenu != nullptr) Hobra_ThrowThingNumMenu->OpenWithMode(13, source.Tag, anchor);
			return done();
		}
		// Caps the joined stack at 50: 45 there and 10 coming gives 5, while 30 and 20 give the
		// full 20.
		const int amount = target.Count + from.Count > 50 ? 50 - target.Count : from.Count;
		h.QuantityChosen(13, source.Tag, anchor, amount);
		return done();
	}
	// Worn items are named by their holder index, the bag side by the target's tag.
	if (sk == 2 && tk == 1 && c.Equip != nullptr) return c.Equip->TakeOff(source.HolderIndex, target.Tag, 0), done();
	return false;
}

void TZello_ItemGridForm::DropRearrange(TJarvo_DragItem &Drag, THobra_EquipImage &source, THobra_EquipImage &target)
{
	const ItemWindowContext &c = ItemWindows();
	// The prompt gets the cell under the pointer; the grab offset is not applied on this path.
	if (c.Host->CtrlDrag()) {
		if (Hobra_ThrowThingNumMenu != nullptr) Hobra_ThrowThingNumMenu->OpenForMove(source.Tag, target.Tag);
		Drag.Source = nullptr;
		return;
	}
	int t = target.Tag;
	// A large icon covers several cells, so a drop on itself works out the cell from the pointer.
	// For tag 7 and a pointer 40 right and 10 down this is 7 + 0 + 1 = 8. If the item was grabbed
	// in its second column, the offset of 1 brings it back to 7 and nothing moves.
	if (&target == &source) {
		const TPoint at = source.GetScreenPos();
		t = source.Tag + (c.Host->PointerY() - at.Y) / 34 * 5 + (c.Host->PointerX() - at.X) / 34;
	}
	// A target on the grab offset itself asks for cell 0, which the move refuses.
	const int anchor = DropAnchor(t, source.GrabX, source.GrabY);
	if (anchor < 0 || anchor > 50 || anchor == source.Tag) return;
	const TThing &from = c.Lists->Bag(source.Tag);
	// Anchor 0 has no bag thing behind it, so nothing is looked up for it.
	const TThing *there = anchor >= 1 ? &c.Lists->Bag(anchor) : nullptr;
	// Onto the same item only what reaches 50 is moved: 45 and 10 give 5, 40 and 10 give 10. A
	// full stack gives 0, which the next test stops.
	const int amount = there != nullptr && there->ItemId == from.ItemId
	    ? (there->Count + from.Count < 50 ? from.Count : 50 - there->Count)
	    : from.Count;
	if (amount <= 0) return;
	c.Things->DropOnSlot(static_cast<std::uint8_t>(source.Tag), static_cast<std::uint8_t>(amount),
	    static_cast<std::uint8_t>(anchor), true);
	Drag.Source = nullptr;
}

void TZello_ItemGridForm::DropElementCase(TJarvo_DragItem &Drag, THobra_EquipImage *source, TJarvo_GrBasic *Target)
{
	const ItemWindowContext &c = ItemWindows();
	ItemWindowHost &h = *c.Host;
	const bool inventory = source != nullptr && source->HolderKind == 1;
	// A map object (a placed utensil, an item on the ground) is no widget: the ground and
	// house drop takes it.
	if (Target != nullptr && dynamic_cast<TJarvo_Component *>(Target) != nullptr) {
		// Hot keys are known by class text and are handled before the host gets a chance to take
		// the drop.
		if (Target->ClassText == "HotKey") {
			if (!inventory) return h.Notice("Can place only inv items", 1500);
			h.HandTo(ItemHandOff::HotKeyPlace, Target->Tag, Drag.ItemId);
		} else if (inventory && h.DropOnElement(*Target, source->Tag, static_cast<std::uint16_t>(Drag.ItemId))) {
			// taken by the element
		} else if (!inventory && TakesOnlyInventoryItems(*Target)) {
			// Reached only when the host's element rules were not asked, since they take inventory
			// items alone.
			h.Notice("Can place only inv items", 1500);
		} else if (Jarvo_EquipForm2 != nullptr && Target == Jarvo_EquipForm2->DiscardButton && inventory) {
			// The discard button comes last, after the host has declined the element. It discards
			// one piece unless Ctrl asks for a number.
			if (h.CtrlDrag()) {
				if (Hobra_ThrowThingNumMenu != nullptr) Hobra_ThrowThingNumMenu->OpenForDiscard(source->Tag);
			} else {
				c.Things->DiscardThing(source->Tag, 1);
			}
		}
		// A drop on a widget ends here even when no rule matched, so letting go over a window does
		// not throw the item on the ground.
		Drag.Source = nullptr;
		return;
	}
	DropOnGround(Drag, source, Target);
}

void TZello_ItemGridForm::DropOnGround(TJarvo_DragItem &Drag, THobra_EquipImage *source, TJarvo_GrBasic *Target)
{
	const ItemWindowContext &c = ItemWindows();
	ItemWindowHost &h = *c.Host;
	if (source == nullptr || c.Items == nullptr) return;
	const ItemWindowPlayer p = h.Player();
	// The owner's house rules run first. False means they settled or refused the drop, and only
	// true goes on to the throw below.
	if (p.HouseMap && p.HouseOwner && c.Utensils != nullptr && !DropInOwnHouse(Drag, *source, Target)) return;
	// Auction icons are set apart by class text: they fall through to the end, where only the
	// drag's source is cleared.
	if (source->HolderKind == 1 && source->ClassText != "AucItemImage") {
		const TThing &thing = c.Lists->Bag(source->Tag);
		const bool tool = c.Items->IsToolOrFurniture(thing.ItemId);
		// Tools and furniture may be put down in a house map alone.
		if (!p.HouseMap && tool) return h.Notice("Can't drop furniture", 1500);
		// Flag bit 128 forbids discarding, but a tool or furniture piece on a house map is exempt,
		// because there it is being placed.
		if ((c.Items->GetItemFlags(thing.ItemId) & 128) != 0 && !(p.HouseMap && tool))
			return h.ShortNotice("Can't discard", 1500);
		if (TFItem::IsTacticsBag(thing.ItemId) && thing.AttrH != 0)
			return h.ShortNotice("Clear and close " + c.Items->GetItemName(thing.ItemId), 1500);
		// Ordinary items go through the number prompt. A tool or furniture piece is thrown singly
		// unless Ctrl is held, and in battle it stays in the bag while the drag still ends.
		if (!tool || h.CtrlDrag()) {
			if (Hobra_ThrowThingNumMenu != nullptr) Hobra_ThrowThingNumMenu->OpenForDrop(source->Tag);
		} else if (!p.InBattle) {
			c.Things->ThrowThing(source->Tag, 1, 0, 0);
		}
		Drag.Source = nullptr;
		return;
	}
	if (source->HolderKind == 2 && c.Equip != nullptr) c.Equip->DropWorn(source->HolderIndex);
	if (source->HolderKind == 11) h.Notice("Forbidden to drop here", 1500);
	Drag.Source = nullptr;
}

bool TZello_ItemGridForm::DropInOwnHouse(TJarvo_DragItem &Drag, THobra_EquipImage &source, TJarvo_GrBasic *Target)
{
	const ItemWindowContext &c = ItemWindows();
	ItemWindowHost &h = *c.Host;
	TUtensilManage &u = *c.Utensils;
	const auto id = static_cast<std::uint16_t>(Drag.ItemId);
	// Cleared before the slot is written, so nothing of an earlier recycle request carries over
	// into this one.
	u.ClearRecycleRequest();
	u.RecycleSlot = static_cast<std::uint16_t>(std::clamp(source.Tag, 0, 50));
	const auto *utensil = dynamic_cast<const TGdUtensil *>(Target);
	// Work items skip the bag kind refusals below and also the floor test at the end.
	const bool workItem = c.Items->IsSubKind152(id) || c.Items->IsSubKind153(id);
	const std::uint8_t bagKind = c.Items->GetBagKind(id);
	// Bag kinds bar an item from the floor, not from a piece of furniture: with a utensil under
	// the pointer these refusals are passed over.
	if (bagKind != 0 && utensil == nullptr && !workItem) {
		if (bagKind == 1) return h.Notice("Not allowed inside of House", 3000), false;
		if (bagKind == 2) return h.Notice(CutTo(c.Items->GetItemName(id) + "Put on Work Platfrom", 34), 3000), false;
		if (bagKind == 3) return h.Notice("Can't throw in the house", 3000), false;
	} else if (Drag.SnapFlag != 0) {
		// A snapped drag brings the cell and layer the preview settled on. A free drop takes the
		// pointed cell on layer 1 instead.
		u.MoveX = Drag.TargetCell.X, u.MoveY = Drag.TargetCell.Y, u.MoveLayer = Drag.TargetCell.Layer;
	} else {
		const HousePoint cell = u.PointedCell();
		u.MoveX = cell.X, u.MoveY = cell.Y, u.MoveLayer = 1;
	}
	if (utensil != nullptr) {
		DropOnUtensil(Drag, source, *utensil);
		return false;
	}
	// For inventory items outside battle the floor test decides. In the other cases the ground
	// drop goes on and applies its own rules.
	if (source.HolderKind == 1 && !h.Player().InBattle && !workItem) return PlaceOnFloor(Drag);
	return true;
}

void TZello_ItemGridForm::DropOnUtensil(TJarvo_DragItem &Drag, THobra_EquipImage &source, const TGdUtensil &utensil)
{
	const ItemWindowContext &c = ItemWindows();
	ItemWindowHost &h = *c.Host;
	const TFItem &items = *c.Items;
	const auto id = static_cast<std::uint16_t>(Drag.ItemId);
	// The piece's id is held in a wider type, so its range is checked before it is narrowed to 16
	// bits.
	if (items.IndexOfId(id) == 0 || utensil.ItemId <= 0 || utensil.ItemId > 0xFFFF) return;
	const auto piece = static_cast<std::uint16_t>(utensil.ItemId);
	// From here on each refusal also ends the drag.
	Drag.Source = nullptr;
	// A nonzero grade marks sale furniture, which is settled in this block and does not reach the
	// recycler test.
	if (const std::uint8_t grade = items.GetSubKindNGrade(piece); grade != 0) {
		if (source.HolderKind != 1) return h.Notice("Can place only inv items", 1500);
		if ((items.GetItemFlags(id) & 2) != 0) return h.Notice("Can't sell this", 2000);
		if (h.Player().Id != c.Utensils->OwnerId) return h.Notice("Not the owner, can't set on sale", 1000);
		// Grades 1 and 3 have two goods places, 1 and 2, and are full when both are taken.
		if ((grade == 1 || grade == 3) && utensil.Goods[1] != 0 && utensil.Goods[2] != 0)
			return h.Notice("It's full, can't add", 1000);
		if (!SaleChecksPass(c, source, id)) return;
		const TThing &thing = c.Lists->Bag(source.Tag);
		// Id 34232 has a bar of its own: a nonzero `AttrC` stops it from being sold.
		if (id == 34232 && thing.AttrC != 0) return h.Notice("Non-tradeable ", 2000);
		if (AlteredForSale(thing, id)) return h.Notice("Can't sell this", 2000);
		if (grade == 1 || grade == 3)
			h.ShowFurnitureSale({ utensil.FurnitureNo, source.ItemId, source.Tag, source.Count, -1, grade == 3 ? 2 : -1 });
		// Other grades go through the same checks but open no sale window.
		return;
	}
	if (OneOf(piece, kRecyclers)) DropOnRecycler(source, utensil);
}

void TZello_ItemGridForm::DropOnRecycler(THobra_EquipImage &source, const TGdUtensil &recycler)
{
	const ItemWindowContext &c = ItemWindows();
	ItemWindowHost &h = *c.Host;
	TUtensilManage &u = *c.Utensils;
	const TFItem &items = *c.Items;
	if (c.Things->CheckSlotLock(source.Tag, true, 0) != 0) return;
	if (!c.Things->CanUseSlot(source.Tag)) return h.Notice("Locked, can't use item", 1500);
	// A lock on item action 5 ends the drop without a notice.
	if (c.Things->Rules().IsItemActionLocked(5)) return;
	const auto id = static_cast<std::uint16_t>(source.ItemId);
	const std::string name = items.GetItemName(id);
	if (OneOf(id, kWorkPlatformItems)) return h.Notice(CutTo(name + "Put on Work Platfrom", 34), 1500);
	// Sub kind 142, or a nonzero flag rule, keeps an item out of the recycler.
	if (items.GetItemSubKind(id) == 142 || items.GetFlagRule4(id) != 0)
		return h.Notice(CutTo(name + "not allowed", 24), 1500);
	if (h.Player().CraftingValue != 0) return h.Notice("Crafting, can't recycle", 1500);
	// These fields complete the slot set in `DropInOwnHouse`. They must be written before the
	// branch, since both the number prompt and the question work from them.
	u.RequestNumber = recycler.FurnitureNo;
	// One piece is the default; only the Ctrl prompt asks for another number.
	u.RecycleCount = 1;
	u.RecycleSource = source.HolderKind == 11 ? 1 : 0;
	if (h.CtrlDrag()) {
		// The prompt's holder tells the bag (0) from the garage (1); the recycler's number
		// is already in the request.
		if (Hobra_ThrowThingNumMenu != nullptr) Hobra_ThrowThingNumMenu->OpenWithMode(8, u.RecycleSlot, u.RecycleSource);
		return;
	}
	// The grid passed is that of the window where the drag began, as `BeginDrag` set the callback
	// there.
	AskRecycle(u, h, items, ItemGrid, id);
}

// Tests whether the piece may stand at the manager's move cell and sets its facing there. It
// places nothing itself: true lets `DropOnGround` carry on with the throw.
bool TZello_ItemGridForm::PlaceOnFloor(TJarvo_DragItem &Drag)
{
	const ItemWindowContext &c = ItemWindows();
	ItemWindowHost &h = *c.Host;
	TUtensilManage &u = *c.Utensils;
	TZello_FurnitureMng &furniture = u.Furniture();
	if (furniture.FindFreeSlot() == 0) return h.Notice("Max equip on floor", 1500), false;
	const std::uint8_t area = u.House().HouseArea();
	// A local record that exists for the tests below, chiefly the footprint one.
	rPlacedFurnitureRec record;
	record.SetItemId(static_cast<std::uint16_t>(Drag.ItemId));
	record.SetFloor(area);
	record.SetFacing(Drag.SnapFlag != 0 ? Drag.WallSide : 0);
	// Read back from the record, so the request and the footprint test use the same facing.
	u.MoveDir = record.Facing();
	const HouseRect rect = furniture.FloorRect(area);
	// All four edges count as inside here. A cell beyond them ends the placement without a notice.
	if (u.MoveX < rect.Left || u.MoveX > rect.Right || u.MoveY < rect.Top || u.MoveY > rect.Bottom) return false;
	record.SetCell(u.MoveX, u.MoveY, u.MoveLayer);
	if (furniture.IsFootprintBlocked({ u.MoveX, u.MoveY, u.MoveLayer }, record, 0)) {
		// A blocked footprint is refused everywhere, but the notice appears only in areas that map
		// to a special floor.
		if (SpecialFloorMapOfHouseArea(area) != 0) h.ShortNotice("Can't put it here", 1500);
		return false;
	}
	// A piece that was not snapped needs no wall, so the footprint test was the last one for it.
	if (Drag.SnapFlag == 0) return true;
	// A wall piece hangs on the wall line beside a pillar of the current area.
	const TPillarManage *pillars = u.Pillars();
	const auto pillarAt = [&](std::int32_t x, std::int32_t y) {
		// A pillar counts only when it has an item id; without a pillar manager only the room's
		// edges can hold a wall piece.
		const THomePillar *pillar = pillars != nullptr ? pillars->Pillar(area, x, y) : nullptr;
		return pillar != nullptr && pillar->ItemId != 0;
	};
	// Wall pieces may not use the right and bottom edges, which the floor test above still
	// allowed.
	const bool inside = rect.Left <= u.MoveX && u.MoveX < rect.Right && rect.Top <= u.MoveY && u.MoveY < rect.Bottom;
	// Facing 0 hangs on the top edge or beside a pillar 26 left and 15 up: for cell (40, 30) the
	// pillar must stand at (14, 15).
	if (record.Facing() == 0) return inside && (u.MoveY == rect.Top || pillarAt(u.MoveX - 26, u.MoveY - 15));
	// Facing 1 hangs on the left edge or beside a pillar 27 left and 14 up: cell (40, 30) looks at
	// (13, 16).
	if (record.Facing() == 1) return inside && (u.MoveX == rect.Left || pillarAt(u.MoveX - 27, u.MoveY - 14));
	// Other facings are not tied to a wall line.
	return true;
}

} // namespace orvel
