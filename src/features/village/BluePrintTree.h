// The blueprint tree of the player's city: its 43 buildings, each a node of 92 by 23
// pixels with its top-left corner on the big tree picture.
#pragma once

#include <array>
#include <cstdint>

namespace orvel {

struct BluePrintNode {
	std::uint16_t Building = 0;
	std::int16_t X = 0, Y = 0;
};

inline constexpr std::int32_t kBluePrintNodeW = 92, kBluePrintNodeH = 23;

inline constexpr std::array<BluePrintNode, 43> kBluePrintNodes { {
	{ 99, 4, 274 }, { 103, 144, 173 }, { 101, 144, 234 }, { 100, 144, 310 }, { 102, 144, 370 }, { 140, 287, 155 },
	{ 146, 287, 191 }, { 106, 287, 244 }, { 104, 287, 295 }, { 107, 287, 357 }, { 105, 287, 422 }, { 113, 445, 45 },
	{ 117, 445, 104 }, { 120, 445, 163 }, { 134, 445, 222 }, { 130, 445, 281 }, { 108, 445, 364 }, { 110, 445, 399 },
	{ 111, 445, 434 }, { 122, 445, 469 }, { 109, 445, 504 }, { 139, 445, 610 }, { 138, 445, 645 }, { 114, 586, 10 },
	{ 116, 586, 45 }, { 115, 586, 80 }, { 131, 586, 115 }, { 132, 586, 150 }, { 144, 586, 185 }, { 137, 586, 222 },
	{ 141, 586, 257 }, { 142, 586, 292 }, { 145, 586, 327 }, { 123, 586, 364 }, { 135, 586, 399 }, { 136, 586, 434 },
	{ 124, 586, 469 }, { 125, 586, 504 }, { 126, 586, 539 }, { 128, 586, 610 }, { 127, 586, 645 }, { 147, 287, 119 },
	{ 148, 586, 575 },
} };

} // namespace orvel
