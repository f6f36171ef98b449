// The mission victory window.
#include "battle/Wenki_BattleResultForm.h"

#include <string>

#include "ui/UiServices.h"

namespace orvel {

// Draws the victory screen as a banner and up to two lines, each with its own number. The setters
// store a number and raise its shown flag, Draw reads the flags, and Hide clears numbers and flags
// so that an old result does not return with the next window. Picture indexes are looked up before
// drawing, so Draw itself searches no names.
TWenki_BattleResultForm *Wenki_BattleResultForm = nullptr;

namespace {

void DrawResultPic(std::int32_t pic, std::int32_t x, std::int32_t y)
{
	if (pic >= 0) UiDrawPic(pic, x, y);
}

void DrawResultNumber(std::uint16_t value, std::int32_t x, std::int32_t y)
{
	UiBigText(x, y, 2, 0, 0xFFFF, 48, 24, std::to_string(value));
}

} // namespace

TWenki_BattleResultForm::TWenki_BattleResultForm()
{
	ClassText = "TWenki_BattleResultForm";
	Movable = false;
	Setup("", 0, 0, 800, 600);
	// Element 0 stays at -1 in both arrays, so index and picture name agree: LabelPics[3] holds
	// EndBattleLabel_3.
	for (int k = 1; k <= 4; ++k)
		LabelPics[static_cast<std::size_t>(k)] = UiPicIndex("EndBattleLabel_" + std::to_string(k));
	for (int k = 1; k <= 2; ++k)
		IconPics[static_cast<std::size_t>(k)] = UiPicIndex("EndBattleIcon_" + std::to_string(k));
}

TWenki_BattleResultForm::~TWenki_BattleResultForm()
{
	if (Wenki_BattleResultForm == this) Wenki_BattleResultForm = nullptr;
}

void TWenki_BattleResultForm::Show()
{
	VictoryPic = UiPicIndex("BattleVictory");
	TJarvo_FixedForm::Show();
}

void TWenki_BattleResultForm::Hide()
{
	FirstShown = SecondShown = 0;
	FirstValue = SecondValue = 0;
	TJarvo_FixedForm::Hide();
}

void TWenki_BattleResultForm::SetFirstValue(std::uint16_t value)
{
	FirstValue = value;
	// The flag is kept apart from the value so that a result of 0 still gets its line.
	FirstShown = 1;
}

void TWenki_BattleResultForm::SetSecondValue(std::uint16_t value)
{
	SecondValue = value;
	SecondShown = 1;
}

void TWenki_BattleResultForm::Draw()
{
	if (!Visible) return;
	DrawResultPic(VictoryPic, 248, 62);
	if (FirstShown != 0) {
		// The first line pairs labels 1 and 4, the second labels 2 and 3.
		DrawResultPic(LabelPics[1], 268, 211);
		DrawResultPic(LabelPics[4], 404, 257);
		DrawResultPic(IconPics[1], 273, 207);
		DrawResultNumber(FirstValue, 435, 256);
	}
	if (SecondShown != 0) {
		DrawResultPic(LabelPics[2], 268, 333);
		DrawResultPic(LabelPics[3], 404, 355);
		DrawResultPic(IconPics[2], 299, 351);
		DrawResultNumber(SecondValue, 435, 353);
	}
	TJarvo_FixedForm::Draw();
}

} // namespace orvel
