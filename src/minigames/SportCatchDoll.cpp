// The prize crane.
#include "minigames/SportCatchDoll.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>

#include "minigames/MachineHost.h"
#include "minigames/MachinePayment.h"
#include "minigames/SportArcade.h"
#include "minigames/TSportManage.h"
#include "minigames/Yorva_CraneCatch.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

// Runs a crane game in which a paid play moves a claw over a field of dolls, tries to grab one and
// carries it left to the chute. Each update moves the claw, tests for a catch and then steps the
// held doll, so the doll follows the claw's newest state. The window's buttons and the payment
// callback look up the running game when they fire, since it may be gone by then. Reaching the
// grab sends one request per play, a received reward fills the text, and the end of the play shows
// that text and offers another go.
TCatchDollForm *CatchDollForm = nullptr;

namespace {

constexpr std::string_view kCraneWindow = "CatchDollForm";
constexpr std::string_view kCraneStart = "Fivra_GameStartForm";
constexpr std::string_view kCraneExplain = "Fivra_GameExplain";
constexpr std::string_view kCraneAskBox = "Jarvo_TalkMsgFormPlus18";
constexpr std::int32_t kCraneClawBottom = TCatcher::kTop + 126; // the resting claw's lower edge
constexpr std::int32_t kCraneChuteY = 400; // a doll this low lies in the chute
// Y grows downwards. A doll at this height or lower has finished its drop and counts as gone from
// the field when deciding on a restock.
constexpr std::int32_t kCraneWonY = 450;
// Entry 0 is a filler so that a kind from 1 to 7 indexes the table directly.
constexpr std::uint32_t kCraneDollNpcs[8] = { 0, 17162, 11006, 11000, 11003, 17042, 17046, 17165 };
// "Nothing caught!" as the machine says it.
constexpr std::string_view kCraneNothingCaught
    = "\xAB\x7A\xA1\x49\xA4\xB0\xBB\xF2\xA4\x5D\xA8\x53\xA7\xA8\xA8\xEC\xA1\x49";

SportFigure DollFigure(const TNpcDoll &doll)
{
	const std::uint32_t npc = TDollManage::DollNpc(doll.Kind);
	SportFigure figure { false, npc, 0, doll.X, doll.Y, doll.Motion, 12, npc, 475, 550 };
	// Kind 6 wears the same colours whatever its NPC record gives.
	if (doll.Kind == 6) {
		figure.OwnLookHead = true;
		figure.LookHead = { 4, 4, 4, 6, 7, 0, 5, 2, 6 };
	}
	return figure;
}

// Can return null, so each caller tests the result before using it.
TSportCatchDoll *RunningCrane()
{
	return SportManage != nullptr ? SportManage->GameAs<TSportCatchDoll>(TSportCatchDoll::kGame) : nullptr;
}

} // namespace

std::uint32_t TDollManage::DollNpc(std::int32_t kind) { return kind >= 1 && kind <= 7 ? kCraneDollNpcs[kind] : 0; }

TDollManage::TDollManage()
{
	for (int i = 0; i < kDolls; ++i)
		NewLook(i);
}

// Kind and motion must be set before the size is asked for, because DollFigure builds the figure
// from them. The position is left alone; Scatter sets that.
void TDollManage::NewLook(int index)
{
	SportHost *host = SportHostOf();
	TNpcDoll &doll = Dolls[static_cast<std::size_t>(index)];
	doll.Kind = host->Random(7) + 1;
	doll.Motion = host->Random(2) == 0 ? 11 : 13;
	host->ForgetFigure(index);
	const SportSize size = host->FigureFrameSize(index, DollFigure(doll));
	doll.Width = size.Width;
	doll.Height = size.Height;
}

void TDollManage::Restock()
{
	for (int i = 0; i < kDolls; ++i)
		NewLook(i);
	Scatter();
}

void TDollManage::Scatter()
{
	ScatterDolls(std::span<TNpcDoll>(Dolls), *SportHostOf());
}

void TDollManage::SortByDepth() { SortDollsByDepth(std::span<TNpcDoll>(Dolls)); }

