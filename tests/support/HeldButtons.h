// The buttons a window draws held down (their third picture row) once it has been painted
// with the pointer off every button, by picture name in child order.
#pragma once

#include <string>
#include <vector>

#include "ui/Jarvo_UI_Base.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Input.h"

namespace orvel::test {

inline void CollectHeld(const TJarvo_GrBasic &element, std::vector<std::string> &held)
{
	for (const TJarvo_GrBasic *child : element.Children) {
		if (child == nullptr || !child->Visible) continue;
		if (const auto *b = dynamic_cast<const TJarvo_FixedButton *>(child); b != nullptr && b->State == 2)
			held.push_back(b->PicName);
		else if (const auto *p = dynamic_cast<const TJarvo_Button *>(child); p != nullptr && p->State == 2)
			held.push_back(p->PicName);
		CollectHeld(*child, held);
	}
}

// Two frames: a press's look lasts until the next frame, a held-down one stays.
inline std::vector<std::string> HeldButtons(TJarvo_GrBasic &window)
{
	TJarvo_HInputDevice input; // the pointer at the screen's corner
	for (int frame = 0; frame < 2; ++frame) window.Paint(input);
	std::vector<std::string> held;
	CollectHeld(window, held);
	return held;
}

} // namespace orvel::test
