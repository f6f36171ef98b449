// The copy, restore and reset windows.
#include "features/crafting/ToolServiceForms.h"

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

// Three windows share one base class and differ by a layout constant and a few virtual methods.
// OpenWithTool locks the tool, PlaceItem checks and locks one equipment, and OkClick asks before
// SendRequest sends both slot numbers. The copy window closes right after that; the other two stay
// open, with their locks, until RevRestored or RevResetDone applies the answer and hides them.
// Hide gives back the cells and forgets both slots. Each global points to the window constructed
// last and is cleared by that window's destructor.
TCopyForm *CopyForm = nullptr;
TRestoreForm *RestoreForm = nullptr;
TReSetForm *ReSetForm = nullptr;

namespace {

// The values follow the member order of ToolServiceLayout, so a new member must go in at the same
// place in all three. Copying knows one tool, which is why both tool ids are equal.
constexpr ToolServiceLayout kCopy { "TCopyForm", "Form_Copy", 215, 207, 193, 40, 178, 112, true, 22, 67, "CopyItem", 50,
	35, 34523, 34523, false };
constexpr ToolServiceLayout kRestore { "TRestoreForm", "Form_Restore", 215, 260, 193, 40, 233, 112, true, 22, 67,
	"RestoreItem", 51, 36, 34478, 34479, true };
constexpr ToolServiceLayout kReset { "TReSetForm", "Form_EquipReSet", 220, 234, 180, 34, 205, 106, false, 88, 81,
	"ReSetItem", 52, 37, 34549, 34550, true };

constexpr std::uint8_t kCopyBarredClasses[] { 21, 25, 26, 28, 29, 30, 53, 55 };

void Refuse(const char *text) { CraftNotice(text, 1200); }

// The icon shows the bag item as one piece.
void ShowOne(THobra_EquipImage &icon, int slot, bool hint)
{
	ShowBagItem(icon, slot);
	icon.Count = 1;
	if (!hint) {
		icon.Hint.clear();
		icon.HasHint = false;
	}
}

} // namespace

// The layout is kept by reference and must outlive the window, as the constants above do.
TToolServiceForm::TToolServiceForm(const ToolServiceLayout &layout)
    : layout_(layout)
{
	ClassText = layout.ClassName;
	Setup(layout.Picture, (ScreenWidth - layout.Width) / 2, (ScreenHeight - layout.Height) / 2, layout.Width,
	    layout.Height);
	Visible = false;
	PixelHitTest = false;
	CloseSmallButton = CraftButton(this, "Btn_Close_S_1", layout.CloseX, 23, 17, 17);
	CloseSmallButton->OnMouseUp = [this] { Hide(); };
	OkButton = CraftButton(this, "Btn_OK_2", layout.OkX, layout.OkY, 67, 25);
	OkButton->OnMouseUp = [this] { OkClick(); };
	CloseButton = CraftButton(this, "Btn_Close_2", layout.CloseButtonX, layout.OkY, 67, 25);
	CloseButton->OnMouseUp = [this] { Hide(); };
	const auto icon = [this, &layout](std::int32_t x, std::int32_t y) {
		THobra_EquipImage *i = HeldItemIcon(this, x, y, 32);
		i->ClassText = layout.IconName;
		i->SetPlace(layout.HolderKind, 0);
		return i;
	};
	SourceIcon = icon(layout.IconX, layout.IconY);
	SourceIcon->OnRightMouseDown = [this] { ClearItem(); };
	// With one icon ResultIcon stays nullptr, so shared code must test it; the copy and restore
	// windows use it untested because their layouts ask for two.
	if (layout.TwoIcons) ResultIcon = icon(62, 120);
}

// A slot without a matching tool still shows the window but keeps the tool chosen before.
void TToolServiceForm::OpenWithTool(int Slot)
{
	if (!IsBagSlot(Slot)) return;
	const std::uint16_t id = BagThing(Slot).ItemId;
	if (id == layout_.ToolA || id == layout_.ToolB) {
		// The old tool's lock has to go before ToolSlot takes its new value, or that cell would
		// stay locked.
		ClearAll();
		ToolSlot = Slot;
		if (SlotLock(Slot) == 0) SetSlotLock(Slot, layout_.LockCode);
	}
	PlaceBesideEquipWindow(*this);
	TJarvo_FixedForm::Show();
}

