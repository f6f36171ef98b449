// The rules' view of the local player and its partners over the character objects
// (wiring).
#pragma once

namespace orvel {

class RuleHuman;
class RulePlayer;
class THuman;

// Answers for whatever the global Player holds at the time of each question.
RulePlayer &ShellRulePlayer();
// The character object behind one of these views; nullptr for any other view.
const THuman *CharacterOfRuleView(const RuleHuman &view);

} // namespace orvel
