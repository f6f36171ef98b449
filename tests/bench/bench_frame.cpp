// Costs a player pays beside drawing the frame: bringing an 800 x 600 picture to the main
// window, through the window surface (changed rectangles only) and through SDL's
// accelerated renderer (the whole texture every changed frame). Run it on the display to
// measure: under Xvfb `SDL_VIDEODRIVER=x11`, which is where the renderer falls back to a
// software rasteriser; on SDL's dummy driver it measures the conversion only.
#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench/BenchSkip.h"
#include "platform/sdl/Display.h"

// Under the test build's sanitizers the process would end failing on what SDL's video
// start-up leaves in the system libraries it loads (D-Bus, the X and Wayland clients); a
// benchmark checks no leaks, and the client it runs is a process of its own.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BENCH_FRAME_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(BENCH_FRAME_ASAN)
extern "C" const char *__asan_default_options() { return "detect_leaks=0"; }
#endif

namespace {

using orvel::platform::sdl::PresentPath;
using orvel::platform::sdl::SdlWindowHost;

constexpr int kWidth = 800, kHeight = 600;

// What changes between two frames.
enum class Scene : std::int64_t {
	Still,  // nothing: a standing screen
	Cursor, // one 32 x 32 block, as a blinking caret or a button's light
	Snow,   // 300 flakes of 2 x 2 moving down over the whole screen
	Whole,  // every pixel, as a scrolling map
};

void Change(std::vector<std::uint16_t> &frame, Scene scene, int n)
{
	switch (scene) {
	case Scene::Still:
		break;
	case Scene::Cursor:
		for (int y = 300; y < 332; ++y)
			for (int x = 400; x < 432; ++x)
				frame[static_cast<std::size_t>(y * kWidth + x)] = static_cast<std::uint16_t>(n * 2654435761u >> 16);
		break;
	case Scene::Snow:
		std::fill(frame.begin(), frame.end(), std::uint16_t { 0x4208 });
		for (int flake = 0; flake < 300; ++flake) {
			const int x = (flake * 167) % (kWidth - 2);
			const int y = (flake * 97 + n * 3) % (kHeight - 2);
			for (int dy = 0; dy < 2; ++dy)
				for (int dx = 0; dx < 2; ++dx)
					frame[static_cast<std::size_t>((y + dy) * kWidth + x + dx)] = 0xFFFF;
		}
		break;
	case Scene::Whole:
		for (std::size_t i = 0; i < frame.size(); ++i)
			frame[i] = static_cast<std::uint16_t>(i + static_cast<std::size_t>(n) * 7);
		break;
	}
}

// SDL's video and one window for each path, made once for the process: started and shut
// down again for every run (the library runs each case several times, and each repetition),
// SDL's start-up failed on the runs after the first. A start that failed stays failed, so
// every run of the process skips for the same reason.
struct PresentWindows {
	std::string error;
	SdlWindowHost hosts[2];
	std::string windowError[2];

	PresentWindows()
	{
		if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) error = SDL_GetError();
	}
	~PresentWindows()
	{
		for (SdlWindowHost &host : hosts)
			host.Destroy();
		if (error.empty()) SDL_QuitSubSystem(SDL_INIT_VIDEO);
	}
	// The window of a path, made on its first use; nullptr (and why) when it cannot be.
	SdlWindowHost *For(PresentPath path, const char *&why)
	{
		const int i = path == PresentPath::Accelerated ? 1 : 0;
		if (!error.empty()) {
			why = error.c_str();
			return nullptr;
		}
		if (!hosts[i].Exists() && windowError[i].empty()
		    && !hosts[i].Create("bench_frame", { 0, 0, kWidth, kHeight }, 0, path))
			windowError[i] = std::string("no window: ") + SDL_GetError();
		if (!windowError[i].empty()) {
			why = windowError[i].c_str();
			return nullptr;
		}
		return &hosts[i];
	}
};

void BM_Present(benchmark::State &state)
{
	const auto path = static_cast<PresentPath>(state.range(0));
	const auto scene = static_cast<Scene>(state.range(1));
	static PresentWindows windows;
	const char *why = nullptr;
	SdlWindowHost *host = windows.For(path, why);
	if (host == nullptr) {
		orvel::bench::SkipRun(state, why);
		return;
	}
	std::vector<std::uint16_t> frame(kWidth * kHeight, 0x4208);
	// The first picture of a run is the whole one, whatever the last run left on screen.
	host->MarkStale();
	host->Show(frame.data(), kWidth, kHeight, kWidth * 2, true);
	int n = 0;
	for (auto _ : state) {
		Change(frame, scene, ++n);
		host->Show(frame.data(), kWidth, kHeight, kWidth * 2, true);
		SDL_PumpEvents();
	}
}
BENCHMARK(BM_Present)
    ->ArgNames({ "accelerated", "scene" })
    ->ArgsProduct({ { static_cast<std::int64_t>(PresentPath::Surface), static_cast<std::int64_t>(PresentPath::Accelerated) },
        { static_cast<std::int64_t>(Scene::Still), static_cast<std::int64_t>(Scene::Cursor),
            static_cast<std::int64_t>(Scene::Snow), static_cast<std::int64_t>(Scene::Whole) } })
    ->Unit(benchmark::kMicrosecond);

} // namespace
