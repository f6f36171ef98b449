// The partner skill tree in the running client: the partner equipment answers (23/21 and the
// others) read the shown partner again while the tree is open, and leave a closed tree alone.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "features/skills/Jarvo_SkillTreeForm.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Recv.h"
#include "support/FixtureTables.h"
#include "wiring/SignedInSessionTest.h"

namespace orvel {
namespace {

constexpr std::uint32_t kAnn = 12001;

class PartnerSkillTreeTest : public test::SignedInSessionTest {
protected:
	void SetUp() override
	{
		rNpcRec ann;
		ann.Id = kAnn;
		ann.Name = "Ann";
		test::WriteTable(dir, TFNpc::Spec, std::vector<rNpcRec> { ann });
		SignIn();
		ASSERT_TRUE(npcs_.ReadFile());
		before_ = FNpc;
		FNpc = &npcs_;
		ASSERT_NE(Jarvo_NPCSkillTreeForm, nullptr);
		Player->PartnerSlot[1] = std::make_unique<TFollowNpc>(1, 0);
		Partner().Id = kAnn;
		Partner().AttrValues[38] = 2;
	}
	void TearDown() override
	{
		if (Player != nullptr) Player->PartnerSlot[1].reset();
		FNpc = before_;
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

} // namespace
} // namespace orvel
