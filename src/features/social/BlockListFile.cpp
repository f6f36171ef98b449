// The chat block list's file lines.
#include "features/social/BlockListFile.h"

#include <algorithm>
#include <charconv>

#include "base/DamagedSave.h"
#include "features/social/SocialFiles.h"
#include "platform/Files.h"

namespace orvel {

namespace {

// Never turns a text byte, "=" or a digit into CR or LF: only 0x1B and 0x1C become those.
constexpr char kBlockLineKey = 0x11;

} // namespace

// The id is XORed with a fixed mask, so one character gets the same file name each time and
// applying the mask again gives the id back.
std::string BlockListFileName(std::int32_t server, std::int32_t playerId)
{
	return SocialServerFolder(server, false) + "\\BlkLst" + std::to_string(playerId ^ kSocialFileMask) + ".dat";
}

// XOR undoes itself: 'A' (0x41) becomes 'P' (0x50), and 'P' becomes 'A' again.
char ScrambleBlockByte(char c) { return static_cast<char>(c ^ kBlockLineKey); }

BlockListLoad DecodeBlockList(std::string_view bytes)
{
	BlockListLoad out;
	std::size_t at = 0;
	while (at < bytes.size()) {
		// Lines are split before unscrambling, because EncodeBlockList writes the line ends
		// unscrambled.
		std::size_t end = bytes.find_first_of("\r\n", at);
		if (end == std::string_view::npos) end = bytes.size();
		std::string line(bytes.substr(at, end - at));
		std::size_t next = end;
		// CR, LF and the pair CR LF each count as one line end.
		if (next < bytes.size() && bytes[next] == '\r') ++next;
		if (next < bytes.size() && bytes[next] == '\n') ++next;
		for (char &c : line)
			c = ScrambleBlockByte(c);
		// The first '=' ends the name, so "a=b=5" leaves "b=5" as the id and does not parse.
		const std::size_t eq = line.find('=');
		std::int32_t id = 0;
		bool parsed = false;
		if (eq != std::string::npos) {
			const char *first = line.data() + eq + 1;
			const char *last = line.data() + line.size();
			const auto [ptr, ec] = std::from_chars(first, last, id);
			// The number must fill the rest of the line: "Ann=12x" stops at the x and is refused.
			parsed = ec == std::errc {} && ptr == last && first != last;
		}
		if (!parsed) {
			// Taken from the raw bytes, so the kept lines are still scrambled.
			out.unread = std::string(bytes.substr(at));
			break;
		}
		out.names.push_back(line.substr(0, eq));
		out.ids.push_back(id);
		at = next;
	}
	return out;
}

// A missing file gives nullopt, while an empty file gives a load without names.
std::optional<BlockListLoad> ReadBlockListFile(std::string_view name)
{
	const std::optional<std::string> bytes = platform::TryReadGameFile(name);
	if (!bytes) return std::nullopt;
	BlockListLoad load = DecodeBlockList(*bytes);
	if (!load.unread.empty())
		base::LogDamagedSave(name,
		    "took its first " + std::to_string(load.names.size()) + " names; line "
		        + std::to_string(load.names.size() + 1) + " is no name=id, it and the rest are kept unread");
	return load;
}

std::string EncodeBlockList(
    const std::vector<std::string> &names, const std::vector<std::int32_t> &ids, std::string_view unread)
{
	std::string out;
	const std::size_t count = std::min(names.size(), ids.size());
	for (std::size_t i = 0; i < count; ++i) {
		std::string line = names[i] + "=" + std::to_string(ids[i]);
		for (char &c : line)
			c = ScrambleBlockByte(c);
		out += line;
		out += "\r\n";
	}
	// Appended as it is; scrambling it here would undo the scrambling it already has.
	out += unread;
	return out;
}

} // namespace orvel
