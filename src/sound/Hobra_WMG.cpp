// Reading the trailing index of a pack and looking members up by name.
#include "sound/Hobra_WMG.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "base/ByteReader.h"
#include "base/Log.h"
#include "platform/Files.h"
#include "sound/ByteSource.h"

namespace orvel {

namespace {

// Indexes a pack from its tail and reads member bytes on demand. Create opens the file,
// ParseWmgIndex works back from the count to the records, and BuildNames fills the map that
// look-ups use. The pack does not stay open: each member read opens it again by fileName_, so the
// stored offsets hold only while the file is unchanged. A file that cannot be indexed gives a
// LoadError, while a single bad record is only counted and dropped.
base::Result<THobra_WmgData> ParseWmgIndex(ByteSource &source, std::string_view fileName,
    std::vector<rWmgIndexRec> &records, int &skipped)
{
	const std::int64_t size = source.Size();
	std::string countBytes;
	if (size < 2 || !source.ReadExact(size - 2, 2, countBytes))
		return base::LoadError { std::string(fileName), base::LoadReason::Truncated, "no record count", 0 };
	const std::size_t count = base::ByteReader(countBytes).ReadU16();
	const std::int64_t indexBytes = static_cast<std::int64_t>(count * WmgIndexRecordSize);
	// A 1000-byte pack with count 3 has 87 index bytes, which start at 1000 - 2 - 87 = 911.
	const std::int64_t indexStart = size - 2 - indexBytes;
	std::string index;
	if (indexStart < 0 || !source.ReadExact(indexStart, static_cast<std::size_t>(indexBytes), index))
		return base::LoadError { std::string(fileName), base::LoadReason::BadSize,
			"count " + std::to_string(count) + " needs more than the file holds", size - 2 };

	base::ByteReader in(index);
	records.reserve(count);
	for (std::size_t i = 0; i < count; ++i) {
		// All 29 bytes (1 + 20 + 4 + 4) are consumed before any check, so a dropped record does
		// not shift the ones after it.
		const std::uint8_t nameLength = in.ReadU8();
		const std::string nameField = in.ReadBytes(WmgNameCapacity);
		rWmgIndexRec record;
		record.Offset = in.ReadI32();
		record.Length = in.ReadI32();
		// The data must lie inside the file; a record pointing elsewhere is never read.
		const bool inside = record.Offset >= 0 && record.Length >= 0
		    && static_cast<std::int64_t>(record.Offset) + record.Length <= size;
		if (nameLength > WmgNameCapacity || !inside) {
			++skipped;
			continue;
		}
		// The stored field is always 20 bytes wide; what follows nameLength is not part of the
		// name.
		record.Name = nameField.substr(0, nameLength);
		records.push_back(std::move(record));
	}
	// Only signals success: the results went out through records and skipped, and Create does not
	// use this value.
	return THobra_WmgData();
}

} // namespace

std::string_view LastPathComponent(std::string_view path)
{
	const std::size_t at = path.find_last_of("\\/");
	return at == std::string_view::npos ? path : path.substr(at + 1);
}

base::Result<THobra_WmgData> THobra_WmgData::Create(std::string_view FileName)
{
	std::unique_ptr<ByteSource> source = OpenGameFileSource(FileName);
	if (!source) {
		// Asked only after a failed open, to tell a missing pack, which is an empty index, from
		// one that exists but cannot be opened.
		if (platform::GameFileExists(FileName))
			return base::LoadError { std::string(FileName), base::LoadReason::OpenFailed };
		THobra_WmgData empty;
		empty.fileName_ = std::string(FileName);
		return empty;
	}
	THobra_WmgData pack;
	pack.fileName_ = std::string(FileName);
	auto parsed = ParseWmgIndex(*source, FileName, pack.Records, pack.skipped_);
	if (!parsed)
		return parsed.error();
	// The map holds positions in Records, not pointers, so the pack can be returned by value;
	// Records must not be reordered afterwards.
	pack.BuildNames();
	return pack;
}

void THobra_WmgData::BuildNames()
{
	// When two records carry the same name the first in index order answers.
	for (std::size_t i = 0; i < Records.size(); ++i)
		byName_.try_emplace(Records[i].Name, i);
	if (skipped_ > 0)
		base::LogWarn(fileName_ + ": " + std::to_string(skipped_) + " unreadable index records left out (data outside the pack or name too long)");
}

const rWmgIndexRec *THobra_WmgData::Find(std::string_view Name) const
{
	const auto it = byName_.find(Name);
	return it == byName_.end() ? nullptr : &Records[it->second];
}

bool THobra_WmgData::IndexOfName(std::string_view Name) const { return Find(Name) != nullptr; }

std::int32_t THobra_WmgData::OffsetOf(std::string_view Name) const
{
	const rWmgIndexRec *record = Find(Name);
	// 0 is also the offset of a member at the very start of the pack, so only IndexOfName tells
	// whether a name is present.
	return record ? record->Offset : 0;
}

std::int32_t THobra_WmgData::LengthOf(std::string_view Name) const
{
	const rWmgIndexRec *record = Find(Name);
	return record ? record->Length : 0;
}

std::optional<std::string> THobra_WmgData::ReadMember(std::string_view Name) const
{
	// SIZE_MAX never wins the minimum in ReadMemberHead, so the whole record length is read.
	return ReadMemberHead(Name, SIZE_MAX);
}

std::optional<std::string> THobra_WmgData::ReadMemberHead(std::string_view Name, std::size_t Bytes) const
{
	// The folder is dropped only here; IndexOfName, OffsetOf and LengthOf compare the name as
	// given.
	const rWmgIndexRec *record = Find(LastPathComponent(Name));
	if (record == nullptr)
		return std::nullopt;
	std::unique_ptr<ByteSource> source = OpenGameFileSource(fileName_);
	std::string bytes;
	// Length is not negative, as ParseWmgIndex dropped such records, so the cast keeps its value.
	// A 300-byte member asked for 44 gives 44, and an empty member gives an empty string, not
	// nullopt.
	if (!source || !source->ReadExact(record->Offset, std::min(static_cast<std::size_t>(record->Length), Bytes), bytes))
		return std::nullopt;
	return bytes;
}

} // namespace orvel
