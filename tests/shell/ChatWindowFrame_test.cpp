// The separate chat window on the main loop's frame: its handler's windows are painted
// and handed to the second window every frame while it has the focus, at most every
// 250 ms without it, and never while it is hidden.
#include <stdexcept>

#include "WorldTestSupport.h"
#include "hud/WenkiTalkMsgForm.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "shell/WindowDirectory.h"
#include "ui/Jarvo_UI_Handler.h"

namespace orvel {
namespace {

class ChatWindowFrameTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		CreateBare();
		MakeChatInputDevice(form->Managers(), "Jarvo_HInputDevice2");
		MakeChatUIHandler(form->Managers(), "Jarvo_UIHandler2");
		ChatUIHandler()->AddWindow(new TWenkiTalkMsgForm());
	}
	// The presents of n frames 30 ms apart.
	int Presents(int frames)
	{
		const int before = headless.Chat().Frames().PresentCount();
		for (int i = 0; i < frames; ++i) {
			headless.AdvanceTime(30);
			form->DXTimer1Timer();
		}
		return headless.Chat().Frames().PresentCount() - before;
	}
};

TEST_F(ChatWindowFrameTest, ThePaceFollowsTheFocus)
{
	EXPECT_EQ(Presents(5), 0); // hidden
	headless.Chat().Show();
	headless.Chat().SetActive(true);
	EXPECT_EQ(Presents(10), 10);
	headless.Chat().SetActive(false);
	// 300 ms of frames: the first after more than 250 ms since the last drawing.
	EXPECT_EQ(Presents(10), 1);
	EXPECT_EQ(Presents(9), 1);
	const platform::FrameView frame = headless.Chat().Frames().View();
	EXPECT_EQ(frame.width, headless.Chat().GetBounds().width);
	EXPECT_EQ(frame.height, headless.Chat().GetBounds().height);
}

// A drawing that fails is written to the error log, and the frames go on.
TEST_F(ChatWindowFrameTest, AFailedDrawingIsLoggedAndTheFramesGoOn)
{
	struct FailingWindow : TJarvo_Form {
		void Paint(TJarvo_HInputDevice &) override { throw std::runtime_error("broken"); }
	};
	ChatUIHandler()->AddWindow(new FailingWindow());
	headless.Chat().Show();
	headless.Chat().SetActive(true);
	EXPECT_EQ(Presents(3), 0);
	const std::string log = platform::TryReadGameFile("Error.txt").value_or(std::string {});
	EXPECT_NE(log.find("test3"), std::string::npos) << log;
}

} // namespace
} // namespace orvel
