// The foraging record of a character (party, partners and pets): "User\" + the character
// id in decimal + "Forage", four length-prefixed decimal records with the texts
// byte-scrambled, the item ids the foraging window last sent a partner for.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvel {

// The scramble key of the record texts (a fixed value of the file format).
inline constexpr std::uint8_t ForageFileKey = 0x5A;

using ForageItems = std::array<std::uint16_t, 4>; // entry 0 is always 0

std::string ForageFileName(std::uint32_t characterId);
std::string EncodeForageFile(const ForageItems &items);
// The first four records; a record missing, not decimal or above 65,535 gives 0. Damage,
// when given, says what was done with a damaged file (left alone for a whole one).
ForageItems DecodeForageFile(std::string_view bytes, std::string *damage = nullptr);

} // namespace orvel
