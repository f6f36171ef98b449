// The game connection's stream: cutting reads into bodies, handing them over, framing and
// the paced writer with its flush, the socket events, and the keep-alive, partly against
// the scripted test server; and the main window's connection against it: quitting while
// signed in, and server messages that reach the connection's own rules.
#include "shell/GameConnection.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "hud/Kestu_WillCloseForm1.h"
#include "WorldTestSupport.h"
#include "login/Jarvo_IDPassored.h"
#include "login/Jarvo_SelectCharacter.h"
#include "login/TestAccountForm.h"
#include "login/LoginState.h"
#include "net/Kestu_Connect.h"
#include "net/NetErrors.h"
#include "net/WireFrame.h"
#include "platform/Headless.h"
#include "scripted_server/ScriptedServer.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/WorldSession.h"
#include "support/ByteString.h"

namespace orvel {
namespace {

using test::Hex;
using test::PumpUntil;

// Drives a GameConnection with no network: a test passes scrambled bytes to ClientSocket1Read or
// bodies to Hobra_AddRevQueue, calls Hobra_DelRevQueue, and looks at what arrived in handed.
// Outgoing frames can be caught with SetSendFunction. Time moves by the tests' own Advance calls,
// so pacing and keep-alive limits can be met to the millisecond.
class ConnectionTest : public ::testing::Test {
protected:
	ConnectionTest()
	{
		// The callbacks are set in the constructor body because handed, memo and onBody are
		// declared after connection and do not exist yet while it is being built. The body is
		// stored before onBody runs, so a handler that holds or replaces the queue still counts as
		// handed over.
		connection.SetDispatcher([this](std::uint8_t kind, std::string_view rest) {
			handed.push_back(std::string(1, static_cast<char>(kind)) + std::string(rest));
			if (onBody) onBody(kind);
		});
		connection.SetMemo([this](std::string_view line) { memo.emplace_back(line); }, [this] { memo.clear(); });
	}

	// Bytes as the server puts them on the wire.
	static std::string Wire(std::string_view plain) { return ScrambleStream(plain, 0); }

