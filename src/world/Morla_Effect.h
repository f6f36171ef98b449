// Fireworks (maps and effects subsystem): TMorla_EffectManage runs 40 reusable lights that
// fly along an arc to a point of the map, burst there with a sound and, for the pass of
// the burst, mark a blast zone that the player rules test characters against.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "world/Kestu_Light.h"

namespace orvel {

class TMorla_EffectLight : public TLight {
public:
	TMorla_EffectLight() { Done = true; } // made free

	std::uint8_t Tag = 0; // 1..3: bursts of that kind when it stops; 0: the slot is freed
	std::uint8_t Anchored = 0; // 1: keeps its place on the map while the view scrolls
	std::int32_t AnchorLeft = 0, AnchorTop = 0;
	std::int32_t SavedX = 0, SavedY = 0;

	// Starts the light (only while it is free) and remembers the current map view.
	void StartAnchored(std::string_view PicName_, std::int32_t Interval_, std::uint8_t FirstFrame_,
	    std::uint8_t LastFrame_, std::uint8_t FrameCount_, std::uint8_t MoveMode_, std::int32_t X_, std::int32_t Y_,
	    std::uint8_t Level_, bool Loop_, std::uint16_t YOffset_, std::int32_t TargetX_, std::int32_t TargetY_,
	    double Speed_, std::uint8_t Anchored_, std::uint8_t Tag_);
	void ApplyViewShift(std::int32_t ViewLeft, std::int32_t ViewTop);
	bool DrawAnchored();
};

struct TBlastZone {
	std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
	std::uint8_t Kind = 0;
};

class TMorla_EffectManage {
public:
	static constexpr std::size_t MaxLights = 40;

	std::array<TMorla_EffectLight, MaxLights> Lights;
	std::int32_t ActiveCount = 0;
	std::array<TBlastZone, MaxLights> Zones;
	std::int32_t ZoneCount = 0;

	// Starts the first free light; nothing when 40 are in use.
	void Launch(std::string_view PicName, std::int32_t Interval, std::uint8_t FirstFrame, std::uint8_t LastFrame,
	    std::uint8_t FrameCount, std::uint8_t MoveMode, std::int32_t X, std::int32_t Y, std::uint8_t Level, bool Loop,
	    std::uint16_t YOffset, std::int32_t TargetX, std::int32_t TargetY, double Speed, std::uint8_t Anchored,
	    std::uint8_t Tag);
	// A thrown firework of kind 1..3 from the thrower's screen point to the target's.
	void LaunchFirework(std::uint8_t Kind, std::int32_t FromX, std::int32_t FromY, std::int32_t ToX, std::int32_t ToY);
	// The per-frame pass: movement, the zones of the last pass emptied, drawing, bursts.
	void Tick();
	// The kind of the first zone holding the map point; 0 for none.
	std::uint8_t ZoneKindAt(std::int32_t X, std::int32_t Y) const;

private:
	// Something launched and not yet at rest; the lights are started only by Launch.
	bool busy_ = false;
	void AddZone(std::int32_t X, std::int32_t Y, std::int32_t HalfWidth, std::int32_t HalfHeight, std::uint8_t Kind);
};

} // namespace orvel
