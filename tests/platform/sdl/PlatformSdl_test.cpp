// The SDL platform on SDL's dummy video driver: windows open and show frames, the tick
// runs frames without keeping a core busy, other SDL code sees the events first; on an
// X display (SDL_VIDEODRIVER=x11) also the loop's own wait on the display connection and
// the small changed parts sent to the window directly.
#include "platform/Platform.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "platform/Input.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/Loop.h"
#include "support/LogCapture.h"

// Last, as Xlib's macros (None, Bool, Status...) would meet the other headers.
#include <SDL_syswm.h>

namespace orvel::platform {
namespace {

std::unique_ptr<Platform> MakeSdlPlatform()
{
	setenv("SDL_VIDEODRIVER", "dummy", 0); // ctest sets it; a direct run needs no display either
	return CreatePlatform(PlatformKind::Sdl);
}

double CpuSeconds()
{
	rusage usage {};
	getrusage(RUSAGE_SELF, &usage);
	return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
	    + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A desktop run with no display says so and starts nothing, rather than drawing nowhere;
// a driver asked for by name (the tests' dummy) still runs.
TEST(SdlPlatform, WithoutADisplayOnlyADriverAskedForStarts)
{
	struct SavedVariable {
		const char *name;
		std::optional<std::string> value;
	};
	std::vector<SavedVariable> saved;
	for (const char *name : { "SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY" }) {
		const char *value = std::getenv(name);
		saved.push_back({ name, value != nullptr ? std::optional<std::string>(value) : std::nullopt });
		unsetenv(name);
	}
	{
		test::LogCapture log;
		EXPECT_EQ(CreatePlatform(PlatformKind::Sdl), nullptr);
		EXPECT_EQ(log.Lines().size(), 1u);
		EXPECT_TRUE(log.Contains("no display to open the window on")) << log.Lines().front();
	}
	setenv("SDL_VIDEODRIVER", "offscreen", 1);
	EXPECT_NE(CreatePlatform(PlatformKind::Sdl), nullptr);
	for (const SavedVariable &v : saved)
		if (v.value)
			setenv(v.name, v.value->c_str(), 1);
		else
			unsetenv(v.name);
}

TEST(SdlPlatform, WindowsOpenResizeAndShowFrames)
{
	const auto platform = MakeSdlPlatform();
	ASSERT_NE(platform, nullptr);
	EXPECT_EQ(platform->Kind(), PlatformKind::Sdl);
	Display &display = platform->GetDisplay();
	EXPECT_FALSE(display.IsOpen());
	ASSERT_TRUE(display.Open({}));
	EXPECT_TRUE(display.IsOpen());
	EXPECT_EQ(display.GetScreenSize(), kScreenNormal);
	EXPECT_EQ(display.GetScreenMode(), ScreenMode::Window);
	display.SetTitle("Orvel Online");

	std::vector<std::uint16_t> frame(1024 * 768, 0xF800);
	display.Present(frame.data(), 800, 600, 1600);
	display.SetScreenSize(kScreenLarge);
	EXPECT_EQ(display.GetScreenSize(), kScreenLarge);
	display.Present(frame.data(), 1024, 748, 2048);
	display.SetScreenMode(ScreenMode::FullScreen);
	EXPECT_EQ(display.GetScreenMode(), ScreenMode::FullScreen);
	display.Present(frame.data(), 1024, 748, 2048);
	display.SetScreenMode(ScreenMode::Window);
	EXPECT_GT(display.GetDesktopSize().width, 0);

	ChatWindow &chat = platform->GetChatWindow();
	chat.SetSizeLimits({ 210, 220 }, { 1000, 700 });
	chat.SetBounds({ 0, 0, 100, 100 });
	EXPECT_EQ(chat.GetBounds().width, 210);
	EXPECT_EQ(chat.GetBounds().height, 220);
	chat.Show();
	EXPECT_TRUE(chat.IsVisible());
	chat.Present(frame.data(), 210, 220, 2048);
	chat.Hide();
	EXPECT_FALSE(chat.IsVisible());
	platform->GetLoop().RunPending();
}

#if defined(SDL_VIDEO_DRIVER_X11)
// A block of the window as the X server holds it, row by row, read back by XGetImage.
std::vector<std::uint32_t> ServerBlock(SDL_Window *window, Rect block)
{
	SDL_SysWMinfo info;
	SDL_VERSION(&info.version);
	if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return {};
	void *library = SDL_LoadObject("libX11.so.6");
	if (library == nullptr) return {};
	using Sync = int (*)(::Display *, int);
	using GetImage = XImage *(*)(::Display *, Drawable, int, int, unsigned int, unsigned int, unsigned long, int);
	const auto sync = reinterpret_cast<Sync>(SDL_LoadFunction(library, "XSync"));
	const auto getImage = reinterpret_cast<GetImage>(SDL_LoadFunction(library, "XGetImage"));
	std::vector<std::uint32_t> pixels;
	if (sync != nullptr && getImage != nullptr) {
		sync(info.info.x11.display, 0);
		if (XImage *image = getImage(info.info.x11.display, info.info.x11.window, block.x, block.y,
		        static_cast<unsigned>(block.width), static_cast<unsigned>(block.height), ~0ul, ZPixmap)) {
			for (int y = 0; y < block.height; ++y)
				for (int x = 0; x < block.width; ++x)
					pixels.push_back(static_cast<std::uint32_t>(image->f.get_pixel(image, x, y)));
			image->f.destroy_image(image);
		}
	}
	SDL_UnloadObject(library);
	return pixels;
}

// A pixel of the window as the X server holds it.
std::optional<std::uint32_t> ServerPixelAt(SDL_Window *window, int x, int y)
{
	const std::vector<std::uint32_t> pixel = ServerBlock(window, { x, y, 1, 1 });
	if (pixel.empty()) return std::nullopt;
	return pixel.front();
}

#endif

// The colour the window shows at a point, as 8-bit red, green and blue: the X server's
// pixel on an X display (changed parts may reach it without the window surface), else the
// window surface's.
std::array<std::uint8_t, 3> WindowColourAt(SDL_Window *window, int x, int y)
{
	SDL_Surface *surface = SDL_GetWindowSurface(window);
	if (surface == nullptr || x >= surface->w || y >= surface->h) return {};
	std::uint32_t pixel = 0;
	std::memcpy(&pixel, static_cast<const std::uint8_t *>(surface->pixels) + y * surface->pitch
	        + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
#if defined(SDL_VIDEO_DRIVER_X11)
	if (const std::optional<std::uint32_t> shown = ServerPixelAt(window, x, y)) pixel = *shown;
#endif
	std::array<std::uint8_t, 3> rgb {};
	SDL_GetRGB(pixel, surface->format, &rgb[0], &rgb[1], &rgb[2]);
	return rgb;
}

// Why the window does not show the 800 x 600 picture one to one; empty when it does.
std::string NotOneToOne(SDL_Window *window)
{
	int width = 0;
	int height = 0;
	SDL_GetWindowSize(window, &width, &height);
	if (width == 800 && height == 600) return {};
	return "the window is not one to one: " + std::to_string(width) + " x " + std::to_string(height);
}

TEST(SdlPlatform, TheWindowSurfaceGetsOnlyTheChangedPartsOfAPicture)
{
	if (sdl::ChosenPresentPath() != sdl::PresentPath::Surface) GTEST_SKIP() << "the accelerated renderer is chosen";
	const auto platform = MakeSdlPlatform();
	ASSERT_NE(platform, nullptr);
	auto &display = static_cast<sdl::SdlDisplay &>(platform->GetDisplay());
	ASSERT_TRUE(display.Open({}));
	platform->GetLoop().RunPending();
	SDL_Window *window = SDL_GetWindowFromID(display.WindowNumber());
	ASSERT_NE(window, nullptr);
	if (const std::string why = NotOneToOne(window); !why.empty()) GTEST_SKIP() << why;

	std::vector<std::uint16_t> frame(800 * 600, 0x001F); // blue
	display.Present(frame.data(), 800, 600, 1600);
	EXPECT_EQ(display.Host().LastUpdate().size(), 1u) << "the first picture: all of it";
	EXPECT_EQ(WindowColourAt(window, 400, 300), (std::array<std::uint8_t, 3> { 0, 0, 255 }));

	display.Present(frame.data(), 800, 600, 1600);
	EXPECT_TRUE(display.Host().LastUpdate().empty()) << "an unchanged picture costs nothing";
	display.PresentUnchanged(frame.data(), 800, 600, 1600);
	EXPECT_TRUE(display.Host().LastUpdate().empty());

	frame[static_cast<std::size_t>(100 * 800 + 700)] = 0xF800; // one red pixel
	display.Present(frame.data(), 800, 600, 1600);
	ASSERT_EQ(display.Host().LastUpdate().size(), 1u);
	const SDL_Rect part = display.Host().LastUpdate().front();
	EXPECT_EQ(part.x, 700);
	EXPECT_EQ(part.w, 1);
	EXPECT_LE(part.y, 100);
	EXPECT_GT(part.y + part.h, 100);
	EXPECT_EQ(WindowColourAt(window, 700, 100), (std::array<std::uint8_t, 3> { 255, 0, 0 }));
	EXPECT_EQ(WindowColourAt(window, 699, 100), (std::array<std::uint8_t, 3> { 0, 0, 255 }));

	display.DropTexture(); // as after a lost device: the next picture is drawn whole
	display.Present(frame.data(), 800, 600, 1600);
	EXPECT_EQ(display.Host().LastUpdate().size(), 1u);
	EXPECT_EQ(display.Host().LastUpdate().front().w, 800);
}

TEST(SdlPlatform, APictureWithKnownChangedPartsUpdatesOnlyThose)
{
	if (sdl::ChosenPresentPath() != sdl::PresentPath::Surface) GTEST_SKIP() << "the accelerated renderer is chosen";
	const auto platform = MakeSdlPlatform();
	ASSERT_NE(platform, nullptr);
	auto &display = static_cast<sdl::SdlDisplay &>(platform->GetDisplay());
	ASSERT_TRUE(display.Open({}));
	platform->GetLoop().RunPending();
	SDL_Window *window = SDL_GetWindowFromID(display.WindowNumber());
	ASSERT_NE(window, nullptr);
	if (const std::string why = NotOneToOne(window); !why.empty()) GTEST_SKIP() << why;

	std::vector<std::uint16_t> frame(800 * 600, 0x001F); // blue
	const Rect part { 32, 16, 16, 16 };
	// Nothing shown yet: the parts are not enough, all of it is drawn.
	display.PresentChanged(frame.data(), 800, 600, 1600, std::span<const Rect>(&part, 1));
	ASSERT_EQ(display.Host().LastUpdate().size(), 1u);
	EXPECT_EQ(display.Host().LastUpdate().front().w, 800);

	frame[static_cast<std::size_t>(20 * 800 + 40)] = 0xF800; // inside the part
	display.PresentChanged(frame.data(), 800, 600, 1600, std::span<const Rect>(&part, 1));
	ASSERT_EQ(display.Host().LastUpdate().size(), 1u);
	const SDL_Rect shown = display.Host().LastUpdate().front();
	EXPECT_EQ((std::array<int, 4> { shown.x, shown.y, shown.w, shown.h }), (std::array<int, 4> { 32, 16, 16, 16 }));
	EXPECT_EQ(WindowColourAt(window, 40, 20), (std::array<std::uint8_t, 3> { 255, 0, 0 }));
	// The kept picture took the part: the same picture compared again is unchanged.
	display.Present(frame.data(), 800, 600, 1600);
	EXPECT_TRUE(display.Host().LastUpdate().empty());
}

TEST(SdlPlatform, TickRunsFramesWhileTheLoopMostlySleeps)
{
	const auto platform = MakeSdlPlatform();
	ASSERT_NE(platform, nullptr);
	ASSERT_TRUE(platform->GetDisplay().Open({}));
	MainLoop &loop = platform->GetLoop();
	const std::vector<std::uint16_t> still(800 * 600, 0x1234);
	int frames = 0;
	loop.SetHandler(kMsgTick, [&](std::uintptr_t, std::intptr_t) {
		platform->GetDisplay().Present(still.data(), 800, 600, 1600);
		if (++frames == 20) loop.Quit(7);
	});
	loop.SetReady(true);
	const double cpuBefore = CpuSeconds();
	const auto wallBefore = std::chrono::steady_clock::now();
	loop.StartTick();
	EXPECT_EQ(loop.Run(), 7);
	loop.StopTick();
	const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
	const double cpu = CpuSeconds() - cpuBefore;
	EXPECT_EQ(frames, 20);
	EXPECT_GE(wall, 0.5) << "20 ticks of 30 ms";
	// A spinning loop would take a whole core; a still screen stays far below this bound.
	EXPECT_LT(cpu / wall, 0.15) << "cpu " << cpu << " s over " << wall << " s";
}

TEST(SdlPlatform, EventHooksSeeSdlEventsFirst)
{
	const auto platform = MakeSdlPlatform();
	ASSERT_NE(platform, nullptr);
	int seen = 0;
	const auto hook = sdl::AddSdlEventHook([&](const void *event) {
		EXPECT_NE(event, nullptr);
		++seen;
		return false;
	});
	ASSERT_TRUE(platform->GetDisplay().Open({})); // a new window sends window events
	platform->GetLoop().RunPending();
	EXPECT_GT(seen, 0);
	sdl::RemoveSdlEventHook(hook);
	seen = 0;
	platform->GetChatWindow().Show();
	platform->GetLoop().RunPending();
	EXPECT_EQ(seen, 0);
}

TEST(SdlPlatform, OnAnXDisplayTheWaitEndsForInputAndForWakeUps)
{
	const auto platform = MakeSdlPlatform();
	ASSERT_NE(platform, nullptr);
	if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") != 0) GTEST_SKIP() << "needs an X display";
	ASSERT_TRUE(platform->GetDisplay().Open({}));
	MainLoop &loop = platform->GetLoop();
	for (int i = 0; i < 20; ++i)
		loop.RunOnce(20); // the window's first events
	using Clock = std::chrono::steady_clock;
	auto waited = [&](auto &&done) {
		const auto start = Clock::now();
		while (!done() && Clock::now() - start < std::chrono::seconds(3))
			loop.RunOnce(1000);
		return Clock::now() - start;
	};

	// Another thread's message ends a long wait at once.
	bool handled = false;
	loop.SetHandler(0x8100, [&](std::uintptr_t, std::intptr_t) { handled = true; });
	std::thread poster([&loop] {
		std::this_thread::sleep_for(std::chrono::milliseconds(50));
		loop.PostMessage(0x8100);
	});
	EXPECT_LT(waited([&] { return handled; }), std::chrono::milliseconds(500));
	poster.join();
	EXPECT_TRUE(handled);

	// Pointer motion from the X server does too.
	auto &display = static_cast<sdl::SdlDisplay &>(platform->GetDisplay());
	SDL_Window *window = SDL_GetWindowFromID(display.WindowNumber());
	ASSERT_NE(window, nullptr);
	const Point before = platform->GetInput().MousePosition(WindowId::Main);
	int width = 0;
	int height = 0;
	SDL_GetWindowSize(window, &width, &height);
	SDL_WarpMouseInWindow(window, before.x < 100 ? width - 10 : 10, height / 2);
	EXPECT_LT(waited([&] { return !(platform->GetInput().MousePosition(WindowId::Main) == before); }),
	    std::chrono::milliseconds(500));
	EXPECT_FALSE(platform->GetInput().MousePosition(WindowId::Main) == before);

	// And when a present of a small part follows the request, the part going out on the
	// connection without reading it.
	std::vector<std::uint16_t> frame(800 * 600, 0x001F);
	display.Present(frame.data(), 800, 600, 1600);
	const Point moved = platform->GetInput().MousePosition(WindowId::Main);
	SDL_WarpMouseInWindow(window, moved.x < 100 ? width - 10 : 10, height / 2 + 20);
	frame[20 * 800 + 40] = 0xF800;
	const Rect part { 32, 16, 16, 16 };
	display.PresentChanged(frame.data(), 800, 600, 1600, std::span<const Rect>(&part, 1));
	EXPECT_LT(waited([&] { return !(platform->GetInput().MousePosition(WindowId::Main) == moved); }),
	    std::chrono::milliseconds(500));
	EXPECT_FALSE(platform->GetInput().MousePosition(WindowId::Main) == moved);
}

#if defined(SDL_VIDEO_DRIVER_X11)

// The main window open on an X display, showing the picture one to one in 32-bit pixels
// through its window surface; the test is skipped where it cannot.
class SdlPlatformOnX : public ::testing::Test {
protected:
	void SetUp() override
	{
		platform = MakeSdlPlatform();
		ASSERT_NE(platform, nullptr);
		if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") != 0) GTEST_SKIP() << "needs an X display";
		if (sdl::ChosenPresentPath() != sdl::PresentPath::Surface) GTEST_SKIP() << "the accelerated renderer is chosen";
		display = &static_cast<sdl::SdlDisplay &>(platform->GetDisplay());
		ASSERT_TRUE(display->Open({}));
		for (int i = 0; i < 20; ++i)
			platform->GetLoop().RunOnce(20); // the window's first events
		window = SDL_GetWindowFromID(display->WindowNumber());
		ASSERT_NE(window, nullptr);
		if (const std::string why = NotOneToOne(window); !why.empty()) GTEST_SKIP() << why;
		if (SDL_GetWindowSurface(window)->format->BytesPerPixel != 4) GTEST_SKIP() << "not a 32-bit window";
	}
	std::unique_ptr<Platform> platform;
	sdl::SdlDisplay *display = nullptr;
	SDL_Window *window = nullptr;
};

// Changed parts converted straight into what the server reads, through the shared segment
// or in the requests, give the server every one of the 65,536 colours exactly as SDL's own
// conversion and update of the whole picture does.
TEST_F(SdlPlatformOnX, ConvertedPartsMatchSdlsConversion)
{
	// Every value once in a 256 x 256 block at (300, 200), over grey.
	constexpr Rect block { 300, 200, 256, 256 };
	std::vector<std::uint16_t> colours(800 * 600, 0x8410);
	for (int v = 0; v < 65536; ++v)
		colours[static_cast<std::size_t>((block.y + v / 256) * 800 + block.x + v % 256)] = static_cast<std::uint16_t>(v);
	const std::vector<std::uint16_t> blank(800 * 600, 0x8410);
	display->Present(colours.data(), 800, 600, 1600);
	const std::vector<std::uint32_t> sdls = ServerBlock(window, block);
	ASSERT_EQ(sdls.size(), 65536u);

	struct Case {
		const char *what;
		int stripWidth, stripHeight; // the block presented in strips of this size, one present each
		int perPresent; // strips a present
		int rounds; // the block presented so many times over
	};
	const Case cases[] = {
		{ "the block whole, through the segment", 256, 256, 1, 1 },
		{ "odd strips, several a present, through the segment", 37, 256, 7, 1 },
		{ "small strips, in the requests", 16, 128, 1, 1 },
		{ "the block twenty times, round the segment's ring", 256, 256, 1, 20 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		display->Present(blank.data(), 800, 600, 1600);
		ASSERT_NE(ServerBlock(window, block), sdls);
		std::vector<Rect> strips;
		for (int y = 0; y < block.height; y += c.stripHeight)
			for (int x = 0; x < block.width; x += c.stripWidth)
				strips.push_back({ block.x + x, block.y + y, std::min(c.stripWidth, block.width - x),
				    std::min(c.stripHeight, block.height - y) });
		std::vector<std::uint16_t> frame = blank;
		for (int round = 0; round < c.rounds; ++round) {
			for (std::size_t i = 0; i < strips.size(); i += static_cast<std::size_t>(c.perPresent)) {
				const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(c.perPresent), strips.size() - i);
				for (std::size_t k = i; k < i + n; ++k)
					for (int y = strips[k].y; y < strips[k].y + strips[k].height; ++y)
						for (int x = strips[k].x; x < strips[k].x + strips[k].width; ++x)
							frame[static_cast<std::size_t>(y * 800 + x)] = colours[static_cast<std::size_t>(y * 800 + x)];
				display->PresentChanged(frame.data(), 800, 600, 1600, std::span<const Rect>(strips.data() + i, n));
				EXPECT_EQ(display->Host().LastUpdate().size(), n);
			}
		}
		EXPECT_EQ(ServerBlock(window, block), sdls);
	}
}

// Small changed parts sent to the window in the request reach the X server's window
// with the pixels SDL's own update would give.
TEST_F(SdlPlatformOnX, SmallChangedPartsReachTheServersWindow)
{
	// Blue, and a red column drawn whole by SDL: the server's red and blue to compare with.
	std::vector<std::uint16_t> frame(800 * 600, 0x001F);
	for (int y = 0; y < 600; ++y)
		frame[static_cast<std::size_t>(y * 800 + 790)] = 0xF800;
	display->Present(frame.data(), 800, 600, 1600);
	const std::optional<std::uint32_t> red = ServerPixelAt(window, 790, 20);
	const std::optional<std::uint32_t> blue = ServerPixelAt(window, 40, 20);
	ASSERT_TRUE(red && blue);
	ASSERT_NE(*red, *blue);

	struct Case {
		const char *what;
		Rect part;
		int x, y; // the changed pixel, inside the part
	};
	const Case cases[] = {
		{ "a small part, sent in the request", { 32, 16, 16, 16 }, 40, 20 },
		{ "a large part, through SDL's update", { 0, 100, 800, 300 }, 500, 300 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		frame[static_cast<std::size_t>(c.y * 800 + c.x)] = 0xF800;
		display->PresentChanged(frame.data(), 800, 600, 1600, std::span<const Rect>(&c.part, 1));
		ASSERT_EQ(display->Host().LastUpdate().size(), 1u);
		EXPECT_EQ(ServerPixelAt(window, c.x, c.y), red);
		EXPECT_EQ(ServerPixelAt(window, c.x - 1, c.y), blue) << "the rest of the part as it was";
	}
}

#endif

} // namespace
} // namespace orvel::platform
