// The SDL platform: SDL start-up, event routing to the windows and the input, and the
// factory of both platform kinds (SDL back end).
#include "platform/Platform.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "base/Log.h"
#include "platform/AppState.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/Input.h"
#include "platform/sdl/Loop.h"

namespace orvel::platform::sdl {

namespace {

bool DrawsNowhere(const char *driver)
{
	return driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

bool DriverAskedFor()
{
	const char *asked = SDL_GetHint(SDL_HINT_VIDEODRIVER); // the environment's SDL_VIDEODRIVER too
	return asked != nullptr && *asked != '\0';
}

bool NoDisplayNamed()
{
	for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY" }) {
		const char *value = std::getenv(name);
		if (value != nullptr && *value != '\0') return false;
	}
	return true;
}

constexpr const char *NoDisplayLine = "no display to open the window on (set DISPLAY, or run with --headless)";

// SDL's video for as long as the platform lives; declared first so it ends last.
class SdlVideo {
public:
	SdlVideo()
	{
		// The game decides about closing (it may ask first), so the last window's close
		// button must not turn into a quit by itself.
		SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
		// A click that focuses the window is still a click, as on the original desktop.
		SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
		// The desktop's input method draws its own composition and candidate windows.
		SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
		SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0"); // presenting never waits inside the frame
		ok_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
		if (!ok_) {
			// A desktop run with no display at all gets the same one line as the fall-back below.
			if (!DriverAskedFor() && NoDisplayNamed())
				base::LogError(NoDisplayLine);
			else
				base::LogError(std::string("SDL video could not start: ") + SDL_GetError());
			return;
		}
		// With no display SDL falls back to a driver that shows nothing; only one asked for
		// by name (SDL_VIDEODRIVER, as the tests and the measuring scripts do) runs so.
		if (DrawsNowhere(SDL_GetCurrentVideoDriver()) && !DriverAskedFor()) {
			base::LogError(NoDisplayLine);
			SDL_QuitSubSystem(SDL_INIT_VIDEO);
			ok_ = false;
		}
	}
	~SdlVideo()
	{
		if (!ok_)
			return;
		SDL_QuitSubSystem(SDL_INIT_VIDEO);
		if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
			SDL_Quit();
	}
	SdlVideo(const SdlVideo &) = delete;
	SdlVideo &operator=(const SdlVideo &) = delete;
	bool ok() const { return ok_; }

private:
	bool ok_ = false;
};

class SdlPlatform final : public Platform {
public:
	SdlPlatform()
	{
		input_.SetTextInputSwitch([](bool on) {
			if (on)
				SDL_StartTextInput();
			else
				SDL_StopTextInput();
		});
		// The game folder's watches are read when they report, before the frame that may
		// look for what they report, instead of by the frame's look-ups.
		loop_.AddPoller([] { ReadGameFolderWatch(); }, [] { return false; },
		    [](std::vector<WaitHandle> &handles) {
			    const int watches = GameFolderWatchHandle();
			    if (watches < 0) return false;
			    handles.push_back({ watches });
			    return true;
		    },
		    true);
	}
	~SdlPlatform() override
	{
		loop_.StopTick();
		chat_.Close();
		display_.Close();
		SetAppMinimised(false);
		SetAppActive(true);
	}

	bool ok() const { return video_.ok(); }

	PlatformKind Kind() const override { return PlatformKind::Sdl; }
	Display &GetDisplay() override { return display_; }
	ChatWindow &GetChatWindow() override { return chat_; }
	Input &GetInput() override { return input_; }
	MainLoop &GetLoop() override { return loop_; }

private:
	void HandleEvent(const SDL_Event &event);
	void HandleWindowEvent(const SDL_WindowEvent &event);
	std::optional<WindowId> WindowOf(std::uint32_t sdlWindowId) const;
	Point MapPoint(WindowId window, int x, int y, bool *inside) const;

