// The main thread's message loop (platform layer): private messages posted to the main
// window and handled by id, the periodic tick that posts the frame message with at most
// one pending, pollers for the sockets, and one-shot callbacks after a delay measured by
// the Clock, so nothing in a frame ever sleeps. The loop waits for events; it never spins.
// The tick is kept by the loop itself: its wait ends when the next tick is due, so a
// still screen wakes one thread once a frame.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <span>
#include <unordered_map>
#include <vector>

namespace orvel::platform {

// The first private message: closes the main window exactly as its close button does.
inline constexpr std::uint32_t kMsgClose = 0x8001;
// The second private message: one frame, posted by the tick.
inline constexpr std::uint32_t kMsgTick = 0x8002;

inline constexpr std::uint32_t kTickPeriodMs = 30;
// Pollers run at least this often while any is registered.
inline constexpr std::uint32_t kPollIntervalMs = 10;

// A descriptor a wait can end on: readable, or writable when `write`. The wait sets
// `ready` when it looked at the descriptor.
struct WaitHandle {
	int fd = -1;
	bool write = false;
	bool ready = false;
};

// What the loop needs of a window system.
class LoopBackend {
public:
	virtual ~LoopBackend() = default;
	// Handles every window-system event already queued (main thread).
	virtual void PumpEvents() = 0;
	// Blocks until an event arrives, Wake() is called, one of the handles is ready or
	// timeoutMs passes, and handles what arrived (main thread). A back end that cannot
	// wait on handles (WaitsOnHandles false) gets none. True when the wait looked at the
	// handles, each one's `ready` then telling whether it was.
	virtual bool WaitEvents(std::uint32_t timeoutMs, std::span<WaitHandle> handles) = 0;
	virtual bool WaitsOnHandles() const = 0;
	// Ends a wait early; called from any thread.
	virtual void Wake() = 0;
};

// The wait of a back end that has no window-system events to wait on.
class CondVarWaiter {
public:
	void Wait(std::uint32_t timeoutMs);
	void Wake();

private:
	std::mutex mutex_;
	std::condition_variable cv_;
	bool woken_ = false;
};

using MessageHandler = std::function<void(std::uintptr_t wparam, std::intptr_t lparam)>;

class MainLoop {
public:
	using PollerId = std::uint32_t;
	using TimerId = std::uint32_t;

	explicit MainLoop(LoopBackend &backend);
	~MainLoop();
	MainLoop(const MainLoop &) = delete;
	MainLoop &operator=(const MainLoop &) = delete;

	// --- Messages. Handlers run on the main thread in the order the messages were posted;
	// an exception that escapes one is logged and dropped, and the loop goes on.
	// Main thread only; an empty handler removes it.
	void SetHandler(std::uint32_t msg, MessageHandler handler);
	void PostMessage(std::uint32_t msg, std::uintptr_t wparam = 0, std::intptr_t lparam = 0); // any thread
	std::size_t PendingMessages() const;

	// --- The tick. The timer posts kMsgTick only while ready and only when the previous
	// tick has been handled; a tick that finds one pending is dropped, never queued.
	void SetReady(bool ready);
	bool IsReady() const { return ready_.load(); }
	// Starts the periodic timer (restarts it when running): each pass of the loop fires it
	// once its period has passed (main thread only).
	void StartTick(std::uint32_t periodMs = kTickPeriodMs);
	void StopTick();
	bool IsTickRunning() const { return tickPeriodMs_ != 0; }
	// One firing of the timer (the loop calls it; the headless frame driver too). True
	// when a tick was posted.
	bool FireTimer();
	std::uint32_t TicksPosted() const { return ticksPosted_.load(); }
	// Ticks whose handler has returned (or thrown).
	std::uint32_t TicksDone() const { return ticksDone_.load(); }
	// Firings that found a tick still pending, and periods that passed while the loop was
	// busy (each of those would have found the late tick pending).
	std::uint32_t TicksDropped() const { return ticksDropped_.load(); }
	// Frame timing, off unless set (main thread only): called by Run after each pass that
	// ran a tick with the tick handler's own time and the longest stretch the loop ran
	// without waiting since the previous call, up to the end of that pass (socket reads and
	// window events around the frame count there).
	using TickTimer = std::function<void(std::chrono::microseconds tick, std::chrono::microseconds longestBusy)>;
	void SetTickTimer(TickTimer timer) { tickTimer_ = std::move(timer); }

