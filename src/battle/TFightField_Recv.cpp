// The battle field's received routes (battle engine): each handler runs only under the
// conditions the dispatcher sets for it (a field, a battle state).
#include "battle/TFightField_Recv.h"

#include <algorithm>
#include <memory>
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "battle/TFightField.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"

namespace orvel {

namespace {

std::unique_ptr<TFightField> gOwnedField;

std::uint8_t LocalBattleState() { return Player != nullptr ? Player->FightState : 0; }

using FieldHandler = void (TFightField::*)(net::BodyReader &);

// Runs the handler while a field exists (and, with NeedsBattle, while the player is in a battle).
net::ReceiveHandler OnField(FieldHandler handler, bool needsBattle)
{
	return [handler, needsBattle](net::BodyReader &body) {
		if (FightField == nullptr || (needsBattle && LocalBattleState() == 0)) return;
		(FightField->*handler)(body);
	};
}

constexpr std::size_t kStructureRecord = 23;

// Stand-in for the battle manager's structure message (11/251) until it lands: every
// structure record to the field, then the count, the door list and the joins.
void PlaceStructures(net::BodyReader &Body)
{
	if (FightField == nullptr || Body.Length() < 3) return;
	TFightField &f = *FightField;
	const std::size_t count = std::min<std::size_t>(Body.U8(2), (Body.Length() - 3) / kStructureRecord);
	f.DoorList.clear();
	for (std::size_t i = 0; i < count; ++i) {
		const std::size_t at = 3 + i * kStructureRecord;
		const std::uint8_t slot = Body.U8(at);
		f.PlaceElement(slot, Body.I32(at + 1), Body.U16(at + 5), Body.I32(at + 7), Body.I32(at + 11),
		    Body.U8(at + 15), Body.U8(at + 16), Body.U16(at + 17), Body.U16(at + 19), Body.Bool(at + 21),
		    Body.Bool(at + 22));
		const std::string &name = f.Elements[slot < FieldElements ? slot : 0].Name;
		if (slot != 0 && slot < FieldElements && (name == "21010" || name == "21150" || name == "21120"))
			f.DoorList.push_back(slot);
	}
	f.ElementCount = static_cast<std::uint16_t>(count);
	f.JoinRoads();
	f.JoinWalls();
}

// Stand-in for the battle manager's structure damage (11/253): slot, template id, value.
void DamageStructure(net::BodyReader &Body)
{
	if (FightField == nullptr || Body.Length() < 8) return;
	FightField->SetElementDamage(Body.U8(2), Body.I32(3), Body.U8(7));
}

constexpr std::size_t kEntryHeader = 15;
constexpr std::size_t kEntrantSize = 46;

} // namespace

void CreateBattleField(FightFieldHost &Host, net::BodyReader &Body)
{
	if (FightField != nullptr) return;
	const std::uint8_t entry = Body.U8(2);
	const std::uint8_t music = Body.U8(3);
	const bool layout = Body.Bool(9);
	const bool sideView = Body.Bool(10);
	gOwnedField = std::make_unique<TFightField>(Host, entry, layout, sideView, music);
	FightField = gOwnedField.get();
	TFightField &f = *FightField;
	f.BattleKind = Body.Length() > 11 ? Body.U8(11) : 0;
	f.BattleMap = Body.I32(4);
	// Until the map loader lands every cell of the grid is open ground.
	for (rFightCell &c : f.Cells.Cells)
		c.Kind = 1;
	const std::size_t count = Body.Length() < kEntryHeader ? 0 : (Body.Length() - kEntryHeader) / kEntrantSize;
	const std::int32_t own = Player != nullptr ? static_cast<std::int32_t>(Player->Id) : 0;
	std::int32_t slot = 1;
	for (std::size_t i = 0; i < count && slot < FieldSlots; ++i) {
		const std::size_t at = kEntryHeader + i * kEntrantSize;
		const std::uint8_t mode = Body.U8(at);
		const std::uint8_t kind = Body.U8(at + 1);
		const std::int32_t id = Body.I32(at + 2);
		const std::int32_t owner = Body.I32(at + 8);
		const std::uint8_t x = Body.U8(at + 12), y = Body.U8(at + 13);
		const bool local = kind == 2 && id == own;
		if (local && Player != nullptr) Player->FightState = mode == 100 ? 5 : mode;
		if (!IsCellInGrid(x, y)) continue;
		FieldFighter &ft = f.Fighter(slot);
		ft.Present = 1;
		ft.Kind = local ? 1 : (kind == 2 ? 2 : 7);
		ft.Id = id;
		ft.ControllerId = owner;
		ft.Side = Body.U8(at + 30); // the values block's side byte
		ft.HP = 1;
		f.EnterCell(slot, x, y);
		const rFightCell &c = f.Cells.At(x, y);
		ft.PosX = ft.WalkStartX = c.CenterX;
		ft.PosY = ft.WalkStartY = c.CenterY;
		++slot;
	}
}

void FreeBattleField()
{
	FightField = nullptr;
	gOwnedField.reset();
}

void RegisterFightFieldReceive(net::ReceiveRegistry &Registry, FightFieldHost &Host)
{
	// Stand-in for the battle manager's entry until it lands: the field from the header and the
	// local player's battle state from its record.
	Registry.Register(11, 250, [&Host](net::BodyReader &body) { CreateBattleField(Host, body); });

	// Stand-ins for the battle manager's structure messages until it lands; its own
	// registration replaces these two.
	Registry.Register(11, 251, PlaceStructures);
	Registry.Register(11, 253, DamageStructure);

	Registry.Register(11, 12, OnField(&TFightField::RevBattleWon, false));
	Registry.Register(11, 19, OnField(&TFightField::RevTrapCells, false));
	Registry.Register(11, 20, OnField(&TFightField::RevFighterOut, false));
	Registry.Register(11, 21, [](net::BodyReader &body) {
		if (FightField == nullptr) return;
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
}

} // namespace orvel
