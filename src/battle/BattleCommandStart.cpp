// The battle command interface's registrations.
#include "battle/BattleCommandStart.h"

#include <memory>

#include "battle/FieldMoveWay.h"
#include "battle/SkillRecordSlots.h"
#include "battle/Zello_BattleMainForm.h"
#include "battle/Zello_BattleSkillForm.h"
#include "ui/WindowRegistry.h"

namespace orvel {

namespace {
// Keeps the shared skill record pointer and registers a maker for each battle command window. A
// maker, when run, builds its window, notes it in a global and hands over the ownership.
SkillRecordSlots *gSkillRecord = nullptr;
}

void SetSkillRecord(SkillRecordSlots *Record) { gSkillRecord = Record; }

// Null until SetSkillRecord gives a record; the record is not owned here.
SkillRecordSlots *SkillRecord() { return gSkillRecord; }

void RegisterBattleCommandWindows()
{
	RegisterWindowClass("TZello_BattleMainForm", [] {
		auto window = std::make_unique<TZello_BattleMainForm>();
		// The global only observes, and is set before the return moves the window out to its
		// owner. A second run would point it at the newer window.
		Zello_BattleMainForm = window.get();
		return window;
	});
	RegisterWindowClass("TZello_BattleSkillForm", [] {
		auto window = std::make_unique<TZello_BattleSkillForm>();
		Zello_BattleSkillForm = window.get();
		return window;
	});
	RegisterWindowClass("TFieldPetMoveWay", [] {
		auto window = std::make_unique<TFieldPetMoveWay>();
		FieldPetMoveWay = window.get();
		return window;
	});
	RegisterWindowClass("TFieldPlayerMoveWay", [] {
		auto window = std::make_unique<TFieldPlayerMoveWay>();
		FieldPlayerMoveWay = window.get();
		return window;
	});
}

} // namespace orvel
