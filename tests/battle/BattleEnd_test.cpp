// A battle that ends while skill performances run: every way a received message ends it,
// with the real performance on the own fighter and another fighter. Under the sanitizers
// a performance that outlives its field, or an action that runs on after it, is a report.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeFightManageHost.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "battle/Fivra_MotionSkill.h"
#include "battle/PerformanceHooks.h"
#include "battle/TAttack.h"
#include "battle/TAttack_Field.h"
#include "battle/TFightField.h"
#include "battle/TFightField_Recv.h"
#include "battle/TFightHum.h"
#include "battle/TFightManage.h"
#include "battle/TZello_Skill.h"
#include "data/DataTables.h"
#include "data/TFSkill.h"
#include "net/BodyReader.h"
#include "platform/Clock.h"
#include "support/FixtureSkillMotion.h"
#include "support/FixtureTables.h"
#include "support/TempDir.h"

namespace orvel {
namespace {

// The same id goes to player_ and to the fighter in slot 1, which is what makes slot 1 the own
// fighter; the foe in slot 2 gets 900.
constexpr std::uint32_t kOwnId = 500;
constexpr std::uint16_t kStrike = 10001; // sample motion 2

rSkillRec MotionSkill(std::uint16_t id, std::uint8_t kind = 1)
{
	rSkillRec r;
	r.Id = id;
	r.MotionNo = 2;
	r.Byte29 = kind;
	r.Word27 = 1;
	return r;
}

// Splits a message into its first byte and a view of the rest: the bytes 11, 1, 3, 10 give 11 and
// a view of 1, 3, 10. The string must not be empty, because substr(1) throws on an empty one, and
// it must outlive the reader.
net::BodyReader Reader(const std::string &bytes)
{
	return net::BodyReader(static_cast<std::uint8_t>(bytes[0]), std::string_view(bytes).substr(1));
}
// The reader views the bytes: a temporary would be gone before it is read.
net::BodyReader Reader(std::string &&) = delete;

// Points the game's globals at this fixture's own members, so one set of tables, player and
// manager serves every battle a test starts. StartBattle may run repeatedly, provided the previous
// field has been freed.
class BattleEndTest : public ::testing::Test {
public:
	BattleEndTest()
	    : scope_(dir_.Path())
	{
		platform::SetClock(&clock);
		SeedWorldRandom(3);
		// The table has to be on disk before ReadFile runs, and the motion bytes loaded before
		// ParseMotions.
		test::WriteTable(dir_, TFSkill::Spec,
		    std::vector<rSkillRec> { MotionSkill(kStrike), MotionSkill(60040), MotionSkill(60041, 12) });
		skills_.ReadFile();
		FSkill = &skills_;
		motions_.LoadSkillMotionBytes(test::SkillMotionFileBytes(test::SampleMotionEntries()));
		motions_.ParseMotions();
		Fivra_MotionSkill = &motions_;
		player_.Id = kOwnId;
		Player = &player_;
		HumManage = &humans_;
		manage_ = std::make_unique<TFightManage>(host);
		FightManage = manage_.get();
		InstallSkillPerformance();
	}
	// The field goes first, while the manager, tables and clock it ran with are still installed.
	// The globals are cleared here because the members they point to are destroyed right after
	// this body.
	~BattleEndTest() override
	{
		FreeBattleField();
		SetPerformanceFactory(nullptr);
		Performance() = {};
		BattleCloseUp() = {};
		FightManage = nullptr;
		manage_.reset();
		HumManage = nullptr;
		Player = nullptr;
		Fivra_MotionSkill = nullptr;
		FSkill = nullptr;
		platform::SetClock(nullptr);
	}

	// A field with the own fighter in slot 1 and a foe in slot 2, each in the middle of a
	// strike at the other.
	void StartBattle()
	{
		MakeBattleField(host.FieldHost(), 0, false, false, 0);
		ASSERT_NE(FightField, nullptr);
		for (auto &c : FightField->Cells.Cells)
			c.Kind = 1;
		// The own fighter stands on cell 3,10, the cell that the messages built by own() name.
		Place(1, 3, 10, 1, kOwnId, 1);
		Place(2, 5, 10, 2, 900, 7);
		player_.FightState = 2;
		for (const auto &[actor, target] : { std::pair { 1, 2 }, std::pair { 2, 1 } }) {
			// Set before Start, so the strike is already chosen when the action begins.
			FightField->Fighter(actor).ChosenSkill = kStrike;
			FightField->Actions->Start(actor, ActionSkill, target);
		}
		// Three frames move the clock by 60, and the checks below then prove that both
		// performances are running, so a case really interrupts them.
		Frames(3);
		ASSERT_NE(FightField, nullptr);
		for (const std::int32_t slot : { 1, 2 }) {
			const SkillPerformance *p = FightField->Actions->Action(slot)->Performance();
			ASSERT_NE(p, nullptr);
			ASSERT_TRUE(p->Active()) << slot;
		}
	}
	void Place(std::int32_t slot, std::int32_t x, std::int32_t y, std::uint8_t side, std::uint32_t id, std::uint8_t kind)
	{
		TFightHum &f = FightField->Fighter(slot);
		f.Active = 1;
		f.Id = id;
		f.Side = side;
		f.Kind = kind;
		f.MaxHp = 1000;
		f.Hp = 1000;
		FightField->EnterCell(slot, x, y);
		f.PosX = FightField->Cells.At(x, y).CenterX;
		f.PosY = FightField->Cells.At(x, y).CenterY;
	}
	// The frames of the running field, while there is one.
	void Frames(int count)
	{
		// FightField is read again before every step, since an Update may end the battle and clear
		// it.
		for (int frame = 0; frame < count && FightField != nullptr; ++frame) {
			clock.Advance(20);
			FightField->Update();
		}
	}

