// SDL windows that show the game's 16-bit pictures (SDL back end).
#include "platform/sdl/Display.h"

#include <algorithm>

#include "base/Log.h"
#include "platform/AppState.h"
#include "platform/sdl/Loop.h"

namespace orvel::platform::sdl {

namespace {

void LogSdlFailure(const char *what) { base::LogError(std::string(what) + ": " + SDL_GetError()); }

Size OutputSizeOf(SDL_Renderer *renderer)
{
	int w = 0, h = 0;
	if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return {};
	return { w, h };
}

} // namespace

// --- SdlWindowHost ----------------------------------------------------------------------

bool SdlWindowHost::Create(const std::string &title, Rect bounds, std::uint32_t flags)
{
	Destroy();
	window_ = SDL_CreateWindow(title.c_str(), bounds.x, bounds.y, bounds.width, bounds.height, flags);
	if (window_ == nullptr) {
		LogSdlFailure("SDL_CreateWindow");
		return false;
	}
	renderer_ = SDL_CreateRenderer(window_, -1, 0);
	if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
	if (renderer_ == nullptr) {
		LogSdlFailure("SDL_CreateRenderer");
		Destroy();
		return false;
	}
	id_ = SDL_GetWindowID(window_);
	NoteSdlWindow(window_);
	return true;
}

void SdlWindowHost::Destroy()
{
	DropTexture();
	if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
	if (window_ != nullptr) SDL_DestroyWindow(window_);
	renderer_ = nullptr;
	window_ = nullptr;
	id_ = 0;
}

Size SdlWindowHost::WindowSize() const
{
	if (window_ == nullptr) return {};
	int w = 0, h = 0;
	SDL_GetWindowSize(window_, &w, &h);
	return { w, h };
}

void SdlWindowHost::DropTexture()
{
	if (texture_ != nullptr) SDL_DestroyTexture(texture_);
	texture_ = nullptr;
	textureSize_ = {};
	shown_.Clear();
	stale_ = true;
}

void SdlWindowHost::Show(
    const std::uint16_t *pixels, int width, int height, int pitchBytes, bool letterbox, bool knownSame)
{
	if (renderer_ == nullptr || pixels == nullptr || width <= 0 || height <= 0 || pitchBytes < width * 2
	    || pitchBytes % 2 != 0)
		return;
	if (!stale_ && letterbox == letterbox_) {
		const FrameView onScreen = shown_.View();
		if (knownSame ? onScreen.width == width && onScreen.height == height
		              : shown_.Matches(pixels, width, height, pitchBytes))
			return;
	}
	if (texture_ == nullptr || textureSize_ != Size { width, height }) {
		DropTexture();
		texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, width, height);
		if (texture_ == nullptr) {
			LogSdlFailure("SDL_CreateTexture");
			return;
		}
		textureSize_ = { width, height };
	}
	if (SDL_UpdateTexture(texture_, nullptr, pixels, pitchBytes) != 0) {
		stale_ = true; // what the screen shows is not known now
		return;
	}
	shown_.Store(pixels, width, height, pitchBytes);
	letterbox_ = letterbox;
	Draw();
}

void SdlWindowHost::Redraw()
{
	stale_ = true;
	if (renderer_ != nullptr && texture_ != nullptr) Draw();
}

