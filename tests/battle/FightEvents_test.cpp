// The server's small battle messages through the receive dispatcher: the fighter flow (leave,
// turns, attributes, moves), statuses, combinations, structures, joining and partner looks and
// equipment; the result summary; the fighter tip's HP line and the head window's colours.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeFightManageHost.h"
#include "support/ByteString.h"
#include "support/NeutralBattleHosts.h"
#include "support/FixtureTables.h"
#include "support/TempDir.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "actors/TEquip.h"
#include "battle/TAttack.h"
#include "battle/Drobi_FieldWeather.h"
#include "battle/TFightField.h"
#include "battle/TFightField_Recv.h"
#include "battle/TFightHum.h"
#include "battle/TFightManage.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "data/TFSkill.h"
#include "net/Kestu_Connect_Recv.h"
#include "platform/Clock.h"
#include "rules/LevelUpAndChecks.h"
#include "rules/PetBonds.h"
#include "rules/TCalculator.h"

namespace orvel {
namespace {

constexpr std::uint32_t kOwnFighterId = 500;

std::string Le16(std::uint16_t v) { return test::Bytes({ v & 0xFF, v >> 8 }); }
std::string Le32(std::int64_t v)
{
	const auto u = static_cast<std::uint32_t>(v);
	return test::Bytes({ static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF),
	    static_cast<int>((u >> 16) & 0xFF), static_cast<int>(u >> 24) });
}

rSkillRec Skill(std::uint16_t id, std::uint8_t code, std::uint8_t strength)
{
	rSkillRec r;
	r.Id = id;
	r.StatusCode = code;
	r.StatusStrength = strength;
	return r;
}

// Records what the messages show around the battle.
class RecordingEventsHost final : public test::NeutralFightEventsHost {
public:
	void SecondNotice(std::string_view Text, std::uint32_t Ms) override { notices.push_back({ std::string(Text), Ms }); }
	void AllySpeech(std::int32_t Speaker, std::string_view Text, std::uint32_t) override
	{
		speech.push_back(std::to_string(Speaker) + ":" + std::string(Text));
	}
	bool StoryHeld() const override { return story; }
	bool CastleWarOnCastleMap() const override { return castleWar; }
	std::string ServerTag(std::uint32_t) const override { return tag; }

	std::vector<std::pair<std::string, std::uint32_t>> notices;
	std::vector<std::string> speech;
	bool story = false;
	bool castleWar = false;
	std::string tag;
};

class FightEventsTest : public ::testing::Test {
public:
	FightEventsTest()
	    : scope_(dir_.Path())
	{
		platform::SetClock(&clock_);
		test::WriteTable(dir_, TFSkill::Spec,
		    std::vector<rSkillRec> { Skill(17013, 10, 0), Skill(17018, 11, 3), Skill(17100, 172, 0),
		        Skill(17101, 55, 0), Skill(17102, 51, 0), Skill(17103, 20, 4), Skill(17104, 21, 6),
		        Skill(17105, 241, 0) });
		skills_.ReadFile();
		FSkill = &skills_;
		player_ = std::make_unique<TPlayer>();
		player_->Id = kOwnFighterId;
		player_->Name = "Hero";
		player_->FightState = 1;
		Player = player_.get();
		humans_ = std::make_unique<THumManage>();
		HumManage = humans_.get();
		manage_ = std::make_unique<TFightManage>(host);
		FightManage = manage_.get();
		manage_->SetEventsHost(&events);
		RegisterFightEventsReceive(dispatcher_.Registry());
		MakeBattleField(host.field, 1, 0, false, false);
	}
	~FightEventsTest() override
	{
		FreeBattleField();
		FightManage = nullptr;
		manage_.reset();
		Players.FreeAll();
		HumManage = nullptr;
		Player = nullptr;
		FSkill = nullptr;
		Calculator = nullptr;
		platform::SetClock(nullptr);
	}

	// Puts a fighter in Slot on a cell.
	TFightHum &Put(std::int32_t slot, std::uint32_t id, std::uint8_t kind, std::uint8_t x, std::uint8_t y,
	    std::uint8_t side = 1)
	{
		TFightHum &f = F().Fighter(slot);
		f.Active = 1;
		f.Id = id;
		f.Kind = kind;
		f.Side = side;
		f.CellX = x;
		f.CellY = y;
		f.Hp = 100;
		f.MaxHp = 100;
		F().PlaceFighter(f, x, y);
		return f;
	}
	net::DispatchResult Send(std::uint8_t kind, std::uint8_t sub, const std::string &rest)
	{
		return dispatcher_.ReceiveMessage(kind, std::string(1, static_cast<char>(sub)) + rest);
	}
	TFightManage &M() { return *manage_; }
	TFightField &F() { return *FightField; }

	test::FakeFightManageHost host;
	RecordingEventsHost events;
	platform::FakeClock clock_;

private:
	test::TempDir dir_;
	test::ScopedGameFolder scope_;
	TFSkill skills_;
	std::unique_ptr<TPlayer> player_;
	std::unique_ptr<THumManage> humans_;
	std::unique_ptr<TFightManage> manage_;
	net::ReceiveDispatcher dispatcher_;
};

// 53/3: the local player's own fighter leaving a mission of its own event battle shows the
// mission's fail banner; another fighter, or a battle that is no mission of its own, does not.
TEST_F(FightEventsTest, TheOwnFighterDeadTooLongFailsItsOwnEventMission)
{
	struct Case {
		const char *name;
		std::uint8_t kind;
		std::int32_t eventValue;
		bool banner;
	} const cases[] = {
		{ "own fighter, own event", 1, 0, true },
		{ "another player's fighter", 2, 0, false },
		{ "someone else's event", 1, 77, false },
	};
	std::uint8_t slot = 0;
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		++slot;
		host.field.banners.clear();
		TFightField &field = F();
		field.WinTexts = { "Kill Foe" };
		field.LoseTexts = { "All Players Killed" };
		field.GoalWindowOn = 1;
		EventBattleValue = c.eventValue != 0 ? c.eventValue : host.field.playerId;
		Put(slot, kOwnFighterId + slot, c.kind, 4 + slot, 5);
		EXPECT_EQ(Send(53, 3, test::Bytes({ 4 + slot, 5 })), net::DispatchResult::Handled);
		EXPECT_EQ(host.field.banners.size(), c.banner ? 1u : 0u);
	}
}

TEST_F(FightEventsTest, TurnNumberIsHalvedOutsideCityWars)
{
	struct Case {
		std::uint8_t battleKind;
		std::uint16_t n;
		std::int32_t turn;
	} cases[] = { { 3, 7, 4 }, { 3, 8, 4 }, { 3, 1, 1 }, { 5, 7, 7 }, { 18, 12, 12 } };
	for (const Case &c : cases) {
		SCOPED_TRACE(std::to_string(c.battleKind) + "/" + std::to_string(c.n));
		F().BattleKind = c.battleKind;
		EXPECT_EQ(Send(52, 1, Le16(c.n)), net::DispatchResult::Handled);
		EXPECT_EQ(F().TurnNo, c.turn);
	}
}

