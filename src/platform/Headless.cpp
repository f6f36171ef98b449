// Headless windows, scripted input and the frame driver (platform layer).
#include "platform/Headless.h"

#include "platform/AppState.h"
#include "platform/Files.h"

namespace orvel::platform {

// --- HeadlessDisplay --------------------------------------------------------------------

bool HeadlessDisplay::Open(const DisplayOptions &options)
{
	open_ = true;
	title_ = options.title;
	mode_ = options.mode;
	SetScreenSize(options.screenSize);
	return true;
}

void HeadlessDisplay::Present(const std::uint16_t *pixels, int width, int height, int pitchBytes)
{
	if (!open_ || minimised_)
		return;
	frames_.Store(pixels, width, height, pitchBytes);
}

void HeadlessDisplay::PresentUnchanged(const std::uint16_t *pixels, int width, int height, int pitchBytes)
{
	if (!open_ || minimised_)
		return;
	++unchangedPresents_;
	if (!frames_.Matches(pixels, width, height, pitchBytes))
		++wrongUnchangedPresents_;
	frames_.Store(pixels, width, height, pitchBytes);
}

void HeadlessDisplay::SetScreenSize(Size size)
{
	screen_ = size;
	if (!windowSet_)
		window_ = size;
}

void HeadlessDisplay::SetMinimised(bool minimised)
{
	minimised_ = minimised;
	SetAppMinimised(minimised);
}

void HeadlessDisplay::SetActive(bool active)
{
	active_ = active;
	SetAppActive(active);
}

// --- HeadlessChatWindow -----------------------------------------------------------------

void HeadlessChatWindow::SetBounds(Rect clientArea)
{
	const Size s = ClampSize({ clientArea.width, clientArea.height }, min_, max_);
	bounds_ = { clientArea.x, clientArea.y, s.width, s.height };
}

void HeadlessChatWindow::SetSizeLimits(Size minimum, Size maximum)
{
	min_ = minimum;
	max_ = maximum;
	SetBounds(bounds_);
}

void HeadlessChatWindow::Present(const std::uint16_t *pixels, int width, int height, int pitchBytes)
{
	if (visible_)
		frames_.Store(pixels, width, height, pitchBytes);
}

void HeadlessChatWindow::PresentChanged(
    const std::uint16_t *pixels, int width, int height, int pitchBytes, std::span<const Rect> changed)
{
	if (visible_ && !frames_.StoreParts(pixels, width, height, pitchBytes, changed))
		frames_.Store(pixels, width, height, pitchBytes);
}

void HeadlessChatWindow::PressClose()
{
	if (onClose_)
		onClose_();
	else
		Hide();
}

void HeadlessChatWindow::ResizeTo(Size size)
{
	SetBounds({ bounds_.x, bounds_.y, size.width, size.height });
	if (onResize_)
		onResize_({ bounds_.width, bounds_.height });
}

// --- HeadlessPlatform -------------------------------------------------------------------

HeadlessPlatform::HeadlessPlatform(std::uint32_t startTick)
    : clock_(startTick)
{
}

HeadlessPlatform::~HeadlessPlatform()
{
	loop_.StopTick();
	// What a run or a test handed over is on the disk before anyone looks.
	FlushGameFileSaves();
	SetAppMinimised(false);
	SetAppActive(true);
}

bool HeadlessPlatform::Backend::WaitEvents(std::uint32_t timeoutMs, std::span<WaitHandle>)
{
	if (owner_.script_.empty())
		waiter_.Wait(timeoutMs);
	return false;
}

void HeadlessPlatform::Script(std::function<void()> step)
{
	script_.push_back(std::move(step));
	backend_.Wake();
}

void HeadlessPlatform::DeliverScript()
{
	while (!script_.empty()) {
		auto step = std::move(script_.front());
		script_.pop_front();
		step();
	}
}

Point HeadlessPlatform::ToPicture(Point at, WindowId window) const
{
	if (window == WindowId::Chat)
		return at;
	return AreaToPicture(at, display_.GetWindowSize(), display_.GetScreenSize());
}

bool HeadlessPlatform::InsidePicture(Point at, WindowId window) const
{
	Rect box;
	if (window == WindowId::Chat)
		box = { 0, 0, chat_.GetBounds().width, chat_.GetBounds().height };
	else
		box = ComputeLetterbox(display_.GetWindowSize(), display_.GetScreenSize());
	return at.x >= box.x && at.y >= box.y && at.x < box.x + box.width && at.y < box.y + box.height;
}

void HeadlessPlatform::MoveMouse(Point at, WindowId window)
{
	Script([this, at, window] { input_.FeedMouseMove(window, ToPicture(at, window)); });
}

void HeadlessPlatform::PressMouse(MouseButton button, Point at, int clicks, WindowId window)
{
	Script([this, button, at, clicks, window] { input_.FeedMouseButton(window, button, true, clicks, ToPicture(at, window)); });
}

void HeadlessPlatform::ReleaseMouse(MouseButton button, Point at, WindowId window)
{
	Script([this, button, at, window] {
		input_.FeedMouseButton(window, button, false, 1, ToPicture(at, window), InsidePicture(at, window));
	});
}

void HeadlessPlatform::ClickMouse(MouseButton button, Point at, int clicks, WindowId window)
{
	PressMouse(button, at, clicks, window);
	ReleaseMouse(button, at, window);
}

void HeadlessPlatform::TurnWheel(int notches, Point at, WindowId window)
{
	Script([this, notches, at, window] { input_.FeedWheel(window, notches, ToPicture(at, window)); });
}

void HeadlessPlatform::PressKey(std::uint16_t vk, bool repeat, WindowId window)
{
	Script([this, vk, repeat, window] { input_.FeedKey(window, EventVkOf(vk), StateVkOf(vk), true, repeat); });
}

void HeadlessPlatform::ReleaseKey(std::uint16_t vk, WindowId window)
{
	Script([this, vk, window] { input_.FeedKey(window, EventVkOf(vk), StateVkOf(vk), false, false); });
}

void HeadlessPlatform::TapKey(std::uint16_t vk, WindowId window)
{
	PressKey(vk, false, window);
	ReleaseKey(vk, window);
}

void HeadlessPlatform::TypeText(std::string_view utf8, WindowId window)
{
	Script([this, text = std::string(utf8), window] { input_.FeedText(window, text); });
}

void HeadlessPlatform::SetFocus(bool active)
{
	Script([this, active] {
		display_.SetActive(active);
		if (!active)
			input_.ReleaseAll();
	});
}

void HeadlessPlatform::PressClose()
{
	Script([this] { loop_.RequestClose(); });
}

std::uint32_t HeadlessPlatform::RunFrames(std::uint32_t count, std::uint32_t msPerFrame)
{
	const std::uint32_t before = loop_.TicksDone();
	for (std::uint32_t i = 0; i < count && !loop_.QuitRequested(); ++i) {
		clock_.Advance(msPerFrame);
		loop_.FireTimer();
		loop_.RunPending();
	}
	return loop_.TicksDone() - before;
}

void HeadlessPlatform::AdvanceTime(std::uint32_t ms)
{
	clock_.Advance(ms);
	loop_.RunPending();
}

std::unique_ptr<HeadlessPlatform> CreateHeadlessPlatform(std::uint32_t startTick)
{
	return std::make_unique<HeadlessPlatform>(startTick);
}

} // namespace orvel::platform
