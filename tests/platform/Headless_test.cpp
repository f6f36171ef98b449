// The headless back end: the frame driver on the fake clock, scripted input through the
// scaled window, saved pictures, the placeholder client and its command line.
#include "platform/Headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ByteReader.h"
#include "platform/AppState.h"
#include "platform/DisplayBmp.h"
#include "platform/PlatformRun.h"
#include "support/TempDir.h"

namespace orvel::platform {
namespace {

TEST(HeadlessFrames, FramesRunOnTheFakeClockOnlyOnceReady)
{
	// A pass moves the clock by 30 ms whether or not a frame runs. Three passes before the ready
	// flag take it from 5000 to 5090 without a tick; the next three tick at 5120, 5150 and 5180.
	HeadlessPlatform p(5000);
	std::vector<std::uint32_t> frameTimes;
	p.GetLoop().SetHandler(kMsgTick, [&](std::uintptr_t, std::intptr_t) { frameTimes.push_back(TickCount()); });

	EXPECT_EQ(p.RunFrames(3), 0u) << "no frame before the ready flag";
	EXPECT_EQ(TickCount(), 5090u) << "the fake clock is the program's clock";
	p.GetLoop().SetReady(true);
	EXPECT_EQ(p.RunFrames(3), 3u);
	EXPECT_EQ(frameTimes, (std::vector<std::uint32_t> { 5120, 5150, 5180 }));
}

TEST(HeadlessFrames, AWaitInsideAFrameIsADelayedCallbackNotASleep)
{
	HeadlessPlatform p;
	MainLoop &loop = p.GetLoop();
	std::vector<std::string> log;
	int frame = 0;
	loop.SetHandler(kMsgTick, [&](std::uintptr_t, std::intptr_t) {
		++frame;
		// Only the first frame posts the wait; a post from the second, at 60, would be due at 110
		// and add another entry at 120. The callback reads frame by reference when it runs, so
		// "after frame 3" also shows that the tick at 90 came before it.
		if (frame == 1)
			loop.PostDelayed(50, [&] { log.push_back("at " + std::to_string(TickCount()) + " after frame " + std::to_string(frame)); });
	});
	loop.SetReady(true);
	p.RunFrames(4); // passes at 30, 60, 90, 120 ms; the wait posted at 30 ends at 80
	EXPECT_EQ(log, (std::vector<std::string> { "at 90 after frame 3" }));
	p.AdvanceTime(1000);
	EXPECT_EQ(frame, 4) << "time alone runs no frame";
}

TEST(HeadlessInput, ScriptedPointerIsScaledLikeTheRealWindow)
{
	HeadlessPlatform p;
	p.Screen().Open({});
	// The height limits the scale: 900 / 600 = 1.5 against 1600 / 800 = 2. The picture is then
	// 1200 wide, with a bar of 200 on either side.
	p.Screen().SetWindowSize({ 1600, 900 }); // picture at x 200..1399, scale 1.5
	std::vector<InputEvent> got;
	p.GetInput().SetHandler([&](const InputEvent &e) { got.push_back(e); });

	// The window point maps to ((800 - 200) / 1.5, 450 / 1.5) = (400, 300). The next click, at x
	// 100, lies left of the picture and is clamped to x 0.
	p.ClickMouse(MouseButton::Left, { 800, 450 });
	p.ClickMouse(MouseButton::Left, { 100, 450 }); // on the black bar
	EXPECT_TRUE(got.empty()) << "input arrives with the loop's next pass";
	p.GetLoop().RunPending();
	// Each press at a new place waits for a frame drawn with the pointer there.
	p.GetInput().FrameDone();
	// Two calls are needed because the clicks are at two places and one drawn frame releases only
	// the first.
	p.GetInput().FrameDone();

	using K = InputKind;
	std::vector<K> kinds;
	for (const InputEvent &e : got)
		kinds.push_back(e.kind);
	// The press on the bar still gives a down and an up, but no Click between them.
	EXPECT_EQ(kinds, (std::vector<K> { K::MouseMove, K::MouseDown, K::Click, K::MouseUp, K::MouseMove, K::MouseDown, K::MouseUp }));
	EXPECT_EQ(Point(got[1].x, got[1].y), Point(400, 300));
	EXPECT_EQ(Point(got[5].x, got[5].y), Point(0, 300));
}

TEST(HeadlessInput, KeysTextAndFocus)
{
	HeadlessPlatform p;
	std::string chars;
	p.GetInput().SetHandler([&](const InputEvent &e) {
		if (e.kind == InputKind::Char)
			chars.push_back(static_cast<char>(e.ch));
	});
	// PressKey leaves the key held, while TapKey also lets it go, so the arrow is still down after
	// the loop's pass.
	p.PressKey(VK_LEFT);
	p.TypeText("\xE4\xB8\xAD");
	p.TapKey(VK_RETURN);
	p.GetLoop().RunPending();
	EXPECT_TRUE(p.GetInput().IsKeyDown(VK_LEFT));
	// The three UTF-8 bytes of one character arrive as two Big5 bytes, followed by Enter's 0x0D.
	// The arrow key adds no character.
	EXPECT_EQ(chars, "\xA4\xA4\x0D");

	// A focus change is queued like other input, so its effect is checked after RunPending().
	p.SetFocus(false);
	p.GetLoop().RunPending();
	EXPECT_FALSE(p.GetInput().IsKeyDown(VK_LEFT)) << "keys read as released without the focus";
	EXPECT_FALSE(IsAppActive());
	p.SetFocus(true);
	p.GetLoop().RunPending();
	EXPECT_TRUE(IsAppActive());
}

TEST(HeadlessWindows, MinimisedWindowShowsNothingAndCloseButtonsAct)
{
	HeadlessPlatform p;
	HeadlessDisplay &screen = p.Screen();
	screen.Open({});
	const std::vector<std::uint16_t> pixels(800 * 600, 0x1234);
	screen.SetMinimised(true);
	EXPECT_TRUE(IsAppMinimised());
	// The last argument is the pitch in bytes: 800 pixels of 2 bytes make 1600. A picture
	// presented while minimised is not kept, so HasFrame() stays false until the window is
	// restored.
	screen.Present(pixels.data(), 800, 600, 1600);
	EXPECT_FALSE(screen.Frames().HasFrame());
	screen.SetMinimised(false);
	screen.Present(pixels.data(), 800, 600, 1600);
	EXPECT_EQ(screen.Frames().PixelAt(799, 599), 0x1234);

	ChatWindow &chat = p.GetChatWindow();
	chat.SetSizeLimits({ 210, 220 }, { 1000, 700 });
	chat.SetBounds({ 800, 0, 100, 900 });
	// The size is held within the limits and the position is left alone: width 100 is raised to
	// 210 and height 900 cut to 700.
	EXPECT_EQ(chat.GetBounds(), Rect(800, 0, 210, 700));
	chat.Show();
	p.Chat().PressClose();
	EXPECT_FALSE(chat.IsVisible()) << "without a handler the close button hides it";

	// Closing the main window asks the loop to quit, and the request is seen after the loop's next
	// pass.
	p.PressClose();
	p.GetLoop().RunPending();
	EXPECT_TRUE(p.GetLoop().QuitRequested());
}

TEST(SavedPicture, TwentyFourBitBitmapBottomUpWithPaddedRows)
{
	// 3 x 2 pixels in a buffer with a wider pitch; rows of 9 bytes pad to 12.
	const std::uint16_t buffer[2][4] = { { 0xF800, 0x07E0, 0x001F, 0xAAAA }, { 0xFFFF, 0x0841, 0x0000, 0xAAAA } };
	// The pitch of 8 bytes spans four pixels, though only three belong to the picture. The 0xAAAA
	// at the end of a row must therefore not reach the file.
	const std::string bmp = EncodeBmp24({ &buffer[0][0], 3, 2, 8 });
	// The headers take 54 bytes, and two rows of 12 follow.
	ASSERT_EQ(bmp.size(), 54u + 24u);
	base::ByteReader r(bmp);
	EXPECT_EQ(r.ReadU8(), 'B');
	EXPECT_EQ(r.ReadU8(), 'M');
	EXPECT_EQ(r.ReadU32(), 78u);
	r.Skip(4);
	EXPECT_EQ(r.ReadU32(), 54u);
	EXPECT_EQ(r.ReadU32(), 40u);
	EXPECT_EQ(r.ReadI32(), 3);
	// A positive height in this header means that rows are stored from the bottom up.
	EXPECT_EQ(r.ReadI32(), 2);
	EXPECT_EQ(r.ReadU16(), 1u);
	EXPECT_EQ(r.ReadU16(), 24u);
	// First stored row is the bottom one: white, (8, 8, 8), black, then padding; blue-green-red order.
	const std::string bottom = bmp.substr(54, 12), top = bmp.substr(66, 12);
	// The length is given because the literal holds zero bytes, which would end it early. 0x0841
	// has red 1 and blue 1 of five bits and green 2 of six, which widen to 8, 8, 8.
	EXPECT_EQ(bottom, std::string("\xFF\xFF\xFF\x08\x08\x08\x00\x00\x00\x00\x00\x00", 12));
	EXPECT_EQ(top, std::string("\x00\x00\xFF\x00\xFF\x00\xFF\x00\x00\x00\x00\x00", 12));

	// Three pixels need 6 bytes, so a pitch of 4 would make the rows overlap; the encoder answers
	// with an empty string.
	EXPECT_TRUE(EncodeBmp24({ &buffer[0][0], 3, 2, 4 }).empty()) << "a pitch shorter than a row is refused";
	EXPECT_TRUE(EncodeBmp24({}).empty());
}

TEST(PlaceholderClient, RunsFramesHeadlessAndSavesTheLastOne)
{
	test::TempDir dir;
	const std::filesystem::path shot = dir.Path() / "shot.bmp";
	HeadlessPlatform p;
	ClientOptions options;
	options.kind = PlatformKind::Headless;
	options.frames = 5;
	options.screenshot = shot.string();
	EXPECT_EQ(RunPlaceholderClient(p, options), 0);
	EXPECT_EQ(p.Screen().Title(), "Orvel Online");
	// One picture is presented for each of the five ticks.
	EXPECT_EQ(p.Screen().Frames().PresentCount(), 5);
	EXPECT_EQ(p.GetLoop().TicksDone(), 5u);

	const std::string saved = dir.Read("shot.bmp");
	const FrameView last = p.Screen().Frames().View();
	// Encoding the frame still held by the display must give the saved bytes exactly.
	EXPECT_EQ(saved, EncodeBmp24(last)) << "the file holds the last presented frame";

	// The bar moves: two frame numbers give different pictures.
	std::vector<std::uint16_t> a(800 * 600), b(800 * 600);
	DrawPlaceholderFrame(a, { 800, 600 }, 0);
	DrawPlaceholderFrame(b, { 800, 600 }, 10);
	EXPECT_NE(a, b);
}

TEST(ClientOptionsParsing, CommandLineAndEnvironment)
{
	struct Case {
		const char *name;
		std::vector<const char *> args;
		const char *env;
		PlatformKind kind;
		// An empty optional means that no frame count was given, which differs from a count; 0
		// itself is refused as an error.
		std::optional<std::uint32_t> frames;
		std::string screenshot;
		std::vector<std::string> rest;
		bool error;
	};
	// A frame count, from the command line or the environment, picks headless unless --sdl is
	// given as well. Plain numbers that follow no option go to rest in their order, even when
	// options stand between them.
	const Case cases[] = {
		{ "nothing: the real windows", {}, nullptr, PlatformKind::Sdl, std::nullopt, "", {}, false },
		{ "frames run headless", { "--frames", "12", "--screenshot", "a.bmp" }, nullptr, PlatformKind::Headless, 12u, "a.bmp", {}, false },
		{ "frames in real windows", { "--sdl", "--frames", "3" }, nullptr, PlatformKind::Sdl, 3u, "", {}, false },
		{ "environment", {}, "7", PlatformKind::Headless, 7u, "", {}, false },
		{ "command line wins over environment", { "--frames", "2" }, "7", PlatformKind::Headless, 2u, "", {}, false },
		{ "game arguments pass through", { "2", "--headless", "1", "0" }, nullptr, PlatformKind::Headless, std::nullopt, "", { "2", "1", "0" }, false },
		{ "bad count", { "--frames", "ten" }, nullptr, PlatformKind::Sdl, std::nullopt, "", {}, true },
		{ "zero frames", { "--frames", "0" }, nullptr, PlatformKind::Sdl, std::nullopt, "", {}, true },
		{ "missing file name", { "--screenshot" }, nullptr, PlatformKind::Sdl, std::nullopt, "", {}, true },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		// The program's name takes the first place, as in a real argv.
		std::vector<const char *> argv { "orvel" };
		argv.insert(argv.end(), c.args.begin(), c.args.end());
		const ClientOptions o = ParseClientOptions(static_cast<int>(argv.size()), argv.data(), c.env);
		EXPECT_EQ(!o.error.empty(), c.error);
		// After an error the other fields are not compared, so the values in those rows are mere
		// fillers.
		if (c.error)
			continue;
		EXPECT_EQ(o.kind, c.kind);
		EXPECT_EQ(o.frames, c.frames);
		EXPECT_EQ(o.screenshot, c.screenshot);
		EXPECT_EQ(o.rest, c.rest);
		EXPECT_TRUE(o.frameCheck);
	}
	// A timing run turns off the check of skipped frames against a whole redraw.
	const char *timing[] { "orvel", "--script", "s.txt", "--no-frame-check" };
	const ClientOptions o = ParseClientOptions(4, timing, nullptr);
	EXPECT_EQ(o.error, "");
	EXPECT_FALSE(o.frameCheck);
	EXPECT_EQ(o.kind, PlatformKind::Headless);
	// The option is used up by the parser and must not be passed on as a game argument.
	EXPECT_TRUE(o.rest.empty());
}

} // namespace
} // namespace orvel::platform
