// The event picture of the running client: the scene title's hide clears it with the title.
#include <gtest/gtest.h>

#include "features/events/SceneTitle.h"
#include "shell/WorldScene.h"
#include "shell/WorldTestSupport.h"
#include "world/EffectLight.h"

namespace orvel {
namespace {

class SceneTitleWiringTest : public test::WorldWindowTest {
protected:
	void SetUp() override { CreateBare(); }
};

TEST_F(SceneTitleWiringTest, HidingTheTitleClearsTheEventPicture)
{
	TEffectLight *picture = EventPicture();
	ASSERT_NE(picture, nullptr);
	picture->Start("Ev_Cloud", 300, 200);
	ASSERT_EQ(picture->PicName, "Ev_Cloud");
	DrawLightPics(); // drawing keeps a named picture
	EXPECT_EQ(picture->PicName, "Ev_Cloud");
	HideLightPic();
	EXPECT_TRUE(picture->PicName.empty());
}

} // namespace
} // namespace orvel
