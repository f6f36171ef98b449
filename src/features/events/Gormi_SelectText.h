// A text list whose mouse wheel can be switched off (events, quests and story scenes):
// lists paged only by their own buttons keep their page labels and row pictures in step.
#pragma once

#include "ui/Jarvo_UI_SelectText.h"

namespace orvel {

class TGormi_SelectText : public TJarvo_SelectText {
public:
	explicit TGormi_SelectText(TJarvo_GrBasic *AParent = nullptr) : TJarvo_SelectText(AParent) {}

	std::uint8_t NoWheelScroll = 0;

	void MouseWheelDown(ShiftState Shift, TPoint MousePos, bool &Handled) override
	{
		if (NoWheelScroll == 0) TJarvo_SelectText::MouseWheelDown(Shift, MousePos, Handled);
	}
	void MouseWheelUp(ShiftState Shift, TPoint MousePos, bool &Handled) override
	{
		if (NoWheelScroll == 0) TJarvo_SelectText::MouseWheelUp(Shift, MousePos, Handled);
	}
};

} // namespace orvel
