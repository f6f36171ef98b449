// The bank cells and their replies.
#include "items/Kestu_BankThing.h"

#include <stdexcept>

#include "data/TFItem.h"
#include "items/ItemHost.h"
#include "items/Kestu_ThingLists.h"
#include "net/BodyReader.h"
#include "platform/TextCodec.h"

namespace orvel {

namespace {

// Keeps the player's 50 bank cells in step with the server's replies. Some replies name a cell,
// while the add and remove replies name only an item, so the cells are searched for here. Either
// way pieces enter a cell through AddItem and leave it through DecCount, and MarkAnchor stamps or
// clears the cells the item covers. FindFreeCell relies on those marks. MarkAnchor takes the
// footprint from the cell's ItemId, so it has to run while the cell still names its item.
constexpr int kBankCells = 50;
// Upper bound on the placing and removing loops, so they end even if the count never reaches 0.
constexpr int kBankPasses = 2501;

// The game's own words: "the bank's items are at their limit, no more can be added".
constexpr char kBankFull[] = "錢莊物品己達上限,無法再新增";

// A bank record's instance fields from its cell byte on (30/1, 30/4).
TItemInstance BankRecordFields(net::BodyReader &body, std::size_t at)
{
	// Bytes at to at + 3 (cell, item, count) are read by the callers. AttrG is not filled here;
	// RevBankList reads it itself from at + 29.
	TItemInstance f;
	f.Damage = body.U8(at + 4);
	f.AttrA = body.U8(at + 5);
	f.ForgeLevel = body.U8(at + 6);
	f.SocketItemId = body.U16(at + 7);
	f.ExpireTime = body.F64(at + 9);
	f.PlusLevel = body.U8(at + 17);
	f.AttrD = body.U8(at + 18);
	f.ModelItemId = body.U16(at + 19);
	f.AttrB = body.I32(at + 21);
	f.AttrC = body.U16(at + 25);
	f.ContentItemId = body.U16(at + 27);
	return f;
}

} // namespace

// Returns how many pieces went in, which may be fewer than NewCount. A filled cell is not compared
// with NewId, so the caller must pass an empty cell or one holding the same item.
std::uint8_t TBankThing::AddItem(
    const TFItem *items, const TItemPictures *pictures, std::uint16_t NewId, int NewCount, const TItemInstance &f)
{
	if (Count == 0 && NewCount >= 1) {
		PicIndex = ItemIconPicIndex(items, pictures, NewId, 0);
		ItemId = NewId;
	}
	// Without an item table each item counts as unstackable: the cell holds one piece with all its
	// own fields, and the answer is 1 whatever NewCount says.
	if (items == nullptr || !items->IsStackable(NewId)) {
		Count = 1;
		Damage = f.Damage;
		AttrA = f.AttrA;
		ForgeLevel = f.ForgeLevel;
		SocketItemId = f.SocketItemId;
		ExpireTime = f.ExpireTime;
		PlusLevel = f.PlusLevel;
		AttrD = f.AttrD;
		ModelItemId = f.ModelItemId;
		AttrB = f.AttrB;
		AttrC = f.AttrC;
		ContentItemId = f.ContentItemId;
		AttrG = f.AttrG;
		return 1;
	}
	// One stack has one set of fields, so the per-piece values are zeroed and the newest AttrB,
	// AttrC and AttrG apply to the whole stack.
	Damage = AttrA = ForgeLevel = PlusLevel = AttrD = 0;
	SocketItemId = ModelItemId = ContentItemId = 0;
	ExpireTime = 0;
	AttrB = f.AttrB;
	AttrC = f.AttrC;
	AttrG = f.AttrG;
	if (Count + NewCount < 50) {
		Count = static_cast<std::uint8_t>(Count + NewCount);
		return static_cast<std::uint8_t>(NewCount);
	}
	// The stack is filled up to 50 and the rest is left to the caller: 45 held and 10 offered
	// gives 5 taken.
	const int taken = 50 - Count;
	Count = 50;
	return static_cast<std::uint8_t>(taken < 0 ? 0 : taken);
}

// Returns the pieces really taken: 3 from a cell of 10 leaves 7 and answers 3, but 10 from a cell
// of 3 empties it and answers 3.
std::uint8_t TBankThing::DecCount(int N)
{
	std::uint8_t taken = 0;
	if (Count - N > 0) {
		Count = static_cast<std::uint8_t>(Count - N);
		taken = static_cast<std::uint8_t>(N);
	} else {
		taken = Count;
		Count = 0;
	}
	if (Count == 0) {
		ItemId = 0;
		PicIndex = -1;
	}
	return taken;
}

std::string TBankThing::GetName(const TFItem *items) const
{
	if (items == nullptr || items->IndexOfId(ItemId) == 0) return {};
	return items->GetItemName(ItemId);
}

std::pair<int, int> TBankThingManage::Footprint(std::uint16_t ItemId) const
{
	if (items_ == nullptr) return { 1, 1 };
	const rItemRec &rec = items_->GetItemRecord(ItemId);
	// A width or height of 0 counts as 1, as in the bag's grid.
	return { rec.BagCellsAcross == 0 ? 1 : rec.BagCellsAcross, rec.BagCellsDown == 0 ? 1 : rec.BagCellsDown };
}

// Returns the lowest matching cell, or 0 for none, as cells count from 1. NotFull passes over
// stacks that already hold 50.
int TBankThingManage::FindItemSlot(std::uint16_t ItemId, bool NotFull) const
{
	for (int cell = 1; cell <= kBankCells; ++cell) {
		const TBankThing &c = player_.BankCell(cell);
		if (c.Count > 0 && c.ItemId == ItemId && (!NotFull || c.Count < 50)) return cell;
	}
	return 0;
}

int TBankThingManage::FindFreeCell(std::uint16_t ItemId) const
{
	const auto [w, h] = Footprint(ItemId);
	for (int c = 1; c <= kBankCells; ++c) {
		// The fifth column comes out as column 0 of the next row: cell 5 gives column 0, row 2,
		// and (2 - 1) * 5 + 0 is 5 again. Such a cell has no neighbour to its right, so wider
		// items skip it.
		const int col = c % 5;
		const int row = c / 5 + 1;
		if (col == 0 && w > 1) continue;
		if (c / 5 == 9 && h > 1) continue;
		bool refused = false;
		for (int r = row; r <= row + h - 1 && !refused; ++r) {
			for (int x = col; x <= col + w - 1 && !refused; ++x) {
				// Cell 50 works out as column 0 of row 11, so it needs its own exception from the
				// row limit, and only a 1 by 1 item gets it.
				if (x > 5 || (r > 10 && !(c == 50 && w == 1 && h == 1))) {
					refused = true;
					break;
				}
				const int tested = (r - 1) * 5 + x;
				if (tested < 1 || tested > kBankCells) {
					refused = true;
					break;
				}
				const TBankThing &cell = player_.BankCell(tested);
				// Both tests are needed: a cell covered by a larger neighbour has no ItemId of its
				// own, only the anchor mark.
				refused = cell.ItemId != 0 || cell.AnchorSlot != 0;
			}
		}
		if (!refused) return c;
	}
	return 0;
}

// Writes s, or 0 when clearing, into each cell of the footprint. A 2 by 2 item at cell 7 (column
// 2, row 2) marks cells 7, 8, 12 and 13.
void TBankThingManage::MarkAnchor(int s, bool set)
{
	if (s < 1 || s > kBankCells) return;
	const auto mark = static_cast<std::uint8_t>(set ? s : 0);
	player_.BankCell(s).AnchorSlot = mark;
	const std::uint16_t id = player_.BankCell(s).ItemId;
	const auto [w, h] = Footprint(id);
	if (w == 1 && h == 1) return;
	const int col = s % 5;
	const int row = s / 5 + 1;
	for (int r = row; r <= row + h - 1; ++r) {
		for (int c = col; c <= col + w - 1; ++c) {
			const int covered = (r - 1) * 5 + c;
			if (covered >= 1 && covered <= kBankCells) player_.BankCell(covered).AnchorSlot = mark;
		}
	}
}

// With a stack of 45 present, 70 stackable pieces go in as 5, then 50 and 15 into free cells. When
// no cell is found the player is told and the remaining pieces are dropped.
void TBankThingManage::AddBankItem(std::uint16_t ItemId, int Count, const TItemInstance &fields)
{
	const bool stackable = items_ != nullptr && items_->IsStackable(ItemId);
	for (int pass = 0; pass < kBankPasses && Count > 0; ++pass) {
		int cell = stackable ? FindItemSlot(ItemId, true) : 0;
		if (cell == 0) cell = FindFreeCell(ItemId);
		if (cell == 0) {
			host_.Notice(platform::Utf8ToBig5(kBankFull), 2000);
			return;
		}
		const int taken = player_.BankCell(cell).AddItem(items_, &host_, ItemId, Count, fields);
		MarkAnchor(cell, true);
		// A cell that took nothing would be found again on the next pass, so the loop stops.
		if (taken <= 0) return;
		Count -= taken;
	}
}

void TBankThingManage::RemoveBankItem(std::uint16_t ItemId, int Count)
{
	// Works through the cells in rising order: taking 60 from stacks of 50 and 20 empties the
	// first and leaves 10 in the second.
	for (int pass = 0; pass < kBankPasses && Count > 0; ++pass) {
		const int cell = FindItemSlot(ItemId, false);
		if (cell == 0) return;
		// The marks go before the cell forgets which item covered them.
		MarkAnchor(cell, false);
		Count -= player_.BankCell(cell).DecCount(Count);
	}
}

void TBankThingManage::RevBankList(net::BodyReader &body)
{
	// AddItem adds to what a stack already holds, so the old contents must go before the full list
	// is applied.
	for (int cell = 1; cell <= kBankCells; ++cell)
		player_.BankCell(cell).Clear();
	// Two bytes of head, then 30 per record; a body of 62 bytes holds 2 records, and a trailing
	// part of a record is ignored.
	const std::size_t records = body.Length() < 2 ? 0 : (body.Length() - 2) / 30;
	for (std::size_t r = 0; r < records; ++r) {
		const std::size_t at = 2 + r * 30;
		const std::uint8_t cell = body.U8(at);
		const std::uint16_t itemId = body.U16(at + 1);
		const std::uint8_t count = body.U8(at + 3);
		TItemInstance fields = BankRecordFields(body, at);
		fields.AttrG = body.U8(at + 29);
		// A cell past the bank stops here, keeping the records applied before it.
		net::CheckRange(cell, 1, kBankCells, "bank cell");
		player_.BankCell(cell).AddItem(items_, &host_, itemId, count, fields);
		player_.BankCell(cell).SlotNo = cell;
		MarkAnchor(cell, true);
	}
}

// This body has no cell number and puts ContentItemId before AttrB, so BankRecordFields does not
// fit it.
void TBankThingManage::RevAddBankItem(net::BodyReader &body)
{
	TItemInstance f;
	const std::uint16_t itemId = body.U16(2);
	const std::uint8_t count = body.U8(4);
	f.Damage = body.U8(5);
	f.AttrA = body.U8(6);
	f.ForgeLevel = body.U8(7);
	f.SocketItemId = body.U16(8);
	f.ExpireTime = body.F64(10);
	f.PlusLevel = body.U8(18);
	f.AttrD = body.U8(19);
	f.ModelItemId = body.U16(20);
	f.ContentItemId = body.U16(22);
	f.AttrB = body.I32(24);
	f.AttrC = body.U16(28);
	AddBankItem(itemId, count, f);
}

void TBankThingManage::RevRemoveBankItems(net::BodyReader &body)
{
	const std::uint16_t itemId = body.U16(2);
	const std::uint8_t count = body.U8(4);
	RemoveBankItem(itemId, count);
}

void TBankThingManage::RevBankItemAt(net::BodyReader &body)
{
	const std::uint8_t cell = body.U8(2);
	const std::uint16_t itemId = body.U16(3);
	const std::uint8_t count = body.U8(5);
	const TItemInstance fields = BankRecordFields(body, 2);
	net::CheckRange(cell, 1, kBankCells, "bank cell");
	// A stack that could take only part of the count keeps that part, but its marks are not
	// written.
	if (player_.BankCell(cell).AddItem(items_, &host_, itemId, count, fields) == count) MarkAnchor(cell, true);
}

void TBankThingManage::RevTakeFromCell(net::BodyReader &body)
{
	const std::uint8_t cell = body.U8(2);
	const std::uint8_t count = body.U8(3);
	net::CheckRange(cell, 1, kBankCells, "bank cell");
	TBankThing &c = player_.BankCell(cell);
	const std::uint16_t id = c.ItemId;
	// If the cell held fewer pieces than asked for, it is empty by now and the marks stay as they
	// were.
	if (c.DecCount(count) != count) return;
	// The footprint is the item's, which an emptied cell no longer names.
	c.ItemId = id;
	MarkAnchor(cell, false);
	if (c.Count == 0) c.ItemId = 0;
}

// Taking 50 empties a cell, since AddItem never raises one above 50.
void TBankThingManage::RevEmptyBank(net::BodyReader &)
{
	// The anchor marks stay: the emptied cells of a large item are skipped by a placement
	// until the next full load (30/1) sets the marks again.
	for (int cell = 1; cell <= kBankCells; ++cell)
		player_.BankCell(cell).DecCount(50);
}

} // namespace orvel
