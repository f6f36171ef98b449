// Message queue, tick coalescing, pollers and delayed callbacks of the main loop (platform layer).
#include "platform/MainLoop.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <limits>
#include <string>
#include <vector>

#include "base/Log.h"
#include "platform/Clock.h"

namespace orvel::platform {

void CondVarWaiter::Wait(std::uint32_t timeoutMs)
{
	std::unique_lock lock(mutex_);
	cv_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return woken_; });
	woken_ = false;
}

void CondVarWaiter::Wake()
{
	{
		std::lock_guard lock(mutex_);
		woken_ = true;
	}
	cv_.notify_one();
}

MainLoop::MainLoop(LoopBackend &backend)
    : backend_(backend)
    , lastClockTick_(TickCount())
{
}

MainLoop::~MainLoop() = default;

// --- Messages ---------------------------------------------------------------------------

void MainLoop::SetHandler(std::uint32_t msg, MessageHandler handler)
{
	if (handler)
		handlers_[msg] = std::move(handler);
	else
		handlers_.erase(msg);
}

void MainLoop::PostMessage(std::uint32_t msg, std::uintptr_t wparam, std::intptr_t lparam)
{
	{
		std::lock_guard lock(mutex_);
		queue_.push_back({ msg, wparam, lparam });
	}
	backend_.Wake();
}

std::size_t MainLoop::PendingMessages() const
{
	std::lock_guard lock(mutex_);
	return queue_.size();
}

namespace {

void NoteDroppedException(std::uint32_t msg, const char *what)
{
	base::LogWarn("message " + std::to_string(msg) + " handler failed: " + what);
}

} // namespace

void MainLoop::Dispatch(const Message &message)
{
	MessageHandler handler;
	if (auto it = handlers_.find(message.msg); it != handlers_.end())
		handler = it->second; // a copy, so the handler may replace itself
	const bool timed = message.msg == kMsgTick && tickTimer_;
	const auto start = timed ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point {};
	try {
		if (handler)
			handler(message.wparam, message.lparam);
		else if (message.msg == kMsgClose)
			RequestClose();
	} catch (const std::exception &e) {
		NoteDroppedException(message.msg, e.what());
	} catch (...) {
		NoteDroppedException(message.msg, "unknown exception");
	}
	if (timed) {
		lastTickTime_ = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
		tickTimed_ = true;
	}
	// Counted in every case, so a failing frame never stops the ticks.
	if (message.msg == kMsgTick) ticksDone_.fetch_add(1);
}

// --- Tick -------------------------------------------------------------------------------

void MainLoop::SetReady(bool ready) { ready_.store(ready); }

bool MainLoop::FireTimer() { return PostTick(true); }

bool MainLoop::PostTick(bool wake)
{
	if (!ready_.load()) return false;
	{
		std::lock_guard lock(mutex_);
		// Signed difference: a tick counted as done without being posted by the timer never
		// blocks the timer for good.
		if (static_cast<std::int32_t>(ticksPosted_.load() - ticksDone_.load()) > 0) {
			ticksDropped_.fetch_add(1);
			return false;
		}
		ticksPosted_.fetch_add(1);
		queue_.push_back({ kMsgTick, 0, 0 });
	}
	if (wake) backend_.Wake();
	return true;
}

void MainLoop::StartTick(std::uint32_t periodMs)
{
	tickPeriodMs_ = periodMs == 0 ? 1 : periodMs;
	nextTick_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(tickPeriodMs_);
}

void MainLoop::StopTick() { tickPeriodMs_ = 0; }

void MainLoop::FireDueTick()
{
	if (tickPeriodMs_ == 0) return;
	const auto now = std::chrono::steady_clock::now();
	if (now < nextTick_) return;
	PostTick(false); // this pass takes it: no wake-up needed
	const auto period = std::chrono::milliseconds(tickPeriodMs_);
	nextTick_ += period;
	if (nextTick_ <= now) { // fell behind (a long frame, a suspended machine): no burst of catch-up firings
		ticksDropped_.fetch_add(static_cast<std::uint32_t>((now - nextTick_) / period) + 1);
		nextTick_ = now + period;
	}
}

