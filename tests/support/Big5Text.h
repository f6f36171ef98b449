// Big5 characters the text widgets' tests type and wrap, two bytes each: "zhong", and
// "wen", whose trail byte is a letter.
#pragma once

#include <string>

namespace orvel::test {

inline const std::string Zhong = "\xA4\xA4";
inline const std::string Wen = "\xA4\xE5";

} // namespace orvel::test