void TDollManage::DrawAll()
{
	SportHost *host = SportHostOf();
	for (int i = 0; i < kDolls; ++i) {
		TNpcDoll &doll = Dolls[static_cast<std::size_t>(i)];
		const SportFigure figure = DollFigure(doll);
		doll.Pointed = host->DrawFigure(i, figure);
		// The extents and the name hint go by the frame last drawn.
		const SportSize size = host->FigureFrameSize(i, figure);
		doll.Width = size.Width;
		doll.Height = size.Height;
	}
}

// The amount is subtracted: a positive dx moves the doll left, and in MoveDollY a positive dy
// moves it up. An index without a doll is ignored.
void TDollManage::MoveDollX(int index, std::int32_t dx)
{
	if (TNpcDoll *d = At(index)) d->X -= dx;
}

void TDollManage::MoveDollY(int index, std::int32_t dy)
{
	if (TNpcDoll *d = At(index)) d->Y -= dy;
}

// Sinks by 3 a call and stops exactly at the limit: with limit 400, Y 395 becomes 398 and then
// 400. A doll already below the limit is pulled up to it.
void TDollManage::FallDoll(int index, std::int32_t limit)
{
	if (TNpcDoll *d = At(index)) d->Y = d->Y + 3 < limit ? d->Y + 3 : limit;
}

// Kinds 1 to 4 in motion 11 reach further left than half their width. At width 60, kind 2 starts
// at X - 40 and kind 1 at X - 45, while the others start at X - 30. DollRight mirrors this for
// motion 13. An index out of range gives 0.
std::int32_t TDollManage::DollLeft(int index) const
{
	if (index < 0 || index >= kDolls) return 0;
	const TNpcDoll &d = Dolls[static_cast<std::size_t>(index)];
	if (d.Motion != 11 || d.Kind >= 5) return d.X - d.Width / 2;
	return d.X - d.Width + (d.Kind == 1 ? d.Width / 4 : d.Width / 3);
}

std::int32_t TDollManage::DollRight(int index) const
{
	if (index < 0 || index >= kDolls) return 0;
	const TNpcDoll &d = Dolls[static_cast<std::size_t>(index)];
	if (d.Motion != 13 || d.Kind >= 5) return d.X + d.Width / 2;
	return d.X + d.Width - (d.Kind == 1 ? d.Width / 4 : d.Width / 3);
}

TSportCatchDoll::TSportCatchDoll()
    : host_(*SportHostOf())
{
	Background = SportFindJpgPic(host_, "CD_BackGround");
	Mask = SportFindJpgPic(host_, "BackGroundMask");
	host_.PrepareExplainWindow(kGame);
}

TSportCatchDoll::~TSportCatchDoll()
{
	SportHost *host = SportHostOf();
	host->HideWindow(kCraneExplain);
	host->HideWindow(kCraneWindow);
}

// Scatters the dolls but keeps their looks; new looks come from Restock.
void TSportCatchDoll::Reset()
{
	Sent = false;
	Points = -1;
	Playing = false;
	Catcher.Reset();
	DollManage.Scatter();
	host_.Send(34, 1, 0);
}

void TSportCatchDoll::Quit()
{
	// Every leave sends the result again: the windows come back until the server's end.
	SportResultAfterPause(host_, 0, { std::string(kCraneStart), std::string(kCraneWindow) });
}

void TSportCatchDoll::Update()
{
	// Until the server's end, also after the leave.
	if (!host_.WindowVisible(kCraneStart)) {
		if (!host_.WindowVisible(kCraneWindow)) host_.ShowWindow(kCraneWindow);
		// The window's own close button lies below the screen; the explain window's is the way out.
		if (!host_.WindowVisible(kCraneExplain)) host_.ShowWindow(kCraneExplain);
	}
	Catcher.Move();
	CheckCatch();
	StepRound();
}

void TSportCatchDoll::Draw()
{
	host_.FillRect(0, 0, 800, 600, 0);
	host_.DrawJpgPic(Background, 106, 10);
	// Once the closing claw is past frame 3, the held doll switches from motion 11 to 30 or from
	// 13 to 31. Repeating this on later frames changes nothing, and EndPlay maps the motion back.
	// It comes before DrawAll so that the new pose shows in the same frame.
	if (Catcher.Holding && Catcher.PicCatching.Frame > 3) {
		if (TNpcDoll *doll = DollManage.At(Catcher.DollIndex)) {
			if (doll->Motion == 11) doll->Motion = 30;
			if (doll->Motion == 13) doll->Motion = 31;
		}
	}
	DollManage.DrawAll();
	Catcher.DrawStep();
	// Drawn last so that it covers the lower part of the dolls and the claw.
	host_.DrawJpgPic(Mask, 106, 377);
}

