// The reel games.
#include "minigames/Yorva_MarioGame.h"

#include <string>
#include <utility>

#include "minigames/MachineHost.h"
#include "minigames/MachinePrizes.h"
#include "minigames/SportArcade.h"
#include "minigames/TSportManage.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

// Plays a paid round as a chain of flags on TSportMario. A pay method calls ResetRound and sets
// Paid, the next Start press sends the request once, TakeReels turns the answer into Targets and
// sets Spinning, and DrawReels then advances RunIn and Stage on each call until the reels rest and
// PlayDone is set. Buttons and message boxes keep no pointer to the game: they look it up through
// RunningMario when pressed and do nothing if none is running.
TMarioForm *MarioForm = nullptr;
TMarioSecForm *MarioSecForm = nullptr;
TMarioThirdForm *MarioThirdForm = nullptr;

namespace {

constexpr std::string_view kMarioStart = "Fivra_GameStartForm";
constexpr std::string_view kMarioExplain = "Fivra_GameExplain";
constexpr std::string_view kMarioFullBag = "Inventory is full\nClear some space";
constexpr std::string_view kMarioAskBox = "Jarvo_TalkMsgFormPlus18";
constexpr std::string_view kMarioConfirmBox = "Jarvo_TalkMsgFormPlus24";
constexpr std::int32_t kMarioReelX = 175, kMarioReelY[3] = { 88, 158, 228 };
// Indexed by reel - 1, then by stop position. The stops are even frames up to 14, so a forward
// reel never has to stop on frame 15, where WrapForward jumps to 0.
constexpr std::int32_t kMarioStops[3][9]
    = { { 0, 4, 8, 10, 14, 2, 12, 0, 6 }, { 0, 0, 14, 12, 8, 10, 6, 4, 2 }, { 0, 10, 8, 6, 4, 0, 2, 14, 12 } };

struct MarioSlot {
	std::int32_t X, Y;
};

// Takes prizes 1 to 10 only, as 0 would index before the row. Prize 7 is in column 1 with (7 - 1)
// % 5 = 1, which gives (610, 400).
MarioSlot MarioPlace(int prize)
{
	constexpr std::int32_t ys[2][5] = { { 361, 400, 439, 478, 518 }, { 361, 400, 438, 478, 518 } };
	const int column = prize <= 5 ? 0 : 1;
	return { column == 0 ? 287 : 610, ys[column][(prize - 1) % 5] };
}

std::string_view MarioWindow(std::uint8_t game)
{
	return game == 12 ? "MarioSecForm" : game == 14 ? "MarioThirdForm" : "MarioForm";
}

// GameNo is checked before the cast, so a callback that outlives its round gets null once some
// other kind of game is running.
TSportMario *RunningMario()
{
	if (SportManage == nullptr) return nullptr;
	const std::uint8_t game = SportManage->GameNo;
	return game == 11 || game == 12 || game == 14 ? SportManage->GameAs<TSportMario>(game) : nullptr;
}

// Wraps a step for a message box, which may be answered after the game has ended: the game is
// looked up at the answer, not captured at the question.
template <class Step> std::function<void()> OnMario(Step step)
{
	return [step] {
		if (TSportMario *g = RunningMario()) step(*g);
	};
}

// True only when this call changed the frame, not when it merely used up a tick. DrawReels counts
// these changes to decide how long a reel must turn.
bool StepForward(TPic &reel, std::int32_t y)
{
	const std::int32_t before = reel.Frame;
	reel.Play(kMarioReelX, y, true);
	return reel.Frame != before;
}

bool StepBackward(TPic &reel, std::int32_t y)
{
	const std::int32_t before = reel.Frame;
	reel.PlayBackward(kMarioReelX, y);
	return reel.Frame != before;
}

// The upper and lower reels turn one way, wrapping after their step; the middle reel the
// other way, wrapping before it.
void WrapForward(TPic &reel)
{
	if (reel.Frame >= 15 && reel.Tick == reel.TicksPerFrame) reel.Frame = reel.Tick = 0;
}

void WrapBackward(TPic &reel)
{
	if (reel.Frame == 0 && reel.Tick == reel.TicksPerFrame) {
		reel.Frame = 15;
		reel.Tick = 0;
	}
}

// The target frame counts as reached only on its last tick, so the reel shows it for its full time
// before stopping.
bool DueAt(const TPic &reel, std::int32_t frame) { return reel.Frame == frame && reel.Tick == reel.TicksPerFrame; }

} // namespace

