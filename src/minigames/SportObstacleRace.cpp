// The ski obstacle race.
#include "minigames/SportObstacleRace.h"

#include <string>

#include "minigames/SportArcade.h"
#include "minigames/SportRacingCar.h"
#include "minigames/TSportManage.h"

namespace orvel {

namespace {

// Runs the race as a state machine: the start button sets State to 1, UpdateFrame counts down,
// races and decides, and DrawFrame paints the scene and reports the result three seconds after the
// end. A racing frame adjusts the speed, steers, tests for crashes, then spawns obstacles and
// moves them and the road by half of Speed. Speed, Distance and the skier's Pose tie these steps
// together: a crash zeroes Speed and sets Pose 5, and the time since CrashTime brings both back.
// Obstacles live in slots 1 to 6, and a slot whose Pose is 0 is free for reuse.
constexpr std::string_view kSkiStart = "Fivra_GameStartForm";
constexpr std::string_view kSkiExplain = "Fivra_GameExplain";
constexpr std::int32_t kSkierHomeX = 338, kSkierHomeY = 488;

struct SkiKind {
	std::string_view pic; // numbered 1..8 when numbered
	bool numbered;
	std::int32_t dx, dy, dw, dh; // hit rectangle: x + dx, y + dy, w - dw, h - dh
	std::string_view effect;
	std::uint8_t frames;
	std::uint16_t interval;
};
// Indexed by Kind. Row 0 serves empty and out-of-range kinds, so Setup and Place can fall back to
// it.
constexpr std::array<SkiKind, 7> kSkiKinds { {
	{ "", false, 0, 0, 0, 0, "", 0, 0 },
	{ "Skiing", true, 15, 10, 30, 10, "S10130", 12, 50 },
	{ "Snowman1_", true, 18, 35, 42, 35, "S10136", 13, 150 },
	{ "Snowman2", false, 18, 35, 42, 35, "S10136", 13, 150 },
	{ "SkiStone", false, 0, 20, 9, 20, "S10338", 7, 50 },
	{ "SkiTree1", false, 10, 50, 25, 50, "S10136", 13, 150 },
	{ "SkiTree2", false, 8, 40, 16, 40, "S10136", 13, 150 },
} };

bool SkiPtIn(const SportRect &r, std::int32_t x, std::int32_t y) { return r.Contains(x, y); }

} // namespace

namespace ski {

// Sums one bit per corner: 15 means the shrunken box has all its corners in area, 0 that none is.
// Just the corners are tested, so two rectangles that cross without a corner inside give 0.
std::uint8_t RectCornersInRect(const SportRect &area, const SportRect &box, std::int32_t inset)
{
	const std::int32_t l = box.Left + inset, t = box.Top + inset, r = box.Right - inset, b = box.Bottom - inset;
	std::uint8_t hits = 0;
	if (SkiPtIn(area, l, t)) hits |= 1;
	if (SkiPtIn(area, l, b)) hits |= 2;
	if (SkiPtIn(area, r, t)) hits |= 4;
	if (SkiPtIn(area, r, b)) hits |= 8;
	return hits;
}

// Kind and the picture size have to be stored before Place, which works out the rectangles from
// them. Visible is left as it was, so Spawn has to set it when it reuses a slot that Collide hid.
void TObstacleRace_Object::Setup(SportHost &host, std::uint8_t AKind, std::int32_t X, std::int32_t Y)
{
	Kind = AKind;
	Frame = 1;
	EffectOn = false;
	ChaseSteps = 0;
	const SkiKind &k = kSkiKinds[AKind < kSkiKinds.size() ? AKind : 0];
	// The skier gets Skiing1 to Skiing8; an unnumbered kind gets one picture in all eight places,
	// so DrawObject can index by Frame for either sort.
	for (std::size_t f = 1; f <= 8; ++f)
		Pics[f] = SportFindArchivePic(host, k.numbered ? std::string(k.pic) + std::to_string(f) : std::string(k.pic));
	Width = host.PicWidth(Pics[1]);
	Height = host.PicHeight(Pics[1]);
	Drift = 0;
	AnimTime = host.Now();
	Place(X, Y, Height, Width);
	Pose = 1;
}

void TObstacleRace_Object::Place(std::int32_t X, std::int32_t Y, std::int32_t AHeight, std::int32_t AWidth)
{
	// A zero height or width keeps the size set before; callers that only move an object pass 0,
	// 0.
	if (AHeight != 0 && AWidth != 0) {
		Height = AHeight;
		Width = AWidth;
	}
	DrawRect = { X, Y, X + Width, Y + Height };
	const SkiKind &k = kSkiKinds[Kind < kSkiKinds.size() ? Kind : 0];
	// For a skier of 60 by 80 at 338, 488 this gives 353, 498 to 383, 568: 15 pixels off either
	// side and 10 off the top, with the bottom left flush.
	if (Kind >= 1 && Kind <= 6) HitRect = { X + k.dx, Y + k.dy, X + k.dx + Width - k.dw, Y + k.dy + Height - k.dh };
	CentreX = X + Width / 2;
	CentreY = Y + Height / 2;
}

} // namespace ski

TSport_ObstacleRace::TSport_ObstacleRace()
    : host_(*SportHostOf())
{
	BackgroundPic = SportFindJpgPic(host_, "ObstacleRaceBG");
	StartPic = SportFindArchivePic(host_, "RacingCar_START");
	EndPic = SportFindArchivePic(host_, "Ski_END");
	LifePic = SportFindArchivePic(host_, "RacingLife");
	DigitsPic = SportFindArchivePic(host_, "Num_YellowRed10_4");
	RoadPic = SportFindArchivePic(host_, "ObstacleRaceRoad");
	// Reset reads the height of EndPic and sets SkierX and SkierY, so it has to run after the
	// pictures are found and before Skier.Setup.
	Reset();
	SpawnTime = 0;
	RoadHeight = host_.PicHeight(RoadPic);
	Skier.Setup(host_, 1, SkierX, SkierY);
	SportStopMusicAfterPause(host_);
	host_.PrepareExplainWindow(kGame);
}

void TSport_ObstacleRace::Reset()
{
	State = 0;
	SkierX = kSkierHomeX;
	SkierY = kSkierHomeY;
	Distance = 0;
	Lives = 3;
	Countdown = 3;
	Speed = 10;
	TimeLeft = 40;
	CountTime = host_.Now();
	StartY = 500;
	EndY = -host_.PicHeight(EndPic);
	// Divides by Speed, which therefore has to be set first: 550 - (600 - 500) / 10 = 540, so the
	// start picture is drawn until Distance reaches 300.
	StartShowLimit = 550 - (ScreenHeight - 500) / Speed;
	EndShowLimit = 72;
	CrashTime = 0;
}

void TSport_ObstacleRace::Finish(std::uint8_t Won)
{
	SportResultAfterPause(host_, Won, { std::string(kSkiStart), std::string(kSkiExplain) });
}

// Restarts the timer at Now instead of adding ms, so a late frame gives one step and the lost time
// is not made up. A true result has this side effect even if the caller then does nothing.
bool TSport_ObstacleRace::TimePassed(double &timer, double ms)
{
	if (Now - timer < ms) return false;
	timer = Now;
	return true;
}

// A falling pose is its own picture number; a riding skier loops through pictures 1 to 4. After a
// fall Frame is still 8, and the >= 4 test takes it back to 1.
void TSport_ObstacleRace::StepSkierFrame()
{
	if (Skier.Pose == 0) return;
	if (Skier.Pose > 4) {
		Skier.Frame = Skier.Pose;
	} else if (TimePassed(Skier.AnimTime, 80)) {
		Skier.Frame = static_cast<std::uint8_t>(Skier.Frame >= 4 ? 1 : Skier.Frame + 1);
	}
}

// Plays the fall by the time since the crash: pose 5, then 6 at 200 ms, 7 at 400 and 8 at 550,
// upright again from 1800, moving again after 2000. Pose 8 is set whatever the pose was, so a slow
// frame that misses 6 or 7 still catches up. In State 3 the skier stays down.
void TSport_ObstacleRace::CrashAndSpeedStep()
{
	const double t = Now - CrashTime;
	if (t >= 200 && t < 400 && Skier.Pose == 5) {
		Skier.Pose = 6;
	} else if (t >= 400 && t < 550 && Skier.Pose == 6) {
		Skier.Pose = 7;
	} else if (t >= 550 && t < 1800) {
		Skier.Pose = 8;
	} else if (t >= 1800 && t <= 2000 && State != 3) {
		if (Skier.Pose == 8) Skier.Pose = 1;
		// With the road at 170 to 590 this moves a skier whose left is below 160 or right above
		// 600. That covers the sideways positions Collide counts as off the road, so he does not
		// crash again at once; after hitting an obstacle on the road he goes on from where he
		// fell.
		if (Skier.DrawRect.Left < RoadRect.Left - 10 || Skier.DrawRect.Right > RoadRect.Right + 10) {
			SkierX = kSkierHomeX;
			Skier.Place(kSkierHomeX, kSkierHomeY, 0, 0);
		}
	} else if (t > 2000 && Speed == 0) {
		SpeedUpTime = Now;
		Speed = 2;
	}
	// From 2 after a crash, Speed needs 24 steps, at least 2.4 seconds, to reach its top of 50.
	if (Speed >= 1 && Speed <= 49 && TimePassed(SpeedUpTime, 100)) Speed += 2;
}

void TSport_ObstacleRace::Steer()
{
	const std::int32_t p = host_.PointerX(), hw = Skier.Width / 2;
	if (Now - CrashTime < 2000) {
		if (Skier.DrawRect.Left != kSkierHomeX) {
			SkierX = kSkierHomeX;
			SkierY = kSkierHomeY;
			Skier.Place(SkierX, SkierY, 0, 0);
		}
		return;
	}
	// Moves 6 pixels, or 10 when the pointer is more than 80 beyond SkierX, and snaps to the
	// pointer instead of overshooting. With hw 30, SkierX 350 and the pointer at 383, the step to
	// 356 would pass it, so SkierX becomes 353. After the snap neither test holds, so the skier
	// does not jitter.
	if (p > SkierX + hw) {
		SkierX += 6;
		if (p > SkierX + 80) SkierX += 4;
		if (p <= SkierX + hw) SkierX = p - hw;
	}
	if (p < SkierX + hw) {
		SkierX -= 6;
		if (p < SkierX - 80) SkierX -= 4;
		if (p >= SkierX + hw) SkierX = p - hw;
	}
	Skier.Place(SkierX, SkierY, 0, 0);
}

void TSport_ObstacleRace::Collide()
{
	if (Skier.Pose < 1 || Skier.Pose > 4) return;
	// The first 15 is the inset in pixels, the second the sum of all four corner bits: one corner
	// outside the road is enough to be off it.
	const bool offRoad = ski::RectCornersInRect(RoadRect, Skier.DrawRect, 15) != 15;
	// The speed-up after the start and after a crash cannot crash.
	if (Speed < 10) return;
	bool hit = false;
	for (int i = 1; i <= 6 && !hit; ++i) {
		ski::TObstacleRace_Object &o = Obstacles[static_cast<std::size_t>(i)];
		if (o.Kind < 2 || o.Kind > 6 || !o.Visible || o.Pose == 0) continue;
		if (ski::RectCornersInRect(o.HitRect, Skier.HitRect, 2) == 0) continue;
		// Pose 0 frees the slot and stops the object moving, while EffectOn keeps its effect drawn
		// where it was hit.
		o.Visible = false;
		o.Pose = 0;
		o.EffectOn = true;
		host_.SetLightFrame(EffectSlot(i, o.Kind), 0);
		hit = true;
	}
	if (!offRoad && !hit) return;
	SportSoundAfterPause(host_, "Sound\\SEB0036.wav");
	Skier.Pose = 5;
	// Leaving the road and hitting an obstacle in the same frame cost one life together. The test
	// keeps the unsigned count from wrapping below 0.
	if (Lives > 0) --Lives;
	Speed = 0;
	CrashTime = Now;
}

void TSport_ObstacleRace::Spawn()
{
	// The timer is tested first and restarts even if the skier is down, so a spawn that falls due
	// during a fall is put off by another 1400 ms.
	if (!TimePassed(SpawnTime, 1400) || Skier.Pose < 1 || Skier.Pose > 4) return;
	int slot = 0;
	for (int i = 1; i <= 6 && slot == 0; ++i)
		if (Obstacles[static_cast<std::size_t>(i)].Pose == 0) slot = i;
	if (slot == 0) return;
	const int r = host_.Random(100);
	// Gives the five obstacle kinds equal shares of the draw: 0 to 19 is kind 2, 45 is kind 4, 99
	// is kind 6.
	const auto kind = static_cast<std::uint8_t>(2 + r / 20);
	ski::TObstacleRace_Object trial;
	trial.Setup(host_, kind, 0, 0);
	// trial is set up first to learn the width. A width of 60 leaves 420 - 10 - 60 = 350, so a
	// draw below that keeps the obstacle's right edge inside the road.
	const std::int32_t span = RoadRect.Right - RoadRect.Left - 10 - trial.Width;
	// The search for a free x is bounded: a crowded top of the road skips this spawn.
	for (int attempt = 0; attempt < ski::kSpawnTries; ++attempt) {
		const std::int32_t x = RoadRect.Left + host_.Random(span);
		trial.Place(x, -trial.Height, 0, 0);
		bool touches = false;
		for (int i = 1; i <= 6; ++i) {
			const ski::TObstacleRace_Object &other = Obstacles[static_cast<std::size_t>(i)];
			if (i != slot && other.Pose != 0 && ski::RectCornersInRect(other.DrawRect, trial.DrawRect, 0) != 0)
				touches = true;
		}
		if (touches) continue;
		ski::TObstacleRace_Object &o = Obstacles[static_cast<std::size_t>(slot)];
		o.Setup(host_, kind, x, -trial.Height);
		o.Visible = true;
		SpawnTime = Now;
		return;
	}
}

void TSport_ObstacleRace::MoveObstacles()
{
	for (std::size_t i = 1; i <= 6; ++i) {
		ski::TObstacleRace_Object &o = Obstacles[i];
		if (o.Pose == 0) continue;
		std::int32_t x = o.DrawRect.Left;
		const std::int32_t y = o.DrawRect.Top + (Speed / 2 - o.Drift);
		o.Place(x, y, 0, 0);
		// An obstacle 60 high is retired once its top passes 660, which frees its slot for Spawn.
		if (o.DrawRect.Top > ScreenHeight + o.Height || -o.Height > o.DrawRect.Bottom) {
			o.Pose = 0;
			continue;
		}
		// The walking snowman closes in by 4 pixels a step for at most 30 steps, 120 pixels in
		// all. With the centres level it uses up no step.
		if (o.Kind != 2 || o.ChaseSteps >= 30) continue;
		if (o.CentreX > Skier.CentreX) {
			x -= 4;
			if (x + o.Width / 2 < Skier.CentreX) x = Skier.DrawRect.Left;
			++o.ChaseSteps;
		} else if (o.CentreX < Skier.CentreX) {
			x += 4;
			++o.ChaseSteps;
		}
		o.Place(x, y, 0, 0);
	}
}

void TSport_ObstacleRace::UpdateFrame()
{
	Now = host_.Now();
	StepSkierFrame();
	// Countdown goes 3, 2, 1, 0, -1, one a second. The second test lets the race start on the
	// frame after -1 instead of a second later.
	if (State == 1 && (TimePassed(CountTime, 1000) || Countdown < 0)) {
		if (Countdown < 0) {
			State = 2;
			StepTime = PaceTime = SpawnTime = Now;
			SportMusicAfterPause(host_);
		}
		--Countdown;
		if (Countdown > 0)
			SportSoundAfterPause(host_, "sound\\wav0145.wav");
		else if (Countdown == 0)
			SportSoundAfterPause(host_, "sound\\wav1610.wav");
		CountTime = Now;
	}
	// State 3 is included so that the fall from the last crash plays to its end.
	if ((State == 2 || State == 3) && TimePassed(PaceTime, 10)) CrashAndSpeedStep();
	if (State == 2) {
		if (Now - CountTime >= 1000) {
			if (TimeLeft > 0) --TimeLeft;
			CountTime = Now;
		}
		// Speed is 0 during a fall, so the pointer cannot move a fallen skier.
		if (Speed != 0) Steer();
		Collide();
		if (TimePassed(StepTime, 10)) {
			Spawn();
			MoveObstacles();
			const std::int32_t s = Speed / 2;
			if (ScreenHeight + 60 > StartY) StartY += s;
			if (Marker <= EndShowLimit) EndY += s;
			Distance += s;
			// Marker drops by one per 30 pixels and is below 56 from Distance 14,850, as 550 - 495
			// = 55. It is tested before it is recomputed, so the win comes one step later.
			if (Marker < 56) {
				State = 4;
				Speed = 0;
				host_.StopMusic();
				SportSoundAfterPause(host_, "sound\\wav0150.wav");
			} else {
				Marker = 550 - Distance / 30;
			}
		}
		// Out of lives or time on the frame of the finish still loses.
		if (Lives == 0 || TimeLeft == 0) {
			State = 3;
			host_.StopMusic();
			SportSoundAfterPause(host_, "sound\\wav1607.wav");
		}
		// Runs up to and including the deciding frame, then stays put, so DrawFrame can measure
		// the three seconds from it.
		EndTime = Now;
	}
	if (State == 4 && SkierY > -2 * Skier.Height) SkierY -= 30;
	Skier.Place(SkierX, SkierY, 0, 0);
}

void TSport_ObstacleRace::DrawObject(const ski::TObstacleRace_Object &o)
{
	if (o.Pose == 0 || o.Kind < 1 || o.Kind > 6 || !o.Visible) return;
	const std::size_t frame = o.Frame == 0 ? 1 : std::min<std::size_t>(o.Frame, 8);
	host_.DrawPic(o.Pics[frame], o.DrawRect.Left, o.DrawRect.Top);
}

void TSport_ObstacleRace::DrawEffect(int slot, ski::TObstacleRace_Object &o)
{
	if (!o.EffectOn || o.Kind < 1 || o.Kind > 6) return;
	const SkiKind &k = kSkiKinds[o.Kind];
	host_.DrawLight(EffectSlot(slot, o.Kind), k.effect, k.frames, 0, k.interval, o.CentreX, o.CentreY);
	if (host_.LightFinished(EffectSlot(slot, o.Kind))) {
		o.EffectOn = false;
		host_.SetLightFrame(EffectSlot(slot, o.Kind), 0);
	}
}

void TSport_ObstacleRace::DrawFrame()
{
	host_.DrawJpgPic(BackgroundPic, 0, 0);
	if (RoadHeight > 0) {
		// Tiles the road downwards from the scroll offset. With a height of 200 and Distance 450
		// the offset is 50: tiles go at 50, 250 and 450, and one more at -150 fills the gap at the
		// top.
		const std::int32_t n = ScreenHeight / RoadHeight, o = Distance % RoadHeight;
		for (std::int32_t k = 1; k <= n; ++k)
			host_.DrawPic(RoadPic, 75, (k - 1) * RoadHeight + o);
		if (o >= 1) host_.DrawPic(RoadPic, 75, o - RoadHeight);
	}
	RacingDrawLivesAndTime(host_, LifePic, Lives, DigitsPic, TimeLeft);
	if (Marker > StartShowLimit) host_.DrawPic(StartPic, 184, StartY);
	if (Marker < EndShowLimit) host_.DrawPic(EndPic, 171, EndY);
	RacingDrawProgressFigure(host_, Marker);
	if (State == 1) RacingDrawCountdown(host_, Countdown);
	DrawObject(Skier);
	for (std::size_t i = 1; i <= 6; ++i) {
		ski::TObstacleRace_Object &o = Obstacles[i];
		if (o.Kind < 2 || o.Kind > 6) continue;
		// An obstacle whose picture was not found gives up its slot instead of running on unseen.
		if (o.Pics[1] < 1) o.Pose = 0;
		DrawObject(o);
	}
	DrawEffect(0, Skier);
	for (int i = 1; i <= 6; ++i)
		DrawEffect(i, Obstacles[static_cast<std::size_t>(i)]);
	RacingDrawEndWord(host_, State, Lives);
	if ((State == 3 || State == 4) && TimePassed(EndTime, 3000)) Finish(State == 4 ? 1 : 0);
}

void RegisterObstacleRaceGame(SportRegistry &games)
{
	SportRow row;
	row.endHidesExplain = false;
	row.create = [](const SportStart &) { return std::make_unique<TSport_ObstacleRace>(); };
	row.stopsMusic = true;
	row.startButton = [](TBaseSport &g) {
		// Nothing is reset here: the values come from the constructor. CountTime dates from then
		// too, so the first count can fall at once.
		static_cast<TSport_ObstacleRace &>(g).State = 1;
		SportHostOf()->ShowWindow(kSkiExplain);
	};
	row.leave = SportCall(&TSport_ObstacleRace::Abandon);
	row.exit = row.leave;
	row.startLayout = SportFixedLayout({ .Picture = "Ski_Exp_Form" });
	row.exitButton = SportExitButton { "MiniGame_Exit_Btn", 700, 520 };
	row.update = SportCall(&TSport_ObstacleRace::UpdateFrame);
	row.draw = SportCall(&TSport_ObstacleRace::DrawFrame);
	row.describe = [](const TBaseSport &g) {
		const auto &s = static_cast<const TSport_ObstacleRace &>(g);
		return "state " + std::to_string(s.State) + " time " + std::to_string(s.TimeLeft) + " lives "
		    + std::to_string(s.Lives) + " speed " + std::to_string(s.Speed) + " distance " + std::to_string(s.Distance);
	};
	games.Register(TSport_ObstacleRace::kGame, std::move(row));
}

} // namespace orvel
