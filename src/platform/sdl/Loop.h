// The SDL side of the main loop (SDL back end): the wait for SDL events, the wake-up
// from other threads, and a registration point where other SDL code (audio, desktop
// forms) sees every SDL event before the platform handles it.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "platform/MainLoop.h"

namespace orvel::platform::sdl {

// A hook receives a pointer to the SDL_Event and returns true when it consumed the event
// (the platform then ignores it). Hooks run on the main thread, in the order added.
using SdlEventHook = std::function<bool(const void *sdlEvent)>;
using SdlHookId = std::uint32_t;
SdlHookId AddSdlEventHook(SdlEventHook hook);
void RemoveSdlEventHook(SdlHookId id);
// Offers one event to the hooks; true when one consumed it.
bool RunSdlEventHooks(const void *sdlEvent);

class SdlLoopBackend final : public LoopBackend {
public:
	using EventHandler = std::function<void(const void *sdlEvent)>;
	// SDL's video must be initialised; `handler` gets every event the hooks leave.
	explicit SdlLoopBackend(EventHandler handler);

	void PumpEvents() override;
	void WaitEvents(std::uint32_t timeoutMs) override;
	void Wake() override;

private:
	void Handle(const void *sdlEvent);

	EventHandler handler_;
	std::uint32_t wakeEventType_ = 0;
	// One wake-up event in SDL's queue at a time, however often Wake() is called.
	std::atomic<bool> wakePending_ { false };
	// Drivers without a real event wait (dummy, offscreen) would poll every millisecond;
	// they wait on a condition variable instead, as they deliver no input anyway.
	bool waitOnSdl_ = true;
	CondVarWaiter waiter_;
};

} // namespace orvel::platform::sdl
