// The program's own registry store over an INI-style game-folder file (platform layer).
#include "platform/Registry.h"

#include <algorithm>
#include <functional>
#include <string>

#include "base/DamagedSave.h"

#include "platform/Files.h"

namespace orvel::platform {

namespace {

// One line of the store as read; value lines remember the key they stand under.
struct RegistryLine {
	// The raw line without its '\n'. A '\r' stays in it, so a rewrite keeps the line ending of a
	// CRLF file.
	std::string text;
	bool isSection = false;
	bool isValue = false;
	// False for lines before the first section and under a section whose root is not recognised.
	// Root and key mean nothing then, as they may be left from an earlier section.
	bool inKnownKey = false;
	RegistryRoot root = RegistryRoot::CurrentUser;
	std::string key; // normalised
	std::string name;
	std::string data;
};

// Drops '\r' at the end only, which lets files with CRLF line ends parse like the others.
std::string_view TrimRegistryBlanks(std::string_view text)
{
	while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
		text.remove_prefix(1);
	while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
		text.remove_suffix(1);
	return text;
}

// "\Software\X\" and "software/x" name the same key: separators unified, outer ones dropped.
std::string NormaliseRegistryKey(std::string_view key)
{
	// Letter case and doubled inner separators are kept; callers compare the result with
	// EqualsNoCase. A key of separators alone becomes empty, which names the root itself.
	std::string out(key);
	std::replace(out.begin(), out.end(), '/', '\\');
	const auto first = out.find_first_not_of('\\');
	if (first == std::string::npos)
		return {};
	const auto last = out.find_last_not_of('\\');
	return out.substr(first, last - first + 1);
}

std::optional<RegistryRoot> ParseRegistryRoot(std::string_view token)
{
	if (EqualsNoCase(token, "HKEY_CURRENT_USER") || EqualsNoCase(token, "HKCU"))
		return RegistryRoot::CurrentUser;
	if (EqualsNoCase(token, "HKEY_LOCAL_MACHINE") || EqualsNoCase(token, "HKLM"))
		return RegistryRoot::LocalMachine;
	return std::nullopt;
}

// Lines that are no comment, section or value are kept as they are and skipped; a store
// holding some is noted once per content (every look-up reads the file again).
std::vector<RegistryLine> ReadRegistryLines(const std::string &fileName, std::size_t &loggedDamage)
{
	// A store that can't be read yields no lines, so look-ups find nothing and a delete returns
	// false without writing.
	std::vector<RegistryLine> lines;
	const std::optional<std::string> bytes = TryReadGameFile(fileName);
	if (!bytes)
		return lines;
	bool inKnownKey = false;
	RegistryRoot root = RegistryRoot::CurrentUser;
	std::string key;
	std::size_t malformed = 0;
	std::size_t start = 0;
	while (start < bytes->size()) {
		std::size_t end = bytes->find('\n', start);
		// The last line may lack its '\n'. A file that ends in one gets no extra empty line,
		// because start then equals the size and the loop stops.
		if (end == std::string::npos)
			end = bytes->size();
		RegistryLine line;
		line.text = bytes->substr(start, end - start);
		start = end + 1;
		// A view into line.text, so whatever is needed from it must be copied out before the line
		// is moved into the list.
		const std::string_view body = TrimRegistryBlanks(line.text);
		if (body.empty() || body.front() == ';' || body.front() == '#') {
			lines.push_back(std::move(line));
			continue;
		}
		// Tested before the search for '=', so a bracketed key that contains '=' is still a
		// section.
		if (body.front() == '[' && body.back() == ']') {
			const std::string_view inside = body.substr(1, body.size() - 2);
			const std::size_t slash = inside.find_first_of("\\/");
			const auto parsedRoot = ParseRegistryRoot(inside.substr(0, slash));
			// An unrecognised root switches matching off until the next known section, so its
			// values are not credited to the key before it.
			inKnownKey = parsedRoot.has_value();
			if (parsedRoot) {
				root = *parsedRoot;
				// A section of the root name alone gets the empty key, the same one a look-up with
				// "" or "\" asks for.
				key = slash == std::string_view::npos ? std::string() : NormaliseRegistryKey(inside.substr(slash));
			}
			line.isSection = true;
			line.inKnownKey = inKnownKey;
			line.root = root;
			line.key = key;
			lines.push_back(std::move(line));
			continue;
		}
		// The first '=' splits the line, so data may contain more of them. The name is trimmed on
		// both sides, while data keeps the blanks after '=' and loses those at the line's end:
		// "Run = a=b " gives name "Run" and data " a=b".
		const std::size_t equals = body.find('=');
		if (equals != std::string_view::npos) {
			line.isValue = true;
			line.inKnownKey = inKnownKey;
			line.root = root;
			line.key = key;
			line.name = std::string(TrimRegistryBlanks(body.substr(0, equals)));
			line.data = std::string(body.substr(equals + 1));
		} else {
			++malformed;
		}
		lines.push_back(std::move(line));
	}
	if (malformed == 0) return lines;
	// The hash covers the whole file, so any change to a store that still has such lines is noted
	// again, while repeated look-ups of the same bytes stay quiet.
	if (const std::size_t content = std::hash<std::string> {}(*bytes); content != loggedDamage) {
		loggedDamage = content;
		base::LogDamagedSave(fileName,
		    "ignored " + std::to_string(malformed)
		        + (malformed == 1 ? " line that is no section or value" : " lines that are no section or value"));
	}
	return lines;
}

bool RegistryLineIn(const RegistryLine &line, RegistryRoot root, const std::string &key)
{
	return line.isValue && line.inKnownKey && line.root == root && EqualsNoCase(line.key, key);
}

} // namespace

RegistryStore::RegistryStore(std::string gameFileName) : fileName_(std::move(gameFileName)) {}

bool RegistryStore::KeyExists(RegistryRoot root, std::string_view key) const
{
	return ValueNames(root, key).has_value();
}

// A key may be spread over several sections: their names are merged, and a repeated name is listed
// once in its first spelling. A header without values gives an empty list rather than nothing.
std::optional<std::vector<std::string>> RegistryStore::ValueNames(RegistryRoot root, std::string_view key) const
{
	const std::string wanted = NormaliseRegistryKey(key);
	bool found = false;
	std::vector<std::string> names;
	for (const RegistryLine &line : ReadRegistryLines(fileName_, loggedDamage_)) {
		if (line.isSection && line.inKnownKey && line.root == root && EqualsNoCase(line.key, wanted))
			found = true;
		if (!RegistryLineIn(line, root, wanted))
			continue;
		const bool seen = std::any_of(names.begin(), names.end(), [&](const std::string &n) { return EqualsNoCase(n, line.name); });
		if (!seen)
			names.push_back(line.name);
	}
	if (!found)
		return std::nullopt;
	return names;
}

std::optional<std::string> RegistryStore::ReadString(RegistryRoot root, std::string_view key, std::string_view name) const
{
	// The first matching line wins when a name is repeated. The key is normalised, but the name is
	// compared as given, so blanks around it would prevent a match.
	const std::string wanted = NormaliseRegistryKey(key);
	for (const RegistryLine &line : ReadRegistryLines(fileName_, loggedDamage_))
		if (RegistryLineIn(line, root, wanted) && EqualsNoCase(line.name, name))
			return line.data;
	return std::nullopt;
}

bool RegistryStore::DeleteValue(RegistryRoot root, std::string_view key, std::string_view name)
{
	const std::string wanted = NormaliseRegistryKey(key);
	std::vector<RegistryLine> lines = ReadRegistryLines(fileName_, loggedDamage_);
	// Removes every line with that name, as a leftover duplicate would otherwise become the value
	// ReadString finds. The section header stays, so the key still exists afterwards.
	const auto removed = std::remove_if(lines.begin(), lines.end(),
	    [&](const RegistryLine &line) { return RegistryLineIn(line, root, wanted) && EqualsNoCase(line.name, name); });
	// Returns before any write, so a delete that matches nothing leaves the file untouched.
	if (removed == lines.end())
		return false;
	lines.erase(removed, lines.end());
	std::string bytes;
	// Comments, malformed lines and unknown sections are written back too, from their raw text.
	// Each gets a '\n', so a last line that had none gains one.
	for (const RegistryLine &line : lines) {
		bytes += line.text;
		bytes += '\n';
	}
	return WriteGameFile(fileName_, bytes);
}

} // namespace orvel::platform
