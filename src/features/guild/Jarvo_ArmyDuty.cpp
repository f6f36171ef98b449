// The duty window.
#include "features/guild/Jarvo_ArmyDuty.h"

#include <algorithm>
#include <string>

#include "features/guild/GuildHost.h"
#include "gfx/DigitFonts.h"
#include "ui/UiServices.h"

namespace orvel {

// Draws eight progress rows from the duty records the host supplies. Draw reads the records again
// each time and passes each one with its level's experience totals to Progress, which works out
// the text and the bar width. Nothing is cached except the picture indices looked up in the
// constructor.
TJarvo_ArmyDuty *Jarvo_ArmyDuty = nullptr;

TJarvo_ArmyDuty::TJarvo_ArmyDuty()
{
	ClassText = "TJarvo_ArmyDuty";
	SetupModuleFrame(*this, 572, 0, 228, 435);
	TitleIcon = UiPicIndex("icon_livelihood");
	AddGuildCloseButtons(*this, (Width - 70) / 2, Height - 44);
	for (int r = 0; r < 8; ++r)
		TaskIcons[static_cast<std::size_t>(r)] = UiPicIndex("icon_task" + std::to_string(r + 1));
	LevelIcon = UiPicIndex("icon_LV");
	LabelStrip = UiPicIndex("icon_HP_SP_EXP");
	BarFill = UiPicIndex("icon_exp1");
	BarRail = UiPicIndex("icon_rail1");
}

TJarvo_ArmyDuty::~TJarvo_ArmyDuty()
{
	if (Jarvo_ArmyDuty == this) Jarvo_ArmyDuty = nullptr;
}

void TJarvo_ArmyDuty::SetFontColor(TColor Color)
{
	TJarvo_Form::SetFontColor(Color);
	TextStyle = GuildTextStyle(Color);
}

TJarvo_ArmyDuty::RowProgress TJarvo_ArmyDuty::Progress(std::uint32_t Experience, std::uint32_t Base, std::uint32_t Next)
{
	RowProgress p;
	// Widened to signed 64 bits before subtracting, so experience below the level's base gives a
	// negative number instead of wrapping round.
	const std::int64_t done = static_cast<std::int64_t>(Experience) - Base;
	const std::int64_t span = static_cast<std::int64_t>(Next) - Base;
	p.Text = std::to_string(done) + "/" + std::to_string(span);
	p.HasBar = span != 0;
	// The full bar is 80 wide. Experience 150 with base 100 and next 300 gives the text "50/200"
	// and a fill of 50 * 80 / 200 = 20. A zero span never reaches the division.
	if (p.HasBar) p.Fill = done * 80 / span;
	return p;
}

void TJarvo_ArmyDuty::Draw()
{
	TJarvo_panel::Draw();
	GuildHost *h = GuildWindowHost();
	if (h == nullptr) return;
	const std::int32_t L = Left;
	for (int r = 0; r < 8; ++r) {
		const std::int32_t y = Top + 48 + 42 * r;
		UiDrawPic(TaskIcons[static_cast<std::size_t>(r)], L + 20, y);
		GuildHost::Duty d;
		// Every row matches exactly one of these tests: row 0 reads (0, 0), rows 1 to 4 read (1,
		// 1) to (1, 4), rows 5 and 6 read (2, 1) and (2, 2), and row 7 reads (1, 5).
		if (r == 0) d = h->DutyRecord(0, 0);
		if (r >= 1 && r <= 4) d = h->DutyRecord(1, static_cast<std::uint8_t>(r));
		if (r == 5 || r == 6) d = h->DutyRecord(2, static_cast<std::uint8_t>(r - 4));
		if (r == 7) d = h->DutyRecord(1, 5);
		const RowProgress p = Progress(d.Experience, h->CubeExpTotal(d.Level),
		    h->CubeExpTotal(static_cast<std::uint16_t>(d.Level + 1)));
		// Right-aligns the text at L + 205 by counting 8 pixels a character: "50/200" has six, so
		// it starts at L + 157.
		UiTextBox(L + 60 + (145 - 8 * static_cast<std::int32_t>(p.Text.size())), y, TextStyle, FontColor, 0, 158, 20,
		    p.Text);
		UiDrawPic(LevelIcon, L + 20, y + 20);
		DrawNumber(L + 40, y + 20, d.Level, 6, 9, false, false);
		UiDrawPicPart(LabelStrip, L + 90, y + 20, 0, 34, 26, 12);
		UiDrawPic(BarRail, L + 120, y + 20);
		if (p.HasBar && p.Fill > 0) {
			// The fill can exceed the picture when experience is past the next level, so it is
			// capped while still 64 bits wide and only then narrowed.
			const auto w = static_cast<std::int32_t>(std::min<std::int64_t>(p.Fill, UiPicWidth(BarFill)));
			UiDrawPicPart(BarFill, L + 123, y + 23, 0, 0, w, 8);
		}
	}
}

} // namespace orvel
