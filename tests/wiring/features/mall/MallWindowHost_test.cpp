// The mall window as the running client answers it. Forging: the chosen bag slot is locked
// for the forge in the bag itself, the confirmation sends 75/3 with that slot, and the
// server's 75/6 reaches the window through the dispatcher, raising the bag item's level.
// The top-up buttons: on the interserver the top-up window stays shut and the player is
// told so for three seconds. The games button refuses in a battle, in a team and on the
// map where games are barred, by the player's own state. The gift window's pick list
// takes the player's friends and then the guild members, each name once. The quantity
// window's limits tell the player each change in the notice window, one notice a limit.
#include <string>
#include <utility>
#include <vector>

#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/mall/Morla_Shop.h"
#include "features/guild/Hobra_Organ.h"
#include "features/mall/Morla_ShoppingForm.h"
#include "features/mall/Wenki_ShoppingCountForm.h"
#include "features/mall/Wenki_ShoppingGiftForm.h"
#include "features/social/FriendTable.h"
#include "actors/Kestu_Player.h"
#include "hud/Lorvi_SelectFeatherForm.h"
#include "items/Kestu_ThingLists.h"
#include "login/LoginState.h"
#include "net/Kestu_Connect.h"
#include "shell/GameConnection.h"
#include "shell/ItemShell.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"
#include "support/FixtureTables.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {
namespace {

constexpr std::uint16_t kSword = 21001;
constexpr int kSlot = 5;

class MallWindowHostTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		rItemRec sword;
		sword.Id = kSword;
		sword.Name = "Sword";
		sword.Class = 2;
		sword.Kind = 3;
		sword.LookWord = 1000;
		sword.BagCellsAcross = 1;
		sword.BagCellsDown = 1;
		test::WriteTable<rItemRec>(dir, TFItem::Spec, { sword });
		Create(&loader);
		Items().Bind(FItem);
		net::MaySend = 1;
		TThing &thing = Items().Lists().Bag(kSlot);
		thing.ItemId = kSword;
		thing.Count = 1;
		thing.ForgeLevel = 4;
	}
	void TearDown() override
	{
		Items().Lists().Bag(kSlot).Clear();
		Items().Lists().SlotState(kSlot) = {};
		net::MaySend = 0;
		login::SystemForm().InterserverFlag = 0;
	}
	static std::string LastNotice()
	{
		const auto *box = dynamic_cast<const TZello_TalkMsgFormPlus_1 *>(TalkBoxes().Notice);
		return box != nullptr && box->QueueCount >= 1 ? box->Queue[box->QueueCount].Text : std::string();
	}
	std::size_t Sent(std::string_view body) const
	{
		std::size_t count = 0;
		for (const std::string &frame : form->Connection().SendQueue())
			if (frame.find(body) != std::string::npos) ++count;
		return count;
	}
	TStartupLoader loader;
};

TEST_F(MallWindowHostTest, TheChosenSlotIsLockedSentAndRaisedByTheAnswer)
{
	ASSERT_NE(Morla_ShoppingForm, nullptr);
	ASSERT_NE(Morla_ShoppingManager, nullptr);
	TMorla_ShoppingForm &mall = *Morla_ShoppingForm;
	Morla_ShoppingManager->PointsBalance = 3;
	mall.SetMode(5);
	mall.SelectForgeItem(kSlot);
	ASSERT_EQ(mall.ForgeSlot, kSlot);
	EXPECT_EQ(Items().Lists().SlotState(kSlot).LockCode, 8);
	mall.ConfirmForge();
	EXPECT_EQ(mall.ForgeBusy, 1);
	EXPECT_EQ(Sent(std::string("\x4B\x03\x05", 3)), 1u);

	net::FConnect->ReceiveMessage(75, std::string("\x06\x03\x05", 3));
	EXPECT_EQ(Items().Lists().SlotState(kSlot).OperationMark, 4) << "taken in: the slot waits for the outcome";
	net::FConnect->ReceiveMessage(75, std::string("\x06\x01\x05\x05", 4));
	EXPECT_EQ(mall.ForgeBusy, 0);
	EXPECT_EQ(Items().Lists().Bag(kSlot).ForgeLevel, 5);
	EXPECT_EQ(Items().Lists().SlotState(kSlot).OperationMark, 0);
	EXPECT_EQ(mall.ForgeSlot, kSlot) << "the forged item stays chosen for another forge";
	EXPECT_EQ(Items().Lists().SlotState(kSlot).LockCode, 8);

	mall.CancelForgeClick();
	EXPECT_EQ(Items().Lists().SlotState(kSlot).LockCode, 0);
	mall.SetMode(2);
}

