// The local player's marks and gold: the count list's limits, the flag bits, the
// matchmaking notices, the whole-record loads and the gold messages with their notices.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/ActorsTestSupport.h"
#include "actors/Kestu_Looks_Recv.h"
#include "data/DataTables.h"
#include "data/DataTestSupport.h"
#include "data/TFMark.h"
#include "net/Kestu_Connect_Recv.h"
#include "net/RecvFixture.h"

namespace orvel {
namespace {

using net::DispatchResult;
using Notices = std::vector<std::pair<std::string, std::int32_t>>;

// Each test runs against a fresh scene whose player holds the marks and gold. Some tests call the
// player's methods directly; others pass message bytes to Receive, where the handlers registered
// in SetUp change that same player and the scene records the notices. FMark must point at a loaded
// table before the flag messages arrive, since they carry flag numbers while the notices depend on
// which mark a number belongs to.
class PlayerMarks : public net::testing::RecvTest {
protected:
	void SetUp() override
	{
		RecvTest::SetUp();
		RegisterPlayerStateHandlers(dispatcher);
		// Marks and their flag numbers: the matchmaking marks and one partner story mark.
		std::vector<rMarkRec> marks;
		// The flag numbers are local to this table. The messages below send them low byte first,
		// so 101 appears as 65 00 and 104 as 68 00.
		const std::pair<std::uint16_t, std::uint16_t> idsAndFlags[] = { { 50015, 101 }, { 50013, 102 }, { 50017, 103 },
			{ 21073, 104 }, { 21075, 105 }, { 10753, 106 }, { 16059, 107 }, { 13001, 108 } };
		for (auto [id, flag] : idsAndFlags) {
			rMarkRec r;
			r.Id = id;
			r.FlagNo = flag;
			marks.push_back(r);
		}
		test::WriteTable(folder.Dir(), TFMark::Spec, marks);
		// A failed load ends SetUp here and gtest then skips the test body, so no test runs with
		// FMark unset.
		ASSERT_TRUE(markTable.ReadFile());
		FMark = &markTable;
	}
	// The global would otherwise outlive markTable, which is destroyed with the fixture.
	void TearDown() override { FMark = nullptr; }

	TPlayer &Me() { return *scene.player; }
	Notices &Shown() { return scene.notices.shown; }