	// --- Pollers: run on the main thread at every wake-up and at least every
	// kPollIntervalMs while registered (main thread only). A poller with `busy` asks for
	// that interval only while busy() holds (an idle socket, a still form); the loop then
	// sleeps until its next event, message or delayed callback. A poller with `handles`
	// that adds the descriptors it waits for (returning true: they are all it waits for)
	// is polled when one of them is ready instead of on the interval or at every
	// wake-up, where the back end can wait on them: after a wait that found none of them
	// ready it is left out. A pass that did not wait on them polls it as before. A poller
	// added `first` runs before the pass's messages (so what it reads is there for the
	// frame), the others after the delayed callbacks.
	using HandlesOf = std::function<bool(std::vector<WaitHandle> &handles)>;
	PollerId AddPoller(
	    std::function<void()> poll, std::function<bool()> busy = {}, HandlesOf handles = {}, bool first = false);
	void RemovePoller(PollerId id);

	// --- One-shot callbacks on the main thread once `delayMs` have passed on the Clock.
	// Callbacks due together run in the order of their due times, then of posting.
	TimerId PostDelayed(std::uint32_t delayMs, std::function<void()> callback); // any thread
	bool CancelDelayed(TimerId id);

	// --- Closing. RequestClose runs the close handler (the main window's close button,
	// kMsgClose without a handler of its own); without one it quits.
	void SetCloseHandler(std::function<void()> handler);
	void RequestClose();
	void Quit(int exitCode = 0); // any thread
	bool QuitRequested() const { return quit_.load(); }

	// --- Running.
	// Runs until Quit; returns its exit code.
	int Run();
	// One pass without waiting: window events, the messages posted so far, due delayed
	// callbacks, pollers.
	void RunPending();
	// Waits until something is due (at most maxWaitMs), then one pass.
	void RunOnce(std::uint32_t maxWaitMs);

private:
	struct Message {
		std::uint32_t msg;
		std::uintptr_t wparam;
		std::intptr_t lparam;
	};
	struct Delayed {
		TimerId id;
		std::uint64_t due;
		std::function<void()> callback;
	};
	struct Poller {
		PollerId id;
		std::function<void()> poll;
		std::function<bool()> busy; // empty: always
		HandlesOf handles;
		bool first = false;
		// Its descriptors in waitHandles_ ([first, end)), when the coming wait covers all
		// it waits for.
		bool gated = false;
		std::size_t handlesFirst = 0;
		std::size_t handlesEnd = 0;
	};

	void Dispatch(const Message &message);
	void RunDueDelayed();
	void RunPollers(bool first);
	bool Wait(std::uint32_t timeoutMs);
	bool PollerDue(const Poller &poller) const;
	std::uint32_t WaitBudget(std::uint32_t maxWaitMs);
	std::uint64_t ElapsedLocked(); // mutex_ held
	bool PostTick(bool wake);
	void FireDueTick();
	std::uint32_t MsToNextTick() const;

	LoopBackend &backend_;

	mutable std::mutex mutex_; // guards the queue, the delayed list and the elapsed time
	std::deque<Message> queue_;
	std::vector<Message> spareBatch_; // only the loop thread touches it
	std::vector<Delayed> delayed_;
	TimerId nextTimerId_ = 1;
	std::uint32_t lastClockTick_ = 0;
	std::uint64_t elapsed_ = 0;

	std::unordered_map<std::uint32_t, MessageHandler> handlers_;
	std::vector<Poller> pollers_;
	std::vector<WaitHandle> waitHandles_; // what the coming wait ends on besides events
	bool waitLooked_ = false; // the last wait told which of waitHandles_ were ready
	PollerId nextPollerId_ = 1;
	bool pollersChanged_ = false;
	std::function<void()> closeHandler_;
	TickTimer tickTimer_;
	std::chrono::microseconds lastTickTime_ { 0 };
	std::chrono::microseconds longestBusy_ { 0 };
	bool tickTimed_ = false; // a tick ran since the timer was last called

	std::atomic<bool> ready_ { false };
	std::atomic<std::uint32_t> ticksPosted_ { 0 };
	std::atomic<std::uint32_t> ticksDone_ { 0 };
	std::atomic<std::uint32_t> ticksDropped_ { 0 };

	std::atomic<bool> quit_ { false };
	std::atomic<int> exitCode_ { 0 };

	std::uint32_t tickPeriodMs_ = 0; // 0: stopped
	std::chrono::steady_clock::time_point nextTick_;
};

} // namespace orvel::platform
