// The input router TJarvo_HInputDevice (window and widget subsystem): turns the mouse,
// key, wheel and character events of one drawing surface into calls of the elements'
// virtual operations. It never searches the tree: the paint pass writes the element under
// the pointer into FStopObject every frame, and a press moves the keyboard focus to it.
#pragma once

#include <cstdint>

#include "platform/Keys.h"
#include "ui/UiFwd.h"
#include "ui/UiServices.h"

namespace orvel {

class TJarvo_HInputDevice {
public:
	TJarvo_HInputDevice();
	~TJarvo_HInputDevice();
	TJarvo_HInputDevice(const TJarvo_HInputDevice &) = delete;
	TJarvo_HInputDevice &operator=(const TJarvo_HInputDevice &) = delete;

	// The last pointer position on the surface.
	std::int32_t X = 0;
	std::int32_t Y = 0;
	// The element under the pointer found by the last paint pass; nullptr over the map.
	TJarvo_GrBasic *FStopObject = nullptr;
	// The dragged element (the item windows' drag item); gets moves and the release first.
	TJarvo_GrBasic *DragObject = nullptr;
	// The element with the keyboard focus; it also receives the wheel.
	TJarvo_GrBasic *FFocusedObject = nullptr;

	void SetMousePos(std::int32_t AX, std::int32_t AY)
	{
		X = AX;
		Y = AY;
	}
	TPoint GetMousePos() const { return { X, Y }; }
	// Gives the keyboard focus (and, until the next paint pass, the pointer) to an element.
	void SetFocus(TJarvo_GrBasic *Element)
	{
		FStopObject = Element;
		FFocusedObject = Element;
	}
	// Called by the main loop at the start of every frame, before the paint pass.
	void ClearStopObject() { FStopObject = nullptr; }

	// Button: 0 left, 1 right, 2 middle. True when an element took the press; false sends
	// it on to the map.
	bool MouseDown(std::uint8_t Button, platform::ShiftState Shift, std::int32_t AX, std::int32_t AY);
	void MouseUp(std::uint8_t Button, platform::ShiftState Shift, std::int32_t AX, std::int32_t AY);
	void MouseMove(platform::ShiftState Shift, std::int32_t AX, std::int32_t AY);
	void Click();
	void DblClick();
	void KeyDown(std::uint16_t &Key, platform::ShiftState Shift);
	void KeyUp(std::uint16_t &Key, platform::ShiftState Shift);
	// One typed character byte for the focused element (editors and memos take it).
	void KeyPress(std::uint16_t Ch);
	void MouseWheelDown(platform::ShiftState Shift, TPoint MousePos, bool &Handled);
	void MouseWheelUp(platform::ShiftState Shift, TPoint MousePos, bool &Handled);

	// Clears every field of every router that points at the element (an element being
	// destroyed calls it, so no router keeps a stale reference).
	static void ForgetElement(const TJarvo_GrBasic *Element);
	void Forget(const TJarvo_GrBasic *Element);
};

} // namespace orvel
