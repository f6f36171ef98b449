// The rules' view of the local player and its partners over the character objects
// (wiring).
#pragma once

#include <memory>

namespace orvel {

class RuleHuman;
class RulePlayer;
class THuman;

// Answers for whatever the global Player holds at the time of each question.
RulePlayer &ShellRulePlayer();
// The character object behind one of these views; nullptr for any other view.
const THuman *CharacterOfRuleView(const RuleHuman &view);
// A view that reads and writes one character object alone (a preview copy).
std::unique_ptr<RuleHuman> RuleViewOfCharacter(THuman &human);

} // namespace orvel