TEST_F(MallWindowHostTest, OnTheInterserverTheTopUpWindowStaysShutWithANotice)
{
	ASSERT_NE(Morla_ShoppingForm, nullptr);
	ASSERT_NE(RefillForm(), nullptr);
	login::SystemForm().InterserverFlag = 1;
	Morla_ShoppingForm->ReFillClick();
	EXPECT_FALSE(RefillForm()->Visible);
	EXPECT_EQ(LastNotice(), "Doesn't work on Interserver");
	const auto *box = dynamic_cast<const TZello_TalkMsgFormPlus_1 *>(TalkBoxes().Notice);
	ASSERT_NE(box, nullptr);
	EXPECT_EQ(box->Queue[box->QueueCount].DurationMs, 3000);

	login::SystemForm().InterserverFlag = 0;
	Morla_ShoppingForm->Btn_StoreClick();
	EXPECT_TRUE(RefillForm()->Visible);
}

TEST_F(MallWindowHostTest, TheGamesButtonRefusesByThePlayersState)
{
	ASSERT_NE(Morla_ShoppingForm, nullptr);
	ASSERT_NE(Player, nullptr);
	TMorla_ShoppingForm &mall = *Morla_ShoppingForm;
	mall.GameOpen = 1;
	struct Case {
		const char *what;
		std::uint8_t fight, team;
		std::uint16_t map;
		const char *notice;
		std::uint8_t mode;
	};
	const Case cases[] = {
		{ "in a battle", 1, 0, 10001, "", 2 },
		{ "in a team", 0, 2, 10001, "Can't use mini-game in team", 2 },
		{ "on the barred map", 0, 0, 10072, "Can't be used here", 2 },
		{ "free", 0, 1, 10001, "", 1 },
	};
	for (const Case &c : cases) {
		mall.SetMode(2);
		if (auto *box = dynamic_cast<TZello_TalkMsgFormPlus_1 *>(TalkBoxes().Notice)) box->ClearQueue();
		Player->FightState = c.fight;
		Player->TeamState = c.team;
		Player->MapNo = c.map;
		mall.Btn_ShopGameClick();
		EXPECT_EQ(LastNotice(), c.notice) << c.what;
		EXPECT_EQ(mall.Mode, c.mode) << c.what;
	}
	Player->FightState = 0;
	Player->TeamState = 0;
	mall.SetMode(2);
}

