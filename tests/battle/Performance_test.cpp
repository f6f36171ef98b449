// A round's results played: 50/1 read into effect records and started performances, the
// hit split over the motion's moments, the shares of several hits, the timing and window
// rules, the screen effects, the close-up, the sound names, the number arc and the status
// skill lists.
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "FakeFightManageHost.h"
#include "PresentFakes.h"
#include "support/FixtureSkillMotion.h"
#include "support/FixtureTables.h"
#include "support/NeutralBattleHosts.h"
#include "support/TempDir.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/TEquip.h"
#include "battle/Fivra_BattleGround.h"
#include "battle/Fivra_BattleMotion.h"
#include "battle/Fivra_Light.h"
#include "battle/Fivra_MotionSkill.h"
#include "battle/PerformanceHooks.h"
#include "battle/TAttack_Field.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "battle/TFightManage.h"
#include "battle/TNumber.h"
#include "battle/TZello_Skill.h"
#include "battle/TZello_Skill_Sounds.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "data/TFSkill.h"
#include "data/TableServices.h"
#include "net/BodyReader.h"
#include "platform/Clock.h"
#include "world/CellGrid.h"
#include "world/Facings.h"
#include "world/Kestu_Light_Effects.h"
#include "world/MapHost.h"

namespace orvel {
namespace {

constexpr std::uint16_t kStrike = 10001; // motion 2: three hits at frame 1, 150 ms, 300 ms
constexpr std::uint16_t kEven = 10002; // motion 5: three moments of 33 %
constexpr std::uint16_t kOver = 10003; // motion 6: 60 % and 60 %
constexpr std::uint16_t kAllOnOne = 10004; // motion 7: split mode 0 with three moments
constexpr std::uint16_t kFixedScripted = 10006; // motion 11: a camera-fixed skill
constexpr std::uint16_t kFreeScripted = 13001; // motion 11: a skill that moves the camera
constexpr std::uint16_t kTopHeavy = 10007; // motion 10: 120 % and 10 %

std::vector<test::MotionFileEntry> Motions()
{
	std::vector<test::MotionFileEntry> entries = test::SampleMotionEntries();
	const auto split = [](std::uint16_t no, std::uint8_t mode, std::vector<std::pair<std::int32_t, std::uint8_t>> hits) {
		test::MotionBodySpec b;
		b.motionNo = no;
		b.damageSplitMode = mode;
		b.damageHits = std::move(hits);
		test::MotionFrameSpec f;
		f.wait = 10;
		b.frames = { f };
		return b;
	};
	entries.emplace_back(5, test::MotionBodyBytes(split(5, 2, { { 1, 33 }, { 2, 33 }, { 3, 33 } })));
	entries.emplace_back(6, test::MotionBodyBytes(split(6, 2, { { 1, 60 }, { 2, 60 } })));
	entries.emplace_back(7, test::MotionBodyBytes(split(7, 0, { { 1, 33 }, { 2, 33 }, { 3, 34 } })));
	entries.emplace_back(10, test::MotionBodyBytes(split(10, 2, { { 1, 120 }, { 2, 10 } })));
	// Screen effects: a shake in frames 1..1, a darken in the first millisecond only.
	test::MotionBodySpec fx;
	fx.motionNo = 8;
	test::MotionFrameSpec f;
	f.wait = 10;
	fx.frames = { f, f };
	fx.hits = { { 1, 1, 1 }, { 2, 0, 0 } };
	entries.emplace_back(8, test::MotionBodyBytes(fx));
	// The hit back: one frame in place, one light 10 left of and 20 above the actor.
	test::MotionBodySpec back;
	back.motionNo = 60011;
	back.frames = { f };
	test::MotionEffectSpec flash;
	flash.picNo = 9002;
	flash.path = { { 10, -20 } };
	flash.frameTime = 60;
	flash.endFrame = flash.lastFrame = 2;
	flash.playMode = 3;
	back.effects = { flash };
	back.classSoundNos[2][1] = 10020; // the hit sound of a fighter without a weapon class
	back.classSoundTriggers[1] = 4;
	entries.emplace_back(60011, test::MotionBodyBytes(back));
	// A variant's motion, linked to motion 5.
	test::MotionBodySpec variant = split(9, 2, { { 1, 100 } });
	variant.param3 = 5;
	entries.emplace_back(9, test::MotionBodyBytes(variant));
	// A special reaction with two lights.
	test::MotionBodySpec special;
	special.motionNo = 61054;
	special.frames = { f, f };
	special.effects = { flash, flash };
	entries.emplace_back(61054, test::MotionBodyBytes(special));
	// A scripted camera of one step on the actor.
	test::MotionBodySpec scripted;
	scripted.motionNo = 11;
	scripted.frames = { f, f };
	scripted.cameraMode = 0;
	scripted.camera = { { {}, 0.5, 1000, 0 } };
	entries.emplace_back(11, test::MotionBodyBytes(scripted));
	// Linked to the special reaction; its first light placed on the screen by its own points.
	test::MotionBodySpec toSpecial;
	toSpecial.motionNo = 13;
	toSpecial.param3 = 61054;
	toSpecial.frames = { f };
	test::MotionEffectSpec onScreen = flash;
	onScreen.modeCode = 120;
	toSpecial.effects = { onScreen, flash };
	entries.emplace_back(13, test::MotionBodyBytes(toSpecial));
	// A motion whose first frame lies in its turn range, linked to itself.
	test::MotionBodySpec ranged;
	ranged.motionNo = 14;
	ranged.param3 = 14;
	test::MotionFrameSpec turned = f;
	turned.pose = 8 + 1;
	ranged.frames = { turned };
	ranged.mirrorFrom = ranged.mirrorTo = 1;
	entries.emplace_back(14, test::MotionBodyBytes(ranged));
	// A trail window open from the first frame to the end, over a two-frame motion.
	test::MotionBodySpec trailed;
	trailed.motionNo = 15;
	// Out 120 pixels and back at 0.2 pixels a millisecond: the way home is walked.
	test::MotionFrameSpec away = f;
	away.speed = 0.2;
	away.key.fill({ 120, 0 });
	trailed.frames = { away, away };
	trailed.hits = { { 3, 1, 100000 } };
	entries.emplace_back(15, test::MotionBodyBytes(trailed));
	return entries;
}

rSkillRec MotionSkill(std::uint16_t id, std::uint16_t motion, std::uint8_t kind = 1, std::uint16_t icon = 0)
{
	rSkillRec r;
	r.Id = id;
	r.IconNo = icon;
	r.MotionNo = motion;
	r.Byte29 = kind;
	r.Word27 = 1;
	return r;
}

constexpr std::uint16_t kToSpecial = 10014; // motion 13, linked to the special reaction 61054

constexpr std::uint16_t kRanged = 10015; // motion 14, its first frame in its turn range

constexpr std::uint16_t kTrailed = 10016; // motion 15, an after-image trail all along

constexpr std::uint16_t kShareOfSp = 10017; // costs 10 % of the maximum SP

rSkillRec ShareOfSp()
{
	rSkillRec r = MotionSkill(kShareOfSp, 2);
	r.SpPercent = 10;
	r.SpCost = 7;
	return r;
}

constexpr std::uint16_t kAura = 10010; // a status with motion 60011 (one light)

rSkillRec Aura()
{
	rSkillRec r = MotionSkill(kAura, 2);
	r.Byte104 = 1;
	r.Word102 = 60011;
	return r;
}

constexpr std::uint16_t kCalling = 10032; // calls the partner NPC 12345 into its action
constexpr std::uint16_t kCalledNpc = 12345;

rSkillRec CallingSkill()
{
	rSkillRec r = MotionSkill(kCalling, 2);
	r.Word56 = kCalledNpc;
	return r;
}

constexpr std::uint16_t kCleanse = 10030; // kind 5: takes status 20 away
constexpr std::uint16_t kCurse = 10031; // gives status 20

rSkillRec WithStatus(rSkillRec r, std::uint8_t code)
{
	r.StatusCode = code;
	return r;
}

// Two statuses with a strength (record byte 106): their effect is drawn on the fighter.
constexpr std::uint16_t kWeakAura = 10046, kStrongAura = 10047;
rSkillRec WithStrength(rSkillRec r, std::uint8_t strength)
{
	r.StatusStrength = strength;
	return r;
}

// The local player and the item table a look change reads, for one test.
struct LookWorld {
	LookWorld(TPlayer &P, TFItem &Items)
	{
		Player = &P;
		FItem = &Items;
	}
	~LookWorld()
	{
		Player = nullptr;
		FItem = nullptr;
	}
	LookWorld(const LookWorld &) = delete;
	LookWorld &operator=(const LookWorld &) = delete;
};

// An item table of one record, read from its own folder.
void ReadItems(TFItem &Items, const test::TempDir &Dir, const rItemRec &Item)
{
	test::WriteTable(Dir, TFItem::Spec, std::vector<rItemRec> { Item });
	test::ScopedGameFolder folder(Dir.Path());
	ASSERT_TRUE(Items.ReadFile());
}

class PerformanceTest : public ::testing::Test {
protected:
	PerformanceTest()
	    : scope_(dir_.Path())
	{
		platform::SetClock(&clock);
		SeedWorldRandom(11);
		test::WriteTable(dir_, TFSkill::Spec,
		    std::vector<rSkillRec> { MotionSkill(kStrike, 2), MotionSkill(kEven, 5, 1, 9), MotionSkill(kOver, 6, 1, 8),
		        MotionSkill(kAllOnOne, 7), MotionSkill(kTopHeavy, 10), MotionSkill(25012, 2), MotionSkill(10053, 2), MotionSkill(10009, 8), Aura(),
		        MotionSkill(60001, 2), MotionSkill(10020, 2, 8), MotionSkill(10021, 2, 13), MotionSkill(14052, 2),
		        MotionSkill(14013, 2), MotionSkill(14079, 2), MotionSkill(14080, 7), MotionSkill(14081, 9),
		        MotionSkill(14082, 2), WithStatus(MotionSkill(kCleanse, 2, 5), 20),
		        WithStatus(MotionSkill(kCurse, 2), 20), CallingSkill(), MotionSkill(kFixedScripted, 11),
		        MotionSkill(kFreeScripted, 11), MotionSkill(kToSpecial, 13), MotionSkill(kRanged, 14), MotionSkill(kTrailed, 15), ShareOfSp(),
		        WithStrength(MotionSkill(kWeakAura, 2), 4), WithStrength(MotionSkill(kStrongAura, 2), 6) });
		skills_.ReadFile();
		FSkill = &skills_;
		motions_.LoadSkillMotionBytes(test::SkillMotionFileBytes(Motions()));
		motions_.ParseMotions();
		Fivra_MotionSkill = &motions_;
		manage_ = std::make_unique<TFightManage>(host);
		FightManage = manage_.get();
		field_ = std::make_unique<TFightField>(host.field, 0, false, false, 0);
		FightField = field_.get();
		for (auto &c : field_->Cells.Cells)
			c.Kind = 1;
		Performance().BattleSwitch = [this] { return battleSwitch; };
		InstallSkillPerformance();
	}
	~PerformanceTest() override
	{
		SetPerformanceFactory(nullptr);
		Performance() = {};
		BattleCloseUp() = {};
		field_.reset();
		FightField = nullptr;
		FightManage = nullptr;
		Fivra_MotionSkill = nullptr;
		FSkill = nullptr;
		platform::SetClock(nullptr);
	}
	TFightHum &Place(std::int32_t slot, std::int32_t x, std::int32_t y, std::uint8_t side, std::int32_t hp = 100)
	{
		TFightHum &f = field_->Fighter(slot);
		f.Active = 1;
		f.Id = 1000 + static_cast<std::uint32_t>(slot);
		f.Side = side;
		f.MaxHp = 1000;
		f.Hp = hp;
		f.Kind = 7;
		field_->EnterCell(slot, x, y);
		f.PosX = field_->Cells.At(x, y).CenterX;
		f.PosY = field_->Cells.At(x, y).CenterY;
		return f;
	}
	// A 50/1 body of records: actor cell, skill, count and the outcome bytes.
	struct Rec {
		std::uint8_t ax, ay;
		std::uint16_t skill;
		std::uint8_t count;
		std::string outcome; // from the target cell on
		std::optional<std::uint16_t> length = std::nullopt;
	};
	void Results(const std::vector<Rec> &records)
	{
		std::string b = { '\x32', '\x01' };
		for (const Rec &r : records) {
			const std::uint16_t l = r.length.value_or(static_cast<std::uint16_t>(6 + r.outcome.size()));
			b += static_cast<char>(l & 0xFF);
			b += static_cast<char>(l >> 8);
			b += static_cast<char>(r.ax);
			b += static_cast<char>(r.ay);
			b += static_cast<char>(r.skill & 0xFF);
			b += static_cast<char>(r.skill >> 8);
			b += '\0';
			b += static_cast<char>(r.count);
			b += r.outcome;
		}
		net::BodyReader reader(50, std::string_view(b).substr(1));
		manage_->RevAttackSkill(reader);
	}
	// One hit record on cell (X, Y): result, mode and (code, amount, sub-code) entries.
	static std::string Hit(std::uint8_t x, std::uint8_t y, std::vector<std::tuple<std::uint8_t, std::int32_t, std::uint8_t>> entries,
	    std::uint8_t result = 1, std::optional<std::uint8_t> count = std::nullopt)
	{
		std::string s = { static_cast<char>(x), static_cast<char>(y), static_cast<char>(result), '\0',
			static_cast<char>(count.value_or(static_cast<std::uint8_t>(entries.size()))) };
		for (const auto &[code, amount, sub] : entries) {
			s += static_cast<char>(code);
			for (int k = 0; k < 4; ++k)
				s += static_cast<char>((static_cast<std::uint32_t>(amount) >> (8 * k)) & 0xFF);
			s += static_cast<char>(sub);
		}
		return s;
	}

