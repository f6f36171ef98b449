// Pet bond values and partner fatigue: the four received messages with their notices and
// limits, the fatigue of NPC 12052 read from its partner, and the fight refusals.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "net/BodyReader.h"
#include "net/NetErrors.h"
#include "rules/PetBonds.h"
#include "rules/RulesTables.h"
#include "rules/RulesTestKit.h"

namespace orvel {
namespace {

// Body of kind 100 without its kind byte: the sub-code, then the bytes.
std::string Body(std::uint8_t sub, std::initializer_list<int> bytes)
{
	// The text constructor with a count of 1 makes one byte of the sub-code, so sub-code 0 would
	// still take its place in the body.
	std::string b(1, static_cast<char>(sub));
	for (int v : bytes)
		b.push_back(static_cast<char>(v));
	return b;
}

// Whatever the handler throws passes through here, which lets a test wrap the whole call in
// EXPECT_THROW.
template <class Handler> void Feed(Handler handler, const std::string &rest)
{
	net::BodyReader reader(100, rest, 2);
	handler(reader);
}

// The bond table outlives a single test, so it is emptied on both sides of each one; the fakes are
// linked before a handler runs because the messages reach the player and the notice through
// Links().
class PetBondTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		PetBondTable().Clear();
		Links().player = &player;
		Links().notice = &notice;
	}
	void TearDown() override { PetBondTable().Clear(); }

	test::RulesTables tables;
	test::FakePlayer player;
	test::FakeNotice notice;
};

TEST_F(PetBondTest, TableCopiesNineRowsUnchanged)
{
	// Sub-code 1, then 9 rows of 12 bytes. Each cell holds row x 10 + field, so row 4, field 6
	// must read 46; the last cell is 250 to show that the table copy, unlike a single value, is
	// not capped at 100.
	std::string rest(1, '\x01');
	for (int k = 1; k <= 9; ++k)
		for (int f = 1; f <= 12; ++f)
			rest.push_back(static_cast<char>(k == 9 && f == 12 ? 250 : k * 10 + f));
	Feed(RevPetBondTable, rest);
	EXPECT_EQ(PetBondTable().At(1, 1), 11);
	EXPECT_EQ(PetBondTable().At(4, 6), 46);
	EXPECT_EQ(PetBondTable().At(9, 12), 250);
	// NPC 12028 reads row 9.
	EXPECT_EQ(PetStat(&player, 12028, 12), 250);
	EXPECT_TRUE(notice.shown.empty());
}

TEST_F(PetBondTest, ShortTableChangesNothing)
{
	PetBondTable().Set(1, 1, 7);
	std::string rest(1, '\x01');
	// One byte less than the 9 x 12 = 108 needed. The 7 must survive, so nothing may be stored
	// before the whole table is known to be there.
	rest.append(107, '\x05');
	EXPECT_THROW(Feed(RevPetBondTable, rest), net::RangeError);
	EXPECT_EQ(PetBondTable().At(1, 1), 7);
}

TEST_F(PetBondTest, ValueIsCappedAt100AndTheNoticeShowsTheChange)
{
	test::FakeHuman pet;
	pet.npcId = 12002;
	pet.name = "Lulu";
	player.partners[3] = &pet;
	PetBondTable().Set(1, 1, 60);
	// The bytes are field, value, row and notify flag. 250 is stored as 100, and the notice gives
	// the change after the cap: 100 - 60 = 40.
	Feed(RevPetBondValue, Body(2, { 1, 250, 1, 1 }));
	EXPECT_EQ(PetBondTable().At(1, 1), 100);
	ASSERT_EQ(notice.shown.size(), 1u);
	EXPECT_EQ(notice.shown[0], std::make_pair(std::string("Lulu Sympathy increased by 40"), 1500));
	// Capped again to the stored 100, so there is no change and no notice.
	Feed(RevPetBondValue, Body(2, { 1, 250, 1, 1 }));
	EXPECT_EQ(notice.shown.size(), 1u);
	Feed(RevPetBondValue, Body(2, { 6, 30, 1, 1 }));
	EXPECT_EQ(notice.shown.back(), std::make_pair(std::string("Lulu Hate increased by 30"), 1500));
	Feed(RevPetBondValue, Body(2, { 6, 5, 1, 1 }));
	EXPECT_EQ(notice.shown.back(), std::make_pair(std::string("Lulu Hate decreased by 25"), 1500));
	// With the notify flag 0 the value is stored silently; the count stays at the three notices
	// above.
	Feed(RevPetBondValue, Body(2, { 6, 90, 1, 0 }));
	EXPECT_EQ(notice.shown.size(), 3u);
	EXPECT_EQ(PetBondTable().At(1, 6), 90);
}

