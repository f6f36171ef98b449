// The main loop: message order, the coalesced tick, pollers, delayed callbacks, closing.
#include "platform/MainLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Clock.h"

namespace orvel::platform {
namespace {

class CountingBackend final : public LoopBackend {
public:
	void PumpEvents() override { ++pumps; }
	bool WaitEvents(std::uint32_t timeoutMs, std::span<WaitHandle>) override
	{
		++waits;
		waiter.Wait(timeoutMs);
		return false;
	}
	void Wake() override { waiter.Wake(); }
	bool WaitsOnHandles() const override { return false; }

	std::atomic<int> pumps { 0 };
	std::atomic<int> waits { 0 };
	CondVarWaiter waiter;
};

// Installs a fake clock for the test's lifetime.
struct FakeTime {
	FakeClock clock { 1000 };
	FakeTime() { SetClock(&clock); }
	~FakeTime() { SetClock(nullptr); }
};

TEST(MainLoop, MessagesRunInPostOrderWithTheirParameters)
{
	CountingBackend backend;
	MainLoop loop(backend);
	std::vector<std::string> seen;
	auto record = [&seen](const char *name) {
		return [&seen, name](std::uintptr_t w, std::intptr_t l) { seen.push_back(std::string(name) + std::to_string(w) + "," + std::to_string(l)); };
	};
	loop.SetHandler(0x9001, record("a"));
	loop.SetHandler(0x9002, record("b"));
	loop.PostMessage(0x9002, 1, -1);
	loop.PostMessage(0x9001, 2, 0);
	loop.PostMessage(0x9003); // no handler: dropped quietly
	loop.PostMessage(0x9002, 3, 7);
	loop.RunPending();
	EXPECT_EQ(seen, (std::vector<std::string> { "b1,-1", "a2,0", "b3,7" }));
	EXPECT_EQ(loop.PendingMessages(), 0u);
	EXPECT_EQ(backend.pumps.load(), 1);
}

TEST(MainLoop, MessagePostedByAHandlerWaitsForTheNextPass)
{
	CountingBackend backend;
	MainLoop loop(backend);
	int runs = 0;
	loop.SetHandler(0x9001, [&](std::uintptr_t, std::intptr_t) {
		++runs;
		loop.PostMessage(0x9001); // would loop forever if drained in the same pass
	});
	loop.PostMessage(0x9001);
	loop.RunPending();
	EXPECT_EQ(runs, 1);
	EXPECT_EQ(loop.PendingMessages(), 1u);
	loop.RunPending();
	EXPECT_EQ(runs, 2);
}

TEST(MainLoop, PostsFromManyThreadsArriveOnceEachInPerThreadOrder)
{
	CountingBackend backend;
	MainLoop loop(backend);
	constexpr int kThreads = 4, kPerThread = 500;
	std::vector<std::vector<int>> got(kThreads);
	loop.SetHandler(0x9001, [&](std::uintptr_t thread, std::intptr_t n) { got[thread].push_back(static_cast<int>(n)); });
	std::vector<std::thread> posters;
	for (int t = 0; t < kThreads; ++t)
		posters.emplace_back([&loop, t] {
			for (int i = 0; i < kPerThread; ++i)
				loop.PostMessage(0x9001, static_cast<std::uintptr_t>(t), i);
		});
	for (auto &p : posters)
		p.join();
	loop.RunPending();
	for (int t = 0; t < kThreads; ++t) {
		ASSERT_EQ(got[t].size(), static_cast<std::size_t>(kPerThread));
		for (int i = 0; i < kPerThread; ++i)
			EXPECT_EQ(got[t][i], i);
	}
}

TEST(MainLoop, AFailingHandlerStopsNeitherTheOthersNorTheTickCount)
{
	CountingBackend backend;
	MainLoop loop(backend);
	int after = 0;
	loop.SetHandler(kMsgTick, [](std::uintptr_t, std::intptr_t) { throw std::runtime_error("frame failed"); });
	loop.SetHandler(0x9001, [&](std::uintptr_t, std::intptr_t) { ++after; });
	loop.SetReady(true);
	ASSERT_TRUE(loop.FireTimer());
	loop.PostMessage(0x9001);
	loop.RunPending();
	EXPECT_EQ(after, 1);
	EXPECT_EQ(loop.TicksDone(), 1u);
	EXPECT_TRUE(loop.FireTimer()) << "the failed frame still counts as done, so ticks go on";
}

TEST(MainLoop, TimerPostsOnlyWhenReadyAndNoTickIsPending)
{
	CountingBackend backend;
	MainLoop loop(backend);
	int frames = 0;
	loop.SetHandler(kMsgTick, [&](std::uintptr_t, std::intptr_t) { ++frames; });

	EXPECT_FALSE(loop.FireTimer()) << "not ready: no tick";
	loop.SetReady(true);
	EXPECT_TRUE(loop.FireTimer());
	EXPECT_FALSE(loop.FireTimer()) << "the first is still pending";
	EXPECT_FALSE(loop.FireTimer());
	EXPECT_EQ(loop.PendingMessages(), 1u);
	EXPECT_EQ(loop.TicksPosted(), 1u);
	EXPECT_EQ(loop.TicksDropped(), 2u);

	loop.RunPending();
	EXPECT_EQ(frames, 1);
	EXPECT_EQ(loop.TicksDone(), 1u);
	EXPECT_TRUE(loop.FireTimer());
	loop.RunPending();
	EXPECT_EQ(frames, 2);
}

TEST(MainLoop, ATickPostedByHandNeverBlocksTheTimer)
{
	CountingBackend backend;
	MainLoop loop(backend);
	loop.SetReady(true);
	loop.PostMessage(kMsgTick); // counted as done without the timer having posted it
	loop.RunPending();
	EXPECT_EQ(loop.TicksDone(), 1u);
	EXPECT_TRUE(loop.FireTimer());
}

TEST(MainLoop, TimerThreadKeepsAtMostOneTickPendingWhileAFrameIsSlow)
{
	CountingBackend backend;
	MainLoop loop(backend);
	std::atomic<int> frames { 0 };
	std::atomic<std::size_t> mostPending { 0 };
	std::atomic<int> worstOutstanding { 0 };
	loop.SetHandler(kMsgTick, [&](std::uintptr_t, std::intptr_t) {
		// A slow frame: the timer fires many times meanwhile; none of those may queue.
		for (int i = 0; i < 8; ++i) {
			std::this_thread::sleep_for(std::chrono::milliseconds(5));
			mostPending = std::max(mostPending.load(), loop.PendingMessages());
			worstOutstanding = std::max(worstOutstanding.load(), static_cast<int>(loop.TicksPosted() - loop.TicksDone()));
		}
		if (++frames == 4)
			loop.Quit(0);
	});
	loop.SetReady(true);
	loop.StartTick(5);
	EXPECT_EQ(loop.Run(), 0);
	loop.StopTick();
	loop.RunPending(); // a tick posted just before the stop

	EXPECT_GE(frames.load(), 4);
	EXPECT_EQ(mostPending.load(), 0u) << "a tick was queued behind the running frame";
	EXPECT_EQ(worstOutstanding.load(), 1);
	EXPECT_GT(loop.TicksDropped(), 0u);
	EXPECT_EQ(loop.TicksPosted(), loop.TicksDone());
}

TEST(MainLoop, TheTickTimerReportsEachFrameOnceWithTheStretchAroundIt)
{
	CountingBackend backend;
	MainLoop loop(backend);
	using std::chrono::microseconds;
	std::vector<std::pair<microseconds, microseconds>> reported;
	int frames = 0;
	loop.SetHandler(kMsgTick, [&](std::uintptr_t, std::intptr_t) {
		std::this_thread::sleep_for(std::chrono::milliseconds(3));
		if (++frames == 3) loop.Quit(0);
	});
	// Work in the same pass before the frame (a socket read) counts in the stretch only.
	loop.AddPoller([] { std::this_thread::sleep_for(std::chrono::milliseconds(2)); }, {}, {}, true);
	loop.SetTickTimer([&](microseconds tick, microseconds longestBusy) { reported.emplace_back(tick, longestBusy); });
	loop.SetReady(true);
	loop.StartTick(5);
	loop.Run();
	loop.StopTick();
	ASSERT_EQ(reported.size(), 3u);
	for (const auto &[tick, longestBusy] : reported) {
		EXPECT_GE(tick, microseconds(3000));
		EXPECT_GE(longestBusy, tick + microseconds(2000));
	}
}

TEST(MainLoop, PollersRunEveryPassAndCanRemoveThemselves)
{
	CountingBackend backend;
	MainLoop loop(backend);
	int a = 0, b = 0;
	const auto idA = loop.AddPoller([&] { ++a; });
	MainLoop::PollerId idB = 0;
	idB = loop.AddPoller([&] {
		if (++b == 2)
			loop.RemovePoller(idB);
	});
	for (int i = 0; i < 3; ++i)
		loop.RunPending();
	EXPECT_EQ(a, 3);
	EXPECT_EQ(b, 2);
	loop.RemovePoller(idA);
	loop.RunPending();
	EXPECT_EQ(a, 3);
}

TEST(MainLoop, WaitsInsteadOfSpinningAndWakesPollersOften)
{
	CountingBackend idleBackend;
	MainLoop idle(idleBackend);
	idle.PostDelayed(200, [&] { idle.Quit(0); });
	idle.Run();
	EXPECT_LE(idleBackend.waits.load(), 4) << "an idle loop without pollers should sleep until the next due time";

	CountingBackend pollBackend;
	MainLoop polling(pollBackend);
	int polls = 0;
	polling.AddPoller([&] { ++polls; });
	polling.PostDelayed(200, [&] { polling.Quit(0); });
	polling.Run();
	EXPECT_GE(polls, 5) << "pollers run at least every 10 ms (loose for a loaded machine)";
	EXPECT_LE(polls, 60);
}

TEST(MainLoop, AnIdlePollerLetsTheLoopSleepUntilItIsBusy)
{
	CountingBackend backend;
	MainLoop loop(backend);
	int polls = 0;
	int idlePolls = -1;
	bool busy = false;
	loop.AddPoller([&] { ++polls; }, [&] { return busy; });
	loop.PostDelayed(200, [&] {
		idlePolls = polls;
		busy = true;
	});
	loop.PostDelayed(400, [&] { loop.Quit(0); });
	loop.Run();
	EXPECT_LE(idlePolls, 4) << "idle, the poller ran only when something else woke the loop";
	EXPECT_GE(polls - idlePolls, 5) << "busy, it runs at least every 10 ms (loose for a loaded machine)";
}

// A back end that records each wait instead of waiting; with `looks` it reports the
// descriptors in `readyFds` ready.
class RecordingBackend final : public LoopBackend {
public:
	void PumpEvents() override { }
	bool WaitEvents(std::uint32_t timeoutMs, std::span<WaitHandle> handles) override
	{
		lastTimeout = timeoutMs;
		for (WaitHandle &h : handles)
			h.ready = std::find(readyFds.begin(), readyFds.end(), h.fd) != readyFds.end();
		lastHandles.assign(handles.begin(), handles.end());
		if (duringWait) duringWait();
		return looks;
	}
	void Wake() override { }
	bool WaitsOnHandles() const override { return onHandles; }