	SdlVideo video_;
	SdlDisplay display_;
	SdlChatWindow chat_;
	Input input_;
	SdlLoopBackend backend_ { [this](const void *e) { HandleEvent(*static_cast<const SDL_Event *>(e)); } };
	MainLoop loop_ { backend_ };
};

std::optional<WindowId> SdlPlatform::WindowOf(std::uint32_t sdlWindowId) const
{
	if (sdlWindowId != 0 && sdlWindowId == display_.WindowNumber())
		return WindowId::Main;
	if (sdlWindowId != 0 && sdlWindowId == chat_.WindowNumber())
		return WindowId::Chat;
	return std::nullopt; // another window (a desktop form): not the game's input
}

Point SdlPlatform::MapPoint(WindowId window, int x, int y, bool *inside) const
{
	return window == WindowId::Main ? display_.ToScreen(x, y, inside) : chat_.ToSurface(x, y, inside);
}

void SdlPlatform::HandleWindowEvent(const SDL_WindowEvent &event)
{
	const std::optional<WindowId> window = WindowOf(event.windowID);
	if (!window)
		return;
	if (*window == WindowId::Main) {
		if (display_.HandleWindowEvent(event))
			loop_.RequestClose();
	} else {
		chat_.HandleWindowEvent(event);
	}
	if (event.event == SDL_WINDOWEVENT_FOCUS_LOST || event.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
		// Keys released while another window had the focus were never seen.
		input_.ReleaseAll();
		SetAppActive(display_.IsActive() || chat_.IsActive());
	}
}

void SdlPlatform::HandleEvent(const SDL_Event &event)
{
	switch (event.type) {
	case SDL_QUIT: loop_.RequestClose(); break;
	case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
	case SDL_RENDER_DEVICE_RESET: // textures are gone; the next pictures make new ones
		display_.DropTexture();
		chat_.DropTexture();
		break;
	case SDL_KEYDOWN:
	case SDL_KEYUP: {
		const auto window = WindowOf(event.key.windowID);
		if (!window)
			break;
		const bool numLock = (event.key.keysym.mod & KMOD_NUM) != 0;
		const VkCodes vk = VkFromSdlKey(event.key.keysym.sym, event.key.keysym.scancode, numLock);
		if (vk.event != 0)
			input_.FeedKey(*window, vk.event, vk.state, event.type == SDL_KEYDOWN, event.key.repeat != 0);
		break;
	}
	case SDL_TEXTINPUT:
		if (const auto window = WindowOf(event.text.windowID))
			input_.FeedText(*window, event.text.text);
		break;
	case SDL_MOUSEMOTION:
		if (const auto window = WindowOf(event.motion.windowID))
			input_.FeedMouseMove(*window, MapPoint(*window, event.motion.x, event.motion.y, nullptr));
		break;
	case SDL_MOUSEBUTTONDOWN:
	case SDL_MOUSEBUTTONUP: {
		const auto window = WindowOf(event.button.windowID);
		const auto button = ButtonFromSdl(event.button.button);
		if (!window || !button)
			break;
		bool inside = true;
		const Point at = MapPoint(*window, event.button.x, event.button.y, &inside);
		input_.FeedMouseButton(*window, *button, event.type == SDL_MOUSEBUTTONDOWN, event.button.clicks, at, inside);
		break;
	}
	case SDL_MOUSEWHEEL: {
		const auto window = WindowOf(event.wheel.windowID);
		if (!window)
			break;
		int notches = event.wheel.y;
		if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
			notches = -notches;
		if (notches != 0)
			input_.FeedWheel(*window, notches, input_.MousePosition(*window));
		break;
	}
	default: break;
	}
}

} // namespace

} // namespace orvel::platform::sdl

namespace orvel::platform {

std::unique_ptr<Platform> CreatePlatform(PlatformKind kind)
{
	if (kind == PlatformKind::Headless)
		return CreateHeadlessPlatform();
	auto platform = std::make_unique<sdl::SdlPlatform>();
	if (!platform->ok())
		return nullptr;
	return platform;
}

} // namespace orvel::platform
