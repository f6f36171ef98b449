// SDL keys and buttons as virtual-key codes.
#include "platform/sdl/Input.h"

#include <gtest/gtest.h>

namespace orvel::platform::sdl {
namespace {

// Runs each row's key name through VkFromSdlKeyName and compares both codes of the pair at once,
// so covering another key takes one more row.
TEST(SdlKeys, NamedKeysGiveTheirVirtualKeyCodes)
{
	struct Case {
		const char *name;
		// Num lock decides what a keypad digit gives: "Keypad 4" is listed twice, as VK_NUMPAD0 +
		// 4 with it on and as VK_LEFT with it off.
		bool numLock;
		// The two codes differ just for Shift, Ctrl and Alt, where the first is the code common to
		// both sides and the second names the side. A name that is not a key gives { 0, 0 }.
		VkCodes expected;
	};
	const Case cases[] = {
		{ "A", true, { 'A', 'A' } },
		{ "Z", true, { 'Z', 'Z' } },
		{ "5", true, { '5', '5' } },
		{ "0", true, { '0', '0' } },
		{ "Left", true, { VK_LEFT, VK_LEFT } },
		{ "Up", true, { VK_UP, VK_UP } },
		{ "Right", true, { VK_RIGHT, VK_RIGHT } },
		{ "Down", true, { VK_DOWN, VK_DOWN } },
		{ "Return", true, { VK_RETURN, VK_RETURN } },
		{ "Keypad Enter", true, { VK_RETURN, VK_RETURN } },
		{ "Backspace", true, { VK_BACK, VK_BACK } },
		{ "Tab", true, { VK_TAB, VK_TAB } },
		{ "Escape", true, { VK_ESCAPE, VK_ESCAPE } },
		{ "Space", true, { VK_SPACE, VK_SPACE } },
		{ "Delete", true, { VK_DELETE, VK_DELETE } },
		{ "Insert", true, { VK_INSERT, VK_INSERT } },
		{ "PageUp", true, { VK_PRIOR, VK_PRIOR } },
		{ "PageDown", true, { VK_NEXT, VK_NEXT } },
		{ "F1", true, { VK_F1, VK_F1 } },
		{ "F8", true, { VK_F8, VK_F8 } },
		{ "F12", true, { VK_F12, VK_F12 } },
		{ "F13", true, { 0x7C, 0x7C } },
		{ "Left Shift", true, { VK_SHIFT, VK_LSHIFT } },
		{ "Right Shift", true, { VK_SHIFT, VK_RSHIFT } },
		{ "Left Ctrl", true, { VK_CONTROL, VK_LCONTROL } },
		{ "Right Alt", true, { VK_MENU, VK_RMENU } },
		{ "Keypad 4", true, { VK_NUMPAD0 + 4, VK_NUMPAD0 + 4 } },
		{ "Keypad 4", false, { VK_LEFT, VK_LEFT } },
		{ "Keypad 8", false, { VK_UP, VK_UP } },
		{ "Keypad 0", true, { VK_NUMPAD0, VK_NUMPAD0 } },
		{ "Keypad .", false, { VK_DELETE, VK_DELETE } },
		{ "Keypad +", true, { VK_ADD, VK_ADD } },
		{ ";", true, { VK_OEM_1, VK_OEM_1 } },
		{ "[", true, { VK_OEM_4, VK_OEM_4 } },
		{ "`", true, { VK_OEM_3, VK_OEM_3 } },
		{ "no such key", true, { 0, 0 } },
	};
	for (const Case &c : cases) {
		// The num lock state is part of the trace because a name alone does not identify a row.
		SCOPED_TRACE(std::string(c.name) + (c.numLock ? " with num lock" : " without num lock"));
		EXPECT_EQ(VkFromSdlKeyName(c.name, c.numLock), c.expected);
	}
}

// The arguments are the key code, the scan code and num lock. A Latin letter as key code wins over
// the scan code.
TEST(SdlKeys, LettersFollowTheLayoutOtherKeysTheirPlace)
{
	// Scan codes 4 and 20 are the places of A and Q; 80 is the left arrow's.
	EXPECT_EQ(VkFromSdlKey('q', 4, true), (VkCodes { 'Q', 'Q' })) << "a French layout's Q on the A place";
	EXPECT_EQ(VkFromSdlKey(0x444, 20, true), (VkCodes { 'Q', 'Q' })) << "a non-Latin letter falls back to its place";
	// With key code 0 there is just the scan code to go by.
	EXPECT_EQ(VkFromSdlKey(0, 80, true), (VkCodes { VK_LEFT, VK_LEFT }));
}

TEST(SdlButtons, ThreeButtonsMapOthersAreIgnored)
{
	// SDL counts the middle button as 2 and the right one as 3, so taking 2 for the right button
	// would swap them.
	EXPECT_EQ(ButtonFromSdl(1), MouseButton::Left);
	EXPECT_EQ(ButtonFromSdl(2), MouseButton::Middle);
	EXPECT_EQ(ButtonFromSdl(3), MouseButton::Right);
	EXPECT_EQ(ButtonFromSdl(4), std::nullopt);
}

} // namespace
} // namespace orvel::platform::sdl
