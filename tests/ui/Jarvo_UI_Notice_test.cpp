// Tests of the notice boxes and the dialogue variants: the notice queue's expiry on the
// fake clock, its limits, following the main dialogue box, the choice boxes' click check,
// the story box's automatic advance and the main interface the story boxes hide.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "support/NeutralTalkUiHost.h"
#include "ui/Gormi_Cursor.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "ui/Jarvo_UI_TalkVariants.h"
#include "ui/WindowRegistry.h"

namespace orvel {
namespace {

class HudHost : public orvel::test::NeutralTalkUiHost {
public:
	bool InGame() const override { return true; }
	void SetMainBarsVisible(bool visible) override { bars.push_back(visible); }
	void SetMapFrameVisible(bool visible) override { mapFrame.push_back(visible); }
	// Every call's value is kept in order, so back() is the latest state asked for and an empty
	// list means that nothing was asked.
	std::vector<bool> bars, mapFrame;
};

// A router and handler driven in 30 ms frames on the fake clock.
struct NoticeRig {
	NoticeRig()
	    : handler(&router)
	{
		platform::SetClock(&clock);
		SetTalkUiHost(&host);
		SetFrameTime(0);
	}
	~NoticeRig()
	{
		// The set points at windows that the next line frees, so it is emptied first. The host and
		// the clock are members of the rig and are withdrawn after the windows have gone.
		TalkBoxes() = {};
		handler.FreeAllWindows();
		SetTalkUiHost(nullptr);
		platform::SetClock(nullptr);
		SetFrameTime(0);
	}
	template <class T> T *Add()
	{
		auto *box = new T(nullptr);
		// The handler takes the box over, and FreeAllWindows in the destructor frees it, so tests
		// must not delete what they get here.
		handler.AddWindow(box);
		return box;
	}
	void Until(std::uint32_t t)
	{
		while (now + 30 <= t) {
			now += 30;
			// The platform clock and the frame time are two sources. They move by the same step
			// before the update pass, so that no code sees them disagree.
			clock.Advance(30);
			SetFrameTime(now);
			router.ClearStopObject();
			handler.Update();
			handler.Paint();
		}
	}
	// Declared first so that it outlives the handler and the windows that may call it.
	HudHost host;
	platform::FakeClock clock;
	TJarvo_HInputDevice router;
	TJarvo_UIHandler handler;
	std::uint32_t now = 0;
};

std::vector<std::string> QueuedTexts(const TZello_TalkMsgFormPlus_1 &box)
{
	std::vector<std::string> texts;
	// Waiting texts sit in slots 1 to QueueCount, the oldest first. Slot 0 is not read.
	for (std::int32_t i = 1; i <= box.QueueCount; ++i)
		texts.push_back(box.Queue[static_cast<std::size_t>(i)].Text);
	return texts;
}

TEST(Notice, StackedNoticesLeaveOnTheirOwnTimesAndTheBoxEndsWithTheLast)
{
	NoticeRig rig;
	auto *box = rig.Add<TZello_TalkMsgFormPlus_1>();
	box->ShowText("first", 3000, false, false);
	rig.Until(1000);
	// Until(1000) stopped at 990, so this notice runs out at 3990, and the third one, shown at
	// 1980, at 4980.
	box->ShowText("second", 3000, false, false);
	rig.Until(2000);
	box->ShowText("third", 3000, false, false);
	rig.Until(2990);
	EXPECT_EQ(box->Lines, (std::vector<std::string> { "first", "second", "third" }));
	rig.Until(3030);
	EXPECT_EQ(QueuedTexts(*box), (std::vector<std::string> { "second", "third" }));
	EXPECT_EQ(box->Lines, (std::vector<std::string> { "second", "third" }));
	EXPECT_TRUE(box->Visible);
	rig.Until(4030);
	EXPECT_EQ(QueuedTexts(*box), std::vector<std::string> { "third" });
	rig.Until(5030);
	EXPECT_TRUE(box->Opening) << "the last text shown still has its time";
	// The third notice's own 3000 ms ended at 4980, but the last entry does not leave by itself.
	// It stays until the box's time is up, so the box is not left open and empty.
	EXPECT_EQ(box->QueueCount, 1);
	rig.Until(5120);
	EXPECT_EQ(box->QueueCount, 0) << "the queue empties when the box's own time is up";
	rig.Until(5400);
	EXPECT_FALSE(box->Visible);
}

struct QueueCase {
	const char *Name;
	std::vector<std::string> Shown;
	std::vector<std::string> Queued;
	std::size_t Lines; // lines of the box
};

class NoticeQueue : public ::testing::TestWithParam<QueueCase> { };

TEST_P(NoticeQueue, WaitingTexts)
{
	NoticeRig rig;
	auto *box = rig.Add<TZello_TalkMsgFormPlus_1>();
	// No frame runs between the calls, so what is missing from the queue was dropped by its limits
	// and not by time.
	for (const std::string &text : GetParam().Shown)
		box->ShowText(text, 2000, false, false);
	EXPECT_EQ(QueuedTexts(*box), GetParam().Queued);
	EXPECT_EQ(box->Lines.size(), GetParam().Lines);
}

// A text of several lines clears what was waiting and queues each line as its own entry, so "a"
// and "b" vanish before "x", "y" and "z". A single line that ends in a break is no such text: it
// joins the queue and keeps its break.
INSTANTIATE_TEST_SUITE_P(Cases, NoticeQueue,
    ::testing::Values(
        QueueCase { "SixthDropsTheOldest", { "1", "2", "3", "4", "5", "6" }, { "2", "3", "4", "5", "6" }, 5 },
        QueueCase { "SeveralLinesReplaceTheWaiting", { "a", "b", "x\ry\rz" }, { "x", "y", "z" }, 3 },
        QueueCase { "SevenLinesKeepTheLastFive", { "1\r2\r3\r4\r5\r6\r7" }, { "3", "4", "5", "6", "7" }, 5 },
        QueueCase { "TrailingBreakIsOneLine", { "a", "b\r" }, { "a", "b\r" }, 2 },
        QueueCase { "LineFeedsBreakAsCarriageReturns", { "a", "Guild War  \nEvery week 3" },
            { "Guild War  ", "Every week 3" }, 2 },
        QueueCase { "CrLfPairsAreOneBreak", { "x\r\ny" }, { "x", "y" }, 2 },
        // 255 bytes wrap into six full lines of 40 and one of 15.
        QueueCase { "LongTextKeeps255", { std::string(300, 'n') }, { std::string(255, 'n') }, 7 }),
    [](const ::testing::TestParamInfo<QueueCase> &info) { return std::string(info.param.Name); });

TEST(Notice, FollowsTheMainDialogueBoxButTheMidScreenBoxDoesNot)
{
	NoticeRig rig;
	auto *main = rig.Add<TJarvo_TalkMsgFormPlus>();
	auto *notice = rig.Add<TZello_TalkMsgFormPlus_1>();
	auto *mid = rig.Add<TZello_TalkMsgFormPlus_2>();
	// The notice finds the box to follow through this shared set.
	TalkBoxes().MainDialogue = main;
	main->ShowText("Hello, traveller", 0, false, false);
	notice->ShowText("Saved", 2000, false, false);
	mid->ShowText("Round two", 2000, false, false);
	rig.Until(300);
	// Ten pixels below the main box's lower edge, measured after both have unfolded.
	EXPECT_EQ(notice->Top, main->Top + main->Height + 10);
	EXPECT_EQ(mid->Top, mid->HomeTop);
	EXPECT_EQ(mid->HomeTop, 600 / 2 - 50);
}

TEST(Notice, ChoiceBoxAsksToChooseOnAPressBesideItsChoices)
{
	NoticeRig rig;
	auto *notice = rig.Add<TZello_TalkMsgFormPlus_1>();
	auto *box = rig.Add<TWenki_TalkMsgFormPlus>();
	// The request to choose is shown in the box registered here.
	TalkBoxes().Notice = notice;
	box->ShowChoices(
	    "Which way?", "north\rsouth\reast", [](std::int32_t) {}, nullptr, false);
	rig.Until(300);
	ASSERT_TRUE(box->ChoiceList->Visible);
	// The panel's position is relative to its box, so the two are added to get a screen point. 5
	// pixels in is on the choices; 50 pixels out, further down, is beside them.
	rig.router.SetMousePos(box->ChoicePanel->Left + box->Left + 5, box->ChoicePanel->Top + box->Top + 5);
	box->CheckChoiceClick();
	EXPECT_EQ(notice->QueueCount, 0);
	rig.router.SetMousePos(box->ChoicePanel->Left + box->Left - 50, box->ChoicePanel->Top + box->Top - 50);
	box->CheckChoiceClick();
	ASSERT_EQ(notice->QueueCount, 1);
	EXPECT_EQ(notice->Queue[1].Text, "Choose ");
	EXPECT_EQ(notice->Queue[1].DurationMs, 2000);
	EXPECT_FALSE(notice->Modal);
	// The press's point is the pointer state's, not that of the router's last move.
	TMouseInfo mouse;
	rig.handler.MouseInfo = &mouse;
	// With a pointer state present the check must use it: this point is on the choices, so the
	// count stays at 1.
	mouse.X = box->ChoicePanel->Left + box->Left + 5;
	mouse.Y = box->ChoicePanel->Top + box->Top + 5;
	box->CheckChoiceClick(); // the router still holds the point beside the choices
	EXPECT_EQ(notice->QueueCount, 1);
	rig.router.SetMousePos(mouse.X, mouse.Y);
	// Now the roles are swapped. 5 - 55 puts the pointer state 50 pixels outside, while the
	// router's point is on the choices.
	mouse.X -= 55;
	box->CheckChoiceClick();
	EXPECT_EQ(notice->QueueCount, 2);
	// The pointer state is a local that is destroyed before the rig, so the handler must let go of
	// it.
	rig.handler.MouseInfo = nullptr;
}

TEST(TalkVariants, FullWidthChoiceListShowsRowsOfTwentyFourAndScrollsToTheLast)
{
	NoticeRig rig;
	auto *box = rig.Add<TWenki_TalkMsgFormPlus>();
	box->ShowChoices(
	    "Which way?", "n\rs\re\rw\rup\rdown", [](std::int32_t) {}, nullptr, false);
	rig.Until(300);
	const TJarvo_SelectText &list = *box->ChoiceList;
	ASSERT_EQ(list.Height, 100);
	// 100 pixels hold four full rows of 24, with 4 pixels left over.
	EXPECT_EQ(list.VisibleRows, 4);
	TJarvo_ScrollButton &bar = *box->ChoiceScrollBar;
	// The furthest position the bar can take. One frame later the list starts at row 2, and 2 + 4
	// reaches the sixth choice.
	bar.SetPosition(bar.Max - bar.Page);
	rig.Until(330);
	EXPECT_EQ(list.TopIndex + list.VisibleRows, 6);
}

TEST(TalkVariants, StoryLineWithAutomaticAdvanceStaysThirtyMillisecondsAByte)
{
	NoticeRig rig;
	auto *story = rig.Add<TAvgMsgForm>();
	story->AutoDialog = true;
	story->ShowText(std::string(40, 's'), 0, false, false);
	EXPECT_TRUE(story->Timed);
	// 40 bytes at 30 ms make 1200, plus a fixed 1000. The duration of 0 passed in is replaced.
	EXPECT_EQ(story->DurationMs, 2200);
	EXPECT_EQ(story->HomeTop, 600 - 195);
	story->AutoDialog = false;
	story->ShowText("click to go on", 0, false, false);
	// Turning the automatic advance off must also clear the timing left from the line before.
	EXPECT_FALSE(story->Timed);
}

TEST(TalkVariants, StoryBoxHidesTheInterfaceAndChoiceBoxesLeaveItHidden)
{
	NoticeRig rig;
	auto *story = rig.Add<TAvgMsgForm>();
	auto *talk = rig.Add<TWenki_TalkMsgFormPlus_2>();
	// The other box looks here to learn whether the story box is still showing.
	TalkBoxes().Story = story;
	story->ShowText("once upon a time", 0, false, false);
	EXPECT_TRUE(story->HudHidden);
	ASSERT_FALSE(rig.host.bars.empty());
	EXPECT_FALSE(rig.host.bars.back());
	talk->ShowText("a word", 0, false, false);
	// Emptied so that what follows can come from the Hide call alone.
	rig.host.bars.clear();
	talk->Hide();
	EXPECT_TRUE(rig.host.bars.empty()) << "the story box still covers the interface";
	story->Hide();
	EXPECT_FALSE(story->HudHidden);
	ASSERT_FALSE(rig.host.bars.empty());
	EXPECT_TRUE(rig.host.bars.back());
	EXPECT_TRUE(rig.host.mapFrame.back());
}

TEST(TalkVariants, QuizBoxNeverShowsCloseAndIgnoresChoices)
{
	NoticeRig rig;
	auto *quiz = rig.Add<TMorla_TalkMsgFormPlus_2>();
	int chosen = 0;
	// A callable stands here where the other tests pass nullptr, and the close button still does
	// not show.
	quiz->ShowChoices(
	    "2 + 2?", "3\r4", [&](std::int32_t) { ++chosen; }, [] {}, false);
	EXPECT_EQ(quiz->QuizNumber, -1);
	rig.Until(300);
	EXPECT_FALSE(quiz->CloseButton->Visible);
	quiz->TakeChoice(1);
	EXPECT_EQ(chosen, 0);
	// The handler is neither called nor dropped by the refused choice.
	EXPECT_TRUE(quiz->OnChoose) << "the question stays open";
}

TEST(TalkVariants, BoxClassesAreMadeByName)
{
	// The names have to be registered before a box can be made from one.
	RegisterTalkBoxClasses();
	for (std::string_view name :
	    { "TJarvo_TalkMsgFormPlus", "TZello_TalkMsgFormPlus_1", "TAvgMsgForm", "TWenki_TalkMsgFormPlus_2" }) {
		const std::unique_ptr<TJarvo_Component> box = MakeWindowOfClass(name);
		EXPECT_NE(dynamic_cast<TJarvo_TalkMsgFormPlus *>(box.get()), nullptr) << name;
		EXPECT_FALSE(box->Visible) << name;
	}
	// The loop tests for the common base class alone. This line checks that a name yields its own
	// class.
	EXPECT_NE(dynamic_cast<TAvgMsgForm *>(MakeWindowOfClass("TAvgMsgForm").get()), nullptr);
}

TEST(TalkVariants, CreateTalkBoxesFillsTheSingledOutBoxes)
{
	NoticeRig rig;
	CreateTalkBoxes(rig.handler);
	// A reference to the shared set, which the rig's destructor empties, so it is of no use after
	// the test.
	const TTalkBoxSet &set = TalkBoxes();
	EXPECT_EQ(set.MainDialogue->Role(), TTalkRole::Main);
	EXPECT_EQ(set.Story->Role(), TTalkRole::Story);
	EXPECT_EQ(set.Talk->Role(), TTalkRole::Talk);
	EXPECT_EQ(set.Talk2->Role(), TTalkRole::Talk2);
	// Counts the windows the call adds to an empty handler, so a new kind of box changes this
	// number.
	EXPECT_EQ(rig.handler.Count, 9);
	// Takes no box: it reaches the notice box through the shared set, which must be filled first.
	ShowNoticeText("Not enough gold", 2000);
	EXPECT_TRUE(set.Notice->Visible);
}

} // namespace
} // namespace orvel
