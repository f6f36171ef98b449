// The local player's overlays (characters subsystem): the bars of a running guild work,
// recruiting or feather making over the figure, the countdowns, the special state
// picture, and the layout of the position line at the bottom of the screen.
#include "actors/Kestu_Player_Overlays.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "actors/ActorWorld.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "actors/WalkingHost.h"
#include "gfx/DigitFonts.h"
#include "gfx/GfxTypes.h"
#include "gfx/Kilpa_Chinese.h"
#include "gfx/Kilpa_texmgr.h"
#include "platform/Clock.h"
#include "rules/TCalculator.h"
#include "world/Kestu_Light.h"

namespace orvel {

namespace {

// Draws the status overlays that follow the local player's figure or sit at fixed screen points,
// and computes their texts and lengths. TPlayer::Draw lets the base class draw first and then runs
// the bars and the seconds countdown, each of which returns at once when its state field is off.
// The bars share TimerStart and TimerLength, turn them into a step count in a free function and
// pass that to DrawBar. PositionLineCache wraps PositionLineLayout and stands apart from this
// path.
constexpr TColor kWhite = 0xFFFFFF;
constexpr std::int32_t kCharWidth = 8;
constexpr std::int32_t kBarOffset = 15;
constexpr std::int32_t kBarSteps = 22;
constexpr std::int32_t kStepWidth = 3;
constexpr std::int32_t kFillHeight = 11;
constexpr std::int32_t kChannelNameChars = 10;

constexpr const char *kWorkLabels[] = { "", "Claim", "Logging", "Animals", "Farming", "build" };
constexpr const char *kTaskLabels[] = { "", "Recruit", "Make" };

std::int64_t Nearest(double v) { return static_cast<std::int64_t>(std::nearbyint(v)); }

void DrawWhite(std::int32_t x, std::int32_t y, std::string_view text)
{
	TKilpa_Chinese::DrawTextBox(
	    x, y, 2, kWhite, 0, static_cast<std::int32_t>(kCharWidth * text.size()), 12, text);
}

bool AnyStallOpen(const TPlayer &p) { return p.ItemStallOpen != 0 || p.PetStallOpen != 0 || p.UtensilStallOpen != 0; }

// The level label and the experience beyond the level over its span.
void DrawJobTexts(const TPlayer &p, std::string_view label, std::uint32_t exp, std::uint8_t level)
{
	DrawWhite(p.ScreenX - kBarOffset, p.ScreenY - kBarOffset, std::string(label) + std::to_string(level));
	if (Calculator == nullptr) return;
	const std::uint32_t total = Calculator->CubeExpTotal(level);
	// The sum is cast to 16 bits, so level 255 asks for 256 instead of wrapping to 0. With totals
	// of 100 and 250 and an experience of 130 the text is "30/150".
	const std::uint32_t next = Calculator->CubeExpTotal(static_cast<std::uint16_t>(level + 1));
	DrawWhite(p.ScreenX - kBarOffset, p.ScreenY,
	    std::to_string(static_cast<std::int64_t>(exp) - total) + "/" + std::to_string(next - total));
}

void DrawBar(const TPlayer &p, std::int32_t steps)
{
	const auto [back, fill] = WalkingHosts().OverlayBarPictures();
	TJarvo_CachePicDB *cache = GetPicCache();
	if (cache == nullptr) return;
	const std::int32_t x = p.ScreenX - kBarOffset;
	const std::int32_t y = p.ScreenY + kBarOffset;
	if (back >= 0) cache->DrawPic(back, x, y, true, 0);
	// The fill is cut to 3 pixels a step, so 10 steps show 30 pixels and a full bar 66.
	if (fill >= 0 && steps > 0) cache->DrawPicRect(fill, x, y, TRect { 0, 0, steps * kStepWidth, kFillHeight }, true, 0);
}

} // namespace

std::int32_t WorkBarSteps(std::uint32_t now, std::uint32_t start, std::uint32_t duration)
{
	const double elapsed = platform::TicksSince(now, start);
	// No duration counts as a bar already past its end.
	const std::int64_t steps = duration == 0 ? kBarSteps : Nearest(elapsed * kBarSteps / duration);
	if (steps < 19) return static_cast<std::int32_t>(steps);
	// From step 19 on, the parity of the clock picks 17 or 18. With a duration of 1000, now 5000
	// gives 4200 and so 17, and 5001 gives 18. std::abs keeps the remainder from being negative
	// when now is below the offset.
	return 17 + static_cast<std::int32_t>(std::abs(Nearest(now - 0.8 * duration)) % 2);
}

std::int32_t RecruitBarSteps(std::uint32_t now, std::uint32_t start, std::uint32_t duration, std::uint32_t units)
{
	if (duration == 0) return kBarSteps;
	const double elapsed = platform::TicksSince(now, start);
	// Each share is rounded by itself. With a duration of 600000, 60000 elapsed and 2 units, this
	// is 2 (from 2.2) plus 9 (from 8.8), so 11 steps. The double constant keeps the product from
	// wrapping at 32 bits.
	const std::int64_t steps = Nearest(elapsed * kBarSteps / duration) + Nearest(units * 120000.0 * kBarSteps / duration);
	return static_cast<std::int32_t>(std::clamp<std::int64_t>(steps, 0, kBarSteps));
}

std::string CutChannelName(std::string_view name)
{
	std::string text(name);
	const std::size_t open = text.find('<');
	// The length is tested first so that a '<' near the end is not read past. "Ab<1>x" becomes
	// "Ab", while "Ab<12>" keeps its tag because only the second place after the first '<' is
	// looked at.
	if (open != std::string::npos && open + 2 < text.size() && text[open + 2] == '>') text.resize(open);
	return CutBig5(text, kChannelNameChars);
}

std::vector<PositionPiece> PositionLineLayout(
    std::string_view channel, std::string_view map, std::int32_t x, std::int32_t y, std::int32_t right)
{
	const std::string pieces[] = { std::string(channel), " ", std::string(map), " ",
		"X:" + std::to_string(x) + " Y:" + std::to_string(y) };
	std::vector<PositionPiece> out;
	std::size_t toRight = 0;
	// Walking backwards, toRight already includes the piece itself, so each X is its left edge.
	// With right 800, "X:5 Y:7" lands at 744, the blank before it at 736 and a map name of four
	// bytes at 704.
	for (auto it = std::rbegin(pieces); it != std::rend(pieces); ++it) {
		toRight += it->size();
		out.push_back({ right - kCharWidth * static_cast<std::int32_t>(toRight), *it });
	}
	return out;
}

const std::vector<PositionPiece> &PositionLineCache::Pieces(
    std::string_view channel, std::string_view map, std::int32_t x, std::int32_t y, std::int32_t right)
{
	// made_ keeps a first call with empty names and zero numbers from matching the initial fields.
	// The returned reference is to the cache's own vector, whose content the next changed call
	// replaces.
	if (made_ && x == x_ && y == y_ && right == right_ && channel == channel_ && map == map_) return pieces_;
	pieces_ = PositionLineLayout(channel, map, x, y, right);
	channel_.assign(channel);
	map_.assign(map);
	x_ = x;
	y_ = y;
	right_ = right;
	made_ = true;
	return pieces_;
}

void TPlayer::Draw()
{
	TBasePlayer::Draw();
	DrawWorkBar();
	DrawRecruitBar();
	DrawSecondsCountdown();
	DrawFeatherBar();
}

void TPlayer::DrawWorkBar()
{
	if (WorkKind < 1 || WorkKind > 5 || ItemStallOpen != 0) return;
	JobRecord &job = JobsA[WorkKind];
	// The level is derived afresh from the experience and stored in the record; without a
	// Calculator the stored one is drawn.
	if (Calculator != nullptr) job.Level = static_cast<std::uint8_t>(Calculator->LevelOfCubeExp(job.Experience, 0));
	DrawJobTexts(*this, kWorkLabels[WorkKind], job.Experience, job.Level);
	DrawBar(*this, WorkBarSteps(platform::TickCount(), TimerStart, TimerLength));
}

void TPlayer::DrawRecruitBar()
{
	if (TaskKind < 1 || TaskKind > 2 || AnyStallOpen(*this)) return;
	const JobRecord &job = JobsB[TaskKind];
	DrawJobTexts(*this, kTaskLabels[TaskKind], job.Experience, job.Level);
	DrawBar(*this, RecruitBarSteps(platform::TickCount(), TimerStart, TimerLength, TimerValue));
}

void TPlayer::DrawFeatherBar()
{
	if (MakeFeatherFlag == 0 || AnyStallOpen(*this)) return;
	DrawWhite(ScreenX - kBarOffset, ScreenY, "Make feather");
	DrawBar(*this, RecruitBarSteps(platform::TickCount(), TimerStart, TimerLength, TimerValue));
}

void TPlayer::DrawSecondsCountdown()
{
	if (SecondsStart == 0) return;
	const ActorWorld &world = ActorsWorld();
	if (SpecialDisplayState != 0)
		DrawNumberText(world.ScreenWidth() - 65, 8, SecondsLeft, "Num_YellowRed10_1", 11, false, true);
	else
		DrawNumberText(world.ScreenWidth() / 2, world.ScreenHeight() / 2, SecondsLeft, "Num_YellowRed10_1", 11, true,
		    true);
	const std::uint32_t now = platform::TickCount();
	const auto whole = static_cast<std::int32_t>(platform::TicksSince(now, SecondsStart) / 1000);
	if (whole == 0) return;
	// Zero is still drawn for a second, as the countdown ends only when another whole second would
	// take it below 0. With 5 left and 2100 ms gone, 3 remain.
	if (SecondsLeft - whole < 0) {
		SecondsStart = 0;
		return;
	}
	SecondsLeft -= whole;
	SecondsStart = now;
}

void TPlayer::DrawCountdown()
{
	if (CountdownAOn == 0) return;
	// A number below 1 switches the countdown off here, before anything is drawn.
	if (CountdownANumber < 1) {
		CountdownAOn = 0;
		CountdownANumber = 0;
		return;
	}
	DrawNumberText(400, 65, CountdownANumber, "Num_White5_1", 11, true, true);
}

// The countdown number comes from the server; its frame step keeps it as it is.
void TPlayer::TickRoyaleCountdown() { }

void TPlayer::DrawBigCountdown()
{
	if (CountdownBOn == 0 || FightState != 0 || ActorsWorld().MinigameRunning()) return;
	// Outside 1 to 9 nothing is drawn, but CountdownBOn stays set.
	if (CountdownBNumber < 1 || CountdownBNumber > 9) return;
	DrawNumberText(400, 250, CountdownBNumber, "Num_YellowRed10_1", 11, true, true);
}

void TPlayer::DrawSpecialStatePicture()
{
	if (SpecialDisplayState == 0 || FightState != 0 || HumManage == nullptr || HumManage->StatePicture < 0) return;
	if (TJarvo_CachePicDB *cache = GetPicCache()) cache->DrawPic(HumManage->StatePicture, 376, 277, true, 0);
}

} // namespace orvel