// Four friends, then guild members: one of them a friend too, the player himself, an
// empty row and four others; eight names make two pages, the friends alone one, and
// with both boxes off the list is empty on page 1 of 1.
TEST_F(MallWindowHostTest, TheGiftPickListNamesFriendsThenGuildMembersOnce)
{
	ASSERT_NE(Wenki_ShoppingGiftForm, nullptr);
	ASSERT_NE(Player, nullptr);
	Player->Id = 7;
	TWenki_ShoppingGiftForm &gift = *Wenki_ShoppingGiftForm;
	const char *friends[] = { "Ann", "Bob", "Cid", "Dee" };
	for (std::size_t k = 0; k < std::size(friends); ++k) {
		FriendTable[k + 1].PlayerId = static_cast<std::int32_t>(20 + k);
		FriendTable[k + 1].Name = friends[k];
	}
	FriendCount = 4;
	const std::pair<std::int32_t, const char *> members[] = { { 21, "Bob" }, { static_cast<std::int32_t>(Player->Id), "Me" }, { 0, "Ghost" },
		{ 31, "Eve" }, { 32, "Fay" }, { 33, "Gus" }, { 34, "Hal" } };
	for (std::size_t k = 0; k < std::size(members); ++k) {
		GuildMembers[k + 1].Id = members[k].first;
		GuildMembers[k + 1].Name = members[k].second;
	}
	GuildMemberCount = static_cast<std::int32_t>(std::size(members));
	const auto listed = [&gift] {
		std::vector<std::string> names;
		for (std::int32_t i = 0; i < gift.PickList->GetCount(); ++i)
			names.push_back(gift.PickList->GetItem(i));
		return names;
	};
	gift.Show();
	EXPECT_EQ(listed(), (std::vector<std::string> { "Ann", "Bob", "Cid", "Dee", "Eve", "Fay", "Gus", "Hal" }));
	EXPECT_EQ(gift.PageCount, 2);
	gift.ToggleGuild();
	EXPECT_EQ(listed(), (std::vector<std::string> { "Ann", "Bob", "Cid", "Dee" }));
	EXPECT_EQ(gift.PageCount, 1);
	gift.ToggleFriends();
	EXPECT_TRUE(listed().empty());
	EXPECT_EQ(gift.Page, 1);
	EXPECT_EQ(gift.PageCount, 1);
	gift.Hide();
	FriendCount = 0;
	GuildMemberCount = 0;
	Player->Id = 0;
}

// A limit that lowers the typed quantity writes the new one into the box and tells it for
// two seconds; two limits at once queue two notices in their order; the cap of 50 is silent.
TEST_F(MallWindowHostTest, TheQuantityLimitsAreToldInTheNoticeWindowInTheirOrder)
{
	ASSERT_NE(Wenki_ShoppingCountForm, nullptr);
	auto *box = dynamic_cast<TZello_TalkMsgFormPlus_1 *>(TalkBoxes().Notice);
	ASSERT_NE(box, nullptr);
	TWenki_ShoppingCountForm &count = *Wenki_ShoppingCountForm;
	struct Case {
		const char *what;
		std::uint8_t pieces, badge;
		std::uint16_t stock;
		const char *typed, *kept;
		std::vector<std::string> notices;
	};
	const Case cases[] = {
		{ "7 pieces, 40 typed", 7, 0, 0, "40", "35", { "Total items limit is 250" } },
		{ "3 left, 5 typed", 1, 4, 3, "5", "3", { "Number of items left3pcs!" } },
		{ "40 left of 7 pieces, 45 typed", 7, 4, 40, "45", "35",
		    { "Number of items left40pcs!", "Total items limit is 250" } },
		{ "60 typed", 1, 0, 0, "60", "50", {} },
	};
	for (const Case &c : cases) {
		MallOffer offer;
		offer.ItemId = kSword;
		offer.Category = 1;
		offer.Pieces = c.pieces;
		offer.PointPrice = 10;
		offer.PricePercent = 100;
		offer.Badge = c.badge;
		offer.Stock = c.stock;
		count.Open(offer);
		count.CountEditor->SetText(c.typed);
		box->ClearQueue();
		count.Draw();
		EXPECT_EQ(count.CountEditor->Text, c.kept) << c.what;
		std::vector<std::string> told;
		for (std::size_t k = 1; k <= box->QueueCount; ++k) {
			told.push_back(box->Queue[k].Text);
			EXPECT_EQ(box->Queue[k].DurationMs, 2000) << c.what;
		}
		EXPECT_EQ(told, c.notices) << c.what;
		count.Hide();
	}
}

} // namespace
} // namespace orvel
