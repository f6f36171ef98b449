// The life-skill window's tab test (housing and furniture): which of its tab rectangles
// lies under the pointer, asked by the window's paint pass. The window reaches it through
// this narrow view of its fields.
#pragma once

#include <cstdint>

#include "gfx/GfxTypes.h"
#include "ui/UiServices.h"

namespace orvel {

class LiveSkillTabs {
public:
	virtual ~LiveSkillTabs() = default;
	virtual std::uint8_t Mode() const = 0; // 0..3, the page shown
	virtual TRect TabRect(int n) const = 0; // 1..7, relative to the window
	virtual TPoint ScreenPos() const = 0;
	virtual void SetHoverTab(std::uint8_t tab) = 0;
};

// Modes 0, 2 and 3 test rectangles 1 to 3, mode 1 rectangles 1 to 7, edges included; the
// first that holds the pointer gives its number, 0 for none.
std::uint8_t HoverTab(LiveSkillTabs &form, TPoint pointer);

} // namespace orvel