	test::TableFolder folder;
	TFMark markTable;
	test::ActorsScene scene;
};

TEST_F(PlayerMarks, CountsStayWithinAByte)
{
	// The result is the entry number, counted from 1, so 0 is free to mean that nothing was
	// changed.
	ASSERT_EQ(Me().AddMarkCount(500, 60), 1);
	// 60 + 200 = 260 does not fit a byte. The whole addition is refused rather than cut to 255,
	// and the count stays at 60; adding 195 then lands exactly on 255.
	EXPECT_EQ(Me().AddMarkCount(500, 200), 0);
	EXPECT_EQ(Me().MarkCount(500), 60);
	EXPECT_EQ(Me().AddMarkCount(500, 195), 1);
	EXPECT_EQ(Me().MarkCount(500), 255);
	EXPECT_EQ(Me().SubMarkCount(500, 256 - 1), 1);
	EXPECT_EQ(Me().IndexOfMark(500), 0); // the entry is free again
	EXPECT_EQ(Me().MarkEntriesUsed, 0);
	EXPECT_EQ(Me().SubMarkCount(500, 1), 0);
	EXPECT_EQ(Me().DeleteMark(500), 0);
}

TEST_F(PlayerMarks, AFullListTakesNoNewMarkButStillCounts)
{
	// New marks take the lowest free entry, so mark n lands in entry n. The later expectations of
	// 7 and 5 rely on this.
	for (std::uint16_t n = 1; n <= 200; ++n)
		ASSERT_EQ(Me().AddMarkCount(n, 1), n);
	EXPECT_EQ(Me().AddMarkCount(999, 1), 0);
	EXPECT_EQ(Me().IndexOfMark(999), 0);
	EXPECT_EQ(Me().AddMarkCount(7, 1), 7);
	EXPECT_EQ(Me().MarkCount(7), 2);
	// A freed entry is reused by the next new mark.
	EXPECT_EQ(Me().SubMarkCount(5, 1), 5);
	// Entry 5 became free when its count fell to zero, so mark 999 now fits although it was
	// refused before.
	EXPECT_EQ(Me().AddMarkCount(999, 3), 5);
}

TEST_F(PlayerMarks, FlagNumbersMapOntoBitsOfTheFlagBytes)
{
	// Flags count from 1: the byte is (flag - 1) / 8 + 1 and the bit is (flag - 1) % 8. Flag 9
	// gives byte 2, bit 0; flag 4000 gives byte 500, bit 7.
	struct Case {
		std::uint16_t flag;
		std::size_t byte;
		std::uint8_t mask;
	} cases[] = { { 1, 1, 0x01 }, { 8, 1, 0x80 }, { 9, 2, 0x01 }, { 4000, 500, 0x80 } };
	for (const Case &c : cases) {
		Me().MarkFlags = {};
		Me().SetMarkFlag(c.flag, 1);
		EXPECT_EQ(Me().MarkFlags[c.byte], c.mask) << c.flag;
		EXPECT_EQ(Me().GetMarkFlag(c.flag), 1) << c.flag;
		Me().SetMarkFlag(c.flag, 0);
		EXPECT_EQ(Me().MarkFlags[c.byte], 0) << c.flag;
	}
	EXPECT_EQ(Me().GetMarkFlag(0), 0);
	// Flag 4001 would fall in byte 501, past the last one, and throws, whereas flag 0 just reads
	// as clear.
	EXPECT_THROW(Me().GetMarkFlag(4001), std::out_of_range);
	Me().SetMarkFlag(3, 2); // above 1 counts as 0
	EXPECT_EQ(Me().GetMarkFlag(3), 0);
}

TEST_F(PlayerMarks, MatchmakingMarksRaiseTheirNotices)
{
	ASSERT_EQ(Receive(test::Hex("18 05 65 00 01")), DispatchResult::Handled); // 50015 set
	ASSERT_EQ(Receive(test::Hex("18 05 65 00 01")), DispatchResult::Handled); // again: nothing
	EXPECT_EQ(Shown(), (Notices { { "Do not use PVP auto matchmaking?", 0 } }));

	Shown().clear();
	ASSERT_EQ(Receive(test::Hex("18 05 66 00 01")), DispatchResult::Handled); // 50013 set
	ASSERT_EQ(Receive(test::Hex("18 05 68 00 01")), DispatchResult::Handled); // 21073 set
	ASSERT_EQ(Receive(test::Hex("18 05 66 00 00")), DispatchResult::Handled); // 50013 cleared, 21073 still set
	// Two notices for three messages: clearing 50013 stays silent because 21073 still keeps the
	// matchmaking going.
	EXPECT_EQ(Shown(), (Notices { { "PVP matchmaking...", 0 }, { "PVP matchmaking?", 0 } }));
	Shown().clear();
	ASSERT_EQ(Receive(test::Hex("18 05 68 00 00")), DispatchResult::Handled); // the last one cleared
	EXPECT_EQ(Shown(), (Notices { { "Cancel match", 0 } }));

	Shown().clear();
	ASSERT_EQ(Receive(test::Hex("18 05 66 00 01")), DispatchResult::Handled);
	Me().FightState = 1;
	ASSERT_EQ(Receive(test::Hex("18 05 66 00 00")), DispatchResult::Handled); // cleared in a battle
	// The same cancel notice carries 1000 instead of 0 when the player is in a battle.
	EXPECT_EQ(Shown(), (Notices { { "PVP matchmaking...", 0 }, { "Cancel match", 1000 } }));
}

TEST_F(PlayerMarks, WholeRecordsLoadAndCountTheirEntries)
{
	// Entries 3 and 5, entry 3 again: each group counts as a used entry, the repeat too.
	ASSERT_EQ(Receive(test::Hex("18 06 03 F4 01 05 05 F5 01 01 03 F4 01 07 FF")), DispatchResult::Handled);
	// A repeated entry is overwritten, not added to: 7, not 5 + 7 = 12. The trailing FF is an
	// entry number past 200 and ends the load.
	EXPECT_EQ(Me().MarkCount(500), 7);
	EXPECT_EQ(Me().MarkCount(501), 1);
	EXPECT_EQ(Me().MarkEntriesUsed, 3);
	// Groups go into the entry they name, so loading 3 and 5 leaves entry 1 free.
	EXPECT_EQ(Me().FreeMarkEntry(), 1);
	EXPECT_EQ(Me().MarkListChanged, 1);
	// An entry past 200 ends the load; the groups before it stay.
	ASSERT_EQ(Receive(test::Hex("18 06 01 09 00 02 C9 0A 00 01 02 0B 00 01")), DispatchResult::Handled);
	// C9 is entry 201, so mark 9 before it is kept and mark 11 after it is never read.
	EXPECT_EQ(Me().MarkCount(9), 2);
	EXPECT_EQ(Me().MarkCount(11), 0);

	// The body is pairs of byte index and value: 81 for byte 1, FF for byte 2, then index 0, which
	// stops the load before the pair for byte 3.
	ASSERT_EQ(Receive(test::Hex("18 07 01 81 02 FF 00 04 03 7F")), DispatchResult::Handled);
	EXPECT_EQ(Me().MarkFlags[1], 0x81);
	EXPECT_EQ(Me().MarkFlags[2], 0xFF);
	EXPECT_EQ(Me().MarkFlags[3], 0); // index 0 ended the load
	EXPECT_EQ(Me().MarkFlagsChanged, 1);
}

TEST_F(PlayerMarks, SingleChangesAndTheFullListNotice)
{
	ASSERT_EQ(Receive(test::Hex("18 01 F4 01 05")), DispatchResult::Handled);
	ASSERT_EQ(Receive(test::Hex("18 02 F4 01 02")), DispatchResult::Handled);
	EXPECT_EQ(Me().MarkCount(500), 3);
	ASSERT_EQ(Receive(test::Hex("18 04 F4 01")), DispatchResult::Handled);
	EXPECT_EQ(Me().IndexOfMark(500), 0);
	// This message has no body and raises the notice even though the player's own list is empty
	// here.
	ASSERT_EQ(Receive(test::Hex("18 03")), DispatchResult::Handled);
	EXPECT_EQ(Shown(), (Notices { { "Quest is full ", 2000 } }));
}

TEST_F(PlayerMarks, APartnersStoryMarkIsAskedForOnce)
{
	// The queue is a global pointing into this fixture's scene, so it is reset at the end of the
	// test.
	SetLooksSendQueue(&scene.sink);
	Me().PartnerSlot[1] = std::make_unique<TFollowNpc>(1, 0);
	Me().PartnerSlot[1]->Id = 12009;
	Me().ActivePartner = 1;
	EXPECT_TRUE(Me().ClaimPartnerStoryMark());
	// BB 3E is 16059 low byte first, the mark whose flag is 107; setting that flag below is what
	// stops a second request.
	EXPECT_EQ(scene.SentHex(), std::vector<std::string> { "18 06 BB 3E 01" });
	Me().SetMarkFlag(107, 1);
	EXPECT_FALSE(Me().ClaimPartnerStoryMark());
	EXPECT_EQ(scene.sink.bodies.size(), 1u);
	Me().PartnerSlot[1]->Id = 12003; // no story mark
	EXPECT_FALSE(Me().ClaimPartnerStoryMark());
	SetLooksSendQueue(nullptr);
}

TEST_F(PlayerMarks, GoldStaysWithinItsCap)
{
	struct Case {
		std::int32_t gold, add;
		bool applied;
		std::int32_t after;
	} cases[] = { { 9999999, 1, false, 9999999 }, { 9999998, 1, true, 9999999 }, { 0, 9999999, true, 9999999 },
		// A sum the server set below zero and a negative amount must not wrap round.
		{ -2000000000, -2000000000, false, -2000000000 } };
	for (const Case &c : cases) {
		Me().Gold = c.gold;
		EXPECT_EQ(Me().AddGold(c.add), c.applied) << c.gold;
		EXPECT_EQ(Me().Gold, c.after) << c.gold;
	}
	Me().BankGold = 2000000000;
	// Taking away -2000000000 would raise the sum to 4000000000, past what 32 bits signed can
	// hold, so it is refused and the sum is left alone.
	EXPECT_FALSE(Me().SubBankGold(-2000000000));
	EXPECT_EQ(Me().BankGold, 2000000000);
	Me().BankGold = 5;
	EXPECT_FALSE(Me().SubBankGold(6));
	EXPECT_TRUE(Me().SubBankGold(5));
	EXPECT_EQ(Me().BankGold, 0);
}

TEST_F(PlayerMarks, GoldMessagesChangeTheSumsAndSayWhatHappened)
{
	ASSERT_EQ(Receive(test::Hex("1A 01 64 00 00 00")), DispatchResult::Handled);
	ASSERT_EQ(Receive(test::Hex("1A 02 0A 00 00 00")), DispatchResult::Handled);
	// E8 03 is 1000 against the 90 left after 100 - 10. The sum stays as it is, but a failure
	// notice is still shown.
	ASSERT_EQ(Receive(test::Hex("1A 02 E8 03 00 00")), DispatchResult::Handled); // more than held
	EXPECT_EQ(Me().Gold, 90);
	ASSERT_EQ(Receive(test::Hex("1D 01 14 00 00 00")), DispatchResult::Handled);
	ASSERT_EQ(Receive(test::Hex("1D 02 30 00 00 00")), DispatchResult::Handled);
	EXPECT_EQ(Me().BankGold, 20);
	EXPECT_EQ(Shown(),
	    (Notices { { "Obtain 100Gold", 2000 }, { "Decrease10Gold", 2000 }, { "..obtain failed", 2000 },
	        { "Deposit 20Gold", 2000 }, { "..deposit failed", 2000 } }));

	// Subtype 04 replaces the sum instead of adding to it: 40 42 0F 00 is 1000000, and the 90 held
	// before is gone. The bank's 20 likewise becomes 7.
	ASSERT_EQ(Receive(test::Hex("1A 04 40 42 0F 00")), DispatchResult::Handled);
	ASSERT_EQ(Receive(test::Hex("1D 04 07 00 00 00")), DispatchResult::Handled);
	EXPECT_EQ(Me().Gold, 1000000);
	EXPECT_EQ(Me().BankGold, 7);

	// With a money window open the sums change without a notice.
	Shown().clear();
	SetMoneyWindowShown([] { return true; });
	ASSERT_EQ(Receive(test::Hex("1A 01 01 00 00 00")), DispatchResult::Handled);
	// The hook is global too and would silence the gold notices of later tests if left set.
	SetMoneyWindowShown(nullptr);
	EXPECT_EQ(Me().Gold, 1000001);
	EXPECT_TRUE(Shown().empty());
}

} // namespace
} // namespace orvel
