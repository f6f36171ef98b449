// The chat block list's file (friends, mail and social): "user\Server" N "\BlkLst" M ".dat",
// one name=id line per blocked player, each byte scrambled with a one-byte key.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

// N is the server number unchanged by the server group.
std::string BlockListFileName(std::int32_t server, std::int32_t playerId);
// One byte of a line, scrambled or unscrambled (the same operation).
char ScrambleBlockByte(char c);

// The pairs of a file's bytes; reading ends at the first line whose id is not decimal.
struct BlockListLoad {
	std::vector<std::string> names;
	std::vector<std::int32_t> ids;
	std::string unread; // the lines from the one that did not parse, as they stood
};
BlockListLoad DecodeBlockList(std::string_view bytes);
// The file's pairs, nothing when it is missing; lines kept unread are logged once.
std::optional<BlockListLoad> ReadBlockListFile(std::string_view name);
std::string EncodeBlockList(const std::vector<std::string> &names, const std::vector<std::int32_t> &ids,
    std::string_view unread);

} // namespace orvel