std::int32_t MarioReelStop(int reel, int position)
{
	// Bad arguments give frame 0, which is also a real stop, for instance reel 2 at position 1, so
	// the result can't serve as an error check. Reel 2 at position 3 gives 12.
	if (reel < 1 || reel > 3 || position < 0 || position > 8) return 0;
	return kMarioStops[reel - 1][position];
}

TSportMario::TSportMario(std::uint8_t game)
    : GameNumber(game)
    , host_(*SportHostOf())
{
	BackPic = SportFindJpgPicOrFile(host_, "MarioGround");
	const std::string_view reels[3] = { "Mario_Up", "Mario_Mid", "Mario_Buttom" };
	TPic *sprites[3] = { &ReelUp, &ReelMid, &ReelLow };
	for (int i = 0; i < 3; ++i) {
		sprites[i]->SetPicName(reels[i]);
		sprites[i]->SetFrames(420, 70, 70, 15);
	}
	BingoPic.SetPicName("Mario_Bingo");
	BingoPic.SetFrames(210, 210, 210, 1);
	BingoIndex = BingoPic.PicIndex;
	// No prize pictures yet: LoadPrizes fills them from ResetRound, which the registry row runs as
	// its setup step.
	PrizePics.fill(-1);
	ResetReels();
	host_.Send(34, 1, 0);
}

TSportMario::~TSportMario()
{
	SportHost *host = SportHostOf();
	host->HideWindow(kMarioStart);
	host->HideWindow(kMarioExplain);
	host->HideWindow(MarioWindow(GameNumber));
}

TSportMarioSec::TSportMarioSec()
    : TSportMario(12)
{
}

TSportMarioThird::TSportMarioThird()
    : TSportMario(14)
{
}

// Price counts points and TokenPrice counts tokens. The start texts in RegisterMarioGames repeat
// the point prices as strings and must change with them.
std::int32_t TSportMario::Price() const { return GameNumber == 12 ? 100 : GameNumber == 14 ? 5 : 25; }
std::int32_t TSportMario::TokenPrice() const { return GameNumber == 12 ? 100 : 5; }

std::uint16_t TSportMario::PrizeOf(int index) const
{
	if (index < 0 || index > 10) return 0;
	const auto i = static_cast<std::size_t>(index);
	return GameNumber == 12 ? MarioSecPrizeItems[i] : GameNumber == 14 ? MarioThirdPrizeItems[i] : MarioPrizeItems[i];
}

void TSportMario::ResetReels()
{
	// These are the frames of stop position 1 on the three reels. Only the constructor calls this;
	// ResetRound leaves the reels alone, so a new spin sets off from where the last one stopped.
	const std::int32_t rest[3] = { 4, 0, 10 }, ticks[3] = { 3, 4, 5 };
	TPic *sprites[3] = { &ReelUp, &ReelMid, &ReelLow };
	for (int i = 0; i < 3; ++i) {
		sprites[i]->Reset();
		sprites[i]->Frame = rest[i];
		sprites[i]->SetTicksPerFrame(ticks[i]);
	}
}

void TSportMario::ResetRound()
{
	ResultText.clear();
	// Clears Paid too, so the pay methods must call this before they set it. PlayDone and PayMode
	// are not touched here.
	Requested = Spinning = ResultPending = FullWin = Paid = LineWin = false;
	SpinSound = true;
	RunIn = Stage = FrameChanges = 0;
	Targets = {};
	SpinSoundTime = 1000;
	LoadPrizes();
}

void TSportMario::LoadPrizes()
{
	MachineHost *m = MachineHostOf();
	for (int i = 1; i <= 10; ++i) {
		const std::uint16_t item = PrizeOf(i);
		PrizePics[static_cast<std::size_t>(i)] = m->ItemPic(item);
		// An unknown item keeps the name it had, which is empty at first.
		if (m->ItemKnown(item)) PrizeNames[static_cast<std::size_t>(i)] = m->ItemName(item);
	}
}

