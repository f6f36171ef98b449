// The garage windows: their layout, the cells rebuilt from the garage things each frame, the
// footprint frames, and the take-out that tries the neighbouring bag cells.
#include "items/windows/Zello_GarageForm.h"

#include <algorithm>

#include "data/TFItem.h"
#include "items/Kestu_ThingLists.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "items/windows/StoreWindows.h"
#include "rules/SmallFunctions.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Shows the shared garage things in two grid windows and turns a take-out into a request. Every
// paint of a visible window refills cells 1..25 and an occupancy grid from `Garage()`, so a change
// to the things reaches the screen at the next paint. The first window fills its own `Grid`, the
// second the inherited `ItemGrid`. Adding, removing and clearing go through the first window and
// change the things themselves. Each destructor resets its global pointer only when that pointer
// still names the window being destroyed.
TZello_GarageForm *Zello_GarageForm = nullptr;
TZello_ThingGrid25Form *Zello_ThingGrid25Form = nullptr;

namespace {

void CloseButton(
    TJarvo_FixedForm *form, const char *pic, std::int32_t left, std::int32_t top, std::int32_t w, std::int32_t h)
{
	auto *b = new TJarvo_FixedButton(form);
	b->Setup(pic, left, top, w, h, true, 0, 0, w, h);
	// The callback holds the bare form pointer, so the button must not outlive its form.
	b->OnMouseUp = [form] { form->Hide(); };
}

// The cells 1..25 take the garage things; 26..50 stay hidden and out of the grid.
void FillGarageCells(std::array<THobra_EquipImage *, 51> &cells, TZello_ItemGrid &grid, bool allFields)
{
	const ItemWindowContext &c = ItemWindows();
	// Every filled slot is added again below, so the grid must start empty or the last frame's
	// pieces would still occupy it.
	grid.Clear();
	for (int i = 1; i <= 25; ++i) {
		const TThing &t = Garage().Things[static_cast<std::size_t>(i)];
		THobra_EquipImage &cell = *cells[static_cast<std::size_t>(i)];
		// A thing needs both an id and a count to show. Otherwise the cell gets picture -1, no
		// hint and the single-cell size, though its id and count are still copied as they are.
		const bool filled = t.ItemId != 0 && t.Count != 0;
		cell.PicIndex = filled ? t.PicIndex : -1;
		// The thing's own picture wins; the item table is asked only when that picture is
		// negative.
		if (filled && cell.PicIndex < 0 && c.Items != nullptr) cell.PicIndex = ItemIconPicture(*c.Items, t.ItemId);
		cell.SlotNo = i;
		cell.Count = t.Count;
		cell.ItemId = t.ItemId;
		cell.Hint = filled && c.Items != nullptr ? c.Items->GetItemName(t.ItemId) : std::string {};
		cell.HasHint = filled;
		cell.MarkA = t.StallMark;
		cell.MarkB = t.ItemStallMark;
		cell.Damage = t.Damage;
		cell.AttrA = t.AttrA;
		cell.ForgeLevel = t.ForgeLevel;
		// Only the first window passes true. For the second one these six fields keep what the
		// cell already held.
		if (allFields) {
			cell.SocketItemId = t.SocketItemId;
			cell.ExpireTime = t.ExpireTime;
			cell.PlusLevel = t.PlusLevel;
			cell.AttrD = t.AttrD;
			cell.ModelItemId = t.ModelItemId;
			cell.ContentItemId = t.ContentItemId;
		}
		cell.PetClassMark = filled ? t.AttrG : 0;
		// The charges the item pop-up counts are the garage thing's.
		cell.CarryA = t.AttrB;
		cell.CarryB = t.AttrC;
		// An empty slot falls back to 32 by 32, which also undoes the larger size of an item that
		// stood here a frame earlier.
		std::int32_t w = 32, h = 32;
		if (filled) {
			const TGridSize size = grid.GetItemSize(t.ItemId, c.Items);
			w = FootprintPixels(std::max<int>(1, size.Width));
			h = FootprintPixels(std::max<int>(1, size.Height));
			// The grid gets a copy of the index, so the loop counter cannot change through the
			// call.
			int at = i;
			grid.AddItem(t.ItemId, t.Count, at);
		}
		cell.SetSize(w, h);
	}
}

} // namespace

