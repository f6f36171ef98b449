// The game-master question window and the game-master click actions.
#include "tools/Brelo_Question.h"

#include "net/BodyReader.h"
#include "tools/GmLines.h"
#include "tools/Hobra_GmManage.h"
#include "tools/ToolsHost.h"
#include "ui/Jarvo_UI_Memo.h"
#include "ui/Jarvo_UI_SelectText.h"

namespace orvel {

// Mode byte of the question under way, back to 0 once it is answered or given up. Mode 199 keeps
// GiveUp from showing its notice.
std::uint8_t PlayerQuestionMode = 0;
TBrelo_Question *QuestionWindow = nullptr;

TBrelo_Question::TBrelo_Question()
{
	ClassText = "TBrelo_Question";
	Setup("form_module", 290, 150, 220, 280, true, 0, 0, 200, 180);
	SetBorder(64, 38, 44, 14);
	Panel = new TJarvo_panel(this);
	Panel->Setup("memo1", 10, 50, 200, 180, true, 0, 0, 50, 50);
	Panel->Visible = false;
	QuestionMemo = new TJarvo_Memo(Panel);
	QuestionMemo->SetBounds(10, 10, 180, 80);
	QuestionMemo->MaxChars = 400;
	QuestionMemo->SetFontColor(0xFFFFFF);
	QuestionMemo->ReadOnly = true;
	QuestionMemo->Visible = false;
	AnswerList = new TJarvo_SelectText(Panel);
	AnswerList->SelectColor = 0xC0C0C0;
	AnswerList->SetBounds(10, 90, 180, 80);
	AnswerList->SetFontColor(0x1594FF);
	AnswerList->OnClick = [this](std::int32_t index) { AnswerChosen(index); };
	AnswerList->Visible = false;
	Visible = false;
	// The first window made becomes the shared one. A later one does not replace it, and the
	// destructor clears the pointer only for the window it names.
	if (QuestionWindow == nullptr) QuestionWindow = this;
}

TBrelo_Question::~TBrelo_Question()
{
	if (QuestionWindow == this) QuestionWindow = nullptr;
}

void TBrelo_Question::Show() { TJarvo_Form::Show(); }

void TBrelo_Question::Hide() { TJarvo_Form::Hide(); }

void TBrelo_Question::ClearQuestion()
{
	QuestionMemo->Clear(false);
	AnswerList->Clear();
}

// The mode is at offset 2; from offset 3 on come the question, three answers and a fourth answer
// that takes the rest of the body. Each read continues where the last one ended, so their order is
// fixed.
void TBrelo_Question::ReceiveQuestion(net::BodyReader &body)
{
	PlayerQuestionMode = body.U8(2);
	// Without this, the choices of an earlier question still unanswered would stay in front of the
	// new ones.
	ClearQuestion();
	body.Seek(3);
	const std::string question(body.ReadStr8());
	QuestionMemo->AddLine(question);
	QuestionText = question;
	for (int i = 0; i < 3; ++i)
		AnswerList->AddItem(body.ReadStr8(), {}, "0");
	AnswerList->AddItem(body.ReadTextToEnd(), {}, "0");
	Show();
	// Nothing is handed to the host yet; the flag makes the next Draw do it.
	Pending = true;
	Panel->Visible = false;
	QuestionMemo->Visible = false;
	// The list serves as the store Draw reads the choices from, while the host does the
	// displaying.
	AnswerList->Visible = false;
}

void TBrelo_Question::Draw()
{
	if (!Pending) return;
	ToolsHost *host = Tools();
	const std::string choices = AnswerList->GetText();
	// choices is captured by reference, so this lambda may run only inside Draw. The two callbacks
	// it passes on hold just the window pointer, so the window must outlive them.
	const auto show = [this, host, &choices] {
		host->ShowQuestion(QuestionText, choices, [this](std::int32_t index) { AnswerChosen(index); }, [this] { GiveUp(); });
	};
	const bool battle = host->BattleFieldExists();
	if (battle && host->TakeBattleQuestionSpeaker()) {
		show();
		Pending = false;
		return;
	}
	// In a battle without a side-2 fighter the question is shown without a speaker, again
	// every frame until one is there; it can be answered all the same.
	show();
	if (!battle) Pending = false;
}

void TBrelo_Question::AnswerChosen(std::int32_t Index)
{
	ToolsHost *host = Tools();
	host->PlaySound("sound\\wav0151.wav");
	// Index counts from 0 and Answer from 1: the first choice gives 1, the fourth 4. GiveUp stores
	// 255, which none of the four choices reaches.
	Answer = Index + 1;
	if (host->InGame()) host->Send(16, 1);
	ClearQuestion();
	// In a battle without a speaker Draw repeats the question every frame; clearing the flag ends
	// that.
	Pending = false;
	Hide();
	if (host->BattleFieldExists()) host->EndCommandInput();
	PlayerQuestionMode = 0;
}

void TBrelo_Question::GiveUp()
{
	ToolsHost *host = Tools();
	Answer = 255;
	if (host->InGame()) {
		host->Send(16, 1);
		// The mode is tested here, before the reset below wipes it.
		if (PlayerQuestionMode != 199) host->Notice("Player gave up", 1200);
	}
	PlayerQuestionMode = 0;
	ClearQuestion();
	Pending = false;
	Hide();
	if (host->BattleFieldExists()) host->EndCommandInput();
}

void TBrelo_Question::ReceiveVerdict(net::BodyReader &body)
{
	// A body without 1 at offset 2 is ignored. At offset 3, 1 means right and every other value
	// wrong.
	if (body.U8(2) != 1) return;
	const std::uint8_t verdict = body.U8(3);
	Tools()->Notice(verdict == 1 ? "That's a correct answer!" : "Aw! Its wrong answer", 1200);
	Hide();
}

namespace {

// True when the armed action is `action`. The action stays armed, so it acts again on
// every further click on a player.
bool GmClickArmed(std::uint8_t action)
{
	ToolsHost *host = Tools();
	// When another action is armed the cursor stays as it is, and the calling handler returns
	// without touching its target.
	if (host->PendingPlayerAction() != action) return false;
	host->SetArrowCursor();
	return true;
}

} // namespace

void GmAskQuestionAction(std::int32_t PlayerId)
{
	if (!GmClickArmed(kGmAskQuestionAction)) return;
	const std::int32_t id = PlayerId;
	// The target is recorded even outside a game; only the log line depends on InGame.
	if (GMTargets != nullptr) GMTargets->QuestionTarget = id;
	// The ask request has no layout the server reads, so nothing goes out; the log says it
	// was asked all the same.
	if (Tools()->InGame()) GmResultLine("對玩家 " + std::to_string(id) + " 問問題");
}

void GmMuteAction(std::int32_t PlayerId)
{
	if (!GmClickArmed(kGmMuteAction)) return;
	const std::int32_t id = PlayerId;
	if (GMTargets != nullptr) GMTargets->MuteTarget = id;
	ToolsHost *host = Tools();
	if (!host->InGame()) return;
	// Muting and unmuting share the first code, 16, and differ in the second: 3 mutes, 4 lifts the
	// mute.
	host->Send(16, 3);
	GmResultLine("玩家 " + std::to_string(id) + " 被禁言");
}

void GmUnmuteAction(std::int32_t PlayerId)
{
	if (!GmClickArmed(kGmUnmuteAction)) return;
	const std::int32_t id = PlayerId;
	if (GMTargets != nullptr) GMTargets->UnmuteTarget = id;
	ToolsHost *host = Tools();
	// Outside a game the handler stops here, with the target stored but nothing sent or logged.
	if (!host->InGame()) return;
	host->Send(16, 4);
	GmResultLine("玩家 " + std::to_string(id) + " 被解言");
}

} // namespace orvel
