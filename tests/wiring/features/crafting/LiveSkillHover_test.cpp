// The life-skill window's paint pass in the running client: the row under the pointer is
// found from the main window's pointer, relative to where the window stands.
#include "features/crafting/LiveSkillForm.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"
#include "ui/Jarvo_UI_Input.h"

namespace orvel {
namespace {

class LiveSkillHoverTest : public test::WorldWindowTest {
protected:
	void SetUp() override { Create(&loader); }
	TStartupLoader loader;
};

TEST_F(LiveSkillHoverTest, ThePaintPassTakesTheRowUnderThePointer)
{
	TZello_LiveSkillForm *form = Zello_LiveSkillForm;
	ASSERT_NE(form, nullptr);
	form->Left = 300;
	form->Top = 100;
	form->Show();
	struct Case {
		std::uint8_t mode;
		std::int32_t x, y; // in the window
		std::uint8_t row;
	};
	// Rows of 25 from (20, 72), 180 wide; the first page has three.
	for (const Case &c : { Case { 0, 30, 80, 1 }, Case { 0, 200, 122, 2 }, Case { 0, 30, 180, 0 }, Case { 1, 30, 180, 5 },
	         Case { 1, 19, 80, 0 } }) {
		form->Mode = c.mode;
		headless.MoveMouse({ 300 + c.x, 100 + c.y });
		headless.RunFrames(1);
		TJarvo_HInputDevice input;
		form->Paint(input);
		EXPECT_EQ(form->HoverTab, c.row) << int(c.mode) << " " << c.x << "," << c.y;
	}
	form->Hide();
}

} // namespace
} // namespace orvel
