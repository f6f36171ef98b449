// TMLight and its family: frame steps on the frame clock, frame pictures by name,
// centring on the first frame, and the explosion, calamity, typhoon and alpha kinds
// (maps and effects subsystem).
#include "world/Kestu_Light_Effects.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "gfx/Kilpa_texmgr.h"
#include "world/FrameClock.h"
#include "world/LightHost.h"

namespace orvel {

namespace {

// The effects drawn colour-keyed instead of added.
constexpr std::array<std::string_view, 18> EffectKeyedCodes { "S10130", "S10540", "S10541", "S10900", "S10907",
	"S10912", "S10905", "S10922", "S10927", "S10906", "S10910", "S10911", "S10913", "S10916", "S10920", "S10960",
	"S10961", "S10962" };

constexpr std::int32_t EffectExplosionDelayMs = 600;
constexpr std::int64_t TyphoonUsualSteps = 150;

// Milliseconds from a frame-clock stamp to the current frame; negative while the stamp
// lies ahead (an owner delaying the effect).
std::int64_t EffectSince(std::uint32_t stamp) { return static_cast<std::int32_t>(FrameClock - stamp); }

// Code and the frame in at least two digits; made whenever a light's frame moves on.
std::string EffectFrameName(std::string_view code, std::uint8_t frame)
{
	std::string name(code);
	if (frame >= 100) name += static_cast<char>('0' + frame / 100);
	name += static_cast<char>('0' + frame / 10 % 10);
	name += static_cast<char>('0' + frame % 10);
	return name;
}

TRect EffectBox(std::int32_t width, std::int32_t height) { return { 0, 0, width, height }; }

} // namespace

TMLight::TMLight() { Reset(); }

TMLight::TMLight(std::string_view code, std::uint8_t frameCount)
    : Code(code)
    , FrameCount(frameCount)
    , Additive(true)
    , CurrentFrame(1)
    , FrameTime(FrameClock)
    , Interval(100)
{
}

void TMLight::Reset()
{
	Code.clear();
	SoundName.clear();
	FrameCount = 0;
	PicIndex = -1;
	PosX = PosY = 0;
	CurrentFrame = 0;
	SoundFrame = 0;
	FrameTime = FrameClock;
	Interval = 200;
	FrameWidth = FrameHeight = 0;
	Additive = true;
	Percent = 100;
}

void TMLight::Start(std::string_view Code, std::uint8_t FrameCount, std::uint8_t FirstFrame, std::uint16_t Interval)
{
	Reset();
	this->Code = Code;
	this->FrameCount = FrameCount;
	this->FirstFrame = FirstFrame;
	CurrentFrame = FirstFrame;
	FrameTime = FrameClock;
	this->Interval = Interval;
	Additive = std::find(EffectKeyedCodes.begin(), EffectKeyedCodes.end(), Code) == EffectKeyedCodes.end();
}

void TMLight::SetSound(std::uint8_t Frame, std::string_view WaveName)
{
	SoundFrame = Frame;
	SoundName = WaveName;
}

std::uint8_t TMLight::Rewind()
{
	CurrentFrame = FirstFrame;
	return CurrentFrame;
}

void TMLight::PlayPendingSound()
{
	if (SoundName.empty() || CurrentFrame != SoundFrame) return;
	GetLightHost().PlaySound("sound\\" + SoundName);
	SoundName.clear();
	SoundFrame = 0;
}

bool TMLight::IntervalPassed() const { return EffectSince(FrameTime) > Interval; }

void TMLight::StepForward(std::string_view stepSound)
{
	if (!IntervalPassed()) return;
	if (!stepSound.empty() && CurrentFrame == 2) GetLightHost().PlaySound(stepSound);
	++CurrentFrame; // 255 wraps to 0
	FrameTime = FrameClock;
	CurrentFrame = std::min(CurrentFrame, FrameCount);
}

void TMLight::FindFramePicture()
{
	TJarvo_CachePicDB *cache = GetPicCache();
	if (cache == nullptr) {
		PicIndex = -1;
		return;
	}
	// A frame shows for several frames of the screen: its name and picture are kept while
	// the code and frame, and the cache's names, stand.
	HeldFramePicture &held = framePicture_;
	if (held.Name.empty() || held.Frame != CurrentFrame || held.Code != Code) {
		held.Code = Code;
		held.Frame = CurrentFrame;
		held.Name = EffectFrameName(Code, CurrentFrame);
		held.Index = -1;
	}
	if (held.Index != -1 && held.Cache == cache && held.Revision == PicNamesRevision()) {
		PicIndex = held.Index;
	} else {
		PicIndex = cache->GetPicIndex(held.Name);
		if (PicIndex == -1) {
			cache->LoadPicFromArchives(held.Name, 0, 0, true);
			PicIndex = cache->GetPicIndex(held.Name);
		}
		held.Index = PicIndex;
		held.Cache = cache;
		// Read after the look-up: a name found by it was registered by it.
		held.Revision = PicNamesRevision();
	}
	if (FrameWidth == 0 && FrameHeight == 0 && PicIndex != -1) {
		FrameWidth = cache->GetPicWidth(PicIndex);
		FrameHeight = cache->GetPicHeight(PicIndex);
	}
}

std::int32_t TMLight::CentreDx() const
{
	TJarvo_CachePicDB *cache = GetPicCache();
	return PicIndex == -1 || cache == nullptr ? 0 : (FrameWidth - cache->GetPicWidth(PicIndex)) / 2;
}

std::int32_t TMLight::CentreDy() const
{
	TJarvo_CachePicDB *cache = GetPicCache();
	return PicIndex == -1 || cache == nullptr ? 0 : (FrameHeight - cache->GetPicHeight(PicIndex)) / 2;
}

void TMLight::Draw(std::int32_t X, std::int32_t Y)
{
	if (FrameCount == 0 || CurrentFrame == FrameCount) return;
	PlayPendingSound();
	StepForward();
	FindFramePicture();
	TJarvo_CachePicDB *cache = GetPicCache();
	if (cache == nullptr) return;
	const std::int32_t left = X + CentreDx() - FrameWidth / 2, top = Y + CentreDy() - FrameHeight;
	if (Additive)
		cache->DrawPicScaledAdd(PicIndex, left, top, EffectBox(FrameWidth, FrameHeight), 25, Percent);
	else
		cache->DrawPicScaled(PicIndex, left, top, EffectBox(FrameWidth, FrameHeight), Percent);
}

TExplodeLight::TExplodeLight()
    : TMLight("S10136", 13)
{
}

void TExplodeLight::Restart() { *this = TExplodeLight(); }

void TExplodeLight::RestartWithSound()
{
	Restart();
	SetSound(2, "SEB0015.wav");
}

void TExplodeLight::DrawForFighter(std::int32_t X, std::int32_t Y, std::int32_t FighterSlot)
{
	LightHost &host = GetLightHost();
	if (!host.BattleRunning() || FighterSlot < 1 || FighterSlot > 200) return;
	if (FrameCount != 0 && CurrentFrame == FrameCount) return;
	if (!host.FighterExplosionShown(FighterSlot)) {
		if (host.FighterExplosionPending(FighterSlot) && EffectSince(FrameTime) > EffectExplosionDelayMs) {
			host.SetFighterExplosionShown(FighterSlot);
			FrameTime = FrameClock;
		}
		if (!host.FighterExplosionShown(FighterSlot)) return;
	}
	StepForward("sound\\SEB0015.wav");
	FindFramePicture();
	if (TJarvo_CachePicDB *cache = GetPicCache(); cache != nullptr)
		cache->DrawPicAdd(PicIndex, X + CentreDx() - FrameWidth / 2, Y + CentreDy() - FrameHeight, 30);
}

TcalamityLight::TcalamityLight()
    : TMLight("S10624", 7)
{
}

void TcalamityLight::RestartWithSound()
{
	const std::int32_t mapX = MapX, mapY = MapY; // the place is the owner's, not the run's
	*this = TcalamityLight();
	MapX = mapX;
	MapY = mapY;
	SetSound(2, "Wav0203.wav");
}

void TcalamityLight::DrawOnMap()
{
	if (FrameCount != 0 && CurrentFrame == FrameCount) return;
	StepForward("sound\\Wav0203.wav");
	FindFramePicture();
	TJarvo_CachePicDB *cache = GetPicCache();
	if (cache == nullptr) return;
	const ScreenPoint view = GetLightHost().MapView();
	const std::int32_t left = MapX - view.X + CentreDx() - FrameWidth / 2;
	const std::int32_t top = MapY - view.Y - FrameHeight * 70 / 100;
	cache->DrawPicScaled(PicIndex, left, top, EffectBox(FrameWidth, FrameHeight), 70);
}

TtyphoonLight::TtyphoonLight()
    : TMLight("S10184", 8)
{
}

void TtyphoonLight::Start(std::int32_t FromX, std::int32_t FromY, std::int32_t ToX, std::int32_t ToY)
{
	LightHost &host = GetLightHost();
	Moving = 1;
	const ScreenPoint from = host.BuildingCellToPixel(FromX, FromY), to = host.BuildingCellToPixel(ToX, ToY);
	PosX = from.X;
	PosY = from.Y;
	TargetX = to.X;
	TargetY = to.Y;
	Direction = FromX <= ToX ? 2 : 1;
	const std::int64_t across = std::llabs(std::int64_t { PosX } - TargetX);
	// A trip of fewer than 150 pixels across would step 0 pixels a frame and never
	// arrive (while drifting up or down for ever): it steps at least one pixel.
	StepX = static_cast<std::int32_t>(across == 0 ? 0 : std::max<std::int64_t>(1, across / TyphoonUsualSteps));
	StepY = static_cast<std::int32_t>(std::llabs(std::int64_t { PosY } - TargetY) / TyphoonUsualSteps);
}

void TtyphoonLight::MoveStep()
{
	if (Moving != 1) return;
	// The trip runs by its direction alone and ends once x reaches or passes the target's
	// x: a target the other way ends it on the first step.
	if (Direction == 2) {
		PosX += StepX;
		PosY -= StepY;
	} else {
		PosX -= StepX;
		PosY += StepY;
	}
	if (Direction == 2 ? PosX >= TargetX : PosX <= TargetX) Moving = 0;
}

void TtyphoonLight::DrawOnMap()
{
	if (FrameCount != 0 && CurrentFrame == FrameCount) CurrentFrame = 1;
	StepForward("sound\\SEB0001.wav");
	FindFramePicture();
	TJarvo_CachePicDB *cache = GetPicCache();
	if (cache == nullptr) return;
	const ScreenPoint view = GetLightHost().MapView();
	const std::int32_t left = PosX - view.X + CentreDx() - FrameWidth / 2;
	const std::int32_t top = PosY - view.Y - FrameHeight * 70 / 100;
	cache->DrawPicScaledAdd(PicIndex, left, top, EffectBox(FrameWidth, FrameHeight), 30, 70);
}

TDefendSmoke::TDefendSmoke()
    : TMLight("S10703", 10)
{
}

TGodFeather::TGodFeather()
    : TMLight("S10105", 10)
{
}

TMAlphaLight::TMAlphaLight() { Reset(); }

void TMAlphaLight::Reset()
{
	TMLight::Reset();
	Reverse = false;
	StopFrame = 255;
	Wave = false;
}

void TMAlphaLight::SetReverse(std::uint8_t StopFrame)
{
	Reverse = true;
	this->StopFrame = StopFrame;
	if (StopFrame >= CurrentFrame) {
		Reverse = false;
		this->StopFrame = 255;
	}
}

void TMAlphaLight::Draw(std::int32_t X, std::int32_t Y)
{
	if (FrameCount == 0) return;
	if (Reverse ? CurrentFrame <= StopFrame : CurrentFrame == FrameCount && !Wave) return;
	PlayPendingSound();
	if (Reverse) {
		if (IntervalPassed()) {
			--CurrentFrame; // 0 wraps to 255
			CurrentFrame = std::max(CurrentFrame, StopFrame);
			FrameTime = FrameClock;
		}
	} else {
		StepForward();
	}
	if (Wave) {
		WavePhase
		    = static_cast<std::int32_t>(static_cast<std::uint32_t>(WavePhase) + static_cast<std::uint32_t>(WaveStep));
		// A half period of 0 has no multiple to start again at; the phase then runs on.
		const std::int64_t period = 2 * std::int64_t { WaveHalfPeriod };
		if (period > 0 && WavePhase >= 1 && WavePhase % period == 0) WavePhase = 0;
	}
	FindFramePicture();
	TJarvo_CachePicDB *cache = GetPicCache();
	if (cache == nullptr) return;
	if (Additive && Wave) {
		// The whole picture at (X, Y), not centred; the wave's period is two half periods.
		cache->DrawPicWave(PicIndex, X, Y, WaveHalfPeriod, WaveAmplitude, WavePhase, Level, true);
		return;
	}
	const std::int32_t left = X + CentreDx() - FrameWidth / 2, top = Y + CentreDy() - FrameHeight;
	if (Additive)
		cache->DrawPicScaledAdd(PicIndex, left, top, EffectBox(FrameWidth, FrameHeight), Level, Percent);
	else
		cache->DrawPicScaled(PicIndex, left, top, EffectBox(FrameWidth, FrameHeight), Percent);
}

} // namespace orvel
