// Command line, frame loop and the placeholder client (platform layer).
#include "platform/PlatformRun.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "base/Log.h"
#include "platform/DisplayBmp.h"
#include "platform/Headless.h"

namespace orvel::platform {

namespace {

// The number must fill the whole text. from_chars takes no sign or leading blank for an unsigned
// type and reports overflow, and the end check refuses trailing characters, so "12x", "-3" and
// "4294967296" all give nothing, as does 0.
std::optional<std::uint32_t> ParseFrameCount(std::string_view text)
{
	std::uint32_t value = 0;
	const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
	if (ec != std::errc() || end != text.data() + text.size() || value == 0)
		return std::nullopt;
	return value;
}

// Packs 8-bit channels into 5, 6 and 5 bits by dropping the low bits: (232, 160, 48) becomes 29,
// 40 and 6, which is 0xED06.
constexpr std::uint16_t PlaceholderRgb565(unsigned r, unsigned g, unsigned b)
{
	return static_cast<std::uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

} // namespace

ClientOptions ParseClientOptions(int argc, const char *const *argv, const char *headlessFramesEnv)
{
	ClientOptions options;
	bool forceSdl = false;
	bool headless = false;
	for (int i = 1; i < argc; ++i) {
		const std::string_view arg = argv[i];
		const bool hasValue = i + 1 < argc;
		if (arg == "--frames") {
			// The next argument is taken whatever it looks like, so "--frames --headless" reads
			// "--headless" as the number and is refused.
			options.frames = hasValue ? ParseFrameCount(argv[++i]) : std::nullopt;
			if (!options.frames)
				options.error = "--frames needs a positive number";
		} else if (arg == "--screenshot") {
			if (hasValue)
				options.screenshot = argv[++i];
			else
				options.error = "--screenshot needs a file name";
		} else if (arg == "--script" || arg == "--dump-dir" || arg == "--frame-times") {
			if (!hasValue) {
				options.error = std::string(arg) + " needs a file name";
				// Skips the assignment below, which would step past the last argument. Parsing
				// goes on after an error, and a later error replaces the text of an earlier one.
				continue;
			}
			(arg == "--script" ? options.script : arg == "--dump-dir" ? options.dumpDir : options.frameTimes) = argv[++i];
			headless = headless || arg == "--script";
		} else if (arg == "--no-frame-check") {
			options.frameCheck = false;
		} else if (arg == "--headless") {
			headless = true;
		} else if (arg == "--sdl") {
			forceSdl = true;
		} else {
			options.rest.emplace_back(arg);
		}
	}
	// An empty variable counts as unset. The command line's count wins, as the variable is read
	// only while frames is still empty.
	if (!options.frames && headlessFramesEnv != nullptr && *headlessFramesEnv != '\0') {
		options.frames = ParseFrameCount(headlessFramesEnv);
		if (!options.frames)
			options.error = "ORVEL_HEADLESS_FRAMES needs a positive number";
	}
	// A frame count from either source implies a headless run, and "--sdl" lifts only that
	// implication: "--headless" or "--script" still wins over it.
	if (headless || (options.frames && !forceSdl))
		options.kind = PlatformKind::Headless;
	return options;
}

int RunClientLoop(Platform &platform, const ClientOptions &options, std::function<void()> frame)
{
	MainLoop &loop = platform.GetLoop();
	std::uint32_t framesRun = 0;
	// The handler holds references to this call's locals and parameters, so it must be removed
	// again before the function returns.
	loop.SetHandler(kMsgTick, [&](std::uintptr_t, std::intptr_t) {
		frame();
		++framesRun;
		// Counted after the frame has run, so with a count of 3 the third frame is complete when
		// the loop is told to quit.
		if (options.frames && framesRun >= *options.frames)
			loop.Quit(0);
	});
	loop.SetReady(true);
	int exitCode = 0;
	if (platform.Kind() == PlatformKind::Headless) {
		auto &headless = static_cast<HeadlessPlatform &>(platform);
		// Without a count a headless run lasts one frame, as it has no window whose closing could
		// end it. The exit code stays 0 on this path.
		headless.RunFrames(options.frames.value_or(1));
	} else {
		loop.StartTick();
		exitCode = loop.Run();
		loop.StopTick();
	}
	loop.SetReady(false);
	loop.SetHandler(kMsgTick, nullptr);
	return exitCode;
}

void DrawPlaceholderFrame(std::span<std::uint16_t> pixels, Size size, std::uint32_t frameNumber)
{
	// Refuses an empty size or too small a buffer, since the fills below do no bounds checks. The
	// product is taken in size_t so that it is not computed in int.
	if (size.width <= 0 || size.height <= 0 || pixels.size() < static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height))
		return;
	constexpr std::uint16_t kBackground = PlaceholderRgb565(16, 20, 32);
	constexpr std::uint16_t kBar = PlaceholderRgb565(232, 160, 48);
	std::fill(pixels.begin(), pixels.begin() + size.width * size.height, kBackground);
	const int barWidth = std::max(size.width / 8, 1);
	const int barHeight = std::max(size.height / 50, 1);
	// The bar's left edge runs from 0 to travel. A screen one pixel wide leaves no travel, and the
	// test below then avoids a modulo by zero.
	const int travel = size.width - barWidth;
	// Back and forth across the screen, 4 pixels a frame.
	const int step = travel > 0 ? static_cast<int>((frameNumber * 4u) % static_cast<std::uint32_t>(2 * travel)) : 0;
	// Folds the second half of the cycle back. At 800x600 the bar is 100 wide and travel is 700;
	// frame 200 gives step 800, so left is 1400 - 800 = 600, on the way back.
	const int left = step <= travel ? step : 2 * travel - step;
	const int top = (size.height - barHeight) / 2;
	for (int y = top; y < top + barHeight; ++y)
		std::fill_n(pixels.begin() + y * size.width + left, barWidth, kBar);
}

int RunPlaceholderClient(Platform &platform, const ClientOptions &options)
{
	Display &display = platform.GetDisplay();
	DisplayOptions displayOptions;
	displayOptions.title = "Orvel Online";
	displayOptions.mode = ScreenMode::Window;
	if (!display.Open(displayOptions)) {
		base::LogError("the main window could not be opened");
		return 1;
	}
	// Read once, after the window is open. The buffer, the drawing and the row pitch of width * 2
	// bytes all rest on this one size for the whole run.
	const Size size = display.GetScreenSize();
	std::vector<std::uint16_t> backBuffer(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height));
	std::uint32_t frameNumber = 0;
	const int exitCode = RunClientLoop(platform, options, [&] {
		DrawPlaceholderFrame(backBuffer, size, frameNumber++);
		display.Present(backBuffer.data(), size.width, size.height, size.width * 2);
	});
	// With no frame drawn the buffer still holds only its initial zeros, so nothing is saved.
	if (!options.screenshot.empty() && frameNumber > 0) {
		if (!WriteBmpFile(options.screenshot, { backBuffer.data(), size.width, size.height, size.width * 2 })) {
			base::LogError("could not write " + options.screenshot);
			// A failed save turns a clean exit into 1 but doesn't hide an exit code the loop
			// already set.
			return exitCode == 0 ? 1 : exitCode;
		}
	}
	return exitCode;
}

} // namespace orvel::platform
