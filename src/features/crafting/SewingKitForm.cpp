// The sewing kit window.
#include "features/crafting/SewingKitForm.h"

#include <algorithm>

#include "data/ItemRecord.h"
#include "data/TFItem.h"
#include "features/crafting/CraftingWindows.h"
#include "features/crafting/ForgeRules.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/Hobra_EquipImage.h"
#include "items/windows/ItemWindowHost.h"
#include "net/BodyReader.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

// Holds up to three bag cells, for kit, design and target, and shows a preview before anything is
// sent. OpenWithTool sets KitKind and locks the kit's cell; PlaceItem leads to PutItem, which
// checks an item, fills its icon and, once both places are taken, the result icon. OkClick asks
// the player, SendRequest packs the slots and sets Busy, and RevShapeResult ends the wait. While
// Busy is set, placing and emptying do nothing. Draw checks the cells again each time, since the
// bag can change under the open window.
TMorla_SewingKitForm *Morla_SewingKitForm = nullptr;

namespace {

constexpr std::int32_t kSewingWidth = 237, kSewingHeight = 288;
// Indexed by KitKind; entry 0 stands for no kit.
constexpr std::uint16_t kKitOfKind[] { 0, 34167, 34170, 34313 };
// Looks that skip the weapon class test besides the free looks.
constexpr std::uint16_t kClasslessLooks[] { 14068, 14069, 14102, 18046, 14111, 10072, 11112, 10073 };

bool SkipsClassTest(std::uint16_t look)
{
	return std::find(std::begin(kClasslessLooks), std::end(kClasslessLooks), look) != std::end(kClasslessLooks)
	    || IsFreeLook(look);
}

// Job suits and other items no kit changes.
bool NeverSewn(std::uint16_t id)
{
	return (id >= 21156 && id <= 21161) || (id >= 23101 && id <= 23102) || (id >= 24137 && id <= 24142)
	    || (id >= 22150 && id <= 22175) || (id >= 21191 && id <= 21194);
}

// A ModelItemId of 0 means the item still has its own look.
std::uint16_t LookOf(const TThing &thing) { return thing.ModelItemId != 0 ? thing.ModelItemId : thing.ItemId; }

} // namespace

TMorla_SewingKitForm::TMorla_SewingKitForm()
{
	ClassText = "TMorla_SewingKitForm";
	Setup("Form_JanSiyon", (ScreenWidth - kSewingWidth) / 2, (ScreenHeight - kSewingHeight) / 2, kSewingWidth,
	    kSewingHeight);
	Visible = false;
	PixelHitTest = false;
	OkButton = CraftButton(this, "Btn_OK_2", 37, 254, 67, 25);
	OkButton->OnMouseUp = [this] { OkClick(); };
	CloseSmallButton = CraftButton(this, "Btn_Close_s_1", 185, 23, 18, 18);
	CloseButton = CraftButton(this, "Btn_Close_2", 107, 254, 67, 25);
	for (TJarvo_FixedButton *b : { CloseSmallButton, CloseButton }) {
		b->SetHint("[ESC]");
		b->OnMouseUp = [this] { Hide(); };
	}
	// Entry 0 is a filler, so the index matches the icon numbers 1 to 3.
	constexpr std::int32_t tops[] { 0, 62, 116, 167 };
	for (int i = 1; i <= 3; ++i) {
		THobra_EquipImage *icon = HeldItemIcon(this, 56, tops[i], 30);
		icon->ClassText = "SewingKitSpace";
		icon->SetPlace(28, static_cast<std::uint8_t>(i));
		icon->Tag = i;
		// The result icon gets no handler, as it only follows from the other two. The lambda
		// copies i, which is gone by the time of a click.
		if (i < 3) icon->OnRightMouseDown = [this, i] { EmptyIcon(i); };
		Icons[static_cast<std::size_t>(i)] = icon;
	}
	Morla_SewingKitForm = this;
}

TMorla_SewingKitForm::~TMorla_SewingKitForm()
{
	if (Morla_SewingKitForm == this) Morla_SewingKitForm = nullptr;
}