	platform::FakeClock clock;
	test::FakeFightManageHost host;
	std::unique_ptr<TFightManage> manage_;

private:
	// Must stay declared before scope_, whose initialiser reads dir_.Path(); members are built in
	// declaration order.
	test::TempDir dir_;
	test::ScopedGameFolder scope_;
	TFSkill skills_;
	Fivra_TMotionSkill motions_;
	TPlayer player_;
	THumManage humans_;
};

TEST_F(BattleEndTest, EveryEndOfTheBattleWhilePerformancesRunFreesTheFieldOnce)
{
	const auto own = [] { return std::string { static_cast<char>(3), static_cast<char>(10) }; };
	// Four bytes, lowest first: 500 is 0x1F4 and becomes F4 01 00 00.
	const auto id = [](std::uint32_t v) {
		std::string s;
		for (int k = 0; k < 4; ++k)
			s += static_cast<char>((v >> (8 * k)) & 0xFF);
		return s;
	};
	struct Case {
		const char *name;
		bool skyMap;
		std::function<void(BattleEndTest &)> end;
	} const cases[] = {
		{ "a new battle's entry (11/250) ends the running one", false,
		    [](BattleEndTest &t) {
			    // The body is a named string because the reader only views it.
			    const std::string body = std::string { '\x0b', '\xfa' };
			    net::BodyReader r = Reader(body);
			    t.manage_->EnterBattle(r);
		    } },
		{ "the own fighter's leave on a sky map (11/1), its leave performance ending the battle", true,
		    [&](BattleEndTest &t) {
			    // Side 1 is the side StartBattle gave the own fighter, so the own side counts as
			    // the winner.
			    FightField->WinnerSide = 1;
			    const std::string body = std::string { '\x0b', '\x01' } + own();
			    net::BodyReader r = Reader(body);
			    t.manage_->RevFighterLeave(r);
		    } },
		{ "the own escape on a sky map, ending the battle as its performance is freed", true,
		    [](BattleEndTest &) { FightField->Actions->Start(1, ActionEscape, 1); } },
		{ "the own escape replaced by another action on a sky map", true,
		    [](BattleEndTest &t) {
			    FightField->Actions->Start(1, ActionEscape, 1);
			    // Two frames let the escape get under way before another action replaces it; the
			    // check after them guards the use of the field.
			    t.Frames(2);
			    ASSERT_NE(FightField, nullptr);
			    FightField->Actions->Start(1, ActionLeave, 1);
		    } },
		{ "the watching player's leave (11/0) and its transition", false,
		    [&](BattleEndTest &t) {
			    // Replaces the state 2 set by StartBattle, so the leave is handled for a watching
			    // player.
			    Player->FightState = 4;
			    // Built from a list of characters so that the zero byte is kept; a plain literal
			    // would end at it.
			    const std::string body = std::string { '\x0b', '\x00' } + id(kOwnId) + std::string(2, '\0');
			    net::BodyReader r = Reader(body);
			    t.manage_->RevLeaveBattle(r);
			    ASSERT_TRUE(t.host.transitionDone);
			    // The fake host only stores the callback, so the test runs it by hand to complete
			    // the transition.
			    t.host.transitionDone();
		    } },
		{ "the round's end stopping the own retreat walk on a sky map (53/3)", true,
		    [&](BattleEndTest &t) {
			    TFightHum &f = FightField->Fighter(1);
			    // The retreat walk is written straight into the fighter, with two cells left, so
			    // the message arrives in the middle of it.
			    f.Walking = 1;
			    f.RouteCellsLeft = 2;
			    f.LeavingWalk = 1;
			    const std::string body = std::string { '\x35', '\x03' } + own() + std::string(4, '\0');
			    net::BodyReader r = Reader(body);
			    t.manage_->RevDeadLeave(r);
		    } },
		{ "the return to the server choice", false, [](BattleEndTest &) { FreeBattleField(); } },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		host.skyMap = c.skyMap;
		StartBattle();
		// A failed ASSERT inside StartBattle returns from that helper alone, so the field is
		// checked again before the case uses it.
		ASSERT_NE(FightField, nullptr);
		c.end(*this);
		// Allows up to 8000 on the clock for endings that need a performance to play out; where
		// the battle is already over the loop stops at once.
		Frames(400);
		EXPECT_EQ(FightField, nullptr);
		// Clears a field left by a failed case, so the next one still starts afresh.
		FreeBattleField();
	}
}

// A field freed within its own frame step goes once the step has returned, not before.
TEST_F(BattleEndTest, AFieldFreedInItsOwnWorkWaitsForTheWorkToReturn)
{
	host.skyMap = true;
	StartBattle();
	ASSERT_NE(FightField, nullptr);
	// Kept because FinishBattle clears the global while the object lives on. The pointer may be
	// used only until the block below closes.
	TFightField *field = FightField;
	{
		// Marks work on the field as in progress for the length of this block, which delays the
		// actual freeing until the block ends.
		const BattleFieldWork work;
		manage_->FinishBattle();
		EXPECT_EQ(FightField, nullptr);
		// Still whole: its actions and their performances answer.
		EXPECT_NE(field->Actions->Action(1)->Performance(), nullptr);
	}
	EXPECT_EQ(FightField, nullptr);
}

} // namespace
} // namespace orvel
