// The fish bowl's fish and food pellets.
#include "features/housing/FishBowl.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/Clock.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

// Moves the bowl's fish and pellets by one step per call and draws them from picture sheets.
// SeekFood writes a pellet's position into a fish's target, Move walks the fish towards that
// target, and CheckEating passes its frame to EatAt, which frees the touched pellets and calls
// Report. StepAll sinks pellets and reports those that pass the floor. Random positions and
// targets share one generator, so the order of calls decides which fish gets which numbers.
// Drawing changes state too, since it advances the animation frames.
constexpr std::int32_t kFishBoxWidth = 550, kFishBoxHeight = 310;
constexpr std::int32_t kFishFloor = 250, kFishTop = 10, kFishLeft = 10;
constexpr std::int32_t kFishDiveTravel = 100;
constexpr std::uint32_t kFishDiveMs = 1000, kFishFrameMs = 500;
constexpr double kFishChaseRange = 150.0;
constexpr std::int32_t kResidentDepth = 100;

// May still return -1 after both tries, so users of the result test for >= 0 before they read its
// size or draw it.
std::int32_t FishPicture(std::string_view name)
{
	std::int32_t pic = UiPicIndex(name);
	if (pic == -1) pic = UiPicIndex(name); // a second attempt loads it from the archives
	return pic;
}

// Towards a target by a step, stopping on it.
std::int32_t Towards(std::int32_t from, std::int32_t to, std::int32_t step)
{
	if (from < to) return std::min(from + step, to);
	if (from > to) return std::max(from - step, to);
	return from;
}

// Moves a four-frame animation on by at most one frame per call. Because last takes the current
// time rather than last + every, a long pause costs one frame and is not caught up.
void NextFrame(std::uint8_t &frame, std::uint32_t &last, std::uint32_t every)
{
	const std::uint32_t now = platform::TickCount();
	if (platform::TicksSince(now, last) < every) return;
	frame = static_cast<std::uint8_t>((frame + 1) % 4);
	last = now;
}

} // namespace

std::mt19937 &FishBowlRandom()
{
	// Returned by reference so that each draw advances this one generator; a copy would repeat its
	// numbers. The fixed seed gives the same sequence on each run until SeedFishBowl replaces it.
	static std::mt19937 source(20061);
	return source;
}

void SeedFishBowl(std::uint32_t seed) { FishBowlRandom().seed(seed); }

std::int32_t FishRandom(std::int32_t n)
{
	// The distribution needs a lower bound no greater than n - 1. Cleared fish have ranges of 0
	// and end up here when Move picks them a target.
	if (n <= 0) return 0;
	return std::uniform_int_distribution<std::int32_t>(0, n - 1)(FishBowlRandom());
}

void TFish::Init(std::int32_t picture)
{
	// Entry 0 means no fish, but -1 (a picture that did not load) still makes a living one: it
	// swims and eats with a zero-size frame and draws nothing.
	Picture = picture == 0 ? -1 : picture;
	Alive = picture == 0 ? 0 : 1;
	FrameWidth = Picture >= 0 ? UiPicWidth(Picture) / 4 : 0;
	FrameHeight = Picture >= 0 ? UiPicHeight(Picture) / 2 : 0;
	// X and Y are the frame's top-left corner, so the range leaves out one frame size to keep the
	// whole picture in the box.
	RangeX = kFishBoxWidth - FrameWidth;
	RangeY = kFishBoxHeight - FrameHeight;
	X = FishRandom(RangeX);
	Y = FishRandom(RangeY);
	TargetX = FishRandom(RangeX);
	TargetY = FishRandom(RangeY);
	BoostX = BoostY = 0;
}

void TFish::Clear()
{
	Picture = 0;
	FrameHeight = FrameWidth = 0;
	RangeX = RangeY = 0;
	X = Y = TargetX = TargetY = 0;
	BoostX = BoostY = 0;
	Alive = 0;
}

// Ends a chase as well as a trip, because the boosts go back to 0. Travel restarts too, so a diver
// has to cover its distance within one trip.
void TFish::NewTarget()
{
	TargetX = FishRandom(RangeX);
	TargetY = FishRandom(RangeY);
	Travel = 0;
	// Resident fish stay low: with a MinDepth of 100, a drawn TargetY of 40 becomes 100 while 180
	// stays.
	if (MinDepth != 0 && TargetY <= kResidentDepth) TargetY = MinDepth;
	BoostX = BoostY = 0;
	TargetY = std::min(std::max(TargetY, kFishTop), kFishFloor);
	TargetX = std::max(TargetX, kFishLeft);
}

