// A points purchase and a refusal against the scripted server: the catalogue comes with the
// entry; paying the cart asks for the points (34/1), whose answer (35/4) buys it (75/1); the
// server's 75/3 lowers the points, and a second purchase is refused as the server is busy.
// Paying twice before the points come asks once, and a cart line is capped at 250 pieces.
// A cart the full bag cannot take is bought only while the extra store has a free entry,
// and furniture only while the house has a free place (or the extra store an entry). A
// prize line in the chat box takes the place of the next purchase report.
// A catalogue update closes the quantity window and reads the saved list again, so a later
// saved offer keeps the others in the file.
#include <algorithm>
#include <atomic>

#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/mall/MallRules.h"
#include "features/mall/Morla_Shop.h"
#include "features/mall/Morla_ShoppingCarForm.h"
#include "features/mall/Morla_ShoppingForm.h"
#include "features/mall/Wenki_ShoppingCountForm.h"
#include "features/mall/Wenki_ShoppingGiftForm.h"
#include "features/housing/Zello_Furniture.h"
#include "hud/HudWindows.h"
#include "hud/TalkMsgForm.h"
#include "items/Kestu_UtensilManage.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "items/windows/ObtItemForm.h"
#include "net/Kestu_Connect.h"
#include "platform/Files.h"
#include "sample_server/SamplePlayers.h"
#include "sample_server/SampleWorld.h"
#include "scripted_server/ScriptedServer.h"
#include "shell/GameConnection.h"
#include "shell/StartupLoader.h"
#include "shell/UtensilShell.h"
#include "shell/WorldTestSupport.h"
#include "support/ByteString.h"
#include "support/FixtureTables.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "wiring/SessionChecks.h"

namespace orvel {
namespace {

constexpr std::uint16_t kHerb = 2002, kChair = 39001;

class MallSessionTest : public test::WorldWindowTest {
protected:
	~MallSessionTest() override { net::MaySend = 0; }

	void Enter(scripted::ScriptedServer &server)
	{
		rItemRec herb;
		herb.Id = kHerb;
		herb.Name = "Herb";
		herb.Class = 3;
		herb.LookWord = 1000;
		herb.BagCellsAcross = 1;
		herb.BagCellsDown = 1;
		// A piece of furniture: it goes to a house place, not into the bag.
		rItemRec chair = herb;
		chair.Id = kChair;
		chair.Name = "Chair";
		chair.Class = 30;
		chair.HouseSize = { 1, 1, 1 };
		test::WriteTable<rItemRec>(dir, TFItem::Spec, std::vector<rItemRec> { herb, chair });
		Create(&loader);
		ASSERT_TRUE(server.Start()) << server.ErrorText();
		// The entry, then a catalogue of one showcase offer: two herbs for 50 points, offer 13.
		ConnectAndSignIn(server,
		    { sample::SampleServerInfoBody(1001, "Sample server"), sample::SampleOwnRecordBody(),
		        test::Hex("4B 01 01 00 D2 07 02 32 00 64 00 07 00 00 00 00 0D 00 00 00 00") });
		ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); },
		    [] { return Morla_ShoppingManager != nullptr && Morla_ShoppingManager->CatalogueLoaded != 0; }));
	}
	void UpdateWhileBusyKeepsTheSavedOffers(bool gift);
	bool Received(scripted::ScriptedServer &server, const char *hex)
	{
		const std::string bytes = test::Hex(hex);
		return test::ServerReceived(headless, server, bytes);
	}
	// Puts the showcase offer into the cart once and pays it as the cart window does.
	void BuyOnce(std::uint8_t quantity = 1, int place = 1)
	{
		TMorla_ShoppingManager &m = *Morla_ShoppingManager;
		m.ClearCart();
		m.AddCartEntry(*m.PointsSection.List(MallListKind::Showcase).At(place), quantity);
		ASSERT_NE(Morla_ShoppingCarForm, nullptr);
		Morla_ShoppingCarForm->PayLastEntry();
	}
	bool Noticed(std::string_view text) const
	{
		const auto *box = dynamic_cast<const TZello_TalkMsgFormPlus_1 *>(TalkBoxes().Notice);
		if (box == nullptr) return false;
		for (std::uint8_t i = 1; i <= box->QueueCount; ++i)
			if (box->Queue[i].Text == text) return true;
		return false;
	}
	TStartupLoader loader;
};

