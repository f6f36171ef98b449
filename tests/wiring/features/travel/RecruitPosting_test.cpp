// The recruitment posting in the running client: a sent posting puts away the stage
// window and the quest windows it came through and brings up the party finder.
#include <initializer_list>

#include <gtest/gtest.h>

#include "features/events/Wenki_MissionList.h"
#include "features/travel/Faspo_StageForm.h"
#include "features/travel/Wenki_LookForGroupForm.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"
#include "ui/Jarvo_UI_Edit.h"

namespace orvel {
namespace {

class RecruitPostingTest : public test::WorldWindowTest {
protected:
	void SetUp() override { Create(&loader); }
	TStartupLoader loader;
};

TEST_F(RecruitPostingTest, APostingPutsTheQuestWindowsAwayForTheFinder)
{
	ASSERT_NE(Wenki_LFGMsgForm, nullptr);
	ASSERT_NE(Wenki_LookForGroupForm, nullptr);
	ASSERT_NE(Faspo_StageForm, nullptr);
	ASSERT_NE(Wenki_MissionList, nullptr);
	ASSERT_NE(Wenki_MissonSubInfo, nullptr);
	for (TJarvo_GrBasic *w : std::initializer_list<TJarvo_GrBasic *> { Faspo_StageForm, Wenki_MissionList,
	         Wenki_MissonSubInfo, Wenki_LFGMsgForm })
		w->Visible = true;
	Wenki_LookForGroupForm->Visible = false;
	Wenki_LFGMsgForm->QuestNumber = 1001;
	Wenki_LFGMsgForm->LevelBox->SetText("30");
	Wenki_LFGMsgForm->PostClick();
	EXPECT_FALSE(Wenki_LFGMsgForm->Visible);
	EXPECT_FALSE(Faspo_StageForm->Visible);
	EXPECT_FALSE(Wenki_MissionList->Visible);
	EXPECT_FALSE(Wenki_MissonSubInfo->Visible);
	EXPECT_TRUE(Wenki_LookForGroupForm->Visible);
	Wenki_LookForGroupForm->Visible = false;
}

} // namespace
} // namespace orvel
