// The pack window.
#include "items/windows/Zello_MiniThingGridForm.h"

#include <algorithm>

#include "data/TFItem.h"
#include "items/Jarvo_item.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/Hobra_ThrowThingNumMenu.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "items/windows/PackLayout.h"
#include "items/windows/StoreWindows.h"
#include "items/windows/Zello_ItemGridForm.h"
#include "net/BodyReader.h"
#include "ui/UiServices.h"

namespace orvel {

// Keeps the pack in two forms: Things holds the stacks, and Grid holds the cells they occupy,
// rebuilt from Things by Refresh when the visible window paints. A drag runs from BeginDrag
// through DropItem to WithdrawItem or MoveInPack, which check the move, fill Pending and send a
// sub code. The request methods leave Things and Grid unchanged; the contents change when the
// server's answer reaches RevPack. Until SetupPackLayout has run, one row counts as open, and
// OpenCells limits the requests to that row.
TZello_MiniThingGridForm *Zello_MiniThingGridForm = nullptr;

// Does nothing while no pack window exists, so a size that arrives earlier is not kept for a later
// window.
void SetupPackLayout(std::uint8_t packSize)
{
	if (Zello_MiniThingGridForm != nullptr) Zello_MiniThingGridForm->SetupPackLayout(packSize);
}

namespace {

constexpr std::uint8_t kPackHolder = 15;
constexpr std::size_t kRecordBytes = 32;

// Indexed by pack size - 1. The close button has to move with the picture, because its height
// grows with the number of rows.
struct PackPicture {
	const char *name;
	std::int32_t height, closeTop;
};
constexpr PackPicture kPackPictures[] { { "Form_pack1", 132, 96 }, { "Form_pack2", 159, 130 },
	{ "Form_pack3", 192, 163 }, { "Form_pack4", 226, 197 }, { "Form_pack5", 260, 231 } };

bool CtrlHeld()
{
	const ItemWindowHost *h = ItemWindows().Host;
	return h != nullptr && h->CtrlDrag();
}

} // namespace

TZello_MiniThingGridForm::TZello_MiniThingGridForm()
    : Grid(nullptr, 50, kCells)
{
	ClassText = "TZello_MiniThingGridForm";
	Setup("Form_pack1", ScreenWidth - 207, 100, 207, 259);
	Visible = false;
	// The item table is taken once, here, and nothing else in the class sets it again, so
	// ItemWindows().Items has to be ready before the window is built.
	Grid.SetItemTable(ItemWindows().Items);
	RestrainPic = UiPicIndex("Panel_RestrainBank_1");
	CloseButton = new TJarvo_FixedButton(this);
	CloseButton->Setup("Btn_Close_1", 64, 96, 88, 25, true, 0, 0, 88, 25);
	CloseButton->OnMouseUp = [this] { Hide(); };
	CloseSmallButton = new TJarvo_FixedButton(this);
	CloseSmallButton->Setup("Btn_Close_s_1", 191, 23, 17, 17, true, 0, 0, 17, 17);
	CloseSmallButton->OnMouseUp = [this] { Hide(); };
	// The index equals the cell number, and cells sit 34 pixels apart, five to a row: cell 7 has
	// row 1 and column 1, so it lies at 59, 86. Entry 0 gets an image too, so no pointer in Cells
	// is null, but it has no handlers and stays hidden.
	for (int i = 0; i <= kCells; ++i) {
		auto *cell = new THobra_EquipImage(this);
		cell->ClassText = "ItemImage";
		cell->SetPlace(kPackHolder, 255);
		const int row = i == 0 ? 0 : (i - 1) / 5;
		const int column = i == 0 ? 0 : (i - 1) % 5;
		cell->Setup("", 25 + 34 * column, 52 + 34 * row, 32, 32, true, 0, 0, 32, 32);
		cell->Tag = i;
		cell->Visible = false;
		if (i > 0) {
			cell->OnMouseDown = [this] { BeginDrag(); };
			cell->OnRightMouseDownTag = [this](std::int32_t tag) { TakeOutStack(tag); };
		}
		Cells[static_cast<std::size_t>(i)] = cell;
		Things[static_cast<std::size_t>(i)].SlotNo = static_cast<std::uint8_t>(i);
	}
}

TZello_MiniThingGridForm::~TZello_MiniThingGridForm()
{
	// The check keeps the pointer intact when the window being destroyed is not the one it names.
	if (Zello_MiniThingGridForm == this) Zello_MiniThingGridForm = nullptr;
}

// A size outside 1 to 5 is ignored and the former layout stays. Size 3, for example, sets the last
// row to 2, takes Form_pack3 with the close button at 163, and shows cells 1 to 15.
void TZello_MiniThingGridForm::SetupPackLayout(std::uint8_t size)
{
	if (size < 1 || size > 5) return;
	PackSize = size;
	// Items find no room in the closed rows.
	Grid.SetLastRow(static_cast<std::uint8_t>(size - 1));
	const PackPicture &pic = kPackPictures[size - 1];
	Setup(pic.name, Left, Top, 213, pic.height);
	CloseButton->SetPosition(64, pic.closeTop);
	for (int i = 1; i <= kCells; ++i)
		Cells[static_cast<std::size_t>(i)]->Visible = i <= OpenCells();
}

// A cell qualifies only if the whole count fits there; a partial fit counts as none. If 20 are
// asked for and a cell takes 12, the neighbours are tried when tryOther is set, otherwise the
// result is 0.
int TZello_MiniThingGridForm::Placement(
    const TZello_ItemGrid &grid, int rows, int cell, std::uint16_t itemId, int count, int ignore, bool tryOther) const
{
	if (grid.CountAddable(cell, itemId, count, ignore) == count) return cell;
	if (!tryOther) return 0;
	for (int direction = 1; direction <= 9; ++direction) {
		if (direction == 5) continue;
		const int n = NeighbourCell(cell, rows, direction);
		if (n != 0 && grid.CountAddable(n, itemId, count, ignore) == count) return n;
	}
	return 0;
}

// Hands over the sub code but no operands. Those stand in Pending, so a caller has to fill it
// first.
void TZello_MiniThingGridForm::Send(std::uint8_t sub)
{
	if (ItemWindowHost *h = ItemWindows().Host) h->Send(68, sub, 0);
}

void TZello_MiniThingGridForm::PutItem(int invSlot, int packCell, int count, bool tryOther)
{
	const ItemWindowContext &c = ItemWindows();
	if (c.Lists == nullptr || invSlot < 1 || invSlot > 50 || packCell < 1 || packCell > OpenCells() || count <= 0)
		return;
	const TThing &from = c.Lists->Bag(invSlot);
	const int cell = Placement(Grid, 5, packCell, from.ItemId, count, 0, tryOther);
	// The neighbour search covers five rows whatever the pack size, so its result is tested
	// against the open cells: with PackSize 2, OpenCells() is 10 and cell 11 is refused.
	if (cell == 0 || cell > OpenCells()) return;
	// Written before the last checks, so Pending can describe a move that was then refused and not
	// sent.
	Pending = { static_cast<std::uint8_t>(invSlot), static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(count) };
	const TThing &to = Things[static_cast<std::size_t>(cell)];
	if (from.Count < count || to.Count + count > 50 || Grid.CountAddable(cell, from.ItemId, count, 0) != count) return;
	// A tactics bag whose AttrH is not zero may not go into the pack; the player gets a notice
	// instead of a request being sent.
	if (TFItem::IsTacticsBag(from.ItemId) && from.AttrH != 0) {
		if (c.Host != nullptr && c.Items != nullptr)
			c.Host->ShortNotice("Clear and close " + c.Items->GetItemName(from.ItemId), 1500);
		return;
	}
	Send(3);
}

void TZello_MiniThingGridForm::MoveInPack(int from, int to, int count, bool tryOther)
{
	if (from < 1 || from > OpenCells() || to < 1 || to > OpenCells() || count <= 0) return;
	const TThing &source = Things[static_cast<std::size_t>(from)];
	// The source cell is passed as the one to ignore, so that the stack being moved does not block
	// its own new place when the two overlap.
	const int cell = Placement(Grid, 5, to, source.ItemId, count, from, tryOther);
	if (cell == 0 || cell > OpenCells()) return;
	Pending = { static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(count) };
	if (source.Count < count) return;
	Send(2);
}

// Source counts come from Things, but room is looked for in the equipment window's inventory grid,
// so both windows must exist. The target stack may not grow past 50: 30 onto 25 is refused here,
// which is why DropItem cuts the amount beforehand.
void TZello_MiniThingGridForm::WithdrawItem(int packCell, int invCell, int count, bool tryOther)
{
	const ItemWindowContext &c = ItemWindows();
	const TJarvo_EquipForm2 *equip = Jarvo_EquipForm2;
	if (c.Lists == nullptr || equip == nullptr || packCell < 1 || packCell > OpenCells() || invCell < 1 || invCell > 50
	    || count <= 0)
		return;
	const TThing &source = Things[static_cast<std::size_t>(packCell)];
	const int cell = Placement(equip->ItemGrid, 10, invCell, source.ItemId, count, 0, tryOther);
	if (cell == 0) return;
	Pending
	    = { static_cast<std::uint8_t>(packCell), static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(count) };
	if (source.Count < count || c.Lists->Bag(cell).Count + count > 50
	    || equip->ItemGrid.CountAddable(cell, source.ItemId, count, 0) != count)
		return;
	Send(1);
}

void TZello_MiniThingGridForm::TakeOutStack(int cell)
{
	const ItemWindowContext &c = ItemWindows();
	if (c.Things == nullptr || c.Host == nullptr || cell < 1 || cell > kCells || cell > OpenCells()) return;
	if (c.Things->FindFreeGridCell(10001) == 0) return c.Host->Notice("No inventory space", 1000);
	// Only the first field is set; the other two keep whatever an earlier request left in them.
	Pending.first = static_cast<std::uint8_t>(cell);
	Send(4);
}

// Grid goes first: if it refuses, Things is left untouched. The result is true only if the stack
// gave up exactly the count asked for.
bool TZello_MiniThingGridForm::RemoveFromPack(int cell, int count)
{
	if (cell < 1 || cell > kCells) return false;
	if (!Grid.RemoveItem(cell, count)) return false;
	return Things[static_cast<std::size_t>(cell)].DecCount(count) == count;
}

void TZello_MiniThingGridForm::AddToPack(int cell, const TThing &item, int count)
{
	if (cell < 1 || cell > kCells || count <= 0) return;
	const ItemWindowContext &c = ItemWindows();
	TThing &to = Things[static_cast<std::size_t>(cell)];
	to.AddItem(c.Items, nullptr, 0, item.ItemId, count, item.Instance());
	int at = cell;
	Grid.AddItem(item.ItemId, count, at);
}

void TZello_MiniThingGridForm::MovePackItem(int from, int to, int count)
{
	if (from < 1 || from > kCells) return;
	// A copy, not a reference: taking the whole stack away may empty the entry, and AddToPack
	// still needs its item id and instance data.
	const TThing copy = Things[static_cast<std::size_t>(from)];
	RemoveFromPack(from, count);
	AddToPack(to, copy, count);
}

// Also hides the cells, so SetupPackLayout has to run again to show the open ones.
void TZello_MiniThingGridForm::ClearAll()
{
	for (int i = 1; i <= kCells; ++i) {
		Things[static_cast<std::size_t>(i)].Clear();
		THobra_EquipImage &cell = *Cells[static_cast<std::size_t>(i)];
		cell.ClearMarkers();
		cell.ItemId = 0;
		cell.Count = 0;
		cell.Hint.clear();
		cell.ModelItemId = 0;
		cell.PicIndex = -1;
		cell.Visible = false;
	}
	Grid.Clear();
}

// Replaces the whole contents, as Things is emptied before the records are read. Grid is only
// cleared here; the next Refresh fills it from Things.
void TZello_MiniThingGridForm::RevContents(net::BodyReader &body)
{
	const ItemWindowContext &c = ItemWindows();
	for (auto &thing : Things)
		thing.Clear();
	Grid.Clear();
	// Records start at offset 2 and a partial one at the end is dropped by the division: a payload
	// length of 70 gives 69 / 32 = 2 records, at 2 and 34.
	const std::size_t records = (body.PayloadLength() - 1) / kRecordBytes;
	for (std::size_t r = 0; r < records; ++r) {
		const std::size_t at = 2 + r * kRecordBytes;
		const int cell = body.U8(at);
		// A cell number above 25 ends the reading, and the records before it stay in place.
		if (cell > kCells) break;
		// Entry 0 is no cell of the pack: such a record is skipped.
		if (cell == 0) continue;
		// The offsets fill the 32 bytes without a gap, from the cell at 0, item id at 1 and count
		// at 3 to AttrG at 31. Widening one field shifts all that follow and changes kRecordBytes.
		TItemInstance fields;
		fields.Damage = body.U8(at + 4);
		fields.AttrA = body.U8(at + 5);
		fields.ForgeLevel = body.U8(at + 6);
		fields.AttrB = body.I32(at + 7);
		fields.AttrC = body.U16(at + 11);
		fields.SocketItemId = body.U16(at + 13);
		fields.ExpireTime = body.F64(at + 15);
		fields.PlusLevel = body.U8(at + 23);
		fields.AttrD = body.U8(at + 24);
		fields.ModelItemId = body.U16(at + 25);
		fields.ContentItemId = body.U16(at + 27);
		fields.AttrE = body.U8(at + 29);
		fields.AttrF = body.U8(at + 30);
		fields.AttrG = body.U8(at + 31);
		TThing &thing = Things[static_cast<std::size_t>(cell)];
		thing.AddItem(c.Items, nullptr, 0, body.U16(at + 1), body.U8(at + 3), fields);
		thing.AttrG = fields.AttrG;
	}
}

void TZello_MiniThingGridForm::RevPack(net::BodyReader &body)
{
	const ItemWindowContext &c = ItemWindows();
	const std::uint8_t sub = body.SubCode();
	// Answers 1 to 3 confirm the requests with the same sub codes. Sub 4 differs by direction:
	// sent, it asks to take out a stack; received, it carries the full contents.
	switch (sub) {
	case 1: {
		const int cell = body.U8(2), inv = body.U8(3), count = body.U8(4);
		if (cell < 1 || cell > kCells || c.Lists == nullptr) return;
		const TThing copy = Things[static_cast<std::size_t>(cell)];
		RemoveFromPack(cell, count);
		c.Lists->AddBagItem(copy.ItemId, count, copy.Instance(), inv);
		return;
	}
	case 2:
		return MovePackItem(body.U8(2), body.U8(3), body.U8(4));
	case 3: {
		const int inv = body.U8(2), cell = body.U8(3), count = body.U8(4);
		if (inv < 1 || inv > 50 || c.Lists == nullptr) return;
		// Copied before the decrease, which may empty the bag slot the item data comes from.
		const TThing copy = c.Lists->Bag(inv);
		c.Lists->DecBagItem(inv, count);
		return AddToPack(cell, copy, count);
	}
	case 4:
		return RevContents(body);
	case 9:
		return Show();
	case 10: {
		const int cell = body.U8(2);
		if (cell >= 1 && cell <= kCells) RemoveFromPack(cell, Things[static_cast<std::size_t>(cell)].Count);
		return;
	}
	default:
		return;
	}
}

void TZello_MiniThingGridForm::Refresh()
{
	const ItemWindowContext &c = ItemWindows();
	Grid.Clear();
	for (int i = 1; i <= kCells; ++i) {
		const TThing &thing = Things[static_cast<std::size_t>(i)];
		ShowThingInCell(*Cells[static_cast<std::size_t>(i)], thing, i, c.Items, CellFields::Full);
		if (thing.ItemId != 0 && thing.Count != 0) {
			// A separate variable keeps the loop counter out of the call's reach.
			int at = i;
			Grid.AddItem(thing.ItemId, thing.Count, at);
		}
	}
}

// The drag object is shared through ItemWindows(), so the drop handler is installed at each press;
// otherwise a drop could still go to the handler set before.
void TZello_MiniThingGridForm::BeginDrag()
{
	TJarvo_DragItem *drag = ItemWindows().Drag;
	if (drag == nullptr) return;
	drag->OnDrop = [this](TJarvo_DragItem &d, TJarvo_GrBasic *target) { DropItem(d, target); };
	drag->OverlayMode = 0;
}

void TZello_MiniThingGridForm::DropItem(TJarvo_DragItem &Drag, TJarvo_GrBasic *Target)
{
	// Clears the drag source on every way out of this method, the early returns included.
	struct ClearSource {
		TJarvo_DragItem &drag;
		~ClearSource() { drag.Source = nullptr; }
	} clear { Drag };
	const ItemWindowContext &c = ItemWindows();
	if (Drag.ItemId == 0 || !Drag.Visible || c.Lists == nullptr || c.Host == nullptr) return;
	auto *source = dynamic_cast<THobra_EquipImage *>(Drag.Source);
	auto *target = dynamic_cast<THobra_EquipImage *>(Target);
	if (source == nullptr || target == nullptr || source->HolderKind != kPackHolder) return;
	const int from = source->Tag;
	if (from < 1 || from > kCells) return;
	const TThing &packed = Things[static_cast<std::size_t>(from)];
	if (target->HolderKind == 47) return void(c.Host->HandTo(ItemHandOff::ChangeSetPack, from, target->Tag));
	if (target->HolderKind == 1) {
		const TThing &inv = c.Lists->Bag(target->SlotNo);
		if (inv.ItemId != 0 && inv.ItemId != packed.ItemId) return;
		if (CtrlHeld()) {
			if (Hobra_ThrowThingNumMenu != nullptr) Hobra_ThrowThingNumMenu->OpenWithMode(12, from, target->Tag);
			return;
		}
		const int anchor = DropAnchor(target->Tag, source->GrabX, source->GrabY);
		if (anchor < 0) return;
		// Cuts the amount to what the target stack can still hold: 30 onto 35 moves 15. A full
		// target gives 0, which WithdrawItem refuses.
		const int amount = packed.Count + inv.Count > 50 ? 50 - inv.Count : packed.Count;
		return WithdrawItem(from, anchor, amount, true);
	}
	if (target->HolderKind == kPackHolder) {
		const ItemWindowPlayer player = c.Host->Player();
		if (!player.PackDepositAllowed) return c.Host->Notice("This inv for withdraw only", 2000);
		int cell = target->Tag;
		if (cell < 1 || cell > kCells) return;
		const TThing &onto = Things[static_cast<std::size_t>(cell)];
		if (onto.ItemId != 0 && onto.ItemId != packed.ItemId) return;
		if (CtrlHeld()) {
			if (Hobra_ThrowThingNumMenu != nullptr) Hobra_ThrowThingNumMenu->OpenWithMode(14, from, cell);
			return;
		}
		// Dropped on itself: the cell under the pointer inside the dragged icon.
		if (target == source) {
			const TPoint at = source->GetScreenPos();
			// Integer division must come before the multiplication by 5. From cell 6, a pointer 40
			// down and 5 right gives 6 + 1 * 5 + 0 = 11.
			cell = from + (c.Host->PointerY() - at.Y) / 34 * 5 + (c.Host->PointerX() - at.X) / 34;
		}
		const int anchor = DropAnchor(cell, source->GrabX, source->GrabY);
		if (anchor < 0 || anchor == from || anchor > kCells) return;
		// Tests for room for a single piece, leaving out the dragged stack, before the amount is
		// worked out.
		if (Grid.CountAddable(anchor, packed.ItemId, 1, from) < 1) return;
		const TThing &dest = Things[static_cast<std::size_t>(anchor)];
		const int amount = packed.Count + dest.Count > 50 ? 50 - dest.Count : packed.Count;
		return MoveInPack(from, anchor, amount, true);
	}
}

void TZello_MiniThingGridForm::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	TJarvo_FixedForm::Paint(Input);
	// Things may have changed since the last paint, so cells and Grid are brought up to date here;
	// a hidden window skips this.
	Refresh();
}

void TZello_MiniThingGridForm::Draw()
{
	TJarvo_GrBasic::Draw();
	const ItemWindowContext &c = ItemWindows();
	const TPoint at = GetScreenPos();
	if (c.Host != nullptr && !c.Host->Player().PackDepositAllowed && RestrainPic >= 0)
		UiDrawPic(RestrainPic, at.X + 23, at.Y + 52);
	for (int i = 1; i <= kCells; ++i) {
		const THobra_EquipImage &cell = *Cells[static_cast<std::size_t>(i)];
		const TThing &thing = Things[static_cast<std::size_t>(i)];
		if (!cell.Visible || thing.ItemId == 0 || thing.Count == 0) continue;
		const TGridSize size = Grid.GetItemSize(thing.ItemId, c.Items);
		// Frames are for things covering two or more cells, up to 5 by 5. A 1 by 1 thing gets
		// none.
		if (size.Width * size.Height < 2 || size.Width > 5 || size.Height > 5) continue;
		const std::int32_t frame = GridFramePics().At(1, size.Width, size.Height);
		if (frame >= 0) UiDrawPic(frame, at.X + cell.Left, at.Y + cell.Top);
	}
}

} // namespace orvel