void TMorla_SewingKitForm::OpenWithTool(int Slot)
{
	if (Busy || !IsBagSlot(Slot)) return;
	const std::uint16_t id = BagThing(Slot).ItemId;
	const auto kind = static_cast<std::uint8_t>(id == 34167 ? 1 : id == 34170 ? 2 : id == 34313 ? 3 : 0);
	if (kind == 0) return Hide();
	// Must run before KitKind and ToolSlot are set: it zeroes both and frees the lock of an
	// earlier kit.
	ClearAll();
	KitKind = kind;
	Setup(kind == 2 ? "Form_WeaponMold_1" : "Form_JanSiyon", Left, Top, kSewingWidth, kSewingHeight);
	ToolSlot = Slot;
	SetSlotLock(Slot, lock::SewingKit);
	PlaceBesideEquipWindow(*this);
	Show();
}

// Only a design goes through the question about lost stats; a target is placed at once.
void TMorla_SewingKitForm::PlaceItem(int Slot, int Position)
{
	if (Busy) return;
	const TFItem *items = CraftItems();
	if (Position == 1) {
		const rItemRec *rec = items != nullptr && items->IndexOfId(BagThing(Slot).ItemId) != 0
		    ? &items->GetItemRecord(BagThing(Slot).ItemId)
		    : nullptr;
		if (rec != nullptr && rec->BodyPic[2] == 1000 && rec->BodyPic[3] == 1000) return CraftNotice("Not suitable", 3000);
		return PutItem(Slot, 1, true);
	}
	PutItem(Slot, Position, false);
}

void TMorla_SewingKitForm::PutItem(int Slot, int Position, bool Confirm)
{
	const TFItem *items = CraftItems();
	TThingManage *things = CraftThings();
	if (Busy || (Position != 1 && Position != 2) || items == nullptr || things == nullptr) return;
	// Empties the place first, so a refused item leaves it empty. It also zeroes that place's
	// slot, so below DesignSlot is nonzero only when a target is being placed, and TargetSlot only
	// when a design is.
	EmptyIcon(Position);
	const TThing &thing = BagThing(Slot);
	if (!IsBagSlot(Slot) || thing.ItemId == 0) return;
	// A design placed after the target is judged by the look it wears. A target, or a design
	// placed first, is judged by its own id.
	const std::uint16_t lookId = TargetSlot != 0 ? LookOf(thing) : thing.ItemId;
	if (items->IndexOfId(lookId) == 0) return;
	const rItemRec &look = items->GetItemRecord(lookId);
	const rItemRec &own = items->GetItemRecord(thing.ItemId);
	const auto refuse = [](const std::string &text) { CraftNotice(text, 3000); };
	const std::string cantUse = "Can't use this" + items->GetItemName(34167);
	const std::uint16_t design = BagThing(DesignSlot).ItemId, target = BagThing(TargetSlot).ItemId;
	if (KitKind == 1 || KitKind == 3) {
		if (look.Kind < 1 || look.Kind > 6 || NeverSewn(thing.ItemId)) return refuse(cantUse);
	} else if (KitKind == 2) {
		// Kit 2 takes weapons only and wants the same class on both sides; the other kits accept
		// weapons of one group.
		if (look.Kind != 3) return refuse("Can't use this" + items->GetItemName(34170));
		if (DesignSlot != 0 && items->GetItemClass(design) != look.Class) return refuse("Different item type");
		if (TargetSlot != 0 && items->GetItemClass(target) != look.Class) return refuse("Different item type");
	} else {
		return;
	}
	if (look.Kind == 3) {
		if (look.Class == 11) return refuse(cantUse);
		// In both tests below it is the design's look that may skip the group comparison: here the
		// design already placed, in the next one the item now being placed as design.
		const std::uint16_t designLook = LookOf(BagThing(DesignSlot));
		if (DesignSlot != 0 && !SkipsClassTest(designLook)
		    && !IsSameWeaponGroup(items->GetItemClass(designLook), look.Class))
			return refuse("Different item type");
		if (TargetSlot != 0 && !SkipsClassTest(look.Id) && !IsSameWeaponGroup(look.Class, items->GetItemClass(target)))
			return refuse("Different item type");
	} else {
		if (DesignSlot != 0 && items->GetItemKind(design) != look.Kind) return refuse("Different item type");
		if (TargetSlot != 0 && items->GetItemKind(target) != look.Kind) return refuse("Different item type");
	}
	// Both the worn look and the item itself must pass, so a good look does not let a barred item
	// through.
	if (look.Grade < 2 || own.Grade < 2 || look.NpcWord != 0 || own.NpcWord != 0) return refuse(cantUse);
	// An item moved over from the other place still carries this window's lock, which would
	// otherwise refuse it.
	if (Slot != TargetSlot && Slot != DesignSlot && things->CheckSlotLock(Slot, true, 0) != 0) return;
	if (!things->CanUseSlot(Slot)) return refuse("Locked, can't use item");
	if (Position == 1) {
		DesignSlot = Slot;
		// One item cannot be both design and target. Emptying the other place also frees this
		// cell's lock, which FillIcon sets again further down.
		if (Slot == TargetSlot) EmptyIcon(2);
	} else {
		TargetSlot = Slot;
		if (Slot == DesignSlot) EmptyIcon(1);
	}
	if (Confirm) {
		// Carries the slot through the question. DesignSlot does not last that long: icon 1 is
		// still empty, so the next CheckPlacedItems finds a mismatch and zeroes it. A yes then
		// runs all the checks again.
		PendingSlot = Slot;
		if (ItemWindowHost *h = CraftWindowHost())
			h->Confirm("Model equip stats will disappear.\nSure to use as design?", 10000,
			    [this] { PutItem(PendingSlot, 1, false); }, [] {});
		return;
	}
	FillIcon(Position, Slot);
	if (DesignSlot == 0 || TargetSlot == 0) return;
	// The two items stay in their places without a result, which is why OkClick tests the types
	// again.
	if (!TypesMatch()) return refuse("Equipment types not match");
	FillResult();
}

