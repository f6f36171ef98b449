// Picture sprites of the minigames.
#include "minigames/Yorva_TPic.h"

namespace orvel {

namespace {

constexpr std::int32_t kClawWidth = 154;

SportHost *PicHost() { return SportHostOf(); }

} // namespace

namespace {

// A look-up, and when it finds nothing the registration and the look-up again.
template <class Find, class Load> std::int32_t FindThenLoad(Find find, Load load)
{
	// The load's own result is not looked at; the second look-up alone decides, so -1 from here
	// means the picture is still missing after loading.
	std::int32_t index = find();
	if (index == -1) {
		load();
		index = find();
	}
	return index;
}

} // namespace

std::int32_t SportFindPicOrFile(SportHost &host, std::string_view name)
{
	return FindThenLoad([&] { return host.FindPic(name); }, [&] { host.LoadPicFile(name); });
}

std::int32_t SportFindArchivePic(SportHost &host, std::string_view name)
{
	return FindThenLoad([&] { return host.FindPic(name); }, [&] { host.LoadPicFromArchives(name); });
}

std::int32_t SportFindJpgPic(SportHost &host, std::string_view name)
{
	return FindThenLoad([&] { return host.FindJpgPic(name); }, [&] { host.LoadJpgFromArchives(name); });
}

std::int32_t SportFindJpgPicOrFile(SportHost &host, std::string_view name)
{
	const std::int32_t index = FindThenLoad([&] { return host.FindJpgPic(name); }, [&] { host.LoadJpgFile(name); });
	return index != -1 ? index : SportFindJpgPic(host, name);
}

std::int32_t SportFindPic(SportHost &host, std::string_view name)
{
	const std::int32_t index = SportFindPicOrFile(host, name);
	// The archives come last, so a file under the program folder wins over an archive picture of
	// the same name.
	return index != -1 ? index : SportFindArchivePic(host, name);
}

void TPic::SetPicName(std::string_view AName)
{
	Name = AName;
	SportHost *host = PicHost();
	// Without a host the index becomes -1 and the sprite draws nothing until its name is set again
	// with a host in place.
	PicIndex = host != nullptr ? SportFindPic(*host, Name) : -1;
}

void TPic::SetFrames(std::int32_t AWidth, std::int32_t AHeight, std::int32_t AFrameHeight, std::int32_t ALastFrame)
{
	// AHeight serves only this first whole-picture rectangle; later frame rectangles come from
	// FrameHeight. Frame and Tick keep their values.
	SrcRect = { 0, 0, AWidth, AHeight };
	Width = AWidth;
	FrameHeight = AFrameHeight;
	LastFrame = ALastFrame;
}

void TPic::Draw(std::int32_t X, std::int32_t Y)
{
	SportHost *host = PicHost();
	if (PicIndex == -1 || host == nullptr) return;
	host->DrawPicRect(PicIndex, X, Y, SrcRect, true);
}

void TPic::DrawCurrent(std::int32_t X, std::int32_t Y, bool ToBuffer)
{
	// PicIndex is not tested here; the play methods do that before they call.
	SrcRect = FrameRect(Frame);
	if (SportHost *host = PicHost()) host->DrawPicRect(PicIndex, X, Y, SrcRect, ToBuffer);
}

bool TPic::StepForward()
{
	// The change comes on the call that finds Tick already at the limit, so a frame is drawn
	// TicksPerFrame + 1 times: with 4, the fifth call advances.
	if (Tick >= TicksPerFrame) {
		Tick = 0;
		++Frame;
		return true;
	}
	++Tick;
	return false;
}

void TPic::Play(std::int32_t X, std::int32_t Y, bool ToBuffer)
{
	if (PicIndex == -1) return;
	// The step after the last drawing may leave Frame one past the end. Pulling it back here, say
	// from 5 to 4, holds the last picture and keeps the rectangle inside the strip.
	if (Frame > LastFrame) Frame = LastFrame;
	DrawCurrent(X, Y, ToBuffer);
	StepForward();
}

void TPic::PlayBackward(std::int32_t X, std::int32_t Y)
{
	if (PicIndex == -1) return;
	// The step below may leave -1, so the first frame stays shown in the same way. The caller
	// chooses the starting Frame.
	if (Frame < 0) Frame = 0;
	DrawCurrent(X, Y, true);
	if (Tick >= TicksPerFrame) {
		Tick = 0;
		--Frame;
	} else {
		++Tick;
	}
}

void TPic::DrawFrame(std::int32_t X, std::int32_t Y, std::int32_t AFrame)
{
	SrcRect = FrameRect(AFrame);
	Draw(X, Y);
}

void TPic::DrawFrameAdd(std::int32_t X, std::int32_t Y, std::uint8_t Level, std::int32_t AFrame)
{
	SrcRect = FrameRect(AFrame);
	SportHost *host = PicHost();
	if (PicIndex == -1 || host == nullptr) return;
	host->DrawPicPartAdd(PicIndex, X, Y, SrcRect, Level);
}

void TPic::SetClaw(std::string_view AName, std::int32_t AFrameHeight, std::int32_t ALastFrame)
{
	SetPicName(AName);
	Width = kClawWidth;
	FrameHeight = AFrameHeight;
	LastFrame = ALastFrame;
	SrcRect = { 0, 0, Width, FrameHeight };
}

TPicNormal::TPicNormal() { SetClaw("CatcherBasic", 126, 0); }

TPicMoving::TPicMoving()
{
	// Frames 0 to 4, each 235 rows high, so frame 4 covers rows 940 up to 1175.
	SetClaw("CatcherMoving", 235, 4);
	TicksPerFrame = 1;
}

TPicCatching::TPicCatching() { SetClaw("Catching", 242, 5); }

void TPicCatching::Play(std::int32_t X, std::int32_t Y, bool)
{
	if (PicIndex == -1) return;
	if (Frame > LastFrame) Frame = LastFrame;
	DrawCurrent(X, Y, true);
	// The new pace belongs to the frame just entered: frame 2 is drawn for 19 calls, the later
	// ones for 5.
	if (StepForward()) TicksPerFrame = Frame == 2 ? 18 : 4;
}

TPicDroping::TPicDroping()
{
	SetClaw("CatcherDroping", 128, 4);
	// This pace holds for frame 0 only until the first frame change, after which Play picks it.
	TicksPerFrame = 10;
}

void TPicDroping::Play(std::int32_t X, std::int32_t Y, bool)
{
	if (PicIndex == -1) return;
	if (Frame > LastFrame) Frame = LastFrame;
	DrawCurrent(X, Y, true);
	if (StepForward()) TicksPerFrame = Frame == 1 ? 15 : 4;
}

} // namespace orvel
