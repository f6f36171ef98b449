// The battle presentation's registrations: its window classes.
#pragma once

namespace orvel {

// TWenki_BattleJudgeCdnForm, TWenki_BattleResultForm and TWenki_BattleHeadForm, each
// made once into its global.
void RegisterBattlePresentationWindows();

} // namespace orvel
