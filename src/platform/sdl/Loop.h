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
// Handles one event as the main loop would: the hooks, then the platform's windows and
// input. A modal loop of its own (a desktop form) passes on what it does not use, so the
// game's windows keep their state meanwhile.
void DeliverSdlEvent(const void *sdlEvent);

class SdlLoopBackend final : public LoopBackend {
public:
	using EventHandler = std::function<void(const void *sdlEvent)>;
	// SDL's video must be initialised; `handler` gets every event the hooks leave.
	explicit SdlLoopBackend(EventHandler handler);
	~SdlLoopBackend() override;
	SdlLoopBackend(const SdlLoopBackend &) = delete;
	SdlLoopBackend &operator=(const SdlLoopBackend &) = delete;

	void PumpEvents() override;
	void WaitEvents(std::uint32_t timeoutMs) override;
	void Wake() override;

	// Hooks first, then the handler; the loop's own wake-up events are dropped.
	void Handle(const void *sdlEvent);

private:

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
