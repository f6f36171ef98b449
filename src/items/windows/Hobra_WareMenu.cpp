// The warehouse window.
#include "items/windows/Hobra_WareMenu.h"

#include "data/TFItem.h"
#include "items/Kestu_ThingLists.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/StoreWindowHost.h"
#include "items/windows/StoreWindows.h"
#include "ui/UiServices.h"

namespace orvel {

// Shows the warehouse and the inventory side by side and moves marked things between them. Clicks
// only set marks on cells; an arrow button then gathers the marked slots of one panel into
// SlotList and sends a single request. The cells own no items: each paint of the visible window
// copies the current lists into them, so a change made by the server shows without a separate
// update call.
THobra_WareMenu *Hobra_WareMenu = nullptr;

namespace {

// Slot 0 and missing lists give null, and any holder other than the warehouse reads the bag.
const TThing *ThingOf(std::uint8_t holder, int slot)
{
	TPlayerItems *lists = ItemWindows().Lists;
	if (lists == nullptr || slot < 1 || slot > 50) return nullptr;
	return holder == THobra_WareMenu::kWareHolder ? lists->List(TThingList::Ware, slot) : &lists->Bag(slot);
}

} // namespace

void THobra_WareImage::Draw()
{
	// The base draws first so that the translucent mark lies over the item picture.
	THobra_ItemImage::Draw();
	if (Marked == 0 || !Visible) return;
	const TPoint at = GetScreenPos();
	UiFillRectAlpha(MainSurface(), at.X, at.Y, 32, 32, 0x016CFF, 120);
}

void THobra_WareImage::MouseDown(ShiftState, std::int32_t, std::int32_t)
{
	const ItemWindowContext &c = ItemWindows();
	// The storing ban applies to bag cells alone, so a warehouse cell can be marked whatever its
	// item's flags. An empty bag cell can be marked too, but Refill takes that mark off at the
	// next paint.
	if (HolderKind == THobra_WareMenu::kBagHolder && ItemId != 0 && c.Items != nullptr
	    && (c.Items->GetItemFlags(static_cast<std::uint16_t>(ItemId)) & kNoStoreFlag) != 0) {
		if (c.Host != nullptr) c.Host->Notice("Can't store in warehouse", 1200);
		return;
	}
	Marked = Marked != 0 ? 0 : 1;
}

THobra_WareMenu::THobra_WareMenu()
{
	ClassText = "THobra_WareMenu";
	Setup("Form_Warehouse", 360, 450, 441, 299);
	Visible = false;
	SetBorder(64, 38, 14, 44);
	const auto panel = [this](std::array<THobra_WareImage *, 51> &cells, std::uint8_t holder, std::int32_t left) {
		for (int i = 0; i <= 50; ++i) {
			auto *cell = new THobra_WareImage(this);
			cell->HolderKind = holder;
			cell->SlotNo = i;
			cell->Tag = i;
			// Cell 0 is a hidden filler that lets the index equal the slot number. Slot 7 gives k
			// = 6, so column 1 and row 1: x is 58 in the warehouse panel, 278 in the bag panel,
			// and y is 97.
			const int k = i == 0 ? 0 : i - 1;
			cell->Setup("", left + 36 * (k % 5), 61 + 36 * (k / 5), 36, 36, true, 0, 0, 32, 32);
			cell->Visible = i != 0;
			cells[static_cast<std::size_t>(i)] = cell;
		}
	};
	panel(WareCells, kWareHolder, 22);
	panel(BagCells, kBagHolder, 242);
	// These starting marks do not outlast Open, which clears both panels.
	for (int i = 1; i <= 50; ++i)
		WareCells[static_cast<std::size_t>(i)]->Marked = 1;
	CloseSmallButton = new TJarvo_FixedButton(this);
	CloseSmallButton->Setup("Btn_Close_s_1", Width - 23, 5, 17, 17, true, 0, 0, 17, 17);
	CloseSmallButton->OnMouseUp = [this] { CloseClick(); };
	CloseButton = new TJarvo_FixedButton(this);
	CloseButton->Setup("Btn_Close_1", (Width - 66) / 2 + 1, Height - 44, 70, 25, true, 0, 0, 70, 25);
	CloseButton->SetHint("[ESC]");
	CloseButton->OnMouseUp = [this] { CloseClick(); };
	WithdrawButton = new TJarvo_FixedButton(this);
	WithdrawButton->Setup("btn_Bank_Gold_R", 207, 180, 27, 22, true, 0, 0, 27, 22);
	WithdrawButton->OnMouseUp = [this] { WithdrawClick(); };
	DepositButton = new TJarvo_FixedButton(this);
	DepositButton->Setup("btn_Bank_Gold_L", 206, 99, 27, 22, true, 0, 0, 27, 22);
	DepositButton->OnMouseUp = [this] { DepositClick(); };
}

THobra_WareMenu::~THobra_WareMenu()
{
	// The global is reset only if it still points here, so destroying an older window leaves a
	// newer one reachable.
	if (Hobra_WareMenu == this) Hobra_WareMenu = nullptr;
}

void THobra_WareMenu::ClearMarks()
{
	for (int i = 1; i <= 50; ++i) {
		WareCells[static_cast<std::size_t>(i)]->Marked = 0;
		BagCells[static_cast<std::size_t>(i)]->Marked = 0;
	}
}

void THobra_WareMenu::Open()
{
	TJarvo_Form::Show();
	ClearMarks();
}

void THobra_WareMenu::Toggle()
{
	if (Visible)
		Hide();
	else
		Open();
}

void THobra_WareMenu::CloseClick()
{
	Hide();
	// Resuming events belongs to the close buttons; Toggle hides the window without it.
	StoreHost()->ResumeEvents();
}

void THobra_WareMenu::Refill()
{
	const TFItem *items = ItemWindows().Items;
	// The panels are listed by address so that the loop works on the member arrays and not on
	// copies.
	for (auto *panel : { &WareCells, &BagCells }) {
		for (int i = 1; i <= 50; ++i) {
			THobra_WareImage &cell = *(*panel)[static_cast<std::size_t>(i)];
			const TThing *thing = ThingOf(cell.HolderKind, i);
			if (thing == nullptr) continue;
			// A zero id or a zero count is enough to blank the cell.
			const bool empty = thing->ItemId == 0 || thing->Count == 0;
			cell.PicIndex = empty ? -1 : thing->PicIndex;
			cell.SlotNo = i;
			cell.Count = empty ? 0 : thing->Count;
			cell.Hint = empty || items == nullptr ? std::string {} : thing->GetName(items);
			cell.HasHint = !empty;
			cell.ItemId = empty ? 0 : thing->ItemId;
			cell.Damage = thing->Damage;
			cell.AttrA = thing->AttrA;
			cell.ForgeLevel = thing->ForgeLevel;
			// Dropping the mark with the last piece keeps it from passing to another item that
			// later lands in the slot.
			if (thing->Count == 0) cell.Marked = 0;
		}
	}
}

void THobra_WareMenu::MoveMarked(bool deposit)
{
	SlotList.clear();
	const auto &source = deposit ? BagCells : WareCells;
	for (int i = 1; i <= 50; ++i) {
		const TThing *thing = ThingOf(source[static_cast<std::size_t>(i)]->HolderKind, i);
		// The live list is tested again here, since a marked slot may have been emptied after the
		// last paint.
		if (source[static_cast<std::size_t>(i)]->Marked != 0 && thing != nullptr && thing->ItemId != 0)
			SlotList.push_back(static_cast<std::uint8_t>(i));
	}
	if (!SlotList.empty()) {
		// The slots travel through SlotList and not as an argument, so it must stay filled until
		// Send returns. With bag cells 3 and 7 marked, a deposit sends 23/34 while the list holds
		// 3 and 7.
		if (ItemWindowHost *h = ItemWindows().Host) h->Send(23, deposit ? 34 : 35, 0);
	}
	SlotList.clear();
	// Marks go on both panels, including those on the side that was not moved and those of a
	// request that had nothing to send.
	ClearMarks();
}

void THobra_WareMenu::SetFontColor(TColor Color)
{
	TJarvo_Form::SetFontColor(Color);
	for (int i = 0; i <= 50; ++i) {
		WareCells[static_cast<std::size_t>(i)]->SetFontColor(Color);
		BagCells[static_cast<std::size_t>(i)]->SetFontColor(Color);
	}
}

void THobra_WareMenu::Paint(TJarvo_HInputDevice &Input)
{
	// Refilling comes before the base paint so that this frame already shows the current items; a
	// hidden window skips the work.
	if (Visible) Refill();
	TJarvo_Form::Paint(Input);
}

} // namespace orvel