std::uint32_t MainLoop::MsToNextTick() const
{
	if (tickPeriodMs_ == 0) return std::numeric_limits<std::uint32_t>::max();
	const auto left = nextTick_ - std::chrono::steady_clock::now();
	if (left <= left.zero()) return 0;
	// Rounded up, so the wait never ends just before the tick and spins.
	return static_cast<std::uint32_t>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

// --- Pollers ----------------------------------------------------------------------------

MainLoop::PollerId MainLoop::AddPoller(
    std::function<void()> poll, std::function<bool()> busy, HandlesOf handles, bool first)
{
	const PollerId id = nextPollerId_++;
	pollers_.push_back({ id, std::move(poll), std::move(busy), std::move(handles), first });
	return id;
}

bool MainLoop::PollerDue(const Poller &poller) const
{
	if (!waitLooked_ || !poller.gated || poller.handlesEnd > waitHandles_.size()) return true;
	for (std::size_t i = poller.handlesFirst; i < poller.handlesEnd; ++i)
		if (waitHandles_[i].ready) return true;
	return false;
}

void MainLoop::RemovePoller(PollerId id)
{
	for (Poller &p : pollers_) {
		if (p.id == id) {
			p.poll = nullptr; // removed after the current pass, so a poller may remove itself
			pollersChanged_ = true;
		}
	}
}

void MainLoop::RunPollers(bool first)
{
	// Index loop: a poller may add another while this runs.
	for (std::size_t i = 0; i < pollers_.size(); ++i) {
		if (pollers_[i].first != first || !pollers_[i].poll || !PollerDue(pollers_[i])) continue;
		std::function<void()> poll = pollers_[i].poll;
		try {
			poll();
		} catch (const std::exception &e) {
			base::LogWarn(std::string("poller failed: ") + e.what());
		} catch (...) {
			base::LogWarn("poller failed");
		}
	}
	if (first) return;
	// What the wait found is used once: a pass that follows no wait polls everything.
	waitLooked_ = false;
	if (pollersChanged_) {
		std::erase_if(pollers_, [](const Poller &p) { return !p.poll; });
		pollersChanged_ = false;
	}
}

// --- Delayed callbacks ------------------------------------------------------------------

std::uint64_t MainLoop::ElapsedLocked()
{
	const std::uint32_t now = TickCount();
	const std::uint32_t delta = TicksSince(now, lastClockTick_);
	// A jump of more than half the range is a clock that went back (or was swapped): no time passed.
	if (delta < 0x80000000u) elapsed_ += delta;
	lastClockTick_ = now;
	return elapsed_;
}

MainLoop::TimerId MainLoop::PostDelayed(std::uint32_t delayMs, std::function<void()> callback)
{
	TimerId id;
	{
		std::lock_guard lock(mutex_);
		id = nextTimerId_++;
		if (nextTimerId_ == 0) nextTimerId_ = 1;
		delayed_.push_back({ id, ElapsedLocked() + delayMs, std::move(callback) });
	}
	backend_.Wake();
	return id;
}

bool MainLoop::CancelDelayed(TimerId id)
{
	std::lock_guard lock(mutex_);
	return std::erase_if(delayed_, [id](const Delayed &d) { return d.id == id; }) > 0;
}

void MainLoop::RunDueDelayed()
{
	std::vector<Delayed> due;
	{
		std::lock_guard lock(mutex_);
		const std::uint64_t now = ElapsedLocked();
		auto split
		    = std::stable_partition(delayed_.begin(), delayed_.end(), [now](const Delayed &d) { return d.due > now; });
		due.assign(std::make_move_iterator(split), std::make_move_iterator(delayed_.end()));
		delayed_.erase(split, delayed_.end());
	}
	std::stable_sort(due.begin(), due.end(), [](const Delayed &a, const Delayed &b) { return a.due < b.due; });
	for (Delayed &d : due) {
		try {
			if (d.callback) d.callback();
		} catch (const std::exception &e) {
			base::LogWarn(std::string("delayed callback failed: ") + e.what());
		} catch (...) {
			base::LogWarn("delayed callback failed");
		}
	}
}

// --- Closing and running ----------------------------------------------------------------

void MainLoop::SetCloseHandler(std::function<void()> handler) { closeHandler_ = std::move(handler); }

void MainLoop::RequestClose()
{
	if (closeHandler_) {
		auto handler = closeHandler_;
		handler();
	} else {
		Quit(0);
	}
}

void MainLoop::Quit(int exitCode)
{
	exitCode_.store(exitCode);
	quit_.store(true);
	backend_.Wake();
}

void MainLoop::RunPending()
{
	backend_.PumpEvents();
	FireDueTick();
	RunPollers(true);
	// The batch reuses the last pass's storage; a pass run from a handler takes none and
	// makes its own.
	std::vector<Message> batch;
	batch.swap(spareBatch_);
	{
		std::lock_guard lock(mutex_);
		batch.assign(queue_.begin(), queue_.end()); // messages posted by the handlers wait for the next pass
		queue_.clear();
	}
	for (const Message &m : batch)
		Dispatch(m);
	batch.clear();
	spareBatch_.swap(batch);
	RunDueDelayed();
	RunPollers(false);
}

std::uint32_t MainLoop::WaitBudget(std::uint32_t maxWaitMs)
{
	std::uint32_t wait = std::min(maxWaitMs, MsToNextTick());
	waitHandles_.clear();
	waitLooked_ = false;
	const bool onHandles = backend_.WaitsOnHandles();
	bool polling = false;
	for (Poller &p : pollers_) {
		p.gated = false;
		if (!p.poll) continue;
		const bool busy = !p.busy || p.busy();
		// A poller whose handles tell all it waits for needs no interval, and no pass
		// unless one of them is ready.
		const std::size_t before = waitHandles_.size();
		if (onHandles && p.handles && p.handles(waitHandles_)) {
			p.gated = waitHandles_.size() > before;
			p.handlesFirst = before;
			p.handlesEnd = waitHandles_.size();
			continue;
		}
		waitHandles_.resize(before);
		if (busy) polling = true;
	}
	if (polling) wait = std::min(wait, kPollIntervalMs);
	std::lock_guard lock(mutex_);
	if (!queue_.empty()) return 0;
	if (!delayed_.empty()) {
		const std::uint64_t now = ElapsedLocked();
		std::uint64_t first = std::numeric_limits<std::uint64_t>::max();
		for (const Delayed &d : delayed_)
			first = std::min(first, d.due);
		const std::uint64_t left = first > now ? first - now : 0;
		wait = static_cast<std::uint32_t>(std::min<std::uint64_t>(wait, left));
	}
	return wait;
}

bool MainLoop::Wait(std::uint32_t timeoutMs)
{
	for (WaitHandle &h : waitHandles_)
		h.ready = false;
	return backend_.WaitEvents(timeoutMs, waitHandles_);
}

void MainLoop::RunOnce(std::uint32_t maxWaitMs)
{
	const std::uint32_t wait = WaitBudget(maxWaitMs);
	if (wait > 0 && !quit_.load()) waitLooked_ = Wait(wait);
	RunPending();
}

int MainLoop::Run()
{
	// Waits are capped so a missed wake-up can never stall the loop for long.
	constexpr std::uint32_t kMaxWaitMs = 1000;
	auto woke = std::chrono::steady_clock::now();
	while (!quit_.load()) {
		RunPending();
		if (tickTimer_) {
			longestBusy_ = std::max(longestBusy_,
			    std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - woke));
			if (tickTimed_) {
				tickTimer_(lastTickTime_, longestBusy_);
				tickTimed_ = false;
				longestBusy_ = std::chrono::microseconds { 0 };
				// The report's own time (its write) and what ran before it count in no frame.
				woke = std::chrono::steady_clock::now();
			}
		}
		if (quit_.load()) break;
		const std::uint32_t wait = WaitBudget(kMaxWaitMs);
		if (wait > 0) {
			waitLooked_ = Wait(wait);
			woke = std::chrono::steady_clock::now();
		}
	}
	quit_.store(false); // the loop can be run again
	return exitCode_.load();
}

} // namespace orvel::platform
