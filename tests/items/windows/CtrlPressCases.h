// The shift states of a button press and whether the press counts as Ctrl with a button
// alone, the press that asks for an amount: shared by the item icons' and the stores' tests.
#pragma once

#include <array>

#include "platform/Keys.h"

namespace orvel::test {

struct CtrlPressCase {
	platform::ShiftState shift;
	bool ctrl;
};

inline constexpr std::array<CtrlPressCase, 5> kCtrlPressCases { {
	{ platform::ssCtrl | platform::ssLeft, true },
	{ platform::ssCtrl | platform::ssRight, true },
	{ platform::ssLeft, false },
	{ platform::ssCtrl | platform::ssShift | platform::ssLeft, false },
	{ platform::ssCtrl | platform::ssLeft | platform::ssRight, false },
} };

} // namespace orvel::test
