// The drop of a dragged item onto an item grid, another window or the ground: the pair of
// holder kinds decides, in a fixed order.
#include <string>

#include "data/TFItem.h"
#include "items/Hobra_Equip.h"
#include "items/Jarvo_item.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/Hobra_ThrowThingNumMenu.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "items/windows/Zello_ItemGridForm.h"

namespace orvel {

namespace {

// The special slot number of a special icon by its left: 1..5, 9 for another left; read
// at the icons' real top, so a drag between two special slots can swap them.
std::uint8_t SpecialSlotOf(const THobra_EquipImage &icon)
{
	constexpr std::int32_t lefts[] { 18, 54, 90, 126, 162 };
	for (int i = 0; i < 5; ++i)
		if (icon.Left == lefts[i]) return static_cast<std::uint8_t>(i + 1);
	return 9;
}

// The holder kinds whose windows take an inventory item by a put of their own.
ItemHandOff PutTarget(int kind) { return kind == 47 ? ItemHandOff::ChangeSet : ItemHandOff::TargetItem; }

} // namespace

void TZello_ItemGridForm::DropItem(TJarvo_DragItem &Drag, TJarvo_GrBasic *Target)
{
	const ItemWindowContext &c = ItemWindows();
	if (c.Host == nullptr || c.Things == nullptr || c.Lists == nullptr) return;
	if (Drag.ItemId == 0 || !Drag.Visible) return;
	auto *source = dynamic_cast<THobra_EquipImage *>(Drag.Source);
	auto *target = dynamic_cast<THobra_EquipImage *>(Target);
	if (target != nullptr && source != nullptr) {
		if (source->AnyMarker() || target->AnyMarkerButVehicle()) return;
		if (DropIconCase(Drag, *source, *target)) return;
	}
	DropElementCase(Drag, source, Target);
}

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
	if (c.Equip != nullptr) {
		if (sk == 1 && tk == 2) return c.Equip->Equip(source.Tag), done();
		if (sk == 1 && tk == 31) return c.Equip->EquipMech(source.Tag, false), done();
		if (sk == 1 && tk == 32) {
			c.Equip->SlotA = SpecialSlotOf(target);
			c.Equip->EquipMech(source.Tag, false);
			c.Equip->SlotA = 0;
			return done();
		}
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
		if (tk == 48 && target.Tag > 30) return true;
		h.HandTo(PutTarget(tk), source.Tag, target.Tag);
		return done();
	case 35:
	case 36:
	case 37: {
		if (sk != 1) return refuse();
		const int mode = 35 + (tk - 35) * 3;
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
		if (source.ItemId != 0) h.Notice("Can't place in withdraw area", 1500);
		return false;
	}
	if (sk == 11 && tk == 1) {
		const int anchor = DropAnchor(target.Tag, source.GrabX, source.GrabY);
		if (anchor == 0) return done();
		const int stack = h.StoreStack(9, source.Tag, 0);
		const TThing &there = c.Lists->Bag(anchor);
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
		if (target.ItemId != 0 && target.ItemId != from.ItemId) return done();
		if (!h.Player().PackDepositAllowed) return h.Notice("Can only retrieve from here", 2000), true;
		if (from.ItemId == 39111 && c.Items != nullptr)
			return h.Notice(c.Items->GetItemName(39111) + "Can't put in storage", 2000), true;
		const int anchor = DropAnchor(target.Tag, source.GrabX, source.GrabY);
		if (anchor == 0) return done();
		if (h.CtrlDrag()) {
			if (Hobra_ThrowThingNumMenu != nullptr) Hobra_ThrowThingNumMenu->OpenWithMode(13, source.Tag, anchor);
			return done();
		}
		const int amount = target.Count + from.Count > 50 ? 50 - target.Count : from.Count;
		h.QuantityChosen(13, source.Tag, anchor, amount);
		return done();
	}
	if (sk == 2 && tk == 1 && c.Equip != nullptr) return c.Equip->TakeOff(source.HolderIndex, target.Tag, 0), done();
	return false;
}

void TZello_ItemGridForm::DropRearrange(TJarvo_DragItem &Drag, THobra_EquipImage &source, THobra_EquipImage &target)
{
	const ItemWindowContext &c = ItemWindows();
	if (c.Host->CtrlDrag()) {
		if (Hobra_ThrowThingNumMenu != nullptr) Hobra_ThrowThingNumMenu->OpenForMove(source.Tag, target.Tag);
		Drag.Source = nullptr;
		return;
	}
	int t = target.Tag;
	if (&target == &source) {
		const TPoint at = source.GetScreenPos();
		t = source.Tag + (c.Host->PointerY() - at.Y) / 34 * 5 + (c.Host->PointerX() - at.X) / 34;
	}
	const int anchor = DropAnchor(t, source.GrabX, source.GrabY);
	if (anchor == 0 || anchor == source.Tag) return;
	const TThing &from = c.Lists->Bag(source.Tag);
	const TThing &there = c.Lists->Bag(anchor);
	const int amount
	    = there.ItemId == from.ItemId ? (there.Count + from.Count < 50 ? from.Count : 50 - there.Count) : from.Count;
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
	if (Target != nullptr) {
		if (Target->ClassText == "HotKey") {
			if (!inventory) return h.Notice("Can place only inv items", 1500);
			h.HandTo(ItemHandOff::HotKeyPlace, Target->Tag, Drag.ItemId);
		} else if (inventory && h.DropOnElement(*Target, source->Tag, static_cast<std::uint16_t>(Drag.ItemId))) {
			// taken by the element
		} else if (Jarvo_EquipForm2 != nullptr && Target == Jarvo_EquipForm2->DiscardButton && inventory) {
			if (h.CtrlDrag()) {
				if (Hobra_ThrowThingNumMenu != nullptr) Hobra_ThrowThingNumMenu->OpenForDiscard(source->Tag);
			} else {
				c.Things->DiscardThing(source->Tag, 1);
			}
		}
		Drag.Source = nullptr;
		return;
	}
	DropOnGround(Drag, source);
}

void TZello_ItemGridForm::DropOnGround(TJarvo_DragItem &Drag, THobra_EquipImage *source)
{
	const ItemWindowContext &c = ItemWindows();
	ItemWindowHost &h = *c.Host;
	if (source == nullptr || c.Items == nullptr) return;
	const ItemWindowPlayer p = h.Player();
	if (source->HolderKind == 1 && source->ClassText != "AucItemImage") {
		const TThing &thing = c.Lists->Bag(source->Tag);
		const bool tool = c.Items->IsToolOrFurniture(thing.ItemId);
		if (!p.HouseMap && tool) return h.Notice("Can't drop furniture", 1500);
		if ((c.Items->GetItemFlags(thing.ItemId) & 128) != 0 && !(p.HouseMap && tool))
			return h.ShortNotice("Can't discard", 1500);
		if (!tool || h.CtrlDrag()) {
			if (Hobra_ThrowThingNumMenu != nullptr) Hobra_ThrowThingNumMenu->OpenForDrop(source->Tag);
		} else if (!p.InBattle) {
			c.Things->ThrowThing(source->Tag, 1, 0, 0);
		}
		Drag.Source = nullptr;
		return;
	}
	if (source->HolderKind == 2 && c.Equip != nullptr) c.Equip->TakeOff(source->HolderIndex, 0, 1);
	if (source->HolderKind == 11) h.Notice("Forbidden to drop here", 1500);
	Drag.Source = nullptr;
}

} // namespace orvel
