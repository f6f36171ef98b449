// Sprite palette recolouring (characters subsystem): a character's 45 colour digits, the
// colour pattern of a dyed item, the warm range, the reserved entries and the tint presets
// shift ranges of the set's 256-entry palette, which then becomes the RGB565 colour table
// the frame is blitted through.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace orvel {

class THuman;
class Trole_show;

using SpritePalette = std::array<std::uint8_t, 1024>; // blue, green, red, unused

void AdjustPaletteRange(SpritePalette &palette, std::int32_t first, std::int32_t last, std::int32_t deltaRed,
    std::int32_t deltaGreen, std::int32_t deltaBlue);
void ApplyTintPreset(SpritePalette &palette, std::uint8_t preset);
std::array<std::uint8_t, 45> CopyLookForAction(std::int32_t actionId, const std::array<std::uint8_t, 45> &digits);
void FillLookIfEmpty(THuman &character);
bool KeepsIndex254(std::int32_t actionId);
bool SetsWithFewColourRanges(std::string_view setName);
void RecolourPalette(Trole_show &set, THuman &character, std::int32_t actionId, bool warmRange);
std::array<std::uint16_t, 256> BuildColourTable16(const SpritePalette &palette);

} // namespace orvel