TZello_GarageForm::TZello_GarageForm()
{
	ClassText = "TZello_GarageForm";
	Setup("Form_GetItem", ScreenWidth - 213, 100, 213, 260);
	CloseButton(this, "Btn_Close_1", 64, 231, 88, 25);
	CloseButton(this, "Btn_Close_s_1", 191, 23, 17, 17);
	// Cell 1 stands at (25, 52). Cell 7, second column of the second row, then stands at 25 + 34 =
	// 59 and 52 + 34 = 86.
	LayoutCells(25, 52);
	for (int i = 1; i <= 50; ++i) {
		// Holder kind 11 is what `IsGarage` looks for. It keeps the base paint from copying the
		// status window's bag cells over the garage's.
		Cells[static_cast<std::size_t>(i)]->SetPlace(11, 255);
		if (i > 25) Cells[static_cast<std::size_t>(i)]->Visible = false;
	}
	WareHousePic = UiPicIndex("Icon_WareHouse_1");
	// `Grid` is made with a null item table and takes the one the context holds at this moment.
	Grid.SetItemTable(ItemWindows().Items);
	Visible = false;
}

TZello_GarageForm::~TZello_GarageForm()
{
	if (Zello_GarageForm == this) Zello_GarageForm = nullptr;
}

// Tries the given cell first, then its neighbours when `tryOthers` is set. The answer is false for
// a slot outside 1..50, or when the cell does not fit and no others may be tried.
bool TZello_GarageForm::TakeOut(int slot, int cell, int count, bool tryOthers)
{
	if (slot < 1 || slot > 50) return false;
	const ItemWindowContext &c = ItemWindows();
	const std::uint16_t id = Garage().Things[static_cast<std::size_t>(slot)].ItemId;
	const TZello_ItemGrid *bag = c.Lists != nullptr ? &c.Lists->Grid() : nullptr;
	// The whole count must fit: with 10 pieces and room for 6 the cell is refused. Without bag
	// lists no cell fits.
	const auto fits = [&](int at) { return bag != nullptr && bag->CountAddable(at, id, count, 0) == count; };
	const auto send = [&](int at) {
		GarageStore &g = Garage();
		g.TakeSlot = static_cast<std::uint8_t>(slot);
		g.TakeCell = static_cast<std::uint8_t>(at);
		// The request carries the count in one byte, so 300 goes out as 255 and a negative count
		// as 0.
		g.TakeCount = static_cast<std::uint8_t>(std::clamp(count, 0, 255));
		if (c.Host != nullptr) c.Host->Send(62, 9, 0);
		return true;
	};
	if (fits(cell)) return send(cell);
	if (!tryOthers) return false;
	// Directions are tried in number order and the first cell that fits wins. Results outside
	// 1..50 are dropped before they reach the bag grid.
	for (int d = 1; d <= 9; ++d) {
		if (d == 5) continue;
		const int n = GridNeighbourCell(cell, 10, 5, d);
		if (n >= 1 && n <= 50 && fits(n)) return send(n);
	}
	// No neighbour fits: the request goes with the given cell all the same.
	return send(cell);
}

void TZello_GarageForm::RemoveFromSlot(int slot, int count)
{
	if (slot < 1 || slot > 50) return;
	// Grid and thing are reduced together, so both agree before the next refresh rebuilds the
	// grid.
	Grid.RemoveItem(slot, count);
	Garage().Things[static_cast<std::size_t>(slot)].DecCount(count);
}

void TZello_GarageForm::RemoveItem(std::uint16_t itemId, int count)
{
	// Only the first slot with this id is touched. If slot 3 holds 5 and slot 8 holds 20, removing
	// 12 does not go on to slot 8.
	if (const int slot = FindSlot(itemId, 1); slot != 0) RemoveFromSlot(slot, count);
}

