// Player records of the sample server (kinds 3 and 4): the own character's record that
// takes the client into the world, and other players' records. Header-only, so the
// client's tests build the same bodies.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace orvel::sample {

inline constexpr std::uint16_t SampleWorldMap = 10001;
// A map number the developer rules hold for (the harbour again in the sample folder).
inline constexpr std::uint16_t SampleDeveloperMap = 40;
// Where the characters stand unless a scenario places them: the server's --entry-map, for
// cases that need the developer map.
inline std::uint16_t SampleEntryMap = SampleWorldMap;
// Wearable sample items (the sample tables hold them with per-body pictures and colours).
inline constexpr std::uint16_t SampleHatItem = 1003;
inline constexpr std::uint16_t SampleCoatItem = 1002;
inline constexpr std::uint16_t SampleSwordItem = 1001;

struct SamplePlayerRecord {
	std::int32_t id = 0;
	std::uint8_t bodyType = 3;
	std::uint8_t profile = 0;
	std::uint8_t level = 1;
	std::uint16_t map = SampleEntryMap;
	std::uint16_t x = 400;
	std::uint16_t y = 300;
	std::uint8_t pictureKind = 0;
	std::uint8_t hair = 1;
	std::uint8_t figure = 1;
	std::int32_t lookCode1 = 444444444;
	std::int32_t lookCode2 = 444444444;
	std::vector<std::pair<std::uint16_t, std::uint16_t>> looks; // item id, look item id
	std::vector<std::pair<std::uint16_t, std::uint8_t>> equips; // item id, equipment slot
	std::uint16_t arenaNumber = 0;
	std::uint8_t arenaRank = 0;
	std::uint8_t state = 0;
	std::uint8_t arenaFlag = 0;
	std::uint8_t job = 1;
	std::uint8_t jobExtra = 0;
	std::string name;
	std::string label;
	std::int32_t valueA = 0;
	std::int32_t valueB = 0;
	std::uint32_t valueC = 0;
};

namespace detail {
inline void PutU16(std::string &b, std::uint32_t v)
{
	b.push_back(static_cast<char>(v & 0xFF));
	b.push_back(static_cast<char>((v >> 8) & 0xFF));
}
inline void PutU32(std::string &b, std::uint32_t v)
{
	PutU16(b, v & 0xFFFF);
	PutU16(b, v >> 16);
}
inline void PutStr8(std::string &b, const std::string &s)
{
	b.push_back(static_cast<char>(s.size()));
	b += s;
}
} // namespace detail

// The body of kind 3 or 4 for a record, kind byte first.
inline std::string PlayerRecordBody(std::uint8_t kind, const SamplePlayerRecord &r)
{
	using namespace detail;
	std::string b(1, static_cast<char>(kind));
	PutU32(b, static_cast<std::uint32_t>(r.id));
	b.push_back(static_cast<char>(r.bodyType));
	b.push_back(static_cast<char>(r.profile));
	b.push_back(static_cast<char>(r.level));
	PutU16(b, r.map);
	PutU16(b, r.x);
	PutU16(b, r.y);
	b.push_back(static_cast<char>(r.pictureKind));
	b.push_back(static_cast<char>(r.hair));
	b.push_back(static_cast<char>(r.figure));
	PutU32(b, static_cast<std::uint32_t>(r.lookCode1));
	PutU32(b, static_cast<std::uint32_t>(r.lookCode2));
	b.push_back(static_cast<char>(r.looks.size()));
	for (const auto &[id, look] : r.looks) {
		PutU16(b, id);
		PutU16(b, look);
	}
	b.push_back(static_cast<char>(r.equips.size()));
	for (const auto &[id, slot] : r.equips) {
		PutU16(b, id);
		b.push_back(static_cast<char>(slot));
	}
	PutU16(b, r.arenaNumber);
	b.push_back(static_cast<char>(r.arenaRank));
	b.push_back(static_cast<char>(r.state));
	b.push_back(static_cast<char>(r.arenaFlag));
	b.push_back(static_cast<char>(r.job));
	b.push_back(static_cast<char>(r.jobExtra));
	PutStr8(b, r.name);
	PutStr8(b, r.label);
	b.push_back('\0');
	PutU32(b, static_cast<std::uint32_t>(r.valueA));
	PutU32(b, static_cast<std::uint32_t>(r.valueB));
	PutU32(b, r.valueC);
	return b;
}

// The sample's own character.
inline SamplePlayerRecord SampleOwnCharacter()
{
	SamplePlayerRecord r;
	r.id = 1;
	r.name = "Sample";
	r.lookCode1 = 444444444;
	r.lookCode2 = 444444444;
	r.looks = { { SampleHatItem, 0 }, { SampleCoatItem, 0 }, { SampleSwordItem, 0 } };
	r.equips = { { SampleSwordItem, 3 } };
	return r;
}

// Kind 12 (no sub-code): the own character onto a map at a place (id, map, x, y, a value word).
inline std::string SampleMapChangeBody(std::uint16_t map, std::uint16_t x, std::uint16_t y)
{
	using namespace detail;
	std::string b(1, static_cast<char>(12));
	PutU32(b, static_cast<std::uint32_t>(SampleOwnCharacter().id));
	PutU16(b, map);
	PutU16(b, x);
	PutU16(b, y);
	PutU16(b, 0);
	return b;
}

} // namespace orvel::sample
