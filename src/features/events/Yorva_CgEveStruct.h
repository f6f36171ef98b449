// Cut-scene files (events, quests and story scenes): one interactive story scene of the
// pack "CGEve.cmg" (".ncge" entries) as its object tree `TCGScene`, the reader
// `ReadCgFile` and the lump hit test. Events and interactions are the classes of the
// scene event file.
//
// File layout, version 3, little-endian: 10 head bytes kept as they are, one unused
// byte, u16 version, then four sections: lumps (u16 count, records led by a u16 id of at
// most 50), the head object (a u16 that is ignored, then one object head), events and
// interactions (u16 count and records as in the scene event file, ids at most 50).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "features/events/RecordStream.h"
#include "features/events/Zello_EveStruct.h"

namespace orvel {

// The cut-scene object head of lumps and the head object.
struct TCGVender {
	virtual ~TCGVender() = default;
	std::uint16_t Id = 0;
	std::int32_t X = 0;
	std::int32_t Y = 0;
	std::string Name;
	std::uint8_t EveCount = 0;
	std::array<std::uint8_t, 11> Eves {}; // event numbers 1..10
};

struct THeadContain : TCGVender {};

// Covers (X, Y) to (X2 + 20, Y2 + 20): X2, Y2 name the top-left corner of its last cell.
struct TLump : TCGVender {
	std::int32_t X2 = 0;
	std::int32_t Y2 = 0;
};

struct TCGScene {
	virtual ~TCGScene() = default;
	std::array<std::uint8_t, 10> Head {};
	std::uint16_t Version = 0;
	std::uint16_t LumpCount = 0;
	EveSlots<TLump> Lumps { 50 };
	std::uint16_t EveCount = 0;
	EveSlots<TEveData> Eves { 50 };
	THeadContain HeadContain;
	TItrMng Interacts;

	// The id of the first lump, from id 1 up, strictly holding (x, y); the search stops
	// after as many lumps as the count; 0 when none.
	std::uint16_t LumpAt(std::int32_t x, std::int32_t y) const;
};

inline constexpr std::uint16_t kCgFileVersion = 3;

// Reads the head and the four sections; false (after its messages) when the version
// differs or a section fails.
bool ReadCgFile(RecordStream &stream, TCGScene &scene, const EveReadReport &report = ShowReaderMessage);
bool ReadCgFile(std::span<const std::uint8_t> bytes, TCGScene &scene, const EveReadReport &report = ShowReaderMessage);
// One section: 1 lumps, 2 events, 3 interactions, 4 the head object; another kind reads
// nothing and gives true.
bool ReadCgSection(RecordStream &stream, int kind, TCGScene &scene, const EveReadReport &report = ShowReaderMessage);

} // namespace orvel