	bool onHandles = true;
	bool looks = false;
	std::vector<int> readyFds;
	std::uint32_t lastTimeout = 0;
	std::vector<WaitHandle> lastHandles;
	std::function<void()> duringWait; // what arrives while the loop waits
};

TEST(MainLoop, ABusyPollerWithHandlesWaitsOnThemInsteadOfTheInterval)
{
	struct Case {
		const char *what;
		bool backendWaitsOnHandles;
		bool pollerTellsAll; // the poller's handles are all it waits for
		bool interval; // the wait is cut to the poll interval
		std::size_t handles;
	};
	const Case cases[] = {
		{ "the handles tell all", true, true, false, 2 },
		{ "a poller that must be polled on time", true, false, true, 0 },
		{ "a back end that cannot wait on handles", false, true, true, 0 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		RecordingBackend backend;
		backend.onHandles = c.backendWaitsOnHandles;
		MainLoop loop(backend);
		int polls = 0;
		loop.AddPoller([&] { ++polls; }, [] { return true; },
		    [&](std::vector<WaitHandle> &handles) {
			    handles.push_back({ 5, false });
			    handles.push_back({ 6, true });
			    return c.pollerTellsAll;
		    });
		loop.AddPoller([] { }, [] { return false; }); // idle: neither cuts the wait nor adds handles
		loop.RunOnce(500);
		EXPECT_EQ(polls, 1);
		if (c.interval)
			EXPECT_LE(backend.lastTimeout, kPollIntervalMs);
		else
			EXPECT_EQ(backend.lastTimeout, 500u);
		ASSERT_EQ(backend.lastHandles.size(), c.handles);
		if (c.handles == 2) {
			EXPECT_EQ(backend.lastHandles[0].fd, 5);
			EXPECT_FALSE(backend.lastHandles[0].write);
			EXPECT_TRUE(backend.lastHandles[1].write);
		}
	}
}

// A poller whose handles tell all it waits for runs after a wait only when one of
// them was ready; where the wait could not tell, or no wait came first, it runs.
TEST(MainLoop, APollerWithHandlesRunsOnlyWhenTheWaitFoundOneReady)
{
	struct Case {
		const char *what;
		bool looks; // the wait tells which handles were ready
		std::vector<int> ready;
		bool busy;
		bool polled;
	};
	const Case cases[] = {
		{ "none ready", true, {}, true, false },
		{ "another descriptor ready", true, { 9 }, true, false },
		{ "its second handle ready", true, { 6 }, true, true },
		{ "an idle poller, ready", true, { 5 }, false, true },
		{ "an idle poller, none ready", true, {}, false, false },
		{ "a wait that could not tell", false, {}, true, true },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		RecordingBackend backend;
		backend.looks = c.looks;
		backend.readyFds = c.ready;
		MainLoop loop(backend);
		int gated = 0;
		int plain = 0;
		loop.AddPoller([&] { ++gated; }, [&] { return c.busy; },
		    [](std::vector<WaitHandle> &handles) {
			    handles.push_back({ 5, false });
			    handles.push_back({ 6, true });
			    return true;
		    });
		loop.AddPoller([&] { ++plain; }, [] { return false; });
		loop.RunPending();
		EXPECT_EQ(gated, 1) << "a pass after no wait polls it";
		loop.RunOnce(500);
		EXPECT_EQ(backend.lastTimeout, 500u);
		EXPECT_EQ(backend.lastHandles.size(), 2u);
		EXPECT_EQ(gated, c.polled ? 2 : 1);
		EXPECT_EQ(plain, 2) << "a poller without handles runs at every pass";
		loop.RunPending();
		EXPECT_EQ(gated, c.polled ? 3 : 2) << "what a wait found holds for the pass after it only";
	}
}

// A poller added first runs before the pass's messages, gated by its handles the same way.
TEST(MainLoop, APollerAddedFirstRunsBeforeTheFrame)
{
	for (const bool ready : { false, true }) {
		SCOPED_TRACE(ready ? "its handle ready" : "none ready");
		RecordingBackend backend;
		backend.looks = true;
		if (ready) backend.readyFds = { 7 };
		MainLoop loop(backend);
		std::string order;
		loop.SetHandler(kMsgTick + 1, [&](std::uintptr_t, std::intptr_t) { order += 'm'; });
		loop.AddPoller([&] { order += 'a'; }, [] { return false; });
		loop.AddPoller([&] { order += 'f'; }, [] { return false; },
		    [](std::vector<WaitHandle> &handles) {
			    handles.push_back({ 7, false });
			    return true;
		    },
		    true);
		loop.PostMessage(kMsgTick + 1);
		loop.RunPending();
		EXPECT_EQ(order, "fma") << "a pass after no wait";
		order.clear();
		backend.duringWait = [&] { loop.PostMessage(kMsgTick + 1); };
		loop.RunOnce(500);
		EXPECT_EQ(backend.lastHandles.size(), 1u);
		EXPECT_EQ(order, ready ? "fma" : "ma");
	}
}

TEST(MainLoop, DelayedCallbacksFireByTheClockInDueOrder)
{
	FakeTime time;
	CountingBackend backend;
	MainLoop loop(backend);
	std::vector<std::string> fired;
	loop.PostDelayed(50, [&] { fired.push_back("late"); });
	loop.PostDelayed(20, [&] { fired.push_back("first"); });
	loop.PostDelayed(20, [&] { fired.push_back("second"); });
	const auto cancelled = loop.PostDelayed(30, [&] { fired.push_back("cancelled"); });
	EXPECT_TRUE(loop.CancelDelayed(cancelled));
	EXPECT_FALSE(loop.CancelDelayed(cancelled));

	time.clock.Advance(19);
	loop.RunPending();
	EXPECT_TRUE(fired.empty());
	time.clock.Advance(1);
	loop.RunPending();
	EXPECT_EQ(fired, (std::vector<std::string> { "first", "second" }));
	time.clock.Advance(100); // one big step: still due order
	loop.PostDelayed(0, [&] { fired.push_back("zero"); });
	loop.RunPending();
	EXPECT_EQ(fired, (std::vector<std::string> { "first", "second", "late", "zero" }));
}

TEST(MainLoop, DelayedCallbacksSurviveTheTickCountWrap)
{
	FakeTime time;
	time.clock.SetTick(0xFFFFFFF0u);
	CountingBackend backend;
	MainLoop loop(backend);
	int fired = 0;
	loop.PostDelayed(50, [&] { ++fired; });
	time.clock.Advance(40); // wraps past zero
	loop.RunPending();
	EXPECT_EQ(fired, 0);
	time.clock.Advance(10);
	loop.RunPending();
	EXPECT_EQ(fired, 1);
}

TEST(MainLoop, ClosingGoesThroughTheCloseHandler)
{
	CountingBackend backend;
	MainLoop loop(backend);
	loop.PostMessage(kMsgClose);
	loop.RunPending();
	EXPECT_TRUE(loop.QuitRequested()) << "without a close handler a close quits";
	EXPECT_EQ(loop.Run(), 0);
	EXPECT_FALSE(loop.QuitRequested());

	int asked = 0;
	loop.SetCloseHandler([&] { ++asked; }); // the game may ask first and refuse
	loop.PostMessage(kMsgClose);
	loop.RunPending();
	loop.RequestClose();
	EXPECT_EQ(asked, 2);
	EXPECT_FALSE(loop.QuitRequested());
}

} // namespace
} // namespace orvel::platform
