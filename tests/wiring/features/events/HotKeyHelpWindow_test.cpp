// The hot-key help as the running client builds it from the game folder's two help files:
// the help buttons of both skill tree windows open it on the fifth topic's text, and a
// second press hides it. The sample folder has three topics, so no road case reaches the
// fifth.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/events/Gormi_MixItem.h"
#include "features/skills/Jarvo_SkillTreeForm.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Memo.h"

namespace orvel {
namespace {

class HotKeyHelpWindowTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		dir.Write("txt/hotkeyt.txt", "001 Walking\r\n003 Chatting\r\n\r\n004 Windows\r\n005 Trading\r\n007 Skills\r\n");
		dir.Write("txt/hotkeye.txt", "    Click to walk.\r\n    Hold to run.\r\n    Enter chats.\r\n    Alt+W windows.\r\n"
		                              "    Ctrl+T trades.\r\n    Drag to offer.\r\n    Alt+S skills.\r\n    Press to learn.\r\n");
		Create(&loader);
	}
	TStartupLoader loader;
};

TEST_F(HotKeyHelpWindowTest, TheSkillTreesHelpButtonsOpenTheFifthTopic)
{
	ASSERT_NE(Gormi_OnLineTip, nullptr);
	TGormi_OnLineTip &help = *Gormi_OnLineTip;
	for (TJarvo_FixedButton *readme : { Jarvo_SkillTreeForm != nullptr ? Jarvo_SkillTreeForm->ReadmeButton : nullptr,
	         Jarvo_NPCSkillTreeForm != nullptr ? Jarvo_NPCSkillTreeForm->ReadmeButton : nullptr }) {
		ASSERT_NE(readme, nullptr);
		help.BackClick();
		help.Hide();
		ASSERT_TRUE(readme->OnMouseUp);
		readme->OnMouseUp();
		EXPECT_TRUE(help.Visible);
		EXPECT_TRUE(help.BackButton->Visible);
		EXPECT_FALSE(help.TopicList->Visible);
		// The empty topic line adds no topic: the fifth is "Skills", lines 7 and 8.
		EXPECT_EQ(help.TextArea->Lines, (std::vector<std::string> { "Alt+S skills.", "Press to learn." }));
		readme->OnMouseUp();
		EXPECT_FALSE(help.Visible);
	}
}

} // namespace
} // namespace orvel
