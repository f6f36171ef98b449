// Shared loading of the fixed-record table files (data tables subsystem).
#include "data/TableFile.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "platform/Files.h"

namespace orvel::data {

// Turns a table file into whole records within its capacity and files their ids for lookup.
// ReadTableFile fetches the bytes and CheckTableBytes rejects or trims them. FixedTable then
// decodes the result, files the ids in an IdIndex and, unless repeats are expected, calls
// NoteDuplicates once at the end.
std::optional<TableBytes> ReadTableFile(const TableFileSpec &spec)
{
	auto read = platform::ReadGameFile(spec.fileName);
	if (!read) {
		base::LogWarn(std::string(spec.label) + " table not loaded: " + read.error().Describe());
		return std::nullopt;
	}
	return CheckTableBytes(spec, std::move(read.value()));
}

std::optional<TableBytes> CheckTableBytes(const TableFileSpec &spec, std::string bytes)
{
	std::string label(spec.label);
	std::string name(spec.fileName);
	if (bytes.size() < spec.recordSize) {
		base::LogWarn(label + " table not loaded: " + name + " holds " + std::to_string(bytes.size())
		    + " bytes, less than its " + std::to_string(spec.recordSize) + "-byte header record");
		return std::nullopt;
	}
	std::size_t whole = bytes.size() / spec.recordSize;
	if (bytes.size() % spec.recordSize != 0) {
		base::LogWarn(
		    name + ": " + std::to_string(bytes.size() % spec.recordSize) + " bytes of a partial last record left out");
	}
	// The header is one of the whole records: 500 bytes of 148-byte records give whole = 3, 56
	// bytes left out and data = 2.
	int data = static_cast<int>(whole - 1);
	if (data > spec.capacity) {
		base::LogWarn(name + ": only " + std::to_string(spec.capacity) + " of its " + std::to_string(data)
		    + " records after the header are read");
		data = spec.capacity;
	}
	// The header is kept on top of the capacity, so a capacity of 0 still leaves one record.
	bytes.resize((static_cast<std::size_t>(data) + 1) * spec.recordSize);
	return TableBytes { std::move(bytes), data };
}

void IdIndex::Clear()
{
	std::fill(slots_.begin(), slots_.end(), std::uint16_t { 0 });
	duplicates_ = 0;
	firstDuplicateId_ = 0;
	firstDuplicateRecord_ = 0;
}

bool IdIndex::Add(std::uint16_t id, std::uint16_t index)
{
	// Counts as success, so a table that gives id 0 for its records reports no duplicates.
	if (id == 0) return true;
	// A slot of 0 means free, so record indexes must start at 1.
	if (slots_[id] != 0) {
		if (duplicates_++ == 0) {
			firstDuplicateId_ = id;
			firstDuplicateRecord_ = index;
		}
		return false;
	}
	slots_[id] = index;
	return true;
}

void NoteDuplicates(const TableFileSpec &spec, const IdIndex &index)
{
	if (index.Duplicates() == 0) return;
	base::LogWarn(std::string(spec.fileName) + ": " + std::to_string(index.Duplicates())
	    + " records repeat an id already filed and are not found by id (first: id "
	    + std::to_string(index.FirstDuplicateId()) + " at record " + std::to_string(index.FirstDuplicateRecord())
	    + "); the earlier record wins");
}

} // namespace orvel::data
