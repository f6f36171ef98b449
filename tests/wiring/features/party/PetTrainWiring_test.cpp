// The training windows' glue: the item uses that open the fusion, extra chooser and model
// windows, a press on an item icon bringing the fusion and potential windows up once, and
// the request fields the send builder reads from the windows.
#include <memory>

#include <gtest/gtest.h>

#include "features/party/PartyHost.h"
#include "features/party/PetBodyOffForm.h"
#include "features/party/PetTrainHost.h"
#include "features/party/PetEggForm.h"
#include "features/party/PotentialForm.h"
#include "items/ItemUseState.h"
#include "items/windows/ItemWindowHost.h"
#include "rules/RulesTables.h"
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

} // namespace
} // namespace orvel
