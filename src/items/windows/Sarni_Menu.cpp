// The item bag windows.
#include "items/windows/Sarni_Menu.h"

#include <algorithm>

#include "base/ByteWriter.h"
#include "data/TFItem.h"
#include "items/Jarvo_item.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/Hobra_ThrowThingNumMenu.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "items/windows/StoreWindowHost.h"
#include "items/windows/StoreWindows.h"
#include "net/BodyReader.h"

namespace orvel {

// Runs the three item bag windows on top of one shared bag record, which holds levels and cell
// contents apart from the windows. User actions (drops, double clicks, right clicks) are checked
// locally and become a request body plus a 23 message; storing, moving and taking out change no
// entry at that point. The entries change when RevBag reads an answer, or when TakeItem uses up
// pieces, and the icons are then redrawn from the record. A window works only after SetupBag has
// matched it to one of these globals and set BagKind; until then Entry gives null and requests are
// refused.
TSarni_Form *ToolsBagForm = nullptr, *MaterialsBagForm = nullptr, *QuestBagForm = nullptr;

TSarni_Form *BagForm(int bag)
{
	switch (bag) {
	case 1:
		return ToolsBagForm;
	case 2:
		return MaterialsBagForm;
	case 3:
		return QuestBagForm;
	default:
		return nullptr;
	}
}

// The function-local static is built on first use and lives until the program ends, so the
// contents survive the closing or destruction of a window.
TBagRecord &PlayerBags()
{
	static TBagRecord record;
	return record;
}

namespace {

struct BagKindRow {
	const char *prefix;
	std::uint8_t holder;
	const char *maxNotice;
};
// Row order is the bag number minus one, since SetupBag reads kBags[bag - 1]; a reordered row
// would give a window another bag's holder kind and picture.
constexpr BagKindRow kBags[] { { "Form_Tools_", 35, "Tools at max size" },
	{ "Form_Materials_", 36, "Materials max size" }, { "Form_Pledges_", 37, "Quest items bar max" } };
// Pixels added to the base height of 125 at levels 0 to 4; level 2, for example, makes a window
// 125 + 67 = 192 high.
constexpr std::int32_t kExtraHeight[] { 0, 34, 67, 101, 135 };
constexpr std::uint16_t kToolItems[] { 30222, 34006, 34031, 34058, 34209, 36002, 36003, 34195, 34025, 37105 };

struct LockText {
	std::uint8_t code;
	const char *text;
};
// CheckSlotLock searches this by code, so gaps are allowed: a code without a row, such as 3, gets
// the general locked text.
constexpr LockText kLockTexts[] { { 1, "Item selected for compounding" }, { 2, "Item selected for trade" },
	{ 4, "Item selected for sale" }, { 5, "Item selected for props keeper" }, { 6, "Item selected for express" },
	{ 9, "Can't do while fishing" }, { 10, "Can't perform during remote control" }, { 11, "Item selected for repair" },
	{ 13, "Item selected for recycling" }, { 32, "Item selected for guild deposit" } };

ItemWindowHost *Host() { return ItemWindows().Host; }

void Notice(std::string_view text, int ms)
{
	if (ItemWindowHost *h = Host()) h->Notice(text, ms);
}

bool CtrlDrag()
{
	const ItemWindowHost *h = Host();
	return h != nullptr && h->CtrlDrag();
}

} // namespace

TSarni_Form::TSarni_Form()
{
	ClassText = "TSarni_Form";
	Setup("", 0, 0, 213, 125);
	Visible = false;
	CloseSmallButton = new TJarvo_FixedButton(this);
	CloseSmallButton->Setup("Btn_Close_s_1", 191, 23, 17, 17, true, 0, 0, 17, 17);
	CloseSmallButton->SetHint("[ESC]");
	CloseSmallButton->OnMouseUp = [this] { Hide(); };
	CloseButton = new TJarvo_FixedButton(this);
	CloseButton->Setup("btn_close_1", 64, 96, 88, 25, true, 0, 0, 88, 25);
	CloseButton->SetHint("[ESC]");
	CloseButton->OnMouseUp = [this] { Hide(); };
	// Twenty-six icons are made so that cell numbers 1 to 25 index the array directly; SetupBag
	// never lays out or shows index 0.
	for (int i = 0; i <= 25; ++i) {
		auto *cell = new THobra_EquipImage(this);
		cell->ClassText = "ItemImage";
		cell->Visible = false;
		Cells[static_cast<std::size_t>(i)] = cell;
	}
}

// Clears a global only if it still points here, so BagForm cannot return a destroyed window, and a
// newer window already stored in the global is left in place.
TSarni_Form::~TSarni_Form()
{
	for (TSarni_Form **global : { &ToolsBagForm, &MaterialsBagForm, &QuestBagForm })
		if (*global == this) *global = nullptr;
}

int TSarni_Form::Level() const { return BagKind == 0 ? 0 : PlayerBags().Levels[static_cast<std::size_t>(BagIndex())]; }

// The single gate to the record for cell numbers coming from the network or the mouse: null means
// the window is not set up or the cell is outside 1 to 25. Cells above the open count still give
// an entry, so callers that care must compare with OpenCells themselves.
BagEntry *TSarni_Form::Entry(int cell)
{
	if (BagKind == 0 || cell < 1 || cell > 25) return nullptr;
	return &PlayerBags().Entries[static_cast<std::size_t>(BagIndex())][static_cast<std::size_t>(cell)];
}

const BagEntry *TSarni_Form::Entry(int cell) const { return const_cast<TSarni_Form *>(this)->Entry(cell); }

// Finds out which bag this window is by comparing itself with the globals, so the global must be
// assigned before the call. It can be run again at any time, and must be after a level change,
// because the height, picture and shown cells all follow from the level.
void TSarni_Form::SetupBag()
{
	const int bag = this == ToolsBagForm ? 1 : this == MaterialsBagForm ? 2 : this == QuestBagForm ? 3 : 0;
	if (bag == 0) return;
	const BagKindRow &row = kBags[bag - 1];
	BagKind = static_cast<std::uint8_t>(bag);
	HolderKind = row.holder;
	PicturePrefix = row.prefix;
	const int level = Level();
	const std::int32_t extra = level >= 0 && level <= 4 ? kExtraHeight[level] : 0;
	Setup(PicturePrefix + std::to_string(std::clamp(level, 0, 4)), Left, Top, 213, 125 + extra);
	// The button keeps 29 pixels from the bottom edge, so it must be placed after the window has
	// its new height; at level 0 that gives 125 - 29 = 96.
	CloseButton->Setup("btn_close_1", 64, Height - 29, 88, 25, true, 0, 0, 88, 25);
	for (int i = 1; i <= 25; ++i) {
		THobra_EquipImage &cell = *Cells[static_cast<std::size_t>(i)];
		if (i > OpenCells()) {
			cell.Visible = false;
			continue;
		}
		// Five cells to a row at a 34 pixel pitch: cell 7 is column 1, row 1, so it lands at 25 +
		// 34 = 59 across and 53 + 34 = 87 down.
		cell.Setup("", 25 + (i - 1) % 5 * 34, 53 + (i - 1) / 5 * 34, 32, 32, true, 0, 0, 32, 32);
		cell.Tag = i;
		cell.SlotNo = i;
		cell.HolderKind = HolderKind;
		cell.DragEnabled = 1;
		cell.OnMouseDown = [this] { BeginDrag(); };
		cell.OnRightMouseUpTag = [this](std::int32_t tag) { RightClickCell(tag); };
		cell.OnDblClickTag = [this](std::int32_t tag) { UseCellItem(tag); };
		cell.Visible = true;
	}
	Request.clear();
}

// Rebuilds the icons from the record and forgets the pending store. Nothing flows the other way,
// so a change made only to an icon's item or count is lost here.
void TSarni_Form::RefreshCells()
{
	for (int i = 1; i <= 25; ++i) {
		const BagEntry *e = Entry(i);
		if (e != nullptr && e->ItemId != 0)
			SetCellIcon(i, e->ItemId, e->Count);
		else
			ClearCellIcon(i);
	}
	PendingCell = PendingSlot = 0;
}

// A zero item or count returns without touching the icon, so emptying a cell has to go through
// ClearCellIcon. Without an item table the icon gets no name and picture index -1.
void TSarni_Form::SetCellIcon(int cell, std::uint16_t itemId, std::uint8_t count)
{
	if (itemId == 0 || count == 0 || cell < 1 || cell > 25) return;
	const TFItem *items = ItemWindows().Items;
	THobra_EquipImage &icon = *Cells[static_cast<std::size_t>(cell)];
	icon.ItemId = itemId;
	icon.Count = count;
	icon.Hint = items != nullptr ? items->GetItemName(itemId) : std::string {};
	icon.HasHint = true;
	icon.PicIndex = items != nullptr ? items->GetItemPicIndex(itemId) : -1;
}

void TSarni_Form::ClearCellIcon(int cell)
{
	if (cell < 1 || cell > 25) return;
	THobra_EquipImage &icon = *Cells[static_cast<std::size_t>(cell)];
	icon.ItemId = 0;
	icon.Count = 0;
	icon.Hint.clear();
	icon.HasHint = false;
	icon.PicIndex = -1;
	icon.ModelItemId = 0;
	icon.DragEnabled = 1;
	// LockCode is not among the fields reset, so a lock on an empty cell outlasts the refresh done
	// by each Draw.
	icon.MarkA = icon.MarkB = icon.MarkC = icon.StallMark = icon.ForageMark = icon.ServiceMark = 0;
}

int TSarni_Form::FindFreeCell() const
{
	for (int i = 1; i <= 25; ++i) {
		const BagEntry *e = Entry(i);
		if (e == nullptr || e->ItemId != 0) continue;
		// The scan runs upwards, so if the first empty entry lies beyond the open cells, no open
		// cell is free and the answer is 0.
		return i <= OpenCells() ? i : 0;
	}
	return 0;
}

// Returns 0 when the cell may be used, -1 for a cell number out of range, and otherwise the lock
// code itself, so callers test for non-zero. A lock equal to allowedState counts as no lock, which
// lets the feature that set it carry on.
int TSarni_Form::CheckSlotLock(int cell, bool showMsg, std::uint8_t allowedState) const
{
	if (cell < 1 || cell > 25) return -1;
	const std::uint8_t code = Cells[static_cast<std::size_t>(cell)]->LockCode;
	if (code == 0 || code == allowedState) return 0;
	if (showMsg) {
		const auto *known = std::ranges::find(kLockTexts, code, &LockText::code);
		const char *text = known != std::end(kLockTexts) ? known->text : "Locked, can't use item";
		// Codes 1 to 10 and 32 stay up for 2000, others for 1000: code 11 (repair) shows for the
		// shorter time, and code 7, which has no text of its own, for the longer.
		Notice(text, (code >= 1 && code <= 10) || code == 32 ? 2000 : 1000);
	}
	return code;
}

// Tests the marks and the weekly limit but not LockCode, which is CheckSlotLock's part;
// UseCellItem needs both. The weekly limit raises its own notice, while a mark fails silently and
// leaves the message to the caller.
bool TSarni_Form::CanUseSlot(int cell) const
{
	if (cell < 1 || cell > 25) return false;
	const THobra_EquipImage &icon = *Cells[static_cast<std::size_t>(cell)];
	for (std::uint8_t m : { icon.MarkA, icon.MarkB, icon.MarkC, icon.StallMark, icon.ForageMark, icon.ServiceMark })
		if (m != 0) return false;
	const BagEntry *e = Entry(cell);
	const StoreWindowHost *s = StoreHost();
	if (e != nullptr && e->ItemId != 0 && s->UsedThisWeek(e->ItemId)) {
		Notice("Can't use this week", 2000);
		return false;
	}
	return true;
}

bool TSarni_Form::IsToolItem(std::uint16_t itemId)
{
	return std::ranges::find(kToolItems, itemId) != std::end(kToolItems);
}

// Tools go by a fixed list of item ids, the other two bags by item class. Without an item table
// the class reads as 0, so Materials and Quest refuse everything while Tools still works.
bool TSarni_Form::StoreRule(std::uint16_t itemId)
{
	const TFItem *items = ItemWindows().Items;
	const int cls = items != nullptr ? items->GetItemClass(itemId) : 0;
	switch (BagKind) {
	case 1:
		if (!IsToolItem(itemId)) return Notice("Can't store in Tools", 1500), false;
		return true;
	case 2:
		if (cls != 31 && !(cls >= 33 && cls <= 38) && cls != 51) return Notice("Can't store in Materials", 1000), false;
		return true;
	case 3:
		if (cls != 21) return Notice("Cant store in Quest item", 1000), false;
		return true;
	default:
		return false;
	}
}

// The second number tells the bags apart: 141, 142 or 143 for BagKind 1 to 3. Operations are 1
// expand, 2 store, 3 take out and 4 move; they are not the selectors RevBag reads. Callers fill
// Request first and refuse BagKind 0.
void TSarni_Form::SendRequest(std::uint8_t operation)
{
	if (ItemWindowHost *h = Host()) h->Send(23, static_cast<std::uint8_t>(140 + BagKind), operation);
}

// Clears Request before any test, so a refused store leaves no old body behind. The inventory lock
// and marks are checked as well as the bag's own rule, and nothing is changed in the record here.
void TSarni_Form::StoreFromInventory(int invSlot, int cell, int count)
{
	const ItemWindowContext &c = ItemWindows();
	Request.clear();
	if (c.Lists == nullptr || c.Things == nullptr || BagKind == 0 || invSlot < 1 || invSlot > 50) return;
	const TThing &thing = c.Lists->Bag(invSlot);
	if (thing.ItemId == 0 || thing.Count == 0) return;
	if (!StoreRule(thing.ItemId)) return;
	if (c.Things->CheckSlotLock(invSlot, true, 0) != 0) return;
	if (!c.Things->CanUseSlot(invSlot)) return Notice("Locked, can't use item", 1000);
	if (cell < 1 || cell > OpenCells()) return;
	const BagEntry *there = Entry(cell);
	// A cell holding another item diverts the store to the first free cell; a cell with the same
	// item takes only what fits in 50, so 10 pieces onto 45 become 5.
	if (there->ItemId != 0 && there->ItemId != thing.ItemId) {
		cell = FindFreeCell();
		if (cell == 0) return;
	} else if (there->ItemId == thing.ItemId && there->Count + count > 50) {
		count = 50 - there->Count;
	}
	PendingCell = static_cast<std::uint32_t>(cell);
	PendingSlot = static_cast<std::uint32_t>(invSlot);
	Request = base::ByteWriter()
	              .U8(static_cast<std::uint8_t>(cell))
	              .U8(static_cast<std::uint8_t>(invSlot))
	              .U8(static_cast<std::uint8_t>(count))
	              .Take();
	SendRequest(2);
}

// Moves the whole stack to a free inventory cell picked here; TakeOutTo is the variant for a
// chosen slot and count.
void TSarni_Form::TakeOut(int cell)
{
	const ItemWindowContext &c = ItemWindows();
	Request.clear();
	const BagEntry *e = Entry(cell);
	if (c.Things == nullptr || e == nullptr || cell > OpenCells() || e->ItemId == 0) return;
	const int slot = c.Things->FindFreeGridCell(10001);
	if (slot == 0) return Notice("No inventory space", 1000);
	Request = base::ByteWriter()
	              .U8(static_cast<std::uint8_t>(cell))
	              .U8(static_cast<std::uint8_t>(slot))
	              .U8(e->Count)
	              .Take();
	SendRequest(3);
}

void TSarni_Form::TakeOutTo(int cell, int invSlot, int count)
{
	const ItemWindowContext &c = ItemWindows();
	Request.clear();
	const BagEntry *e = Entry(cell);
	if (c.Things == nullptr || c.Lists == nullptr || e == nullptr || cell > OpenCells() || e->ItemId == 0 || invSlot < 1
	    || invSlot > 50)
		return;
	const TThing &there = c.Lists->Bag(invSlot);
	// An inventory slot with a different item is swapped for a free one, while the same item is
	// topped up to 50: 5 pieces onto 48 become 2.
	if (there.ItemId != 0 && there.ItemId != e->ItemId) {
		invSlot = c.Things->FindFreeGridCell(10001);
		if (invSlot == 0) return Notice("No inventory space", 1000);
	} else if (there.ItemId == e->ItemId && there.Count + count > 50) {
		count = 50 - there.Count;
	}
	Request = base::ByteWriter()
	              .U8(static_cast<std::uint8_t>(cell))
	              .U8(static_cast<std::uint8_t>(invSlot))
	              .U8(static_cast<std::uint8_t>(count))
	              .Take();
	SendRequest(3);
}

// Checks only the destination cell. The source and the 50 limit are the caller's job, and DropItem
// settles both before it calls.
void TSarni_Form::MoveCell(int fromCell, int toCell, int count)
{
	Request.clear();
	if (BagKind == 0 || toCell < 1 || toCell > OpenCells()) return;
	Request = base::ByteWriter()
	              .U8(static_cast<std::uint8_t>(fromCell))
	              .U8(static_cast<std::uint8_t>(toCell))
	              .U8(static_cast<std::uint8_t>(count))
	              .Take();
	SendRequest(4);
}

void TSarni_Form::Expand(int invSlot)
{
	Request.clear();
	if (BagKind == 0) return;
	if (Level() >= 4) return Notice(kBags[BagIndex()].maxNotice, 1500);
	Request = base::ByteWriter().U8(static_cast<std::uint8_t>(invSlot)).Take();
	SendRequest(1);
}

// Setting BagKind to 0 makes Entry return null and the requests refuse until SetupBag runs again.
// The shared record keeps its contents.
void TSarni_Form::Reset()
{
	BagKind = 0;
	HolderKind = 0;
	for (int i = 1; i <= 25; ++i)
		Cells[static_cast<std::size_t>(i)]->ClearMarkers();
	PendingCell = PendingSlot = 0;
	Request.clear();
}

void TSarni_Form::RevBag(net::BodyReader &body)
{
	const std::uint8_t selector = body.U8(2);
	const auto level = [&] {
		if (BagKind != 0) PlayerBags().Levels[static_cast<std::size_t>(BagIndex())] = body.U8(3);
	};
	switch (selector) {
	case 1:
		// The level can be stored only once BagKind is known, so the first SetupBag identifies the
		// window and the second lays it out at the level just read.
		SetupBag();
		level();
		return SetupBag();
	case 2: {
		// Each entry takes four bytes: cell, two-byte item id, count. The third therefore starts
		// at 3 + 4 * 2 = 11. The length test stops at a cut-off entry, a bad cell number is
		// skipped, and cells not listed keep what they had.
		const std::size_t n = (body.PayloadLength() - 1) / 4;
		for (std::size_t r = 0; r < n; ++r) {
			const std::size_t at = 3 + 4 * r;
			if (at + 3 >= body.Length()) break;
			if (BagEntry *e = Entry(body.U8(at))) *e = { body.U16(at + 1), body.U8(at + 3) };
		}
		return RefreshCells();
	}
	case 3: {
		const int cell = body.U8(3);
		BagEntry *e = Entry(cell);
		if (e == nullptr) return;
		*e = { body.U16(4), body.U8(6) };
		return SetCellIcon(cell, e->ItemId, e->Count);
	}
	case 4: {
		const int cell = body.U8(3), count = body.U8(5);
		BagEntry *e = Entry(cell);
		// Refusing more than the cell holds keeps the byte-sized count from wrapping below zero;
		// removing exactly all of it empties the entry, item id included.
		if (e == nullptr || count > e->Count) return;
		if (e->Count != count) {
			e->Count = static_cast<std::uint8_t>(e->Count - count);
		} else {
			*e = {};
			ClearCellIcon(cell);
		}
		return RefreshCells();
	}
	case 5:
		level();
		SetupBag();
		RefreshCells();
		return Notice("Space extended", 1500);
	case 6: {
		const int from = body.U8(3), to = body.U8(4), count = body.U8(7);
		const std::uint16_t id = body.U16(5);
		BagEntry *a = Entry(from);
		BagEntry *b = Entry(to);
		// Both cells are checked before either is changed, so a refused move leaves no half-done
		// state. The 255 limit is what the one-byte count can hold, not the stack limit of 50 used
		// when asking.
		if (a == nullptr || b == nullptr || count > a->Count || b->Count + count > 255) return;
		if (a->Count != count) {
			a->ItemId = id;
			a->Count = static_cast<std::uint8_t>(a->Count - count);
			SetCellIcon(from, a->ItemId, a->Count);
		} else {
			*a = {};
			ClearCellIcon(from);
		}
		b->ItemId = id;
		b->Count = static_cast<std::uint8_t>(b->Count + count);
		SetCellIcon(to, b->ItemId, b->Count);
		return RefreshCells();
	}
	default:
		return;
	}
}

void TSarni_Form::BeginDrag()
{
	TJarvo_DragItem *drag = ItemWindows().Drag;
	if (drag == nullptr) return;
	// The drag object comes from the shared context, so the drop handler is pointed at this window
	// on each press.
	drag->OnDrop = [this](TJarvo_DragItem &d, TJarvo_GrBasic *target) { DropItem(d, target); };
	drag->OverlayMode = 0;
}

// Accepts only a drag that began on an icon of this bag, then takes out or moves according to the
// target's holder kind. Dropping on a different item sends nothing and just redraws the cells.
void TSarni_Form::DropItem(TJarvo_DragItem &Drag, TJarvo_GrBasic *Target)
{
	const ItemWindowContext &c = ItemWindows();
	if (Drag.ItemId == 0 || !Drag.Visible || c.Lists == nullptr) return;
	auto *source = dynamic_cast<THobra_EquipImage *>(Drag.Source);
	auto *target = dynamic_cast<THobra_ItemImage *>(Target);
	if (source == nullptr || target == nullptr || source->HolderKind != HolderKind || HolderKind == 0) return;
	const int s = source->SlotNo;
	const BagEntry *from = Entry(s);
	if (from == nullptr) return void(Drag.Source = nullptr);
	// Shifts the target back by the whole cells between the icon's corner and the grab point:
	// grabbed at 10 across and 40 down, target 8 becomes 8 - (1 * 5 + 0) = 3. A result of 0 passes
	// the test below, but TakeOutTo and MoveCell refuse it.
	const int drop = target->Tag - (std::max(0, source->GrabY) / 34 * 5 + std::max(0, source->GrabX) / 34);
	if (drop < 0) return;
	const bool intoInventory = target->HolderKind == 1;
	const bool withinBag = target->HolderKind == HolderKind;
	if (CtrlDrag() && (intoInventory || withinBag)) {
		// Each bag has its own pair of menu modes, the first for the inventory and the second for
		// a move within the bag; BagIndex 1 gives 39 and 40.
		const int mode = 35 + 3 * BagIndex() + (intoInventory ? 1 : 2);
		if (Hobra_ThrowThingNumMenu != nullptr)
			Hobra_ThrowThingNumMenu->OpenWithMode(static_cast<std::uint8_t>(mode), source->Tag, target->Tag);
		return;
	}
	if (intoInventory) {
		const TThing &inv = c.Lists->Bag(target->SlotNo);
		if (inv.ItemId != 0 && inv.ItemId != from->ItemId) {
			Drag.Source = nullptr;
			return RefreshCells();
		}
		// With 30 pieces dragged onto 35 of the same item, only 50 - 35 = 15 are asked for and the
		// rest stay in the bag.
		const int count = from->Count + inv.Count <= 50 ? from->Count : 50 - inv.Count;
		TakeOutTo(s, drop, count);
	} else if (withinBag) {
		const BagEntry *onto = Entry(target->Tag);
		if (onto != nullptr && onto->ItemId != 0 && onto->ItemId != from->ItemId) {
			Drag.Source = nullptr;
			return RefreshCells();
		}
		if (target != source && onto != nullptr) {
			const int count = from->Count + onto->Count <= 50 ? from->Count : 50 - onto->Count;
			MoveCell(s, drop, count);
		}
	}
	Drag.Source = nullptr;
}

// Runs from special items to the general case, and the order matters: each special branch returns,
// so UseItem at the end sees only what none of them claimed. The slot passed on is the
// BagSlotNumber form, not the bare cell number.
void TSarni_Form::UseCellItem(int cell)
{
	const ItemWindowContext &c = ItemWindows();
	StoreWindowHost *s = StoreHost();
	if (c.Host == nullptr || c.Items == nullptr || c.Things == nullptr) return;
	ItemWindowHost &h = *c.Host;
	if (CheckSlotLock(cell, true, 0) != 0) return;
	if (!CanUseSlot(cell)) return Notice("Locked, can't use item", 2000);
	const BagEntry *e = Entry(cell);
	if (e == nullptr || e->ItemId == 0 || c.Items->IndexOfId(e->ItemId) == 0) return;
	const std::uint16_t id = e->ItemId;
	const int slot = BagSlotNumber(BagKind, cell);
	const ItemWindowPlayer p = h.Player();
	const StorePlayer player = s->Player();
	if (!p.InBattle && id == 30222) {
		if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->Hide();
		return void(h.HandTo(ItemHandOff::PhotoBook, slot, 0));
	}
	if (p.InBattle && (c.Items->GetItemFlags(id) & 0x100) != 0 && id != 34006 && id != 34195)
		return Notice("Can't use here", 1000);
	if (id == 34031) return void(h.HandTo(ItemHandOff::RobotStyle, slot, 0));
	if (const std::uint8_t grade = c.Items->GetSubKindKGrade(id); grade != 0) {
		if (player.AnyStall()) return Notice("Close stall before fishing", 2000);
		// The bag's own cell tests above decide; the inventory slot of the same number has
		// nothing to do with the rod.
		if (s->Fishing()) return s->CancelFishing();
		s->StartFishing(grade, slot);
		Hide();
		if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->Hide();
		return;
	}
	if (c.Items->IsSubKindI(id)) {
		if (p.InVehicle) return Notice("In vehicle, cant use remote", 1500);
		if (player.AnyStall()) return Notice("Close stall to perform this", 2000);
		s->SetRemoteSlot(slot);
		h.Send(23, 76, 0);
		h.HandTo(ItemHandOff::RemoteControlItem, slot, 0);
		if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->Hide();
		return;
	}
	if (id == 34006 || id == 34195) {
		h.HandTo(ItemHandOff::Gps, slot, id);
		return Hide();
	}
	if (id == 34619) {
		h.HandTo(ItemHandOff::Transfusion, slot, 0);
		if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->Hide();
		return;
	}
	if (id == 36002 || id == 36003) {
		const FieldHouseUse use = CheckFieldHouseUse(id, [this] { HouseConfirmOk(); });
		// The confirmation handler reads RememberedCell later, so the cell is kept when the player
		// is asked. Only GoesOn continues to the normal use below.
		if (use == FieldHouseUse::Asked) RememberedCell = static_cast<std::uint32_t>(cell);
		if (use != FieldHouseUse::GoesOn) return;
	}
	if (p.InBattle) return Hide();
	const int partnerNo = Jarvo_EquipForm2 != nullptr ? Jarvo_EquipForm2->PartnerNo : 0;
	c.Things->UseItem(slot, 1, partnerNo, 0, false);
}

void TSarni_Form::HouseConfirmOk()
{
	const ItemWindowContext &c = ItemWindows();
	if (c.Things == nullptr || RememberedCell < 1 || RememberedCell > 50) return;
	const int partnerNo = Jarvo_EquipForm2 != nullptr ? Jarvo_EquipForm2->PartnerNo : 0;
	c.Things->UseItem(BagSlotNumber(BagKind, static_cast<int>(RememberedCell)), 1, partnerNo, 0, false);
}

void TSarni_Form::RightClickCell(int cell)
{
	const ItemWindowContext &c = ItemWindows();
	StoreWindowHost *s = StoreHost();
	const BagEntry *e = Entry(cell);
	if (c.Items == nullptr || e == nullptr || e->ItemId == 0) return;
	const int slot = BagSlotNumber(BagKind, cell);
	if (c.Items->IsSubKindI(e->ItemId)) {
		// The item whose slot is driving auto play is not moved out; the click stops the play, and
		// a further click can then take the item.
		if (s->AutoPlayRunning() && s->RemoteSlot() == slot) return s->StopAutoPlay();
		return TakeOut(cell);
	}
	if (c.Items->GetSubKindKGrade(e->ItemId) != 0 && Cells[static_cast<std::size_t>(cell)]->LockCode == 9) {
		Cells[static_cast<std::size_t>(cell)]->LockCode = 0;
		return s->CancelFishing();
	}
	// A true result means the click has been dealt with as a house; otherwise the item is taken
	// out like any other.
	if (c.Items->IsClass27(e->ItemId) && TakeHouseBack(e->ItemId, cell + 50)) return;
	TakeOut(cell);
}

void TSarni_Form::Show()
{
	PendingCell = PendingSlot = 0;
	Request.clear();
	RefreshCells();
	if (const TJarvo_EquipForm2 *equip = Jarvo_EquipForm2) {
		// Sits to the left of the equipment window, or to its right when that would leave the
		// screen: at 400 with width 213 it goes to 187, at 100 it flips over. Top is filled in
		// only while it is 0, so a later height is kept.
		Left = equip->Left - Width < 0 ? equip->Left + equip->Width : equip->Left - Width;
		if (Top == 0) Top = equip->Top;
	}
	TJarvo_FixedForm::Show();
}

void TSarni_Form::Draw()
{
	TJarvo_FixedForm::Draw();
	RefreshCells();
}

int SarniBagWindows::CellCount(int bag) const
{
	const TSarni_Form *form = BagForm(bag);
	return form != nullptr ? form->OpenCells() : 0;
}

// Reads through the window, so it answers 0 for a bag whose window is absent or not yet set up,
// even if the record holds items; TakeItem has no such condition.
std::uint16_t SarniBagWindows::CellItem(int bag, int cell) const
{
	const TSarni_Form *form = BagForm(bag);
	const BagEntry *e = form != nullptr ? form->Entry(cell) : nullptr;
	return e != nullptr ? e->ItemId : 0;
}

int SarniBagWindows::CellCount(int bag, int cell) const
{
	const TSarni_Form *form = BagForm(bag);
	const BagEntry *e = form != nullptr ? form->Entry(cell) : nullptr;
	return e != nullptr ? e->Count : 0;
}

bool SarniBagWindows::CanUseSlot(int bag, int cell) const
{
	const TSarni_Form *form = BagForm(bag);
	return form != nullptr && form->CanUseSlot(cell);
}

// Takes up to n pieces across several stacks in cell order and returns how many it got, which may
// be fewer. For n = 10 with stacks of 6 and 7, it empties the first and leaves 3 in the second.
int SarniBagWindows::TakeItem(int bag, std::uint16_t itemId, int n)
{
	// The bag record holds the pieces whether or not its window was ever set up.
	if (bag < 1 || bag > 3 || itemId == 0) return 0;
	int taken = 0;
	for (BagEntry &e : PlayerBags().Entries[static_cast<std::size_t>(bag - 1)]) {
		if (taken >= n) break;
		if (e.ItemId != itemId || e.Count == 0) continue;
		const int take = std::min<int>(e.Count, n - taken);
		e.Count = static_cast<std::uint8_t>(e.Count - take);
		if (e.Count == 0) e = {};
		taken += take;
	}
	if (TSarni_Form *form = BagForm(bag); taken != 0 && form != nullptr) form->RefreshCells();
	return taken;
}

} // namespace orvel
