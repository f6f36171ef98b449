// The per-character options file (main interface and chat): key=value lines and section
// markers such as "[Talk]" and "[System]", read and written whole. Every owner (the chat
// boxes, the system window, the compounding and social windows) looks its keys up
// anywhere in the file, replaces the values of its own keys and appends the missing ones,
// so the keys of the other owners survive each write.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

// The number in the file name is the player id combined by exclusive-or with this
// constant. It is 0, so the name carries the plain id, as every writer of the family uses.
inline constexpr std::uint32_t kOptionsFileKey = 0;

// "user\save" + number + suffix, relative to the game folder (suffix ".dat", or "_2.dat"
// for the world box's file).
std::string OptionsFileName(std::int32_t playerId, std::string_view suffix = ".dat");

class TOptionsFile {
public:
	TOptionsFile() = default;
	explicit TOptionsFile(std::vector<std::string> lines)
	    : lines_(std::move(lines))
	{
	}

	// Reads a game-folder file; nullopt when it does not exist.
	static std::optional<TOptionsFile> Read(std::string_view name);
	// Writes the lines back (CR LF after each), handed to the save writer
	// (platform::SaveGameFileLater, which reports a failure); false when it failed at once.
	bool Write(std::string_view name) const;

	// The value of the first line "key=...", anywhere in the file.
	std::optional<std::string> Value(std::string_view key) const;
	bool HasLine(std::string_view line) const;
	// Replaces the value of an existing key, or appends key=value.
	void Set(std::string_view key, std::string_view value);
	// Appends the line when the file has none like it (section markers).
	void EnsureLine(std::string_view line);
	// Lines no owner wrote: neither empty, a section marker ("[Talk]") nor key=value with
	// a printable key and no control byte, as garbled bytes leave them.
	std::size_t UnreadableLines() const;
	// Drops those lines, so the next write makes the file anew from what is readable.
	void DropUnreadableLines();

	const std::vector<std::string> &Lines() const { return lines_; }

private:
	std::vector<std::string> lines_;
	std::string Bytes() const; // the lines, CR LF after each
	std::optional<std::size_t> Find(std::string_view key) const;
};

} // namespace orvel
