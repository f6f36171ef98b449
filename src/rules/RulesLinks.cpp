// The rules' links to the subsystems around them (player state and game rules).
#include "rules/RulesLinks.h"

#include "net/NoticeBox.h"

namespace orvel {

RulesLinks &Links()
{
	static RulesLinks links;
	return links;
}

void RuleNotice(std::string_view text, int ms)
{
	if (Links().notice) Links().notice->ShowText(text, ms);
}

} // namespace orvel
