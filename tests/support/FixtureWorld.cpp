// Writers of the scene map's packs for tests.
#include "support/FixtureWorld.h"

#include <utility>

namespace orvel::test {

namespace {

// Serialises map, wem and swm descriptions into entry bytes. Each public function fills its own
// FixtureBytes in file order and ends with Take, which moves the buffer out. Lists are preceded by
// a count taken from their real size, so a list must fit its count field: 255 items for a byte,
// 65535 for 16 bits.
class FixtureBytes {
public:
	void U8(std::uint32_t v) { out_.push_back(static_cast<char>(v & 0xFF)); }
	void U16(std::uint32_t v)
	{
		// Low byte first: 0x1234 is stored as 34 12, and U32 builds on this with its low half
		// first.
		U8(v);
		U8(v >> 8);
	}
	void U32(std::uint32_t v)
	{
		U16(v);
		U16(v >> 16);
	}
	// The cast keeps the bit pattern, so -1 becomes four FF bytes.
	void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
	void I16(std::int16_t v) { U16(static_cast<std::uint16_t>(v)); }
	std::string Take() { return std::move(out_); }

private:
	std::string out_;
};

} // namespace

std::string MapEntryBytes(const MapEntrySpec &spec)
{
	FixtureBytes b;
	b.I32(spec.width);
	b.I32(spec.height);
	b.U8(static_cast<std::uint32_t>(spec.placements.size()));
	for (const MapPlacementSpec &p : spec.placements) {
		b.U16(p.picNo);
		b.U16(p.x);
		b.U16(p.y);
	}
	b.U16(spec.cols);
	b.U16(spec.rows);
	// The default 35 by 25 grid makes 875 cell bytes, however many cells the description holds;
	// short lists are topped up with fill and extra cells are not written.
	const std::size_t cellCount = std::size_t { spec.cols } * spec.rows;
	for (std::size_t i = 0; i < cellCount; ++i)
		b.U8(i < spec.cells.size() ? spec.cells[i] : spec.fill);
	b.U16(static_cast<std::uint32_t>(spec.soundAreas.size()));
	for (const MapSoundAreaSpec &a : spec.soundAreas) {
		b.U16(a.cellX);
		b.U16(a.cellY);
		b.U8(a.soundNo);
		b.U8(a.range);
	}
	b.U16(static_cast<std::uint32_t>(spec.groundObjs.size()));
	for (const MapGroundObjSpec &g : spec.groundObjs) {
		b.I32(g.objNo);
		b.I16(g.x);
		b.I16(g.y);
	}
	b.U8(spec.reserved1);
	b.U8(spec.reserved2);
	b.U8(static_cast<std::uint32_t>(spec.regions.size()));
	for (const MapRegionSpec &r : spec.regions) {
		b.U8(r.regionNo);
		b.U16(r.left);
		b.U16(r.top);
		b.U16(r.right);
		b.U16(r.bottom);
	}
	// The length byte is followed by a fixed nine-byte field: "Town" gives 4, its four letters and
	// five zeros. Keep labels to nine characters so that length and text agree.
	b.U8(static_cast<std::uint32_t>(spec.label.size()));
	for (std::size_t i = 0; i < 9; ++i)
		b.U8(i < spec.label.size() ? static_cast<std::uint8_t>(spec.label[i]) : 0);
	b.I32(spec.reserved3);
	b.I32(spec.reserved4);
	b.U8(spec.keyR);
	b.U8(spec.keyG);
	b.U8(spec.keyB);
	// In mode 0 without layoutBlock the entry ends at the key colour, with not even a mode byte
	// after it.
	if (spec.layoutMode != 0 || spec.layoutBlock) {
		b.U8(spec.layoutMode);
		b.U8(spec.layoutRows);
		b.U8(spec.layoutCols);
		for (std::size_t i = 0; i < std::size_t { spec.layoutRows } * spec.layoutCols; ++i) {
			const MapLayoutCellSpec cell = i < spec.layoutCells.size() ? spec.layoutCells[i] : MapLayoutCellSpec {};
			b.U16(cell.floorNo);
			b.U16(cell.objNo);
			b.U8(cell.floorLetter);
			b.U8(cell.objOffset);
			b.U8(cell.objLetter);
			b.I32(cell.depth);
		}
	}
	return b.Take();
}

std::string WemEntryBytes(const WemSpec &spec)
{
	FixtureBytes b;
	b.I32(spec.picNo);
	b.I32(spec.reserved);
	b.I32(spec.depthUnits);
	b.U8(spec.frameCount);
	b.U16(spec.frameInterval);
	b.U16(spec.width);
	b.U16(spec.height);
	b.U8(spec.blend);
	b.U8(spec.layer);
	// A negative startFrame makes the entry one byte shorter, while 0 is written as a real byte.
	if (spec.startFrame >= 0) b.U8(static_cast<std::uint32_t>(spec.startFrame));
	return b.Take();
}

std::string SwmEntryBytes(const SwmSpec &spec)
{
	FixtureBytes b;
	b.U8(spec.version);
	b.I32(spec.pictureNumber);
	b.I32(spec.baseOffsetX);
	b.I32(spec.baseOffsetY);
	b.U8(spec.stageCount);
	b.U16(spec.stageInterval);
	b.U16(0);
	b.U16(0);
	b.U8(spec.extraA);
	b.U8(spec.extraB);
	b.U8(spec.extraC);
	b.U16(static_cast<std::uint32_t>(spec.footprint.size()));
	for (const auto &[dx, dy] : spec.footprint) {
		b.I16(dx);
		b.I16(dy);
	}
	// Ends the entry right after the footprint, which gives a shorter but otherwise well-formed
	// prefix.
	if (spec.stopAfterFootprint) return b.Take();
	b.U8(static_cast<std::uint32_t>(spec.columns.size()));
	for (std::size_t k = 0; k < spec.columns.size(); ++k) {
		b.I16(spec.columns[k]);
		// Depths pair with columns by index; columns 5, 6 with the single depth 3 are written as
		// 5, 3, 6, 0.
		b.I16(k < spec.columnDepths.size() ? spec.columnDepths[k] : 0);
	}
	b.U16(spec.maxValue);
	b.U8(spec.sizeX);
	b.U8(spec.sizeY);
	b.U8(spec.extraD);
	b.U8(spec.variant);
	return b.Take();
}

} // namespace orvel::test
