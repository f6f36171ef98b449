// The separate chat window on the main loop's frame: its handler's windows are painted
// every frame while it has the focus, at most every 250 ms without it, and never while it
// is hidden; a painted picture reaches the second window only where it changed.
#include <stdexcept>

#include "WorldTestSupport.h"
#include "gfx/Blit16.h"
#include "gfx/FrameJournal.h"
#include "hud/WenkiTalkMsgForm.h"
#include "hud/Wenki_InputBar.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/WindowDirectory.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"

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
	// The presents of n frames 30 ms apart; `step` runs before each.
	template <typename Step> int Presents(int frames, Step step)
	{
		const int before = headless.Chat().Frames().PresentCount();
		for (int i = 0; i < frames; ++i) {
			step();
			headless.AdvanceTime(30);
			form->DXTimer1Timer();
		}
		return headless.Chat().Frames().PresentCount() - before;
	}
	int Presents(int frames)
	{
		return Presents(frames, [] {});
	}
};

// A window that counts its paints and fills a box of the chat window's picture.
struct BoxWindow : TJarvo_Form {
	explicit BoxWindow(TForm1 &form)
	    : form(form)
	{
	}
	void Paint(TJarvo_HInputDevice &) override
	{
		++paints;
		const platform::Rect bounds = form.GetPlatform().GetChatWindow().GetBounds();
		TRect box { x, 20, x + 10, 30 };
		FillRect16(bounds.width, bounds.height, form.ChatBuffer.data(), box, 0x0000FF);
	}
	TForm1 &form;
	int paints = 0;
	int x = 10;
};

TEST_F(ChatWindowFrameTest, ThePaceFollowsTheFocus)
{
	auto *window = new BoxWindow(*form);
	ChatUIHandler()->AddWindow(window);
	EXPECT_EQ(Presents(5), 0); // hidden
	EXPECT_EQ(window->paints, 0);
	headless.Chat().Show();
	headless.Chat().SetActive(true);
	Presents(10);
	EXPECT_EQ(window->paints, 10);
	headless.Chat().SetActive(false);
	// 300 ms of frames: the first after more than 250 ms since the last drawing.
	Presents(10);
	EXPECT_EQ(window->paints, 11);
	Presents(9);
	EXPECT_EQ(window->paints, 12);
	const platform::FrameView frame = headless.Chat().Frames().View();
	EXPECT_EQ(frame.width, headless.Chat().GetBounds().width);
	EXPECT_EQ(frame.height, headless.Chat().GetBounds().height);
}

// The pace goes by the frame's clock, taken before anything else, so frames that end early
// (a move between servers shows only its loading screen) still redraw an unfocused window.
TEST_F(ChatWindowFrameTest, AnUnfocusedWindowIsRedrawnDuringAMoveBetweenServers)
{
	auto *window = new BoxWindow(*form);
	ChatUIHandler()->AddWindow(window);
	headless.Chat().Show();
	headless.Chat().SetActive(false);
	FCtrl->InterserverFlag = 1;
	Presents(20);
	FCtrl->InterserverFlag = 0;
	EXPECT_EQ(window->paints, 3) << "the first frame, then after more than 250 ms twice";
}

// Painted every frame, the picture goes to the window only when it changed, and then is
// the picture a whole drawing gives (the journal's checks find no fault).
TEST_F(ChatWindowFrameTest, OnlyAChangedPictureReachesTheWindow)
{
	MainFrameJournal().SetChecking(true);
	const int faults = MainFrameJournal().Faults();
	auto *window = new BoxWindow(*form);
	ChatUIHandler()->AddWindow(window);
	headless.Chat().Show();
	headless.Chat().SetActive(true);
	EXPECT_EQ(Presents(10), 1) << "the first picture only";
	EXPECT_EQ(window->paints, 10);
	EXPECT_EQ(Presents(6, [&] { window->x += 7; }), 6) << "the box moves every frame";
	const platform::FrameStore &shown = headless.Chat().Frames();
	EXPECT_EQ(shown.PixelAt(window->x, 25), ColorToRgb565(0x0000FF));
	EXPECT_EQ(shown.PixelAt(window->x - 1, 25), 0) << "the box's last place, cleared";
	EXPECT_EQ(shown.PixelAt(window->x - 7, 25), 0);
	EXPECT_EQ(Presents(5), 0) << "still again";
	EXPECT_EQ(MainFrameJournal().Faults(), faults);
	MainFrameJournal().SetChecking(false);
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

// The hint of an element under the pointer is drawn on the chat window's own picture, and
// only while that window is shown.
TEST_F(ChatWindowFrameTest, TheHintOfAnElementIsDrawnOnTheChatWindow)
{
	auto *window = new TJarvo_Form();
	window->Setup("", 0, 0, 300, 200);
	window->Visible = true;
	ChatUIHandler()->AddWindow(window);
	auto *element = new TJarvo_Component(window);
	element->Setup("", 100, 100, 40, 20);
	element->SetHint("Chatbox");
	ChatInputDevice()->SetMousePos(110, 110);
	headless.Chat().Show();
	headless.Chat().SetActive(true);
	Presents(2);
	// The box stands 26 pixels above the element, 7 + 8 per letter wide.
	const platform::FrameStore &shown = headless.Chat().Frames();
	EXPECT_NE(shown.PixelAt(120, 85), 0) << "inside the box";
	EXPECT_EQ(shown.PixelAt(120, 70), 0) << "above the box";
	EXPECT_EQ(shown.PixelAt(99 + 7 + 8 * 7 + 1, 85), 0) << "right of the box";
}

// The chat window's chat box and input bar keep to that window's rules: the box may stand
// just below the top edge and at its lowest place, the bar below the main screen's bottom.
TEST_F(ChatWindowFrameTest, TheChatWindowsBoxAndBarKeepTheirOwnScreenRules)
{
	auto *bar = new TWenki_InputBar();
	ChatUIHandler()->AddWindow(bar);
	TWenkiTalkMsgForm *pane = nullptr;
	for (TJarvo_Component *w : ChatUIHandler()->Windows)
		if (w->ClassText == "TWenkiTalkMsgForm") pane = static_cast<TWenkiTalkMsgForm *>(w);
	ASSERT_NE(pane, nullptr);
	headless.Chat().Show();
	headless.Chat().SetActive(true);
	pane->Relayout();
	const std::int32_t clientHeight = headless.Chat().GetBounds().height;
	struct Case {
		const char *what;
		TJarvo_Form *window;
		std::int32_t height, top, kept;
	};
	const Case cases[] = {
		{ "box just below the top edge", pane, 100, 5, 5 },
		{ "box above the top edge", pane, 100, -3, 0 },
		{ "box at its lowest place in the chat window", pane, clientHeight + 40, -65, -65 },
		{ "bar below the screen's bottom strip", bar, 55, ScreenHeight - 60, ScreenHeight - 60 },
		{ "bar near the top", bar, 55, 5, 0 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		pane->Visible = c.window == pane;
		bar->Visible = c.window == bar;
		c.window->Height = c.height;
		c.window->Top = c.top;
		Presents(1);
		EXPECT_EQ(c.window->Top, c.kept);
	}
}

} // namespace
} // namespace orvel
