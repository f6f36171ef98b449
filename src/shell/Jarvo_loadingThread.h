// The start-up loader's thread TLoadingThread (client shell): runs one method once on a
// worker thread (mode 0), or hands it to the main thread up to 999 times (mode 1). The
// main window starts it only when its creation has finished every step.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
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
	bool Finished() const { return finished_.load(); }

	std::int32_t Mode;

private:
	void Execute();

	Method method_;
	Synchronize synchronize_;
	std::atomic<bool> terminated_ { false };
	std::atomic<bool> finished_ { false };
	std::thread thread_;
};

} // namespace orvel
