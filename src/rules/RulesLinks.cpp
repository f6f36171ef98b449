// The rules' links to the subsystems around them (player state and game rules).
#include "rules/RulesLinks.h"

#include "net/NoticeBox.h"

namespace orvel {

RulesLinks &Links()
{
	static RulesLinks links;
	return links;
}

const SkillBattleField *RunningBattle()
{
	const auto &battle = Links().battle;
	return battle ? battle() : nullptr;
}

void RuleNotice(std::string_view text, int ms)
{
	if (Links().notice) Links().notice->ShowText(text, ms);
}

void RuleMidNotice(std::string_view text, int ms)
{
	if (Links().midNotice) Links().midNotice(text, ms);
}

// System lines of the chat box carry no speaker.
void RuleChatLine(std::string_view text, std::uint8_t channel)
{
	if (Links().chatLine) Links().chatLine(text, 0, channel);
}

void RulePlaySound(std::string_view file)
{
	if (Links().playSound) Links().playSound(file);
}

} // namespace orvel
