// The express delivery window and the status window's delivery messages: the send list,
// the request bytes, the receiver file, the name list and the notices of 25/20 to 25/23.
#include <fstream>

#include <gtest/gtest.h>

#include "StoreTestSupport.h"
#include "items/windows/Cirva_ExpressForm.h"
#include "support/FullDiskSave.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace orvel::test {
namespace {

// Members are built in the order they are declared: the directory must exist before the game
// folder points at it, and the store world before the window. They are torn down in reverse.
class ExpressTest : public ::testing::Test {
protected:
	TempDir dir;
	ScopedGameFolder folder { dir.Path() };
	StoreWorld w;
	std::unique_ptr<TCirva_ExpressForm> express = std::make_unique<TCirva_ExpressForm>();
	ExpressTest()
	{
		// The message handlers receive only a reader, so they reach the window through this
		// global.
		Cirva_ExpressForm = express.get();
		// The partner serves as courier and the player as receiver. Their ids, 1001 and 77, come
		// back in the request bytes and in the incoming messages.
		w.store.partners = { { 1001, "Ann" } };
		w.store.players = { { 77, "Bob" } };
	}
	// A left press and release on the same inventory cell.
	void List(int slot)
	{
		// The press has to come first: AddToSend lists a slot only if it is the one that was
		// pressed.
		express->CellPressed(slot);
		express->AddToSend(slot);
	}
};

TEST_F(ExpressTest, TheSendCarriesTheCourierTheReceiverAndEachListedSlotWithItsCount)
{
	w.Hold(3, RedHerb50, 5);
	w.Hold(17, WoodSword, 1);
	express->Show();
	// Show has already chosen the only partner as courier, which the request needs for its first
	// field.
	ASSERT_EQ(express->Courier.Id, 1001);
	List(3);
	List(17);
	// 6 is this window's lock code, as 5 is the bank's.
	EXPECT_EQ(w.lists.SlotState(3).LockCode, 6);
	express->ReceiverEdit->Text = "Bob";
	express->SendOut();
	EXPECT_EQ(w.Sent(), (std::vector<SentMessage> { { 25, 20, 0 } }));
	// Ids are four bytes, low byte first: E9 03 is 0x03E9 = 1001 and 4D is 77. Pairs of slot and
	// count follow: 5 from slot 3, then 1 from slot 17.
	EXPECT_EQ(express->Request, Bytes({ 0xE9, 0x03, 0, 0, 0x4D, 0, 0, 0, 3, 5, 17, 1 }));
	// Binary mode keeps the CR LF as written, so the line ending is checked as well.
	std::ifstream saved(dir.Path() / "User" / "SN123456SendName.txt", std::ios::binary);
	std::string text((std::istreambuf_iterator<char>(saved)), {});
	EXPECT_EQ(text, "Bob\r\n");
}

TEST_F(ExpressTest, ListingRefusals)
{
	w.Hold(1, Plank2x1, 1);
	List(1);
	EXPECT_EQ(w.Notices().back(), (ShownText { "Can't deliver, item is too big", 2000 }));
	w.Hold(2, Letter, 1);
	List(2);
	EXPECT_EQ(w.Notices().back(), (ShownText { "Can't send this", 2000 }));
	for (int slot = 10; slot <= 15; ++slot)
		w.Hold(slot, RedHerb50, 1);
	// Press and release differ, so the first entry must still be free afterwards.
	express->CellPressed(10);
	express->AddToSend(11);
	EXPECT_EQ(express->FindFreeSendEntry(), 1) << "a release on another cell lists nothing";
	// Five items fill the list. The sixth, slot 15, gets the notice and must not stay locked.
	for (int slot = 10; slot <= 14; ++slot)
		List(slot);
	List(15);
	EXPECT_EQ(w.Notices().back(), (ShownText { "Can't deliver too many items", 2000 }));
	for (int slot = 10; slot <= 14; ++slot)
		EXPECT_EQ(w.lists.SlotState(slot).LockCode, 6) << slot;
	EXPECT_EQ(w.lists.SlotState(15).LockCode, 0);
	// Slot 12 was listed third, so entry 3 falls free; the later entries do not move up.
	express->UnselectCell(12);
	EXPECT_EQ(w.lists.SlotState(12).LockCode, 0);
	EXPECT_EQ(express->FindFreeSendEntry(), 3);
}

TEST_F(ExpressTest, SendingRefusals)
{
	w.Hold(3, RedHerb50, 5);
	List(3);
	// Both reasons to refuse hold here, which shows that the check for the player's own name comes
	// before the one for a running delivery.
	w.store.player.Delivering = true;
	express->ReceiverEdit->Text = "Me";
	express->SendOut();
	EXPECT_EQ(w.LastNotice(), "Can't send to self") << "even while a delivery runs";
	w.store.player.Delivering = false;
	express->ReceiverEdit->Text = "";
	express->SendOut();
	EXPECT_EQ(w.LastNotice(), "Enter target's name");
	express->ReceiverEdit->Text = "Nobody";
	express->SendOut();
	EXPECT_EQ(w.LastNotice(), "Can't deliver. Player offine or not exist");
	EXPECT_TRUE(w.Sent().empty());
	// A cancel goes out although nothing was sent before, and it sets the flag that later decides
	// between "stopped" and "finished".
	express->SendCancel();
	EXPECT_EQ(w.Sent(), (std::vector<SentMessage> { { 25, 21, 0 } }));
	EXPECT_EQ(express->Cancelled, 1);
}

TEST_F(ExpressTest, TheReceiverFileIsReadOnlyWhenItHoldsOneLine)
{
	dir.Write("User/SN123456SendName.txt", "Bob\r\n");
	express->Show();
	EXPECT_EQ(express->ReceiverEdit->Text, "Bob");
	express->Hide();
	// A second line makes the whole file count as damaged: its first name isn't used either, and
	// the field, which held Bob, ends up empty.
	dir.Write("User/SN123456SendName.txt", "Bob\r\nEve\r\n");
	// The capture has to start before Show, because the file is read and the damage logged there.
	test::LogCapture log;
	express->Show();
	EXPECT_EQ(express->ReceiverEdit->Text, "");
	EXPECT_EQ(log.Take(),
	    std::vector<std::string> { "saved file User\\SN123456SendName.txt is damaged: more than one line: ignored it" });
}

TEST_F(ExpressTest, AFullDiskKeepsTheOldReceiverAndTellsThePlayer)
{
	dir.Write("User/SN123456SendName.txt", "Bob\r\n");
	express->Show();
	// The new name differs from the saved one, so a write that went through would be visible in
	// the file.
	express->ReceiverEdit->SetText("Eve");
	test::ExpectFullDiskTold("User\\SN123456SendName.txt", [&] { express->SaveLastName(); });
	EXPECT_EQ(w.LastNotice(), "Can't save file");
}

TEST_F(ExpressTest, TheNameListTakesEachNameOnceAndFollowsTheChecks)
{
	// The player's own name, Me, is left out of both party and guild, and Dan, who is in two
	// sources, is listed once. Names follow the order party, friends, guild.
	w.store.party = { "Me", "Cid", "Dan" };
	w.store.friends = { "Dan", "Eve" };
	w.store.guild = { "Fay", "Me" };
	express->RebuildNameList();
	EXPECT_EQ(express->NameList, (std::vector<std::string> { "Cid", "Dan", "Eve", "Fay" }));
	// Three toggles switch all the sources off. Turning the second back on leaves Dan and Eve, and
	// since rows count from 0 while checks count from 1, row 1 is Eve.
	for (int i = 1; i <= 3; ++i)
		express->ToggleCheck(i);
	EXPECT_TRUE(express->NameList.empty());
	express->ToggleCheck(2);
	express->NameSelected(1);
	EXPECT_EQ(express->ReceiverEdit->Text, "Eve");
}

// The player works the panel through its own parts: the name-list button opens it, a check
// drops a source, a line picked in the list becomes the receiver and closes the panel.
TEST_F(ExpressTest, TheNamePanelsPartsPickTheReceiverAndSwitchTheSources)
{
	w.store.party = { "Cid" };
	w.store.friends = { "Dan", "Eve" };
	express->NameListButton->OnMouseUp();
	// The mode is 3 while the list is open and returns to 0 once a name is picked.
	ASSERT_EQ(express->ListMode, 3U);
	for (TJarvo_GrBasic *part : express->NamePanel->Children)
		EXPECT_TRUE(part->Visible);
	EXPECT_EQ(express->Names->GetCount(), 3);
	// The first check drops the party, so Cid goes and the count falls from 3 to 2.
	express->CheckButtons[1]->OnMouseUp();
	EXPECT_EQ(express->CheckButtons[1]->PicName, "btn_UnCheck_1");
	ASSERT_EQ(express->Names->GetCount(), 2);
	// The row is set by hand because the release picks whatever row is current; row 1 of Dan, Eve
	// is Eve.
	express->Names->CurrentRow = 1;
	express->Names->MouseUp({}, 0, 0);
	EXPECT_EQ(express->ReceiverEdit->Text, "Eve");
	EXPECT_FALSE(express->NamePanel->Visible);
	EXPECT_EQ(express->ListMode, 0U);
	express->NameListButton->OnMouseUp();
	express->NamesClose->OnMouseUp();
	EXPECT_FALSE(express->NamePanel->Visible);
}

TEST_F(ExpressTest, ThePartnersCourierStates)
{
	w.Hold(3, RedHerb50, 5);
	List(3);
	// Feeds the handler a 25/20 message made of the partner's id in four bytes and one state byte.
	const auto state = [&](int s) {
		Body body(25, 20);
		body.I32(1001).U8(s);
		RevPartnerDelivery(body.Reader());
	};
	state(1);
	EXPECT_EQ(w.Notices().back(), (ShownText { "Ann delivering", 1500 }));
	EXPECT_TRUE(w.store.player.Delivering);
	EXPECT_EQ(w.lists.SlotState(3).BusyMarks[3], 2);
	// State 2 ends a delivery, and its text depends on this cancel: "stopped" after one,
	// "finished" without. The flag must not carry over, as the next delivery, started by state 1,
	// ends with "finished".
	express->SendCancel();
	state(2);
	EXPECT_EQ(w.Notices().back(), (ShownText { "Ann stopped", 1500 }));
	EXPECT_EQ(w.lists.SlotState(3).LockCode, 0);
	state(1);
	state(2);
	EXPECT_EQ(w.Notices().back(), (ShownText { "Ann finished", 1500 }));
	w.store.partners = { { 1001, "Annabelle Brightwood" } };
	state(1);
	EXPECT_EQ(w.Notices().back().text, "Annabelle Brightwodelivering");
	// The id 9 belongs to no partner, so the message must add no notice.
	const std::size_t shown = w.Notices().size();
	Body stranger(25, 20);
	stranger.I32(9).U8(1);
	RevPartnerDelivery(stranger.Reader());
	EXPECT_EQ(w.Notices().size(), shown);
	// A closed delivery only releases the listed items, without a word.
	state(2);
	List(3);
	// Makes sure the item is really listed again; otherwise the check that state 3 empties the
	// list would pass without proving anything.
	ASSERT_NE(express->FindFreeSendEntry(), 1);
	const std::size_t ended = w.Notices().size();
	state(3);
	EXPECT_EQ(w.Notices().size(), ended);
	EXPECT_EQ(express->FindFreeSendEntry(), 1);
	EXPECT_EQ(w.lists.SlotState(3).LockCode, 0);
}

TEST_F(ExpressTest, EachRefusalReasonHasItsTextAndOthersNone)
{
	// The index is the reason code. The null entries at 0 and 8, on either side of the known
	// reasons, check that other codes stay silent.
	const char *texts[] { nullptr, nullptr, "Player gone offline", "No space in target inventory",
		"Operation cancelled", "Cant send in dungeon", "Can't send, wrong data", "Target uses mini-game", nullptr };
	for (std::uint8_t reason = 0; reason < std::size(texts); ++reason) {
		if (reason == 1) continue; // names its item
		const std::size_t shown = w.Notices().size();
		Body failed(25, 22);
		failed.U8(reason);
		RevDeliveryFailed(failed.Reader());
		if (texts[reason] == nullptr) {
			EXPECT_EQ(w.Notices().size(), shown) << int(reason);
			continue;
		}
		// Stops the test if no notice was added, since the next check would otherwise compare an
		// older one.
		ASSERT_EQ(w.Notices().size(), shown + 1) << int(reason);
		EXPECT_EQ(w.Notices().back(), (ShownText { texts[reason], 1500 }));
	}
}

TEST_F(ExpressTest, TheCourierStandsBesideTheGridAndWalksWhileADeliveryRuns)
{
	express->Draw();
	EXPECT_TRUE(w.store.couriers.empty()) << "no courier before one is chosen";
	express->Show();
	const TPoint at = express->GetScreenPos();
	express->Draw();
	w.store.player.Delivering = true;
	express->Draw();
	using Draw = FakeStoreHost::CourierDraw;
	// The draw before Show left no entry. The other two share one place, 240 right and 127 down
	// from the window's corner, and differ only in the second value: 11 at rest, 3 during a
	// delivery.
	EXPECT_EQ(w.store.couriers,
	    (std::vector<Draw> { { 1001, 11, at.X + 240, at.Y + 127 }, { 1001, 3, at.X + 240, at.Y + 127 } }));
}

TEST_F(ExpressTest, FailedAndArrivedDeliveries)
{
	Body failed(25, 22);
	// Reason 1 alone is followed by an item id here, and the item's name is put before the text
	// with no space between.
	failed.U8(1).U16(RedHerb50);
	RevDeliveryFailed(failed.Reader());
	EXPECT_EQ(w.Notices().back(), (ShownText { "Red HerbDelivery canceled", 1500 }));
	Body offline(25, 22);
	offline.U8(2);
	RevDeliveryFailed(offline.Reader());
	EXPECT_EQ(w.LastNotice(), "Player gone offline");
	Body done(25, 23);
	// The first byte gives the direction: 2 for goods delivered to the player named, 1 for goods
	// received from them. Then come the player's id, the item id and the count, so 77 is shown as
	// Bob and 3 as "3 pcs".
	done.U8(2).I32(77).U16(RedHerb50).U8(3);
	RevDeliveryDone(done.Reader());
	EXPECT_EQ(w.Notices().back(), (ShownText { "Delivered to Bob Red Herb3 pcs", 1200 }));
	// A finished delivery goes to the chat as well as the notices, and the chat entry also carries
	// the other player's id.
	EXPECT_EQ(w.store.chat.back(), "Delivered to Bob Red Herb3 pcs|77|10");
	Body received(25, 23);
	received.U8(1).I32(77).U16(RedHerb50).U8(2);
	RevDeliveryDone(received.Reader());
	EXPECT_EQ(w.LastNotice(), "Bob sent Red Herb2 pcs");
}

} // namespace
} // namespace orvel::test
