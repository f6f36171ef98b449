// Tests of the general receive handlers: keep-alive answer, disconnect notices,
// logged-in flag, entering the world, hold flag, the end of a story wait, the reply
// to a server move and the map-change resets, against a recording connection state.
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "net/BodyReader.h"
#include "net/Kestu_Connect_Recv.h"
#include "net/Kestu_Connect_Recv_General.h"
#include "net/RecvFixture.h"
#include "net/SendFixture.h"
#include "platform/Clock.h"

namespace orvel::net {
namespace {

using test::Hex;

// Runs the general handlers against a recording connection state and a clock that moves only when
// a test advances it, so times can be compared exactly. The handlers are registered on the base
// fixture's dispatcher, which is why the base SetUp runs first.
class GeneralHandlers : public testing::RecvTest {
protected:
	void SetUp() override
	{
		RecvTest::SetUp();
		platform::SetClock(&clock);
		RegisterGeneralHandlers(dispatcher, state, notice);
	}
	// The global clock points at a member of this fixture and must be dropped before that member
	// is destroyed.
	void TearDown() override { platform::SetClock(nullptr); }

	platform::FakeClock clock { 123456 };
	testing::FakeConnectionState state;
	testing::RecordingNotice notice;
};

TEST_F(GeneralHandlers, KeepAliveAnswerClearsThePendingFlagAndRestartsTheClock)
{
	// The stored time is the clock's value on arrival: 123456 + 1000 gives 124456, and the later
	// 60000 brings it to 184456.
	clock.Advance(1000);
	EXPECT_EQ(Receive(Hex("C9")), DispatchResult::Handled); // no sub-code byte needed
	EXPECT_FALSE(state.keepAlivePending);
	EXPECT_EQ(state.keepAliveTime, 124456u);

	// The first answer cleared the flag, so it is raised again to show that a longer body clears
	// it too.
	state.keepAlivePending = true;
	clock.Advance(60000);
	EXPECT_EQ(Receive(Hex("C9 00 05")), DispatchResult::Handled);
	EXPECT_FALSE(state.keepAlivePending);
	EXPECT_EQ(state.keepAliveTime, 184456u);
}

TEST_F(GeneralHandlers, DisconnectNoticeSetsTheReasonAndChoosesTheButtons)
{
	// After the kind byte comes the reason code, 0x11 or 17, and the rest of the body is the text.
	EXPECT_EQ(Receive(Hex("00 11") + "Update game files"), DispatchResult::Handled);
	EXPECT_EQ(state.disconnectReason, "Update game files");
	ASSERT_EQ(state.notices.size(), 1u);
	EXPECT_EQ(state.notices[0].reason, 17);
	EXPECT_EQ(state.notices[0].text, "Update game files");
	EXPECT_EQ(state.notices[0].buttons, DisconnectButtons::UpdateAndExit);

	EXPECT_EQ(Receive(Hex("00 52")), DispatchResult::Handled); // the blocked address has no text
	EXPECT_EQ(state.disconnectReason, "");
	EXPECT_EQ(state.notices.back().buttons, DisconnectButtons::AddressLocked);

	// The failed body must leave no trace, so the count stays at the two notices already shown.
	EXPECT_EQ(Receive(Hex("00")), DispatchResult::Failed); // no reason code
	EXPECT_EQ(state.notices.size(), 2u);
}

TEST_F(GeneralHandlers, UpdateNoticeStopsReconnectingAndACancelledAccountStartsAfresh)
{
	const std::vector<std::string> shown { "ShowDisconnectNotice" };
	const std::vector<std::string> cancelled { "ShowDisconnectNotice", "ClearPendingRelogin", "SendConnectStart" };
	// The events are compared in order: reconnecting stops before the notice appears, and a
	// cancelled account's pending login is cleared before the new connection starts. The cancel
	// text must match exactly, so a longer word or a small first letter only shows the notice.
	struct Case {
		std::string body;
		std::vector<std::string> events;
	} cases[] = {
		{ Hex("00 11") + "Update game files", { "StopAutoReconnect", "ShowDisconnectNotice" } },
		{ Hex("00 11"), { "StopAutoReconnect", "ShowDisconnectNotice" } }, // by the code, not the text
		{ Hex("00 05") + "Update game files", shown },
		{ Hex("00 05") + "Account cancel", cancelled },
		{ Hex("00 02") + "Account cancel", cancelled }, // by the text, whatever the code
		{ Hex("00 05") + "Account cancelled", shown },
		{ Hex("00 05") + "account cancel", shown },
	};
	for (const auto &c : cases) {
		state.events.clear();
		EXPECT_EQ(Receive(c.body), DispatchResult::Handled) << c.body;
		EXPECT_EQ(state.events, c.events) << c.body;
	}
}

TEST_F(GeneralHandlers, ServerMoveReplyShowsOneNotice)
{
	EXPECT_EQ(Receive(Hex("2E 01 05 03 01")), DispatchResult::Handled);
	EXPECT_EQ(notice.shown,
	    (std::vector<std::pair<std::string, int>> { { "Intrsrv down: Server is busy?: Server is full", 2000 } }));
	// The reply is cut off before its second code, so it fails without a notice; together with the
	// unhandled sub-code 2 it leaves the count at 1.
	EXPECT_EQ(Receive(Hex("2E 01 05 03")), DispatchResult::Failed); // no second result code
	EXPECT_EQ(Receive(Hex("2E 02 05 02 03")), DispatchResult::Unhandled);
	EXPECT_EQ(notice.shown.size(), 1u);
	// The general handlers are registered once; a second registration is a start-up fault.
	EXPECT_THROW(RegisterGeneralHandlers(dispatcher, state, notice), std::logic_error);
}

TEST(DisconnectButtons, ReasonTable)
{
	// The cases sit at the edges where the answer changes, such as 52 and 53, 55 and 56, or 80 and
	// 81. 0 and 255, the ends of the byte, both get the finish button alone, while 17 and 82 have
	// choices of their own.
	struct Case {
		int reason;
		DisconnectButtons buttons;
	} cases[] = {
		{ 0, DisconnectButtons::FinishOnly },
		{ 1, DisconnectButtons::FinishOnly },
		{ 2, DisconnectButtons::BackAndExit },
		{ 3, DisconnectButtons::FinishOnly },
		{ 4, DisconnectButtons::BackAndExit },
		{ 15, DisconnectButtons::BackAndExit },
		{ 16, DisconnectButtons::FinishOnly },
		{ 17, DisconnectButtons::UpdateAndExit },
		{ 18, DisconnectButtons::FinishOnly },
		{ 19, DisconnectButtons::BackAndExit },
		{ 52, DisconnectButtons::FinishOnly },
		{ 53, DisconnectButtons::BackAndExit },
		{ 55, DisconnectButtons::BackAndExit },
		{ 56, DisconnectButtons::FinishOnly },
		{ 58, DisconnectButtons::BackAndExit },
		{ 62, DisconnectButtons::BackAndExit },
		{ 63, DisconnectButtons::FinishOnly },
		{ 71, DisconnectButtons::FinishOnly },
		{ 72, DisconnectButtons::BackAndExit },
		{ 77, DisconnectButtons::BackAndExit },
		{ 78, DisconnectButtons::FinishOnly },
		{ 80, DisconnectButtons::BackAndExit },
		{ 81, DisconnectButtons::FinishOnly },
		{ 82, DisconnectButtons::AddressLocked },
		{ 255, DisconnectButtons::FinishOnly },
	};
	for (const auto &c : cases)
		EXPECT_EQ(DisconnectButtonsFor(static_cast<std::uint8_t>(c.reason)), c.buttons) << c.reason;
}

TEST_F(GeneralHandlers, OwnRecordLogsInAndEntersTheWorldAfterTheRecordIsStored)
{
	dispatcher.Registry().RegisterKind(
	    3, [this](BodyReader &body) { state.events.push_back("record " + std::to_string(body.ReadI32())); });
	EXPECT_EQ(Receive(Hex("03 39 30 00 00")), DispatchResult::Handled);
	EXPECT_TRUE(state.loggedIn);
	EXPECT_EQ(state.events, (std::vector<std::string> { "record 12345", "EnterWorld" }));
}

TEST_F(GeneralHandlers, ARecordThatFailsDoesNotEnterTheWorld)
{
	// Skipping 40 bytes in a body of 3 runs past its end and raises, which the dispatcher reports
	// as a failure.
	dispatcher.Registry().RegisterKind(3, [](BodyReader &body) { body.Skip(40); });
	EXPECT_EQ(Receive(Hex("03 01 02")), DispatchResult::Failed);
	EXPECT_EQ(state.worldEntries, 0);
	EXPECT_FALSE(state.loggedIn); // only a stored record logs in
}

TEST_F(GeneralHandlers, WorldPlayerMessagesSetTheLoggedInFlag)
{
	// No handler takes this body, yet the flag is set, so logging in here does not depend on a
	// handler having run. Unlike the player's own record, it does not enter the world.
	EXPECT_EQ(Receive(Hex("01 01 05 00 00 00")), DispatchResult::Unhandled);
	EXPECT_TRUE(state.loggedIn);
	EXPECT_EQ(state.worldEntries, 0);
}

TEST_F(GeneralHandlers, HoldFlagValues)
{
	struct Case {
		const char *body;
		std::uint8_t hold;
	} cases[] = {
		// Whose entry it is only the scene knows: it holds the local player's itself.
		{ "0C 01 00 00 00 F9 03 0A 00 14 00 00 00", 0 },
		{ "65 03", 1 },
		{ "1F 0A", 6 }, // the inn rest starts
		{ "1F 01 01", 0 },
		{ "1F 0C", 0 },
		{ "14 08", 0 },
	};
	for (const auto &c : cases) {
		// The flag is cleared before each body, so an expected 0 means that the body did not set
		// it, not that it released a hold.
		state.holdFlag = 0;
		Receive(Hex(c.body));
		EXPECT_EQ(state.holdFlag, c.hold) << c.body;
	}
}

TEST_F(GeneralHandlers, TheEventEndReturnsTheDisplayFromItsWaitAndEveryStoryMessageRestoresTheQuestionBox)
{
	struct Case {
		const char *body;
		std::uint8_t modeBefore;
		std::uint8_t modeAfter;
	} cases[] = {
		{ "14 07", 2, 2 }, // the event is ending: the ended movie's picture stays
		{ "14 2A 09 00 00 00 00", 2, 2 },
		{ "14 08", 2, 0 },
		{ "14 08", 4, 4 }, // a running movie is not touched here
		{ "14 08", 0, 0 },
	};
	int restores = 0;
	for (const auto &c : cases) {
		state.displayMode = c.modeBefore;
		Receive(Hex(c.body));
		EXPECT_EQ(state.displayMode, c.modeAfter) << c.body << " from " << int(c.modeBefore);
		// The expected count rises by one for each body, so the box is restored exactly once per
		// message, whether or not the display mode changes.
		EXPECT_EQ(state.questionBoxRestores, ++restores) << c.body;
	}
	Receive(Hex("14"));
	EXPECT_EQ(state.questionBoxRestores, restores); // no sub-code: the body fails before the hooks
}

TEST_F(GeneralHandlers, MapChangeReturnsTheDisplayReleasesTheHoldAndDropsTheStillPicture)
{
	// Mode 2 and a set hold are what an interrupted story can leave behind; both must be back at 0
	// after the steps.
	state.displayMode = 2;
	state.holdFlag = 1;
	dispatcher.RunMapChangeSteps();
	EXPECT_EQ(state.displayMode, 0);
	EXPECT_EQ(state.holdFlag, 0);
	EXPECT_FALSE(state.stillCopied);

	// Mode 3 is not the wait, so a second run of the same steps leaves it as it is.
	state.displayMode = 3;
	dispatcher.RunMapChangeSteps();
	EXPECT_EQ(state.displayMode, 3);
}

} // namespace
} // namespace orvel::net
