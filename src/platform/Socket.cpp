// Non-blocking TCP client over POSIX sockets, driven by Poll() (platform layer).
#include "platform/Socket.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <arpa/inet.h>
#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>
#include <ifaddrs.h>
#include <mutex>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "platform/Files.h"

namespace orvel::platform {

// Result of a host look-up, shared with the worker thread that fills it.
struct GameSocket::Lookup {
	std::mutex mutex;
	bool done = false;
	bool failed = false;
	std::vector<std::vector<std::uint8_t>> addresses;
};

namespace {

constexpr std::size_t SocketReadChunk = 64 * 1024;
// Bounds one Poll(), so a flood cannot hold the frame.
constexpr std::size_t SocketReadLimitPerPoll = 1024 * 1024;

bool IsNumericOrLoopbackHost(std::string_view host)
{
	if (EqualsNoCase(host, "localhost"))
		return true;
	std::string text(host);
	in6_addr scratch {};
	return inet_pton(AF_INET, text.c_str(), &scratch) == 1 || inet_pton(AF_INET6, text.c_str(), &scratch) == 1;
}

// Resolves host:port to the socket addresses to try, in resolver order; false when none.
bool ResolveSocketHost(const std::string &host, std::uint16_t port, std::vector<std::vector<std::uint8_t>> &out)
{
	addrinfo hints {};
	hints.ai_family = AF_UNSPEC;
	hints.ai_socktype = SOCK_STREAM;
	hints.ai_protocol = IPPROTO_TCP;
	hints.ai_flags = AI_NUMERICSERV;
	addrinfo *list = nullptr;
	const std::string service = std::to_string(port);
	if (getaddrinfo(host.c_str(), service.c_str(), &hints, &list) != 0 || list == nullptr)
		return false;
	for (const addrinfo *ai = list; ai != nullptr; ai = ai->ai_next) {
		if (ai->ai_addr == nullptr || ai->ai_addrlen == 0)
			continue;
		const auto *bytes = reinterpret_cast<const std::uint8_t *>(ai->ai_addr);
		out.emplace_back(bytes, bytes + ai->ai_addrlen);
	}
	freeaddrinfo(list);
	return !out.empty();
}

std::string SocketAddressText(const sockaddr_storage &address)
{
	char text[INET6_ADDRSTRLEN] = {};
	if (address.ss_family == AF_INET) {
		const auto &v4 = reinterpret_cast<const sockaddr_in &>(address);
		if (inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text) != nullptr)
			return text;
	} else if (address.ss_family == AF_INET6) {
		const auto &v6 = reinterpret_cast<const sockaddr_in6 &>(address);
		if (inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text) != nullptr)
			return text;
	}
	return {};
}

