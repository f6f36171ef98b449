// The doll-catching game.
#include "minigames/SportCatchDoll2.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>

#include "minigames/SportArcade.h"
#include "minigames/TSportManage.h"
#include "minigames/Yorva_CraneCatch.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

// Runs a crane game from countdown through timed play to the result. Update is the per-frame
// driver: once the start window is gone it steps the countdown, then moves the claw, tests for a
// grab and carries the doll. Claw and DollTable are the state these steps share, so their order
// matters. Draw paints that state, switches a grabbed doll to its hanging look, and reports the
// result 3 s after the end. The window's buttons hold no game pointer; they look up the running
// game on each click.
TCatchDollForm2 *CatchDollForm2 = nullptr;

namespace {

constexpr std::uint8_t kDollGame = 36;
constexpr std::string_view kDollWindow = "CatchDollForm2";
constexpr std::string_view kDollStart = "Fivra_GameStartForm";
constexpr std::string_view kDollExplain = "Fivra_GameExplain";
constexpr std::int32_t kClawBottom = 126; // the resting claw's height
constexpr std::int32_t kDroppedY = 400; // a doll this low has been dropped
constexpr std::int32_t kChuteY = 450;
constexpr std::int32_t kWinScore = 20;

struct DollKind {
	std::uint32_t npc;
	std::int32_t points;
};
// Indexed by kind - 1, so kind 3 reads the third entry: NPC 17000, worth 2 points.
constexpr DollKind kDollKinds[4] = { { 14330, 10 }, { 14238, 5 }, { 17000, 2 }, { 17828, 1 } };

// Measuring and drawing both go through here, so a doll's stored size belongs to the look that is
// drawn.
SportFigure DollFigure(const catchdoll2::TNpcDoll &doll)
{
	const std::uint32_t npc = catchdoll2::DollNpc(doll.Kind);
	return { false, npc, 0, doll.X, doll.Y, doll.Motion, 10, npc, 475, 550 };
}

// Sets game on both paths, to null when there is no manager. Callers test the returned claw
// pointer and then use game.
TCatcher *RunningClaw(TSportCatchDoll2 *&game)
{
	game = SportManage != nullptr ? SportManage->GameAs<TSportCatchDoll2>(kDollGame) : nullptr;
	return game != nullptr ? &game->Claw : nullptr;
}

} // namespace

namespace catchdoll2 {

std::uint32_t DollNpc(std::int32_t kind) { return kind >= 1 && kind <= 4 ? kDollKinds[kind - 1].npc : 0; }
std::int32_t DollPoints(std::int32_t kind) { return kind >= 1 && kind <= 4 ? kDollKinds[kind - 1].points : 0; }

// Kinds and facings are drawn here, but the dolls stay at -100, -100 until Scatter. The size is
// measured after Kind and Motion are set, since both go into the figure.
TDollManage::TDollManage()
{
	SportHost *host = SportHostOf();
	for (std::size_t slot = 0; slot < Dolls.size(); ++slot) {
		TNpcDoll &doll = Dolls[slot];
		doll.Kind = host->Random(4) + 1;
		doll.Motion = host->Random(2) == 0 ? 11 : 13;
		const SportSize size = host->FigureFrameSize(static_cast<int>(slot), DollFigure(doll));
		doll.Width = size.Width;
		doll.Height = size.Height;
	}
}

void TDollManage::Scatter()
{
	ScatterDolls(std::span<TNpcDoll>(Dolls), *SportHostOf());
}

void TDollManage::SortByDepth() { SortDollsByDepth(std::span<TNpcDoll>(Dolls)); }

// Slots are painted in ascending order, so a doll lower on the screen covers those behind it. The
// result of each draw is kept in Pointed for DrawPointedName.
void TDollManage::DrawAll()
{
	SportHost *host = SportHostOf();
	for (std::size_t slot = 0; slot < Dolls.size(); ++slot)
		Dolls[slot].Pointed = host->DrawFigure(static_cast<int>(slot), DollFigure(Dolls[slot]));
}

// A doll in motion 11 reaches further to the left, so its edge is not half a width from X. With X
// 300 and Width 90, kind 2 gives 300 - 90 + 30 = 240; in any other motion the edge is 300 - 45 =
// 255.
std::int32_t TDollManage::LeftEdge(int slot) const
{
	if (slot < 0 || slot >= kDolls) return 0;
	const TNpcDoll &d = Dolls[static_cast<std::size_t>(slot)];
	if (d.Motion == 11) return d.X - d.Width + (d.Kind == 1 ? d.Width / 4 : d.Width / 3);
	return d.X - d.Width / 2;
}

// Mirrors LeftEdge: here motion 13 is the one that reaches further. With X 300 and Width 90, kind
// 2 gives 300 + 90 - 30 = 360, otherwise 345.
std::int32_t TDollManage::RightEdge(int slot) const
{
	if (slot < 0 || slot >= kDolls) return 0;
	const TNpcDoll &d = Dolls[static_cast<std::size_t>(slot)];
	if (d.Motion == 13) return d.X + d.Width - (d.Kind == 1 ? d.Width / 4 : d.Width / 3);
	return d.X + d.Width / 2;
}

void TDollManage::MoveLeft(int slot, std::int32_t n)
{
	if (TNpcDoll *d = At(slot)) d->X -= n;
}

void TDollManage::MoveUp(int slot, std::int32_t n)
{
	if (TNpcDoll *d = At(slot)) d->Y -= n;
}

} // namespace catchdoll2