// Relies on the Pointed flags set by DrawAll, and shows one hint at most: the first pointed doll
// in array order wins where several overlap.
void TSportCatchDoll::DrawDollName()
{
	for (int i = 0; i < TDollManage::kDolls; ++i) {
		const TNpcDoll &doll = DollManage.Dolls[static_cast<std::size_t>(i)];
		if (!doll.Pointed) continue;
		host_.DrawNameHint(doll.X - doll.Width / 2, doll.Y - doll.Height - 10, host_.FigureName(i));
		return;
	}
}

// Gives 0 unless the grab is firm (GrabKind 2) and the index is valid; a loose grab counts as
// nothing.
std::uint8_t TSportCatchDoll::CaughtKind() const
{
	if (Catcher.GrabKind != 2 || Catcher.DollIndex < 0 || Catcher.DollIndex >= TDollManage::kDolls) return 0;
	return static_cast<std::uint8_t>(DollManage.Dolls[static_cast<std::size_t>(Catcher.DollIndex)].Kind);
}

void TSportCatchDoll::CheckCatch()
{
	if (Catcher.State != 3 || Catcher.Holding) return;
	CraneCatchTest(
	    Catcher, std::span<const TNpcDoll>(DollManage.Dolls), kCraneChuteY,
	    [this](int i) { return DollManage.DollLeft(i); }, [this](int i) { return DollManage.DollRight(i); });
	// The request goes out whatever the catch test found. Sent limits it to one per play, although
	// this method can run on many updates, and EndPlay clears it for the next.
	if (!Sent) {
		host_.Send(71, kGame, 0);
		Sent = true;
	}
}

void TSportCatchDoll::HangDoll()
{
	if (TNpcDoll *doll = DollManage.At(Catcher.DollIndex)) CraneFollowCable(Catcher, *doll, kCraneClawBottom);
}

// Pulls the doll up by 24, but one that would end above the claw's lower edge is set a third of
// its height below that edge. With height 60, a doll 10 below the edge would land 14 above it, so
// it is put 20 below instead.
void TSportCatchDoll::LiftDoll()
{
	TNpcDoll *doll = DollManage.At(Catcher.DollIndex);
	if (doll == nullptr) return;
	doll->Y -= 24;
	if (doll->Y < kCraneClawBottom) doll->Y = kCraneClawBottom + doll->Height / 3;
}

// GrabKind 2 is a firm grab that carries the doll to the chute; GrabKind 1 lifts it and lets it
// slip back. The flags Closed and Risen are cleared once used, so their steps happen once per grab
// and not on each update.
void TSportCatchDoll::StepRound()
{
	TCatcher &c = Catcher;
	const int i = c.DollIndex;
	const bool firm = c.GrabKind == 2, caught = c.GrabKind == 1 || firm;
	if (c.Holding && c.State == 3 && c.Closed && c.PicCatching.IsFinished()) {
		DollManage.MoveDollY(i, 3);
		c.Closed = false;
	}
	// Moves the doll once per new animation frame, not once per update, by remembering the last
	// frame handled.
	if (c.Holding && c.State == 5 && c.LastRiseFrame != c.PicMoving.Frame) {
		if (caught) HangDoll();
		c.LastRiseFrame = c.PicMoving.Frame;
	}
	if (c.Holding && c.Risen && caught) {
		c.Risen = false;
		LiftDoll();
		c.Carrying = true;
	}
	// A loosely held doll sinks back to its resting height, starting in the same update that
	// lifted it.
	if (c.Holding && c.Carrying && c.GrabKind == 1) DollManage.FallDoll(i, c.DollRestY);
	// The doll moves by the same step as the claw, and stops when one more step would take the
	// claw past the left end of the rail.
	if (c.Holding && c.X - TCatcher::kStep >= TCatcher::kRailLeft && c.State == 4 && firm)
		DollManage.MoveDollX(i, TCatcher::kStep);
	const bool dropRunning = !c.PicDropping.IsAtFirstFrame() && !c.PicDropping.IsFinished();
	if (c.Holding && c.X <= TCatcher::kRailLeft && (c.State == 4 || c.State == 0) && dropRunning && firm)
		c.Dropping = true;
	// Falls 15 per update until Y reaches 450. A doll at 440 goes to 455, and the next pass ends
	// the drop.
	if (c.Dropping && firm) {
		if (TNpcDoll *doll = DollManage.At(i); doll != nullptr && doll->Y < kCraneWonY)
			DollManage.MoveDollY(i, -15);
		else
			c.Dropping = false;
	}
	// Waits for the opening animation to finish near the left end. Holding also covers a loose
	// grab, so EndPlay(true) does not by itself mean a prize.
	if (c.Holding && c.X <= TCatcher::kRailLeft + 4 && (c.State == 4 || c.State == 0) && c.PicDropping.IsFinished())
		EndPlay(true);
	else if (!c.Holding && c.State == 4 && c.X <= TCatcher::kRailLeft + 4 && c.PicDropping.IsFinished())
		EndPlay(false);
}