// The dotted address of one end of a socket, read by getsockname or getpeername.
std::string SocketEndAddress(int fd, int (*query)(int, sockaddr *, socklen_t *))
{
	sockaddr_storage address {};
	socklen_t length = sizeof address;
	if (query(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
		return {};
	return SocketAddressText(address);
}

} // namespace

GameSocket::GameSocket() = default;

GameSocket::~GameSocket() { CloseHandle(); }

void GameSocket::Open(std::string_view host, std::uint16_t port)
{
	Close();
	++generation_;
	port_ = port;
	addresses_.clear();
	nextAddress_ = 0;
	lastConnectError_ = 0;
	pendingError_ = 0;
	std::string name(host);
	if (IsNumericOrLoopbackHost(host)) {
		if (!ResolveSocketHost(name, port, addresses_)) {
			state_ = State::Failed;
			pendingError_ = SocketErrorHostNotFound;
			return;
		}
		StartConnect();
		return;
	}
	// A name look-up may take seconds; it runs aside and Poll() picks up the answer.
	// The worker owns a share of the result, so closing or destroying the socket
	// meanwhile only makes the answer go unread.
	lookup_ = std::make_shared<Lookup>();
	state_ = State::LookingUp;
	std::thread([lookup = lookup_, name, port] {
		std::vector<std::vector<std::uint8_t>> found;
		const bool ok = ResolveSocketHost(name, port, found);
		std::lock_guard lock(lookup->mutex);
		lookup->addresses = std::move(found);
		lookup->failed = !ok;
		lookup->done = true;
	}).detach();
}

void GameSocket::Close()
{
	if (state_ == State::Idle)
		return;
	CloseHandle();
	lookup_.reset();
	state_ = State::Idle;
	pendingError_ = 0;
	++generation_;
	if (OnDisconnect)
		OnDisconnect();
}

bool GameSocket::Connected() const { return state_ == State::Connected; }

bool GameSocket::Active() const { return state_ != State::Idle; }

bool GameSocket::WaitHandleOf(WaitHandle &handle) const
{
	if (fd_ < 0 || pendingError_ != 0) return false;
	if (state_ == State::Connected) {
		handle = { fd_, false };
		return true;
	}
	if (state_ == State::Connecting) {
		handle = { fd_, true };
		return true;
	}
	return false;
}

namespace {

// Sockets live on the main loop's thread, but the counts are cheap to keep exact anyway.
std::atomic<std::uint64_t> gConnections { 0 };
std::atomic<std::uint64_t> gBytesSent { 0 };
ServerLockstep *gReadLockstep = nullptr; // main thread only

} // namespace

SocketTraffic TotalSocketTraffic()
{
	return { gConnections.load(std::memory_order_relaxed), gBytesSent.load(std::memory_order_relaxed) };
}

namespace {

std::optional<SocketTraffic> ReadSettledReport(const std::string &file)
{
	std::FILE *in = std::fopen(file.c_str(), "rb");
	if (in == nullptr)
		return std::nullopt;
	unsigned long long connections = 0, bytes = 0;
	const bool read = std::fscanf(in, "%llu %llu", &connections, &bytes) == 2;
	std::fclose(in);
	if (!read)
		return std::nullopt;
	return SocketTraffic { connections, bytes };
}

} // namespace

ServerLockstep::ServerLockstep(std::string file, std::uint32_t limitMs) : file_(std::move(file)), limitMs_(limitMs)
{
	// Both counts start here: the server's may include an earlier client's, and what this
	// program sent before is not the run's.
	start_ = ReadSettledReport(file_).value_or(SocketTraffic {});
	covered_ = start_;
	sentBefore_ = TotalSocketTraffic();
}

bool ServerLockstep::Wait()
{
	if (failed_)
		return false;
	const SocketTraffic total = TotalSocketTraffic();
	const SocketTraffic want { start_.connections + total.connections - sentBefore_.connections,
		start_.bytesSent + total.bytesSent - sentBefore_.bytesSent };
	if (want.connections <= covered_.connections && want.bytesSent <= covered_.bytesSent)
		return true;
	// A backstop only, on the steady clock: the run fails when it runs out.
	const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs_);
	for (;;) {
		if (const std::optional<SocketTraffic> report = ReadSettledReport(file_)) {
			covered_ = *report;
			if (covered_.connections >= want.connections && covered_.bytesSent >= want.bytesSent)
				return true;
		}
		if (std::chrono::steady_clock::now() >= deadline) {
			failed_ = true;
			return false;
		}
		std::this_thread::sleep_for(std::chrono::milliseconds(1));
	}
}

void SetReadLockstep(ServerLockstep *lockstep) { gReadLockstep = lockstep; }

int GameSocket::Send(std::string_view bytes)
{
	if (state_ != State::Connected || fd_ < 0)
		return 0;
	if (pendingError_ != 0)
		return -1;
	if (bytes.empty())
		return 0;
	const std::size_t count = std::min<std::size_t>(bytes.size(), INT_MAX);
	for (;;) {
		const ssize_t n = ::send(fd_, bytes.data(), count, MSG_NOSIGNAL | MSG_DONTWAIT);
		if (n >= 0) {
			gBytesSent.fetch_add(static_cast<std::uint64_t>(n), std::memory_order_relaxed);
			return static_cast<int>(n);
		}
		if (errno == EINTR)
			continue;
		if (errno != EAGAIN && errno != EWOULDBLOCK)
			pendingError_ = errno;
		return -1;
	}
}

std::string GameSocket::LocalAddress() const { return state_ == State::Connected ? SocketEndAddress(fd_, getsockname) : std::string(); }

std::string GameSocket::RemoteAddress() const { return state_ == State::Connected ? SocketEndAddress(fd_, getpeername) : std::string(); }

void GameSocket::Poll()
{
	switch (state_) {
	case State::Idle:
		return;
	case State::LookingUp: {
		{
			std::lock_guard lock(lookup_->mutex);
			if (!lookup_->done)
				return;
			if (!lookup_->failed)
				addresses_ = std::move(lookup_->addresses);
		}
		lookup_.reset();
		if (addresses_.empty()) {
			ReportError(SocketErrorHostNotFound);
			return;
		}
		StartConnect();
		if (state_ == State::Connecting)
			PollConnecting();
		return;
	}
	case State::Connecting:
		PollConnecting();
		return;
	case State::Connected:
		PollConnected();
		return;
	case State::Failed:
		ReportError(pendingError_);
		return;
	}
}