TSportCatchDoll2::TSportCatchDoll2()
    : host_(*SportHostOf())
{
	BackPic = SportFindJpgPic(host_, "CD2_BG");
	MaskPic = SportFindJpgPic(host_, "CD2_BGMask");
	LastSecondTick = host_.Now();
}

TSportCatchDoll2::~TSportCatchDoll2()
{
	// The host may be gone when the program ends with a game running.
	SportHost *host = SportHostOf();
	host->HideWindow(kDollExplain);
	host->HideWindow(kDollWindow);
}

// Touches only the claw and the dolls' places. Score, TimeLeft, State and Countdown keep their
// values, so a new round depends on a new object.
void TSportCatchDoll2::Reset()
{
	Claw.Reset();
	DollTable.Scatter();
}

// Each call gives the game up again; the game plays on until the server's end frees it.
void TSportCatchDoll2::Quit()
{
	SportResultAfterPause(host_, 0, { std::string(kDollStart), std::string(kDollWindow) });
}

// Called on every frame from 3 s after the end until the server's end frees the game.
void TSportCatchDoll2::Finish(std::uint8_t AResult)
{
	SportResultAfterPause(host_, AResult, { std::string(kDollExplain) });
}

// Tag goes to the claw unchanged as its direction. Presses during the countdown or after the end
// are ignored.
void TSportCatchDoll2::ButtonDown(std::int32_t Tag)
{
	if (State == 3) Claw.SetDirection(Tag);
}

void TSportCatchDoll2::ButtonUp()
{
	if (State == 3) Claw.SetDirection(0);
}

void TSportCatchDoll2::CountdownStep()
{
	if (State == 2) SportCountdownTick(host_, Countdown, LastSecondTick, [this] { State = 3; });
}

void TSportCatchDoll2::Update()
{
	// A given-up game plays on, its window shown again, until the server's end frees it.
	if (!host_.WindowVisible(kDollStart)) {
		if (!host_.WindowVisible(kDollWindow)) host_.ShowWindow(kDollWindow);
		CountdownStep();
		if (State == 3) {
			// The order matters: the grab test needs the claw's new position, and the carry step
			// works on the catch as that test left it.
			Claw.Move();
			GrabTest();
			CarryStep();
		}
	}
	// Tested before the decrement below, so the frame that takes TimeLeft from 1 to 0 still ends
	// in play. The next call runs the claw once more, and a doll scored there still counts.
	if (State == 3 && TimeLeft == 0) {
		State = 0;
		EndTime = host_.Now();
	}
	if (State == 3 && TimeLeft > 0 && SportElapsed(host_, LastSecondTick, 1000)) {
		--TimeLeft;
		// The next second is counted from this frame, so a late frame delays the clock instead of
		// making it catch up.
		LastSecondTick = host_.Now();
	}
}

// The edges are passed as callbacks so that the shared crane test uses this game's own widths for
// each kind and motion.
void TSportCatchDoll2::GrabTest()
{
	CraneCatchTest(
	    Claw, std::span<const catchdoll2::TNpcDoll>(DollTable.Dolls), kDroppedY,
	    [this](int i) { return DollTable.LeftEdge(i); }, [this](int i) { return DollTable.RightEdge(i); });
}

void TSportCatchDoll2::FollowCable(catchdoll2::TNpcDoll &doll) { CraneFollowCable(Claw, doll, Claw.Y + kClawBottom); }

// Lifts the doll by 24 and keeps it from ending above the claw's bottom. With Claw.Y 100 the
// bottom is 226: a doll at 240 would reach 216, so LiftAdjust becomes 10 and a doll 60 high hangs
// at 226 + 20 = 246. A doll at 260 just moves to 236.
void TSportCatchDoll2::HangUnderClaw(catchdoll2::TNpcDoll &doll)
{
	const std::int32_t bottom = Claw.Y + kClawBottom;
	doll.Y -= 24;
	if (doll.Y < bottom) {
		Claw.LiftAdjust = bottom - doll.Y;
		doll.Y = bottom + doll.Height / 3;
	}
}

