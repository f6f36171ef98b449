// Mouse and keyboard input in the game's terms (platform layer): events carry
// back-buffer coordinates, Windows virtual-key codes and the shift-state set, and typed
// text arrives one Big5 byte per character event, the way the original window received
// its character messages. Both back ends feed raw events in; the rules that turn them
// into the game's event sequence live here, once.
#pragma once

#include <bitset>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/Display.h"
#include "platform/Keys.h"

namespace orvel::platform {

enum class WindowId : std::uint8_t { Main, Chat };

enum class MouseButton : std::uint8_t { Left = 0, Right = 1, Middle = 2 };

enum class InputKind : std::uint8_t {
	MouseDown,   // button, shift (with ssDouble on the second press of a double click), x, y
	MouseUp,     // button, shift, x, y
	MouseMove,   // shift, x, y
	Click,       // a left press and release; comes just before that release's MouseUp
	DoubleClick, // comes just before the MouseDown of the second left press
	WheelUp,     // one per notch; shift, x, y
	WheelDown,
	KeyDown,     // key (virtual-key code), shift, repeat
	KeyUp,       // key, shift
	Char,        // ch: one byte of typed text, or a control character (8, 9, 13, 27, Ctrl+letter)
};

struct InputEvent {
	InputKind kind = InputKind::MouseMove;
	WindowId window = WindowId::Main;
	MouseButton button = MouseButton::Left;
	ShiftState shift = 0;
	int x = 0; // position in the window's picture (back-buffer pixels for the main window)
	int y = 0;
	std::uint16_t key = 0;
	std::uint8_t ch = 0;
	bool repeat = false; // a key-down sent again by auto-repeat
};

class Input {
public:
	using Handler = std::function<void(const InputEvent &)>;

	// Receives every event, on the main thread.
	void SetHandler(Handler handler) { handler_ = std::move(handler); }

	// Keyboard state for polling (walking with the arrow keys). Left/right variants of
	// Shift, Ctrl and Alt are known apart; VK_SHIFT, VK_CONTROL and VK_MENU mean either.
	// Everything reads as released while the game's windows do not have the focus.
	bool IsKeyDown(std::uint16_t vk) const;
	bool AnyKeyDown() const { return keys_.any(); }
	// Shift, Alt and Ctrl from the keys held, the buttons from the mouse buttons held.
	ShiftState CurrentShift() const;
	Point MousePosition(WindowId window) const { return mouse_[Index(window)]; }

	// Typed text delivery; the back end turns the desktop's text input (and its input
	// method window) on and off with it.
	void SetTextInputEnabled(bool enabled);
	bool IsTextInputEnabled() const { return textInput_; }
	void SetTextInputSwitch(std::function<void(bool)> backendSwitch) { textInputSwitch_ = std::move(backendSwitch); }

	// --- Feeding side: the back ends call these with events of the window system.
	// `eventVk` is what key events report (VK_SHIFT for either Shift key), `stateVk` what
	// the key state records (VK_LSHIFT); they are the same for ordinary keys.
	void FeedKey(WindowId window, std::uint16_t eventVk, std::uint16_t stateVk, bool down, bool repeat);
	// Desktop text (UTF-8), delivered as the bytes the desktop types (Utf8ToTypedBytes).
	void FeedText(WindowId window, std::string_view utf8);
	// `clicks` is the press count of the window system (2 for a double click); a release
	// outside the picture (the pointer was captured) ends the press without a Click.
	void FeedMouseButton(WindowId window, MouseButton button, bool down, int clicks, Point position, bool inside = true);
	void FeedMouseMove(WindowId window, Point position);
	// Positive notches turn up (away from the player).
	void FeedWheel(WindowId window, int notches, Point position);
	// The game lost the focus: keys and buttons count as released (no events are sent).
	void ReleaseAll();
	// The frame after a press that came at a new place has run: the widgets under that
	// place are found by then, so the press and what came after it are delivered now.
	void FrameDone();

private:
	static constexpr std::size_t Index(WindowId w) { return w == WindowId::Main ? 0 : 1; }
	void Emit(const InputEvent &event);
	// A mouse event at `position` (which becomes the window's pointer position).
	InputEvent PointerEvent(InputKind kind, WindowId window, Point position);
	bool Held(std::uint16_t vk) const { return vk < keys_.size() && keys_.test(vk); }

	Handler handler_;
	std::function<void(bool)> textInputSwitch_;
	bool textInput_ = true;
	std::bitset<256> keys_;
	std::uint8_t buttons_ = 0;        // ssLeft | ssRight | ssMiddle held
	bool leftPressCounts_[2] = {};    // the left press was a single one (its release clicks)
	Point mouse_[2] = {};
	bool moved_[2] = {}; // the pointer moved since the last frame was drawn
	// A press without a motion to its place first moves the pointer there and waits for a
	// frame (a tap on a touchpad or screen, a tablet); later events queue behind it.
	bool holding_ = false;
	std::vector<InputEvent> held_;
};

} // namespace orvel::platform
