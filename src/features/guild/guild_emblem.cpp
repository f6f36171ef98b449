// Guild emblems: pixels, palette, drawing and emblem files.
#include "features/guild/guild_emblem.h"

#include <optional>
#include <string>
#include <utility>

#include "base/DamagedSave.h"
#include "gfx/FrameJournal.h"
#include "platform/Files.h"
#include "ui/UiServices.h"

namespace orvel {

// Keeps guild emblems as packed four-bit pixels and turns them into 16-bit colours for drawing.
// Drawing looks each pixel up in EmblemPalette, so BuildEmblemPalette has to run first or nothing
// is plotted. Files hold the same packed bytes as memory, so loading and saving convert nothing.
// The chat colours are a separate table that stays all 0 until InitChatColours copies it in.
std::array<std::uint16_t, 16> EmblemPalette {};
std::array<std::uint32_t, 12> ChatColours {};

namespace {

constexpr std::array<std::uint16_t, 16> kEmblemColours { 0x8000, 0xF800, 0xFC00, 0xFFE0, 0x07E0, 0x0400, 0x041F,
	0x841F, 0x0014, 0x8010, 0xF810, 0xFC18, 0x0020, 0x8410, 0xFFFF, 0x0000 };

constexpr std::array<std::uint32_t, 12> kChatColours { 0x9CF7FF, 0x9CDFC6, 0x9CCB84, 0xF7CF6B, 0xF89617, 0x008E27,
	0xFFFFFF, 0x0000FF, 0x00F4A3, 0x00FF80, 0x1594FF, 0 };

} // namespace

TEmblem BlankEmblem()
{
	TEmblem e;
	e.fill(0xFF);
	return e;
}

std::uint8_t GetEmblemPixel(const TEmblem &Emblem, int I)
{
	// An index outside the picture reads as the blank colour, which the palette maps to 0, so it
	// is never plotted.
	if (I < 0 || I >= kEmblemPixels) return kEmblemBlankColour;
	const std::uint8_t b = Emblem[static_cast<std::size_t>(I / 2)];
	return I % 2 == 0 ? static_cast<std::uint8_t>(b >> 4) : static_cast<std::uint8_t>(b & 0x0F);
}

void SetEmblemPixel(TEmblem &Emblem, int I, std::uint8_t Colour)
{
	if (I < 0 || I >= kEmblemPixels) return;
	std::uint8_t &b = Emblem[static_cast<std::size_t>(I / 2)];
	const auto c = static_cast<std::uint8_t>(Colour & 0x0F);
	// Only one half of the byte changes; the neighbouring pixel keeps its own. With byte 0xFF,
	// colour 3 at I = 4 gives 0x3F in byte 2, and at I = 5 gives 0xF3.
	b = I % 2 == 0 ? static_cast<std::uint8_t>((b & 0x0F) | (c << 4)) : static_cast<std::uint8_t>((b & 0xF0) | c);
}

std::uint16_t EmblemColour(int C) { return C >= 0 && C <= 14 ? kEmblemColours[static_cast<std::size_t>(C)] : 0; }

void BuildEmblemPalette()
{
	for (int c = 0; c < 16; ++c)
		EmblemPalette[static_cast<std::size_t>(c)] = EmblemColour(c);
}

void DrawEmblemToBits(std::int32_t Width, std::int32_t Height, const TEmblem &Emblem, std::uint16_t *Bits,
    std::int32_t PitchBytes, std::int32_t X, std::int32_t Y)
{
	if (Bits == nullptr || PitchBytes < 2) return;
	JournalBypass(Bits); // plotted here, not through the blit routines
	const std::int32_t pitch = PitchBytes / 2;
	for (int r = 0; r < kEmblemSide; ++r) {
		const std::int32_t y = Y + r;
		if (y < 0 || y >= Height) continue;
		for (int c = 0; c < kEmblemSide; ++c) {
			const std::int32_t x = X + c;
			if (x < 0 || x >= Width) continue;
			// The picture is stored by columns, so the column is multiplied: c = 2, r = 3 is pixel
			// 51, the low half of byte 25.
			const std::uint16_t colour = EmblemPalette[GetEmblemPixel(Emblem, kEmblemSide * c + r)];
			// Colour 0 leaves the pixel beneath untouched, which makes blank pixels transparent.
			if (colour != 0) Bits[static_cast<std::ptrdiff_t>(y) * pitch + x] = colour;
		}
	}
}

void DrawEmblem(const TEmblem &Emblem, std::int32_t X, std::int32_t Y)
{
	const UiSurface &s = MainSurface();
	if (!s.Usable()) return;
	DrawEmblemToBits(s.Width, s.Height, Emblem, s.Bits, s.Width * 2, X, Y);
}

bool EnsignLoad(std::string_view FileName, TEmblem &Emblem)
{
	const std::optional<std::string> bytes = platform::TryReadGameFile(FileName);
	if (!bytes) return false;
	// A short file is no emblem: it is left alone instead of failing whoever lists it.
	base::LogWrongSizeSave(FileName, bytes->size(), kEmblemBytes, "skipped it");
	// Checked before the first byte is copied, so a refused file leaves Emblem as it was. Bytes
	// after the first 288 are ignored.
	if (bytes->size() < kEmblemBytes) return false;
	for (std::size_t i = 0; i < kEmblemBytes; ++i)
		Emblem[i] = static_cast<std::uint8_t>((*bytes)[i]);
	return true;
}

bool EnsignSave(std::string_view FileName, const TEmblem &Emblem, std::function<void()> Failed,
    std::function<void()> Done)
{
	// The bytes are copied into a string of their own, so the caller may go on editing the emblem
	// while the save waits.
	return platform::SaveGameFileLater(
	    FileName, std::string(Emblem.begin(), Emblem.end()), std::move(Failed), std::move(Done));
}

void InitChatColours() { ChatColours = kChatColours; }

} // namespace orvel