TEST_F(FightEventsTest, TheTurnStartTakesATurnOfARunningWeather)
{
	struct Case {
		std::uint8_t kind, turns, after;
	} cases[] = { { 1, 3, 2 }, { 2, 1, 0 }, { 2, 0, 0 }, { 0, 3, 3 } };
	for (const Case &c : cases) {
		SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.turns));
		TDrobi_FieldWeather &w = *F().Weather;
		w.Reset();
		w.SetKind(c.kind);
		w.SetTurns(c.turns);
		EXPECT_EQ(Send(52, 1, Le16(4)), net::DispatchResult::Handled);
		EXPECT_EQ(w.GetTurns(), c.after);
	}
}

TEST_F(FightEventsTest, AttributeRecordsApplyWholeRecordsAndOnlyALivingHpClearsTheFlash)
{
	TFightHum &a = Put(1, kOwnFighterId, 1, 3, 20);
	TFightHum &b = Put(2, 900, 3, 5, 20, 2);
	a.HitFlash = b.HitFlash = 1;
	M().NoOwnFighter = 1;
	// Two records and a partial third (cell of b, then only the attribute code).
	const std::string body = test::Bytes({ 3, 20, 25 }) + Le32(0) + test::Bytes({ 5, 20, 25 }) + Le32(40)
	    + test::Bytes({ 5, 20, 26 });
	EXPECT_EQ(Send(51, 1, body), net::DispatchResult::Handled);
	EXPECT_EQ(a.Hp, 0);
	EXPECT_EQ(a.HitFlash, 1); // HP 0 keeps the flash
	EXPECT_EQ(b.Hp, 40);
	EXPECT_EQ(b.HitFlash, 0);
	EXPECT_EQ(M().NoOwnFighter, 1); // the monster standing up is no own fighter
	EXPECT_EQ(Send(51, 1, test::Bytes({ 3, 20, 25 }) + Le32(5)), net::DispatchResult::Handled);
	EXPECT_EQ(M().NoOwnFighter, 0);
}

TEST_F(FightEventsTest, AnOwnPartnerOrPetStandingUpIsAnOwnFighterAgain)
{
	struct Case {
		std::uint8_t kind;
		std::uint32_t owner;
		std::uint8_t noOwnFighter;
	} cases[] = { { 4, kOwnFighterId, 0 }, { 24, kOwnFighterId, 0 }, { 4, 901, 1 }, { 32, kOwnFighterId, 1 } };
	for (const Case &c : cases) {
		SCOPED_TRACE(std::to_string(c.kind) + " of " + std::to_string(c.owner));
		TFightHum &p = Put(3, 700, c.kind, 7, 20);
		p.OwnerId = c.owner;
		M().NoOwnFighter = 1;
		EXPECT_EQ(Send(51, 1, test::Bytes({ 7, 20, 25 }) + Le32(12)), net::DispatchResult::Handled);
		EXPECT_EQ(M().NoOwnFighter, c.noOwnFighter);
	}
}

