// The running battle field as the rules read it: the commanding fighter's copies, its side's
// count and its invisibility.
#include "wiring/rules/SkillBattleField.h"

#include "battle/TFightField.h"
#include "battle/TFightHum.h"

namespace orvel {

namespace {

class FieldSkillRules final : public SkillBattleField {
public:
	int CountFighterCopies() const override
	{
		return Acting() != nullptr ? FightField->CountFighterCopies(FightField->ActingSlot) : 0;
	}
	int CountSideFighters() const override
	{
		const TFightHum *f = Acting();
		return f != nullptr ? FightField->CountSideFighters(f->Side) : 0;
	}
	// Status 53 is timed status entry 7, where the field's own tests of the same skill look.
	std::uint8_t CurrentFighterStatus() const override
	{
		const TFightHum *f = Acting();
		return f != nullptr ? f->TimedStatusCode[7] : 0;
	}
	// The commanding fighter's transformation flag: the fighter records keep no such flag (searched
	// the fighter fields of the battle field and the fighters, the battle entry's fighter values
	// and "transform" in the battle messages), so NPC 12052's two transform skills are refused.
	bool CurrentFighterTransformed() const override { return false; }
	// The fighters' look order, as the last look change (53/25) numbered them.
	int OrderCounter() const override { return FightField != nullptr ? FightField->LookOrderCount : 0; }
	int FighterOrder(int slot) const override
	{
		if (FightField == nullptr || slot < 1 || slot >= FieldSlots) return -1;
		const TFightHum &f = FightField->Fighter(slot);
		return f.Active != 0 ? f.LookOrder : -1;
	}
	// The field's flag that, with the zoom effect, turns the basic skills off is named nowhere
	// among the field's fields (searched the battle field's and the battle manager's flags).
	bool ZoomSkillFlag() const override { return false; }

private:
	static const TFightHum *Acting()
	{
		if (FightField == nullptr || FightField->ActingSlot < 1 || FightField->ActingSlot >= FieldSlots) return nullptr;
		return &FightField->Fighter(FightField->ActingSlot);
	}
};

FieldSkillRules gFieldSkillRules;

} // namespace

const SkillBattleField *RunningFieldSkillRules() { return FightField != nullptr ? &gFieldSkillRules : nullptr; }

} // namespace orvel
