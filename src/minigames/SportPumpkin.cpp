// The pumpkin and ghosts game.
#include "minigames/SportPumpkin.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "minigames/SportArcade.h"
#include "minigames/TSportManage.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

// Plays the game in fixed steps: Step runs the countdown, ends the round and calls MoveGhosts,
// which swings the arrow or flies the bomb, moves and draws the ghosts, and then looks for hits.
// State goes from 2 to 3 to 0 and decides which of these act. The arrow lives outside the game
// object, and MouseDown copies its tip into the bomb's flight. FrameDraw paints around a step of
// its own and sends the result, while Leave ends the game early as a loss.
TPumpkinForm *PumpkinForm = nullptr;

namespace {

constexpr std::uint8_t kPumpkinGame = 17;
constexpr std::string_view kPumpkinWindow = "PumpkinForm";
constexpr std::string_view kPumpkinStart = "Fivra_GameStartForm";
constexpr std::string_view kPumpkinExplain = "Fivra_GameExplain";
constexpr std::uint32_t kGhostNpc = 15544;
constexpr int kPlayerFigure = 0; // ghosts take the figure slots 1..10
constexpr int kHitLight = 0;
constexpr std::int32_t kGhostBoxW = 30, kGhostBoxH = 60;
constexpr std::int32_t kBottom = 600, kTurnY = 230;
constexpr std::int32_t kCentreX = 400, kCentreY = 309;
constexpr std::int32_t kWinHits = 30;
constexpr std::uint32_t kAimRed = 255;

// In the default rounding mode halves go to the even number, so 22.5 gives 22.
std::int32_t Nearest(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

} // namespace

// Built on the first call and kept until the program ends, so a new game finds the arrow where the
// last one left it.
PumpkinAim &PumpkinAimState()
{
	static PumpkinAim aim;
	return aim;
}

// Angle 0 points straight down, putting the tip at 400, 359. The turn at 1.6 radians lies just
// past the horizontal, so the arrow sweeps the lower half and rises a few pixels above the centre
// at both ends. The barbs sit 40 pixels out, half a radian to either side of the shaft.
void PumpkinAim::Swing()
{
	X = Nearest(kCentreX + 50 * std::sin(Angle));
	Y = Nearest(kCentreY + 50 * std::cos(Angle));
	Barb1X = Nearest(kCentreX + 40 * std::sin(Angle + 0.5));
	Barb1Y = Nearest(kCentreY + 40 * std::cos(Angle + 0.5));
	Barb2X = Nearest(kCentreX + 40 * std::sin(Angle - 0.5));
	Barb2Y = Nearest(kCentreY + 40 * std::cos(Angle - 0.5));
	if (Returning == 0) {
		Angle += 0.06;
		if (Angle > 1.6) Returning = 1;
	} else {
		Angle -= 0.06;
		if (Angle < -1.6) Returning = 0;
	}
}

TPumpkin::TPumpkin()
    : host_(*SportHostOf())
{
	PumpkinPic = SportFindArchivePic(host_, "1290");
	LightPic = SportFindArchivePic(host_, "S10416");
	BombPic = SportFindPic(host_, "1268");
	SportFindPic(host_, "icon_Ruvo_GhostF");
	SportFindPic(host_, "icon_Ruvo_GhostB");
	GhostGonePic = SportFindPic(host_, "icon_Ruvo_GhostG");
	HeartPic = SportFindPic(host_, "icon_Heart");
	BackPic1 = SportFindArchivePic(host_, "59028");
	BackPic2 = SportFindArchivePic(host_, "59027");
	ScoreLabelPic = SportFindArchivePic(host_, "MiniGame_Score_1");
	TimeLabelPic = SportFindArchivePic(host_, "MiniGame_Time_1");
	LifeLabelPic = SportFindArchivePic(host_, "MiniGame_Life_1");
	LastTick = host_.Now();
	for (std::size_t i = 0; i < Ghosts.size(); ++i) {
		const auto n = static_cast<std::int32_t>(i);
		// Places 1 to 5 run from x 55 to 275 and 6 to 10 from 722 back to 502, leaving the middle
		// free for the player's figure at 400. Entry 0 is not played.
		Ghosts[i] = { n <= 5 ? 55 * n : 832 - 55 * (n - 4), kBottom, 0, 0, 0 };
	}
	Bomb = { 1, 1, 0, 0, 0 };
	// The swing's angle carries over from the last game; its direction starts afresh.
	PumpkinAimState().Returning = 0;
	// The exit button players leave by.
	host_.PrepareExplainWindow(kPumpkinGame);
	SportStopMusicAfterPause(host_);
}

TPumpkin::~TPumpkin()
{
	// The host may be gone when the program ends with a game running.
	SportHost *host = SportHostOf();
	host->HideWindow(kPumpkinExplain);
	host->HideWindow(kPumpkinWindow);
}

void TPumpkin::Leave()
{
	// Lets a second press on exit pass without sending another result. Step reads the same flag to
	// stop bringing the explain window back.
	if (ending_) return;
	ending_ = true;
	SportResultAfterPause(host_, 0, { std::string(kPumpkinStart), std::string(kPumpkinWindow) });
}

void TPumpkin::Finish(std::uint8_t AResult)
{
	// Called every frame from 3 s after the end until the server's end frees the game.
	SportResultWhileRunning(host_, AResult, { std::string(kPumpkinExplain) });
}

void TPumpkin::MouseDown(std::uint8_t, std::uint8_t, std::int32_t, std::int32_t)
{
	// One bomb at a time: presses are ignored until MoveBomb has cleared Active. The pointer
	// position plays no part, as the throw follows the arrow.
	if (Bomb.Active != 0) return;
	const PumpkinAim &aim = PumpkinAimState();
	Launch(aim.X, aim.Y);
	// Armed during the countdown, the bomb waits at the arrow's tip and flies when play
	// begins; in play it stands there already.
	Bomb.X = aim.X;
	Bomb.Y = aim.Y;
	Bomb.Active = 1;
}

// Ratio is the shorter distance from the centre over the longer, so it stays between 0 and 1 and
// the divisor is not 0. A tip at 440, 339 gives DX 40, DY 30 and Ratio 0.75.
void TPumpkin::Launch(std::int32_t AimX, std::int32_t AimY)
{
	Ratio = Progress = 0;
	TargetX = AimX;
	TargetY = AimY;
	DX = std::abs(kCentreX - AimX);
	DY = std::abs(kCentreY - AimY);
	if (DX > DY)
		Ratio = static_cast<double>(DY) / DX;
	else if (DY > DX)
		Ratio = static_cast<double>(DX) / DY;
	else
		Ratio = 1;
}

bool TPumpkin::HitTest(const pumpkin::TTobj &ghost, std::int32_t margin) const
{
	// A bomb that has hit is out of play until MoveBomb resets it, so it cannot score twice when
	// two ghosts overlap.
	if (Bomb.Hit != 0 || Bomb.X <= 10 || Bomb.X >= 800 || Bomb.Y >= kBottom) return false;
	// The margin shifts the ghost's box, it does not widen it: with 20, a ghost at 55, 400 is
	// tested as 75 to 105 by 420 to 480.
	const std::int32_t gl = ghost.X + margin, gr = ghost.X + kGhostBoxW + margin;
	const std::int32_t gt = ghost.Y + margin, gb = ghost.Y + kGhostBoxH + margin;
	const std::int32_t bl = Bomb.X + 10, br = Bomb.X + BombW - 10;
	const std::int32_t bt = Bomb.Y + 10, bb = Bomb.Y + BombH - 10;
	return gl <= br && bl <= gr && gt <= bb && bt <= gb;
}

void TPumpkin::CountDown()
{
	if (State == 2) SportCountdownTick(host_, Count, LastTick, [this] { State = 3; });
}

void TPumpkin::TickTimer()
{
	// LastTick also times the countdown; the two can share it because they act in different
	// states.
	if (State == 3 && TimeLeft > 0 && SportElapsed(host_, LastTick, 1000)) {
		--TimeLeft;
		LastTick = host_.Now();
	}
}

void TPumpkin::MoveBomb()
{
	const PumpkinAim &aim = PumpkinAimState();
	// Puts a spent bomb back on the arrow's tip, ready for the next press. The top edge needs no
	// test, since Y does not decrease in flight.
	if (Bomb.X < 10 || Bomb.X > 800 || Bomb.Y > kBottom || Bomb.Hit != 0) {
		Bomb.Active = Bomb.Hit = 0;
		Bomb.X = aim.X;
		Bomb.Y = aim.Y;
	}
	Progress += Ratio;
	if (Bomb.Active != 0) {
		// The longer axis advances 15 pixels a step and the shorter one is worked out afresh from
		// the start point, so rounding errors do not add up. With Ratio 0.75 and a start at 440,
		// 339 the bomb goes to 455, 350 and then 470, 361.
		const std::int32_t R = Nearest(Progress * 15);
		const std::int32_t sideways = TargetX > kCentreX ? 15 : -15;
		if (DX > DY) {
			if (TargetY > kCentreY) Bomb.Y = TargetY + R;
			Bomb.X += sideways;
		} else if (DY > DX) {
			// Y changes just for a throw aimed below the centre; one aimed level or slightly above
			// flies flat.
			if (TargetY > kCentreY) Bomb.Y += 15;
			Bomb.X = TargetX > kCentreX ? TargetX + R : TargetX - R;
		} else {
			if (TargetY > kCentreY) Bomb.Y += 15;
			Bomb.X += sideways;
		}
	}
	host_.DrawPic(BombPic, Bomb.X - BombW / 2, Bomb.Y - BombH / 2);
}

void TPumpkin::DrawGhost(int i, std::uint8_t motion)
{
	const pumpkin::TTobj &g = Ghosts[static_cast<std::size_t>(i)];
	SportFigure figure;
	figure.Npc = figure.CharacterId = kGhostNpc;
	figure.X = g.X + 15;
	figure.Y = g.Y + 76;
	figure.Motion = motion;
	figure.MapX = 475;
	figure.MapY = 550;
	host_.DrawFigure(i, figure);
}

// Movement is counted in calls, not in time, and drawing is part of it, so the ghosts and the bomb
// are seen in State 3 alone.
void TPumpkin::MoveGhosts()
{
	if (State != 3) return;
	if (Bomb.Active == 0) {
		PumpkinAim &aim = PumpkinAimState();
		aim.Swing();
		Bomb.X = aim.X;
		Bomb.Y = aim.Y;
	} else {
		MoveBomb();
	}
	// The counter runs from 1 to 41, giving a ghost the chance to set off at 20 and at 40. If the
	// one drawn is already active, that chance is lost.
	if (ActivationCounter > 40) ActivationCounter = 0;
	if (++ActivationCounter % 20 == 0) {
		pumpkin::TTobj &g = Ghosts[static_cast<std::size_t>(1 + host_.Random(10))];
		if (g.Active == 0) g.Active = 1;
	}
	for (int i = 1; i <= 10; ++i) {
		pumpkin::TTobj &g = Ghosts[static_cast<std::size_t>(i)];
		if (g.Active == 0) continue;
		// A ghost rises one pixel a step, carries a pumpkin down at the same pace once Descending
		// is set, and falls 8 pixels a step after a hit.
		if (g.Hit == 0 && g.Descending != 0) {
			++g.Y;
			DrawGhost(i, 4);
			host_.DrawPic(PumpkinPic, g.X - 1, g.Y + 33);
		} else if (g.Hit == 0) {
			--g.Y;
			DrawGhost(i, 0);
		} else if (g.Descending != 0 && g.Y == kBottom) {
			host_.DrawPicRect(GhostGonePic, g.X, kBottom, { 0, 0, 30, 90 }, true);
		} else {
			g.Y += 8;
			DrawGhost(i, 26);
		}
		if (g.Y > kBottom) {
			// Descending tells the two arrivals apart. A ghost home with its pumpkin costs a life
			// once, as Hit is then set, and stays Active, so it is not sent out again. A ghost
			// that was shot down is cleared and can rise again.
			if (g.Descending != 0) {
				if (Lives > 0 && g.Hit == 0) --Lives;
				g.Y = kBottom;
				g.Hit = 1;
			} else {
				g.Active = g.Hit = 0;
				g.Y = kBottom;
			}
		}
		if (g.Y < kTurnY) g.Descending = 1;
	}
	for (int i = 1; i <= 10; ++i) {
		pumpkin::TTobj &g = Ghosts[static_cast<std::size_t>(i)];
		if (!HitTest(g, 20)) continue;
		// A ghost already falling neither scores nor uses up the bomb, which flies on through it.
		if (g.Hit == 0) {
			++Score;
			LightOn = true;
			host_.StartSkillLight(kHitLight, "S10416", 70, 4, 9, 9, Bomb.X, Bomb.Y + 30, 30, Bomb.X, Bomb.Y, 0.36);
			host_.PlaySound("Sound\\Wav1611.wav");
			Bomb.Hit = 1;
			// Makes a ghost shot while carrying end as a shot one, so it costs no life and its
			// slot comes back into play.
			g.Descending = 0;
		}
		g.Hit = 1;
	}
}

void TPumpkin::Step()
{
	// A left game plays on, its window shown again, until the server's end frees it.
	if (!host_.WindowVisible(kPumpkinStart)) {
		// The game waits while the start window is open; hiding that window is what lets the
		// countdown run.
		if (!host_.WindowVisible(kPumpkinWindow)) host_.ShowWindow(kPumpkinWindow);
		if (!ending_ && !host_.WindowVisible(kPumpkinExplain)) host_.ShowWindow(kPumpkinExplain);
		CountDown();
	}
	// Tested before the move, so a life lost in MoveGhosts ends the round on the next step.
	// Leaving State 3 here sets EndTick just once.
	if (State == 3 && (Lives == 0 || TimeLeft == 0)) {
		State = 0;
		EndTick = host_.Now();
	}
	MoveGhosts();
	TickTimer();
}

void TPumpkin::FrameDraw()
{
	// HitTest uses the bomb's size, so it is read before Step is called below.
	BombW = host_.PicWidth(BombPic);
	BombH = host_.PicHeight(BombPic);
	if (BackPic1 != -1) host_.DrawPic(BackPic1, -500, -45);
	if (BackPic2 != -1) host_.DrawPic(BackPic2, -337, 259);
	SportFigure player;
	player.CopyOfPlayer = true;
	player.X = kCentreX;
	player.Y = kCentreY;
	player.Motion = 12;
	player.MapX = player.MapY = 1;
	host_.DrawFigure(kPlayerFigure, player);
	// The game steps a second time here, drawing over the background.
	Step();
	if (LightOn && host_.DrawPicLight(kHitLight)) LightOn = false;
	for (std::int32_t k = 1; k <= Lives; ++k)
		host_.StretchPic(HeartPic, { 40 * k + 50, 10, 40 * k + 80, 35 });
	host_.DrawPic(ScoreLabelPic, 630, 10);
	host_.DrawNumber(740, 13, Score, "Num_White5_1", 3);
	host_.DrawPic(TimeLabelPic, 330, 10);
	host_.DrawNumber(430, 13, TimeLeft, "Num_White5_1", 3);
	if (LifeLabelPic != -1) host_.DrawPic(LifeLabelPic, 15, 10);
	if (State == 2) {
		if (Count == 0)
			host_.DrawBigWord(400, 300, "Go", 80);
		else if (Count >= 1 && Count <= 3)
			host_.DrawNumber(400, 300, Count, "Num_YellowRed10_2", 5);
	}
	if (State == 0) {
		// Reaching 30 does not end the round: the time still has to run out with a life left.
		const bool won = Lives != 0 && Score >= kWinHits;
		host_.DrawBigWord(400, 300, won ? "You Win" : "You Lose", 80);
		if (SportElapsed(host_, EndTick, 3000)) {
			Result = won ? 1 : 0;
			Finish(Result);
		}
	}
}

void TPumpkin::DrawAim()
{
	if (State != 3) return;
	const PumpkinAim &aim = PumpkinAimState();
	SportDrawThickLine(host_, kCentreX, kCentreY, aim.X, aim.Y, 10, kAimRed);
	SportDrawThickLine(host_, aim.X, aim.Y, aim.Barb1X, aim.Barb1Y, 10, kAimRed);
	SportDrawThickLine(host_, aim.X, aim.Y, aim.Barb2X, aim.Barb2Y, 10, kAimRed);
}

TPumpkinForm::TPumpkinForm()
{
	ClassText = "TPumpkinForm";
	Visible = false;
	Setup("", 230, 30, 832, 640);
	ExitButton = new TJarvo_FixedButton(this);
	ExitButton->Setup("Hunting_Exit_Btn", 700, 600, 61, 30, true, 0, 0, 61, 30);
	ExitButton->Tag = 6;
	ExitButton->SetHint("Close");
	ExitButton->OnMouseDown = [this] { ExitClick(); };
}

void TPumpkinForm::ExitClick()
{
	// The button belongs to the form, not to a game, so the running game is looked up at the press
	// and may be absent.
	if (auto *game = SportManage != nullptr ? SportManage->GameAs<TPumpkin>(kPumpkinGame) : nullptr) game->Leave();
}

void RegisterPumpkinGame(SportRegistry &games)
{
	SportRow row;
	row.create = [](const SportStart &) { return std::make_unique<TPumpkin>(); };
	row.hiddenAtEnd = { std::string(kPumpkinWindow) };
	row.startButton = [](TBaseSport &) {
		SportHostOf()->ShowWindow(kPumpkinWindow);
	};
	row.leave = SportCall(&TPumpkin::Leave);
	row.startLayout = SportFixedLayout({ .Picture = "MiniGame_Pumpkin_Form", .StartLeft = 95, .LeaveLeft = 210,
	    .ButtonTop = 430, .ButtonWidth = 56, .ButtonHeight = 20, .CrossLeft = 295, .CrossTop = 26, .CrossWidth = 18,
	    .CrossHeight = 18 });
	row.exitButton = SportExitButton { "MiniGame_Exit_Btn", 720, 520 };
	row.exit = row.leave;
	row.mouseDown = SportMouseDown();
	row.update = SportCall(&TPumpkin::Step);
	row.draw = SportCall(&TPumpkin::FrameDraw);
	row.drawOver = SportCall(&TPumpkin::DrawAim);
	row.describe = [](const TBaseSport &g) {
		const auto &p = static_cast<const TPumpkin &>(g);
		std::string line = "state " + std::to_string(p.State) + " time " + std::to_string(p.TimeLeft) + " score "
		    + std::to_string(p.Score) + " lives " + std::to_string(p.Lives);
		if (p.Bomb.Active != 0) line += " bomb " + std::to_string(p.Bomb.X) + "," + std::to_string(p.Bomb.Y);
		return line;
	};
	games.Register(kPumpkinGame, std::move(row));
}

} // namespace orvel
