// Encoding between the desktop's UTF-8 and the game's Big5 bytes (platform layer).
// Only re-encoding: this is not the game's Big5/GB2312 code-page conversion.
#pragma once

#include <string>
#include <string_view>

namespace orvel::platform {

// UTF-8 text as Big5 bytes (lead byte then trail byte per double-byte character);
// characters Big5 cannot hold are dropped, invalid UTF-8 is skipped.
std::string Utf8ToBig5(std::string_view utf8);
// Big5 bytes as UTF-8; a broken double-byte pair becomes U+FFFD.
std::string Big5ToUtf8(std::string_view big5);

} // namespace orvel::platform
