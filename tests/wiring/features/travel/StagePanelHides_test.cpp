// The stage module test panel in the running client (every window made): a minigame's
// start and a scene change each put it away.
#include <cstdint>
#include <functional>

#include <gtest/gtest.h>

#include "features/sceneevents/Doska_EventManage.h"
#include "features/travel/Faspo_StageForm.h"
#include "minigames/TSportManage.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"

namespace orvel {
namespace {

class StagePanelHidesTest : public test::WorldWindowTest {
protected:
	void SetUp() override { Create(&loader); }
	void TearDown() override
	{
		if (SportManage != nullptr) SportManage->EndSport();
	}
	TStartupLoader loader;
};

TEST_F(StagePanelHidesTest, AMinigameStartAndASceneChangeHideThePanel)
{
	ASSERT_NE(Faspo_MenuForm, nullptr);
	ASSERT_NE(SportManage, nullptr);
	ASSERT_NE(EventManage, nullptr);
	const std::uint8_t start[] = { 57, 1, 1, 0, 0, 0, 0 };
	struct Case {
		const char *what;
		std::function<void()> happen;
	};
	const Case cases[] = {
		{ "a minigame starts", [&] { SportManage->StartSport(start); } },
		{ "the scene changes", [] { EventManage->OnSceneChanged(); } },
	};
	for (const Case &c : cases) {
		Faspo_MenuForm->Show();
		ASSERT_TRUE(Faspo_MenuForm->Visible) << c.what;
		c.happen();
		EXPECT_FALSE(Faspo_MenuForm->Visible) << c.what;
	}
}

} // namespace
} // namespace orvel
