// SDL event wait, wake-up and event hooks (SDL back end).
#include "platform/sdl/Loop.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

#include <SDL.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

// Last, as Xlib's macros (None, Bool, Status...) would meet the other headers.
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11) && defined(__linux__)
#define ORVEL_LOOP_WAITS_ON_X11 1
#endif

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
		if (e.hook && e.hook(sdlEvent)) return true;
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

void NoteSdlWindow(void *sdlWindow)
{
	if (g_activeBackend != nullptr) g_activeBackend->WaitOnDisplayOf(sdlWindow);
}

void NoteDisplayRequestsFlushed(unsigned long before, unsigned long after)
{
	if (g_activeBackend != nullptr) g_activeBackend->RequestsFlushed(before, after);
}

#if defined(ORVEL_LOOP_WAITS_ON_X11)

namespace {

// SDL keeps time-driven work in its pump (focus changes it holds back a moment, quit
// signals, the screen saver), so the loop pumps this often also without input. Input
// itself wakes the loop and is pumped at once; a still screen's frames (every 30 ms) need
// not pump each time, which reads the display connection several times over. What SDL
// holds back follows input from the connection, so the short pace lasts a while after
// the last of it; then a quit signal or the screen saver's turn may wait the long one.
constexpr std::uint32_t kIdlePumpMs = 100;
constexpr std::uint32_t kQuietPumpMs = 500;
constexpr std::uint32_t kQuietAfterMs = 1000;

void DrainWakes(int eventFd)
{
	std::uint64_t count = 0;
	const bool drained = read(eventFd, &count, sizeof count) == sizeof count;
	static_cast<void>(drained); // nothing to read: an earlier pass took the wake-ups
}

} // namespace

struct SdlLoopBackend::DisplayWait {
	using EventsQueued = int (*)(Display *, int);
	using NextRequest = unsigned long (*)(Display *);
	using ConnectionOf = void *(*)(Display *);
	using TotalRead = std::uint64_t (*)(void *);

	DisplayWait() = default;
	DisplayWait(const DisplayWait &) = delete;
	DisplayWait &operator=(const DisplayWait &) = delete;
	~DisplayWait()
	{
		if (wake >= 0) close(wake);
		for (void *l : { xcbLibrary, xlibXcbLibrary, library })
			if (l != nullptr) SDL_UnloadObject(l);
	}

	// Finds what tells whether anything was sent or read on the connection since a
	// look; without it every look reads the connection.
	void LoadMarks()
	{
		nextRequest = reinterpret_cast<NextRequest>(SDL_LoadFunction(library, "XNextRequest"));
		xlibXcbLibrary = SDL_LoadObject("libX11-xcb.so.1");
		xcbLibrary = SDL_LoadObject("libxcb.so.1");
		if (xlibXcbLibrary == nullptr || xcbLibrary == nullptr) return;
		const auto connectionOf
		    = reinterpret_cast<ConnectionOf>(SDL_LoadFunction(xlibXcbLibrary, "XGetXCBConnection"));
		totalRead = reinterpret_cast<TotalRead>(SDL_LoadFunction(xcbLibrary, "xcb_total_read"));
		if (connectionOf != nullptr) xcb = connectionOf(display);
	}

	// Whether events may wait where a poll of the connection cannot see them: read off
	// it already into Xlib's or xcb's queue (by a reply's wait, say). Looking reads the
	// connection; a look drains xcb's queue into Xlib's, so while nothing was sent or
	// read since, Xlib's own queue tells.
	bool EventsMayWait()
	{
		const bool canMark = nextRequest != nullptr && totalRead != nullptr && xcb != nullptr;
		if (canMark && marked && nextRequest(display) == markRequest && totalRead(xcb) == markRead)
			return eventsQueued(display, QueuedAlready) > 0;
		const bool queued = eventsQueued(display, QueuedAfterFlush) > 0;
		if (canMark) {
			markRequest = nextRequest(display);
			markRead = totalRead(xcb);
			marked = true;
		}
		return queued;
	}

	void *library = nullptr; // libX11, which SDL has loaded already
	void *xlibXcbLibrary = nullptr;
	void *xcbLibrary = nullptr;
	EventsQueued eventsQueued = nullptr;
	NextRequest nextRequest = nullptr;
	TotalRead totalRead = nullptr;
	void *xcb = nullptr; // the display's xcb connection
	bool marked = false;
	unsigned long markRequest = 0;
	std::uint64_t markRead = 0;
	Display *display = nullptr;
	int connection = -1;
	int wake = -1; // an eventfd
	bool polled = false; // the last wait looked at the connection, nothing ran since
	bool pumpDue = false; // the connection has input SDL has not taken
	std::uint32_t lastPump = 0;
	std::uint32_t lastInput = 0; // when the connection last had input
	std::vector<pollfd> fds; // kept to spare an allocation per wait
};

