// A record of the texts drawn, for the headless runs' dumps of what the client shows
// (pictures and fonts). Off unless a run turns it on; then every text drawn through the
// bitmap font is noted with its place and the buffer it went to, from any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

struct DrawnText {
	std::int32_t X = 0;
	std::int32_t Y = 0;
	std::string Text; // as drawn (Big5 bytes)
	const std::uint16_t *Target = nullptr;
};

void SetTextRecording(bool on);
bool TextRecordingOn();
void RecordDrawnText(const std::uint16_t *target, std::int32_t x, std::int32_t y, std::string_view text);
// The texts noted since the last call, in drawing order.
std::vector<DrawnText> TakeDrawnTexts();
// How many texts were noted so far: a mark for DrawnTextsSince.
std::uint64_t DrawnTextsNoted();
// The texts noted since the mark that TakeDrawnTexts has not taken, in drawing order.
std::vector<DrawnText> DrawnTextsSince(std::uint64_t mark);

} // namespace orvel
