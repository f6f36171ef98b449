// The battle presentation's registrations.
#include "battle/BattlePresentStart.h"

#include <memory>

#include "battle/Wenki_BattleHeadForm.h"
#include "battle/Wenki_BattleJudgeCdnForm.h"
#include "battle/Wenki_BattleResultForm.h"
#include "ui/WindowRegistry.h"

namespace orvel {

// Registers one factory per window name. Each factory builds its window, points the matching
// global at it and hands the owning pointer to the caller, so the global only observes the window,
// and a second run of the factory repoints it.
void RegisterBattlePresentationWindows()
{
	RegisterWindowClass("TWenki_BattleJudgeCdnForm", [] {
		auto window = std::make_unique<TWenki_BattleJudgeCdnForm>();
		Wenki_BattleJudgeCdnForm = window.get();
		return window;
	});
	RegisterWindowClass("TWenki_BattleResultForm", [] {
		auto window = std::make_unique<TWenki_BattleResultForm>();
		Wenki_BattleResultForm = window.get();
		return window;
	});
	RegisterWindowClass("TWenki_BattleHeadForm", [] {
		auto window = std::make_unique<TWenki_BattleHeadForm>();
		Wenki_BattleHeadForm = window.get();
		return window;
	});
}

} // namespace orvel