void TSportCatchDoll::EndPlay(bool withDoll)
{
	TCatcher &c = Catcher;
	if (TNpcDoll *doll = DollManage.At(c.DollIndex); doll != nullptr && withDoll) {
		if (doll->Motion == 30) doll->Motion = 11;
		if (doll->Motion == 31) doll->Motion = 13;
	}
	// Built before ClearCatch, as the wording depends on GrabKind.
	const std::string text = withDoll && c.GrabKind == 2 ? "Take it to exchange.." + RewardText
	                                                     : std::string(kCraneNothingCaught) + "\r" + RewardText;
	MachineHostOf()->NoticeNow(text, 2500);
	host_.PlaySound("sound\\wav0152.wav");
	Sent = false;
	c.ClearCatch();
	c.Reset();
	Playing = false;
	AskPlayAgain();
}

MachinePayment TSportCatchDoll::Payment() const
{
	return { kPrice, "Use cost 1 Point", "Use cost 1 Token", false,
		[](std::uint8_t kind) {
		    if (TSportCatchDoll *g = RunningCrane()) g->Pay(kind);
		},
		Points };
}

// New dolls come when every one has dropped to the won height; while one is still above it, the
// field stays as it is.
void TSportCatchDoll::AskPlayAgain()
{
	if (std::ranges::all_of(DollManage.Dolls, [](const TNpcDoll &d) { return d.Y >= kCraneWonY; }))
		DollManage.Restock();
	MachineAskPlayAgain(Payment(), PayKind);
}

// Remembers the kind of payment for the next offer and for the wording of the leave question. A
// refused payment leaves the play unstarted.
void TSportCatchDoll::Pay(std::uint8_t kind)
{
	if (!MachineCanPay(Payment(), kind)) return;
	PayKind = kind;
	Playing = true;
	host_.PlayMusic(kSportMusic);
}

// Operation 2 takes back the play that Pay had already started; other operations change nothing.
void TSportCatchDoll::ReceivePlayAnswer(std::uint8_t operation)
{
	if (operation != 2) return;
	Playing = false;
	MachineHostOf()->NoticeNow("Insufficient points!", 1300);
}

// The label follows GrabKind at the moment the reward arrives and is not reworded later.
void TSportCatchDoll::ReceiveReward(std::uint32_t itemId)
{
	const MachineHost *m = MachineHostOf();
	const std::string name = MachinePrizeName(*m, itemId);
	RewardText = (Catcher.GrabKind == 2 ? "Redeem : [ " : "Reward : [ ") + name + " ]";
}

// Before payment a press opens the payment question and is not passed to the claw, so the player
// must press again after paying.
void TSportCatchDoll::ButtonPress(std::int32_t tag)
{
	if (!Playing) return MachineAskPayment(Payment());
	Catcher.SetDirection(tag);
}

void TSportCatchDoll::ArrowRelease() { Catcher.SetDirection(0); }

