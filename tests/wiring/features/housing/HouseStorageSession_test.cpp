// The storage pieces against the scripted server: the client enters its house with a
// cupboard, a bookcase, a book desk, a display case, a teleport piece, an oven, a beer
// barrel, a bed and the home computer; the windows' requests reach the server with their
// bytes, and a computer order runs over 64/2, 64/10 and 64/4 to its end; the egg machine's
// owner and visitor requests go out likewise.
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "base/ByteWriter.h"
#include "data/DataTables.h"
#include "data/TFCompound2.h"
#include "data/TFItem.h"
#include "features/housing/Cirva_ComputerForm.h"
#include "features/housing/Cirva_EggMachineForms.h"
#include "features/housing/Cirva_StorageForms.h"
#include "features/housing/TChangeBody.h"
#include "features/housing/TChangeCampForm.h"
#include "features/housing/TCirva_UseBedForm.h"
#include "features/housing/TOvenForm.h"
#include "features/housing/TParkForm.h"
#include "features/housing/TTransmitFurForm.h"
#include "features/housing/TUseApronForm.h"
#include "items/ItemHost.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_UtensilManage.h"
#include "net/Kestu_Connect.h"
#include "rules/PlayerSmallHandlers.h"
#include "sample_server/SamplePlayers.h"
#include "sample_server/SampleWorld.h"
#include "scripted_server/ScriptedServer.h"
#include "shell/CharacterStart.h"
#include "shell/GameConnection.h"
#include "shell/ItemShell.h"
#include "shell/StartupLoader.h"
#include "shell/UtensilShell.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldTestSupport.h"
#include "support/ByteString.h"
#include "support/FixtureSound.h"
#include "support/FixtureTables.h"
#include "support/FixtureWorld.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {
namespace {

enum StorageSessionItem : std::uint16_t {
	kCupboard = 39304,
	kBookcase = 39054,
	kDesk = 39020,
	kDisplay = 39001,
	kTeleporter = 39477,
	kOven = 39125,
	kBarrel = 39002,
	kBed = 39404,
	kComputer = 39008,
	kTea = 2006,
	kFlour = 2501,
	kDesign = 2502,
	kShapeItem = 34160,
	kCart = 2201,
	kEggMachine = 39057,
	kEgg = 2001,
};

rItemRec StorageSessionItem(std::uint16_t id, const char *name, std::uint8_t cls = 29)
{
	rItemRec r;
	r.Id = id;
	r.Name = name;
	r.Class = cls;
	r.BagCellsAcross = 1;
	r.BagCellsDown = 1;
	r.HouseSize = { 1, 1, 1 };
	r.FurniturePic = 8000;
	return r;
}

std::string StoragePiece(std::uint16_t number, std::uint16_t item, std::int32_t x, std::int32_t y)
{
	base::ByteWriter w;
	w.U16(number).U16(item).I32(x).I32(y).I32(1);
	std::string r = w.Take();
	r.resize(2 + 57, '\0');
	return r;
}

class HouseStorageSessionTest : public test::WorldWindowTest {
protected:
	~HouseStorageSessionTest() override
	{
		net::MaySend = 0;
		// The item model and the small lists outlive the window: later tests start clean.
		for (int slot = 1; slot <= 4; ++slot)
			Items().Lists().Bag(slot).Clear();
		PlayerSmall().BookCaseItems = {};
		PlayerSmall().BookDeskItems = {};
	}
	TStartupLoader loader;
};

TEST_F(HouseStorageSessionTest, TheStorageWindowsRequestsAndAComputerOrderToItsEnd)
{
	std::vector<rItemRec> items { StorageSessionItem(kCupboard, "Cupboard"), StorageSessionItem(kBookcase, "Bookcase"),
		StorageSessionItem(kDesk, "Desk"), StorageSessionItem(kDisplay, "Display"),
		StorageSessionItem(kTeleporter, "Teleporter"), StorageSessionItem(kOven, "Oven"),
		StorageSessionItem(kBarrel, "Barrel"), StorageSessionItem(kBed, "Bed"), StorageSessionItem(kComputer, "Computer"),
		StorageSessionItem(kTea, "Tea", 3), StorageSessionItem(kFlour, "Flour", 3), StorageSessionItem(kDesign, "Design", 3),
		StorageSessionItem(kShapeItem, "Shape", 3), StorageSessionItem(kCart, "Cart", 39) };
	items[0].SubKind = 109, items[0].Grade = 3;
	items[7].SubKind = 108, items[7].Grade = 2;
	items[10].EffectKind[0] = 25, items[10].EffectValue[0] = 500;
	items[11].SubKind = 103;
	test::WriteTable<rItemRec>(dir, TFItem::Spec, items);
	rCompound2Rec tea;
	tea.MainId = kTea;
	tea.SecondId = kOven;
	tea.Yield = 1;
	tea.Minutes = 2;
	test::WriteTable<rCompound2Rec>(dir, TFCompound2::Spec, std::vector<rCompound2Rec> { tea });
	dir.Write(
	    "Data/Ground.MMG", test::PackFile(std::vector<test::PackMember> { { "63501.Map", test::MapEntryBytes({}) } }));
	Create(&loader);

	sample::SamplePlayerRecord self = sample::SampleOwnCharacter();
	self.map = 63501;
	std::string house = std::string("\x3E\x04", 2) + test::Hex("01 00 00 00");
	const std::uint16_t pieces[] { kCupboard, kBookcase, kDesk, kDisplay, kTeleporter, kOven, kBarrel, kBed, kComputer };
	for (std::uint16_t n = 1; n <= 9; ++n)
		house += StoragePiece(n, pieces[n - 1], 28 + 2 * n, 40);
	scripted::ScriptedServer server;
	ASSERT_TRUE(server.Start()) << server.ErrorText();
	// The bag: flour in slot 1, the design in 2, the shape item in 3, the cart in 4; a
	// waiting tea on the oven in the queue's entry 1.
	std::string bag = std::string("\x17\x05", 2);
	for (const auto &[slot, item] : { std::pair<int, std::uint16_t> { 1, kFlour }, { 2, kDesign }, { 3, kShapeItem },
	         { 4, kCart } }) {
		std::string entry(33, '\0');
		entry[0] = static_cast<char>(slot);
		entry[1] = static_cast<char>(item & 0xFF);
		entry[2] = static_cast<char>(item >> 8);
		entry[3] = 2;
		bag += entry;
	}
	ConnectAndSignIn(server, { sample::SampleServerInfoBody(1001, "Sample server"), sample::PlayerRecordBody(3, self),
	                             house, bag, test::Hex("40 01 01 D6 07 D5 98 00 00 00 00 01") });
	TUtensilManage &u = Utensils();
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [&u] { return u.CraftEntries[1].ProductId == kTea; }));
	ASSERT_TRUE(Cirva_UseCupboardForm && Cirva_UseBookCaseForm && DoorplateInPutForm && ComputerForm && ParkForm
	    && ChangeCampForm && OvenForm && BeerForm && UseApronForm && TransmitFurForm && Cirva_UseBedForm && ChangeBody);

	// A computer order: the server assigns the partner, starts and finishes the entry.
	server.Answer(scripted::KindSub(64, 2), { test::Hex("40 0A 01 11 27 00 00"), test::Hex("40 02 01"), test::Hex("40 04 01") });
	ComputerForm->OrderEditors[1]->SetText("1");
	u.Player().ComputerSlotTimers[1] = 1;
	u.Player().ComputerQueueOn = 1;
	ComputerForm->SendNextCraft(1, 10001);
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [&u] { return u.AllCraftEntriesFree(); }));
	EXPECT_EQ(u.Player().ComputerQueueOn, 0);

	// The windows' requests.
	Cirva_UseBookCaseForm->PutBook(2, 1);
	PlayerSmall().BookCaseItems[3] = kDesign;
	Cirva_UseBookCaseForm->TakeBook(3);
	Cirva_UseBookDeskForm->PutBook(2, 4);
	PlayerSmall().BookDeskItems[5] = kDesign;
	Cirva_UseBookDeskForm->TakeBook(5);
	Cirva_UseCupboardForm->CupboardId = 1;
	Cirva_UseCupboardForm->Capacity = 3;
	Cirva_UseCupboardForm->PutItem(1, 2);
	u.Cupboard[1] = { 1, 3, rStoredItemRec::From(test::Hex("00 C5 09 01")) };
	u.Utensil(u.IndexOfId(1)).Goods[3] = 1;
	Cirva_UseCupboardForm->TakeItem(3);
	Cirva_UseBedForm->BedId = 8;
	Cirva_UseBedForm->Param = test::Hex("08 00 02");
	net::FConnect->SendMessage(62, 43, 0);
	Cirva_UseBedForm->Param = test::Hex("08 00 01");
	net::FConnect->SendMessage(62, 44, 0);
	DoorplateInPutForm->TextEditor->SetText("");
	DoorplateInPutForm->ConfirmText();
	DoorplateInPutForm->TextEditor->SetText("Home");
	DoorplateInPutForm->ConfirmText();
	UseApronForm->CaseUtensil = 4;
	u.GarageSlots[2] = { 4, 3, rStoredItemRec::From(test::Hex("00 51 08 01")) };
	u.Utensil(u.IndexOfId(4)).Goods[3] = 2;
	UseApronForm->SelectPlace(3);
	UseApronForm->ReleasePlace(3);
	TransmitFurForm->TeleportTarget = 15;
	u.RecycleSlot = 5;
	net::FConnect->SendMessage(62, 65, 0);
	u.Player().CurrentCraftEntry = 1;
	u.CraftEntries[1] = { 1, 0, kTea, kOven, 0, 1, 0, 0 };
	ComputerForm->ResetSlots();
	ChangeCampForm->Open(3, 2);
	ChangeCampForm->NextShape();
	ChangeCampForm->Confirm();
	ParkForm->ParkVehicle(4, 2);
	ParkForm->SetPlace(test::Hex("9A 99 08 00 00 03 00 00 00 00 00 00"));
	ParkForm->TakeOut(3);
	ChangeCampForm->RequestShapes(3, 2);
	OvenForm->PieceSlot = 6;
	OvenForm->Show();
	OvenForm->AddIngredient(1);
	OvenForm->OKClick();
	BeerForm->PieceSlot = 7;
	BeerForm->Show();
	BeerForm->AddIngredient(1);
	BeerForm->OKClick();
	ChangeBody->UseItem(3);
	ChangeBody->AskRemainingTime();
	for (const char *body : { "40 02 06 00 01 00 00 01 11 27 00 00", "05 09 02 01", "05 0A 03", "05 0B 02 04", "05 0C 05",
	         "3E 29 01 00 01 02", "3E 2A 01 00 03", "3E 2B 08 00 02", "3E 2C 08 00 01", "3E 2D", "3E 2E 48 6F 6D 65",
	         "3E 31 04 00 03 00 00 00 03 00 00 00", "3E 31 03 00 00 00 00 00 00 00 00 00", "3E 41 05 00 0F", "40 03 01",
	         "41 0C 02 03 02", "17 5C 00 00 04 02", "17 5D 03 00", "17 5E 03 02", "17 A4 06 C5 09 02 01 00 00", "17 82 07 C5 09 02 01",
	         "17 A0 01 03", "17 A0 02" }) {
		const std::string bytes = test::Hex(body);
		EXPECT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); },
		    [&] {
			    return server.WaitForBody([&](std::string_view b) { return b == bytes; }, scripted::Millis(1))
			        .has_value();
		    }))
		    << body;
	}
	// The crafting entry set above stays with the utensil manager, which outlives the test.
	u.Player().CurrentCraftEntry = 0;
	u.CraftEntries[1] = {};
}


