// Road test checks.
#include "RoadCheck.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "base/TextLines.h"

#include <zlib.h>

namespace orvel::road {

namespace {

// Splits at runs of spaces and tabs, giving an empty list for a blank line. The words are views
// into the line's own storage, so that text must outlive them.
std::vector<std::string_view> Words(std::string_view line)
{
	std::vector<std::string_view> words;
	while (!line.empty()) {
		const std::size_t start = line.find_first_not_of(" \t");
		if (start == std::string_view::npos) break;
		line.remove_prefix(start);
		// After the last word find_first_of gives npos; the clamp to the line's size keeps
		// remove_prefix within bounds.
		const std::size_t end = std::min(line.find_first_of(" \t"), line.size());
		words.push_back(line.substr(0, end));
		line.remove_prefix(end);
	}
	return words;
}

// True only if the whole text is one number, so "", "+5" and "12x" fail. With "12x" the value has
// already become 12, so callers must go by the result.
template <class Int> bool NumberOf(std::string_view text, Int &value, int base = 10)
{
	const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
	return error == std::errc() && end == text.data() + text.size();
}

// Reads from the highest byte down: the bytes 20 03 give 0x0320, which is 800. Nothing is checked
// here; the caller makes sure that at + size lies within the text.
std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, int size)
{
	std::uint32_t value = 0;
	for (int i = size - 1; i >= 0; --i)
		value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
	return value;
}

std::string Hex(std::uint32_t rgb)
{
	// Exactly "#", six digits and the terminator; the mask below keeps the number to six digits.
	char text[8];
	std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
	return text;
}

// Changes A to Z alone, whatever the locale; other bytes pass through as they are.
std::string Lower(std::string_view text)
{
	std::string out(text);
	for (char &c : out)
		if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
	return out;
}

} // namespace

// Reads NAME, a tab and the caption, which may hold further tabs. Names are stored in lower case
// to suit the lookup in AddPictureCaptions, a repeated name keeps its last caption, and a line
// with no tab or no name is passed over.
std::map<std::string, std::string> ReadCaptionList(std::string_view text)
{
	std::map<std::string, std::string> captions;
	for (std::string_view line : orvel::base::SplitTextLines(text)) {
		const std::size_t tab = line.find('\t');
		if (tab == std::string_view::npos || tab == 0) continue;
		captions[Lower(line.substr(0, tab))] = std::string(line.substr(tab + 1));
	}
	return captions;
}

// Looks a picture up by its bare file name: "Ui\OK.BMP" becomes the key "ok". Lines without a
// known picture are copied unchanged, and each line written ends in a line feed.
std::string AddPictureCaptions(std::string_view dump, const std::map<std::string, std::string> &captions)
{
	constexpr std::string_view Mark = " picture \"";
	std::string out;
	out.reserve(dump.size());
	for (std::string_view line : orvel::base::SplitTextLines(dump)) {
		out += line;
		const std::size_t mark = line.find(Mark);
		// Only a window's children, which stand indented below it.
		if (mark != std::string_view::npos && line.starts_with(' ')) {
			std::string_view name = line.substr(mark + Mark.size());
			// Without a closing quote, find gives npos and the rest of the line is taken as the
			// name.
			name = name.substr(0, name.find('"'));
			if (const std::size_t slash = name.find_last_of("\\/"); slash != std::string_view::npos)
				name.remove_prefix(slash + 1);
			std::string key = Lower(name);
			if (key.ends_with(".bmp")) key.resize(key.size() - 4);
			if (const auto found = captions.find(key); found != captions.end()) {
				out += " caption \"";
				for (const char c : found->second) {
					// Quotes and backslashes are escaped so that the caption's closing quote can
					// still be told from one inside it.
					if (c == '"' || c == '\\') out += '\\';
					out += c;
				}
				out += '"';
			}
		}
		out += '\n';
	}
	return out;
}

