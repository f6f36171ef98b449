// The event pack "Eve.Emg" (events, quests and story scenes): every scene's event file in
// one file, an index of 12-byte records after a 12-byte header, and the event text table
// after the entry the index names last. In messages the pack is the merged event file.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

struct EventPackEntry {
	std::string Name; // the entry number in decimal
	std::int32_t Offset = 0;
	std::int32_t Length = 0;
};

class TEventPack {
public:
	enum class OpenResult : std::uint8_t { Ok, Missing, Empty };

	// Reads the header, the index and the event text table from the whole pack. An entry
	// reaching outside the pack is not listed, so the scene falls back as a missing one.
	OpenResult Open(std::string Bytes);
	void Close();
	bool IsOpen() const { return open_; }

	// The data of the first entry of that name; nullopt when the index has none.
	std::optional<std::span<const std::uint8_t>> Find(std::string_view Name) const;

	// Entries 1..N in file order; entry 0 stays empty.
	std::vector<EventPackEntry> PackIndex = std::vector<EventPackEntry>(1);
	std::vector<std::string> PackNames;

private:
	std::string bytes_;
	bool open_ = false;
};

} // namespace orvel
