// The window groups (client shell): TAllFormManager closes fixed groups of in-game windows
// before a minigame, a battle, a map change or an NPC conversation, and keeps the
// game-master question box hidden across them while its question is pending.
#pragma once

#include <cstdint>

#include "shell/Managers.h"

namespace orvel {

class TAllFormManager final : public ManagerObject {
public:
	// The question box was visible with a question pending when a group was hidden.
	std::uint8_t QuestionBoxHidden = 0;

	// Before a minigame or the quiz event (73 hides).
	void HideGameWindows();
	// When a fighter is set up for a character entering a battle (22 hides).
	void HideFightWindows();
	// On a map change and when furniture placing starts (56 hides; the question box stays).
	void HideSceneWindows();
	// Before an NPC conversation and when the task view opens (3 hides).
	void HideTalkWindows();
	// Shows the question box again while its question is still pending.
	void RestoreQuestionBox();
	// Before an NPC talk and a leave of the game: the talk group and the quick bar (the
	// hot-key bar, remembered when it was shown); RestoreBarWindow shows the remembered bar again.
	void HideBattleWindows();
	void RestoreBarWindow();
	std::uint8_t BarWindowHidden = 0;

private:
	void HideQuestionBox();
};

// The main window's form manager (made by its creation); nullptr before or after it.
TAllFormManager *AllFormManager();

} // namespace orvel
