// The headless back end (platform layer): windows that only remember what they were
// shown, input a test scripts, a fake clock, and a frame driver that runs the game's
// frames without a screen. Same interfaces as the SDL back end.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Clock.h"
#include "platform/DisplayFrame.h"
#include "platform/Platform.h"

namespace orvel::platform {

class HeadlessDisplay final : public Display {
public:
	bool Open(const DisplayOptions &options) override;
	bool IsOpen() const override { return open_; }
	void Present(const std::uint16_t *pixels, int width, int height, int pitchBytes) override;
	// Kept as Present keeps it; counted, and checked against the picture kept.
	void PresentUnchanged(const std::uint16_t *pixels, int width, int height, int pitchBytes) override;
	using Display::Present;
	void SetScreenMode(ScreenMode mode) override { mode_ = mode; }
	ScreenMode GetScreenMode() const override { return mode_; }
	void SetScreenSize(Size size) override;
	Size GetScreenSize() const override { return screen_; }
	void SetTitle(std::string_view utf8Title) override { title_ = utf8Title; }
	Rect GetWindowBounds() const override { return { 0, 0, window_.width, window_.height }; }
	Size GetDesktopSize() const override { return desktop_; }
	bool IsMinimised() const override { return minimised_; }
	bool IsActive() const override { return active_; }

	// --- Test side.
	const FrameStore &Frames() const { return frames_; }
	// Pictures presented as unchanged, and those of them that differed from the one kept.
	int UnchangedPresents() const { return unchangedPresents_; }
	int WrongUnchangedPresents() const { return wrongUnchangedPresents_; }
	const std::string &Title() const { return title_; }
	// The fake client area; scripted mouse positions are in it. Follows the screen size
	// until set.
	void SetWindowSize(Size size) { window_ = size; windowSet_ = true; }
	Size GetWindowSize() const { return window_; }
	void SetDesktopSize(Size size) { desktop_ = size; }
	void SetMinimised(bool minimised);
	void SetActive(bool active);

private:
	bool open_ = false;
	ScreenMode mode_ = ScreenMode::Window;
	Size screen_ = kScreenNormal;
	Size window_ = kScreenNormal;
	bool windowSet_ = false;
	Size desktop_ { 1920, 1080 };
	bool minimised_ = false;
	bool active_ = true;
	std::string title_;
	FrameStore frames_;
	int unchangedPresents_ = 0;
	int wrongUnchangedPresents_ = 0;
};

class HeadlessChatWindow final : public ChatWindow {
public:
	void Show() override { visible_ = true; }
	void Hide() override { visible_ = false; }
	bool IsVisible() const override { return visible_; }
	bool IsActive() const override { return active_; }
	void SetBounds(Rect clientArea) override;
	Rect GetBounds() const override { return bounds_; }
	void SetSizeLimits(Size minimum, Size maximum) override;
	void SetTitle(std::string_view utf8Title) override { title_ = utf8Title; }
	void Present(const std::uint16_t *pixels, int width, int height, int pitchBytes) override;
	void PresentChanged(
	    const std::uint16_t *pixels, int width, int height, int pitchBytes, std::span<const Rect> changed) override;
	void SetCloseHandler(std::function<void()> handler) override { onClose_ = std::move(handler); }
	void SetResizeHandler(std::function<void(Size)> handler) override { onResize_ = std::move(handler); }

	// --- Test side.
	const FrameStore &Frames() const { return frames_; }
	const std::string &Title() const { return title_; }
	void SetActive(bool active) { active_ = active; }
	// The player presses the close button / drags the frame to a new client size.
	void PressClose();
	void ResizeTo(Size size);

private:
	bool visible_ = false;
	bool active_ = false;
	Rect bounds_ { 0, 0, 464, 464 };
	Size min_ {};
	Size max_ {};
	std::string title_;
	FrameStore frames_;
	std::function<void()> onClose_;
	std::function<void(Size)> onResize_;
};

class HeadlessPlatform final : public Platform {
public:
	// Installs its fake clock as the program's clock until it is destroyed.
	explicit HeadlessPlatform(std::uint32_t startTick = 0);
	~HeadlessPlatform() override;

