// The battle manager: entering a battle (the entry, its map, music and entrants), the
// applications for battle and their refusals, leaving a battle; and the fighter's slot,
// state, pose and number rules that the entry and the frame rely on.
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "FakeFightManageHost.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "battle/TAttack.h"
#include "battle/TAttack_Field.h"
#include "battle/TFightField.h"
#include "battle/TFightField_Recv.h"
#include "battle/TFightHum.h"
#include "battle/TFightManage.h"
#include "battle/Zello_BattleMainForm.h"
#include "data/DataTables.h"
#include "data/TFBuilding.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect_Send_Battle.h"
#include "platform/Clock.h"
#include "support/FixtureTables.h"
#include "support/NeutralActorWorld.h"
#include "support/TempDir.h"
#include "world/MapHost.h"

namespace orvel {
namespace {

constexpr std::uint32_t kFightLocalId = 500;
constexpr std::uint32_t kOtherId = 600;

// An 11/250 (or 11/5) body, kind byte first.
class FightBody {
public:
	FightBody &U8(std::uint8_t v)
	{
		bytes_ += static_cast<char>(v);
		return *this;
	}
	FightBody &U16(std::uint16_t v) { return U8(static_cast<std::uint8_t>(v)).U8(static_cast<std::uint8_t>(v >> 8)); }
	FightBody &U32(std::uint32_t v)
	{
		return U16(static_cast<std::uint16_t>(v)).U16(static_cast<std::uint16_t>(v >> 16));
	}
	FightBody &Pad(std::size_t n)
	{
		bytes_.append(n, '\0');
		return *this;
	}
	const std::string &Bytes() const { return bytes_; }
	net::BodyReader Reader() const
	{
		return net::BodyReader(static_cast<std::uint8_t>(bytes_[0]), std::string_view(bytes_).substr(1));
	}

private:
	std::string bytes_;
};

struct Entrant {
	std::uint8_t mode = 0, kind = 2;
	std::uint32_t id = 0;
	std::uint16_t sub = 0;
	std::uint32_t owner = 0;
	std::uint8_t x = 3, y = 20, side = 1;
	std::int32_t hp = 100;
};

FightBody EntryBody(std::uint8_t kindNo, std::uint32_t mapNo, bool standard, std::uint8_t battleKind,
    const std::vector<Entrant> &entrants, bool viewOnly = false, bool longTurns = false, std::uint16_t music = 0)
{
	FightBody b;
	b.U8(11)
	    .U8(250)
	    .U8(kindNo)
	    .U8(0)
	    .U32(mapNo)
	    .U8(standard)
	    .U8(viewOnly)
	    .U8(0)
	    .U8(battleKind)
	    .U8(longTurns)
	    .U16(music);
	for (const Entrant &e : entrants) {
		b.U8(e.mode).U8(e.kind).U32(e.id).U16(e.sub).U32(e.owner).U8(e.x).U8(e.y);
		// The values block: max HP, max SP, HP, SP, level .. job, side, entry kind, then the rest.
		b.U32(100).U16(10).U32(static_cast<std::uint32_t>(e.hp)).U16(10).U8(1).U8(0).U8(0).U8(0).U8(e.side).U8(0);
		b.Pad(14);
	}
	return b;
}

rNpcRec Npc(std::uint16_t id, const char *name)
{
	rNpcRec r;
	r.Id = id;
	r.Name = name;
	r.Byte109 = 1;
	return r;
}

// An NPC of type 11: it leaves without the rising copy.
constexpr std::uint16_t kTotemNpc = 22011;
// An NPC drawn by its display mode (dword 132) with its picture word (offset 94).
rNpcRec NpcDrawnAs(std::uint16_t id, std::int32_t mode, std::uint16_t picture, std::uint8_t type = 1)
{
	rNpcRec r = Npc(id, "Drawn");
	r.Dword132 = mode;
	r.HeadPic = picture;
	r.Type = type;
	return r;
}

rNpcRec Totem()
{
	rNpcRec r = Npc(kTotemNpc, "Totem");
	r.Type = 11;
	return r;
}

// NPCs by their battle-effect byte 89: 3 has battle effects, 2 does not.
constexpr std::uint16_t kEffectNpc = 21002, kPlainEffectNpc = 21003;
rNpcRec NpcWithByte89(std::uint16_t id, std::uint8_t b89)
{
	rNpcRec r = Npc(id, "Bat");
	r.Byte89 = b89;
	return r;
}

// Linked NPCs by the look set of their dword 136's low byte: row 6, and a byte past the rows.
constexpr std::uint16_t kLookSetNpc = 30110, kNoLookSetNpc = 30111;
rNpcRec NpcWithLookSet(std::uint16_t id, std::int32_t dword136)
{
	rNpcRec r = Npc(id, "Dresser");
	r.Dword136 = dword136;
	return r;
}

// A performance whose end the test decides.
bool gHeldPerformanceDone = false;
class HeldPerformance final : public SkillPerformance {
public:
	explicit HeldPerformance(std::uint16_t Skill)
	    : skill_(Skill)
	{
	}
	void Update() override { }
	bool Done() const override { return gHeldPerformanceDone; }
	bool Active() const override { return !gHeldPerformanceDone; }
	std::uint16_t SkillId() const override { return skill_; }
	std::int32_t SkillIndex() const override { return 0; }
	std::uint8_t Phase() const override { return 0; }
	void BeforeFree() override { }

private:
	std::uint16_t skill_;
};
std::unique_ptr<SkillPerformance> MakeHeld(AttackField &, std::int32_t, std::int32_t, std::uint16_t Skill)
{
	return std::make_unique<HeldPerformance>(Skill);
}

rFightEnterInfo EnterEntry(std::int32_t key, std::uint16_t scene)
{
	rFightEnterInfo e;
	e.Key = key;
	e.SceneNo = scene;
	return e;
}

class FightManageTest : public ::testing::Test {
public:
	FightManageTest()
	    : scope_(dir_.Path())
	{
		platform::SetClock(&clock_);
		SeedWorldRandom(7);
		test::WriteTable(dir_, TFNpc::Spec,
		    std::vector<rNpcRec> { Npc(10003, "Slime"), Npc(21001, "Wolf"), Npc(37006, "Shade"), Totem(),
		        NpcDrawnAs(30100, 0, 500), NpcDrawnAs(30101, 1, 0), NpcDrawnAs(30102, 2, 600), NpcDrawnAs(30103, 4, 0),
		        NpcDrawnAs(30104, 4, 0), NpcDrawnAs(30105, 7, 700), NpcDrawnAs(30106, 0, 0, 2), NpcDrawnAs(30107, 0, 640),
		        NpcWithByte89(kEffectNpc, 3), NpcWithByte89(kPlainEffectNpc, 2), NpcDrawnAs(30108, 3, 0),
		        NpcDrawnAs(30109, 5, 0), NpcWithLookSet(kLookSetNpc, 0x1206), NpcWithLookSet(kNoLookSetNpc, 28) });
		rFightEnterInfo standard = EnterEntry(59001, 2);
		standard.CellCount = 5;
		// Side one's cells (type 2) and side two's (type 3).
		standard.Cells[0] = { 3, 20, 2 };
		standard.Cells[1] = { 3, 22, 2 };
		standard.Cells[2] = { 40, 20, 3 };
		standard.Cells[3] = { 40, 22, 3 };
		standard.Cells[4] = { 40, 24, 3 };
		test::WriteTable(dir_, TFightEnterInfo::Spec,
		    std::vector<rFightEnterInfo> { standard, EnterEntry(59005, 3), EnterEntry(59003, 4) });
		// A chip of 30 cells with heights; cell (10, 10) has a cost that doubles past 255, so
		// cell (12, 12) after it never loads.
		rFightSceInfo chip;
		chip.SceneNo = 2;
		chip.GroundMode = 2;
		chip.Pic1 = 59001;
		chip.Pic2 = 59002;
		for (std::uint8_t i = 0; i < 30; ++i)
			chip.Cells.push_back({ static_cast<std::uint8_t>(i % 2 == 0 ? 3 : 40), static_cast<std::uint8_t>(10 + i), 1,
			    2, 0, 0, static_cast<std::int8_t>(i % 3) });
		chip.Cells.push_back({ 11, 11, 4, 3, 0, 0, 0 });
		chip.Cells.push_back({ 10, 10, 1, 200, 0, 0, 0 });
		chip.Cells.push_back({ 12, 12, 1, 3, 0, 0, 0 });
		// Entry 59005's scene lies on a scene map of its own.
		rFightSceInfo onMap;
		onMap.SceneNo = 3;
		onMap.GroundMode = 1;
		onMap.Pic1 = 59300;
		onMap.Ground1 = 12;
		onMap.Ground2 = 34;
		test::WriteChipFile(dir_, { chip, onMap });
		npcs_.ReadFile();
		entries_.LoadEnterFile();
		chips_.LoadChipFile();
		FNpc = &npcs_;
		FightEnterInfo = &entries_;
		FightSceInfo = &chips_;
		player_ = std::make_unique<TPlayer>();
		player_->Id = kFightLocalId;
		Player = player_.get();
		humans_ = std::make_unique<THumManage>();
		HumManage = humans_.get();
		manage_ = std::make_unique<TFightManage>(host);
		FightManage = manage_.get();
	}
	~FightManageTest() override
	{
		FreeBattleField();
		FightManage = nullptr;
		manage_.reset();
		Players.FreeAll();
		HumManage = nullptr;
		Player = nullptr;
		FNpc = nullptr;
		FightEnterInfo = nullptr;
		FightSceInfo = nullptr;
		platform::SetClock(nullptr);
	}

