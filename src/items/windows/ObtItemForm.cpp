// The extra-store take-out window.
#include "items/windows/ObtItemForm.h"

#include <algorithm>
#include <cmath>

#include "base/ByteWriter.h"
#include "data/TFItem.h"
#include "items/Zello_ItemGrid.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "items/windows/StoreWindowHost.h"
#include "items/windows/StoreWindows.h"
#include "net/BodyReader.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"

namespace orvel {

// A local copy of the player's extra store is kept in Entries and shown as a list, from which
// take-out requests are sent. Rows and the list's lines are built together from the entries in
// use, so a line number leads through Rows to an entry number. A click on a row selects the entry
// and shows the choice buttons beside the pointer. Sending a request does not change the copy:
// entries change when the server's messages arrive in RevStore, which then refreshes the rows.
TObtItemForm *ObtItemForm = nullptr;

namespace {

// Decides whether an addition goes unannounced during the given game. Games 6 and 37 are quiet for
// a single addition but not for several at once.
bool QuietGame(int game, bool several)
{
	const int one[] { 6, 8, 10, 19, 30, 37 };
	const int many[] { 8, 10, 19, 30 };
	return several ? std::ranges::find(many, game) != std::end(many) : std::ranges::find(one, game) != std::end(one);
}

bool ValidEntry(int entry) { return entry >= 1 && entry <= TObtItemForm::kEntries; }

// A row's picture: the item's footprint part of its icon in a 34 x 34 box, scaled down by
// one factor when a side is larger, with the count on it.
TTreeNodeRec RowRecord(const ExtraStoreRow &row, const TFItem *items, std::uint16_t itemId)
{
	TTreeNodeRec rec;
	InitTreeNodeRec(rec);
	// Without an icon or the item table the row gets the freshly initialised record, with no
	// picture set.
	if (row.Pic < 0 || items == nullptr) return rec;
	TNodePicture &pic = rec.Pictures[0];
	pic.PicIndex = row.Pic;
	pic.PicWidth = UiPicWidth(row.Pic);
	pic.PicHeight = UiPicHeight(row.Pic);
	pic.BoxWidth = pic.BoxHeight = 34;
	pic.Number = static_cast<std::uint8_t>(row.Count);
	pic.ShowNumber = true;
	const rItemRec &rec2 = items->GetItemRecord(itemId);
	// A footprint of 0 is raised to 1, so the sizes below are never zero or negative.
	const int w = std::max<int>(1, rec2.BagCellsAcross), h = std::max<int>(1, rec2.BagCellsDown);
	if (w * h > 1) {
		// Cells are 32 wide with 2 between them: an item of 2 by 3 cells takes 66 by 100. The
		// scale is then 34 / 100, which draws it at 22 by 34.
		const std::int32_t fw = 32 * w + 2 * (w - 1), fh = 32 * h + 2 * (h - 1);
		// Centres the footprint within the icon. An icon 100 wide with a footprint of 66 starts at
		// 49 - 33 = 16, and an icon too small for its footprint starts at 0.
		const std::int32_t sx = std::max(0, (pic.PicWidth - 2) / 2 - fw / 2);
		const std::int32_t sy = std::max(0, (pic.PicHeight - 2) / 2 - fh / 2);
		pic.SrcRect = { sx, sy, sx + fw, sy + fh };
		const double factor = std::min(1.0, 34.0 / std::max(fw, fh));
		pic.DestRect = { 0, 0, static_cast<std::int32_t>(std::lround(fw * factor)),
			static_cast<std::int32_t>(std::lround(fh * factor)) };
	}
	return rec;
}

} // namespace

TObtItemForm::TObtItemForm()
{
	ClassText = "TObtItemForm";
	Setup("Form_MakeThing_1", ScreenWidth - 288, 50, 288, 449);
	Visible = false;
	ObtainPic = UiPicIndex("Icon_ObtainItem");
	DepotHintPic = UiPicIndex("Icon_DepotHint");
	// The list first, so the choice buttons shown over it take the pointer.
	List = new TZello_ImgListItem(this);
	List->SetFontColor(0xFFFFFF);
	List->SetLineHeight(32);
	List->SetBounds(22, 79, 225, 338);
	List->TextOffsetX = 75 - 2; // the name beside the picture
	List->TextOffsetY = 3;
	List->SetSelectPicture("Icon_BlueNet32x32_1");
	// Left and right clicks share this handler. Unused entries get no line, so the line must be
	// translated through Rows: the first line may well be entry 5.
	const auto rowClick = [this](std::int32_t line) {
		if (line < 0 || line >= static_cast<std::int32_t>(Rows.size())) return;
		const TJarvo_HInputDevice *input = List->Handler != nullptr ? List->Handler->InputDevice : nullptr;
		RowClick(Rows[static_cast<std::size_t>(line)].Entry, input != nullptr ? input->X : 0,
		    input != nullptr ? input->Y : 0);
	};
	List->OnSelect = rowClick;
	List->OnRightClick = rowClick;
	ScrollBar = new TJarvo_ScrollButton(this);
	ScrollBar->Setup("Rail_H5", 255, 90, 17, 310, true, 0, 0, 17, 310);
	ScrollBar->SetThumbPicture("bar_H4", 0, 0, 11, 17);
	ScrollBar->SetCapSizes(7, 16);
	ScrollBar->FocusCandidate = false;
	List->SetScrollBar(ScrollBar);
	List->SetHeight(338);
	UpArrow = StoreButton(this, "Btn_ArrowUp_3", 255, 73, 17, 17);
	UpArrow->OnMouseUp = [this] { List->ScrollUp(); };
	DownArrow = StoreButton(this, "Btn_ArrowDn_3", 255, 400, 17, 17);
	DownArrow->OnMouseUp = [this] { List->ScrollDown(); };
	GetButton = StoreButton(this, "Btn_ToGet", 0, 0, 88, 25);
	GetButton->OnMouseUp = [this] { GetClick(); };
	GetAllOfItemButton = StoreButton(this, "Btn_ToGet2", 0, 0, 88, 25);
	GetAllOfItemButton->OnMouseUp = [this] { GetAllOfItemClick(); };
	CancelButton = StoreButton(this, "Btn_Cancel_6", 0, 0, 88, 25);
	CancelButton->OnMouseUp = [this] { CancelClick(); };
	// The three choice buttons start hidden and without a useful position, which RowClick gives
	// them.
	HideChoiceButtons();
	GetEverythingButton = StoreButton(this, "Btn_AllToGet", 185, 46, 74, 21);
	GetEverythingButton->OnMouseUp = [this] { GetEverythingClick(); };
	CloseButton = StoreButton(this, "Btn_Close_1", (Width - 88) / 2 + 3, Height - 22, 88, 25);
	CloseButton->OnMouseUp = [this] { Hide(); };
	CloseSmallButton = StoreButton(this, "Btn_Close_s_1", 265, 24, 17, 17);
	CloseSmallButton->OnMouseUp = [this] { Hide(); };
}

TObtItemForm::~TObtItemForm()
{
	if (ObtItemForm == this) ObtItemForm = nullptr;
}

std::uint8_t TObtItemForm::CountFreeEntries() const
{
	// Index 0 of Entries is never a real entry, so the count starts one further on. The largest
	// result, 200, fits the 8-bit return value.
	return static_cast<std::uint8_t>(
	    std::count_if(Entries.begin() + 1, Entries.end(), [](const ExtraStoreEntry &e) { return e.ItemId == 0; }));
}

void TObtItemForm::ClearRows()
{
	// Both are emptied together, because a line number is also used as an index into Rows.
	Rows.clear();
	List->Clear();
}

void TObtItemForm::Clear()
{
	HasEntries = 0;
	ClearRows();
	Entries.fill({});
}

void TObtItemForm::Rebuild()
{
	HasEntries = 0;
	ClearRows();
	for (int entry = 1; entry <= kEntries; ++entry) {
		// A copy is taken because AddRow writes to the same element of Entries.
		const ExtraStoreEntry e = Entries[static_cast<std::size_t>(entry)];
		if (e.ItemId == 0 || e.Count == 0) continue;
		HasEntries = 1;
		AddRow(entry, e.ItemId, e.Count % 100);
	}
	// When nothing is left to take out, the window closes itself.
	if (HasEntries == 0) Hide();
}

// Stores the entry and also appends its row, so calling it for an entry that is already listed
// would show that entry twice. Rebuild therefore clears the rows first.
void TObtItemForm::AddRow(int entry, std::uint16_t itemId, int count)
{
	if (!ValidEntry(entry)) return;
	Entries[static_cast<std::size_t>(entry)] = { itemId, static_cast<std::uint8_t>(count) };
	const TFItem *items = ItemWindows().Items;
	ExtraStoreRow row;
	row.Entry = entry;
	row.Count = count;
	if (items != nullptr) {
		row.Name = items->GetItemName(itemId).substr(0, 66);
		row.Pic = ItemIconPicture(*items, itemId);
	}
	// The count before the insertion is the index of the new line, and the record has to be set on
	// that same line.
	const std::int32_t line = List->GetCount();
	List->Insert(row.Name, line, {}, std::to_string(entry));
	List->SetRecord(RowRecord(row, items, itemId), line);
	Rows.push_back(std::move(row));
}

int TObtItemForm::FreeInventoryCells() const
{
	const TJarvo_EquipForm2 *equip = Jarvo_EquipForm2;
	// Without the equipment window no cell counts as free, so the bulk take-outs stop with their
	// notice.
	if (equip == nullptr) return 0;
	int free = 0;
	for (int cell = 1; cell <= 50; ++cell)
		if (equip->ItemGrid.Cell(cell).Anchor == 0) ++free;
	return free;
}

// Items with a bag kind are tried against the inventory grid, and those without one need a free
// furniture slot. Nothing is reserved, so the answer holds only for the current state of the grid.
TObtItemForm::Fit TObtItemForm::CheckFits(std::uint16_t itemId, int count) const
{
	const ItemWindowContext &c = ItemWindows();
	const TJarvo_EquipForm2 *equip = Jarvo_EquipForm2;
	if (c.Items == nullptr || equip == nullptr) return NoInventorySpace;
	if (c.Items->GetBagKind(itemId) != 0) {
		// The trial runs on a scratch copy, since adding the item to the real grid would show
		// something the server has not yet handed over.
		TZello_ItemGrid scratch(c.Items, 50, 50);
		equip->ItemGrid.CopyTo(&scratch);
		int at = 0;
		// A partial fit is refused: if 20 of 30 pieces find room, the entry does not fit.
		if (scratch.AddItem(itemId, count, at) < count) return NoInventorySpace;
		return Fits;
	}
	const StoreWindowHost *s = StoreHost();
	return s->FurnitureSlotFree() ? Fits : NoFurniturePlace;
}

// Makes the entry current and writes its request, which SendSelected relies on. The caller must
// pass a number from 1 to 200, as it is not checked here. Entry 5 with item 300 and count 20 gives
// the bytes 5, 44, 1, 20.
void TObtItemForm::Select(int entry)
{
	Selected = entry;
	const ExtraStoreEntry e = Entries[static_cast<std::size_t>(entry)];
	RequestText = base::ByteWriter().U8(static_cast<std::uint8_t>(entry)).U16(e.ItemId).U8(e.Count % 100).Take();
}

void TObtItemForm::SendSelected()
{
	if (ItemWindowHost *h = ItemWindows().Host) h->Send(80, 21, 0);
}

void TObtItemForm::HideChoiceButtons()
{
	GetButton->Visible = false;
	GetAllOfItemButton->Visible = false;
	CancelButton->Visible = false;
}

void TObtItemForm::RowClick(int entry, std::int32_t pointerX, std::int32_t pointerY)
{
	const TFItem *items = ItemWindows().Items;
	if (!ValidEntry(entry) || items == nullptr) return;
	// An entry whose item the table does not know cannot be selected.
	if (items->IndexOfId(Entries[static_cast<std::size_t>(entry)].ItemId) == 0) return;
	Select(entry);
	const TPoint at = GetScreenPos();
	// The pointer is in screen coordinates and the buttons are placed relative to the form: with
	// the pointer at 700 and the form at 500, they start at 220.
	const std::int32_t left = pointerX - at.X + 20;
	// The offsets of 50, 25 and 0 stack the three buttons, each 25 high, in one column without
	// gaps.
	GetButton->SetPosition(left, pointerY - at.Y - 50);
	GetAllOfItemButton->SetPosition(left, pointerY - at.Y - 25);
	CancelButton->SetPosition(left, pointerY - at.Y);
	GetButton->Visible = GetAllOfItemButton->Visible = CancelButton->Visible = true;
}

void TObtItemForm::GetClick()
{
	ItemWindowHost *h = ItemWindows().Host;
	if (h == nullptr || !ValidEntry(Selected)) return;
	const ExtraStoreEntry e = Entries[static_cast<std::size_t>(Selected)];
	switch (CheckFits(e.ItemId, e.Count % 100)) {
	case Fits:
		// The entry stays in the list after the send. Its row goes when the removal, sub-code 22,
		// arrives.
		SendSelected();
		HideChoiceButtons();
		return;
	case NoInventorySpace:
		return h->Notice("No inventory space", 1500);
	case NoFurniturePlace:
		return h->Notice("Funiture is full", 1500);
	}
}

void TObtItemForm::GetAllOfItemClick()
{
	const ItemWindowContext &c = ItemWindows();
	if (c.Host == nullptr || c.Items == nullptr || !ValidEntry(Selected)) return;
	// The id is read before Selected is reset, because it is what the loop searches for.
	const std::uint16_t id = Entries[static_cast<std::size_t>(Selected)].ItemId;
	if (id == 0) return;
	Selected = 0;
	int free = FreeInventoryCells();
	if (free == 0) return c.Host->Notice("No inventory space", 1500);
	for (int entry = 1; entry <= kEntries; ++entry) {
		const ExtraStoreEntry e = Entries[static_cast<std::size_t>(entry)];
		if (e.ItemId != id) continue;
		// This loop does not alter the grid, so CheckFits judges every entry against the same free
		// space. The local counter makes up for that: with 3 free cells and 5 unstackable entries,
		// three requests go out and the fourth entry ends the loop.
		if (CheckFits(e.ItemId, e.Count % 100) != Fits || free <= 0) break;
		Select(entry);
		SendSelected();
		if (!c.Items->IsStackable(id)) --free;
	}
	HideChoiceButtons();
}

void TObtItemForm::GetEverythingClick()
{
	ItemWindowHost *h = ItemWindows().Host;
	if (h == nullptr) return;
	Selected = 0;
	int free = FreeInventoryCells();
	if (free == 0) return h->Notice("No inventory space", 1500);
	bool found = false;
	for (int entry = 1; entry <= kEntries; ++entry) {
		const ExtraStoreEntry e = Entries[static_cast<std::size_t>(entry)];
		if (e.ItemId == 0 || e.Count == 0) continue;
		found = true;
		// The first entry that does not fit ends the run with a notice. Requests already sent for
		// earlier entries stand.
		if (CheckFits(e.ItemId, e.Count % 100) != Fits || free <= 0) return h->Notice("No inventory space", 1500);
		Select(entry);
		SendSelected();
		// Each entry is charged one cell here, stackable or not, which is stricter than the count
		// in GetAllOfItemClick.
		--free;
	}
	if (!found) h->Notice("Nothing to withdraw", 1500);
}

void TObtItemForm::CancelClick() { HideChoiceButtons(); }

void TObtItemForm::Announce(std::uint16_t itemId, int count, bool quiet)
{
	if (quiet) {
		Quiet = 1;
		return;
	}
	StoreWindowHost *s = StoreHost();
	const TFItem *items = ItemWindows().Items;
	const std::string text
	    = "Added to Extra " + std::to_string(count) + " pcs " + (items != nullptr ? items->GetItemName(itemId) : "");
	// This one item is announced as a chat line, all others as a timed notice with a sound.
	if (itemId == 35069)
		s->ChatLine(text, 0, 10);
	else
		s->SecondNotice(text, 1300, "sound\\wav0152.wav");
}

void TObtItemForm::RevStore(net::BodyReader &body)
{
	const StoreWindowHost *s = StoreHost();
	const int game = s->Minigame();
	switch (body.SubCode()) {
	case 21: {
		Clear();
		// The announced count is capped at the number of entries, and the length check in the loop
		// also stops at a body that ends early. Records of 4 bytes start at offset 3, so a body of
		// 9 bytes yields one record, as the second would need byte 10.
		const int n = std::min<int>(body.U8(2), kEntries);
		for (int r = 0; r < n; ++r) {
			const std::size_t at = 3 + 4 * static_cast<std::size_t>(r);
			if (at + 3 >= body.Length()) break;
			const int entry = body.U8(at);
			const std::uint16_t id = body.U16(at + 1);
			const int count = body.U8(at + 3);
			if (id == 0 || count == 0 || !ValidEntry(entry)) continue;
			HasEntries = 1;
			// Counts are kept, shown and asked for modulo 100.
			AddRow(entry, id, count % 100);
		}
		// The rows were already added one by one, so no Rebuild follows, and an empty list does
		// not hide the window here.
		return;
	}
	case 22: {
		const std::uint16_t id = body.U16(2);
		const int count = body.U8(4), entry = body.U8(5);
		if (!ValidEntry(entry)) return;
		ExtraStoreEntry &e = Entries[static_cast<std::size_t>(entry)];
		if (e.ItemId != id || e.Count != count) return;
		// Clearing through the reference empties the entry itself. Rebuild then drops its row and
		// hides the window if it was the last.
		e = {};
		return Rebuild();
	}
	case 23: {
		const std::uint16_t id = body.U16(2);
		const int count = body.U8(4), entry = body.U8(5);
		// An addition is accepted only into an unused entry, so it cannot replace an item that is
		// still held there.
		if (!ValidEntry(entry) || Entries[static_cast<std::size_t>(entry)].ItemId != 0) return;
		Entries[static_cast<std::size_t>(entry)] = { id, static_cast<std::uint8_t>(count % 100) };
		Announce(id, count, QuietGame(game, false));
		return Rebuild();
	}
	case 24: {
		const std::uint16_t id = body.U16(2);
		const int n = body.U8(4);
		// The pairs of entry and count start at offset 5 and the total follows them: with 3 pairs
		// they fill bytes 5 to 10 and the total is byte 11.
		const std::size_t totalAt = 5 + 2 * static_cast<std::size_t>(n);
		for (std::size_t at = 5; at < totalAt && at + 1 < body.Length(); at += 2) {
			const int entry = body.U8(at);
			if (!ValidEntry(entry)) break;
			ExtraStoreEntry &e = Entries[static_cast<std::size_t>(entry)];
			// An entry may be unused or already hold the same item, in which case its count is
			// replaced and not added to. A different item ends the loop, and pairs stored before
			// it remain.
			if (e.ItemId != 0 && e.ItemId != id) break;
			e = { id, static_cast<std::uint8_t>(body.U8(at + 1) % 100) };
		}
		// If the body ends before the total, 0 is announced instead of reading past the end.
		const int total = totalAt < body.Length() ? body.U8(totalAt) : 0;
		Announce(id, total, QuietGame(game, true));
		return Rebuild();
	}
	case 25:
		if (ItemWindowHost *h = ItemWindows().Host) h->Notice("Unable to get, you are not the owner", 1500);
		return;
	default:
		return;
	}
}

void TObtItemForm::Draw()
{
	TJarvo_Form::Draw();
	const TPoint at = GetScreenPos();
	// A negative index means there is no picture to draw. The offsets are relative to the form, so
	// both pictures move with it.
	if (ObtainPic >= 0) UiDrawPic(ObtainPic, at.X + 36, at.Y + 23);
	if (DepotHintPic >= 0) UiDrawPic(DepotHintPic, at.X + 15, at.Y + 45);
}

} // namespace orvel
