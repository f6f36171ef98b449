// The widgets the table halls of the two-player games build alike (minigames): a text
// label, a button of three state rows sized from its picture, and the number a stake text
// holds.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "ui/Jarvo_UI_Base.h"

namespace orvel {

class TJarvo_Button;
class TJarvo_Editor;
class TJarvo_FixedButton;
class TJarvo_Form;

// A read-only one-line text at (x, y) in its parent.
TJarvo_Editor *HallLabel(TJarvo_GrBasic &parent, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
    TColor colour, std::string_view text, bool shown);
// The button's picture is looked up in the cache, then in the archives; it is as wide as
// the picture and a third of its height.
TJarvo_FixedButton *HallThreeStateButton(TJarvo_GrBasic &parent, std::string_view pic, std::int32_t x, std::int32_t y);
// The number after leading blanks (0 when there is none).
std::int32_t HallNumberIn(std::string_view text);
// The whole number the text holds, blanks around it allowed; nothing for any other text.
std::optional<std::int32_t> HallWholeNumber(std::string_view text);

// The stake window the table halls share ("Form_Ante", a child of the hall window at (230,
// 260) on the screen): its close button, the amount field, OK and Cancel with their Big5
// hints, the five stake buttons and the gold icon. Every button acts on its release.
struct HallAnteParts {
	TJarvo_FixedButton *Close = nullptr;
	TJarvo_Editor *Amount = nullptr;
	TJarvo_Button *Ok = nullptr, *Cancel = nullptr;
	std::array<TJarvo_Button *, 5> Stakes {};
	TJarvo_panel *Gold = nullptr;
};
struct HallAnteLook {
	std::int32_t AmountX = 0, AmountY = 0;
	bool AmountTyped = false; // the player may type the amount
	std::array<std::int32_t, 5> Stakes {};
};
struct HallAnteActions {
	std::function<void()> ok, close;
	std::function<void(std::int32_t)> stake; // with the stake's amount
};
HallAnteParts BuildHallAnte(TJarvo_Form &window, const HallAnteLook &look, HallAnteActions actions);

} // namespace orvel
