// The quest log's mark requests as the running client sends them: the chosen quest's mark
// number and value go into the two boxes of the mark test window, then the request leaves
// with them (24/2 and 24/6 for a quest under way, 24/3 with the header mark for a finished
// one). The log's delete and complete buttons are never shown, so no road case presses them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/events/Gormi_TaskView.h"
#include "features/trade/GoldMissionForms.h"
#include "net/Kestu_Connect.h"
#include "shell/GameConnection.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"
#include "ui/Jarvo_UI_Edit.h"

namespace orvel {
namespace {

class QuestLogRequestsTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		Create(&loader);
		net::MaySend = 1;
	}
	void TearDown() override { net::MaySend = 0; }
	std::vector<std::string> Sent() const
	{
		std::vector<std::string> bodies;
		for (const std::string &frame : form->Connection().SendQueue())
			if (frame.size() >= 5 && frame[frame.size() - 5] == 24) bodies.push_back(frame.substr(frame.size() - 5));
		return bodies;
	}
	TStartupLoader loader;
};

TEST_F(QuestLogRequestsTest, TheChosenQuestsValuesGoThroughTheMarkTestWindowsBoxes)
{
	ASSERT_NE(Gormi_TaskView, nullptr);
	ASSERT_NE(MissionForm, nullptr);
	TGormi_TaskView &log = *Gormi_TaskView;
	const auto boxes = [] { return MissionForm->TagEditor->Text + " " + MissionForm->ValueEditor->Text; };

	log.ProgressMarkId = 13020;
	log.Stage = 2;
	log.QuestOver = 0;
	log.DeleteQuest();
	EXPECT_EQ(boxes(), "13020 2");
	log.CompleteQuest();
	EXPECT_EQ(boxes(), "13020 2");
	log.QuestOver = 1;
	log.DeleteQuest();
	EXPECT_EQ(boxes(), "13021 0");
	log.CompleteQuest(); // a finished quest is not completed again
	const std::vector<std::string> sent { std::string("\x18\x02\xDC\x32\x02", 5), std::string("\x18\x06\xDC\x32\x02", 5),
		std::string("\x18\x03\xDD\x32\x00", 5) };
	EXPECT_EQ(Sent(), sent);
}

} // namespace
} // namespace orvel
