// The rules' links as the running client fills them: a rider who starts fishing orders its
// riding pet off through the pet status window.
#include <memory>

#include <gtest/gtest.h>

#include "actors/Kestu_Player.h"
#include "features/travel/Fivra_PetStatusForm.h"
#include "rules/RulesLinks.h"
#include "shell/CharacterStart.h"
#include "shell/WorldTestSupport.h"

namespace orvel {
namespace {

class RuleLinksTest : public test::WorldWindowTest {
protected:
	void SetUp() override { CreateBare(); }
	void TearDown() override
	{
		PetStatusForm = nullptr;
		LocalPlayer().PartnerSlot[3].reset();
	}
};

// The window points at the ridden slot and its partner's number; an empty slot points at
// number 0 instead of failing.
TEST_F(RuleLinksTest, TheRiddenPetIsPointedAtByTheStatusWindow)
{
	Fivra_PetStatusForm window;
	PetStatusForm = &window;
	LocalPlayer().PartnerSlot[3] = std::make_unique<TFollowNpc>(3, 0);
	LocalPlayer().PartnerSlot[3]->PartnerNo = 7;
	ASSERT_TRUE(Links().showRiddenPetStatus);
	Links().showRiddenPetStatus(3, 7);
	EXPECT_EQ(window.Slot, 3);
	EXPECT_EQ(window.PetIndex, 7);
	Links().showRiddenPetStatus(4, 0);
	EXPECT_EQ(window.Slot, 4);
	EXPECT_EQ(window.PetIndex, 0);
}

} // namespace
} // namespace orvel
