// Inventory replies on the running client's windows: a removal by item the bag cannot cover
// goes on into the item bag windows (23/7), a take-out from a slot on its way by express
// frees the express window's entries naming it (23/9), a swap has the item pop-up build
// its lines anew (23/29), and the shown utensil stall buying window lets go of its choice.
#include <cstdint>
#include <string>

#include "actors/Kestu_Player.h"
#include "features/trade/Cirva_BuyUtensilForm.h"
#include "items/Kestu_ThingLists.h"
#include "items/windows/Cirva_ExpressForm.h"
#include "items/windows/Jarvo_PopInfoForm.h"
#include "items/windows/Sarni_Menu.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Recv.h"
#include "sample_server/SamplePlayers.h"
#include "sample_server/SampleWorld.h"
#include "scripted_server/ScriptedServer.h"
#include "shell/ItemShell.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"

namespace orvel {
namespace {

class ItemRepliesTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		Create(&loader);
		ASSERT_TRUE(server.Start()) << server.ErrorText();
		ConnectAndSignIn(server,
		    { sample::SampleServerInfoBody(1001, "Sample server"),
		        sample::PlayerRecordBody(3, sample::SampleOwnCharacter()) });
		ASSERT_TRUE(Until([] { return Player != nullptr && Player->Id != 0; }));
	}

	template <class F> bool Until(F done)
	{
		return test::PumpUntil([this] { headless.RunFrames(1); }, done);
	}
	void Push(const std::string &body)
	{
		bool handled = false;
		net::FConnect->Receiver().Registry().AddHook(
		    23, net::HookStage::After, [&handled](net::BodyReader &) { handled = true; });
		server.SendBody(body);
		ASSERT_TRUE(Until([&] { return handled; }));
		headless.RunFrames(1);
	}

	scripted::ScriptedServer server;
	TStartupLoader loader;
};

TEST_F(ItemRepliesTest, ARemovalByItemGoesOnIntoTheToolsAndMaterialsBags)
{
	// Item 30001 (0x7531): none in the bag, 2 in tools cell 3, 4 in materials cell 1; the
	// bag windows were never shown.
	TBagRecord &bags = PlayerBags();
	bags.Entries[0][3] = { 30001, 2 };
	bags.Entries[1][1] = { 30001, 4 };
	Push(std::string("\x17\x07\x31\x75\x05", 5));
	EXPECT_EQ(bags.Entries[0][3].Count, 0);
	EXPECT_EQ(bags.Entries[0][3].ItemId, 0) << "an emptied cell holds no item";
	EXPECT_EQ(bags.Entries[1][1].Count, 1);
	bags = {}; // the record outlives the window
}

TEST_F(ItemRepliesTest, ATakeOutOfAnExpressSlotFreesTheExpressEntriesNamingIt)
{
	ASSERT_NE(Cirva_ExpressForm, nullptr);
	Cirva_ExpressForm->SendEntries = { 0, 7, 4, 7, 0, 0 };
	Items().Lists().SlotState(7).ExpressMark = 1;
	Push(std::string("\x17\x09\x07\x01", 4));
	EXPECT_EQ(Cirva_ExpressForm->SendEntries[1], 0);
	EXPECT_EQ(Cirva_ExpressForm->SendEntries[2], 4);
	EXPECT_EQ(Cirva_ExpressForm->SendEntries[3], 0);
	EXPECT_EQ(Items().Lists().SlotState(7).ExpressMark, 0);
}

TEST_F(ItemRepliesTest, ASwapRebuildsThePopUpAndClearsTheStallBuyingChoice)
{
	ASSERT_NE(PopInfoForm, nullptr);
	ASSERT_NE(Cirva_BuyUtensilForm, nullptr);
	PopInfoForm->Rebuild = 0;
	Cirva_BuyUtensilForm->Show();
	Cirva_BuyUtensilForm->ReservedCells[2] = 9;
	Push(std::string("\x17\x1D\x02\x03", 4));
	EXPECT_EQ(PopInfoForm->Rebuild, 1);
	EXPECT_EQ(Cirva_BuyUtensilForm->ReservedCells[2], 0);
}

} // namespace
} // namespace orvel