	platform::HeadlessPlatform headless; // its fake clock is the program's clock
	test::RecordingHooks hooks;
	TFCtrl ctrl { nullptr, {} };
	// Built from ctrl and hooks, so it has to be declared after both of them.
	GameConnection connection { ctrl, hooks };
	std::vector<std::string> handed;
	std::vector<std::string> memo;
	TKestu_WillCloseForm1 lostWindow; // the disconnect window the connection shows
	// Optional; a test sets it to act in the middle of a hand-over, as a real message handler
	// would.
	std::function<void(std::uint8_t)> onBody;
};

// A frame is a four-byte header (F4 44, then the body's length, low byte first) followed by the
// body, so b is 4 + 2 = 6 bytes long. Each case gives the reads, the queue's size expected after
// each of them, and the bodies expected at the end. An empty body still takes a place in the
// queue.
TEST_F(ConnectionTest, ReadsAreCutIntoBodiesWhereverTheyAreSplit)
{
	const std::string a = BuildFrame("\x02\x02hello");
	const std::string b = BuildFrame("\x17\x05");
	struct Case {
		const char *what;
		std::vector<std::string> reads;
		std::vector<std::size_t> queuedAfter; // bodies queued after each read
		std::vector<std::string> bodies;
	} cases[] = {
		{ "one read", { a + b }, { 2 }, { "\x02\x02hello", "\x17\x05" } },
		{ "one and a half frames", { a + b.substr(0, 3), b.substr(3) }, { 1, 2 }, { "\x02\x02hello", "\x17\x05" } },
		{ "byte by byte", {}, {}, { "\x17\x05" } },
		{ "two stray bytes first", { "\x11\x22" + a }, { 1 }, { "\x02\x02hello" } },
		// One stray byte shifts every pair: the frame is never lined up.
		{ "one stray byte first", { "\x11" + a }, { 0 }, {} },
		{ "a zero-length frame", { BuildFrame("") + b }, { 2 }, { "", "\x17\x05" } },
	};
	// The byte-by-byte case is filled in from b: six reads of one byte, with the queue staying at
	// 0 for five of them and going to 1 on the sixth.
	cases[2].reads.clear();
	for (char c : b)
		cases[2].reads.emplace_back(1, c);
	cases[2].queuedAfter.assign(b.size(), 0);
	cases[2].queuedAfter.back() = 1;

	for (const Case &c : cases) {
		connection.RecvQueue().clear();
		// The receive buffer must be emptied as well as the queue: bytes left by a frame that was
		// never completed or lined up would otherwise be joined to the next case's first read.
		ctrl.RecvBuffer.Reset();
		for (std::size_t i = 0; i < c.reads.size(); ++i) {
			// Each read is scrambled separately, starting again from 0, even where it begins in
			// the middle of a frame.
			connection.ClientSocket1Read(Wire(c.reads[i]));
			EXPECT_EQ(connection.RecvQueue().size(), c.queuedAfter[i]) << c.what << ", read " << i;
		}
		EXPECT_EQ(std::vector<std::string>(connection.RecvQueue().begin(), connection.RecvQueue().end()), c.bodies)
		    << c.what;
	}
}

TEST_F(ConnectionTest, EmptyBodiesAreRemovedWithoutADispatch)
{
	// An empty body has no kind byte to dispatch on. Three bodies are queued here, and the two
	// empty ones have to leave the queue without reaching the dispatcher.
	connection.ClientSocket1Read(Wire(BuildFrame("") + BuildFrame("\x05\x01") + BuildFrame("")));
	connection.Hobra_DelRevQueue();
	EXPECT_EQ(handed, std::vector<std::string> { "\x05\x01" });
	EXPECT_TRUE(connection.RecvQueue().empty());
}

TEST_F(ConnectionTest, HoldFlagStopsTheRestUntilItIsCleared)
{
	// The kinds are 10 to 19, and the handler of 12 sets the hold. That body is the third, so 3
	// are handed over and 7 stay; a second call moves nothing until the flag is cleared, and then
	// the rest follow in the same call.
	for (int i = 0; i < 10; ++i)
		connection.Hobra_AddRevQueue(std::string(1, static_cast<char>(10 + i)));
	onBody = [this](std::uint8_t kind) {
		if (kind == 12) ctrl.HoldFlag = 1;
	};
	connection.Hobra_DelRevQueue();
	EXPECT_EQ(handed.size(), 3u);
	EXPECT_EQ(connection.RecvQueue().size(), 7u);
	connection.Hobra_DelRevQueue();
	EXPECT_EQ(handed.size(), 3u);
	ctrl.HoldFlag = 0;
	connection.Hobra_DelRevQueue();
	EXPECT_EQ(handed.size(), 10u);
}

TEST_F(ConnectionTest, AtMostFiftyBodiesAFrameAndAFailingHandlerStopsNothing)
{
	for (int i = 0; i < 60; ++i)
		connection.Hobra_AddRevQueue(i == 4 ? std::string("\x63\x01secret") : std::string("\x07\x00", 2));
	// Replaces the fixture's dispatcher with one that throws for kind 0x63, the fifth body in the
	// queue.
	connection.SetDispatcher([this](std::uint8_t kind, std::string_view rest) {
		if (kind == 0x63) throw std::runtime_error("handler failed");
		handed.push_back(std::string(1, static_cast<char>(kind)) + std::string(rest));
	});
	connection.Hobra_DelRevQueue();
	// The body whose handler threw has used one of the 50 turns: 49 handed over + 1 failed = 50,
	// and 60 - 50 = 10 remain for the next call.
	EXPECT_EQ(handed.size(), 49u);
	EXPECT_EQ(connection.RecvQueue().size(), 10u);
	ASSERT_EQ(memo.size(), 1u);
	// The memo line names the kind in decimal (0x63 is 99) and the length (2 bytes + 6 letters =
	// 8), and must not show the body's content.
	EXPECT_EQ(memo[0].find("secret"), std::string::npos) << memo[0];
	EXPECT_EQ(memo[0], "error: 99, length 8");
}

TEST_F(ConnectionTest, KeepAliveAnswersDoNotSpendTheFramesBudget)
{
	// A flood of answers, then a body that acts: the frame reaches it.
	for (int i = 0; i < 1000; ++i)
		connection.Hobra_AddRevQueue(std::string("\xC9\x00", 2));
	// This body is number 1001. If the answers counted towards the limit of 50, it would wait
	// behind them for about twenty frames.
	connection.Hobra_AddRevQueue("\x07\x01");
	connection.Hobra_DelRevQueue();
	EXPECT_EQ(handed.size(), 1001u);
	EXPECT_TRUE(connection.RecvQueue().empty());
	// The bodies that act keep their pacing among the answers.
	handed.clear();
	// Sixty pairs of an answer and an acting body: 50 of the acting ones are handed over in this
	// call, so the answers neither use up the limit nor lift it.
	for (int i = 0; i < 60; ++i) {
		connection.Hobra_AddRevQueue(std::string("\xC9\x00", 2));
		connection.Hobra_AddRevQueue("\x07\x01");
	}
	connection.Hobra_DelRevQueue();
	EXPECT_EQ(std::count(handed.begin(), handed.end(), std::string("\x07\x01")), 50);
}

TEST_F(ConnectionTest, ReplacingTheQueueEndsTheHandOver)
{
	for (int i = 0; i < 5; ++i)
		connection.Hobra_AddRevQueue("\x01\x02");
	// The handler swaps the queue while Hobra_DelRevQueue is still working through it. The loop
	// must stop after that body and not carry on with the four that were queued behind it.
	onBody = [this](std::uint8_t) { connection.ReplaceRecvQueue(); };
	connection.Hobra_DelRevQueue();
	EXPECT_EQ(handed.size(), 1u);
	EXPECT_TRUE(connection.RecvQueue().empty());
}

TEST_F(ConnectionTest, FramingRefusesBodiesOverTheSixteenBitLength)
{
	// 65535 is the largest length the header's two bytes can hold, hence FF FF. One byte more
	// throws, and the queue keeps its single frame, so a refused body leaves nothing half queued.
	connection.Hobra_AddSedQueue(std::string(65535, 'x'));
	ASSERT_EQ(connection.SendQueue().size(), 1u);
	EXPECT_EQ(connection.SendQueue().front().substr(0, 4), Hex("F4 44 FF FF"));
	EXPECT_THROW(connection.Hobra_AddSedQueue(std::string(65536, 'x')), net::RangeError);
	EXPECT_EQ(connection.SendQueue().size(), 1u);
	// Capturing works for one body: the flag clears itself, and CapturedBody holds the plain body
	// without the frame header.
	connection.CaptureNextBody = true;
	connection.Hobra_AddSedQueue("\x09\x01");
	EXPECT_EQ(connection.CapturedBody, "\x09\x01");
	EXPECT_FALSE(connection.CaptureNextBody);
}

TEST_F(ConnectionTest, OneFramePerHundredMillisecondsAndPartialWritesFinishFirst)
{
	struct Write {
		std::uint32_t tick;
		std::string plain;
	};
	std::vector<Write> writes;
	int limit = 10; // the first write is taken only in part
	// Stands in for the socket: it takes 10 bytes of the first write and everything after that,
	// because limit drops to 0. Running the bytes through ScrambleStream again gives back the
	// plain frame for comparison.
	connection.SetSendFunction([&](std::string_view bytes) {
		const int accepted
		    = limit > 0 ? std::min<int>(limit, static_cast<int>(bytes.size())) : static_cast<int>(bytes.size());
		limit = 0;
		writes.push_back({ headless.Time().TickCount(), ScrambleStream(bytes.substr(0, accepted), 0) });
		return accepted;
	});
	const std::string first = std::string("\x0B\x01") + std::string(24, 'a'); // a 30-byte frame
	connection.Hobra_AddSedQueue(first);
	connection.Hobra_AddSedQueue("\x0B\x02");
	connection.Hobra_AddSedQueue("\x0B\x03");
	// With steps of 30 ms, a gap of 100 ms is first reached on the fourth step, so writes come 120
	// ms apart. Twenty steps make 600 ms, enough for the four writes: 10 bytes, the other 20, and
	// the two short frames.
	for (int frame = 0; frame < 20; ++frame) {
		headless.Time().Advance(30);
		connection.Hobra_DelSedQueue();
	}
	ASSERT_EQ(writes.size(), 4u);
	EXPECT_EQ(writes[0].plain, BuildFrame(first).substr(0, 10));
	EXPECT_EQ(writes[1].plain, BuildFrame(first).substr(10)); // the rest, before any other frame
	EXPECT_EQ(writes[2].plain, BuildFrame("\x0B\x02"));
	EXPECT_EQ(writes[3].plain, BuildFrame("\x0B\x03"));
	for (std::size_t i = 1; i < writes.size(); ++i)
		EXPECT_GE(writes[i].tick - writes[i - 1].tick, SendPacingMs);
	EXPECT_TRUE(connection.SendQueue().empty());
}

TEST_F(ConnectionTest, RefusedWritesKeepTheFrameWhole)
{
	int calls = 0;
	connection.SetSendFunction([&](std::string_view) {
		++calls;
		// Neither answer may remove or shorten the frame, since part of a frame missing from the
		// stream would put the server's reading out of step.
		return calls == 1 ? -1 : 0; // would block, then not connected
	});
	connection.Hobra_AddSedQueue("\x01\x02\x03");
	for (int frame = 0; frame < 8; ++frame) {
		headless.Time().Advance(30);
		connection.Hobra_DelSedQueue();
	}
	// Eight steps make 240 ms, which leaves room for two paced attempts. A refused attempt
	// therefore uses its turn too and is not repeated on the very next frame.
	EXPECT_EQ(calls, 2);
	ASSERT_EQ(connection.SendQueue().size(), 1u);
	EXPECT_EQ(connection.SendQueue().front(), BuildFrame("\x01\x02\x03"));
}

TEST_F(ConnectionTest, FlushWritesEveryFrameAtOnceUntilTheSocketTakesNoMore)
{
	std::vector<int> answers { 10, 0x7FFF, 0x7FFF, -1 }; // in part, whole, whole, would block
	std::vector<std::string> writes;
	connection.SetSendFunction([&](std::string_view bytes) {
		// An attempt beyond the listed answers gets 0, so an extra write would show up in writes
		// and fail the comparison. The -1 is recorded as an empty string, which is the last entry
		// expected below.
		const int answer = writes.size() < answers.size() ? answers[writes.size()] : 0;
		const int accepted = std::min<int>(answer, static_cast<int>(bytes.size()));
		writes.push_back(ScrambleStream(bytes.substr(0, static_cast<std::size_t>(std::max(accepted, 0))), 0));
		return accepted;
	});
	const std::string first = std::string("\x0B\x01") + std::string(24, 'a');
	for (const std::string &body : { first, std::string("\x0B\x02"), std::string("\x17\x36") })
		connection.Hobra_AddSedQueue(body);
	connection.Hobra_DelSedQueue(); // the pacing still holds for the ordinary writer
	EXPECT_TRUE(writes.empty());

	// The clock has not moved since the refused ordinary attempt, so everything written from here
	// on ignores the pacing. The flush finishes the partly written frame before starting the next,
	// and stops at the first refusal.
	connection.FlushSendQueue();
	EXPECT_EQ(writes,
	    (std::vector<std::string> {
	        BuildFrame(first).substr(0, 10), BuildFrame(first).substr(10), BuildFrame("\x0B\x02"), "" }));
	ASSERT_EQ(connection.SendQueue().size(), 1u); // refused: kept whole for later
	EXPECT_EQ(connection.SendQueue().front(), BuildFrame("\x17\x36"));
}

TEST_F(ConnectionTest, LosingTheConnectionShowsItAndDropsUnsentFramesAndPartialFrames)
{
	ctrl.InGame = 1;
	ctrl.LoggedIn = 1;
	connection.Hobra_AddSedQueue("\x02\x02hi");
	// The length is given explicitly because the text starts with a zero byte, which would
	// otherwise end it at once: 2 bytes + 6 letters = 8.
	const std::string notice("\x00\x05kicked", 8);
	// One whole frame, then the bare four-byte header of another whose three body bytes never
	// come.
	connection.ClientSocket1Read(Wire(BuildFrame(notice) + BuildFrame("\x01\x02\x03").substr(0, 4)));
	connection.ClientSocket1Disconnect();
	EXPECT_EQ(ctrl.LoggedIn, 0);
	EXPECT_EQ(ctrl.ConnectionLost, 1);
	EXPECT_EQ(ctrl.DisconnectReason, "Unable to connect");
	EXPECT_EQ(hooks.calls, (std::vector<std::string> { "SetTransition:1" }));
	EXPECT_TRUE(lostWindow.Visible);
	EXPECT_EQ(lostWindow.ReasonEditor->Text, "Unable to connect");
	EXPECT_TRUE(lostWindow.BackButton->Visible);
	EXPECT_TRUE(lostWindow.ExitButton->Visible);
	// Unsent frames and the unfinished header belong to the lost connection. Left in place, the
	// header would be joined to the first bytes of the next one and spoil its framing.
	EXPECT_TRUE(connection.SendQueue().empty());
	EXPECT_TRUE(ctrl.RecvBuffer.Pending().empty());
	// The whole notice that came before the close is still handed over.
	connection.Hobra_DelRevQueue();
	// The receive queue is deliberately not cleared on a disconnect, so a message the server sent
	// just before closing still reaches its handler.
	EXPECT_EQ(handed, std::vector<std::string> { notice });
}

TEST_F(ConnectionTest, LosingTheConnectionAtTheAccountChangeWindowCancelsTheAccount)
{
	// Only the account password change window (the test account's) cancels the account;
	// at the ID and password window the loss is shown as any other.
	struct Case {
		const char *shown;
		bool cancels;
	};
	// The windows are built anew in each round, and the player's numbers, the recorded calls and
	// lostWindow are set back, so the second round sees nothing of the first.
	for (const Case c : { Case { "TJarvo_IDPassored", false }, Case { "TWenki_ZabriAccChangePass", true } }) {
		SCOPED_TRACE(c.shown);
		login::TJarvo_IDPassored account;
		login::TJarvo_SelectCharacter characters;
		login::TWenki_ZabriAccChangePass change;
		TJarvo_GrBasic &window = c.cancels ? static_cast<TJarvo_GrBasic &>(change) : account;
		window.Visible = true;
		login::Player().Id = 7;
		login::Player().AccountNo = 1001;
		hooks.calls.clear();
		lostWindow.Visible = false;
		connection.ClientSocket1Disconnect();
		EXPECT_FALSE(window.Visible);
		EXPECT_FALSE(characters.Visible);
		EXPECT_EQ(login::Player().AccountNo, c.cancels ? 0 : 1001);
		EXPECT_EQ(login::Player().Id, c.cancels ? 0 : 7);
		std::vector<std::string> expected { "SetTransition:1" };
		// The cancel notice has to come before the transition, so it is put at the front of the
		// expected calls.
		if (c.cancels) expected.insert(expected.begin(), "ShowNotice:Account cancel:2000");
		EXPECT_EQ(hooks.calls, expected);
		EXPECT_TRUE(lostWindow.Visible);
		EXPECT_EQ(lostWindow.ReasonEditor->Text, "Unable to connect");
	}
}

TEST_F(ConnectionTest, AnErrorClosesAndNamesTheServerUnavailable)
{
	int code = 10061;
	// The code is passed by reference and comes back as 0. Unlike a disconnect, an error makes no
	// transition call, and the window gives a different reason.
	connection.ClientSocket1Error(code);
	EXPECT_EQ(code, 0);
	EXPECT_TRUE(hooks.calls.empty());
	EXPECT_TRUE(lostWindow.Visible);
	EXPECT_EQ(lostWindow.ReasonEditor->Text, "Server unavailable");
}

// ---- Against the scripted server.

class ConnectionServerTest : public ConnectionTest {
protected:
	// The 150 ms pause separates the pieces of a split stream, giving the client time to see the
	// first piece alone. The start is checked with EXPECT because GoogleTest's ASSERT macros
	// cannot be used in a constructor.
	ConnectionServerTest()
	{
		scripted::ScriptedServer::Options options;
		options.splitPause = scripted::Millis(150);
		server = std::make_unique<scripted::ScriptedServer>(options);
		EXPECT_TRUE(server->Start()) << server->ErrorText();
	}

