// One animated effect of a battle action (battle motion layer): a numbered picture
// sequence at a fixed frame time, started after a delay (a frame of the owner's motion or
// milliseconds), standing or gliding along waypoints, optionally on a jump arc, drawn
// additively, colour-keyed, tiled or as the TGA picture at a scale. Draw modes 5 and 6
// spray children of their own.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "battle/MotionGeometry.h"
#include "gfx/GfxTypes.h"

namespace orvel {

// Where the close-up of a fighter's character stands for the field's close-up layout, from
// the effect's picture box: the character's place and facing, and in layout 3 the place of
// the backdrop drawn first.
struct CloseUpPlacement {
	MotionPoint at;
	std::uint8_t facing = 0;
	bool backdrop = false;
	MotionPoint backdropAt;
};
CloseUpPlacement PlaceCloseUp(MotionPoint boxTopLeft, std::uint8_t layout, std::uint8_t side);

// Releases from the picture cache every effect picture loaded during the battle and
// empties the program-wide list of them (the battle's end).
void ReleaseEffectPictures();

class Fivra_TLight {
public:
	Fivra_TLight();
	// A light whose clocks read `stamp`, as if it had been made then.
	explicit Fivra_TLight(std::uint32_t stamp);
	~Fivra_TLight();
	Fivra_TLight(const Fivra_TLight &) = delete;
	Fivra_TLight &operator=(const Fivra_TLight &) = delete;

	// ---- Pictures.
	std::string PicBaseName;
	std::int32_t PicIndex = -1;
	std::array<std::int32_t, 31> FrameWidth {}, FrameHeight {}; // frames 1..30
	std::int32_t FrameH = 0, FrameW = 0;
	TRect SrcRect;
	// ---- Frames.
	std::uint8_t FirstFrame = 1, LastFrame = 1, EndFrame = 0, CurFrame = 1;
	std::int32_t FrameTime = 0;
	std::uint8_t Reverse = 0;
	std::uint8_t PlayMode = 1; // 1 loop, 2 hold, 3 once, 4 jump
	std::int32_t LoopCount = 0, LoopDone = 1;
	std::uint32_t FrameStamp = 0;
	// ---- Start.
	std::uint8_t State = 0; // 0 waiting, 1 playing, 2 ended
	std::int32_t Delay = 0;
	std::uint32_t DelayStamp = 0;
	// ---- Motion.
	std::uint8_t DrawMode = 0;
	double Speed = 0;
	std::array<MotionPoint, 201> Path {}; // 1..PathCount
	std::int32_t PathCount = 0, PathPos = 1;
	MotionPoint Pos, From, To, Offset;
	std::int32_t SpanX = 0, SpanY = 0, GlideLength = 0;
	std::uint8_t Gliding = 0;
	std::uint32_t GlideStampX = 0, GlideStampY = 0, SpareStamp1 = 0, SpareStamp2 = 0;
	MotionPoint Scroll, ScreenCenter, DrawPos, ScreenPos;
	// ---- Arc and camera.
	std::int32_t ArcHeight = 0;
	float ArcScale = 0;
	std::uint8_t ArcDown = 0;
	std::uint8_t FollowCamera = 0, FollowX = 0, FollowY = 0;
	std::uint8_t Level = 255;
	std::uint16_t Scale = 0; // percent, 0 meaning 100
	std::uint8_t Additive = 0;
	// ---- Spray (draw modes 5 and 6).
	std::vector<std::unique_ptr<Fivra_TLight>> Children; // slot 0 left empty
	std::int32_t ChildCount = 0;
	std::int32_t StartSpread = 0, TargetSpread = 0;
	std::int32_t SpeedLow = 0, SpeedHigh = 0; // thousandths of a pixel per ms
	std::int32_t DelayLow = 0, DelayHigh = 0, FrameTimeLow = 0, FrameTimeHigh = 0;
	std::int32_t RandomDelayRange = 0;
	MotionPoint SprayTarget;
	// ---- Owner.
	std::uint8_t OwnerSlot = 0, TargetSlot = 0, ShowCharacter = 0, Side = 0, ScreenFixed = 0;
	std::uint8_t RestartFlag = 0;

	void Setup(std::uint8_t endFrame, std::uint8_t firstFrame, std::uint8_t lastFrame, std::int32_t posX,
	    std::int32_t posY, std::int32_t scrollX, std::int32_t scrollY, std::uint8_t level, double speed,
	    std::int32_t frameTime, std::uint8_t playMode, std::uint8_t drawMode, std::int32_t delay, std::int32_t variant);
	void Restart();
	// One frame with the owner motion's frame number.
	void Update(std::int32_t frame);
	// Lift: the owner's cell lift, added to a light placed on the field.
	void Draw(std::int32_t Lift = 0);
	void SpawnChildren();
	// The frame picture's name: the base name and the frame as two digits.
	std::string FramePicName() const;
	// Looks the current frame's picture up (loading it when missing).
	void LoadFramePic();

	// The children's random numbers (a fixed seed in tests).
	static std::mt19937 &Random();

private:
	void DrawCloseUp();
	void AdvanceFrames();
	void Move();
	void End();
	bool MovesAlongPath() const;
	void GlideSegment(bool withArc);
};

// A fighter's light made on its first use: a field holds 101 fighters with 77 lights
// each, most of which never play, and making them all held up the battle's entry. It is
// made as it would have been at its making or last renewal: the same owner, the same clocks.
class LazyLight {
public:
	LazyLight();
	// Drops the light; the next use makes a new one for the owner, made now (or at stamp).
	void Renew(std::uint8_t ownerSlot = 0);
	void Renew(std::uint8_t ownerSlot, std::uint32_t stamp);
	// Renews a made light but keeps the picture it names; an unmade one stays unmade.
	void RenewKeepingPicture(std::uint8_t ownerSlot);
	Fivra_TLight *get() const;
	Fivra_TLight *operator->() const { return get(); }
	Fivra_TLight &operator*() const { return *get(); }

private:
	mutable std::unique_ptr<Fivra_TLight> light_;
	std::uint32_t stamp_ = 0;
	std::uint8_t ownerSlot_ = 0;
};

// The eleven lights of a fighter's motion set (1..10 used).
using FighterLightSet = std::array<LazyLight, 11>;

} // namespace orvel
