// The guild member list as the rules read it.
#pragma once

#include "rules/RulesLinks.h"

namespace orvel {

const RuleGuildList &ShellRuleGuildList();

} // namespace orvel
