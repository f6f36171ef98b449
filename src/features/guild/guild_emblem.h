// Guild emblems (guilds subsystem): the 288-byte packed picture of 24 x 24 pixels in 16
// colours, stored column by column, its palette, pixel access, drawing and the ".ens"
// emblem files.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace orvel {

inline constexpr int kEmblemSide = 24;
inline constexpr int kEmblemPixels = kEmblemSide * kEmblemSide;
inline constexpr std::size_t kEmblemBytes = 288;
inline constexpr std::uint8_t kEmblemBlankColour = 15;

using TEmblem = std::array<std::uint8_t, kEmblemBytes>;

// All 0xFF: every pixel transparent.
TEmblem BlankEmblem();

// Pixel i = 24 x + y; an even i sits in the high four bits of byte i / 2.
std::uint8_t GetEmblemPixel(const TEmblem &Emblem, int I);
void SetEmblemPixel(TEmblem &Emblem, int I, std::uint8_t Colour);
// The 16-bit colour of a colour number; 0 (never drawn) above 14.
std::uint16_t EmblemColour(int C);

// Filled by BuildEmblemPalette; all 0 (nothing drawn) before.
extern std::array<std::uint16_t, 16> EmblemPalette;
void BuildEmblemPalette();

// Draws into a 16-bit buffer of Width x Height pixels, rows PitchBytes apart, clipping
// pixel by pixel on all four sides.
void DrawEmblemToBits(std::int32_t Width, std::int32_t Height, const TEmblem &Emblem, std::uint16_t *Bits,
    std::int32_t PitchBytes, std::int32_t X, std::int32_t Y);
// The same onto the main drawing surface.
void DrawEmblem(const TEmblem &Emblem, std::int32_t X, std::int32_t Y);

// Reads the first 288 bytes of an emblem file under the game folder. False when the file
// is missing or shorter than an emblem (the emblem is then unchanged).
bool EnsignLoad(std::string_view FileName, TEmblem &Emblem);
// Hands the emblem to the frame's saves; Failed or Done runs on the frame's thread once it
// could not reach the disk or is on it, so the window that saved can tell the player.
bool EnsignSave(std::string_view FileName, const TEmblem &Emblem, std::function<void()> Failed = {},
    std::function<void()> Done = {});

// The chat channel colours by number 0..11 (red in the low byte).
extern std::array<std::uint32_t, 12> ChatColours;
void InitChatColours();

} // namespace orvel
