// Fireworks (maps and effects subsystem).
#include "world/Morla_Effect.h"

#include <algorithm>
#include <string>

#include "world/Kestu_Map.h"
#include "world/LightHost.h"
#include "world/MapHost.h"

namespace orvel {

namespace {

// Runs fireworks in two stages, a rocket and then its burst, with the same light reused for both.
// LaunchFirework tags the rocket with its kind; when Tick finds it finished, the tag picks the
// burst, its sound and a blast zone for ZoneKindAt to report. Done marks a free light, while
// Active at 0 on a light that is not Done marks one whose run has ended. Launch raises
// ActiveCount, and the end of a light with no burst to follow lowers it.
MapPoint FireworkView()
{
	if (const TMap *map = SceneMap()) return { map->ViewLeft, map->ViewTop };
	return {};
}

struct BurstInfo {
	const char *picture;
	std::int32_t interval;
	std::uint8_t frames;
	std::int32_t down;
	std::uint8_t anchored;
	std::int32_t halfW, halfH;
	const char *sound;
};
// Indexed by Tag - 1. The down value lowers the burst picture below the rocket's end, and the half
// sizes span the zone: 50 and 30 cover 100 by 60 pixels.
constexpr BurstInfo kBursts[] = {
	{ "S10682", 17, 17, 60, 1, 50, 30, "sound\\SEB0031.wav" },
	{ "S10797", 10, 10, 65, 2, 60, 40, "sound\\SEB0153.wav" },
	{ "S40017", 12, 12, 60, 3, 60, 60, "sound\\SEB0051.wav" },
};

} // namespace

// Does nothing while the light is in use, so a restart has to set Done first. The view of the
// moment becomes the anchor for later shifts.
void TMorla_EffectLight::StartAnchored(std::string_view PicName_, std::int32_t Interval_, std::uint8_t FirstFrame_,
    std::uint8_t LastFrame_, std::uint8_t FrameCount_, std::uint8_t MoveMode_, std::int32_t X_, std::int32_t Y_,
    std::uint8_t Level_, bool Loop_, std::uint16_t YOffset_, std::int32_t TargetX_, std::int32_t TargetY_,
    double Speed_, std::uint8_t Anchored_, std::uint8_t Tag_)
{
	if (!Done) return;
	Start(PicName_, Interval_, FirstFrame_, LastFrame_, FrameCount_, MoveMode_, X_, Y_, Level_, Loop_, YOffset_,
	    TargetX_, TargetY_, Speed_);
	const MapPoint view = FireworkView();
	AnchorLeft = view.X;
	AnchorTop = view.Y;
	Anchored = Anchored_;
	Tag = Tag_;
	Done = false;
}

// Keeps a light with Anchored 1 in place on the map while the view scrolls: with anchor 100 and X
// 400, a view at 130 puts it at 370. Other values get no shift.
void TMorla_EffectLight::ApplyViewShift(std::int32_t ViewLeft, std::int32_t ViewTop)
{
	if (Anchored != 1) return;
	X += AnchorLeft - ViewLeft;
	Y += AnchorTop - ViewTop;
}

// The shift is counted from the anchor, so X and Y are put back after drawing; otherwise it would
// be added again on every frame.
bool TMorla_EffectLight::DrawAnchored()
{
	SavedX = X;
	SavedY = Y;
	const MapPoint view = FireworkView();
	ApplyViewShift(view.X, view.Y);
	const bool result = Draw(true);
	X = SavedX;
	Y = SavedY;
	return result;
}

void TMorla_EffectManage::Launch(std::string_view PicName, std::int32_t Interval, std::uint8_t FirstFrame,
    std::uint8_t LastFrame, std::uint8_t FrameCount, std::uint8_t MoveMode, std::int32_t X, std::int32_t Y,
    std::uint8_t Level, bool Loop, std::uint16_t YOffset, std::int32_t TargetX, std::int32_t TargetY, double Speed,
    std::uint8_t Anchored, std::uint8_t Tag)
{
	if (ActiveCount + 1 > static_cast<std::int32_t>(MaxLights)) return;
	for (TMorla_EffectLight &light : Lights)
		if (light.Done) {
			light.StartAnchored(PicName, Interval, FirstFrame, LastFrame, FrameCount, MoveMode, X, Y, Level, Loop,
			    YOffset, TargetX, TargetY, Speed, Anchored, Tag);
			++ActiveCount;
			busy_ = true;
			return;
		}
}

void TMorla_EffectManage::LaunchFirework(
    std::uint8_t Kind, std::int32_t FromX, std::int32_t FromY, std::int32_t ToX, std::int32_t ToY)
{
	static constexpr const char *kPictures[] = { "3794", "3788", "4928" };
	if (Kind < 1 || Kind > 3) return;
	Launch(kPictures[Kind - 1], 100, 1, 1, 1, 4, FromX, FromY - 50, 255, true, 10, ToX, ToY, 0.36, 1, Kind);
}

void TMorla_EffectManage::AddZone(
    std::int32_t X, std::int32_t Y, std::int32_t HalfWidth, std::int32_t HalfHeight, std::uint8_t Kind)
{
	if (ZoneCount >= static_cast<std::int32_t>(MaxLights)) return;
	for (TBlastZone &zone : Zones)
		if (zone.Kind == 0) {
			zone = { X - HalfWidth, Y - HalfHeight, X + HalfWidth, Y + HalfHeight, Kind };
			++ZoneCount;
			return;
		}
}

void TMorla_EffectManage::Tick()
{
	// Every light at rest and no zone: the pass would change and draw nothing.
	if (!busy_) return;
	for (TMorla_EffectLight &light : Lights)
		if (light.Active != 0) light.Update();
	// Zones live from the pass that makes them to the next pass.
	for (TBlastZone &zone : Zones)
		if (zone.Kind != 0) {
			zone = {};
			if (ZoneCount > 0) --ZoneCount;
		}
	// A battle hides the lights but does not stop them: updates, bursts and zones go on.
	if (GetMapHost().PlayerFightState() == 0)
		for (TMorla_EffectLight &light : Lights)
			if (!light.Done) light.DrawAnchored();
	const MapPoint view = FireworkView();
	for (TMorla_EffectLight &light : Lights) {
		if (light.Done || light.Active != 0) continue;
		if (light.Tag >= 1 && light.Tag <= 3) {
			const BurstInfo &burst = kBursts[light.Tag - 1u];
			// Saved here because StartAnchored overwrites Tag with 0 before the zone is made.
			const std::uint8_t kind = light.Tag;
			light.Done = true;
			// Makes the shift lasting, since StartAnchored takes the current view as the new
			// anchor.
			light.ApplyViewShift(view.X, view.Y);
			light.StartAnchored(burst.picture, burst.interval, 1, burst.frames, burst.frames, 2, light.X,
			    light.Y + burst.down, 25, false, 0, 0, 0, 0, burst.anchored, 0);
			// Anchor plus position gives map pixels, and taking burst.down off again centres the
			// zone on the rocket's end instead of the lowered picture.
			AddZone(light.AnchorLeft + light.X, light.AnchorTop + light.Y - burst.down, burst.halfW, burst.halfH, kind);
			GetLightHost().PlaySound(burst.sound);
		} else {
			light.Tag = light.Anchored = 0;
			light.AnchorLeft = light.AnchorTop = light.SavedX = light.SavedY = 0;
			light.Done = true;
			// A burst carries tag 0 and so ends here, which releases the slot once for rocket and
			// burst together.
			--ActiveCount;
		}
	}
	busy_ = std::any_of(Lights.begin(), Lights.end(),
	            [](const TMorla_EffectLight &light) { return light.Active != 0 || !light.Done; })
	    || std::any_of(Zones.begin(), Zones.end(), [](const TBlastZone &zone) { return zone.Kind != 0; });
}

std::uint8_t TMorla_EffectManage::ZoneKindAt(std::int32_t X, std::int32_t Y) const
{
	if (ZoneCount == 0) return 0;
	// The first ZoneCount slots are enough, because Tick empties all zones together and AddZone
	// fills from the front. Where zones overlap, the lowest slot wins.
	for (std::int32_t i = 0; i < ZoneCount && i < static_cast<std::int32_t>(Zones.size()); ++i) {
		const TBlastZone &zone = Zones[static_cast<std::size_t>(i)];
		if (X >= zone.Left && X < zone.Right && Y >= zone.Top && Y < zone.Bottom) return zone.Kind;
	}
	return 0;
}

} // namespace orvel
