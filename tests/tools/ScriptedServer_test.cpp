// The scripted server against a plain loopback client socket: recording, rules,
// split and stray writes, withholding, timed bodies, closing and one client at a time.
#include "scripted_server/ScriptedServer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "net/WireFrame.h"
#include "support/ByteString.h"

namespace orvel::scripted {
namespace {

using std::chrono_literals::operator""ms;

constexpr std::uint8_t TestKey = 0x21;

// A blocking loopback client with timed reads; scrambles with the test key.
class TestClient {
public:
	explicit TestClient(std::uint16_t port)
	{
		fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
		sockaddr_in addr {};
		addr.sin_family = AF_INET;
		addr.sin_port = htons(port);
		addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
		connected_ = ::connect(fd_, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0;
	}
	~TestClient() { Close(); }
	bool connected() const { return connected_; }
	void Close()
	{
		if (fd_ >= 0)
			::close(fd_);
		fd_ = -1;
	}
	void SendPlain(std::string_view bytes)
	{
		std::string wire = ScrambleStream(bytes, TestKey);
		ASSERT_EQ(::send(fd_, wire.data(), wire.size(), MSG_NOSIGNAL), static_cast<ssize_t>(wire.size()));
	}
	void SendBody(std::string_view body) { SendPlain(BuildFrame(body)); }
	// One read of whatever has arrived within the timeout (raw wire bytes); empty on
	// time-out or close. What it reads is also cut into bodies for ReadBodies.
	std::string ReadOnce(std::chrono::milliseconds timeout)
	{
		pollfd p { fd_, POLLIN, 0 };
		if (::poll(&p, 1, static_cast<int>(timeout.count())) <= 0)
			return {};
		char buf[4096];
		ssize_t got = ::recv(fd_, buf, sizeof buf, 0);
		if (got <= 0) {
			closedByPeer_ = true;
			reset_ = got < 0 && errno == ECONNRESET;
			return {};
		}
		std::string wire(buf, static_cast<std::size_t>(got));
		for (auto &body : cutter_.Feed(ScrambleStream(wire, TestKey)))
			bodies_.push_back(std::move(body));
		return wire;
	}
	// Raw wire bytes until `count` bytes arrived or the time ran out.
	std::string ReadWire(std::size_t count, std::chrono::milliseconds timeout)
	{
		std::string out;
		auto until = std::chrono::steady_clock::now() + timeout;
		while (out.size() < count && std::chrono::steady_clock::now() < until && !closedByPeer_)
			out += ReadOnce(10ms);
		return out;
	}
	// Every body received so far (unscrambled, cut), once `count` arrived or the time ran out.
	std::vector<std::string> ReadBodies(std::size_t count, std::chrono::milliseconds timeout = 2000ms)
	{
		auto until = std::chrono::steady_clock::now() + timeout;
		while (bodies_.size() < count && std::chrono::steady_clock::now() < until && !closedByPeer_)
			ReadOnce(10ms);
		return bodies_;
	}
	// True when the server closed the connection within the timeout.
	bool WaitClosed(std::chrono::milliseconds timeout)
	{
		auto until = std::chrono::steady_clock::now() + timeout;
		while (!closedByPeer_ && std::chrono::steady_clock::now() < until)
			ReadOnce(10ms);
		return closedByPeer_;
	}

	// The end the server gave was a reset, not an orderly close.
	bool WasReset() const { return reset_; }

private:
	int fd_ = -1;
	bool connected_ = false;
	bool closedByPeer_ = false;
	bool reset_ = false;
	FrameCutter cutter_;
	std::vector<std::string> bodies_;
};

using test::Bytes;

// Waits for the server's settled report to cover the given bytes taken in. The report's
// state is shared with the server's thread, which may still report as the test ends.
std::function<bool(std::uint64_t)> WatchSettled(ScriptedServer &server)
{
	struct Settled {
		std::mutex mutex;
		std::condition_variable changed;
		std::uint64_t bytes = 0;
	};
	const auto settled = std::make_shared<Settled>();
	server.SetSettledObserver([settled](int, std::uint64_t bytes) {
		std::lock_guard lock(settled->mutex);
		settled->bytes = bytes;
		settled->changed.notify_all();
	});
	return [settled](std::uint64_t bytes) {
		std::unique_lock lock(settled->mutex);
		return settled->changed.wait_for(lock, 2000ms, [&] { return settled->bytes == bytes; });
	};
}

class ScriptedServerTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		ScriptedServer::Options options;
		options.streamKey = TestKey;
		options.splitPause = 300ms;
		server_ = std::make_unique<ScriptedServer>(options);
		ASSERT_TRUE(server_->Start()) << server_->ErrorText();
		ASSERT_NE(server_->Port(), 0);
	}
	std::unique_ptr<TestClient> Connect(int expectedConnections = 1)
	{
		auto client = std::make_unique<TestClient>(server_->Port());
		EXPECT_TRUE(client->connected());
		EXPECT_TRUE(server_->WaitForConnections(expectedConnections, 2000ms));
		return client;
	}
	std::unique_ptr<ScriptedServer> server_;
};

TEST(BodyMatch, KindSubCodeAndPrefix)
{
	struct Case {
		const char *name;
		BodyMatch match;
		std::string body;
		bool matches;
	};
	const Case cases[] = {
		{ "any body, even empty", AnyBody(), "", true },
		{ "kind", Kind(201), Bytes({ 201 }), true },
		{ "other kind", Kind(201), Bytes({ 200 }), false },
		{ "kind of an empty body", Kind(0), "", false },
		{ "kind and sub-code", KindSub(63, 2), Bytes({ 63, 2, 9 }), true },
		{ "sub-code missing", KindSub(63, 2), Bytes({ 63 }), false },
		{ "other sub-code", KindSub(63, 2), Bytes({ 63, 3 }), false },
		{ "prefix", Prefix(Bytes({ 2, 2, 'h' })), Bytes({ 2, 2, 'h', 'i' }), true },
		{ "prefix longer than the body", Prefix(Bytes({ 2, 2, 'h' })), Bytes({ 2, 2 }), false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		EXPECT_EQ(c.match.Matches(c.body), c.matches);
	}
}

TEST_F(ScriptedServerTest, RecordsBodiesSentInPiecesAfterStrayBytes)
{
	auto client = Connect();
	std::string stream = "zz" + BuildFrame(Bytes({ 63, 0, 'a' })) + BuildFrame("") + BuildFrame(Bytes({ 201 }));
	client->SendPlain(stream.substr(0, 5));
	std::this_thread::sleep_for(20ms);
	client->SendPlain(stream.substr(5));
	EXPECT_EQ(server_->WaitForBody(Kind(201), 2000ms), Bytes({ 201 }));
	EXPECT_EQ(server_->Bodies(), (std::vector<std::string>{ Bytes({ 63, 0, 'a' }), "", Bytes({ 201 }) }));
}

TEST_F(ScriptedServerTest, WaitForBodyReturnsEachBodyOnceAndTimesOut)
{
	auto client = Connect();
	client->SendBody(Bytes({ 2, 1, 'x' }));
	client->SendBody(Bytes({ 2, 1, 'y' }));
	EXPECT_EQ(server_->WaitForBody(Kind(2), 2000ms), Bytes({ 2, 1, 'x' }));
	EXPECT_EQ(server_->WaitForBody(Kind(2), 2000ms), Bytes({ 2, 1, 'y' }));
	auto start = std::chrono::steady_clock::now();
	EXPECT_EQ(server_->WaitForBody(Kind(2), 100ms), std::nullopt);
	EXPECT_GE(std::chrono::steady_clock::now() - start, 100ms);
}

TEST_F(ScriptedServerTest, NewestMatchingRuleAnswersAndCountedRulesRunOut)
{
	server_->Answer(Kind(201), { Bytes({ 201 }) });
	server_->Answer(KindSub(63, 0), { Bytes({ 63, 0, 1 }), Bytes({ 1, 9 }) });
	server_->Answer(KindSub(63, 0), { Bytes({ 63, 0, 2 }) }, 1); // newer, answers once
	server_->Respond(Kind(7), [](std::string_view body) { return std::vector<std::string>{ std::string(body) + "!" }; });
	auto client = Connect();
	client->SendBody(Bytes({ 63, 0 }));
	EXPECT_EQ(client->ReadBodies(1), (std::vector<std::string>{ Bytes({ 63, 0, 2 }) }));
	client->SendBody(Bytes({ 63, 0 }));
	EXPECT_EQ(client->ReadBodies(3).back(), Bytes({ 1, 9 }));
	client->SendBody(Bytes({ 7, 5 }));
	client->SendBody(Bytes({ 99 })); // no rule: no answer
	client->SendBody(Bytes({ 201 }));
	auto bodies = client->ReadBodies(5);
	ASSERT_EQ(bodies.size(), 5u);
	EXPECT_EQ(bodies[3], Bytes({ 7, 5, '!' }));
	EXPECT_EQ(bodies[4], Bytes({ 201 }));
}

TEST_F(ScriptedServerTest, AnOfferPassesWhatItDeclinesToTheOlderRules)
{
	server_->Answer(Kind(201), { Bytes({ 201 }) });
	server_->RespondIf(Kind(201), [](std::string_view body) -> std::optional<std::vector<std::string>> {
		if (body.size() < 2) return std::nullopt;
		return std::vector<std::string> { Bytes({ 201, 1 }) };
	});
	auto client = Connect();
	client->SendBody(Bytes({ 201 }));
	client->SendBody(Bytes({ 201, 7 }));
	EXPECT_EQ(client->ReadBodies(2), (std::vector<std::string>{ Bytes({ 201 }), Bytes({ 201, 1 }) }));
}

TEST_F(ScriptedServerTest, AnAnswerForEachConnectionComesAgainInTheNext)
{
	server_->Answer(Kind(201), { Bytes({ 201 }) });
	server_->AnswerEachConnection(Kind(201), { Bytes({ 201, 2 }) }, 1);
	EXPECT_EQ(server_->ScriptedAnswers().back(), Bytes({ 201, 2 }));
	for (int connection = 1; connection <= 2; ++connection) {
		SCOPED_TRACE(connection);
		auto client = Connect(connection);
		client->SendBody(Bytes({ 201 }));
		client->SendBody(Bytes({ 201 }));
		EXPECT_EQ(client->ReadBodies(2), (std::vector<std::string>{ Bytes({ 201, 2 }), Bytes({ 201 }) }));
		client->Close();
		EXPECT_TRUE(server_->WaitForDisconnect(2000ms));
	}
}

TEST_F(ScriptedServerTest, RefusesAnAnswerTooLongForAFrame)
{
	EXPECT_THROW(server_->Answer(Kind(1), { std::string(65536, 'a') }), std::out_of_range);
	auto client = Connect();
	EXPECT_THROW(server_->SendBody(std::string(65536, 'a')), std::out_of_range);
}

TEST_F(ScriptedServerTest, SplitWritesArriveInPiecesAndWhole)
{
	auto client = Connect();
	std::string stream = BuildFrame(Bytes({ 5, 1, 'a', 'b', 'c' })) + BuildFrame(Bytes({ 5, 2 }));
	server_->SendStream(stream, { 3 });
	// The server pauses 300 ms after the first piece, so the first read holds it alone.
	EXPECT_EQ(client->ReadOnce(2000ms), ScrambleStream(stream.substr(0, 3), TestKey));
	EXPECT_EQ(client->ReadBodies(2), (std::vector<std::string>{ Bytes({ 5, 1, 'a', 'b', 'c' }), Bytes({ 5, 2 }) }));
}

TEST_F(ScriptedServerTest, WriteChunkSplitsAnswersAndStrayBytesPassAsGiven)
{
	server_->SetWriteChunk(2);
	server_->Answer(Kind(9), { Bytes({ 9, 1, 2 }) });
	auto client = Connect();
	client->SendBody(Bytes({ 9 }));
	EXPECT_EQ(client->ReadOnce(2000ms).size(), 2u);
	EXPECT_EQ(client->ReadBodies(1), (std::vector<std::string>{ Bytes({ 9, 1, 2 }) }));

	server_->SetWriteChunk(0);
	server_->SendWire(Bytes({ 0x01, 0x02 }));
	EXPECT_EQ(client->ReadWire(2, 2000ms), Bytes({ 0x01, 0x02 }));
}

TEST_F(ScriptedServerTest, WithheldAnswersWaitForRelease)
{
	server_->Answer(Kind(201), { Bytes({ 201 }) });
	server_->Withhold(true);
	auto client = Connect();
	client->SendBody(Bytes({ 201 }));
	ASSERT_TRUE(server_->WaitForBody(Kind(201), 2000ms));
	EXPECT_TRUE(client->ReadBodies(1, 200ms).empty());
	server_->Withhold(false);
	server_->ReleaseWithheld();
	EXPECT_EQ(client->ReadBodies(1), (std::vector<std::string>{ Bytes({ 201 }) }));
}

TEST_F(ScriptedServerTest, ClosesAfterWhatWasQueuedBefore)
{
	server_->Answer(Kind(3), { Bytes({ 3, 1 }) });
	server_->CloseOn(Kind(3));
	server_->Answer(Kind(3), { Bytes({ 3, 2 }) }, 1); // newest: answers the first body only
	auto client = Connect();
	client->SendBody(Bytes({ 3 }));
	EXPECT_EQ(client->ReadBodies(1), (std::vector<std::string>{ Bytes({ 3, 2 }) }));
	client->SendBody(Bytes({ 3 })); // the close rule takes this one
	EXPECT_TRUE(client->WaitClosed(2000ms));
	EXPECT_TRUE(server_->WaitForDisconnect(2000ms));

	auto second = Connect(2);
	server_->SendBody(Bytes({ 4 }));
	server_->CloseClient();
	EXPECT_EQ(second->ReadBodies(1), (std::vector<std::string>{ Bytes({ 4 }) }));
	EXPECT_TRUE(second->WaitClosed(2000ms));
}

// A connection the server ends is read to its end: the settled report counts what the
// client still sent after the end (never handled as a body), so a client in step with it
// loses nothing, and the client meets an orderly end while the next one is served.
TEST_F(ScriptedServerTest, AnEndedConnectionIsReadToItsEnd)
{
	const auto settledAt = WatchSettled(*server_);
	server_->CloseOn(Kind(3));
	auto client = Connect();
	client->SendBody(Bytes({ 3 }));
	ASSERT_TRUE(server_->WaitForDisconnect(2000ms));
	client->SendBody(Bytes({ 4, 4 }));
	EXPECT_TRUE(settledAt(BuildFrame(Bytes({ 3 })).size() + BuildFrame(Bytes({ 4, 4 })).size()));
	EXPECT_TRUE(client->WaitClosed(2000ms));
	EXPECT_FALSE(client->WasReset());
	EXPECT_EQ(server_->Bodies(), (std::vector<std::string>{ Bytes({ 3 }) }));

	auto second = Connect(2);
	second->SendBody(Bytes({ 5 }));
	EXPECT_EQ(server_->WaitForBody(Kind(5), 2000ms), Bytes({ 5 }));
	client->Close();
}

// A body sent after a delay (a round's time) comes after the answer it follows, never
// ahead of one timed before it; the server reports itself settled while it waits, and a
// body meant for a connection that went never reaches the next one.
TEST_F(ScriptedServerTest, TimedBodiesComeLaterInOrderAndOnlyToTheirConnection)
{
	const auto settledAt = WatchSettled(*server_);
	server_->Respond(Kind(50), [this](std::string_view) {
		server_->SendBodyAfter(400ms, Bytes({ 11, 0 }));
		server_->SendBodyAfter(0ms, Bytes({ 11, 1 }));
		return std::vector<std::string> { Bytes({ 50, 1 }) };
	});
	auto client = Connect();
	const auto sent = std::chrono::steady_clock::now();
	client->SendBody(Bytes({ 50 }));
	EXPECT_EQ(client->ReadBodies(1), (std::vector<std::string> { Bytes({ 50, 1 }) }));
	EXPECT_TRUE(settledAt(BuildFrame(Bytes({ 50 })).size()));
	EXPECT_EQ(client->ReadBodies(3), (std::vector<std::string> { Bytes({ 50, 1 }), Bytes({ 11, 0 }), Bytes({ 11, 1 }) }));
	EXPECT_GE(std::chrono::steady_clock::now() - sent, 400ms);

	server_->SendBodyAfter(300ms, Bytes({ 7 }));
	client->Close();
	ASSERT_TRUE(server_->WaitForDisconnect(2000ms));
	auto second = Connect(2);
	EXPECT_TRUE(second->ReadBodies(1, 700ms).empty());
}

TEST_F(ScriptedServerTest, ServesOneClientAtATimeAndStartsEachCleanly)
{
	auto first = Connect();
	auto second = std::make_unique<TestClient>(server_->Port()); // waits in the backlog
	ASSERT_TRUE(second->connected());
	second->SendBody(Bytes({ 2, 2 }));
	first->SendPlain(BuildFrame(Bytes({ 1, 1, 1 })).substr(0, 4)); // half a frame, then gone
	std::this_thread::sleep_for(100ms);
	EXPECT_EQ(server_->Connections(), 1);
	EXPECT_TRUE(server_->Bodies().empty());
	first->Close();
	EXPECT_TRUE(server_->WaitForConnections(2, 2000ms));
	EXPECT_EQ(server_->WaitForBody(AnyBody(), 2000ms), Bytes({ 2, 2 }));
	EXPECT_EQ(server_->Bodies().size(), 1u);
}

TEST_F(ScriptedServerTest, DirectSendsWithoutAClientAreDropped)
{
	server_->SendBody(Bytes({ 8 }));
	auto client = Connect();
	server_->SendBody(Bytes({ 9 }));
	EXPECT_EQ(client->ReadBodies(1), (std::vector<std::string>{ Bytes({ 9 }) }));
}

TEST(ScriptedServer, PortInUseFailsToStart)
{
	ScriptedServer first;
	ASSERT_TRUE(first.Start());
	ScriptedServer::Options options;
	options.port = first.Port();
	ScriptedServer second(options);
	EXPECT_FALSE(second.Start());
	EXPECT_NE(second.ErrorText().find("bind"), std::string::npos);
}

} // namespace
} // namespace orvel::scripted
