// Scripted game server for tests and local runs: listens on loopback, serves one
// client at a time over the framed, scrambled game stream, records every body it
// receives and answers by rules or by direct calls from a test. It runs on its own
// thread; every public call is thread-safe.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "net/WireFrame.h"

namespace orvel::scripted {

using Millis = std::chrono::milliseconds;

// Which received bodies a rule or a wait is about. Unset parts match anything.
struct BodyMatch {
	std::optional<std::uint8_t> kind;    // byte 0
	std::optional<std::uint8_t> subCode; // byte 1
	std::string prefix;                  // leading bytes of the whole body

	bool Matches(std::string_view body) const;
};

inline BodyMatch AnyBody() { return {}; }
inline BodyMatch Kind(std::uint8_t kind) { return { kind, std::nullopt, {} }; }
inline BodyMatch KindSub(std::uint8_t kind, std::uint8_t subCode) { return { kind, subCode, {} }; }
inline BodyMatch Prefix(std::string prefix) { return { std::nullopt, std::nullopt, std::move(prefix) }; }

// Builds the answers to one received body (runs on the server thread).
using Responder = std::function<std::vector<std::string>(std::string_view body)>;
// Like a responder, but nothing (std::nullopt) passes the body on to the older rules.
using Offer = std::function<std::optional<std::vector<std::string>>(std::string_view body)>;

class ScriptedServer {
public:
	struct Options {
		std::uint16_t port = 0;      // 0: an ephemeral port
		std::uint32_t loopback = 1;  // the last byte of the 127.0.0.x address it listens on
		std::uint8_t streamKey = 0;  // 0: the built-in stream key
		Millis splitPause{ 20 };     // pause between the pieces of a split write
	};

	ScriptedServer();
	explicit ScriptedServer(Options options);
	~ScriptedServer();
	ScriptedServer(const ScriptedServer &) = delete;
	ScriptedServer &operator=(const ScriptedServer &) = delete;

	// Binds 127.0.0.x (Options.loopback) and starts serving; false (see ErrorText) when that fails.
	bool Start();
	// Closes the client and the listening socket and ends the thread.
	void Stop();
	std::uint16_t Port() const;
	std::string ErrorText() const;

	// Rules. For each received body the newest matching rule answers; a rule added
	// with times > 0 answers that many bodies and then drops out.
	void Answer(BodyMatch when, std::vector<std::string> bodies, int times = -1);
	void Respond(BodyMatch when, Responder responder, int times = -1);
	// Answers `times` bodies in each connection: every new connection (a sign-in after a
	// log-out) gets them again. Its bodies count among the scripted answers.
	void AnswerEachConnection(BodyMatch when, std::vector<std::string> bodies, int times);
	// A rule that answers only when its offer gives answers (forever).
	void RespondIf(BodyMatch when, Offer offer);
	// Every body the Answer rules were given, in the order added (the fuzz seeds read them).
	std::vector<std::string> ScriptedAnswers() const;
	// Closes the connection (after what is queued before) when such a body arrives. A
	// connection the server ends is shut for writing and read to its end: what the client
	// still sends is counted as taken in (never handled), so no byte of it is lost to the
	// settled report, and the client sees the end, not a reset.
	void CloseOn(BodyMatch when, int times = -1);
	void ClearRules();
	// Runs for every received body before the rules (server thread), e.g. to log.
	void SetBodyObserver(std::function<void(std::string_view body)> observer);
	// Runs on the server thread whenever it has nothing left to write and has taken in more
	// since the last call: the clients accepted and the stream bytes received so far. A
	// scripted client waits on it, so its frames meet each answer at the same frame however
	// loaded the machine is.
	using SettledObserver = std::function<void(int connections, std::uint64_t bytesReceived)>;
	void SetSettledObserver(SettledObserver observer);
	// Runs for every body a rule answers with or SendBody sends, as it is queued (the road
	// tests record them; the in-world fuzz seeds are made from those records).
	void SetSentObserver(std::function<void(std::string_view body)> observer);

	// While on, rule answers (and rule closes) are held back; release sends them in order.
	void Withhold(bool on);
	void ReleaseWithheld();

