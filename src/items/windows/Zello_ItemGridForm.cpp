// The item-grid window base: cells, layout, drag ownership, the per-frame copy of the
// status window's cells and the footprint frames.
#include "items/windows/Zello_ItemGridForm.h"

#include <algorithm>

#include "data/TFItem.h"
#include "items/Jarvo_item.h"
#include "items/Kestu_ThingLists.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"

namespace orvel {

// Keeps the fifty cell icons of an item window in step with those of the status window and draws
// frames around larger items. The constructor builds and wires the cells, `LayoutCells` moves them
// to a window's own corner, and each visible paint copies the status window's cells and grid,
// except in the garage and in the status window itself. Drawing takes ids and sizes from the bag
// things but positions from the cells. Cells count from 1, five to a row at a pitch of 34 pixels,
// and the same pitch turns a grab point into a cell offset for drops.
TPoint GridCellCorner(int cell, std::int32_t left0, std::int32_t top0)
{
	const int column = (cell - 1) % 5;
	const int row = (cell - 1) / 5;
	return { left0 + column * 34, top0 + row * 34 };
}

// A grab at (40, 70) gives 70 / 34 = 2 rows and 40 / 34 = 1 column, so 2 x 5 + 1 = 11. Negative
// grabs count as 0, so the offset is not below 0.
int GrabOffset(std::int32_t grabX, std::int32_t grabY) { return std::max(0, grabY) / 34 * 5 + std::max(0, grabX) / 34; }

int DropAnchor(int targetCell, std::int32_t grabX, std::int32_t grabY) { return targetCell - GrabOffset(grabX, grabY); }

TZello_ItemGridForm::TZello_ItemGridForm()
{
	ClassText = "TZello_ItemGridForm";
	// A hidden filler at index 0 lets cell numbers equal bag slots.
	Cells[0] = new THobra_EquipImage(this);
	Cells[0]->Visible = false;
	for (int i = 1; i <= 50; ++i) {
		auto *cell = new THobra_EquipImage(this);
		cell->ClassText = "ItemImage";
		cell->SetPlace(1, 255);
		const TPoint at = GridCellCorner(i, 0, 0);
		cell->Setup("", at.X, at.Y, 32, 32, true, 0, 0, 32, 32);
		// The tag is the bag slot; the double click and the drop rules both read it.
		cell->Tag = i;
		cell->OnMouseDown = [this] { BeginDrag(); };
		cell->OnDblClickTag = [this](std::int32_t tag) { UseCellItem(tag); };
		Cells[static_cast<std::size_t>(i)] = cell;
	}
	BlockPic = UiPicIndex("Item_Block");
	ItemGrid.SetItemTable(ItemWindows().Items);
}

TZello_ItemGridForm::~TZello_ItemGridForm() = default;

THobra_EquipImage *TZello_ItemGridForm::Cell(int index) const
{
	return index >= 0 && index <= 50 ? Cells[static_cast<std::size_t>(index)] : nullptr;
}

void TZello_ItemGridForm::LayoutCells(std::int32_t Left0, std::int32_t Top0)
{
	for (int i = 1; i <= 50; ++i) {
		const TPoint at = GridCellCorner(i, Left0, Top0);
		Cells[static_cast<std::size_t>(i)]->Setup("", at.X, at.Y, 32, 32, true, 0, 0, 32, 32);
	}
}

void TZello_ItemGridForm::BeginDrag()
{
	TJarvo_DragItem *drag = ItemWindows().Drag;
	if (drag == nullptr) return;
	// The drag item is shared, so the window where the drag began takes over its drop callback.
	// `DropItem` therefore runs on the source's window, whichever window is under the pointer.
	drag->OnDrop = [this](TJarvo_DragItem &d, TJarvo_GrBasic *target) { DropItem(d, target); };
	drag->OverlayMode = 0;
}

// Cell 1 speaks for the whole window.
bool TZello_ItemGridForm::IsGarage() const { return Cells[1] != nullptr && Cells[1]->HolderKind == 11; }

void TZello_ItemGridForm::RefreshCells()
{
	const TJarvo_EquipForm2 *master = Jarvo_EquipForm2;
	// Without a status window the cells keep their last content; the status window itself has
	// nothing to copy.
	if (master == nullptr || static_cast<const TZello_ItemGridForm *>(master) == this) return;
	const bool page1 = master->Page == 1;
	for (int i = 1; i <= 50; ++i) {
		const THobra_EquipImage &from = *master->Cells[static_cast<std::size_t>(i)];
		THobra_EquipImage &to = *Cells[static_cast<std::size_t>(i)];
		to.PicIndex = from.PicIndex;
		to.SlotNo = from.SlotNo;
		to.Count = from.Count;
		to.Hint = from.Hint;
		to.ItemId = from.ItemId;
		to.LockCode = from.LockCode;
		to.MarkA = from.MarkA;
		to.MarkB = from.MarkB;
		to.MarkC = from.MarkC;
		to.StallMark = from.StallMark;
		to.ForageMark = from.ForageMark;
		to.ServiceMark = from.ServiceMark;
		to.VehicleMark = from.VehicleMark;
		to.Damage = from.Damage;
		to.AttrA = from.AttrA;
		to.ForgeLevel = from.ForgeLevel;
		to.SocketItemId = from.SocketItemId;
		to.ExpireTime = from.ExpireTime;
		to.PlusLevel = from.PlusLevel;
		to.AttrD = from.AttrD;
		to.ModelItemId = from.ModelItemId;
		to.ContentItemId = from.ContentItemId;
		to.DragEnabled = from.DragEnabled;
		to.PetClassMark = from.PetClassMark;
		// While the status window shows page 1 its cells' visibility is not taken over, so this
		// window's cells stay as they were.
		if (!page1) to.Visible = from.Visible;
		to.Width = from.Width;
		to.Height = from.Height;
	}
	// The occupancy grid goes along with the cells, so room tests here match what is shown.
	master->ItemGrid.CopyTo(&ItemGrid);
}

void TZello_ItemGridForm::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	TJarvo_FixedForm::Paint(Input);
	if (!IsGarage()) RefreshCells();
}

