// The item windows' view of the player as the running client answers it.
#include <gtest/gtest.h>

#include "actors/Kestu_Player.h"
#include "features/battleorg/SmallStatusWindows.h"
#include "features/party/NpcExpCardForm.h"
#include "items/windows/ItemWindowHost.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"
#include "ui/Jarvo_UI_Handler.h"
#include "wiring/items/windows/Install.h"

namespace orvel {
namespace {

class ItemWindowHostTest : public test::WorldWindowTest {
protected:
	TStartupLoader loader;
};

// The voucher is refused while the auto-teach icon's voucher runs.
TEST_F(ItemWindowHostTest, ARunningVoucherIsTheAutoTeachIconsState)
{
	Create(&loader);
	ASSERT_NE(Player, nullptr);
	ASSERT_NE(AutoTeachInfo, nullptr);
	ASSERT_NE(ItemWindows().Host, nullptr);
	for (const std::uint8_t active : { 1, 0 }) {
		AutoTeachInfo->Active = active;
		EXPECT_EQ(ItemWindows().Host->Player().AutoTeachRunning, active == 1) << int(active);
	}
}

// The EXP card window is never shown, yet the first press on an item cell brings it to the
// top once; later presses leave the order alone while its flag stays set.
TEST_F(ItemWindowHostTest, AnItemPressRaisesTheHiddenExpCardWindowOnce)
{
	Create(&loader);
	ASSERT_NE(NpcExpCardForm, nullptr);
	ASSERT_NE(NpcExpCardForm->Handler, nullptr);
	ASSERT_NE(AutoTeachInfo, nullptr);
	TJarvo_UIHandler &handler = *NpcExpCardForm->Handler;
	ASSERT_FALSE(NpcExpCardForm->Visible);
	EXPECT_EQ(NpcExpCardForm->RaisedOnce, 0);
	RaiseItemWindows();
	EXPECT_EQ(NpcExpCardForm->RaisedOnce, 1);
	EXPECT_EQ(handler.TopWindow(), NpcExpCardForm);
	EXPECT_FALSE(NpcExpCardForm->Visible);
	AutoTeachInfo->SetActive(true);
	RaiseItemWindows();
	EXPECT_EQ(handler.TopWindow(), AutoTeachInfo);
}

} // namespace
} // namespace orvel
