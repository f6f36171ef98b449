// The hot-key bar's battle test of a skill key as the running client answers it: the acting
// fighter's own energy, SP and skill-use check decide, the player's own fighter while no
// slot acts; a missing partner greys the key and does not mark it. The keys F1 to F8 use
// the shown bar's slots.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "data/DataTables.h"
#include "data/TFSkill.h"
#include "hud/HudWindows.h"
#include "hud/HudWorld.h"
#include "hud/Jarvo_HotKeyForm.h"
#include "platform/Keys.h"
#include "rules/RulesLinks.h"
#include "shell/BattleFieldTestSupport.h"
#include "shell/CharacterStart.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/Kestu_Game.h"
#include "shell/StartupLoader.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldTestSupport.h"
#include "support/FixtureTables.h"

namespace orvel {
namespace {

constexpr std::uint16_t kBlast = 11001, kNoMotion = 11002, kCallsPartner = 11003, kSpecial = 65501;

// Motion 1 exists and allows every weapon.
class OneMotion final : public SkillMotionData {
public:
	int MotionIndexOf(std::uint16_t motionNo) const override { return motionNo == 1 ? 1 : 0; }
	int MotionCount() const override { return 1; }
	std::uint8_t WeaponPermission(int, int) const override { return 1; }
};

class HotKeySkillTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		// Category 10 passes the skill-use check once its motion is found.
		const auto skill = [](std::uint16_t id, std::uint16_t motion) {
			rSkillRec r;
			r.Id = id;
			r.Name = "Skill";
			r.Byte29 = 10;
			r.Class = 1;
			r.MotionNo = motion;
			r.MaxGrade = 1;
			return r;
		};
		std::vector<rSkillRec> skills { skill(kBlast, 1), skill(kNoMotion, 0), skill(kCallsPartner, 1),
			skill(kSpecial, 0), skill(65535, 1) };
		skills[0].Energy = 3;
		skills[0].SpCost = 5;
		skills[2].Word56 = 10003;
		test::WriteTable<rSkillRec>(dir, TFSkill::Spec, skills);
		CreateBare();
		ASSERT_TRUE(table.ReadFile());
		FSkill = &table;
		savedMotions = Links().motions;
		Links().motions = &motions;
		LocalPlayer().Id = 501;
	}
	void TearDown() override
	{
		Links().motions = savedMotions;
		FSkill = nullptr;
	}
	// The local player on side 1 with energy 3 and 5 of 10 SP, acting; its slot.
	static std::int32_t AddLocalFighter(TFightField &field)
	{
		FighterValues v;
		v.MaxHp = v.Hp = 100;
		v.MaxSp = 10;
		v.Sp = 5;
		v.Level = 1;
		v.Side = 1;
		std::uint8_t entry = 1;
		const std::int32_t me = field.AddFighter(LocalPlayer(), 3, 14, 0, true, v, entry);
		if (me > 0) {
			field.ActingSlot = me;
			field.Fighter(me).Energy = 3;
		}
		return me;
	}
	TFSkill table;
	OneMotion motions;
	const SkillMotionData *savedMotions = nullptr;
};