void TToolServiceForm::PlaceItem(int Slot, std::uint16_t)
{
	TThingManage *things = CraftThings();
	if (things == nullptr || !IsBagSlot(Slot)) return;
	if (layout_.RefusesSupportHold && BagThing(Slot).AttrE == 1)
		return CraftNotice("Item locked. Please contact support", 2000);
	if (things->CheckSlotLock(Slot, true, 0) != 0 || !things->CanUseSlot(Slot)) return Refuse("Locked, can't use item");
	if (BagThing(ToolSlot).Count == 0) return;
	// This runs before the check for a filled window, so an unsuitable second item still gets its
	// refusal.
	if (!TargetAccepted(BagThing(Slot))) return;
	// The first accepted item stays; a refused or later drop changes nothing.
	if (SourceIcon->ItemId != 0) return;
	TargetSlot = Slot;
	// ClearItem unlocks LockedSlot and the request sends it, so it is set together with the lock.
	LockedSlot = static_cast<std::uint8_t>(Slot);
	SetSlotLock(Slot, layout_.LockCode);
	FillIcons(Slot);
}

// An item id in SourceIcon marks the window as filled. The request goes out only on a yes, through
// a callback that holds this window, so the window must still exist when the question is answered.
void TToolServiceForm::OkClick()
{
	if (SourceIcon->ItemId == 0) return Refuse(EmptyText());
	if (ItemWindowHost *h = CraftWindowHost()) h->Ask(Question(), [this] { SendRequest(); }, [] {});
}

// Tool slot 7 and item slot 12 give the two bytes 7 and 12. This must run before Hide, which sets
// both slots to 0.
void TToolServiceForm::PrepareRequest()
{
	// The request names the item the icon shows and this window holds.
	Request = { static_cast<char>(ToolSlot), static_cast<char>(LockedSlot) };
}

void TToolServiceForm::ClearItem()
{
	ClearItemIcon(*SourceIcon);
	if (ResultIcon != nullptr) ClearItemIcon(*ResultIcon);
	// The item's cell is given back whatever holds it; only the tool's keeps another lock.
	if (IsBagSlot(LockedSlot)) SetSlotLock(LockedSlot, 0);
	// With 0 here, a second clear does not unlock a cell that something else has locked since.
	LockedSlot = 0;
}

void TToolServiceForm::ClearAll()
{
	ClearItem();
	ReleaseSlotLock(ToolSlot, layout_.LockCode);
	ToolSlot = 0;
	TargetSlot = 0;
}

void TToolServiceForm::Hide()
{
	TJarvo_FixedForm::Hide();
	ClearAll();
}

std::string TToolServiceForm::Describe() const
{
	return std::string(layout_.ClassName) + " tool " + std::to_string(ToolSlot) + " item "
	    + std::to_string(LockedSlot);
}

TCopyForm::TCopyForm()
    : TToolServiceForm(kCopy)
{
	CopyForm = this;
}

TCopyForm::~TCopyForm()
{
	if (CopyForm == this) CopyForm = nullptr;
}

bool TCopyForm::TargetAccepted(const TThing &thing)
{
	const TFItem *items = CraftItems();
	// The comma operator shows the notice first and then yields false as the result.
	if (items == nullptr || items->IndexOfId(thing.ItemId) == 0) return Refuse("Can't copy item"), false;
	const rItemRec &rec = items->GetItemRecord(thing.ItemId);
	const bool kindOk = (rec.Kind >= 1 && rec.Kind <= 8) || rec.Kind == 17;
	const bool barred = std::find(std::begin(kCopyBarredClasses), std::end(kCopyBarredClasses), rec.Class)
	    != std::end(kCopyBarredClasses);
	// Only a plain piece can be copied: not the copy tool itself, not forged, nothing in the
	// socket and no foreign look. A ModelItemId equal to the item's own id counts as its own look.
	if (!kindOk || barred || thing.ItemId == 34523 || (rec.Flags & 2) != 0 || thing.ForgeLevel != 0
	    || thing.SocketItemId != 0 || (thing.ModelItemId != 0 && thing.ModelItemId != thing.ItemId))
		return Refuse("Can't copy item"), false;
	return true;
}

void TCopyForm::FillIcons(int slot)
{
	ShowOne(*SourceIcon, slot, false);
	ShowOne(*ResultIcon, slot, false);
}