int TZello_GarageForm::FindSlot(std::uint16_t itemId, int first) const
{
	// Passing the last hit plus 1 as `first` continues a search. Id 0 matches nothing, so this
	// cannot be used to find an empty slot.
	for (int s = std::max(first, 1); s <= 50; ++s)
		if (itemId != 0 && Garage().Things[static_cast<std::size_t>(s)].ItemId == itemId) return s;
	return 0;
}

void TZello_GarageForm::AddItem(int slot, std::uint16_t itemId, int count, const TItemInstance &fields)
{
	GarageStore &g = Garage();
	const ItemWindowContext &c = ItemWindows();
	// A slot out of range means the first empty one; existing stacks of the same item are not
	// looked for. With all 50 taken the call ends without adding.
	if (slot < 1 || slot > 50) {
		slot = 0;
		for (int s = 1; s <= 50 && slot == 0; ++s)
			if (g.Things[static_cast<std::size_t>(s)].ItemId == 0) slot = s;
		if (slot == 0) return;
	}
	g.Things[static_cast<std::size_t>(slot)].AddItem(c.Items, nullptr, 0, itemId, count, fields);
}

void TZello_GarageForm::Clear()
{
	for (TThing &t : Garage().Things)
		t.Clear();
	Grid.Clear();
}

void TZello_GarageForm::Refresh() { FillGarageCells(Cells, Grid, true); }

void TZello_GarageForm::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	TZello_ItemGridForm::Paint(Input);
	Refresh();
}

void TZello_GarageForm::Draw()
{
	TZello_ItemGridForm::Draw();
	const TPoint at = GetScreenPos();
	if (WareHousePic >= 0) UiDrawPic(WareHousePic, at.X + 75, at.Y + 11);
	const ItemWindowContext &c = ItemWindows();
	if (c.Items == nullptr) return;
	for (int i = 1; i <= 25; ++i) {
		const TThing &t = Garage().Things[static_cast<std::size_t>(i)];
		// The base draw returns early for the garage, so its frames are drawn here, for filled
		// multi-cell items only.
		if (t.ItemId == 0 || t.Count == 0 || !c.Items->IsMultiCell(t.ItemId)) continue;
		const TGridSize size = Grid.GetItemSize(t.ItemId, c.Items);
		if (size.Width < 1 || size.Width > 5 || size.Height < 1 || size.Height > 5) continue;
		const std::int32_t frame = GridFramePics().At(1, size.Width, size.Height);
		const THobra_EquipImage &cell = *Cells[static_cast<std::size_t>(i)];
		if (frame >= 0) UiDrawPic(frame, at.X + cell.Left, at.Y + cell.Top);
	}
}

TZello_ThingGrid25Form::TZello_ThingGrid25Form()
{
	ClassText = "TZello_ThingGrid25Form";
	ItemGrid = TZello_ItemGrid(ItemWindows().Items, 50, 25);
	Setup("Form_ThingGrid5x5_1", ScreenWidth - 209, 100, 209, 287);
	CloseButton(this, "Btn_Close_1", (209 - 56) / 2, 254, 56, 20);
	CloseButton(this, "Btn_Close_s_1", 159, 26, 18, 18);
	LayoutCells(19, 74);
	for (int i = 1; i <= 50; ++i) {
		// This window's cells are of kind 15, not 11, so the base paint treats it like any bag
		// window.
		Cells[static_cast<std::size_t>(i)]->SetPlace(15, 255);
		if (i > 25) Cells[static_cast<std::size_t>(i)]->Visible = false;
	}
	Visible = false;
}

TZello_ThingGrid25Form::~TZello_ThingGrid25Form()
{
	if (Zello_ThingGrid25Form == this) Zello_ThingGrid25Form = nullptr;
}

void TZello_ThingGrid25Form::Refresh() { FillGarageCells(Cells, ItemGrid, false); }

void TZello_ThingGrid25Form::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	TZello_ItemGridForm::Paint(Input);
	// Must follow the base paint, which has just copied the status window's cells and grid into
	// this window; the garage things then replace them.
	Refresh();
}

} // namespace orvel