void TSportMario::Draw()
{
	host_.FillRect(0, 0, 800, 600, 0);
	host_.DrawJpgPic(BackPic, 98, 16);
	for (int i = 1; i <= 10; ++i) {
		const MarioSlot at = MarioPlace(i);
		host_.DrawPic(PrizePics[static_cast<std::size_t>(i)], at.X, at.Y - 1);
	}
	DrawReels();
}

void TSportMario::DrawPrizeNames()
{
	MachineHost *m = MachineHostOf();
	for (int i = 1; i <= 10; ++i) {
		const std::string &name = PrizeNames[static_cast<std::size_t>(i)];
		const MarioSlot at = MarioPlace(i);
		// The width allows 8 pixels for each byte of the name, so a 9-byte name gets 72.
		m->DrawText(
		    at.X - 120, at.Y + 8, name, 15, 8 * static_cast<std::int32_t>(name.size()), kSportWhite, kSportWhite, 2);
	}
}

void TSportMario::DrawReels()
{
	TPic &U = ReelUp, &M = ReelMid, &L = ReelLow;
	const std::int32_t yU = kMarioReelY[0], yM = kMarioReelY[1], yL = kMarioReelY[2];
	const std::int32_t tU = Targets[1], tM = Targets[2], tL = Targets[3];
	const auto drawAll = [&] {
		U.DrawFrame(kMarioReelX, yU, tU);
		M.DrawFrame(kMarioReelX, yM, tM);
		L.DrawFrame(kMarioReelX, yL, tL);
	};
	// At rest each reel shows its own Frame. Targets can't be used here, because ResetRound has
	// zeroed them by the time the next round is paid.
	if (!Spinning) {
		U.DrawFrame(kMarioReelX, yU, U.Frame);
		M.DrawFrame(kMarioReelX, yM, M.Frame);
		L.DrawFrame(kMarioReelX, yL, L.Frame);
		return;
	}
	if (SpinSound && SportElapsed(host_, SpinSoundTime, 800)) {
		host_.PlaySound("sound\\9912.wav");
		SpinSoundTime = host_.Now();
	}
	// Run-in: all three reels turn with no stop test until the upper one has changed frame four
	// times.
	if (RunIn == 0) {
		if (StepForward(U, yU)) ++FrameChanges;
		if (FrameChanges >= 4) {
			FrameChanges = 0;
			RunIn = 1;
		}
		WrapForward(U);
		WrapBackward(M);
		StepBackward(M, yM);
		StepForward(L, yL);
		WrapForward(L);
		return;
	}
	switch (Stage) {
	case 0:
		// FrameChanges restarted at the end of the run-in, so the upper reel must change frame
		// four more times before it may stop. If the target comes up sooner, the reel goes round
		// again.
		if (DueAt(U, tU)) {
			U.DrawFrame(kMarioReelX, yU, tU);
			if (FrameChanges >= 4) {
				FrameChanges = 0;
				Stage = 1;
				host_.PlaySound("sound\\9911.wav");
			}
		}
		// The upper reel is stepped even in the frame that stops it; from stage 1 on it is drawn
		// at tU, whatever its Frame says.
		if (StepForward(U, yU)) ++FrameChanges;
		WrapForward(U);
		if (Stage == 0) WrapBackward(M);
		StepBackward(M, yM);
		StepForward(L, yL);
		WrapForward(L);
		return;
	case 1:
		U.DrawFrame(kMarioReelX, yU, tU);
		// This test must come before WrapBackward. With a target of 0, the wrap would turn the
		// finished frame 0 into 15 first and the reel would never be found at its stop.
		if (DueAt(M, tM)) {
			M.DrawFrame(kMarioReelX, yM, tM);
			if (FrameChanges >= 4) {
				FrameChanges = 0;
				Stage = 2;
				host_.PlaySound("sound\\9911.wav");
			}
		}
		WrapBackward(M);
		if (Stage == 1 && StepBackward(M, yM)) ++FrameChanges;
		StepForward(L, yL);
		WrapForward(L);
		return;
	case 2:
		U.DrawFrame(kMarioReelX, yU, tU);
		M.DrawFrame(kMarioReelX, yM, tM);
		if (DueAt(L, tL)) {
			drawAll();
			if (FrameChanges >= 4) {
				FrameChanges = 0;
				Stage = 3;
				// The running spin sound is cut before the stop sound starts, as the other order
				// would cut the stop sound too. Clearing SpinSound keeps a new spin sound from
				// starting.
				host_.StopEffects();
				host_.PlaySound("sound\\9911.wav");
				SpinSound = false;
			}
		}
		if (Stage == 2) {
			if (StepForward(L, yL)) ++FrameChanges;
			WrapForward(L);
		}
		return;
	default:
		break;
	}
	drawAll();
	// With a win, Stage climbs from 4 to 41 over 38 frames: six with the reels alone, then 32 with
	// the overlay from stage 10 on. Without one it jumps to 41 and the result follows on the next
	// frame.
	if (Stage >= 3 && Stage <= 40) {
		++Stage;
		if (FullWin) {
			if (Stage >= 10) {
				// The picture has frames 0 and 1, so playing back from 1 and forward from 0 makes
				// it flash.
				if (BingoPic.Frame >= 1)
					BingoPic.PlayBackward(280, 88);
				else
					BingoPic.Play(280, 88, true);
			}
		} else if (LineWin) {
			if (Stage >= 10) DrawLineWin(280, 88);
		} else {
			Stage = 41;
		}
		return;
	}
	if (Stage == 41) {
		MachineHostOf()->NoticeNow(ResultText, 3500);
		host_.PlaySound("sound\\wav0152.wav");
		PlayDone = true;
		ResultPending = false;
		// The reels take over their targets as real frames, so they stay put when ResetRound
		// clears Spinning and Targets. Stage 42 keeps this block from running twice.
		U.Frame = tU;
		M.Frame = tM;
		L.Frame = tL;
		U.Tick = M.Tick = L.Tick = 0;
		Stage = 42;
		OfferPlayAgain();
	}
}