// Carries the grabbed doll through one frame. GrabKind 2 is a firm hold that travels to the chute
// and scores; GrabKind 1 is a loose one that sinks back to its rest height. The flags cleared on
// the way make the one-time steps happen once per catch.
void TSportCatchDoll2::CarryStep()
{
	TCatcher &c = Claw;
	catchdoll2::TNpcDoll *doll = DollTable.At(c.DollIndex);
	const bool firm = c.GrabKind == 2;
	const bool caught = c.GrabKind == 1 || firm;
	if (c.Holding && c.State == 3 && c.Closed && c.PicCatching.IsFinished()) {
		DollTable.MoveUp(c.DollIndex, 3);
		c.Closed = false;
	}
	// LastRiseFrame limits this to once per animation frame, however many updates that frame
	// lasts.
	if (c.Holding && c.State == 5 && c.PicMoving.Frame != c.LastRiseFrame) {
		if (caught && doll != nullptr) FollowCable(*doll);
		c.LastRiseFrame = c.PicMoving.Frame;
	}
	if (c.Holding && c.Risen && caught) {
		c.Risen = false;
		if (doll != nullptr) HangUnderClaw(*doll);
		c.Carrying = true;
	}
	// A loose doll moves 3 a frame and is clamped at DollRestY: from 395 with a rest height of 400
	// it goes to 398, then 400.
	if (c.Holding && c.Carrying && c.GrabKind == 1 && doll != nullptr && doll->Y != c.DollRestY)
		doll->Y = doll->Y < c.DollRestY ? std::min(doll->Y + 3, c.DollRestY) : std::max(doll->Y - 3, c.DollRestY);
	// True once the claw is no more than one kStep from the rail's left end.
	const bool atChute = c.X - TCatcher::kStep < TCatcher::kRailLeft + 1;
	if (c.Holding && c.X - TCatcher::kStep >= TCatcher::kRailLeft && c.State == 4 && firm)
		DollTable.MoveLeft(c.DollIndex, TCatcher::kStep);
	// A first frame with ticks already counted also means the drop animation has begun.
	const bool dropStarted = !c.PicDropping.IsAtFirstFrame() || c.PicDropping.Tick > 0;
	if (c.Holding && atChute && c.X < TCatcher::kRailLeft + 1 && (c.State == 4 || c.State == 0) && dropStarted
	    && !c.PicDropping.IsFinished() && firm)
		c.Dropping = true;
	if (c.Dropping && firm && doll != nullptr) {
		// Falls 15 a frame until it is at or past kChuteY: from 300 it lands on 450 after ten
		// frames, from 449 it stops at 464. Both are below kDroppedY.
		if (doll->Y < kChuteY)
			doll->Y += 15;
		else
			c.Dropping = false;
	}
	if (c.Holding && atChute && (c.State == 4 || c.State == 0) && c.PicDropping.IsFinished()) {
		// Undoes the hanging look that Draw set, for loose and firm dolls alike, but only a firm
		// one scores. This comes before the claw is cleared for the next try.
		if (doll != nullptr) {
			if (doll->Motion == 30) doll->Motion = 11;
			if (doll->Motion == 31) doll->Motion = 13;
			if (firm) Score += catchdoll2::DollPoints(doll->Kind);
		}
		c.ClearCatch();
		c.Reset();
	} else if (!c.Holding && c.State == 4 && atChute && c.PicDropping.IsFinished()) {
		c.ClearCatch();
		c.Reset();
	}
}

void TSportCatchDoll2::Draw()
{
	host_.FillRect(0, 0, 800, 600, 0);
	host_.DrawJpgPic(BackPic, 106, 10);
	// Changes game state while drawing: the doll starts to hang only after the closing animation
	// has passed frame 3. CarryStep later maps 30 back to 11 and 31 to 13.
	if (Claw.Holding && Claw.PicCatching.Frame > 3) {
		if (catchdoll2::TNpcDoll *doll = DollTable.At(Claw.DollIndex)) {
			if (doll->Motion == 11) doll->Motion = 30;
			if (doll->Motion == 13) doll->Motion = 31;
		}
	}
	DollTable.DrawAll();
	Claw.DrawStep();
	// Painted after the dolls and the claw so that it covers whatever is behind it, such as a doll
	// dropping into the chute.
	host_.DrawJpgPic(MaskPic, 106, 377);
	host_.DrawNumber(300, 45, Score, "Num_White5_1", 3);
	host_.DrawNumber(300, 70, TimeLeft, "Num_White5_1", 3);
	if (State == 2) {
		if (Countdown == 0)
			host_.DrawBigWord(400, 200, "Go", 80);
		else if (Countdown >= 1 && Countdown <= 3)
			host_.DrawNumber(400, 200, Countdown, "Num_YellowRed10_2", 5);
	}
	if (State == 0) {
		const bool won = Score >= kWinScore;
		host_.DrawBigWord(400, 200, won ? "You Win" : "You Lose", 80);
		if (SportElapsed(host_, EndTime, 3000)) {
			Result = won ? 1 : 0;
			Finish(Result);
		}
	}
}