void TMorla_SewingKitForm::FillIcon(int Position, int Slot)
{
	THobra_EquipImage &icon = *Icons[static_cast<std::size_t>(Position)];
	ShowBagItem(icon, Slot);
	SetSlotLock(Slot, lock::SewingKit);
	CraftSound("sound\\wav0154.wav");
}

// Shows the target first and then overwrites only picture and look, so the rest of the preview
// remains the target's.
void TMorla_SewingKitForm::FillResult()
{
	THobra_EquipImage &result = *Icons[3];
	const TThing &design = BagThing(DesignSlot);
	const TFItem *items = CraftItems();
	ShowBagItem(result, TargetSlot);
	if (items != nullptr) result.PicIndex = items->GetItemPicIndex(design.ItemId);
	// A packed box gives its own id as the look.
	result.ModelItemId = design.ModelItemId != 0 && design.ItemId != 34194 ? design.ModelItemId : design.ItemId;
}

void TMorla_SewingKitForm::EmptyIcon(int Index)
{
	if (Busy || Index < 1 || Index > 3) return;
	THobra_EquipImage &icon = *Icons[static_cast<std::size_t>(Index)];
	const bool held = icon.ItemId != 0;
	ClearItemIcon(icon);
	if (Index == 1) {
		ReleaseSlotLock(DesignSlot, lock::SewingKit);
		DesignSlot = 0;
	} else if (Index == 2) {
		ReleaseSlotLock(TargetSlot, lock::SewingKit);
		TargetSlot = 0;
	}
	// The preview needs both items, so emptying either place makes it stale.
	if (Icons[3]->ItemId != 0) ClearItemIcon(*Icons[3]);
	// Sounds only if something was there, so clearing an empty window is silent.
	if (held) CraftSound("sound\\wav0154.wav");
}

// Each placed item is checked and shown again; an empty place stays empty.
void TMorla_SewingKitForm::RefreshIcons()
{
	if (DesignSlot != 0) PutItem(DesignSlot, 1, false);
	if (TargetSlot != 0) PutItem(TargetSlot, 2, false);
	if (DesignSlot == 0) EmptyIcon(1);
	if (TargetSlot == 0) EmptyIcon(2);
}

void TMorla_SewingKitForm::CheckPlacedItems()
{
	// Without the right kit in its cell the window closes.
	if (KitKind == 0 || KitKind > 3 || BagThing(ToolSlot).ItemId != kKitOfKind[KitKind]) return Hide();
	// A cell whose item left it is let go of with its lock: nothing else would free it.
	if (DesignSlot != 0 && BagThing(DesignSlot).ItemId != Icons[1]->ItemId) {
		ReleaseSlotLock(DesignSlot, lock::SewingKit);
		// Zeroed before RefreshIcons, which would otherwise try to place the lost cell again; with
		// 0 it empties icon 1 and rechecks the target.
		DesignSlot = 0;
		RefreshIcons();
	}
	if (TargetSlot != 0 && BagThing(TargetSlot).ItemId != Icons[2]->ItemId) {
		ReleaseSlotLock(TargetSlot, lock::SewingKit);
		TargetSlot = 0;
		RefreshIcons();
	}
}

