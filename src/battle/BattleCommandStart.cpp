// The battle command interface's registrations.
#include "battle/BattleCommandStart.h"

#include <memory>

#include "battle/BattleCommandWorld.h"
#include "battle/FieldMoveWay.h"
#include "battle/SkillRecordSlots.h"
#include "battle/Zello_BattleMainForm.h"
#include "battle/Zello_BattleSkillForm.h"
#include "ui/WindowRegistry.h"

namespace orvel {

SkillRecordSlots &SkillRecord()
{
	static SkillRecordSlots record;
	return record;
}

void SkillRecordSlots::SyncPartnerSlots()
{
	const BattleCommandWorld *w = CmdWorld();
	if (w == nullptr) return;
	for (std::int32_t s = 1; s <= 10; ++s) {
		const CmdPartner p = w->Partner(s);
		SkillRecordPartner &r = Partners[static_cast<std::size_t>(s - 1)];
		if (!p.Present) {
			r = {};
		} else if (r.PartnerId != p.NpcId) {
			r = {};
			r.PartnerId = static_cast<std::uint16_t>(p.NpcId);
		}
	}
}

void RegisterBattleCommandWindows()
{
	RegisterWindowClass("TZello_BattleMainForm", [] {
		auto window = std::make_unique<TZello_BattleMainForm>();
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
