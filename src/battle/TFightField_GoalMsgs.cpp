// The mission-goal messages of a running battle (battle engine): the goal lists and their
// window, a reached goal taken off, and the goals the goal window leaves out on two maps.
#include "battle/TFightField.h"
#include "net/BodyReader.h"
#include "world/CellGrid.h"

namespace orvel {

namespace {

constexpr std::uint8_t kRemovableKey = 11;
// The skill a fighter made to wait is given: it stands the turn out.
constexpr std::uint16_t kWaitSkill = 60021;
constexpr std::int32_t kTowerMap = 59312001, kPassMap = 30023;

} // namespace

void TFightField::RevGoalMessage(net::BodyReader &Body)
{
	const std::uint8_t code = Body.U8(2);
	if (code == 200) {
		GoalWindowOn = Body.Bool(3) ? 1 : 0;
		AddGoalLines();
		return;
	}
	if (code < 1 || code > 4) return;
	// Only the first goal list of a battle starts the lists afresh; later ones add.
	if (code == 1 && GoalsReceived == 0) {
		WinTexts.clear();
		LoseTexts.clear();
		ClearGoals();
		GoalConditions.fill(rGoalCondition {});
		GoalsReceived = 1;
	}
	ReadGoalList(Body, code);
}

void TFightField::RevGoalRemove(net::BodyReader &Body)
{
	rGoalCondition key;
	key.GoalKind = kRemovableKey;
	key.SubKind = Body.U16(3);
	key.Value1 = Body.U16(5);
	key.Value2 = Body.U16(7);
	key.Value3 = Body.U8(9);
	key.Value4 = Body.I32(10);
	key.Group = Body.U8(14);
	// A goal that moves down into the place just looked at is not looked at again.
	for (std::size_t k = 1; k < FieldGoals; ++k) {
		if (GoalConditions[k] != key) continue;
		for (std::size_t m = k; m + 1 < FieldGoals; ++m) {
			Goals[m] = Goals[m + 1];
			GoalConditions[m] = GoalConditions[m + 1];
		}
		Goals[FieldGoals - 1] = {};
		GoalConditions[FieldGoals - 1] = {};
		if (GoalCount > 0) --GoalCount;
		BuildGoalTexts();
	}
}

void TFightField::RevForcedWait(net::BodyReader &Body)
{
	if (host_.PlayerBattleState() == 0) return;
	const std::int32_t x = Body.U8(2), y = Body.U8(3);
	if (!IsCellInGrid(x, y)) return;
	const std::int32_t slot = GetCellFighter(x, y);
	if (slot == 0) return;
	SetActingSlot(slot);
	ChooseSkill(kWaitSkill, true, 0);
	TFightHum &f = Fighter(slot);
	f.DoCommand();
	f.MoveDone = 1;
}

bool TFightField::IsGoalHidden(std::int32_t Goal) const
{
	const bool tower = BattleMap == kTowerMap;
	if ((!tower && BattleMap != kPassMap) || GoalCount == 0 || Goal < 1 || Goal > GoalCount) return false;
	bool other = false;
	for (std::int32_t i = 1; i <= GoalCount && !other; ++i) {
		const rBattleGoalRec &o = Goals[static_cast<std::size_t>(i)];
		other = i != Goal && o.GoalKind == 11 && (!tower || o.Value == 4);
	}
	const rBattleGoalRec &g = Goals[static_cast<std::size_t>(Goal)];
	if (!other || g.GoalKind != 2) return false;
	return tower ? g.Value != 4 : g.Value == 2 && g.TargetNpc == 20297;
}

} // namespace orvel
