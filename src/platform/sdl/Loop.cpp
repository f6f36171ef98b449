// SDL event wait, wake-up and event hooks (SDL back end).
#include "platform/sdl/Loop.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

namespace orvel::platform::sdl {

namespace {

struct HookEntry {
	SdlHookId id;
	SdlEventHook hook;
};

std::vector<HookEntry> &Hooks()
{
	static std::vector<HookEntry> hooks;
	return hooks;
}

SdlHookId g_nextHookId = 1;
SdlLoopBackend *g_activeBackend = nullptr; // the platform's, for DeliverSdlEvent

} // namespace

SdlHookId AddSdlEventHook(SdlEventHook hook)
{
	const SdlHookId id = g_nextHookId++;
	Hooks().push_back({ id, std::move(hook) });
	return id;
}

void RemoveSdlEventHook(SdlHookId id)
{
	std::erase_if(Hooks(), [id](const HookEntry &e) { return e.id == id; });
}

bool RunSdlEventHooks(const void *sdlEvent)
{
	// A copy, so a hook may add or remove hooks.
	const std::vector<HookEntry> hooks = Hooks();
	for (const HookEntry &e : hooks) {
		if (e.hook && e.hook(sdlEvent))
			return true;
	}
	return false;
}

void DeliverSdlEvent(const void *sdlEvent)
{
	if (g_activeBackend != nullptr)
		g_activeBackend->Handle(sdlEvent);
	else
		RunSdlEventHooks(sdlEvent);
}

SdlLoopBackend::SdlLoopBackend(EventHandler handler)
    : handler_(std::move(handler))
{
	g_activeBackend = this;
	wakeEventType_ = SDL_RegisterEvents(1);
	const char *driver = SDL_GetCurrentVideoDriver();
	if (driver != nullptr && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0))
		waitOnSdl_ = false;
	if (wakeEventType_ == static_cast<std::uint32_t>(-1))
		waitOnSdl_ = false;
}

SdlLoopBackend::~SdlLoopBackend()
{
	if (g_activeBackend == this)
		g_activeBackend = nullptr;
}

void SdlLoopBackend::Handle(const void *sdlEvent)
{
	const auto &event = *static_cast<const SDL_Event *>(sdlEvent);
	if (event.type == wakeEventType_) {
		wakePending_.store(false); // before the loop looks at its queue again
		return;
	}
	if (RunSdlEventHooks(sdlEvent))
		return;
	if (handler_)
		handler_(sdlEvent);
}

void SdlLoopBackend::PumpEvents()
{
	// Cleared before the loop looks at its queue: a wake-up event that some other loop
	// took must not keep later wake-ups from being sent.
	wakePending_.store(false);
	SDL_Event event;
	while (SDL_PollEvent(&event) != 0)
		Handle(&event);
}

void SdlLoopBackend::WaitEvents(std::uint32_t timeoutMs)
{
	if (!waitOnSdl_) {
		waiter_.Wait(timeoutMs);
		return;
	}
	SDL_Event event;
	const int timeout = static_cast<int>(std::min<std::uint32_t>(timeoutMs, INT_MAX));
	if (SDL_WaitEventTimeout(&event, timeout) != 0)
		Handle(&event);
}

void SdlLoopBackend::Wake()
{
	if (!waitOnSdl_) {
		waiter_.Wake();
		return;
	}
	if (wakePending_.exchange(true))
		return;
	SDL_Event event;
	SDL_zero(event);
	event.type = wakeEventType_;
	if (SDL_PushEvent(&event) != 1) // thread-safe; ends SDL_WaitEventTimeout
		wakePending_.store(false);
}

} // namespace orvel::platform::sdl
