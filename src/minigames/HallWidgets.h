// The widgets the table halls of the two-player games build alike (minigames): a text
// label, a button of three state rows sized from its picture, and the number a stake text
// holds.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "ui/Jarvo_UI_Base.h"

namespace orvel {

class TJarvo_Editor;
class TJarvo_FixedButton;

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

} // namespace orvel
