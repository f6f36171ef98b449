// The program's own small registry: text values under Windows-style keys, kept in an
// INI-style file in the user folder (platform layer). It stands in for the few
// registry keys the game reads and cleans; nothing here touches the desktop's own
// start-up or application settings.
//
// File layout (Big5 or ASCII bytes, one entry a line, ';' or '#' starts a comment):
//   [HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run]
//   Name=data
// HKCU and HKLM may stand for the two roots. Keys and value names compare without
// regard to ASCII letter case; a key's leading and trailing backslashes do not count.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvel::platform {

enum class RegistryRoot { CurrentUser, LocalMachine };

// Where the store lives unless told otherwise (a game-folder name).
inline constexpr std::string_view DefaultRegistryFile = "user\\registry.ini";

class RegistryStore {
public:
	explicit RegistryStore(std::string gameFileName = std::string(DefaultRegistryFile));

	// True when the key has a section in the store (it may hold no values).
	bool KeyExists(RegistryRoot root, std::string_view key) const;
	// The key's value names in stored order; nothing when the key does not exist.
	std::optional<std::vector<std::string>> ValueNames(RegistryRoot root, std::string_view key) const;
	// A value's data; nothing when the key or the value does not exist.
	std::optional<std::string> ReadString(RegistryRoot root, std::string_view key, std::string_view name) const;
	// Removes a value and rewrites the store, keeping every other line as it was.
	// False when there was no such value or the store could not be written.
	bool DeleteValue(RegistryRoot root, std::string_view key, std::string_view name);

	const std::string &FileName() const { return fileName_; }

private:
	std::string fileName_;
	mutable std::size_t loggedDamage_ = 0; // the content of the damaged store last noted

};

} // namespace orvel::platform
