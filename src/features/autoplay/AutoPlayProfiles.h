// The two auto-play profile files of a character (auto-play): the options profile (the
// tool window's options, values, item slots and logout mode, and both plus settings), a
// list of length-prefixed entries each combined with a one-byte key, and the battle
// profile (the fighters' battle settings), plain bytes. Encoders and decoders only; the
// tool window reads and writes the files.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "actors/AutoPlaySet.h"

namespace orvel {

inline constexpr std::uint16_t OptionsProfileVersion = 3007;
inline constexpr std::uint16_t BattleProfileVersion = 8;
// Fixed file-format constants (see docs/data-formats.md): the options profile's entry key
// and the value the character id is combined with in both file names.
inline constexpr std::uint8_t OptionsProfileKey = 0x6B;
inline constexpr std::uint32_t ProfileNumberMask = 0x2F6B1C39;
inline constexpr std::size_t BattleProfileRecords = 11; // the player, partner numbers 1..10
inline constexpr std::size_t BattleProfileRecordSize = 68;
inline constexpr std::size_t BattleProfileSize = 2 + BattleProfileRecords * BattleProfileRecordSize;

// The decimal text (signed 32-bit) of the id combined with the mask.
std::string ProfileNumber(std::uint32_t characterId);
std::string OptionsProfileName(std::uint32_t characterId); // "User\sd<N>.asd"
std::string BattleProfileName(std::uint32_t characterId); // "User\adv<N>.asd"

// The options profile's contents, arrays by their own 1-based numbers.
struct OptionsProfile {
	std::array<bool, 12> Checks {}; // [1..11]
	std::array<std::int32_t, 8> Values {}; // [1..7]
	std::array<std::int32_t, 3> SlotRange {}; // [1], [2]
	std::array<std::int32_t, 6> DiscardIds {}; // [1..5]
	std::array<AutoPlayPlusSet, 3> Plus {}; // [1], [2]
	std::array<std::int32_t, 3> ExpIds {}; // [1], [2]
	std::uint8_t LogoutMode = 1; // files without the entry keep 1

	bool operator==(const OptionsProfile &) const = default;
};

enum class ProfileRead : std::uint8_t {
	Ok,
	VersionMismatch, // the version entry differs; Version tells which
	Broken, // an entry ran past the file, had the wrong size or an out-of-range byte field
};

struct OptionsProfileResult {
	ProfileRead Status = ProfileRead::Ok;
	std::uint16_t Version = 0;
};

std::string EncodeOptionsProfile(const OptionsProfile &profile);
// Fills Out entry by entry; at a failure the entries read so far stay in Out. The
// experience ids and the logout mode may be missing (older files).
OptionsProfileResult DecodeOptionsProfile(std::string_view bytes, OptionsProfile &out);

// The eleven records in file order; the OwnerId of each is written as given.
std::string EncodeBattleProfile(const std::array<AutoPlaySet, BattleProfileRecords> &records);
struct BattleProfileResult {
	ProfileRead Status = ProfileRead::Ok;
	std::uint16_t Version = 0;
	std::size_t RecordsRead = 0; // whole records in Out
};
// Each record read starts from zeros; PlayerOn, PartnersOn, Options[0] and the unused
// skill entries read back as 0.
BattleProfileResult DecodeBattleProfile(std::string_view bytes, std::array<AutoPlaySet, BattleProfileRecords> &out);

} // namespace orvel