// Only a notified fall shows the training course window again, and only while it is shown.
TEST_F(PetBondTest, NotifiedFallRefreshesTheShownTrainingWindow)
{
	test::FakeWindows windows;
	// The fake is local to this test, so the old pointer is put back at the end; otherwise Links()
	// would keep the address of a destroyed object.
	RuleWindows *const before = Links().windows;
	Links().windows = &windows;
	const struct {
		const char *what;
		int value, notify;
		bool shown, refreshed;
	} cases[] = {
		{ "fall, notified, shown", 20, 1, true, true },
		{ "fall, not notified", 20, 0, true, false },
		{ "fall, window hidden", 20, 1, false, false },
		{ "rise", 70, 1, true, false },
		{ "no change", 50, 1, true, false },
	};
	for (const auto &c : cases) {
		// Every case starts again from 50, since the message before it has stored its own value:
		// 20 is then a fall and 70 a rise.
		PetBondTable().Set(1, 3, 50);
		windows.shown.clear();
		windows.calls.clear();
		if (c.shown) windows.shown.insert("TRuvo_PetClsMenu");
		Feed(RevPetBondValue, Body(2, { 3, c.value, 1, c.notify }));
		EXPECT_EQ(windows.calls, c.refreshed ? std::vector<std::string> { "Show TRuvo_PetClsMenu" } : std::vector<std::string> {})
		    << c.what;
	}
	Links().windows = before;
}

TEST_F(PetBondTest, Npc12052FatigueComesFromItsPartnerButIsStoredInTheRow)
{
	test::FakeHuman pet;
	pet.npcId = 12052;
	pet.name = "Bolt";
	pet.fatigue = 30;
	player.partners[1] = &pet;
	EXPECT_EQ(PetStat(&player, 12052, 5), 30);
	// The change is measured from the partner's own 30, not from the empty row: 45 - 30 = 15.
	Feed(RevPetBondValue, Body(2, { 5, 45, 8, 1 }));
	EXPECT_EQ(PetBondTable().At(8, 5), 45);
	EXPECT_EQ(notice.shown.back().first, "Bolt Fatigue increased by 15");
	Feed(RevPetBondValue, Body(2, { 5, 45, 8, 1 }));
	EXPECT_EQ(notice.shown.back().first, "Bolt Fatigue increased by 15");
	// Without the partner the answer is 0, although row 8 still holds 45.
	player.partners[1] = nullptr;
	EXPECT_EQ(PetStat(&player, 12052, 5), 0);
}

TEST_F(PetBondTest, PetStatAnswersZeroOutsideThePets)
{
	PetBondTable().Set(2, 3, 9);
	EXPECT_EQ(PetStat(&player, 12004, 3), 9);
	EXPECT_EQ(PetStat(&player, 0, 3), 0);
	// 12005 lies next to a pet's id but is no pet itself; in the next check field 13 is past the
	// twelve of a row.
	EXPECT_EQ(PetStat(&player, 12005, 3), 0);
	EXPECT_EQ(PetStat(&player, 12004, 13), 0);
}