TEST_F(MallSessionTest, APointsPurchaseIsBoughtOnceTheBalanceComesAndASecondIsRefused)
{
	scripted::ScriptedServer server;
	server.Answer(scripted::KindSub(34, 1), { test::Hex("23 04 E8 03 00 00 00 00 00 00") });
	server.Answer(scripted::KindSub(75, 1),
	    { test::Hex("4B 03 B6 03 00 00 32 00 00 00 D2 07 02") }, 1);
	Enter(server);
	BuyOnce();
	EXPECT_TRUE(Received(server, "22 01 01"));
	EXPECT_TRUE(Received(server, "4B 01 01 D2 07 07 01 0D 00"));
	EXPECT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [] { return Morla_ShoppingManager->PointsBalance == 950; }));

	server.Answer(scripted::KindSub(75, 1), { test::Hex("4B 05 01") });
	BuyOnce();
	EXPECT_TRUE(Received(server, "4B 01 01 D2 07 07 01 0D 00"));
	EXPECT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [this] { return Noticed("Server is busy"); }));
	EXPECT_EQ(Morla_ShoppingManager->AwaitingPoints, 0);
}

// Paying again while the balance is on its way asks once; 200 of the two-herb offer pass 250
// herbs and go out as 125.
TEST_F(MallSessionTest, ASecondPayBeforeTheBalanceAsksNoMoreAndTheCartIsCappedAt250Pieces)
{
	scripted::ScriptedServer server;
	std::atomic<int> asks = 0;
	server.Respond(scripted::KindSub(34, 1), [&](std::string_view) {
		++asks;
		return std::vector<std::string> { test::Hex("23 04 A0 86 01 00 00 00 00 00") };
	});
	Enter(server);
	server.Withhold(true);
	BuyOnce(200);
	BuyOnce(200);
	EXPECT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [&] { return asks.load() >= 1; }));
	headless.RunFrames(5);
	server.ReleaseWithheld();
	server.Withhold(false);
	EXPECT_TRUE(Received(server, "4B 01 01 D2 07 07 7D 0D 00"));
	EXPECT_EQ(asks.load(), 1);
}

// The bag's cells are all full of herbs and the extra store holds an item in every entry:
// the points come, but the herbs fit nowhere and nothing is bought. One free extra entry
// lets the same cart through.
TEST_F(MallSessionTest, ACartTheBagCannotTakeIsBoughtOnlyWithAFreeExtraEntry)
{
	scripted::ScriptedServer server;
	std::atomic<int> asks = 0, purchases = 0;
	server.Respond(scripted::KindSub(34, 1), [&](std::string_view) {
		++asks;
		return std::vector<std::string> { test::Hex("23 04 E8 03 00 00 00 00 00 00") };
	});
	server.Respond(scripted::KindSub(75, 1), [&](std::string_view) {
		++purchases;
		return std::vector<std::string> {};
	});
	Enter(server);
	ASSERT_NE(Jarvo_EquipForm2, nullptr);
	ASSERT_NE(ObtItemForm, nullptr);
	for (int n = 0; n < TZello_ItemGrid::kMaxCells; ++n) {
		int cell = 0;
		ASSERT_EQ(Jarvo_EquipForm2->ItemGrid.AddItem(kHerb, 50, cell), 50);
	}
	for (std::size_t e = 1; e < ObtItemForm->Entries.size(); ++e)
		ObtItemForm->Entries[e] = { kHerb, 1 };

	BuyOnce();
	EXPECT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [this] { return Noticed("No space in Extra"); }));
	EXPECT_EQ(asks.load(), 1);

	ObtItemForm->Entries[7] = {};
	BuyOnce();
	EXPECT_TRUE(Received(server, "4B 01 01 D2 07 07 01 0D 00"));
	EXPECT_EQ(purchases.load(), 1);
}

// Two herb offers of the showcase are saved; a catalogue update arrives while a buy window
// holds the mall (the quantity window, which the update closes, or the gift window, which
// stays open: closing the buy windows frees the mall either way, so the saved list is read
// again), and the server names the first offer once more: the file keeps both, the first
// now the newest.
TEST_F(MallSessionTest, AnUpdateKeepsTheSavedOffersInTheFile) { UpdateWhileBusyKeepsTheSavedOffers(false); }
TEST_F(MallSessionTest, AnUpdateUnderTheGiftWindowKeepsTheSavedOffersInTheFile)
{
	UpdateWhileBusyKeepsTheSavedOffers(true);
}

