// Fixture writers for the game data tables: table files built from records filled
// field by field, encoded with the same record layouts the readers decode.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/EventTextTable.h"
#include "data/RecordLayout.h"
#include "data/TFightSceInfo.h"
#include "data/TableFile.h"
#include "support/TempDir.h"

namespace orvel::test {

// Bytes of a fixed-record table file: the header record, then the records in order.
template <class Rec> std::string TableFileBytes(std::span<const Rec> records, const Rec &header = {})
{
	return data::EncodeTableFile<Rec>(header, records);
}

// Writes a fixed-record table under its own file name in `dir`.
template <class Rec>
void WriteTable(
    const TempDir &dir, const data::TableFileSpec &spec, std::span<const Rec> records, const Rec &header = {})
{
	dir.Write(spec.fileName, TableFileBytes<Rec>(records, header));
}

template <class Rec>
void WriteTable(
    const TempDir &dir, const data::TableFileSpec &spec, const std::vector<Rec> &records, const Rec &header = {})
{
	WriteTable<Rec>(dir, spec, std::span<const Rec>(records), header);
}

// Writes raw bytes as a table's file (for short and odd-sized files).
void WriteTableBytes(const TempDir &dir, const data::TableFileSpec &spec, std::string_view bytes);

// Bytes of "Data\Chip.dat": the chip count, then each chip's head, cells and ground
// objects; each head's cell count is written as the number of cells it holds.
std::string ChipFileBytes(const std::vector<rFightSceInfo> &chips);
void WriteChipFile(const TempDir &dir, const std::vector<rFightSceInfo> &chips);

// Bytes that LoadEventTextTable reads: a 16-bit count and the 24-byte records.
std::string EventTextBytes(const std::vector<rEventTextRec> &records);

} // namespace orvel::test
