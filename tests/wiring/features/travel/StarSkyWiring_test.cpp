// The star sky's host in the running client: the character picture a star opens.
#include <string>
#include <vector>

#include <gtest/gtest.h>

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

} // namespace
} // namespace orvel
