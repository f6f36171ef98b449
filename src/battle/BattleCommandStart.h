// The battle command interface's registrations: its window classes.
#pragma once

namespace orvel {

// TZello_BattleMainForm, TZello_BattleSkillForm, TFieldPetMoveWay and TFieldPlayerMoveWay,
// each made once into its global.
void RegisterBattleCommandWindows();

} // namespace orvel
