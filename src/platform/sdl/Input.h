// SDL keys and buttons as the game's codes (SDL back end). Plain integers stand for
// SDL's key and scan codes, so this header can be read without SDL's.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/Input.h"

namespace orvel::platform::sdl {

// What a key event reports and what the key state records (see Input::FeedKey);
// both 0 for keys without a virtual-key code.
struct VkCodes {
	std::uint16_t event = 0;
	std::uint16_t state = 0;
	friend bool operator==(const VkCodes &, const VkCodes &) = default;
};

// Letters and digits follow the keyboard layout (as Windows' codes do); every other key
// goes by its position. The keypad gives arrows and the like while Num Lock is off.
VkCodes VkFromSdlKey(std::int32_t sdlKeycode, int sdlScancode, bool numLock);
// The same for a key named the way SDL names keys ("Left", "A", "Keypad 4", "Left Shift").
VkCodes VkFromSdlKeyName(std::string_view name, bool numLock);

std::optional<MouseButton> ButtonFromSdl(std::uint8_t sdlButton);

} // namespace orvel::platform::sdl