void TSportMario::DrawLineWin(std::int32_t x, std::int32_t y)
{
	// The phase is read before the switch, so each half of the blink lasts five calls.
	const bool phase = LinePhase;
	if (++LineTicks >= 5) {
		LinePhase = !LinePhase;
		LineTicks = 0;
	}
	// Picks the first and third 70-pixel strips of one of the two 210-pixel frames: 0 and 140, or
	// 210 and 350. With y = 88 they land at 158 and 228, over the middle and lower reels.
	const std::int32_t a = phase ? 0 : 210, b = phase ? 140 : 350;
	host_.DrawPicRect(BingoIndex, x, y + 70, { 0, a, 210, a + 70 }, true);
	host_.DrawPicRect(BingoIndex, x, y + 140, { 0, b, 210, b + 70 }, true);
}

void TSportMario::KeepWindowShown()
{
	if (!host_.WindowVisible(kMarioStart) && !host_.WindowVisible(MarioWindow(GameNumber)))
		host_.ShowWindow(MarioWindow(GameNumber));
}

void TSportMario::Quit()
{
	// Leaving in mid-spin would skip stage 41, so the result is announced here. Clearing the flag
	// stops a second press from announcing it again.
	if (ResultPending) {
		MachineHostOf()->NoticeNow(ResultText, 3500);
		host_.PlaySound("sound\\wav0152.wav");
		ResultPending = false;
	}
	// The window comes back until the server ends the game; each leave sends the result.
	SportResultAfterPause(host_, 0,
	    { std::string(kMarioStart), std::string(kMarioExplain), std::string(MarioWindow(GameNumber)) },
	    SportResultGuard::SameGame, LeaveWaiting);
}

