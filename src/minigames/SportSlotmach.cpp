// The slot machines.
#include "minigames/SportSlotmach.h"

#include <string>
#include <utility>

#include "minigames/Fivra_MiniGame.h"
#include "minigames/MachineHost.h"
#include "minigames/MachinePrizes.h"
#include "minigames/SportArcade.h"
#include "minigames/TSportManage.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

namespace {

// Plays one slot-machine round as request, answer and animation. Play checks for storage room and
// sends the request, ReceiveResult turns the answer into reel targets and sets Spinning, and Draw
// then moves everything on through RunReels, so without drawing no reel stops and no prize is
// named. Game 19 puts a payment question before the request and needs a further Play once it is
// confirmed. Star and token modes live in the window TrunEggForm, which may be null and is tested
// before use. Announced keeps RunReels and Exit from naming the same prize twice.
constexpr std::string_view kSlotWindow = "TrunEggForm";
constexpr std::string_view kSlotStart = "Fivra_GameStartForm";
constexpr std::string_view kSlotExplain = "Fivra_GameExplain";
constexpr std::int32_t kReelX[3] = { 129, 306, 485 };
constexpr std::int32_t kReelY = 410, kSymbolHeight = 122, kReelWidth = 127;

struct SlotPlace {
	std::int32_t X, Y;
};

// Rows run from 1 to 10 down two columns of five: row 7 is in the right column at x 489 with ys[(7
// - 1) % 5] = ys[1] = 167. Row 0 would index ys[-1], so callers must pass 1 or more.
SlotPlace PrizePlace(int row)
{
	constexpr std::int32_t ys[5] = { 112, 167, 222, 277, 332 };
	return { row <= 5 ? 275 : 489, ys[(row - 1) % 5] };
}

void ShowExplainExit(bool visible)
{
	if (Fivra_GameExplain != nullptr && Fivra_GameExplain->ExitButton != nullptr)
		Fivra_GameExplain->ExitButton->Visible = visible;
}

// The dialog callbacks look the game up again through this when they are clicked, instead of
// holding a pointer to it, and do nothing when it yields null.
TSlotmach3Game *RunningSlot3() { return SportManage != nullptr ? SportManage->GameAs<TSlotmach3Game>(19) : nullptr; }

std::uint8_t TokenMode() { return TrunEggForm != nullptr ? TrunEggForm->TokenMode : 0; }
std::uint8_t StarMode() { return TrunEggForm != nullptr ? TrunEggForm->StarMode : 0; }

} // namespace

// The host is dereferenced in the initialiser list, so it must exist before a machine is created.
TSlotmachGame::TSlotmachGame(std::uint8_t game)
    : GameNumber(game)
    , host_(*SportHostOf())
{
	SpinStart = StepTime = host_.Now();
	BackPic = game == 10 ? SportFindJpgPicOrFile(host_, "SlotmachBG") : SportFindJpgPic(host_, "SlotmachBG");
	const bool third = game == 19;
	ButtonPic = third || game == 8 ? SportFindArchivePic(host_, "SlotmachBtnBG") : SportFindPic(host_, "SlotmachBtnBG");
	ReelPic = third ? SportFindArchivePic(host_, "SlotmachRing") : SportFindPic(host_, "SlotmachRing");
	HighlightPic = SportFindArchivePic(host_, "SlotmachItemT");
	StarBgPic = SportFindArchivePic(host_, "SlotmatchStarBG");
	StarAskPic = SportFindArchivePic(host_, "SlotmatchStarAsk");
	StarUsePic = SportFindArchivePic(host_, "SlotmatchStarUse");
	// Game 19 has no coin or price pictures; their members stay at -1, and Draw leaves them out
	// for it.
	if (!third) {
		CoinBgPic = SportFindArchivePic(host_, "CoinBG");
		CoinAskPic = SportFindArchivePic(host_, "CoinAsk");
		CoinUsePic = SportFindArchivePic(host_, "CoinUse");
		// GamePoint3 serves twice: it is the full price on game 10 and the half price on game 8.
		PricePic = host_.FindPic(game == 10 ? "GamePoint3" : "GamePoint5");
		HalfPricePic = host_.FindPic(game == 10 ? "GamePoint2" : "GamePoint3");
	}
	TextStripPic = SportFindPic(host_, "SlotmachText");
	// The machine's own music starts with the first play.
	SportStopMusicAfterPause(host_);
	host_.PrepareExplainWindow(game);
	if (TrunEggForm != nullptr) TrunEggForm->ArrangeForGame(game);
	host_.SetCursorKind(0);
}

