// The partner skill tree in the running client: the partner equipment answers (23/21 and the
// others) read the shown partner again while the tree is open, and leave a closed tree alone.
// The partner skill list fills itself from the active partner and, in a battle, hands the
// skill pressed to the battle field for the acting fighter.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "data/TFSkill.h"
#include "battle/TFightField.h"
#include "features/skills/Jarvo_SkillTreeForm.h"
#include "hud/Jarvo_SkillButton.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Recv.h"
#include "shell/BattleFieldTestSupport.h"
#include "shell/ShellBattleField.h"
#include "support/FixtureTables.h"
#include "wiring/SignedInSessionTest.h"

namespace orvel {
namespace {

constexpr std::uint32_t kAnn = 12001, kBo = 12002;
constexpr std::uint16_t kClaw = 21001, kRoar = 21002;

class PartnerSkillTreeTest : public test::SignedInSessionTest {
protected:
	void SetUp() override
	{
		rNpcRec ann;
		ann.Id = kAnn;
		ann.Name = "Ann";
		// Bo holds Claw (3 SP) and Roar (9 SP).
		rNpcRec bo;
		bo.Id = kBo;
		bo.Name = "Bo";
		bo.Skills = { kClaw, kRoar, 0, 0, 0, 0 };
		test::WriteTable(dir, TFNpc::Spec, std::vector<rNpcRec> { ann, bo });
		std::vector<rSkillRec> skills(2);
		skills[0].Id = kClaw;
		skills[0].Name = "Claw";
		skills[0].SpCost = 3;
		skills[1].Id = kRoar;
		skills[1].Name = "Roar";
		skills[1].SpCost = 9;
		test::WriteTable(dir, TFSkill::Spec, skills);
		SignIn();
		ASSERT_TRUE(npcs_.ReadFile());
		ASSERT_TRUE(skills_.ReadFile());
		before_ = FNpc;
		FNpc = &npcs_;
		skillsBefore_ = FSkill;
		FSkill = &skills_;
		ASSERT_NE(Jarvo_NPCSkillTreeForm, nullptr);
		Player->PartnerSlot[1] = std::make_unique<TFollowNpc>(1, 0);
		Partner().Id = kAnn;
		Partner().AttrValues[38] = 2;
	}
	void TearDown() override
	{
		if (Player != nullptr) Player->PartnerSlot[1].reset();
		FNpc = before_;
		FSkill = skillsBefore_;
	}
	TFollowNpc &Partner() { return *Player->PartnerSlot[1]; }
	// An answer of kind 23 from the server, waited for until the receiver has handled it.
	void Push(const std::string &body)
	{
		if (!hooked_) {
			net::FConnect->Receiver().Registry().AddHook(23, net::HookStage::After, [this](net::BodyReader &) { ++handled_; });
			hooked_ = true;
		}
		const int before = handled_;
		server.SendBody(body);
		ASSERT_TRUE(Until([&] { return handled_ > before; }));
	}

	TFNpc npcs_;
	TFNpc *before_ = nullptr;
	TFSkill skills_;
	TFSkill *skillsBefore_ = nullptr;
	bool hooked_ = false;
	int handled_ = 0;
};

TEST_F(PartnerSkillTreeTest, EquipmentAnswersRefreshOnlyAnOpenTree)
{
	TJarvo_NPCSkillTreeForm &tree = *Jarvo_NPCSkillTreeForm;
	tree.Show();
	tree.ShowPartner(Partner());
	ASSERT_EQ(tree.SkillPoints, 2);
	tree.SkillPoints = 0; // as if both points were spent on raised grades

	// 23/21 for a partner place that holds nothing: the equipment keeps still, the tree reads
	// the partner's points afresh.
	Push(std::string("\x17\x15\x09\x01", 4));
	EXPECT_EQ(tree.SkillPoints, 2);

	tree.Hide();
	tree.SkillPoints = 0;
	Push(std::string("\x17\x15\x09\x01", 4));
	EXPECT_EQ(tree.SkillPoints, 0) << "a closed tree is not filled again";
}

TEST_F(PartnerSkillTreeTest, TheSkillListHandsTheActingFighterItsSkill)
{
	TJarvo_NPCSkillForm &list = *Jarvo_NPCSkillForm;
	Partner().Id = kBo;
	Partner().Sp = 5;
	Player->ActivePartner = 1;
	list.Show();
	ASSERT_TRUE(list.Visible);
	EXPECT_EQ(list.SkillIds[0], kClaw);
	EXPECT_EQ(list.SkillButtons[0]->Hint, "Claw SP:3");
	EXPECT_FALSE(list.SkillButtons[0]->Disabled);
	EXPECT_EQ(list.SkillIds[1], kRoar);
	EXPECT_TRUE(list.SkillButtons[1]->Disabled) << "9 SP is more than the partner's 5";
	EXPECT_EQ(list.SkillIds[2], 0);

	TFightField field(ShellFightFieldHost(), 0, false, false, 0);
	FightField = &field;
	const std::int32_t slot = test::AddLocalFighter(field, *Player);
	ASSERT_GE(slot, 1);
	field.Fighter(slot).Id = 7; // the fixture's player joins without an id of its own
	field.ActingSlot = slot;
	const std::uint16_t before = field.Fighter(slot).ChosenSkill;
	list.ChooseSkill(1); // the disabled Roar: no choice, the list goes
	EXPECT_EQ(field.Fighter(slot).ChosenSkill, before);
	EXPECT_FALSE(list.Visible);
	// Claw goes to the acting fighter's choice; the sample has no motion file for it, so the
	// field's own check refuses it and clears the choice.
	list.Show();
	list.ChooseSkill(0);
	EXPECT_EQ(field.Fighter(slot).ChosenSkill, 0);
	EXPECT_FALSE(list.Visible);
	FightField = nullptr;
	Player->ActivePartner = 0;
}

} // namespace
} // namespace orvel
