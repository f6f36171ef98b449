// The command bar layout file "MethodBtn" under the user folder (114 bytes, little-endian):
// the bar mode, the 14 home points of the command buttons and the layout window's option.
// One layout for the writer (the layout settings window) and the reader (the command bar).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvel {

inline constexpr std::size_t MethodBtnFileSize = 114;
inline constexpr std::size_t MethodBtnPoints = 14;

struct MethodBtnPoint {
	std::int32_t X = 0, Y = 0;
	constexpr bool operator==(const MethodBtnPoint &) const = default;
};

struct MethodBtnLayout {
	std::uint8_t Mode = 1;
	std::array<MethodBtnPoint, MethodBtnPoints> Points {};
	std::uint8_t Option = 0;
};

// "user\" + the character id in decimal + "MethodBtn".
std::string MethodBtnFileName(std::uint32_t CharacterId);
std::string EncodeMethodBtn(const MethodBtnLayout &Layout);

// What a file held, read up to its end: the mode byte when any, the points read whole
// (0..14), and the option byte when one remains.
struct MethodBtnRead {
	bool HasMode = false;
	std::uint8_t Mode = 0;
	std::size_t PointCount = 0;
	std::array<MethodBtnPoint, MethodBtnPoints> Points {};
	bool HasOption = false;
	std::uint8_t Option = 0;
};
MethodBtnRead DecodeMethodBtn(std::string_view Bytes);

} // namespace orvel
