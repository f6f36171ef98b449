// Non-blocking TCP client socket polled from the main loop (platform layer).
// Events run on the thread that calls Poll(), so game code needs no locks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/MainLoop.h"

namespace orvel::platform {

// Error codes given to GameSocket::OnError: errno values (ECONNREFUSED, ECONNRESET,
// ETIMEDOUT, ...) or this one when the host name does not resolve.
inline constexpr int SocketErrorHostNotFound = -1;

// Every game socket's traffic since the program started: the connections made and the
// bytes the system accepted. A scripted run compares it with what its server has taken in.
struct SocketTraffic {
	std::uint64_t connections = 0;
	std::uint64_t bytesSent = 0;
};
SocketTraffic TotalSocketTraffic();

// Keeps a scripted run in step with a local test server that reports, in `file`, the
// connections it accepted and the bytes it took in once it has answered them ("N BYTES").
// Installed as the read lockstep, it holds every game socket's read until that report
// covers everything this program sent, so a read meets the answers to all that was sent
// before it, however fast or slow the server was. The test server loses no byte (a
// connection it ends is read to its end), so a report that still falls short after
// `limitMs` is a fault of the run: the wait fails, and so does every wait after it.
class ServerLockstep {
public:
	ServerLockstep(std::string file, std::uint32_t limitMs);
	// False when the wait ran out (now or before).
	bool Wait();
	bool Failed() const { return failed_; }
	std::uint32_t LimitMs() const { return limitMs_; }

private:
	std::string file_;
	std::uint32_t limitMs_;
	SocketTraffic start_;      // the server's count when this run began
	SocketTraffic sentBefore_; // this program's count then
	SocketTraffic covered_;
	bool failed_ = false;
};

// The lockstep each game socket's read waits on first; nullptr (the default) for none.
// The caller keeps it and removes it before it goes.
void SetReadLockstep(ServerLockstep *lockstep);

class GameSocket {
public:
	GameSocket();
	// Closes without running any event: the owner is going away.
	~GameSocket();
	GameSocket(const GameSocket &) = delete;
	GameSocket &operator=(const GameSocket &) = delete;

	// Events. Connect, read and error run only inside Poll(); disconnect runs inside
	// Poll() when the peer closes, and inside Close() when the program closes.
	std::function<void()> OnConnect;
	std::function<void(std::string_view received)> OnRead;
	std::function<void()> OnDisconnect;
	// The socket is still open (not connected) while this runs; a handler usually
	// calls Close(). When it does not, the socket is closed quietly afterwards.
	std::function<void(int code)> OnError;

	// Starts connecting to host (name or dotted address) and port; closes an open
	// socket first (running its disconnect event). Names other than numeric addresses
	// and "localhost" are looked up on a worker thread; the result is picked up by Poll().
	void Open(std::string_view host, std::uint16_t port);
	// Closes the socket; runs OnDisconnect when a connection was open or under way.
	void Close();
	// True while the connection is established.
	bool Connected() const;
	// True from Open() until the socket is closed (looking up, connecting or connected).
	bool Active() const;

	// Writes what the system accepts at once: the number of bytes accepted, 0 when not
	// connected, -1 when the system buffer is full (or the write failed; the failure is
	// then reported by the next Poll()).
	int Send(std::string_view bytes);

	// Dotted addresses of the two ends; empty when not connected.
	std::string LocalAddress() const;
	std::string RemoteAddress() const;

	// Advances the look-up and the connection and delivers pending events.
	void Poll();
	// The descriptor whose readiness is all an active socket waits for before its next
	// Poll() has something to do (its input, or the end of connecting); false while it
	// must be polled on time (a look-up under way, a failure to report).
	bool WaitHandleOf(WaitHandle &handle) const;

private:
	enum class State { Idle, LookingUp, Connecting, Connected, Failed };
	struct Lookup;

	void StartConnect();
	bool TryNextAddress();
	void PollConnecting();
	void PollConnected();
	void ReportError(int code);
	void CloseHandle();

	State state_ = State::Idle;
	int fd_ = -1;
	std::uint16_t port_ = 0;
	std::uint32_t generation_ = 0; // bumped on every open and close
	int pendingError_ = 0;
	std::shared_ptr<Lookup> lookup_;
	std::vector<std::vector<std::uint8_t>> addresses_; // sockaddr bytes still to try
	std::size_t nextAddress_ = 0;
	int lastConnectError_ = 0;
	std::vector<char> readBuffer_;
};

// The computer's own IPv4 address in dotted form, as the screenshot record notes it:
// the last of (at most 11) interface addresses, loopback only when there is no other;
// empty when none can be read.
std::string LocalHostAddress();

// Picks the address LocalHostAddress reports from a list in system order.
std::string ChooseLocalHostAddress(const std::vector<std::string> &addresses);

} // namespace orvel::platform
