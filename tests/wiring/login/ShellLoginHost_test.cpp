// The login road's asks of the running client's main window, through the login host the
// start-up installs: the house tables a login empties, the title music the intro video
// stops and the login background a creation advances.
#include "items/Kestu_UtensilManage.h"
#include "login/LoginHost.h"
#include "shell/Kestu_Game.h"
#include "shell/UtensilShell.h"
#include "shell/WorldScene.h"
#include "shell/WorldTestSupport.h"
#include "world/Ground.h"

namespace orvel {
namespace {

class ShellLoginHostTest : public test::WorldWindowTest {
};

TEST_F(ShellLoginHostTest, TheMainWindowAnswersTheLoginsAsks)
{
	CreateBare();
	TUtensilManage &utensils = Utensils();
	utensils.PlacedCount = 3;
	utensils.OwnerId = 77;
	// A piece's own clear keeps its goods links past the first position; the login drops
	// them too.
	utensils.Utensil(4).Goods = { 0, 1, 2, 3, 4, 5, 6 };
	login::Host().ClearHouseUtensils();
	EXPECT_EQ(utensils.PlacedCount, 0);
	EXPECT_EQ(utensils.OwnerId, 0);
	EXPECT_EQ(utensils.Utensil(4).Goods, (std::array<std::uint8_t, 11> { 0, 0, 0, 0, 0, 0, 6 }));

	form->TitleMusicOn = 1;
	login::Host().StopTitleMusic();
	EXPECT_EQ(form->TitleMusicOn, 0);

	ASSERT_NE(LoginBackground(), nullptr);
	const std::int32_t picture = LoginBackground()->PicNo;
	login::Host().AdvanceLoginBackground();
	EXPECT_EQ(LoginBackground()->PicNo, picture + 1);
}

} // namespace
} // namespace orvel
