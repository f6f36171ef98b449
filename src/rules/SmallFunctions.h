// Shared small functions (player state and game rules): bits numbered from 1, points and
// rectangles, the thrown-object curve, the tilted-map projection, item-grid neighbours,
// elapsed ticks, guild and vending look-ups, a few texts, and the byte scramble of saved
// user texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "gfx/GfxTypes.h"

namespace orvel {

class RulePlayer;
class TBasePlayer;

struct RulePoint {
	std::int32_t X = 0;
	std::int32_t Y = 0;
	constexpr bool operator==(const RulePoint &) const = default;
};

bool SplitBitNumber(std::int32_t n, std::int32_t &byteIndex, std::uint8_t &bit);
bool SetBitOfByte(std::int32_t n, std::int32_t flag, std::uint8_t &b);
int GetBitOfByte(std::int32_t n, std::uint8_t b);

// Both edges included.
bool PointInRectInclusive(RulePoint p, const TRect &r);
std::int32_t RectWidthInclusive(const TRect &r);
std::int32_t RectHeightInclusive(const TRect &r);
void QuadBezierPoint(
    RulePoint start, RulePoint end, RulePoint control, std::int32_t steps, std::int32_t step, RulePoint &result);
void PerspectivePoint(RulePoint p, RulePoint &result);
// Cells numbered row by row, five a row; direction 5 is the cell itself.
std::int32_t GridNeighbourCell(std::int32_t cell, std::int32_t rows, std::int32_t columns, std::int32_t direction);

// The tick count minus startTick, taken modulo 2^32, is at least ms.
bool TickPassed(std::uint32_t ms, double startTick);

// The local player for its own id, else the other player on the map with that id.
TBasePlayer *PlayerOnMapById(std::uint32_t id);

int GuildMemberSlotById(std::int32_t id);
int GuildMemberSlotByName(std::string_view name);
int FindPlayerThingSlot(std::uint16_t itemId);
bool IsPathDone(const RulePlayer &p);
bool FighterOrderReached(int n);
std::uint16_t BuildingElementId(std::uint16_t buildingId, int level, int variant);
int SceneElementIndexOfKind(int kind);
RulePoint ThingDrawOffset(std::uint16_t itemId);
constexpr RulePoint ThingDrawOffsetZero(std::uint16_t) { return {}; }

std::string IpTextOfValue(std::uint32_t value);
void CutThroughSeparator(std::string &text, std::string_view separator);
std::string TextBeforeSeparator(std::string_view text, std::string_view separator);
// The text cut to at most `limit` bytes, a Big5 pair (lead byte 0x81 or more) kept whole.
std::string CutBig5Bytes(std::string_view text, std::size_t limit);

// Key of the saved-text scramble when a caller passes 0: the setting ORVEL_USER_TEXT_KEY
// (1..255), else this default. The options file and the login windows share it; the
// exclusive-or is the files' format, not protection.
inline constexpr const char *UserTextKeyVariable = "ORVEL_USER_TEXT_KEY";
inline constexpr std::uint8_t DefaultUserTextKey = 0x37;
std::uint8_t UserTextKey();
std::string ScrambleText(std::string_view text, std::uint8_t key);
std::string ScrambleSettingsText(std::string_view text, std::uint8_t key);

// The empty entry of a handler table.
constexpr void IgnoreSixArgs(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t) { }

} // namespace orvel
