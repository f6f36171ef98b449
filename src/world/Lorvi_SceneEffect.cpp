// The weather particle family and the weather manager's passes (maps and effects
// subsystem).
#include "world/Lorvi_SceneEffect.h"

#include <cmath>
#include <cstdlib>

#include "platform/Clock.h"
#include "world/Kestu_Map.h"
#include "world/WorldPics.h"

namespace orvel {

namespace {

// Places, moves, sways and draws one particle, with a table row per class in place of subclasses.
// Reset or ResetBag gives it a start, a target and a tick stamp; Move then brings it nearer the
// target and steps its picture frame, and Draw adds the sway and turns map pixels into screen
// pixels. StepTick serves movement, frame stepping, sway and the owner's retire delay alike, so
// changing where it is renewed alters all four. Activating and retiring are left to the owner,
// which reads Arrived.
TLorvi_EffectManage *gEffectManage = nullptr;

// What the classes of the family differ in.
struct ParticleConstants {
	std::array<const char *, 6> pictures;
	std::uint8_t pictureCount;
	std::uint8_t framesReserved; // the picture holds this many frames
	std::uint8_t lastFrame; // the frame after which it wraps to 0
	std::array<double, 4> speeds; // speed classes 1, 2, 3 and any other
	std::uint32_t gate, hold; // the sway's gate and hold in milliseconds
	bool sways;
	std::uint8_t additiveLevel; // 0: colour-keyed copy
	bool perSizeFrames;
};

// The rows stand in the order of ParticleClass, because ConstantsOf uses the enum's value as the
// index.
constexpr ParticleConstants kParticleConstants[] = {
	// TLeaf
	{ { "icon_leaves" }, 1, 5, 4, { 0.01, 0.015, 0.02, 0.015 }, 50, 200, true, 0, false },
	// TLeaf2
	{ { "icon_leaves_2" }, 1, 5, 4, { 0.01, 0.015, 0.02, 0.015 }, 50, 200, true, 0, false },
	// TSnow
	{ { "icon_Snow1", "icon_Snow2", "icon_Snow3" }, 3, 4, 3, { 0.01, 0.015, 0.02, 0.015 }, 0, 0, true, 0, false },
	// TRain
	{ { "icon_Rains", "icon_Rains" }, 2, 4, 3, { 0.3, 0.4, 0.5, 0.4 }, 0, 0, false, 0, false },
	// TStar
	{ { "icon_Star1", "icon_Star1" }, 2, 11, 10, { 0.1, 0.15, 0.2, 0.15 }, 0, 0, false, 200, false },
	// TSteam
	{ { "icon_steam_1", "icon_steam_2", "icon_steam_3", "icon_steam_4" }, 4, 10, 9, { 0.005, 0.007, 0.009, 0.007 }, 0,
	    0, true, 10, true },
	// TBubble
	{ { "Icon_Bubble_1", "Icon_Bubble_2" }, 2, 4, 3, { 0.02, 0.015, 0.02, 0.02 }, 0, 0, false, 0, true },
	// TRibbon: four frames shown of the six its picture holds
	{ { "Icon_Ribbon1", "Icon_Ribbon2", "Icon_Ribbon3", "Icon_Ribbon4", "Icon_Ribbon5", "Icon_Ribbon6" }, 6, 6, 3,
	    { 0.01, 0.015, 0.02, 0.015 }, 0, 0, true, 0, false },
	// TBribe: pictures and frames by the bag style
	{ {}, 0, 0, 0, { 0.012, 0.015, 0.018, 0.015 }, 50, 200, true, 0, false },
};

const ParticleConstants &ConstantsOf(ParticleClass c) { return kParticleConstants[static_cast<std::size_t>(c)]; }

struct BagStyleInfo {
	const char *first;
	const char *second;
	std::uint8_t frames;
	std::int32_t sway; // -1: Random(10)
};
constexpr BagStyleInfo kBagStyles[] = {
	{ "Icon_Pouch_2", "Icon_Pouch_2", 5, 35 },
	{ "Icon_Pouch_1", "Icon_Pouch_1", 4, 10 },
	{ "Icon_Pouch_3", "Icon_Pouch_3", 4, 10 },
	{ "Icon_dodo1", "Icon_dodo2", 4, -1 },
};

// A running cut-scene's view wins over the map's, and with neither the origin is (0, 0). Reset and
// Draw both use it, so particles spawn relative to the view being shown.
MapPoint ParticleOrigin()
{
	if (const auto cut = GetMapHost().CutSceneOrigin()) return *cut;
	if (const TMap *map = SceneMap()) return { map->ViewLeft, map->ViewTop };
	return {};
}

MapPoint BagOrigin()
{
	if (const TMap *map = SceneMap()) return { map->ViewLeft, map->ViewTop };
	return {};
}

// Shifts x by 0 to 200 pixels to either side in steps of 50, so 300 ends between 100 and 500.
std::int32_t Drift(std::int32_t x) { return WorldRandom(2) == 0 ? x + 50 * WorldRandom(5) : x - 50 * WorldRandom(5); }

std::int32_t RoundEven(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

} // namespace

TLorvi_EffectManage *EffectManage() { return gEffectManage; }
void SetEffectManage(TLorvi_EffectManage *manager) { gEffectManage = manager; }

double TSceneParticle::Speed() const
{
	const ParticleConstants &k = ConstantsOf(Kind);
	if (Kind == ParticleClass::TBubble) return Size == 2 ? 0.015 : 0.02;
	// Ribbons' classes 4 and 5 take the speed of any other class.
	const int cls = SpeedClass;
	return cls >= 1 && cls <= 3 ? k.speeds[static_cast<std::size_t>(cls - 1)] : k.speeds[3];
}

// Starts the particle anew for its Kind and leaves Active to the caller. Bags go through ResetBag
// instead: their row has framesReserved 0, and the frame height is divided by that.
void TSceneParticle::Reset()
{
	const ParticleConstants &k = ConstantsOf(Kind);
	WorldPics &pics = GetWorldPics();
	const MapPoint o = ParticleOrigin();
	Frame = 0;
	SpeedClass = static_cast<std::uint8_t>(1 + WorldRandom(Kind == ParticleClass::TRibbon ? 5 : 3));
	for (std::size_t i = 0; i < 6; ++i)
		Pictures[i] = i < k.pictureCount ? pics.GetPicIndex(k.pictures[i]) : -1;
	// Frames are stacked vertically in one picture: a ribbon picture 120 pixels high gives frames
	// of 20, though only four of the six are shown.
	const auto frameOf = [&](std::size_t picture, std::size_t slot) {
		FrameWidth[slot] = pics.GetPicWidth(Pictures[picture]);
		FrameHeight[slot] = pics.GetPicHeight(Pictures[picture]) / k.framesReserved;
	};
	if (k.perSizeFrames)
		for (std::size_t i = 0; i < k.pictureCount; ++i)
			frameOf(i, i);
	else
		frameOf(0, 0);
	SwayAmplitude = 0;
	switch (Kind) {
	case ParticleClass::TLeaf:
	case ParticleClass::TLeaf2:
	case ParticleClass::TSnow:
	case ParticleClass::TRibbon: {
		FrameInterval = 200 + 100 * WorldRandom(3);
		X = o.X + WorldRandom(800);
		Y = o.Y;
		TargetY = o.Y + 600;
		if (Kind == ParticleClass::TSnow) {
			const std::int32_t r = WorldRandom(100);
			// Of the 100 possible values, 0 to 59 give size 1, 60 to 89 size 2 and 90 to 99 size
			// 3.
			Size = r < 60 ? 1 : (r < 90 ? 2 : 3);
		} else if (Kind == ParticleClass::TRibbon)
			Size = static_cast<std::uint8_t>(1 + WorldRandom(5));
		TargetX = Drift(X);
		SwayAmplitude = WorldRandom(Kind == ParticleClass::TSnow ? 20 : Kind == ParticleClass::TRibbon ? 10 : 30);
		break;
	}
	case ParticleClass::TRain:
	case ParticleClass::TStar: {
		const bool rain = Kind == ParticleClass::TRain;
		FrameInterval = rain ? 150 : 50;
		X = o.X + WorldRandom(1200);
		Y = o.Y;
		TargetX = X - 300;
		TargetY = rain ? o.Y + 150 + WorldRandom(450) : o.Y + 600;
		Size = WorldRandom(100) >= (rain ? 90 : 70) ? 2 : 1;
		break;
	}
	case ParticleClass::TSteam:
		FrameInterval = 200 + 100 * WorldRandom(3);
		Size = static_cast<std::uint8_t>(1 + WorldRandom(4));
		X = o.X + WorldRandom(800);
		Y = o.Y + 500 + WorldRandom(100);
		TargetX = Drift(X);
		TargetY = o.Y;
		SwayAmplitude = WorldRandom(10);
		break;
	case ParticleClass::TBubble:
		FrameInterval = 200 + 10 * WorldRandom(3);
		Size = WorldRandom(100) >= 60 ? 2 : 1;
		X = o.X + WorldRandom(1000);
		Y = o.Y + 800 + WorldRandom(100);
		TargetX = X;
		TargetY = o.Y - WorldRandom(300);
		break;
	case ParticleClass::TBribe:
		break;
	}
	StepTick = platform::TickCount();
	Arrived = 0;
	SwayDir = 1;
	SwayPhase = 0;
	SwayOffset = 0;
}

// Prepares a waiting bag; Active stays 0 until UpdateBribes releases it. A style outside 1 to 4
// falls back to the first row.
void TSceneParticle::ResetBag(std::int32_t TargetX_, std::int32_t TargetY_, std::int32_t Style)
{
	WorldPics &pics = GetWorldPics();
	const BagStyleInfo &style = kBagStyles[static_cast<std::size_t>(Style >= 1 && Style <= 4 ? Style - 1 : 0)];
	Frame = 0;
	FrameInterval = 300;
	SpeedClass = 2;
	Pictures[0] = pics.GetPicIndex(style.first);
	Pictures[1] = pics.GetPicIndex(style.second);
	X = BagOrigin().X + 400;
	// The bag starts 1200 pixels above its landing point, or 600 when there is less room, or at 0:
	// a landing at 1500 starts at 300, one at 900 also at 300, one at 400 at 0.
	Y = TargetY_ > 1200 ? TargetY_ - 1200 : (TargetY_ > 600 ? TargetY_ - 600 : 0);
	TargetX = TargetX_;
	TargetY = TargetY_;
	StepTick = platform::TickCount();
	FrameCount = style.frames;
	FrameWidth[0] = pics.GetPicWidth(Pictures[0]);
	FrameHeight[0] = pics.GetPicHeight(Pictures[0]) / FrameCount;
	SwayAmplitude = style.sway < 0 ? WorldRandom(10) : style.sway;
	Variant = 1;
	Arrived = 0;
	SwayDir = 1;
	SwayPhase = 0;
	SwayOffset = 0;
}

// Steps straight towards the target. The distance is the speed in pixels per millisecond times the
// time since StepTick, which a frame step renews, not the time since the last call.
void TSceneParticle::Move()
{
	const std::uint32_t now = platform::TickCount();
	const double elapsed = static_cast<double>(platform::TicksSince(now, StepTick));
	const std::int32_t d = RoundEven(elapsed * Speed());
	const bool streak = Kind == ParticleClass::TRain || Kind == ParticleClass::TStar;
	const ParticleConstants &k = ConstantsOf(Kind);
	const std::uint8_t last = Kind == ParticleClass::TBribe ? static_cast<std::uint8_t>(FrameCount - 1) : k.lastFrame;
	const auto frameStep = [&] {
		if (!ParticleTicksElapsed(static_cast<std::uint32_t>(FrameInterval), StepTick)) return;
		if (Kind == ParticleClass::TRain) {
			// A falling drop shows frame 0; a landed one loops the splash frames 1 to 3.
			if (Arrived != 0) {
				// StepTick is left alone after landing, so that the 450 ms UpdatePool waits before
				// retiring a drop can run out. With an interval of 150, the splash advances in
				// calls where the remainder is 76 to 149.
				if (static_cast<std::int32_t>(now % static_cast<std::uint32_t>(FrameInterval)) > FrameInterval / 2)
					++Frame;
				if (Frame > 3) Frame = 1;
			} else {
				Frame = 0;
				StepTick = now;
			}
			return;
		}
		Frame = Frame >= last ? 0 : static_cast<std::uint8_t>(Frame + 1);
		StepTick = now;
	};
	// Rain and stars step their frame before moving, because the arrival branch returns early and
	// a landed drop would never animate its splash. d is already taken, so renewing StepTick does
	// not shorten this move.
	if (streak) frameStep();
	const std::int32_t dx = std::abs(TargetX - X);
	const std::int32_t dy = std::abs(TargetY - Y);
	// Arrival needs d to exceed both distances: with 5 and 3 pixels left, a d of 6 snaps to the
	// target and a d of 5 does not.
	if (d > dx && d > dy) {
		X = TargetX;
		Y = TargetY;
		Arrived = 1;
		return;
	}
	// The longer axis gets the full d and the shorter one its share: with d 10, dx 30 and dy 60,
	// ra is about 2, so X moves 5 and Y 10. The 0.001 keeps the divisions defined when a distance
	// or ratio is 0.
	double ra = 0, rb = 0;
	if (dy > dx)
		ra = dy / (0.001 + dx);
	else
		rb = dx / (0.001 + dy);
	const double sx = std::min(static_cast<double>(d), d / (0.001 + ra));
	const double sy = std::min(static_cast<double>(d), d / (0.001 + rb));
	if (X < TargetX)
		X += RoundEven(sx);
	else if (X > TargetX)
		X -= RoundEven(sx);
	if (Y < TargetY)
		Y += RoundEven(sy);
	else if (Y > TargetY)
		Y -= RoundEven(sy);
	if (!streak) frameStep();
}

// Swings SwayOffset out to one side, holds it, brings it back to 0 and repeats on the other side.
// SwayDir 1 is the positive side and 2 the negative; SwayPhase 0 is outward, 1 the hold, 2 the
// return. It advances by calls from Draw, not by elapsed time.
void TSceneParticle::Sway()
{
	const ParticleConstants &k = ConstantsOf(Kind);
	if (!k.sways || !ParticleTicksElapsed(k.gate, StepTick)) return;
	const std::int32_t a = SwayAmplitude;
	// Whole-number quarters: amplitude 35 steps by 8 through 8, 16, 24 and 32, then 40 is cut to
	// 35. An amplitude below 4 gives step 0, so that particle does not sway.
	const std::int32_t step = a / 4;
	if (SwayPhase == 1) {
		// The hold is measured from the last frame step, not from the moment the peak was reached.
		if (ParticleTicksElapsed(k.hold, StepTick)) SwayPhase = 2;
		return;
	}
	if (SwayDir == 1) {
		if (SwayPhase == 0) {
			SwayOffset += step;
			if (SwayOffset > a) {
				SwayOffset = a;
				SwayPhase = 1;
			}
		} else {
			SwayOffset -= step;
			if (SwayOffset < 0) {
				SwayOffset = 0;
				SwayDir = 2;
				SwayPhase = 0;
			}
		}
	} else {
		if (SwayPhase == 0) {
			SwayOffset -= step;
			if (SwayOffset < -a) {
				SwayOffset = -a;
				SwayPhase = 1;
			}
		} else {
			SwayOffset += step;
			if (SwayOffset >= 0) {
				SwayOffset = 0;
				SwayDir = 1;
				SwayPhase = 0;
			}
		}
	}
}

void TSceneParticle::Draw()
{
	Sway();
	const ParticleConstants &k = ConstantsOf(Kind);
	const std::size_t sizeSlot = k.perSizeFrames && Size >= 1 && Size <= 4 ? Size - 1u : 0u;
	const std::int32_t w = FrameWidth[sizeSlot];
	const std::int32_t h = FrameHeight[sizeSlot];
	const TRect src { 0, Frame * h, w, Frame * h + h };
	const MapPoint o = Kind == ParticleClass::TBribe ? BagOrigin() : ParticleOrigin();
	const std::int32_t x = (Arrived != 0 ? X : X + SwayOffset) - o.X;
	const std::int32_t y = Y - o.Y;
	std::int32_t picture = -1;
	switch (Kind) {
	case ParticleClass::TLeaf:
	case ParticleClass::TLeaf2:
		picture = Pictures[0];
		break;
	case ParticleClass::TBribe:
		picture = Pictures[Variant == 2 ? 1 : 0];
		break;
	default:
		// Size counts from 1; a value without an entry gives -1 instead of reading past the array.
		picture = Size >= 1 && Size <= 6 ? Pictures[Size - 1u] : -1;
		break;
	}
	WorldPics &pics = GetWorldPics();
	if (k.additiveLevel != 0)
		pics.DrawPicPartAdd(picture, x, y, src, k.additiveLevel);
	else
		pics.DrawPicRectKeyed(picture, x, y, src);
}

} // namespace orvel
