// SHA-256 digests for the updater hand-off's integrity check (client shell).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvel {

// The digest of bytes as 64 lower-case hex digits; nothing when the library fails.
std::optional<std::string> Sha256Hex(std::string_view bytes);

// The digest a ".sha256" file names: its first 64 hex digits (either case), as written
// by sha256sum ("<digest>  <name>") or alone; nothing when the text holds none.
std::optional<std::string> ParseSha256File(std::string_view text);

} // namespace orvel