// Splits a speed of 5 by the ratio of the distances, then caps it at 3 across and 2 down. With dx
// 100 and dy 50, sx is 5 and becomes 3, while sy is 2.5 and rounds to 2. A boost of 2 makes that 5
// and 4; an axis whose step rounded to 0 gets no boost.
void TFish::ComputeSteps()
{
	const double dx = std::abs(static_cast<double>(X) - TargetX), dy = std::abs(static_cast<double>(Y) - TargetY);
	if (dx == 0 && dy == 0) return;
	double sx = 5, sy = 5;
	if (dx > dy)
		sy = 5 * dy / dx;
	else
		sx = 5 * dx / dy;
	// Halves round to even.
	StepX = std::min(static_cast<std::int32_t>(std::nearbyint(sx)), 3);
	StepY = std::min(static_cast<std::int32_t>(std::nearbyint(sy)), 2);
	if (StepX > 0) StepX += BoostX;
	if (StepY > 0) StepY += BoostY;
}

void TFish::Move()
{
	// A diver sinks one pixel per call, ignoring its target, until it reaches RangeY or a second
	// has passed. The next dive needs another 100 of sideways travel.
	if (Diver != 0) {
		if (Diving != 0) {
			++Y;
			if (Y >= RangeY || platform::TicksSince(platform::TickCount(), DiveStart) >= kFishDiveMs) Diving = 0;
			return;
		}
		if (Travel >= kFishDiveTravel) {
			Diving = 1;
			DiveStart = platform::TickCount();
			Travel = 0;
			return;
		}
	}
	// Reaching the target's X alone ends the trip, even if Y is still off.
	if (X == TargetX) NewTarget();
	if (X > TargetX) {
		DirectionX = -1;
		Row = 0;
	} else {
		DirectionX = 1;
		Row = 1;
	}
	ComputeSteps();
	if (X == TargetX && Y != TargetY) {
		// Reached when the new target happens to have the fish's own X, since any older match was
		// replaced above.
		Y = Towards(Y, TargetY, StepY);
	} else if (Y == TargetY && X != TargetX) {
		X = Towards(X, TargetX, StepX);
		Travel += StepX;
	} else if (X != TargetX || Y != TargetY) {
		X = Towards(X, TargetX, StepX);
		Y = Towards(Y, TargetY, StepY);
		Travel += StepX;
	}
}

void TFish::Draw(std::int32_t x, std::int32_t y, std::int32_t bowlWidth)
{
	if (Alive == 0) return;
	std::int32_t shift = 0;
	// Shifts the picture but not X: at X 500 with a frame 80 wide in a 550 bowl, shift is 30 and
	// the fish appears at 470. EatAt still gets the unshifted X.
	if (X + FrameWidth > bowlWidth) {
		shift = X + FrameWidth - bowlWidth;
		Row = 1;
	}
	if (Picture >= 0)
		UiDrawPicPart(Picture, x + X - shift, y + Y, Frame * FrameWidth, Row * FrameHeight, FrameWidth, FrameHeight);
	NextFrame(Frame, LastFrameChange, kFishFrameMs);
}

TFoodManage::TFoodManage()
{
	Picture = FishPicture("FishFood");
	if (Picture >= 0) {
		FrameWidth = UiPicWidth(Picture);
		// The pellet sheet stacks its four frames in one column, unlike the fish sheet with four
		// columns and two rows.
		FrameHeight = UiPicHeight(Picture) / 4;
	}
}

void TFoodManage::DropFood(std::int32_t x)
{
	for (TFood &p : Pellets)
		if (!p.Active) {
			p.Active = true;
			p.X = x;
			p.Y = 0;
			p.FallSpeed = 1;
			return;
		}
}

void TFoodManage::ClearAll()
{
	for (TFood &p : Pellets)
		p.Active = false;
}

void TFoodManage::StepAll()
{
	for (TFood &p : Pellets) {
		if (!p.Active) continue;
		p.Y += p.FallSpeed;
		// At a fall speed of 1 a pellet dropped at 0 passes the floor of 250 on its 251st step.
		if (p.Y > kFishFloor) {
			p.Active = false;
			// Report may be unset, and calling an empty std::function throws.
			if (Report) Report(6, -1);
		}
	}
}

// Takes every active pellet inside the frame, edges included, with one report for each. A pellet
// is inactive as soon as it is eaten, so where fish overlap the lowest holder number gets it.
void TFoodManage::EatAt(std::int32_t x, std::int32_t y, std::int32_t fish, std::int32_t frameHeight, std::int32_t frameWidth)
{
	for (TFood &p : Pellets) {
		if (!p.Active || p.X < x || p.X > x + frameWidth || p.Y < y || p.Y > y + frameHeight) continue;
		p.Active = false;
		if (Report) Report(1, fish);
	}
}