TEST_F(HotKeySkillTest, TheActorsOwnEnergySpAndCheckDecideASkillKey)
{
	HudWorld &hud = Hud();
	EXPECT_FALSE(hud.BattleSkillUsableNow(kBlast)); // no field, no actor
	struct Case {
		const char *what;
		std::uint16_t skill;
		std::function<void(TFightField &, TFightHum &)> change;
		bool usable, marked;
	};
	const Case cases[] = {
		{ "met", kBlast, [](TFightField &, TFightHum &) {}, true, false },
		{ "energy short", kBlast, [](TFightField &, TFightHum &f) { f.Energy = 2; }, false, false },
		{ "the fighter's SP short, the player's full", kBlast,
		    [](TFightField &, TFightHum &f) {
		        f.Sp = 4;
		        LocalPlayer().MaxSp = LocalPlayer().Sp = 100;
		    },
		    false, false },
		{ "the skill-use check refuses", kNoMotion, [](TFightField &, TFightHum &) {}, false, false },
		{ "the acting fighter at HP 0", kBlast, [](TFightField &, TFightHum &f) { f.Hp = 0; }, false, false },
		{ "no slot acting: the player's fighter", kBlast, [](TFightField &field, TFightHum &) { field.ActingSlot = 0; },
		    true, false },
		{ "no slot acting, the player's fighter short of energy", kBlast,
		    [](TFightField &field, TFightHum &f) {
		        field.ActingSlot = 0;
		        f.Energy = 0;
		    },
		    false, false },
		{ "a special skill checked as the placeholder", kSpecial, [](TFightField &, TFightHum &) {}, true, false },
		{ "the partner it calls is not in the battle", kCallsPartner, [](TFightField &, TFightHum &) {}, false, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		test::TestBattleField battle;
		TFightField &field = battle.Field();
		field.ForbidCheck = 255;
		const std::int32_t me = AddLocalFighter(field);
		ASSERT_GT(me, 0);
		c.change(field, field.Fighter(me));
		EXPECT_EQ(hud.BattleSkillUsableNow(c.skill), c.usable);
		EXPECT_EQ(hud.BattleRefusesSkill(c.skill), c.marked);
	}
}

TEST_F(HotKeySkillTest, AnActingPartnerIsHeldToItsOwnEnergy)
{
	test::TestBattleField battle;
	TFightField &field = battle.Field();
	field.ForbidCheck = 255;
	ASSERT_GT(AddLocalFighter(field), 0);
	FighterValues v;
	v.MaxHp = v.Hp = 50;
	v.MaxSp = v.Sp = 10;
	v.Side = 1;
	std::uint8_t entry = 1;
	const std::int32_t partner = field.AddNpcFighter(10003, 5, 20, 4, LocalPlayer().Id, false, v, entry, 0);
	ASSERT_GT(partner, 0);
	field.ActingSlot = partner;
	for (const auto &[energy, usable] : { std::pair { 0, false }, std::pair { 3, true } }) {
		field.Fighter(partner).Energy = static_cast<std::uint16_t>(energy);
		EXPECT_EQ(Hud().BattleSkillUsableNow(kBlast), usable) << "energy " << energy;
	}
}

// A key uses the slot of its number while the bar is shown and Alt is up; the use on the
// no-slot map says so, which shows the slot was used.
class HotKeyKeysTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		Create(&loader);
		Windows().Hide("Jarvo_SelectServer");
		form->EnterWorld();
		ASSERT_EQ(FCtrl->InGame, 1);
	}
	TStartupLoader loader;
};

TEST_F(HotKeyKeysTest, FunctionKeysUseTheShownBarsSlots)
{
	TJarvo_HotKeyForm *bar = HudWindows().HotKeyForm;
	ASSERT_NE(bar, nullptr);
	bar->SetSlot(3, HotKeyKind::Item, 0, -1, 30001);
	LocalPlayer().MapNo = 10701;
	struct Case {
		std::uint16_t key;
		platform::ShiftState shift;
		bool shown;
		int notices;
	};
	const Case cases[] = {
		{ platform::VK_F1 + 2, 0, true, 1 },
		{ platform::VK_F1 + 1, 0, true, 0 }, // an empty slot
		{ platform::VK_F1 + 2, platform::ssAlt, true, 0 },
		{ platform::VK_F1 + 2, 0, false, 0 },
	};
	for (const Case &c : cases) {
		if (c.shown)
			Windows().Show("Jarvo_HotKeyForm");
		else
			Windows().Hide("Jarvo_HotKeyForm");
		hooks.calls.clear();
		std::uint16_t key = c.key;
		form->FormKeyDown(key, c.shift);
		EXPECT_EQ(std::count(hooks.calls.begin(), hooks.calls.end(), "ShowNotice:Temporarily unavailable here:1200"),
		    c.notices)
		    << c.key << " " << c.shift << " " << c.shown;
	}
	LocalPlayer().MapNo = 0;
}

} // namespace
} // namespace orvel