TSlotmachGame::~TSlotmachGame() = default;

TSlotmach2Game::TSlotmach2Game()
    : TSlotmachGame(10)
{
}

TSlotmach3Game::TSlotmach3Game()
    : TSlotmachGame(19)
{
}

// Entry 0 is valid and stands for the consolation item; 1 to 10 are the prizes on show. Anything
// else gives item 0.
std::uint16_t TSlotmachGame::PrizeOf(int entry) const
{
	if (entry < 0 || entry > 10) return 0;
	const auto i = static_cast<std::size_t>(entry);
	return GameNumber == 8 ? MarioSecPrizeItems[i] : GameNumber == 10 ? MarioPrizeItems[i] : kSlotPrizes19[i];
}

void TSlotmachGame::Draw()
{
	MachineHost *m = MachineHostOf();
	const bool third = GameNumber == 19;
	if (Started != 0 && MusicStarted == 0) {
		MusicStarted = 1;
		SportMusicAfterPause(host_);
	}
	host_.DrawJpgPic(BackPic, third ? 70 : -121, third ? 25 : -91);
	for (int row = 1; row <= 10; ++row) {
		const SlotPlace at = PrizePlace(row);
		host_.DrawPic(m->ItemPic(PrizeOf(row)), at.X, at.Y);
	}
	for (std::size_t i = 0; i < 3; ++i)
		DrawReel(i);
	// The "ask" picture shows only while the reels stand still, but the "use" picture stays
	// through the spin because the mode is still on.
	if (Started != 0 && TrunEggForm != nullptr && TrunEggForm->HasStarItem()) {
		if (StarMode() != 0)
			host_.DrawPic(StarUsePic, 690, 194);
		else if (Spinning == 0)
			host_.DrawPic(StarAskPic, 698, 194);
	}
	if (StarMode() != 0) host_.DrawPic(StarBgPic, 708, 129);
	if (!third) {
		if (Started != 0) {
			if (TokenMode() != 0)
				host_.DrawPic(CoinUsePic, 697, 99);
			else if (Spinning == 0 && TrunEggForm != nullptr && TrunEggForm->HasEnoughTokens())
				host_.DrawPic(CoinAskPic, 705, 99);
		}
		if (TokenMode() != 0) host_.DrawPic(CoinBgPic, 716, 33);
	}
	// Runs after the static picture, because it draws the turning reels and the prize highlight
	// over it. It may also end the spin, so the Spinning tests further down see the new state.
	RunReels();
	if (TrunEggForm != nullptr) TrunEggForm->Refresh();
	// Game 19 ends here: it shows neither price nor balance on the machine.
	if (third) return DrawTextStrip();
	// The slot machines' own half-price flag has no notice that sets it; the all-minigames one does.
	const bool half = (host_.HalfPriceFlags() & kHalfPriceMiniGames) != 0;
	// Only game 10's half price has a place of its own; game 8's half price shares the position of
	// the full price.
	if (GameNumber == 10 && half)
		host_.DrawPicRect(HalfPricePic, 421, 562, { 0, 0, 34, 30 }, true);
	else
		host_.DrawPicRect(half ? HalfPricePic : PricePic, 441, 557, { 0, 0, 34, 30 }, true);
	if (GameNumber == 10) DrawTextStrip();
	m->DrawText(572, 564, std::to_string(m->PointBalance()), 24, 100, 0, kSportYellow, 2);
	if (GameNumber == 8) DrawTextStrip();
	if (GameNumber == 10) ShowExplainExit(Spinning == 0);
}

