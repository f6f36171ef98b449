// Input in the game's terms: letterbox mapping, the click sequence, shift states, key
// state, character events for control keys and typed Big5 text.
#include "platform/Input.h"
#include "platform/TextCodec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvel::platform {
namespace {

TEST(Letterbox, PictureFitsCentredWithItsAspect)
{
	struct Case {
		const char *name;
		Size area, picture;
		Rect expected;
	};
	// The smaller ratio sets the scale: for 1920 x 1080 it is min(2.4, 1.8) = 1.8, giving 1440 x
	// 1080 and a left bar of (1920 - 1440) / 2 = 240. In large mode 1024 * 1080 / 748 is about
	// 1478.503, rounded to 1479, and the bar of 220.5 is cut to 220.
	const Case cases[] = {
		{ "same size", { 800, 600 }, { 800, 600 }, { 0, 0, 800, 600 } },
		{ "exact double", { 1600, 1200 }, { 800, 600 }, { 0, 0, 1600, 1200 } },
		{ "wide screen: bars left and right", { 1920, 1080 }, { 800, 600 }, { 240, 0, 1440, 1080 } },
		{ "tall window: bars above and below", { 800, 1000 }, { 800, 600 }, { 0, 200, 800, 600 } },
		{ "large mode rounds to the nearest pixel", { 1920, 1080 }, { 1024, 748 }, { 220, 0, 1479, 1080 } },
		{ "empty area", { 0, 0 }, { 800, 600 }, { 0, 0, 0, 0 } },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		EXPECT_EQ(ComputeLetterbox(c.area, c.picture), c.expected);
	}
}

TEST(Letterbox, WindowPointsMapBackToBufferPixelsClamped)
{
	const Size window { 1920, 1080 }, screen { 800, 600 }; // picture at x 240..1679, scale 1.8
	struct Case {
		const char *name;
		Point at, expected;
	};
	// The bar is subtracted, the rest divided by 1.8 and the fraction dropped: x 241 gives 1 / 1.8
	// = 0.56, pixel 0, and x 242 gives 2 / 1.8 = 1.11, pixel 1. Points outside the picture are
	// clamped to its edge, so a drag that leaves it keeps valid coordinates.
	const Case cases[] = {
		{ "picture's top-left", { 240, 0 }, { 0, 0 } },
		{ "picture's bottom-right", { 1679, 1079 }, { 799, 599 } },
		{ "centre", { 960, 540 }, { 400, 300 } },
		{ "last window point of pixel 0", { 241, 1 }, { 0, 0 } },
		{ "first window point of pixel 1", { 242, 2 }, { 1, 1 } },
		{ "left bar counts as the left edge", { 100, 540 }, { 0, 300 } },
		{ "right bar and above the window", { 1900, -5 }, { 799, 0 } },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		EXPECT_EQ(AreaToPicture(c.at, window, screen), c.expected);
	}
}

// Records every event the input delivers.
struct Recorder {
	Input input;
	std::vector<InputEvent> events;
	Recorder()
	{
		// The handler holds a pointer to this recorder, so a recorder must not be copied or moved.
		input.SetHandler([this](const InputEvent &e) { events.push_back(e); });
	}
	std::vector<InputKind> Kinds() const
	{
		std::vector<InputKind> k;
		for (const InputEvent &e : events)
			k.push_back(e.kind);
		return k;
	}
	std::string Chars() const
	{
		// Other events are passed over, so a test can compare the characters alone, one byte per
		// event.
		std::string s;
		for (const InputEvent &e : events)
			if (e.kind == InputKind::Char)
				s.push_back(static_cast<char>(e.ch));
		return s;
	}
	// A key is fed under two codes, one for the event and one for the key state. They differ for
	// modifiers: events carry VK_SHIFT, while the state is kept by side, such as VK_LSHIFT.
	void Key(std::uint16_t vk, bool down) { input.FeedKey(WindowId::Main, EventVkOf(vk), StateVkOf(vk), down, false); }
	// The pointer moved to `at`, and a frame was drawn there, before the test's own events.
	void PointAt(Point at)
	{
		// Without the drawn frame the next press at this place would be held back. Clearing the
		// list then removes the motion, so a test's indices start at its own events.
		input.FeedMouseMove(WindowId::Main, at);
		input.FrameDone();
		events.clear();
	}
};

TEST(InputEvents, SingleAndDoubleClickFollowTheWindowsOrder)
{
	Recorder r;
	const Point p { 10, 20 };
	r.PointAt(p);
	// The number after the pressed flag is the click count of the press: 1, 2 and 3 for three
	// quick presses.
	r.input.FeedMouseButton(WindowId::Main, MouseButton::Left, true, 1, p);
	r.input.FeedMouseButton(WindowId::Main, MouseButton::Left, false, 1, p);
	r.input.FeedMouseButton(WindowId::Main, MouseButton::Left, true, 2, p);
	r.input.FeedMouseButton(WindowId::Main, MouseButton::Left, false, 2, p);
	r.input.FeedMouseButton(WindowId::Main, MouseButton::Left, true, 3, p); // a third press is a plain one
	r.input.FeedMouseButton(WindowId::Main, MouseButton::Left, false, 3, p);
	using K = InputKind;
	// The second press reports DoubleClick before its MouseDown, and its release gives no Click.
	// The third press starts over, with MouseDown, Click and MouseUp like the first.
	EXPECT_EQ(r.Kinds(), (std::vector<K> { K::MouseDown, K::Click, K::MouseUp, K::DoubleClick, K::MouseDown, K::MouseUp, K::MouseDown, K::Click, K::MouseUp }));
	EXPECT_EQ(r.events[0].shift, ssLeft) << "a press reports its own button";
	EXPECT_EQ(r.events[2].shift, 0) << "a release no longer holds it";
	// Index 4 is the MouseDown of the second press, which carries the double bit; index 6 is the
	// third press, without it.
	EXPECT_EQ(r.events[4].shift, ssLeft | ssDouble);
	EXPECT_EQ(r.events[6].shift, ssLeft);
	for (const InputEvent &e : r.events)
		EXPECT_EQ(Point(e.x, e.y), p);
}

TEST(InputEvents, RightPressAloneIsExactlyTheRightBitAndNeverClicks)
{
	Recorder r;
	r.PointAt({ 5, 5 });
	r.input.FeedMouseButton(WindowId::Main, MouseButton::Right, true, 1, { 5, 5 });
	r.input.FeedMouseButton(WindowId::Main, MouseButton::Right, false, 1, { 5, 5 });
	ASSERT_EQ(r.events.size(), 2u);
	// Equality, not a bit test: no other bit may be set along with the right one. The size of 2
	// above rules out a Click between the press and the release.
	EXPECT_EQ(r.events[0].shift, ssRight);
	EXPECT_EQ(r.events[0].button, MouseButton::Right);
	EXPECT_EQ(r.events[1].kind, InputKind::MouseUp);
}

TEST(InputEvents, ReleaseOffThePictureEndsThePressWithoutAClick)
{
	Recorder r;
	r.PointAt({ 5, 5 });
	r.input.FeedMouseButton(WindowId::Main, MouseButton::Left, true, 1, { 5, 5 });
	// The last argument says that the point is off the picture. The press still ends with a
	// MouseUp, so no button stays held, but it makes no Click.
	r.input.FeedMouseButton(WindowId::Main, MouseButton::Left, false, 1, { 0, 5 }, false);
	// The release left the pointer at (0, 5), so it is moved back and a frame drawn; otherwise the
	// next press would wait. The motion this reports is then dropped from the list, leaving just
	// buttons and clicks to compare.
	r.input.FeedMouseMove(WindowId::Main, { 5, 5 });
	r.input.FrameDone();
	r.events.pop_back();
	r.input.FeedMouseButton(WindowId::Main, MouseButton::Left, true, 1, { 5, 5 }, true);
	r.input.FeedMouseButton(WindowId::Main, MouseButton::Left, false, 1, { 5, 5 }, true);
	using K = InputKind;
	EXPECT_EQ(r.Kinds(), (std::vector<K> { K::MouseDown, K::MouseUp, K::MouseDown, K::Click, K::MouseUp }));
}

TEST(InputEvents, ModifiersAndButtonsMakeTheShiftStateOfEveryEvent)
{
	Recorder r;
	r.PointAt({ 1, 1 });
	r.Key(VK_CONTROL, true);
	r.input.FeedMouseButton(WindowId::Main, MouseButton::Middle, true, 1, { 1, 1 });
	r.input.FeedMouseMove(WindowId::Main, { 2, 2 });
	// Two notches give two WheelDown events, each with the full shift state.
	r.input.FeedWheel(WindowId::Main, -2, { 3, 3 });
	r.Key(VK_SHIFT, true);
	using K = InputKind;
	EXPECT_EQ(r.Kinds(), (std::vector<K> { K::KeyDown, K::MouseDown, K::MouseMove, K::WheelDown, K::WheelDown, K::KeyDown }));
	EXPECT_EQ(r.events[0].shift, ssCtrl) << "the key's own press is already in the state";
	EXPECT_EQ(r.events[2].shift, ssCtrl | ssMiddle);
	EXPECT_EQ(r.events[3].shift, ssCtrl | ssMiddle);
	EXPECT_EQ(r.events[5].shift, ssCtrl | ssMiddle | ssShift);
	EXPECT_EQ(r.events[5].key, VK_SHIFT) << "events name the modifier without its side";
	// The wheel carried the pointer to (3, 3), and the position follows even though no MouseMove
	// was reported for it.
	EXPECT_EQ(r.input.MousePosition(WindowId::Main), Point(3, 3));
}

// A tap on a touchpad or screen, a tablet or a scripted click comes with no motion first.
TEST(InputEvents, PressAtANewPlaceMovesThereAndWaitsForAFrameDrawnThere)
{
	Recorder r;
	r.PointAt({ 5, 5 });
	const Point tap { 300, 200 };
	r.input.FeedMouseButton(WindowId::Main, MouseButton::Left, true, 1, tap);
	// The key is pressed after the click, so it has to wait as well; delivered at once it would
	// overtake the press.
	r.Key(VK_LEFT, true);
	using K = InputKind;
	ASSERT_EQ(r.Kinds(), (std::vector<K> { K::MouseMove })) << "the press and the key behind it wait";
	EXPECT_EQ(Point(r.events[0].x, r.events[0].y), tap);
	EXPECT_EQ(r.events[0].shift, 0) << "the motion comes before the button is down";
	// One drawn frame lets both waiting events go, in the order they were fed.
	r.input.FrameDone();
	ASSERT_EQ(r.Kinds(), (std::vector<K> { K::MouseMove, K::MouseDown, K::KeyDown }));
	EXPECT_EQ(Point(r.events[1].x, r.events[1].y), tap);
	EXPECT_EQ(r.events[1].shift, ssLeft);
	// The pointer has not moved since the frame, so the release passes straight through and
	// completes the Click.
	r.input.FeedMouseButton(WindowId::Main, MouseButton::Left, false, 1, tap);
	EXPECT_EQ(r.Kinds(), (std::vector<K> { K::MouseMove, K::MouseDown, K::KeyDown, K::Click, K::MouseUp }))
	    << "after the frame nothing waits";
	r.input.FrameDone();
	EXPECT_EQ(r.events.size(), 5u) << "nothing is delivered twice";
}

// A mouse gives the motion and the press at its end in one frame: the press carries its own
// place and waits for a frame drawn with the pointer there, never lands where it was before.
TEST(InputEvents, PressRightAfterAMotionWaitsForAFrameDrawnAtItsPlace)
{
	Recorder r;
	r.PointAt({ 5, 5 });
	const Point field { 380, 274 };
	// The motion itself is delivered at once, which lets the next frame be drawn with the pointer
	// at the new place. The press and its release stay queued until then.
	r.input.FeedMouseMove(WindowId::Main, field);
	r.input.FeedMouseButton(WindowId::Main, MouseButton::Left, true, 1, field);
	r.input.FeedMouseButton(WindowId::Main, MouseButton::Left, false, 1, field);
	using K = InputKind;
	ASSERT_EQ(r.Kinds(), (std::vector<K> { K::MouseMove })) << "the press waits behind the motion";
	r.input.FrameDone();
	ASSERT_EQ(r.Kinds(), (std::vector<K> { K::MouseMove, K::MouseDown, K::Click, K::MouseUp }));
	for (const InputEvent &e : r.events)
		EXPECT_EQ(Point(e.x, e.y), field);
	// A second motion and press while the first press waited: each press gets its frame.
	const Point other { 380, 236 };
	r.events.clear();
	// The first motion goes out and the rest queues behind the press at other. The first frame
	// releases that press and the motion to field, then stops, because the press at field needs a
	// frame of its own. The second frame releases it.
	r.input.FeedMouseMove(WindowId::Main, other);
	r.input.FeedMouseButton(WindowId::Main, MouseButton::Left, true, 1, other);
	r.input.FeedMouseMove(WindowId::Main, field);
	r.input.FeedMouseButton(WindowId::Main, MouseButton::Left, true, 1, field);
	ASSERT_EQ(r.Kinds(), (std::vector<K> { K::MouseMove }));
	r.input.FrameDone();
	ASSERT_EQ(r.Kinds(), (std::vector<K> { K::MouseMove, K::MouseDown, K::MouseMove }));
	EXPECT_EQ(Point(r.events[1].x, r.events[1].y), other);
	r.input.FrameDone();
	ASSERT_EQ(r.Kinds(), (std::vector<K> { K::MouseMove, K::MouseDown, K::MouseMove, K::MouseDown }));
	EXPECT_EQ(Point(r.events[3].x, r.events[3].y), field);
	// At rest for a frame, a press goes at once.
	r.events.clear();
	// No motion came before these two, so they need no frame. The release gives Click and MouseUp,
	// and the new press follows right away.
	r.input.FeedMouseButton(WindowId::Main, MouseButton::Left, false, 1, field);
	r.input.FeedMouseButton(WindowId::Main, MouseButton::Left, true, 1, field);
	EXPECT_EQ(r.Kinds(), (std::vector<K> { K::Click, K::MouseUp, K::MouseDown }));
}

// A quick double click with a slight motion between its presses: the second press and its
// double click wait together for the frame drawn at their place, in their order.
TEST(InputEvents, DoubleClickAfterAMotionWaitsWithItsPress)
{
	Recorder r;
	r.PointAt({ 5, 5 });
	const Point first { 100, 100 }, second { 101, 100 };
	r.input.FeedMouseMove(WindowId::Main, first);
	r.input.FeedMouseButton(WindowId::Main, MouseButton::Left, true, 1, first);
	r.input.FeedMouseButton(WindowId::Main, MouseButton::Left, false, 1, first);
	r.input.FeedMouseMove(WindowId::Main, second);
	// The click count is 2 although the pointer moved by one pixel, so this press must still
	// arrive as a double click, at its own place.
	r.input.FeedMouseButton(WindowId::Main, MouseButton::Left, true, 2, second);
	r.input.FeedMouseButton(WindowId::Main, MouseButton::Left, false, 2, second);
	using K = InputKind;
	// The first frame releases the first press with its Click and release, then the slight motion.
	// The double click stays behind, since its place has not been drawn yet.
	r.input.FrameDone();
	ASSERT_EQ(r.Kinds(), (std::vector<K> { K::MouseMove, K::MouseDown, K::Click, K::MouseUp, K::MouseMove }))
	    << "nothing of the second press before a frame drawn at its place";
	r.input.FrameDone();
	ASSERT_EQ(r.Kinds(),
	    (std::vector<K> { K::MouseMove, K::MouseDown, K::Click, K::MouseUp, K::MouseMove, K::DoubleClick, K::MouseDown,
	        K::MouseUp }));
	EXPECT_EQ(Point(r.events[5].x, r.events[5].y), second);
	// Index 6 is the MouseDown that follows the DoubleClick, and it carries the double bit as it
	// does without any wait.
	EXPECT_EQ(r.events[6].shift, ssLeft | ssDouble);
}

TEST(KeyState, SidesOfAModifierAreTrackedApartAndFocusLossReleasesAll)
{
	Recorder r;
	// The two Shift keys share the event code and differ in the state code. Asking for VK_SHIFT is
	// true while either side is down, so letting go of the left one must not end it.
	r.input.FeedKey(WindowId::Main, VK_SHIFT, VK_LSHIFT, true, false);
	r.input.FeedKey(WindowId::Main, VK_SHIFT, VK_RSHIFT, true, false);
	r.input.FeedKey(WindowId::Main, VK_SHIFT, VK_LSHIFT, false, false);
	EXPECT_TRUE(r.input.IsKeyDown(VK_SHIFT)) << "the right Shift is still held";
	EXPECT_TRUE(r.input.IsKeyDown(VK_RSHIFT));
	EXPECT_FALSE(r.input.IsKeyDown(VK_LSHIFT));
	r.Key(VK_LEFT, true);
	r.Key(VK_UP, true);
	r.Key(VK_LEFT, false);
	EXPECT_FALSE(r.input.IsKeyDown(VK_LEFT));
	EXPECT_TRUE(r.input.IsKeyDown(VK_UP));
	// The right Shift and the up arrow are still held here. Releasing everything at once keeps a
	// key from staying down when its release goes to another window.
	r.input.ReleaseAll();
	EXPECT_FALSE(r.input.IsKeyDown(VK_UP));
	EXPECT_FALSE(r.input.IsKeyDown(VK_SHIFT));
	EXPECT_FALSE(r.input.AnyKeyDown());
}

TEST(CharEvents, KeysThatWindowsTurnIntoCharacters)
{
	struct Case {
		const char *name;
		std::vector<std::uint16_t> held;
		std::uint16_t key;
		std::string chars;
	};
	// With Ctrl held a letter gives its place in the alphabet: 'A' is 0x01, 'V' is 0x16 and 'Z' is
	// 0x1A. Alt suppresses the character, with or without Ctrl. A plain letter gives none either,
	// or it would be typed twice, once by the key and once by text input.
	const Case cases[] = {
		{ "backspace", {}, VK_BACK, "\x08" },
		{ "tab", {}, VK_TAB, "\x09" },
		{ "enter", {}, VK_RETURN, "\x0D" },
		{ "escape", {}, VK_ESCAPE, "\x1B" },
		{ "ctrl+a", { VK_CONTROL }, 'A', "\x01" },
		{ "ctrl+v, swallowed by the editors after pasting", { VK_CONTROL }, 'V', "\x16" },
		{ "ctrl+z", { VK_CONTROL }, 'Z', "\x1A" },
		{ "ctrl+backspace", { VK_CONTROL }, VK_BACK, "\x7F" },
		{ "ctrl+enter", { VK_CONTROL }, VK_RETURN, "\x0A" },
		{ "plain letter: its text comes from text input", {}, 'A', "" },
		{ "function key", {}, VK_F1, "" },
		{ "alt+letter is a system character", { VK_MENU }, 'A', "" },
		{ "alt+enter", { VK_MENU }, VK_RETURN, "" },
		{ "ctrl+alt+letter", { VK_CONTROL, VK_MENU }, 'A', "" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		Recorder r;
		for (std::uint16_t vk : c.held)
			r.Key(vk, true);
		// The modifiers' own key-downs are removed, so front() below is the event of the tested
		// key.
		r.events.clear();
		r.Key(c.key, true);
		r.Key(c.key, false);
		EXPECT_EQ(r.Chars(), c.chars);
		ASSERT_FALSE(r.events.empty());
		EXPECT_EQ(r.events.front().kind, InputKind::KeyDown) << "the character follows its key-down";
	}
}

TEST(CharEvents, TypedTextArrivesAsBig5BytesInOrder)
{
	struct Case {
		const char *name;
		std::vector<std::uint16_t> held;
		std::string utf8;
		std::string bytes;
	};
	// The literals are split before "b" because b is a hex digit and would be read as part of the
	// escape. A character without a Big5 form is left out and the text around it still arrives, as
	// "xy" shows.
	const Case cases[] = {
		{ "ascii", {}, "hi 5", "hi 5" },
		{ "chinese from the input method: lead byte first", {}, "a\xE4\xB8\xAD\xE6\x96\x87" "b", "a\xA4\xA4\xA4\xE5" "b" },
		{ "no Big5 form: dropped", {}, "x\xF0\x9F\x98\x80y", "xy" },
		{ "control bytes in text are left to the keys", {}, "a\tb\r", "ab" },
		{ "shifted text types", { VK_SHIFT }, "A", "A" },
		{ "alt held: system characters", { VK_MENU }, "1", "" },
		{ "ctrl+alt is AltGr and types", { VK_CONTROL, VK_MENU }, "@", "@" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		Recorder r;
		for (std::uint16_t vk : c.held)
			r.Key(vk, true);
		r.events.clear();
		// The modifiers were pressed in the main window and the text comes to the chat window: the
		// held state is shared between the two, so Alt stops the text here as well.
		r.input.FeedText(WindowId::Chat, c.utf8);
		EXPECT_EQ(r.Chars(), c.bytes);
		// Comparing the total count also shows that no event besides the characters was sent.
		EXPECT_EQ(r.events.size(), c.bytes.size()) << "one event per byte";
		for (const InputEvent &e : r.events)
			EXPECT_EQ(e.window, WindowId::Chat);
	}
}

// A simplified-Chinese desktop types GB2312 (GBK beyond it); what neither holds is dropped.
TEST(CharEvents, ASimplifiedChineseDesktopTypesGb)
{
	struct Case {
		const char *name;
		std::string utf8;
		std::string bytes;
	};
	const Case cases[] = {
		{ "ascii", "hi 5", "hi 5" },
		{ "a simplified ideograph Big5 lacks", "a\xE5\x9B\xBD" "b", "a\xB9\xFA" "b" },
		{ "one GB2312 lacks, under its GBK code", "\xE5\xA6\xB3", "\x8A\x85" },
		{ "no GB form: dropped", "x\xF0\x9F\x98\x80y", "xy" },
	};
	// This setting is shared by the whole program, so it is switched back at the end. The loop
	// uses EXPECT, which does not return, so a failed case cannot skip that.
	platform::SetDesktopTypesGb(true);
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		Recorder r;
		r.input.FeedText(WindowId::Main, c.utf8);
		EXPECT_EQ(r.Chars(), c.bytes);
	}
	platform::SetDesktopTypesGb(false);
}

TEST(CharEvents, DisabledTextInputDropsTextButNotControlKeys)
{
	Recorder r;
	bool backendOn = true;
	// The switch is how the back end learns that text input goes on or off; the test keeps the
	// last value it was told.
	r.input.SetTextInputSwitch([&](bool on) { backendOn = on; });
	r.input.SetTextInputEnabled(false);
	EXPECT_FALSE(backendOn);
	r.input.FeedText(WindowId::Main, "abc");
	// Enter makes its character from the key press and not from text input, so it works while text
	// is off.
	r.Key(VK_RETURN, true);
	EXPECT_EQ(r.Chars(), "\x0D");
	r.input.SetTextInputEnabled(true);
	r.input.FeedText(WindowId::Main, "abc");
	// The literal is split because a, b and c are hex digits and would run into the escape. The
	// first "abc" was dropped for good: enabling text input again does not bring it back.
	EXPECT_EQ(r.Chars(), "\x0D" "abc");
	EXPECT_TRUE(backendOn);
}

} // namespace
} // namespace orvel::platform
