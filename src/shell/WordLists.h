// The word lists of the text filters (client shell): reserved tokens, name words,
// banned words, harmless words and the account word. The words every client must refuse
// are built in; a data file of the game folder can only add to them. The words are Big5
// bytes compared exactly.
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
	bool operator==(const FilterWord &) const = default;
};

struct WordLists {
	std::vector<std::string> reserved; // refused anywhere in a name, as plain bytes
	std::vector<FilterWord> names; // refused in names
	std::vector<FilterWord> banned; // refused in names, unclean in texts, masked in chat
	std::vector<std::string> harmless; // forgive banned words in texts, protected in chat
	std::vector<std::string> account; // refused in character names
};

inline constexpr std::string_view WordListsFile = "txt\\WordLists.txt";

// Reads the file format above; unknown sections and lines before the first section are
// ignored.
WordLists ParseWordLists(std::string_view text);
// The built-in words: the GM and GN letter pairs in every mix of case and width and
// "FUCK", "fuck", "Fuck" reserved; the staff words, "&", "~" and the Big5 word for Cupid
// with its last two characters as names; "fuck", "FUCK" banned, with "Cupid" and the same
// two characters; the Big5 word for account. The Cupid words are forgiven for staff.
WordLists BuiltInWordLists();
// Appends the words of more that lists does not hold yet, in their order.
void AddWordLists(WordLists &lists, const WordLists &more);
// The built-in words with those of the game folder's file added (a missing file adds
// nothing).
WordLists LoadWordLists();

} // namespace orvel