void TFoodManage::DrawAll(std::int32_t x, std::int32_t y, std::int32_t bowlWidth, std::int32_t bowlHeight)
{
	for (TFood &p : Pellets) {
		if (!p.Active) continue;
		// Out of the bowl: gone without a report.
		if (p.X > bowlWidth || p.Y > bowlHeight) {
			p.Active = false;
			continue;
		}
		if (Picture >= 0) UiDrawPicPart(Picture, x + p.X, y + p.Y, 0, p.Frame * FrameHeight, FrameWidth, FrameHeight);
		NextFrame(p.Frame, p.LastFrameChange, kFishFrameMs);
	}
}

int TFoodManage::ActiveCount() const
{
	return static_cast<int>(std::count_if(Pellets.begin(), Pellets.end(), [](const TFood &p) { return p.Active; }));
}

TFishManage::TFishManage()
{
	// The pictures must be in place before the residents are set up, because SetUpHolder reads
	// them from this table.
	for (int k = 1; k <= 7; ++k)
		KindPictures[static_cast<std::size_t>(k)] = FishPicture("fish_0" + std::to_string(k));
	for (std::size_t r = 1; r <= 2; ++r) {
		SetUpHolder(r, static_cast<std::uint8_t>(r));
		Fish[r].MinDepth = kResidentDepth;
	}
	KindList.clear();
}

// Kind indexes an array of 8, so callers must check the range 1..7 first.
void TFishManage::SetUpHolder(std::size_t holder, std::uint8_t kind)
{
	Fish[holder].Init(KindPictures[kind]);
}

void TFishManage::MoveAll()
{
	// Empty holders move as well; Draw and CheckEating are what skip them, by Alive.
	for (std::size_t h = 1; h <= 11; ++h)
		Fish[h].Move();
}

void TFishManage::DrawAll(std::int32_t x, std::int32_t y, std::int32_t bowlWidth)
{
	for (std::size_t h = 1; h <= 11; ++h)
		Fish[h].Draw(x, y, bowlWidth);
}

// Distance runs from the fish's top-left corner to the pellet. At dx 90 and dy 120 it is exactly
// 150 and the pellet is ignored, as the limit is strict. A tie keeps the earlier pellet.
void TFishManage::SeekFood(const TFoodManage &food)
{
	for (std::size_t h = 1; h <= 11; ++h) {
		TFish &f = Fish[h];
		double best = 999.0;
		const TFood *chosen = nullptr;
		for (const TFood &p : food.Pellets) {
			if (!p.Active) continue;
			// Residents ignore pellets until these have sunk to their depth, or they would be
			// lured above it.
			if ((h == 1 || h == 2) && p.Y < f.MinDepth) continue;
			const double dx = f.X - p.X, dy = f.Y - p.Y;
			const double d = std::sqrt(dx * dx + dy * dy);
			if (d < best) {
				best = d;
				chosen = &p;
			}
		}
		if (chosen == nullptr || best >= kFishChaseRange) continue;
		f.TargetX = chosen->X;
		f.TargetY = chosen->Y;
		f.BoostX = f.BoostY = 2;
		if (f.X == chosen->X) f.Row = 0;
	}
}

void TFishManage::CheckEating(TFoodManage &food)
{
	for (std::size_t h = 1; h <= 11; ++h)
		if (Fish[h].Alive != 0)
			food.EatAt(Fish[h].X, Fish[h].Y, static_cast<std::int32_t>(h), Fish[h].FrameHeight, Fish[h].FrameWidth);
}

void TFishManage::LoadFishList(std::string_view body)
{
	KindList.clear();
	for (std::size_t h = 3; h <= 10; ++h)
		Fish[h].Clear();
	for (std::size_t h = 3; h <= 10; ++h) {
		// Kind byte h - 2 lies at offset h of the body (the kind byte at 0); a short list
		// leaves the rest cleared.
		if (h >= body.size()) break;
		const auto k = static_cast<std::uint8_t>(body[h]);
		// An empty or unknown kind leaves its own holder cleared without moving later fish up.
		if (k == 0 || k > 7) continue;
		Fish[h].Diver = k == 6 ? 1 : 0;
		SetUpHolder(h, k);
		const std::string text = std::to_string(k);
		// Kinds 6, 2, 6 fill three holders but list "6", "2".
		if (std::find(KindList.begin(), KindList.end(), text) == KindList.end()) KindList.push_back(text);
	}
}

void TFishManage::AddFish(std::uint8_t kind)
{
	// With holders 3..10 used up the fish is dropped silently; holder 11 is never filled here.
	if (kind == 0 || kind > 7 || NextFreeHolder >= 11) return;
	Fish[NextFreeHolder].Diver = kind == 6 ? 1 : 0;
	SetUpHolder(NextFreeHolder, kind);
	++NextFreeHolder;
	const std::string text = std::to_string(kind);
	if (std::find(KindList.begin(), KindList.end(), text) == KindList.end()) KindList.push_back(text);
}

} // namespace orvel
