// The pure parts of the labels and the speech balloon (characters subsystem), shared by
// their drawing and their tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "actors/SceneHost.h"

namespace orvel {

// The height of an NPC's name above its feet from its picture's frame; 0 when no rule
// gives a positive value.
std::int32_t NpcLabelHeight(const NpcLabelFrame &frame);
// The frame a figure's label height is read from: the class-4000/5000 bodies, else the
// "001" family member of its NPC's picture (its disguise's when it wears one), frame 0 of
// its motion (motion 0 for a player).
NpcLabelFrame NpcLabelFrameOf(const THuman &c);
// The height by the NPC record's bytes 56 and 93 alone (the class rule left out); 0 when
// no rule gives a positive value.
std::int32_t NpcLabelHeightByBytes(const NpcLabelFrame &frame);
// The frame of the figure a disguised player wears: the record's picture in its "001"
// family member (or "001" itself) in the motion given; not read for a picture code 0.
NpcLabelFrame DisguiseLabelFrameOf(const THuman &c, std::uint8_t motion);
// The fixed moves of some NPC numbers' labels (negative: higher).
std::int32_t NpcLabelCorrection(std::uint32_t npcNo);
// "[" + the first two characters of the home server's name + "]" + the name, with the
// tags on and a server 0..99; the name alone otherwise.
std::string ServerTagged(const std::string &name, std::uint16_t server, bool tags);
// A player's PVP rank line: on the PVP maps "PVP Rank" (on the inter-server groups
// "Interser") with the rank, and for the local player its win count; elsewhere the rank alone.
std::string PvpRankLine(const TBasePlayer &p, std::uint16_t map, bool local);

// One laid-out balloon line: its text (expression codes replaced by two blanks) and the
// icons in it (code number 1..30 and 1-based column).
struct BalloonIcon {
	int Code = 0;
	int Column = 0;
};
struct BalloonLine {
	std::string Text;
	std::vector<BalloonIcon> Icons;
};
// How many lines a balloon's frame holds for a text of that many bytes: one up to 20
// bytes, else one per 20 bytes begun.
std::size_t BalloonLineCount(std::size_t length);
// Lays the first 60 bytes out in lines of 20 columns, no more lines than the count; a
// double-byte character that would start in column 20 moves to the next line, and the lines
// the text does not reach are left out.
std::vector<BalloonLine> LayOutBalloon(std::string_view text);
// The expression code (1..30) of the two bytes at the start of text, 0 when none.
int ExpressionCodeAt(std::string_view text);

// The frame of a balloon: its left and top, and how much it grows.
struct BalloonGeometry {
	std::int32_t BoxX = 0;
	std::int32_t FrameLeft = 0;
	std::int32_t FrameTop = 0;
	std::uint16_t Width = 0;
	std::uint16_t Height = 0;
};
BalloonGeometry BalloonFrame(
    std::size_t lines, std::size_t length, std::int32_t screenX, std::int32_t frameWidth, std::int32_t anchorY);

} // namespace orvel
