// A damaged cut-scene file in the running client: every message of the failed read stays
// in the main dialogue box, one line each, not only the last one.
#include <gtest/gtest.h>

#include "features/events/Yorva_AVG.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"
#include "support/FixtureEveFile.h"
#include "support/TempDir.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {
namespace {

class ReaderFailuresTest : public test::WorldWindowTest {
protected:
	void SetUp() override { Create(&loader); }
	TStartupLoader loader;
	test::TempDir dir;
};

TEST_F(ReaderFailuresTest, AFailedCutSceneReadShowsEachMessageInTheDialogueBox)
{
	test::ScopedGameFolder folder { dir.Path() };
	dir.Write("Data/CGEve.cmg", test::CgPackFile({ { 5, test::CgFileWriter().Version(2).Build() } }));
	ASSERT_NE(AvgManage, nullptr);
	TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue;
	ASSERT_NE(box, nullptr);
	AvgManage->LoadCgPack();
	AvgManage->StartCG(5);
	EXPECT_FALSE(AvgManage->CgOn());
	EXPECT_TRUE(box->Visible);
	EXPECT_EQ(box->Lines, (std::vector<std::string> { "Opened CG ver:2Editor CG ver:3NotMatch",
	                          "\xC5\xAA\xC0\xC9\xA5\xA2\xB1\xD1!!!", "Read SceneHead.", "Open CGEveMrg Error!!" }));

	// Once the box is gone a later failure starts a box of its own.
	box->Hide();
	AvgManage->StartCG(5);
	ASSERT_FALSE(box->Lines.empty());
	EXPECT_EQ(box->Lines.front(), "Opened CG ver:2Editor CG ver:3NotMatch");
	EXPECT_EQ(box->Lines.size(), 4u);
}

} // namespace
} // namespace orvel
