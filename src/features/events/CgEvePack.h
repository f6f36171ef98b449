// The cut-scene pack "CGEve.cmg" (events, quests and story scenes): 8 unused bytes, a
// u32 entry count N (65,536 or more: nothing is listed), N index records of 12 bytes
// (u32 scene number, u32 data offset from the start of the pack, u32 data size), then
// the cut-scene files. An entry that reaches past the pack is not listed; an index cut
// short keeps the records before the cut.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Files.h"

namespace orvel {

struct CgPackRecord {
	std::uint32_t SceneNo = 0;
	std::uint32_t Offset = 0;
	std::uint32_t Size = 0;
};

// The listed records of a pack of packSize bytes whose first bytes are head (as many
// as the file has, at most the whole index).
std::vector<CgPackRecord> ParseCgPackIndex(std::span<const std::uint8_t> head, std::uint64_t packSize);
// The bytes the index may take: the head and the largest index.
inline constexpr std::size_t kCgPackHeadSize = 12;
inline constexpr std::size_t kCgPackRecordSize = 12;
inline constexpr std::uint32_t kCgPackMaxEntries = 65535;

// The pack held open, with its index as scene numbers in decimal text in index order.
class CgEvePack {
public:
	// Opens the pack (a game-folder name); a missing or unreadable pack lists nothing.
	void Open(std::string_view name);
	// The index of the first entry named name, or nothing.
	std::optional<std::size_t> Find(std::string_view name) const;
	// The bytes of entry i; nothing when they cannot be read.
	std::optional<std::string> Entry(std::size_t i) const;
	const std::vector<std::string> &Names() const { return names_; }
	const std::vector<CgPackRecord> &Records() const { return records_; }

private:
	mutable platform::GameFileReader file_;
	std::vector<std::string> names_;
	std::vector<CgPackRecord> records_;
};

// Where the pack lies in the game folder.
inline constexpr std::string_view kCgPackFile = "Data\\CGEve.cmg";

} // namespace orvel
