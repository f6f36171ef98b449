// Scripted game server: the serving thread, its rules and the waits of the tests.
// It keeps real time (steady clock), not the game clock, because tests install a
// fake game clock while the server still has to pace its writes.
#include "scripted_server/ScriptedServer.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <stdexcept>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace orvel::scripted {

namespace {

// Takes the descriptor by reference and leaves -1 behind, so closing the same member twice is
// harmless. Stop and the failure path of Start both rely on this.
void CloseServerFd(int &fd)
{
	if (fd >= 0)
		::close(fd);
	fd = -1;
}

// Reads errno, so it has to run before any other system call can overwrite it; Start builds the
// text before it closes its descriptors.
std::string SystemErrorText(const char *what)
{
	return std::string(what) + ": " + std::strerror(errno);
}

} // namespace

// Each part that is set must hold, and a match with nothing set accepts every body, even an empty
// one. With kind 6 and sub-code 1, the bytes 6, 1, 44 match, while a lone 6 fails for want of a
// second byte. A body shorter than the prefix fails too.
bool BodyMatch::Matches(std::string_view body) const
{
	if (kind && (body.empty() || static_cast<std::uint8_t>(body[0]) != *kind))
		return false;
	if (subCode && (body.size() < 2 || static_cast<std::uint8_t>(body[1]) != *subCode))
		return false;
	return body.substr(0, prefix.size()) == prefix;
}

ScriptedServer::ScriptedServer() : ScriptedServer(Options{}) {}

ScriptedServer::ScriptedServer(Options options)
    : options_(options), key_(options.streamKey != 0 ? options.streamKey : BuiltInStreamKey())
{
}

ScriptedServer::~ScriptedServer() { Stop(); }

