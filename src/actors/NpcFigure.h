// The notice of a figure whose NPC the installed content lacks, and the colour digits an
// NPC's look codes give (characters subsystem).
#pragma once

#include <array>
#include <cstdint>

namespace orvel {

// The notice is shown once while the program runs; tests start again with Reset.
void ResetMissingExpansionNotice();
bool MissingExpansionNoticeShown();
// The lowest content expansion 1..3 not installed (0 all are); the notice names it, 3,000 ms,
// or newestMs for the third.
int MissingExpansion();
void ShowMissingExpansionNotice(std::int32_t newestMs);

// Writes the decimal digits of a packed colour or look code into a character's 45 colour
// digits by part and layout.
void SeparateLookDigits(
    std::array<std::uint8_t, 45> &digits, std::int32_t code, std::uint8_t part, std::uint8_t layout);

} // namespace orvel