TEST_F(FightEventsTest, AFighterLeavesByTheFieldsLeaveMode)
{
	struct Case {
		const char *name;
		std::uint8_t leaveMode;
		std::int32_t hp;
		std::uint32_t id;
		bool onCell; // stands on its cell; else only its CellX/CellY name it
		bool leaves; // taken off at once
		std::uint16_t action; // the escape action started, 0 none
	} cases[] = {
		{ "mode 1, alive: walks off toward the exit", 1, 50, 900, true, false, 0 },
		{ "mode 1, dead: leaves", 1, 0, 900, true, true, 0 },
		{ "another mode: the escape performance", 2, 50, 900, true, false, 39 },
		{ "found by its cell fields between cells", 2, 50, 900, false, false, 39 },
		{ "id 0: only the leave mark", 2, 50, 0, true, false, 0 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		TFightHum &f = Put(4, c.id, 3, 8, 30, 2);
		f.Hp = c.hp;
		f.LeaveMark = 0;
		F().Actions->Clear(4);
		if (!c.onCell) F().LeaveCell(8, 30);
		F().LeaveMode = c.leaveMode;
		EXPECT_EQ(Send(11, 1, test::Bytes({ 8, 30 })), net::DispatchResult::Handled);
		EXPECT_EQ(F().Fighter(4).LeaveMark, c.leaves ? 0 : 1);
		EXPECT_EQ(F().Actions->Action(4)->Kind, c.action);
		F().Actions->Clear(4);
	}
	// An empty cell with nobody naming it changes nothing; a cell outside the grid fails.
	EXPECT_EQ(Send(11, 1, test::Bytes({ 20, 50 })), net::DispatchResult::Handled);
	EXPECT_EQ(Send(11, 1, test::Bytes({ 51, 50 })), net::DispatchResult::Failed);
}

TEST_F(FightEventsTest, StatusCategoriesSetAndClear)
{
	TFightHum &f = Put(3, 900, 3, 6, 10, 2);
	const auto status = [&](std::uint8_t category, std::uint16_t skill, std::string tail = {}) {
		return Send(53, 1, test::Bytes({ 6, 10, category }) + Le16(skill) + tail);
	};
	// A timed 55 cancels a pair status 172 in slot 2, and the other way round.
	status(3, 17100);
	EXPECT_EQ(f.Statuses[2].Code, 172);
	EXPECT_EQ(f.PairMark, 2);
	status(5, 17101, test::Bytes({ 7, 0 }));
	EXPECT_EQ(f.Statuses[2].Code, 0);
	EXPECT_EQ(f.TimedStatusCode[7], 0);
	EXPECT_EQ(f.PairMark, 0);
	status(5, 17101, test::Bytes({ 7, 0 }));
	EXPECT_EQ(f.TimedStatusCode[7], 55);
	EXPECT_EQ(f.PairMark, 1);
	status(3, 17100);
	EXPECT_EQ(f.TimedStatusCode[7], 0);
	EXPECT_EQ(f.Statuses[2].Code, 0);
	EXPECT_EQ(f.StatusSkillCount, 0);
	// Stack 1 when the body ends before the stack byte.
	status(5, 17102, test::Bytes({ 2 }));
	EXPECT_EQ(f.TimedStatusStack[2], 1);
	// The first status with a strength is the shown one and stays so; a plain skill that
	// replaces another in its slot leaves the old one listed.
	status(1, 17103);
	EXPECT_EQ(f.ShownStatusSkill, 17103);
	EXPECT_EQ(f.ShownStatusCode, 4);
	status(1, 17104);
	EXPECT_EQ(f.ShownStatusSkill, 17103);
	EXPECT_EQ(f.StatusSkills, (std::array<std::uint16_t, 5> { 17102, 17103, 17104, 0, 0 }));
	// Replace takes 17013 out of the list before 17018 comes.
	status(4, 17013);
	status(4, 17018);
	EXPECT_EQ(f.StatusSkills, (std::array<std::uint16_t, 5> { 17102, 17103, 17104, 17018, 0 }));
	// Clearing an empty category still ends a forced pose.
	f.PoseOverride = 3;
	status(9, 0);
	EXPECT_EQ(f.PoseOverride, 255);
	// A timed entry above 9 fails before anything is written; category 0 does nothing.
	EXPECT_EQ(status(5, 17104, test::Bytes({ 10 })), net::DispatchResult::Failed);
	EXPECT_EQ(status(0, 17104), net::DispatchResult::Handled);
	EXPECT_EQ(f.StatusSkillCount, 4);
}

// The small fighter flags: slot 0 set from the message's own code, the link of a paired
// status only for codes 241 and 242, the rebound modes, the mark, hits to the owner and the
// automatic revival with its notice.
TEST_F(FightEventsTest, StatusSetLinkReboundMarkAndRevivalFlags)
{
	TFightHum &a = Put(3, 900, 3, 6, 10, 2);
	TFightHum &b = Put(4, 901, 3, 8, 10, 2);
	b.Name = "Imp";
	b.Hp = 40;
	Send(50, 10, test::Bytes({ 6, 10, 99 }) + Le16(17103));
	EXPECT_EQ(a.Statuses[0].Code, 99);
	EXPECT_EQ(a.Statuses[0].Skill, 17103);
	const auto link = [&](std::uint16_t skill, int code) {
		return Send(50, 3, test::Bytes({ 6, 10, 8, 10 }) + Le16(skill) + test::Bytes({ code, 7, 9 }) + Le16(300));
	};
	link(17104, 21); // not a linking code
	EXPECT_EQ(b.LinkSet, 0);
	link(17105, 200); // the code must be the skill's
	EXPECT_EQ(b.LinkSet, 0);
	link(17105, 241);
	EXPECT_EQ(b.LinkSet, 1);
	EXPECT_EQ(b.LinkByteA, 7);
	EXPECT_EQ(b.LinkByteB, 9);
	EXPECT_EQ(b.LinkWord, 300);
	for (const int mode : { 1, 2 }) {
		Send(50, 4, test::Bytes({ mode, 8, 10 }) + Le32(120));
		EXPECT_EQ(b.ReboundB, mode == 1 ? 1 : 0) << mode;
		EXPECT_EQ(b.ReboundA, mode == 1 ? 0 : 1) << mode;
		EXPECT_EQ(b.ReboundValue, 120);
		EXPECT_EQ(b.PreHitHp, 40);
		EXPECT_EQ(b.HitHpTotal, 120);
	}
	EXPECT_EQ(Send(50, 4, test::Bytes({ 1, 8, 10 }) + Le32(65536)), net::DispatchResult::Failed);
	Send(50, 6, test::Bytes({ 8, 10, 5 }));
	EXPECT_EQ(b.FighterMark, 5);
	Send(50, 11, test::Bytes({ 8, 10 }));
	EXPECT_EQ(b.HitsToOwner, 1);
	host.notices.clear();
	Send(50, 12, test::Bytes({ 8, 10 }));
	EXPECT_EQ(b.DeadPose, 1);
	ASSERT_EQ(host.notices.size(), 1u);
	EXPECT_EQ(host.notices[0], (std::pair<std::string, std::uint32_t> {
	                               "Imp\xB1\xD2\xB0\xCA\xA4\x46\xA6\xDB\xB0\xCA\xB4\x5F\xAC\xA1\xA5\x5C\xAF\xE0", 1000 }));
}

TEST_F(FightEventsTest, ComboMembersTakeTheirPlaces)
{
	Put(1, kOwnFighterId, 1, 3, 20);
	Put(2, 12004, 24, 3, 22);
	Put(3, 12002, 24, 3, 24);
	Put(4, 12017, 24, 3, 26);
	Put(5, 12015, 24, 3, 28);
	const auto cells = [](std::initializer_list<int> ys) {
		std::string b(1, static_cast<char>(ys.size()));
		for (int y : ys)
			b += test::Bytes({ 3, y });
		return b;
	};
	Send(50, 7, cells({ 28, 20, 26, 22, 24 }));
	EXPECT_EQ(F().ComboCount, 5);
	EXPECT_EQ(F().ComboSlots, (std::array<std::uint8_t, 5> { 2, 1, 3, 4, 5 }));
	// Three members: the player comes first.
	Send(50, 7, cells({ 22, 24, 20 }));
	EXPECT_EQ(F().ComboCount, 3);
	EXPECT_EQ((std::array<std::uint8_t, 3> { F().ComboSlots[0], F().ComboSlots[1], F().ComboSlots[2] }),
	    (std::array<std::uint8_t, 3> { 1, 3, 2 }));
	// Six members have no places: refused.
	Send(50, 7, cells({ 20, 22, 24, 26, 28, 20 }));
	EXPECT_EQ(F().ComboCount, 3);
}

TEST_F(FightEventsTest, StructureSwitchLiftsItsCellsAndRefusesBadValues)
{
	FieldElement &e = F().Elements[7];
	e.Present = 1;
	e.Footprint = { { 10, 40 }, { 10, 41 } };
	F().StructureLiftable[7] = 1;
	EXPECT_EQ(Send(53, 19, Le16(7) + test::Bytes({ 1 }) + Le32(2)), net::DispatchResult::Handled);
	EXPECT_EQ(F().StructureEnabled[7], 1);
	EXPECT_EQ(F().Cells.At(10, 44).Kind, 1);
	EXPECT_EQ(F().Cells.At(10, 44).StepCost, 2);
	EXPECT_EQ(F().Cells.At(10, 44).Height, 2);
	EXPECT_EQ(F().StructureMap.At(10, 45), 7);
	EXPECT_EQ(F().LinkGrid.At(10, 40), (std::array<std::uint8_t, 2> { 10, 44 }));
	// Off only clears the flag.
	Send(53, 19, Le16(7) + test::Bytes({ 0 }) + Le32(0));
	EXPECT_EQ(F().StructureEnabled[7], 0);
	EXPECT_EQ(F().Cells.At(10, 44).Kind, 1);
	EXPECT_EQ(Send(53, 19, Le16(201) + test::Bytes({ 1 }) + Le32(0)), net::DispatchResult::Failed);
	// A shift whose doubled rows pass the 32-bit range names no row of the grid: nothing moves.
	for (const std::int64_t shift : { std::int64_t { 1 } << 30, std::int64_t { std::numeric_limits<std::int32_t>::max() },
	         std::int64_t { std::numeric_limits<std::int32_t>::min() } }) {
		SCOPED_TRACE(shift);
		EXPECT_EQ(Send(53, 19, Le16(7) + test::Bytes({ 1 }) + Le32(shift)), net::DispatchResult::Handled);
		EXPECT_EQ(F().Cells.At(10, 40).Kind, 0);
	}
	// A list keeps the records before a failing one.
	F().Elements[8].Present = 1;
	const std::string list = test::Bytes({ 2 }) + Le16(8) + test::Bytes({ 1 }) + Le32(0) + Le16(300)
	    + test::Bytes({ 1 }) + Le32(0);
	EXPECT_EQ(Send(53, 20, list), net::DispatchResult::Failed);
	EXPECT_EQ(F().StructureEnabled[8], 1);
}

TEST_F(FightEventsTest, AMoveOntoADeadFighterTakesItOffFirst)
{
	TFightHum &dead = Put(2, 900, 3, 9, 30, 2);
	dead.AnimState = 7;
	TFightHum &mover = Put(3, 901, 3, 9, 20, 2);
	EXPECT_EQ(Send(53, 7, test::Bytes({ 9, 20, 9, 30 })), net::DispatchResult::Handled);
	EXPECT_EQ(F().GetCellFighter(9, 20), 0);
	EXPECT_EQ(F().GetCellFighter(9, 30), 3);
	EXPECT_EQ(mover.CellY, 30);
	EXPECT_EQ(mover.PosX, F().Cells.At(9, 30).CenterX);
	EXPECT_EQ(F().Fighter(2).Active, 0);
	EXPECT_EQ(Send(53, 7, test::Bytes({ 9, 30, 60, 30 })), net::DispatchResult::Failed);
}

// Joined fighters count as commanded; the own partner joining while it commands passes
// command on; a command comes back only to the player's own kinds; the fixed-stick notice.
TEST_F(FightEventsTest, JoinedFightersWaitAndACommandComesBackToOwnKindsOnly)
{
	TFightHum &me = Put(1, kOwnFighterId, 1, 10, 20);
	TFightHum &partner = Put(2, 700, 4, 12, 20);
	partner.OwnerId = kOwnFighterId;
	TFightHum &monster = Put(3, 900, 3, 14, 20, 2);
	F().ActingSlot = 2;
	EXPECT_EQ(Send(53, 16, Le32(kOwnFighterId) + test::Bytes({ 12, 20 })), net::DispatchResult::Handled);
	EXPECT_EQ(partner.Joined, 1);
	EXPECT_EQ(partner.Commanded, 1);
	EXPECT_EQ(F().ActingSlot, 1);
	EXPECT_EQ(Send(53, 5, test::Bytes({ 14, 20 })), net::DispatchResult::Handled);
	EXPECT_EQ(monster.Joined, 1);
	EXPECT_EQ(monster.Commanded, 1);

	for (TFightHum *f : { &monster, &me }) {
		f->Moved = f->MoveMode = 1;
		F().CommandTargetSlot = 3;
		EXPECT_EQ(Send(53, 15, test::Bytes({ static_cast<int>(f->CellX), static_cast<int>(f->CellY) })),
		    net::DispatchResult::Handled);
	}
	EXPECT_EQ(monster.Moved, 1); // a monster takes no command back
	EXPECT_EQ(me.Moved, 0);
	EXPECT_EQ(me.MoveMode, 0);
	EXPECT_EQ(F().CommandTargetSlot, 0);

	host.notices.clear();
	EXPECT_EQ(Send(53, 11, ""), net::DispatchResult::Handled);
	ASSERT_EQ(host.notices.size(), 1u);
	EXPECT_EQ(host.notices[0].first, "Fixed stick prevented spawning!");
}

// A fighter that flees shows the flee light; only the first flee while none plays carries
// the sound and the flag that makes the fighter leave once the light has played.
TEST_F(FightEventsTest, AFleeShowsItsLightAndOnlyTheFirstCarriesTheSound)
{
	TFightHum &a = Put(2, 900, 3, 9, 30, 2);
	TFightHum &b = Put(3, 901, 3, 11, 30, 2);
	for (TFightHum *f : { &a, &b })
		EXPECT_EQ(Send(11, 17, test::Bytes({ 1, static_cast<int>(f->CellX), static_cast<int>(f->CellY) })),
		    net::DispatchResult::Handled);
	for (TFightHum *f : { &a, &b }) {
		const TMLight &light = f->Light(FighterLight::Flee);
		EXPECT_EQ(light.Code, "S10155U");
		EXPECT_EQ(light.FrameCount, 2);
	}
	EXPECT_EQ(a.FleeEffectOn, 1);
	EXPECT_EQ(a.Light(FighterLight::Flee).SoundName, "SEB0011.wav");
	EXPECT_EQ(b.FleeEffectOn, 0);
	EXPECT_TRUE(b.Light(FighterLight::Flee).SoundName.empty());
	EXPECT_EQ(F().FleeSoundPlaying, 1);
}

// In a castle war on a castle map a player fighter dead too long leaves with a chat line: the
// local player's own, and another player's only on the local player's side.
TEST_F(FightEventsTest, ACastleWarTellsWhichPlayersLeftDead)
{
	events.castleWar = true;
	const std::string left = "\xA6\xBA\xA4\x60\xB6\x57\xB9\x4C\xA4\x54\xA6\x5E\xA6\x58\xA4\x77\xAD\xB8\xC2\xF7"
	                         "\xBE\xD4\xB3\xF5";
	TFightHum &me = Put(1, kOwnFighterId, 1, 5, 30, 1);
	me.Name = "Hero";
	TFightHum &ally = Put(2, 601, 2, 7, 30, 1);
	ally.Name = "Ally";
	TFightHum &foe = Put(3, 602, 2, 9, 30, 2);
	foe.Name = "Foe";
	for (TFightHum *f : { &foe, &ally, &me })
		Send(53, 3, test::Bytes({ static_cast<int>(f->CellX), static_cast<int>(f->CellY) }));
	EXPECT_EQ(host.chat, (std::vector<std::string> { "Ally" + left, "Hero" + left }));
	host.chat.clear();
	events.castleWar = false;
	TFightHum &other = Put(4, 603, 2, 11, 30, 1);
	Send(53, 3, test::Bytes({ 11, 30 }));
	EXPECT_EQ(other.AnimState, 7);
	EXPECT_TRUE(host.chat.empty());
}

TEST_F(FightEventsTest, TheInvitationSendsTheLeaveModeOnlyWhileWatching)
{
	struct Case {
		std::uint8_t state;
		std::vector<std::uint8_t> sent;
	} cases[] = { { 4, { 1, 2 } }, { 1, { 2 } } };
	for (const Case &c : cases) {
		SCOPED_TRACE(static_cast<int>(c.state));
		host.sent.clear();
		host.resultStatus = 0;
		Player->FightState = c.state;
		Send(11, 22, Le32(77));
		EXPECT_EQ(host.sent, c.sent);
		EXPECT_EQ(host.resultStatus, c.state == 4 ? 3 : 0);
		EXPECT_EQ(M().ApplyKind, 5);
		EXPECT_EQ(M().ApplyTargetId, 77);
		EXPECT_EQ(M().ApplyTargetNo, 0);
	}
}

TEST_F(FightEventsTest, OutOfRangeValuesAreSkippedOrRefused)
{
	TFightHum &p = Put(2, 12004, 24, 3, 22);
	p.OwnerId = kOwnFighterId;
	p.EquipSlotAt(3).ItemId = 5;
	// An equipment slot outside 1..12 removes nothing; one inside does.
	EXPECT_EQ(Send(11, 14, test::Bytes({ 3 }) + Le32(kOwnFighterId) + Le16(12004) + test::Bytes({ 13 })),
	    net::DispatchResult::Handled);
	EXPECT_EQ(p.EquipSlotAt(3).ItemId, 5);
	Send(11, 14, test::Bytes({ 3 }) + Le32(kOwnFighterId) + Le16(12004) + test::Bytes({ 3 }));
	EXPECT_EQ(p.EquipSlotAt(3).ItemId, 0);
	// A list stops at a bad slot, keeping the entries before it.
	Send(11, 14, test::Bytes({ 1, 0, 2 }) + Le32(kOwnFighterId) + Le16(12004) + Le16(8) + test::Bytes({ 4 }) + Le16(9)
	        + test::Bytes({ 14 }));
	EXPECT_EQ(p.EquipSlotAt(4).ItemId, 8);
	// A battle cry for a slot past the hundred plays its sound and no voice.
	EXPECT_EQ(Send(50, 5, test::Bytes({ 2, 200, 2 })), net::DispatchResult::Handled);
	EXPECT_EQ(std::count(host.field.sounds.begin(), host.field.sounds.end(), "Sound\\WAV0153.wav"), 2);
	// Pick-up amounts above 16 bits fail as the record takes them, after the value was written
	// and with the record left free; a third pick-up finds both records in use.
	EXPECT_EQ(Send(50, 8, test::Bytes({ 3, 22 }) + Le32(70000) + Le32(1) + test::Bytes({ 25 })),
	    net::DispatchResult::Failed);
	EXPECT_EQ(p.Hp, 1);
	EXPECT_EQ(p.PickupEffects[0].Code, 0);
	EXPECT_EQ(Send(50, 8, test::Bytes({ 3, 22 }) + Le32(10) + Le32(70000) + test::Bytes({ 25 })),
	    net::DispatchResult::Failed);
	EXPECT_EQ(p.Hp, 1);
	for (int i = 0; i < 2; ++i)
		Send(50, 8, test::Bytes({ 3, 22 }) + Le32(10) + Le32(60 + i) + test::Bytes({ 25 }));
	Send(50, 8, test::Bytes({ 3, 22 }) + Le32(10) + Le32(99) + test::Bytes({ 25 }));
	EXPECT_EQ(p.Hp, 61);
	// A rebound sum past 16 bits fails.
	Send(50, 13, test::Bytes({ 3, 22 }) + Le32(65000));
	EXPECT_EQ(Send(50, 13, test::Bytes({ 3, 22 }) + Le32(1000)), net::DispatchResult::Failed);
	EXPECT_EQ(p.ReboundValue, 65000);
}

// 11/14/4 to 11/14/9: the look items of a partner (by its NPC id and owner) or of the fighter
// on a cell, each in the look slot its item record names; the rename keeps a pet's look code.
TEST_F(FightEventsTest, LookMessagesDressThePartnerAndTheRenameKeepsThePetLook)
{
	test::TempDir dir;
	std::vector<rItemRec> items;
	for (const auto &[id, slot] : std::vector<std::pair<std::uint16_t, std::uint8_t>> { { 20, 3 }, { 21, 9 }, { 22, 2 }, { 23, 5 } }) {
		rItemRec r;
		r.Id = id;
		r.Kind = slot;
		items.push_back(r);
	}
	test::WriteTable(dir, TFItem::Spec, items);
	TFItem table;
	{
		test::ScopedGameFolder folder(dir.Path());
		ASSERT_TRUE(table.ReadFile());
	}
	FItem = &table;
	TWHumManage registry;
	WHumManage = &registry;
	TWorldPlayer owner;
	owner.Id = static_cast<std::int32_t>(kOwnFighterId);
	registry.Store(owner);

	constexpr std::uint16_t kPet = 12002; // pet kind 1
	TFightHum &p = Put(2, kPet, 24, 3, 22);
	p.OwnerId = kOwnFighterId;
	TFightHum &clone = Put(3, kPet, 32, 5, 22);
	clone.OwnerId = kOwnFighterId;
	const std::string partner = Le32(kOwnFighterId) + Le16(kPet);
	// The list empties the look slots first; an item naming no look slot 1..6 is skipped.
	p.LookSlotAt(4).ItemId = 99;
	EXPECT_EQ(Send(11, 14, test::Bytes({ 4, 0, 2 }) + partner + Le16(20) + Le16(0) + Le16(21) + Le16(0)),
	    net::DispatchResult::Handled);
	EXPECT_EQ(p.LookSlotAt(3).ItemId, 20);
	EXPECT_EQ(p.LookSlotAt(4).ItemId, 0);
	Send(11, 14, test::Bytes({ 5 }) + partner + Le16(22) + Le16(7));
	EXPECT_EQ(p.LookSlotAt(2).ItemId, 22);
	EXPECT_EQ(p.LookSlotAt(2).ModelItemId, 7);
	// A removal outside 1..6 is skipped; inside it empties the slot.
	EXPECT_EQ(Send(11, 14, test::Bytes({ 6 }) + partner + test::Bytes({ 7 })), net::DispatchResult::Handled);
	EXPECT_EQ(p.LookSlotAt(2).ItemId, 22);
	Send(11, 14, test::Bytes({ 6 }) + partner + test::Bytes({ 2 }));
	EXPECT_EQ(p.LookSlotAt(2).ItemId, 0);
	EXPECT_EQ(p.LookSlotAt(2).PicIndex, -1);
	// The fighter on a cell: a put on the clone; an empty cell takes nothing.
	Send(11, 14, test::Bytes({ 8, 5, 22 }) + Le16(kPet) + Le16(23) + Le16(0));
	EXPECT_EQ(clone.LookSlotAt(5).ItemId, 23);
	EXPECT_EQ(Send(11, 14, test::Bytes({ 8, 9, 9 }) + Le16(kPet) + Le16(23) + Le16(0)), net::DispatchResult::Handled);
	EXPECT_EQ(F().Fighter(0).LookSlotAt(5).ItemId, 0);
	// The rename stores the pet's look code with its owner; the next list starts from it.
	const std::string name = "Fluffy";
	p.PartColour2.fill(4);
	Send(11, 14, test::Bytes({ 9, 0 }) + partner + test::Bytes({ static_cast<int>(name.size()) }) + name
	        + test::Bytes({ 3, 1 }) + Le32(123456789));
	EXPECT_EQ(p.Name, name);
	EXPECT_EQ(p.Grade, 3);
	EXPECT_EQ(registry.FindById(owner.Id)->PetKindLooks[1], 123456789);
	const auto renamed = p.PartColour2;
	p.PartColour2.fill(0);
	Send(11, 14, test::Bytes({ 4, 0, 0 }) + partner);
	EXPECT_EQ(p.PartColour2, renamed);

	WHumManage = nullptr;
	FItem = nullptr;
}

// A human-form partner's look in battle follows the weapon styles as the local player reads
// them: a body-wide weapon tints the body, one replaced or taken off gives the body back to
// the armour in slot 2 (a removal only when its appearance shows its own picture), and a
// back item whose style names the new item's slot lends its codes and its layout.
TEST_F(FightEventsTest, WeaponStylesChooseWhatAPartnersLookTintsInBattle)
{
	enum : std::uint16_t { Armour = 40, BodyWide = 41, Sword = 42, Cape = 43, Hat = 44 };
	test::TempDir dir;
	std::vector<rItemRec> items;
	const auto item = [&items](std::uint16_t id, std::uint8_t slot, std::int32_t code) -> rItemRec & {
		rItemRec r;
		r.Id = id;
		r.Kind = slot;
		for (auto &group : r.LookCodes)
			group[0] = code;
		items.push_back(r);
		return items.back();
	};
	item(Armour, 2, 222333444);
	item(BodyWide, 3, 888999111).LookStyle = 0x80; // style 2
	item(Sword, 3, 555666777);
	item(Cape, 6, 777000000).BodyPic[0] = 2232; // style 1 for body 1
	item(Hat, 1, 111000000);
	test::WriteTable(dir, TFItem::Spec, items);
	rNpcRec human;
	human.Id = 12500;
	human.Model = 1;
	human.ClassCode = 4000;
	test::WriteTable(dir, TFNpc::Spec, std::vector<rNpcRec> { human });
	TFItem itemTable;
	TFNpc npcTable;
	{
		test::ScopedGameFolder folder(dir.Path());
		ASSERT_TRUE(itemTable.ReadFile());
		ASSERT_TRUE(npcTable.ReadFile());
	}
	FItem = &itemTable;
	FNpc = &npcTable;
	Player->Kind = KindLocalPlayer;
	Player->BodyType = 1;

	TFightHum &p = Put(2, human.Id, 4, 3, 22);
	p.OwnerId = kOwnFighterId;
	p.PartColour2.fill(4);
	const std::string partner = Le32(kOwnFighterId) + Le16(human.Id);
	const auto put = [&](std::uint16_t id, std::uint16_t appearance) {
		Send(11, 14, test::Bytes({ 5 }) + partner + Le16(id) + Le16(appearance));
	};
	const auto digits = [&p](std::size_t from, std::size_t n) {
		std::string d;
		for (std::size_t i = from; i < from + n; ++i)
			d += static_cast<char>('0' + p.PartColour2[i]);
		return d;
	};
	const auto blank = [&p](std::size_t from, std::size_t n) {
		std::fill_n(p.PartColour2.begin() + static_cast<std::ptrdiff_t>(from), n, std::uint8_t { 4 });
	};
	// Body digits 12..20, weapon digits 27..32, hat digits 0..2.
	put(Armour, 0);
	EXPECT_EQ(digits(12, 9), "333444222");
	put(BodyWide, 0);
	EXPECT_EQ(digits(12, 9), "999111888") << "a body-wide weapon tints the body";
	EXPECT_EQ(digits(27, 6), "444444") << "and not the weapon's place";
	put(Sword, 0);
	EXPECT_EQ(digits(12, 9), "333444222") << "replaced, it gives the body back to the armour";
	EXPECT_EQ(digits(27, 6), "555666");

	// A removal gives the body back only when the appearance in the slot is body-wide.
	for (const auto &[appearance, body] : { std::pair { std::uint16_t { 0 }, "444444444" },
	         std::pair { std::uint16_t { BodyWide }, "333444222" } }) {
		put(Sword, appearance);
		blank(12, 9);
		Send(11, 14, test::Bytes({ 6 }) + partner + test::Bytes({ 3 }));
		EXPECT_EQ(digits(12, 9), body) << "appearance " << appearance;
		EXPECT_EQ(p.LookSlotAt(3).ItemId, 0);
	}

	// A hat under a back item of style 1 is tinted by the back item's codes.
	put(Hat, 0);
	EXPECT_EQ(digits(0, 3), "111");
	put(Cape, 0);
	blank(0, 3);
	put(Hat, 0);
	EXPECT_EQ(digits(0, 3), "777");
	FItem = nullptr;
	FNpc = nullptr;
}

// A human-form partner's look digits: an item without a weapon style draws in its own slot's
// layout; a body-wide item (weapon style 2) draws in layout 2 over the body piece of slot 2,
// and the next item put in its slot gives that body piece its digits back.
TEST_F(FightEventsTest, ABodyWideLookGivesTheBodyPieceBackWhenReplaced)
{
	constexpr std::uint16_t kPartner = 12010, kBody = 30, kRobe = 31, kHat = 32;
	test::TempDir dir;
	rNpcRec npc;
	npc.Id = kPartner;
	npc.Model = 1;
	npc.ClassCode = 4001; // human form
	test::WriteTable(dir, TFNpc::Spec, std::vector<rNpcRec> { npc });
	std::vector<rItemRec> items;
	// Each item's one look code on model 1: group 2 for the body pieces, group 4 for the hat.
	const auto item = [&](std::uint16_t id, std::uint8_t slot, std::uint8_t style, std::size_t group, std::int32_t code) {
		rItemRec r;
		r.Id = id;
		r.Kind = slot;
		r.LookStyle = style;
		r.LookCodes[group - 1][0] = code;
		items.push_back(r);
	};
	item(kBody, 2, 0, 2, 111222333);
	item(kRobe, 3, 0xA0, 2, 111555666);
	item(kHat, 3, 0, 4, 777888000);
	test::WriteTable(dir, TFItem::Spec, items);
	TFNpc npcs;
	TFItem table;
	{
		test::ScopedGameFolder folder(dir.Path());
		ASSERT_TRUE(npcs.ReadFile());
		ASSERT_TRUE(table.ReadFile());
	}
	FNpc = &npcs;
	FItem = &table;
	TFightHum &p = Put(2, kPartner, 4, 3, 22);
	p.OwnerId = kOwnFighterId;
	p.PartColour2.fill(4);
	const std::string partner = Le32(kOwnFighterId) + Le16(kPartner);
	const auto digits = [&](std::size_t from, std::size_t n) {
		return std::vector<int>(p.PartColour2.begin() + static_cast<std::ptrdiff_t>(from),
		    p.PartColour2.begin() + static_cast<std::ptrdiff_t>(from + n));
	};
	Send(11, 14, test::Bytes({ 5 }) + partner + Le16(kBody) + Le16(0));
	EXPECT_EQ(digits(12, 6), (std::vector<int> { 2, 2, 2, 3, 3, 3 }));
	Send(11, 14, test::Bytes({ 5 }) + partner + Le16(kRobe) + Le16(0));
	EXPECT_EQ(digits(12, 6), (std::vector<int> { 5, 5, 5, 6, 6, 6 }));
	EXPECT_EQ(p.LookSlotAt(3).ItemId, kRobe);
	Send(11, 14, test::Bytes({ 5 }) + partner + Le16(kHat) + Le16(0));
	EXPECT_EQ(digits(12, 6), (std::vector<int> { 2, 2, 2, 3, 3, 3 }));
	EXPECT_EQ(digits(27, 6), (std::vector<int> { 7, 7, 7, 8, 8, 8 })); // the hat in its slot's layout 3
	EXPECT_EQ(p.LookSlotAt(3).ItemId, kHat);
	FItem = nullptr;
	FNpc = nullptr;
}

// The partner's equipment in battle: the list empties every slot first and stops at a slot
// outside 1..12, a put outside 1..12 does nothing, a removal empties its slot. A cell's look
// removal works only on a copy (kind 32); a long name keeps seventeen characters.
TEST_F(FightEventsTest, PartnerEquipmentListsPutsAndRemovals)
{
	constexpr std::uint16_t kPartner = 12007;
	TFightHum &p = Put(2, kPartner, 4, 3, 22);
	p.OwnerId = kOwnFighterId;
	const std::string partner = Le32(kOwnFighterId) + Le16(kPartner);
	p.EquipSlotAt(5).ItemId = 77;
	EXPECT_EQ(Send(11, 14, test::Bytes({ 1, 0, 0 }) + partner), net::DispatchResult::Handled);
	EXPECT_EQ(p.EquipSlotAt(5).ItemId, 0);
	Send(11, 14, test::Bytes({ 1, 0, 3 }) + partner + Le16(31) + test::Bytes({ 1 }) + Le16(32) + test::Bytes({ 13 })
	        + Le16(33) + test::Bytes({ 3 }));
	EXPECT_EQ(p.EquipSlotAt(1).ItemId, 31);
	EXPECT_EQ(p.EquipSlotAt(3).ItemId, 0); // after the slot outside 1..12 nothing more
	Send(11, 14, test::Bytes({ 2 }) + partner + Le16(34) + test::Bytes({ 12 }));
	EXPECT_EQ(p.EquipSlotAt(12).ItemId, 34);
	Send(11, 14, test::Bytes({ 2 }) + partner + Le16(35) + test::Bytes({ 0 }));
	EXPECT_EQ(p.EquipSlotAt(12).ItemId, 34);
	Send(11, 14, test::Bytes({ 3 }) + partner + test::Bytes({ 12 }));
	EXPECT_EQ(p.EquipSlotAt(12).ItemId, 0);
	EXPECT_EQ(p.EquipSlotAt(12).PicIndex, -1);
	// Another owner's partner of the same NPC is not addressed.
	Send(11, 14, test::Bytes({ 2 }) + Le32(kOwnFighterId + 1) + Le16(kPartner) + Le16(36) + test::Bytes({ 2 }));
	EXPECT_EQ(p.EquipSlotAt(2).ItemId, 0);

	p.LookSlotAt(3).ItemId = 40;
	Send(11, 14, test::Bytes({ 7, 3, 22 }) + Le16(kPartner) + test::Bytes({ 3 }));
	EXPECT_EQ(p.LookSlotAt(3).ItemId, 40); // a partner, not a copy
	p.Kind = 32;
	Send(11, 14, test::Bytes({ 7, 3, 22 }) + Le16(kPartner) + test::Bytes({ 3 }));
	EXPECT_EQ(p.LookSlotAt(3).ItemId, 0);
	p.Kind = 4;

	const std::string name = "ABCDEFGHIJKLMNOPQRST";
	Send(11, 14, test::Bytes({ 9, 0 }) + partner + test::Bytes({ static_cast<int>(name.size()) }) + name
	        + test::Bytes({ 2, 5 }) + Le32(0));
	EXPECT_EQ(p.Name, name.substr(0, 17));
	EXPECT_EQ(p.Aura, 5);
}

TEST_F(FightEventsTest, TheSummaryComparesTheSnapshotWithTheEnd)
{
	rFormulaRec formula;
	formula.ExpExponent = 3.0;
	TCalculator calc { formula };
	Calculator = &calc;
	TPlayer &me = *Player;
	me.SetAttr(36, static_cast<std::int32_t>(calc.TotalExpOfLevel(15, false)), 0);
	me.SetAttr(65, 5, 0);
	M().SnapshotBeforeBattle();
	// Exploit 0 at level 25: rank 2 by the table, 3 by the level floor.
	const std::int32_t gained = static_cast<std::int32_t>(calc.TotalExpOfLevel(25, false) - calc.TotalExpOfLevel(15, false));
	me.SetAttr(36, static_cast<std::int32_t>(calc.TotalExpOfLevel(25, false)), 0);
	host.notices.clear();
	M().ShowBattleResult();
	ASSERT_EQ(host.notices.size(), 1u);
	EXPECT_EQ(host.notices[0].first,
	    "Hero EXP gained: " + std::to_string(gained) + "\rHero leveled up 25 LV\rHeroRisen toPFC");
	EXPECT_EQ(host.notices[0].second, 6000u);
	EXPECT_EQ(me.GetAttr(67), 3);
	EXPECT_EQ(PlayerLevelUp().LevelUpSelf, 1);
	// Nothing changed: no notice, no sound.
	M().SnapshotBeforeBattle();
	host.notices.clear();
	host.field.sounds.clear();
	M().ShowBattleResult();
	EXPECT_TRUE(host.notices.empty());
	EXPECT_TRUE(host.field.sounds.empty());
	// A loss writes its line and no level line.
	me.SetAttr(36, static_cast<std::int32_t>(calc.TotalExpOfLevel(24, false)), 0);
	M().ShowBattleResult();
	ASSERT_EQ(host.notices.size(), 1u);
	EXPECT_EQ(host.notices[0].first.rfind("Hero  EXP lost ", 0), 0u);
	EXPECT_EQ(host.notices[0].first.find('\r'), std::string::npos);
	Calculator = nullptr;
}

// A partner's lines follow the player's: its experience, its lives, and right after the
// first partner's lives the player's own; while a story holds the text is kept, not shown.
TEST_F(FightEventsTest, PartnerLinesAndTheTextAStoryHolds)
{
	TPlayer &me = *Player;
	me.SetAttr(65, 5, 0);
	me.PartnerSlot[1] = std::make_unique<TFollowNpc>(1, 0);
	TFollowNpc &kit = *me.PartnerSlot[1];
	kit.Id = 12003;
	kit.Name = "Kit";
	kit.SetAttr(36, 100, 0);
	kit.SetAttr(65, 3, 0);
	M().SnapshotBeforeBattle();
	kit.SetAttr(36, 150, 0);
	kit.SetAttr(65, 2, 0);
	me.SetAttr(65, 3, 0);
	events.story = true;
	host.notices.clear();
	M().ShowBattleResult();
	EXPECT_TRUE(host.notices.empty());
	const std::string lines = "Kit EXP gained: 50\rKit Lives drops 1\rHero Lives drops 2";
	EXPECT_EQ(PlayerLevelUp().LevelUpText, lines);
	EXPECT_EQ(PlayerLevelUp().LevelUpPending, 1);
	events.story = false;
	M().ShowBattleResult(); // the kept text is cleared by the next summary
	EXPECT_TRUE(PlayerLevelUp().LevelUpText.empty());
	ASSERT_EQ(host.notices.size(), 1u);
	EXPECT_EQ(host.notices[0].first, lines);
	me.PartnerSlot[1].reset();
}

// A pet partner's trust and hate changes are lines of their own; a partner that is no pet
// writes none.
TEST_F(FightEventsTest, TheSummaryWritesAPetsTrustAndHate)
{
	TPlayer &me = *Player;
	me.PartnerSlot[2] = std::make_unique<TFollowNpc>(2, 0);
	me.PartnerSlot[2]->Id = 12004; // the second pet kind
	me.PartnerSlot[2]->Name = "Miu";
	me.PartnerSlot[3] = std::make_unique<TFollowNpc>(3, 0);
	me.PartnerSlot[3]->Id = 12003;
	me.PartnerSlot[3]->Name = "Bob";
	TPetBondTable &bonds = PetBondTable();
	bonds.Set(2, 2, 10);
	bonds.Set(2, 6, 30);
	M().SnapshotBeforeBattle();
	bonds.Set(2, 2, 15);
	bonds.Set(2, 6, 27);
	host.notices.clear();
	M().ShowBattleResult();
	ASSERT_EQ(host.notices.size(), 1u);
	EXPECT_EQ(host.notices[0].first, "Miu Trust \xBC\x57\xA5\x5B 5\rMiu Hate \xB4\xEE\xA4\xD6 3");
	bonds.Clear();
	me.PartnerSlot[2].reset();
	me.PartnerSlot[3].reset();
}

TEST_F(FightEventsTest, TheBattleTakesEmotesOnlyWhileThePlayerFights)
{
	TFightHum &rival = Put(2, 600, 2, 3, 22);
	const std::string body = test::Bytes({ 32, 1 }) + Le32(600) + test::Bytes({ 9 });
	struct Case {
		std::uint8_t state;
		bool taken;
	} cases[] = { { 0, false }, { 4, false }, { 1, true } };
	for (const Case &c : cases) {
		Player->FightState = c.state;
		net::BodyReader r(32, std::string_view(body).substr(1));
		EXPECT_EQ(RevBattleEmote(r), c.taken);
	}
	EXPECT_EQ(rival.EmoteCode, 9);
}

TEST_F(FightEventsTest, RetreatNoticesAndAllySpeech)
{
	F().BattleMap = 59003;
	events.tag = "[Sa]";
	Send(11, 11, Le32(kOwnFighterId));
	ASSERT_EQ(events.notices.size(), 1u);
	EXPECT_EQ(events.notices[0], (std::pair<std::string, std::uint32_t> { "[Sa]Hero retreated", 2000 }));
	EXPECT_EQ(F().LocalRetreat, 2);
	// While watching the retreat keeps the flag; nobody known shows nothing.
	F().LocalRetreat = 0;
	Player->FightState = 4;
	Send(11, 11, Le32(kOwnFighterId));
	EXPECT_EQ(F().LocalRetreat, 0);
	Send(11, 11, Le32(4242));
	EXPECT_EQ(events.notices.size(), 2u);
	// Ally id 0 threatens; a player ally off the map is named with nothing.
	Send(53, 14, test::Bytes({ 0 }) + Le32(0) + Le32(21001) + test::Bytes({ 2, 3, 20 }));
	Send(53, 14, test::Bytes({ 0 }) + Le32(4242) + Le32(21001) + test::Bytes({ 2, 3, 20 }));
	Send(53, 6, test::Bytes({ 2 }) + Le32(4242) + Le32(21001) + test::Bytes({ 2 }));
	EXPECT_EQ(events.speech, (std::vector<std::string> { "21001:You won't win!", "21001:,let me help",
	                             "21001:Hero,let me help" }));
}

TEST_F(FightEventsTest, MovePenaltyFlashesOnceAndHoldsTheCameraOnAMonster)
{
	TFightHum &m = Put(3, 10003, 3, 6, 20, 2);
	Send(11, 16, test::Bytes({ 1, 6, 20 }));
	EXPECT_EQ(m.Hovering, 1);
	EXPECT_EQ(F().CameraHold, 1);
	F().CameraHold = 0;
	Send(11, 16, test::Bytes({ 1, 6, 20 })); // already on: nothing again
	EXPECT_EQ(F().CameraHold, 0);
	Send(11, 16, test::Bytes({ 2, 6, 20 }));
	EXPECT_EQ(m.Hovering, 0);
	// Beams: refused from row 0, pairs outside the grid skipped.
	Send(53, 4, Le16(7) + test::Bytes({ 6, 20, 7, 21, 60, 1, 8, 22 }));
	EXPECT_EQ(m.LightListA.size(), 2u);
	Send(53, 4, Le16(7) + test::Bytes({ 0, 20, 7, 21 }));
	EXPECT_EQ(m.LightListA.size(), 2u);
}

TEST(FighterTipTest, BarsStayInsideTheirPictures)
{
	struct Case {
		std::int64_t value, max;
		std::int32_t width;
	} cases[] = { { 50, 100, 30 }, { 0, 100, 0 }, { 10, 0, 0 }, { 500, 100, 60 }, { -5, 100, 0 } };
	for (const Case &c : cases)
		EXPECT_EQ(HeadBarWidth(60, c.value, c.max), c.width);
	EXPECT_EQ(SpBarWidth(10, 0), 0);
	EXPECT_EQ(SpBarWidth(90, 50), 40);
	EXPECT_EQ(SpBarWidth(25, 50), 20);
}

TEST(FighterTipTest, HpLineOfBarsAndTheGuardOfSmallMaxima)
{
	struct Case {
		std::int32_t hp, maxHp;
		std::uint8_t bars;
		const char *line;
	} cases[] = {
		{ 2000, 3000, 2, "HP:1000/1000" },
		{ 2500, 3000, 2, "HP:500/1000" },
		{ 0, 3000, 2, "HP:0/1000" },
		{ 80, 100, 0, "HP:80/100" },
		{ 1, 2, 2, "HP:1/2" }, // a maximum below the bars shows whole
		{ 0, 0, 1, "HP:0/0" },
	};
	for (const Case &c : cases)
		EXPECT_EQ(FighterHpLine(c.hp, c.maxHp, c.bars), c.line);
}

// The pointer on an intact structure shows the structure's "Hp:" line in place of the
// pointed fighter's level and HP lines; on a road (building 122) the fighter's lines stay.
TEST_F(FightEventsTest, TheTipShowsTheHpOfTheStructureUnderThePointer)
{
	TFightHum &f = Put(2, 900, 3, 6, 20, 2);
	f.Level = 7;
	f.Hp = 60;
	F().Cells.At(8, 20).Kind = 1;
	const rFightCell &c = F().Cells.At(8, 20);
	host.field.pointer = { c.CenterX - F().ScrollX, c.CenterY - F().ScrollY };
	ASSERT_EQ(F().MouseToCell(false, true), (GridCell { 8, 20 }));
	FieldElement &e = F().Elements[1];
	e.Present = 1;
	e.Live = 1;
	e.MaxDamage = 300;
	e.ShownDamage = 100;
	e.Footprint = { { 8, 20 } };
	F().ElementCount = 1;
	const auto shown = [&](const std::string &text) {
		for (const auto &t : host.field.texts)
			if (t.first == text) return true;
		return false;
	};
	struct Case {
		std::int32_t buildingId;
		bool structureLine;
	} const cases[] = { { 130, true }, { 122, false } };
	for (const Case &k : cases) {
		e.BuildingId = k.buildingId;
		host.field.texts.clear();
		f.DrawInfoTip();
		EXPECT_EQ(shown("Hp:200/300"), k.structureLine) << k.buildingId;
		EXPECT_EQ(shown("LV:7"), !k.structureLine) << k.buildingId;
		EXPECT_EQ(shown("HP:60/100"), !k.structureLine) << k.buildingId;
	}
}

TEST_F(FightEventsTest, TheSpBarOverTheHeadFollowsTheFigure)
{
	host.field.pics["icon_rail2"] = 7;
	TFightHum &f = Put(2, 900, 24, 3, 20);
	const auto railY = [&] {
		host.field.drawn.clear();
		f.DrawSpBar(0, 0);
		return host.field.drawn.empty() ? -1 : host.field.drawn.front().y;
	};
	const std::int32_t plain = railY();
	f.SizeMode = 2;
	EXPECT_EQ(railY(), plain + 40);
	f.SizeMode = 0;
	f.Id = 12066; // drawn in its composed form here, so not lowered
	EXPECT_EQ(railY(), plain);
}

TEST_F(FightEventsTest, HeadWindowColourBySideAndViewer)
{
	Put(1, kOwnFighterId, 1, 3, 20, 1);
	TFightHum &enemy = Put(2, 900, 3, 40, 20, 2);
	struct Case {
		std::uint8_t battleKind, watch, side, code;
	} cases[] = {
		{ 3, 1, 1, 1 }, { 3, 1, 2, 2 }, { 3, 4, 1, 4 }, { 3, 4, 2, 5 }, { 5, 4, 1, 5 }, { 5, 4, 2, 4 },
	};
	for (const Case &c : cases) {
		F().BattleKind = c.battleKind;
		enemy.Side = c.side;
		EXPECT_EQ(HeadColourCode(F(), enemy, c.watch), c.code);
	}
}

} // namespace
} // namespace orvel