	platform::FakeClock clock;
	test::FakeFightManageHost host;
	std::uint8_t battleSwitch = 1;
	std::unique_ptr<TFightField> field_;

private:
	test::TempDir dir_;
	test::ScopedGameFolder scope_;
	TFSkill skills_;
	Fivra_TMotionSkill motions_;
	std::unique_ptr<TFightManage> manage_;
};

// ---- The hit split.

TEST_F(PerformanceTest, AHitIsSplitOverTheMotionsHitMoments)
{
	struct Case {
		const char *name;
		std::uint16_t skill;
		std::int32_t amount;
		std::vector<std::int32_t> parts; // moments 1..
		std::vector<std::int32_t> before = {}; // booked earlier in the round
	} cases[] = {
		{ "three of 33 %: the shortfall goes to the last", kEven, 100, { 33, 33, 34 } },
		{ "60 % and 60 %: the surplus comes off the last", kOver, 10, { 6, 4 } },
		{ "split mode 0: all on moment 1", kAllOnOne, 100, { 100, 0, 0 } },
		{ "the surplus comes off what the last moment already holds", kTopHeavy, 10, { 12, 3 }, { 0, 5 } },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		TFightHum &actor = Place(1, 3, 10, 1);
		TFightHum &target = Place(2, 5, 10, 2);
		actor.FirstActor = 1;
		actor.ChosenSkill = c.skill;
		target.ClearHitMoments();
		std::int32_t total = c.amount;
		for (std::size_t i = 0; i < c.before.size(); ++i) {
			target.HitHp[i + 1] = c.before[i];
			total += c.before[i];
		}
		TEffectRecord r;
		r.EntryCount = 2;
		r.EntryCode = { 25, 27 };
		r.EntryHit = { c.amount, 999 }; // code 27 is no HP or SP amount
		target.SplitHitAmounts(r);
		for (std::size_t i = 0; i < c.parts.size(); ++i)
			EXPECT_EQ(target.HitHp[i + 1], c.parts[i]) << "moment " << i + 1;
		EXPECT_EQ(target.HitHpTotal, total);
		EXPECT_EQ(target.BarHpTo, 100 - total);
		EXPECT_EQ(target.TimedHitFlag, 1);
	}
}

TEST_F(PerformanceTest, ThreeHitsShareTheAmountAndTheLastTakesTheRest)
{
	for (std::uint32_t seed : { 1u, 2u, 3u, 4u, 5u }) {
		SCOPED_TRACE(seed);
		SeedWorldRandom(seed);
		TFightHum &actor = Place(1, 3, 10, 1);
		Place(2, 5, 10, 2);
		actor.EffectList.clear();
		actor.AddEffect(kStrike, 1, Hit(5, 10, { { 25, 100, 1 } }));
		ASSERT_EQ(actor.EffectList.size(), 1u);
		std::int32_t total = 0;
		for (int hit = 1; hit <= 3; ++hit) {
			const std::int32_t left = actor.EffectList.empty() ? 0 : actor.EffectList[0].EntryLeft[0];
			actor.ApplyEffectAt(5, 10, 3);
			const std::int32_t share = left - (actor.EffectList.empty() ? 0 : actor.EffectList[0].EntryLeft[0]);
			if (hit < 3) {
				EXPECT_GE(share, 27);
				EXPECT_LE(share, 39);
			}
			total += share;
		}
		EXPECT_EQ(total, 100);
		EXPECT_TRUE(actor.EffectList.empty()); // released after its last hit
	}
}

TEST_F(PerformanceTest, EffectRecordsKeepFiveEntriesAndStepOverTheRest)
{
	TFightHum &actor = Place(1, 3, 10, 1);
	std::vector<std::tuple<std::uint8_t, std::int32_t, std::uint8_t>> seven;
	for (int k = 0; k < 7; ++k)
		seven.push_back({ 25, 10 + k, 101 });
	actor.AddEffect(kStrike, 2, Hit(5, 10, seven) + Hit(6, 10, { { 26, 7, 0 } }));
	ASSERT_EQ(actor.EffectList.size(), 2u);
	EXPECT_EQ(actor.EffectList[0].EntryCount, 5);
	EXPECT_EQ(actor.EffectList[0].EntryAmount[4], 14);
	EXPECT_EQ(actor.EffectList[0].EntrySubCode[0], 1);
	EXPECT_EQ(actor.EffectList[0].EntryFlag[0], 1);
	EXPECT_EQ(actor.EffectList[1].EffectCellX, 6);
	EXPECT_EQ(actor.EffectList[1].EntryAmount[0], 7);
	// A count past the body's end keeps what was read before it.
	actor.EffectList.clear();
	actor.AddEffect(kStrike, 3, Hit(5, 10, { { 25, 1, 1 } }));
	EXPECT_EQ(actor.EffectList.size(), 1u);
}

// ---- 50/1.

TEST_F(PerformanceTest, ResultsStartTheActorsPerformances)
{
	TFightHum &a = Place(1, 3, 10, 1);
	TFightHum &t = Place(2, 5, 10, 2);
	field_->Countdown = 12;
	field_->CommandPhase = 1;
	Results({ { 3, 10, kStrike, 1, Hit(5, 10, { { 25, 30, 1 } }), std::nullopt } });
	EXPECT_EQ(field_->Countdown, -1);
	EXPECT_EQ(field_->ResultsArrived, 1);
	EXPECT_EQ(field_->CommandPhase, 0);
	EXPECT_EQ(a.ChosenSkill, kStrike);
	EXPECT_EQ(a.FirstActor, 1);
	ASSERT_NE(field_->Actions->Action(1)->Performance(), nullptr);
	EXPECT_TRUE(field_->Actions->Action(1)->Performance()->Active());
	// The performance's first reaction pass applied the record: three moments booked.
	EXPECT_EQ(t.HitHp[1] + t.HitHp[2] + t.HitHp[3], 30);
	EXPECT_TRUE(a.EffectList.empty());
}

// The new round clears the skill banner and starts the lights of both motion sets over;
// the action set's lights still know their fighter.
TEST_F(PerformanceTest, TheNewRoundClearsTheBannerAndTheSetsLights)
{
	TFightHum &f = Place(3, 3, 10, 1);
	for (std::size_t set = 0; set < 2; ++set) {
		f.MotionSets[set]->Lights[1]->PicBaseName = "S1001";
		f.MotionSets[set]->Lights[1]->PathCount = 4;
	}
	f.BannerName = "Ln7";
	field_->BannerOn = 1;
	ASSERT_TRUE(field_->NewRound());
	EXPECT_EQ(field_->BannerOn, 0);
	EXPECT_TRUE(f.BannerName.empty());
	for (std::size_t set = 0; set < 2; ++set) {
		EXPECT_TRUE(f.MotionSets[set]->Lights[1]->PicBaseName.empty()) << set;
		EXPECT_EQ(f.MotionSets[set]->Lights[1]->PathCount, 0) << set;
	}
	EXPECT_EQ(f.MotionSets[0]->Lights[1]->OwnerSlot, 3);
}

// The new round lifts the dead pose of a fighter that has revivals left (attribute 25, its
// HP, above 0), so a revived fighter that falls again lies as fallen and can be revived; a
// fighter still down keeps it.
TEST_F(PerformanceTest, TheNewRoundLiftsTheDeadPoseOfARevivedFighter)
{
	TFightHum &revived = Place(3, 3, 10, 1, 50);
	TFightHum &down = Place(4, 5, 10, 1, 0);
	revived.DeadPose = down.DeadPose = 1;
	ASSERT_TRUE(field_->NewRound());
	EXPECT_EQ(revived.DeadPose, 0);
	EXPECT_EQ(down.DeadPose, 1);
}

// On the arena maps a fighter that may be revived only a few times and has none left (HP 0)
// shows the splinter picture on its cell, frames 0 to 6 once; one with revivals left, one
// lying for good or one on another map shows none.
TEST_F(PerformanceTest, TheSplinterOfAFighterWithoutRevivalsLeft)
{
	for (int frame = 0; frame <= 6; ++frame)
		host.field.pics["splinter0" + std::to_string(frame)] = 40 + frame;
	struct Case {
		std::int32_t map, hp;
		std::uint8_t deadPose;
		bool drawn;
	} const cases[] = { { 59003, 0, 0, true }, { 59004, 0, 0, true }, { 59003, 50, 0, false }, { 59003, 0, 1, false },
		{ 59001, 0, 0, false } };
	for (const Case &c : cases) {
		TFightHum &f = Place(3, 6, 12, 1, c.hp);
		f.ReviveLimited = 1;
		f.DeadPose = c.deadPose;
		f.SplinterFrame = 0;
		field_->BattleMap = c.map;
		host.field.drawn.clear();
		f.DrawSplinter();
		ASSERT_EQ(host.field.drawn.size(), c.drawn ? 1u : 0u) << c.map << " " << c.hp << " " << int(c.deadPose);
		if (!c.drawn) continue;
		const ScreenPoint p = CellToScreen(6, 12);
		EXPECT_EQ(host.field.drawn[0].pic, 40);
		EXPECT_EQ(host.field.drawn[0].x, p.X - field_->ScrollX);
		EXPECT_EQ(host.field.drawn[0].y, p.Y - field_->ScrollY - 10);
		for (int n = 0; n < 8; ++n)
			f.DrawSplinter();
		EXPECT_EQ(f.SplinterFrame, 6);
		EXPECT_EQ(host.field.drawn.back().pic, 46);
	}
}

// A performance starts its actor's action lights over, keeping the pictures they name, as
// the round's reset does without the names.
TEST_F(PerformanceTest, APerformanceStartsItsActorsLightsOverKeepingTheirPictures)
{
	TFightHum &a = Place(1, 3, 10, 1);
	Place(2, 5, 10, 2);
	a.FirstActor = 1;
	Fivra_TLight &kept = *a.MotionSets[0]->Lights[10];
	kept.PicBaseName = "S1001";
	kept.PathCount = 4;
	kept.State = 1;
	TZello_Skill p(*field_->Actions, 1, kStrike, 2);
	ASSERT_TRUE(p.Active());
	const Fivra_TLight &light = *a.MotionSets[0]->Lights[10];
	EXPECT_EQ(light.PicBaseName, "S1001");
	EXPECT_EQ(light.PathCount, 0);
	EXPECT_EQ(light.State, 0);
	EXPECT_EQ(light.OwnerSlot, 1);
}

// The stage holder's frame puts the fighters standing by into their idle pose, or a fighter
// whose reaction passed its second strike into action 0; the field its actions belong to
// takes the screen effects and the end, whatever the global field is.
TEST_F(PerformanceTest, TheStageHoldersFrameIdlesTheOthersOnItsOwnField)
{
	Place(1, 3, 10, 1).FirstActor = 1;
	Place(2, 5, 10, 2);
	TFightHum &idle = Place(3, 7, 12, 2);
	TFightHum &passed = Place(4, 7, 8, 1);
	passed.MotionSets[1]->Motion.StrikeReached2 = 1;
	const auto expected = [](TFightHum &f, bool actionZero) {
		f.Motion = 43;
		f.ActionCode = 40;
		actionZero ? f.SetMotion(0) : f.SetIdlePose();
		const std::uint8_t motion = f.Motion;
		f.Motion = 43;
		f.ActionCode = 40;
		return motion;
	};
	const std::uint8_t idlePose = expected(idle, false), standing = expected(passed, true);
	ASSERT_NE(idlePose, standing);
	TZello_Skill p(*field_->Actions, 1, 10009, 2);
	ASSERT_TRUE(p.Active());
	FightField = nullptr;
	p.Update();
	EXPECT_EQ(idle.Motion, idlePose);
	EXPECT_EQ(passed.Motion, standing);
	p.StepScreenEffects(1);
	EXPECT_EQ(field_->ShakeOn, 1);
	EXPECT_EQ(field_->DarkenOn, 1);
	field_->BannerOn = 1;
	const int shown = host.field.minimapShows;
	p.Finish();
	EXPECT_EQ(field_->BannerOn, 0);
	EXPECT_EQ(host.field.minimapShows, shown + 1);
	EXPECT_TRUE(p.Done());
	FightField = field_.get();
}

// Past its first phase the stage holder's performance has the field put every idle fighter
// of sides 1, 2 and 4 back on its cell, its pose kept; an acting or reacting fighter, another
// side, or a performance still in its first phase leaves them where they are.
TEST_F(PerformanceTest, PastItsFirstPhaseTheStageKeepsTheIdleFightersOnTheirCells)
{
	struct Case {
		std::uint8_t phase, side, actionBusy, beingHit;
		bool placed;
	};
	for (const Case c : { Case { 2, 2, 0, 0, true }, Case { 3, 4, 0, 0, true }, Case { 1, 2, 0, 0, false },
	         Case { 2, 3, 0, 0, false }, Case { 2, 1, 1, 0, false }, Case { 2, 2, 0, 1, false } }) {
		field_->Actions->Clear(1);
		TFightHum &a = Place(1, 3, 10, 1);
		Place(2, 5, 10, 2);
		Results({ { 3, 10, kStrike, 1, Hit(5, 10, { { 25, 30, 1 } }), std::nullopt } });
		ASSERT_NE(field_->Actions->Action(1)->Performance(), nullptr);
		static_cast<TZello_Skill *>(field_->Actions->Action(1)->Performance())->PhaseNo = c.phase;
		a.FirstActor = 1;
		a.ActionBusy = 1;
		TFightHum &f = Place(3, 7, 12, c.side);
		f.ActionBusy = c.actionBusy;
		f.BeingHit = c.beingHit;
		f.PosX += 33;
		f.PosY -= 21;
		f.Motion = 43;
		field_->KeepIdleFightersOnCells();
		const rFightCell &cell = field_->Cells.At(7, 12);
		EXPECT_EQ(f.PosX == cell.CenterX && f.PosY == cell.CenterY, c.placed) << int(c.phase) << " side " << int(c.side);
		EXPECT_EQ(f.Motion, 43);
		f.Active = 0;
		f.ActionBusy = f.BeingHit = 0;
	}
}

TEST_F(PerformanceTest, ResultRecordsThatChangeNothingOrNoAction)
{
	struct Case {
		const char *name;
		Rec rec;
		std::int32_t actorHp;
		bool started;
		std::uint16_t chosen;
	} cases[] = {
		{ "L = 6: no outcome, no target", { 3, 10, kStrike, 0, "", 6 }, 100, true, kStrike },
		{ "an empty actor cell changes nothing", { 9, 9, kStrike, 1, Hit(5, 10, { { 25, 5, 1 } }), std::nullopt }, 100, false, 0 },
		{ "an actor with HP 0 keeps its outcome but does not act", { 3, 10, kStrike, 1, Hit(5, 10, { { 25, 5, 1 } }), std::nullopt }, 0, false,
		    kStrike },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		TFightHum &a = Place(1, 3, 10, 1, c.actorHp);
		Place(2, 5, 10, 2);
		a.ChosenSkill = 0;
		a.EffectList.clear();
		field_->Actions->Clear(1);
		Results({ c.rec });
		EXPECT_EQ(field_->Actions->Action(1)->Performance() != nullptr, c.started);
		EXPECT_EQ(a.ChosenSkill, c.chosen);
		if (c.actorHp == 0) {
			EXPECT_EQ(a.EffectList.size(), 1u);
		}
		if (c.rec.ax == 9) {
			EXPECT_EQ(a.FirstActor, 0);
		}
	}
}

TEST_F(PerformanceTest, ASkillCallsOnlyAPartnerThatCanAct)
{
	struct Case {
		const char *name;
		std::uint8_t kind;
		std::uint8_t waits;
		std::uint8_t status1;
		bool called;
	} cases[] = {
		{ "the actor's partner", 4, 0, 0, true },
		{ "its pet", 24, 0, 0, true },
		{ "a guard of that NPC is no partner", 7, 0, 0, false },
		{ "a partner waiting for the next turn", 4, 1, 0, false },
		{ "a partner that cannot act", 4, 0, 5, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		TFightHum &a = Place(1, 3, 10, 1);
		a.Kind = 1;
		TFightHum &w = Place(3, 3, 12, 1);
		w.Id = kCalledNpc;
		w.OwnerId = a.Id;
		w.Kind = c.kind;
		w.WaitsNextTurn = c.waits;
		w.Statuses[1].Code = c.status1;
		Place(2, 5, 10, 2);
		field_->CalledPartnerId = 0;
		field_->CalledPartnerSlot = 0;
		Results({ { 3, 10, kCalling, 0, Hit(5, 10, {}).substr(0, 2), std::nullopt } });
		EXPECT_EQ(field_->CalledPartnerId, c.called ? kCalledNpc : 0);
		EXPECT_EQ(field_->CalledPartnerSlot, c.called ? 3 : 0);
	}
}

TEST_F(PerformanceTest, AResultCutShortIsNotedOnTheDebugList)
{
	struct Lines final : test::NeutralFightEventsHost {
		void DebugLine(std::string_view Text) override { lines.emplace_back(Text); }
		std::vector<std::string> lines;
	} events;
	const std::string strike = { static_cast<char>(kStrike & 0xFF), static_cast<char>(kStrike >> 8) };
	const std::string hit = Hit(5, 10, { { 25, 60, 1 } });
	struct Case {
		const char *name;
		std::string body;
		const char *line;
		std::size_t effectsKept;
	};
	const Case cases[] = {
		// A whole record of L = 6, then one that ends inside its actor cell.
		{ "a record cut inside its actor cell",
		    std::string { '\x01', '\x06', '\0', '\x03', '\x0a' } + strike + std::string { '\0', '\0', '\x06', '\0', '\x03' },
		    "Error: FightManage.RevAttackSkill", 0 },
		// Two effect records announced and one sent: the one read stays.
		{ "an effect record missing from its record",
		    std::string { '\x01', static_cast<char>(6 + hit.size()), '\0', '\x03', '\x0a' } + strike + std::string { '\0', '\x02' } + hit,
		    "Error: FightHum.AddEffect", 1 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		TFightHum &a = Place(1, 3, 10, 1);
		a.EffectList.clear();
		a.Hp = 0; // no action starts, so the effect records read stay to be counted
		Place(2, 5, 10, 2);
		events.lines.clear();
		FightManage->SetEventsHost(&events);
		net::BodyReader reader(50, c.body);
		FightManage->RevAttackSkill(reader);
		FightManage->SetEventsHost(nullptr);
		EXPECT_EQ(events.lines, std::vector<std::string> { c.line });
		EXPECT_EQ(a.EffectList.size(), c.effectsKept);
	}
}

// Each fighter's hit numbers come before its own floating numbers, fighter by fighter.
TEST_F(PerformanceTest, NumbersAreDrawnFighterByFighterHitsFirst)
{
	std::vector<std::string> order;
	struct Floating final : NumberPainter {
		explicit Floating(std::vector<std::string> &Order)
		    : order(Order)
		{
		}
		void DrawNumber(std::int32_t, std::int32_t, std::int32_t Value, std::uint8_t, std::uint8_t) override
		{
			order.push_back("float " + std::to_string(Value));
		}
		void DrawNumberText(std::int32_t, std::int32_t, std::int32_t Value, std::string_view, std::uint8_t) override
		{
			order.push_back("float " + std::to_string(Value));
		}
		void DrawBigWord(std::int32_t, std::int32_t, std::string_view, std::uint8_t, float) override { }
		std::vector<std::string> &order;
	} painter(order);
	Performance().DrawHitNumber = [&](std::int32_t, std::int32_t, std::int32_t Value, std::string_view, std::uint8_t,
	                                  std::uint16_t) { order.push_back("hit " + std::to_string(Value)); };
	for (const std::int32_t slot : { 1, 2 }) {
		TFightHum &f = Place(slot, 3 + 2 * slot, 10, 1);
		f.HitHp[1] = 10 * slot;
		f.HitHpStep[1] = 20;
		f.HitApplied[1] = 1;
		f.HitState[1] = 1;
		auto n = std::make_unique<TNumber>(painter);
		n->Start(std::to_string(100 * slot), 3, 0, 0.24, {}, {}, {});
		AddNumber(f.NumberList, std::move(n), 0);
	}
	field_->DrawFighterNumbers();
	EXPECT_EQ(order, (std::vector<std::string> { "hit 10", "float 100", "hit 20", "float 200" }));
}

TEST_F(PerformanceTest, ASingleHitMotionShowsOneNumberForAllItsParts)
{
	struct Drawn {
		std::int32_t value;
		std::uint8_t style;
		std::uint16_t scale;
	};
	std::vector<Drawn> drawn;
	Performance().DrawHitNumber = [&](std::int32_t, std::int32_t, std::int32_t Value, std::string_view, std::uint8_t Style,
	                                  std::uint16_t Scale) { drawn.push_back({ Value, Style, Scale }); };
	struct Case {
		const char *name;
		std::uint8_t mark; // 0 arc, 1 straight rise
		std::int32_t frame; // the step of an arc, the rise of a straight number
		std::uint16_t scale;
	} cases[] = {
		{ "an arc early in its flight is drawn whole", 0, 20, 100 },
		{ "a straight rise is drawn small from its first shown frame", 1, 21, 70 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		drawn.clear();
		TFightHum &f = Place(2, 5, 10, 2);
		f.ClearHitMoments();
		f.HitMotionIndex = Fivra_MotionSkill->MotionIndex(7); // split mode 0
		f.HitFlags[0] = 1;
		f.HitHp = { 0, 40, 50, 60 };
		f.HitApplied[1] = f.HitState[1] = 1;
		f.HitHpMark[1] = f.HitSpMark[1] = c.mark;
		(c.mark == 0 ? f.HitHpStep : f.HitHpRise)[1] = c.frame - (c.mark == 0 ? 4 : 3);
		f.DrawActionNumbers();
		f.DrawActionNumbers();
		ASSERT_EQ(drawn.size(), 2u);
		for (const Drawn &d : drawn) {
			EXPECT_EQ(d.value, 150); // the later parts join hit 1 once
			EXPECT_EQ(d.style, 2);
		}
		EXPECT_EQ(drawn[1].scale, c.scale);
		EXPECT_EQ(f.HitState[2], 1); // due: the parts stay, shown within hit 1
		EXPECT_EQ(f.HitHp[3], 60);
	}
}

TEST_F(PerformanceTest, TheFirstActorMarkAndTheSkillsThatTakeIt)
{
	struct Case {
		const char *name;
		std::uint16_t second;
		std::uint8_t first, other;
	} cases[] = {
		{ "an ordinary skill leaves the mark", kStrike, 1, 0 },
		{ "25012 moves the mark", 25012, 0, 1 },
		{ "10053 moves the mark", 10053, 0, 1 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		TFightHum &a = Place(1, 3, 10, 1);
		TFightHum &b = Place(3, 3, 12, 1);
		Place(2, 5, 10, 2);
		for (std::int32_t s = 1; s < FieldSlots; ++s)
			field_->Fighter(s).FirstActor = 0;
		Results({ { 3, 10, kStrike, 0, Hit(5, 10, {}).substr(0, 2), std::nullopt },
		    { 3, 12, c.second, 0, Hit(5, 10, {}).substr(0, 2), std::nullopt } });
		EXPECT_EQ(a.FirstActor, c.first);
		EXPECT_EQ(b.FirstActor, c.other);
	}
}

// ---- Timing, windows and screen effects.

TEST_F(PerformanceTest, FrameOrTimeAndTheWindowRule)
{
	Place(1, 3, 10, 1);
	Place(2, 5, 10, 2);
	field_->Fighter(1).FirstActor = 1;
	TZello_Skill p(*field_->Actions, 1, kStrike, 2);
	ASSERT_TRUE(p.Active());
	struct Case {
		std::int32_t value, frame, elapsed;
		bool reached;
	} cases[] = {
		{ 0, 0, 0, true }, { -5, 0, 0, true }, { 100, 99, 5000, false }, { 100, 100, 0, true },
		{ 101, 100, 100, false }, { 101, 0, 101, true },
	};
	const double start = p.StartTime;
	for (const Case &c : cases) {
		SCOPED_TRACE(c.value);
		p.StartTime = start - c.elapsed;
		EXPECT_EQ(p.IsFrameOrTimeReached(c.frame, c.value), c.reached);
	}
	// Motion 2's windows (sub-steps 1..3: frame 1 to 0 ms, 150 ms to 0, 300 to 0).
	EXPECT_FALSE(p.IsInWindow(0, 1));
	EXPECT_FALSE(p.IsInWindow(4, 1)); // no entry for the sub-step
}

TEST_F(PerformanceTest, AShakeEndsAtZeroAndADarkenOfOneFrameReturnsToFull)
{
	Place(1, 3, 10, 1);
	Place(2, 5, 10, 2);
	field_->Fighter(1).FirstActor = 1;
	TZello_Skill p(*field_->Actions, 1, 10009, 2);
	ASSERT_TRUE(p.Active());
	p.StepScreenEffects(1); // inside both windows (the darken's first ms)
	EXPECT_EQ(field_->ShakeOn, 1);
	EXPECT_LT(field_->Brightness, 255);
	EXPECT_EQ(field_->DarkenOn, 1);
	clock.Advance(500);
	p.StepScreenEffects(2);
	EXPECT_EQ(field_->ShakeOn, 0);
	EXPECT_EQ(field_->ShakeOffset[0], 0);
	EXPECT_EQ(field_->ShakeOffset[1], 0);
	for (int frame = 0; frame < 40 && field_->DarkenOn != 0; ++frame)
		p.StepScreenEffects(2);
	EXPECT_EQ(field_->Brightness, 255);
	EXPECT_EQ(field_->DarkenOn, 0);
}

TEST_F(PerformanceTest, ADarkenHeldInItsWindowStopsAtItsFloor)
{
	Place(1, 3, 10, 1);
	Place(2, 5, 10, 2);
	field_->Fighter(1).FirstActor = 1;
	TZello_Skill p(*field_->Actions, 1, 10009, 2);
	ASSERT_TRUE(p.Active());
	// The clock stands still: every frame is inside the darken's window.
	for (int frame = 0; frame < 40; ++frame)
		p.StepScreenEffects(1);
	EXPECT_EQ(field_->Brightness, 140);
	EXPECT_EQ(field_->DarkenOn, 1);
}

TEST_F(PerformanceTest, TheCloseUpShrinksTheViewToSixHundredByFourHundredFifty)
{
	battleSwitch = 0;
	Place(1, 3, 10, 1);
	Place(2, 5, 10, 2);
	field_->Fighter(1).FirstActor = 1;
	TZello_Skill p(*field_->Actions, 1, kStrike, 2);
	ASSERT_GT(p.ApproachDistance, 0);
	ASSERT_TRUE(p.UpdateZoom(0, 0)); // standing at the target
	EXPECT_FLOAT_EQ(BattleCloseUp().Zoom, 1);
	p.ApplyZoom();
	const TRect r = BattleCloseUp().Rect;
	EXPECT_EQ(r.Right - r.Left, 600);
	EXPECT_EQ(r.Bottom - r.Top, 450);
	EXPECT_TRUE(BattleCloseUp().Zoomed);
	// Further off than at the start: no zoom, the view stays the screen.
	ASSERT_TRUE(p.UpdateZoom(-2 * p.ApproachDistance, 0));
	EXPECT_FLOAT_EQ(BattleCloseUp().Zoom, 0);
	p.ApplyZoom();
	EXPECT_EQ(BattleCloseUp().Rect, (TRect { 0, 0, 800, 600 }));
	EXPECT_FALSE(p.UpdateZoom(p.ApproachDistance, 0));
	EXPECT_EQ(BattleCloseUp().Rect, (TRect { 0, 0, 800, 600 }));
	EXPECT_FALSE(BattleCloseUp().Zoomed);
}

// A camera step points at the actor, the target or one of the actor's ten lights, each
// raised by its cell's lift; a kind past 12 leaves the camera where it is.
TEST_F(PerformanceTest, CameraStepsFocusTheActorTheTargetOrAnActorsLight)
{
	TFightHum &a = Place(1, 3, 10, 1);
	TFightHum &t = Place(2, 5, 10, 2);
	a.FirstActor = 1;
	TZello_Skill p(*field_->Actions, 1, kStrike, 2);
	a.MotionSets[0]->Lights[1]->Pos = { 11, 21 };
	a.MotionSets[0]->Lights[10]->Pos = { 12, 22 };
	const std::int32_t lift = a.CellLift();
	struct Case {
		std::uint8_t kind;
		std::optional<ScreenPoint> focus;
	};
	for (const Case c : { Case { 0, ScreenPoint { a.PosX, a.PosY + lift } }, Case { 1, ScreenPoint { a.PosX, a.PosY + lift } },
	         Case { 2, ScreenPoint { t.PosX, t.PosY + t.CellLift() } }, Case { 3, ScreenPoint { 11, 21 + lift } },
	         Case { 12, ScreenPoint { 12, 22 + lift } }, Case { 13, std::nullopt } }) {
		const std::optional<ScreenPoint> got = p.CameraFocusPoint(a, c.kind);
		ASSERT_EQ(got.has_value(), c.focus.has_value()) << int(c.kind);
		if (got) {
			EXPECT_EQ(*got, *c.focus) << int(c.kind);
		}
	}
}

// A scripted camera step points the camera at the actor, except for the camera-fixed skills
// in a map battle, where the camera stays as on the way home.
TEST_F(PerformanceTest, AMapBattleKeepsTheCameraOfTheFixedSkillsAtItsScriptedSteps)
{
	host.field.hasGround = true;
	struct Case {
		std::uint16_t skill;
		std::uint8_t mapBattle;
		bool moves;
	} const cases[] = { { kFixedScripted, 1, false }, { kFixedScripted, 0, true }, { kFreeScripted, 1, true } };
	for (const Case &c : cases) {
		TFightHum &a = Place(1, 3, 10, 1);
		Place(2, 5, 10, 2);
		a.FirstActor = 1;
		field_->SideView = c.mapBattle;
		field_->FocusSlot = 0;
		TZello_Skill p(*field_->Actions, 1, c.skill, 2);
		ASSERT_TRUE(p.Active());
		clock.Advance(20);
		p.Update();
		EXPECT_EQ(field_->FocusSlot == 1, c.moves) << c.skill << " " << int(c.mapBattle);
	}
}

// Until its turn in the order has come, an NPC fighter with timed sounds takes its NPC
// model as its body type (its voice prefix and hit-sound class follow it); a player keeps
// its own, and a motion without timed sounds changes nothing.
TEST_F(PerformanceTest, AnNpcBeforeItsTurnSoundsWithItsModelsBodyType)
{
	rNpcRec npc;
	npc.Id = 10003;
	npc.Name = "Slime";
	npc.Model = 3;
	test::TempDir dir;
	test::WriteTable(dir, TFNpc::Spec, std::vector<rNpcRec> { npc });
	test::ScopedGameFolder folder(dir.Path());
	TFNpc npcs;
	ASSERT_TRUE(npcs.ReadFile());
	FNpc = &npcs;
	struct Case {
		std::uint8_t kind;
		std::uint16_t cue;
		std::uint8_t bodyType;
	};
	for (const Case c : { Case { 7, 10005, 3 }, Case { 4, 40005, 3 }, Case { 2, 10005, 1 }, Case { 7, 0, 1 } }) {
		TFightHum &f = Place(2, 5, 10, 2);
		f.Id = 10003;
		f.Kind = c.kind;
		f.BodyType = 1;
		TSkillMotionRec rec;
		rec.SoundCueCount = 1;
		rec.SoundCues.resize(2);
		rec.SoundCues[1].SoundCode = c.cue;
		SoundSetup with;
		with.Phase = SoundPhase::Reaction;
		SetupActionSounds(f.MotionSets[1]->Sound, f, rec, with);
		EXPECT_EQ(f.BodyType, c.bodyType) << int(c.kind) << " " << c.cue;
	}
	FNpc = nullptr;
}

// A strike on a fighter in the rebound status: at the strike the actor plays motion 60011
// in place with its lights around it, loses the rebound amount as its first hit, and the
// hit back ends with the performance.
TEST_F(PerformanceTest, AReboundStatusHitsTheActorBackWithItsMotion)
{
	TFightHum &a = Place(1, 3, 10, 1);
	TFightHum &t = Place(2, 5, 10, 2);
	a.FirstActor = 1;
	a.ReboundA = 1;
	a.ReboundValue = 25;
	t.Statuses[0].Code = 103;
	field_->ScrollX = 5;
	field_->ScrollY = 7;
	struct Files {
		Files() { BattleFiles() = BattleFileIndex({ "SEB0020.WAV" }, {}, false); }
		~Files() { BattleFiles() = BattleFileIndex {}; }
	} files;
	TZello_Skill p(*field_->Actions, 1, kStrike, 2);
	ASSERT_FALSE(p.Done());
	for (int frame = 0; frame < 100 && a.ReboundPlaying == 0; ++frame) {
		clock.Advance(20);
		p.Update();
	}
	ASSERT_EQ(a.ReboundPlaying, 1);
	EXPECT_EQ(a.ReboundA, 0);
	EXPECT_EQ(a.Hp, 75);
	EXPECT_EQ(a.HitHp[1], 25);
	EXPECT_EQ(p.StrikeDone, 1);
	ASSERT_NE(p.ActorRecord(), nullptr);
	EXPECT_EQ(p.ActorRecord()->MotionNo, 60011);
	const Fivra_TLight &light = *a.MotionSets[0]->Lights[1];
	EXPECT_EQ(light.PathCount, 1);
	EXPECT_EQ(light.Path[1], (MotionPoint { a.PosX - 10 + 5, a.PosY - 20 + 7 }));
	// The blow comes back with the target's hit sound.
	EXPECT_EQ(a.MotionSets[0]->Sound.ExtraCues[1].Name, "Sound\\SEB0020.WAV");
	EXPECT_EQ(a.MotionSets[0]->Sound.ExtraCues[1].Trigger, 4);
	// Its codes are the record's own, turned about on side 1: pose 0 shows as 1.
	EXPECT_EQ(a.MotionSets[0]->Motion.FramePoses[1], 1);
	for (int frame = 0; frame < 400 && !p.Done(); ++frame) {
		clock.Advance(20);
		p.Update();
	}
	EXPECT_TRUE(p.Done());
	EXPECT_EQ(a.ReboundPlaying, 0);
	EXPECT_EQ(a.Hp, 75);
}

// Players in a guard motion show the guard item in the hand and partners only the guard
// light; the item goes once the fighter leaves the guard motion.
TEST_F(PerformanceTest, TheGuardLookOfPlayersAndPartners)
{
	struct Case {
		std::uint8_t kind, motion, pose;
		std::uint16_t item;
		bool light;
	};
	for (const Case c : { Case { 1, 40, 4, 34031, true }, Case { 2, 43, 7, 34031, true }, Case { 4, 41, 5, 0, true },
	         Case { 24, 42, 6, 0, true }, Case { 7, 41, 5, 0, false }, Case { 1, 44, 5, 0, false }, Case { 1, 41, 8, 0, false } }) {
		TFightHum f(3);
		f.Kind = c.kind;
		f.Motion = c.motion;
		f.PoseOverride = c.pose;
		StepGuardLook(f);
		EXPECT_EQ(f.LookSlotAt(3).ItemId, c.item) << int(c.kind) << " " << int(c.motion);
		EXPECT_EQ(f.ActionLight->Code == "S10080", c.light) << int(c.kind) << " " << int(c.motion);
		if (c.light) {
			// The whole light plays: all 15 frames from the first, 10 ms each.
			EXPECT_EQ(f.ActionLight->CurrentFrame, 1);
			EXPECT_EQ(f.ActionLight->FrameCount, 15);
			EXPECT_EQ(f.ActionLight->Interval, 10);
		}
	}
	TFightHum f(3);
	f.Kind = 1;
	f.Motion = 41;
	f.PoseOverride = 5;
	StepGuardLook(f);
	f.Motion = 8;
	StepGuardLook(f);
	EXPECT_EQ(f.LookSlotAt(3).ItemId, 0);
	f.LookSlotAt(3).ItemId = 20001; // a weapon in the hand stays
	f.Motion = 41;
	StepGuardLook(f);
	EXPECT_EQ(f.LookSlotAt(3).ItemId, 20001);
}

// A status whose skill carries a motion prepares its set once, then advances it; while
// the fighter acts it waits; a status without the motion flag has none; slots 2 and 3
// share one set.
TEST_F(PerformanceTest, StatusMotionsArePreparedOnceAndWaitWhileTheFighterActs)
{
	TFightHum &f = Place(1, 3, 10, 1);
	f.Statuses[0] = { 5, kAura, 0 };
	f.Statuses[1] = { 6, kStrike, 0 };
	f.StepStatusMotions();
	EXPECT_EQ(f.Statuses[0].Extra, 1);
	EXPECT_EQ(f.Statuses[1].Extra, 0);
	const Fivra_TLight &light = *f.MotionSets[2]->Lights[1];
	EXPECT_EQ(light.PicBaseName, MakeEffectPicName(9002, 0));
	EXPECT_EQ(light.Path[1], (MotionPoint { f.PosX - 10, f.PosY - 20 }));
	EXPECT_TRUE(f.MotionSets[3]->Lights[1]->PicBaseName.empty());
	const std::int32_t home = f.PosX;
	f.ActionBusy = 1;
	f.PosX = 999;
	clock.Advance(500);
	f.StepStatusMotions();
	EXPECT_EQ(f.PosX, 999);
	f.ActionBusy = 0;
	f.StepStatusMotions(); // the fighter follows its status motion, standing on its cell
	EXPECT_EQ(f.PosX, home);
	EXPECT_EQ(f.Statuses[0].Extra, 1);
	f.Statuses[3] = { 7, kAura, 0 };
	f.StepStatusMotions();
	EXPECT_EQ(f.Statuses[3].Extra, 1);
	EXPECT_EQ(f.MotionSets[4]->Lights[1]->PicBaseName, MakeEffectPicName(9002, 0));
}

TEST_F(PerformanceTest, StatusLightsStandOnTheFightersRaisedCell)
{
	test::PresentScope scope;
	for (int frame = 1; frame <= 9; ++frame)
		scope.pics.Add(MakeEffectPicName(9002, 0) + "0" + std::to_string(frame), 20, 10);
	std::vector<std::int32_t> ys; // the light's drawn top on a flat and a raised cell
	for (const std::int8_t height : { 0, 1 }) {
		SCOPED_TRACE(height);
		field_->Cells.At(3, 10).Height = height;
		TFightHum &f = Place(1, 3, 10, 1);
		f.Statuses[0] = { 5, kAura, 0 };
		scope.pics.draws.clear();
		for (int frame = 0; frame < 50 && scope.pics.draws.empty(); ++frame) {
			clock.Advance(20);
			f.StepStatusMotions();
			f.DrawStatusMotions();
		}
		ASSERT_FALSE(scope.pics.draws.empty());
		const std::string &d = scope.pics.draws.back();
		ys.push_back(std::stoi(d.substr(d.find(',') + 1)));
	}
	EXPECT_EQ(ys[1], ys[0] - 50);
}

// A skill's lights drawn over the fighters rise with the actor's cell as its figure does.
TEST_F(PerformanceTest, AnActionsLightsRiseWithTheActorsCell)
{
	test::PresentScope scope;
	for (int frame = 1; frame <= 9; ++frame)
		scope.pics.Add(MakeEffectPicName(9002, 0) + "0" + std::to_string(frame), 20, 10);
	std::vector<std::int32_t> ys; // the second light's drawn top on a flat and a raised cell
	for (const std::int8_t height : { 0, 1 }) {
		SCOPED_TRACE(height);
		field_->Actions->Clear(1);
		field_->Cells.At(3, 10).Height = height;
		Place(1, 3, 10, 1);
		Place(2, 5, 10, 2);
		Results({ { 3, 10, kToSpecial, 1, Hit(5, 10, { { 25, 30, 1 } }), std::nullopt } });
		SkillPerformance *p = field_->Actions->Action(1)->Performance();
		ASSERT_NE(p, nullptr);
		scope.pics.draws.clear();
		for (int frame = 0; frame < 50 && scope.pics.draws.empty(); ++frame) {
			clock.Advance(20);
			p->Update();
			field_->DrawActionLightsAbove();
		}
		ASSERT_FALSE(scope.pics.draws.empty());
		const std::string &d = scope.pics.draws.front();
		ys.push_back(std::stoi(d.substr(d.find(',') + 1)));
	}
	EXPECT_EQ(ys[1], ys[0] - 50);
}

// The 60001 group counts the actor's frames by 20 while its motion plays; other skills
// keep the count at 0.
TEST_F(PerformanceTest, TheSequenceCounterOfThe60001Group)
{
	for (const std::uint16_t skill : { std::uint16_t { 60001 }, kStrike }) {
		TFightHum &a = Place(1, 3, 10, 1);
		Place(2, 5, 10, 2);
		a.SequenceCounter = 0;
		TZello_Skill p(*field_->Actions, 1, skill, 2);
		for (int frame = 0; frame < 3; ++frame) {
			clock.Advance(20);
			p.Update();
		}
		EXPECT_EQ(a.SequenceCounter, skill == 60001 ? 60 : 0) << skill;
	}
}

TEST_F(PerformanceTest, TheDefaultOptionRecordsNoApproachDistance)
{
	Place(1, 3, 10, 1);
	Place(2, 5, 10, 2);
	field_->Fighter(1).FirstActor = 1;
	TZello_Skill p(*field_->Actions, 1, kStrike, 2);
	EXPECT_EQ(p.ApproachDistance, 0);
}

// A fighter on its motion's path stands on it while the path runs along the ground and
// is in the air above the ground point otherwise; from the first key point on it takes
// the frame's codes and walking speed, the last frame's once the motion has run past its end.
TEST(PerformanceMotionPath, TheFighterStandsOrFliesAndTakesTheFramesCodes)
{
	struct Case {
		std::int32_t groundY;
		std::uint8_t phase, keysDone, finished;
		std::int32_t frame;
		std::int32_t posY, airHeight;
		std::uint8_t inAir, motion, pose;
		double speed; // 0: the fighter's own
	};
	for (const Case c : { Case { 300, 0, 0, 0, 1, 300, 0, 0, 8, 255, 0 }, Case { 260, 0, 0, 0, 1, 300, 40, 1, 8, 255, 0 },
	         Case { 300, 1, 0, 0, 1, 300, 0, 0, 0x21, 4, 0.3 }, Case { 260, 1, 0, 0, 2, 300, 40, 1, 0x53, 5, 0.4 },
	         Case { 300, 1, 1, 1, 3, 300, 0, 0, 0x53, 5, 0.4 } }) {
		Fivra_TBattleMotion m;
		m.KeyCount = 2;
		m.KeyPoints[1] = { 100, 300 };
		m.KeyPoints[2] = { 140, 300 };
		m.LastFrame = 2;
		m.FramePoses[1] = 0x21;
		m.FrameActions[1] = 4;
		m.StepSpeed[1] = 0.3;
		m.FramePoses[2] = 0x53;
		m.FrameActions[2] = 5;
		m.StepSpeed[2] = 0.4;
		m.GroundX = m.ScreenX = 120;
		m.GroundY = m.ScreenY = c.groundY;
		m.Phase = c.phase;
		m.KeysDone = c.keysDone;
		m.Finished = c.finished;
		m.Frame = c.frame;
		TFightHum f(1);
		f.Motion = 8;
		f.PoseOverride = 255;
		const double ownSpeed = f.Speed;
		FollowMotionPath(f, m);
		EXPECT_EQ(f.PosX, 120) << c.groundY << " " << c.frame;
		EXPECT_EQ(f.PosY, c.posY) << c.groundY << " " << c.frame;
		EXPECT_EQ(f.AirHeight, c.airHeight) << c.groundY << " " << c.frame;
		EXPECT_EQ(f.InAir, c.inAir) << c.groundY << " " << c.frame;
		EXPECT_EQ(f.Motion, c.motion) << c.groundY << " " << c.frame;
		EXPECT_EQ(f.PoseOverride, c.pose) << c.groundY << " " << c.frame;
		EXPECT_DOUBLE_EQ(f.Speed, c.speed != 0 ? c.speed : ownSpeed) << c.groundY << " " << c.frame;
	}
}

// The motion drives the actor's walking speed; at the end the return to rest gives back the
// set-up pose's, and an actor that fell during it gets back the speed it had before.
// A skill that costs a share of the maximum SP takes that share from the actor.
TEST_F(PerformanceTest, APercentSkillTakesItsShareOfTheMaximumSp)
{
	TFightHum &a = Place(1, 3, 10, 1);
	Place(2, 5, 10, 2);
	a.MaxSp = 300;
	a.Sp = 100;
	TZello_Skill p(*field_->Actions, 1, kShareOfSp, 2);
	EXPECT_EQ(a.Sp, 70);
}

// The after-images taken off the motion's frames carry the frame's pose byte (0 here); the
// others carry the fighter's own pose byte, never its motion code.
TEST_F(PerformanceTest, AfterImagesCarryTheFightersPoseByte)
{
	TFightHum &a = Place(1, 3, 10, 1);
	Place(2, 5, 10, 2);
	a.PoseVariant = 2;
	a.Motion = 13; // facing 5 of the second group
	std::set<int> actions, outsidePoses;
	TZello_Skill p(*field_->Actions, 1, kTrailed, 2);
	for (int frame = 0; frame < 200 && !p.Done(); ++frame) {
		clock.Advance(20);
		p.Update();
		for (const MotionTrail &t : a.MotionSets[0]->Motion.Trail) {
			if (t.used == 0) continue;
			actions.insert(t.action);
			if (t.action == 2) outsidePoses.insert(t.pose);
		}
	}
	EXPECT_TRUE(actions.count(2) == 1) << "no after-image outside the motion's frames";
	for (const int action : actions)
		EXPECT_TRUE(action == 0 || action == a.PoseVariant) << action;
	// Outside the motion's frames the image is the fighter's drawn motion, its group kept
	// (the fighter turns to its target on the way).
	ASSERT_FALSE(outsidePoses.empty());
	for (const int pose : outsidePoses)
		EXPECT_EQ(pose / 8, 1) << pose;
}

TEST_F(PerformanceTest, TheActorsWalkingSpeedComesBackAfterItsMotion)
{
	for (const std::int32_t hpAtEnd : { 100, 0 }) {
		TFightHum &a = Place(1, 3, 10, 1);
		Place(2, 5, 10, 2);
		a.Speed = 0.125;
		a.SavedSpeed = 0.5;
		bool driven = false;
		{
			TZello_Skill p(*field_->Actions, 1, kStrike, 2);
			for (int frame = 0; frame < 100 && !driven; ++frame) {
				clock.Advance(20);
				p.Update();
				driven = std::abs(a.Speed - 0.3) < 1e-6;
			}
			a.Hp = hpAtEnd;
		}
		EXPECT_TRUE(driven) << hpAtEnd;
		EXPECT_DOUBLE_EQ(a.Speed, hpAtEnd > 0 ? 0.5 : 0.125) << hpAtEnd;
	}
}

// Once the strike is shown (a hit back), the stage holder's camera glides home at 0.15
// pixels a millisecond.
TEST_F(PerformanceTest, AfterTheStrikeTheCameraGlidesHomeSlowly)
{
	TFightHum &a = Place(1, 3, 10, 1);
	Place(2, 5, 10, 2);
	a.FirstActor = 1;
	Fivra_TBattleGround &g = EnterBattleGround(nullptr);
	g.SetRestPos(200, 100);
	g.SetViewPos(320, 100);
	TZello_Skill p(*field_->Actions, 1, kStrike, 2);
	p.StrikeDone = 1;
	clock.Advance(20);
	p.Update(); // the glide starts here
	clock.Advance(20);
	p.Update();
	EXPECT_EQ(g.ViewX, 317);
	FreeBattleGround();
}

// Before the strike the stage holder stands every fighter not acting on its cell, the
// targets waiting for the blow among them: one left off its cell by an earlier push is back
// on it at the first frame.
TEST_F(PerformanceTest, TheStageHolderStandsWaitingTargetsOnTheirCells)
{
	Place(1, 3, 10, 1).FirstActor = 1;
	TFightHum &t = Place(2, 5, 10, 2);
	TZello_Skill p(*field_->Actions, 1, kStrike, 2);
	ASSERT_FALSE(p.Done());
	t.AttackBusy = t.BeingHit = 1;
	const std::int32_t x = t.PosX, y = t.PosY;
	t.PosX += 40;
	t.PosY -= 20;
	clock.Advance(20);
	p.Update();
	ASSERT_EQ(p.PhaseNo, 1);
	EXPECT_EQ(t.PosX, x);
	EXPECT_EQ(t.PosY, y);
}

// A target felled by a kind-8 or kind-13 skill while its second extra status is of the 14033
// group, or already fallen under 14052 or 14060, collapses instead of reacting. One down
// under the 14033 group collapses whatever the skill: before the strike the stage holder
// gives every idle fighter its idle pose, and that pose is the collapse.
TEST_F(PerformanceTest, FelledTargetsCollapseInsteadOfReacting)
{
	struct Case {
		std::uint16_t skill, extra;
		std::int32_t hp;
		bool collapses;
	};
	for (const Case c : { Case { 10020, 14033, 0, true }, Case { 10021, 14060, 0, true }, Case { 10020, 0, 0, false },
	         Case { 10021, 14060, 50, false }, Case { 14052, 0, 0, true }, Case { 14052, 0, 50, false }, Case { kStrike, 14033, 0, true } }) {
		Place(1, 3, 10, 1).FirstActor = 1;
		TFightHum &t = Place(2, 5, 10, 2);
		t.ExtraStatusSkill2 = c.extra;
		t.PoseHeld = 0;
		t.HeldPoseVariant = 0;
		TZello_Skill p(*field_->Actions, 1, c.skill, 2);
		ASSERT_FALSE(p.Done()) << c.skill;
		t.Hp = c.hp;
		t.AttackBusy = t.BeingHit = 1;
		for (int frame = 0; frame < 100 && p.PhaseNo == 1; ++frame) {
			clock.Advance(20);
			p.Update();
		}
		EXPECT_EQ(t.PoseHeld == 1 && t.HeldPoseVariant == 6, c.collapses) << c.skill << " " << c.extra << " " << c.hp;
	}
}

// The reactions' return: a fighter without a reaction motion is done at once, but the phase
// stays at 3 while another is still on its way back; that one ends at its motion's end point.
TEST_F(PerformanceTest, TheReturnPhaseWaitsForEveryReaction)
{
	Place(1, 3, 10, 1).FirstActor = 1;
	TFightHum &still = Place(2, 5, 10, 2);
	TFightHum &moving = Place(3, 5, 12, 2);
	TZello_Skill p(*field_->Actions, 1, kStrike, 3);
	ASSERT_FALSE(p.Done());
	still.ActionSkill = 0;
	moving.ActionSkill = 3;
	Fivra_TBattleMotion &m = moving.MotionSets[1]->Motion;
	m.FinalX = moving.PosX + 30;
	m.FinalY = moving.PosY;
	for (TFightHum *f : { &still, &moving })
		f->AttackBusy = f->BeingHit = 1;
	p.PhaseNo = 3;
	clock.Advance(20);
	p.Update();
	EXPECT_EQ(still.AttackBusy, 0);
	ASSERT_EQ(moving.AttackBusy, 1);
	EXPECT_EQ(p.PhaseNo, 3);
	for (int frame = 0; frame < 200 && moving.AttackBusy != 0; ++frame) {
		clock.Advance(20);
		p.Update();
	}
	EXPECT_EQ(moving.AttackBusy, 0);
	EXPECT_EQ(p.PhaseNo, 4);
	EXPECT_EQ(moving.TargetX, m.FinalX);
	EXPECT_EQ(moving.PosX, m.FinalX);
}

// Hits still left at the return land under the result's first value code with their HP
// amount only: the SP half of a hit that carried both shows no number and takes no SP.
TEST_F(PerformanceTest, HitsLeftAtTheReturnLandAsHpUnderTheFirstCode)
{
	Place(1, 3, 10, 1).FirstActor = 1;
	TFightHum &t = Place(2, 5, 10, 2);
	TZello_Skill p(*field_->Actions, 1, kStrike, 2);
	ASSERT_FALSE(p.Done());
	t.ActionSkill = 0;
	t.AttackBusy = t.BeingHit = 1;
	t.MaxHp = t.Hp = 100;
	t.MaxSp = t.Sp = 50;
	t.HitCode = { 25, 26, 0, 0, 0 };
	t.HitModes = { 1, 1, 0, 0, 0 };
	t.HitHp[2] = 30;
	t.HitSp[2] = 5;
	p.PhaseNo = 3;
	clock.Advance(20);
	p.Update();
	EXPECT_EQ(t.HitApplied[2], 1);
	EXPECT_EQ(t.Hp, 70);
	EXPECT_EQ(t.Sp, 50);
	EXPECT_EQ(t.HitSpPos[2].X, 0);
	EXPECT_EQ(t.HitSpPos[2].Y, 0);
	EXPECT_EQ(t.HitHpPos[2].X, t.PosX);
}

// The reaction a target of the other side plays: the skill's linked motion (3) without a
// status, the status skill's motion with one (60011), the rebound's own with the actor hit
// back; status 111 counts as none under skill 14013 and on the armed partner 12002; the
// 14079 group reacts with its variant's linked motion (14081: 5, 14080: none); a hit
// already waiting keeps its reaction unless a variant or a status decides.
TEST_F(PerformanceTest, TheReactionOfATargetFollowsItsStatusAndTheSkill)
{
	test::TempDir dir;
	rItemRec gun;
	gun.Id = 20;
	gun.Class = 11;
	TFItem items;
	ReadItems(items, dir, gun);
	TPlayer player;
	const LookWorld world(player, items);
	struct Case {
		const char *name;
		std::uint16_t skill;
		std::uint8_t status;
		std::int32_t variant;
		std::uint8_t pending, reboundB;
		bool armedPartner;
		std::int32_t reaction;
	} cases[] = {
		{ "no status: the linked motion", kStrike, 0, -1, 0, 0, false, 3 },
		{ "a status: its skill's motion", kStrike, 5, -1, 0, 0, false, 60011 },
		{ "a status while the actor is hit back", kStrike, 5, -1, 0, 1, false, 15090 },
		{ "status 111 under skill 14013 counts as none", 14013, 111, -1, 0, 0, false, 3 },
		{ "status 111 on the armed partner counts as none", kStrike, 111, -1, 0, 0, true, 3 },
		{ "status 111 on any other fighter", kStrike, 111, -1, 0, 0, false, 60011 },
		{ "the 14079 group: the variant's linked motion", 14079, 5, 1, 0, 0, false, 5 },
		{ "the 14079 group without a selector", 14079, 5, -1, 0, 0, false, 60011 },
		{ "a waiting hit keeps its reaction", kStrike, 0, -1, 1, 0, false, 77 },
		{ "a waiting hit takes its status's motion", kStrike, 5, -1, 1, 0, false, 60011 },
		{ "a waiting hit under the 14079 group", 14079, 0, 2, 1, 0, false, 0 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		TFightHum &a = Place(1, 3, 10, 1);
		a.FirstActor = 1;
		a.ReboundB = c.reboundB;
		TFightHum &t = Place(2, 5, 10, 2);
		t.Statuses[0] = { c.status, c.status != 0 ? kAura : std::uint16_t { 0 }, 0 };
		t.VariantLevel = c.variant;
		t.HitPending = c.pending;
		t.ActionSkill = 77;
		t.BeingHit = 0;
		t.Kind = c.armedPartner ? 4 : 7;
		t.Id = c.armedPartner ? 12002 : 1002;
		t.LookSlotAt(3).ItemId = c.armedPartner ? 20 : 0;
		t.EquipSlotAt(7).ItemId = c.armedPartner ? 25069 : 0;
		TZello_Skill p(*field_->Actions, 1, c.skill, 2);
		ASSERT_FALSE(p.Done());
		EXPECT_EQ(t.ActionSkill, c.reaction);
		EXPECT_EQ(t.BeingHit, c.reaction == 15090 ? 1 : 0);
	}
}

// The hits of the fighter owning the target under skill 10053 (and of the partner guarding
// it) were booked on that fighter, but the value codes stand on the target the result named.
TEST_F(PerformanceTest, HitsBookedOnTheOwnerTakeTheTargetsValueCodes)
{
	TFightHum &a = Place(1, 3, 10, 1);
	a.FirstActor = 1;
	TFightHum &t = Place(2, 5, 10, 2);
	TFightHum &owner = Place(3, 5, 12, 2);
	owner.Kind = 2;
	t.OwnerId = owner.Id;
	TZello_Skill p(*field_->Actions, 1, 10053, 2);
	ASSERT_FALSE(p.Done());
	t.BeingHit = 1;
	t.HitCode[0] = 25;
	t.HitModes[0] = 1;
	owner.HitHp[1] = 40;
	owner.TimedHitFlag = 1;
	for (int frame = 0; frame < 100 && owner.HitApplied[1] == 0; ++frame) {
		clock.Advance(20);
		p.Update();
	}
	EXPECT_EQ(owner.HitApplied[1], 1);
	EXPECT_EQ(owner.Hp, 100 - 40);
	EXPECT_EQ(owner.HitHpPos[1], (NumberPoint { owner.PosX, owner.PosY }));
	EXPECT_EQ(t.Hp, 100);
}

// Skills of kinds 5 and 16 clear the mark of the status they take away and the pair mark 2
// when they name status slot 2's code; other kinds leave both.
TEST_F(PerformanceTest, TheStrikeOfARemovingSkillClearsItsStatusMarks)
{
	for (const auto &[skill, cleared] : { std::pair { kCleanse, true }, std::pair { kStrike, false } }) {
		SCOPED_TRACE(skill);
		TFightHum &a = Place(1, 3, 10, 1);
		a.FirstActor = 1;
		TFightHum &t = Place(2, 5, 10, 2);
		t.ShownStatusCode = 3;
		t.ShownStatusSkill = kCurse;
		t.Statuses[2].Code = 20;
		t.PairMark = 2;
		TZello_Skill p(*field_->Actions, 1, skill, 2);
		ASSERT_FALSE(p.Done());
		for (int frame = 0; frame < 100 && p.PhaseNo == 1; ++frame) {
			clock.Advance(20);
			p.Update();
		}
		ASSERT_GE(p.PhaseNo, 2);
		EXPECT_EQ(t.ShownStatusSkill, cleared ? 0 : kCurse);
		EXPECT_EQ(t.ShownStatusCode, cleared ? 0 : 3);
		EXPECT_EQ(t.PairMark, cleared ? 0 : 2);
	}
}

// The special reactions carry the slot's reaction light 50 pixels off the fighter toward
// the actor's side; their second light does not run.
TEST_F(PerformanceTest, TheSpecialReactionsCarryTheirOwnLight)
{
	TFightHum &a = Place(1, 3, 10, 1);
	a.FirstActor = 1;
	TFightHum &t = Place(2, 5, 10, 2);
	TZello_Skill p(*field_->Actions, 1, kStrike, 2);
	ASSERT_FALSE(p.Done());
	t.ActionSkill = 61054;
	t.BeingHit = 1;
	for (std::size_t i = 1; i <= 2; ++i)
		t.MotionSets[1]->Lights[i]->State = 0;
	p.PhaseNo = 2;
	clock.Advance(20);
	p.Update();
	EXPECT_EQ(p.ReactionLights[2].X, t.PosX + 50);
	EXPECT_EQ(p.ReactionLights[2].Y, t.PosY - 50);
	EXPECT_EQ(t.MotionSets[1]->Lights[1]->State, 1);
	EXPECT_EQ(t.MotionSets[1]->Lights[2]->State, 0);
}

// A target reacting with a special reaction gets the performance's own light for its slot:
// light 2's picture without direction, 50 pixels toward its foes; other reactions none.
TEST_F(PerformanceTest, ASpecialReactionStartsItsOwnLight)
{
	struct Case {
		std::uint16_t skill;
		std::uint8_t side;
		std::int32_t dx;
		bool started;
	};
	for (const Case c : { Case { kToSpecial, 2, 50, true }, Case { kToSpecial, 4, -50, true }, Case { kStrike, 2, 0, false } }) {
		SCOPED_TRACE(testing::Message() << c.skill << " side " << int(c.side));
		TFightHum &a = Place(1, 3, 10, 1);
		a.FirstActor = 1;
		TFightHum &t = Place(2, 5, 10, c.side);
		TZello_Skill p(*field_->Actions, 1, c.skill, 2);
		ASSERT_FALSE(p.Done());
		const TLight &light = p.ReactionLights[2];
		EXPECT_EQ(light.Active != 0, c.started);
		if (!c.started) continue;
		EXPECT_EQ(light.PicName, "S9002");
		EXPECT_EQ(light.Interval, 70);
		EXPECT_EQ(light.Level, 30);
		EXPECT_DOUBLE_EQ(light.Speed, 0.36);
		EXPECT_EQ(light.X, t.PosX + c.dx);
		EXPECT_EQ(light.Y, t.PosY - 50);
	}
}

// The turn range of a record holds for the actor's own skill motion; a reaction playing the
// same record turns every frame by its facing.
TEST_F(PerformanceTest, OnlyTheActorsOwnMotionTakesTheTurnRange)
{
	TFightHum &a = Place(1, 3, 10, 1);
	a.FirstActor = 1;
	TFightHum &t = Place(2, 5, 10, 2);
	TZello_Skill p(*field_->Actions, 1, kRanged, 2);
	ASSERT_EQ(t.ActionSkill, 14);
	const Fivra_TBattleMotion &own = a.MotionSets[0]->Motion, &reaction = t.MotionSets[1]->Motion;
	const auto turned = [](std::uint8_t facing) { return static_cast<std::uint8_t>(8 + (1 + facing + 2) % 8); };
	const std::uint8_t mirrored = own.Facing >= 4 ? 8 + 1 : 8 + 7;
	EXPECT_EQ(own.FramePoses[1], mirrored);
	EXPECT_EQ(reaction.FramePoses[1], turned(reaction.Facing));
	EXPECT_NE(turned(reaction.Facing), reaction.Facing >= 4 ? 8 + 1 : 8 + 7);
}

// A skill light whose frame-or-time byte is 100 or more stands on the screen at its points
// plus (400, 300) whatever the camera does; the others move with the field.
TEST_F(PerformanceTest, AScreenPlacedSkillLightIgnoresTheCamera)
{
	TFightHum &a = Place(1, 3, 10, 1);
	Place(2, 5, 10, 2);
	field_->ScrollX = 30;
	TZello_Skill p(*field_->Actions, 1, kToSpecial, 2);
	const Fivra_TLight &fixed = *a.MotionSets[0]->Lights[1];
	const Fivra_TLight &moving = *a.MotionSets[0]->Lights[2];
	EXPECT_EQ(fixed.ScreenFixed, 1);
	EXPECT_EQ(fixed.Path[1], (MotionPoint { 410, 280 }));
	EXPECT_EQ(moving.ScreenFixed, 0);
}

// On a sky map's map battle a standing, hovering, flying player or partner bobs: 3 pixels
// every 50 ms, turning at 16 and below -15. Fighters held still, on the ground or of
// other kinds do not.
TEST_F(PerformanceTest, FlyingFightersBobOnASkyMapBattle)
{
	struct Case {
		const char *name;
		bool sky, mapBattle;
		std::uint8_t kind, hovering, noBob;
		std::uint16_t mount;
		std::int32_t hp;
		bool bobs;
	} cases[] = {
		{ "a flying player", true, true, 1, 1, 0, 25019, 100, true },
		{ "a flying partner", true, true, 4, 1, 0, 25019, 100, true },
		{ "a pet", true, true, 24, 1, 0, 25019, 100, false },
		{ "not hovering", true, true, 1, 0, 0, 25019, 100, false },
		{ "held still by a skill", true, true, 1, 1, 1, 25019, 100, false },
		{ "not flying", true, true, 1, 1, 0, 0, 100, false },
		{ "fallen", true, true, 1, 1, 0, 25019, 0, false },
		{ "no sky map", false, true, 1, 1, 0, 25019, 100, false },
		{ "no map battle", true, false, 1, 1, 0, 25019, 100, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		host.skyMap = c.sky;
		field_->SideView = c.mapBattle ? 1 : 0;
		TFightHum &f = Place(1, 3, 10, 1, c.hp);
		f.Kind = c.kind;
		f.Hovering = c.hovering;
		f.NoBob = c.noBob;
		f.LookSlotAt(6).ItemId = c.mount;
		EXPECT_EQ(f.BobsOnSkyMap(), c.bobs);
	}
	TFightHum &f = Place(2, 5, 10, 1);
	std::vector<std::int32_t> offsets;
	for (int step = 0; step < 14; ++step) {
		clock.Advance(30); // only every second call is 50 ms on
		f.StepBob();
		clock.Advance(30);
		f.StepBob();
		offsets.push_back(f.BobOffset);
	}
	EXPECT_EQ(offsets, (std::vector<std::int32_t> { 3, 6, 9, 12, 15, 18, 15, 12, 9, 6, 3, 0, -3, -6 }));
}

// A walk step that lands on its target ends the character's walk.
TEST_F(PerformanceTest, LandingOnTheTargetEndsTheWalk)
{
	TFightHum &f = Place(1, 3, 10, 1);
	f.Standing = 0;
	f.TargetX = f.PosX + 2;
	f.TargetY = f.PosY;
	f.Speed = 0.36;
	f.LastStepTick = platform::TickCount();
	clock.Advance(30);
	f.Update();
	EXPECT_EQ(f.PosX, f.TargetX);
	EXPECT_EQ(f.Standing, 1);
}

// The skill phase stops the bobbing of actor and target, of a player's partners and of a
// partner's owner; other fighters keep bobbing.
TEST_F(PerformanceTest, TheSkillPhaseStopsTheBobbingOfTheFightersAndTheirOwnSide)
{
	TFightHum &a = Place(1, 3, 10, 1);
	a.Kind = 1;
	TFightHum &pet = Place(2, 3, 12, 1);
	pet.OwnerId = a.Id;
	TFightHum &t = Place(3, 5, 10, 2);
	t.Kind = 4;
	t.OwnerId = 2000;
	TFightHum &owner = Place(4, 5, 12, 2);
	owner.Id = 2000;
	TFightHum &other = Place(5, 7, 10, 2);
	for (TFightHum *f : { &a, &pet, &t, &owner, &other })
		f->NoBob = 0;
	TZello_Skill p(*field_->Actions, 1, kStrike, 3);
	ASSERT_FALSE(p.Done());
	EXPECT_EQ(a.NoBob, 1);
	EXPECT_EQ(pet.NoBob, 1);
	EXPECT_EQ(t.NoBob, 1);
	EXPECT_EQ(owner.NoBob, 1);
	EXPECT_EQ(other.NoBob, 0);
}

// The player's fighter attacking with look items waiting: the strike's reaction step puts
// on every part but 3, the end of its motion part 3.
TEST_F(PerformanceTest, TheStrikeAndTheMotionsEndPutOnTheWaitingLooks)
{
	test::TempDir dir;
	std::vector<rItemRec> looks;
	for (const auto &[id, kind] : std::vector<std::pair<std::uint16_t, std::uint8_t>> { { 31, 2 }, { 41, 3 } }) {
		rItemRec r;
		r.Id = id;
		r.Kind = kind;
		looks.push_back(r);
	}
	test::WriteTable(dir, TFItem::Spec, looks);
	TFItem items;
	{
		test::ScopedGameFolder folder(dir.Path());
		ASSERT_TRUE(items.ReadFile());
	}
	TPlayer player;
	const LookWorld world(player, items);
	TFightHum &a = Place(1, 3, 10, 1);
	Place(2, 5, 10, 2);
	a.Kind = 1;
	a.FirstActor = 1;
	a.PendingLooks[2] = { 1, 31 };
	a.PendingLooks[3] = { 1, 41 };
	{
		TZello_Skill p(*field_->Actions, 1, kStrike, 2);
		for (int frame = 0; frame < 100 && p.PhaseNo == 1; ++frame) {
			clock.Advance(20);
			p.Update();
		}
		ASSERT_GE(p.PhaseNo, 2);
		EXPECT_EQ(player.LookSlotAt(2).ItemId, 31);
		EXPECT_EQ(player.LookSlotAt(3).ItemId, 0);
		EXPECT_EQ(a.PendingLooks[3].Set, 1);
		for (int frame = 0; frame < 400 && !p.Done(); ++frame) {
			clock.Advance(20);
			p.Update();
		}
		EXPECT_TRUE(p.Done());
	}
	EXPECT_EQ(player.LookSlotAt(3).ItemId, 41);
	EXPECT_EQ(a.PendingLooks[3].Set, 0);
}

// A look item waiting on a fighter goes onto the character it stands for: the local player
// for its own fighter, the active partner for kind 4, the listed partner for kind 24; other
// fighters keep theirs. The strike's reaction step puts on every part but 3, the end of the
// actor's motion part 3.
TEST(PerformanceLooks, AWaitingLookItemGoesOntoThePlayerOrItsPartner)
{
	test::TempDir dir;
	rItemRec helmet;
	helmet.Id = 31;
	helmet.Kind = 2;
	TFItem items;
	ReadItems(items, dir, helmet);
	TPlayer player;
	const LookWorld world(player, items);
	player.PartnerSlot[3] = std::make_unique<TFollowNpc>(3, 0);
	player.PartnerSlot[3]->Id = 12003;
	player.PartnerSlot[5] = std::make_unique<TFollowNpc>(5, 0);
	player.PartnerSlot[5]->Id = 12005;
	player.ActivePartner = 3;
	struct Case {
		std::uint8_t kind, partnerNo;
		THuman *wearer;
	};
	for (const Case c : { Case { 1, 0, &player }, Case { 4, 0, player.PartnerSlot[3].get() }, Case { 24, 5, player.PartnerSlot[5].get() },
	         Case { 7, 0, nullptr }, Case { 24, 9, nullptr } }) {
		for (THuman *h : { static_cast<THuman *>(&player), static_cast<THuman *>(player.PartnerSlot[3].get()),
		         static_cast<THuman *>(player.PartnerSlot[5].get()) })
			h->LookSlotAt(2).Clear();
		TFightHum f(4);
		f.Kind = c.kind;
		f.PartnerNo = c.partnerNo;
		f.PendingLooks[2] = { 1, 31 };
		f.ApplyLookChange(2);
		if (c.wearer != nullptr) {
			EXPECT_EQ(c.wearer->LookSlotAt(2).ItemId, 31) << int(c.kind);
			EXPECT_EQ(c.wearer->LookSlotAt(2).Damage, 250) << int(c.kind);
		}
		const bool kindWears = c.kind == 1 || c.kind == 4 || c.kind == 24;
		EXPECT_EQ(f.PendingLooks[2].Set, kindWears ? 0 : 1) << int(c.kind);
		EXPECT_EQ(player.LookSlotAt(2).ItemId != 0, c.kind == 1) << int(c.kind);
	}
	TFightHum f(4);
	f.Kind = 1;
	f.ApplyLookChange(2); // nothing waits: the slot stays as it is
	EXPECT_EQ(player.LookSlotAt(2).ItemId, 0);
	f.ApplyLookChange(7); // no such part
}

// A reacting fighter shows its second motion's frame codes and takes the frame's walking
// speed; a sequence frame (96..111) keeps the frame before on show and counts its time;
// reaction 60031 holds frame 1; a monster holding its stance stands in motion 30 or 31.
TEST(PerformanceReaction, TheReactingFighterTakesItsFramesCodes)
{
	platform::FakeClock clock;
	platform::SetClock(&clock);
	clock.Advance(1000);
	struct Case {
		std::uint8_t phase;
		std::int32_t frame;
		std::int32_t actionSkill;
		bool stance;
		std::uint8_t side;
		std::uint8_t motion, pose;
		double speed; // 0: the fighter's own
		bool sequence;
	};
	for (const Case c : { Case { 0, 1, 0, false, 1, 8, 255, 0, false }, Case { 1, 1, 0, false, 1, 0x21, 4, 0.3, false },
	         Case { 1, 2, 0, false, 1, 0x21, 4, 0.4, true }, Case { 1, 3, 0, false, 1, 0x53, 6, 0.5, false },
	         Case { 1, 3, 60031, false, 1, 0x21, 4, 0.5, false }, Case { 1, 3, 0, true, 1, 30, 255, 0, false },
	         Case { 1, 3, 0, true, 4, 30, 255, 0, false }, Case { 1, 3, 0, true, 2, 31, 255, 0, false } }) {
		Fivra_TBattleMotion m;
		m.LastFrame = 3;
		const std::array<std::tuple<std::uint8_t, std::uint8_t, double>, 3> frames { { { 0x21, 4, 0.3 }, { 100, 5, 0.4 }, { 0x53, 6, 0.5 } } };
		for (std::size_t k = 0; k < frames.size(); ++k)
			std::tie(m.FramePoses[k + 1], m.FrameActions[k + 1], m.StepSpeed[k + 1]) = frames[k];
		m.Phase = c.phase;
		m.Frame = c.frame;
		TFightHum f(2);
		f.Motion = 8;
		f.PoseOverride = 255;
		f.Side = c.side;
		f.ActionSkill = c.actionSkill;
		f.SequenceCounter = 7;
		const double own = f.Speed;
		TakeReactionCodes(f, m, c.stance);
		if (c.sequence) {
			clock.Advance(30);
			TakeReactionCodes(f, m, c.stance);
		}
		const std::string at = std::to_string(c.frame) + " " + std::to_string(c.actionSkill) + " " + std::to_string(c.side);
		EXPECT_EQ(f.Motion, c.motion) << at;
		EXPECT_EQ(f.PoseOverride, c.pose) << at;
		EXPECT_DOUBLE_EQ(f.Speed, c.speed != 0 ? c.speed : own) << at;
		EXPECT_EQ(f.SequenceCounter, c.phase == 1 && !c.stance ? (c.sequence ? 30 : 0) : 7) << at;
	}
	platform::SetClock(nullptr);
}

// At the strike the camera's next point becomes home; once the actor is back the camera
// glides home at 0.6 pixels a millisecond, and the performance ends when it is there.
TEST_F(PerformanceTest, TheCameraGlidesHomeAfterTheReturnLeg)
{
	TFightHum &a = Place(1, 3, 10, 1);
	Place(2, 5, 10, 2);
	a.FirstActor = 1;
	Fivra_TBattleGround &g = EnterBattleGround(nullptr);
	g.SetRestPos(200, 100);
	g.SetViewPos(200, 100);
	TZello_Skill p(*field_->Actions, 1, kStrike, 2);
	ASSERT_FALSE(p.Done());
	for (int frame = 0; frame < 400 && p.MotionStage == 0; ++frame) {
		clock.Advance(20);
		p.Update();
	}
	ASSERT_EQ(p.MotionStage, 1);
	EXPECT_EQ(g.ReturnToRest, 1);
	const std::size_t next = g.ScriptStep + 1u;
	EXPECT_EQ(g.ScriptTargetX[next], 200);
	EXPECT_EQ(g.ScriptTargetY[next], 100);
	for (int frame = 0; frame < 400 && p.MotionStage == 1; ++frame) {
		clock.Advance(20);
		p.Update();
	}
	ASSERT_EQ(p.MotionStage, 2);
	g.SetViewPos(320, 100);
	clock.Advance(20);
	p.Update(); // the glide starts here
	clock.Advance(20);
	p.Update();
	EXPECT_EQ(p.MotionStage, 2);
	EXPECT_EQ(g.ViewX, 308);
	for (int frame = 0; frame < 30 && p.MotionStage == 2; ++frame) {
		clock.Advance(20);
		p.Update();
	}
	EXPECT_EQ(g.ViewX, 200);
	EXPECT_EQ(p.ActorMotionDone, 1);
	FreeBattleGround();
}

// The skill phase's facings: a fighter casting on itself keeps its own; a large fighter
// of a cell-facing skill faces diagonally by cells; otherwise the actor faces the target
// (on the next odd direction for facing byte 8) and the target faces back.
TEST_F(PerformanceTest, TheSkillPhaseTurnsActorAndTarget)
{
	TFightHum &a = Place(1, 3, 10, 1);
	TFightHum &t = Place(2, 5, 10, 2);
	a.Motion = 8 + 3;
	const std::uint8_t toward = FacingToward8(a.PosX, a.PosY, t.PosX, t.PosY);
	const std::uint8_t odd = static_cast<std::uint8_t>(toward % 2 == 0 ? toward + 1 : toward);
	struct Case {
		bool self;
		std::uint8_t bodySize, facingByte, actor, target;
	};
	for (const Case c : { Case { true, 1, 0, 3, 3 }, Case { false, 2, 1, 7, 1 }, Case { false, 1, 1, toward, static_cast<std::uint8_t>((toward + 4) % 8) },
	         Case { false, 2, 0, toward, static_cast<std::uint8_t>((toward + 4) % 8) },
	         Case { false, 1, 8, odd, static_cast<std::uint8_t>((odd + 4) % 8) } }) {
		a.BodySize = c.bodySize;
		const SkillFacings f = SkillPhaseFacings(a, t, c.self, c.facingByte);
		EXPECT_EQ(f.Actor, c.actor) << int(c.bodySize) << " " << int(c.facingByte);
		EXPECT_EQ(f.Target, c.target) << int(c.bodySize) << " " << int(c.facingByte);
	}
}

// The lights of skill 60003 all start on the target, 50 above it, 400 ms before their
// entry's time.
TEST_F(PerformanceTest, The60003LightsStartEarlierOnTheTarget)
{
	TFightHum &a = Place(1, 3, 10, 1);
	TFightHum &t = Place(2, 5, 10, 2);
	a.ChosenSkill = 60003;
	TZello_Skill p(*field_->Actions, 1, kStrike, 2);
	const Fivra_TLight &light = *a.MotionSets[0]->Lights[1];
	EXPECT_EQ(light.Delay, 2 - 400);
	ASSERT_GE(light.PathCount, 1);
	EXPECT_EQ(light.Path[1], (MotionPoint { t.PosX, t.PosY - 50 }));
}

TEST(PerformanceCamera, TheSkillsWhoseCameraStaysPut)
{
	struct Case {
		std::uint16_t skill;
		bool zoomed, fixed;
	};
	for (const Case c : { Case { 10001, false, true }, Case { 10012, false, true }, Case { 10013, false, false },
	         Case { 10017, false, false }, Case { 10050, false, true }, Case { 60002, false, true }, Case { 60003, false, false },
	         Case { 60046, false, true }, Case { 10001, true, false } })
		EXPECT_EQ(IsCameraFixedSkill(c.skill, c.zoomed), c.fixed) << c.skill << " " << c.zoomed;
}

// ---- A whole performance on the clock.

TEST_F(PerformanceTest, AThreeHitStrikeLowersTheTargetByTheAmountsSent)
{
	Place(1, 3, 10, 1);
	TFightHum &t = Place(2, 5, 10, 2);
	Results({ { 3, 10, kStrike, 1, Hit(5, 10, { { 25, 31, 1 } }), std::nullopt } });
	int due = 0;
	for (int frame = 0; frame < 400 && field_->Actions->Action(1)->Kind != 0; ++frame) {
		clock.Advance(20);
		field_->Actions->Update(1);
		due = std::max<int>(due, t.HitApplied[1] + t.HitApplied[2] + t.HitApplied[3]);
	}
	EXPECT_EQ(field_->Actions->Action(1)->Kind, 0); // done and cleared
	EXPECT_EQ(due, 3);
	EXPECT_EQ(t.Hp, 100 - 31);
}

// A skill light's variant turns with the actor's facing; variants without a direction
// stay, and with a range only lights starting inside it turn, for facings 0..3.
TEST(PerformanceLights, SkillLightVariantsTurnWithTheActor)
{
	struct Case {
		std::uint8_t variant, facing, from, to;
		std::int32_t delay;
		std::uint8_t turned;
	};
	for (const Case c : { Case { 1, 6, 0, 0, 0, 1 }, Case { 1, 0, 0, 0, 0, 6 }, Case { 2, 0, 0, 0, 0, 5 }, Case { 0, 3, 0, 0, 0, 0 },
	         Case { 11, 3, 0, 0, 0, 11 }, Case { 1, 2, 5, 9, 7, 2 }, Case { 1, 2, 5, 9, 10, 1 }, Case { 1, 5, 5, 9, 7, 1 },
	         Case { 5, 1, 5, 9, 7, 5 }, Case { 1, 2, 5, 0, 7, 2 } })
		EXPECT_EQ(SkillLightVariant(c.variant, c.facing, c.from, c.to, c.delay), c.turned)
		    << int(c.variant) << " " << int(c.facing) << " " << int(c.from) << " " << c.delay;
}

// ---- Names.

TEST(PerformanceSounds, SoundCodesVoiceKeysAndWeaponSets)
{
	struct Code {
		std::uint16_t code;
		std::uint8_t kind;
		std::uint32_t number;
	} codes[] = { { 10005, 1, 5 }, { 40005, 4, 5 }, { 10000, 1, 0 }, { 40287, 4, 287 } };
	for (const Code &c : codes) {
		EXPECT_EQ(SplitSoundCode(c.code).Kind, c.kind) << c.code;
		EXPECT_EQ(SplitSoundCode(c.code).Number, c.number) << c.code;
	}
	EXPECT_EQ(WaveName(5), "SEB0005");
	EXPECT_EQ(WaveName(105), "SEB0105");
	EXPECT_EQ(VoiceClipName(4, 5), "aw_0005");
	EXPECT_EQ(VoiceClipName(1, 287), "km_0287");
	EXPECT_EQ(VoiceClipName(0, 5), "5");
	struct Set {
		std::int32_t cls;
		std::uint8_t set;
	} sets[] = { { 1, 1 }, { 8, 1 }, { 0, 2 }, { 9, 2 }, { 5, 3 }, { 10, 3 }, { 4, 4 }, { 11, 5 }, { 12, 0 }, { 40, 0 } };
	for (const Set &s : sets)
		EXPECT_EQ(WeaponSoundSet(s.cls), s.set) << s.cls;
}

TEST(PerformanceFiles, TheFolderIndexIgnoresLetterCase)
{
	const BattleFileIndex index({ "seb0005.wav" }, { "SEB0105.WAV" }, false);
	EXPECT_TRUE(index.HasSound("SEB0005.WAV"));
	EXPECT_FALSE(index.HasSound("SEB0105.WAV"));
	EXPECT_TRUE(index.HasVoice("seb0105.wav"));
	EXPECT_FALSE(index.HasDataFolder());
}

// ---- The number arc and the status lists.

TEST(PerformanceNumbers, TheArcHeightsOfAHitNumber)
{
	TFightHum f(1);
	const std::int32_t heights[] = { 0, 13, 26, 37, 48, 56, 64, 70, 75, 79, 82, 83, 83, 83, 83, 82, 79, 75, 70, 64, 56,
		48, 37, 26, 13, 0 };
	for (std::int32_t k = 0; k < 26; ++k) {
		EXPECT_EQ(f.NumberArcY(4 * k, 1, 500), 500 - heights[k] + 35) << "step " << 4 * k;
		EXPECT_EQ(f.HitHpRise[1], heights[k]);
	}
}

// An arc number lives 26 steps and finishes at the 27th; a straight one rises 3 pixels 101
// times and finishes at the 102nd. The SP arc leaves its own rise alone.
TEST(PerformanceNumbers, HitNumbersRiseForTheirLifeThenFinish)
{
	struct Case {
		bool sp;
		std::uint8_t mark;
		int calls; // advances before the number is finished
	} cases[] = { { false, 0, 26 }, { true, 0, 26 }, { false, 1, 101 }, { true, 1, 101 } };
	for (const Case &c : cases) {
		SCOPED_TRACE(std::string(c.sp ? "SP" : "HP") + (c.mark == 0 ? " arc" : " straight"));
		TFightHum f(1);
		const std::size_t i = 3;
		(c.sp ? f.HitSpMark : f.HitHpMark)[i] = c.mark;
		(c.sp ? f.HitSpPos : f.HitHpPos)[i].Y = 400;
		f.HitState[i] = 1;
		for (int k = 0; k < c.calls; ++k) {
			c.sp ? f.AdvanceSpNumber(i) : f.AdvanceHpNumber(i);
			ASSERT_EQ(f.HitState[i], 1) << k;
		}
		if (c.mark == 1) {
			EXPECT_EQ((c.sp ? f.HitSpPos : f.HitHpPos)[i].Y, 400 - 303);
		} else {
			EXPECT_EQ((c.sp ? f.HitSpOffsetY : f.HitHpOffsetY)[i], 400 + 35 - (c.sp ? 0 : 13)); // back at the start
			EXPECT_EQ(f.HitSpRise[i], 0);
		}
		c.sp ? f.AdvanceSpNumber(i) : f.AdvanceHpNumber(i);
		EXPECT_EQ(f.HitState[i], 2);
	}
}

TEST(PerformanceStatus, TheStatusSkillListKeepsItsOrderAndFiveEntries)
{
	TFightHum f(1);
	for (std::uint16_t s : { 11, 22, 11, 33, 44, 55, 66 })
		f.AddStatusSkill(s, 0);
	EXPECT_EQ(f.StatusSkillCount, 5);
	EXPECT_EQ(f.StatusSkills, (std::array<std::uint16_t, 5> { 11, 22, 33, 44, 55 }));
	f.RemoveStatusSkill(22, 0);
	EXPECT_EQ(f.StatusSkillCount, 4);
	EXPECT_EQ(f.StatusSkills, (std::array<std::uint16_t, 5> { 11, 33, 44, 55, 0 }));
	f.AddStatusSkill(77, 1);
	f.RemoveStatusSkill(77, 1);
	EXPECT_EQ(f.ExtraStatusSkill1, 0);
	EXPECT_EQ(f.StatusSkillCount, 4);
	TFightHum noSlot(0);
	noSlot.AddStatusSkill(11, 0);
	EXPECT_EQ(noSlot.StatusSkillCount, 0);
}

// Removing the shown status shows the first remaining listed one that has a strength; with
// none left, none is shown.
TEST_F(PerformanceTest, RemovingTheShownStatusShowsTheNextStrongOne)
{
	TFightHum &f = Place(2, 1, 0, 1);
	for (const std::uint16_t s : { kStrike, kWeakAura, kStrongAura })
		f.AddStatusSkill(s, 0);
	f.ShownStatusSkill = kStrongAura;
	f.ShownStatusCode = 6;
	f.RemoveStatusSkill(kStrongAura, 0);
	EXPECT_EQ(f.ShownStatusSkill, kWeakAura);
	EXPECT_EQ(f.ShownStatusCode, 4);
	EXPECT_EQ(f.StatusSkills, (std::array<std::uint16_t, 5> { kStrike, kWeakAura, 0, 0, 0 }));
	f.RemoveStatusSkill(kWeakAura, 0);
	EXPECT_EQ(f.ShownStatusSkill, 0);
	EXPECT_EQ(f.ShownStatusCode, 0);
	EXPECT_EQ(f.StatusSkillCount, 1);
}

TEST_F(PerformanceTest, TheCommandBarStatusIconsOfTheLocalSide)
{
	Place(1, 0, 0, 1);
	TFightHum &f = Place(2, 1, 0, 1);
	TFightHum &foe = Place(3, 5, 0, 2);
	f.ReviveLimited = 1;
	for (TFightHum *g : { &f, &foe }) {
		g->AddStatusSkill(kEven, 0);
		g->AddStatusSkill(kOver, 0); // icon 8 has no picture
		g->ExtraStatusSkill1 = kStrike;
	}
	const auto picture = [](const std::string &name) { return name == "Icon_sk8s" ? 0 : static_cast<std::int32_t>(name.size()); };
	const std::int32_t left = 200;
	const auto icons = CommandBarStatusIcons(f, left, { left + 100, 125 }, 1, picture);
	ASSERT_EQ(icons.size(), 3u);
	EXPECT_EQ(icons[0].Picture, 16); // "Icon_DieOverTime"
	EXPECT_EQ(icons[0].Square, (TRect { left + 93, 121, left + 108, 136 }));
	EXPECT_EQ(icons[0].Hint, "Died 3 times");
	EXPECT_EQ(icons[1].Picture, 9); // "Icon_sk9s"
	EXPECT_EQ(icons[1].Square, (TRect { left + 109, 121, left + 124, 136 }));
	EXPECT_EQ(icons[1].Hint, "");
	// The skill without a picture leaves no gap before the extra status skill.
	EXPECT_EQ(icons[2].Square, (TRect { left + 124, 121, left + 139, 136 }));
	EXPECT_TRUE(CommandBarStatusIcons(foe, left, {}, 1, picture).empty());
	EXPECT_TRUE(CommandBarStatusIcons(f, left, {}, 4, picture).empty());
}

// The item statuses show the item their skill is linked to: its icon, and under the pointer
// its name; any other status shows its skill's own icon and name even when an item is linked.
TEST_F(PerformanceTest, AnItemStatusShowsItsLinkedItemsIconAndName)
{
	struct Pictures final : TablePictures {
		int GetPicIndex(std::string_view name) const override { return name.size() == 4 && name[0] == '4' ? 700 + (name[3] - '0') : -1; }
	} pictures;
	static constexpr std::uint16_t kItemStatuses[] = { 10073, 10074, 15139, 15141, 15167, 15169, 15172 };
	std::vector<rItemRec> linked;
	for (std::size_t i = 0; i <= std::size(kItemStatuses); ++i) {
		rItemRec r;
		r.Id = static_cast<std::uint16_t>(33050 + i);
		r.Name = "Charm" + std::to_string(i);
		r.Class = 24;
		// The last item is linked to a plain status skill.
		r.SkillWord = i < std::size(kItemStatuses) ? kItemStatuses[i] : kEven;
		r.BodyPic[0] = static_cast<std::uint16_t>(4000 + i);
		linked.push_back(r);
	}
	test::TempDir dir;
	test::WriteTable(dir, TFItem::Spec, linked);
	TFItem items;
	{
		test::ScopedGameFolder folder(dir.Path());
		ASSERT_TRUE(items.ReadFile());
	}
	items.SetLinks(&pictures, nullptr, nullptr);
	FItem = &items;
	Place(1, 0, 0, 1);
	const auto picture = [](const std::string &name) { return name == "Icon_sk9s" ? 9 : 1; };
	const std::int32_t left = 200;
	for (std::size_t i = 0; i <= std::size(kItemStatuses); ++i) {
		const bool itemStatus = i < std::size(kItemStatuses);
		const std::uint16_t skill = itemStatus ? kItemStatuses[i] : kEven;
		SCOPED_TRACE(skill);
		TFightHum &f = Place(2, 1, 0, 1);
		f.StatusSkills = {};
		f.StatusSkillCount = 0;
		f.AddStatusSkill(skill, 0);
		const auto icons = CommandBarStatusIcons(f, left, { left + 100, 125 }, 1, picture);
		ASSERT_EQ(icons.size(), 1u);
		EXPECT_EQ(icons[0].Picture, itemStatus ? 700 + static_cast<std::int32_t>(i) : 9);
		EXPECT_EQ(icons[0].Hint, itemStatus ? "Charm" + std::to_string(i) : FSkill->GetSkillName(kEven));
	}
	FItem = nullptr;
}

TEST_F(PerformanceTest, TheHeadWindowStatusIconsAreScaledIntoTheirSquares)
{
	TFightHum &f = Place(2, 1, 0, 1);
	f.AddStatusSkill(kEven, 0);
	f.AddStatusSkill(kOver, 0);
	f.AddStatusSkill(kStrike, 0);
	f.ExtraStatusSkill1 = kStrike;
	f.ExtraStatusSkill2 = kEven;
	const auto picture = [](const std::string &name) { return static_cast<std::int32_t>(name.size()); };
	const std::int32_t left = 200, top = 100;
	const auto square = [](std::int32_t x) { return TRect { x, top + 9, x + 15, top + 24 }; };
	struct Case {
		bool revive;
		std::int32_t extra1, extra2;
	} cases[] = { { true, left + 73, left + 58 }, { false, left + 88, left + 73 } };
	for (const Case &c : cases) {
		f.ReviveLimited = c.revive ? 1 : 0;
		const auto icons = HeadWindowStatusIcons(f, left, top, picture);
		const std::size_t first = c.revive ? 1 : 0;
		ASSERT_EQ(icons.size(), first + 5) << c.revive;
		if (c.revive) {
			EXPECT_EQ(icons[0].Square, square(left + 4));
			EXPECT_EQ(icons[0].Source, (TRect { 0, 0, 32, 32 })); // the mark is drawn whole, scaled down
		}
		EXPECT_EQ(icons[first].Square, square(c.extra1)) << c.revive;
		EXPECT_EQ(icons[first + 1].Square, square(c.extra2)) << c.revive;
		// Three statuses from the left, 9 pixels apart.
		for (std::size_t k = 0; k < 3; ++k)
			EXPECT_EQ(icons[first + 2 + k].Square, square(left + 3 + 9 * static_cast<std::int32_t>(k)));
		for (std::size_t k = first; k < icons.size(); ++k)
			EXPECT_EQ(icons[k].Source, (TRect { 0, 0, 26, 26 }));
	}
	f.Slot = 0;
	EXPECT_TRUE(HeadWindowStatusIcons(f, left, top, picture).empty());
}

TEST(PerformanceCutIn, TheFigureSlidesInFromItsSideAndStops)
{
	struct Case {
		bool band;
		std::uint8_t side;
		std::int32_t frame, x, y;
	};
	const Case cases[] = {
		{ true, 1, 0, 850, 196 },
		{ true, 1, 2, 670, 196 },
		{ true, 1, 9, 580, 196 },
		{ true, 2, 9, 220, 196 },
		{ false, 1, 4, 690, 600 },
		{ false, 1, 30, 450, 600 },
		{ false, 2, 30, 350, 600 },
	};
	for (const Case &c : cases) {
		const CutInPlace p = CutInFigurePlace(c.band, c.side, c.frame, 800);
		EXPECT_EQ(std::make_tuple(p.X, p.Y, p.Facing), std::make_tuple(c.x, c.y, c.side == 1 ? 0 : 1))
		    << c.band << " side " << int(c.side) << " frame " << c.frame;
	}
	// The band keeps scrolling on a 40-frame round while the figure stands.
	EXPECT_EQ(CutInFigurePlace(true, 1, 1, 800).BandX1, 24);
	EXPECT_EQ(CutInFigurePlace(true, 1, 41, 800).BandX1, 24);
	EXPECT_EQ(CutInFigurePlace(true, 2, 1, 800).BandX2, -56);
}

} // namespace
} // namespace orvel