void TSportMario::PointsQuestion(std::string_view box, std::string_view again)
{
	MachineHost *m = MachineHostOf();
	const std::string points = "Points:" + std::to_string(Points) + "\r";
	// Only whether again is empty matters; its text is not shown.
	const std::string text = again.empty()
	    ? points + "Points per game:" + std::to_string(Price()) + " Points! Continue?"
	    : points + "Play again?Require" + std::to_string(Price()) + "pts";
	m->Ask(box, text, OnMario([](TSportMario &g) { g.PayWithPoints(); }));
}

void TSportMario::StartClick()
{
	MachineHost *m = MachineHostOf();
	// A paid round still to be played: this press asks the server for the result. Requested stays
	// set until ResetRound, so further presses send nothing.
	if (Paid && !PlayDone) {
		if (Requested) return;
		Requested = true;
		host_.Send(71, GameNumber, 0);
		return;
	}
	if (GameNumber != 11) return AskPayMethod();
	if (!MachineFreeBagSlot(*m)) return host_.Notice("Clear at least 1 inv cell to get reward!", 1300);
	PointsQuestion(kMarioAskBox, {});
}

void TSportMario::PayWithPoints()
{
	MachineHost *m = MachineHostOf();
	// Both checks come before any change, so a refusal leaves the last round's state as it was.
	// Points is only compared here, not reduced, and nothing is sent until Start is pressed again.
	if (Points < Price()) return host_.Notice("Insufficient points!", 1300);
	if (!MachineFreeBagSlot(*m)) return host_.Notice(kMarioFullBag, 1300);
	PayMode = 1;
	ResetRound();
	Paid = true;
	PlayDone = false;
	host_.PlayMusic(kSportMusic);
}

void TSportMario::PayWithToken(std::uint16_t item, std::uint8_t mode)
{
	MachineHost *m = MachineHostOf();
	// Follows the same order as PayWithPoints. The tokens are counted but not taken from the bag
	// here.
	if (m->CountBagItem(item) < TokenPrice()) return host_.Notice("Not enough token", 1300);
	if (!MachineFreeBagSlot(*m)) return host_.Notice(kMarioFullBag, 1300);
	PayMode = mode;
	ResetRound();
	Paid = true;
	PlayDone = false;
	host_.PlayMusic(kSportMusic);
}

void TSportMario::AskPayMethod()
{
	MachineHost *m = MachineHostOf();
	if (MachineTokens(*m) == 0) return PointsQuestion(kMarioAskBox, {});
	// The third way, the second token kind, is offered by its name when the bag holds it.
	std::string lines = "Points\r\nToken";
	// The order of the lines is the index PayMethodChosen receives: 0 points, 1 token, 2 the
	// second token kind.
	if (m->CountBagItem(kTokenItem2) > 0) lines += "\r\n" + m->ItemName(kTokenItem2);
	m->Choose(
	    kMarioAskBox, "How do you want to play?", lines,
	    [](int index) {
		    if (TSportMario *g = RunningMario()) g->PayMethodChosen(index);
	    },
	    nullptr);
}

void TSportMario::PayMethodChosen(int index)
{
	MachineHost *m = MachineHostOf();
	if (!MachineFreeBagSlot(*m)) return host_.Notice(kMarioFullBag, 1300);
	if (index == 0) return PointsQuestion(kMarioConfirmBox, {});
	// Any other index is dropped. The mode is the index plus one, the numbering OfferPlayAgain
	// uses to offer the same way of paying again.
	if (index != 1 && index != 2) return;
	const std::uint16_t item = index == 1 ? kTokenItem : kTokenItem2;
	const std::uint8_t mode = index == 1 ? 2 : 3;
	m->Ask(kMarioConfirmBox,
	    "Tokens:" + std::to_string(m->CountBagItem(item)) + "pcs \rTokens per game:" + std::to_string(TokenPrice())
	        + "Points\nContinue?",
	    OnMario([item, mode](TSportMario &g) { g.PayWithToken(item, mode); }));
}