// The strip holds the symbols one below the other, counted from 1: symbol 3 is cut from y 244 to
// 366.
void TSlotmachGame::DrawReel(std::size_t reel)
{
	host_.DrawPicRect(ReelPic, kReelX[reel], kReelY,
	    { 0, kSymbolHeight * (ReelSymbol[reel] - 1), kReelWidth, kSymbolHeight * ReelSymbol[reel] }, true);
}

// While the reels turn, the strip slides down one pixel per 10 ms and loses as much at its lower
// end. After 500 ms it is drawn at y 93 without its last 50 pixels, and once the offset reaches
// its height nothing is drawn. StripStart 0 means that no slide has begun.
void TSlotmachGame::DrawTextStrip()
{
	const std::int32_t w = host_.PicWidth(TextStripPic), h = host_.PicHeight(TextStripPic);
	if (Spinning == 0) {
		StripStart = 0;
		host_.DrawPic(TextStripPic, 235, 43);
		return;
	}
	if (StripStart == 0) StripStart = host_.Now();
	const auto offset = static_cast<std::int32_t>((host_.Now() - StripStart) / 10);
	if (offset < h) host_.DrawPicRect(TextStripPic, 235, 43 + offset, { 0, 0, w, h - offset }, true);
}

// Room is checked before anything is sent, counting bag slots and extra entries together. The
// price is not checked here; a refusal comes back as operation 2.
void TSlotmachGame::Play()
{
	MachineHost *m = MachineHostOf();
	if (m->FreeBagSlots() + m->FreeExtraEntries() == 0) return host_.Notice("Insufficient storage space.", 1000);
	if (GameNumber == 10) {
		ShowExplainExit(false);
		Announced = 0;
	}
	if (Spinning != 0) return host_.Notice("Game is on?", 2000);
	Announced = 0;
	RequestPlay();
}

void TSlotmachGame::RequestPlay()
{
	SpinSoundDue = 0;
	// The stop times count from the request, not from the answer. If the answer takes 2000 ms, the
	// first reel's 1800 ms are already over and it stops as soon as it shows its symbol.
	SpinStart = StepTime = host_.Now();
	HighlightFrame = 1;
	ReelInterval = { 50, 50, 50 };
	ReelStopped = {};
	// 2 pays with tokens, 1 with points. It is set before the request goes out, since
	// RequestPayMode reports this field.
	PayMode = TokenMode() != 0 ? 2 : 1;
	host_.Send(71, GameNumber, 0);
}

// Spinning is set only by a valid answer, so until then the reels stand still.
void TSlotmachGame::ReceiveResult(std::uint8_t operation, std::uint8_t prize, std::uint8_t reel1, std::uint8_t reel2,
    std::uint8_t reel3, std::uint8_t count)
{
	if (operation == 2) {
		host_.Notice("Insufficient points!", 1000);
		Announced = 1;
		ReelStopped = { 1, 1, 1 };
		Spinning = 0;
		return;
	}
	if (operation != 1) return;
	// A reel stops only when its symbol equals the target, and symbols cycle through 1 to 16. A
	// target outside that range would never match and the reel would turn for ever.
	const auto symbol = [](std::uint8_t s) { return s >= 1 && s <= 16; };
	// A prize or symbol the machine does not have ends the play unnamed; the reels stay.
	if (prize > 10 || !symbol(reel1) || !symbol(reel2) || !symbol(reel3)) {
		Announced = 1;
		ReelStopped = { 1, 1, 1 };
		return;
	}
	// Prize 0 is the consolation: it has an item but leaves PrizeWon at 0, so no row flashes for
	// it.
	PrizeIndex = prize;
	PrizeItem = PrizeOf(prize);
	PrizeWon = prize != 0 ? 1 : 0;
	Flashing = 0;
	ReelTarget = { reel1, reel2, reel3 };
	PrizeCount = GameNumber == 19 ? 0 : count;
	Spinning = 1;
	host_.Send(34, 1, 0);
	host_.PlaySound("sound\\wav9916.wav");
	// Leaves the turning sound to the first RunReels pass, which also hides the star and coin
	// buttons.
	SpinSoundDue = 1;
}