// Matches the whole text, not a part of it. It works without recursion, remembering just the
// latest star and the place in the text where that star's run ends.
bool GlobMatch(std::string_view pattern, std::string_view text)
{
	std::size_t p = 0, t = 0, starP = std::string_view::npos, starT = 0;
	while (t < text.size()) {
		if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == text[t])) {
			++p;
			++t;
		} else if (p < pattern.size() && pattern[p] == '*') {
			starP = p++;
			starT = t;
		} else if (starP != std::string_view::npos) {
			// On a mismatch the latest star takes one more character and matching resumes after
			// it. With "*ab" on "aab" the star first takes nothing, fails at the second "a", then
			// takes the first "a" and succeeds.
			p = starP + 1;
			t = ++starT;
		} else {
			return false;
		}
	}
	// The text is used up, so what is left of the pattern may be stars alone: "ab*" matches "ab",
	// "ab?" does not.
	while (p < pattern.size() && pattern[p] == '*')
		++p;
	return p == pattern.size();
}

// Plain patterns must match in order, each below the line the one before it took, with other lines
// allowed between. Patterns starting with "=" or "!" look at all lines and leave that position
// alone. An empty result means that everything held.
std::vector<std::string> CheckLines(std::string_view expected, std::string_view actual)
{
	const std::vector<std::string_view> lines = base::SplitTextLines(actual);
	const std::vector<std::string_view> patterns = base::SplitTextLines(expected);
	// Gathered before the main loop, so a "~" line also exempts from "!" patterns that stand above
	// it. Counts and plain patterns ignore exemptions.
	std::vector<std::string_view> exempt;
	for (const std::string_view pattern : patterns)
		if (!pattern.empty() && pattern.front() == '~') exempt.push_back(pattern.substr(1));
	const auto isExempt = [&exempt](std::string_view line) {
		return std::any_of(exempt.begin(), exempt.end(), [line](std::string_view e) { return GlobMatch(e, line); });
	};
	std::vector<std::string> failures;
	std::size_t from = 0;
	for (const std::string_view pattern : patterns) {
		if (pattern.empty() || pattern.front() == '#' || pattern.front() == '~') continue;
		if (pattern.front() == '=') {
			// "=N P": exactly N lines match P, anywhere.
			const std::size_t space = pattern.find(' ');
			std::size_t want = 0;
			const auto [end, ec] = std::from_chars(pattern.data() + 1, pattern.data() + std::min(space, pattern.size()), want);
			// The digits must run right up to the space: "=2 foo" is accepted, "=2x foo" and "=
			// foo" are reported as bad.
			if (space == std::string_view::npos || ec != std::errc {} || end != pattern.data() + space) {
				failures.push_back("bad count pattern \"" + std::string(pattern) + "\"");
				continue;
			}
			const std::string_view counted = pattern.substr(space + 1);
			const auto got = static_cast<std::size_t>(std::count_if(
			    lines.begin(), lines.end(), [counted](std::string_view line) { return GlobMatch(counted, line); }));
			if (got != want)
				failures.push_back(std::to_string(got) + " lines match \"" + std::string(counted) + "\", not "
				    + std::to_string(want));
			continue;
		}
		if (pattern.front() == '!') {
			for (const std::string_view line : lines)
				if (GlobMatch(pattern.substr(1), line) && !isExempt(line))
					failures.push_back("unexpected line \"" + std::string(line) + "\" (" + std::string(pattern) + ")");
			continue;
		}
		std::size_t i = from;
		while (i < lines.size() && !GlobMatch(pattern, lines[i]))
			++i;
		if (i == lines.size()) {
			// The position stays put after a miss, so one missing line does not make the later
			// patterns fail too.
			failures.push_back("no line matches \"" + std::string(pattern) + "\" after line " + std::to_string(from));
			continue;
		}
		// The matched line is used up; the same pattern given twice needs two lines.
		from = i + 1;
	}
	return failures;
}

// Leaves the text alone if a line already names message boxes, with or without "!"; otherwise it
// adds a pattern forbidding them. A "~message-box" line does not count as naming them, so its
// exemption applies to the added pattern.
std::string BarUnexpectedMessageBoxes(std::string_view expected)
{
	constexpr std::string_view kBox = "message-box";
	for (std::string_view line : base::SplitTextLines(expected)) {
		if (!line.empty() && line.front() == '!') line.remove_prefix(1);
		if (line.substr(0, kBox.size()) == kBox) return std::string(expected);
	}
	std::string out(expected);
	// Without this line feed the added pattern would run on from the last one.
	if (!out.empty() && out.back() != '\n') out += '\n';
	return out + "!" + std::string(kBox) + " *\n";
}