	// Socket events are delivered from Poll, so the client is polled until it is connected. The
	// wait for the server's side follows because a client can count as connected before the server
	// has accepted it.
	bool Connect()
	{
		connection.Socket().Open("127.0.0.1", server->Port());
		return PumpUntil([this] { connection.Socket().Poll(); }, [this] { return connection.Socket().Connected(); })
		    && server->WaitForConnections(1, scripted::Millis(2000));
	}
	void Poll() { connection.Socket().Poll(); }

	std::unique_ptr<scripted::ScriptedServer> server;
};

TEST_F(ConnectionServerTest, ConnectNotesTheAddressesAndExchangesScrambledFrames)
{
	ASSERT_TRUE(Connect());
	// The address is polled for separately, as it may be noted later than the moment Connected
	// becomes true.
	ASSERT_TRUE(PumpUntil([this] { Poll(); }, [this] { return !ctrl.ServerAddress.empty(); }));
	EXPECT_EQ(ctrl.ServerAddress, "127.0.0.1");
	EXPECT_EQ(memo.front(), "Use Server Port");

	server->Answer(scripted::Kind(0x02), { std::string("\x02\x02", 2) + "echo" });
	connection.Hobra_AddSedQueue("\x02\x02hello");
	// A new frame waits out the 100 ms pacing even when nothing was sent before it; without this
	// step Hobra_DelSedQueue would write nothing.
	headless.Time().Advance(100);
	connection.Hobra_DelSedQueue();
	EXPECT_EQ(server->WaitForBody(scripted::Kind(0x02), scripted::Millis(2000)), std::string("\x02\x02hello"));
	ASSERT_TRUE(PumpUntil([this] { Poll(); }, [this] { return !connection.RecvQueue().empty(); }));
	connection.Hobra_DelRevQueue();
	EXPECT_EQ(handed,
	    std::vector<std::string> { "\x02\x02"
	                               "echo" });
}

TEST_F(ConnectionServerTest, HalfAFrameWaitsForTheRestOfTheStream)
{
	ASSERT_TRUE(Connect());
	const std::string a = BuildFrame("\x15\x01"
	                                 "first");
	const std::string b = BuildFrame("\x15\x02"
	                                 "second");
	// The cut falls three bytes into the second frame's header. The first frame is 4 + 7 = 11
	// bytes, so the first piece is 2 stray bytes + 11 + 3 = 16 bytes long.
	server->SendStream("\x7F\x7F" + a + b, { 2 + a.size() + 3 });
	ASSERT_TRUE(PumpUntil([this] { Poll(); }, [this] { return !connection.RecvQueue().empty(); }));
	// Unless a slow poll took both pieces at once, the cut-off start of the second frame waits.
	if (connection.RecvQueue().size() == 1) {
		EXPECT_EQ(ctrl.RecvBuffer.Pending().size(), 3u);
	}
	ASSERT_TRUE(PumpUntil([this] { Poll(); }, [this] { return connection.RecvQueue().size() == 2; }));
	EXPECT_EQ(connection.RecvQueue().back(),
	    "\x15\x02"
	    "second");
}

TEST_F(ConnectionServerTest, UnansweredKeepAliveClosesTheSocketSixtySecondsLater)
{
	ASSERT_TRUE(Connect());
	int sent = 0;
	// The sender only queues the body; it reaches the server when Hobra_DelSedQueue writes it.
	connection.SetKeepAliveSender([&] {
		++sent;
		connection.Hobra_AddSedQueue("\xC9");
	});
	connection.CheckKeepAlive(); // entered the world: the first goes out at once
	EXPECT_EQ(sent, 1);
	EXPECT_EQ(connection.KeepAlivePending, 1);
	headless.Time().Advance(100);
	connection.Hobra_DelSedQueue();
	EXPECT_EQ(server->WaitForBody(scripted::Kind(0xC9), scripted::Millis(2000)), std::string("\xC9"));

	// 100 ms have already passed since the keep-alive was sent, so this brings the total to one
	// millisecond short of the interval. The connection must still stand here and close on the
	// next millisecond.
	headless.Time().Advance(KeepAliveIntervalMs - 101);
	connection.CheckKeepAlive();
	EXPECT_TRUE(connection.Socket().Connected());
	headless.Time().Advance(1);
	connection.CheckKeepAlive();
	EXPECT_FALSE(connection.Socket().Connected());
	// Closing clears the pending mark, so the next connection does not start out waiting for an
	// answer, and no second keep-alive is sent on the way.
	EXPECT_EQ(connection.KeepAlivePending, 0);
	EXPECT_EQ(sent, 1);
	EXPECT_TRUE(server->WaitForDisconnect(scripted::Millis(2000)));
}

TEST_F(ConnectionServerTest, AnsweredKeepAliveKeepsTheConnection)
{
	ASSERT_TRUE(Connect());
	int sent = 0;
	connection.SetKeepAliveSender([&] { ++sent; });
	connection.CheckKeepAlive();
	headless.Time().Advance(20000);
	// The server's answer, as its handler records it.
	connection.KeepAlivePending = 0;
	// The interval runs again from the answer and not from the sending: with 20 s already gone,
	// the second keep-alive is due 80 s after the first.
	connection.KeepAliveTime = headless.Time().TickCount();
	headless.Time().Advance(KeepAliveIntervalMs - 1);
	connection.CheckKeepAlive();
	EXPECT_EQ(sent, 1);
	headless.Time().Advance(1);
	connection.CheckKeepAlive();
	EXPECT_EQ(sent, 2);
	EXPECT_TRUE(connection.Socket().Connected());
}

TEST_F(ConnectionServerTest, ServerClosingRunsTheDisconnectRules)
{
	ASSERT_TRUE(Connect());
	ctrl.InGame = 1;
	server->CloseClient();
	ASSERT_TRUE(PumpUntil([this] { Poll(); }, [this] { return ctrl.ConnectionLost == 1; }));
	EXPECT_EQ(ctrl.DisconnectReason, "Unable to connect");
}

// ---- The main window's connection against the scripted server.

class RunningConnectionTest : public test::WorldWindowTest {
protected:
	// MaySend is a global that outlives the fixture, so it is put back here, even when a test ends
	// early.
	~RunningConnectionTest() override { net::MaySend = 0; }

