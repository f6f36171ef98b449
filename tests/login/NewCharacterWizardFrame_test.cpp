// The new-character wizard in frames of the widget passes: the colour bars as they are
// drawn and the widgets as a pointer reaches them.
#include <string>

#include "login/NewCharacterWizard.h"
#include "login/RoleImage.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/UiTestKit.h"

namespace orvel::login {
namespace {

class WizardFrameTest : public uitest::UiFrameTest {
protected:
	WizardFrameTest()
	{
		for (const char *bar : { "icon_05", "icon_06", "icon_07" })
			SolidPic(bar, 120, 20, uitest::Red);
		handler.AddWindow(&wizard);
		wizard.Show();
	}
	// Red pixels of a bar's row from its left end, in window coordinates.
	int BarWidth(int y) const
	{
		int width = 0;
		for (int x = 175 + 83; x < uitest::FrameW && At(x, 150 + y) == uitest::Red; ++x)
			++width;
		return width;
	}
	// The centre of a widget on the screen.
	void ClickOn(const TJarvo_GrBasic &widget)
	{
		const TRect r = widget.GetScreenBounds();
		ClickAt((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
	}

	TPulvi_mansel &wizard = *new TPulvi_mansel(); // the handler frees it
};

TEST_F(WizardFrameTest, EachBarIsTwelvePixelsALevelAndOneMore)
{
	wizard.NameBox->SetText("Hero");
	wizard.NameAccepted = 1;
	wizard.NextClick();
	ASSERT_EQ(wizard.Page, 1);
	for (int i = 0; i < 4; ++i)
		wizard.LowerRed();
	for (int i = 0; i < 5; ++i)
		wizard.RaiseBlue();
	Frame();
	EXPECT_EQ(BarWidth(125), 1); // R at 0
	EXPECT_EQ(BarWidth(167), 49); // G at 4
	EXPECT_EQ(BarWidth(208), 109); // B at 9
}

TEST_F(WizardFrameTest, ThePointerReachesTheWidgetsOfThePageShown)
{
	Frame();
	ClickOn(*wizard.ModelButtons[2]); // "Mid Man", shown by the drawing pass
	EXPECT_EQ(wizard.Preview->Figure.bodyType, 3);
	wizard.NameBox->SetText("Hero");
	wizard.NameAccepted = 1;
	ClickOn(*wizard.NextButton);
	ASSERT_EQ(wizard.Page, 1);
	ClickOn(*wizard.PartButtons[3]);
	EXPECT_EQ(wizard.CurrentPart, 3u);
	ClickOn(*wizard.ColourArrows[1]); // raise R
	EXPECT_EQ(wizard.Preview->Figure.digits[12], 5);
	ClickOn(*wizard.ZoomButton);
	EXPECT_EQ(wizard.Zoomed, 1);
	ClickOn(*wizard.NextButton);
	ASSERT_EQ(wizard.Page, 2);
	ClickOn(*wizard.StatGiveButtons[5]);
	ClickOn(*wizard.StyleButtons[3]);
	EXPECT_EQ(wizard.StatPoints[5], 1);
	EXPECT_EQ(wizard.Style, 4);
	ClickOn(*wizard.CancelButton);
	EXPECT_EQ(wizard.Page, 1);
}

} // namespace
} // namespace orvel::login
