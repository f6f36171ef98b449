// The disconnect window: buttons by the notice, the way back, the updater and the exit.
#include <gtest/gtest.h>

#include "FakeHud.h"
#include "hud/Kestu_WillCloseForm1.h"
#include "net/Kestu_Connect_Recv_General.h"

namespace orvel {
namespace {

// Opens the disconnect window with a notice or a lost connection, leaves it by a click or by Draw,
// and checks the calls the fake HUD recorded, in order. The window works on the fixture's own
// reason string through a pointer, so the test can see that text being emptied.
struct WillCloseFixture : ::testing::Test {
	test::FakeHud hud;
	TKestu_WillCloseForm1 window;
	std::string reason = "Kicked";
	WillCloseFixture() { window.DisconnectReason = &reason; }
};

TEST_F(WillCloseFixture, ReasonsChooseTheButtons)
{
	struct Case {
		std::uint8_t reason;
		bool back, update, exit, finish, editor;
	};
	const Case cases[] = {
		{ 2, true, false, true, false, true },
		{ 17, false, true, true, false, true },
		{ 82, false, false, false, true, false },
		{ 99, false, false, false, true, true },
	};
	for (const Case &c : cases) {
		// The button set is derived from the reason code, so each row covers that mapping and the
		// window together. Codes 82 and 99 both leave Finish alone, but 82 hides the editor as
		// well.
		const net::DisconnectNotice notice { c.reason, "text", net::DisconnectButtonsFor(c.reason) };
		window.ShowNotice(notice);
		EXPECT_TRUE(window.Visible);
		EXPECT_EQ(window.BackButton->Visible, c.back) << int(c.reason);
		EXPECT_EQ(window.UpdateButton->Visible, c.update) << int(c.reason);
		EXPECT_EQ(window.ExitButton->Visible, c.exit) << int(c.reason);
		EXPECT_EQ(window.FinishButton->Visible, c.finish) << int(c.reason);
		EXPECT_EQ(window.ReasonEditor->Visible, c.editor) << int(c.reason);
		window.Hide();
		// Hiding restores the plain frame and empties both texts.
		EXPECT_TRUE(window.ReasonEditor->Visible);
		EXPECT_EQ(window.Width, 200);
		EXPECT_TRUE(window.ReasonEditor->Text.empty());
		EXPECT_TRUE(reason.empty());
	}
}

TEST_F(WillCloseFixture, BackReturnsToTheLogin)
{
	window.ShowConnectionLost("Unable to connect");
	window.BackToLoginClick();
	EXPECT_FALSE(window.Visible);
	// The session is reset before the server switch, and the login is not automatic after a click.
	EXPECT_EQ(hud.events, (std::vector<std::string> { "ResetGameSession", "ResetServerSwitch" }));
	EXPECT_FALSE(hud.autoLogin);
}

// No button is pressed: Draw itself makes the return once reconnection is armed and auto play is
// on, and slot 12 is carried over to resume from.
TEST_F(WillCloseFixture, ArmedReconnectionGoesBackByItselfKeepingTheAutoPlaySlot)
{
	hud.armed = true;
	hud.autoPlay = true;
	hud.autoPlaySlot = 12;
	window.ShowConnectionLost("lost");
	window.Draw();
	EXPECT_FALSE(window.Visible);
	EXPECT_TRUE(hud.autoLogin);
	EXPECT_EQ(hud.resumeSlot, 12);
	EXPECT_EQ(hud.events.front(), "ResetGameSession");
}

TEST_F(WillCloseFixture, ArmedWithoutAutoPlayOrLoginStays)
{
	// Arming alone is not enough, so Draw leaves the window open.
	hud.armed = true;
	window.ShowConnectionLost("lost");
	window.Draw();
	EXPECT_TRUE(window.Visible);
	EXPECT_TRUE(hud.events.empty());
}

TEST_F(WillCloseFixture, ExitAsksAfterTheDelayAndUpdateDoesNot)
{
	window.ShowConnectionLost("lost");
	window.ExitClick();
	EXPECT_FALSE(window.Visible);
	// Exit passes a delay of 100 and asks first; the updater path passes 0 and does not ask.
	EXPECT_EQ(hud.events, std::vector<std::string> { "Close after 100 asking" });
	hud.events.clear();
	window.ShowNotice({ 17, "Update game files", net::DisconnectButtons::UpdateAndExit });
	window.UpdateClick();
	EXPECT_EQ(hud.events,
	    (std::vector<std::string> { "StartUpdater", "CloseOtherInstances", "Close after 0 without asking" }));
}

// A missing updater says nothing to the player, and the program ends without asking.
TEST_F(WillCloseFixture, UpdaterThatFailsToStartStillEndsTheProgramSilently)
{
	hud.updaterStarts = false;
	window.ShowNotice({ 17, "Update game files", net::DisconnectButtons::UpdateAndExit });
	window.UpdateClick();
	// The notice text is unchanged, so the failed start is not reported here.
	EXPECT_EQ(window.ReasonEditor->Text, "Update game files");
	EXPECT_EQ(hud.events,
	    (std::vector<std::string> { "StartUpdater", "CloseOtherInstances", "Close after 0 without asking" }));
}

TEST_F(WillCloseFixture, TheEditorStartsWithTheMainWindowsCaption)
{
	// Set before the second window is made, because the caption is taken during construction and
	// the fixture's window already exists.
	hud.caption = "Caption of the main window";
	TKestu_WillCloseForm1 made;
	EXPECT_EQ(made.ReasonEditor->Text, "Caption of the main window");
}

} // namespace
} // namespace orvel
