// The town mark bar: a held button sets the map's mark, letting go or sliding off clears it.
#include <gtest/gtest.h>

#include <vector>

#include "features/guild/TownmarkForm.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {
namespace {

TEST(TownmarkBar, HoldingSetsTheMarkAndSlidingOffClearsIt)
{
	TTownmarkForm bar;
	std::vector<std::uint8_t> marks;
	bar.SetTownMark = [&marks](std::uint8_t m) { marks.push_back(m); };
	for (TJarvo_FixedButton *b : bar.MarkButtons)
		b->PixelHitTest = false;
	bar.MarkDown(3);
	EXPECT_EQ(bar.Selected, 3);
	const TPoint at = bar.MarkButtons[3]->GetScreenPos();
	bar.CheckPointer(at.X + 2, at.Y + 2); // still on the button
	EXPECT_EQ(marks, (std::vector<std::uint8_t> { 3 }));
	bar.CheckPointer(at.X + 200, at.Y);
	EXPECT_EQ(bar.Selected, 0);
	EXPECT_EQ(marks, (std::vector<std::uint8_t> { 3, 0 }));
	bar.MarkDown(5);
	bar.MarkUp();
	EXPECT_EQ(marks.back(), 0);
	// Button 0 has no place: it is never hit.
	EXPECT_FALSE(bar.MarkButtons[0]->PtIn(0, 500));
}

} // namespace
} // namespace orvel