// The first malformed line ends the parse with an error and no checks. Blank and "#" lines are
// skipped but still counted, so the reported number is the line's place in the text.
std::optional<std::vector<PixelCheck>> ParsePixelChecks(std::string_view text, std::string &error)
{
	std::vector<PixelCheck> checks;
	int lineNumber = 0;
	for (const std::string_view line : base::SplitTextLines(text)) {
		++lineNumber;
		const std::vector<std::string_view> words = Words(line);
		if (words.empty() || words[0].front() == '#') continue;
		PixelCheck check;
		check.line = lineNumber;
		bool ok = words.size() == 4 || words.size() == 5;
		if (ok) {
			check.dump = std::string(words[0]);
			std::string_view colour = words[3];
			check.differs = colour.starts_with('!');
			if (check.differs) colour.remove_prefix(1);
			// For "!#FF8000" the "!" is already gone here, leaving seven characters and the value
			// 0xFF8000. The size is tested before front and substr, which need text to work on.
			ok = NumberOf(words[1], check.x) && NumberOf(words[2], check.y) && colour.size() == 7
			    && colour.front() == '#' && NumberOf(colour.substr(1), check.rgb, 16)
			    && (words.size() == 4 || NumberOf(words[4], check.tolerance));
		}
		if (!ok) {
			error
			    = "line " + std::to_string(lineNumber) + ": expected NAME X Y #RRGGBB [TOLERANCE] or NAME X Y !#RRGGBB";
			return std::nullopt;
		}
		checks.push_back(std::move(check));
	}
	return checks;
}

// Gives the pixel as 0xRRGGBB with y counted from the top, or nothing if the picture is not 24-bit
// or the pixel lies outside it. The 54 bytes are the two BMP headers, which the fixed offsets
// below read from.
std::optional<std::uint32_t> BmpPixel(std::string_view bmp, int x, int y)
{
	if (bmp.size() < 54 || bmp[0] != 'B' || bmp[1] != 'M' || LittleEndian(bmp, 28, 2) != 24) return std::nullopt;
	const std::uint32_t offset = LittleEndian(bmp, 10, 4);
	const auto width = static_cast<std::int32_t>(LittleEndian(bmp, 18, 4));
	const auto height = static_cast<std::int32_t>(LittleEndian(bmp, 22, 4));
	const std::int32_t rows = height < 0 ? -height : height;
	// This also turns away a zero or negative width, as x is at least 0 by then.
	if (x < 0 || y < 0 || x >= width || y >= rows) return std::nullopt;
	// BMP rows are padded to a multiple of four bytes: 5 pixels take 15 bytes, stored as 16.
	const std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t { 3 };
	// A negative height means the top row is stored first. Otherwise the bottom row is, so with 10
	// rows y 0 is stored row 9.
	const std::size_t row = height < 0 ? static_cast<std::size_t>(y) : static_cast<std::size_t>(rows - 1 - y);
	const std::size_t at = offset + row * rowBytes + static_cast<std::size_t>(x) * 3;
	if (at + 3 > bmp.size()) return std::nullopt;
	const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bmp[i])); };
	// The file holds blue, green, red in that order.
	return (byte(at + 2) << 16) | (byte(at + 1) << 8) | byte(at);
}

std::vector<std::string> CheckPixel(const PixelCheck &check, std::string_view bmp)
{
	const std::string where = check.dump + " " + std::to_string(check.x) + "," + std::to_string(check.y);
	const std::optional<std::uint32_t> pixel = BmpPixel(bmp, check.x, check.y);
	if (!pixel) return { where + ": no such pixel" };
	bool near = true;
	for (const int shift : { 16, 8, 0 }) {
		const int a = static_cast<int>((*pixel >> shift) & 0xFF), b = static_cast<int>((check.rgb >> shift) & 0xFF);
		// Each channel is compared by itself: with tolerance 2, #122030 is near #102030 and
		// #132030 is not.
		near = near && std::abs(a - b) <= check.tolerance;
	}
	// One comparison covers both failures: near when the colour should differ, and far when it
	// should match.
	if (near == check.differs)
		return { where + " is " + Hex(*pixel) + ", expected " + (check.differs ? "anything but " : "")
			+ Hex(check.rgb) };
	return {};
}

