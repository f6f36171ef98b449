// The rules' view of the local player and its partners over the character objects
// (client shell).
#pragma once

namespace orvel {

class RulePlayer;

// Answers for whatever the global Player holds at the time of each question.
RulePlayer &ShellRulePlayer();

} // namespace orvel
