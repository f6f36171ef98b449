// The start-up loader's thread.
#include "shell/Jarvo_loadingThread.h"

#include <chrono>
#include <exception>
#include <string>

#include "base/Log.h"

namespace orvel {

// Runs one method on a std::thread and records its end in finished_. Start launches Execute, which
// catches whatever the method throws, then sets the flag and wakes a timed WaitFor. Termination is
// checked only between mode 1 rounds, so the joining destructor waits for a method already
// running.
TLoadingThread::TLoadingThread(bool createSuspended, Method method, std::int32_t mode, Synchronize synchronize)
    : Mode(mode), method_(std::move(method)), synchronize_(std::move(synchronize))
{
	if (!createSuspended)
		Start();
}

TLoadingThread::~TLoadingThread()
{
	Terminate();
	WaitFor();
}

void TLoadingThread::Start()
{
	if (thread_.joinable() || finished_.load())
		return;
	thread_ = std::thread([this] { Execute(); });
}

void TLoadingThread::WaitFor()
{
	if (thread_.joinable())
		thread_.join();
}

bool TLoadingThread::WaitFor(std::uint32_t ms)
{
	std::unique_lock lock(finishMutex_);
	return finishedSignal_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return finished_.load(); });
}

void TLoadingThread::Execute()
{
	try {
		if (Mode == 0 && method_) {
			method_();
		} else if (Mode == 1 && method_ && synchronize_) {
			for (int counter = 1; !terminated_.load() && counter < 1000; ++counter)
				synchronize_(method_);
		}
	} catch (const std::exception &e) {
		// The loader's failure leaves the ready flag clear; the owner decides what follows.
		base::LogError(std::string("the start-up loader failed: ") + e.what());
	} catch (...) {
		base::LogError("the start-up loader failed");
	}
	{
		// The flag changes under the mutex so that it cannot fall between a timed waiter's check
		// and its sleep, which would lose the wake-up.
		const std::lock_guard lock(finishMutex_);
		finished_.store(true);
	}
	finishedSignal_.notify_all();
}

} // namespace orvel
