// The game's windows as the rest of the program sees them (platform layer): the main
// window that shows the 16-bit back buffer scaled into its client area, and the separate
// chat window that shows its own surface one to one. No window-system type appears here.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace orvel::platform {

struct Point {
	int x = 0;
	int y = 0;
	friend bool operator==(const Point &, const Point &) = default;
};

struct Size {
	int width = 0;
	int height = 0;
	friend bool operator==(const Size &, const Size &) = default;
};

struct Rect {
	int x = 0;
	int y = 0;
	int width = 0;
	int height = 0;
	friend bool operator==(const Rect &, const Rect &) = default;
};

// The main window's full-screen setting, with the game's own values.
enum class ScreenMode : std::uint8_t { FullScreen = 1, Window = 2 };

// The game's picture sizes: the normal one and the large mode of the screen size switch.
inline constexpr Size kScreenNormal { 800, 600 };
inline constexpr Size kScreenLarge { 1024, 748 };

// A read-only view of 16-bit RGB565 pixels; the pitch is in bytes.
struct FrameView {
	const std::uint16_t *pixels = nullptr;
	int width = 0;
	int height = 0;
	int pitchBytes = 0;
};

// Where a picture of `picture` size lands inside an area of `area` size when it is scaled
// as large as fits without changing its aspect, centred (black bars on the other sides).
Rect ComputeLetterbox(Size area, Size picture);

// Maps a point of the scaled area back to picture coordinates, clamped into the picture
// (a point on a black bar counts as the nearest picture edge).
Point AreaToPicture(Point areaPoint, Size area, Size picture);

struct DisplayOptions {
	std::string title = "Orvel Online";
	ScreenMode mode = ScreenMode::Window;
	Size screenSize = kScreenNormal;
};

// The main window.
class Display {
public:
	virtual ~Display() = default;

	// Creates the window. False when the window system refuses.
	virtual bool Open(const DisplayOptions &options) = 0;
	virtual bool IsOpen() const = 0;

	// Shows a picture scaled to the client area keeping its aspect. Does nothing while the
	// window is minimised or not open.
	virtual void Present(const std::uint16_t *pixels, int width, int height, int pitchBytes) = 0;
	void Present(const FrameView &frame) { Present(frame.pixels, frame.width, frame.height, frame.pitchBytes); }
	// As Present, for a picture the caller knows equals the one it presented last: a window
	// that still shows that one need not compare them again.
	virtual void PresentUnchanged(const std::uint16_t *pixels, int width, int height, int pitchBytes)
	{
		Present(pixels, width, height, pitchBytes);
	}
	// As Present, for a picture the caller knows differs from the one it presented last
	// only inside `changed`: a window that still shows that one need not compare the rest.
	virtual void PresentChanged(
	    const std::uint16_t *pixels, int width, int height, int pitchBytes, std::span<const Rect> changed)
	{
		(void)changed;
		Present(pixels, width, height, pitchBytes);
	}

	virtual void SetScreenMode(ScreenMode mode) = 0;
	virtual ScreenMode GetScreenMode() const = 0;

	// The size of the picture the game draws (800 x 600 or 1024 x 748); mouse positions
	// are reported in it. In window mode the window takes this client size.
	virtual void SetScreenSize(Size size) = 0;
	virtual Size GetScreenSize() const = 0;

	virtual void SetTitle(std::string_view utf8Title) = 0;

	// The client area on the desktop, and the desktop's size.
	virtual Rect GetWindowBounds() const = 0;
	virtual Size GetDesktopSize() const = 0;

	virtual bool IsMinimised() const = 0;
	// True while the main window has the input focus.
	virtual bool IsActive() const = 0;
};

// The separate chat window: a second top-level window that shows a picture of its own
// client size one to one. Its input arrives with WindowId::Chat.
class ChatWindow {
public:
	virtual ~ChatWindow() = default;

	virtual void Show() = 0; // also brings it to the front
	virtual void Hide() = 0;
	virtual bool IsVisible() const = 0;
	// True while it has the input focus.
	virtual bool IsActive() const = 0;

	// Client area on the desktop. Sizes outside the limits are clamped into them.
	virtual void SetBounds(Rect clientArea) = 0;
	virtual Rect GetBounds() const = 0;
	virtual void SetSizeLimits(Size minimum, Size maximum) = 0;

	virtual void SetTitle(std::string_view utf8Title) = 0;

	// Shows the picture at the top-left of the client area, unscaled; the rest stays black.
	virtual void Present(const std::uint16_t *pixels, int width, int height, int pitchBytes) = 0;
	// As Present, for a picture the caller knows differs from the last one presented only
	// inside `changed`.
	virtual void PresentChanged(
	    const std::uint16_t *pixels, int width, int height, int pitchBytes, std::span<const Rect> changed)
	    = 0;

	// The window's close button; without a handler it only hides the window.
	virtual void SetCloseHandler(std::function<void()> handler) = 0;
	// Called with the new client size after the player resized the window.
	virtual void SetResizeHandler(std::function<void(Size)> handler) = 0;
};

// Clamps a size into [minimum, maximum] per axis; a zero maximum means unlimited.
Size ClampSize(Size size, Size minimum, Size maximum);

} // namespace orvel::platform