void TZello_ItemGridForm::Draw()
{
	TJarvo_GrBasic::Draw();
	if (IsGarage() || OnPage1()) return;
	const ItemWindowContext &c = ItemWindows();
	if (c.Lists == nullptr || c.Items == nullptr) return;
	const TJarvo_EquipForm2 *master = Jarvo_EquipForm2;
	const TPoint at = GetScreenPos();
	for (int i = 1; i <= 50; ++i) {
		const TThing &thing = c.Lists->Bag(i);
		THobra_EquipImage &cell = *Cells[static_cast<std::size_t>(i)];
		// An id the item table does not know has index 0 and gets no frame.
		if (thing.ItemId == 0 || thing.Count == 0 || !cell.Visible || c.Items->IndexOfId(thing.ItemId) == 0) continue;
		const rItemRec &rec = c.Items->GetItemRecord(thing.ItemId);
		// A used-up service item shows no frame for the enhancement mark in the mirrors.
		if ((rec.Class == 0 || rec.Class > 16) && cell.Damage == 250 && master != nullptr
		    && master->Cells[static_cast<std::size_t>(i)]->ServiceMark == 5
		    && static_cast<const TZello_ItemGridForm *>(master) != this)
			cell.ServiceMark = 0;
		// A footprint byte of 0 counts as 1.
		const int w = std::max<int>(1, rec.BagCellsAcross), h = std::max<int>(1, rec.BagCellsDown);
		// A single cell needs no frame, and sides above 5 are left out: 2 by 3 is drawn, 1 by 6 is
		// not.
		if (w > 5 || h > 5 || (w == 1 && h == 1)) continue;
		const std::int32_t frame = GridFramePics().At(1, w, h);
		if (frame >= 0) UiDrawPic(frame, at.X + cell.Left, at.Y + cell.Top);
	}
}

} // namespace orvel
