// Shared loading of the fixed-record table files (data tables subsystem): the whole
// file in one read, record 0 as the blank header, data records 1..count under a
// capacity, and the 65,536-entry index from a 16-bit id to a record index.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/RecordLayout.h"

namespace orvel::data {

struct TableFileSpec {
	std::string_view label; // table name used in log notes
	std::string_view fileName; // game name of the file
	std::size_t recordSize;
	int capacity; // data records 1..capacity
};

// A table file read whole: its bytes and how many data records (after the header) it
// holds within the capacity. A missing file, or one shorter than the header record,
// gives nothing and a log note; a partial last record and records past the capacity are
// left out with a note.
struct TableBytes {
	std::string bytes;
	int dataRecords = 0;

	std::span<const std::uint8_t> Record(const TableFileSpec &spec, int index) const
	{
		auto *base = reinterpret_cast<const std::uint8_t *>(bytes.data());
		return { base + static_cast<std::size_t>(index) * spec.recordSize, spec.recordSize };
	}
};

std::optional<TableBytes> ReadTableFile(const TableFileSpec &spec);
// The same checks on bytes already in memory (named `spec.fileName` in notes).
std::optional<TableBytes> CheckTableBytes(const TableFileSpec &spec, std::string bytes);

// Index from a 16-bit id to a record index; id 0 and unknown ids give 0.
class IdIndex {
public:
	IdIndex()
	    : slots_(65536, 0)
	{
	}

	void Clear();
	// Files an id; id 0 is never filed. A repeated id keeps the first record and
	// counts the later one as a duplicate (false).
	bool Add(std::uint16_t id, std::uint16_t index);
	std::uint16_t Find(std::uint16_t id) const { return slots_[id]; }

	int Duplicates() const { return duplicates_; }
	std::uint16_t FirstDuplicateId() const { return firstDuplicateId_; }
	int FirstDuplicateRecord() const { return firstDuplicateRecord_; }

private:
	std::vector<std::uint16_t> slots_;
	int duplicates_ = 0;
	std::uint16_t firstDuplicateId_ = 0;
	int firstDuplicateRecord_ = 0;
};

// One log note for all duplicate ids a table load found.
void NoteDuplicates(const TableFileSpec &spec, const IdIndex &index);

// Decodes the header and the data records of a read file into `records`
// (records[0] is the header as stored).
template <class Rec> void DecodeTable(const TableFileSpec &spec, const TableBytes &file, std::vector<Rec> &records)
{
	records.clear();
	records.reserve(static_cast<std::size_t>(file.dataRecords) + 1);
	for (int i = 0; i <= file.dataRecords; ++i)
		records.push_back(DecodeRecord<Rec>(file.Record(spec, i)));
}

// The decoded records of one table: record 0 is the blank answer for anything missing,
// records 1..Count() the data, reachable by the 16-bit id that `idOf` gives.
template <class Rec> class FixedTable {
public:
	FixedTable()
	    : records_(1)
	{
	}

	// Reads the file; false (and an empty table) when it is missing or short. Records that
	// repeat an id are noted unless `repeatsExpected` (tables filed by a shared key).
	template <class IdOf> bool Load(const TableFileSpec &spec, IdOf idOf, bool repeatsExpected = false)
	{
		auto file = ReadTableFile(spec);
		if (!file) {
			Clear();
			return false;
		}
		Fill(spec, *file, idOf, repeatsExpected);
		return true;
	}

	// Decodes a checked file; the stored header stays readable through Header().
	template <class IdOf>
	void Fill(const TableFileSpec &spec, const TableBytes &file, IdOf idOf, bool repeatsExpected = false)
	{
		DecodeTable(spec, file, records_);
		header_ = records_[0];
		records_[0] = Rec {};
		index_.Clear();
		for (std::size_t i = 1; i < records_.size(); ++i)
			index_.Add(idOf(records_[i]), static_cast<std::uint16_t>(i));
		if (!repeatsExpected) NoteDuplicates(spec, index_);
	}

	void Clear()
	{
		records_.assign(1, Rec {});
		header_ = Rec {};
		index_.Clear();
	}

	std::uint16_t Find(std::uint16_t id) const { return index_.Find(id); }
	const Rec &ById(std::uint16_t id) const { return records_[index_.Find(id)]; }
	// The record at an index; the blank record 0 outside 1..Count().
	const Rec &At(int index) const
	{
		if (index < 1 || index >= static_cast<int>(records_.size())) return records_[0];
		return records_[static_cast<std::size_t>(index)];
	}
	std::uint16_t Count() const { return static_cast<std::uint16_t>(records_.size() - 1); }
	const Rec &Header() const { return header_; }
	std::vector<Rec> &Records() { return records_; }
	const std::vector<Rec> &Records() const { return records_; }
	IdIndex &Index() { return index_; }

private:
	std::vector<Rec> records_;
	Rec header_ {};
	IdIndex index_;
};

} // namespace orvel::data
