// Inventory replies on the running client's windows: a removal by item the bag cannot cover
// goes on into the item bag windows (23/7), a take-out from a slot on its way by express
// frees the express window's entries naming it (23/9), a swap has the item pop-up build
// its lines anew (23/29), the shown utensil stall buying window lets go of its choice, and
// a tool out of uses lets the repair or gem-pliers window go (23/140 with 2).
#include <cstdint>
#include <string>

#include "actors/Kestu_Player.h"
#include "data/TFItem.h"
#include "features/crafting/PlierForm.h"
#include "features/crafting/RepairForm.h"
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
#include "support/FixtureTables.h"
#include "wiring/SignedInSessionTest.h"

namespace orvel {
namespace {

constexpr std::uint16_t kRepairKit = 34100, kGemPliers = 34152;

rItemRec Tool(std::uint16_t id, const char *name, std::uint8_t subKind)
{
	rItemRec r;
	r.Id = id;
	r.Name = name;
	r.Kind = 3;
	r.SubKind = subKind;
	r.BagCellsAcross = 1;
	r.BagCellsDown = 1;
	return r;
}

class ItemRepliesTest : public test::SignedInSessionTest {
protected:
	void SetUp() override
	{
		test::WriteTable<rItemRec>(
		    dir, TFItem::Spec, std::vector<rItemRec> { Tool(kRepairKit, "Repair Kit", 130), Tool(kGemPliers, "Pliers", 0) });
		SignIn();
	}
	// The hook stays with the receiver: it counts on the fixture, never on a caller's frame.
	void Push(const std::string &body)
	{
		if (!hooked_) {
			net::FConnect->Receiver().Registry().AddHook(
			    23, net::HookStage::After, [this](net::BodyReader &) { ++handled_; });
			hooked_ = true;
		}
		const int before = handled_;
		server.SendBody(body);
		ASSERT_TRUE(Until([&] { return handled_ > before; }));
		headless.RunFrames(1);
	}

	bool hooked_ = false;
	int handled_ = 0;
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

// The repair kit (sub-kind 130) and the gem pliers (34152) out of uses: each lets its
// window go.
TEST_F(ItemRepliesTest, AToolOutOfUsesLetsItsWindowGo)
{
	ASSERT_NE(RepairForm, nullptr);
	ASSERT_NE(Ulvo_plierForm, nullptr);
	struct Case {
		std::uint16_t tool;
		TJarvo_Form *window;
	};
	for (const Case c : { Case { kRepairKit, RepairForm }, Case { kGemPliers, Ulvo_plierForm } }) {
		TThing &held = Items().Lists().Bag(2);
		held.ItemId = c.tool;
		held.Count = 1;
		RepairForm->Show();
		Ulvo_plierForm->Show();
		std::string worn { 0x17, static_cast<char>(140), 2, 1, 2, 0, 0, 0 };
		Push(worn);
		EXPECT_FALSE(c.window->Visible) << c.tool;
		EXPECT_TRUE((c.window == RepairForm ? static_cast<TJarvo_Form *>(Ulvo_plierForm) : RepairForm)->Visible)
		    << c.tool << ": the other window stays";
		EXPECT_EQ(held.Count, 0) << c.tool;
	}
}

} // namespace
} // namespace orvel
