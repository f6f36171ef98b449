// The element skill tree in the running client: its refusals reach the notice window, its
// readme button the on-line tips, and its OK is refused on the one map that refuses it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/Kestu_Player.h"
#include "features/events/Gormi_MixItem.h"
#include "features/skills/Jarvo_SkillTreeForm.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {
namespace {

class ElementSkillTreeTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		Create(&loader);
		ASSERT_NE(Jarvo_SkillTreeForm, nullptr);
		ASSERT_NE(Gormi_OnLineTip, nullptr);
		ASSERT_NE(Player, nullptr);
		map_ = Player->MapNo;
	}
	void TearDown() override
	{
		if (Player != nullptr) Player->MapNo = map_;
	}
	std::vector<std::string> Noticed() const
	{
		std::vector<std::string> texts;
		if (const auto *box = dynamic_cast<const TZello_TalkMsgFormPlus_1 *>(TalkBoxes().Notice))
			for (std::uint8_t i = 1; i <= box->QueueCount; ++i)
				texts.push_back(box->Queue[i].Text);
		return texts;
	}

	TStartupLoader loader;
	std::uint16_t map_ = 0;
};

TEST_F(ElementSkillTreeTest, RefusalsReadmeAndOkThroughTheClientsWindows)
{
	TJarvo_SkillTreeForm &tree = *Jarvo_SkillTreeForm;
	Player->Element = 1; // earth: the fire page is refused
	Player->AttrValues[38] = 5;
	tree.Show();
	EXPECT_EQ(tree.SkillPoints, 5);
	EXPECT_EQ(tree.Page, 0);
	tree.ElementButtons[2]->OnMouseDownTag(2);
	ASSERT_FALSE(Noticed().empty());
	EXPECT_EQ(Noticed().back(), "Can't learn fire skill");
	EXPECT_EQ(tree.Page, 0);

	tree.ReadmeButton->OnMouseUp();
	EXPECT_TRUE(Gormi_OnLineTip->Visible);
	tree.ReadmeButton->OnMouseUp();
	EXPECT_FALSE(Gormi_OnLineTip->Visible);

	Player->MapNo = 10701;
	tree.OkButton->OnMouseUp();
	EXPECT_EQ(Noticed().back(), "Temporarily unavailable here");
	EXPECT_TRUE(tree.Visible);
	Player->MapNo = map_;
	tree.OkButton->OnMouseUp();
	EXPECT_FALSE(tree.Visible);
}

} // namespace
} // namespace orvel
