// The readable text of a web page, for forms that show pages without a browser
// (platform layer).
#pragma once

#include <string>
#include <string_view>

namespace orvel::platform {

// The text of an HTML page as UTF-8: tags, comments, scripts and styles removed,
// block elements and <br> turned into line breaks, character references decoded,
// runs of blanks folded. A page declared (or found) not to be UTF-8 is read as Big5.
std::string WebPageText(std::string_view html);

// True when the bytes are well-formed UTF-8.
bool IsValidUtf8(std::string_view bytes);

} // namespace orvel::platform
