// The main window and the chat window over SDL2 windows and renderers (SDL back end).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/DisplayFrame.h"
#include "platform/sdl/DisplayX11.h"

namespace orvel::platform::sdl {

// How the windows bring their pictures to the screen.
enum class PresentPath : std::uint8_t {
	// The window system's surface: only the changed rectangles are converted and sent.
	// Cheapest where the renderer would be a software rasteriser anyway.
	Surface,
	// SDL's accelerated renderer with a streaming texture of the whole picture (the setting
	// ORVEL_RENDERER=accelerated), for a machine whose graphics hardware does the scaling.
	Accelerated,
};
// The path the setting chooses, read once.
PresentPath ChosenPresentPath();

// One SDL window showing the last picture it was given, through the chosen path.
class SdlWindowHost {
public:
	SdlWindowHost() = default;
	~SdlWindowHost() { Destroy(); }
	SdlWindowHost(const SdlWindowHost &) = delete;
	SdlWindowHost &operator=(const SdlWindowHost &) = delete;

	bool Create(
	    const std::string &title, Rect bounds, std::uint32_t flags, PresentPath path = ChosenPresentPath());
	void Destroy();
	bool Exists() const { return window_ != nullptr; }
	SDL_Window *Window() const { return window_; }
	std::uint32_t Id() const { return id_; }
	Size WindowSize() const;

	// Uploads the picture and shows it: scaled into the letterbox, or one to one at the
	// top-left. Black around it. A picture equal to the one on screen costs only the
	// comparison, so a still screen keeps the machine idle; with knownSame (the caller
	// knows it equals the last one shown) not even that while the window shows it.
	void Show(
	    const std::uint16_t *pixels, int width, int height, int pitchBytes, bool letterbox, bool knownSame = false);
	// As Show, for a picture the caller knows differs from the last one shown only inside
	// `changed`.
	void ShowChanged(const std::uint16_t *pixels, int width, int height, int pitchBytes, bool letterbox,
	    std::span<const Rect> changed);
	// A picture was not shown (a minimised window): the next one is drawn whatever it is.
	void MarkStale() { stale_ = true; }
	// Shows the last uploaded picture again (after an expose or a resize).
	void Redraw();
	// The renderer lost its textures; the next picture makes a new one.
	void DropTexture();

	// The window's pixels the last picture shown updated (surface path; for tests).
	const std::vector<SDL_Rect> &LastUpdate() const { return updated_; }

private:
	void Draw();
	void DrawSurface(const std::vector<Rect> &changed);
	// Sends the updated parts through the X window directly: small ones in the request,
	// bigger ones through shared memory where the server has it; false when SDL's update
	// has to.
	bool SendParts(SDL_Surface *target);
	// Sends changed parts of a picture shown one to one at dst converted straight into
	// what the X server reads, leaving SDL's window surface as it was (a whole picture
	// converts all of it again); false when SDL's blit has to.
	bool SendConverted(SDL_Surface &target, const FrameView &picture, Rect dst, std::span<const Rect> changed);
	X11SurfaceParts *SentParts();

	PresentPath path_ = PresentPath::Surface;
	SDL_Window *window_ = nullptr;
	SDL_Renderer *renderer_ = nullptr;
	SDL_Texture *texture_ = nullptr;
	std::uint32_t id_ = 0;
	Size textureSize_;
	bool letterbox_ = true;
	bool stale_ = true; // the window needs drawing whatever the picture
	FrameStore shown_; // the picture on screen
	SDL_Surface *stage_ = nullptr; // the picture in the window's format, for smooth scaling
	std::vector<SDL_Rect> updated_;
	// Changed parts go to an X window without SDL's wait for the server.
	std::unique_ptr<X11SurfaceParts> sentParts_;
	bool sentPartsTried_ = false;
	std::unique_ptr<Rgb565To32> convert_; // for the window surface's format
	std::uint32_t convertTried_ = 0; // the format last asked for
	std::vector<Rect> sentPicture_; // the parts sent, in the picture
};

class SdlDisplay final : public Display {
public:
	bool Open(const DisplayOptions &options) override;
	bool IsOpen() const override { return host_.Exists(); }
	void Present(const std::uint16_t *pixels, int width, int height, int pitchBytes) override;
	void PresentUnchanged(const std::uint16_t *pixels, int width, int height, int pitchBytes) override;
	void PresentChanged(
	    const std::uint16_t *pixels, int width, int height, int pitchBytes, std::span<const Rect> changed) override;
	using Display::Present;
	void SetScreenMode(ScreenMode mode) override;
	ScreenMode GetScreenMode() const override { return mode_; }
	void SetScreenSize(Size size) override;
	Size GetScreenSize() const override { return screen_; }
	void SetTitle(std::string_view utf8Title) override;
	Rect GetWindowBounds() const override;
	Size GetDesktopSize() const override;
	bool IsMinimised() const override { return minimised_; }
	bool IsActive() const override { return active_; }

	// --- For the SDL platform.
	std::uint32_t WindowNumber() const { return host_.Id(); }
	// A pointer position of the window as a back-buffer position; `inside` tells whether
	// it lies on the picture rather than on a black bar or outside.
	Point ToScreen(int windowX, int windowY, bool *inside) const;
	// Returns true for a close request.
	bool HandleWindowEvent(const SDL_WindowEvent &event);
	void DropTexture() { host_.DropTexture(); }
	void Close() { host_.Destroy(); }
	const SdlWindowHost &Host() const { return host_; }

private:
	void ShowPicture(const std::uint16_t *pixels, int width, int height, int pitchBytes, bool knownSame);
	Rect UsableDesktop() const;
	Size FitWindow(Size screen) const;
	void ApplyWindowMode();

	SdlWindowHost host_;
	ScreenMode mode_ = ScreenMode::Window;
	Size screen_ = kScreenNormal;
	std::string title_;
	bool minimised_ = false;
	bool active_ = false;
};

class SdlChatWindow final : public ChatWindow {
public:
	void Show() override;
	void Hide() override;
	bool IsVisible() const override { return visible_; }
	bool IsActive() const override { return active_; }
	void SetBounds(Rect clientArea) override;
	Rect GetBounds() const override;
	void SetSizeLimits(Size minimum, Size maximum) override;
	void SetTitle(std::string_view utf8Title) override;
	void Present(const std::uint16_t *pixels, int width, int height, int pitchBytes) override;
	void PresentChanged(
	    const std::uint16_t *pixels, int width, int height, int pitchBytes, std::span<const Rect> changed) override;
	void SetCloseHandler(std::function<void()> handler) override { onClose_ = std::move(handler); }
	void SetResizeHandler(std::function<void(Size)> handler) override { onResize_ = std::move(handler); }

	// --- For the SDL platform.
	std::uint32_t WindowNumber() const { return host_.Id(); }
	Point ToSurface(int windowX, int windowY, bool *inside) const;
	void HandleWindowEvent(const SDL_WindowEvent &event);
	void DropTexture() { host_.DropTexture(); }
	void Close() { host_.Destroy(); }

private:
	void ApplyLimits();

	SdlWindowHost host_;
	Rect bounds_ { SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 464, 464 };
	Size min_ {};
	Size max_ {};
	std::string title_ = "Orvel Online";
	bool visible_ = false;
	bool active_ = false;
	std::function<void()> onClose_;
	std::function<void(Size)> onResize_;
};

} // namespace orvel::platform::sdl
