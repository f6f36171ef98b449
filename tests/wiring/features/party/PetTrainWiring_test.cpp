// The training windows' glue: the item uses that open the fusion, extra chooser and model
// windows, a press on an item icon bringing the fusion and potential windows up once, and
// the request fields the send builder reads from the windows. In the running client the
// fusion's stall check reads the pet stall's entries in their order.
#include <array>
#include <memory>
#include <tuple>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/party/PartyHost.h"
#include "features/party/PetBodyOffForm.h"
#include "features/party/PetTrainHost.h"
#include "features/party/PetEggForm.h"
#include "features/party/PotentialForm.h"
#include "items/ItemUseState.h"
#include "items/windows/ItemWindowHost.h"
#include "rules/RulesTables.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "features/trade/Cirva_PetStallForm.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "shell/UtensilShell.h"
#include "items/Kestu_UtensilManage.h"
#include "wiring/features/party/PartyWiring.h"
#include "wiring/features/party/PetTrainWiring.h"
#include "wiring/items/windows/Install.h"

namespace orvel {
namespace {

template <class W> struct Scoped {
	explicit Scoped(W *&g)
	    : global(g)
	    , window(std::make_unique<W>())
	{
		global = window.get();
	}
	~Scoped() { global = nullptr; }
	W *&global;
	std::unique_ptr<W> window;
};

// The windows' own host, as the running client installs it.
struct ShellPartyHostInstalled {
	ShellPartyHostInstalled() { SetPartyHost(&ShellPartyHostInstance()); }
	~ShellPartyHostInstalled() { SetPartyHost(nullptr); }
};

TEST(PetTrainWiring, ItemUsesOpenTheirWindows)
{
	const ShellPartyHostInstalled party;
	bool handled = false;
	EXPECT_TRUE(PetTrainOpenToolWindow(ItemToolWindow::PetEgg, 3, handled));
	EXPECT_FALSE(handled); // no window yet
	Scoped<TPetEggForm> egg { PetEggForm };
	Scoped<TRuvo_BodyOffForm> model { Ruvo_BodyOffForm };
	egg.window->Raised = true;
	EXPECT_TRUE(PetTrainOpenToolWindow(ItemToolWindow::PetEgg, 3, handled));
	EXPECT_TRUE(handled);
	EXPECT_TRUE(egg.window->Visible);
	EXPECT_FALSE(egg.window->Raised);
	EXPECT_TRUE(PetTrainOpenToolWindow(ItemToolWindow::PartnerBody, 7, handled));
	EXPECT_EQ(model.window->ItemSlot, 7);
	EXPECT_TRUE(model.window->Visible);
	EXPECT_FALSE(PetTrainOpenToolWindow(ItemToolWindow::Repair, 1, handled));
}

TEST(PetTrainWiring, AnIconPressRaisesTheFusionWindowOnce)
{
	Scoped<TPetEggForm> egg { PetEggForm };
	RaiseItemWindows(); // hidden: nothing
	EXPECT_FALSE(egg.window->Raised);
	egg.window->Show();
	RaiseItemWindows();
	EXPECT_TRUE(egg.window->Raised);
}

TEST(PetTrainWiring, RequestFieldsComeFromTheWindows)
{
	EXPECT_EQ(PetEggPets().first, 0);
	EXPECT_TRUE(BodyOffRequestText().empty());
	Scoped<TPetEggForm> egg { PetEggForm };
	Scoped<TPotentialForm> potential { PotentialForm };
	egg.window->LeftSlot = 2;
	egg.window->RightSlot = 5;
	EXPECT_EQ(PetEggPets().first, 2);
	EXPECT_EQ(PetEggPets().second, 5);
	EXPECT_EQ(PotentialRequest().pet, 0); // an empty body sends zeros
	potential.window->RequestBody = std::string { 4, 3 };
	EXPECT_EQ(PotentialRequest().pet, 4);
	EXPECT_EQ(PotentialRequest().value, 3);
}

// A partner's own outfit is its NPC's look class: such an item does not count as worn.
TEST(PetTrainWiring, TheNativeOutfitIsTheNpcsLookClass)
{
	test::RulesTables tables;
	rNpcRec partner = test::NpcRecord(30001);
	partner.Dword136 = 6; // 21080, 23070, 24074 and 25010
	tables.Npcs({ partner, test::NpcRecord(30002) });
	const PetTrainHost &host = ShellPetTrainHostInstance();
	EXPECT_TRUE(host.NativeOutfitItem(30001, 25010));
	EXPECT_FALSE(host.NativeOutfitItem(30001, 21081));
	EXPECT_FALSE(host.NativeOutfitItem(30002, 25010)); // no look class
	EXPECT_FALSE(host.NativeOutfitItem(30009, 25010)); // not in the table
}

// The crafting partner the fusion refuses is the slot a craft sequence put to work.
TEST(PetTrainWiring, TheCraftingPartnerIsTheSlotPutToWork)
{
	HousePlayerState &house = Utensils().Player();
	const PetTrainHost &host = ShellPetTrainHostInstance();
	const std::int32_t before = house.CraftWorkerKind;
	for (const std::int32_t slot : { 4, 0 }) {
		house.CraftWorkerKind = slot;
		EXPECT_EQ(host.CraftingPartnerSlot(), slot);
	}
	house.CraftWorkerKind = before;
}

// With both partners of the pair on the pet stall, the first stall entry that offers
// either of them names its partner; with neither on it the fusion starts.
class PetEggStallTest : public test::WorldWindowTest {
protected:
	void SetUp() override { Create(&loader); }
	TStartupLoader loader;
};

TEST_F(PetEggStallTest, TheFirstStallEntryOfferingEitherPartnerIsNamed)
{
	ASSERT_NE(PetEggForm, nullptr);
	ASSERT_NE(Cirva_PetStallForm, nullptr);
	ASSERT_NE(Player, nullptr);
	for (const auto &[slot, npc, name] : { std::tuple { 2, 13001u, "Guard" }, std::tuple { 5, 13002u, "Wolf" } }) {
		auto &partner = Player->PartnerSlot[static_cast<std::size_t>(slot)];
		if (!partner) partner = std::make_unique<TFollowNpc>(slot, 0);
		partner->Id = npc;
		partner->Name = name;
	}
	const auto *box = dynamic_cast<const TZello_TalkMsgFormPlus_1 *>(TalkBoxes().Notice);
	ASSERT_NE(box, nullptr);
	struct Case {
		std::array<int, 3> entries; // the partner slots of stall entries 1..3
		const char *notice; // none: the fusion starts
	};
	const Case cases[] = {
		{ { 5, 2, 0 }, "WolfSelling, can't use " },
		{ { 2, 5, 0 }, "GuardSelling, can't use " },
		{ { 0, 7, 5 }, "WolfSelling, can't use " },
		{ { 7, 0, 0 }, nullptr },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(testing::PrintToString(c.entries));
		for (std::size_t i = 1; i <= 3; ++i) {
			TstallPet &entry = Cirva_PetStallForm->StallPets[i];
			entry.Id = c.entries[i - 1] != 0 ? 13001u : 0;
			entry.PartnerSlot = c.entries[i - 1];
		}
		PetEggForm->Show();
		ASSERT_EQ(PetEggForm->LeftSlot, 2);
		ASSERT_EQ(PetEggForm->RightSlot, 5);
		const std::uint8_t before = box->QueueCount;
		PetEggForm->CheckAndStartFusion();
		if (c.notice == nullptr) {
			EXPECT_EQ(box->QueueCount, before);
			EXPECT_TRUE(PetEggForm->Fusing);
		} else {
			ASSERT_GT(box->QueueCount, before);
			EXPECT_EQ(box->Queue[box->QueueCount].Text, c.notice);
			EXPECT_FALSE(PetEggForm->Fusing);
		}
		PetEggForm->Hide();
	}
	Cirva_PetStallForm->ResetStall();
}

} // namespace
} // namespace orvel