// Without a play, it leaves at once if the claw is free. During a play, states up to 2 and state 4
// ask first, with different warnings; in other states, such as 3 and 5, the press is ignored.
void TSportCatchDoll::ExitClick()
{
	MachineHost *m = MachineHostOf();
	const bool tokens = PayKind == 2 || PayKind == 3;
	if (!Playing) {
		if (Catcher.IsFree()) Quit();
		return;
	}
	if (Catcher.State <= 2) {
		m->Ask(
		    kCraneAskBox, std::string("Want to leave?\n") + (tokens ? "\"No tokens loss\"" : "\"No points loss\""), [] {
			    if (TSportCatchDoll *g = RunningCrane()) g->Quit();
		    });
	} else if (Catcher.State == 4) {
		m->Ask(kCraneAskBox,
		    std::string("Want to leave? Result may vary and ")
		        + (tokens ? "\"Tokens get deducted\"" : "\"Points get deducted\""),
		    [] {
			    TSportCatchDoll *g = RunningCrane();
			    if (g == nullptr) return;
			    // The play may have ended while the question was open; then the result notice is
			    // skipped, but the leave still goes ahead.
			    if (g->Playing)
				    MachineHostOf()->NoticeNow("Game results: \n" + g->RewardText, 4500);
			    g->Quit();
		    });
	}
}

TCatchDollForm::TCatchDollForm()
{
	ClassText = "TCatchDollForm";
	Visible = false;
	Setup("", 230, 30, 588, 600);
	const auto control = [this](std::int32_t x, std::int32_t tag, std::string_view hint, bool stops) {
		auto *b = new TJarvo_FixedButton(this);
		b->Setup("CatchButton", x, 450, 56, 44);
		b->Tag = tag;
		b->SetHint(hint);
		b->OnMouseDownTag = [](std::int32_t t) {
			if (TSportCatchDoll *g = RunningCrane()) g->ButtonPress(t);
		};
		// The arrows stop the claw on release. The grab button has no release handler, so letting
		// it go does not reset the direction.
		if (stops)
			b->OnMouseUpTag = [](std::int32_t) {
				if (TSportCatchDoll *g = RunningCrane()) g->ArrowRelease();
			};
		return b;
	};
	LeftButton = control(92, 1, "Left ", true);
	RightButton = control(160, 2, "Right", true);
	GrabButton = control(228, 3, "Grab", false);
	CloseButton = new TJarvo_FixedButton(this);
	// The window's top is 30, so the button starts at 30 + 570 = 600, just past the bottom of the
	// 600 high screen.
	CloseButton->Setup("Hunting_Exit_Btn", 500, 570, 57, 26);
	CloseButton->Tag = 6;
	CloseButton->SetHint("Close");
	CloseButton->OnMouseDown = [] {
		if (TSportCatchDoll *g = RunningCrane()) g->ExitClick();
	};
}

void RegisterCatchDollGame(SportRegistry &games)
{
	SportRow row;
	row.create = [](const SportStart &) { return std::make_unique<TSportCatchDoll>(); };
	row.setup = [](TBaseSport &g, const SportStart &) { static_cast<TSportCatchDoll &>(g).Reset(); };
	row.stopsMusic = true;
	// A repeated start makes a fresh machine in place of the running one.
	row.replacesRunning = true;
	row.hiddenAtEnd = { std::string(kCraneWindow) };
	row.startButton = [](TBaseSport &) {
		SportHostOf()->ShowWindow(kCraneWindow);
	};
	row.leave = SportCall(&TSportCatchDoll::Quit);
	row.buttonsNeedWindow = std::string(kCraneWindow);
	row.startLayout = SportFixedLayout(SportWideButtonsLayout("Doll_Exp_Form", 458));
	row.startTexts = SportFixedTexts({ { .Full = "20", .X = 323, .Y = 131, .Colour = kSportBlue } });
	row.exitButton = SportExitButton { "MiniGame_Exit_Btn", 720, 520 };
	// Must follow the assignment of leave, since it copies that value.
	row.exit = row.leave;
	row.update = SportCall(&TSportCatchDoll::Update);
	row.draw = SportCall(&TSportCatchDoll::Draw);
	row.drawOver = SportCall(&TSportCatchDoll::DrawDollName);
	row.describe = [](const TBaseSport &g) {
		const auto &d = static_cast<const TSportCatchDoll &>(g);
		return "playing " + std::to_string(d.Playing ? 1 : 0) + " pay " + std::to_string(d.PayKind) + " points "
		    + std::to_string(d.Points) + " claw " + std::to_string(d.Catcher.State) + " " + std::to_string(d.Catcher.X)
		    + " grab " + std::to_string(d.Catcher.GrabKind) + " reward " + d.RewardText;
	};
	games.Register(TSportCatchDoll::kGame, std::move(row));
}

} // namespace orvel
