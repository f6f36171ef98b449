// The word lists of the text filters (client shell): reserved tokens, name words,
// banned words, harmless words and the account word, read from a data file of the
// game folder. The words are Big5 bytes compared exactly.
//
// File "txt\WordLists.txt": one word a line (CR LF or LF), grouped under the section
// lines [Reserved], [Names], [NamesExempt], [Banned], [BannedExempt], [Harmless] and
// [Account]. Entries of [NamesExempt] and [BannedExempt] belong to the name and banned
// lists and are forgiven for staff players. Lines starting with ';' are comments;
// blanks around a word do not count.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvel {

struct FilterWord {
	std::string word;
	bool staffExempt = false;
};

struct WordLists {
	std::vector<std::string> reserved; // refused anywhere in a name, as plain bytes
	std::vector<FilterWord> names;     // refused in names
	std::vector<FilterWord> banned;    // refused in names, unclean in texts, masked in chat
	std::vector<std::string> harmless; // forgive banned words in texts, protected in chat
	std::vector<std::string> account;  // refused in character names
};

inline constexpr std::string_view WordListsFile = "txt\\WordLists.txt";

// Reads the file format above; unknown sections and lines before the first section are
// ignored.
WordLists ParseWordLists(std::string_view text);
// The lists of the game folder; empty lists (and a warning) when the file is missing.
WordLists LoadWordLists();

} // namespace orvel