std::string TSlotmachGame::PrizeText(bool won) const
{
	const MachineHost *m = MachineHostOf();
	const bool extra = m->ExtraStoreFlag();
	const std::string name = m->ItemName(PrizeItem);
	const std::string end = "]" + std::string(kFullStop);
	if (GameNumber == 19) return std::string(extra ? "Added to Extra  [" : " got  [") + MachineCut(name, 14) + end;
	// A count appears only from 2 up: 3 gives "3pcs ", while 0 and 1 give nothing.
	const std::string c = PrizeCount > 1 ? std::to_string(PrizeCount) + "pcs " : std::string();
	if (!extra) return "Obtain " + c + " [" + name + end;
	if (won || GameNumber == 10) return "Added to Extra " + c + " [" + name + end;
	return "Extra store" + c + "Obtain " + " [" + name + end;
}

// PrizeText needs PrizeWon as the answer set it, so the flag is cleared only after the notice.
void TSlotmachGame::Announce(bool highlight)
{
	host_.Notice(PrizeText(PrizeWon != 0), 1000);
	host_.PlaySound("sound\\wav0152.wav");
	Announced = 1;
	if (PrizeWon != 0) {
		PrizeWon = 0;
		// Leaving names the prize without the highlight.
		if (highlight) {
			Flashing = 1;
			FlashStart = FlashTime = host_.Now();
		}
	}
}

void TSlotmachGame::RunReels()
{
	if (Spinning != 0) {
		if (SpinSoundDue != 0) {
			host_.PlaySound("sound\\wav9915.wav");
			SpinSoundDue = 0;
			if (TrunEggForm != nullptr) {
				TrunEggForm->StarButton->Visible = false;
				TrunEggForm->CoinButton->Visible = false;
			}
		}
		// The first interval times all three reels. At most one step is made per call, so a slow
		// frame delays the reels rather than making them skip symbols.
		if (host_.Now() - StepTime > ReelInterval[0]) {
			StepTime = host_.Now();
			// Wraps within 1 to 16: 15 becomes 16, and 16 % 16 + 1 is 1 again.
			for (std::size_t i = 0; i < 3; ++i)
				if (ReelStopped[i] == 0) ReelSymbol[i] = ReelSymbol[i] % 16 + 1;
		}
		// The turning reels are drawn again after the step, over the frame's first drawing.
		for (std::size_t i = 0; i < 3; ++i) {
			if (ReelStopped[i] != 0) continue;
			DrawReel(i);
			// Past its earliest stop time a reel still turns until its target comes round. A full
			// turn is 16 steps of more than 50 ms, so this can add 800 ms or more to the 1800 ms
			// of the first reel.
			if (host_.Now() - SpinStart > kStopTimes[i] && ReelSymbol[i] == ReelTarget[i]) {
				ReelStopped[i] = 1;
				if (i == 2) host_.StopEffects();
			}
		}
	}
	// The test of Spinning matters: a refused or invalid answer also marks all reels as stopped,
	// but must not name a prize.
	if (Spinning != 0 && ReelStopped[0] != 0 && ReelStopped[1] != 0 && ReelStopped[2] != 0) {
		if (Announced == 0) {
			Announce(true);
			if (TrunEggForm != nullptr) {
				// A star lasts for one play, while token mode stays on as long as the tokens
				// suffice for another.
				TrunEggForm->StarMode = 0;
				if (GameNumber != 19 && !TrunEggForm->HasEnoughTokens()) TrunEggForm->TokenMode = 0;
			}
			MachineHostOf()->ReportAnnounceItemUsed();
			PrizeCount = 0;
		}
		// Must be cleared before Refresh, which leaves the star and coin buttons as they are while
		// the machine reports itself busy.
		Spinning = 0;
		if (TrunEggForm != nullptr) TrunEggForm->Refresh();
	}
	if (Flashing == 0) return;
	// The highlight flashes for 2400 ms, changing between its two pictures after each 150 ms.
	// There is no return here, so it is still drawn in the frame that ends it.
	if (host_.Now() - FlashStart > 2400) Flashing = 0;
	if (host_.Now() - FlashTime > 150) {
		HighlightFrame = HighlightFrame % 2 + 1;
		FlashTime = host_.Now();
	}
	// PrizePlace cannot take row 0, the consolation.
	if (PrizeIndex >= 1 && PrizeIndex <= 10) {
		const SlotPlace at = PrizePlace(PrizeIndex);
		host_.DrawPicRect(
		    HighlightPic, at.X - 165, at.Y - 3, { 0, 40 * (HighlightFrame - 1), 202, 40 * HighlightFrame }, true);
	}
}

