// The table globals and the sample tables: a sample folder loads every table without a
// complaint, and teardown clears every global.
#include <gtest/gtest.h>

#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "data/DataTestSupport.h"
#include "SampleTables.h"
#include "data/TableServices.h"
#include "platform/Files.h"

namespace orvel {
namespace {

class CountingHooks : public SceneLoadHooks {
public:
	int groups = 0;
	int places = 0;
	void AddGroup(std::uint16_t, int) override { ++groups; }
	void AddPlace(std::uint16_t, std::uint16_t) override { ++places; }
};

TEST(DataTables, SampleFolderLoadsEveryTable)
{
	test::TempDir sample;
	std::filesystem::path before = platform::GameFolder();
	ASSERT_TRUE(WriteSampleTables(sample.Path()));
	EXPECT_EQ(platform::GameFolder(), before);

	test::ScopedGameFolder scope(sample.Path());
	test::LogCapture log;
	CountingHooks hooks;
	CreateDataTables(&hooks);
	CreateFixedActionMgr();
	EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();

	ASSERT_NE(FItem, nullptr);
	EXPECT_EQ(FItem->Version(), 9);
	EXPECT_EQ(FItem->GetItemName(1001), "Wood Sword");
	EXPECT_EQ(FItem->GetMagicBottleKind(2001), 0); // a herb, not a bottle
	EXPECT_EQ(FNpc->GetNpcName(10003), "Slime");
	EXPECT_EQ(FNpc->SkillSlotOf(10003, 10101), 1);
	EXPECT_EQ(FSkill->SkillIdOfKey(2), 10101);
	EXPECT_EQ(FSceneData->GetSceneClass(1), 1);
	EXPECT_EQ(hooks.places, 150);
	EXPECT_EQ(FMark->GetMarkName(13001), "Sample quest");
	EXPECT_EQ(FMark->BookMarkAt(1), 13001);
	EXPECT_EQ(FTalk->GetTalkRecord(10002).Text, "Good luck.");
	EXPECT_EQ(FBuilding->GetBuildingCost(1, 2), 200);
	EXPECT_EQ(Formula->Record().Version, 3);
	EXPECT_EQ(FCompound2->FindRecipe(2002, 0), 1);
	EXPECT_EQ(FCompound2->FindRecipe(SampleStew, 0), 2); // the house oven's stew
	EXPECT_EQ(SkillMenuEntryCount, 4); // the fire skill tree's first sheet
	EXPECT_EQ(FightEnterInfo->FindEntry(59001), 1);
	EXPECT_EQ(FightEnterInfo->FindEntry(59300), 2); // the battle on a scene map
	EXPECT_EQ(FightEnterInfo->FindEntry(SampleCastleEntryKey), 3); // castle map 1 of the castle editor
	EXPECT_EQ(FightSceInfo->RecordCount(), 3);
	EXPECT_EQ(FixedActionMgr->GetActionText(2, 1), "The sample event ends.");
	// The header, nine items, the quest book, the GPS item and the guide book, the forget card and its
	// skill book, the partner windows' three, the training windows' two, the house's twenty-three, the
	// prize machines' eight, the robot style's forty, the forging, repair and potential recovery windows'
	// four, the compounding window's six, the travel windows' magic map, feather and notebook, and the
	// gift card, the transfusion tool and its two bottles, the packed box, the victory medal and the
	// escape rope, the memory drive with the HP supply, memory card, puppet, puppet box and blue card of
	// the container drops, the three city cards, the long bench, the fishing rod, the castle flag and the
	// city charter of the ground and work items, the maid, the game machine, video player, television and
	// car display case, the rental hat of the vending machine's goods, the NPC stores' coin and gold bar,
	// the furniture crate the kept furniture limits, and the mall's kitty egg, the partner's rest pill and
	// the battle charm, the auto-teach voucher and the reborn scroll of the partner upgrade, and
	// the job mirror with the job suit it asks for, the service tools' magic spar, transfer tool,
	// spar ring and restore tool, the charm magnet, the three pieces of a partner set, the motor
	// cart the vehicle repair mends, the pet cage, the purse, the piggy and tiger banks, and the
	// scene bonus voucher.
	EXPECT_EQ(ItemFileSize, 153 * 451);
	EXPECT_EQ(FItem->GetItemSubKind(2301), 100);
	EXPECT_EQ(FItem->GetItemSubKind(2302), 100);

	FreeDataTables();
	for (const void *global :
	    { static_cast<const void *>(FTalk), static_cast<const void *>(FItem), static_cast<const void *>(FSkillMenu),
	        static_cast<const void *>(FBuilding), static_cast<const void *>(FRobot), static_cast<const void *>(FNpc),
	        static_cast<const void *>(FMark), static_cast<const void *>(Formula), static_cast<const void *>(FSkill),
	        static_cast<const void *>(FSceneData), static_cast<const void *>(FCompound2),
	        static_cast<const void *>(FightSceInfo), static_cast<const void *>(FightEnterInfo),
	        static_cast<const void *>(FixedActionMgr) })
		EXPECT_EQ(global, nullptr);
}

// The name field holds 10 characters: a longer sample name would be shown cut.
TEST(DataTables, SampleNpcNamesComeBackWhole)
{
	test::TempDir sample;
	ASSERT_TRUE(WriteSampleTables(sample.Path()));
	test::ScopedGameFolder scope(sample.Path());
	CountingHooks hooks;
	CreateDataTables(&hooks);
	ASSERT_NE(FNpc, nullptr);
	for (const rNpcRec &r : SampleNpcs())
		EXPECT_EQ(FNpc->GetNpcName(r.Id), r.Name) << r.Id;
	FreeDataTables();
}

TEST(DataTables, EmptyFolderGivesEmptyTablesAndNotes)
{
	test::TableFolder folder;
	test::LogCapture log;
	CreateDataTables(nullptr);
	CreateFixedActionMgr();
	EXPECT_EQ(FItem->RecordCount(), 0);
	EXPECT_EQ(FItem->GetItemName(1001), "");
	EXPECT_EQ(FSceneData->IndexOfId(63251), 0);
	EXPECT_EQ(ItemFileSize, 0);
	EXPECT_TRUE(log.Contains("Item table not loaded"));
	EXPECT_TRUE(log.Contains("Battle chip table not loaded"));
	EXPECT_GE(log.Lines().size(), 14u);
	FreeDataTables();
	EXPECT_EQ(FItem, nullptr);
}

} // namespace
} // namespace orvel