void MallSessionTest::UpdateWhileBusyKeepsTheSavedOffers(bool gift)
{
	scripted::ScriptedServer server;
	Enter(server);
	ASSERT_NE(Morla_ShoppingForm, nullptr);
	const std::string offers = "02 00 D2 07 02 32 00 64 00 07 00 00 00 00 0D 00 00 00 00"
	                           " D2 07 05 32 00 64 00 07 00 00 00 00 0E 00 00 00 00";
	const std::string saveFirst = test::Hex("4B 0E 07 D2 07 0D 00 02");
	server.SendBody(test::Hex("4B 01 " + offers));
	server.SendBody(saveFirst);
	server.SendBody(test::Hex("4B 0E 07 D2 07 0E 00 05"));
	const std::string file = SavedListFileName(static_cast<std::int32_t>(Player->Id));
	const auto saved = [&file] {
		const std::optional<std::string> bytes = platform::TryReadGameFile(file);
		return bytes ? DecodeSavedList(*bytes, nullptr) : std::vector<SavedListRecord> {};
	};
	const SavedListRecord first { 2002, 7, 13, 2 }, second { 2002, 7, 14, 5 };
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); },
	    [&] { return saved() == std::vector<SavedListRecord> { first, second }; }));

	// As the buy or gift button leaves it: its window open on the offer, the mall busy.
	const MallOffer &offer = *Morla_ShoppingManager->PointsSection.List(MallListKind::Showcase).At(1);
	ASSERT_NE(Wenki_ShoppingCountForm, nullptr);
	ASSERT_NE(Wenki_ShoppingGiftForm, nullptr);
	if (gift) {
		Wenki_ShoppingGiftForm->SetOffer(offer, Morla_ShoppingForm->Mode);
		Wenki_ShoppingGiftForm->Show();
	} else {
		Wenki_ShoppingCountForm->Open(offer);
	}
	Morla_ShoppingForm->BusyFlag = 1;
	server.SendBody(test::Hex("4B 02 " + offers));
	server.SendBody(saveFirst);
	EXPECT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [&] { return saved().back() == first; }));
	EXPECT_EQ(saved(), (std::vector<SavedListRecord> { second, first }));
	EXPECT_TRUE(Noticed("Item list update"));
	EXPECT_FALSE(Wenki_ShoppingCountForm->Visible);
	EXPECT_EQ(Morla_ShoppingForm->BusyFlag, 0);
}

// A chair on the showcase: with every house place taken and the extra store full it is not
// bought; one free house place is enough, the extra store still full.
TEST_F(MallSessionTest, FurnitureIsBoughtOnlyWithAFreeHousePlaceOrExtraEntry)
{
	scripted::ScriptedServer server;
	std::atomic<int> purchases = 0;
	server.Respond(scripted::KindSub(34, 1), [](std::string_view) {
		return std::vector<std::string> { test::Hex("23 04 E8 03 00 00 00 00 00 00") };
	});
	server.Respond(scripted::KindSub(75, 1), [&](std::string_view) {
		++purchases;
		return std::vector<std::string> {};
	});
	Enter(server);
	server.SendBody(test::Hex("4B 01 02 00 D2 07 02 32 00 64 00 07 00 00 00 00 0D 00 00 00 00"
	                          " 59 98 01 32 00 64 00 07 00 00 00 00 14 00 00 00 00"));
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); },
	    [] { return Morla_ShoppingManager->PointsSection.List(MallListKind::Showcase).Count == 2; }));
	ASSERT_NE(ObtItemForm, nullptr);
	for (std::size_t e = 1; e < ObtItemForm->Entries.size(); ++e)
		ObtItemForm->Entries[e] = { kHerb, 1 };
	TZello_FurnitureMng &house = Utensils().Furniture();
	for (int n = 1; n <= TZello_FurnitureMng::kPieces; ++n)
		house.Record(n).SetItemId(kChair);

	BuyOnce(1, 2);
	EXPECT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [this] { return Noticed("No space in Extra"); }));

	house.Record(40).SetItemId(0);
	BuyOnce(1, 2);
	EXPECT_TRUE(Received(server, "4B 01 01 59 98 07 01 14 00"));
	EXPECT_EQ(purchases.load(), 1);
}

// The server's purchase reports (75/3) after a system line announcing a prize: the first
// only sets the balance, the next is told in the chat box with the balance after it.
TEST_F(MallSessionTest, APrizeLineTakesThePlaceOfTheNextPurchaseReport)
{
	scripted::ScriptedServer server;
	Enter(server);
	TTalkMsgForm &chat = *HudWindows().TalkMsgForm;
	const auto lastLines = [&chat](std::int32_t n) {
		std::vector<std::string> lines;
		for (std::int32_t i = std::max(0, chat.Pane->GetCount() - n); i < chat.Pane->GetCount(); ++i)
			lines.push_back(chat.Pane->GetItem(i));
		return lines;
	};
	chat.AddMessage(0, "Congratulations on the prize", 0);
	server.SendBody(test::Hex("4B 03 84 03 00 00 32 00 00 00 D2 07 02"));
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [] { return Morla_ShoppingManager->PointsBalance == 900; }));
	EXPECT_EQ(lastLines(1), (std::vector<std::string> { "(System):Congratulations on the prize" }));

	server.SendBody(test::Hex("4B 03 52 03 00 00 32 00 00 00 D2 07 02"));
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [] { return Morla_ShoppingManager->PointsBalance == 850; }));
	EXPECT_EQ(lastLines(2), (std::vector<std::string> { "BuyHerb2pcs  success. Spent:50", "Points:850" }));
}

} // namespace
} // namespace orvel