void TSlotmachGame::Exit(std::uint8_t result)
{
	// Until the server ends the game the windows come back each frame, and a second leave
	// sends the result again.
	const MachineHost *m = MachineHostOf();
	// Leaving in mid-spin still names the prize. A consolation has PrizeWon 0, so it is recognised
	// by its item having a name.
	if (Announced == 0 && (PrizeWon != 0 || (!m->ItemName(PrizeItem).empty()))) {
		Announce(false);
		MachineHostOf()->ReportAnnounceItemUsed();
	}
	PrizeCount = 0;
	MusicStarted = 0;
	// The callback captures nothing and fetches the host when it runs, so it does not depend on
	// this game still existing.
	host_.After(kSportPauseMs, [] {
		SportHostOf()->StopEffects();
	});
	SportResultAfterPause(
	    host_, result, { std::string(kSlotStart), std::string(kSlotWindow), std::string(kSlotExplain) });
}

// Takes two calls: the first opens the payment question, and PaymentOk merely sets Confirmed, so
// the request goes out with the next call. Confirmed is used up by it, and each play has to be
// confirmed anew.
void TSlotmach3Game::Play()
{
	MachineHost *m = MachineHostOf();
	if (m->FreeBagSlots() + m->FreeExtraEntries() == 0) return host_.Notice("Insufficient storage space.", 1000);
	if (Confirmed == 0) return AskPayment();
	Announced = 0;
	if (Spinning != 0) return;
	Confirmed = 0;
	// From now on AskPayment skips the choice box and goes by PayMode, until PaymentCancel sets
	// this again.
	AskHowToPay = 0;
	RequestPlay();
}

void TSlotmach3Game::AskPoints(std::string_view box, bool keepMode)
{
	MachineHost *m = MachineHostOf();
	ShowExplainExit(false);
	m->AskOrCancel(
	    box, "Points:" + std::to_string(Points) + "\rPoints required: 110pts\rWant to play?",
	    [] {
		    if (TSlotmach3Game *g = RunningSlot3()) g->PaymentOk();
	    },
	    [] {
		    if (TSlotmach3Game *g = RunningSlot3()) g->PaymentCancel();
	    },
	    false, // the points question alone leaves the machine's buttons live
	    keepMode);
}

void TSlotmach3Game::AskTokens()
{
	MachineHost *m = MachineHostOf();
	ShowExplainExit(false);
	m->AskOrCancel(
	    "Jarvo_TalkMsgFormPlus24",
	    "Tokens:" + std::to_string(m->CountBagItem(kTokenItem)) + "pcs \rTokens required: 110Points\nContinue?",
	    [] {
		    if (TSlotmach3Game *g = RunningSlot3()) g->PaymentOk();
	    },
	    [] {
		    if (TSlotmach3Game *g = RunningSlot3()) g->PaymentCancel();
	    },
	    true, false);
}

// The order of the tests decides: no tokens leaves only points, then comes the choice if it is
// wanted, and last the question for the current PayMode.
void TSlotmach3Game::AskPayment()
{
	MachineHost *m = MachineHostOf();
	if (MachineTokens(*m) == 0) {
		PayMode = 1;
		// Without tokens the question comes in the choice box, its hide-UI mode as it is.
		return AskPoints("Jarvo_TalkMsgFormPlus18", true);
	}
	if (AskHowToPay != 0) {
		m->Choose(
		    "Jarvo_TalkMsgFormPlus18", "How do you want to play?", "Points\r\nToken",
		    [](int row) {
			    if (TSlotmach3Game *g = RunningSlot3()) g->ConfirmPayment(row);
		    },
		    [] {
			    if (TSlotmach3Game *g = RunningSlot3()) g->PaymentCancel();
		    });
		return;
	}
	if (PayMode == 2) return AskTokens();
	PayMode = 1;
	AskPoints("Jarvo_TalkMsgFormPlus24");
}

