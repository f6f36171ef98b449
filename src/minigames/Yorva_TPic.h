// The base of the numbered minigames TBaseSport and the frame-strip sprite TPic with the
// four crane-claw animations (minigames): a sprite is one picture of the cache holding its
// frames one below the other, drawn frame by frame at a speed counted in calls.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "minigames/SportHost.h"

namespace orvel {

// The mouse operations through which the manager forwards the drawing surface's events;
// a game overrides those it reacts to.
class TBaseSport {
public:
	virtual ~TBaseSport() = default;
	virtual void MouseDown(std::uint8_t /*Button*/, std::uint8_t /*Shift*/, std::int32_t /*X*/, std::int32_t /*Y*/) { }
	virtual void MouseUp(std::uint8_t /*Button*/, std::uint8_t /*Shift*/, std::int32_t /*X*/, std::int32_t /*Y*/) { }
	virtual void MouseMove(std::uint8_t /*Shift*/, std::int32_t /*X*/, std::int32_t /*Y*/) { }
};

// The picture look-up every game uses: the cache, then "pic\" under the program folder,
// then the picture archives; -1 when found nowhere.
std::int32_t SportFindPic(SportHost &host, std::string_view name);
// The cache, then "pic\" only; the cache, then the archives only; a big (JPEG) picture of
// the separately loaded list, then from the archives.
std::int32_t SportFindPicOrFile(SportHost &host, std::string_view name);
std::int32_t SportFindArchivePic(SportHost &host, std::string_view name);
std::int32_t SportFindJpgPic(SportHost &host, std::string_view name);
// A big picture of the JPEG list, then the program folder's "pic\" file, then the archives.
std::int32_t SportFindJpgPicOrFile(SportHost &host, std::string_view name);

class TPic {
public:
	TPic() = default;
	virtual ~TPic() = default;

	std::string Name;
	std::int32_t PicIndex = 0;
	std::int32_t Frame = 0;
	std::int32_t LastFrame = 0;
	std::int32_t Tick = 0;
	std::int32_t TicksPerFrame = 4;
	std::int32_t FrameHeight = 0;
	std::int32_t Width = 0;
	SportRect SrcRect;

	void SetPicName(std::string_view AName);
	void SetFrames(std::int32_t AWidth, std::int32_t AHeight, std::int32_t AFrameHeight, std::int32_t ALastFrame);
	void SetSrcRect(std::int32_t AWidth, std::int32_t AHeight) { SrcRect = { 0, 0, AWidth, AHeight }; }
	void SetTicksPerFrame(std::int32_t N) { TicksPerFrame = N; }
	void SetTick(std::int32_t N) { Tick = N; }
	void Reset()
	{
		Frame = 0;
		Tick = 0;
	}
	virtual void Draw(std::int32_t X, std::int32_t Y);
	virtual void Play(std::int32_t X, std::int32_t Y, bool ToBuffer);
	void PlayBackward(std::int32_t X, std::int32_t Y);
	void DrawFrame(std::int32_t X, std::int32_t Y, std::int32_t AFrame);
	void DrawFrameAdd(std::int32_t X, std::int32_t Y, std::uint8_t Level, std::int32_t AFrame);
	bool IsFinished() const { return Frame >= LastFrame; }
	bool IsAtFirstFrame() const { return Frame == 0; }

protected:
	SportRect FrameRect(std::int32_t AFrame) const { return { 0, AFrame * FrameHeight, Width, (AFrame + 1) * FrameHeight }; }
	void DrawCurrent(std::int32_t X, std::int32_t Y, bool ToBuffer);
	// One call's frame step of Play and of the claws' own plays; true when the frame changed.
	bool StepForward();
	// The claw descendants' set-up after TPic's.
	void SetClaw(std::string_view AName, std::int32_t AFrameHeight, std::int32_t ALastFrame);
};

class TPicNormal : public TPic {
public:
	TPicNormal();
};

class TPicMoving : public TPic {
public:
	TPicMoving();
	void Draw(std::int32_t X, std::int32_t Y) override { Play(X, Y, true); }
};

// The claw lingers on one frame: after each frame change 18 calls a frame on frame 2.
class TPicCatching : public TPic {
public:
	TPicCatching();
	void Draw(std::int32_t X, std::int32_t Y) override { Play(X, Y, true); }
	void Play(std::int32_t X, std::int32_t Y, bool ToBuffer) override;
};

// 15 calls a frame on frame 1.
class TPicDroping : public TPic {
public:
	TPicDroping();
	void Play(std::int32_t X, std::int32_t Y, bool ToBuffer) override;
};

} // namespace orvel
