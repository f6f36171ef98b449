// Bitmap fonts and their renderers: the six font files of a game folder's font folder,
// then one text through each of the five ways of drawing it, at places and box sizes
// the input picks (partly off the target), in any code page and style.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "gfx/DrawFont.h"

namespace {

constexpr std::int32_t TargetWidth = 160, TargetHeight = 48;
constexpr std::size_t MaxText = 160;

// The font files a font folder holds, in the renderer's block order.
std::string BlockFileName(int block)
{
	static constexpr int sizes[] = { 12, 12, 16, 16, 24, 24 };
	return "Font\\" + orvel::TDrawFont::FontFileName(sizes[block], block % 2, block >= 4 ? 1 : 0);
}

std::int32_t Place(orvel::fuzz::Input &input) { return static_cast<std::int8_t>(input.Byte()) * 2; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	orvel::fuzz::Prepare();
	orvel::fuzz::Input input(data, size);
	for (int block = 0; block < orvel::TDrawFont::FontBlockCount; ++block) {
		const std::string_view bytes = input.Part();
		if (bytes.empty())
			orvel::fuzz::RemoveGameFile(BlockFileName(block));
		else
			orvel::fuzz::WriteGameFile(BlockFileName(block), bytes);
	}
	// Longer texts only repeat what a line of glyphs already covers, at a hundredth of the speed.
	const std::string text(input.Part().substr(0, MaxText));
	const std::int32_t x = Place(input), y = Place(input);
	const std::int32_t box = input.Byte(), line = input.Byte() % 40;
	const std::uint8_t style = input.Byte();
	const std::int32_t codePage = input.Byte() % 4, scroll = Place(input);
	const orvel::TColor colour = 0x00FFFFFF, colour2 = input.U16();

	orvel::TDrawFont font("Font");
	std::vector<std::uint16_t> target(std::size_t(TargetWidth) * TargetHeight);
	font.SetTarget(TargetWidth, TargetHeight, target.data());
	font.CodePage = codePage;
	font.DrawText(x, y, text, box, line, colour, colour2, style);
	font.DrawTextSmall(x, y, text, box, line, colour, colour2, style);
	font.DrawTextScrolled(x, y, text, box, colour, colour2, style, scroll);
	font.DrawStyledText(x, y, text, colour, colour2, style);
	font.DrawBigStyledText(x, y, text, box, line, colour, colour2, style);
	// Cached glyphs drawn a second time.
	font.DrawText(x + 1, y, text, box, line, colour, colour2, style);
	return 0;
}
