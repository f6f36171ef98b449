// The item mall's try-on model: a player figure with this id and the PreviewFigure mark.
#pragma once

#include <cstdint>

namespace orvel {

inline constexpr std::uint32_t kPreviewFigureId = 9999999;

} // namespace orvel
