// The prize lists of the paid machines (minigames): entry 0 is the consolation item, or
// 0 where a machine has none; the reel games and the slot machines share two of them.
#pragma once

#include <array>
#include <cstdint>

namespace orvel {

inline constexpr std::array<std::uint16_t, 13> kEggPrizes6
    = { 0, 34113, 35002, 34167, 25054, 25055, 14040, 22141, 25053, 14062, 12041, 22136, 25045 };
inline constexpr std::array<std::uint16_t, 13> kEggPrizes37
    = { 0, 35038, 34115, 35037, 25145, 25146, 23114, 24155, 22134, 22008, 23154, 25148, 25147 };
inline constexpr std::array<std::uint16_t, 11> MarioPrizeItems
    = { 32402, 25095, 25094, 25093, 25092, 25091, 25090, 25089, 25088, 35007, 33029 };
inline constexpr std::array<std::uint16_t, 11> MarioSecPrizeItems
    = { 32402, 61009, 61008, 61007, 61006, 61005, 61004, 61003, 61002, 61001, 61000 };
inline constexpr std::array<std::uint16_t, 11> MarioThirdPrizeItems
    = { 30063, 62009, 34152, 21159, 24125, 23132, 34020, 34015, 34016, 32162, 33019 };
inline constexpr std::array<std::uint16_t, 11> kSlotPrizes19
    = { 30063, 62011, 62010, 62007, 62006, 62005, 62004, 62003, 62002, 62001, 62000 };

} // namespace orvel
