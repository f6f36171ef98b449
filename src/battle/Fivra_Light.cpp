// One animated effect of a battle action.
#include "battle/Fivra_Light.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>

#include "actors/Kestu_Human.h"
#include "actors/SpriteCatalogue.h"
#include "actors/Trole_show.h"
#include "battle/Fivra_BattleGround.h"
#include "battle/Fivra_BattleMotion.h"
#include "battle/PresentationPorts.h"
#include "platform/Clock.h"
#include "rules/InterfaceHooks.h"
#include "world/Facings.h"

namespace orvel {

namespace {

// On this battle map a mode 3 effect takes its path start from the owner fighter, 50 pixels up,
// when Update starts it.
constexpr std::int32_t kMapCasterFromSelf = 60003;
// A target of this kind byte is aimed at where it stands, not where its motion is.
constexpr std::uint8_t kAimFinalKind = 23;
// A spray child whose start frame comes waits at least this long (ms) before it starts.
constexpr std::int32_t kSprayDelayMs = 101;
constexpr const char *kTgaEffectName = "aaaaaS10006";

// The kind is worked out from the name whenever it is needed, so it follows PicBaseName when a
// direction change rewrites that name.
PresentPics::Kind EffectPicKind(const std::string &base)
{
	if (base.rfind("AJ", 0) == 0) return PresentPics::Kind::Jpeg;
	if (base == kTgaEffectName) return PresentPics::Kind::Tga;
	return PresentPics::Kind::Bitmap;
}

void ClearBigEffect()
{
	if (PresentField *field = Presentation().field) field->SetBigEffect(false);
}

// Fighters of these character ids are drawn from their NPC record's picture.
bool IsCloseUpNpcCharacter(std::uint32_t id)
{
	static constexpr std::uint32_t kIds[] = { 12002, 12004, 12007, 12009, 12015, 12017 };
	return std::find(std::begin(kIds), std::end(kIds), id) != std::end(kIds);
}

// The shared display character a close-up dresses in the fighter's looks.
THuman &CloseUpFigure()
{
	// Built on first use and shared by all close-ups, so DrawCloseUp has to set the position and
	// facing again before it draws.
	static THuman figure { -2 };
	return figure;
}

std::string TwoDigits(int n)
{
	char buf[16];
	std::snprintf(buf, sizeof buf, "%.2d", n);
	return buf;
}

} // namespace

std::mt19937 &Fivra_TLight::Random()
{
	// The seed is fixed and all effects draw from this one sequence, so the same calls in the same
	// order give the same scatter in every run.
	static std::mt19937 random { 20260101u };
	return random;
}

Fivra_TLight::Fivra_TLight()
    : Fivra_TLight(platform::TickCount())
{
}

Fivra_TLight::Fivra_TLight(std::uint32_t stamp)
{
	FrameStamp = DelayStamp = GlideStampX = GlideStampY = SpareStamp1 = SpareStamp2 = stamp;
}

LazyLight::LazyLight()
    : stamp_(platform::TickCount())
{
}

void LazyLight::Renew(std::uint8_t ownerSlot) { Renew(ownerSlot, platform::TickCount()); }

void LazyLight::Renew(std::uint8_t ownerSlot, std::uint32_t stamp)
{
	// This destroys the light, so a pointer taken from get() before the call must not be used
	// afterwards.
	light_.reset();
	stamp_ = stamp;
	ownerSlot_ = ownerSlot;
}

void LazyLight::RenewKeepingPicture(std::uint8_t ownerSlot)
{
	if (light_ == nullptr) {
		Renew(ownerSlot);
		return;
	}
	// The name is moved out first because Renew destroys the light that holds it.
	std::string picture = std::move(light_->PicBaseName);
	Renew(ownerSlot);
	get()->PicBaseName = std::move(picture);
}

Fivra_TLight *LazyLight::get() const
{
	// The light is built on first use, but with the stamp kept since the last Renew, so its clocks
	// read as if it had been made then. Later calls return the same object until the next Renew.
	if (light_ == nullptr) {
		light_ = std::make_unique<Fivra_TLight>(stamp_);
		light_->OwnerSlot = ownerSlot_;
	}
	return light_.get();
}

Fivra_TLight::~Fivra_TLight() = default;

void Fivra_TLight::Setup(std::uint8_t endFrame, std::uint8_t firstFrame, std::uint8_t lastFrame, std::int32_t posX,
    std::int32_t posY, std::int32_t scrollX, std::int32_t scrollY, std::uint8_t level, double speed,
    std::int32_t frameTime, std::uint8_t playMode, std::uint8_t drawMode, std::int32_t delay, std::int32_t)
{
	EndFrame = endFrame;
	FirstFrame = firstFrame;
	LastFrame = lastFrame;
	Scroll = { scrollX, scrollY };
	Pos = { posX, posY };
	Level = level;
	Speed = speed;
	FrameTime = frameTime;
	PlayMode = playMode;
	DrawMode = drawMode;
	// Play direction comes from the two frame numbers alone: first 8 and last 3 plays downwards,
	// and equal numbers count as forward.
	Reverse = FirstFrame > LastFrame ? 1 : 0;
	CurFrame = FirstFrame;
	Delay = delay;
	State = 0;
	DelayStamp = platform::TickCount();
	// PicBaseName and CurFrame must be set by now, since together they name the picture. With an
	// empty name nothing is loaded and the frame size stays as it was.
	LoadFramePic();
	SrcRect = { 0, 0, FrameW, FrameH };
	// The children are made from this light's path, spreads, ranges and child count, so these have
	// to be filled in before Setup is called.
	if (DrawMode == 5 || DrawMode == 6) SpawnChildren();
}

void Fivra_TLight::Restart()
{
	Gliding = 0;
	// Path points count from 1; slot 0 is not used.
	PathPos = 1;
	// The pass that begins now counts as the first, so a LoopCount of 3 ends the effect on the
	// third turnover in AdvanceFrames.
	LoopDone = 1;
	RestartFlag = 0;
	const std::uint32_t now = platform::TickCount();
	FrameStamp = GlideStampX = GlideStampY = SpareStamp1 = SpareStamp2 = now;
}

std::string Fivra_TLight::FramePicName() const { return PicBaseName + TwoDigits(CurFrame); }

void Fivra_TLight::LoadFramePic()
{
	PresentPics *pics = Presentation().pics;
	if (pics == nullptr || PicBaseName.empty()) return;
	const PresentPics::Kind kind = EffectPicKind(PicBaseName);
	const std::string name = FramePicName();
	PicIndex = pics->Find(name, kind);
	if (PicIndex < 0) {
		PicIndex = pics->Load(name, kind, 0);
		std::vector<std::string> &loaded = BattlePictureNames().Effects;
		// Names loaded here are listed once each so that ReleaseEffectPictures can find them; a
		// picture that Find already had is not added.
		if (PicIndex >= 0 && std::find(loaded.begin(), loaded.end(), name) == loaded.end()) loaded.push_back(name);
	}
	// On a failed load the last frame size and source rectangle remain, and Draw skips the picture
	// because of the negative index.
	if (PicIndex < 0) return;
	FrameW = pics->Width(PicIndex, kind);
	FrameH = pics->Height(PicIndex, kind);
	// The size table holds frames 1 to 30; later frames are not measured.
	if (CurFrame >= 1 && CurFrame <= 30) {
		FrameWidth[CurFrame] = FrameW;
		FrameHeight[CurFrame] = FrameH;
	}
	SrcRect = { 0, 0, FrameW, FrameH };
}

void Fivra_TLight::End()
{
	// State 2 stops Update and the light's own drawing until Setup puts the state back to 0.
	State = 2;
	ClearBigEffect();
}

void Fivra_TLight::AdvanceFrames()
{
	// The loop's restart test runs on every update, before the frame time.
	if (PlayMode == 1) {
		// Forward play turns over on reaching LastFrame, reverse play only below it. With first 8
		// and last 3, stepping by one, frame 3 is still held for its frame time.
		const bool reached = Reverse != 0 ? CurFrame < LastFrame : CurFrame >= LastFrame;
		if (reached) {
			// A LoopCount of 0 loops without end, as the pass counter is then not even raised.
			if (LoopCount != 0 && ++LoopDone > LoopCount) {
				CurFrame = FirstFrame;
				End();
				return;
			}
			CurFrame = FirstFrame;
			FrameStamp = platform::TickCount(); // the restart takes this update's frame time
			return;
		}
	}
	const std::uint32_t since = MotionTicksSince(FrameStamp);
	// Counts the whole frame times that have passed, so a slow update skips frames: 100 ticks at a
	// FrameTime of 40 give 2. The 20 left over are dropped, because the stamp is set to now. A
	// FrameTime of 0 or less steps one frame per update.
	const std::int64_t n = FrameTime > 0 ? since / static_cast<std::uint32_t>(FrameTime) : 1;
	if (n < 1) return;
	FrameStamp = platform::TickCount();
	// The count is done in 64 bits and stopped at 0, because CurFrame is an unsigned byte: frame 3
	// less 5 gives 0 instead of wrapping to 254.
	const auto down
	    = [this](std::int64_t by) { CurFrame = static_cast<std::uint8_t>(std::max<std::int64_t>(0, CurFrame - by)); };
	switch (PlayMode) {
	case 1:
		if (FirstFrame == LastFrame) break;
		if (Reverse != 0)
			down(n);
		else
			CurFrame = static_cast<std::uint8_t>(std::min<std::int64_t>(LastFrame, CurFrame + n));
		break;
	// Mode 2 does not end the effect by itself: with LastFrame and EndFrame both 6, forward play
	// stays on frame 6.
	case 2:
		if (Reverse != 0) {
			if (CurFrame < LastFrame) CurFrame = LastFrame;
			down(n);
		} else {
			if (CurFrame > LastFrame) CurFrame = LastFrame;
			CurFrame = static_cast<std::uint8_t>(std::min<std::int64_t>(EndFrame, CurFrame + n));
		}
		break;
	// Mode 3 plays through once. The forward step is capped at EndFrame + 1, so a long pause
	// cannot wrap the byte: frame 7 with EndFrame 8 and 300 steps gives 9, which is past LastFrame
	// and ends the effect.
	case 3:
		if (Reverse != 0) {
			if (CurFrame >= LastFrame) down(n);
			if (CurFrame < LastFrame) {
				CurFrame = FirstFrame;
				End();
			}
		} else {
			if (CurFrame <= LastFrame)
				CurFrame = CurFrame + n > EndFrame ? static_cast<std::uint8_t>(EndFrame + 1)
				                                   : static_cast<std::uint8_t>(CurFrame + n);
			if (CurFrame > LastFrame) {
				CurFrame = FirstFrame;
				End();
			}
		}
		break;
	// Mode 4 does not step; the frame is only held at or below EndFrame.
	case 4:
		if (CurFrame > EndFrame) CurFrame = EndFrame;
		break;
	default:
		break;
	}
	// A running forward effect leaves frame 0 here, so one set up in mode 4 with FirstFrame 0
	// shows frame 1 after its first frame time.
	if (CurFrame == 0 && State == 1 && Reverse == 0) CurFrame = 1;
}

bool Fivra_TLight::MovesAlongPath() const
{
	if (DrawMode == 6) return true;
	// The second character of the picture name decides: "S10006" travels along its path, while
	// "S20006" plays in place.
	return PicBaseName.size() >= 2 && (PicBaseName[1] == '5' || PicBaseName[1] == '1');
}

void Fivra_TLight::GlideSegment(bool withArc)
{
	// A segment needs a point after the current one, so the last point has none, and an empty path
	// leaves the position untouched.
	if (PathPos < 1 || PathPos >= PathCount || PathPos + 1 > 200) return;
	From = Path[static_cast<std::size_t>(PathPos)];
	To = Path[static_cast<std::size_t>(PathPos + 1)];
	// The first call on a segment snaps to its start and measures it; later calls go on from Pos.
	// The spans carry no sign, as the direction comes from Pos and To.
	if (Gliding == 0) {
		Pos = From;
		SpanX = std::abs(To.x - From.x);
		SpanY = std::abs(To.y - From.y);
		GlideLength = MotionDistance(From, To);
		GlideStampX = GlideStampY = platform::TickCount();
		Gliding = 1;
	}
	const MotionPoint before = Pos;
	const std::uint32_t now = platform::TickCount();
	// The old stamps are kept because the camera follower below needs the time of the previous
	// step, and the fields are about to be set to now.
	const std::uint32_t stampX = GlideStampX, stampY = GlideStampY;
	const std::uint32_t e = platform::TicksSince(now, GlideStampX);
	GlideStampX = GlideStampY = now;
	// Speed is distance per clock tick: 0.5 over 40 ticks asks for 20 pixels of travel in this
	// step.
	const GlideStepSize d = GlideSteps(SpanX, SpanY, std::llround(e * Speed));
	Fivra_TBattleGround *ground = Fivra_BattleGround;
	const PresentField *field = Presentation().field;
	const bool camera
	    = FollowCamera != 0 && ground != nullptr && field != nullptr && field->CameraFollows(OwnerSlot);
	// These can become true only when camera holds, which also means ground is not null; the uses
	// of ground below rely on that.
	bool fx = false, fy = false;
	if (camera) {
		ground->FollowSpeed = Speed;
		ground->FollowSpanX = SpanX;
		ground->FollowSpanY = SpanY;
		fx = ground->ShouldFollowX(Pos.x, To.x, field->EdgeFlag());
		fy = ground->ShouldFollowY(Pos.y, To.y);
	}
	// A followed axis moves with the camera's follower, which also carries the parallax.
	Pos.x = fx ? ground->FollowStepX(Pos.x, To.x, stampX, 0, 1, 0) : GlideToward(Pos.x, To.x, d.x);
	Pos.y = fy ? ground->FollowStepY(Pos.y, To.y, stampY, 0, 1, 0) : GlideToward(Pos.y, To.y, d.y);
	if (camera) {
		// A followed axis reads 0, any other tells the side of the view centre. With ViewX 100 and
		// ViewWidth 800, a Pos.x of 450 lies 350 into the view, less than 400, so FollowX is 1.
		FollowX = fx ? 0 : static_cast<std::uint8_t>(Pos.x - ground->ViewX < ground->ViewWidth / 2 ? 1 : 2);
		FollowY = fy ? 0 : static_cast<std::uint8_t>(Pos.y - ground->ViewY < ground->ViewHeight / 2 ? 3 : 4);
		if (fx || fy)
			ground->SetViewPos(fx ? Pos.x - ground->ViewWidth / 2 : ground->ViewX,
			    fy ? Pos.y - ground->ViewHeight / 2 : ground->ViewY);
	}
	// The height comes from the whole length and the distance still to go. It stays apart from
	// Pos, so the path test below works on the flat path, and Draw adds it.
	if (withArc) ArcHeight = JumpArcHeight(GlideLength, MotionDistance(Pos, To), ArcScale);
	// These pictures carry their direction as two digits after the first four characters. A step
	// that did not move is left out, as it has no direction. A new direction starts again at
	// FirstFrame and loads at once, so that the frame size fits the new picture.
	if (withArc && DrawMode != 6 && PicBaseName.size() >= 4 && PicBaseName[1] == '5' && !(before == Pos)) {
		const std::uint8_t dir = FacingToward8(before.x, before.y, Pos.x, Pos.y);
		const std::string base = PicBaseName.substr(0, 4) + TwoDigits(dir);
		if (base != PicBaseName) {
			PicBaseName = base;
			CurFrame = FirstFrame;
			FrameStamp = platform::TickCount();
			LoadFramePic();
		}
	}
	// Arrival is judged on the longer axis, x when they are equal. A segment of zero length is
	// therefore done at once, and the other axis is put right by the snap at the next segment's
	// start.
	const bool done = SpanX < SpanY ? Pos.y == To.y : Pos.x == To.x;
	if (!done) return;
	Gliding = 0;
	++PathPos;
}

void Fivra_TLight::Move()
{
	if (Fivra_BattleGround != nullptr) Scroll = { Fivra_BattleGround->ViewX, Fivra_BattleGround->ViewY };
	switch (DrawMode) {
	case 0:
		if (PathPos >= 1 && PathPos <= PathCount && PathPos <= 200) Pos = Path[static_cast<std::size_t>(PathPos)];
		break;
	case 1:
	case 3:
		GlideSegment(false);
		// On arrival the effect stays and keeps animating: mode 0 holds it on the last path point.
		// With an empty path PathPos becomes 1, which mode 0 finds outside the path, so Pos is
		// kept.
		if (PathPos >= PathCount) {
			DrawMode = 0;
			PathPos = std::max(1, PathCount);
		}
		break;
	case 2:
	case 4:
	case 5:
	case 6:
		if (!MovesAlongPath()) break;
		GlideSegment(true);
		// In these modes arrival ends the effect, whatever frame it is on; those that do not
		// travel depend on AdvanceFrames to end.
		if (PathPos >= PathCount) End();
		break;
	default:
		break;
	}
	ScreenPos = { Pos.x + Offset.x - Scroll.x, Pos.y + Offset.y - Scroll.y };
	ScreenCenter = ScreenPos;
	DrawPos = { ScreenPos.x - static_cast<std::int32_t>(std::lround(FrameW / 2.0)),
		ScreenPos.y - static_cast<std::int32_t>(std::lround(FrameH / 2.0)) };
}

void Fivra_TLight::Update(std::int32_t frame)
{
	if (State == 0) {
		if (!TriggerReached(Delay, frame, DelayStamp)) return;
		State = 1;
		DelayStamp = platform::TickCount();
		// The frame and glide clocks start here, not at Setup, so time spent waiting does not
		// count towards the first frame.
		Restart();
		// Modes 3 and 4 aim at the target fighter's motion 50 pixels up, or where a kind-23
		// target stands.
		if (DrawMode == 3 || DrawMode == 4) {
			const PresentField *field = Presentation().field;
			MotionPoint ground, final;
			std::uint8_t kind = 0;
			// If the target fighter cannot be found, the path that was set beforehand stays in
			// use.
			if (field != nullptr && field->FighterPos(TargetSlot, ground, final, kind)) {
				const MotionPoint target = kind == kAimFinalKind ? final : ground;
				if (PathCount < 1) Path[1] = Pos;
				Path[2] = { target.x, target.y - 50 };
				PathCount = 2;
				// The second FighterPos call overwrites ground and final, so the target point must
				// already be stored in Path[2].
				if (DrawMode == 3 && field->BattleMap() == kMapCasterFromSelf
				    && field->FighterPos(OwnerSlot, ground, final, kind))
					Path[1] = { ground.x, ground.y - 50 };
			}
		}
	}
	if (State != 1) return;
	AdvanceFrames();
	// AdvanceFrames may have ended the effect; neither it nor its children are then moved any
	// further.
	if (State != 1) return;
	Move();
	for (std::size_t k = 1; k < Children.size(); ++k) {
		Fivra_TLight &child = *Children[k];
		// A child whose frame comes due does not start yet: it waits a random time from now.
		if (child.State == 0 && IsFrameTrigger(child.Delay) && frame >= child.Delay) {
			const std::int32_t extra = RandomDelayRange > 0
			    ? static_cast<std::int32_t>(Random()() % static_cast<std::uint32_t>(RandomDelayRange))
			    : 0;
			// The new delay is above 100 and so counts as milliseconds, which keeps this branch
			// from running again for the child. A RandomDelayRange of 50 gives 101 to 150.
			child.Delay = kSprayDelayMs + extra;
			child.DelayStamp = platform::TickCount();
		}
		child.Update(frame);
	}
}

void Fivra_TLight::SpawnChildren()
{
	// Gives a whole number from -spread to +spread, both included: for 5 the remainder is 0 to 10,
	// less 5. A spread of 0 or less gives 0.
	const auto jitter = [](std::int32_t spread) {
		if (spread <= 0) return 0;
		return static_cast<std::int32_t>(Random()() % static_cast<std::uint32_t>(2 * spread + 1)) - spread;
	};
	// The low end is included and the high end is not: 100 and 130 give 100 to 129, and two equal
	// ends give that value.
	const auto inRange = [](std::int32_t low, std::int32_t high) {
		const std::int32_t width = std::abs(high - low);
		return low + (width > 0 ? static_cast<std::int32_t>(Random()() % static_cast<std::uint32_t>(width)) : 0);
	};
	const std::int32_t count = std::clamp(ChildCount, 0, 200);
	if (Children.size() < static_cast<std::size_t>(count) + 1) Children.resize(static_cast<std::size_t>(count) + 1);
	// Slot 0 stays an empty pointer, so loops over the children must start at 1. A smaller count
	// destroys the surplus children; those that remain are reused and set up again.
	Children.resize(static_cast<std::size_t>(count) + 1);
	const MotionPoint start = PathCount >= 1 ? Path[1] : Pos;
	// The last path point is the target; SprayTarget stands in when the path has fewer than two
	// points.
	const MotionPoint target = PathCount >= 2 ? Path[static_cast<std::size_t>(std::min(PathCount, 200))] : SprayTarget;
	for (std::size_t k = 1; k < Children.size(); ++k) {
		if (!Children[k]) Children[k] = std::make_unique<Fivra_TLight>();
		Fivra_TLight &c = *Children[k];
		const MotionPoint from { start.x + jitter(StartSpread), start.y + jitter(StartSpread) };
		const MotionPoint to { target.x + jitter(TargetSpread), target.y + jitter(TargetSpread) };
		c.PicBaseName = PicBaseName;
		c.LoopCount = LoopCount;
		c.ArcScale = ArcScale;
		c.ArcDown = ArcDown;
		c.FollowCamera = 0;
		c.OwnerSlot = OwnerSlot;
		c.TargetSlot = TargetSlot;
		c.ScreenFixed = ScreenFixed;
		c.Scale = Scale;
		// The speed range is in thousandths: 300 and 500 give 0.300 to 0.499. Two zeros mean the
		// parent's own value, as for the delay and frame time below.
		const double speed = SpeedLow != 0 || SpeedHigh != 0 ? inRange(SpeedLow, SpeedHigh) / 1000.0 : Speed;
		const std::int32_t delay = DelayLow != 0 || DelayHigh != 0 ? inRange(DelayLow, DelayHigh) : Delay;
		const std::int32_t frameTime
		    = FrameTimeLow != 0 || FrameTimeHigh != 0 ? inRange(FrameTimeLow, FrameTimeHigh) : FrameTime;
		// The picture name was copied above because Setup loads the first frame. Children of a
		// mode 5 light run in mode 2, so they do not spawn children of their own.
		c.Setup(EndFrame, FirstFrame, LastFrame, from.x, from.y, Scroll.x, Scroll.y, Level, speed, frameTime, PlayMode,
		    DrawMode == 6 ? 6 : 2, delay, 0);
		if (DrawMode == 6) {
			// The scattered start serves as the middle control point, so the curves leave from one
			// common start, bend apart and end at their scattered targets.
			const MotionPoint controls[] = { start, from, to };
			const std::vector<MotionPoint> curve = BezierPath(controls, 20);
			c.PathCount = static_cast<std::int32_t>(curve.size());
			for (std::size_t q = 0; q < curve.size(); ++q)
				c.Path[q + 1] = curve[q];
		} else {
			c.Path[1] = from;
			c.Path[2] = to;
			c.PathCount = 2;
		}
	}
}

void ReleaseEffectPictures()
{
	std::vector<std::string> &loaded = BattlePictureNames().Effects;
	if (PresentPics *pics = Presentation().pics) {
		for (const std::string &name : loaded) {
			// The list keeps frame names; the kind is the base name's.
			const PresentPics::Kind kind = EffectPicKind(name);
			const std::int32_t index = pics->Find(name, kind);
			// The index is looked up again by name, and a picture that is no longer held is passed
			// over.
			if (index >= 0) pics->Release(index, kind);
		}
	}
	loaded.clear();
}

CloseUpPlacement PlaceCloseUp(MotionPoint boxTopLeft, std::uint8_t layout, std::uint8_t side)
{
	// Side 2 faces 1 and any other side 0; layout 3 adds 2 to that, while layout 5 uses 4 for both
	// sides.
	const std::uint8_t facing = side == 2 ? 1 : 0;
	CloseUpPlacement p;
	switch (layout) {
	case 3:
		p.at = { boxTopLeft.x, boxTopLeft.y + 128 };
		p.facing = static_cast<std::uint8_t>(facing + 2);
		p.backdrop = true;
		// The backdrop hangs on the figure's point, not the box: a box at (100, 50) puts the
		// figure at (100, 178) and the backdrop at (-48, -7).
		p.backdropAt = { p.at.x - 148, p.at.y - 185 };
		break;
	case 5:
		p.at = { boxTopLeft.x, boxTopLeft.y + 270 };
		p.facing = 4;
		break;
	default:
		p.at = { boxTopLeft.x, boxTopLeft.y + 234 };
		p.facing = facing;
		break;
	}
	return p;
}

void Fivra_TLight::DrawCloseUp()
{
	PresentServices &services = Presentation();
	PresentField *field = services.field;
	CloseUpFighter fighter;
	// This must come before the interface and big effect calls, so that an unknown fighter changes
	// nothing on the screen.
	if (field == nullptr || !field->CloseUpFighterAt(ShowCharacter, fighter)) return;
	ShowMainInterface(2, false);
	field->SetBigEffect(true);
	// The side is taken from the fighter once and then kept, so later draws use the same one.
	if (Side == 0) Side = fighter.side == 2 ? 2 : 1;
	const CloseUpPlacement place = PlaceCloseUp(DrawPos, field->CloseUpLayout(), Side);
	if (place.backdrop && services.pics != nullptr) {
		const std::int32_t back = field->CloseUpBackdrop(Side, field->IsFeaturedFighter(ShowCharacter));
		if (back >= 0) services.pics->DrawKeyed(back, place.backdropAt.x, place.backdropAt.y);
	}
	THuman &figure = CloseUpFigure();
	if (fighter.looks != nullptr) {
		figure.BodyType = fighter.looks->BodyType;
		figure.LookNo = fighter.looks->LookNo;
		figure.SecondLookNo = fighter.looks->SecondLookNo;
		figure.PartColour1 = fighter.looks->PartColour1;
		figure.PartColour2 = fighter.looks->PartColour2;
	}
	figure.ScreenX = place.at.x;
	figure.ScreenY = place.at.y;
	figure.Motion = place.facing;
	figure.ActionCode = 0;
	figure.EndMotion = 0;
	figure.FrameCount = 0;
	std::int32_t action = 0;
	// Picks the picture number: an npcPicture of 12 gives 712, and body type 3 with SecondLookNo 5
	// gives 4715. Other figures keep 0 and nothing more is drawn.
	if (IsCloseUpNpcCharacter(fighter.characterId))
		action = fighter.npcPicture + 700;
	else if (figure.BodyType == 3 || figure.BodyType == 4)
		action = (figure.BodyType == 3 ? 4710 : 5710) + figure.SecondLookNo;
	if (action <= 0) return;
	Trole_show *set = action >= 1000 ? SpriteSetForPicture(action) : RoleShowForPicNo(action, "001");
	if (set == nullptr) return;
	std::uint8_t frameCount = 0, frame = 0;
	set->Draw(
	    action, static_cast<std::uint8_t>(place.facing + 4), frameCount, frame, figure, 1, 255, 1, 255, 0, false, 0, 0);
}

void Fivra_TLight::Draw(std::int32_t Lift)
{
	// Children are drawn before the state test, so they lie behind this light's own picture and
	// still show once it has ended.
	for (std::size_t k = 1; k < Children.size(); ++k)
		Children[k]->Draw(Lift);
	PresentServices &services = Presentation();
	if (State != 1) return;
	if (ShowCharacter != 0) return DrawCloseUp();
	PresentPics *pics = services.pics;
	if (pics == nullptr) return;
	if (DrawMode == 6 && PicBaseName.size() >= 2 && PathPos >= 1 && PathPos < PathCount) {
		// In mode 6 the direction is that of the current path segment, so the picture turns as the
		// light passes from one curve point to the next.
		const MotionPoint a = Path[static_cast<std::size_t>(PathPos)], b = Path[static_cast<std::size_t>(PathPos + 1)];
		const SpriteDir dir { FacingToward8(a.x, a.y, b.x, b.y) };
		if (PicBaseName[1] != '5')
			PicBaseName = MakeEffectPicName(std::atoll(PicBaseName.c_str() + 1), SpriteDirToDirCode(dir));
		else if (PicBaseName.size() >= 4)
			PicBaseName = PicBaseName.substr(0, 4) + TwoDigits(DirValue(dir));
	}
	// The load follows the renaming above and runs on each draw, so index and size belong to the
	// frame about to be shown.
	LoadFramePic();
	if (PicIndex < 0) return;
	const PresentPics::Kind kind = EffectPicKind(PicBaseName);
	if (kind == PresentPics::Kind::Jpeg) {
		Additive = 1;
		if (services.field != nullptr) services.field->SetBigEffect(true);
	} else if (kind == PresentPics::Kind::Bitmap) {
		// A bitmap whose top left pixel is not 0 is drawn additively; one with 0 there is drawn
		// keyed.
		Additive = pics->TopLeftPixel(PicIndex) != 0 ? 1 : 0;
	}
	MotionPoint at = ScreenPos;
	if (ScreenFixed == 0 && services.field != nullptr) {
		const MotionPoint offset = services.field->DrawOffset(), scroll = services.field->Scroll();
		at = { at.x + offset.x - scroll.x, at.y + offset.y - scroll.y + Lift };
	}
	// A screen-fixed effect uses its own position directly, without scroll, field offset or Lift.
	if (ScreenFixed != 0) at = { Pos.x + Offset.x, Pos.y + Offset.y };
	// Screen y grows downwards, so the arc is subtracted to rise: height 30 moves y from 200 to
	// 170. ArcDown turns it the other way.
	at.y += ArcDown == 0 ? -ArcHeight : ArcHeight;
	const std::int32_t left = at.x - FrameW / 2, top = at.y - FrameH / 2;
	// A Scale of 0 means full size, not an invisible picture.
	const std::uint16_t percent = Scale == 0 ? 100 : Scale;
	switch (kind) {
	case PresentPics::Kind::Jpeg:
		pics->DrawJpegScaled(PicIndex, left, top, SrcRect, percent);
		break;
	case PresentPics::Kind::Tga:
		pics->DrawTga(PicIndex, left, top, SrcRect);
		break;
	case PresentPics::Kind::Bitmap:
		if (Additive != 0)
			pics->DrawAdditiveScaled(PicIndex, left, top, SrcRect, percent, 30);
		else
			pics->DrawKeyedScaled(PicIndex, left, top, SrcRect, percent);
		break;
	}
}

} // namespace orvel
