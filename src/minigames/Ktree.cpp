// The tree-chopping game.
#include "minigames/Ktree.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "minigames/SportArcade.h"
#include "minigames/TSportManage.h"

namespace orvel {

// Runs a timed chopping round as a small state machine stepped by Update: state 2 counts down,
// state 3 plays, state 0 shows the outcome. The mouse handlers just record the press and release;
// PlayStep reads them on the next frame, drives the swing by the figure's current frame and scores
// when the blow lands. Paint draws from the same fields and, once the game is over, also reports
// the result through Finish. The global Ktree lets the window's exit button reach the running
// game.
TKtree *Ktree = nullptr;
TKtreeForm *KtreeForm = nullptr;

namespace {

constexpr std::string_view kKtreeWindow = "KtreeForm";
constexpr std::string_view kKtreeStart = "Fivra_GameStartForm";
constexpr std::string_view kKtreeExplain = "Fivra_GameExplain";
constexpr std::int32_t kTreeX = 310;
constexpr std::uint8_t kFullPower = 15;

} // namespace

TKtree::TKtree()
    : host_(*SportHostOf())
{
	Ktree = this;
	StumpPic = SportFindPicOrFile(host_, "Treebotton");
	RootPic = SportFindPicOrFile(host_, "TreeRoot");
	SmallTreePic = SportFindPicOrFile(host_, "smallTree");
	BigTreePic = SportFindPicOrFile(host_, "bigTree");
	SmallFallenPic = SportFindPicOrFile(host_, "Ktree");
	BigFallenPic = SportFindPicOrFile(host_, "Ktree2");
	SkyPic = SportFindJpgPic(host_, "59158");
	TopPic = SportFindArchivePic(host_, "49016");
	GroundPic = SportFindArchivePic(host_, "49083");
	BarPic = SportFindArchivePic(host_, "Str_Bar");
	ScorePic = SportFindArchivePic(host_, "MiniGame_Score_1");
	TimePic = SportFindArchivePic(host_, "MiniGame_Time_1");
	SecondTicks = host_.Now();
	Figure.CopyOfPlayer = true;
	Figure.Motion = kStand;
	Figure.X = Figure.MapX = 300;
	Figure.Y = Figure.MapY = 550;
}

TKtree::~TKtree()
{
	// A newer game may already have put itself into Ktree; then its pointer is left alone.
	if (Ktree == this) Ktree = nullptr;
	SportHost *host = SportHostOf();
	host->HideWindow(kKtreeExplain);
	host->HideWindow(kKtreeWindow);
}

void TKtree::CountdownStep()
{
	// Countdown starts at 4 and drops once a second: 3, 2 and 1 come with the first sound, 0 with
	// the second. A second later it is -1, and the next frame skips the wait and starts play.
	if (Countdown >= 0 && !SportElapsed(host_, SecondTicks, 1000)) return;
	if (Countdown < 0) {
		State = 3;
		TreeKind = host_.Random(2) + 1;
		SportMusicAfterPause(host_);
	}
	--Countdown;
	if (Countdown > 0) host_.PlaySound("sound\\wav0145.wav");
	if (Countdown == 0) host_.PlaySound("sound\\wav1610.wav");
	SecondTicks = host_.Now();
}

void TKtree::PlayStep()
{
	// Tested before the decrement, which needs state 3, so TimeLeft does not go below 0. The rest
	// of the step still runs this once, and a blow landing in it still scores.
	if (TimeLeft == 0) {
		State = 0;
		EndTicks = host_.Now();
	}
	if (State == 3 && SportElapsed(host_, SecondTicks, 1000)) {
		--TimeLeft;
		SecondTicks = host_.Now();
	}
	host_.DrawPic(SmallFallenPic, kTreeX, 510);
	if (Chopping && Held) {
		Figure.Motion = kRaise;
		Figure.HeldFrame = 0;
		// Against the time of the press: after the first 60 ms the bar climbs a step a frame.
		if (SportElapsed(host_, PowerTicks, 60)) {
			Power = std::min<std::uint8_t>(static_cast<std::uint8_t>(Power + 1), kFullPower);
			if (Power == kFullPower) Full = true;
		}
	}
	// 255 holds no frame, so the blow runs on by itself until frame 3, where it lands. Clearing
	// Chopping there makes one press count once and lets MouseDown take the next.
	if (Released && Chopping) {
		Figure.Motion = kBlow;
		Figure.HeldFrame = 255;
		if (host_.FigureFrame(kFigureSlot).Current == 3) {
			Figure.HeldFrame = 3;
			Swinging = true;
			Power = 0;
			Chopping = false;
			SwingTicks = host_.Now();
			if (TreeKind == 1) {
				SmallFelled = true;
				++Score;
			} else if (TreeKind == 2) {
				BigFelled = Full;
				if (Full) Score += 2;
			}
		}
	}
	if (Swinging) {
		Figure.Motion = kBlow;
		// From 100 ms after the landing the axe is wound back one frame per step, 3 to 2 to 1 to
		// 0, by holding the frame before the current one; at 0 the figure stands again.
		if (SportElapsed(host_, SwingTicks, 100)) {
			const std::uint8_t frame = host_.FigureFrame(kFigureSlot).Current;
			if (frame >= 1 && frame <= 3) {
				Figure.HeldFrame = static_cast<std::uint8_t>(frame - 1);
			} else if (frame == 0) {
				Figure.Motion = kStand;
				Figure.HeldFrame = 255;
				Chopping = Swinging = false;
			}
		}
	}
	// A felled tree is replaced only on every twentieth step, so it stays in view for up to 19
	// frames. Each flag is cleared before the kind changes, so a fresh tree starts upright.
	if (FrameCount == 20) {
		if (TreeKind == 1 && SmallFelled) {
			SmallFelled = false;
			TreeKind = host_.Random(2) + 1;
		}
		if (TreeKind == 2 && BigFelled) {
			BigFelled = false;
			Full = false;
			TreeKind = host_.Random(2) + 1;
		}
		FrameCount = 0;
	}
	++FrameCount;
}

void TKtree::Update()
{
	// The state is 2 from construction, so it is this return that holds the countdown back until
	// the start window is gone.
	if (host_.WindowVisible(kKtreeStart)) return;
	if (!host_.WindowVisible(kKtreeWindow)) host_.ShowWindow(kKtreeWindow);
	if (State == 2) CountdownStep();
	if (State == 3) PlayStep();
}

void TKtree::MouseDown(std::uint8_t Button, std::uint8_t, std::int32_t X, std::int32_t Y)
{
	if (Chopping || State != 3 || Button != kSportLeftButton) return;
	Chopping = true;
	PowerTicks = host_.Now();
	Power = 0;
	Held = true;
	Released = false;
	PressX = X;
	PressY = Y;
}

void TKtree::MouseUp(std::uint8_t Button, std::uint8_t, std::int32_t X, std::int32_t Y)
{
	if (!Chopping && Button != kSportLeftButton) return;
	// A release before the next frame leaves Held unset when PlayStep looks, so a quick click
	// strikes with no power gathered.
	Held = false;
	Released = true;
	if (!Chopping) {
		PressX = X;
		PressY = Y;
	}
}

void TKtree::Paint()
{
	host_.DrawJpgPic(SkyPic, 0, -50);
	host_.DrawPic(TopPic, 0, 0);
	host_.DrawPic(GroundPic, 0, 420);
	if (TreeKind == 0) host_.DrawPic(StumpPic, kTreeX, 500);
	host_.DrawPic(RootPic, 400, 500);
	if (TreeKind == 1) host_.DrawPic(SmallFelled ? SmallFallenPic : SmallTreePic, kTreeX, SmallFelled ? 500 : 510);
	if (TreeKind == 2) host_.DrawPic(BigFelled ? BigFallenPic : BigTreePic, kTreeX, 500);
	// A one-frame motion is held on its frame; holding any motion on frame 1 would stop the
	// blow before it lands and the winding back before it ends.
	if (host_.FigureFrame(kFigureSlot).Count == 1) Figure.HeldFrame = 1;
	host_.DrawFigure(kFigureSlot, Figure);
	const std::int32_t barX = Figure.X - 30;
	host_.DrawPicRect(BarPic, barX, Figure.Y - 80, { 0, 0, 6, 30 }, true);
	// The filled part grows upward from a fixed lower edge at Y - 50: power 5 cuts the strip from
	// 20 to 30 and draws it at Y - 60, power 15 shows all 30 pixels.
	host_.DrawPicRect(BarPic, barX, Figure.Y - 50 - 2 * Power, { 6, 30 - 2 * Power, 12, 30 }, true);
	host_.DrawPic(ScorePic, 630, 10);
	host_.DrawNumber(740, 13, Score, "Num_White5_1", 3);
	host_.DrawPic(TimePic, 30, 10);
	host_.DrawNumber(130, 13, TimeLeft, "Num_White5_1", 3);
	if (State == 2) {
		if (Countdown == 0) host_.DrawBigWord(400, 300, "Go", 80);
		if (Countdown >= 1 && Countdown <= 3) host_.DrawNumber(400, 300, Countdown, "Num_YellowRed10_2", 5);
	}
	if (State == 0) {
		const bool won = Score >= kWinningScore;
		host_.DrawBigWord(400, 300, won ? "You Win" : "You Lose", 80);
		if (SportElapsed(host_, EndTicks, 3000)) {
			Result = won ? 1 : 0;
			Finish(Result);
		}
	}
}

void TKtree::Finish(std::uint8_t AResult)
{
	// Called every frame from 3 s after the end until the server's end frees the game.
	SportResultWhileRunning(host_, AResult, { std::string(kKtreeExplain) });
}

void TKtree::Quit()
{
	if (LeaveTicks >= 0 && !SportElapsed(host_, LeaveTicks, kSportPauseMs)) return;
	LeaveTicks = host_.Now();
	// Leaving sends 0, the value of a lost game, whatever the score.
	SportResultAfterPause(host_, 0, { std::string(kKtreeStart), std::string(kKtreeWindow) });
}

TKtreeForm::TKtreeForm()
    : TSportExitOnlyForm("TKtreeForm", 832)
{
}

void TKtreeForm::ExitClick()
{
	if (Ktree != nullptr) Ktree->Quit();
}

void RegisterKtreeGame(SportRegistry &games)
{
	SportRow row;
	row.create = [](const SportStart &) { return std::make_unique<TKtree>(); };
	row.hiddenAtEnd = { std::string(kKtreeWindow), std::string(kKtreeExplain), std::string(kKtreeStart) };
	row.startButton = [](TBaseSport &) {
		SportHostOf()->ShowWindow(kKtreeWindow);
	};
	row.leave = SportCall(&TKtree::Quit);
	row.mouseDown = SportMouseDown();
	row.mouseUp = SportMouseUp();
	row.update = SportCall(&TKtree::Update);
	row.draw = SportCall(&TKtree::Paint);
	row.describe = [](const TBaseSport &g) {
		const auto &t = static_cast<const TKtree &>(g);
		return "state " + std::to_string(t.State) + " score " + std::to_string(t.Score) + " tree "
		    + std::to_string(t.TreeKind) + " power " + std::to_string(t.Power);
	};
	row.startLayout = SportFixedLayout(
	    { .Picture = "QuiboTEST_Exp_Form", .Width = 388, .Height = 512, .CrossTop = 24, .CrossWidth = 18, .CrossHeight = 18 });
	games.Register(29, std::move(row));
}

} // namespace orvel
