// The win and lose conditions window.
#include "battle/Wenki_BattleJudgeCdnForm.h"

#include <cmath>
#include <string>
#include <vector>

#include "battle/PresentationPorts.h"
#include "platform/Clock.h"
#include "ui/UiServices.h"

namespace orvel {

// Slides two banners in opposite directions from one shared SlideOffset. Each Draw first lets
// Slide turn the time since StateTime into an offset, then lets CountShownSeconds start the slide
// out when the rest is over; PaintConditions places pictures and texts by that offset. The end of
// the slide out calls Hide, which sets Closed, and Show then does nothing until Recreate clears
// it.
TWenki_BattleJudgeCdnForm *Wenki_BattleJudgeCdnForm = nullptr;

namespace {

// A banner moves its whole width in a third of a second.
constexpr double kJudgeSlideMsPerWidth = 500;
// The count must exceed this, so the slide out is asked for at the third counted second.
constexpr std::int32_t kJudgeRestSeconds = 2;
constexpr std::int32_t kJudgeLoseRight = 743;

PresentField *JudgeField()
{
	PresentField *field = Presentation().field;
	return field != nullptr && field->Exists() ? field : nullptr;
}

void JudgeLine(std::int32_t x, std::int32_t y, const std::string &text)
{
	UiBigText(x, y, 2, 0, 0xFFFFFF, 12, 24, text);
}

} // namespace

TWenki_BattleJudgeCdnForm::TWenki_BattleJudgeCdnForm()
{
	ClassText = "TWenki_BattleJudgeCdnForm";
	Movable = false;
	Recreate();
}

TWenki_BattleJudgeCdnForm::~TWenki_BattleJudgeCdnForm()
{
	if (Wenki_BattleJudgeCdnForm == this) Wenki_BattleJudgeCdnForm = nullptr;
}

void TWenki_BattleJudgeCdnForm::Recreate()
{
	StateTime.reset();
	State = 0;
	SlideOffset = 0;
	WinY = 179;
	LoseY = 382;
	WinPic = UiPicIndex("Form_WinCdn");
	LosePic = UiPicIndex("Form_LoseCdn");
	ShownTime = 0;
	ShownSeconds = 0;
	Closed = 0;
	Locked = 0;
}

void TWenki_BattleJudgeCdnForm::SetState(std::uint8_t n)
{
	// Slide sets Locked while a slide runs, so a second request cannot restart it halfway.
	if (!Visible || Locked != 0) return;
	State = n;
	if (n == 0)
		StateTime.reset();
	else
		StateTime = platform::TickCount();
}

void TWenki_BattleJudgeCdnForm::Show()
{
	if (Closed != 0) return;
	if (PresentField *field = JudgeField()) field->BuildGoalTexts();
	ShownTime = platform::TickCount();
	TJarvo_FixedForm::Show();
}

void TWenki_BattleJudgeCdnForm::Hide()
{
	Closed = 1;
	TJarvo_FixedForm::Hide();
}

void TWenki_BattleJudgeCdnForm::Slide()
{
	if (!StateTime || (State != 1 && State != 2)) return;
	if (WinPic < 0) WinPic = UiPicIndex("Form_WinCdn");
	const std::int32_t w = WinPic >= 0 ? UiPicWidth(WinPic) : 0;
	const double elapsed = platform::TicksSince(platform::TickCount(), *StateTime);
	std::int64_t d = std::llround(elapsed * w / kJudgeSlideMsPerWidth);
	// With a width of 400, 250 ms give 200 above and 300 here. A missing picture has width 0,
	// which ends the slide at once.
	d = d * 3 / 2;
	Locked = 1;
	const bool done = d >= w;
	if (done) {
		// Capping the distance stops the banner exactly at its end place, even after a late frame.
		d = w;
		StateTime.reset();
	}
	// Sliding in runs from -w to 0, sliding out from 0 to -w.
	if (State == 1) {
		SlideOffset = static_cast<std::int32_t>(d) - w;
	} else {
		SlideOffset = -static_cast<std::int32_t>(d);
		if (done) Hide();
	}
	if (done) Locked = 0;
}

void TWenki_BattleJudgeCdnForm::CountShownSeconds()
{
	if (!Visible || platform::TicksSince(platform::TickCount(), ShownTime) < 1000) return;
	++ShownSeconds;
	ShownTime = platform::TickCount();
	if (ShownSeconds > kJudgeRestSeconds) {
		SetState(2);
		// Cleared even when SetState refused, so the request is repeated after three more counted
		// seconds.
		ShownSeconds = 0;
	}
}

void TWenki_BattleJudgeCdnForm::Draw()
{
	if (!Visible) return;
	if (PresentField *field = JudgeField()) field->BuildGoalTexts();
	Slide();
	CountShownSeconds();
	TJarvo_FixedForm::Draw();
}

void TWenki_BattleJudgeCdnForm::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	PresentField *field = JudgeField();
	const bool goals = field != nullptr && !field->WinTexts().empty() && !field->LoseTexts().empty();
	if (!goals || !field->GoalDisplay()) {
		// Without goals nothing is painted, though the slide and the timer still run.
		Draw();
		return;
	}
	TJarvo_FixedForm::Paint(Input);
	if (Visible) PaintConditions();
}

void TWenki_BattleJudgeCdnForm::PaintConditions()
{
	PresentField *field = JudgeField();
	if (field == nullptr || field->PlayerBattleState() == 4) return;
	if (WinPic >= 0) UiDrawPic(WinPic, SlideOffset, WinY);
	if (LosePic < 0) LosePic = UiPicIndex("Form_LoseCdn");
	// The minus mirrors the win banner: an offset of -100 puts this one at 500.
	if (LosePic >= 0) UiDrawPic(LosePic, 400 - SlideOffset, LoseY);
	const std::vector<std::string> &win = field->WinTexts();
	const std::vector<std::string> &lose = field->LoseTexts();
	if (win.empty() || lose.empty()) return;
	for (std::size_t i = 0; i < win.size(); ++i) {
		// A single line sits lower, at 69; several start at 55, so the third stands at 103.
		const std::int32_t y = win.size() == 1 ? WinY + 69 : WinY + 55 + 24 * static_cast<std::int32_t>(i);
		JudgeLine(SlideOffset + 61, y, win[i]);
	}
	for (std::size_t i = 0; i < lose.size(); ++i) {
		// Right-aligned at 12 pixels a character: 10 characters at offset 0 start at 623 and end
		// at 743.
		const std::int32_t x = kJudgeLoseRight - 12 * static_cast<std::int32_t>(lose[i].size()) - SlideOffset;
		const std::int32_t y = lose.size() == 1 ? LoseY + 39 : LoseY + 30 + 24 * static_cast<std::int32_t>(i);
		JudgeLine(x, y, lose[i]);
	}
}

} // namespace orvel
