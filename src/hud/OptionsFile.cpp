// The per-character options file.
#include "hud/OptionsFile.h"

#include <algorithm>
#include <utility>

#include "base/TextLines.h"
#include "platform/Files.h"
#include "ui/Jarvo_UI_Notice.h"

namespace orvel {

// Holds a whole options file in memory as a list of lines. A read splits all the bytes at once,
// lookups scan the lines from the top, and a write joins every line again. Edits touch only the
// list, so nothing goes towards the disk until Write is called. Lines that no lookup matches keep
// their place and text, unless DropUnreadableLines removes them.
std::string OptionsFileName(std::int32_t playerId, std::string_view suffix)
{
	const std::uint32_t number = static_cast<std::uint32_t>(playerId) ^ kOptionsFileKey;
	return "user\\save" + std::to_string(static_cast<std::int32_t>(number)) + std::string(suffix);
}

std::optional<TOptionsFile> TOptionsFile::Read(std::string_view name)
{
	std::optional<std::string> bytes = platform::TryReadGameFile(name);
	if (!bytes) return std::nullopt;
	std::vector<std::string> lines;
	for (std::string_view line : base::SplitTextLines(*bytes))
		lines.emplace_back(line);
	return TOptionsFile(std::move(lines));
}

std::string TOptionsFile::Bytes() const
{
	std::string bytes;
	for (const std::string &line : lines_)
		bytes += line + "\r\n";
	return bytes;
}

bool TOptionsFile::Write(std::string_view name) const
{
	return platform::SaveGameFileLater(name, Bytes(), [] { ShowNoticeText(kSaveFailedText, kSaveFailedMs); });
}

namespace {

// Bytes from 0x80 up are accepted in a value but not in a key, and a key holds no space.
bool ReadableLine(std::string_view line)
{
	if (line.empty()) return true;
	for (const char c : line)
		if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
	// A line starting with '[' is judged as a marker only: "[a]" passes, while "[]" and "[a=1" do
	// not.
	if (line.front() == '[') return line.size() > 2 && line.back() == ']';
	const std::size_t eq = line.find('=');
	if (eq == 0 || eq == std::string_view::npos) return false;
	for (const char c : line.substr(0, eq))
		if (c == ' ' || static_cast<unsigned char>(c) >= 0x80) return false;
	return true;
}

} // namespace

std::size_t TOptionsFile::UnreadableLines() const
{
	return static_cast<std::size_t>(std::count_if(lines_.begin(), lines_.end(), [](const std::string &l) { return !ReadableLine(l); }));
}

void TOptionsFile::DropUnreadableLines()
{
	std::erase_if(lines_, [](const std::string &l) { return !ReadableLine(l); });
}

std::optional<std::size_t> TOptionsFile::Find(std::string_view key) const
{
	for (std::size_t i = 0; i < lines_.size(); ++i) {
		const std::string &line = lines_[i];
		// Testing for '=' right behind the key stops a match on a longer key: "Vol" passes over
		// "Volume=3". The size test keeps that index inside the line.
		if (line.size() > key.size() && line.compare(0, key.size(), key) == 0 && line[key.size()] == '=') return i;
	}
	return std::nullopt;
}

std::optional<std::string> TOptionsFile::Value(std::string_view key) const
{
	const std::optional<std::size_t> at = Find(key);
	if (!at) return std::nullopt;
	// "Vol=" gives an empty string, which differs from the nullopt of a missing key.
	return lines_[*at].substr(key.size() + 1);
}

bool TOptionsFile::HasLine(std::string_view line) const
{
	for (const std::string &l : lines_)
		if (l == line) return true;
	return false;
}

void TOptionsFile::Set(std::string_view key, std::string_view value)
{
	std::string line = std::string(key) + "=" + std::string(value);
	// Only the first match is replaced, the same line that Value reads.
	if (const std::optional<std::size_t> at = Find(key))
		lines_[*at] = std::move(line);
	else
		lines_.push_back(std::move(line));
}

void TOptionsFile::EnsureLine(std::string_view line)
{
	if (!HasLine(line)) lines_.emplace_back(line);
}

} // namespace orvel
