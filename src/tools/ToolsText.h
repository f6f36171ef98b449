// Texts the game-master and monitor windows build their lines from (game-master tools):
// the date-time as the windows show it, and game text (Big5) for the desktop forms.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvel {

// A date-time (days since 1899-12-30) as "yyyy/mm/dd hh:nn:ss"; the time is left out when
// it is exactly midnight.
std::string ToolsDateTimeText(double dateTime);
// The current local date-time in that form, the date always with its time.
std::string ToolsNowText();
// Received Big5 bytes as the forms' text, and typed text as the Big5 bytes sent.
std::string ToolsShown(std::string_view big5);
std::string ToolsBig5(std::string_view shown);
// The decimal text of a whole number, as the windows type it: digits with an optional
// sign, nothing else; false when it is not a number or does not fit 32 bits.
bool ToolsReadInt(std::string_view text, std::int32_t &value);

} // namespace orvel
