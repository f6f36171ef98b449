// The polled client socket against a loopback listener: events, split reads, partial
// writes, peer close and refused connections.
#include "platform/Socket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <functional>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "support/TempDir.h"

namespace orvel::platform {
namespace {

// A listening socket on 127.0.0.1 with an ephemeral port, and the one peer it accepts.
class Listener {
public:
	Listener()
	{
		fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
		sockaddr_in address {};
		address.sin_family = AF_INET;
		address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
		EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
		EXPECT_EQ(::listen(fd_, 4), 0);
		socklen_t length = sizeof address;
		::getsockname(fd_, reinterpret_cast<sockaddr *>(&address), &length);
		port_ = ntohs(address.sin_port);
	}
	~Listener()
	{
		ClosePeer();
		::close(fd_);
	}
	std::uint16_t Port() const { return port_; }

	bool Accept(int waitMs = 2000)
	{
		pollfd entry { fd_, POLLIN, 0 };
		if (::poll(&entry, 1, waitMs) != 1)
			return false;
		peer_ = ::accept(fd_, nullptr, nullptr);
		return peer_ >= 0;
	}
	void SendToClient(std::string_view bytes)
	{
		ASSERT_EQ(::send(peer_, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
	}
	// Reads until `count` bytes arrived or two seconds pass.
	std::string ReadFromClient(std::size_t count)
	{
		std::string got;
		char buffer[65536];
		while (got.size() < count) {
			pollfd entry { peer_, POLLIN, 0 };
			if (::poll(&entry, 1, 2000) != 1)
				break;
			const ssize_t n = ::recv(peer_, buffer, sizeof buffer, 0);
			if (n <= 0)
				break;
			got.append(buffer, static_cast<std::size_t>(n));
		}
		return got;
	}
	void ClosePeer()
	{
		if (peer_ >= 0)
			::close(peer_);
		peer_ = -1;
	}

private:
	int fd_ = -1;
	int peer_ = -1;
	std::uint16_t port_ = 0;
};

// Polls until `done` holds, for at most two seconds.
bool PollUntil(GameSocket &socket, const std::function<bool()> &done)
{
	const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
	while (!done()) {
		if (std::chrono::steady_clock::now() > deadline)
			return false;
		socket.Poll();
		std::this_thread::sleep_for(std::chrono::milliseconds(1));
	}
	return true;
}

// Records every event the socket runs.
struct SocketEvents {
	explicit SocketEvents(GameSocket &socket)
	{
		socket.OnConnect = [this] { log.push_back("connect"); };
		socket.OnRead = [this](std::string_view bytes) {
			received.append(bytes);
			++reads;
		};
		socket.OnDisconnect = [this] { log.push_back("disconnect"); };
		socket.OnError = [this](int code) {
			log.push_back("error");
			errorCode = code;
		};
	}
	bool Saw(const std::string &event) const { return std::find(log.begin(), log.end(), event) != log.end(); }

	std::vector<std::string> log;
	std::string received;
	int reads = 0;
	int errorCode = 0;
};

// A free loopback port with nothing listening on it.
std::uint16_t ClosedPort()
{
	Listener probe;
	return probe.Port();
}

// A socket connected to a listener that has accepted it.
class ConnectedSocketTest : public ::testing::Test {
protected:
	void ConnectAndAccept(std::string_view host = "127.0.0.1")
	{
		socket.Open(host, listener.Port());
		// A name with several addresses (localhost as ::1 and 127.0.0.1) moves on to the
		// next one only while the socket is polled.
		ASSERT_TRUE(PollUntil(socket, [&] { return listener.Accept(0); }));
		ASSERT_TRUE(PollUntil(socket, [&] { return socket.Connected(); }));
	}
	Listener listener;
	GameSocket socket;
	SocketEvents events { socket };
};

TEST(GameSocketTest, ConnectEventComesFromPollWithBothAddresses)
{
	Listener listener;
	GameSocket socket;
	SocketEvents events(socket);
	socket.Open("127.0.0.1", listener.Port());
	EXPECT_TRUE(socket.Active());
	EXPECT_FALSE(socket.Connected());
	EXPECT_TRUE(events.log.empty()) << "no event may run outside Poll()";
	EXPECT_EQ(socket.Send("early"), 0) << "not connected yet";

	ASSERT_TRUE(PollUntil(socket, [&] { return events.Saw("connect"); }));
	EXPECT_TRUE(socket.Connected());
	EXPECT_EQ(socket.LocalAddress(), "127.0.0.1");
	EXPECT_EQ(socket.RemoteAddress(), "127.0.0.1");
	EXPECT_EQ(events.log, std::vector<std::string> { "connect" });
}

// The main loop waits on the handle a socket names instead of polling it on a timer: the
// end of connecting while connecting, then its input.
TEST_F(ConnectedSocketTest, TheHandleToWaitOnBecomesReadyWhenThereIsSomethingToPoll)
{
	WaitHandle handle;
	EXPECT_FALSE(socket.WaitHandleOf(handle)) << "idle";
	socket.Open("127.0.0.1", listener.Port());
	ASSERT_TRUE(socket.WaitHandleOf(handle));
	EXPECT_TRUE(handle.write) << "connecting ends when the socket turns writable";
	ASSERT_TRUE(PollUntil(socket, [&] { return listener.Accept(0); }));
	ASSERT_TRUE(PollUntil(socket, [&] { return socket.Connected(); }));
	ASSERT_TRUE(socket.WaitHandleOf(handle));
	EXPECT_FALSE(handle.write);
	pollfd entry { handle.fd, POLLIN, 0 };
	EXPECT_EQ(::poll(&entry, 1, 0), 0) << "nothing to read yet";
	listener.SendToClient("ping");
	EXPECT_EQ(::poll(&entry, 1, 2000), 1);
	socket.Poll();
	EXPECT_EQ(events.received, "ping");
	socket.Close();
	EXPECT_FALSE(socket.WaitHandleOf(handle));
}

TEST_F(ConnectedSocketTest, BytesArrivingInPiecesReachOnReadInOrder)
{
	ASSERT_NO_FATAL_FAILURE(ConnectAndAccept("localhost"));

	std::string expected;
	// Pieces of odd sizes, one bigger than a single read chunk.
	for (std::size_t size : { 1u, 3u, 7u, 100000u, 2u }) {
		std::string piece(size, '\0');
		for (std::size_t i = 0; i < size; ++i)
			piece[i] = static_cast<char>((expected.size() + i) * 31 % 251);
		listener.SendToClient(piece);
		expected += piece;
		ASSERT_TRUE(PollUntil(socket, [&] { return events.received.size() == expected.size(); }));
	}
	EXPECT_EQ(events.received, expected);
	EXPECT_GE(events.reads, 5);
}

TEST_F(ConnectedSocketTest, SendReportsOnlyTheBytesTheSystemTook)
{
	ASSERT_NO_FATAL_FAILURE(ConnectAndAccept());

	// The peer reads nothing, so the buffers fill: a write is cut short, then refused.
	std::string chunk(256 * 1024, '\0');
	std::string accepted;
	bool sawPartial = false;
	bool sawWouldBlock = false;
	for (int round = 0; round < 400 && !sawWouldBlock; ++round) {
		for (std::size_t i = 0; i < chunk.size(); ++i)
			chunk[i] = static_cast<char>((accepted.size() + i) % 253);
		const int n = socket.Send(chunk);
		if (n < 0) {
			sawWouldBlock = true;
			break;
		}
		ASSERT_LE(n, static_cast<int>(chunk.size()));
		if (n < static_cast<int>(chunk.size()))
			sawPartial = true;
		accepted.append(chunk, 0, static_cast<std::size_t>(n));
	}
	EXPECT_TRUE(sawPartial);
	EXPECT_TRUE(sawWouldBlock);
	EXPECT_EQ(listener.ReadFromClient(accepted.size()), accepted) << "exactly the accepted bytes went out";
	socket.Poll();
	EXPECT_FALSE(events.Saw("error"));
}

TEST_F(ConnectedSocketTest, PeerCloseDeliversLastBytesThenDisconnect)
{
	ASSERT_NO_FATAL_FAILURE(ConnectAndAccept());

	listener.SendToClient("bye");
	listener.ClosePeer();
	ASSERT_TRUE(PollUntil(socket, [&] { return events.Saw("disconnect"); }));
	EXPECT_EQ(events.received, "bye");
	EXPECT_FALSE(socket.Connected());
	EXPECT_FALSE(socket.Active());
	EXPECT_EQ(socket.Send("late"), 0);
	socket.Poll();
	EXPECT_EQ(std::count(events.log.begin(), events.log.end(), "disconnect"), 1);
}

TEST(GameSocketTest, CloseRunsDisconnectAtOnceAndOnlyOnce)
{
	Listener listener;
	GameSocket socket;
	SocketEvents events(socket);
	socket.Open("127.0.0.1", listener.Port());
	ASSERT_TRUE(PollUntil(socket, [&] { return socket.Connected(); }));

	socket.Close();
	EXPECT_EQ(events.log, (std::vector<std::string> { "connect", "disconnect" }));
	socket.Close();
	socket.Poll();
	EXPECT_EQ(events.log.size(), 2u);
}

TEST_F(ConnectedSocketTest, HandlerThatClosesDuringReadStopsFurtherEvents)
{
	socket.OnRead = [&](std::string_view bytes) {
		events.received.append(bytes);
		socket.Close();
	};
	ASSERT_NO_FATAL_FAILURE(ConnectAndAccept());
	listener.SendToClient("x");
	listener.ClosePeer();
	ASSERT_TRUE(PollUntil(socket, [&] { return !socket.Active(); }));
	socket.Poll();
	EXPECT_EQ(events.log, (std::vector<std::string> { "connect", "disconnect" }));
}

TEST(GameSocketTest, RefusedConnectionReportsTheError)
{
	struct Case {
		const char *name;
		bool handlerCloses;
		std::vector<std::string> log;
	};
	const Case cases[] = {
		{ "handler closes, as the game's does", true, { "error", "disconnect" } },
		{ "handler leaves it", false, { "error" } },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		const std::uint16_t port = ClosedPort();
		GameSocket socket;
		SocketEvents events(socket);
		socket.OnError = [&](int code) {
			events.log.push_back("error");
			events.errorCode = code;
			if (c.handlerCloses)
				socket.Close();
		};
		socket.Open("127.0.0.1", port);
		ASSERT_TRUE(PollUntil(socket, [&] { return events.Saw("error"); }));
		EXPECT_EQ(events.errorCode, ECONNREFUSED);
		EXPECT_FALSE(socket.Active());
		socket.Poll();
		EXPECT_EQ(events.log, c.log);
	}
}

TEST(GameSocketTest, ReopeningClosesTheOldConnectionFirst)
{
	Listener first;
	Listener second;
	GameSocket socket;
	SocketEvents events(socket);
	socket.Open("127.0.0.1", first.Port());
	ASSERT_TRUE(PollUntil(socket, [&] { return socket.Connected(); }));
	socket.Open("127.0.0.1", second.Port());
	EXPECT_EQ(events.log, (std::vector<std::string> { "connect", "disconnect" }));
	ASSERT_TRUE(second.Accept());
	ASSERT_TRUE(PollUntil(socket, [&] { return socket.Connected(); }));
	EXPECT_EQ(socket.Send("hello"), 5);
	EXPECT_EQ(second.ReadFromClient(5), "hello");
}

// A name from the hosts file (other than localhost) that maps to 127.0.0.1, so the
// look-up runs on the worker thread without touching the network.
std::string HostsFileLoopbackName()
{
	std::ifstream hosts("/etc/hosts");
	std::string line;
	while (std::getline(hosts, line)) {
		std::istringstream fields(line);
		std::string address, name;
		if (!(fields >> address) || address != "127.0.0.1")
			continue;
		while (fields >> name)
			if (name != "localhost" && name.find('.') == std::string::npos && name[0] != '#')
				return name;
	}
	return {};
}

class NamedHostTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		name = HostsFileLoopbackName();
		if (name.empty())
			GTEST_SKIP() << "no loopback name in the hosts file";
	}
	std::string name;
	Listener listener;
	GameSocket socket;
	SocketEvents events { socket };
};

TEST_F(NamedHostTest, IsLookedUpAsideAndConnects)
{
	socket.Open(name, listener.Port());
	EXPECT_TRUE(socket.Active());
	EXPECT_FALSE(socket.Connected());
	ASSERT_TRUE(PollUntil(socket, [&] { return events.Saw("connect") || events.Saw("error"); }));
	EXPECT_EQ(events.log, std::vector<std::string> { "connect" });
}

TEST_F(NamedHostTest, ClosingDuringLookupDropsTheAnswer)
{
	socket.Open(name, listener.Port());
	socket.Close();
	std::this_thread::sleep_for(std::chrono::milliseconds(50));
	socket.Poll();
	EXPECT_EQ(events.log, std::vector<std::string> { "disconnect" });
	EXPECT_FALSE(socket.Active());
}

TEST(LocalHostAddressTest, LastOfAtMostElevenAddressesWins)
{
	std::vector<std::string> many;
	for (int i = 1; i <= 13; ++i)
		many.push_back("10.0.0." + std::to_string(i));
	EXPECT_EQ(ChooseLocalHostAddress({}), "");
	EXPECT_EQ(ChooseLocalHostAddress({ "10.0.0.1", "10.0.0.2", "10.0.0.3" }), "10.0.0.3");
	EXPECT_EQ(ChooseLocalHostAddress(many), "10.0.0.11");

	const std::string own = LocalHostAddress();
	in_addr parsed {};
	EXPECT_TRUE(own.empty() || inet_pton(AF_INET, own.c_str(), &parsed) == 1) << own;
}

// The scripted run's step with a server that reports what it took in: the report of an
// earlier client does not count, a wait ends once the report covers what was sent, and a
// report that falls short fails the run (nothing is written off).
class LockstepTest : public ConnectedSocketTest {
protected:
	void Report(std::string_view line) const { dir.Write("settled", std::string(line) + "\n"); }
	test::TempDir dir;
	std::string file = (dir.Path() / "settled").string();
};

TEST_F(LockstepTest, AWaitEndsOnceTheReportCoversWhatWasSent)
{
	Report("1 50"); // an earlier client's
	ServerLockstep lockstep(file, 2000);
	EXPECT_TRUE(lockstep.Wait());
	ASSERT_NO_FATAL_FAILURE(ConnectAndAccept());
	ASSERT_EQ(socket.Send("hello"), 5);
	std::thread server([this] {
		std::this_thread::sleep_for(std::chrono::milliseconds(30));
		Report("2 54"); // one byte short
		std::this_thread::sleep_for(std::chrono::milliseconds(30));
		Report("2 55");
	});
	const auto start = std::chrono::steady_clock::now();
	EXPECT_TRUE(lockstep.Wait());
	EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(55));
	server.join();
	EXPECT_TRUE(lockstep.Wait()); // nothing new sent
}

TEST_F(LockstepTest, AReportThatFallsShortFailsTheRunForGood)
{
	Report("0 0");
	ServerLockstep lockstep(file, 30);
	ASSERT_NO_FATAL_FAILURE(ConnectAndAccept());
	ASSERT_EQ(socket.Send("late"), 4);
	Report("1 1");
	EXPECT_FALSE(lockstep.Wait());
	EXPECT_TRUE(lockstep.Failed());
	// Out of step once, the run stays failed: nothing was written off to go on with.
	Report("1 4");
	EXPECT_FALSE(lockstep.Wait());
}

// Installed for the reads, the lockstep holds a poll until the server has answered what
// was sent: the poll delivers the answer however late the server was.
TEST_F(LockstepTest, AReadWaitsUntilTheServerHasAnswered)
{
	Report("0 0");
	ServerLockstep lockstep(file, 5000);
	ASSERT_NO_FATAL_FAILURE(ConnectAndAccept());
	ASSERT_EQ(socket.Send("ask"), 3);
	std::thread server([this] {
		const std::string asked = listener.ReadFromClient(3);
		std::this_thread::sleep_for(std::chrono::milliseconds(50));
		listener.SendToClient("answer to " + asked);
		Report("1 3");
	});
	SetReadLockstep(&lockstep);
	socket.Poll();
	SetReadLockstep(nullptr);
	server.join();
	EXPECT_EQ(events.received, "answer to ask");
	EXPECT_FALSE(lockstep.Failed());
}

TEST(LockstepNoReportTest, WithoutAReportOnlyAnIdleRunGoesOn)
{
	test::TempDir dir;
	ServerLockstep lockstep((dir.Path() / "none").string(), 20);
	EXPECT_TRUE(lockstep.Wait());
}

} // namespace
} // namespace orvel::platform