	void Enter(const FightBody &b)
	{
		net::BodyReader r = b.Reader();
		manage_->EnterBattle(r);
	}
	TPlayers &Other(std::int32_t slot, std::uint32_t id)
	{
		TPlayers &p = Players.Make(slot);
		p.Id = id;
		p.Kind = 2;
		if (slot > HumManage->PlayerCount) HumManage->PlayerCount = slot;
		return p;
	}
	TFightManage &M() { return *manage_; }
	TFightField &F() { return *FightField; }

	test::FakeFightManageHost host;
	platform::FakeClock clock_;

protected:
	const test::TempDir &Dir() const { return dir_; }

private:
	test::TempDir dir_;
	test::ScopedGameFolder scope_;
	TFNpc npcs_;
	TFightEnterInfo entries_;
	TFightSceInfo chips_;
	std::unique_ptr<TPlayer> player_;
	std::unique_ptr<THumManage> humans_;
	std::unique_ptr<TFightManage> manage_;
};

TEST_F(FightManageTest, TheEntryOfTheKindNumberOrOfAGivenMapWithTheStandardFallback)
{
	struct Case {
		const char *name;
		std::uint8_t kindNo;
		std::uint32_t mapNo;
		bool standard;
		std::int32_t entry; // the record index
		bool wrongData;
	} cases[] = {
		{ "59000 + K", 5, 0, false, 2, false },
		{ "a given map", 1, 59003, false, 3, false },
		{ "the standard flag takes 59000 + K", 5, 59003, true, 2, false },
		{ "a map without entry falls back on 59001", 1, 77777, false, 1, true },
		{ "a kind without entry falls back on 59001", 9, 0, false, 1, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		host.notices.clear();
		Enter(EntryBody(c.kindNo, c.mapNo, c.standard, 3, {}));
		ASSERT_NE(FightField, nullptr);
		EXPECT_EQ(F().EntryRecord, c.entry);
		EXPECT_EQ(F().BattleMap, static_cast<std::int32_t>(c.mapNo));
		EXPECT_EQ(!host.notices.empty() && host.notices[0].first == "Wrong data", c.wrongData);
		M().FinishBattle();
		EXPECT_EQ(FightField, nullptr);
	}
}

TEST_F(FightManageTest, TheMapGivesTheCellsPassMapLayersAndExits)
{
	host.field.chip.Objects = { { 7001, 300, 200 }, { 7002, 100, 50 } };
	Enter(EntryBody(1, 0, false, 3, {}));
	ASSERT_NE(FightField, nullptr);
	EXPECT_EQ(host.groundMode, 2);
	EXPECT_EQ(host.layers, (std::vector<std::string> { "59001", "0", "59002" }));
	EXPECT_EQ(F().Cells.At(3, 12).Height, 2);
	EXPECT_EQ(F().GetCellLift(3, 12), -100);
	EXPECT_EQ(F().WalkMask.At(3, 10), 0);
	EXPECT_EQ(F().WalkMask.At(5, 5), 255); // no chip cell
	// A cost that doubles past 255 ends the cell list: that cell is on the map without a
	// cost, the cells after it are not.
	EXPECT_EQ(F().WalkMask.At(10, 10), 0);
	EXPECT_EQ(F().Cells.At(10, 10).StepCost, 0);
	EXPECT_EQ(F().WalkMask.At(12, 12), 255);
	EXPECT_EQ(F().Cells.At(12, 12).Kind, 0);
	EXPECT_EQ(F().Cells.At(11, 11).StepCost, 6);
	// Terrain 4 keeps its terrain and cost but stays blocked.
	EXPECT_EQ(F().Cells.At(11, 11).Kind, 4);
	EXPECT_EQ(F().WalkMask.At(11, 11), 255);
	// The first marked cell is side one's: its exit is the middle one, ceil(5 / 2) = 3rd;
	// side two's is its last type-3 cell.
	EXPECT_EQ(F().SideOneExitX, 40);
	EXPECT_EQ(F().SideOneExitY, 20);
	EXPECT_EQ(F().SideTwoExitX, 40);
	EXPECT_EQ(F().SideTwoExitY, 24);
	// The chip's scene objects come with the map.
	ASSERT_EQ(F().GroundObjectCount, 2);
	EXPECT_EQ(F().GroundObjects[2].X, 100);
}

TEST_F(FightManageTest, AGroundOfModeOneLoadsItsSceneMapAndTakesTheGroundValues)
{
	Enter(EntryBody(5, 0, false, 3, {}));
	ASSERT_NE(FightField, nullptr);
	EXPECT_EQ(host.groundMap, "59300");
	EXPECT_EQ(host.groundMode, 1);
	EXPECT_EQ(host.groundValues, (std::pair<std::int32_t, std::int32_t> { 12, 34 }));
	// No picture layers to free after it.
	host.unloaded.clear();
	M().FinishBattle();
	EXPECT_TRUE(host.unloaded.empty());
}

TEST_F(FightManageTest, TheFieldsEndUnloadsTheBattlePicturesLastLoadedFirst)
{
	Enter(EntryBody(1, 0, false, 3, {}));
	ASSERT_NE(FightField, nullptr);
	M().BattlePictures = { "S1001", "S1002", "S1003" };
	host.unloaded.clear();
	FreeBattleField();
	EXPECT_EQ(host.unloaded, (std::vector<std::string> { "S1003", "S1002", "S1001" }));
	EXPECT_TRUE(M().BattlePictures.empty());
}

TEST_F(FightManageTest, EveryThirtyFirstBattleFreesTheBigPicturesBeforeItsOwnGoes)
{
	struct Case {
		const char *name;
		std::uint8_t before;
		std::uint8_t entered; // the count while the battle runs
		std::vector<std::string> unloaded;
		std::uint8_t after;
	} cases[] = {
		{ "the first battle", 0, 1, { "big 59002" }, 1 },
		{ "the 30th keeps them", 29, 30, { "big 59002" }, 30 },
		{ "the 31st frees them all", 30, 31, { "all big", "big 59002" }, 0 },
		{ "past 255 the count restarts at 31", 255, 31, { "all big", "big 59002" }, 0 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		Player->BattlesSinceReload = c.before;
		host.calls.clear();
		Enter(EntryBody(1, 0, false, 3, {}));
		ASSERT_NE(FightField, nullptr);
		EXPECT_EQ(Player->BattlesSinceReload, c.entered);
		EXPECT_TRUE(host.Called("CancelSkillTarget"));
		host.unloaded.clear();
		M().FinishBattle();
		EXPECT_EQ(host.unloaded, c.unloaded);
		EXPECT_EQ(Player->BattlesSinceReload, c.after);
	}
}

TEST_F(FightManageTest, EntrantsCountOnlyWholeRecords)
{
	for (const std::size_t extra : { 45u, 46u }) {
		SCOPED_TRACE(extra);
		FightBody b = EntryBody(1, 0, false, 3, {});
		b.U8(0).U8(6).U32(10003).U16(0).U32(0).U8(40).U8(20).U8(0).U8(0).U8(0).U8(0).U8(50);
		b.Pad(extra - 19);
		host.calls.clear();
		Enter(b);
		ASSERT_NE(FightField, nullptr);
		EXPECT_EQ(F().FighterCount, extra == 46 ? 1 : 0);
		// Each fighter's set-up closes the battle group of windows.
		EXPECT_EQ(host.Called("HideFightWindows"), extra == 46);
		M().FinishBattle();
	}
}

TEST_F(FightManageTest, JoiningRecordsLie45BytesApartFromByteThree)
{
	Other(3, kOtherId);
	Enter(EntryBody(1, 0, false, 3, {}));
	ASSERT_NE(FightField, nullptr);
	struct Joiner {
		std::uint8_t kind;
		std::uint32_t id;
		std::uint8_t x, y, side;
		std::int32_t hp;
	} joiners[] = { { 6, 10003, 40, 20, 2, 50 }, { 2, kOtherId, 3, 22, 1, 70 }, { 11, 21001, 40, 24, 2, 90 } };
	FightBody b;
	b.U8(11).U8(5).U8(0);
	for (const Joiner &j : joiners) {
		b.U8(j.kind).U32(j.id).U16(0).U32(0).U8(j.x).U8(j.y);
		b.U32(100).U16(10).U32(static_cast<std::uint32_t>(j.hp)).U16(10).U8(1).U8(0).U8(0).U8(0).U8(j.side).U8(0);
		b.Pad(14);
	}
	net::BodyReader r = b.Reader();
	M().RevEnterFighters(r);
	ASSERT_EQ(F().FighterCount, 3);
	for (const Joiner &j : joiners) {
		SCOPED_TRACE(j.id);
		const std::int32_t slot = F().CellOccupant(j.x, j.y);
		ASSERT_NE(slot, 0);
		const TFightHum &f = F().Fighter(slot);
		EXPECT_EQ(f.Id, j.id);
		EXPECT_EQ(f.Kind, j.kind);
		EXPECT_EQ(f.Side, j.side);
		EXPECT_EQ(f.Hp, j.hp);
	}
}

TEST_F(FightManageTest, PartnersAndPetsEnterDressedAsTheOwnersPartner)
{
	Player->PartnerSlot[2] = std::make_unique<TFollowNpc>(2, 0);
	TFollowNpc &partner = *Player->PartnerSlot[2];
	partner.Id = 21001;
	partner.PartColour2.fill(7);
	partner.LookSlotAt(1).ItemId = 555;
	partner.EquipSlotAt(3).ItemId = 777;
	Player->PartnerSlot[3] = std::make_unique<TFollowNpc>(3, 0);
	Player->PartnerSlot[3]->Id = 10003;
	Player->ExtraPartners[1] = 3;
	const Entrant me { .mode = 1, .kind = 2, .id = kFightLocalId };
	const Entrant helper { .kind = 4, .id = 21001, .owner = kFightLocalId, .x = 3, .y = 22 };
	const Entrant pet { .kind = 24, .id = 10003, .owner = kFightLocalId, .x = 3, .y = 24 };
	// An NPC of the same id that is nobody's partner keeps the NPC's own look.
	const Entrant wolf { .kind = 6, .id = 21001, .x = 40, .y = 20, .side = 2 };
	Enter(EntryBody(1, 0, false, 3, { me, helper, pet, wolf }));
	ASSERT_NE(FightField, nullptr);
	const TFightHum &h = F().Fighter(F().CellOccupant(3, 22));
	EXPECT_EQ(h.LookSlotAt(1).ItemId, 555);
	EXPECT_EQ(h.EquipSlotAt(3).ItemId, 777);
	EXPECT_EQ(h.PartColour2, partner.PartColour2);
	const TFightHum &w = F().Fighter(F().CellOccupant(40, 20));
	EXPECT_NE(w.LookSlotAt(1).ItemId, 555);
	EXPECT_NE(w.PartColour2, partner.PartColour2);
	// The local player's pet knows its partner slot.
	EXPECT_EQ(F().Fighter(F().CellOccupant(3, 24)).PartnerNo, 3);
}

TEST_F(FightManageTest, OnlyPlayersOnTheLocalPlayersSideTakeHeadFrames)
{
	TZello_BattleMainForm bar;
	Other(3, kOtherId);
	Other(4, kOtherId + 1);
	Other(5, kOtherId + 2);
	const Entrant me { .mode = 1, .kind = 2, .id = kFightLocalId };
	const Entrant enemy { .kind = 2, .id = kOtherId, .x = 40, .y = 20, .side = 2 };
	const Entrant controlled { .kind = 9, .id = kOtherId + 1, .x = 3, .y = 24 };
	const Entrant ally { .kind = 2, .id = kOtherId + 2, .x = 3, .y = 22 };
	Enter(EntryBody(1, 0, false, 3, { me, enemy, controlled, ally }));
	ASSERT_NE(FightField, nullptr);
	EXPECT_EQ(bar.TeamFrameCount, 2);
	EXPECT_EQ(bar.TeamFrames[1], 1);
	EXPECT_EQ(bar.TeamFrames[2], F().CellOccupant(3, 22));
}

TEST_F(FightManageTest, AnEmptyStructureListLeavesNoStructures)
{
	Enter(EntryBody(1, 0, false, 3, {}));
	ASSERT_NE(FightField, nullptr);
	F().ElementCount = 3;
	FightBody b;
	b.U8(11).U8(251).U8(0);
	net::BodyReader r = b.Reader();
	M().RevStructures(r);
	EXPECT_EQ(F().ElementCount, 0);
}

TEST_F(FightManageTest, TheLocalPlayerTakesSlotOneInAnyOrderAndMappedNpcsEnter)
{
	Other(3, kOtherId);
	Entrant other { 0, 2, kOtherId };
	other.x = 3;
	other.y = 22;
	Entrant shade { 0, 6, 37006 };
	shade.x = 40;
	shade.y = 20;
	shade.side = 2;
	Entrant me { 100, 2, kFightLocalId };
	Enter(EntryBody(1, 0, false, 3, { other, shade, me }));
	ASSERT_NE(FightField, nullptr);
	EXPECT_EQ(F().Fighter(1).Id, kFightLocalId);
	EXPECT_EQ(F().Fighter(1).Kind, 1);
	EXPECT_EQ(F().Fighter(2).Id, kOtherId);
	EXPECT_EQ(F().Fighter(3).Id, 21001u); // 37006 enters as 21001
	EXPECT_EQ(F().Fighter(3).CellX, 40);
	EXPECT_EQ(F().CellOccupant(40, 20), 3);
	EXPECT_EQ(F().CellOccupant(3, 20), 1);
	EXPECT_EQ(F().FighterCount, 3);
	// Entry mode 100 becomes 5 once the fighter is set up.
	EXPECT_EQ(Player->FightState, 5);
	EXPECT_EQ(F().LocalIsFighter, 1);
	EXPECT_EQ(F().LocalSide, 1);
	EXPECT_EQ(host.controlStates.back(), 2);
	EXPECT_EQ(host.holdFlag, 1);
}

TEST_F(FightManageTest, TurnLengthAndMusicByKind)
{
	struct Case {
		std::uint8_t kind;
		bool longTurns;
		std::uint32_t mapNo;
		std::uint16_t music;
		std::uint8_t seconds;
		const char *file; // nullptr: the field's own choice stays
	} cases[] = {
		{ 2, false, 0, 0, 50, "Sound\\BGM0024.wav" }, { 15, false, 0, 0, 50, "Sound\\BGM0024.wav" },
		{ 8, false, 0, 0, 60, "Sound\\BGM0024.wav" }, { 3, false, 0, 0, 40, nullptr }, { 3, true, 0, 0, 60, nullptr },
		{ 3, true, 99991, 0, 50, nullptr }, // the monster group rule runs last
		{ 3, false, 0, 7, 40, "Sound\\BGM0007.wav" }, { 5, false, 0, 0, 40, "Sound\\BGM0046.wav" }, // a castle siege
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(static_cast<int>(c.kind));
		Enter(EntryBody(1, c.mapNo, true, c.kind, {}, false, c.longTurns, c.music));
		ASSERT_NE(FightField, nullptr);
		EXPECT_EQ(F().BattleKind, c.kind);
		EXPECT_EQ(F().TurnSeconds, c.seconds);
		if (c.file != nullptr) {
			EXPECT_EQ(F().MusicFile, c.file);
		}
		M().FinishBattle();
	}
}

TEST_F(FightManageTest, AWatcherLeavesThroughTheExitTransition)
{
	Entrant me { 4, 2, kFightLocalId };
	Entrant slime { 0, 6, 10003 };
	slime.x = 40;
	Enter(EntryBody(1, 0, false, 3, { me, slime }));
	ASSERT_NE(FightField, nullptr);
	EXPECT_EQ(Player->FightState, 4);
	EXPECT_EQ(M().CommandMode, 1);
	EXPECT_EQ(host.cursor, 3);
	EXPECT_EQ(F().Fighter(1).Visible, 0);
	FightBody leave;
	leave.U8(11).U8(0).U32(kFightLocalId).U16(0);
	net::BodyReader r = leave.Reader();
	M().RevLeaveBattle(r);
	EXPECT_EQ(Player->FightState, 0);
	EXPECT_EQ(host.controlStates.back(), 3);
	ASSERT_EQ(host.transitions, (std::vector<std::uint8_t> { 2 }));
	EXPECT_NE(FightField, nullptr); // freed at the transition's turning point
	host.transitionDone();
	EXPECT_EQ(FightField, nullptr);
	EXPECT_EQ(host.controlStates.back(), 0);
}

// The player's own fighter leaving a battle it entered in battle state 1 (the state of a
// battle an event asks for) lets the waiting event go on; in another state it does not.
// The exit transition of kind 2 marks the scene flag.
TEST_F(FightManageTest, TheOwnFightersLeaveResumesTheWaitingEvent)
{
	struct Case {
		std::uint8_t mode;
		int resumed;
	} cases[] = { { 1, 1 }, { 2, 0 } };
	for (const Case &c : cases) {
		SCOPED_TRACE(static_cast<int>(c.mode));
		host.eventsResumed = 0;
		Enter(EntryBody(1, 0, false, 3, { Entrant { c.mode, 2, kFightLocalId } }));
		ASSERT_NE(FightField, nullptr);
		ASSERT_EQ(Player->FightState, c.mode);
		ASSERT_EQ(F().Fighter(1).Id, kFightLocalId);
		host.holdFlag = 0;
		F().Fighter(1).LeaveBattle();
		EXPECT_EQ(Player->FightState, 0);
		EXPECT_EQ(host.eventsResumed, c.resumed);
		EXPECT_EQ(host.transitions.back(), 2);
		EXPECT_EQ(host.holdFlag, 1);
		if (host.transitionDone) host.transitionDone();
	}
}

TEST_F(FightManageTest, OnlyATeamMembersViewIsCentredAsItLeaves)
{
	for (const std::uint8_t role : { 0, 1, 2 }) {
		SCOPED_TRACE(static_cast<int>(role));
		Player->TeamState = role;
		host.calls.clear();
		Enter(EntryBody(1, 0, false, 3, { Entrant { 4, 2, kFightLocalId } }));
		FightBody leave;
		leave.U8(11).U8(0).U32(kFightLocalId).U16(0);
		net::BodyReader r = leave.Reader();
		M().RevLeaveBattle(r);
		EXPECT_EQ(host.Called("CenterMapOnPlayer"), role == 2);
		if (host.transitionDone) host.transitionDone();
	}
}

TEST_F(FightManageTest, TheOwnFighterLeavingEndsTheBattleLikeAWatcher)
{
	Entrant me { 0, 2, kFightLocalId };
	Enter(EntryBody(1, 0, false, 3, { me }));
	ASSERT_NE(FightField, nullptr);
	F().Fighter(1).LeaveBattle();
	EXPECT_EQ(Player->FightState, 0);
	EXPECT_EQ(host.controlStates.back(), 3);
	ASSERT_EQ(host.transitions.size(), 1u);
	host.transitionDone();
	EXPECT_EQ(FightField, nullptr);
}

// The round's reset ends the own fighter's retreat walk; on a sky map that ends the battle at
// once and frees the field. The messages that start a round stop there instead of going on
// with the freed field.
TEST_F(FightManageTest, ARoundThatEndsTheBattleLeavesTheFreedFieldAlone)
{
	struct Case {
		const char *name;
		std::uint8_t kind, sub;
		void (TFightManage::*handler)(net::BodyReader &);
	} cases[] = {
		{ "turn start", 52, 1, &TFightManage::RevTurnStart },
		{ "dead fighter leaves", 53, 3, &TFightManage::RevDeadLeave },
		{ "item result", 50, 2, &TFightManage::RevItemResult },
		{ "attack skill", 50, 1, &TFightManage::RevAttackSkill },
	};
	host.skyMap = true;
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		Entrant me { 0, 2, kFightLocalId };
		Player->FightState = 0;
		Enter(EntryBody(1, 0, false, 3, { me }));
		ASSERT_NE(FightField, nullptr);
		TFightHum &own = F().Fighter(1);
		own.Walking = 1;
		own.RouteCellsLeft = 2;
		own.LeavingWalk = 1;
		// The dead fighter's cell: the own fighter's.
		FightBody body;
		body.U8(c.kind).U8(c.sub).U8(static_cast<std::uint8_t>(own.CellX)).U8(static_cast<std::uint8_t>(own.CellY)).Pad(4);
		net::BodyReader r = body.Reader();
		(M().*c.handler)(r);
		EXPECT_EQ(FightField, nullptr);
		EXPECT_EQ(Player->FightState, 0);
	}
}

TEST_F(FightManageTest, SlotsHandedOutAreCountedAndAFullFieldDoesNotDrift)
{
	Enter(EntryBody(1, 0, false, 3, {}));
	ASSERT_NE(FightField, nullptr);
	ASSERT_EQ(F().AllocFighterSlot(kFightLocalId, 2), 1);
	F().Fighter(1).Active = 1;
	for (std::uint32_t i = 0; i < 99; ++i) {
		ASSERT_EQ(F().AllocFighterSlot(1000 + i, 6), i + 2);
		F().Fighter(static_cast<std::int32_t>(i + 2)).Active = 1;
	}
	EXPECT_EQ(F().FighterCount, 100);
	for (int i = 0; i < 3; ++i)
		EXPECT_EQ(F().AllocFighterSlot(2000, 6), 255);
	EXPECT_EQ(F().FighterCount, 100);
	F().RemoveFighter(7);
	EXPECT_EQ(F().FighterCount, 99);
	EXPECT_EQ(F().LastRemovedSlot, 7);
	EXPECT_EQ(F().Fighter(7).Active, 0);
	EXPECT_EQ(F().AllocFighterSlot(2000, 6), 7);
}

TEST_F(FightManageTest, TheApplicationsRefuseInTheirOrder)
{
	Other(5, kOtherId);
	HumManage->Chosen.Index = 5;
	HumManage->Chosen.Kind = 2;
	struct Case {
		const char *name;
		std::uint8_t pending;
		std::function<void(TPlayers &, FightManageTest &)> set;
		bool plainClick;
		const char *notice; // nullptr: sent
		std::uint8_t kind;
		std::uint32_t target;
	} cases[] = {
		{ "170 pixels away is sent", 1, [](TPlayers &t, FightManageTest &) { t.MapX = t.MapY = 170; }, false, nullptr,
		    2, kOtherId },
		{ "171 pixels away is too far", 1, [](TPlayers &t, FightManageTest &) { t.MapX = 171; }, false, "Too far away",
		    0, 0 },
		{ "a plain click reaches 270", 0, [](TPlayers &t, FightManageTest &) { t.MapY = 270; }, true, nullptr, 2,
		    kOtherId },
		{ "a plain click stops at 271", 0, [](TPlayers &t, FightManageTest &) { t.MapY = 271; }, true, "Too far away",
		    0, 0 },
		{ "a plain click on a fighting player joins", 0, [](TPlayers &t, FightManageTest &) { t.FightState = 1; }, true,
		    nullptr, 5, kOtherId },
		{ "a team member's leader is the target", 1,
		    [](TPlayers &t, FightManageTest &) {
		        t.TeamState = 2;
		        t.TeamLeaderId = 900;
		    },
		    false, nullptr, 2, 900 },
		{ "the own team's member is refused", 1,
		    [](TPlayers &t, FightManageTest &) {
		        t.TeamState = 2;
		        t.TeamLeaderId = kFightLocalId;
		    },
		    false, "Can't PK teammate", 0, 0 },
		{ "a PK-off scene comes first", 1,
		    [](TPlayers &t, FightManageTest &f) {
		        t.MapX = 500;
		        f.host.noPkScene = true;
		    },
		    false, "Can't PK here", 0, 0 },
		{ "a watcher is refused", 1, [](TPlayers &t, FightManageTest &) { t.FightState = 4; }, false,
		    "Target is spectating", 0, 0 },
		{ "the local player fishing before the distance", 1,
		    [](TPlayers &t, FightManageTest &) {
		        t.MapX = 500;
		        Player->Fishing = 1;
		    },
		    false, "Fishing now", 0, 0 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		TPlayers &t = *Players.At(5);
		t.MapX = t.MapY = 0;
		t.FightState = 0;
		t.TeamState = 0;
		Player->Fishing = 0;
		host.noPkScene = false;
		host.sent.clear();
		host.notices.clear();
		host.pending = c.pending;
		c.set(t, *this);
		c.plainClick ? M().ChallengeClickedPlayer() : M().ApplyPK();
		if (c.notice != nullptr) {
			EXPECT_TRUE(host.sent.empty());
			ASSERT_EQ(host.notices.size(), 1u);
			EXPECT_EQ(host.notices[0].first, c.notice);
		} else {
			EXPECT_EQ(host.sent, (std::vector<std::uint8_t> { 2 }));
			EXPECT_EQ(M().ApplyKind, c.kind);
			EXPECT_EQ(M().ApplyTargetId, static_cast<std::int32_t>(c.target));
		}
	}
	// The menu's duel does nothing after a plain click, and the click nothing after the menu.
	host.sent.clear();
	host.pending = 0;
	M().ApplyPK();
	host.pending = 1;
	M().ChallengeClickedPlayer();
	EXPECT_TRUE(host.sent.empty());
}

TEST_F(FightManageTest, TheNpcBattleAndPartnerFightBodiesAreExact)
{
	HumManage->Chosen.Index = 4;
	TMapNpc &npc = MapNpc.Make(4);
	npc.Id = 10003;
	npc.FightState = 1;
	host.pending = 4;
	M().ApplyJoinNpcBattle();
	ASSERT_EQ(host.sent, (std::vector<std::uint8_t> { 3 }));
	EXPECT_EQ(net::EncodeBattleApplyTarget(M().ApplyTargetId, M().ApplyTargetNo),
	    std::string("\x0b\x03\x13\x27\x00\x00\x04\x00", 8));
	MapNpc.Free(4);
	// Partner 2 of the local player.
	host.sent.clear();
	host.partners[2] = 12007;
	HumManage->Chosen.Index = 2;
	host.pending = 1;
	M().ApplyPartnerFight();
	ASSERT_EQ(host.sent, (std::vector<std::uint8_t> { 10 }));
	const net::BattleApplication a { M().ApplyKind, M().ApplyTargetId, M().ApplyTargetNo };
	EXPECT_EQ(net::EncodeBattleApplication(net::BattleEntrySub::FightPartner, a),
	    std::string("\x0b\x0a\x15\xe7\x2e\x00\x00\x02\x00", 9));
	// On a scene without PK the partner fight does nothing at all.
	host.sent.clear();
	host.noPkScene = true;
	M().ApplyPartnerFight();
	EXPECT_TRUE(host.sent.empty());
	EXPECT_TRUE(host.notices.empty());
}

// Watching and joining: a battle marker of kind 33 names its entry, one of kind 34 always
// target 1 and number 0; a player's battle goes to its team leader; a free player or the
// wrong menu choice sends nothing.
TEST_F(FightManageTest, WatchAndJoinApplicationsByMarkerAndPlayer)
{
	Other(5, kOtherId);
	host.markers = { { 71, 3 } };
	struct Case {
		const char *name;
		bool watch;
		std::uint8_t pending, chosenKind;
		std::int32_t code;
		std::uint8_t fightState, teamState;
		std::uint8_t kind; // 0: nothing sent
		std::int32_t target;
		std::uint16_t number;
	} cases[] = {
		{ "watch a marker", true, 3, 33, 71, 0, 0, 42, 71, 3 },
		{ "watch a marker without an entry", true, 3, 33, 72, 0, 0, 0, 0, 0 },
		{ "watch the other marker", true, 3, 34, 9, 0, 0, 44, 1, 0 },
		{ "join a marker", false, 4, 33, 71, 0, 0, 41, 71, 3 },
		{ "join the other marker", false, 4, 34, 9, 0, 0, 43, 1, 0 },
		{ "watch a fighting player's leader", true, 3, 2, 5, 1, 2, 4, 900, 0 },
		{ "join a fighting player", false, 4, 2, 5, 1, 0, 5, kOtherId, 0 },
		{ "watch a free player", true, 3, 2, 5, 0, 0, 0, 0, 0 },
		{ "join from the watch choice", false, 3, 2, 5, 1, 0, 0, 0, 0 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		TPlayers &t = *Players.At(5);
		t.FightState = c.fightState;
		t.TeamState = c.teamState;
		t.TeamLeaderId = 900;
		HumManage->Chosen.Index = c.code;
		HumManage->Chosen.Kind = c.chosenKind;
		host.pending = c.pending;
		host.sent.clear();
		host.watchRequest = false;
		M().ApplyKind = 0;
		c.watch ? M().ApplySpectate() : M().ApplyJoinBattle();
		if (c.kind == 0) {
			EXPECT_TRUE(host.sent.empty());
			continue;
		}
		EXPECT_EQ(host.sent, (std::vector<std::uint8_t> { 2 }));
		EXPECT_EQ(M().ApplyKind, c.kind);
		EXPECT_EQ(M().ApplyTargetId, c.target);
		EXPECT_EQ(M().ApplyTargetNo, c.number);
		EXPECT_EQ(host.watchRequest, c.watch);
	}
}

TEST_F(FightManageTest, FighterStatesFollowTheirRules)
{
	Entrant me { 0, 2, kFightLocalId };
	Enter(EntryBody(1, 0, false, 3, { me }));
	ASSERT_NE(FightField, nullptr);
	TFightHum &f = F().Fighter(1);
	struct Case {
		const char *name;
		std::uint8_t from;
		std::int32_t hp;
		std::uint8_t to;
		std::uint8_t result;
	} cases[] = {
		{ "a fallen fighter down ignores a shake", 9, 0, 2, 9 },
		{ "a fallen fighter standing again takes it", 9, 5, 2, 2 },
		{ "leaving is never left", 7, 5, 1, 7 },
		{ "a plain change", 0, 5, 6, 6 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		f.AnimState = c.from;
		f.Hp = c.hp;
		SetFighterState(f, c.to);
		EXPECT_EQ(f.AnimState, c.result);
	}
}

TEST_F(FightManageTest, TheLeaveAnimationRisesFor1250Ms)
{
	Other(3, kOtherId);
	Entrant me { 0, 2, kFightLocalId };
	Entrant other { 0, 2, kOtherId };
	other.x = 3;
	other.y = 22;
	Enter(EntryBody(1, 0, false, 3, { me, other }));
	ASSERT_NE(FightField, nullptr);
	ASSERT_EQ(F().Fighter(2).Id, kOtherId);
	SetFighterState(F().Fighter(2), 7);
	clock_.Advance(1240);
	F().Update();
	EXPECT_EQ(F().Fighter(2).Active, 1);
	EXPECT_EQ(F().Fighter(2).TrailPoints[0].Y - F().Fighter(2).TrailPoints[1].Y, 298);
	clock_.Advance(10);
	F().Update();
	EXPECT_EQ(F().Fighter(2).Active, 0); // removed in the frame it reached 300 pixels
	EXPECT_EQ(F().CellOccupant(3, 22), 0);
}

// A leaving NPC of type 11 goes without the rising copy, but not while a performance of its
// own of the 60001 group still runs; another skill's performance does not hold it.
TEST_F(FightManageTest, ALeavingType11NpcWaitsForItsOwn60001Performance)
{
	SetPerformanceFactory(&MakeHeld);
	struct Case {
		const char *name;
		std::int32_t action; // 0 none
		bool heldWhileRunning;
	} const cases[] = {
		{ "no performance", 0, false },
		{ "60001", ActionFixed60001, true },
		{ "60047", ActionFixed60047, true },
		{ "the escape 60041", ActionEscape, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		Entrant me { 2, 2, kFightLocalId }; // fighting: battle state 2
		Entrant totem { 0, 6, kTotemNpc };
		totem.x = 40;
		totem.side = 2;
		Enter(EntryBody(1, 0, false, 3, { me, totem }));
		ASSERT_NE(FightField, nullptr);
		const std::int32_t slot = F().FindFighter(kTotemNpc, 6);
		ASSERT_NE(slot, 0);
		gHeldPerformanceDone = false;
		if (c.action != 0) F().Actions->Start(slot, c.action, slot);
		SetFighterState(F().Fighter(slot), 7);
		F().Update();
		EXPECT_EQ(F().Fighter(slot).Active, c.heldWhileRunning ? 1 : 0);
		gHeldPerformanceDone = true;
		for (int frame = 0; frame < 3; ++frame)
			F().Update();
		EXPECT_EQ(F().Fighter(slot).Active, 0);
		M().FinishBattle();
	}
	SetPerformanceFactory(nullptr);
}

// 53/8 sets the local player's vertical drawing offset, all sixteen bits of it.
TEST_F(FightManageTest, ThePlayerLiftIsTheLocalPlayersDrawingOffset)
{
	for (const std::uint16_t lift : { 0, 40, 65535 }) {
		FightBody b;
		b.U8(53).U8(8).U16(lift);
		net::BodyReader r = b.Reader();
		M().RevPlayerLift(r);
		EXPECT_EQ(Player->DrawOffsetY, lift);
	}
}

TEST_F(FightManageTest, NumbersOfOneTagFollow200MsApart)
{
	Entrant me { 0, 2, kFightLocalId };
	Enter(EntryBody(1, 0, false, 3, { me }));
	ASSERT_NE(FightField, nullptr);
	TFightHum &f = F().Fighter(1);
	const FighterNumber n { "12", 1, 0, 0.24, { 0, 0 }, { 0, -40 } };
	AddFighterNumber(f, n, 1);
	AddFighterNumber(f, n, 1);
	AddFighterNumber(f, n, 1);
	AddFighterNumber(f, n, 2);
	ASSERT_EQ(f.NumberList.size(), 4u);
	EXPECT_EQ(f.NumberList[1]->Hold - f.NumberList[0]->Hold, 200);
	EXPECT_EQ(f.NumberList[2]->Hold - f.NumberList[1]->Hold, 200);
	EXPECT_EQ(f.NumberList[3]->Hold, 0); // another tag starts at once
}

TEST_F(FightManageTest, PosesOfAPlayerFighter)
{
	Entrant me { 0, 2, kFightLocalId };
	Enter(EntryBody(1, 0, false, 3, { me }));
	ASSERT_NE(FightField, nullptr);
	TFightHum &f = F().Fighter(1);
	f.Heading = 5;
	f.SetStandPose();
	EXPECT_EQ(f.Motion, 13);
	EXPECT_EQ(f.HeldPoseVariant, f.IdleVariant + 4);
	f.SetOutPose();
	EXPECT_EQ(f.HeldPoseMotion, 28);
	f.Side = 2;
	f.SetCollapsePose();
	EXPECT_EQ(f.Motion, 28); // 26 + 5 div 2 outside a view-only battle
	EXPECT_EQ(f.FallEffect().Effect, f.DrawFormTest(true) ? "S10557" : "S10130");
	// Standing on a higher cell lifts the figure by 50 pixels a level.
	f.StandOnCell(3, 12);
	EXPECT_EQ(f.LiftY(), -100 - F().ScrollY);
	EXPECT_EQ(f.ScreenX(), F().Cells.At(3, 12).CenterX - F().ScrollX);
}

// In a battle that is only shown the standing, collapse and lying poses set the motion alone
// and leave the held pose as it was; the idle pose is the side's fixed pose.
TEST_F(FightManageTest, AShownBattlesPosesSetOnlyTheMotion)
{
	Entrant me { 0, 2, kFightLocalId };
	Enter(EntryBody(1, 0, false, 3, { me }));
	ASSERT_NE(FightField, nullptr);
	TFightHum &f = F().Fighter(1);
	F().LayoutFlag = 1;
	const struct {
		const char *name;
		void (TFightHum::*pose)();
		std::uint8_t side, motion;
	} cases[] = {
		{ "standing", &TFightHum::SetStandPose, 1, THuman::TurnMotion(8, 5) },
		{ "collapsing on side 1", &TFightHum::SetCollapsePose, 1, 26 },
		{ "collapsing on side 2", &TFightHum::SetCollapsePose, 2, 27 },
		{ "lying on side 2", &TFightHum::SetOutPose, 2, 27 },
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.name);
		f.Heading = 5;
		f.Side = c.side;
		f.PoseHeld = 0;
		f.HeldPoseMotion = 77;
		f.HeldPoseVariant = 9;
		f.IdleVariant = 1;
		f.PoseOverride = 3;
		(f.*c.pose)();
		EXPECT_EQ(f.Motion, c.motion);
		EXPECT_EQ(f.PoseHeld, 0);
		EXPECT_EQ(f.HeldPoseMotion, 77);
		EXPECT_EQ(f.HeldPoseVariant, 9);
		EXPECT_EQ(f.IdleVariant, 1);
		EXPECT_EQ(f.PoseOverride, 3);
	}
	f.Side = 2;
	f.SetIdlePose();
	EXPECT_EQ(f.Motion, f.DrawFormTest(true) ? 17 : 13);
	EXPECT_EQ(f.PoseHeld, 0);
}

// The ground effect of a fall follows the figure's form: a composed figure by the NPC's
// battle-effect byte, an NPC picture by its first look value.
TEST_F(FightManageTest, AFallsGroundEffectFollowsTheFiguresForm)
{
	Entrant me { 0, 2, kFightLocalId };
	Enter(EntryBody(1, 0, false, 3, { me }));
	ASSERT_NE(FightField, nullptr);
	const struct {
		const char *name;
		std::uint8_t kind;
		std::uint16_t npc, look;
		bool composed;
		const char *effect;
		std::uint8_t frames;
	} cases[] = {
		{ "the player", 1, 0, 0, true, "S10557", 10 },
		{ "an NPC without battle effects", 7, 10003, 0, true, "S10557", 10 },
		{ "an NPC of byte 89 value 2", 7, kPlainEffectNpc, 0, true, "S10557", 10 },
		{ "an NPC with battle effects", 7, kEffectNpc, 0, true, "S10556", 10 },
		{ "an NPC picture", 7, kTotemNpc, 0, false, "S10130", 10 },
		{ "an NPC picture of look 289", 7, kTotemNpc, 289, false, "S10540", 6 },
		{ "an NPC picture of look 293", 7, kTotemNpc, 293, false, "S10540", 6 },
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.name);
		TFightHum &f = F().Fighter(5);
		f.Kind = c.kind;
		f.Id = c.kind == 1 ? kFightLocalId : c.npc;
		f.NpcLookA = c.look;
		ASSERT_EQ(f.DrawFormTest(true), c.composed);
		const TFightHum::FallLook fall = f.FallEffect();
		EXPECT_EQ(fall.Effect, c.effect);
		EXPECT_EQ(fall.Frames, c.frames);
		EXPECT_EQ(fall.FirstFrame, 1);
		EXPECT_EQ(fall.Interval, 80);
	}
}

// During a step the figure keeps the lift of the cell it left until it stands exactly on its
// new cell; a step from a cell on column or row 0 takes no start-cell lift.
TEST_F(FightManageTest, AStepKeepsTheLiftOfTheCellItLeft)
{
	Entrant me { 0, 2, kFightLocalId };
	Enter(EntryBody(1, 0, false, 3, { me }));
	ASSERT_NE(FightField, nullptr);
	TFightHum &f = F().Fighter(1);
	F().Cells.At(3, 12).Height = 1;
	F().Cells.At(4, 13).Height = 3;
	F().Cells.At(0, 13).Height = 2;
	f.StandOnCell(4, 13);
	const std::int32_t view = -F().ScrollY;
	struct Case {
		std::uint32_t fromX, fromY;
		bool onCellPoint;
		std::int32_t lift;
	} cases[] = {
		{ 3, 12, false, -50 }, // halfway: the cell left
		{ 3, 12, true, -150 }, // arrived: the own cell
		{ 0, 13, false, -150 }, // no start lift from column 0: the last lift stays
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(std::to_string(c.fromX) + "," + std::to_string(c.fromY) + (c.onCellPoint ? " on" : " off"));
		f.FromCellX = c.fromX;
		f.FromCellY = c.fromY;
		f.PosX = F().Cells.At(4, 13).CenterX + (c.onCellPoint ? 0 : 7);
		EXPECT_EQ(f.LiftY(), view + c.lift);
	}
}

} // namespace
} // namespace orvel

namespace orvel {
namespace {

TEST_F(FightManageTest, AnotherPlayerLeavesByTheFieldsLeaveMode)
{
	struct Case {
		const char *name;
		std::uint8_t leaveMode;
		std::int32_t hp;
		bool goneAtOnce;
		bool walks;
	} cases[] = {
		{ "mode 1 walks to its exit", 1, 100, false, true },
		{ "mode 1 without hit points leaves", 1, 0, true, false },
		{ "another mode plays the escape", 3, 100, false, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		Other(3, kOtherId);
		Entrant me { 2, 2, kFightLocalId }; // fighting: battle state 2
		Entrant other { 0, 2, kOtherId };
		other.y = 22;
		other.hp = c.hp;
		Enter(EntryBody(1, 0, false, 3, { me, other }));
		ASSERT_NE(FightField, nullptr);
		const std::int32_t slot = F().FindFighter(kOtherId, 2);
		ASSERT_NE(slot, 0);
		F().LeaveMode = c.leaveMode;
		host.droppedSlots.clear();
		FightBody leave;
		leave.U8(11).U8(0).U32(kOtherId).U16(0);
		net::BodyReader r = leave.Reader();
		M().RevLeaveBattle(r);
		EXPECT_EQ(F().Fighter(slot).Active == 0, c.goneAtOnce);
		EXPECT_EQ(F().Fighter(slot).LeavingWalk == 1, c.walks);
		// The battle window lets the fighter's frame go (a fighter leaving at once drops it too).
		ASSERT_FALSE(host.droppedSlots.empty());
		EXPECT_EQ(host.droppedSlots.back(), slot);
		M().FinishBattle();
	}
}

TEST_F(FightManageTest, TheFightTestPoseNeedsAKnownMotion)
{
	Entrant me { 0, 2, kFightLocalId };
	Enter(EntryBody(1, 0, false, 3, { me }));
	ASSERT_NE(FightField, nullptr);
	TFightHum &f = F().Fighter(1);
	host.field.unknownMotions = { 77 };
	struct Case {
		const char *name;
		std::int32_t check;
		bool refused;
	} cases[] = {
		{ "a known motion", 12, false },
		{ "no check", -1, false },
		{ "an unknown motion", 77, true },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		f.EntryPose = 0;
		EXPECT_EQ(SetFighterPose(f, 40, 6, c.check), c.refused);
		EXPECT_EQ(f.EntryPose, c.refused ? 0 : 6);
	}
}

// The pose keeps the facing its figure has: in a battle of kind 1 a monster without a sprite
// set is drawn from one picture and keeps all eight facings; a player's figure has two, and
// shows the player motion the action becomes (action 40 is drawn as 30).
TEST_F(FightManageTest, TheFightTestPoseKeepsAOnePictureFightersEightWayFacing)
{
	struct BattleKindWorld : test::NeutralActorWorld {
		std::int32_t RunningBattleKind() const override { return FightField != nullptr ? FightField->BattleKind : -1; }
	} world;
	SetActorWorld(&world);
	Entrant me { 0, 2, kFightLocalId };
	Entrant slime { 0, 6, 10003 };
	slime.x = 40;
	slime.side = 2;
	Enter(EntryBody(1, 0, false, 1, { me, slime }));
	ASSERT_NE(FightField, nullptr);
	TFightHum &monster = F().Fighter(2);
	ASSERT_EQ(monster.Id, 10003u);
	TFightHum &own = F().Fighter(1);
	monster.Facing = 5; // down-right
	own.Facing = 5;
	own.ActionCode = 8;
	own.Motion = 13; // walking down-right
	EXPECT_FALSE(SetFighterPose(monster, 40, 6, -1));
	EXPECT_FALSE(SetFighterPose(own, 40, 6, -1));
	EXPECT_EQ(monster.Motion, 45);
	EXPECT_EQ(own.Motion, 31);
	EXPECT_EQ(own.PoseVariant, 4);
	SetActorWorld(nullptr);
}

// A monster's figure follows its NPC's display mode; a linked NPC lends its picture.
TEST_F(FightManageTest, MonsterFiguresFollowTheirDisplayMode)
{
	Entrant me { 2, 2, kFightLocalId };
	Enter(EntryBody(1, 0, false, 3, { me }));
	ASSERT_NE(FightField, nullptr);
	struct Case {
		std::uint8_t kind;
		std::uint32_t npc;
		std::uint16_t linked;
		std::uint8_t side;
		std::uint16_t pictureFrom, pictureTo; // the picture code's range
		std::uint8_t mode;
	} cases[] = {
		{ 3, 30100, 0, 2, 500, 500, 2 }, // mode 0 on the other side
		{ 3, 30100, 0, 0, 500, 500, 1 }, // mode 0 on the side of slot 1
		{ 3, 30106, 0, 2, 0, 0, 9 }, // mode 0 without a picture: no figure
		{ 3, 30101, 0, 2, 8065, 8084, 2 }, // mode 1 without a linked NPC
		{ 3, 30101, 30107, 2, 640, 640, 2 },
		{ 3, 30102, 0, 2, 600, 600, 2 },
		{ 3, 30103, 0, 2, 8053, 8053, 2 }, // mode 4 without a linked NPC
		{ 3, 30104, 30100, 2, 500, 500, 2 },
		{ 3, 30105, 0, 2, 0, 0, 9 }, // another mode: nothing more
		{ 2, 30100, 0, 2, 0, 0, 9 }, // a player keeps its look
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(std::to_string(c.npc) + " linked " + std::to_string(c.linked));
		TFightHum f(20);
		f.Kind = c.kind;
		f.Id = c.npc;
		f.LinkedNpcId = c.linked;
		f.Side = c.side == 0 ? F().Fighter(1).Side : c.side;
		f.PictureCode = 1;
		f.FigureMode = 9;
		SetupNpcFighterLook(f);
		EXPECT_GE(f.PictureCode, c.pictureFrom);
		EXPECT_LE(f.PictureCode, c.pictureTo);
		EXPECT_EQ(f.FigureMode, c.mode);
	}
}

// A monster of display mode 1, 3, 4 or 5 wears the look set of its linked NPC: each item of
// the set's row goes to the look slot of its kind; an item of no worn kind, a set byte past
// the rows and the other display modes leave the look.
TEST_F(FightManageTest, AMonsterWearsItsLinkedNpcsLookSet)
{
	Entrant me { 2, 2, kFightLocalId };
	Enter(EntryBody(1, 0, false, 3, { me }));
	ASSERT_NE(FightField, nullptr);
	// Row 6 is 21080, 23070, 24074, 25010; 24074 is no item the table knows.
	std::vector<rItemRec> items;
	for (const auto &[id, kind] : { std::pair { 21080, 1 }, std::pair { 23070, 3 }, std::pair { 25010, 6 } }) {
		rItemRec r;
		r.Id = static_cast<std::uint16_t>(id);
		r.Name = "Piece";
		r.Kind = static_cast<std::uint8_t>(kind);
		items.push_back(r);
	}
	test::WriteTable(Dir(), TFItem::Spec, items);
	TFItem table;
	ASSERT_TRUE(table.ReadFile());
	FItem = &table;
	using Look = std::array<std::uint16_t, 7>;
	const Look dressed { 0, 21080, 0, 23070, 0, 0, 25010 }, bare {};
	struct Case {
		const char *name;
		std::uint32_t npc;
		std::uint16_t linked;
		Look look;
	} cases[] = {
		{ "display mode 1", 30101, kLookSetNpc, dressed },
		{ "display mode 3", 30108, kLookSetNpc, dressed },
		{ "display mode 4", 30103, kLookSetNpc, dressed },
		{ "display mode 5", 30109, kLookSetNpc, dressed },
		{ "a set byte past the rows", 30101, kNoLookSetNpc, bare },
		{ "no linked NPC", 30101, 0, bare },
		{ "display mode 2", 30102, kLookSetNpc, bare },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		TFightHum f(20);
		f.Kind = 3;
		f.Id = c.npc;
		f.LinkedNpcId = c.linked;
		f.Side = 2;
		SetupNpcFighterLook(f);
		Look worn {};
		for (std::size_t slot = 0; slot < worn.size(); ++slot)
			worn[slot] = f.LookSlotAt(slot).ItemId;
		EXPECT_EQ(worn, c.look);
	}
	FItem = nullptr;
}

// A building's guard in a war battle: a controlled NPC (kind 7 with an owner) whose NPC is the
// guard the building's record names.
TEST_F(FightManageTest, ABuildingsGuardIsTheOwnedNpcItsRecordNames)
{
	Entrant me { 2, 2, kFightLocalId };
	Enter(EntryBody(1, 0, false, 3, { me }));
	ASSERT_NE(FightField, nullptr);
	constexpr std::uint16_t kTower = 120, kGuard = 10003;
	rBuildingRec tower;
	tower.Id = kTower;
	tower.GuardNpc = kGuard;
	test::WriteTable(Dir(), TFBuilding::Spec, std::vector<rBuildingRec> { tower });
	TFBuilding buildings;
	ASSERT_TRUE(buildings.ReadFile());
	FBuilding = &buildings;
	struct Case {
		const char *name;
		std::uint8_t battleKind, kind;
		std::uint32_t id, owner;
		std::uint16_t building;
		bool guard;
	} cases[] = {
		{ "the owned guard in a city war", 5, 7, kGuard, kFightLocalId, kTower, true },
		{ "the owned guard in a guild war", 13, 7, kGuard, kFightLocalId, kTower, true },
		{ "outside a war battle", 1, 7, kGuard, kFightLocalId, kTower, false },
		{ "a guard without an owner", 5, 7, kGuard, 0, kTower, false },
		{ "an owned monster of another kind", 5, 3, kGuard, kFightLocalId, kTower, false },
		{ "another NPC", 5, 7, 21001, kFightLocalId, kTower, false },
		{ "a building the table does not know", 5, 7, kGuard, kFightLocalId, 121, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		F().BattleKind = c.battleKind;
		TFightHum f(20);
		f.Kind = c.kind;
		f.Id = c.id;
		f.OwnerId = c.owner;
		EXPECT_EQ(IsBuildingGuardFighter(f, c.building), c.guard);
	}
	FBuilding = nullptr;
}

TEST_F(FightManageTest, AFighterCannotActOnlyUnderItsHoldingStatuses)
{
	struct Case {
		std::uint8_t slot1, slot2;
		bool cannot;
	} cases[] = { { 1, 0, true }, { 50, 0, true }, { 51, 0, false }, { 0, 173, true }, { 0, 174, true },
		{ 0, 175, false }, { 0, 0, false } };
	for (const Case &c : cases) {
		TFightHum f(3);
		f.Statuses[1].Code = c.slot1;
		f.Statuses[2].Code = c.slot2;
		EXPECT_EQ(f.CannotAct(), c.cannot) << int(c.slot1) << " " << int(c.slot2);
	}
}

TEST_F(FightManageTest, TheSoldierRetreatButtonsOpenOnlyForOwnSoldiers)
{
	Entrant me { 2, 2, kFightLocalId };
	Entrant soldier { 0, 7, 10003 };
	soldier.owner = kFightLocalId;
	soldier.y = 22;
	Enter(EntryBody(1, 0, false, 13, { me, soldier }));
	ASSERT_NE(FightField, nullptr);
	const std::int32_t slot = F().FindFighter(10003, 7);
	ASSERT_NE(slot, 0);
	TFightHum &s = F().Fighter(slot);
	TFightHum &own = F().Fighter(1);
	F().ActingSlot = 1;
	struct Case {
		const char *name;
		std::uint8_t battleKind;
		std::uint32_t owner;
		std::uint16_t actingSkill;
		std::uint8_t battleState;
		bool opens;
		std::uint16_t actingItem = 0;
	} cases[] = {
		{ "an own soldier while nothing is chosen", 13, kFightLocalId, 0, 2, true },
		{ "no war", 3, kFightLocalId, 0, 2, false },
		{ "another player's soldier", 13, kOtherId, 0, 2, false },
		{ "the commanding fighter has a skill chosen", 13, kFightLocalId, 10001, 2, false },
		// The item goes to the soldier instead.
		{ "the commanding fighter has an item chosen", 13, kFightLocalId, 0, 2, false, 30001 },
		{ "watching, a soldier of the own side", 13, kFightLocalId, 10001, 4, true },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		F().BattleKind = c.battleKind;
		s.OwnerId = c.owner;
		own.ChosenSkill = c.actingSkill;
		own.ChosenItem = c.actingItem;
		Player->FightState = c.battleState;
		host.field.battleState = c.battleState;
		EXPECT_EQ(OpenSoldierRetreatButtons(s), c.opens);
	}
	F().LocalSide = s.Side == 1 ? 2 : 1; // watching a soldier of the other side
	EXPECT_FALSE(OpenSoldierRetreatButtons(s));
}

} // namespace
} // namespace orvel

namespace orvel {
namespace {

TEST_F(FightManageTest, EnteringClosesTheStarSkyAndEndsAMinigameFirst)
{
	Entrant me { 2, 2, kFightLocalId };
	Enter(EntryBody(1, 0, false, 3, { me }));
	ASSERT_NE(FightField, nullptr);
	const std::vector<std::string> first(
	    host.calls.begin(), host.calls.begin() + std::min<std::size_t>(3, host.calls.size()));
	EXPECT_EQ(first, (std::vector<std::string> { "PlayEntryLight", "CloseStarSky", "EndMinigame" }));
}

} // namespace
} // namespace orvel
