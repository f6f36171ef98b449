// The arithmetic of the local player's overlay bars and the bottom position line
// (characters subsystem), apart from their drawing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

// The filled steps (0..22) of the work bar: the elapsed share of 22, alternating 17 and
// 18 once it reaches 19.
std::int32_t WorkBarSteps(std::uint32_t now, std::uint32_t start, std::uint32_t duration);
// The recruit and feather bars: elapsed time plus two minutes per completed unit, at most 22.
std::int32_t RecruitBarSteps(std::uint32_t now, std::uint32_t start, std::uint32_t duration, std::uint32_t units);
// A channel name as the bottom lines show it: a one-character "<n>" tag and what follows
// cut off, then at most 10 bytes, never half a Big5 character.
std::string CutChannelName(std::string_view name);

struct PositionPiece {
	std::int32_t X = 0;
	std::string Text;
};
// The position line's pieces right to left, right-aligned on Right at 8 pixels a character.
std::vector<PositionPiece> PositionLineLayout(
    std::string_view channel, std::string_view map, std::int32_t x, std::int32_t y, std::int32_t right);

// The position line's pieces kept from the frame before: laid out again only when the
// channel, the map name, the point or the right edge changes.
class PositionLineCache {
public:
	const std::vector<PositionPiece> &Pieces(
	    std::string_view channel, std::string_view map, std::int32_t x, std::int32_t y, std::int32_t right);

private:
	bool made_ = false;
	std::string channel_, map_;
	std::int32_t x_ = 0, y_ = 0, right_ = 0;
	std::vector<PositionPiece> pieces_;
};

} // namespace orvel
