// From the wire to the handlers: the allocation-free stream cutter against the
// frame cutter, and bodies sent by the scripted test server through a real
// loopback socket, the frame cutter and the dispatcher into registered handlers.
#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "net/BodyReader.h"
#include "net/Kestu_Connect_RecvStream.h"
#include "net/Kestu_Connect_Recv_General.h"
#include "net/RecvFixture.h"
#include "net/SendFixture.h"
#include "net/WireFrame.h"
#include "platform/Clock.h"
#include "platform/Socket.h"
#include "scripted_server/ScriptedServer.h"

namespace orvel::net {
namespace {

using test::Hex;
using std::chrono_literals::operator""ms;

constexpr std::uint8_t kStreamTestKey = 0x21;

// A stream of frames with stray bytes between some of them, unscrambled.
std::string MixedStream(std::mt19937 &rng, std::vector<std::string> &bodies)
{
	std::string stream;
	for (int i = 0; i < 200; ++i) {
		if (rng() % 7 == 0)
			stream += std::string(rng() % 2 ? 2 : 1, static_cast<char>(rng() % 256)); // one stray byte shifts all pairs
		std::string body(rng() % 300, '\0');
		for (auto &c : body)
			c = static_cast<char>(rng() % 256);
		stream += BuildFrame(body);
		bodies.push_back(body);
	}
	return stream;
}

TEST(ReceiveStream, CutsTheSameBodiesAsTheFrameCutterWhateverTheReadSizes)
{
	std::mt19937 rng(20240611);
	for (int round = 0; round < 20; ++round) {
		std::vector<std::string> sent;
		const std::string stream = MixedStream(rng, sent);
		const std::string wire = ScrambleStream(stream, kStreamTestKey);

		FrameCutter cutter;
		ReceiveStream receiver(kStreamTestKey);
		std::vector<std::string> expected, got;
		for (std::size_t at = 0; at < wire.size();) {
			const std::size_t n = std::min<std::size_t>(wire.size() - at, 1 + rng() % 700);
			for (auto &body : cutter.Feed(ScrambleStream(wire.substr(at, n), kStreamTestKey)))
				expected.push_back(std::move(body));
			receiver.Feed(wire.substr(at, n), [&](std::string_view body) { got.emplace_back(body); });
			at += n;
		}
		ASSERT_EQ(got, expected) << "round " << round;
		EXPECT_EQ(receiver.Pending(), cutter.Pending());
	}
}

TEST(ReceiveStream, KeepsAHalfFrameAndResynchronisesTwoBytesAtATime)
{
	ReceiveStream receiver(kStreamTestKey);
	std::vector<std::string> got;
	auto collect = [&](std::string_view body) { got.emplace_back(body); };
	const std::string frames = "xy" + BuildFrame(Hex("02 02 41")) + BuildFrame("") + BuildFrame(Hex("C9"));
	const std::string wire = ScrambleStream(frames, kStreamTestKey);
	receiver.Feed(wire.substr(0, 11), collect); // the stray pair, a whole frame and two bytes
	EXPECT_EQ(got, std::vector<std::string> { Hex("02 02 41") });
	EXPECT_EQ(receiver.Pending().size(), 2u);
	receiver.Feed(wire.substr(11), collect);
	EXPECT_EQ(got, (std::vector<std::string> { Hex("02 02 41"), "", Hex("C9") }));
	EXPECT_TRUE(receiver.Pending().empty());
}

// The shell's receive road as far as this subsystem needs it: socket reads are
// unscrambled and cut into a queue; each "frame" hands up to 50 bodies to the
// dispatcher and stops early when a handler sets the hold flag.
class WireToHandlers : public testing::RecvTest {
protected:
	void SetUp() override
	{
		RecvTest::SetUp();
		platform::SetClock(&clock);
		RegisterGeneralHandlers(dispatcher, state, notice);
		auto &r = dispatcher.Registry();
		r.Register(2, 2, [this](BodyReader &body) {
			const std::int32_t sender = body.ReadI32();
			lines.push_back(std::to_string(sender) + ":" + std::string(body.ReadTextToEnd()));
		});
		r.RegisterKind(12, [this](BodyReader &body) {
			const std::int32_t id = body.ReadI32();
			const std::uint16_t map = body.ReadU16();
			lines.push_back("enter " + std::to_string(id) + " map " + std::to_string(map));
		});

		scripted::ScriptedServer::Options options;
		options.streamKey = kStreamTestKey;
		options.splitPause = 30ms;
		server = std::make_unique<scripted::ScriptedServer>(options);
		ASSERT_TRUE(server->Start()) << server->ErrorText();
		socket.OnRead = [this](std::string_view wire) {
			for (auto &body : cutter.Feed(ScrambleStream(wire, kStreamTestKey)))
				queue.push_back(std::move(body));
		};
		socket.Open("127.0.0.1", server->Port());
		ASSERT_TRUE(PollUntil([this] { return socket.Connected(); }));
		ASSERT_TRUE(server->WaitForConnections(1, 2000ms));
	}
	void TearDown() override
	{
		socket.Close();
		server->Stop();
		platform::SetClock(nullptr);
	}

