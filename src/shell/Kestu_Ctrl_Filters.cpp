// The name and text filters of the connection control object.
#include "shell/Kestu_Ctrl.h"

#include <vector>

namespace orvel {

namespace {

constexpr bool FilterIsLead(char c) { return static_cast<unsigned char>(c) > 0x80; }

// Where each byte of a text stands in its character.
enum class ByteClass : std::uint8_t { Single, Head, Tail };

std::vector<ByteClass> FilterClassMap(std::string_view text)
{
	std::vector<ByteClass> map(text.size(), ByteClass::Single);
	for (std::size_t i = 0; i < text.size();) {
		if (FilterIsLead(text[i])) {
			map[i] = ByteClass::Head;
			if (i + 1 < text.size())
				map[i + 1] = ByteClass::Tail;
			i += 2;
		} else {
			++i;
		}
	}
	return map;
}

std::string_view FilterTrim(std::string_view text)
{
	while (!text.empty() && static_cast<unsigned char>(text.front()) <= 32)
		text.remove_prefix(1);
	while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32)
		text.remove_suffix(1);
	return text;
}

// Overwrites the occurrences of word in work that start a character, the way the chat
// masking searches: a bounded number of searches from the front; an occurrence that
// does not start a character stops the search for that word (it would be found again).
template <typename Overwrite>
void FilterMarkOccurrences(std::string &work, const std::vector<ByteClass> &classes, std::string_view word,
    Overwrite overwrite)
{
	if (word.empty())
		return;
	const std::size_t rounds = work.size() / word.size() + 1;
	for (std::size_t round = 0; round < rounds; ++round) {
		const std::size_t at = work.find(word);
		if (at == std::string::npos)
			return;
		const bool startsCharacter = (classes[at] == ByteClass::Head && FilterIsLead(work[at]))
		    || (classes[at] == ByteClass::Single && !FilterIsLead(work[at]));
		if (!startsCharacter)
			return;
		for (std::size_t i = at; i < at + word.size(); ++i)
			overwrite(work[i]);
	}
}

} // namespace

bool TFCtrl::NotContainsWord(std::string_view Text, std::string_view Word)
{
	if (Text.empty() || Word.empty())
		return true;
	if (Word.size() == 1) {
		for (std::size_t i = 0; i < Text.size();) {
			if (FilterIsLead(Text[i])) {
				i += 2;
				continue;
			}
			if (Text[i] == Word[0])
				return false;
			++i;
		}
		return true;
	}
	if (FilterIsLead(Word[0])) {
		// Only at the start of a double-byte character, never across two characters.
		for (std::size_t i = 0; i < Text.size();) {
			if (!FilterIsLead(Text[i])) {
				++i;
				continue;
			}
			if (Text.substr(i, Word.size()) == Word)
				return false;
			i += 2;
		}
		return true;
	}
	return Text.find(Word) == std::string_view::npos;
}

bool TFCtrl::ContainsWord(std::string_view Text, std::string_view Word)
{
	if (Text.empty() || Word.empty())
		return false;
	return !NotContainsWord(Text, Word);
}

bool TFCtrl::IsNameAllowed(std::string_view Text) const
{
	if (Text.empty())
		return true;
	for (const std::string &token : words_.reserved)
		if (!token.empty() && Text.find(token) != std::string_view::npos)
			return false;
	const bool staff = IsStaff();
	for (const auto *list : { &words_.names, &words_.banned })
		for (const FilterWord &entry : *list)
			if (!NotContainsWord(Text, entry.word) && !(entry.staffExempt && staff))
				return false;
	return true;
}

bool TFCtrl::HasNoAccountWord(std::string_view Text) const
{
	for (const std::string &word : words_.account)
		if (!word.empty() && Text.find(word) != std::string_view::npos)
			return false;
	return true;
}

bool TFCtrl::IsTextClean(std::string_view Text) const
{
	if (Text.empty())
		return true;
	bool harmless = false;
	for (const std::string &word : words_.harmless)
		harmless = harmless || ContainsWord(Text, word);
	for (const FilterWord &entry : words_.banned)
		if (!NotContainsWord(Text, entry.word))
			return harmless; // a harmless word forgives every banned word of the text
	return true;
}

void TFCtrl::MaskBannedWords(std::string_view Text, std::string &Result) const
{
	const std::string_view trimmed = FilterTrim(Text);
	if (trimmed.empty()) {
		Result = std::string(Text); // a line of blanks comes back as it was
		return;
	}
	std::string out(trimmed);
	if (IsStaff()) {
		Result = std::move(out);
		return;
	}
	std::string work = out;
	const std::vector<ByteClass> classes = FilterClassMap(work);
	for (const std::string &word : words_.harmless)
		FilterMarkOccurrences(work, classes, word, [](char &c) { c = '1'; });
	for (const FilterWord &entry : words_.banned)
		FilterMarkOccurrences(work, classes, entry.word, [](char &c) {
			if (c != '1')
				c = '*';
		});
	for (std::size_t i = 0; i < work.size(); ++i)
		if (work[i] == '*')
			out[i] = '*';
	Result = std::move(out);
}

} // namespace orvel
