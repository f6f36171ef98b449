// The walking seams of the running client: the character switches read from the options
// window, and the discard and drop requests' pending fields kept in the equipment manager.
#include "WorldTestSupport.h"
#include "actors/ActorWorld.h"
#include "actors/WalkingHost.h"
#include "hud/Cirva_SettingForms.h"
#include "hud/IngameWindows.h"
#include "items/Hobra_Equip.h"
#include "shell/ItemShell.h"

namespace orvel {
namespace {

class WalkingShellTest : public test::WorldWindowTest {
protected:
	void SetUp() override { CreateBare(); }
	void TearDown() override { IngameWindows().HuminfoForm = nullptr; }
};

TEST_F(WalkingShellTest, CharacterSwitchesComeFromTheOptionsWindow)
{
	// Before the window exists every switch answers on, as its settings default.
	EXPECT_TRUE(ActorsWorld().HumInfoOption(9));
	TCirva_HuminfoForm info;
	info.InfoSwitches[8] = false;
	IngameWindows().HuminfoForm = &info;
	EXPECT_FALSE(ActorsWorld().HumInfoOption(9));
	EXPECT_TRUE(ActorsWorld().HumInfoOption(1));
	EXPECT_TRUE(ActorsWorld().HumInfoOption(12)); // no such switch
}

TEST_F(WalkingShellTest, DiscardRequestsKeepTheirSlotsInTheEquipmentManager)
{
	WalkingHosts().SetPendingEquip(4, 2);
	EXPECT_EQ(Items().Equip().Position, 4);
	EXPECT_EQ(Items().Equip().PartnerSlot, 2);
}

} // namespace
} // namespace orvel