bool SdlLoopBackend::WaitOnDisplayOf(void *sdlWindow)
{
	if (display_ != nullptr || !waitOnSdl_ || sdlWindow == nullptr) return display_ != nullptr;
	SDL_SysWMinfo info;
	SDL_VERSION(&info.version);
	if (SDL_GetWindowWMInfo(static_cast<SDL_Window *>(sdlWindow), &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
		return false;
	auto wait = std::make_unique<DisplayWait>();
	wait->library = SDL_LoadObject("libX11.so.6");
	if (wait->library != nullptr)
		wait->eventsQueued
		    = reinterpret_cast<DisplayWait::EventsQueued>(SDL_LoadFunction(wait->library, "XEventsQueued"));
	wait->wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
	if (wait->eventsQueued == nullptr || wait->wake < 0 || info.info.x11.display == nullptr) return false;
	wait->display = info.info.x11.display;
	wait->connection = ConnectionNumber(wait->display);
	wait->LoadMarks();
	display_ = std::move(wait);
	wakeFd_.store(display_->wake);
	return true;
}

void SdlLoopBackend::RequestsFlushed(unsigned long before, unsigned long after)
{
	if (display_ == nullptr) return;
	DisplayWait &d = *display_;
	if (d.marked && d.markRequest == before) d.markRequest = after;
}

void SdlLoopBackend::HandleQueued()
{
	DisplayWait &d = *display_;
	// Without a wait just before, the connection may have input nobody looked at.
	if (!d.polled && d.eventsQueued(d.display, QueuedAfterReading) > 0) d.pumpDue = true;
	d.polled = false;
	const std::uint32_t now = SDL_GetTicks();
	if (d.pumpDue) d.lastInput = now;
	const std::uint32_t pace = now - d.lastInput < kQuietAfterMs ? kIdlePumpMs : kQuietPumpMs;
	if (d.pumpDue || now - d.lastPump >= pace) {
		d.pumpDue = false;
		d.lastPump = now;
		SDL_PumpEvents();
	}
	SDL_Event event;
	while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
		Handle(&event);
}

#else

struct SdlLoopBackend::DisplayWait { };

bool SdlLoopBackend::WaitOnDisplayOf(void *) { return false; }

void SdlLoopBackend::RequestsFlushed(unsigned long, unsigned long) { }

void SdlLoopBackend::HandleQueued() { }

#endif

SdlLoopBackend::SdlLoopBackend(EventHandler handler)
    : handler_(std::move(handler))
{
	g_activeBackend = this;
	wakeEventType_ = SDL_RegisterEvents(1);
	const char *driver = SDL_GetCurrentVideoDriver();
	if (driver != nullptr && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0))
		waitOnSdl_ = false;
	if (wakeEventType_ == static_cast<std::uint32_t>(-1)) waitOnSdl_ = false;
}

SdlLoopBackend::~SdlLoopBackend()
{
	wakeFd_.store(-1);
	if (g_activeBackend == this) g_activeBackend = nullptr;
}

void SdlLoopBackend::Handle(const void *sdlEvent)
{
	const auto &event = *static_cast<const SDL_Event *>(sdlEvent);
	if (event.type == wakeEventType_) {
		wakePending_.store(false); // before the loop looks at its queue again
		return;
	}
	if (RunSdlEventHooks(sdlEvent)) return;
	if (handler_) handler_(sdlEvent);
}

void SdlLoopBackend::PumpEvents()
{
	// Cleared before the loop looks at its queue: a wake-up event that some other loop
	// took must not keep later wake-ups from being sent.
	wakePending_.store(false);
	if (display_ != nullptr) {
		HandleQueued();
		return;
	}
	SDL_Event event;
	while (SDL_PollEvent(&event) != 0)
		Handle(&event);
}

bool SdlLoopBackend::WaitsOnHandles() const
{
#if defined(ORVEL_LOOP_WAITS_ON_X11)
	return waitOnSdl_ && display_ != nullptr;
#else
	return false;
#endif
}

bool SdlLoopBackend::WaitEvents(std::uint32_t timeoutMs, std::span<WaitHandle> handles)
{
	if (!waitOnSdl_) {
		waiter_.Wait(timeoutMs);
		return false;
	}
	const int timeout = static_cast<int>(std::min<std::uint32_t>(timeoutMs, INT_MAX));
#if defined(ORVEL_LOOP_WAITS_ON_X11)
	if (display_ != nullptr) {
		// What arrives is handled by the pump that the loop runs after every wait. Events
		// read off the connection already (while drawing) or put in SDL's queue by
		// another thread would not end the wait, so they cut it short.
		DisplayWait &d = *display_;
		d.polled = true;
		if (d.EventsMayWait()) {
			d.pumpDue = true;
			return false;
		}
		if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE) return false;
		// The sockets' handles after the two of the loop; what they have is taken by the
		// pollers that run after the wait.
		d.fds.assign({ { d.connection, POLLIN, 0 }, { d.wake, POLLIN, 0 } });
		for (const WaitHandle &h : handles)
			if (h.fd >= 0) d.fds.push_back({ h.fd, static_cast<short>(h.write ? POLLOUT : POLLIN), 0 });
		const int ready = poll(d.fds.data(), d.fds.size(), timeout);
		if (ready < 0) return false;
		std::size_t at = 2;
		for (WaitHandle &h : handles)
			h.ready = h.fd >= 0 && d.fds[at++].revents != 0;
		if (ready == 0) return true;
		// What woke it may be only the answer to a request (the window's parts ask some
		// now and then): that is no input, and neither pumps nor keeps the short pace.
		if (d.fds[0].revents != 0 && d.eventsQueued(d.display, QueuedAfterReading) > 0) d.pumpDue = true;
		if (d.fds[1].revents != 0) DrainWakes(d.wake);
		return true;
	}
#endif
	SDL_Event event;
	if (SDL_WaitEventTimeout(&event, timeout) != 0) Handle(&event);
	return false;
}

void SdlLoopBackend::Wake()
{
	if (!waitOnSdl_) {
		waiter_.Wake();
		return;
	}
	if (wakePending_.exchange(true)) return;
	if (const int fd = wakeFd_.load(); fd >= 0) {
		const std::uint64_t one = 1;
		if (write(fd, &one, sizeof one) != sizeof one) wakePending_.store(false);
		return;
	}
	SDL_Event event;
	SDL_zero(event);
	event.type = wakeEventType_;
	if (SDL_PushEvent(&event) != 1) // thread-safe; ends SDL_WaitEventTimeout
		wakePending_.store(false);
}

} // namespace orvel::platform::sdl
