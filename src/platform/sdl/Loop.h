// The SDL side of the main loop (SDL back end): the wait for SDL events, the wake-up
// from other threads, and a registration point where other SDL code (audio, desktop
// forms) sees every SDL event before the platform handles it.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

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
// A window of the platform was made; on X11 the loop then waits on its display's
// connection itself (SDL_Window *).
void NoteSdlWindow(void *sdlWindow);
// Requests numbered from `before` up to `after` went out on the X display connection, sent
// and flushed by the caller without reading it: where nothing else was sent since the
// wait last looked, its next wait need not read the connection for them.
void NoteDisplayRequestsFlushed(unsigned long before, unsigned long after);

class SdlLoopBackend final : public LoopBackend {
public:
	using EventHandler = std::function<void(const void *sdlEvent)>;
	// SDL's video must be initialised; `handler` gets every event the hooks leave.
	explicit SdlLoopBackend(EventHandler handler);
	~SdlLoopBackend() override;
	SdlLoopBackend(const SdlLoopBackend &) = delete;
	SdlLoopBackend &operator=(const SdlLoopBackend &) = delete;

	void PumpEvents() override;
	bool WaitEvents(std::uint32_t timeoutMs, std::span<WaitHandle> handles) override;
	// Only while it waits on the X display connection itself.
	bool WaitsOnHandles() const override;
	void Wake() override;

	// Hooks first, then the handler; the loop's own wake-up events are dropped.
	void Handle(const void *sdlEvent);
	// Waits on the X display connection of the window (SDL_Window *) and a wake-up
	// descriptor from now on; false when the window is not an X11 one.
	bool WaitOnDisplayOf(void *sdlWindow);
	void RequestsFlushed(unsigned long before, unsigned long after);

private:
	struct DisplayWait;
	void HandleQueued();

	EventHandler handler_;
	std::uint32_t wakeEventType_ = 0;
	// One wake-up event in SDL's queue at a time, however often Wake() is called.
	std::atomic<bool> wakePending_ { false };
	// Drivers without a real event wait (dummy, offscreen) would poll every millisecond;
	// they wait on a condition variable instead, as they deliver no input anyway.
	bool waitOnSdl_ = true;
	CondVarWaiter waiter_;
	// SDL's own wait pumps the display connection several times around each wait and is
	// woken from other threads by a message through the X server; waiting on the
	// connection and an eventfd costs a fraction of that on each of the loop's wake-ups.
	std::unique_ptr<DisplayWait> display_;
	std::atomic<int> wakeFd_ { -1 }; // the display wait's eventfd, for Wake() on any thread
};

} // namespace orvel::platform::sdl
