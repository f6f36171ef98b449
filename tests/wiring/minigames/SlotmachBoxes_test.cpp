// The third slot machine's payment question as the running client wires it (every window
// made): without tokens the points question comes in the choice box with that box's hide-UI
// mode left as it is.
#include <cstdint>

#include <gtest/gtest.h>

#include "minigames/SportSlotmach.h"
#include "minigames/SportTrunEgg.h"
#include "minigames/TSportManage.h"
#include "shell/StartupLoader.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldTestSupport.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {
namespace {

class SlotBoxTest : public test::WorldWindowTest {
protected:
	void SetUp() override { Create(&loader); }
	void TearDown() override
	{
		if (SportManage != nullptr) SportManage->EndSport();
	}
	TStartupLoader loader;
};

TEST_F(SlotBoxTest, WithoutTokensThePointsQuestionKeepsTheChoiceBoxMode)
{
	ASSERT_NE(SportManage, nullptr);
	ASSERT_NE(TrunEggForm, nullptr);
	const std::uint8_t start[] = { 57, 1, 19, 0, 0, 0, 0 };
	SportManage->StartSport(start);
	ASSERT_NE(SportManage->GameAs<TSlotmach3Game>(19), nullptr);
	auto *choice = dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find("Jarvo_TalkMsgFormPlus18"));
	ASSERT_NE(choice, nullptr);
	choice->SetHideUI(true);
	TrunEggForm->PlayClick();
	EXPECT_TRUE(choice->Visible);
	EXPECT_TRUE(choice->HideUIOnShow);
}

} // namespace
} // namespace orvel
