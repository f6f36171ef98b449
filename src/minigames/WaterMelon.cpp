// The Quiz Zone overlay.
#include "minigames/WaterMelon.h"

#include <cmath>

#include "minigames/ServerGameHost.h"
#include "minigames/SportHost.h"
#include "net/BodyReader.h"
#include "net/NetErrors.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "ui/Jarvo_UI_TalkVariants.h"
#include "ui/UiServices.h"

namespace orvel {

// Shows a quiz run by server messages: ReceiveMessage opens and closes the overlay and stores the
// question, lives and names, and Draw paints them and runs the countdown. Question and answers
// appear in a separate talk box that may be absent, so each use tests QuizBox() for null.
// ShowQuestion stamps QuestionStart, and Draw counts from it until it clears the stamp. The choice
// callbacks are empty, so picking an answer in the box does nothing here.
TWaterMelonGame *WaterMelonGame = nullptr;

namespace {

constexpr std::uint8_t kZoneKind = 57, kZoneSub = 10;
// The life figure: the player's role sprite (SportHost::kLifeActions), a transformed
// player's copy in the transform's body.
constexpr SportFigure kLifeCopy { .CopyOfPlayer = true, .TransformBody = true };
constexpr std::size_t kColumnWidth = 35, kLineWidth = 56;
// The low byte is red, so 0x00FFFF is red plus green, which is yellow.
constexpr TColor kZoneYellow = 0x00FFFF, kZoneWhite = 0xFFFFFF;

// Gives nullptr both when there is no quiz box and when the box is of another type.
TMorla_TalkMsgFormPlus_2 *QuizBox() { return dynamic_cast<TMorla_TalkMsgFormPlus_2 *>(TalkBoxes().Quiz); }

void ZoneChat(bool fromPlayer, std::string_view text)
{
	ServerGameHost *h = ServerGameHostOf();
	h->AddChatLine(fromPlayer ? h->PlayerId() : 0, text);
}

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

} // namespace

// Lines up the second answer at column 35. "     (1) Rome" is 13 characters, so 22 blanks follow
// before "(2)". A first answer of 26 characters or more gets no blanks, and the second label
// follows it directly.
std::string TWaterMelonGame::AnswerRow(
    std::string_view first, std::string_view firstLabel, std::string_view second, std::string_view secondLabel)
{
	std::string row = "     (" + std::string(firstLabel) + ") " + std::string(first);
	if (row.size() < kColumnWidth) row += Blanks(kColumnWidth - row.size());
	return row + "(" + std::string(secondLabel) + ") " + std::string(second);
}

// Half the free space of a 56-character line, rounded down: a 41-character row gets 7 blanks. The
// length test comes first because the unsigned subtraction would wrap on a longer row.
std::string TWaterMelonGame::Indent(std::string_view firstRow)
{
	return firstRow.size() < kLineWidth ? Blanks((kLineWidth - firstRow.size()) / 2) : std::string {};
}

std::string TWaterMelonGame::QuestionLine(std::string_view question)
{
	const std::string pad = Indent(question);
	return pad + std::string(question) + pad;
}

TWaterMelonGame::TWaterMelonGame()
{
	ClassText = "TWaterMelonGame";
	SetVisible(false);
	TopPic = UiPicIndex("WaterMelonGame_Top");
}

void TWaterMelonGame::Reset()
{
	Question.clear();
	Options = {};
	// Zero means no question is being timed, and Draw then skips the countdown.
	QuestionStart = 0;
	TickMark = 2;
	Lives = 3;
	if (TMorla_TalkMsgFormPlus_2 *box = QuizBox(); box != nullptr && box->ChoiceList != nullptr) box->ChoiceList->Clear();
	Names = {};
	NameCount = 0;
}

void TWaterMelonGame::Open()
{
	SportHost *host = SportHostOf();
	host->ForgetFigure(kLifeFigure);
	// Cleared before showing, so nothing of an earlier quiz is painted.
	Reset();
	Show();
	host->HideGameWindows();
	for (std::string_view bar : { "Jarvo_HotKeyForm", "Zello_FuncBtnForm", "Jarvo_MainStatus" })
		host->HideWindow(bar);
	// Shown after the hiding above, so that cannot leave the chat windows hidden.
	host->ShowWindow("Jarvo_InputBar");
	host->ShowWindow("TalkMsgForm");
}

void TWaterMelonGame::Close()
{
	Reset();
	Hide();
	if (TMorla_TalkMsgFormPlus_2 *box = QuizBox()) box->Hide();
	// Brings back the three bars that Open hid.
	for (std::string_view bar : { "Jarvo_MainStatus", "Jarvo_HotKeyForm", "Zello_FuncBtnForm" })
		SportHostOf()->ShowWindow(bar);
}

// Only asks; the overlay stays open until op 2 arrives.
void TWaterMelonGame::SendLeave()
{
	SportHostOf()->Send(kZoneKind, kZoneSub, 2);
}

void TWaterMelonGame::ShowQuestion()
{
	const std::string first = AnswerRow(Options[1], "1", Options[2], "2");
	// Both rows take the first row's indent. Centring each by its own length would put the answer
	// columns out of line.
	const std::string indent = Indent(first);
	const std::string second = AnswerRow(Options[3], "3", Options[4], "4");
	if (TMorla_TalkMsgFormPlus_2 *box = QuizBox()) {
		if (box->ChoiceList != nullptr) {
			box->ChoiceList->Clear();
			box->ChoiceList->HighlightRow = box->ChoiceList->FrameOnHover = box->ChoiceList->BlendHover = false;
		}
		box->SetHideUI(false);
		box->SetFixedPosition(0, 0, true);
		box->SetBoxLeft(125);
		box->MaxLineChars = 64;
		box->ShowChoices(QuestionLine(Question), indent + first + "\r" + indent + second, [](std::int32_t) { },
		    [] { }, false);
		box->SetFixedPosition(0, 0, false);
	}
	// Stamped even when there is no box, so the countdown still runs in Draw.
	QuestionStart = SportHostOf()->Now();
}

void TWaterMelonGame::ReceiveMessage(net::BodyReader &body)
{
	try {
		switch (body.U8(2)) {
		case 1:
			ZoneChat(false, "In crowded places use Right Mouse Button to move freely");
			return Open();
		case 2:
			return Close();
		case 3: {
			if (TMorla_TalkMsgFormPlus_2 *box = QuizBox(); box != nullptr && box->ChoiceList != nullptr)
				box->ChoiceList->Clear();
			Question = std::string(body.Str8(3));
			// Each string is a length byte followed by its text. A 10-character question at 3 puts
			// the first answer at 14, and a 4-character answer there puts the next at 19.
			std::size_t at = 4 + Question.size();
			Options = {};
			// Caught here and not by the outer handler, so a body that ends among the answers
			// still reaches ShowQuestion.
			try {
				for (std::size_t k = 1; k <= 4; ++k) {
					const std::string_view option = body.Str8(at);
					at += 1 + option.size();
					Options[k] = std::string(option);
				}
			} catch (const net::RangeError &) {
				// The answers read so far stand.
			}
			ShowQuestion();
			return;
		}
		case 4: {
			const std::uint8_t right = body.U8(3);
			const std::int32_t lives = body.U8(4);
			SportHost *host = SportHostOf();
			ServerGameHost *h = ServerGameHostOf();
			// Compares with the old count, so Lives must be updated only afterwards. Going from 3
			// to 2 plays the first sound and the first pose; an equal or higher count shares the
			// other pose but has its own sound.
			host->PlaySound(lives < Lives ? "Sound\\Wav1609.wav" : lives == Lives ? "Sound\\Wav1610.wav" : "Sound\\Wav0150.wav");
			if (lives < Lives)
				h->PosePlayer(26, 27);
			else
				h->PosePlayer(54, 58);
			Lives = lives;
			// A right answer past the four ends here.
			if (right > 4) return;
			TMorla_TalkMsgFormPlus_2 *box = QuizBox();
			if (box == nullptr) return;
			if (box->ChoiceList != nullptr) box->ChoiceList->Clear();
			// A right answer of 0 prints the number with no answer text.
			box->ShowText("Correct answer (" + std::to_string(right) + ")" + (right >= 1 ? Options[right] : std::string {}),
			    3000, false, false);
			return;
		}
		case 5: {
			const std::uint8_t count = body.U8(3);
			ZoneChat(true, "Winners of [Quiz Zone]:");
			std::size_t at = 4;
			for (std::size_t k = 1; k <= count && k <= kBoardNames; ++k) {
				// Each name goes to the chat as soon as it is read, so a short body still lists
				// the ranks before the cut.
				const std::string_view name = body.Str8(at);
				at += 1 + name.size();
				ZoneChat(true, "Rank" + std::to_string(k) + " : " + std::string(name));
			}
			return;
		}
		case 6:
			ZoneChat(false, "Eliminated! Register again to continue.");
			return;
		case 7: {
			const std::uint8_t count = body.U8(3);
			Names = {};
			// Kept as sent, even above kBoardNames, so the loops that read Names test both limits.
			NameCount = count;
			const ServerGameHost *h = ServerGameHostOf();
			for (std::size_t i = 0; i < count && i < kBoardNames; ++i) {
				// Entry i needs a body of at least 4 + 4 * (i + 1) bytes, 16 for the third.
				// Entries beyond the end stay empty and are drawn as "(Initiator left)".
				if (4 + 4 * (i + 1) > body.Length()) break;
				const std::uint32_t id = body.U32(4 + 4 * i);
				Names[i + 1] = id == h->PlayerId() ? h->PlayerName() : h->WorldPlayerName(id);
			}
			return;
		}
		case 8: {
			SportHost *host = SportHostOf();
			const std::uint8_t which = body.U8(3);
			if (which == 1) host->Notice("Quiz Zone:\rTuesday 6:30 to 6:40 PM", 3000);
			if (which == 2) host->Notice("Go to Branch 1 to join Quiz", 3000);
			return;
		}
		default:
			return;
		}
	} catch (const net::RangeError &) {
		// A body cut short ends the operation with what it changed so far.
	}
}

void TWaterMelonGame::Draw()
{
	SportHost *host = SportHostOf();
	ServerGameHost *h = ServerGameHostOf();
	const double now = host->Now();
	if (h->PlayerMapNo() != kZoneMap && Visible) {
		// Off the event map the window asks to leave on every frame until the server closes it.
		SendLeave();
		return;
	}
	TJarvo_FixedForm::Draw();
	host->DrawRoleSprite(kLifeFigure, kLifeCopy, 730, 488, SportHost::kLifeActions, 2, 0);
	UiTextBox(747, 504, 0, kZoneWhite, 0, 16, 16, "x");
	host->DrawNumber(773, 500, Lives, "Num_White5_1", 10);
	if (QuestionStart != 0) {
		// Rounds up, so 6 shows for the first second, 1 at 5.2 seconds, and 0 from 6 seconds on. A
		// late frame could give a negative number, hence the clamp below.
		auto left = static_cast<std::int32_t>(std::ceil(6 - (now - QuestionStart) / 1000.0));
		if (left < 1) {
			left = std::max(left, 0);
			QuestionStart = 0;
		}
		// TickMark is the next value that sounds. It steps 2, 1, 0 and back to 2, giving one sound
		// per value however many frames show it, and is ready for the next question.
		if (left == TickMark) {
			host->PlaySound("sound\\wav0145.wav");
			TickMark = TickMark == 0 ? 2 : TickMark - 1;
		}
		Countdown = left;
		if (TMorla_TalkMsgFormPlus_2 *box = QuizBox()) box->QuizNumber = left;
	}
	host->DrawPic(TopPic, 0, 40);
	const std::string me = h->PlayerName();
	for (std::int32_t k = 1; k <= NameCount && k <= kBoardNames; ++k) {
		const std::string &name = Names[static_cast<std::size_t>(k)];
		// Rows are 25 pixels apart, so the third sits at 130. The empty test keeps a vacant row
		// white even if the player's own name is empty.
		UiTextBox(30, 80 + 25 * (k - 1), 0, !name.empty() && name == me ? kZoneYellow : kZoneWhite, 0, 144, 16,
		    name.empty() ? "(Initiator left)" : name);
	}
}

// Empty name slots print as "[]", without the text Draw puts in their place.
std::string TWaterMelonGame::Describe() const
{
	std::string line = "quiz-zone lives " + std::to_string(Lives) + " countdown " + std::to_string(Countdown);
	if (!Question.empty()) line += " [" + Question + "]";
	for (std::int32_t k = 1; k <= NameCount && k <= kBoardNames; ++k)
		line += " name" + std::to_string(k) + " [" + Names[static_cast<std::size_t>(k)] + "]";
	return line;
}

} // namespace orvel
