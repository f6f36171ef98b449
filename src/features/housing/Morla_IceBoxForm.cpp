// The ice box window: its places drawn from the player's ice-box copy, the requests to put
// in and take out, and the server's answer.
#include "features/housing/Morla_IceBoxForm.h"

#include "base/ByteReader.h"
#include "data/TFItem.h"
#include "features/housing/HousingHost.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/Kestu_UtensilManage.h"
#include "ui/UiServices.h"

namespace orvel {

// Keeps ten cells in step with the player's ice-box copy and sends the requests that change it. A
// drop or a right press sends a request and leaves copy and cells alone; RevIceBox changes both
// once the server answers. Refresh redraws from the copy when the window opens. Entry and InvSlot
// carry a request's numbers while it is being sent.
TMorla_IceBoxForm *Morla_IceBoxForm = nullptr;

namespace {

// The bag must have room for an ordinary one-cell item before anything comes out.
constexpr std::uint16_t kOneCellItem = 10001;

} // namespace

// Item 0 clears the cell, ModelItemId included. Without an item table the number and count still
// go in, with an empty caption and picture -1.
void ShowItemInCell(THobra_EquipImage &cell, std::uint16_t item, std::int32_t count)
{
	const TFItem *items = HousingWindows().Items;
	cell.ItemId = item;
	cell.Count = count;
	cell.Caption = item != 0 && items != nullptr ? items->GetItemName(item) : std::string();
	cell.PicIndex = item != 0 && items != nullptr ? ItemIcon(*items, item) : -1;
	if (item == 0) cell.ModelItemId = 0;
}

TMorla_IceBoxForm::TMorla_IceBoxForm()
{
	ClassText = "TMorla_IceBoxForm";
	Setup("Form_IceBox", (ScreenWidth - 225) / 2, (ScreenHeight - 199) / 2, 225, 199);
	Visible = false;
	CloseSmall = HousingButton(this, "Btn_Close_s_1", 191, 23, 18, 18);
	Close = HousingButton(this, "btn_close_1", 64, 130, 87, 24);
	for (TJarvo_FixedButton *b : { CloseSmall, Close }) {
		b->HasHint = true;
		b->Hint = "[ESC]";
		b->OnMouseUp = [this] { Hide(); };
	}
	// Two rows of five, 34 pixels apart: cell 7 lies at 25 + 1 * 34 = 59 across and 54 + 1 * 34 =
	// 88 down.
	for (int i = 1; i <= 10; ++i) {
		auto *cell = new THobra_EquipImage(this);
		cell->Setup("", 25 + (i - 1) % 5 * 34, 54 + (i - 1) / 5 * 34, 30, 30);
		cell->FontColor = 0;
		cell->Tag = i;
		cell->ClassText = "IceBoxSpace";
		cell->SetPlace(22, static_cast<std::uint8_t>(i));
		cell->OnRightMouseDownTag = [this](std::int32_t tag) { TakeOut(tag); };
		Cells[static_cast<std::size_t>(i)] = cell;
	}
}

TMorla_IceBoxForm::~TMorla_IceBoxForm()
{
	if (Morla_IceBoxForm == this) Morla_IceBoxForm = nullptr;
}

void TMorla_IceBoxForm::Show()
{
	Entry = InvSlot = 0;
	Refresh();
	TJarvo_FixedForm::Show();
}

// Item 0 or count 0 leaves the cell as it was; clearing goes through ShowItemInCell directly.
void TMorla_IceBoxForm::SetCell(int cell, std::uint16_t item, std::uint8_t count)
{
	if (item == 0 || count == 0) return;
	ShowItemInCell(*Cells[static_cast<std::size_t>(cell)], item, count);
}

void TMorla_IceBoxForm::Refresh()
{
	const HousingContext &c = HousingWindows();
	if (c.Utensils == nullptr) return;
	const auto &box = c.Utensils->Player().IceBoxContents;
	for (int i = 1; i <= 10; ++i) {
		const rIceBoxEntry &e = box[static_cast<std::size_t>(i)];
		THobra_EquipImage &cell = *Cells[static_cast<std::size_t>(i)];
		// An emptied place is cleared here because SetCell ignores item 0; cells that already
		// match are not set again.
		if (e.ItemNo == 0)
			ShowItemInCell(cell, 0, 0);
		else if (cell.ItemId != e.ItemNo || cell.Count != e.Count)
			SetCell(i, e.ItemNo, e.Count);
	}
}

void TMorla_IceBoxForm::StoreFromInventory(int invSlot, int cell)
{
	HousingContext &c = HousingWindows();
	if (!c.Ready() || c.Bag == nullptr || c.Things == nullptr || invSlot < 1 || invSlot > 50) return;
	const TThing &t = c.Bag->Bag(invSlot);
	if (t.ItemId == 0) return;
	const std::uint8_t cls = c.Items->GetItemClass(t.ItemId);
	if (cls != 23 && cls != 32) return c.Host->Notice("Can't store this", 1000);
	if (c.Things->CheckSlotLock(invSlot, true, 0) != 0) return;
	if (!c.Things->CanUseSlot(invSlot)) return c.Host->Notice("Locked, can't use item", 1000);
	if (cell < 1 || cell > 10) return;
	const auto &box = c.Utensils->Player().IceBoxContents;
	const auto taken = [&box](int p) { return box[static_cast<std::size_t>(p)].ItemNo != 0; };
	// The wanted cell is kept if free, otherwise the lowest free place is used: with 1, 2 and 4
	// taken, a drop on 4 goes to 3. With all ten taken, place stays on a taken one and nothing is
	// sent.
	int place = cell;
	for (int i = 1; i <= 10 && taken(place); ++i)
		if (!taken(i)) place = i;
	if (taken(place)) return;
	// Send is passed neither place nor slot, so both fields must be set before the call and zeroed
	// after it.
	Entry = place;
	InvSlot = invSlot;
	c.Host->Send(62, 52, 1);
	Entry = InvSlot = 0;
}

void TMorla_IceBoxForm::TakeOut(int cell)
{
	HousingContext &c = HousingWindows();
	if (!c.Ready() || cell < 1 || cell > 10) return;
	if (!BagHasRoomFor(c, kOneCellItem)) return c.Host->Notice("No inventory space", 1000);
	Entry = cell;
	c.Host->Send(62, 52, 2);
	Entry = 0;
}

void TMorla_IceBoxForm::RevIceBox(std::string_view payload)
{
	HousingContext &c = HousingWindows();
	if (c.Utensils == nullptr) return;
	base::ByteReader r(payload);
	// Skips the sub-code; the operation and place follow it.
	r.ReadU8();
	const std::uint8_t op = r.ReadU8();
	const std::uint8_t place = r.ReadU8();
	if (!r.ok() || place < 1 || place > 10 || (op != 1 && op != 2)) return;
	rIceBoxEntry &e = c.Utensils->Player().IceBoxContents[place];
	if (op == 2) {
		e = {};
		ShowItemInCell(*Cells[place], 0, 0);
		return;
	}
	// Item and count replace the place's record rather than add to it; a payload cut short here
	// changes nothing.
	const std::uint16_t item = r.ReadU16();
	const std::uint8_t count = r.ReadU8();
	if (!r.ok()) return;
	e = { item, count };
	SetCell(place, item, count);
}

} // namespace orvel
