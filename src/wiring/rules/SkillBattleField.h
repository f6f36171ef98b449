// The running battle field as the rules read it.
#pragma once

#include "rules/RulesLinks.h"

namespace orvel {

// The battle field's answers while a field exists, nullptr while none does.
const SkillBattleField *RunningFieldSkillRules();

} // namespace orvel