void TSlotmach3Game::ConfirmPayment(int row)
{
	// Rows follow the order of the list given to Choose, "Points" then "Token". Another row
	// changes nothing.
	if (row == 0) {
		PayMode = 1;
		AskPoints("Jarvo_TalkMsgFormPlus24");
	} else if (row == 1) {
		PayMode = 2;
		AskTokens();
	}
}

// A failed check acts like a cancel, so the next play offers the choice of payment again. Points
// starts at -1, which also fails until a balance has been stored.
bool TSlotmach3Game::CheckPayment()
{
	const MachineHost *m = MachineHostOf();
	if (PayMode == 1 && Points < 10) {
		host_.Notice("Insufficient points!", 800);
		PaymentCancel();
		return false;
	}
	if (PayMode == 2 && (m->CountBagItem(kTokenItem) < 10)) {
		host_.Notice("Not enough token", 800);
		PaymentCancel();
		return false;
	}
	return true;
}

void TSlotmach3Game::PaymentOk()
{
	// Undoes the hiding done by AskPoints and AskTokens; both answers to the question must do
	// this.
	ShowExplainExit(true);
	if (CheckPayment()) Confirmed = 1;
}

void TSlotmach3Game::PaymentCancel()
{
	ShowExplainExit(true);
	AskHowToPay = 1;
}

namespace {

// The price printed on the machine's explanation.
SportStartText SlotmachPrice(std::uint8_t game)
{
	// Game 19 has one fixed price, without a half-price text.
	if (game == 19) return { .Full = "10", .X = 358, .Y = 139, .Colour = kSportBlue };
	return { .Full = game == 8 ? "5" : "3",
		.Half = game == 8 ? "3" : "2",
		.HalfWhen = kHalfPriceMiniGames,
		.X = 150,
		.Y = 90,
		.WindowRelative = true,
		.Colour = kSportWhite,
		.Colour2 = kSportBlue,
		.Style = 2 };
}

} // namespace

void RegisterSlotmachGames(SportRegistry &games)
{
	for (const std::uint8_t game : { std::uint8_t { 8 }, std::uint8_t { 10 }, std::uint8_t { 19 } }) {
		SportRow row;
		// The game number is captured by value because the row outlives this loop pass.
		row.create = [game](const SportStart &) -> std::unique_ptr<TBaseSport> {
			if (game == 10) return std::make_unique<TSlotmach2Game>();
			if (game == 19) return std::make_unique<TSlotmach3Game>();
			return std::make_unique<TSlotmachGame>();
		};
		row.hiddenAtEnd = { std::string(kSlotWindow) };
		row.startButton = SportCall(&TPrizeMachine::Start);
		// The cast holds because create makes nothing but TSlotmachGame and classes derived from
		// it.
		row.leave = [](TBaseSport &g) { static_cast<TSlotmachGame &>(g).Exit(0); };
		row.startLayout = SportFixedLayout(game == 19 ? SportWideButtonsLayout("Slotmach_Exp_Form", 458)
		                                              : SportCentredLayout("Slotmach_Exp_Form", 23));
		row.startTexts = SportFixedTexts({ SlotmachPrice(game) });
		row.exitButton = SportExitButton { "MiniGame_Exit_Btn", 720, 520 };
		// The exit button and the leave take the same path and both give result 0.
		row.exit = row.leave;
		row.update = SportCall(&TPrizeMachine::Update);
		row.draw = SportCall(&TSlotmachGame::Draw);
		row.describe = [](const TBaseSport &g) {
			const auto &s = static_cast<const TSlotmachGame &>(g);
			return "started " + std::to_string(s.Started) + " pay " + std::to_string(s.PayMode) + " spinning "
			    + std::to_string(s.Spinning) + " reels " + std::to_string(s.ReelSymbol[0]) + ","
			    + std::to_string(s.ReelSymbol[1]) + "," + std::to_string(s.ReelSymbol[2]) + " prize "
			    + std::to_string(s.PrizeItem) + " announced " + std::to_string(s.Announced);
		};
		games.Register(game, std::move(row));
	}
}

} // namespace orvel