TEST_F(PetBondTest, ValueBodiesOutOfRangeRaiseBeforeAnyChange)
{
	PetBondTable().Set(1, 1, 60);
	EXPECT_THROW(Feed(RevPetBondValue, Body(2, { 1, 20, 10, 1 })), net::RangeError);
	EXPECT_THROW(Feed(RevPetBondValue, Body(2, { 13, 20, 1, 1 })), net::RangeError);
	// Field, value and row are valid and only the notify byte is missing, so all four must be read
	// before the 60 is replaced.
	EXPECT_THROW(Feed(RevPetBondValue, Body(2, { 1, 20, 1 })), net::RangeError);
	EXPECT_EQ(PetBondTable().At(1, 1), 60);
	EXPECT_TRUE(notice.shown.empty());
}

TEST_F(PetBondTest, PartnerFatigueAndExtraTraining)
{
	// Both partners share NPC 14001: the fatigue goes to the one in the slot sent, 5, while the
	// expected notice carries the name of the one in slot 2.
	test::FakeHuman a;
	a.npcId = 14001;
	a.name = "First";
	test::FakeHuman b;
	b.npcId = 14001;
	b.name = "Second";
	b.fatigue = 50;
	player.partners[2] = &a;
	player.partners[5] = &b;
	// 200 is capped at 100, so the change from 50 is 50.
	Feed(RevPartnerFatigue, Body(3, { 0, 200, 5, 1 }));
	EXPECT_EQ(b.fatigue, 100);
	EXPECT_EQ(notice.shown.back(), std::make_pair(std::string("First Fatigue increased by 50"), 1500));
	Feed(RevPartnerFatigue, Body(3, { 0, 10, 5, 0 }));
	EXPECT_EQ(b.fatigue, 10);
	EXPECT_EQ(notice.shown.size(), 1u);
	EXPECT_THROW(Feed(RevPartnerFatigue, Body(3, { 0, 10, 11, 1 })), net::RangeError);
	// The bytes are the partner slot and the new value.
	Feed(RevPartnerExTrain, Body(4, { 2, 77 }));
	EXPECT_EQ(a.exTrain, 77);
	EXPECT_THROW(Feed(RevPartnerExTrain, Body(4, { 2 })), net::RangeError);
}

TEST_F(PetBondTest, LivesAreTestedBeforeHate)
{
	test::FakeHuman pet;
	pet.npcId = 12004;
	pet.attrs[attr::Lives] = 0;
	player.partners[1] = &pet;
	PetBondTable().Set(2, 6, 10);
	EXPECT_TRUE(PartnerCannotFight(&player, 1, true));
	EXPECT_EQ(notice.shown.back(), std::make_pair(std::string("Cant fight with 0 lives!"), 2000));
	pet.attrs[attr::Lives] = 3;
	EXPECT_FALSE(PartnerCannotFight(&player, 1, true));
	PetBondTable().Set(2, 6, 80);
	EXPECT_TRUE(PartnerCannotFight(&player, 1, true));
	EXPECT_EQ(notice.shown.back(), std::make_pair(std::string("Partner hate is over 80"), 2000));
	// 80 is the first hate that refuses a fight; 79 still allows it.
	PetBondTable().Set(2, 6, 79);
	EXPECT_FALSE(PartnerCannotFight(&player, 1, true));
	PetBondTable().Set(2, 6, 80);
	const std::size_t before = notice.shown.size();
	// The last argument only controls the notice: the refusal stays the same without it.
	EXPECT_TRUE(PartnerCannotFight(&player, 1, false));
	EXPECT_EQ(notice.shown.size(), before);
	// Slots outside the partner range refuse nothing, even with the hate still at 80.
	EXPECT_FALSE(PartnerCannotFight(&player, 11, true));
	EXPECT_FALSE(PartnerCannotFight(&player, -1, true));
}

} // namespace
} // namespace orvel