	PlatformKind Kind() const override { return PlatformKind::Headless; }
	Display &GetDisplay() override { return display_; }
	ChatWindow &GetChatWindow() override { return chat_; }
	Input &GetInput() override { return input_; }
	MainLoop &GetLoop() override { return loop_; }

	HeadlessDisplay &Screen() { return display_; }
	HeadlessChatWindow &Chat() { return chat_; }
	FakeClock &Time() { return clock_; }

	// --- Scripted input, delivered at the loop's next pass. Positions are in the fake
	// window's client area (the main window's is scaled like the real one's; with the
	// window at the screen size they are back-buffer positions).
	void MoveMouse(Point at, WindowId window = WindowId::Main);
	void PressMouse(MouseButton button, Point at, int clicks = 1, WindowId window = WindowId::Main);
	void ReleaseMouse(MouseButton button, Point at, WindowId window = WindowId::Main);
	// Press and release; a double click is two of them, the second with clicks = 2.
	void ClickMouse(MouseButton button, Point at, int clicks = 1, WindowId window = WindowId::Main);
	void TurnWheel(int notches, Point at, WindowId window = WindowId::Main);
	// A modifier given without its side means its left key.
	void PressKey(std::uint16_t vk, bool repeat = false, WindowId window = WindowId::Main);
	void ReleaseKey(std::uint16_t vk, WindowId window = WindowId::Main);
	void TapKey(std::uint16_t vk, WindowId window = WindowId::Main);
	void TypeText(std::string_view utf8, WindowId window = WindowId::Main);
	// The main window gains or loses the focus (losing it releases every key and button).
	void SetFocus(bool active);
	// The main window's close button.
	void PressClose();
	std::size_t PendingInput() const { return script_.size(); }

	// --- Frame driver: per frame, the clock moves msPerFrame, the timer fires (posting a
	// tick when ready and none is pending) and the loop makes one pass. Returns the frames
	// whose tick handler ran; stops early once Quit was called (the request stays, so a
	// test can see it). The loop's own tick is not started with this driver.
	std::uint32_t RunFrames(std::uint32_t count, std::uint32_t msPerFrame = kTickPeriodMs);
	// Moves the clock without a timer firing, then one pass (delayed callbacks fall due).
	void AdvanceTime(std::uint32_t ms);

private:
	class Backend final : public LoopBackend {
	public:
		explicit Backend(HeadlessPlatform &owner) : owner_(owner) {}
		void PumpEvents() override { owner_.DeliverScript(); }
		bool WaitEvents(std::uint32_t timeoutMs, std::span<WaitHandle> handles) override;
		// The scripted runs keep the sockets on the poll interval, as their timing expects.
		bool WaitsOnHandles() const override { return false; }
		void Wake() override { waiter_.Wake(); }

	private:
		HeadlessPlatform &owner_;
		CondVarWaiter waiter_;
	};
	struct ClockInstall {
		explicit ClockInstall(Clock &clock) { SetClock(&clock); }
		~ClockInstall() { SetClock(nullptr); }
		ClockInstall(const ClockInstall &) = delete;
		ClockInstall &operator=(const ClockInstall &) = delete;
	};

	void Script(std::function<void()> step);
	void DeliverScript();
	Point ToPicture(Point at, WindowId window) const;
	bool InsidePicture(Point at, WindowId window) const;

	FakeClock clock_;
	ClockInstall clockInstall_ { clock_ }; // before the loop, which reads the clock
	HeadlessDisplay display_;
	HeadlessChatWindow chat_;
	Input input_;
	Backend backend_ { *this };
	MainLoop loop_ { backend_ };
	std::deque<std::function<void()>> script_;
};

std::unique_ptr<HeadlessPlatform> CreateHeadlessPlatform(std::uint32_t startTick = 0);

} // namespace orvel::platform
