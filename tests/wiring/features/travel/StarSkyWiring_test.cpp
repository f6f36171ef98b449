// The star sky's host in the running client: the character picture a star opens.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "features/events/Gormi_TaskView.h"
#include "features/travel/Fivra_StarSystem.h"
#include "gfx/Kilpa_texmgr.h"
#include "hud/CharacterWindows.h"
#include "hud/IngameWindows.h"
#include "shell/CharacterStart.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"
#include "support/FixtureJpeg.h"

namespace orvel {
namespace {

class StarSkyHostTest : public test::WorldWindowTest {
protected:
	void SetUp() override { Create(&loader); }
	TStartupLoader loader;
};

// A star's own picture replaces the player's: the window's own loading on showing must not
// put the player's picture back afterwards.
TEST_F(StarSkyHostTest, AStarsPictureStaysOverThePlayersOwn)
{
	TJarvo_CachePicDB *cache = GetPicCache();
	ASSERT_NE(cache, nullptr);
	TCirva_SHowHumInfoForm *page = IngameWindows().ShowHumInfoForm;
	ASSERT_NE(page, nullptr);
	const std::vector<test::Rgb> grey(32 * 32, test::Rgb { 90, 90, 90 });
	LocalPlayer().BodyType = 4;
	LocalPlayer().NpcLookByte = 3;
	cache->LoadJpgFromStream(test::JpegFile(32, 32, grey), "JRole_4_3");
	cache->LoadJpgFromStream(test::JpegFile(32, 32, grey), "JRole_5_2");
	ASSERT_NE(StarSky(), nullptr);
	StarSky()->ShowCharacterPage("JRole_5_2");
	EXPECT_TRUE(page->Visible);
	EXPECT_EQ(page->PagePicture, cache->FindJpgPic("JRole_5_2"));
	EXPECT_EQ(page->MarkPicture, -1);
	page->Hide();
	// Without a picture of its own the player's one shows.
	StarSky()->ShowCharacterPage("");
	EXPECT_EQ(page->PagePicture, cache->FindJpgPic("JRole_4_3"));
	page->Hide();
}


// The notebook in the running client: its quest book opens and closes the quest log, the
// siege book does nothing, and either close button hides the notebook.
TEST_F(StarSkyHostTest, TheNotebooksBooksAndCloseButtons)
{
	ASSERT_NE(NoteBook, nullptr);
	ASSERT_NE(Gormi_TaskView, nullptr);
	EXPECT_FALSE(NoteBook->Visible);
	EXPECT_EQ(std::make_pair(NoteBook->Left, NoteBook->Top), std::make_pair(300, 150));
	const std::vector<std::pair<std::int32_t, std::int32_t>> places { { NoteBook->BookButtons[1]->Left,
		NoteBook->BookButtons[1]->Top },
		{ NoteBook->BookButtons[2]->Left, NoteBook->BookButtons[2]->Top },
		{ NoteBook->BookButtons[3]->Left, NoteBook->BookButtons[3]->Top },
		{ NoteBook->CloseButton->Left, NoteBook->CloseButton->Top },
		{ NoteBook->CloseSmallButton->Left, NoteBook->CloseSmallButton->Top } };
	EXPECT_EQ(places, (std::vector<std::pair<std::int32_t, std::int32_t>> { { 63, 58 }, { 63, 99 }, { 63, 142 },
		{ 80, 190 }, { 173, 26 } }));

	EXPECT_EQ(std::vector<std::string>({ NoteBook->BookButtons[1]->Hint, NoteBook->BookButtons[2]->Hint,
	              NoteBook->BookButtons[3]->Hint, NoteBook->CloseButton->Hint, NoteBook->CloseSmallButton->Hint }),
	    std::vector<std::string>({ "Quest query", "Siege data", "Char intro", "Close window", "Close window" }));

	NoteBook->Show();
	Gormi_TaskView->Hide();
	NoteBook->BookButtons[1]->OnMouseUp();
	EXPECT_TRUE(Gormi_TaskView->Visible);
	NoteBook->BookButtons[1]->OnMouseUp();
	EXPECT_FALSE(Gormi_TaskView->Visible);
	NoteBook->BookButtons[2]->OnMouseUp();
	EXPECT_FALSE(Gormi_TaskView->Visible);
	EXPECT_EQ(StarSkyPhase(), 0);
	EXPECT_TRUE(NoteBook->Visible);

	for (TJarvo_FixedButton *close : { NoteBook->CloseButton, NoteBook->CloseSmallButton }) {
		NoteBook->Show();
		close->OnMouseUp();
		EXPECT_FALSE(NoteBook->Visible);
	}
}

} // namespace
} // namespace orvel