// The egg machine: the server fills its ten places (62/31); the owner's start, stop,
// give-back and new prize and the visitor's opening and game go out with their bytes, the
// questions stand in the second dialogue box, and the owner's price change closes the
// visitor's window.
TEST_F(HouseStorageSessionTest, TheEggMachinesOwnerAndVisitorRequests)
{
	test::WriteTable<rItemRec>(dir, TFItem::Spec,
	    std::vector<rItemRec> { StorageSessionItem(kEggMachine, "Egg machine"), StorageSessionItem(kEgg, "Egg", 3) });
	dir.Write(
	    "Data/Ground.MMG", test::PackFile(std::vector<test::PackMember> { { "63501.Map", test::MapEntryBytes({}) } }));
	Create(&loader);
	sample::SamplePlayerRecord self = sample::SampleOwnCharacter();
	self.map = 63501;
	std::vector<std::string> bodies { sample::SampleServerInfoBody(1001, "Sample server"),
		sample::PlayerRecordBody(3, self), std::string("\x3E\x04", 2) + test::Hex("01 00 00 00") + StoragePiece(1, kEggMachine, 30, 40) };
	// The ten places, ten eggs each.
	for (std::uint8_t place = 1; place <= 10; ++place)
		bodies.push_back(base::ByteWriter().U8(62).U8(31).I32(1).U16(1).U8(place).U16(kEgg).U8(10).U8(place).Take());
	scripted::ScriptedServer server;
	ASSERT_TRUE(server.Start()) << server.ErrorText();
	ConnectAndSignIn(server, bodies);
	const auto Received = [&](const char *hex) {
		const std::string bytes = test::Hex(hex);
		return test::PumpUntil([this] { headless.RunFrames(1); },
		    [&] {
			    return server.WaitForBody([&](std::string_view b) { return b == bytes; }, scripted::Millis(1)).has_value();
		    });
	};
	const auto Question = [] {
		auto *box = dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find("Jarvo_TalkMsgFormPlus18"));
		return box != nullptr && box->Visible ? box : nullptr;
	};
	TUtensilManage &u = Utensils();
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [&u] {
		return u.IndexOfId(1) != 0 && u.Utensil(u.IndexOfId(1)).Goods[10] != 0;
	}));
	ASSERT_TRUE(Cirva_SellEggMachineForm != nullptr && Cirva_BuyEggMachineForm != nullptr && Player != nullptr);

	// The owner starts the machine at 50 after the question.
	TCirva_SellEggMachineForm &owner = *Cirva_SellEggMachineForm;
	owner.UtensilId = 1;
	owner.Show();
	owner.Price->SetText("50");
	owner.SetupClick();
	TJarvo_TalkMsgFormPlus *asked = Question();
	ASSERT_NE(asked, nullptr);
	ASSERT_FALSE(asked->Lines.empty());
	EXPECT_EQ(asked->Lines.front(), "For one try next amount will be used 50");
	asked->ClickOk();
	EXPECT_TRUE(Received("3E 20 01 00 32 00 00 00"));
	EXPECT_FALSE(owner.Visible);
	server.SendBody(test::Hex("3E 20 01 00 32 00 00 00"));
	server.SendBody(test::Hex("3E 22 01 00 05"));
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); },
	    [&u] { return u.Utensil(u.IndexOfId(1)).MachinePrice == 50 && u.Utensil(u.IndexOfId(1)).MachineCount == 5; }));

	// A visitor's window opens (62/36 with the owner's id) and plays one game (62/33).
	TCirva_BuyEggMachineForm &visitor = *Cirva_BuyEggMachineForm;
	visitor.UtensilId = 1;
	visitor.Show();
	EXPECT_TRUE(Received("3E 24 01 00 01 00 00 00"));
	EXPECT_EQ(visitor.Price->Text, "50");
	Player->Gold = 1000;
	visitor.OkClick();
	asked = Question();
	ASSERT_NE(asked, nullptr);
	ASSERT_FALSE(asked->Lines.empty());
	EXPECT_EQ(asked->Lines.front(), "Price per 1 game 50");
	asked->ClickOk();
	EXPECT_TRUE(Received("3E 21 01 00 00 00 01 00 32 00 00 00"));
	EXPECT_TRUE(visitor.Visible) << "the window stays for more games";

	// The owner stops the machine; the price change closes the visitor's window.
	owner.StopClick();
	EXPECT_TRUE(Received("3E 20 01 00 00 00 00 00"));
	server.SendBody(test::Hex("3E 20 01 00 00 00 00 00"));
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [&visitor] { return !visitor.Visible; }));

	// Stopped, a prize comes back (62/35) and a new one goes in (62/31).
	owner.Show();
	EXPECT_EQ(owner.Price->Text, "0");
	owner.PrizeRightPress(3);
	EXPECT_TRUE(Received("3E 23 01 00 03"));
	owner.AddPrize(4, 2);
	EXPECT_TRUE(Received("3E 1F 01 00 04 02"));
	owner.Hide();
}

} // namespace
} // namespace orvel
