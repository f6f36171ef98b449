// The life-skill window's tab test.
#include "features/housing/LiveSkillTabs.h"

#include "rules/SmallFunctions.h"

namespace orvel {

// Clears the hover tab, then stores and returns the first rectangle's number holding the pointer;
// a mode above 3 tests none.
std::uint8_t HoverTab(LiveSkillTabs &form, TPoint pointer)
{
	form.SetHoverTab(0);
	const std::uint8_t mode = form.Mode();
	const int tabs = mode == 1 ? 7 : mode <= 3 ? 3 : 0;
	const TPoint at = form.ScreenPos();
	// Window at X 100, pointer at 110: tested as 10.
	const RulePoint p { pointer.X - at.X, pointer.Y - at.Y };
	for (int n = 1; n <= tabs; ++n)
		if (PointInRectInclusive(p, form.TabRect(n))) {
			form.SetHoverTab(static_cast<std::uint8_t>(n));
			return static_cast<std::uint8_t>(n);
		}
	return 0;
}

} // namespace orvel