// Takes lines such as "start start.png" in their given order and stops at the first bad one. The
// ending is case-sensitive, so "start.PNG" is refused.
std::optional<std::vector<Shot>> ParseShots(std::string_view text, std::string &error)
{
	std::vector<Shot> shots;
	int lineNumber = 0;
	for (const std::string_view line : base::SplitTextLines(text)) {
		++lineNumber;
		const std::vector<std::string_view> words = Words(line);
		if (words.empty() || words[0].front() == '#') continue;
		// A plain file name: the shots land in the one folder the runner is given.
		if (words.size() != 2 || !words[1].ends_with(".png") || words[1].find_first_of("/\\") != std::string_view::npos
		    || words[1].starts_with('.')) {
			error = "line " + std::to_string(lineNumber) + ": expected DUMP FILE.png";
			return std::nullopt;
		}
		shots.push_back({ std::string(words[0]), std::string(words[1]) });
	}
	return shots;
}

namespace {

// PNG stores numbers with the highest byte first, the reverse of BMP: 800 becomes 00 00 03 20.
void PutBigEndian(std::string &out, std::uint32_t value)
{
	for (const int shift : { 24, 16, 8, 0 })
		out += static_cast<char>((value >> shift) & 0xFF);
}

// The length counts the data alone, while the checksum covers type and data, hence the joined
// body.
void PutChunk(std::string &out, std::string_view type, std::string_view data)
{
	PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
	std::string body(type);
	body += data;
	out += body;
	PutBigEndian(out,
	    static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef *>(body.data()), static_cast<uInt>(body.size()))));
}

} // namespace

std::optional<std::string> PngFromBmp(std::string_view bmp)
{
	// Checks the signature and header size before the fields below are read directly.
	if (!BmpPixel(bmp, 0, 0)) return std::nullopt;
	const auto width = static_cast<std::int32_t>(LittleEndian(bmp, 18, 4));
	const auto height = static_cast<std::int32_t>(LittleEndian(bmp, 22, 4));
	const std::int32_t rows = height < 0 ? -height : height;
	if (!BmpPixel(bmp, width - 1, rows - 1)) return std::nullopt; // cut short
	std::string raw; // each row: filter byte 0, then RGB
	// One filter byte is added to each row: 800 pixels make 2401 bytes. PNG rows have no padding.
	raw.reserve(static_cast<std::size_t>(rows) * (static_cast<std::size_t>(width) * 3 + 1));
	for (std::int32_t y = 0; y < rows; ++y) {
		raw += '\0';
		for (std::int32_t x = 0; x < width; ++x) {
			const std::uint32_t rgb = *BmpPixel(bmp, x, y);
			for (const int shift : { 16, 8, 0 })
				raw += static_cast<char>((rgb >> shift) & 0xFF);
		}
	}
	uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
	std::string packed(packedSize, '\0');
	if (compress2(reinterpret_cast<Bytef *>(packed.data()), &packedSize, reinterpret_cast<const Bytef *>(raw.data()),
	        static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION)
	    != Z_OK)
		return std::nullopt;
	// compress2 has replaced the upper bound in packedSize with the real length; without the cut,
	// the spare zero bytes would end up in IDAT.
	packed.resize(packedSize);
	std::string png("\x89PNG\r\n\x1a\n", 8);
	std::string header;
	PutBigEndian(header, static_cast<std::uint32_t>(width));
	PutBigEndian(header, static_cast<std::uint32_t>(rows));
	// The length is given because the text holds zero bytes, at the first of which a plain literal
	// would end.
	header += std::string("\x08\x02\x00\x00\x00", 5); // 8-bit RGB, deflate, no filter choice, no interlace
	// PNG requires IHDR first and IEND last.
	PutChunk(png, "IHDR", header);
	PutChunk(png, "IDAT", packed);
	PutChunk(png, "IEND", {});
	return png;
}

} // namespace orvel::road
