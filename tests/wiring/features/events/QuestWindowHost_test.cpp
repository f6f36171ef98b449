// The quest windows' host as the running client answers it: a quest's travel route is found
// in the player's stored route.
#include <gtest/gtest.h>

#include "features/events/QuestWindowHost.h"
#include "features/events/Wenki_MissionList.h"
#include "rules/RouteWalk.h"
#include "shell/StartupLoader.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldTestSupport.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {
namespace {

class QuestHostTest : public test::WorldWindowTest {
protected:
	void SetUp() override { CreateBare(); }
	void TearDown() override { PlayerRoute().ClearRoute(); }
};

// The detail window takes the position of the first step with the route's id, and the
// route leads to the map of that step's last point.
TEST_F(QuestHostTest, ATravelRouteIsFoundInTheStoredRoute)
{
	TPlayerRoute &route = PlayerRoute();
	route.RouteStepCount = 3;
	route.RouteSteps[1].StepNo = 40;
	route.RouteSteps[2].StepNo = 77;
	route.RouteSteps[2].PointCount = 2;
	route.RouteSteps[2].PointMap[1] = 10030;
	route.RouteSteps[2].PointMap[2] = 10044;
	route.RouteSteps[3].StepNo = 77;
	TWenki_MissonSubInfo detail;
	detail.SetTravelPoint(77);
	EXPECT_EQ(detail.TravelSlot, 2);
	ASSERT_NE(QuestWindows(), nullptr);
	EXPECT_EQ(QuestWindows()->RouteDestination(detail.TravelSlot), 10044);
	detail.SetTravelPoint(78);
	EXPECT_EQ(detail.TravelSlot, 0);
	// No destination outside the stored steps or for a step without points.
	for (const std::uint16_t position : { 0, 3, 4 })
		EXPECT_EQ(QuestWindows()->RouteDestination(position), 0) << position;
}

// A question asked from another's OK goes to the second dialogue box: the main box's answer
// ends its own exchange, so asking there again would leave a question without buttons.
class QuestBoxesTest : public test::WorldWindowTest {
protected:
	void SetUp() override { Create(&loader); }
	TStartupLoader loader;
};

TEST_F(QuestBoxesTest, ASecondQuestionFromAnAnswerKeepsItsButtons)
{
	TJarvo_TalkMsgFormPlus *main = TalkBoxes().MainDialogue;
	auto *second = dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find("Jarvo_TalkMsgFormPlus18"));
	ASSERT_NE(main, nullptr);
	ASSERT_NE(second, nullptr);
	ASSERT_NE(QuestWindows(), nullptr);
	int paid = 0;
	QuestWindows()->Ask("Quest complete. Go to quest location?",
	    [&] { QuestWindows()->AskInSecondBox("Consumes 1 Point. Are you sure?", [&] { ++paid; }); });
	main->ClickOk();
	ASSERT_TRUE(second->Visible);
	EXPECT_TRUE(static_cast<bool>(second->OnOk));
	EXPECT_TRUE(static_cast<bool>(second->OnCancel)) << "the player may decline";
	second->ClickOk();
	EXPECT_EQ(paid, 1);
	// The first question may be declined too.
	QuestWindows()->Ask("Go?", [&] { ++paid; });
	EXPECT_TRUE(static_cast<bool>(main->OnCancel));
	main->ClickCancel();
	EXPECT_EQ(paid, 1);
}

} // namespace
} // namespace orvel