bool ScriptedServer::Start()
{
	// A second call while the thread exists changes nothing and reports success.
	if (thread_.joinable())
		return true;
	auto fail = [this](const char *what) {
		std::lock_guard lock(mu_);
		error_ = SystemErrorText(what);
		CloseServerFd(listenFd_);
		CloseServerFd(wakeFds_[0]);
		CloseServerFd(wakeFds_[1]);
		return false;
	};
	listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
	if (listenFd_ < 0)
		return fail("socket");
	int yes = 1;
	::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
	sockaddr_in addr {};
	addr.sin_family = AF_INET;
	addr.sin_port = htons(options_.port);
	// Only the last byte of the loopback address is replaced: an option of 2 gives 127.0.0.2.
	addr.sin_addr.s_addr = htonl((INADDR_LOOPBACK & 0xFFFFFF00u) | (options_.loopback & 0xFFu));
	if (::bind(listenFd_, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0)
		return fail("bind");
	if (::listen(listenFd_, 8) != 0)
		return fail("listen");
	// With port 0 the system picks a free port at bind, so the real number has to be read back for
	// Port().
	socklen_t len = sizeof addr;
	if (::getsockname(listenFd_, reinterpret_cast<sockaddr *>(&addr), &len) != 0)
		return fail("getsockname");
	// Both ends are non-blocking: Run empties the pipe until a read fails, and Wake writes to it
	// while the mutex is held, so neither may block.
	if (::pipe2(wakeFds_, O_NONBLOCK | O_CLOEXEC) != 0)
		return fail("pipe");
	{
		std::lock_guard lock(mu_);
		port_ = ntohs(addr.sin_port);
		// Set before the thread starts, as Run leaves at its first pass when it finds this false.
		running_ = true;
	}
	thread_ = std::thread([this] { Run(); });
	return true;
}

// The lock is released before the join because the serving thread needs it to finish, and the
// descriptors are closed only after the join because that thread polls them. Observers and
// responders run on the serving thread, so none of them may call this: the thread would be joining
// itself.
void ScriptedServer::Stop()
{
	{
		std::lock_guard lock(mu_);
		running_ = false;
		Wake();
	}
	if (thread_.joinable())
		thread_.join();
	CloseServerFd(listenFd_);
	CloseServerFd(wakeFds_[0]);
	CloseServerFd(wakeFds_[1]);
}

std::uint16_t ScriptedServer::Port() const
{
	std::lock_guard lock(mu_);
	return port_;
}

std::string ScriptedServer::ErrorText() const
{
	std::lock_guard lock(mu_);
	return error_;
}

void ScriptedServer::Answer(BodyMatch when, std::vector<std::string> bodies, int times)
{
	AddAnswer(std::move(when), std::move(bodies), times, false);
}

void ScriptedServer::AnswerEachConnection(BodyMatch when, std::vector<std::string> bodies, int times)
{
	AddAnswer(std::move(when), std::move(bodies), times, true);
}

void ScriptedServer::AddAnswer(BodyMatch when, std::vector<std::string> bodies, int times, bool eachConnection)
{
	// Checked before anything is stored, so a throw leaves neither a rule nor an entry in the
	// scripted list.
	for (const auto &body : bodies)
		if (body.size() > MaxFrameBody)
			throw std::out_of_range("scripted answer longer than a frame can carry");
	std::lock_guard lock(mu_);
	// Copied here because the next statement moves the bodies into the responder.
	scripted_.insert(scripted_.end(), bodies.begin(), bodies.end());
	Rule rule { std::move(when),
		std::make_shared<Responder>([bodies = std::move(bodies)](std::string_view) { return bodies; }), times };
	// Only a positive count needs refilling for a new connection; a negative one never runs out.
	// Noting the current connection number keeps the first refill for the next client.
	if (eachConnection && times > 0) {
		rule.eachConnection = times;
		rule.connection = connections_;
	}
	rules_.push_back(std::move(rule));
}

std::vector<std::string> ScriptedServer::ScriptedAnswers() const
{
	std::lock_guard lock(mu_);
	return scripted_;
}

void ScriptedServer::Respond(BodyMatch when, Responder responder, int times)
{
	std::lock_guard lock(mu_);
	rules_.push_back({ std::move(when), std::make_shared<Responder>(std::move(responder)), times });
}

void ScriptedServer::RespondIf(BodyMatch when, Offer offer)
{
	std::lock_guard lock(mu_);
	// The -1 means no limit. An offer that returns no value passes the body on to older rules, see
	// HandleBody.
	rules_.push_back({ std::move(when), nullptr, -1, std::make_shared<Offer>(std::move(offer)) });
}

void ScriptedServer::CloseOn(BodyMatch when, int times)
{
	std::lock_guard lock(mu_);
	// A rule with neither responder nor offer is what HandleBody takes as the order to close.
	rules_.push_back({ std::move(when), nullptr, times });
}

void ScriptedServer::ClearRules()
{
	std::lock_guard lock(mu_);
	rules_.clear();
}

void ScriptedServer::SetBodyObserver(std::function<void(std::string_view body)> observer)
{
	std::lock_guard lock(mu_);
	// Held by shared pointer so that the serving thread can copy it under the lock and call it
	// after unlocking. A replaced observer may therefore still be finishing a call when this
	// returns.
	observer_ = observer ? std::make_shared<std::function<void(std::string_view)>>(std::move(observer)) : nullptr;
}

void ScriptedServer::SetSettledObserver(SettledObserver observer)
{
	std::lock_guard lock(mu_);
	settled_ = observer ? std::make_shared<SettledObserver>(std::move(observer)) : nullptr;
	// No real count equals -1, so the next pass of the loop reports to the new observer even if
	// nothing has changed since.
	settledConnections_ = -1;
}

// Runs at the end of each loop pass and reports only when nothing is left to write and the totals
// differ from the last report. Pieces in held_ and timed bodies not yet due do not delay it.
void ScriptedServer::ReportSettled()
{
	std::shared_ptr<SettledObserver> observer;
	int connections = 0;
	std::uint64_t bytes = 0;
	{
		std::lock_guard lock(mu_);
		if (!settled_ || !outgoing_.empty()) return;
		if (connections_ == settledConnections_ && bytesReceived_ == settledBytes_) return;
		settledConnections_ = connections = connections_;
		settledBytes_ = bytes = bytesReceived_;
		observer = settled_;
	}
	(*observer)(connections, bytes);
}

void ScriptedServer::SetSentObserver(std::function<void(std::string_view body)> observer)
{
	std::lock_guard lock(mu_);
	sentObserver_ = observer ? std::make_shared<std::function<void(std::string_view)>>(std::move(observer)) : nullptr;
}

// Applies to the answers of rules and to timed bodies; SendBody, SendStream and SendWire go out
// regardless. Turning it off does not send what is already held, ReleaseWithheld does that.
void ScriptedServer::Withhold(bool on)
{
	std::lock_guard lock(mu_);
	withhold_ = on;
}

void ScriptedServer::ReleaseWithheld()
{
	std::lock_guard lock(mu_);
	if (connected_)
		for (auto &item : held_)
			outgoing_.push_back(std::move(item));
	held_.clear();
	Wake();
}

// Called without the mutex, since it takes the lock itself and then runs the observer unlocked.
// The observer hears of the body before it is queued.
std::string ScriptedServer::DirectWire(std::string_view body)
{
	std::string wire = ScrambleStream(BuildFrame(body), key_);
	std::shared_ptr<std::function<void(std::string_view)>> sent;
	{
		std::lock_guard lock(mu_);
		sent = sentObserver_;
	}
	if (sent) (*sent)(body);
	return wire;
}

void ScriptedServer::SendBody(std::string_view body)
{
	std::string wire = DirectWire(body);
	std::lock_guard lock(mu_);
	QueueLocked(std::move(wire), {}, false);
}

// The bytes are scrambled but not framed, so a test can send broken or partial frames; the cuts
// are offsets at which the write is split. SendWire below skips the scrambling as well. Neither
// tells the sent observer.
void ScriptedServer::SendStream(std::string_view bytes, std::vector<std::size_t> cuts)
{
	std::string wire = ScrambleStream(bytes, key_);
	std::lock_guard lock(mu_);
	QueueLocked(std::move(wire), std::move(cuts), false);
}

void ScriptedServer::SendWire(std::string_view wire)
{
	std::lock_guard lock(mu_);
	QueueLocked(std::string(wire), {}, false);
}

void ScriptedServer::SetWriteChunk(std::size_t bytes)
{
	std::lock_guard lock(mu_);
	writeChunk_ = bytes;
}

void ScriptedServer::CloseClient()
{
	std::lock_guard lock(mu_);
	if (!connected_)
		return;
	// The close is queued behind the waiting bytes, so those are written first.
	Outgoing close;
	close.close = true;
	outgoing_.push_back(std::move(close));
	Wake();
}

bool ScriptedServer::ClientConnected() const
{
	std::lock_guard lock(mu_);
	return connected_;
}

int ScriptedServer::Connections() const
{
	std::lock_guard lock(mu_);
	return connections_;
}

bool ScriptedServer::WaitForConnections(int count, Millis timeout) const
{
	std::unique_lock lock(mu_);
	// Counts all connections accepted so far, not the open ones: waiting for 2 means waiting for
	// the second client.
	return changed_.wait_for(lock, timeout, [&] { return connections_ >= count; });
}

bool ScriptedServer::WaitForDisconnect(Millis timeout) const
{
	std::unique_lock lock(mu_);
	// Also true at once when no client has connected yet.
	return changed_.wait_for(lock, timeout, [&] { return !connected_; });
}

std::vector<std::string> ScriptedServer::Bodies() const
{
	std::lock_guard lock(mu_);
	std::vector<std::string> out;
	out.reserve(received_.size());
	for (const auto &r : received_)
		out.push_back(r.body);
	return out;
}

std::optional<std::string> ScriptedServer::WaitForBody(const BodyMatch &match, Millis timeout)
{
	return WaitForBody([&match](std::string_view body) { return match.Matches(body); }, timeout);
}

// Returns the oldest matching body not yet claimed and claims it, so two equal bodies satisfy two
// waits. The predicate runs with the mutex held and must not call back into the server. The
// pointer stays valid because the lock is held from the match until the body is copied.
std::optional<std::string> ScriptedServer::WaitForBody(const std::function<bool(std::string_view)> &match, Millis timeout)
{
	std::unique_lock lock(mu_);
	Received *found = nullptr;
	changed_.wait_for(lock, timeout, [&] {
		for (auto &r : received_)
			if (!r.claimed && match(r.body)) {
				found = &r;
				return true;
			}
		return false;
	});
	if (found == nullptr)
		return std::nullopt;
	found->claimed = true;
	return found->body;
}

// ---- serving thread ----

void ScriptedServer::Wake()
{
	if (wakeFds_[1] >= 0) {
		char byte = 1;
		[[maybe_unused]] auto ignored = ::write(wakeFds_[1], &byte, 1); // a full pipe already wakes
	}
}

// The caller holds the mutex. Without a client the bytes are dropped, not kept for the next one.
void ScriptedServer::QueueLocked(std::string wire, std::vector<std::size_t> cuts, bool held)
{
	if (!connected_ || wire.empty())
		return;
	if (writeChunk_ > 0)
		for (std::size_t at = writeChunk_; at < wire.size(); at += writeChunk_)
			cuts.push_back(at);
	std::sort(cuts.begin(), cuts.end());
	std::size_t from = 0;
	auto push = [&](std::size_t to) {
		Outgoing piece;
		piece.bytes = wire.substr(from, to - from);
		piece.pauseBefore = from != 0;
		if (held)
			held_.push_back(std::move(piece));
		else
			outgoing_.push_back(std::move(piece));
		from = to;
	};
	// Sorting lets this test discard zero, repeated and too large cuts. Ten bytes with cuts 8, 4,
	// 4 and 12 become pieces of 4, 4 and 2 bytes, the last two with a pause before them.
	for (std::size_t cut : cuts)
		if (cut > from && cut < wire.size())
			push(cut);
	push(wire.size());
	Wake();
}

void ScriptedServer::SendBodyAfter(Millis delay, std::string_view body)
{
	std::string wire = DirectWire(body);
	std::lock_guard lock(mu_);
	if (!connected_) return;
	auto due = std::chrono::steady_clock::now() + delay;
	// Keeps timed_ sorted by due time, which QueueDueLocked and PollTimeoutMs rely on. After a
	// delay of 500 ms, one of 100 ms asked for at the same moment also waits the 500.
	if (!timed_.empty()) due = std::max(due, timed_.back().due); // never ahead of an earlier one
	timed_.push_back({ due, std::move(wire), connections_ });
	Wake();
}

void ScriptedServer::QueueDueLocked()
{
	const auto now = std::chrono::steady_clock::now();
	std::size_t due = 0;
	while (due < timed_.size() && timed_[due].due <= now)
		++due;
	for (std::size_t i = 0; i < due; ++i)
		if (timed_[i].connection == connections_) QueueLocked(std::move(timed_[i].wire), {}, withhold_);
	timed_.erase(timed_.begin(), timed_.begin() + static_cast<std::ptrdiff_t>(due));
}

int ScriptedServer::PollTimeoutMs() const
{
	const auto now = std::chrono::steady_clock::now();
	const auto until = [now](std::chrono::steady_clock::time_point at) {
		// The cast cuts off fractions, so 0.4 ms would become 0 and the loop would spin until the
		// time came; the added 1 makes it sleep past it.
		return static_cast<int>(std::chrono::duration_cast<Millis>(at - now).count()) + 1;
	};
	const int timed = timed_.empty() ? -1 : std::max(0, until(timed_.front().due));
	if (outgoing_.empty() || now >= nextWrite_)
		return timed; // with writes ready POLLOUT wakes the loop
	const int write = until(nextWrite_);
	return timed < 0 ? write : std::min(write, timed);
}

// Serves one client at a time. Slot 0 of the poll set is the wake pipe, slot 1 the listener or the
// client, and the rest are ended sockets still being drained. The listener is left out while a
// client is connected, so another one waits in the backlog. The mutex is not held during poll.
void ScriptedServer::Run()
{
	std::vector<pollfd> fds;
	for (;;) {
		fds.clear();
		int timeout = -1;
		bool watchingClient = false;
		fds.push_back({ wakeFds_[0], POLLIN, 0 });
		{
			std::lock_guard lock(mu_);
			if (!running_)
				break;
			QueueDueLocked();
			if (clientFd_ < 0) {
				fds.push_back({ listenFd_, POLLIN, 0 });
			} else {
				short events = POLLIN;
				// Asking for POLLOUT during a split pause would make poll return at once, over and
				// over.
				if (!outgoing_.empty() && std::chrono::steady_clock::now() >= nextWrite_)
					events |= POLLOUT;
				fds.push_back({ clientFd_, events, 0 });
				watchingClient = true;
			}
			timeout = PollTimeoutMs();
		}
		for (const int fd : draining_)
			fds.push_back({ fd, POLLIN, 0 });
		// After an interrupted poll the revents are still 0, so the pass goes on with nothing
		// ready.
		if (::poll(fds.data(), static_cast<nfds_t>(fds.size()), timeout) < 0 && errno != EINTR)
			break;
		if (fds[0].revents & POLLIN) {
			char drain[64];
			while (::read(wakeFds_[0], drain, sizeof drain) > 0) {
			}
		}
		// The flag, not clientFd_, tells what slot 1 held, since accepting or reading changes
		// clientFd_ within the pass.
		if (!watchingClient && (fds[1].revents & POLLIN))
			AcceptClient();
		if (watchingClient && (fds[1].revents & (POLLIN | POLLHUP | POLLERR)))
			ReadClient();
		// Tried at once so that fresh answers need no further poll; reading may have dropped the
		// client, hence the check.
		if (clientFd_ >= 0)
			WriteClient();
		// Walks the poll set because DrainEnded erases from draining_.
		for (std::size_t i = 2; i < fds.size(); ++i)
			if (fds[i].revents != 0)
				DrainEnded(fds[i].fd);
		ReportSettled();
	}
	std::lock_guard lock(mu_);
	if (clientFd_ >= 0)
		DropClientLocked();
	for (int fd : draining_)
		CloseServerFd(fd);
	draining_.clear();
}

void ScriptedServer::AcceptClient()
{
	int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
	if (fd < 0)
		return;
	int yes = 1;
	::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
	std::lock_guard lock(mu_);
	clientFd_ = fd;
	connected_ = true;
	++connections_;
	outgoing_.clear();
	held_.clear();
	// A split pause left from the previous client must not delay this one.
	nextWrite_ = std::chrono::steady_clock::now();
	cutter_.Reset();
	changed_.notify_all();
}

void ScriptedServer::ReadClient()
{
	std::vector<char> buffer(65536);
	for (;;) {
		ssize_t got = ::recv(clientFd_, buffer.data(), buffer.size(), MSG_DONTWAIT);
		if (got > 0) {
			{
				std::lock_guard lock(mu_);
				bytesReceived_ += static_cast<std::uint64_t>(got);
			}
			// A read may end anywhere in a frame; the cutter keeps the rest for the next one.
			std::string plain = ScrambleStream(std::string_view(buffer.data(), static_cast<std::size_t>(got)), key_);
			for (const auto &body : cutter_.Feed(plain))
				HandleBody(body);
			if (clientFd_ < 0)
				return; // a rule closed it
			continue;
		}
		if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
			return;
		std::lock_guard lock(mu_);
		DropClientLocked(); // the peer closed or the connection failed
		return;
	}
}

// Records the body and wakes the waits first, then runs the observer, then looks for a rule. A
// wait can thus return before the answer is queued. Observer, offer and responder are called
// without the mutex, so they may add rules or send bodies themselves.
void ScriptedServer::HandleBody(const std::string &body)
{
	std::shared_ptr<std::function<void(std::string_view)>> observer;
	{
		std::lock_guard lock(mu_);
		received_.push_back({ body, false });
		observer = observer_;
		changed_.notify_all();
	}
	if (observer)
		(*observer)(body);

	std::shared_ptr<Responder> responder;
	std::optional<std::vector<std::string>> offered;
	// Starts past the end; TakeRuleLocked brings it down to the newest rule.
	int from = std::numeric_limits<int>::max();
	for (;;) {
		std::shared_ptr<Offer> offer;
		{
			std::lock_guard lock(mu_);
			from = TakeRuleLocked(body, from);
			if (from < 0)
				return;
			// Copied so that the responder outlives its rule, which may be erased just below.
			responder = rules_[static_cast<std::size_t>(from)].responder;
			offer = rules_[static_cast<std::size_t>(from)].offer;
			if (!offer) {
				Rule &rule = rules_[static_cast<std::size_t>(from)];
				// A negative count is never touched. A per-connection rule stays in the list at 0,
				// to be refilled for the next client.
				if (rule.remaining > 0 && --rule.remaining == 0 && rule.eachConnection == 0)
					rules_.erase(rules_.begin() + from);
				break;
			}
		}
		try {
			offered = (*offer)(body);
		} catch (const std::exception &e) {
			std::lock_guard lock(mu_);
			error_ = std::string("responder failed: ") + e.what();
			std::fprintf(stderr, "scripted server: %s\n", error_.c_str());
			return;
		}
		if (offered) {
			responder = std::make_shared<Responder>([&offered](std::string_view) { return *offered; });
			break;
		}
		// If the offer at index 2 declines, the search resumes at index 1.
		--from; // passed on to the older rules
	}

	std::string wire;
	if (responder) {
		std::shared_ptr<std::function<void(std::string_view)>> sent;
		{
			std::lock_guard lock(mu_);
			sent = sentObserver_;
		}
		try {
			for (const auto &answer : (*responder)(body)) {
				if (sent) (*sent)(answer);
				// All answers are joined into one wire and so are queued together; if the
				// responder throws, none of them is sent.
				wire += BuildFrame(answer);
			}
		} catch (const std::exception &e) {
			std::lock_guard lock(mu_);
			error_ = std::string("responder failed: ") + e.what();
			std::fprintf(stderr, "scripted server: %s\n", error_.c_str());
			return;
		}
	}
	std::lock_guard lock(mu_);
	if (!wire.empty())
		QueueLocked(ScrambleStream(wire, key_), {}, withhold_);
	// No responder means a closing rule. A responder that returns no bodies is different: nothing
	// is sent and the connection stays open.
	if (!responder && connected_) {
		Outgoing close;
		close.close = true;
		if (withhold_)
			held_.push_back(std::move(close));
		else
			outgoing_.push_back(std::move(close));
		Wake();
	}
}

// Searches from the given index down, so newer rules win over older ones. It only finds the rule
// and refills it; HandleBody counts the use. A rule good for 2 uses per connection and spent in
// the first is set back to 2 by its first match in the second.
int ScriptedServer::TakeRuleLocked(const std::string &body, int from)
{
	for (int i = std::min(from, static_cast<int>(rules_.size()) - 1); i >= 0; --i) {
		Rule &rule = rules_[static_cast<std::size_t>(i)];
		if (!rule.when.Matches(body))
			continue;
		if (rule.eachConnection > 0 && rule.connection != connections_) {
			rule.remaining = rule.eachConnection;
			rule.connection = connections_;
		}
		if (rule.remaining == 0)
			continue; // spent in this connection
		return i;
	}
	return -1;
}

void ScriptedServer::WriteClient()
{
	std::lock_guard lock(mu_);
	while (!outgoing_.empty()) {
		auto now = std::chrono::steady_clock::now();
		if (now < nextWrite_)
			return;
		Outgoing &head = outgoing_.front();
		if (head.close) {
			DropClientLocked(true);
			return;
		}
		ssize_t wrote = ::send(clientFd_, head.bytes.data(), head.bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
		if (wrote < 0) {
			if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
				DropClientLocked();
			return;
		}
		head.bytes.erase(0, static_cast<std::size_t>(wrote));
		if (!head.bytes.empty())
			return; // the system took part; POLLOUT brings the rest
		outgoing_.pop_front();
		// The pause counts from the write that finished the piece before, and only between pieces
		// of the same wire.
		if (!outgoing_.empty() && outgoing_.front().pauseBefore)
			nextWrite_ = now + options_.splitPause;
	}
}

void ScriptedServer::DropClientLocked(bool ended)
{
	// A scripted close ends only the sending side and hands the socket to draining_. Closing it
	// with unread input could make TCP reset the connection and cost the client the last bytes.
	// With clientFd_ at -1 the close below does nothing and a new client can be accepted.
	if (ended && clientFd_ >= 0 && ::shutdown(clientFd_, SHUT_WR) == 0) {
		draining_.push_back(clientFd_);
		clientFd_ = -1;
	}
	CloseServerFd(clientFd_);
	connected_ = false;
	outgoing_.clear();
	held_.clear();
	cutter_.Reset();
	changed_.notify_all();
}

void ScriptedServer::DrainEnded(int fd)
{
	char buffer[4096];
	for (;;) {
		const ssize_t got = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
		if (got > 0) {
			std::lock_guard lock(mu_);
			// Late bytes are not parsed but still counted, so the settled report covers all that
			// the client wrote.
			bytesReceived_ += static_cast<std::uint64_t>(got);
			continue;
		}
		if (got < 0 && errno == EINTR)
			continue;
		if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
			return;
		break; // the client closed its end (or the connection failed)
	}
	std::erase(draining_, fd);
	::close(fd);
}

} // namespace orvel::scripted
