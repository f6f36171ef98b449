// The SDL platform on SDL's dummy video driver: windows open and show frames, the tick
// runs frames without keeping a core busy, other SDL code sees the events first.
#include "platform/Platform.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "platform/sdl/Loop.h"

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
		if (++frames == 20)
			loop.Quit(7);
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

} // namespace
} // namespace orvel::platform