// Shows one name at most: the lowest slot whose Pointed flag the last DrawAll set.
void TSportCatchDoll2::DrawPointedName()
{
	for (std::size_t slot = 0; slot < DollTable.Dolls.size(); ++slot) {
		const catchdoll2::TNpcDoll &doll = DollTable.Dolls[slot];
		if (!doll.Pointed) continue;
		host_.DrawNameHint(doll.X - doll.Width / 2, doll.Y - doll.Height - 10, host_.FigureName(static_cast<int>(slot)));
		return;
	}
}

TCatchDollForm2::TCatchDollForm2()
{
	ClassText = "TCatchDollForm2";
	Visible = false;
	Setup("", 230, 30, 588, 600);
	const auto control = [this](std::int32_t x, std::int32_t tag, std::string_view hint, bool stops) {
		auto *b = new TJarvo_FixedButton(this);
		b->Setup("CatchButton", x, 450, 56, 44);
		b->Tag = tag;
		b->SetHint(hint);
		b->OnMouseDownTag = [](std::int32_t t) {
			TSportCatchDoll2 *game = nullptr;
			if (RunningClaw(game) != nullptr) game->ButtonDown(t);
		};
		// Grab gets no release handler, so letting it go does not send direction 0 to the claw.
		if (stops)
			b->OnMouseUpTag = [](std::int32_t) {
				TSportCatchDoll2 *game = nullptr;
				if (RunningClaw(game) != nullptr) game->ButtonUp();
			};
		return b;
	};
	LeftButton = control(92, 1, "Left ", true);
	RightButton = control(160, 2, "Right", true);
	GrabButton = control(228, 3, "Grab", false);
	CloseButton = new TJarvo_FixedButton(this);
	CloseButton->Setup("Hunting_Exit_Btn", 500, 570, 57, 26);
	CloseButton->Tag = 6;
	CloseButton->SetHint("Close");
	CloseButton->OnMouseDown = [] {
		TSportCatchDoll2 *game = nullptr;
		if (RunningClaw(game) != nullptr) game->Quit();
	};
}

void RegisterCatchDoll2Game(SportRegistry &games)
{
	SportRow row;
	row.create = [](const SportStart &) { return std::make_unique<TSportCatchDoll2>(); };
	row.setup = [](TBaseSport &g, const SportStart &) { static_cast<TSportCatchDoll2 &>(g).Reset(); };
	row.stopsMusic = true;
	// A repeated start makes a fresh machine in place of the running one.
	row.replacesRunning = true;
	row.hiddenAtEnd = { std::string(kDollWindow) };
	// Scatters the dolls again, so the layout made by setup is not the one that is played.
	row.startButton = [](TBaseSport &g) {
		auto &game = static_cast<TSportCatchDoll2 &>(g);
		SportHostOf()->ShowWindow(kDollWindow);
		game.Reset();
		game.Running = true;
	};
	row.leave = SportCall(&TSportCatchDoll2::Quit);
	row.buttonsNeedWindow = std::string(kDollWindow);
	row.startLayout = SportFixedLayout({ .Picture = "CatchDoll2_Form" });
	row.exitButton = SportExitButton { "MiniGame_Exit_Btn", 720, 520 };
	// Copies the handler, so leave must be assigned first.
	row.exit = row.leave;
	row.update = SportCall(&TSportCatchDoll2::Update);
	row.draw = SportCall(&TSportCatchDoll2::Draw);
	row.drawOver = SportCall(&TSportCatchDoll2::DrawPointedName);
	// Gives a line such as "state 3 time 12 score 10 claw 4 250 grab 2".
	row.describe = [](const TBaseSport &g) {
		const auto &d = static_cast<const TSportCatchDoll2 &>(g);
		return "state " + std::to_string(d.State) + " time " + std::to_string(d.TimeLeft) + " score "
		    + std::to_string(d.Score) + " claw " + std::to_string(d.Claw.State) + " " + std::to_string(d.Claw.X)
		    + " grab " + std::to_string(d.Claw.GrabKind);
	};
	games.Register(kDollGame, std::move(row));
}

} // namespace orvel