void TCopyForm::SendRequest()
{
	const TThingManage *things = CraftThings();
	if (things != nullptr && things->CountFreeSlots() >= 1) {
		PrepareRequest();
		CraftSend(23, 177);
	} else if (ItemWindowHost *h = CraftWindowHost()) {
		h->ShortNotice("Can't restore, not enough space", 1200);
	}
	// Closing comes last, with or without a request, since ClearAll wipes the slots that
	// PrepareRequest reads.
	Hide();
}

TRestoreForm::TRestoreForm()
    : TToolServiceForm(kRestore)
{
	RestoreForm = this;
}

TRestoreForm::~TRestoreForm()
{
	if (RestoreForm == this) RestoreForm = nullptr;
}

bool TRestoreForm::TargetAccepted(const TThing &thing)
{
	if (thing.ModelItemId == 0) return Refuse("Can't restore, not sewed"), false;
	return true;
}

void TRestoreForm::FillIcons(int slot)
{
	ShowOne(*SourceIcon, slot, true);
	ShowOne(*ResultIcon, slot, true);
	// The second icon previews the result: no model, and the picture of the item's own id.
	ResultIcon->ModelItemId = 0;
	if (const TFItem *items = CraftItems()) ResultIcon->PicIndex = items->GetItemPicIndex(BagThing(slot).ItemId);
}

void TRestoreForm::SendRequest()
{
	const TThingManage *things = CraftThings();
	if (things != nullptr && things->CountFreeSlots() >= 1) {
		PrepareRequest();
		CraftSend(23, 178);
	} else if (ItemWindowHost *h = CraftWindowHost()) {
		h->ShortNotice("Can't restore, not enough space", 1200);
	}
}

void TRestoreForm::RevRestored(net::BodyReader &body)
{
	const int slot = body.U8(2);
	TPlayerItems *lists = ItemWindows().Lists;
	if (!IsBagSlot(slot) || lists == nullptr) return;
	TThing &thing = lists->Bag(slot);
	thing.ModelItemId = 0;
	if (const TFItem *items = CraftItems()) thing.PicIndex = items->GetItemPicIndex(thing.ItemId);
	TargetSlot = 0;
	Hide();
}

TReSetForm::TReSetForm()
    : TToolServiceForm(kReset)
{
	ReSetForm = this;
}

TReSetForm::~TReSetForm()
{
	if (ReSetForm == this) ReSetForm = nullptr;
}

bool TReSetForm::TargetAccepted(const TThing &thing)
{
	const TFItem *items = CraftItems();
	const auto refuse = [] { return Refuse("Item can't be reset"), false; };
	if (items == nullptr || items->IndexOfId(thing.ItemId) == 0) return refuse();
	const rItemRec &rec = items->GetItemRecord(thing.ItemId);
	const bool classOk = (rec.Class >= 1 && rec.Class <= 10) || (rec.Class >= 12 && rec.Class <= 15)
	    || (rec.Class == 16 && rec.Kind == 6);
	// A value of 100 is treated as no effect, and an item without effects has nothing to reset.
	const bool first = rec.EffectValue[0] != 100, second = rec.EffectValue[1] != 100;
	if (!classOk || (!first && !second) || IsItem22152Group(thing.ItemId)) return refuse();
	// An item with two effects is refused only when both are at step 3: steps 3 and 2 pass, 3 and
	// 3 do not. Otherwise step 1 alone decides.
	const bool atMax = first && second ? GetEffectStep(thing.AttrD, 1) == 3 && GetEffectStep(thing.AttrD, 2) == 3
	                                   : GetEffectStep(thing.AttrD, 1) == 3;
	if (atMax) return Refuse("Can't reset, eq at max value"), false;
	return true;
}

void TReSetForm::FillIcons(int slot) { ShowOne(*SourceIcon, slot, true); }

void TReSetForm::SendRequest()
{
	// No free slot is asked for, as the answer rewrites AttrD of the item where it lies.
	PrepareRequest();
	CraftSend(106, 2, 1);
}

void TReSetForm::RevResetDone(net::BodyReader &body)
{
	// Other results are ignored, and the window stays open with its locks.
	if (body.U8(2) != 1) return;
	const int slot = body.U8(3);
	TPlayerItems *lists = ItemWindows().Lists;
	if (!IsBagSlot(slot) || lists == nullptr) return;
	NewSteps = body.U8(4);
	lists->Bag(slot).AttrD = NewSteps;
	CraftNotice("Equip been reset", 1200);
	TargetSlot = 0;
	NewSteps = 0;
	Hide();
}

} // namespace orvel
