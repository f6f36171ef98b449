// The NPC store and the quantity prompt as the running client wires them (every window
// made): closing the store, or a row click in it, hides the prompt only when it was asked
// for a purchase; a prompt open to discard or drop a bag item stays.
#include <gtest/gtest.h>

#include "features/trade/MoneyHost.h"
#include "features/trade/Zello_NpcStoreForm.h"
#include "items/windows/Hobra_ThrowThingNumMenu.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"

namespace orvel {
namespace {

class StorePromptTest : public test::WorldWindowTest {
protected:
	void SetUp() override { Create(&loader); }
	TStartupLoader loader;
};

TEST_F(StorePromptTest, TheStoreHidesOnlyItsOwnPurchasePrompt)
{
	struct Case {
		const char *name;
		void (*open)(THobra_ThrowThingNumMenu &);
		bool staysOpen;
	};
	const Case cases[] {
		{ "a purchase", [](THobra_ThrowThingNumMenu &) { Money()->AskQuantity(1, 10, [](int) {}); }, false },
		{ "a discard", [](THobra_ThrowThingNumMenu &p) { p.OpenForDiscard(3); }, true },
		{ "a drop", [](THobra_ThrowThingNumMenu &p) { p.OpenForDrop(3); }, true },
	};
	ASSERT_NE(Zello_NpcStoreForm, nullptr);
	ASSERT_NE(Hobra_ThrowThingNumMenu, nullptr);
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		c.open(*Hobra_ThrowThingNumMenu);
		ASSERT_TRUE(Hobra_ThrowThingNumMenu->Visible);
		Zello_NpcStoreForm->Hide();
		EXPECT_EQ(Hobra_ThrowThingNumMenu->Visible, c.staysOpen);
		Hobra_ThrowThingNumMenu->Hide();
	}
}

} // namespace
} // namespace orvel
