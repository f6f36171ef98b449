// Shared small functions (player state and game rules).
#include "rules/SmallFunctions.h"

#include <cmath>
#include <cstdlib>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "base/Log.h"
#include "data/DataTables.h"
#include "net/WireFrame.h"
#include "platform/Clock.h"
#include "rules/RuleActors.h"
#include "rules/RulesLinks.h"
#include "rules/TCalculator.h"
#include "text/Big5Cut.h"

namespace orvel {

// Helpers that depend little on one another, from bit and cell arithmetic to look-ups among
// players, guild members and buildings. Bits, cells and slots count from 1, which leaves 0 or
// false free to mean out of range or not found. The look-ups read the live game objects and the
// hooks of Links() at the time of the call, so their answers can change between calls. The text
// scramble is the part with state of its own, a key fixed at its first use.
bool SplitBitNumber(std::int32_t n, std::int32_t &byteIndex, std::uint8_t &bit)
{
	if (n == 0) return false;
	// The byte index counts from 1 too: n = 8 gives byte 1, bit 8, and n = 9 gives byte 2, bit 1.
	byteIndex = (n - 1) / 8 + 1;
	bit = static_cast<std::uint8_t>(n - 8 * (byteIndex - 1));
	return true;
}

// Bit 3 has the mask 4. An n outside 1..8 leaves b as it was and returns false.
bool SetBitOfByte(std::int32_t n, std::int32_t flag, std::uint8_t &b)
{
	if (n < 1 || n > 8) return false;
	const auto mask = static_cast<std::uint8_t>(1u << (n - 1));
	b = static_cast<std::uint8_t>(flag != 0 ? b | mask : b & ~mask);
	return true;
}

int GetBitOfByte(std::int32_t n, std::uint8_t b) { return n >= 1 && n <= 8 ? (b >> (n - 1)) & 1 : 0; }

// Needs Left <= Right and Top <= Bottom; with swapped edges no point is inside, although the width
// and height below accept either order.
bool PointInRectInclusive(RulePoint p, const TRect &r)
{
	return r.Left <= p.X && p.X <= r.Right && r.Top <= p.Y && p.Y <= r.Bottom;
}

// The last pixel counts, so Left 10 and Right 10 give a width of 1.
std::int32_t RectWidthInclusive(const TRect &r) { return std::abs(r.Right - r.Left) + 1; }
std::int32_t RectHeightInclusive(const TRect &r) { return std::abs(r.Bottom - r.Top) + 1; }

void QuadBezierPoint(
    RulePoint start, RulePoint end, RulePoint control, std::int32_t steps, std::int32_t step, RulePoint &result)
{
	// With the exit for step >= steps this also keeps the division below away from steps of 0 or
	// less.
	if (step <= 0) {
		result = start;
		return;
	}
	if (step >= steps) {
		result = end;
		return;
	}
	const double t = static_cast<double>(step) / steps;
	// The arguments are start, control, end. Halfway they weigh 1/4, 1/2 and 1/4, so 0, 100, 0
	// gives 50; fractions are cut toward zero.
	const auto along = [t](double a, double c, double b) {
		return static_cast<std::int32_t>(std::trunc((1 - t) * (1 - t) * a + 2 * t * (1 - t) * c + t * t * b));
	};
	result = { along(start.X, control.X, end.X), along(start.Y, control.Y, end.Y) };
}

void PerspectivePoint(RulePoint p, RulePoint &result)
{
	constexpr double kW = 800, kH = 600;
	// Y stays 0 unless the mode is 1 and p.Y is at least -299; X is computed in every mode.
	result = {};
	const std::uint8_t mode = Links().perspectiveMode ? Links().perspectiveMode() : 0;
	if (mode == 1 && p.Y >= -299) {
		// Bands of 29 source rows, the k-th adding k pixels, or k + 1 from the 25th on. For p.Y =
		// 0, q is 10 and r is 9: 3 + 104, plus 1 to 11 (66), gives 173.
		const std::int32_t a = p.Y + 299, q = a / 29, r = a % 29;
		std::int64_t y = calc::Round(static_cast<long double>(r) * q / 29) + 104;
		for (std::int32_t k = 1; k <= q + 1; ++k)
			y += k < 25 ? k : k + 1;
		result.Y = calc::ToI32(y);
	}
	// w is the source width that fills the 800 pixels at this row: 925 at p.Y = 0 and 450 at p.Y =
	// 600. X = 400 stays in the middle in both.
	const long double w = calc::Round(0.75L * kH) + (kH - p.Y) * 19 / 24.0L;
	result.X = calc::ToI32(calc::Round(kW / w * (p.X - (kW - w) / 2)));
}

std::int32_t GridNeighbourCell(std::int32_t cell, std::int32_t rows, std::int32_t columns, std::int32_t direction)
{
	if (direction == 5) return cell;
	if (direction < 1 || direction > 9) return 0;
	const std::int32_t row = (cell - 1) / 5 + 1;
	const std::int32_t column = cell - 5 * (row - 1);
	const auto inside
	    = [rows, columns](std::int32_t r, std::int32_t c) { return r >= 1 && r <= rows && c >= 1 && c <= columns; };
	if (!inside(row, column)) return 0;
	// Directions run row by row like a 3 by 3 block, 1 being up-left and 9 down-right. From cell 7
	// (row 2, column 2), direction 9 leads to row 3, column 3, which is cell 13.
	const std::int32_t dr = (direction - 1) / 3 - 1;
	const std::int32_t dc = (direction - 1) % 3 - 1;
	if (!inside(row + dr, column + dc)) return 0;
	return (row + dr - 1) * 5 + column + dc;
}

bool TickPassed(std::uint32_t ms, double startTick)
{
	const std::uint32_t now = platform::TickCount();
	// A start that is not finite or too large for 64 bits counts as 0, since converting it would
	// be undefined.
	const std::int64_t start
	    = std::isfinite(startTick) && std::fabs(startTick) < 9.0e18 ? static_cast<std::int64_t>(startTick) : 0;
	// The tick count wraps after 49 days; the difference is taken modulo 2^32.
	return static_cast<std::uint32_t>(now - static_cast<std::uint32_t>(start)) >= ms;
}

TBasePlayer *PlayerOnMapById(std::uint32_t id)
{
	// The local player is tested first because the slot look-up covers the other players alone.
	if (Player != nullptr && Player->Id == id) return Player;
	if (HumManage == nullptr || id == 0) return nullptr;
	const std::int32_t slot = HumManage->IndexOfId(id);
	return slot >= 1 && slot <= MaxOtherPlayers ? Players.At(slot) : nullptr;
}

int GuildMemberSlotById(std::int32_t id)
{
	const RuleGuildList *guild = Links().guild;
	for (int slot = 1; guild && slot <= 100; ++slot)
		if (guild->MemberId(slot) == id) return slot;
	return 0;
}

int GuildMemberSlotByName(std::string_view name)
{
	const RuleGuildList *guild = Links().guild;
	for (int slot = 1; guild && slot <= 100; ++slot)
		if (guild->MemberName(slot) == name) return slot;
	return 0;
}

int FindPlayerThingSlot(std::uint16_t itemId)
{
	const RulePlayer *p = Links().player;
	// Item 0 is refused up front, or it would match the first slot that reports 0.
	if (itemId == 0 || !p) return 0;
	for (int slot = 1; slot <= 130; ++slot)
		if (p->VendingItem(slot) == itemId) return slot;
	return 0;
}

bool IsPathDone(const RulePlayer &p) { return p.PathDoneFlag() && p.PathIndex() == p.PathCount(); }

bool FighterOrderReached(int n)
{
	const SkillBattleField *field = RunningBattle();
	if (!field || field->OrderCounter() <= 0 || n < 1 || n > 100) return false;
	// An order below 1 counts as not reached, whatever the counter says.
	const int order = field->FighterOrder(n);
	return order >= 1 && order <= field->OrderCounter();
}

std::uint16_t BuildingElementId(std::uint16_t buildingId, int level, int variant)
{
	if (!FBuilding || FBuilding->IndexOfId(buildingId) == 0) return 0;
	const auto &pics = FBuilding->GetBuildingRecord(buildingId).LevelPics;
	const std::uint16_t pic = level <= 1 ? pics[0] : level == 2 ? pics[1] : pics[2];
	// The picture number gets a last digit of 1 for variant 1, else 0: picture 1200 gives 12001 or
	// 12000. From picture 6554 on the id no longer fits 16 bits and becomes 0.
	const std::int32_t id = pic * 10 + (variant == 1 ? 1 : 0);
	return id > 65535 ? 0 : static_cast<std::uint16_t>(id);
}

int SceneElementIndexOfKind(int kind)
{
	if (kind != 1 || !Links().sceneElementIndex) return 0;
	return Links().sceneElementIndex(21441);
}

RulePoint ThingDrawOffset(std::uint16_t itemId)
{
	switch (itemId) {
	case 39081:
	case 39112:
	case 39198:
		return { 0, 5 };
	case 39057:
	case 39084:
		return { 0, 10 };
	case 38049:
	case 39018:
	case 39023:
	case 39089:
	case 39219:
		return { 0, 15 };
	case 39020:
	case 39085:
		return { 0, 20 };
	case 39078:
		return { 0, 25 };
	default:
		return {};
	}
}

std::string IpTextOfValue(std::uint32_t value)
{
	return std::to_string(value >> 24) + "." + std::to_string((value >> 16) & 0xFF) + "."
	    + std::to_string((value >> 8) & 0xFF) + "." + std::to_string(value & 0xFF);
}

void CutThroughSeparator(std::string &text, std::string_view separator)
{
	if (separator.empty()) return;
	const std::size_t at = text.find(separator);
	// Only the separator's first character goes with the part before it.
	if (at != std::string::npos) text.erase(0, at + 1);
}

// Returns an empty string when the separator is absent, where CutThroughSeparator leaves its text
// whole. To take a part off a text, call this one before the cut.
std::string TextBeforeSeparator(std::string_view text, std::string_view separator)
{
	const std::size_t at = separator.empty() ? std::string_view::npos : text.find(separator);
	return at == std::string_view::npos ? std::string() : std::string(text.substr(0, at));
}

std::uint8_t UserTextKey()
{
	// The environment is read once, so a later change of the variable has no effect until the
	// program restarts.
	static const std::uint8_t key = [] {
		const char *text = std::getenv(UserTextKeyVariable);
		if (text == nullptr || *text == '\0') return DefaultUserTextKey;
		if (auto parsed = ParseStreamKey(text)) return *parsed;
		base::LogWarn("ORVEL_USER_TEXT_KEY is not a key from 1 to 255; using the default");
		return DefaultUserTextKey;
	}();
	return key;
}

std::string ScrambleText(std::string_view text, std::uint8_t key)
{
	// Exclusive-or is its own inverse, so the same call with the same key restores the text. A
	// byte equal to the key becomes 0, so the result must be handled by its length and not as a C
	// string.
	const std::uint8_t k = key != 0 ? key : UserTextKey();
	std::string out(text);
	for (char &c : out)
		c = static_cast<char>(static_cast<std::uint8_t>(c) ^ k);
	return out;
}

std::string ScrambleSettingsText(std::string_view text, std::uint8_t key) { return ScrambleText(text, key); }

std::string CutBig5Bytes(std::string_view text, std::size_t limit) { return CutBig5(text, limit); }

} // namespace orvel
