// Fixture writers for the game data tables.
#include "support/FixtureTables.h"

#include "base/ByteWriter.h"

namespace orvel::test {

// Turns records into the bytes of the game data tables and puts them in the test's temporary
// directory. The Bytes functions only build a string, so a test can cut or alter it before
// writing, while the Write functions store it under the table's own file name.
void WriteTableBytes(const TempDir &dir, const data::TableFileSpec &spec, std::string_view bytes)
{
	dir.Write(spec.fileName, bytes);
}

std::string ChipFileBytes(const std::vector<rFightSceInfo> &chips)
{
	base::ByteWriter out;
	out.U16(static_cast<std::uint16_t>(chips.size()));
	// Taken by copy, so setting CellCount from the real cell list leaves the caller's record as it
	// was.
	for (rFightSceInfo chip : chips) {
		chip.CellCount = static_cast<std::uint16_t>(chip.Cells.size());
		out.Bytes(data::EncodeRecord(chip));
		for (const TChipCell &cell : chip.Cells)
			out.Bytes(data::EncodeRecord(cell));
		// The objects carry their own 16-bit count after the cells, written even when it is 0.
		out.U16(static_cast<std::uint16_t>(chip.Objects.size()));
		for (const TGroundObject &object : chip.Objects)
			out.Bytes(data::EncodeRecord(object));
	}
	return out.Take();
}

void WriteChipFile(const TempDir &dir, const std::vector<rFightSceInfo> &chips)
{
	dir.Write(TFightSceInfo::FileName, ChipFileBytes(chips));
}

std::string EventTextBytes(const std::vector<rEventTextRec> &records)
{
	base::ByteWriter out;
	out.U16(static_cast<std::uint16_t>(records.size()));
	for (const rEventTextRec &r : records)
		out.Bytes(data::EncodeRecord(r));
	return out.Take();
}

} // namespace orvel::test
