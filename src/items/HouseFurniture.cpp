// The house's placed-furniture table and occupancy grids.
#include "items/HouseFurniture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "data/TFItem.h"

namespace orvel {

// Turns raw bytes into furniture records, keeps the placed pieces in a numbered table and mirrors
// those on the floor in byte grids, where a cell holds the piece number or 0 when free.
// StoreRecord and RemoveRecord update table, count and grids together, taking the size from
// Footprint and the cell address from GridByte. The item table has to be set first: without it
// Footprint falls back to a single cell and CanPlaceFurniture refuses. The conversions between
// cells and pixels depend only on the origin.
rPlacedFurnitureRec rPlacedFurnitureRec::From(std::string_view bytes)
{
	rPlacedFurnitureRec r;
	// The smaller length wins: surplus input is dropped, and short input fills only the front of
	// the record.
	std::copy_n(bytes.begin(), std::min(bytes.size(), kSize), r.Bytes.begin());
	return r;
}

rStoredItemRec rStoredItemRec::From(std::string_view bytes)
{
	rStoredItemRec r;
	std::copy_n(bytes.begin(), std::min(bytes.size(), kSize), r.Bytes.begin());
	return r;
}

TItemInstance rStoredItemRec::Instance() const
{
	// Low byte first: bytes 0x34, 0x12 give 0x1234.
	const auto u16 = [this](std::size_t at) { return static_cast<std::uint16_t>(Bytes[at] | Bytes[at + 1] << 8); };
	TItemInstance f;
	f.Damage = Bytes[4];
	f.AttrA = Bytes[5];
	f.ForgeLevel = Bytes[6];
	f.AttrC = u16(11);
	f.SocketItemId = u16(13);
	std::uint64_t bits = 0;
	for (std::size_t i = 0; i < 8; ++i)
		bits |= static_cast<std::uint64_t>(Bytes[15 + i]) << (8 * i);
	// The bit pattern is copied as it stands; an assignment would convert the integer's value
	// instead.
	std::memcpy(&f.ExpireTime, &bits, sizeof bits);
	f.PlusLevel = Bytes[23];
	f.AttrD = Bytes[24];
	f.ModelItemId = u16(25);
	f.ContentItemId = u16(27);
	return f;
}

HouseRect GetHouseLayoutRect(int layout)
{
	static constexpr std::array<HouseRect, 7> rects { { { 29, 38, 44, 50 }, { 29, 32, 44, 50 }, { 29, 27, 44, 50 },
		{ 31, 39, 42, 50 }, { 31, 27, 42, 50 }, { 31, 15, 42, 50 }, { 27, 23, 38, 34 } } };
	return layout >= 1 && layout <= 7 ? rects[static_cast<std::size_t>(layout - 1)] : HouseRect {};
}

void THouseFurniture::Clear()
{
	// The item table, the edges and the origin keep their values.
	records_ = {};
	count_ = 0;
	for (auto &grid : grids_)
		grid.fill(0);
}

rPlacedFurnitureRec &THouseFurniture::Record(int number)
{
	// An out-of-range number lands on record 0 or 130 instead of failing. Writes through this
	// reference bypass the count and the grids.
	return records_[static_cast<std::size_t>(std::clamp(number, 0, kPieces))];
}

const rPlacedFurnitureRec &THouseFurniture::Record(int number) const
{
	return records_[static_cast<std::size_t>(std::clamp(number, 0, kPieces))];
}

void THouseFurniture::StoreRecord(int number, const rPlacedFurnitureRec &record)
{
	if (number < 1 || number > kPieces) return;
	// The count rises only when an empty slot receives an item, so exchanging one piece for
	// another leaves it alone.
	if (records_[static_cast<std::size_t>(number)].ItemId() == 0 && record.ItemId() != 0) ++count_;
	records_[static_cast<std::size_t>(number)] = record;
	// Piece numbers end at 130, so they fit a byte and never collide with kOutside (255).
	if (record.OnGrid()) MarkFootprint(record, static_cast<std::uint8_t>(number), record.Layout());
}

void THouseFurniture::RemoveRecord(int number)
{
	if (number < 1 || number > kPieces) return;
	rPlacedFurnitureRec &r = records_[static_cast<std::size_t>(number)];
	if (r.ItemId() == 0) return;
	// Must precede the reset below, because the footprint is worked out from the record's item,
	// position and facing.
	if (r.OnGrid()) MarkFootprint(r, 0, r.Layout());
	r = {};
	if (count_ > 0) --count_;
}

int THouseFurniture::LinkInto(int number, int container)
{
	if (number < 1 || number > kPieces || container < 1 || container > kPieces) return 0;
	rPlacedFurnitureRec &piece = Record(number);
	rPlacedFurnitureRec &box = Record(container);
	// A box that itself lies in a container is refused, which keeps nesting one level deep here.
	if (piece.ItemId() == 0 || box.ItemId() == 0 || box.Container() != 0) return 0;
	for (int n = 1; n <= 10; ++n) {
		if (box.Child(n) != 0) continue;
		// Both directions of the link are written together. With entries 1 and 2 taken, the piece
		// goes into entry 3 and 3 is returned.
		box.SetChild(n, static_cast<std::uint16_t>(number));
		piece.SetContainer(static_cast<std::uint16_t>(container));
		return n;
	}
	return 0;
}

int THouseFurniture::GridOf(int layout)
{
	switch (layout) {
	case 0:
		return 0;
	case 1:
		return 1;
	case 5:
		return 2;
	case 6:
		return 3;
	default:
		// Layouts without a grid make GridByte return null, so marking skips them and reading
		// gives kOutside.
		return -1;
	}
}

std::uint8_t *THouseFurniture::GridByte(std::int32_t x, std::int32_t y, std::int32_t layer, int layout)
{
	const int grid = GridOf(layout);
	const std::int32_t gx = x - 26, gy = y - 14;
	if (grid < 0 || gx < 1 || gx > kGridX || gy < 1 || gy > kGridY || layer < 1 || layer > kLayers) return nullptr;
	// Index 0 of each axis stays unused. House cell (27, 15) on layer 1 is gx 1, gy 1, giving (1 *
	// 37 + 1) * 6 + 1 = 229.
	return &grids_[static_cast<std::size_t>(grid)]
	              [static_cast<std::size_t>((gx * (kGridY + 1) + gy) * (kLayers + 1) + layer)];
}

std::uint8_t THouseFurniture::GetGridCell(std::int32_t x, std::int32_t y, std::int32_t layer, int layout) const
{
	const std::uint8_t *cell = const_cast<THouseFurniture *>(this)->GridByte(x, y, layer, layout);
	return cell != nullptr ? *cell : kOutside;
}

void THouseFurniture::Footprint(const rPlacedFurnitureRec &record, int &w, int &d, int &h) const
{
	w = d = h = 1;
	if (items_ == nullptr || items_->IndexOfId(record.ItemId()) == 0) return;
	const rItemRec &item = items_->GetItemRecord(record.ItemId());
	// A size of 0 still takes one cell. Sizes {2, 3, 1} give w 3 and d 2; facing 1 turns that into
	// w 2 and d 3.
	w = std::max<int>(1, item.HouseSize[1]);
	d = std::max<int>(1, item.HouseSize[0]);
	h = std::max<int>(1, item.HouseSize[2]);
	if (record.Facing() == 1) std::swap(w, d);
}

void THouseFurniture::MarkFootprint(const rPlacedFurnitureRec &record, std::uint8_t value, int layout)
{
	int w = 1, d = 1, h = 1;
	Footprint(record, w, d, h);
	for (int x = 0; x < w; ++x)
		for (int y = 0; y < d; ++y)
			for (int z = 0; z < h; ++z)
				if (std::uint8_t *cell = GridByte(record.X() + x, record.Y() + y, record.Layer() + z, layout))
					*cell = value;
}

// Mind the polarity: 0 permits placing. A piece already marked on the grid collides with its own
// number, so its mark has to be lifted before testing an overlapping position.
std::uint8_t THouseFurniture::CanPlaceFurniture(const rPlacedFurnitureRec &record) const
{
	if (items_ == nullptr || items_->IndexOfId(record.ItemId()) == 0) return 1;
	int w = 1, d = 1, h = 1;
	Footprint(record, w, d, h);
	for (int x = 0; x < w; ++x)
		for (int y = 0; y < d; ++y)
			if (GetGridCell(record.X() + x, record.Y() + y, record.Layer(), record.Layout()) != 0) return 1;
	return 0;
}

int THouseFurniture::FindFreeSlot() const
{
	if (count_ >= kPieces) return 0;
	for (int n = 1; n <= kPieces; ++n)
		if (records_[static_cast<std::size_t>(n)].ItemId() == 0) return n;
	return 0;
}

void THouseFurniture::SetGridEdge(const HouseRect &rect, int area)
{
	if (area >= 0 && area < static_cast<int>(edges_.size())) edges_[static_cast<std::size_t>(area)] = rect;
}

HouseRect THouseFurniture::GridEdge(int area) const
{
	return area >= 0 && area < static_cast<int>(edges_.size()) ? edges_[static_cast<std::size_t>(area)] : HouseRect {};
}

HousePoint THouseFurniture::CellToPixel(std::int32_t x, std::int32_t y, std::int32_t layer) const
{
	// The -2 puts cell (1, 1) of layer 1 exactly on the origin. With origin (1000, -600), cell (3,
	// 1) gives (1060, -570).
	return { origin_.X + (x - y) * (kCellW / 2), origin_.Y + (x + y - 2) * (kCellH / 2) - (layer - 1) * kCellH };
}

HousePoint THouseFurniture::PixelToCell(std::int32_t mapX, std::int32_t mapY) const
{
	// Cell (x, y) has its top point at CellToPixel; its diamond's centre lies 15 pixels lower.
	const HousePoint o = CellToPixel(0, 0, 1);
	// a equals x - y and b equals x + y at a cell's centre, so half their sum and half their
	// difference recover x and y. For the centre (1060, -555) of cell (3, 1), a is 2 and b is 4,
	// giving 3 and 1.
	const double a = static_cast<double>(mapX - o.X) / (kCellW / 2.0);
	const double b = static_cast<double>(mapY - o.Y - kCellH / 2) / (kCellH / 2.0);
	return { static_cast<std::int32_t>(std::lround((a + b) / 2.0)), static_cast<std::int32_t>(std::lround((b - a) / 2.0)) };
}

bool THouseFurniture::IsDoorBlocked(int number) const
{
	constexpr std::uint16_t kBarrier = 39367;
	if (number < 1 || number > kPieces) return false;
	const rPlacedFurnitureRec &door = records_[static_cast<std::size_t>(number)];
	if (door.ItemId() == 0) return false;
	for (int n = 1; n <= kPieces; ++n) {
		const rPlacedFurnitureRec &r = records_[static_cast<std::size_t>(n)];
		// Skipping the piece's own number keeps a barrier from blocking itself.
		if (n == number || r.ItemId() != kBarrier || !r.OnGrid() || r.Facing() != door.Facing()) continue;
		if (door.Facing() == 0 ? r.Y() == door.Y() : r.X() == door.X()) return true;
	}
	return false;
}

} // namespace orvel