void TSportMario::OfferPlayAgain()
{
	MachineHost *m = MachineHostOf();
	if (GameNumber == 11 || PayMode == 1) return PointsQuestion(kMarioAskBox, "again");
	if (PayMode != 2 && PayMode != 3) return;
	const std::uint16_t item = PayMode == 2 ? kTokenItem : kTokenItem2;
	const std::uint8_t mode = PayMode;
	m->Ask(kMarioAskBox,
	    "Tokens:" + std::to_string(m->CountBagItem(item)) + "pcs \rPlay again?Tokens req."
	        + std::to_string(TokenPrice()) + "pcs ",
	    OnMario([item, mode](TSportMario &g) { g.PayWithToken(item, mode); }));
}

void TSportMario::ExitClick()
{
	MachineHost *m = MachineHostOf();
	// Three cases: with nothing paid the game is left at once; paid but not yet requested, the
	// player is asked first; requested and not finished, the press does nothing until PlayDone.
	if (!Paid && !PlayDone) return Quit();
	if (!Requested)
		m->Ask(kMarioAskBox, "Want to leave?\n\"No points loss\"", OnMario([](TSportMario &g) { g.Quit(); }));
	if (PlayDone) Quit();
}

void TSportMario::HandleStatus(std::uint8_t status)
{
	if (status != 2) return;
	// With Paid cleared, the next Start press asks for payment again. Requested may stay set,
	// since StartClick looks at it only while Paid.
	Paid = false;
	MachineHostOf()->NoticeNow("Insufficient points!", 1300);
}

std::optional<bool> TSportMario::TakeReels(std::span<const std::uint8_t> result)
{
	// A prize the machine does not have: the whole result is ignored and the play stays
	// asked, as it was.
	if (!result.empty() && result[0] > 10) return std::nullopt;
	std::uint8_t prize = 0;
	if (!result.empty()) prize = result[0];
	// The stop positions are read in turn; a missing one or one past 8 ends the reading,
	// so nothing after it is read either.
	int reel = 1;
	// Bytes { 3, 2, 5, 9, 1 } set Targets[1] to 8 and Targets[2] to 10, then 9 ends the loop.
	// Targets[3] keeps its value, 0 after ResetRound, and the result is false, so TakeResult
	// ignores the kind byte.
	for (; reel <= 3; ++reel) {
		const auto at = static_cast<std::size_t>(reel);
		if (at >= result.size() || result[at] > 8) break;
		Targets[at] = MarioReelStop(reel, result[at]);
	}
	const bool allStops = reel > 3;
	const MachineHost *m = MachineHostOf();
	const std::string name = m->ItemName(PrizeOf(prize));
	// The closing bracket is added after the cut, so a long name can't push it off.
	ResultText = MachineCut("Redeem : [ " + name, 30) + " ]";
	Spinning = ResultPending = true;
	return allStops;
}

void TSportMario::TakeFullResult(std::span<const std::uint8_t> result)
{
	// A result cut short after its status keeps prize index 0: no overlay.
	if (TakeReels(result)) FullWin = !result.empty() && result[0] != 0;
}

void TSportMario::TakeResult(std::span<const std::uint8_t> result)
{
	// The result kind follows the three stops: a reading ended before it keeps kind 0.
	if (const std::optional<bool> allStops = TakeReels(result))
		LineWin = *allStops && result.size() > 4 && result[4] == 1;
}