// Compares the items' own records, not the looks they wear.
bool TMorla_SewingKitForm::TypesMatch() const
{
	const TFItem *items = CraftItems();
	const std::uint16_t design = BagThing(DesignSlot).ItemId, target = BagThing(TargetSlot).ItemId;
	if (DesignSlot == 0 || TargetSlot == 0 || items == nullptr || items->IndexOfId(design) == 0
	    || items->IndexOfId(target) == 0)
		return false;
	return ModelGroupsMatch(items->GetItemRecord(target).BodyReq, items->GetItemRecord(design).BodyReq);
}

void TMorla_SewingKitForm::OkClick()
{
	if (DesignSlot == 0 || TargetSlot == 0 || Busy || KitKind == 0 || KitKind > 3) return;
	const TFItem *items = CraftItems();
	ItemWindowHost *h = CraftWindowHost();
	if (items == nullptr || h == nullptr) return;
	if (!TypesMatch()) return CraftNotice("Equipment types not match", 3000);
	h->Confirm(
	    "Change of equip model makes it #rnon-tradeable/#r.\nSure to use?" + items->GetItemName(kKitOfKind[KitKind]) + "?",
	    10000, [this] { SendRequest(); }, [] {});
}

void TMorla_SewingKitForm::SendRequest()
{
	if (Busy) return;
	// One byte per slot in the order kit, target, design: slots 3, 12 and 7 become the bytes 3,
	// 12, 7.
	Request = { static_cast<char>(ToolSlot), static_cast<char>(TargetSlot), static_cast<char>(DesignSlot) };
	Busy = true;
	CraftSend(23, 105, 1);
}

// Byte 2 is the result, 1 for done and 2 for failed. Byte 3 is the bag slot, and the word at 4 the
// new look, written straight into the bag list.
void TMorla_SewingKitForm::RevShapeResult(net::BodyReader &body)
{
	const std::uint8_t result = body.U8(2), slot = body.U8(3);
	if (result == 1) {
		if (!IsBagSlot(slot)) return;
		if (TPlayerItems *lists = ItemWindows().Lists) lists->Bag(slot).ModelItemId = body.U16(4);
		// Busy has to fall before Hide, which otherwise skips ClearAll and leaves the cells
		// locked.
		Busy = false;
		Hide();
		CraftSound("sound\\wav0152.wav");
		CraftNotice("Shape successful", 2000);
	} else if (result == 2) {
		Busy = false;
		Hide();
		CraftNotice("Failed to shape", 2000);
	}
}

void TMorla_SewingKitForm::ClearAll()
{
	// While a request waits the icons stay (EmptyIcon does nothing then); the wait ends
	// here all the same, so entering the world never leaves the window stuck.
	for (int i = 1; i <= 3; ++i)
		EmptyIcon(i);
	// Needs the slot number, so ToolSlot is zeroed only afterwards.
	ReleaseSlotLock(ToolSlot, lock::SewingKit);
	ToolSlot = 0;
	KitKind = 0;
	Request.clear();
	Busy = false;
}

void TMorla_SewingKitForm::Draw()
{
	CheckPlacedItems();
	// The check above may have hidden the window, so Visible is tested after it.
	if (Visible) TJarvo_Form::Draw();
}

void TMorla_SewingKitForm::Show()
{
	RefreshIcons();
	TJarvo_Form::Show();
}

void TMorla_SewingKitForm::Hide()
{
	TJarvo_Form::Hide();
	// Closing during a wait keeps the slots and locks; RevShapeResult calls Hide again once Busy
	// is off, and they are freed then.
	if (!Busy) ClearAll();
}

std::string TMorla_SewingKitForm::Describe() const
{
	return "sewing kit " + std::to_string(ToolSlot) + " design " + std::to_string(DesignSlot) + " target "
	    + std::to_string(TargetSlot) + " busy " + (Busy ? "1" : "0");
}

} // namespace orvel
