// Encoding between the desktop's UTF-8 and the game's Big5 bytes (and the GB2312 bytes a
// simplified-Chinese desktop types). Only re-encoding: not the game's code-page conversion.
#pragma once

#include <string>
#include <string_view>

namespace orvel::platform {

// UTF-8 text as Big5 bytes (lead byte then trail byte per double-byte character);
// characters Big5 cannot hold are dropped, invalid UTF-8 is skipped.
std::string Utf8ToBig5(std::string_view utf8);
// Big5 bytes as UTF-8; a broken double-byte pair becomes U+FFFD.
std::string Big5ToUtf8(std::string_view big5);
// UTF-8 text as the bytes a simplified-Chinese desktop types (GB2312, extended as GBK);
// characters it cannot hold are dropped, invalid UTF-8 is skipped.
std::string Utf8ToGb(std::string_view utf8);
// Where the desktop types simplified Chinese, typed and pasted text reaches the game as
// GB2312 bytes, whose pairs the editors turn into Big5; elsewhere as Big5. Big5 at start.
void SetDesktopTypesGb(bool gb);
bool DesktopTypesGb();
std::string Utf8ToTypedBytes(std::string_view utf8);

} // namespace orvel::platform
