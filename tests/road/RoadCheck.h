// Checks of a road test's results: the client's text dumps and the server's record
// against expected lines, and the dumped pictures at chosen pixels.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvel::road {

// "*" matches any run of characters, "?" one; everything else itself.
bool GlobMatch(std::string_view pattern, std::string_view text);

// Expected lines: each pattern must match a line of `actual` after the line the previous
// pattern matched; a pattern "!P" must match no line at all but the lines a pattern "~E"
// matches (anywhere in the file); a pattern "=N P" must match exactly N lines, anywhere.
// Blank lines and lines starting with "#" are skipped. Returns one message per failed pattern.
std::vector<std::string> CheckLines(std::string_view expected, std::string_view actual);

// A client dump's expected lines: a dump that names no message box must show none, so a
// box nobody expected (a missing file, an error) fails the case that met it.
std::string BarUnexpectedMessageBoxes(std::string_view expected);

// The sample maker's list of the button pictures it drew a caption into, a line
// "NAME<tab>CAPTION" each: the captions by picture name in lower case.
std::map<std::string, std::string> ReadCaptionList(std::string_view text);

// The dump's button lines that name their picture ("  button picture \"Btn_Close_1\" ...")
// end with the caption that picture carries (` caption "Close"`), as the player reads it;
// a picture the list lacks gets none. The name is matched without its folder or ".bmp".
std::string AddPictureCaptions(std::string_view dump, const std::map<std::string, std::string> &captions);

struct PixelCheck {
	int line = 0;
	std::string dump; // picture NAME.bmp
	int x = 0, y = 0;
	std::uint32_t rgb = 0; // 0xRRGGBB
	bool differs = false; // "!#RRGGBB": any colour but this one
	int tolerance = 0; // per channel
};

// Lines "NAME X Y #RRGGBB [TOLERANCE]" or "NAME X Y !#RRGGBB"; a message when refused.
std::optional<std::vector<PixelCheck>> ParsePixelChecks(std::string_view text, std::string &error);

// A 24-bit bitmap's pixel as 0xRRGGBB; nothing outside it or for another format.
std::optional<std::uint32_t> BmpPixel(std::string_view bmp, int x, int y);

std::vector<std::string> CheckPixel(const PixelCheck &check, std::string_view bmp);

// The README's screenshots: a case's shots.txt names, a line each, a dump and the PNG file
// it becomes ("snowfield sample-world.png"); blank lines and "#" lines are skipped.
struct Shot {
	std::string dump, file;
};
std::optional<std::vector<Shot>> ParseShots(std::string_view text, std::string &error);

// A 24-bit bitmap as a PNG file (8-bit RGB, compressed); nothing for another format.
std::optional<std::string> PngFromBmp(std::string_view bmp);

} // namespace orvel::road