void GameSocket::StartConnect()
{
	nextAddress_ = 0;
	if (TryNextAddress())
		return;
	state_ = State::Failed;
	pendingError_ = lastConnectError_ != 0 ? lastConnectError_ : ECONNREFUSED;
}

bool GameSocket::TryNextAddress()
{
	while (nextAddress_ < addresses_.size()) {
		const auto &bytes = addresses_[nextAddress_++];
		sockaddr_storage address {};
		std::memcpy(&address, bytes.data(), std::min(bytes.size(), sizeof address));
		const int fd = ::socket(address.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
		if (fd < 0) {
			lastConnectError_ = errno;
			continue;
		}
		int rc;
		do
			rc = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), static_cast<socklen_t>(bytes.size()));
		while (rc != 0 && errno == EINTR);
		if (rc == 0 || errno == EINPROGRESS) {
			fd_ = fd;
			state_ = State::Connecting;
			return true;
		}
		lastConnectError_ = errno;
		::close(fd);
	}
	return false;
}

void GameSocket::PollConnecting()
{
	pollfd entry { fd_, POLLOUT, 0 };
	if (::poll(&entry, 1, 0) <= 0)
		return;
	int error = 0;
	socklen_t length = sizeof error;
	if (getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
		error = errno;
	if (error == 0) {
		const int one = 1;
		// Frames are small and paced by the caller; waiting to coalesce only adds delay.
		setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
		state_ = State::Connected;
		gConnections.fetch_add(1, std::memory_order_relaxed);
		if (OnConnect)
			OnConnect();
		return;
	}
	CloseHandle();
	lastConnectError_ = error;
	if (TryNextAddress())
		return;
	ReportError(error);
}

void GameSocket::PollConnected()
{
	if (pendingError_ != 0) {
		ReportError(pendingError_);
		return;
	}
	// A scripted run reads only once its server has answered all that was sent.
	if (gReadLockstep != nullptr)
		gReadLockstep->Wait();
	std::string received;
	bool peerClosed = false;
	int error = 0;
	readBuffer_.resize(SocketReadChunk);
	while (received.size() < SocketReadLimitPerPoll) {
		const ssize_t n = ::recv(fd_, readBuffer_.data(), readBuffer_.size(), MSG_DONTWAIT);
		if (n > 0) {
			received.append(readBuffer_.data(), static_cast<std::size_t>(n));
			continue;
		}
		if (n == 0) {
			peerClosed = true;
			break;
		}
		if (errno == EINTR)
			continue;
		if (errno != EAGAIN && errno != EWOULDBLOCK)
			error = errno;
		break;
	}
	const std::uint32_t generation = generation_;
	if (!received.empty() && OnRead) {
		OnRead(received);
		if (generation != generation_)
			return; // the handler closed or reopened the socket
	}
	if (error != 0)
		ReportError(error);
	else if (peerClosed)
		Close();
}

void GameSocket::ReportError(int code)
{
	state_ = State::Failed;
	pendingError_ = 0;
	const std::uint32_t generation = generation_;
	if (OnError)
		OnError(code);
	if (generation == generation_) {
		// The handler left the failed socket open: drop it without further events.
		CloseHandle();
		lookup_.reset();
		state_ = State::Idle;
		++generation_;
	}
}

void GameSocket::CloseHandle()
{
	if (fd_ >= 0) {
		::close(fd_);
		fd_ = -1;
	}
}

std::string ChooseLocalHostAddress(const std::vector<std::string> &addresses)
{
	// The address list is walked to at most 11 entries and the last one walked wins.
	constexpr std::size_t MaxWalked = 11;
	if (addresses.empty())
		return {};
	return addresses[std::min(addresses.size(), MaxWalked) - 1];
}

std::string LocalHostAddress()
{
	// The interfaces' own addresses, read without any name look-up (which could block).
	ifaddrs *list = nullptr;
	if (getifaddrs(&list) != 0)
		return {};
	std::vector<std::string> external;
	std::vector<std::string> loopback;
	for (const ifaddrs *entry = list; entry != nullptr; entry = entry->ifa_next) {
		if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET || (entry->ifa_flags & IFF_UP) == 0)
			continue;
		sockaddr_storage address {};
		std::memcpy(&address, entry->ifa_addr, sizeof(sockaddr_in));
		std::string text = SocketAddressText(address);
		if (text.empty())
			continue;
		((entry->ifa_flags & IFF_LOOPBACK) != 0 ? loopback : external).push_back(std::move(text));
	}
	freeifaddrs(list);
	return ChooseLocalHostAddress(external.empty() ? loopback : external);
}

} // namespace orvel::platform
