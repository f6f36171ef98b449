// SDL key and button codes to virtual-key codes (SDL back end).
#include "platform/sdl/Input.h"

#include <SDL.h>

#include <array>
#include <string>

namespace orvel::platform::sdl {

namespace {

// Turns SDL key events, SDL key names and mouse buttons into the game's codes. VkFromSdlKey first
// tries the layout's keycode for letters and digits, then the scancode: ranges computed by offset,
// the keypad table and last the general table, with the first match winning. VkFromSdlKeyName asks
// SDL for both codes of a name and sends them down the same path. No state is kept between calls;
// Num Lock comes in as an argument.
struct ScanEntry {
	SDL_Scancode scancode;
	std::uint16_t event;
	// Differs from `event` only for Shift, Ctrl and Alt: the right Shift key reports VK_SHIFT but
	// is recorded as VK_RSHIFT.
	std::uint16_t state;
};

// Keys by position. Modifiers record their side in the key state.
constexpr ScanEntry kScanTable[] = {
	{ SDL_SCANCODE_BACKSPACE, VK_BACK, VK_BACK },
	{ SDL_SCANCODE_TAB, VK_TAB, VK_TAB },
	{ SDL_SCANCODE_CLEAR, VK_CLEAR, VK_CLEAR },
	{ SDL_SCANCODE_RETURN, VK_RETURN, VK_RETURN },
	{ SDL_SCANCODE_RETURN2, VK_RETURN, VK_RETURN },
	{ SDL_SCANCODE_PAUSE, VK_PAUSE, VK_PAUSE },
	{ SDL_SCANCODE_CAPSLOCK, VK_CAPITAL, VK_CAPITAL },
	{ SDL_SCANCODE_ESCAPE, VK_ESCAPE, VK_ESCAPE },
	{ SDL_SCANCODE_SPACE, VK_SPACE, VK_SPACE },
	{ SDL_SCANCODE_PAGEUP, VK_PRIOR, VK_PRIOR },
	{ SDL_SCANCODE_PAGEDOWN, VK_NEXT, VK_NEXT },
	{ SDL_SCANCODE_END, VK_END, VK_END },
	{ SDL_SCANCODE_HOME, VK_HOME, VK_HOME },
	{ SDL_SCANCODE_LEFT, VK_LEFT, VK_LEFT },
	{ SDL_SCANCODE_UP, VK_UP, VK_UP },
	{ SDL_SCANCODE_RIGHT, VK_RIGHT, VK_RIGHT },
	{ SDL_SCANCODE_DOWN, VK_DOWN, VK_DOWN },
	{ SDL_SCANCODE_PRINTSCREEN, VK_SNAPSHOT, VK_SNAPSHOT },
	{ SDL_SCANCODE_INSERT, VK_INSERT, VK_INSERT },
	{ SDL_SCANCODE_DELETE, VK_DELETE, VK_DELETE },
	{ SDL_SCANCODE_LGUI, VK_LWIN, VK_LWIN },
	{ SDL_SCANCODE_RGUI, VK_RWIN, VK_RWIN },
	{ SDL_SCANCODE_APPLICATION, VK_APPS, VK_APPS },
	{ SDL_SCANCODE_KP_MULTIPLY, VK_MULTIPLY, VK_MULTIPLY },
	{ SDL_SCANCODE_KP_PLUS, VK_ADD, VK_ADD },
	{ SDL_SCANCODE_KP_MINUS, VK_SUBTRACT, VK_SUBTRACT },
	{ SDL_SCANCODE_KP_DIVIDE, VK_DIVIDE, VK_DIVIDE },
	{ SDL_SCANCODE_KP_ENTER, VK_RETURN, VK_RETURN },
	{ SDL_SCANCODE_NUMLOCKCLEAR, VK_NUMLOCK, VK_NUMLOCK },
	{ SDL_SCANCODE_SCROLLLOCK, VK_SCROLL, VK_SCROLL },
	{ SDL_SCANCODE_LSHIFT, VK_SHIFT, VK_LSHIFT },
	{ SDL_SCANCODE_RSHIFT, VK_SHIFT, VK_RSHIFT },
	{ SDL_SCANCODE_LCTRL, VK_CONTROL, VK_LCONTROL },
	{ SDL_SCANCODE_RCTRL, VK_CONTROL, VK_RCONTROL },
	{ SDL_SCANCODE_LALT, VK_MENU, VK_LMENU },
	{ SDL_SCANCODE_RALT, VK_MENU, VK_RMENU },
	{ SDL_SCANCODE_SEMICOLON, VK_OEM_1, VK_OEM_1 },
	{ SDL_SCANCODE_EQUALS, VK_OEM_PLUS, VK_OEM_PLUS },
	{ SDL_SCANCODE_COMMA, VK_OEM_COMMA, VK_OEM_COMMA },
	{ SDL_SCANCODE_MINUS, VK_OEM_MINUS, VK_OEM_MINUS },
	{ SDL_SCANCODE_PERIOD, VK_OEM_PERIOD, VK_OEM_PERIOD },
	{ SDL_SCANCODE_SLASH, VK_OEM_2, VK_OEM_2 },
	{ SDL_SCANCODE_GRAVE, VK_OEM_3, VK_OEM_3 },
	{ SDL_SCANCODE_LEFTBRACKET, VK_OEM_4, VK_OEM_4 },
	{ SDL_SCANCODE_BACKSLASH, VK_OEM_5, VK_OEM_5 },
	{ SDL_SCANCODE_RIGHTBRACKET, VK_OEM_6, VK_OEM_6 },
	{ SDL_SCANCODE_APOSTROPHE, VK_OEM_7, VK_OEM_7 },
	{ SDL_SCANCODE_NONUSBACKSLASH, VK_OEM_102, VK_OEM_102 },
};

// Keypad 1..9, 0 and the point: with Num Lock, then without.
struct KeypadEntry {
	SDL_Scancode scancode;
	std::uint16_t withNumLock;
	std::uint16_t withoutNumLock;
};
constexpr KeypadEntry kKeypadTable[] = {
	{ SDL_SCANCODE_KP_1, VK_NUMPAD0 + 1, VK_END },
	{ SDL_SCANCODE_KP_2, VK_NUMPAD0 + 2, VK_DOWN },
	{ SDL_SCANCODE_KP_3, VK_NUMPAD0 + 3, VK_NEXT },
	{ SDL_SCANCODE_KP_4, VK_NUMPAD0 + 4, VK_LEFT },
	{ SDL_SCANCODE_KP_5, VK_NUMPAD0 + 5, VK_CLEAR },
	{ SDL_SCANCODE_KP_6, VK_NUMPAD0 + 6, VK_RIGHT },
	{ SDL_SCANCODE_KP_7, VK_NUMPAD0 + 7, VK_HOME },
	{ SDL_SCANCODE_KP_8, VK_NUMPAD0 + 8, VK_UP },
	{ SDL_SCANCODE_KP_9, VK_NUMPAD0 + 9, VK_PRIOR },
	{ SDL_SCANCODE_KP_0, VK_NUMPAD0, VK_INSERT },
	{ SDL_SCANCODE_KP_PERIOD, VK_DECIMAL, VK_DELETE },
};

VkCodes Same(std::uint16_t vk) { return { vk, vk }; }

} // namespace

VkCodes VkFromSdlKey(std::int32_t sdlKeycode, int sdlScancode, bool numLock)
{
	// SDL keycodes for letters are lower case even with Shift held, so one range is enough. On a
	// French layout the key in the Q position has keycode 'a' and gives VK_A here, before its
	// scancode is looked at.
	if (sdlKeycode >= 'a' && sdlKeycode <= 'z')
		return Same(static_cast<std::uint16_t>(sdlKeycode - 'a' + VK_A));
	// Virtual-key codes of digits equal their ASCII codes, so '7' passes through unchanged.
	if (sdlKeycode >= '0' && sdlKeycode <= '9')
		return Same(static_cast<std::uint16_t>(sdlKeycode));

	const auto scancode = static_cast<SDL_Scancode>(sdlScancode);
	// Reached when the layout gives neither a Latin letter nor a digit, as a Cyrillic one may; the
	// position then picks the letter, so shortcuts still have a code.
	if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
		return Same(static_cast<std::uint16_t>(VK_A + (scancode - SDL_SCANCODE_A)));
	// The French digit row has keycodes such as '&' without Shift; its first key still gives '1'
	// by position.
	if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
		return Same(static_cast<std::uint16_t>('1' + (scancode - SDL_SCANCODE_1)));
	// SDL numbers 0 after 9, so the offset used above would turn it into '1' + 9, which is ':'.
	if (scancode == SDL_SCANCODE_0)
		return Same(VK_0);
	if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
		return Same(static_cast<std::uint16_t>(VK_F1 + (scancode - SDL_SCANCODE_F1)));
	// SDL's scancodes for F13 to F24 do not follow on from F12, hence a second range: F15 becomes
	// VK_F1 + 12 + 2.
	if (scancode >= SDL_SCANCODE_F13 && scancode <= SDL_SCANCODE_F24)
		return Same(static_cast<std::uint16_t>(VK_F1 + 12 + (scancode - SDL_SCANCODE_F13)));
	// Keypad keycodes in SDL are not ASCII digits, so these keys pass the digit test above and get
	// here. Keypad 7 gives VK_NUMPAD0 + 7 or VK_HOME.
	for (const KeypadEntry &k : kKeypadTable) {
		if (k.scancode == scancode)
			return Same(numLock ? k.withNumLock : k.withoutNumLock);
	}
	for (const ScanEntry &e : kScanTable) {
		if (e.scancode == scancode)
			return { e.event, e.state };
	}
	// Both codes are 0, on which SdlPlatform::HandleEvent drops the key.
	return {};
}

VkCodes VkFromSdlKeyName(std::string_view name, bool numLock)
{
	// SDL needs a terminated string, which a string_view does not promise.
	const std::string text(name);
	const SDL_Scancode scancode = SDL_GetScancodeFromName(text.c_str());
	const SDL_Keycode keycode = SDL_GetKeyFromName(text.c_str());
	// One known code is enough to go on, as VkFromSdlKey can match by either.
	if (scancode == SDL_SCANCODE_UNKNOWN && keycode == SDLK_UNKNOWN)
		return {};
	return VkFromSdlKey(keycode, scancode, numLock);
}

std::optional<MouseButton> ButtonFromSdl(std::uint8_t sdlButton)
{
	switch (sdlButton) {
	case SDL_BUTTON_LEFT: return MouseButton::Left;
	case SDL_BUTTON_RIGHT: return MouseButton::Right;
	case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
	// Further buttons, such as the side ones, have no counterpart, and HandleEvent ignores their
	// events.
	default: return std::nullopt;
	}
}

} // namespace orvel::platform::sdl
