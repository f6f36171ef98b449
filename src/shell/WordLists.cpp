// The built-in words of the text filters and reading the file that adds to them.
#include "shell/WordLists.h"

#include <algorithm>

#include "base/TextLines.h"
#include "platform/Files.h"
#include "shell/ShellHelpers.h"

namespace orvel {

namespace {

// Builds the word lists in two stages: a fixed set made in code, then the entries of a text file
// merged in behind it. LoadWordLists runs both; ParseWordLists fills a fresh WordLists and
// AddWordLists copies over what the first set lacks. The parser carries the current WordSection
// from line to line, and it picks the list a word goes to. Nothing here removes or changes a word
// already in a list.
enum class WordSection { None, Reserved, Names, NamesExempt, Banned, BannedExempt, Harmless, Account };

std::string_view WordTrim(std::string_view line)
{
	// The cast matters where char is signed: the Big5 lead byte 0xAA would read as -86, count as a
	// blank and be cut off the word. Unsigned it is 170 and stays.
	while (!line.empty() && static_cast<unsigned char>(line.front()) <= 32)
		line.remove_prefix(1);
	while (!line.empty() && static_cast<unsigned char>(line.back()) <= 32)
		line.remove_suffix(1);
	return line;
}

WordSection WordSectionOf(std::string_view name)
{
	struct Named {
		std::string_view name;
		WordSection section;
	};
	static constexpr Named sections[] = {
		{ "Reserved", WordSection::Reserved },
		{ "Names", WordSection::Names },
		{ "NamesExempt", WordSection::NamesExempt },
		{ "Banned", WordSection::Banned },
		{ "BannedExempt", WordSection::BannedExempt },
		{ "Harmless", WordSection::Harmless },
		{ "Account", WordSection::Account },
	};
	for (const Named &s : sections)
		if (platform::EqualsNoCase(s.name, name)) return s.section;
	// Words under a misspelt heading land here too and are dropped until the next known heading.
	return WordSection::None;
}

// Each letter in upper and lower case, half-width and full-width (Big5).
constexpr std::string_view kLetterG[] = { "G", "g", "\xA2\xD5", "\xA2\xEF" };
constexpr std::string_view kLetterM[] = { "M", "m", "\xA2\xDB", "\xA2\xF5" };
constexpr std::string_view kLetterN[] = { "N", "n", "\xA2\xDC", "\xA2\xF6" };

constexpr std::string_view kCupidWord = "\xAA\xF4\xA4\xF1\xAF\x53";
constexpr std::string_view kCupidTail = "\xA4\xF1\xAF\x53"; // its last two characters
constexpr std::string_view kAccountWord = "\xB1\x62\xB8\xB9";

// The search covers the growing list, so a word repeated in more goes in once. For a FilterWord,
// equality includes staffExempt: a banned "fuck" with true is appended beside the built-in one
// with false and does not replace it.
template <typename Word> void WordAddMissing(std::vector<Word> &into, const std::vector<Word> &more)
{
	for (const Word &word : more)
		if (std::find(into.begin(), into.end(), word) == into.end()) into.push_back(word);
}

} // namespace

WordLists BuiltInWordLists()
{
	WordLists lists;
	// Four spellings of each letter give 16 pairs here and 16 in the next loop, mixed widths
	// included. With the three words after them, reserved starts with 35 entries.
	for (const std::string_view g : kLetterG) {
		for (const std::string_view m : kLetterM)
			lists.reserved.push_back(std::string(g) + std::string(m));
	}
	for (const std::string_view g : kLetterG) {
		for (const std::string_view n : kLetterN)
			lists.reserved.push_back(std::string(g) + std::string(n));
	}
	lists.reserved.insert(lists.reserved.end(), { "FUCK", "fuck", "Fuck" });
	for (const char *word : { "GameMaster", "GAMEMASTER", "gamemaster", "GM", "gm", "&", "~" })
		lists.names.push_back({ word, false });
	lists.names.push_back({ std::string(kCupidWord), true });
	lists.names.push_back({ std::string(kCupidTail), true });
	lists.banned = { { "fuck", false }, { "FUCK", false }, { "Cupid", true }, { std::string(kCupidTail), true } };
	lists.account.emplace_back(kAccountWord);
	// harmless is still empty here, so its words come from the file alone.
	return lists;
}

void AddWordLists(WordLists &lists, const WordLists &more)
{
	WordAddMissing(lists.reserved, more.reserved);
	WordAddMissing(lists.names, more.names);
	WordAddMissing(lists.banned, more.banned);
	WordAddMissing(lists.harmless, more.harmless);
	WordAddMissing(lists.account, more.account);
}

WordLists ParseWordLists(std::string_view text)
{
	WordLists lists;
	WordSection section = WordSection::None;
	for (std::string_view line : base::SplitTextLines(text)) {
		line = WordTrim(line);
		if (line.empty() || line.front() == ';') continue;
		// A lone "[" does not end in "]" and counts as a word, while "[]" has an empty name and
		// selects None.
		if (line.front() == '[' && line.back() == ']') {
			section = WordSectionOf(line.substr(1, line.size() - 2));
			continue;
		}
		std::string word(line);
		switch (section) {
		case WordSection::Reserved:
			lists.reserved.push_back(std::move(word));
			break;
		case WordSection::Names:
			lists.names.push_back({ std::move(word), false });
			break;
		case WordSection::NamesExempt:
			lists.names.push_back({ std::move(word), true });
			break;
		case WordSection::Banned:
			lists.banned.push_back({ std::move(word), false });
			break;
		case WordSection::BannedExempt:
			lists.banned.push_back({ std::move(word), true });
			break;
		case WordSection::Harmless:
			lists.harmless.push_back(std::move(word));
			break;
		case WordSection::Account:
			lists.account.push_back(std::move(word));
			break;
		case WordSection::None:
			break;
		}
	}
	return lists;
}

WordLists LoadWordLists()
{
	WordLists lists = BuiltInWordLists();
	if (const std::optional<std::string> text = platform::TryReadGameFile(WordListsFile))
		AddWordLists(lists, ParseWordLists(*text));
	return lists;
}

} // namespace orvel
