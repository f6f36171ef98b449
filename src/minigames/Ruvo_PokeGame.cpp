// The card pairs game and its window.
#include "minigames/Ruvo_PokeGame.h"

#include <memory>
#include <string_view>
#include <utility>

#include "minigames/ServerGameHost.h"
#include "minigames/TSportManage.h"
#include "net/BodyReader.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "ui/UiServices.h"

namespace orvel {

// Runs a card-matching hand as a state machine fed by server messages, window presses and a
// per-frame update. A click leads through the payment questions to a paid start, then cards are
// dealt, and each card press sends a request whose answer names the face. The second and fourth
// answers are judged in pairs; the update step then deals again, turns the cards back or ends the
// hand. The game object holds timing and payment, the window holds card faces, stage and buttons,
// and both share the dealt count. Waiting, Flipping and ShowingResult together keep a new press
// out while an earlier one is unsettled.
TPokeForm *PokeForm = nullptr;
std::uint8_t PokeDealtCount = 8;

namespace poke {

namespace {

constexpr std::uint8_t kPokeGame = 16;
constexpr std::uint8_t kPokeKind = 57, kPokeSub = 9, kPayKind = 71, kPaySub = 16, kPointsKind = 34;
constexpr std::string_view kPokeWindow = "PokeForm";
constexpr std::string_view kPokeStart = "Fivra_GameStartForm";
constexpr std::int32_t kPokeNoticeMs = 1300;
constexpr std::int32_t kPokeCardW = 160, kPokeCardH = 230;
// The offset is taken from both sides of a 160-wide card: at 0 it is 160 wide, at 75 it is 10, and
// at 150 the right edge lies left of the left edge, so Draw leaves the card out.
constexpr std::uint8_t kPokeFullFlip = 150, kPokeFlipStep = 75;
constexpr std::string_view kPokeMusic = "sound\\BGM0019.wav";
constexpr std::string_view kPokeFreeCellsText = "Clear at least 2 inv cells to get rewards!";
// "After the game's result is judged:", a line break, "consolation prize:" and "[ ".
constexpr std::string_view kPokePrizePrefix
    = "\xB9\x43\xC0\xB8\xA7\x50\xA9\x77\xB5\xB2\xAA\x47\xAB\xE1\xA1\x47\x0D\xB1\x6F\xA6\x77\xBC\xA2\xBC\xFA\xA1\x47\x5B\x20";
// The prefix takes 29 of these bytes, which leaves 14 for the item name; the closing " ]" is not
// counted.
constexpr std::size_t kPokePrizeTextBytes = 43;

TJarvo_TalkMsgFormPlus *PokeDialogue()
{
	TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue;
	if (box != nullptr) box->SetHideUI(false);
	return box;
}

bool PokeStartWindowShown()
{
	const SportHost *host = SportHostOf();
	return host->WindowVisible(kPokeStart);
}

} // namespace

// Adding i / 5 makes up for the step that i % 5 loses in the second row. Card 4 gives column 3, so
// X = 584 and Y = 35; card 5 gives 0 - 1 + 1 = 0, so X = 56 and Y = 281. It holds for 1..8 only:
// card 10 would land in column 1 of a third row.
CardPlace CardAt(int i) { return { ((i % 5) - 1 + i / 5) * 176 + 56, (i / 5) * 246 + 35 }; }

} // namespace poke

using namespace poke;

// Callbacks that may run later look the game up here again instead of keeping a pointer, and do
// nothing when the answer is null.
TPoke *RunningPoke() { return SportManage != nullptr ? SportManage->GameAs<TPoke>(kPokeGame) : nullptr; }

// The host must exist before a game is created, because its pointer is dereferenced to bind the
// reference.
TPoke::TPoke()
    : host_(*SportHostOf())
{
	if (PokeForm != nullptr) {
		PokeForm->SetCardsVisible(false);
		// The window is made before the game host is there: its exit picture, when the cache
		// lacks it, is registered from the picture file or the archives here, before it shows.
		if (PokeForm->ExitPic < 0) PokeForm->ExitPic = SportFindPic(host_, "Poke_Exit_Btn");
	}
	BackgroundPic = SportFindJpgPic(host_, "PokeGameBG");
	CardBackPic = SportFindArchivePic(host_, "PokeCardBack");
	for (int v = 1; v <= 13; ++v)
		FacePics[static_cast<std::size_t>(v)] = SportFindArchivePic(host_, "PokeCard_" + std::to_string(v));
	MatchPic = SportFindArchivePic(host_, "Icon_Currect_1");
	MissPic = SportFindArchivePic(host_, "Icon_Miss_1");
	PointsPic = SportFindArchivePic(host_, "Icon_DigHole_NowPoint");
	PromptPic = SportFindPic(host_, "Poke_Text_Tc");
	PokeDealtCount = 8;
	host_.Send(kPointsKind, 1, 0);
}

TPoke::~TPoke()
{
	SportHostOf()->HideWindow(kPokeWindow);
}

// Leaves Dealing, ShowingResult, PayMode and the picked values alone. Callers that start a hand
// must set Running, Dealing and Waiting after this call, since it clears two of them.
void TPoke::Reset()
{
	FrameCount = 0;
	Running = Waiting = 0;
	if (PokeForm != nullptr) {
		PokeForm->CardValues = {};
		PokeForm->Stage = 0;
	}
	PokeDealtCount = 0;
}

std::int32_t TPoke::Price() const { return (host_.HalfPriceFlags() & kHalfPriceMiniGames) != 0 ? 5 : 10; }

// Both token items count as one balance, so 6 of one and 4 of the other meet a price of 10.
std::int32_t TPoke::Tokens() const
{
	const ServerGameHost *h = ServerGameHostOf();
	return h->CountBagItem(kTokenItemA) + h->CountBagItem(kTokenItemB);
}

bool TPoke::HasTwoFreeCells() const
{
	const ServerGameHost *h = ServerGameHostOf();
	return h->FreeBagCells() >= 2;
}

// PromptMoved takes the prompt out of the centre for good; from then on Draw shows it at the lower
// left, and only after a hand has been judged.
void TPoke::MouseDown(std::uint8_t Button, std::uint8_t, std::int32_t, std::int32_t)
{
	if (PokeStartWindowShown() || Running != 0 || Dealing != 0 || Button != kSportLeftButton) return;
	PromptMoved = 1;
	AskHowToPlay();
}

// Asks for the balance but does not wait for it, so the text shows the Points held at this moment.
// With enough tokens the player picks a payment first and the bag check follows in ChoosePayment;
// otherwise the check is made here and only points are offered.
void TPoke::AskHowToPlay()
{
	host_.Send(kPointsKind, 1, 0);
	const std::string pointsText = "Points:" + std::to_string(Points);
	TJarvo_TalkMsgFormPlus *box = PokeDialogue();
	if (Tokens() >= Price()) {
		if (box != nullptr) ServerGameHostOf()->SpeakAsPlayer(*box);
		if (box != nullptr)
			box->ShowChoices("How do you want to play?", "Points\rToken", [](std::int32_t index) {
				if (TPoke *g = RunningPoke()) g->ChoosePayment(index);
			}, [] { }, false);
		return;
	}
	if (!HasTwoFreeCells()) return host_.Notice(kPokeFreeCellsText, kPokeNoticeMs);
	if (box != nullptr)
		box->ShowMessage(pointsText + "\r" + "Price per game is " + std::to_string(Price()) + " Points! Continue?", false,
		    [] {
			    if (TPoke *g = RunningPoke()) g->PayWithPoints();
		    },
		    [] { });
}

void TPoke::ChoosePayment(std::int32_t Index)
{
	if (!HasTwoFreeCells()) return host_.Notice(kPokeFreeCellsText, kPokeNoticeMs);
	// The choice's own answer clears the box's buttons after this handler: the question
	// that follows is shown once that answer is done.
	host_.After(0, [Index] {
		if (TPoke *g = RunningPoke()) g->ConfirmPayment(Index);
	});
}

// Any index other than 0 or 1 asks nothing and starts nothing.
void TPoke::ConfirmPayment(std::int32_t Index)
{
	TJarvo_TalkMsgFormPlus *box = PokeDialogue();
	if (box == nullptr) return;
	if (Index == 0)
		box->ShowMessage("Points:" + std::to_string(Points) + "\r" + "Price per game is " + std::to_string(Price())
		        + " Points! Continue?",
		    false, [] {
			    if (TPoke *g = RunningPoke()) g->PayWithPoints();
		    },
		    [] { });
	else if (Index == 1)
		// The token text names 10 even at half price.
		box->ShowMessage("Tokens:" + std::to_string(Tokens()) + "pcs " + "\r" + "Price per game is " + "10"
		        + "Points\rContinue?",
		    false, [] {
			    if (TPoke *g = RunningPoke()) g->PayWithTokens();
		    },
		    [] { });
}

// Only sends the request; the hand begins when message 5 arrives in HandleGameMessage. Points
// starts at -1, so with no balance known yet the test fails and nothing is sent.
void TPoke::PayWithPoints()
{
	if (Points < Price()) return host_.Notice("Insufficient points!", kPokeNoticeMs);
	PayMode = 1;
	host_.Send(kPayKind, kPaySub, 0);
}

// Unlike payment by points, the hand starts here without waiting for an answer. Balance and bag
// space are tested again because either may have changed while the question was open.
void TPoke::PayWithTokens()
{
	if (Tokens() < Price()) return host_.Notice("Not enough token", kPokeNoticeMs);
	if (!HasTwoFreeCells()) return host_.Notice(kPokeFreeCellsText, kPokeNoticeMs);
	// Must come before the flags below, as it would clear Running and Waiting again.
	Reset();
	PayMode = 2;
	Running = Dealing = Waiting = 1;
	host_.PlayMusic(kPokeMusic);
	host_.Send(kPayKind, kPaySub, 0);
}

void TPoke::HandleGameMessage(net::BodyReader &body)
{
	// The whole message is dropped when a field is missing or out of range.
	if (body.Length() < 3 || PokeForm == nullptr) return;
	TPokeForm &form = *PokeForm;
	const std::uint8_t op = body.U8(2);
	// One turned card: its place, its face and the stage reached. The range tests matter because
	// card and stage are used directly as array indexes.
	if (op == 3) {
		if (body.Length() < 6) return;
		const std::uint8_t card = body.U8(3), face = body.U8(4), stage = body.U8(5);
		if (card < 1 || card > kCards || face < 1 || face > 13 || stage > 4) return;
		form.CardValues[card] = face;
		form.Stage = stage;
		PickedValues[stage] = face;
		if (stage == 2 || stage == 4) {
			ShowingResult = 1;
			ResultTime = host_.Now();
			JudgePair(stage);
			if (stage == 4) form.SetCardsVisible(false);
		}
		// After the second card the press lock stays on; ResultStep lifts it on a miss, or
		// DealStep once the new cards are out.
		if (stage != 2) Waiting = 0;
		if (stage == 2) host_.Notice("Remain 1 time", kPokeNoticeMs);
	} else if (op == 4) {
		// Bytes 3 to 10 hold the faces of cards 1 to 8, so 11 bytes are needed. They are gathered
		// in a local array first, so a bad face in the middle leaves the window's values as they
		// were.
		if (body.Length() < 3 + kCards) return;
		std::array<std::uint8_t, kCards + 1> faces {};
		for (int i = 1; i <= kCards; ++i) {
			faces[static_cast<std::size_t>(i)] = body.U8(2 + static_cast<std::size_t>(i));
			if (faces[static_cast<std::size_t>(i)] < 1 || faces[static_cast<std::size_t>(i)] > 13) return;
		}
		// Draw shows a face only where the card's button is hidden, so hiding them all reveals the
		// whole hand.
		if (form.Stage == 4) form.SetCardsVisible(false);
		form.CardValues = faces;
	} else if (op == 5) {
		// The paid start: clears the last hand, then sets the flags that make Update deal and that
		// hold back presses until the deal is done.
		Reset();
		Running = Dealing = Waiting = 1;
		host_.PlayMusic(kPokeMusic);
		host_.Notice("Remain 2 times", kPokeNoticeMs);
	}
}

// Stage 2 compares slots 1 and 2, stage 4 slots 3 and 4. The slots are emptied afterwards; when
// the first one is 0, PairMatched keeps its earlier value.
void TPoke::JudgePair(std::uint8_t stage)
{
	const std::size_t a = stage == 2 ? 1 : 3;
	std::uint8_t &first = PickedValues[a], &second = PickedValues[a + 1];
	if (first != 0) PairMatched = first == second ? 1 : 0;
	first = second = 0;
	PlayResultSound = 1;
}

// Only the answer 2 has an effect: it takes back Running, so a click can ask for payment again.
void TPoke::HandlePayAnswer(net::BodyReader &body)
{
	if (body.Length() < 3) return;
	if (body.U8(2) == 2) {
		Running = 0;
		ShowSecondNotice("Insufficient points!", kPokeNoticeMs);
	}
}

std::string TPoke::PrizeText(std::string_view itemName)
{
	return std::string(kPokePrizePrefix) + CutBig5(itemName, kPokePrizeTextBytes - kPokePrizePrefix.size()) + " ]";
}

void TPoke::HandlePrize(net::BodyReader &body)
{
	if (body.Length() < 7) return;
	const std::uint8_t kind = body.U8(2);
	const std::int32_t item = body.I32(3);
	// An id past 16 bits names no item.
	if (item < 0 || item > 0xFFFF) return;
	const ServerGameHost *h = ServerGameHostOf();
	const std::string name = h->ItemName(static_cast<std::uint16_t>(item));
	// The prize is announced only to a player who left through LeaveAfterPair; other kinds are
	// dropped.
	if (kind != 4 || LeaveWithPrize != 1) return;
	ShowSecondNotice(PrizeText(name), 3500);
	host_.PlaySound("sound\\wav0152.wav");
	// The earlier Leave set this guard; without clearing it the call below would return at once.
	leaving_ = false;
	Leave();
}

// DealStep must see the counter already advanced: after Reset the first card falls on frame 5, not
// on frame 0.
void TPoke::Update()
{
	FrameCount = FrameCount > 10000 ? 0 : FrameCount + 1;
	if (Dealing == 1) DealStep();
	FlipStep();
	ResultStep();
}

// Deals one card each fifth frame. From a fresh Reset the eight cards come at frames 5 to 40, and
// frame 45 shows the buttons and frees the presses. Buttons and faces are cleared on every frame
// of the deal, so a face that arrives meanwhile does not stay.
void TPoke::DealStep()
{
	if (PokeForm == nullptr) return;
	PokeForm->SetCardsVisible(false);
	PokeForm->CardValues = {};
	if (FrameCount % 5 != 0) return;
	if (PokeDealtCount < kCards) {
		++PokeDealtCount;
		host_.PlaySound("Sound\\wav0154.wav");
	} else {
		PokeForm->SetCardsVisible(true);
		Dealing = Waiting = 0;
	}
}

// One press runs through six frames: offset 75, 150, the turn with its sound, 75, 0, and the end,
// where both flags drop. The offset has to be a multiple of the step, or the unsigned byte would
// wrap on the way down.
void TPoke::FlipStep()
{
	if (PokeForm == nullptr || PokeForm->Flipping != 1) return;
	TPokeForm &form = *PokeForm;
	if (form.FlipClosing == 0 && FlipOffset < kPokeFullFlip) {
		FlipOffset = static_cast<std::uint8_t>(FlipOffset + kPokeFlipStep);
	} else if (form.FlipClosing == 0) {
		form.FlipClosing = 1;
		host_.PlaySound("Sound\\wav0154.wav");
	} else if (FlipOffset > 0) {
		FlipOffset = static_cast<std::uint8_t>(FlipOffset - kPokeFlipStep);
	} else {
		form.Flipping = form.FlipClosing = 0;
	}
}

// A first pair that misses goes back to the player after 1 s. One that matches hides the buttons
// after 1 s, so the two faces stay in view, and deals again after 2 s. The second pair ends the
// hand after 2 s in either case and reports it with 4.
void TPoke::ResultStep()
{
	if (PokeForm == nullptr || ShowingResult != 1) return;
	TPokeForm &form = *PokeForm;
	const double since = host_.Now() - ResultTime;
	// Both tests of the first try run in one frame: a miss first seen after 2 s is still
	// turned face down and gives the cards back to the player.
	if (form.Stage == 2 && since > 1000) {
		if (PairMatched == 1) {
			form.SetCardsVisible(false);
		} else {
			form.SetCardsVisible(true);
			ShowingResult = 0;
			Waiting = 0;
		}
	}
	if (form.Stage == 2 && ShowingResult == 1 && since > 2000) {
		ShowingResult = 0;
		if (PairMatched == 1) {
			PokeDealtCount = 0;
			Dealing = Waiting = 1;
		} else {
			form.SetCardsVisible(true);
		}
	} else if (form.Stage == 4 && since > 2000) {
		ShowingResult = 0;
		Running = 0;
		form.Stage = 0;
		host_.Send(kPokeKind, kPokeSub, 4);
	}
}

void TPoke::Draw()
{
	host_.DrawJpgPic(BackgroundPic, 0, 0);
	const bool startShown = PokeStartWindowShown();
	if (Running == 0 && !startShown && PromptMoved == 0)
		host_.DrawPic(PromptPic, (800 - host_.PicWidth(PromptPic)) / 2, (600 - host_.PicHeight(PromptPic)) / 2);
	if (PointsPic != -1) {
		host_.DrawPicRect(PointsPic, 522, 550, { 0, 0, 147, 26 }, true);
		UiTextBox(596, 557, 0, 0, 0, 100, 24, std::to_string(Points));
	}
	const std::uint8_t stage = PokeForm != nullptr ? PokeForm->Stage : 0;
	// ResultTime stays 0 until a pair has been judged, which keeps this prompt away before the
	// first hand.
	if (host_.Now() - ResultTime > 2000 && stage == 0 && ShowingResult == 0 && Running == 0 && !startShown
	    && ResultTime != 0 && PromptMoved == 1)
		host_.DrawPic(PromptPic, 70, 520);
	if (startShown || CardBackPic == -1 || PokeDealtCount == 0 || PokeForm == nullptr) return;
	// The back is painted first and a known face over it. The chosen card uses the narrowed
	// rectangle for both, so back and face shrink and widen together.
	for (int i = 1; i <= PokeDealtCount && i <= kCards; ++i) {
		const CardPlace at = CardAt(i);
		const SportRect flip { at.X + FlipOffset, at.Y, at.X - FlipOffset + kPokeCardW, at.Y + kPokeCardH };
		const bool chosen = i == ChosenCard;
		if (chosen) {
			if (flip.Right > flip.Left) host_.StretchPic(CardBackPic, flip);
		} else {
			host_.DrawPic(CardBackPic, at.X, at.Y);
		}
		TJarvo_FixedButton *button = PokeForm->CardButtons[static_cast<std::size_t>(i)];
		const std::uint8_t v = PokeForm->CardValues[static_cast<std::size_t>(i)];
		// Slot 0 of FacePics has no picture, and a value of 0 means the face is unknown, so such a
		// card keeps its back.
		if (Dealing == 0 && PokeDealtCount == kCards && !button->Visible && v >= 1 && v <= 13) {
			const std::int32_t face = FacePics[v];
			if (!chosen)
				host_.DrawPic(face, at.X, at.Y);
			else if (flip.Right > flip.Left)
				host_.StretchPic(face, flip);
		}
		if (button->Visible && button->State == 1) host_.DrawPicPartAdd(CardBackPic, at.X, at.Y, { 0, 0, kPokeCardW, kPokeCardH }, 15);
	}
}

// The guard makes repeated calls harmless while the closing step is pending. That step captures
// nothing and asks for the host and manager anew, so it does not depend on this object still being
// there 50 ms later.
void TPoke::Leave()
{
	if (leaving_) return;
	leaving_ = true;
	Reset();
	host_.After(50, [] {
		SportHost *h = SportHostOf();
		h->StopMusic();
		if (SportManage != nullptr) SportManage->SendResult(0);
		h->HideWindow(kPokeStart);
		h->HideWindow(kPokeWindow);
		h->Send(kPokeKind, kPokeSub, 2);
	});
}

// The flag must be set for HandlePrize to accept the prize message that may follow.
void TPoke::LeaveAfterPair()
{
	LeaveWithPrize = 1;
	Leave();
}

std::string TPoke::Describe() const
{
	std::string line = "poke running " + std::to_string(Running) + " pay " + std::to_string(PayMode) + " points "
	    + std::to_string(Points) + " dealt " + std::to_string(PokeDealtCount);
	if (PokeForm != nullptr) {
		line += " stage " + std::to_string(PokeForm->Stage) + " faces";
		for (int i = 1; i <= kCards; ++i)
			line += " " + std::to_string(PokeForm->CardValues[static_cast<std::size_t>(i)]);
	}
	if (ShowingResult != 0) line += PairMatched == 1 ? " match" : " miss";
	return line;
}

TPokeForm::TPokeForm()
{
	ClassText = "TPokeForm";
	Visible = false;
	Setup("", 230, 30, 832, 640, true, 0, 0, 223, 223);
	SetBorder(75, 90, 53, 80);
	ExitPic = UiPicIndex("Poke_Exit_Btn");
	ExitButton = new TJarvo_FixedButton(this);
	ExitButton->Setup("Poke_Exit_Btn", 696, 597, 93, 49, true, 0, 0, 93, 49);
	ExitButton->SetHint("Close");
	ExitButton->Tag = 6;
	ExitButton->OnMouseDown = [this] { ExitMouseDown(); };
	for (int i = 1; i <= kCards; ++i) {
		auto *card = new TJarvo_FixedButton(this);
		// Repeats the column formula of CardAt, with a Y base of 100 in place of 35; a change to
		// the card layout has to be made in both places.
		card->Setup("PokeCardBack", ((i % 5) - 1 + i / 5) * 176 + 56, (i / 5) * 246 + 100, kPokeCardW, kPokeCardH);
		card->Tag = i;
		card->OnMouseDownTag = [this](std::int32_t tag) { CardMouseDown(tag); };
		CardButtons[static_cast<std::size_t>(i)] = card;
	}
	PokeDealtCount = 8;
}

// The mark is drawn after the base window so that it lies over the buttons. PlayResultSound is set
// once per judged pair and cleared here, which keeps the sound from repeating on each paint.
void TPokeForm::Paint(TJarvo_HInputDevice &Input)
{
	TJarvo_Form::Paint(Input);
	TPoke *game = RunningPoke();
	SportHost *host = SportHostOf();
	if (game == nullptr || game->ShowingResult != 1) return;
	host->DrawPic(game->PairMatched == 1 ? game->MatchPic : game->MissPic, 308, 250);
	if (game->PlayResultSound == 1) {
		host->PlaySound(game->PairMatched == 1 ? "Sound\\Wav1610.wav" : "Sound\\Wav1609.wav");
		game->PlayResultSound = 0;
	}
}

void TPokeForm::SetCardsVisible(bool visible)
{
	for (int i = 1; i <= kCards; ++i)
		CardButtons[static_cast<std::size_t>(i)]->SetVisible(visible);
}

// Locks further presses, hides the pressed button so that its face can appear, and asks the server
// for the card. The request carries no card number; the answer names the place.
void TPokeForm::CardMouseDown(std::int32_t Tag)
{
	TPoke *game = RunningPoke();
	SportHost *host = SportHostOf();
	if (game == nullptr || Tag < 1 || Tag > kCards) return;
	if (game->Waiting == 1 || Flipping == 1 || FlipClosing == 1) return;
	// The first pair's faces are still stored after a miss. Without this they would show again as
	// soon as their buttons are hidden.
	if (Stage == 2) CardValues = {};
	if (game->ShowingResult != 0 || Stage >= 4) return;
	Flipping = 1;
	game->ChosenCard = static_cast<std::uint8_t>(Tag);
	CardButtons[static_cast<std::size_t>(Tag)]->SetVisible(false);
	game->Waiting = 1;
	host->Send(kPokeKind, kPokeSub, 3);
}

// With no hand running the game closes without a question. At stage 4 the press is ignored, as the
// hand is about to end by itself.
void TPokeForm::ExitMouseDown()
{
	TPoke *game = RunningPoke();
	if (game == nullptr) return;
	if (game->Running == 0) return game->Leave();
	TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue;
	if (box == nullptr || Stage == 4) return;
	// Taken when the question is asked and copied into the callback, so a stage that changes while
	// the box is open does not alter how the game is left.
	const bool afterPair = Stage == 2 || Stage == 3;
	box->ShowMessage("You still may win!\rLeave game?\r\"Points will be lost\"", false, [afterPair] {
		TPoke *g = RunningPoke();
		if (g == nullptr) return;
		if (afterPair)
			g->LeaveAfterPair();
		else
			g->Leave();
	}, [] { });
}

void RegisterPokeGame(SportRegistry &games)
{
	SportRow row;
	row.create = [](const SportStart &) { return std::make_unique<TPoke>(); };
	row.setup = [](TBaseSport &g, const SportStart &) { static_cast<TPoke &>(g).Reset(); };
	row.stopsMusic = true;
	row.hiddenAtEnd = { std::string(kPokeWindow) };
	row.startButton = [](TBaseSport &) {
		SportHostOf()->ShowWindow(kPokeWindow);
	};
	row.leave = SportCall(&TPoke::Leave);
	row.startLayout = SportFixedLayout({ .Picture = "MiniGame_Poke_Form" });
	// The two texts repeat the values of Price(), 10 and 5, under the same half-price flag; they
	// need to be changed together.
	row.startTexts = SportFixedTexts({ { .Full = "10", .Half = "5", .HalfWhen = kHalfPriceMiniGames, .X = 370, .Y = 332,
	    .Colour = kSportYellow, .Colour2 = 0 } });
	row.mouseDown = SportMouseDown();
	row.update = SportCall(&TPoke::Update);
	row.draw = SportCall(&TPoke::Draw);
	row.describe = [](const TBaseSport &g) { return static_cast<const TPoke &>(g).Describe(); };
	games.Register(kPokeGame, std::move(row));
}

} // namespace orvel