TMarioForm::TMarioForm(std::uint8_t game)
    : GameNumber(game)
{
	ClassText = game == 12 ? "TMarioSecForm" : game == 14 ? "TMarioThirdForm" : "TMarioForm";
	Visible = false;
	Setup("", 230, 30, 800, 600);
	ExitButton = new TJarvo_FixedButton(this);
	ExitButton->Setup("Hunting_Exit_Btn", 700, 573, 57, 26, true, 0, 0, 57, 26);
	ExitButton->SetHint("Close");
	ExitButton->OnMouseDown = [] {
		if (TSportMario *g = RunningMario()) g->ExitClick();
	};
	SportFindPic(*SportHostOf(), "Mario_Start");
	StartButton = new TJarvo_FixedButton(this);
	StartButton->Setup("Mario_Start", 683, 409, 84, 84, true, 0, 0, 84, 84);
	StartButton->SetHint("Start");
	StartButton->OnMouseDown = [] {
		if (TSportMario *g = RunningMario()) g->StartClick();
	};
	MachineHost *m = MachineHostOf();
	SportHost *host = SportHostOf();
	for (int i = 1; i <= 10; ++i) {
		auto *b = new TJarvo_FixedButton(this);
		PrizeButtons[static_cast<std::size_t>(i)] = b;
		// The same choice as PrizeOf, made here because the window has no game object to ask. Both
		// must use the same tables, or the hints won't match the pictures.
		const std::uint16_t item = game == 12 ? MarioSecPrizeItems[static_cast<std::size_t>(i)]
		    : game == 14                      ? MarioThirdPrizeItems[static_cast<std::size_t>(i)]
		                                      : MarioPrizeItems[static_cast<std::size_t>(i)];
		// The button of an unknown item stays in the array, without place, picture or hint.
		if (!m->ItemKnown(item)) continue;
		const MarioSlot at = MarioPlace(i);
		const std::int32_t pic = m->ItemPic(item);
		b->Setup(std::to_string(item), at.X, at.Y + 24, host->PicWidth(pic), host->PicHeight(pic));
		b->PicIndex = pic;
		// For game 12 the hint shows twice the item's grade, so grade 3 reads as 6.
		b->SetHint(game == 12 ? m->ItemName(item) + ": put in equip to increase stats"
		            + std::to_string(2 * m->ItemGrade(item)) + "Stat Point"
		                      : m->ItemHint(item));
	}
}

TMarioSecForm::TMarioSecForm()
    : TMarioForm(12)
{
}

TMarioThirdForm::TMarioThirdForm()
    : TMarioForm(14)
{
}

void RegisterMarioGames(SportRegistry &games)
{
	for (const std::uint8_t game : { std::uint8_t { 11 }, std::uint8_t { 12 }, std::uint8_t { 14 } }) {
		SportRow row;
		// The lambdas copy the game number, since they are called long after the loop variable is
		// gone.
		row.create = [game](const SportStart &) -> std::unique_ptr<TBaseSport> {
			if (game == 12) return std::make_unique<TSportMarioSec>();
			if (game == 14) return std::make_unique<TSportMarioThird>();
			return std::make_unique<TSportMario>();
		};
		// Runs ResetRound on the new game, which also loads its prize pictures and names.
		row.setup = [](TBaseSport &g, const SportStart &) { static_cast<TSportMario &>(g).ResetRound(); };
		row.stopsMusic = true;
		row.hiddenAtEnd = { std::string(MarioWindow(game)) };
		row.startButton = [game](TBaseSport &) {
			SportHostOf()->ShowWindow(MarioWindow(game));
		};
		row.leave = SportCall(&TSportMario::Quit);
		row.startLayout = SportFixedLayout(SportWideButtonsLayout("Mario_Exp_Form", 475));
		row.startTexts = SportFixedTexts({ { .Full = game == 11 ? "25"
		        : game == 12                                    ? "100"
		                                                        : "5",
		    .X = 390,
		    .Y = 119,
		    .Colour = kSportBlue } });
		// Copies the handler, so row.leave has to be set first.
		row.exit = row.leave;
		// Brings the window back whenever neither it nor the start window is visible, so hiding it
		// is not enough to end the game.
		row.update = SportCall(&TSportMario::KeepWindowShown);
		row.draw = SportCall(&TSportMario::Draw);
		row.drawOver = SportCall(&TSportMario::DrawPrizeNames);
		row.describe = [](const TBaseSport &g) {
			const auto &s = static_cast<const TSportMario &>(g);
			return "paid " + std::to_string(s.Paid ? 1 : 0) + " requested " + std::to_string(s.Requested ? 1 : 0)
			    + " stage " + std::to_string(s.Stage) + " reels " + std::to_string(s.ReelUp.Frame) + ","
			    + std::to_string(s.ReelMid.Frame) + "," + std::to_string(s.ReelLow.Frame) + " line "
			    + std::to_string(s.LineWin ? 1 : 0) + " done "
			    + std::to_string(s.PlayDone ? 1 : 0) + " result " + s.ResultText;
		};
		games.Register(game, std::move(row));
	}
}

} // namespace orvel