	bool PollUntil(const std::function<bool()> &done)
	{
		const auto until = std::chrono::steady_clock::now() + 3000ms;
		while (!done() && std::chrono::steady_clock::now() < until) {
			socket.Poll();
			std::this_thread::sleep_for(2ms);
		}
		return done();
	}
	// One frame's hand-over of the receive queue.
	void HandOver()
	{
		if (state.holdFlag != 0) return;
		for (int n = 0; n < 50 && !queue.empty(); ++n) {
			const std::string body = std::move(queue.front());
			queue.pop_front();
			if (!body.empty())
				dispatcher.ReceiveMessage(static_cast<std::uint8_t>(body[0]), std::string_view(body).substr(1));
			if (state.holdFlag != 0) break;
		}
	}

	platform::FakeClock clock { 5000 };
	testing::FakeConnectionState state;
	testing::RecordingNotice notice;
	std::unique_ptr<scripted::ScriptedServer> server;
	platform::GameSocket socket;
	FrameCutter cutter;
	std::deque<std::string> queue;
	std::vector<std::string> lines;
};

TEST_F(WireToHandlers, BodiesReachTheirHandlersInOrderAcrossSplitWritesAndHolds)
{
	const std::string stream = BuildFrame(Hex("02 02 07 00 00 00") + "hello") + "zz" // two stray bytes
	    + BuildFrame(Hex("05 03 01")) // no handler yet
	    + BuildFrame(Hex("0C 09 00 00 00 F9 03 0A 00 14 00 00 00")) //
	    + BuildFrame(Hex("65 03")) // holds the queue
	    + BuildFrame("") // empty frame
	    + BuildFrame(Hex("02 02 08 00 00 00") + "after the hold") //
	    + BuildFrame(Hex("02 02 09")) // cut short: sender 0
	    + BuildFrame(Hex("00")) // notice without a reason: fails
	    + BuildFrame(Hex("C9"));
	server->SendStream(stream, { 3, 11, 40, 41, 70 });
	ASSERT_TRUE(PollUntil([this] { return queue.size() == 9; })) << queue.size();

	state.keepAlivePending = true;
	HandOver();
	EXPECT_EQ(lines, (std::vector<std::string> { "7:hello", "enter 9 map 1017" }));
	EXPECT_EQ(state.holdFlag, 1);
	EXPECT_EQ(queue.size(), 5u);
	HandOver(); // still held
	EXPECT_EQ(queue.size(), 5u);

	state.holdFlag = 0; // a later frame releases it
	HandOver();
	EXPECT_EQ(lines, (std::vector<std::string> { "7:hello", "enter 9 map 1017", "8:after the hold", "0:" }));
	EXPECT_TRUE(queue.empty());
	EXPECT_FALSE(state.keepAlivePending);
	EXPECT_EQ(state.keepAliveTime, 5000u);
	EXPECT_EQ(dispatcher.UnhandledCount(5), 1u);
	EXPECT_EQ(memo, std::vector<std::string> { "error: 0 length 1: byte at offset 1 outside a body of 1 [00]" });
}

} // namespace
} // namespace orvel::net
