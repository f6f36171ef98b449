// Packs with a trailing index (sound subsystem; the map, ground-object and
// scene-element loaders use it too): member files stored one after another, then N
// index records of 29 bytes (name length, 20 name bytes, 32-bit offset, 32-bit
// length) and last the 16-bit count N. THobra_WmgData reads the index once and
// answers look-ups by member name; members are read from the pack on demand.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <map>
#include <vector>

#include "base/Result.h"
#include "platform/Files.h"

namespace orvel {

inline constexpr std::size_t WmgIndexRecordSize = 29;
inline constexpr std::size_t WmgNameCapacity = 20;

// One index record as stored.
struct rWmgIndexRec {
	std::string Name;
	std::int32_t Offset = 0;
	std::int32_t Length = 0;
};

class THobra_WmgData {
public:
	// An empty index: every look-up answers false or 0.
	THobra_WmgData() = default;

	// Builds the index of the pack FileName (a game name). A missing file gives an empty
	// index, as the game has no such pack. A file too short for its count fails with
	// the reason; records whose data would lie outside the file, or whose name length
	// is over 20, are left out (logged once per pack), so they are never read.
	static base::Result<THobra_WmgData> Create(std::string_view FileName);

	// True when a member of that name is in the pack (letter case ignored).
	bool IndexOfName(std::string_view Name) const;
	// The member's data offset and length; 0 when there is no such member.
	std::int32_t OffsetOf(std::string_view Name) const;
	std::int32_t LengthOf(std::string_view Name) const;

	// The members kept, in index order.
	int Count() const { return static_cast<int>(Records.size()); }
	const rWmgIndexRec &Record(int i) const { return Records[static_cast<std::size_t>(i)]; }
	// How many records of the file were left out as unreadable.
	int SkippedCount() const { return skipped_; }
	const std::string &FileName() const { return fileName_; }

	// Reads a member's bytes from the pack file; nothing when the name is absent or the
	// pack cannot be read. A name given with a folder in front is looked up by its last
	// component, as the member readers do.
	std::optional<std::string> ReadMember(std::string_view Name) const;
	// The member's first Bytes (all of it when it is shorter), as ReadMember reads them.
	std::optional<std::string> ReadMemberHead(std::string_view Name, std::size_t Bytes) const;

private:
	void BuildNames();
	const rWmgIndexRec *Find(std::string_view Name) const;

	std::vector<rWmgIndexRec> Records;
	// Name -> first record. ASCII letters compare without case; double-byte text compares
	// exactly, as the game's case-insensitive list does for it.
	std::map<std::string, std::size_t, platform::NoCaseLess> byName_;
	std::string fileName_;
	int skipped_ = 0;
};

// The last component of a path written with either slash.
std::string_view LastPathComponent(std::string_view path);

} // namespace orvel
