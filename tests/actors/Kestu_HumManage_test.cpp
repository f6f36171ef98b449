// The character model's defaults and ownership, the character tables, the manager's id
// look-ups, map object codes, clicks and the update pass.
#include <array>
#include <cstring>
#include <limits>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "ActorsTestKit.h"
#include "world/Kestu_Light_Effects.h"

namespace orvel::test {
namespace {

using CharacterModelTest = ActorsTest;

TEST_F(CharacterModelTest, NewCharactersHaveTheirDefaults)
{
	THuman h(-2);
	EXPECT_EQ(h.Standing, 1);
	EXPECT_EQ(h.Motion, 0);
	EXPECT_DOUBLE_EQ(h.Speed, 0.16);
	EXPECT_EQ(h.PlayedOnce, 255);
	EXPECT_EQ(h.FloatingNumber, 10);
	EXPECT_EQ(h.DrawScaleX, 10);
	for (std::uint8_t d : h.PartColour2)
		EXPECT_EQ(d, 4);
	EXPECT_EQ(h.LookSlotAt(6).Position, 6);
	EXPECT_EQ(h.EquipSlotAt(12).Position, 12);
	EXPECT_EQ(h.LastMoveTick, 1000u);
	ASSERT_NE(h.LightR, nullptr);
	EXPECT_EQ(h.LightR->Code, "S10452R");
	EXPECT_EQ(h.LightR->FrameCount, 20);
	EXPECT_EQ(h.LightR->Interval, 70);
	EXPECT_EQ(h.LightR->Level, 60);
	EXPECT_THROW(h.RouteAt(71), std::out_of_range);
	EXPECT_THROW(h.LookSlotAt(7), std::out_of_range);
	EXPECT_NO_THROW(h.RouteAt(70));
}

// A slot's record is made when first written; a copy makes records only where either side
// has one, and a made slot copied from an unmade one is emptied, not left as it was.
TEST_F(CharacterModelTest, SlotRecordsAreMadeOnUse)
{
	THuman h(-2), source(-2);
	const THuman &seen = h;
	EXPECT_EQ(seen.EquipSlotAt(9).ItemId, 0);
	EXPECT_EQ(seen.EquipSlotAt(9).PicIndex, -1);
	EXPECT_EQ(h.EquipSlot.Made(9), nullptr);
	EXPECT_THROW(seen.EquipSlotAt(13), std::out_of_range);
	EXPECT_THROW(h.EquipSlotAt(13), std::out_of_range);
	EXPECT_EQ(h.EquipSlot.Made(13), nullptr);

	h.LookSlotAt(3).ItemId = 77; // made by the write
	h.LookSlotAt(4).ItemId = 78;
	source.LookSlotAt(5).ItemId = 79;
	source.LookSlotAt(4).ItemId = 0;
	h.CopyFrom(source);
	struct Case {
		std::size_t slot;
		bool made;
		std::uint16_t item;
	};
	for (const Case c : { Case { 1, false, 0 }, Case { 3, true, 0 }, Case { 4, true, 0 }, Case { 5, true, 79 } }) {
		EXPECT_EQ(h.LookSlot.Made(c.slot) != nullptr, c.made) << c.slot;
		EXPECT_EQ(seen.LookSlotAt(c.slot).ItemId, c.item) << c.slot;
		EXPECT_EQ(seen.LookSlotAt(c.slot).Position, c.slot) << c.slot;
	}
	EXPECT_EQ(source.LookSlot.Made(3), nullptr) << "the source is only read";
}

// A copy (a preview, a fighter, a rider) takes the source's figure, hair, labels and
// transformation; a look copy keeps only look digits 3 to 8 and 39 to 41.
TEST_F(CharacterModelTest, ACopyTakesTheFigureAndTheTransformation)
{
	THuman source(-2), copy(-2), look(-2);
	source.FigureNo = 12;
	source.HairNo = 3;
	source.ServerNumber = 7;
	source.LabelHeight = 95;
	source.ProfileByte = 2;
	source.CopyByteA = 5;
	source.CopyByteB = 6;
	source.HpBarHeight = 70;
	source.HpBarRaise = 4;
	source.TransformNpcId = 12009;
	source.TransformBodyType = 2;
	source.TransformLook[10] = 1;
	for (std::size_t i = 0; i < source.PartColour2.size(); ++i)
		source.PartColour2[i] = static_cast<std::uint8_t>(i % 10);
	copy.CopyFrom(source);
	EXPECT_EQ((std::array<int, 9> { copy.FigureNo, copy.HairNo, copy.ServerNumber, copy.LabelHeight, copy.ProfileByte,
	              copy.CopyByteA, copy.CopyByteB, copy.HpBarHeight, copy.HpBarRaise }),
	    (std::array<int, 9> { 12, 3, 7, 95, 2, 5, 6, 70, 4 }));
	EXPECT_EQ(copy.TransformNpcId, 12009);
	EXPECT_EQ(copy.TransformBodyType, 2);
	EXPECT_EQ(copy.TransformLook, source.TransformLook);
	look.CopyLookFrom(source);
	for (std::size_t i = 0; i < look.PartColour2.size(); ++i) {
		const bool taken = (i >= 3 && i <= 8) || (i >= 39 && i <= 41);
		EXPECT_EQ(look.PartColour2[i], taken ? source.PartColour2[i] : 4) << "digit " << i;
	}
}

// A fighter, preview or ridden copy keeps the forge levels its grade glow sums, each slot's
// ExtraC and the owner of a partner.
TEST_F(CharacterModelTest, ACopyTakesTheForgeLevelsAndTheOwner)
{
	THuman source(-2), copy(-2);
	source.MasterId = 501;
	for (std::size_t slot = 1; slot <= 6; ++slot) {
		TEquip &worn = source.LookSlotAt(slot);
		worn.ItemId = static_cast<std::uint16_t>(600 + slot);
		worn.ForgeLevel = static_cast<std::uint8_t>(slot);
		worn.AttrG = static_cast<std::uint8_t>(10 + slot);
		worn.PicIndex = static_cast<std::int32_t>(slot);
		// Instance bytes a copy leaves behind.
		worn.AttrA = 1;
		worn.PlusLevel = 2;
		worn.AttrD = 3;
	}
	source.EquipSlotAt(9).ForgeLevel = 7;
	copy.CopyFrom(source);
	EXPECT_EQ(copy.MasterId, 501u);
	for (std::size_t slot = 1; slot <= 6; ++slot) {
		const TEquip &worn = copy.LookSlotAt(slot);
		EXPECT_EQ(worn.ForgeLevel, slot) << slot;
		EXPECT_EQ(worn.AttrG, 10 + slot) << slot;
		EXPECT_EQ(worn.PicIndex, static_cast<std::int32_t>(slot)) << slot; // no look item
		EXPECT_EQ((std::array<int, 3> { worn.AttrA, worn.PlusLevel, worn.AttrD }), (std::array<int, 3> {})) << slot;
	}
	EXPECT_EQ(copy.EquipSlotAt(9).ForgeLevel, 7);

	// A look copy takes the worn items and the figure, not the forge levels, owner or bars.
	THuman look(-2);
	source.ServerNumber = 12;
	source.HpBarHeight = 30;
	source.Job = 4;
	look.CopyLookFrom(source);
	for (std::size_t slot = 1; slot <= 6; ++slot) {
		const TEquip &worn = look.LookSlotAt(slot);
		EXPECT_EQ(worn.ItemId, 600 + slot) << slot;
		EXPECT_EQ(worn.PicIndex, static_cast<std::int32_t>(slot)) << slot;
		EXPECT_EQ((std::array<int, 2> { worn.ForgeLevel, worn.AttrG }), (std::array<int, 2> {})) << slot;
	}
	EXPECT_EQ(look.EquipSlotAt(9).ForgeLevel, 0);
	EXPECT_EQ(look.MasterId, 0u);
	EXPECT_EQ((std::array<int, 3> { look.ServerNumber, look.HpBarHeight, look.Job }), (std::array<int, 3> {}));
}

// The three copies of the local player: a full copy (a fighter, a rider) takes the loaded
// flag, the job, the second career and the attribute table but not HP, SP, their maxima or
// the second bonuses; a look copy the vehicle state; the player's own copy (window previews
// and minigames) the place and the job, and neither forge levels, server number, owner nor
// attributes.
TEST_F(CharacterModelTest, EachCopyOfThePlayerTakesItsOwnFields)
{
	TPlayer &source = *Player;
	source.Loaded = 1;
	source.MapX = 300;
	source.MapY = 400;
	source.Job = 5;
	source.SecondCareer = 1;
	source.Level = 44;
	source.ServerNumber = 9;
	source.HpBarHeight = 70;
	source.MasterId = 501;
	source.VehicleState = 2;
	source.Hp = 500;
	source.MaxHp = 600;
	source.Sp = 50;
	source.MaxSp = 60;
	source.BonusSecond[1] = 8;
	source.AttrValues[29] = 40;
	for (const int code : { 65, 66, 67, 68, 69 })
		source.AttrValues[static_cast<std::size_t>(code)] = code * 10;
	TEquip &worn = source.LookSlotAt(2);
	worn.ItemId = 700;
	worn.ForgeLevel = 3;
	worn.AttrG = 4;

	THuman full(-2), look(-2), preview(-2);
	full.CopyFrom(source);
	look.CopyLookFrom(source);
	preview.CopyFromPlayer();
	using Get = std::int64_t (*)(const THuman &);
	struct Row {
		const char *field;
		Get get;
		std::int64_t full, look, preview;
	};
	const Row rows[] = {
		{ "loaded", [](const THuman &h) -> std::int64_t { return h.Loaded; }, 1, 1, 1 },
		{ "map X", [](const THuman &h) -> std::int64_t { return h.MapX; }, 0, 0, 300 },
		{ "map Y", [](const THuman &h) -> std::int64_t { return h.MapY; }, 0, 0, 400 },
		{ "job", [](const THuman &h) -> std::int64_t { return h.Job; }, 5, 0, 5 },
		{ "second career", [](const THuman &h) -> std::int64_t { return h.SecondCareer; }, 1, 0, 0 },
		{ "level", [](const THuman &h) -> std::int64_t { return h.Level; }, 44, 44, 44 },
		{ "server number", [](const THuman &h) -> std::int64_t { return h.ServerNumber; }, 9, 0, 0 },
		{ "bar height", [](const THuman &h) -> std::int64_t { return h.HpBarHeight; }, 70, 0, 0 },
		{ "owner", [](const THuman &h) -> std::int64_t { return h.MasterId; }, 501, 0, 0 },
		{ "vehicle state", [](const THuman &h) -> std::int64_t { return h.VehicleState; }, 0, 2, 0 },
		{ "HP", [](const THuman &h) -> std::int64_t { return h.Hp; }, 0, 0, 0 },
		{ "max HP", [](const THuman &h) -> std::int64_t { return h.MaxHp; }, 0, 0, 0 },
		{ "SP", [](const THuman &h) -> std::int64_t { return h.Sp; }, 0, 0, 0 },
		{ "max SP", [](const THuman &h) -> std::int64_t { return h.MaxSp; }, 0, 0, 0 },
		{ "second bonus", [](const THuman &h) -> std::int64_t { return h.BonusSecond[1]; }, 0, 0, 0 },
		{ "attribute 29", [](const THuman &h) -> std::int64_t { return h.AttrValues[29]; }, 40, 0, 0 },
		{ "attribute 65", [](const THuman &h) -> std::int64_t { return h.AttrValues[65]; }, 650, 0, 0 },
		{ "attribute 66", [](const THuman &h) -> std::int64_t { return h.AttrValues[66]; }, 660, 0, 0 },
		{ "attribute 67", [](const THuman &h) -> std::int64_t { return h.AttrValues[67]; }, 670, 0, 0 },
		{ "attribute 68", [](const THuman &h) -> std::int64_t { return h.AttrValues[68]; }, 680, 0, 0 },
		{ "attribute 69", [](const THuman &h) -> std::int64_t { return h.AttrValues[69]; }, 690, 0, 0 },
		{ "worn item", [](const THuman &h) -> std::int64_t { return h.LookSlotAt(2).ItemId; }, 700, 700, 700 },
		{ "forge level", [](const THuman &h) -> std::int64_t { return h.LookSlotAt(2).ForgeLevel; }, 3, 0, 0 },
		{ "extra byte", [](const THuman &h) -> std::int64_t { return h.LookSlotAt(2).AttrG; }, 4, 0, 0 },
	};
	for (const Row &r : rows) {
		EXPECT_EQ(r.get(full), r.full) << "full copy: " << r.field;
		EXPECT_EQ(r.get(look), r.look) << "look copy: " << r.field;
		EXPECT_EQ(r.get(preview), r.preview) << "player's copy: " << r.field;
	}
}

TEST_F(CharacterModelTest, PlayerClassesMakeTheirParts)
{
	EXPECT_EQ(Player->Kind, KindLocalPlayer);
	EXPECT_EQ(Player->FigureHeight, 90);
	EXPECT_EQ(Player->StandHeight, 80);
	for (std::size_t slot = 0; slot <= 10; ++slot) {
		EXPECT_EQ(Player->PartnerAt(slot).MapObjectCode, 3449 + static_cast<std::int32_t>(slot));
		EXPECT_EQ(Player->PartnerAt(slot).OwnerCode, 0);
		EXPECT_EQ(Player->PartnerAt(slot).Kind, KindFollower);
	}
	EXPECT_THROW(Player->PartnerAt(11), std::out_of_range);
	TPlayers other(9);
	EXPECT_EQ(other.Kind, KindOtherPlayer);
	EXPECT_EQ(other.EndMotion, 12);
	EXPECT_EQ(other.PartnerAt(3).MapObjectCode, -1);
	EXPECT_EQ(other.PartnerAt(3).OwnerCode, 9);
	EXPECT_EQ(other.StallPicture, -1);
	EXPECT_EQ(other.AuxFigure->MapObjectCode, -2);
	EXPECT_EQ(TMapNpc(1507).GroundItem->NpcIndex, 7);
	EXPECT_EQ(TMapNpc(7).GroundItem->NpcIndex, 7);
	EXPECT_EQ(TMapNpc(1507).Kind, KindMapNpc);
	EXPECT_EQ(Fivra_TTrafficTool(3400).Kind, KindVehicle);
}

TEST_F(CharacterModelTest, OwnedRecordsGoWithTheirCharacter)
{
	// A mount record left behind by a dismount that did not clear it is freed too.
	auto h = std::make_unique<THuman>(-2);
	h->Horse = std::make_unique<THorse>();
	h->Mounted = 0;
	h->Vehicle = std::make_unique<Fivra_TTrafficTool>(3401);
	h.reset(); // the sanitizer reports a leak otherwise
	SUCCEED();
}

TEST_F(CharacterModelTest, TablesCheckTheirSlots)
{
	EXPECT_EQ(Players.At(1500), nullptr);
	EXPECT_THROW(Players.At(1501), std::out_of_range);
	EXPECT_THROW(Players.At(-1), std::out_of_range);
	EXPECT_THROW(MapNpc.At(101), std::out_of_range);
	EXPECT_EQ(Players.Make(4).MapObjectCode, 4);
	EXPECT_EQ(MapNpc.Make(3).MapObjectCode, 1503);
}

class ManagerTest : public ActorsTest { };

TEST_F(ManagerTest, IdLookUps)
{
	Players.Make(1).Id = 42;
	Players.Make(1400).Id = 43;
	EXPECT_EQ(HumManage->IndexOfId(42), 0); // PlayerCount 0
	HumManage->PlayerCount = 10;
	EXPECT_EQ(HumManage->IndexOfId(42), 1);
	EXPECT_EQ(HumManage->IndexOfId(43), 0);
	EXPECT_EQ(HumManage->FindSlotForId(43), 1400);
	EXPECT_EQ(HumManage->FindSlotForId(44), 2); // the lowest empty slot
	Players.Make(2); // made, with no character in it yet: still empty
	EXPECT_EQ(HumManage->FindSlotForId(44), 2);
	Players.Make(2).Id = 44; // an id written straight into a slot is found
	EXPECT_EQ(HumManage->FindSlotForId(44), 2);
	EXPECT_EQ(HumManage->FindSlotForId(45), 3);
	HumManage->RecountPlayers();
	EXPECT_EQ(HumManage->PlayerCount, 1400);
}

// The id index answers as a walk over the slots would, whichever way the slots changed.
TEST_F(ManagerTest, TheIdIndexFollowsTheSlots)
{
	Players.Make(3, 70);
	Players.Make(8, 80);
	EXPECT_EQ(Players.SlotOfId(70), 3);
	struct Step {
		const char *what;
		void (*change)();
		std::uint32_t id;
		std::int32_t slot; // the lowest slot holding the id, 0 for none
	};
	const Step steps[] {
		{ "a freed slot", [] { Players.Free(3); }, 70, 0 },
		{ "made again", [] { Players.Make(3, 70); }, 70, 3 },
		{ "the same id higher up", [] { Players.Make(5, 80); }, 80, 5 },
		{ "the lower of two freed", [] { Players.Free(5); }, 80, 8 },
		{ "an id written after Make", [] { Players.Make(9).Id = 90; }, 90, 9 },
		{ "a slot taking another id", [] { Players.Make(8, 81); }, 80, 0 },
		{ "the id it took", [] { }, 81, 8 },
		{ "all freed", [] { Players.FreeAll(); }, 81, 0 },
	};
	for (const Step &s : steps) {
		s.change();
		EXPECT_EQ(Players.SlotOfId(s.id), s.slot) << s.what;
	}
	Players.Make(2, 20);
	Players.Make(700, 21);
	EXPECT_EQ(HumManage->FindSlotForId(22), 1);
	EXPECT_EQ(Players.Highest(), 700);
}

// Among a full table of ids, many of which share where their search starts, freeing any
// of them leaves every other found: the index agrees with a walk over the slots.
TEST_F(ManagerTest, TheIdIndexKeepsACrowdFoundThroughFrees)
{
	// id -> the lowest slot holding it, by a walk over the slots.
	const auto walk = [] {
		std::map<std::uint32_t, std::int32_t> lowest;
		for (std::int32_t slot = MaxOtherPlayers; slot >= 1; --slot)
			if (const TPlayers *p = Players.At(slot)) lowest[p->Id] = slot;
		return lowest;
	};
	std::vector<std::uint32_t> ids { 0, 1, 4095, 4096, 0xFFFFFFFFU };
	const auto make = [&](std::int32_t slot, std::uint32_t id) {
		Players.Make(slot, id);
		ids.push_back(id);
	};
	const auto agrees = [&](const char *what) {
		const auto lowest = walk();
		int wrong = 0;
		for (const std::uint32_t id : ids) {
			const auto at = lowest.find(id);
			if (Players.SlotOfId(id) != (at != lowest.end() ? at->second : 0)) ++wrong;
		}
		EXPECT_EQ(wrong, 0) << what;
	};
	// Neighbouring ids like the server's and spaced ones, none held twice.
	for (std::int32_t slot = 1; slot <= MaxOtherPlayers; ++slot) {
		const auto s = static_cast<std::uint32_t>(slot);
		make(slot, slot % 2 == 0 ? 5000 + s : 1000000 + 37 * s);
	}
	agrees("made");
	for (std::int32_t slot = 1; slot <= MaxOtherPlayers; slot += 2)
		Players.Free(slot);
	agrees("every other freed");
	// Half of them take the id of the slot above, which then is no longer the lowest.
	for (std::int32_t slot = 1; slot <= MaxOtherPlayers; slot += 4)
		make(slot, slot % 8 == 1 ? Players.At(slot + 1)->Id : 7 * static_cast<std::uint32_t>(slot + 3000));
	agrees("made again with new ids");
	for (std::int32_t slot = MaxOtherPlayers; slot >= 1; slot -= 3)
		Players.Free(slot);
	agrees("freed from the top");
	Players.FreeAll();
	agrees("all freed");
}

// A freed player's storage is what the next player made takes, and that player starts as
// new: nothing of the one before it is left.
TEST_F(ManagerTest, FreedPlayersStorageIsReused)
{
	TPlayers &first = Players.Make(3, 70);
	first.Name = "Gone";
	first.LookSlotAt(2).ItemId = 5;
	first.PartnerSlot[4]->Id = 9;
	const void *storage = &first;
	const std::size_t spares = Players.SpareCount(); // earlier tests' players leave some
	Players.Free(3);
	EXPECT_EQ(Players.SpareCount(), spares + 1);
	TPlayers &next = Players.Make(8, 80);
	EXPECT_EQ(static_cast<const void *>(&next), storage);
	EXPECT_EQ(Players.SpareCount(), spares);
	EXPECT_EQ(next.MapObjectCode, 8);
	EXPECT_EQ(next.Id, 80U);
	EXPECT_TRUE(next.Name.empty());
	EXPECT_EQ(next.LookSlot.Made(2), nullptr);
	EXPECT_EQ(next.PartnerSlot.Made(4), nullptr);
	EXPECT_EQ(Players.SlotOfId(70), 0);
	EXPECT_EQ(Players.SlotOfId(80), 8);

	Players.Make(9, 90);
	const std::size_t before = Players.SpareCount();
	Players.FreeAll();
	EXPECT_EQ(Players.SpareCount(), before + 2);
	Players.Make(1);
	Players.Make(2);
	EXPECT_EQ(Players.SpareCount(), before);
}

TEST_F(ManagerTest, MapObjectCodes)
{
	struct Case {
		std::int32_t code;
		std::uint8_t active, kind;
		std::int32_t index;
	};
	const Case cases[] = {
		{ 0, 1, 1, 0 },
		{ 1500, 1, 2, 1500 },
		{ 1501, 1, 3, 1 },
		{ 1601, 1, 5, 1 },
		{ 1950, 1, 0, 1 }, // reserved: index kept from the last code
		{ 2031, 1, 17, 1 },
		{ 3400, 1, 19, 1 },
		{ 3455, 1, 4, 6 },
		{ 3460, 1, 4, 1 },
		{ 4960, 1, 20, 1 },
		{ 6000, 1, 0, 1 },
		{ 9000, 1, 34, 0 },
		{ 9002, 1, 33, 2 },
		{ -5, 0, 0, 2 },
	};
	for (const Case &c : cases) {
		HumManage->SetPointedTarget(c.code);
		EXPECT_EQ(HumManage->Pointed.Active, c.active) << c.code;
		EXPECT_EQ(HumManage->Pointed.Kind, c.kind) << c.code;
		EXPECT_EQ(HumManage->Pointed.Index, c.index) << c.code;
		EXPECT_EQ(HumManage->Pointed.Code, c.code);
	}
}

TEST_F(ManagerTest, ClicksActOnThePointedCharacter)
{
	Player->Chosen = 1;
	HumManage->SetPointedTarget(0);
	HumManage->ActOnPointedTarget();
	EXPECT_EQ(HumManage->Chosen.Code, 0);
	EXPECT_EQ(Player->Chosen, 1);
	// A minigame: the chosen target and the marks are cleared, nothing is acted on.
	world.minigame = true;
	HumManage->ActOnPointedTarget();
	EXPECT_EQ(HumManage->Chosen.Active, 0);
	EXPECT_EQ(Player->Chosen, 0);
	world.minigame = false;
	// A ground object becomes the chosen target and nothing more.
	HumManage->SetPointedTarget(1700);
	HumManage->ActOnPointedTarget();
	EXPECT_EQ(HumManage->Chosen.Kind, 5);
	EXPECT_EQ(HumManage->Chosen.Index, 100);
	// Out of the game nothing at all happens.
	world.inGame = false;
	HumManage->SetPointedTarget(0);
	HumManage->ActOnPointedTarget();
	EXPECT_EQ(HumManage->Chosen.Kind, 5);
}

// The pass only sets the clock of a player it finds standing idle; one its update would
// change in any other way is never found so. Each case changes one value of a player
// standing still on its place.
TEST_F(ManagerTest, OnlyAPlayerWhoseUpdateChangesNothingStandsIdle)
{
	world.viewLeft = 40;
	world.viewTop = 30;
	struct Case {
		const char *what;
		void (*change)(TPlayers &);
		bool idle;
	};
	const Case cases[] {
		{ "standing still", [](TPlayers &) {}, true },
		{ "walking to a target", [](TPlayers &p) { p.WalkTargetX += 60; }, false },
		{ "its screen place behind the view", [](TPlayers &p) { p.ScreenX += 5; }, false },
		{ "its trail behind", [](TPlayers &p) { p.Trail[0].X -= 20; }, false },
		{ "route points left", [](TPlayers &p) { p.RouteLength = 3; }, false },
		{ "a pose to go back from", [](TPlayers &p) { p.Motion = 3; }, false },
		{ "jumping", [](TPlayers &p) { p.Jumping = 1; }, false },
		{ "a step set", [](TPlayers &p) { p.StepY = 2; }, false },
		{ "not yet standing", [](TPlayers &p) { p.Standing = 0; }, false },
		{ "far out of the view", [](TPlayers &p) { p.WalkTargetX = p.MapX = 9000, p.ScreenX = 9000 - 40; }, false },
		{ "mounted", [](TPlayers &p) { p.Mounted = 1; }, false },
		{ "leading a partner", [](TPlayers &p) { p.ActivePartner = 1, p.PartnerSlot[1]->Id = 5; }, false },
		{ "in a team", [](TPlayers &p) { p.TeamState = 1; }, false },
		{ "a negative speed", [](TPlayers &p) { p.Speed = -1; }, false },
		{ "a negative speed a game master's bonus makes up", [](TPlayers &p) { p.Id = 150, p.Speed = -0.05; }, true },
		{ "an infinite speed", [](TPlayers &p) { p.Speed = std::numeric_limits<double>::infinity(); }, true },
		{ "a speed that is not a number", [](TPlayers &p) { p.Speed = std::numeric_limits<double>::quiet_NaN(); }, true },
	};
	HumManage->PlayerCount = 2;
	for (const Case &c : cases) {
		TPlayers &p = Players.Make(2, 9);
		p.Standing = 1;
		p.MapX = p.WalkTargetX = 300;
		p.MapY = p.WalkTargetY = 200;
		p.ScreenX = 300 - 40;
		p.ScreenY = 200 - 30;
		p.Trail[0] = { 300, 200 };
		p.Motion = p.EndMotion = 8;
		c.change(p);
		EXPECT_EQ(p.StandsIdle(), c.idle) << c.what;
		if (c.idle) {
			// The update it is spared would have changed nothing but its clock.
			const auto *bytes = reinterpret_cast<const std::byte *>(&p);
			const std::vector<std::byte> before(bytes, bytes + sizeof p);
			const std::size_t clockAt = static_cast<std::size_t>(reinterpret_cast<const std::byte *>(&p.LastMoveTick) - bytes);
			clock.Advance(40);
			HumManage->UpdateAll();
			EXPECT_EQ(p.LastMoveTick, clock.TickCount()) << c.what;
			EXPECT_EQ(std::memcmp(before.data(), bytes, clockAt), 0) << c.what;
			p.UpdateAndMove();
			EXPECT_EQ(std::memcmp(before.data(), bytes, clockAt), 0) << c.what;
			const std::size_t after = clockAt + sizeof p.LastMoveTick;
			EXPECT_EQ(std::memcmp(before.data() + after, bytes + after, sizeof p - after), 0) << c.what;
		}
		Players.Free(2);
	}
}

TEST_F(ManagerTest, UpdatePassMovesEveryLiveCharacter)
{
	TPlayers &other = Players.Make(2);
	other.Id = 9;
	other.Standing = 0;
	other.WalkTargetX = 500;
	TMapNpc &npc = MapNpc.Make(1);
	npc.Standing = 0;
	npc.WalkTargetY = 500;
	HumManage->PlayerCount = 2;
	MapNpc.Count = 1;
	clock.Advance(50);
	HumManage->UpdateAll();
	EXPECT_EQ(other.MapX, 8);
	EXPECT_EQ(npc.MapY, 8);
}

// The player's partners move by their number in the list: a slot whose partner is gone
// keeps no claim on a number.
TEST_F(ManagerTest, ThePlayersPartnersMoveByTheirListNumbers)
{
	const auto walker = [this](std::size_t slot, std::uint8_t inUse, std::uint8_t no) -> TFollowNpc & {
		TFollowNpc &p = *player->PartnerSlot[slot];
		p.PartnerInUse = inUse;
		p.PartnerNo = no;
		p.Standing = 0;
		p.MapX = p.MapY = 0;
		p.WalkTargetX = 500;
		return p;
	};
	TFollowNpc &first = walker(5, 1, 1), &second = walker(3, 1, 2), &gone = walker(8, 0, 1);
	player->PartnerCount = 2;
	clock.Advance(50);
	HumManage->UpdateAll();
	EXPECT_EQ(first.MapX, 8);
	EXPECT_EQ(second.MapX, 8);
	EXPECT_EQ(gone.MapX, 0);
}

// A mount adds its speed bonus to the walk; a player of the game masters' id range walks
// at its fixed bonus instead, mounted or not.
TEST_F(ManagerTest, TheMountsBonusChangesTheWalkingStep)
{
	struct Case {
		std::uint32_t id;
		std::uint8_t onRidePet, rideKind;
		std::int32_t x; // after 50 ms at 0.16 pixels per millisecond and the bonus
	} cases[] { { 9, 0, 0, 8 }, { 9, 1, 1, 7 }, { 9, 1, 3, 4 }, { 300, 1, 3, 12 } };
	for (const Case &c : cases) {
		TPlayers &other = Players.Make(2);
		other.Id = c.id;
		other.Standing = 0;
		other.WalkTargetX = 500;
		other.OnRidePet = c.onRidePet;
		other.RideKind = c.rideKind;
		HumManage->PlayerCount = 2;
		other.LastMoveTick = clock.TickCount();
		clock.Advance(50);
		HumManage->UpdateAll();
		EXPECT_EQ(other.MapX, c.x) << c.id << " kind " << int(c.rideKind);
		Players.Free(2);
	}
}

} // namespace
} // namespace orvel::test
