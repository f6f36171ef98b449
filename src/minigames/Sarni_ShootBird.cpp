// The shoot-bird game.
#include "minigames/Sarni_ShootBird.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "minigames/SportArcade.h"
#include "minigames/TSportManage.h"

namespace orvel {

// Runs one round as a state machine stepped by frames. The server message fills in the birds'
// paths, Draw runs the countdown that takes State from 0 to 1, and Update then moves gun, birds
// and bombs, counts hits and sets State 2 or 3, after which it calls Finish. The mouse handlers
// record a target or a new shot for StepGun and Update to act on. Score also selects the wave:
// PlaceWave, HitTest and Draw all take their five birds from it.
TSportShootBird *ShootBird = nullptr;
TShootBirdForm *ShootBirdForm = nullptr;

namespace {

constexpr std::string_view kBirdWindow = "ShootBirdForm";
// Figure slots and light slots are numbered apart: 0 is both the gunner's figure and the blast's
// light. The birds share figure slot 1.
constexpr int kBirdGunnerSlot = 0;
constexpr int kBirdFigureSlot = 1;
constexpr int kBirdBlastSlot = 0;
constexpr int kBirdHitSlot = 1;
constexpr int kBirdFlashSlot = 2;
constexpr std::int32_t kBirdLine = 150;
constexpr std::uint8_t kBirdShots = 30;

// By default nearbyint rounds halves to even: 2.5 gives 2 and 3.5 gives 4.
std::int32_t BirdRound(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }


} // namespace

TSportShootBird::TSportShootBird()
    : host_(*SportHostOf())
{
	ShootBird = this;
	BackPic = SportFindPicOrFile(host_, "shootrobot");
	BombPic = SportFindPicOrFile(host_, "bomb1");
	BackWidth = host_.PicWidth(BackPic);
	BackHeight = host_.PicHeight(BackPic);
	BombWidth = host_.PicWidth(BombPic);
	BombHeight = host_.PicHeight(BombPic);
	BackRect.Left = (800 - BackWidth) / 2;
	BackRect.Top = (600 - BackHeight) / 2;
	BackRect.Right = BackRect.Left + BackWidth;
	BackRect.Bottom = BackRect.Top + BackHeight;
	ScorePic = SportFindArchivePic(host_, "MiniGame_Score_1");
	TimePic = SportFindArchivePic(host_, "MiniGame_Time_1");
	SportStopMusicAfterPause(host_);
}

TSportShootBird::~TSportShootBird()
{
	if (ShootBird == this) ShootBird = nullptr;
	SportHost *host = SportHostOf();
	host->HideWindow("Fivra_GameExplain");
	host->HideWindow(kBirdWindow);
}

void TSportShootBird::ReceiveMessage(std::span<const std::uint8_t> Body)
{
	if (Body.size() < 2 || Body[1] != 2) return;
	// Bird b's path is byte b + 1, so a full list needs 17 bytes. A shorter body fills the first
	// birds but returns before PathsReceived is set.
	for (std::size_t b = 1; b <= 15; ++b) {
		if (b + 1 >= Body.size()) return;
		const std::uint8_t path = Body[b + 1];
		// A path past the table spoils the message: the countdown never starts.
		if (path > 150) return;
		Birds[b].Path = path;
		Birds[b].X = ShootBirdPaths[path][10];
		Birds[b].NextX = ShootBirdPaths[path][1];
	}
	PathsReceived = true;
}

void TSportShootBird::MouseMove(std::uint8_t, std::int32_t X, std::int32_t)
{
	if (State == 0 || EndTime != 0) return;
	const std::int32_t d = X - Gunner.X;
	MoveDir = d < 0 ? 1 : (d > 0 ? 2 : 3);
	Gunner.TargetX = X;
}

void TSportShootBird::MouseDown(std::uint8_t, std::uint8_t, std::int32_t, std::int32_t)
{
	// Shooting blocks a second shot until StepGun clears it, because the bombs are all timed from
	// the single ShotTime.
	if (State == 0 || EndTime != 0 || Shooting || ShotsFired >= kBirdShots) return;
	Shooting = true;
	Shot &shot = Shots[++ShotsFired];
	shot.X = Gunner.X;
	shot.Y = Gunner.Y - BombHeight;
	ShotTime = host_.Now();
	shot.FiredAt = BirdRound(ShotTime - StartTime);
}

void TSportShootBird::StepGun()
{
	if (Shooting) {
		Gunner.Motion = 54;
		if (SportElapsed(host_, ShotTime, 1000)) {
			Shooting = false;
			host_.RewindLight(kBirdFlashSlot);
		}
	} else if (std::abs(Gunner.X - Gunner.TargetX) < 5) {
		// Steps are 5 wide, so a gap under 5 is closed at once; otherwise the gun would swing
		// round its target. From 50 to 63 it goes 55, 60, 63.
		MoveDir = 3;
		Gunner.X = Gunner.TargetX;
		Gunner.Motion = 8;
	} else if (MoveDir == 1) {
		Gunner.X -= 5;
		Gunner.Motion = 2;
	} else {
		Gunner.X += 5;
		Gunner.Motion = 6;
	}
}

void TSportShootBird::PlaceWave(double T, std::int32_t S, std::int32_t from, std::int32_t to)
{
	const int first = WaveFirst();
	const auto place = [&](Bird &bird) {
		const auto &p = ShootBirdPaths[static_cast<std::size_t>(bird.Path)];
		// T - S is the elapsed part of the current second: between points 100 and 200 at T = 3.25
		// the bird stands at 125.
		bird.X = BirdRound(p[from] + (T - S) * (p[to] - p[from]));
		bird.NextX = p[to];
	};
	bool anyAlive = false;
	for (int b = first; b < first + 5; ++b)
		if (Birds[b].Alive != 0) {
			anyAlive = true;
			place(Birds[b]);
		}
	if (anyAlive) return;
	// A wave found wholly down returns on new paths. This happens when the waves come round again:
	// at 1,500 points WaveFirst is back at 1, and those five fell earlier.
	for (int b = first; b < first + 5; ++b) {
		Birds[b].Alive = 1;
		Birds[b].Path = host_.Random(150) + 1;
		place(Birds[b]);
	}
}

bool TSportShootBird::HitTest(const Shot &shot)
{
	// Only X is compared, as Update has already checked the bomb's height. A bomb 40 wide has a
	// reach of 40, so a shot at 300 takes birds from 260 to 340, the lowest index first rather
	// than the nearest.
	const int first = WaveFirst();
	const std::int32_t reach = BombWidth / 2 + 20;
	for (int b = first; b < first + 5; ++b) {
		Bird &bird = Birds[b];
		if (bird.Alive == 0 || bird.X < shot.X - reach || bird.X > shot.X + reach) continue;
		bird.Alive = 0;
		LastHitBird = static_cast<std::uint8_t>(b);
		Score += 100;
		if (!Blasting) {
			Blasting = true;
			BlastTime = host_.Now();
		}
		HitShowing = true;
		return true;
	}
	return false;
}

void TSportShootBird::Update()
{
	if (!host_.WindowVisible(kBirdWindow)) return;
	if (State != 0) StepGun();
	if (State == 3 || State == 2) Finish();
	if (State == 0) return;
	// TimeLeft is refreshed further down, so the frame that brings it to 0 still plays and the
	// verdict falls on the next Update.
	if (TimeLeft < 1) {
		State = Score >= 1000 ? 3 : 2;
		return;
	}
	if (State != 1) return;
	NowTime = host_.Now();
	const double T = (NowTime - StartTime) / 1000.0;
	TimeLeft = SportSecondsLeft(60, NowTime - StartTime);
	const auto S = static_cast<std::int32_t>(T);
	const std::int32_t K = S % 9;
	// K stays 0 for a whole second of frames; SweepArmed lets the direction flip just once in that
	// time.
	if (K != 0) {
		SweepArmed = false;
	} else if (!SweepArmed) {
		SweepArmed = true;
		SweepForward = !SweepForward;
	}
	// Nine legs of one second join the ten points: second 0 runs from point 1 to 2, second 8 from
	// 9 to 10, second 9 back from 10 to 9 and second 17 from 2 to 1.
	const std::int32_t from = SweepForward ? K + 1 : 10 - K;
	const std::int32_t to = SweepForward ? K + 2 : 9 - K;
	PlaceWave(T, S, from, to);
	if (ShotsFired == kBirdShots && Shots[kBirdShots].Y == -BombHeight) State = Score >= 1000 ? 3 : 2;
	for (int k = 1; k <= kBirdShots; ++k) {
		Shot &shot = Shots[static_cast<std::size_t>(k)];
		if (shot.X == 0 || shot.Y <= -BombHeight) continue;
		// A hit keeps the bomb where it is this frame; otherwise it rises the gun's height a second.
		if (shot.Y >= 111 && shot.Y <= 149 && HitTest(shot)) continue;
		// With the gun at 510 and a bomb 40 high, the bomb starts at 470, stands at 215 after half
		// a second and reaches -40, just off the top, after one.
		const double E = (host_.Now() - ShotTime) / 1000.0;
		shot.Y = (Gunner.Y - BombHeight) - BirdRound(E * Gunner.Y);
	}
	if (Blasting && SportElapsed(host_, BlastTime, 1000)) {
		Blasting = false;
		host_.RewindLight(kBirdBlastSlot);
		if (HitShowing) {
			host_.RewindLight(kBirdHitSlot);
			HitShowing = false;
			LastHitBird = 0;
		}
		// Bombs above the bird line were being drawn as blasts; parked off the top, they are
		// skipped by the shot loops here and in Draw.
		for (Shot &shot : Shots)
			if (shot.Y < kBirdLine) shot.Y = -BombHeight;
	}
}

void TSportShootBird::Draw()
{
	if (!host_.WindowVisible(kBirdWindow)) return;
	host_.DrawPic(BackPic, BackRect.Left, BackRect.Top);
	host_.DrawNumber(445, BackRect.Top + 25, TimeLeft, "Num_White5_1", 11);
	if (State == 0 && PathsReceived && SportCountdown(host_, CountdownBegun, StartTime, false)) State = 1;
	SportDrawResultWord(host_, State);
	if (State != 0) {
		host_.DrawFigure(kBirdGunnerSlot, { true, 0, 0, Gunner.X, Gunner.Y, Gunner.Motion, 10 });
		const int first = WaveFirst();
		for (int b = first; b < first + 5; ++b) {
			const Bird &bird = Birds[b];
			if (bird.Alive == 0) continue;
			host_.DrawFigure(
			    kBirdFigureSlot, { false, 17043, 23, bird.X, kBirdLine, std::uint8_t(bird.X < bird.NextX ? 6 : 2), 12 });
		}
		for (int k = 1; k <= kBirdShots; ++k) {
			const Shot &shot = Shots[static_cast<std::size_t>(k)];
			if (shot.X == 0 || shot.Y <= -BombHeight) continue;
			if (shot.Y >= kBirdLine || !Blasting) {
				host_.DrawPic(BombPic, shot.X - BombWidth / 2, shot.Y);
				continue;
			}
			host_.DrawLight(kBirdBlastSlot, "s10082", 12, 0, 50, shot.X, shot.Y);
			// PlaceWave does not move a fallen bird, so its X still marks where it was hit, even
			// when Score has moved on to the next wave.
			if (LastHitBird != 0 && HitShowing)
				host_.DrawLight(kBirdHitSlot, "S10130", 10, 1, 80, Birds[LastHitBird].X, kBirdLine);
		}
		if (Shooting) host_.DrawLight(kBirdFlashSlot, "s10151", 12, 0, 100, Gunner.X, Gunner.Y);
	}
	host_.DrawPic(ScorePic, 0, 25);
	host_.DrawNumber(100, 25, Score, "Num_White5_1", 11);
	host_.DrawPic(TimePic, 365, 25);
}

void TSportShootBird::Finish()
{
	if (State == 0)
		SportLeave(host_, kBirdWindow);
	else
		SportFinishStep(host_, State, EndTime, kBirdWindow);
}

TShootBirdForm::TShootBirdForm()
    : TSportGameForm("TShootBirdForm", kBirdWindow, "shootrobot", true)
{
}

void RegisterShootBirdGame(SportRegistry &games)
{
	SportRow row;
	row.create = [](const SportStart &) { return std::make_unique<TSportShootBird>(); };
	row.stopsMusic = true;
	row.hiddenAtEnd = { std::string(kBirdWindow), "Fivra_GameExplain", "Fivra_GameStartForm" };
	row.startButton = [](TBaseSport &) {
		SportHost *host = SportHostOf();
		host->Send(57, 13, 2);
		host->ShowWindow(kBirdWindow);
	};
	row.leave = SportCall(&TSportShootBird::Finish);
	row.mouseDown = SportMouseDown();
	row.mouseUp = SportMouseUp();
	row.mouseMove = SportMouseMove();
	row.update = SportCall(&TSportShootBird::Update);
	row.draw = SportCall(&TSportShootBird::Draw);
	row.receive = [](TBaseSport &g, std::span<const std::uint8_t> body) {
		static_cast<TSportShootBird &>(g).ReceiveMessage(body);
	};
	row.describe = [](const TBaseSport &g) {
		const auto &w = static_cast<const TSportShootBird &>(g);
		return "state " + std::to_string(w.State) + " time " + std::to_string(w.TimeLeft) + " score " + std::to_string(w.Score) + " paths " + std::to_string(w.PathsReceived ? 1 : 0);
	};
	row.startLayout = SportFixedLayout({ .Picture = "Robotgame_Exp_Form", .Left = 206, .Top = 59, .Width = 388,
	    .Height = 512 });
	row.exitButton = SportExitButton { "MiniGame_Exit_Btn", 700, 40 };
	// Copies leave, so it must come after that assignment; both end in Finish.
	row.exit = row.leave;
	games.Register(28, std::move(row));
}

} // namespace orvel
