// Reading the word lists of the text filters.
#include "shell/WordLists.h"

#include "base/Log.h"
#include "platform/Files.h"

namespace orvel {

namespace {

enum class WordSection { None, Reserved, Names, NamesExempt, Banned, BannedExempt, Harmless, Account };

std::string_view WordTrim(std::string_view line)
{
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
		if (platform::EqualsNoCase(s.name, name))
			return s.section;
	return WordSection::None;
}

} // namespace

WordLists ParseWordLists(std::string_view text)
{
	WordLists lists;
	WordSection section = WordSection::None;
	while (!text.empty()) {
		const std::size_t end = text.find('\n');
		const std::string_view line = WordTrim(text.substr(0, end));
		text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
		if (line.empty() || line.front() == ';')
			continue;
		if (line.front() == '[' && line.back() == ']') {
			section = WordSectionOf(line.substr(1, line.size() - 2));
			continue;
		}
		std::string word(line);
		switch (section) {
		case WordSection::Reserved: lists.reserved.push_back(std::move(word)); break;
		case WordSection::Names: lists.names.push_back({ std::move(word), false }); break;
		case WordSection::NamesExempt: lists.names.push_back({ std::move(word), true }); break;
		case WordSection::Banned: lists.banned.push_back({ std::move(word), false }); break;
		case WordSection::BannedExempt: lists.banned.push_back({ std::move(word), true }); break;
		case WordSection::Harmless: lists.harmless.push_back(std::move(word)); break;
		case WordSection::Account: lists.account.push_back(std::move(word)); break;
		case WordSection::None: break;
		}
	}
	return lists;
}

WordLists LoadWordLists()
{
	const std::optional<std::string> text = platform::TryReadGameFile(WordListsFile);
	if (!text) {
		base::LogWarn("no word lists (" + std::string(WordListsFile) + "): the text filters let everything pass");
		return {};
	}
	return ParseWordLists(*text);
}

} // namespace orvel