void SdlWindowHost::Draw()
{
	SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
	SDL_RenderClear(renderer_);
	if (texture_ != nullptr) {
		const Size output = OutputSizeOf(renderer_);
		Rect dst;
		if (letterbox_) {
			dst = ComputeLetterbox(output, textureSize_);
		} else {
			// One window point per pixel; the output may have more pixels than points.
			const Size points = WindowSize();
			dst.width = points.width > 0 ? textureSize_.width * output.width / points.width : textureSize_.width;
			dst.height = points.height > 0 ? textureSize_.height * output.height / points.height : textureSize_.height;
		}
		// Whole-number scales stay sharp; others are smoothed.
		const bool whole = dst.width % textureSize_.width == 0 && dst.height % textureSize_.height == 0;
		SDL_SetTextureScaleMode(texture_, whole ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
		const SDL_Rect target { dst.x, dst.y, dst.width, dst.height };
		SDL_RenderCopy(renderer_, texture_, nullptr, &target);
	}
	SDL_RenderPresent(renderer_);
	stale_ = texture_ == nullptr;
}

// --- SdlDisplay -------------------------------------------------------------------------

Rect SdlDisplay::UsableDesktop() const
{
	const int index = host_.Exists() ? std::max(SDL_GetWindowDisplayIndex(host_.Window()), 0) : 0;
	SDL_Rect r;
	if (SDL_GetDisplayUsableBounds(index, &r) != 0) return { 0, 0, 0, 0 };
	return { r.x, r.y, r.w, r.h };
}

Size SdlDisplay::FitWindow(Size screen) const
{
	const Rect usable = UsableDesktop();
	if (usable.width <= 0 || usable.height <= 0 || (screen.width <= usable.width && screen.height <= usable.height))
		return screen;
	const Rect box = ComputeLetterbox({ usable.width, usable.height }, screen);
	return { box.width, box.height };
}

bool SdlDisplay::Open(const DisplayOptions &options)
{
	title_ = options.title;
	mode_ = options.mode;
	screen_ = options.screenSize;
	if (host_.Exists()) {
		SDL_SetWindowTitle(host_.Window(), title_.c_str());
		ApplyWindowMode();
		return true;
	}
	const Rect usable = UsableDesktop();
	const Size size = FitWindow(screen_);
	std::uint32_t flags = SDL_WINDOW_RESIZABLE;
	if (mode_ == ScreenMode::FullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
	// At the desktop's top-left, where the chat window's placement expects it.
	if (!host_.Create(title_, { usable.x, usable.y, size.width, size.height }, flags)) return false;
	SDL_SetWindowMinimumSize(host_.Window(), std::max(screen_.width / 4, 1), std::max(screen_.height / 4, 1));
	ApplyWindowMode();
	const std::uint32_t state = SDL_GetWindowFlags(host_.Window());
	active_ = (state & SDL_WINDOW_INPUT_FOCUS) != 0;
	minimised_ = (state & SDL_WINDOW_MINIMIZED) != 0;
	SetAppMinimised(minimised_);
	host_.Redraw();
	return true;
}

void SdlDisplay::ApplyWindowMode()
{
	SDL_Window *window = host_.Window();
	if (window == nullptr) return;
	if (mode_ == ScreenMode::FullScreen) {
		SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
		return;
	}
	SDL_SetWindowFullscreen(window, 0);
	// A desktop exactly the size of the picture leaves no room for a frame.
	const Size desktop = GetDesktopSize();
	SDL_SetWindowBordered(window, desktop == screen_ ? SDL_FALSE : SDL_TRUE);
	const Size size = FitWindow(screen_);
	SDL_SetWindowSize(window, size.width, size.height);
}

void SdlDisplay::Present(const std::uint16_t *pixels, int width, int height, int pitchBytes)
{
	ShowPicture(pixels, width, height, pitchBytes, false);
}

void SdlDisplay::PresentUnchanged(const std::uint16_t *pixels, int width, int height, int pitchBytes)
{
	ShowPicture(pixels, width, height, pitchBytes, true);
}

void SdlDisplay::ShowPicture(const std::uint16_t *pixels, int width, int height, int pitchBytes, bool knownSame)
{
	if (!host_.Exists()) return;
	if (minimised_) {
		host_.MarkStale();
		return;
	}
	host_.Show(pixels, width, height, pitchBytes, true, knownSame);
}

void SdlDisplay::SetScreenMode(ScreenMode mode)
{
	mode_ = mode;
	ApplyWindowMode();
}

void SdlDisplay::SetScreenSize(Size size)
{
	if (size.width <= 0 || size.height <= 0) return;
	screen_ = size;
	if (host_.Exists()) {
		SDL_SetWindowMinimumSize(host_.Window(), std::max(screen_.width / 4, 1), std::max(screen_.height / 4, 1));
		ApplyWindowMode();
	}
}

void SdlDisplay::SetTitle(std::string_view utf8Title)
{
	title_ = utf8Title;
	if (host_.Exists()) SDL_SetWindowTitle(host_.Window(), title_.c_str());
}

Rect SdlDisplay::GetWindowBounds() const
{
	if (!host_.Exists()) return {};
	int x = 0, y = 0;
	SDL_GetWindowPosition(host_.Window(), &x, &y);
	const Size s = host_.WindowSize();
	return { x, y, s.width, s.height };
}

Size SdlDisplay::GetDesktopSize() const
{
	const int index = host_.Exists() ? std::max(SDL_GetWindowDisplayIndex(host_.Window()), 0) : 0;
	SDL_DisplayMode mode;
	if (SDL_GetDesktopDisplayMode(index, &mode) != 0) return {};
	return { mode.w, mode.h };
}

Point SdlDisplay::ToScreen(int windowX, int windowY, bool *inside) const
{
	const Size window = host_.WindowSize();
	const Rect box = ComputeLetterbox(window, screen_);
	if (inside != nullptr)
		*inside = windowX >= box.x && windowY >= box.y && windowX < box.x + box.width && windowY < box.y + box.height;
	return AreaToPicture({ windowX, windowY }, window, screen_);
}

bool SdlDisplay::HandleWindowEvent(const SDL_WindowEvent &event)
{
	switch (event.event) {
	case SDL_WINDOWEVENT_CLOSE:
		return true;
	case SDL_WINDOWEVENT_MINIMIZED:
		minimised_ = true;
		SetAppMinimised(true);
		break;
	case SDL_WINDOWEVENT_RESTORED:
	case SDL_WINDOWEVENT_MAXIMIZED:
		minimised_ = false;
		SetAppMinimised(false);
		host_.Redraw();
		break;
	case SDL_WINDOWEVENT_EXPOSED:
	case SDL_WINDOWEVENT_SIZE_CHANGED:
		if (!minimised_) host_.Redraw();
		break;
	case SDL_WINDOWEVENT_FOCUS_GAINED:
		active_ = true;
		break;
	case SDL_WINDOWEVENT_FOCUS_LOST:
		active_ = false;
		break;
	default:
		break;
	}
	return false;
}

// --- SdlChatWindow ----------------------------------------------------------------------

void SdlChatWindow::Show()
{
	if (!host_.Exists()) {
		const Size s = ClampSize({ bounds_.width, bounds_.height }, min_, max_);
		if (!host_.Create(
		        title_, { bounds_.x, bounds_.y, s.width, s.height }, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN))
			return;
		ApplyLimits();
	}
	SDL_ShowWindow(host_.Window());
	SDL_RaiseWindow(host_.Window());
	visible_ = true;
	host_.Redraw();
}

void SdlChatWindow::Hide()
{
	if (host_.Exists()) SDL_HideWindow(host_.Window());
	visible_ = false;
	active_ = false;
}

void SdlChatWindow::SetBounds(Rect clientArea)
{
	const Size s = ClampSize({ clientArea.width, clientArea.height }, min_, max_);
	bounds_ = { clientArea.x, clientArea.y, s.width, s.height };
	if (host_.Exists()) {
		SDL_SetWindowPosition(host_.Window(), bounds_.x, bounds_.y);
		SDL_SetWindowSize(host_.Window(), bounds_.width, bounds_.height);
	}
}

Rect SdlChatWindow::GetBounds() const
{
	if (!host_.Exists()) return bounds_;
	int x = 0, y = 0;
	SDL_GetWindowPosition(host_.Window(), &x, &y);
	const Size s = host_.WindowSize();
	return { x, y, s.width, s.height };
}

void SdlChatWindow::SetSizeLimits(Size minimum, Size maximum)
{
	min_ = minimum;
	max_ = maximum;
	ApplyLimits();
	SetBounds(GetBounds());
}

void SdlChatWindow::ApplyLimits()
{
	if (!host_.Exists()) return;
	if (min_.width > 0 || min_.height > 0)
		SDL_SetWindowMinimumSize(host_.Window(), std::max(min_.width, 1), std::max(min_.height, 1));
	if (max_.width > 0 || max_.height > 0)
		SDL_SetWindowMaximumSize(
		    host_.Window(), max_.width > 0 ? max_.width : 16384, max_.height > 0 ? max_.height : 16384);
}

void SdlChatWindow::SetTitle(std::string_view utf8Title)
{
	title_ = utf8Title;
	if (host_.Exists()) SDL_SetWindowTitle(host_.Window(), title_.c_str());
}

void SdlChatWindow::Present(const std::uint16_t *pixels, int width, int height, int pitchBytes)
{
	if (visible_ && !IsAppMinimised()) host_.Show(pixels, width, height, pitchBytes, false);
}

Point SdlChatWindow::ToSurface(int windowX, int windowY, bool *inside) const
{
	const Size s = host_.WindowSize();
	if (inside != nullptr) *inside = windowX >= 0 && windowY >= 0 && windowX < s.width && windowY < s.height;
	return { std::clamp(windowX, 0, std::max(s.width - 1, 0)), std::clamp(windowY, 0, std::max(s.height - 1, 0)) };
}

void SdlChatWindow::HandleWindowEvent(const SDL_WindowEvent &event)
{
	switch (event.event) {
	case SDL_WINDOWEVENT_CLOSE:
		if (onClose_)
			onClose_();
		else
			Hide();
		break;
	case SDL_WINDOWEVENT_SIZE_CHANGED: {
		Rect b = GetBounds();
		// Not every window manager keeps to the size limits: snap back into them.
		const Size clamped = ClampSize({ b.width, b.height }, min_, max_);
		if (clamped != Size { b.width, b.height }) {
			SDL_SetWindowSize(host_.Window(), clamped.width, clamped.height);
			b.width = clamped.width;
			b.height = clamped.height;
		}
		bounds_ = b;
		host_.Redraw();
		if (onResize_) onResize_({ b.width, b.height });
		break;
	}
	case SDL_WINDOWEVENT_EXPOSED:
		host_.Redraw();
		break;
	case SDL_WINDOWEVENT_MOVED:
		bounds_ = GetBounds();
		break;
	case SDL_WINDOWEVENT_FOCUS_GAINED:
		active_ = true;
		break;
	case SDL_WINDOWEVENT_FOCUS_LOST:
		active_ = false;
		break;
	default:
		break;
	}
}

} // namespace orvel::platform::sdl
