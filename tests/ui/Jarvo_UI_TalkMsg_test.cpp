// Tests of the dialogue box: answer handlers fire exactly once and clear the others, a
// box shown again from a handler loses its handlers, timed boxes report their hiding,
// Escape, clicks on a box without answers, choices, sizing, the skin file, the voice
// and the portrait's eye blink.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "support/NeutralTalkUiHost.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {
namespace {

class TalkTestHost : public orvel::test::NeutralTalkUiHost {
public:
	// The id becomes part of the skin file's name, so the skin test expects user/77MsgSkin.txt.
	std::int32_t LocalPlayerId() const override { return 77; }
	void StopAllVoices() override { ++voiceStops; }
	// One known name lets a test tell a voice that is found, 1234, from one that is not, 99.
	bool IsVoiceInPacks(std::string_view name) const override { return name == "1234.ogg"; }
	void PlayVoice(std::string_view name) override { played.emplace_back(name); }
	int voiceStops = 0;
	std::vector<std::string> played;
};

// A figure that notes the eyes it was drawn with.
class EyeFigure : public test::NeutralTalkFigure {
public:
	// Adds one entry per draw, so the list's order is the order of the painted frames.
	void DrawRoleImage() override { eyes.push_back(Eyes); }
	std::vector<std::uint8_t> eyes;
};

// The main router and handler with one dialogue box, driven in 30 ms frames.
struct TalkRig {
	TalkRig()
	    : handler(&router)
	{
		// Host and clock go in before the box is built, so whatever its constructor asks of them
		// reaches the test's own objects.
		SetTalkUiHost(&host);
		platform::SetClock(&clock);
		box = new TJarvo_TalkMsgFormPlus(nullptr);
		handler.AddWindow(box);
		SetFrameTime(0);
	}
	// The body runs before the members are destroyed, so the globals let go of the host and clock
	// while both still exist.
	~TalkRig()
	{
		platform::SetClock(nullptr);
		SetTalkUiHost(nullptr);
		SetFrameTime(0);
	}
	void Frames(int n)
	{
		for (int i = 0; i < n; ++i) {
			// The clock and the frame time are separate sources and must move by the same step, or
			// timers reading one would drift from those reading the other.
			clock.Advance(30);
			now += 30;
			SetFrameTime(now);
			router.ClearStopObject();
			handler.Update();
			handler.Paint();
		}
	}
	// A press and release at the centre of an element, as the main window hands them on.
	void ClickOn(const TJarvo_GrBasic &e)
	{
		// The screen position is absolute, so this works for nested elements. The frame between
		// the move and the press lets the window tree see the new mouse position first; a click
		// therefore also costs 30 ms of test time.
		const TPoint p = e.GetScreenPos();
		router.SetMousePos(p.X + e.Width / 2, p.Y + e.Height / 2);
		Frames(1);
		router.MouseDown(0, 0, router.X, router.Y);
		router.MouseUp(0, 0, router.X, router.Y);
	}
	// Runs no frame, so a test sees the effect of the key at the box's present stage of unfolding.
	void Key(std::uint16_t vk)
	{
		router.SetFocus(box);
		router.KeyDown(vk, 0);
	}
	TalkTestHost host;
	platform::FakeClock clock;
	// The handler is built with the router's address, so the router is declared first; destruction
	// in reverse order then removes the handler before the router.
	TJarvo_HInputDevice router;
	TJarvo_UIHandler handler;
	TJarvo_TalkMsgFormPlus *box = nullptr;
	std::uint32_t now = 0;
};

TEST(TalkMsg, OkOnlyShowsOneButtonAndAnswersOnce)
{
	TalkRig rig;
	int ok = 0;
	rig.box->ShowMessage(
	    "Sell it?", false, [&] { ++ok; }, nullptr);
	EXPECT_FALSE(rig.box->OkButton->Visible) << "buttons wait for the box to unfold";
	rig.Frames(4);
	EXPECT_TRUE(rig.box->OkButton->Visible);
	EXPECT_FALSE(rig.box->CancelButton->Visible);
	// OK keeps its place left of the middle, its left edge 87 pixels before it, although Cancel is
	// hidden.
	EXPECT_EQ(rig.box->OkButton->Left, rig.box->BoxWidth / 2 - 20 - 67);
	rig.ClickOn(*rig.box->OkButton);
	EXPECT_EQ(ok, 1);
	EXPECT_FALSE(rig.box->OkButton->Visible);
	EXPECT_FALSE(rig.box->OnOk);
	EXPECT_FALSE(rig.box->Opening);
	// Called directly because the hidden button can no longer be clicked; with OnOk empty the
	// count must stay at 1.
	rig.box->ClickOk();
	rig.Frames(6);
	EXPECT_EQ(ok, 1);
	EXPECT_FALSE(rig.box->Visible);
	EXPECT_FALSE(rig.handler.HideUI);
}

TEST(TalkMsg, EachAnswerFiresOnlyItsHandler)
{
	struct Case {
		const char *Name;
		void (*Press)(TJarvo_TalkMsgFormPlus &);
		std::vector<int> Want; // ok, cancel, complete, close
	};
	const std::vector<Case> cases {
		{ "Ok", [](TJarvo_TalkMsgFormPlus &b) { b.ClickOk(); }, { 1, 0, 0, 0 } },
		{ "Cancel", [](TJarvo_TalkMsgFormPlus &b) { b.ClickCancel(); }, { 0, 1, 0, 0 } },
		{ "Complete", [](TJarvo_TalkMsgFormPlus &b) { b.ClickComplete(); }, { 0, 0, 1, 0 } },
		{ "Close", [](TJarvo_TalkMsgFormPlus &b) { b.Close(); }, { 0, 0, 0, 1 } },
	};
	for (const Case &c : cases) {
		// A new rig per case keeps handlers and fold state of one answer out of the next.
		TalkRig rig;
		std::vector<int> got(4, 0);
		rig.box->ShowMessage4(
		    "Which?", false, [&] { ++got[0]; }, [&] { ++got[1]; }, [&] { ++got[2]; }, [&] { ++got[3]; });
		rig.Frames(4);
		c.Press(*rig.box);
		// All four answers follow the first, including a repeat of it. For Cancel the counts stay
		// 0, 1, 0, 0 only if the first answer emptied all the handlers.
		rig.box->ClickOk();
		rig.box->ClickCancel();
		rig.box->ClickComplete();
		rig.box->Close();
		rig.Frames(6);
		EXPECT_EQ(got, c.Want) << c.Name;
	}
}

TEST(TalkMsg, ABoxShownAgainFromItsAnswerLosesItsHandlers)
{
	TalkRig rig;
	int second = 0;
	rig.box->ShowMessage(
	    "First?", false,
	    [&] {
		    // This runs inside the first box's answer. The new text and handler are set here, then
		    // the outer answer resumes and clears the handlers, so the second question stays on
		    // screen without an OK button.
		    rig.box->ShowMessage(
		        "Second?", false, [&] { ++second; }, nullptr);
	    },
	    nullptr);
	rig.Frames(4);
	rig.ClickOn(*rig.box->OkButton);
	EXPECT_EQ(rig.box->Lines, std::vector<std::string> { "Second?" }) << "its text is shown";
	EXPECT_FALSE(rig.box->OnOk) << "the answer clears the handlers after its own one ran";
	rig.Frames(4);
	EXPECT_TRUE(rig.box->Visible);
	EXPECT_FALSE(rig.box->OkButton->Visible);
	rig.box->ClickOk();
	EXPECT_EQ(second, 0);
}

TEST(TalkMsg, HideReportsBeforeItClearsTheBox)
{
	TalkRig rig;
	bool hideUiSeen = false, speakerSeen = false;
	int again = 0;
	TTalkSpeaker speaker;
	speaker.Id = 5;
	rig.box->SetSpeaker(&speaker, false, true);
	rig.box->ShowMessageEx(
	    "Wait.", 1000, nullptr, nullptr,
	    [&] {
		    // Both values are read in the middle of Hide: the interface is still hidden and the
		    // speaker still has id 5. Hide resets them after this handler returns, and takes the
		    // OnOk set here with them.
		    hideUiSeen = rig.handler.HideUI;
		    speakerSeen = rig.box->SpeakerFigure->Id == 5;
		    rig.box->ShowMessage(
		        "Again?", false, [&] { ++again; }, nullptr);
	    },
	    false);
	rig.Frames(4);
	ASSERT_TRUE(rig.handler.HideUI);
	rig.box->Hide();
	EXPECT_TRUE(hideUiSeen);
	EXPECT_TRUE(speakerSeen);
	EXPECT_FALSE(rig.box->OnOk) << "a box shown from OnHide is cleared with the hidden one";
	EXPECT_EQ(rig.box->SpeakerFigure->Id, 0);
	EXPECT_FALSE(rig.handler.HideUI);
}

TEST(TalkMsg, TimedBoxReportsItsHideOnlyWithoutAnAnswer)
{
	{
		TalkRig rig;
		int ok = 0, hidden = 0;
		rig.box->ShowMessageEx(
		    "Join?", 1000, [&] { ++ok; }, nullptr, [&] { ++hidden; }, false);
		// 50 frames are 1500 ms, well past the 1000 ms limit; the five further frames check that
		// the report is not repeated.
		rig.Frames(50);
		EXPECT_EQ(ok, 0);
		EXPECT_EQ(hidden, 1);
		EXPECT_FALSE(rig.box->Visible);
		rig.Frames(5);
		EXPECT_EQ(hidden, 1);
	}
	{
		TalkRig rig;
		int ok = 0, hidden = 0;
		rig.box->ShowMessageEx(
		    "Join?", 1000, [&] { ++ok; }, nullptr, [&] { ++hidden; }, false);
		rig.Frames(4);
		// Answered after 120 ms, then run past the limit: the answer must also drop the hide
		// report.
		rig.box->ClickOk();
		rig.Frames(50);
		EXPECT_EQ(ok, 1);
		EXPECT_EQ(hidden, 0);
	}
}

TEST(TalkMsg, EscapeClosesOnlyWhileTheCloseButtonShows)
{
	TalkRig rig;
	int closed = 0;
	rig.box->ShowMessage3(
	    "Leave?", false, [] {}, [] {}, [&] { ++closed; });
	rig.Key(platform::VK_ESCAPE);
	EXPECT_EQ(closed, 0) << "not before the buttons show";
	rig.Frames(4);
	rig.Key(platform::VK_ESCAPE);
	EXPECT_EQ(closed, 1);
	// This showing has no close handler, so Escape must leave the question open.
	rig.box->ShowMessage(
	    "Stay?", false, [] {}, [] {});
	rig.Frames(4);
	rig.Key(platform::VK_ESCAPE);
	EXPECT_EQ(closed, 1);
	EXPECT_TRUE(rig.box->OkButton->Visible);
}

TEST(TalkMsg, ABoxWithoutAnswersEndsOnPressAndReportsTheRelease)
{
	TalkRig rig;
	int clicks = 0;
	rig.box->OnClick = [&] { ++clicks; };
	rig.box->ShowText("Hello there", 0, false, false);
	rig.Frames(4);
	// The press starts the closing and the release calls OnClick, so the two are checked
	// separately.
	rig.box->MouseDown(0, 0, 0);
	EXPECT_FALSE(rig.box->Opening);
	EXPECT_EQ(clicks, 0);
	rig.box->MouseUp(0, 0, 0);
	EXPECT_EQ(clicks, 1);
	rig.Frames(6);
	EXPECT_FALSE(rig.box->Visible);
	// With an answer set, neither the press nor the release ends the question.
	rig.box->ShowMessage(
	    "Sure?", false, [] {}, nullptr);
	rig.Frames(4);
	rig.box->MouseDown(0, 0, 0);
	rig.box->MouseUp(0, 0, 0);
	EXPECT_TRUE(rig.box->Opening);
	EXPECT_EQ(clicks, 1);
}

TEST(TalkMsg, ChoicesScrollOnlyBeyondFiveAndAnswerWithTheirIndex)
{
	TalkRig rig;
	std::vector<std::int32_t> chosen;
	rig.box->ShowChoices(
	    "Where to?", "a\rb\rc\rd\re", [&](std::int32_t i) { chosen.push_back(i); }, nullptr, false);
	rig.Frames(4);
	EXPECT_TRUE(rig.box->ChoiceList->Visible);
	EXPECT_FALSE(rig.box->ChoiceScrollBar->Visible);
	// Five rows of 20 fill 100 pixels. Seven choices keep that height and get the scroll bar
	// instead.
	EXPECT_EQ(rig.box->ChoiceList->Height, 5 * 20);
	rig.box->ShowChoices(
	    "Where to?", "a\rb\rc\rd\re\rf\rg", [&](std::int32_t i) { chosen.push_back(i); }, nullptr, false);
	rig.Frames(4);
	EXPECT_TRUE(rig.box->ChoiceScrollBar->Visible);
	EXPECT_EQ(rig.box->ChoiceList->Height, 100);
	rig.box->TakeChoice(3);
	// The first choice has already dropped the handler, so index 4 is not recorded.
	rig.box->TakeChoice(4);
	EXPECT_EQ(chosen, std::vector<std::int32_t> { 3 });
	EXPECT_FALSE(rig.box->ChoiceList->Visible);
	EXPECT_EQ(rig.box->ChoiceList->GetCount(), 0);
}

TEST(TalkMsg, TheScrollBarReachesTheLastChoice)
{
	TalkRig rig;
	rig.box->ShowChoices(
	    "Where to?", "a\rb\rc\rd\re\rf\rg", [](std::int32_t) {}, nullptr, false);
	rig.Frames(4);
	TJarvo_ScrollButton &bar = *rig.box->ChoiceScrollBar;
	const TJarvo_SelectText &list = *rig.box->ChoiceList;
	EXPECT_EQ(list.VisibleRows, 5) << "rows of 20 in the 100-pixel list";
	bar.SetPosition(bar.Max - bar.Page); // the thumb at the end of its track
	rig.Frames(1);
	// Seven choices in five rows need a top index of 2: 2 + 5 = 7.
	EXPECT_EQ(list.TopIndex + list.VisibleRows, 7) << "the last choice is shown";
}

TEST(TalkMsg, AListPlacedByItsCallerStaysThereUntilTheBoxHides)
{
	TalkRig rig;
	TJarvo_TalkMsgFormPlus &box = *rig.box;
	const auto show = [&box] { box.ShowChoices("Hi", "a\rb\rc\rd\re", [](std::int32_t) {}, [] {}, false); };
	show();
	// Read without running a frame, as the box's size is settled when it is shown.
	const std::int32_t grown = box.BoxHeight;
	EXPECT_EQ(box.ChoicePanel->Left, 10) << "the box's own layout: under the text";
	box.Hide();
	box.PlaceChoiceListAt(200, 20, 200, 100);
	show();
	rig.Frames(4);
	// Measured from the box's corner, so the box's own place on the screen does not matter.
	const auto placed = [&box] {
		const TPoint at = box.ChoiceList->GetScreenPos();
		return TPoint { at.X - box.Left, at.Y - box.Top };
	};
	EXPECT_EQ(placed().X, 200);
	EXPECT_EQ(placed().Y, 20);
	EXPECT_EQ(box.ChoiceList->Width, 200);
	EXPECT_EQ(box.ChoiceList->Height, 100);
	EXPECT_TRUE(box.ChoiceList->Visible);
	EXPECT_EQ(box.BoxHeight, grown - (5 * 20 + 8)) << "the box does not grow by a list placed in it";
	show(); // a second showing before the box hides keeps the place
	EXPECT_EQ(placed().Y, 20);
	box.Hide();
	show();
	EXPECT_EQ(box.ChoicePanel->Left, 10);
	EXPECT_EQ(box.BoxHeight, grown);
	// An answer ends the placed showing too: the list its handler shows is the box's own.
	box.PlaceChoiceListAt(200, 20, 200, 100);
	box.OnChoose = [&show](std::int32_t) { show(); };
	// The handler lays out its list while the answer is still running, so the placing must have
	// ended before the handler is called.
	box.TakeChoice(0);
	EXPECT_EQ(box.ChoicePanel->Left, 10);
	EXPECT_EQ(box.BoxHeight, grown);
}

TEST(TalkMsg, SizeFollowsTheTextAndTheButtons)
{
	TalkRig rig;
	rig.box->ShowMessage(
	    "abc", false, [] {}, nullptr);
	// By the text rule used below, three characters would give 3 * 8 + 110 = 134, so the text does
	// not set this width.
	EXPECT_EQ(rig.box->BoxWidth, 170);
	EXPECT_EQ(rig.box->BoxHeight, 15 + 31 + 31 + 4 + 40 + 5);
	rig.box->ShowText(std::string(30, 'x'), 0, false, false);
	// 30 characters of 8 pixels plus 110 give 350, which centres the box at (800 - 350) / 2 = 225.
	EXPECT_EQ(rig.box->BoxWidth, 30 * 8 + 50 + 50 + 10);
	EXPECT_EQ(rig.box->HomeLeft, (800 - rig.box->BoxWidth) / 2);
}

TEST(TalkMsg, SkinFileIsCreatedWhenMissingAndChoosesTheFrame)
{
	test::TempDir dir;
	test::ScopedGameFolder folder(dir.Path());
	TalkRig rig;
	TalkBoxes().MainDialogue = rig.box;
	// A value unlike the standard skin, so that the 1 below must come from the load.
	rig.box->Skin = 7;
	rig.box->LoadMsgSkin();
	EXPECT_EQ(rig.box->Skin, 1);
	EXPECT_EQ(dir.Read("user/77MsgSkin.txt"), "1\r\n");
	rig.box->ShowText("hi", 0, false, false);
	EXPECT_EQ(rig.box->PicName, "panel22");

	struct Case {
		std::string File;
		std::uint8_t Skin;
		bool Damaged;
	};
	// A leading space and a trailing line end are accepted. Text without a number, or 300, which
	// does not fit the 8-bit skin, gives skin 1 and a log line. "skin" follows the case that
	// leaves 3, so the reset to 1 is visible.
	for (const Case &c : { Case { "2\r\n", 2, false }, Case { " 3", 3, false }, Case { "skin", 1, true },
	         Case { "300", 1, true } }) {
		dir.Write("user/77MsgSkin.txt", c.File);
		test::LogCapture log;
		rig.box->LoadMsgSkin();
		EXPECT_EQ(rig.box->Skin, c.Skin) << c.File;
		EXPECT_EQ(log.Take(),
		    test::LogCapture::NoneOr(c.Damaged
		            ? "saved file user\\77MsgSkin.txt is damaged: no skin number 0..255: took the standard skin"
		            : ""))
		    << c.File;
	}
	rig.box->Skin = 2;
	rig.box->ShowText("hi", 0, false, false);
	EXPECT_EQ(rig.box->PicName, "Form_Talk_3");
	// The main dialogue pointer is global and would otherwise outlast the rig.
	TalkBoxes().MainDialogue = nullptr;
}

TEST(TalkMsg, VoiceStopsWithTheNextShowingButNotWithANewSpeaker)
{
	TalkRig rig;
	rig.box->PlayVoice(99);
	EXPECT_TRUE(rig.box->VoiceFile.empty()) << "no pack holds 99.ogg";
	rig.box->ShowText("line one", 0, false, false);
	rig.box->PlayVoice(1234);
	EXPECT_EQ(rig.box->VoiceFile, "1234.ogg");
	EXPECT_EQ(rig.host.played, std::vector<std::string> { "1234.ogg" });
	// Taken after the voice started, so a stop made by PlayVoice itself is not counted. From here
	// line two adds one stop and the next PlayVoice another; the new speaker and line three add
	// none.
	const int stops = rig.host.voiceStops;
	rig.box->ShowText("line two", 0, false, false);
	EXPECT_EQ(rig.host.voiceStops, stops + 1);
	EXPECT_TRUE(rig.box->VoiceFile.empty());
	rig.box->PlayVoice(1234);
	rig.box->SetSpeaker(nullptr, false, false);
	EXPECT_TRUE(rig.box->VoiceFile.empty());
	rig.box->ShowText("line three", 0, false, false);
	EXPECT_EQ(rig.host.voiceStops, stops + 2) << "only PlayVoice stopped it; the new showing had nothing to stop";
}

TEST(TalkMsg, PortraitClosesItsEyesForFiftyMillisecondsEverySixToEightSeconds)
{
	class EyeHost : public TalkTestHost {
	public:
		std::unique_ptr<TTalkFigure> NewFigure() override { return std::make_unique<EyeFigure>(); }
	};
	// Declared before the rig, so it is destroyed after the rig and its windows.
	EyeHost host;
	TalkRig rig;
	SetTalkUiHost(&host);
	// The rig's own box was built under the other host; a second one is needed to get its figure
	// from EyeHost, which the cast to EyeFigure below relies on.
	auto *box = new TJarvo_TalkMsgFormPlus(nullptr);
	rig.handler.AddWindow(box);
	TTalkSpeaker speaker;
	speaker.Id = 5;
	speaker.BodyType = 1;
	speaker.Kind = 2;
	box->SetSpeaker(&speaker, true, true);
	ASSERT_TRUE(box->PortraitShown);
	box->ShowText("Hello", 0, false, false);
	rig.Frames(4);
	auto &eyes = static_cast<EyeFigure &>(*box->SpeakerFigure).eyes;
	eyes.clear();
	// 300 frames cover 9 seconds: the first blink falls within 6 to 8 seconds and a second cannot
	// come before 12, so exactly one is expected.
	rig.Frames(9000 / 30);
	int closings = 0;
	// Counts changes from open to closed, so a blink that lasts two frames counts once. At 30 ms a
	// frame, 50 ms covers at most two.
	for (std::size_t i = 1; i < eyes.size(); ++i)
		if (eyes[i] == 1 && eyes[i - 1] == 0) ++closings;
	const auto closedFrames = std::count(eyes.begin(), eyes.end(), std::uint8_t { 1 });
	EXPECT_EQ(closings, 1);
	EXPECT_LE(closedFrames, 2) << "closed for 50 ms only";
	SetTalkUiHost(&rig.host);
}

} // namespace
} // namespace orvel
