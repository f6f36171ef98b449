// The Quiz Time window.
#include "minigames/Conundrum.h"

#include <cmath>

#include "minigames/ServerGameHost.h"
#include "minigames/SportHost.h"
#include "minigames/Yorva_TPic.h"
#include "net/BodyReader.h"
#include "net/NetErrors.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/UiServices.h"

namespace orvel {

// Shows a timed four-answer quiz that is driven by server messages. ReceiveMessage turns each
// operation into state, Draw paints that state every frame and also runs its clocks, and
// AnswerClick locks in one choice until a result, a new question or an error message. The current
// question moves to a previous copy once answered or judged, and drawing and hit testing fall back
// to that copy so the text stays up. Open and Close reset everything and swap the game's bars out
// and back.
TConundrumGame *ConundrumGame = nullptr;

namespace {

constexpr std::uint8_t kQuizKind = 57, kQuizSub = 8;
constexpr std::string_view kBackName = "Form_Conundrum_1";
// The life figure: the player's role sprite (SportHost::kLifeActions), a transformed
// player's copy in its own body, as the zone's (the transform's body has no role sprites).
constexpr SportFigure kLifeCopy { .CopyOfPlayer = true, .TransformBody = true };
constexpr std::int32_t kRowLeft = 250, kRowTop = 184, kRowStep = 68, kRowWidth = 288, kRowHeight = 24;
// TColor keeps red in the lowest byte, so 0x00FFFF is red plus green, yellow.
constexpr TColor kYellow = 0x00FFFF, kWhite = 0xFFFFFF;
// Big5 "question:" before the question.
constexpr std::string_view kAskLabel = "\xBD\xD0\xB0\xDD: ";
// The order matters: Open hides the first three and shows the last two, while Close shows all
// five.
constexpr std::array<std::string_view, 5> kHudBars = { "Jarvo_HotKeyForm", "Zello_MainBtnForm", "Zello_FuncBtnForm",
	"Jarvo_InputBar", "TalkMsgForm" };

double NowMs()
{
	const SportHost *host = SportHostOf();
	return host->Now();
}

ServerGameHost *Games() { return ServerGameHostOf(); }

void PlayQuizSound(std::string_view file)
{
	SportHostOf()->PlaySound(file);
}

// The pause is in seconds; DrawFace multiplies it by 1000 to compare it with the clock.
double PauseOfSeven()
{
	SportHost *host = SportHostOf();
	return 7 + host->Random(5);
}

} // namespace

// The pointer is tested first, so this can be asked before the window exists.
bool QuizWindowShown() { return ConundrumGame != nullptr && ConundrumGame->Visible; }

void QuizMouseUp(std::int32_t X, std::int32_t Y)
{
	if (QuizWindowShown()) ConundrumGame->AnswerClick(X, Y);
}

TConundrumGame::TConundrumGame()
{
	ClassText = "TConundrumGame";
	Visible = false;
	Movable = false;
	Dockable = false;
	PixelHitTest = false;
	Setup("", 0, 0, 0, 0);
	ExitButton = new TJarvo_Button(this);
	const std::int32_t exitPic = UiPicIndex("MiniGame_Exit_Btn");
	// A picture that is not found gives a size of zero, so the width and height calls never get a
	// negative index.
	const std::int32_t w = exitPic >= 0 ? UiPicWidth(exitPic) : 0, h = exitPic >= 0 ? UiPicHeight(exitPic) : 0;
	ExitButton->Setup("MiniGame_Exit_Btn", 800 - w, 665 - h, w, h / 3, true, 0, 0, w, h / 3);
	ExitButton->FocusCandidate = false;
	ExitButton->ReleaseSound = true;
	ExitButton->OnMouseUp = [this] { SendLeave(); };
	SecondBarPic = UiPicIndex("Icon_SecondBar_1");
	OPic = UiPicIndex("Icon_O_1");
	XPic = UiPicIndex("Icon_X_1");
	MissPic = UiPicIndex("Icon_Miss");
	CorrectPic = UiPicIndex("Icon_Currect_1");
	WrongPic = UiPicIndex("Icon_Miss_1");
	TimerBarPic = UiPicIndex("Icon_TimerBar");
	GotItPic = UiPicIndex("Icon_GotIt_1");
	LostPic = UiPicIndex("Icon_Lost_1");
	SelectPic = UiPicIndex("Form_Conundrum_select");
	Reset();
}

void TConundrumGame::Reset()
{
	const double now = NowMs();
	// Zero means not running for QuestionStart and ResultStart. A FacePause of zero makes the face
	// change at its first draw.
	QuestionStart = ResultStart = FacePause = 0;
	FaceSince = DotsSince = now;
	BlinkSince = 0;
	DotsStep = 0;
	TickMark = 2;
	NameCount = 0;
	Lives = 6;
	Eliminated = ResultSound = ResultShown = RankPhase = NotInList = ListReceived = LifeGained = false;
	QuestionShown = false;
	Chosen = Correct = Result = Hovered = 0;
	Question.clear();
	PrevQuestion.clear();
	Options = {};
	PrevOptions = {};
	Names = {};
	QuestionNo = 0;
	FaceFrame = 0;
}

void TConundrumGame::Show()
{
	TJarvo_Form::Show();
	// The archives first, then the white skin's folder.
	SportHost *host = SportHostOf();
	BackPic = SportFindJpgPic(*host, kBackName);
	if (BackPic < 0) {
		host->LoadWhiteSkinJpgFile(kBackName);
		BackPic = host->FindJpgPic(kBackName);
	}
}

void TConundrumGame::MoveToPrevious()
{
	PrevQuestion = std::move(Question);
	PrevOptions = std::move(Options);
	// A moved-from string or array has no guaranteed content, and an empty Question is what makes
	// the drawing use the previous copy, so both are cleared explicitly.
	Question.clear();
	Options = {};
}

void TConundrumGame::ReceiveMessage(net::BodyReader &body)
{
	const double now = NowMs();
	try {
		switch (body.U8(2)) {
		case 1: {
			const std::uint16_t number = body.U16(3);
			// Each text has a length byte before it: a question of 10 bytes at 5 puts the first
			// option at 16. All are read before any field changes, so a short body leaves the old
			// question whole.
			std::size_t at = 5;
			const std::string_view text = body.Str8(at);
			at += 1 + text.size();
			std::array<std::string, 5> options {};
			for (std::size_t k = 1; k <= 4; ++k) {
				const std::string_view option = body.Str8(at);
				at += 1 + option.size();
				options[k] = std::string(option);
			}
			QuestionNo = number;
			Question = std::string(text);
			Options = std::move(options);
			PrevQuestion.clear();
			PrevOptions = {};
			QuestionShown = true;
			Result = 0;
			LifeGained = false;
			Chosen = Correct = 0;
			ResultShown = false;
			QuestionStart = now;
			TickMark = 2;
			ResultStart = 0;
			FaceFrame = 0;
			return;
		}
		case 2: {
			const std::uint8_t count = body.U8(3);
			Names = {};
			NotInList = true;
			NameCount = count;
			ServerGameHost *h = Games();
			const std::string me = h != nullptr ? h->PlayerName() : std::string {};
			for (std::size_t i = 0; i < count && i < kBoardNames; ++i) {
				// Ids are four bytes each from offset 4. With a length of 12 two fit, and the
				// third would need 16, so the loop stops there without an error.
				if (4 + 4 * (i + 1) > body.Length()) break;
				const std::uint32_t id = body.U32(4 + 4 * i);
				std::string name;
				if (h != nullptr) name = id == h->PlayerId() ? me : h->WorldPlayerName(id);
				Names[i + 1] = name;
				if (RankPhase) {
					ListReceived = true;
					// The empty test keeps an unknown player from matching when the own name is
					// empty too.
					if (!name.empty() && name == me) NotInList = false;
				}
			}
			return;
		}
		case 3:
			return Open();
		case 4:
			return Close();
		case 5: {
			ResultSound = ResultShown = true;
			QuestionStart = 0;
			// A right answer outside 1..4 marks no row.
			const std::uint8_t right = body.U8(3);
			Correct = right >= 1 && right <= 4 ? right : 0;
			const std::uint8_t lives = body.U8(4);
			// This must be compared before Lives is overwritten: 3 lives followed by 4 is a gain,
			// which later picks a different sound.
			LifeGained = lives > Lives;
			Lives = lives;
			Result = body.U8(5);
			// If the player has answered, the question was already moved, and moving again would
			// replace the kept text with an empty one.
			if (!RankPhase && PrevQuestion.empty()) MoveToPrevious();
			return;
		}
		case 6:
			if (ServerGameHost *h = Games()) h->AddChatLine(0, "Eliminated! Register again to continue.");
			return;
		case 7:
			Question = std::string(body.Str8(3));
			QuestionStart = now;
			return;
		case 8: {
			SportHost *host = SportHostOf();
			const std::uint8_t which = body.U8(3);
			if (which == 1)
				host->Notice(
				    "Quiz Time:\rWednesday 6:30 to 6:40 PM\rFriday 12:30 to 12:40 PM\rSaturday 2:00 to 2:10 PM", 3000);
			if (which == 2) host->Notice("Go to branch 1 for Quiz", 3000);
			return;
		}
		case 9:
			RankPhase = true;
			if (PrevQuestion.empty()) MoveToPrevious();
			return;
		case 10: {
			const std::uint8_t count = body.U8(3);
			Names = {};
			ServerGameHost *h = Games();
			if (h != nullptr) h->AddChatLine(h->PlayerId(), "Winners of [Quiz] event:");
			std::size_t at = 4;
			for (std::size_t k = 1; k <= count; ++k) {
				const std::string_view name = body.Str8(at);
				at += 1 + name.size();
				// Chat gets every winner, but the board has room only for kBoardNames.
				if (k <= kBoardNames) Names[k] = std::string(name);
				if (h != nullptr) h->AddChatLine(h->PlayerId(), "Rank" + std::to_string(k) + " : " + std::string(name));
			}
			return;
		}
		case 11:
			// Clearing the choice opens the rows to a new click. Their texts may already be in
			// PrevOptions, which AnswerAt also searches.
			Chosen = 0;
			QuestionShown = true;
			SportHostOf()->Notice("Error. Reselect the answer", 2200);
			return;
		default:
			return;
		}
	} catch (const net::RangeError &) {
		// A body cut short ends the operation with what it changed so far.
	}
}

void TConundrumGame::Open()
{
	Reset();
	if (ServerGameHost *h = Games()) h->ForgetPlayerFigures();
	SportHost *host = SportHostOf();
	host->ForgetFigure(kLifeFigure);
	Show();
	host->HideGameWindows();
	for (std::size_t i = 0; i < 3; ++i)
		host->HideWindow(kHudBars[i]);
	// These two are shown after HideGameWindows, so that call cannot undo it.
	host->ShowWindow(kHudBars[3]);
	host->ShowWindow(kHudBars[4]);
	Eliminated = false;
}

void TConundrumGame::Close()
{
	Reset();
	Hide();
	for (std::string_view bar : kHudBars)
		SportHostOf()->ShowWindow(bar);
}

void TConundrumGame::SendLeave()
{
	SportHostOf()->Send(kQuizKind, kQuizSub, 2);
}

void TConundrumGame::AnswerAt(std::int32_t X, std::int32_t Y)
{
	Hovered = 0;
	// Once a choice or a right answer is set, no row is hovered, which ends the highlight and
	// blocks further clicks.
	if (Correct != 0 || Chosen != 0) return;
	for (std::uint8_t k = 1; k <= 4; ++k) {
		const std::string &text = Options[k].empty() ? PrevOptions[k] : Options[k];
		// The rows start at 184, 252, 320 and 388 and are 24 high, so a click at (300, 260) falls
		// in row 2.
		const std::int32_t top = kRowTop + kRowStep * (k - 1);
		if (!text.empty() && X >= kRowLeft && X < kRowLeft + kRowWidth && Y >= top && Y < top + kRowHeight) {
			Hovered = k;
			return;
		}
	}
}

void TConundrumGame::AnswerClick(std::int32_t X, std::int32_t Y)
{
	if (!QuestionShown || Correct != 0 || Chosen != 0) return;
	// The row is worked out again from the click itself, not from the hover of the last drawn
	// frame.
	AnswerAt(X, Y);
	if (Hovered == 0) return;
	Chosen = Hovered;
	QuestionShown = false;
	SportHostOf()->Send(kQuizKind, kQuizSub, 3);
	PlayQuizSound("Sound\\Wav0152.wav");
	if (!RankPhase) MoveToPrevious();
}

void TConundrumGame::Draw()
{
	SportHost *host = SportHostOf();
	ServerGameHost *h = Games();
	if (h == nullptr) return TJarvo_Form::Draw();
	const double now = host->Now();
	// Off the quiz map the window asks to leave on every frame until the server closes it.
	if (h->PlayerMapNo() != kQuizMap && Visible) SendLeave();
	// Close has reset the state and hidden the window, so nothing more may be drawn this frame.
	if (h->PlayerInBattle()) {
		Close();
		return;
	}
	AnswerAt(host->PointerX(), host->PointerY());
	TJarvo_Form::Draw();
	BackPic = host->FindJpgPic(kBackName);
	host->DrawJpgPic(BackPic, -32, -40);
	const std::int32_t barsLeft = (ScreenWidth - 172) / 2;
	host->DrawPic(TimerBarPic, barsLeft + 7, 10);
	if (QuestionStart != 0) {
		// Rounding up shows six bars for the first second: 3.2 seconds in, 2.8 are left and three
		// bars show.
		auto left = static_cast<std::int32_t>(std::ceil(6 - (now - QuestionStart) / 1000.0));
		if (left <= 0) {
			left = 0;
			QuestionStart = 0;
		}
		// TickMark lets each tick sound once: it goes 2, 1, 0, so with steady frames the ticks
		// come at 4, 5 and 6 seconds. An answer silences them.
		if (Chosen == 0 && left == TickMark) {
			PlayQuizSound("sound\\wav0145.wav");
			TickMark = TickMark == 0 ? 2 : TickMark - 1;
		}
		for (std::int32_t i = 1; i <= left; ++i)
			host->DrawPic(SecondBarPic, barsLeft + 13 + 16 * (i - 1), 29);
	}
	h->DrawPlayerFigure(kStandFigure, h->PlayerId(), 678, 420, Result == 2 || Result == 3 ? 30 : 11);
	// This comes before DrawResultMark, which clears Result when the mark ends, so the rows and
	// sounds still see it.
	DrawQuestionArea(now);
	DrawFace(now);
	for (std::int32_t i = 1; i <= Lives; ++i)
		host->DrawRoleSprite(kLifeFigure, kLifeCopy, 607 + 30 * (i - 1), 535, SportHost::kLifeActions, 2, 0);
	const std::string me = h->PlayerName();
	for (std::int32_t k = 1; k <= NameCount && k <= kBoardNames; ++k) {
		const std::string &name = Names[static_cast<std::size_t>(k)];
		UiTextBox(50, 80 + 18 * (k - 1), 0, !name.empty() && name == me ? kYellow : kWhite, 0, 144, 16,
		    name.empty() ? "(Initiator left)" : name);
	}
	DrawResultMark(now);
}

void TConundrumGame::DrawFace(double now)
{
	if (ServerGameHost *h = Games()) h->DrawPlayerPortrait(kFaceFigure, h->PlayerId(), 676, 250, FaceFrame);
	// Frames 3 and 4 belong to the result mark and are held until it ends. Below that, frame 1
	// shows for a tenth of a second between long spells of frame 0.
	if (FaceFrame >= 2 || now - FaceSince < FacePause * 1000) return;
	if (FaceFrame == 1) {
		FaceFrame = 0;
		FacePause = PauseOfSeven();
	} else {
		FaceFrame = 1;
		FacePause = 0.1;
	}
	FaceSince = now;
}

void TConundrumGame::DrawResultMark(double now)
{
	SportHost *host = SportHostOf();
	if (!ResultShown) return;
	// The three seconds run from the first draw of the mark, not from the arrival of the message.
	if (ResultStart == 0) ResultStart = now;
	if (Result == 1) {
		host->DrawPic(OPic, 615, 185);
		FaceFrame = 3;
	} else if (Result == 3) {
		host->DrawPic(MissPic, 608, 164);
		FaceFrame = 4;
	} else {
		host->DrawPic(XPic, 629, 199);
		FaceFrame = 4;
	}
	if (now - ResultStart <= 3000) return;
	ResultStart = 0;
	FaceFrame = 0;
	ResultShown = false;
	Result = 0;
	PrevQuestion.clear();
	PrevOptions = {};
	FacePause = PauseOfSeven();
	FaceSince = now;
	BlinkSince = 0;
	// Elimination waits for the mark to end, because DrawQuestionArea stops drawing the answers as
	// soon as it is set.
	if (Lives == 0) Eliminated = true;
}

void TConundrumGame::DrawQuestionArea(double now)
{
	SportHost *host = SportHostOf();
	const std::string &question = Question.empty() ? PrevQuestion : Question;
	if (now - DotsSince >= 500) {
		// The step runs 0, 1, 2 and back, giving one to three dots, with a change every half
		// second.
		DotsStep = DotsStep >= 2 ? 0 : DotsStep + 1;
		DotsSince = now;
	}
	const std::string dots(DotsStep + 1u, '.');
	if (!question.empty()) {
		UiBigText(250, 60, 0, kYellow, 0, 144, 24, kAskLabel);
		UiBigText(334, 60, 0, kYellow, 0, 408, 24, question);
	} else if (!RankPhase) {
		UiBigText(300, 86, 0, kYellow, 0, 432, 24, "Waiting" + dots);
	} else {
		UiBigText(300, 86, 0, kYellow, 0, 384, 24, "Arranging ranks" + dots);
		// The list is flagged as received only in the ranking phase, so names that came earlier do
		// not bring up this picture.
		if (ListReceived) {
			host->DrawPic(NotInList ? LostPic : GotItPic, 290, 200);
			return;
		}
	}
	if (Eliminated) {
		host->DrawPic(LostPic, 290, 200);
		return;
	}
	for (std::uint8_t k = 1; k <= 4; ++k) {
		const std::string &text = Options[k].empty() ? PrevOptions[k] : Options[k];
		if (text.empty()) continue;
		const std::int32_t top = kRowTop + kRowStep * (k - 1);
		if (Chosen != 0 && Correct == 0) {
			// The marker is drawn for one frame and then held back for 100 ms, which makes it
			// blink. Setting BlinkSince also stops the other rows from drawing it again in this
			// frame.
			if (now - BlinkSince > 100) {
				host->DrawPic(SelectPic, 240, 174 + kRowStep * (Chosen - 1));
				BlinkSince = now;
			}
		} else if (Chosen == 0 && Hovered == k) {
			host->DrawPic(SelectPic, 240, top - 10);
		}
		UiTextBox(kRowLeft, top, 0, kWhite, 0, kRowWidth, 16, "(" + std::to_string(k) + ") " + text);
		if (Correct != 0) {
			if (k == Correct) host->DrawPic(CorrectPic, 245, 171 + kRowStep * (Correct - 1));
			if (k == Chosen && Result == 2) host->DrawPic(WrongPic, 245, top - 10);
			if (Result == 1) {
				if (LifeGained) {
					PlayQuizSound("Sound\\Wav0150.wav");
					// Both flags are cleared together, so the next row does not add the ordinary
					// sound to the extra-life one.
					LifeGained = ResultSound = false;
				} else if (ResultSound) {
					PlayQuizSound("Sound\\Wav1610.wav");
					ResultSound = false;
				}
			}
		}
	}
	// Outside the loop this needs no drawn row, and clearing ResultSound keeps it to one play per
	// result.
	if (Correct != 0 && (Result == 2 || Result == 3) && ResultSound) {
		PlayQuizSound("Sound\\Wav1609.wav");
		ResultSound = false;
	}
}

std::string TConundrumGame::Describe() const
{
	std::string line = "quiz-time question " + std::to_string(QuestionNo) + " shown " + (QuestionShown ? "1" : "0")
	    + " chosen " + std::to_string(Chosen) + " correct " + std::to_string(Correct) + " result "
	    + std::to_string(Result) + " lives " + std::to_string(Lives) + (RankPhase ? " ranking" : "");
	// The same fallback as in DrawQuestionArea, so the line reports the question on screen even
	// after it was answered.
	const std::string &question = Question.empty() ? PrevQuestion : Question;
	if (!question.empty()) line += " [" + question + "]";
	for (std::int32_t k = 1; k <= NameCount && k <= kBoardNames; ++k)
		line += " name" + std::to_string(k) + " [" + Names[static_cast<std::size_t>(k)] + "]";
	return line;
}

} // namespace orvel
