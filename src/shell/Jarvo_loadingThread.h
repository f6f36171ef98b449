// The loader's thread TLoadingThread (client shell): runs one method once on a worker
// thread (mode 0), or hands it to the main thread up to 999 times (mode 1). The main
// window starts the start-up load on one only when its creation has finished every step;
// a battle's entry reads its ground pictures on one.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace orvel {

class TLoadingThread {
public:
	using Method = std::function<void()>;
	// Runs a method on the main thread and waits for it (mode 1).
	using Synchronize = std::function<void(const Method &)>;

	// With createSuspended false the thread starts at once.
	TLoadingThread(bool createSuspended, Method method, std::int32_t mode, Synchronize synchronize = {});
	// Marks the thread terminated and waits for it to end.
	~TLoadingThread();
	TLoadingThread(const TLoadingThread &) = delete;
	TLoadingThread &operator=(const TLoadingThread &) = delete;

	// Starts a suspended thread; does nothing once started.
	void Start();
	void Terminate() { terminated_.store(true); }
	// Waits until Execute has returned (no-op when never started).
	void WaitFor();
	// Waits at most ms for Execute to return; true once it has.
	bool WaitFor(std::uint32_t ms);
	bool Finished() const { return finished_.load(); }

	std::int32_t Mode;

private:
	void Execute();

	Method method_;
	Synchronize synchronize_;
	std::atomic<bool> terminated_ { false };
	std::atomic<bool> finished_ { false };
	std::mutex finishMutex_;
	std::condition_variable finishedSignal_;
	std::thread thread_;
};

} // namespace orvel
