// The battle field's received routes (battle engine): each handler runs only under the
// conditions the dispatcher sets for it (a field, a battle state).
#include "battle/TFightField_Recv.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "battle/TFightField.h"
#include "battle/TFightManage.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"

namespace orvel {

namespace {

// The field the battle owns. A process that ends through exit() with a battle on (Xlib
// ends it so when the display connection is lost) destroys it after the worlds its
// teardown reaches are gone: then it is left to the process's end instead.
struct OwnedBattleField {
	std::unique_ptr<TFightField> field;
	// Fields freed during their own work, waiting for it to return.
	std::vector<std::unique_ptr<TFightField>> ended;
	int working = 0;
	~OwnedBattleField()
	{
		(void)field.release();
		for (auto &f : ended)
			(void)f.release();
	}
};
OwnedBattleField gOwnedField;


using FieldHandler = void (TFightField::*)(net::BodyReader &);

// Runs the handler while a field exists (and, with NeedsBattle, while the player is in a battle).
net::ReceiveHandler OnField(FieldHandler handler, bool needsBattle)
{
	return [handler, needsBattle](net::BodyReader &body) {
		if (FightField == nullptr || (needsBattle && LocalFightState() == 0)) return;
		const BattleFieldWork work;
		(FightField->*handler)(body);
	};
}

} // namespace

void MakeBattleField(FightFieldHost &Host, std::uint8_t KindNo, std::uint8_t Army, bool ViewOnly, bool MapBattle)
{
	if (FightField != nullptr) return;
	gOwnedField.field = std::make_unique<TFightField>(Host, KindNo, ViewOnly, MapBattle, Army);
	FightField = gOwnedField.field.get();
	if (FightManage != nullptr) FightManage->SnapshotBeforeBattle();
}

void FreeBattleField()
{
	FightField = nullptr;
	if (gOwnedField.working > 0) {
		if (gOwnedField.field) gOwnedField.ended.push_back(std::move(gOwnedField.field));
		return;
	}
	gOwnedField.field.reset();
}

BattleFieldWork::BattleFieldWork() { ++gOwnedField.working; }

BattleFieldWork::~BattleFieldWork()
{
	if (--gOwnedField.working > 0 || gOwnedField.ended.empty()) return;
	// A field's teardown is not its work: what it reaches frees nothing further here.
	auto ended = std::move(gOwnedField.ended);
	gOwnedField.ended.clear();
	ended.clear();
}

void RegisterFightFieldReceive(net::ReceiveRegistry &Registry)
{
	Registry.Register(11, 12, OnField(&TFightField::RevBattleWon, false));
	Registry.Register(11, 19, OnField(&TFightField::RevTrapCells, false));
	Registry.Register(11, 20, OnField(&TFightField::RevFighterOut, false));
	Registry.Register(11, 21, [](net::BodyReader &body) {
		if (FightField == nullptr) return;
		const BattleFieldWork work;
		const std::uint8_t mode = body.U8(2);
		if (mode == 1) FightField->RevFighterTrapped(body);
		if (mode == 2) FightField->RevFightersTrapped(body);
	});
	Registry.Register(11, 25, OnField(&TFightField::RevFighterLinks, false));
	Registry.Register(11, 248, OnField(&TFightField::RevWarResult, false));
	Registry.Register(53, 12, OnField(&TFightField::RevFighterMove, true));
	Registry.Register(53, 13, OnField(&TFightField::RevTurnStart, true));
	Registry.Register(53, 17, OnField(&TFightField::RevFighterBytes, true));
	Registry.Register(53, 24, OnField(&TFightField::RevFighterMoveHeld, true));
	Registry.Register(86, 1, OnField(&TFightField::RevBattleDialogue, false));
	Registry.Register(86, 2, OnField(&TFightField::RevEventBattleValue, false));
	Registry.Register(86, 3, OnField(&TFightField::RevGoals, false));
	Registry.Register(86, 4, OnField(&TFightField::RevNpcFacings, false));
	Registry.Register(86, 5, OnField(&TFightField::RevCloseDialogue, false));
	Registry.Register(86, 6, OnField(&TFightField::RevGoalsOverridden, false));
	Registry.Register(51, 2, OnField(&TFightField::RevTimeReset, false));
	// The team messages pass command on from a partner before their own handlers run.
	for (const std::uint8_t sub : { 1, 2, 10 })
		Registry.AddHook(19, sub, net::HookStage::Before, [](net::BodyReader &) {
			if (FightField != nullptr) FightField->BeforeTeamMessage();
		});
}

} // namespace orvel
