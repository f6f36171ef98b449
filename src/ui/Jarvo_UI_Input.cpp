// The input router (window and widget subsystem): press, release, move, click, key, wheel
// and character delivery to the element under the pointer, the dragged and the focused one.
#include "ui/Jarvo_UI_Input.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "ui/Jarvo_UI_Base.h"

namespace orvel {

namespace {

// Every live router, so that a destroyed element can be cleared from all of them.
std::vector<TJarvo_HInputDevice *> &InputLiveRouters()
{
	static std::vector<TJarvo_HInputDevice *> routers;
	return routers;
}

} // namespace

TJarvo_HInputDevice::TJarvo_HInputDevice() { InputLiveRouters().push_back(this); }

TJarvo_HInputDevice::~TJarvo_HInputDevice()
{
	auto &routers = InputLiveRouters();
	routers.erase(std::remove(routers.begin(), routers.end(), this), routers.end());
}

void TJarvo_HInputDevice::ForgetElement(const TJarvo_GrBasic *Element)
{
	for (TJarvo_HInputDevice *router : InputLiveRouters())
		router->Forget(Element);
}

void TJarvo_HInputDevice::Forget(const TJarvo_GrBasic *Element)
{
	if (FStopObject == Element) FStopObject = nullptr;
	if (DragObject == Element) DragObject = nullptr;
	if (FFocusedObject == Element) FFocusedObject = nullptr;
}

bool TJarvo_HInputDevice::MouseDown(std::uint8_t Button, platform::ShiftState Shift, std::int32_t AX, std::int32_t AY)
{
	FFocusedObject = FStopObject;
	UiHooks().BeforePress(*this);
	TJarvo_GrBasic *target = FStopObject;
	if (Button == 0) {
		if (target == nullptr) return false;
		if (target->TakesRouterPress()) {
			// A component is first told it is no longer active, then pressed; a window on
			// top is thus activated again by its own press.
			if (auto *component = dynamic_cast<TJarvo_Component *>(target)) {
				component->SetActive(false);
				if (FStopObject != target) return true; // destroyed meanwhile
			}
			target->MouseDown(Shift, AX, AY);
		}
		return true;
	}
	if (Button == 1) {
		const bool taken = target != nullptr;
		if (taken) target->RightMouseDown(Shift, AX, AY);
		UiHooks().AfterRightPress(*this, Shift, AX, AY);
		return taken;
	}
	return false;
}

void TJarvo_HInputDevice::MouseUp(std::uint8_t Button, platform::ShiftState Shift, std::int32_t AX, std::int32_t AY)
{
	if (Button == 0 && DragObject != nullptr) DragObject->MouseUp(Shift, AX, AY); // the drop
	TJarvo_GrBasic *target = FStopObject;
	if (target == nullptr) return;
	if (Button == 0) {
		target->MouseUp(Shift, AX, AY);
	} else if (Button == 1) {
		target->RightMouseUp(Shift, AX, AY);
		UiHooks().AfterRightRelease(*this, Shift, AX, AY);
	}
}

void TJarvo_HInputDevice::MouseMove(platform::ShiftState Shift, std::int32_t AX, std::int32_t AY)
{
	try {
		X = AX;
		Y = AY;
		if (DragObject != nullptr && DragObject->Dragging) DragObject->MouseMove(Shift, AX, AY);
		if (FStopObject != nullptr) FStopObject->MouseMove(Shift, AX, AY);
	} catch (const std::exception &) {
	} catch (...) {
	}
}

void TJarvo_HInputDevice::Click()
{
	if (FStopObject != nullptr) FStopObject->Click();
}

void TJarvo_HInputDevice::DblClick()
{
	if (FStopObject != nullptr) FStopObject->DblClick();
}

void TJarvo_HInputDevice::KeyDown(std::uint16_t &Key, platform::ShiftState Shift)
{
	if (FFocusedObject != nullptr) FFocusedObject->KeyDown(Key, Shift);
}

void TJarvo_HInputDevice::KeyUp(std::uint16_t &Key, platform::ShiftState Shift)
{
	if (FFocusedObject != nullptr) FFocusedObject->KeyUp(Key, Shift);
}

void TJarvo_HInputDevice::KeyPress(std::uint16_t Ch)
{
	if (FFocusedObject != nullptr) FFocusedObject->CharInput(Ch);
}

void TJarvo_HInputDevice::MouseWheelDown(platform::ShiftState Shift, TPoint MousePos, bool &Handled)
{
	if (auto *c = dynamic_cast<TJarvo_Component *>(FFocusedObject)) c->MouseWheelDown(Shift, MousePos, Handled);
}

void TJarvo_HInputDevice::MouseWheelUp(platform::ShiftState Shift, TPoint MousePos, bool &Handled)
{
	if (auto *c = dynamic_cast<TJarvo_Component *>(FFocusedObject)) c->MouseWheelUp(Shift, MousePos, Handled);
}

} // namespace orvel
