// The oven and the beer barrel: the ingredient checks, the totals each frame, the room
// test and the request.
#include "features/housing/TOvenForm.h"

#include "base/ByteWriter.h"
#include "data/TFItem.h"
#include "features/housing/HousingHost.h"
#include "features/housing/Morla_IceBoxForm.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/Kestu_UtensilManage.h"
#include "ui/UiServices.h"

namespace orvel {

// Runs one shared brewing window that the oven and the barrel set up through a `BrewKind`.
// `AddIngredient` puts a bag slot into the first empty cell, records it in `CellSlot` and marks it
// in the bag with the window's lock code. `Draw` calls `UpdateTotals` on each frame, which rereads
// the stack counts and writes the strengths and the product count. `OKClick` reads that product
// count back from its field, tests for room and packs the cells into `Request`. `PieceSlot` must
// be set before `Show`, and `Hide` resets it and lets the bag slots go.
TOvenForm *OvenForm = nullptr;
TBeerForm *BeerForm = nullptr;

namespace {

// The oven halves effect 26 and asks 400 strength for a product; the barrel below halves effect 25
// and asks 300. Everything else the two windows do differently hangs on the last flag.
constexpr BrewKind kOven { "TOvenForm", "Form_Oven", "OvenItem", 42, 39125, 25, 26, 400, 32407, 164, true };
constexpr BrewKind kBeer { "TBeerForm", "BeerForm", "BeerItem", 33, 39002, 18, 25, 300, 32029, 130, false };

// The low byte of a colour is red and the next one green, so 0xFFFF is yellow and 0xFF is red.
constexpr TColor kBrewYellow = 0xFFFF, kBrewRed = 0xFF;

TJarvo_Editor *BrewNumber(TJarvo_GrBasic *parent, std::int32_t x, std::int32_t y)
{
	auto *e = new TJarvo_Editor(parent);
	e->Setup("", x, y, 60, 20);
	e->FontColor = kBrewYellow;
	e->CharFilter = 1;
	e->SetMaxLength(6);
	e->PixelHitTest = false;
	e->SetText("0");
	return e;
}

// A cell's copy of an inventory item carries the fields its info pop-up reads; an emptied
// cell gets the empty instance.
void ShowBrewInstance(THobra_EquipImage &cell, const TItemInstance &f)
{
	cell.Damage = f.Damage;
	cell.AttrA = f.AttrA;
	cell.ForgeLevel = f.ForgeLevel;
	// The names shift here: the instance's AttrB and AttrC go to CarryA and CarryB, while AttrA
	// and AttrD keep their names.
	cell.CarryA = f.AttrB;
	cell.CarryB = f.AttrC;
	cell.SocketItemId = f.SocketItemId;
	cell.ExpireTime = f.ExpireTime;
	cell.PlusLevel = f.PlusLevel;
	cell.AttrD = f.AttrD;
	cell.ModelItemId = f.ModelItemId;
	cell.ContentItemId = f.ContentItemId;
}

} // namespace

// The window keeps a reference to the kind and reads it for as long as it lives, so the kind must
// outlive it, as the two constants above do.
TBrewForm::TBrewForm(const BrewKind &kind)
    : kind_(kind)
{
	ClassText = kind.ClassName;
	Setup(kind.Picture, (ScreenWidth - 223) / 2, (ScreenHeight - 207) / 2, 223, 207);
	PixelHitTest = false;
	Visible = false;
	CloseSmall = HousingButton(this, "Btn_Close_S_1", 201, 23, 17, 17);
	CloseSmall->OnMouseUp = [this] { Hide(); };
	OkButton = HousingButton(this, "Btn_OK_2", 44, 178, 67, 25);
	OkButton->OnMouseUp = [this] { OKClick(); };
	Close = HousingButton(this, "Btn_Close_2", 116, 178, 67, 25);
	Close->OnMouseUp = [this] { Hide(); };
	for (int i = 1; i <= 5; ++i) {
		auto *cell = new THobra_EquipImage(this);
		// Cells are 32 wide at a pitch of 34, so cell 1 starts at x 30 and cell 5 at 166, with a
		// gap of 2 between neighbours.
		cell->Setup("", 30 + 34 * (i - 1), 61, 32, 32);
		cell->FontColor = 0;
		// The tag is the cell number that the right-press handler hands to `RemoveCell`.
		cell->Tag = i;
		cell->ClassText = kind.CellName;
		cell->SetPlace(kind.HolderKind, static_cast<std::uint8_t>(i));
		cell->OnRightMouseDownTag = [this](std::int32_t tag) { RemoveCell(tag); };
		Cells[static_cast<std::size_t>(i)] = cell;
	}
	Total1 = BrewNumber(this, 60, 136);
	Total2 = BrewNumber(this, 60, 151);
	Products = BrewNumber(this, 185, 149);
}

void TBrewForm::Show()
{
	HousingContext &c = HousingWindows();
	const TGdUtensil *piece = PieceSlot != 0 ? PieceById(c, PieceSlot) : nullptr;
	// The window stays closed unless `PieceSlot` names a piece of this kind's own furniture item,
	// so a barrel cannot open the oven.
	if (piece == nullptr || piece->ItemId != kind_.FurnitureItem) return;
	if (kind_.Oven && c.Utensils != nullptr) PieceInUse = c.Utensils->SelectedSlot;
	TJarvo_FixedForm::Show();
}

void TBrewForm::ReleaseSlot(std::uint8_t slot, bool onlyOwnCode)
{
	HousingContext &c = HousingWindows();
	// A cell that holds no ingredient may have slot 0, which this range test turns into a no-op;
	// callers need not check first.
	if (c.Bag == nullptr || slot < 1 || slot > 50) return;
	std::uint8_t &lock = c.Bag->SlotState(slot).LockCode;
	// With `onlyOwnCode` a mark that carries another code stays in place; without it the slot is
	// unlocked whatever its code.
	if (!onlyOwnCode || lock == kind_.LockCode) lock = 0;
}

void TBrewForm::Hide()
{
	TJarvo_FixedForm::Hide();
	// `ClearCells` empties the pictures but leaves `CellSlot` as it is, so the loop below still
	// knows which slots to release. For the barrel this loop is what frees them.
	ClearCells();
	for (int i = 1; i <= 5; ++i)
		ReleaseSlot(CellSlot[static_cast<std::size_t>(i)], true);
	// A later `Show` returns at once until `PieceSlot` is set again.
	PieceSlot = 0;
}

void TBrewForm::AddIngredient(int slot)
{
	HousingContext &c = HousingWindows();
	if (!c.Ready() || c.Bag == nullptr || c.Things == nullptr || slot < 1 || slot > 50) return;
	if (c.Things->CheckSlotLock(slot, true, 0) != 0) return;
	if (!c.Things->CanUseSlot(slot)) return c.Host->Notice("Can't place", 1000);
	const TThing &thing = c.Bag->Bag(slot);
	const std::uint16_t id = thing.ItemId;
	const std::uint8_t sub = c.Items->GetItemSubKind(id);
	if (sub == 118) return c.Host->Notice("Can't place", 1200);
	// A refillable bottle goes in only full (its used amount at 0).
	if (sub == 154 && thing.AttrB != 0) return c.Host->Notice("Bottle is not full", 1200);
	if (id == 34495 || id == 34496) return c.Host->Notice("Can't be placed", 1200);
	const std::uint16_t index = c.Items->IndexOfId(id);
	bool strength = false;
	// One of the item's two effects must be of kind 25 or 26 with a value above 0; otherwise the
	// item would add nothing to the totals and is refused.
	for (int k = 1; k <= 2; ++k) {
		const TItemEffect e = c.Items->GetItemEffect(index, k);
		strength = strength || ((e.Kind == 25 || e.Kind == 26) && e.Value > 0);
	}
	if (!strength) return c.Host->Notice("Can't place", 1200);
	for (int i = 1; i <= 5; ++i) {
		THobra_EquipImage &cell = *Cells[static_cast<std::size_t>(i)];
		// The first empty cell takes the item. With five cells filled the loop runs out and the
		// call ends without a notice.
		if (cell.ItemId != 0) continue;
		ShowItemInCell(cell, id, thing.Count);
		ShowBrewInstance(cell, thing.Instance());
		// The barrel's emptied cell may still name the slot of its last request: that
		// slot is let go before the cell takes another.
		ReleaseSlot(CellSlot[static_cast<std::size_t>(i)], true);
		CellSlot[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(slot);
		// The mark is set after the old slot is released, so when the cell takes the same slot
		// again it still ends up locked.
		c.Bag->SlotState(slot).LockCode = kind_.LockCode;
		return;
	}
}

void TBrewForm::RemoveCell(int cell)
{
	if (cell < 1 || cell > 5) return;
	ShowItemInCell(*Cells[static_cast<std::size_t>(cell)], 0, 0);
	ShowBrewInstance(*Cells[static_cast<std::size_t>(cell)], {});
	Cells[static_cast<std::size_t>(cell)]->Hint.clear();
	// Releases the slot whatever its lock code, unlike `ClearCells` and `Hide`, and then forgets
	// it.
	ReleaseSlot(CellSlot[static_cast<std::size_t>(cell)], false);
	CellSlot[static_cast<std::size_t>(cell)] = 0;
}

void TBrewForm::ClearCells()
{
	for (int i = 1; i <= 5; ++i) {
		ShowItemInCell(*Cells[static_cast<std::size_t>(i)], 0, 0);
		ShowBrewInstance(*Cells[static_cast<std::size_t>(i)], {});
		// The barrel keeps its marks until the window hides.
		if (kind_.Oven) ReleaseSlot(CellSlot[static_cast<std::size_t>(i)], true);
	}
}

void TBrewForm::UpdateTotals()
{
	const HousingContext &c = HousingWindows();
	if (c.Items == nullptr || c.Bag == nullptr) return;
	std::int64_t s25 = 0, s26 = 0;
	for (int i = 1; i <= 5; ++i) {
		THobra_EquipImage &cell = *Cells[static_cast<std::size_t>(i)];
		if (cell.ItemId == 0) continue;
		const std::uint8_t slot = CellSlot[static_cast<std::size_t>(i)];
		// The count is reread from the bag, so a stack that grows or shrinks while it lies in a
		// cell changes the totals on the next frame.
		if (slot >= 1 && slot <= 50) cell.Count = c.Bag->Bag(slot).Count;
		const std::uint16_t index = c.Items->IndexOfId(static_cast<std::uint16_t>(cell.ItemId));
		for (int k = 1; k <= 2; ++k) {
			const TItemEffect e = c.Items->GetItemEffect(index, k);
			if (e.Kind != 25 && e.Kind != 26) continue;
			// Widened to 64 bits before the multiplication, so a large stack of a strong item
			// cannot overflow.
			std::int64_t add = static_cast<std::int64_t>(cell.Count) * e.Value;
			// Halving is done for each ingredient's effect before summing, and the odd half is
			// dropped: 3 items of value 5 give 15, which counts as 7.
			if (e.Kind == kind_.HalfEffect) add /= 2;
			(e.Kind == 25 ? s25 : s26) += add;
		}
	}
	Total1->SetText(std::to_string(s25));
	Total2->SetText(std::to_string(s26));
	// Rounded down. In the oven, 10 items with effect 25 at 100 and effect 26 at 50 give 1000 +
	// 250 = 1250, and 1250 / 400 makes 3 products.
	const std::int64_t products = (s25 + s26) / kind_.StrengthPerProduct;
	Products->SetText(std::to_string(products));
	Products->FontColor = HasRoomFor(kind_.Product, static_cast<std::int32_t>(products)) ? kBrewYellow : kBrewRed;
}

bool TBrewForm::HasRoomFor(std::uint16_t itemId, std::int32_t count) const
{
	const HousingContext &c = HousingWindows();
	std::int32_t remaining = count;
	// Zero products need no room, so an empty window shows its 0 in yellow.
	if (remaining <= 0) return true;
	if (c.Bag == nullptr) return false;
	for (int slot = 1; slot <= 50; ++slot) {
		const TThing &t = c.Bag->Bag(slot);
		// For 120 products an empty slot leaves 70, a slot already holding 30 of the product takes
		// 20 and leaves 50, and a second empty slot brings it to 0.
		if (t.ItemId == 0 || t.Count == 0)
			remaining -= 50;
		else if (t.ItemId == itemId)
			remaining -= 50 - t.Count;
		if (remaining <= 0) return true;
	}
	return false;
}

void TBrewForm::OKClick()
{
	HousingContext &c = HousingWindows();
	if (c.Host == nullptr) return;
	Request.clear();
	// The count comes from the field that `UpdateTotals` last wrote, not from a new sum.
	const auto n = static_cast<std::int32_t>(EditorNumber(Products->Text));
	if (!HasRoomFor(kind_.Product, n)) return c.Host->Notice("No inventory space", 1000);
	base::ByteWriter w;
	// The request is the piece slot, then four bytes for each filled cell (item, count, bag slot),
	// then two more for the oven. Empty cells are skipped and no ingredient count is written: two
	// ingredients in the oven make 1 + 8 + 2 = 11 bytes.
	w.U8(PieceSlot);
	for (int i = 1; i <= 5; ++i) {
		const THobra_EquipImage &cell = *Cells[static_cast<std::size_t>(i)];
		if (cell.ItemId == 0) continue;
		w.U16(static_cast<std::uint16_t>(cell.ItemId))
		    .U8(static_cast<std::uint8_t>(cell.Count))
		    .U8(CellSlot[static_cast<std::size_t>(i)]);
	}
	if (kind_.Oven) w.U16(PieceInUse);
	// `Request` must be filled before `Send`, whose arguments carry just the codes.
	Request = w.Take();
	c.Host->Send(23, kind_.SendSub, 0);
	if (!kind_.Oven) return ClearCells();
	for (int i = 1; i <= 5; ++i)
		RemoveCell(i);
}

void TBrewForm::Draw()
{
	TJarvo_FixedForm::Draw();
	UpdateTotals();
	const HousingContext &c = HousingWindows();
	// The icon index is kept once found; while it is negative the lookup is tried again on the
	// next frame.
	if (ProductIcon < 0 && c.Items != nullptr) ProductIcon = ItemIcon(*c.Items, kind_.Product);
	if (ProductIcon >= 0) UiDrawPicPart(ProductIcon, Left + 145, Top + 139, 0, 0, 31, 31);
}

TOvenForm::TOvenForm()
    : TBrewForm(kOven)
{
}

TOvenForm::~TOvenForm()
{
	// The global is cleared only when it still points to this window, so destroying an older one
	// does not drop its successor.
	if (OvenForm == this) OvenForm = nullptr;
}

TBeerForm::TBeerForm()
    : TBrewForm(kBeer)
{
}

TBeerForm::~TBeerForm()
{
	if (BeerForm == this) BeerForm = nullptr;
}

} // namespace orvel