	// Direct writes to the connected client; dropped when no client is connected.
	// One framed body in one write.
	void SendBody(std::string_view body);
	// The same, once `delay` has passed (the server's own clock, e.g. the time a round's moves
	// take before the server goes on); dropped when the connection it was meant for is gone.
	// A body still waiting does not keep the server from reporting itself settled.
	void SendBodyAfter(Millis delay, std::string_view body);
	// Unscrambled stream bytes (frames, stray bytes), scrambled and written in pieces
	// cut at the given offsets, with the split pause between pieces.
	void SendStream(std::string_view bytes, std::vector<std::size_t> cuts = {});
	// Bytes written exactly as given (no scramble).
	void SendWire(std::string_view wire);
	// From now on every write goes out in pieces of at most `bytes` (0: whole writes).
	void SetWriteChunk(std::size_t bytes);
	// Closes the current connection once what is queued before has been written.
	void CloseClient();

	// Observation.
	bool ClientConnected() const;
	int Connections() const; // clients accepted so far
	bool WaitForConnections(int count, Millis timeout) const;
	bool WaitForDisconnect(Millis timeout) const;
	// Every body received, in order, over all connections.
	std::vector<std::string> Bodies() const;
	// The first matching body that no earlier wait returned; nothing on time-out.
	std::optional<std::string> WaitForBody(const BodyMatch &match, Millis timeout);
	std::optional<std::string> WaitForBody(const std::function<bool(std::string_view)> &match, Millis timeout);

private:
	struct Rule {
		BodyMatch when;
		std::shared_ptr<Responder> responder; // null (and no offer): the rule closes
		int remaining;                        // -1: forever
		std::shared_ptr<Offer> offer = nullptr;
		int eachConnection = 0; // > 0: `remaining` is set to it again in each connection
		int connection = 0;     // the connection `remaining` counts for
	};
	void AddAnswer(BodyMatch when, std::vector<std::string> bodies, int times, bool eachConnection);
	// A directly sent body as written (framed, scrambled), told to the sent observer.
	std::string DirectWire(std::string_view body);
	// The newest rule at or before `from` (an index into rules_) that takes the body: its
	// index, or -1. Counts the answer; caller holds mu_.
	int TakeRuleLocked(const std::string &body, int from);
	struct Outgoing {
		std::string bytes; // as written on the wire
		bool pauseBefore = false;
		bool close = false;
	};
	struct Received {
		std::string body;
		bool claimed = false;
	};
	struct Timed {
		std::chrono::steady_clock::time_point due;
		std::string wire; // scrambled
		int connection;
	};

	void Run();
	void Wake();
	void AcceptClient();
	void ReadClient();
	void WriteClient();
	// Caller holds mu_; `ended` when the server ends the connection (drained, see CloseOn).
	void DropClientLocked(bool ended = false);
	void DrainEnded(int fd);
	void HandleBody(const std::string &body);
	// Queues (or holds) wire bytes, split by the write chunk; caller holds mu_.
	void QueueLocked(std::string wire, std::vector<std::size_t> cuts, bool held);
	// Queues the timed bodies that are due; caller holds mu_.
	void QueueDueLocked();
	int PollTimeoutMs() const;
	void ReportSettled();

	Options options_;
	std::uint8_t key_;
	int listenFd_ = -1;
	int clientFd_ = -1;
	std::vector<int> draining_; // connections the server ended, read until the client closes (server thread)
	int wakeFds_[2] = { -1, -1 };
	std::uint16_t port_ = 0;
	std::thread thread_;

	mutable std::mutex mu_;
	mutable std::condition_variable changed_;
	bool running_ = false;
	bool connected_ = false;
	int connections_ = 0;
	std::string error_;
	std::vector<Rule> rules_;
	std::vector<std::string> scripted_;
	std::shared_ptr<std::function<void(std::string_view)>> observer_;
	std::shared_ptr<std::function<void(std::string_view)>> sentObserver_;
	bool withhold_ = false;
	std::vector<Outgoing> held_;
	std::deque<Outgoing> outgoing_;
	std::vector<Timed> timed_; // in the order sent, each due no earlier than the one before
	std::chrono::steady_clock::time_point nextWrite_{};
	std::size_t writeChunk_ = 0;
	std::vector<Received> received_;
	std::uint64_t bytesReceived_ = 0;
	std::shared_ptr<SettledObserver> settled_;
	int settledConnections_ = -1;
	std::uint64_t settledBytes_ = 0;

	FrameCutter cutter_; // server thread only
};

} // namespace orvel::scripted