	// The ASSERTs in here return from this helper alone; callers wrap it in
	// ASSERT_NO_FATAL_FAILURE so that a failed connection ends the test too.
	void Connect()
	{
		CreateBare();
		ASSERT_TRUE(server.Start()) << server.ErrorText();
		form->Connection().Socket().Open("127.0.0.1", server.Port());
		ASSERT_TRUE(PumpUntil(
		    [this] { headless.GetLoop().RunPending(); }, [this] { return form->Connection().Socket().Connected(); }));
		ASSERT_TRUE(server.WaitForConnections(1, scripted::Millis(2000)));
		net::MaySend = 1;
	}
	bool Saw(const std::string &call) const
	{
		return std::find(hooks.calls.begin(), hooks.calls.end(), call) != hooks.calls.end();
	}

	scripted::ScriptedServer server;
};

TEST_F(RunningConnectionTest, QuittingWhileSignedInSendsTheLeaveMessageBeforeTheSocketCloses)
{
	ASSERT_NO_FATAL_FAILURE(Connect());
	FCtrl->LoggedIn = 1;
	// A frame has just gone out, so the writer's pacing would hold the next one back.
	form->Hobra_AddSedQueue(std::string("\x02\x02", 2) + "bye");
	headless.Time().Advance(SendPacingMs);
	form->Hobra_DelSedQueue();

	test::RecordingMessageBox boxes;
	// Answers yes to any question asked on closing, so that FormClose can go through.
	boxes.answer = true;
	EXPECT_TRUE(form->FormClose());
	ResetGameSession(); // what the shell's own hook runs in place of the recording one
	ASSERT_TRUE(server.WaitForDisconnect(scripted::Millis(2000)));
	// The clock has not been moved since the first frame went out, so the second can arrive only
	// if closing flushes the queue past the pacing.
	EXPECT_EQ(server.Bodies(), (std::vector<std::string> { Hex("02 02") + "bye", Hex("17 36") }));
}

TEST_F(RunningConnectionTest, DestroyingTheWindowLeavesTheBathAndStopsTheWorkItemBeforeTheSocketCloses)
{
	ASSERT_NO_FATAL_FAILURE(Connect());
	form->FormDestroy();
	ASSERT_TRUE(server.WaitForDisconnect(scripted::Millis(2000)));
	// Both bodies leave within the one FormDestroy call, where the paced writer would manage one
	// at most, and their order is part of the check.
	EXPECT_EQ(server.Bodies(), (std::vector<std::string> { Hex("17 34"), Hex("17 36") }));
}

TEST_F(RunningConnectionTest, ServerMoveReplyAndCancelledAccountReachTheirRules)
{
	ASSERT_NO_FATAL_FAILURE(Connect());
	server.SendBody(Hex("2E 01 05 03 01"));
	const std::string notice = "ShowNotice:Intrsrv down: Server is busy?: Server is full:2000";
	ASSERT_TRUE(PumpUntil([this] { headless.RunFrames(1); }, [&] { return Saw(notice); }));
	// Saw is satisfied by a single match, so the count makes sure the reply was not shown twice.
	EXPECT_EQ(std::count(hooks.calls.begin(), hooks.calls.end(), notice), 1);

	// A cancelled account starts the connection afresh.
	server.SendBody(std::string("\x00\x05", 2) + "Account cancel");
	std::optional<std::string> hello;
	// The server is asked for 1 ms at a time so that frames keep running in between; the client
	// needs them to handle the message, connect again and send its first body, a single zero byte.
	ASSERT_TRUE(PumpUntil([this] { headless.RunFrames(1); },
	    [&] { return (hello = server.WaitForBody(scripted::Kind(0), scripted::Millis(1))).has_value(); }));
	EXPECT_EQ(*hello, std::string(1, '\0'));
	EXPECT_EQ(FCtrl->DisconnectReason, "Account cancel");
}

} // namespace
} // namespace orvel
