// The game's input event sequence built from window-system events (platform layer).
#include "platform/Input.h"

#include "platform/TextCodec.h"

namespace orvel::platform {

namespace {

ShiftState InputButtonBit(MouseButton button)
{
	switch (button) {
	case MouseButton::Left: return ssLeft;
	case MouseButton::Right: return ssRight;
	case MouseButton::Middle: return ssMiddle;
	}
	return 0;
}

// The character message Windows sends after a key press that is not text (0: none).
// Alt without Ctrl makes system characters, which the game never receives.
std::uint8_t ControlCharForKey(std::uint16_t vk, ShiftState shift)
{
	const bool ctrl = (shift & ssCtrl) != 0;
	const bool alt = (shift & ssAlt) != 0;
	if (alt && !ctrl)
		return 0;
	switch (vk) {
	case VK_BACK: return ctrl ? 0x7F : 0x08;
	case VK_TAB: return ctrl ? 0 : 0x09;
	case VK_RETURN: return ctrl ? 0x0A : 0x0D;
	case VK_ESCAPE: return 0x1B;
	default: break;
	}
	if (ctrl && !alt && vk >= VK_A && vk <= VK_Z)
		return static_cast<std::uint8_t>(vk - VK_A + 1); // Ctrl+A is 1 ... Ctrl+Z is 26
	return 0;
}

} // namespace

bool Input::IsKeyDown(std::uint16_t vk) const
{
	switch (vk) {
	case VK_SHIFT: return Held(VK_SHIFT) || Held(VK_LSHIFT) || Held(VK_RSHIFT);
	case VK_CONTROL: return Held(VK_CONTROL) || Held(VK_LCONTROL) || Held(VK_RCONTROL);
	case VK_MENU: return Held(VK_MENU) || Held(VK_LMENU) || Held(VK_RMENU);
	case VK_LBUTTON: return (buttons_ & ssLeft) != 0;
	case VK_RBUTTON: return (buttons_ & ssRight) != 0;
	case VK_MBUTTON: return (buttons_ & ssMiddle) != 0;
	default: return Held(vk);
	}
}

ShiftState Input::CurrentShift() const
{
	ShiftState s = buttons_;
	if (IsKeyDown(VK_SHIFT))
		s |= ssShift;
	if (IsKeyDown(VK_MENU))
		s |= ssAlt;
	if (IsKeyDown(VK_CONTROL))
		s |= ssCtrl;
	return s;
}

void Input::SetTextInputEnabled(bool enabled)
{
	textInput_ = enabled;
	if (textInputSwitch_)
		textInputSwitch_(enabled);
}

void Input::Emit(const InputEvent &event)
{
	if (holding_)
		held_.push_back(event);
	else if (handler_)
		handler_(event);
}

void Input::FrameDone()
{
	moved_[0] = moved_[1] = false;
	if (!holding_)
		return;
	holding_ = false;
	std::vector<InputEvent> held;
	held.swap(held_);
	for (std::size_t i = 0; i < held.size(); ++i) {
		const InputEvent &e = held[i];
		// A press behind a motion that came while waiting waits for the next frame again,
		// and a double click, which comes just before its press, waits with it.
		const bool press = e.kind == InputKind::MouseDown || e.kind == InputKind::DoubleClick;
		if (press && moved_[Index(e.window)]) {
			holding_ = true;
			held_.assign(held.begin() + static_cast<std::ptrdiff_t>(i), held.end());
			return;
		}
		if (e.kind == InputKind::MouseMove) moved_[Index(e.window)] = true;
		Emit(e);
	}
}

void Input::FeedKey(WindowId window, std::uint16_t eventVk, std::uint16_t stateVk, bool down, bool repeat)
{
	if (stateVk < keys_.size())
		keys_.set(stateVk, down); // before the event, so a Shift press already reports ssShift
	InputEvent e;
	e.kind = down ? InputKind::KeyDown : InputKind::KeyUp;
	e.window = window;
	e.key = eventVk;
	e.shift = CurrentShift();
	e.repeat = down && repeat;
	e.x = mouse_[Index(window)].x;
	e.y = mouse_[Index(window)].y;
	Emit(e);
	if (!down)
		return;
	if (const std::uint8_t ch = ControlCharForKey(eventVk, e.shift); ch != 0) {
		InputEvent c = e;
		c.kind = InputKind::Char;
		c.key = 0;
		c.ch = ch;
		c.repeat = false;
		Emit(c);
	}
}

void Input::FeedText(WindowId window, std::string_view utf8)
{
	if (!textInput_)
		return;
	const ShiftState shift = CurrentShift();
	if ((shift & ssAlt) && !(shift & ssCtrl))
		return; // Alt+key is a system character, not text (Ctrl+Alt is AltGr and types)
	const std::string bytes = Utf8ToTypedBytes(utf8);
	InputEvent e;
	e.kind = InputKind::Char;
	e.window = window;
	e.shift = shift;
	e.x = mouse_[Index(window)].x;
	e.y = mouse_[Index(window)].y;
	for (char c : bytes) {
		const auto byte = static_cast<std::uint8_t>(c);
		if (byte < 0x20 || byte == 0x7F)
			continue; // control characters come from the keys themselves
		e.ch = byte;
		Emit(e);
	}
}

void Input::FeedMouseButton(WindowId window, MouseButton button, bool down, int clicks, Point position, bool inside)
{
	const std::size_t w = Index(window);
	if (down && (!(position == mouse_[w]) || moved_[w])) {
		// The game finds the widget under the pointer while it draws, so the press waits
		// for a frame drawn with the pointer at its own place: after a motion to it in the
		// same frame as well as after none.
		if (!(position == mouse_[w])) Emit(PointerEvent(InputKind::MouseMove, window, position));
		holding_ = true;
	}
	const ShiftState bit = InputButtonBit(button);
	if (down)
		buttons_ |= bit; // before the shift state is taken: a press reports its own button
	else
		buttons_ &= static_cast<std::uint8_t>(~bit);
	InputEvent e = PointerEvent(down ? InputKind::MouseDown : InputKind::MouseUp, window, position);
	e.button = button;
	if (down) {
		// Every second press in a row is the double click (press counts go 1, 2, 3, 4 ...).
		const bool isDouble = clicks >= 2 && clicks % 2 == 0;
		if (isDouble)
			e.shift |= ssDouble;
		if (button == MouseButton::Left) {
			leftPressCounts_[w] = !isDouble;
			if (isDouble) {
				InputEvent d = e;
				d.kind = InputKind::DoubleClick;
				Emit(d);
			}
		}
		Emit(e);
		return;
	}
	if (button == MouseButton::Left && leftPressCounts_[w]) {
		leftPressCounts_[w] = false;
		if (inside) {
			InputEvent c = e;
			c.kind = InputKind::Click;
			Emit(c);
		}
	}
	Emit(e);
}

InputEvent Input::PointerEvent(InputKind kind, WindowId window, Point position)
{
	mouse_[Index(window)] = position;
	InputEvent e;
	e.kind = kind;
	e.window = window;
	e.shift = CurrentShift();
	e.x = position.x;
	e.y = position.y;
	return e;
}

void Input::FeedMouseMove(WindowId window, Point position)
{
	if (!(position == mouse_[Index(window)])) moved_[Index(window)] = true;
	Emit(PointerEvent(InputKind::MouseMove, window, position));
}

void Input::FeedWheel(WindowId window, int notches, Point position)
{
	const InputEvent e = PointerEvent(notches > 0 ? InputKind::WheelUp : InputKind::WheelDown, window, position);
	for (int i = notches > 0 ? notches : -notches; i > 0; --i)
		Emit(e);
}

void Input::ReleaseAll()
{
	keys_.reset();
	buttons_ = 0;
	leftPressCounts_[0] = leftPressCounts_[1] = false;
}

} // namespace orvel::platform
