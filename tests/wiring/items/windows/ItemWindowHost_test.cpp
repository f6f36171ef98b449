// The item windows' view of the player as the running client answers it.
#include <gtest/gtest.h>

#include "actors/Kestu_Player.h"
#include "features/battleorg/SmallStatusWindows.h"
#include "items/windows/ItemWindowHost.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"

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

} // namespace
} // namespace orvel
