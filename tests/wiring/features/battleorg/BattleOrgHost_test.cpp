// The battle organisation window as the running client answers it: showing it lets the next
// double click on the game screen work again.
#include <gtest/gtest.h>

#include "features/battleorg/TBattleOrganForm.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"

namespace orvel {
namespace {

class BattleOrgHostTest : public test::WorldWindowTest {
protected:
	TStartupLoader loader;
};

TEST_F(BattleOrgHostTest, ShowingTheWindowClearsTheEventsClaimOnTheNextDoubleClick)
{
	Create(&loader);
	ASSERT_NE(BattleOrganForm, nullptr);
	ASSERT_NE(EventManage, nullptr);
	EventManage->ClickConsumed = 1;
	BattleOrganForm->Show();
	EXPECT_EQ(EventManage->ClickConsumed, 0);
	BattleOrganForm->Hide();
}

} // namespace
} // namespace orvel
