// The world village manager: its look-ups, the kind-90 village, land, army and list messages,
// and the requests as the server receives them.
#include <functional>
#include <string>
#include <vector>

#include "WorldVillageFixture.h"

namespace orvel::test {
namespace {

// Drives the village manager from both sides: server bodies go in through Receive, player requests
// are called directly, and the results are read from the manager's tables, the map's markers and
// armies and the fake host's records. Requests are compared as hex text of the queued bytes,
// starting with 5a for kind 90 and then the sub-code. Every test gets a fresh fixture, but the
// steps inside a test build on one another, so their order matters. Several tests send cut or bad
// bodies and check that what was stored before the bad field stays.
std::string Hex(const std::string &Bytes)
{
	static const char *digits = "0123456789abcdef";
	std::string s;
	for (const char c : Bytes) {
		// The cast to an unsigned byte comes first because char may be signed, and a negative
		// value would index before the digits. Byte 0x5a gives 5, then a.
		s.push_back(digits[static_cast<std::uint8_t>(c) >> 4]);
		s.push_back(digits[static_cast<std::uint8_t>(c) & 15]);
	}
	return s;
}

// ---- Look-ups.

TEST_F(WorldVillageTest, LookUpsAnswerForValidVillagesAndCellsOnly)
{
	// Cells run from 1 to 50. Columns 0 and 51 are off the map and count as taken, so a caller
	// looking for a free cell needs no separate range check.
	EXPECT_TRUE(villages.IsCellTaken(0, 10));
	EXPECT_TRUE(villages.IsCellTaken(51, 10));
	EXPECT_FALSE(villages.IsCellTaken(50, 50));
	EXPECT_TRUE(TWorldVillageManage::IsOnMap(50, 50));
	EXPECT_FALSE(TWorldVillageManage::IsOnMap(50, 51));
	EXPECT_EQ(villages.GetOwnerId(2001), 0);
	Village(4, 20, 3, 3, "Twin");
	Village(9, 21, 4, 4, "Twin");
	// Of two villages with the same owner name the higher number is found here. The match is
	// case-sensitive, and 0 means none.
	EXPECT_EQ(villages.FindVillageByOwnerName("Twin"), 9);
	EXPECT_EQ(villages.FindVillageByOwnerName("twin"), 0);
	EXPECT_EQ(villages.GetOwnerName(21), "Twin");
	EXPECT_EQ(villages.GetOwnerName(99), "");
}

TEST_F(WorldVillageTest, OwnerNamesFollowEveryChangeOfTheOwners)
{
	const auto founded = [](int v, std::int32_t owner, const std::string &name) {
		return V90(2).U16(v).I32(owner).U16(12).U16(7).U16(4).U8(static_cast<int>(name.size())).Bytes(name).Str();
	};
	const auto list = [](int sub, int v, std::int32_t owner, const std::string &name) {
		Body b = V90(sub).U16(1);
		ListEntry(b, v, owner, 2, 3, name);
		return b.Str();
	};
	// The owner is asked about just before and just after each step: an answer kept from
	// before must not outlive the step.
	struct Step {
		const char *what;
		std::function<void()> apply;
		std::int32_t owner;
		std::string name;
	};
	// Villages 9 and 3 both belong to owner 30, and the lower number gives the name: Fox while 3
	// stands, Wolf again once it is destroyed. List 90/1 replaces the whole table, so owner 30
	// then has no name; update 90/113 changes village 5 alone and hands it from 31 to 30.
	const std::vector<Step> steps {
		{ "founded", [&] { Receive(founded(9, 30, "Wolf")); }, 30, "Wolf" },
		{ "an earlier one founded", [&] { Receive(founded(3, 30, "Fox")); }, 30, "Fox" },
		{ "the earlier one destroyed", [&] { Receive(V90(3).U16(3).Str()); }, 30, "Wolf" },
		{ "listed anew", [&] { Receive(list(1, 5, 31, "Ann")); }, 30, "" },
		{ "taken over in an update", [&] { Receive(list(113, 5, 30, "Ben")); }, 30, "Ben" },
		{ "removed", [&] { Receive(V90(99).I32(1).I32(5).Str()); }, 30, "" },
		{ "set up again", [&] { Village(8, 31, 4, 4, "Cat"); }, 31, "Cat" },
		{ "reset", [&] { villages.Reset(); }, 31, "" },
	};
	for (const Step &step : steps) {
		(void)villages.GetOwnerName(step.owner);
		step.apply();
		EXPECT_EQ(villages.GetOwnerName(step.owner), step.name) << step.what;
	}
}

TEST_F(WorldVillageTest, GuildVillagesAreCountedInAByte)
{
	// The count wraps at 256: 256 villages give 0, and 300 give 300 - 256 = 44.
	for (const auto &[count, expected] : std::vector<std::pair<int, int>> { { 255, 255 }, { 256, 0 }, { 300, 44 } }) {
		villages.GuildIds.fill(0);
		for (int v = 1; v <= count; ++v)
			villages.GuildIds[static_cast<std::size_t>(v)] = 77;
		EXPECT_EQ(villages.CountGuildVillages(77), expected) << count;
	}
	// Villages without a guild hold 0, and there are many of them at this point, yet asking for
	// guild 0 counts none.
	EXPECT_EQ(villages.CountGuildVillages(0), 0);
}

TEST_F(WorldVillageTest, ReservationsCutTheNameAndMarkOnlyTheOwnNonRobbableOnes)
{
	villages.SetLandReservation(5, 6, "ABCDEFGHIJKLMNOPQRST", 2, host.playerId);
	// The twenty letters are cut to the first 17, A to Q.
	EXPECT_EQ(villages.LandReservations[5][6].ReserverName, "ABCDEFGHIJKLMNOPQ");
	EXPECT_EQ(villages.LandReservations[5][6].MiniX, 24);
	// The reserver is the player, but the kind is 2, and only the same call with kind 1 sets the
	// mark below.
	EXPECT_EQ(villages.Marks.HasReservation, 0);
	villages.SetLandReservation(5, 6, "Me", 1, host.playerId);
	EXPECT_EQ(villages.Marks.HasReservation, 1);
	EXPECT_EQ(villages.Marks.ReservationX, 5);
	// Column 0 is off the map, so the call changes nothing and the cell's reserver stays 0.
	villages.SetLandReservation(0, 6, "Me", 1, host.playerId);
	EXPECT_EQ(villages.LandReservations[0][6].ReserverId, 0);
}

// ---- Village and land messages.

TEST_F(WorldVillageTest, FoundingAndDestroyingKeepTheGridAndTheCount)
{
	Receive(V90(2).U16(5).I32(30).U16(12).U16(7).U16(4).U8(4).Bytes("Wolf").Str());
	EXPECT_EQ(villages.VillageCount, 1);
	EXPECT_EQ(villages.CityGrid[12][7], 1);
	EXPECT_EQ(villages.Protected[5], 1);
	EXPECT_EQ(villages.Built[5], 0);
	// A cell is 80 pixels wide and cell 1 starts at 0, so column 12 lies at (12 - 1) * 80 = 880.
	EXPECT_EQ(map->VillageMarkers[5].PixelX, 880);
	// Founded again elsewhere: the old cell stays set.
	Receive(V90(100).U16(5).I32(30).U16(13).U16(7).U16(4).U8(4).Bytes("Wolf").Str());
	EXPECT_EQ(villages.CityGrid[12][7], 1);
	Receive(V90(3).U16(5).Str());
	EXPECT_EQ(villages.CityGrid[13][7], 0);
	// The second founding and the destruction cancel out in the count, which is therefore still 1.
	EXPECT_EQ(villages.VillageCount, 1);
	EXPECT_EQ(villages.GetOwnerId(5), 0);
	// An empty village: its cell (0, 0) is cleared and the count stays.
	Receive(V90(101).U16(6).Str());
	EXPECT_EQ(villages.VillageCount, 1);
	// A village number out of range stops the body with an exception instead of being skipped.
	ReceiveStopped(V90(3).U16(2001).Str());
}

TEST_F(WorldVillageTest, OwnFoundingHidesTheMapAndTellsThePlayer)
{
	// The window has to be open first, or the hiding could not be seen.
	map->Visible = true;
	Receive(V90(2).U16(1).I32(host.playerId).U16(10).U16(10).U16(0).U8(2).Bytes("Me").Str());
	EXPECT_FALSE(map->Visible);
	EXPECT_EQ(host.founded, 1);
	EXPECT_EQ(host.notices.back(), "City has been founded");
}

TEST_F(WorldVillageTest, MovesClearTheOldCellUnlessTheItemKeepsIt)
{
	Village(3, 30, 10, 10);
	Receive(V90(49).I32(30).U16(3).U16(11).U16(12).Str());
	EXPECT_EQ(villages.CityGrid[10][10], 0);
	EXPECT_EQ(villages.CityGrid[11][12], 1);
	EXPECT_EQ(map->VillageMarkers[3].PixelY, 704);
	// Sub 57 carries one byte more than sub 49; with 1 in it the old cell (11, 12) stays set
	// beside the new one.
	Receive(V90(57).I32(30).U16(3).U16(20).U16(20).U8(1).Str());
	EXPECT_EQ(villages.CityGrid[11][12], 1);
	EXPECT_EQ(villages.CityGrid[20][20], 1);
	// The body now names the player, although the village was set up for owner 30, and the notice
	// to the player appears.
	Receive(V90(49).I32(host.playerId).U16(3).U16(21).U16(21).Str());
	EXPECT_EQ(host.notices.back(), "City moved to new place");
}

TEST_F(WorldVillageTest, ProtectionFlagsTakeOnlyZeroAndOne)
{
	// The list has no village numbers: byte n belongs to village n, so one byte is written for
	// every village up to kMaxVillages.
	Body list = V90(47);
	for (int v = 1; v <= kMaxVillages; ++v)
		list.U8(v == 3 ? 1 : 0);
	// Set beforehand so that the list's 0 for village 8 is seen to clear a flag.
	villages.Protected[8] = 1;
	Receive(list.Str());
	EXPECT_EQ(villages.Protected[3], 1);
	EXPECT_EQ(villages.Protected[8], 0);
	Receive(V90(48).U16(8).U8(2).Str());
	EXPECT_EQ(villages.Protected[8], 0);
	Receive(V90(48).U16(8).U8(1).Str());
	EXPECT_EQ(villages.Protected[8], 1);
}

TEST_F(WorldVillageTest, ReservationListsEmptyTheGridButKeepTheOwnMark)
{
	villages.SetLandReservation(4, 4, "Me", 1, host.playerId);
	Receive(V90(41).U16(0).Str());
	EXPECT_EQ(villages.LandReservations[4][4].ReserverId, 0);
	// An empty list clears the cells but not the player's mark, so the two can disagree until the
	// reservation is removed by its own message.
	EXPECT_EQ(villages.Marks.HasReservation, 1);
	// Two entries, the second cut short: only the first stands.
	Receive(V90(41).U16(2).I32(9).U8(3).U8(4).U8(2).U8(3).Bytes("Bob").I32(10).U8(5).Str());
	EXPECT_EQ(villages.LandReservations[3][4].ReserverName, "Bob");
	// The second entry ends after its column. Had the missing row been read as 0, the entry would
	// have landed in cell (5, 0).
	EXPECT_EQ(villages.LandReservations[5][0].ReserverId, 0);
	Receive(V90(43).U8(4).U8(4).Str());
	Receive(V90(42).I32(host.playerId).U8(6).U8(6).U8(1).U8(2).Bytes("Me").Str());
	// Here the cell and the player's mark both name (6, 6), and removing the reservation clears
	// both.
	Receive(V90(43).U8(6).U8(6).Str());
	EXPECT_EQ(villages.Marks.HasReservation, 0);
	EXPECT_EQ(villages.LandReservations[6][6].ReserverId, 0);
}

TEST_F(WorldVillageTest, BasesStandingAgainSkipNumbersOutsideOneToTen)
{
	for (int b = 1; b <= kNpcBases; ++b)
		villages.NpcBases[static_cast<std::size_t>(b)].SetBroken(true);
	// Of the numbers 0, 3, 11 and 3 only 3 names a base, and naming it twice does no harm.
	Receive(V90(111).U8(0).U8(3).U8(11).U8(3).Str());
	EXPECT_EQ(villages.NpcBases[3].Broken(), 0);
	// Bases 1 and 10 are still broken, which shows that 0 and 11 are skipped and not moved to the
	// nearest valid number.
	EXPECT_EQ(villages.NpcBases[1].Broken(), 1);
	EXPECT_EQ(villages.NpcBases[10].Broken(), 1);
	EXPECT_EQ(map->NpcBaseMarkers[3].PicName, "Icon_NpcTownBase");
}

TEST_F(WorldVillageTest, CodeTablesOfTheServersVerdicts)
{
	// A null text means that the code must give no notice at all.
	struct Case {
		int sub, code;
		const char *text;
	};
	// The codes include the gaps and the ends of each range, since a code without a text has to
	// stay silent and not borrow its neighbour's.
	const std::vector<Case> cases { { 45, 1, "Reserved land expire" }, { 45, 3, "Reserve space for Fort LV up" },
		{ 45, 6, "Unavailable" }, { 45, 7, nullptr }, { 45, 0, nullptr }, { 112, 2, "Send troops off" },
		{ 112, 3, nullptr }, { 5, 1, "Can't attack, City destroyed" }, { 5, 11, "Qty not assigned" },
		{ 5, 16, "Low food, decrease soldiers" }, { 5, 17, nullptr }, { 5, 24, "Have to be ally" }, { 5, 25, nullptr },
		{ 5, 30, nullptr }, { 5, 31, "Your IP is stolen" }, { 5, 34, "Can't enter. Protection Medal is on" },
		{ 5, 35, nullptr } };
	for (const Case &c : cases) {
		// Emptied before each code, or an earlier notice would hide a silent one.
		host.notices.clear();
		Receive(V90(c.sub).U8(c.code).Str());
		if (c.text == nullptr)
			EXPECT_TRUE(host.notices.empty()) << c.sub << "/" << c.code;
		else
			EXPECT_EQ(host.notices, std::vector<std::string> { c.text }) << c.sub << "/" << c.code;
	}
	// The fort's building name and the Big5 text, cut to 24 bytes.
	host.notices.clear();
	Receive(V90(112).U8(1).Str());
	ASSERT_EQ(host.notices.size(), 1u);
	EXPECT_EQ(host.notices[0].substr(0, 4), "Fort");
	EXPECT_LE(host.notices[0].size(), 24u);
}

TEST_F(WorldVillageTest, RuinAndBattlePlacesJoinTheirTexts)
{
	Receive(V90(23).U8(3).Bytes("Bob").U8(5).Bytes("Alice").Str());
	// The body names Bob first and Alice second, while the text puts them the other way round.
	EXPECT_EQ(host.notices.back(), "Alice's City by Bob ruined");
	EXPECT_EQ(host.chat.back(), "Alice's City by Bob ruined");
	Receive(V90(30).U8(4).Str());
	// The number stands directly between the two texts, with no space added on either side.
	EXPECT_EQ(host.notices.back(), "Almost max players, slot remain:4Join the battle");
	Receive(V90(30).U8(0).Str());
	EXPECT_EQ(host.notices.back(), "Cant join, max number of players");
}

// ---- The village lists and the NPC bases.

TEST_F(WorldVillageTest, WholeListRebuildsTheTableUpToItsLastWholeEntry)
{
	// Village 50 is not in the list that follows, so it has to vanish together with its cell.
	Village(50, 99, 40, 40);
	villages.VillageCount = 1;
	Body list = V90(1).U16(3);
	ListEntry(list, 1, 30, 2, 3, "Ann");
	ListEntry(list, 2, 31, 4, 5, "Ben", 0);
	// The explicit length 3 is needed because the text holds a zero byte, where a plain C string
	// would end. The bytes are village 3 and the first byte of its owner.
	std::string body = list.Str() + std::string("\x03\x00\x20", 3); // the third entry is cut short
	Receive(body);
	// The header announces 3 entries, but only the 2 whole ones are counted.
	EXPECT_EQ(villages.VillageCount, 2);
	EXPECT_EQ(villages.GetOwnerId(50), 0);
	EXPECT_EQ(villages.CityGrid[40][40], 0);
	EXPECT_EQ(villages.OwnerNames[2], "Ben");
	EXPECT_EQ(villages.Built[2], 0);
	EXPECT_EQ(villages.Military[1], 9);
	EXPECT_EQ(villages.Prosperity[1], 40);
	EXPECT_EQ(map->VillageMarkers[2].PixelX, 240);
	// Count 0 empties the map.
	Receive(V90(1).U16(0).Str());
	EXPECT_EQ(villages.VillageCount, 0);
	EXPECT_EQ(villages.CityGrid[2][3], 0);
	EXPECT_EQ(villages.GetOwnerId(1), 0);
}

TEST_F(WorldVillageTest, ListUpdatesCountARepeatedVillageTwice)
{
	Body list = V90(113).U16(2);
	ListEntry(list, 7, 30, 2, 3, "Ann");
	ListEntry(list, 7, 30, 2, 3, "Ann");
	Receive(list.Str());
	// Each entry adds one to the count, whether or not its village is already in the table.
	EXPECT_EQ(villages.VillageCount, 2);
}

TEST_F(WorldVillageTest, RemovedVillagesReadOnlyTheEntriesTheBodyHolds)
{
	Village(4, 30, 6, 6);
	villages.VillageCount = 1;
	// A count of two billion over a body of one entry.
	Receive(V90(99).I32(2000000000).I32(4).Str());
	// Reading ends with the body after one entry, without an exception, so the huge count costs no
	// time and the good entry still takes effect.
	EXPECT_EQ(villages.VillageCount, 0);
	// The body gives only the village's number, so the cell to clear comes from the stored
	// position.
	EXPECT_EQ(villages.CityGrid[6][6], 0);
	EXPECT_EQ(villages.GetOwnerId(4), 0);
	ReceiveStopped(V90(99).I32(1).I32(2001).Str());
}

TEST_F(WorldVillageTest, BaseListsStoreWholeBlocksAndCountOnlyACompleteList)
{
	const auto base = [](int n, int x) {
		// A base block is 521 bytes long. Byte 0 holds the base number and byte 3 the column that
		// X() returns.
		std::string b(521, '\0');
		b[0] = static_cast<char>(n);
		b[2] = 1;
		b[3] = static_cast<char>(x);
		b[4] = 9;
		return b;
	};
	Receive(V90(10).U8(2).Bytes(base(1, 5)).Bytes(base(2, 6)).Str());
	EXPECT_EQ(villages.NpcBaseCount, 2);
	EXPECT_EQ(villages.NpcBases[2].X(), 6);
	EXPECT_EQ(map->NpcBaseMarkers[2].PixelX, 400);
	// A count above ten empties the bases and the count, and the block that follows is not stored.
	Receive(V90(10).U8(11).Bytes(base(1, 5)).Str());
	EXPECT_EQ(villages.NpcBaseCount, 0);
	EXPECT_EQ(villages.NpcBases[1].X(), 0);
	// Blocks 1 and 2 are stored before the number 12 stops the body. The count is still 0, because
	// it is set only after the whole list has been read.
	ReceiveStopped(V90(10).U8(3).Bytes(base(1, 5)).Bytes(base(2, 6)).Bytes(base(12, 7)).Str());
	EXPECT_EQ(villages.NpcBases[2].X(), 6);
	EXPECT_EQ(villages.NpcBaseCount, 0);
	Receive(V90(11).U8(2).U8(1).Str());
	EXPECT_EQ(map->NpcBaseMarkers[2].PicName, "Icon_NpcBaseBroken");
	Receive(V90(14).U8(2).U16(2).Str());
	EXPECT_EQ(map->NpcBaseMarkers[2].Marked, 1);
	// 256 does not fit a byte and is refused; cut to a byte it would pass as 0.
	ReceiveStopped(V90(14).U8(2).U16(256).Str());
}

// ---- Armies and entry offers.

TEST_F(WorldVillageTest, OwnArmiesSetOutWithTheirNoticeByKind)
{
	Village(1, host.playerId, 10, 10);
	Village(2, 30, 12, 10);
	struct Case {
		int sub, kind;
		const char *notice;
	};
	// The same kind can speak under one sub-code and be silent under the other: 28 gives a notice
	// with sub 4 and none with sub 15.
	for (const Case &c : std::vector<Case> { { 4, 28, "Attack the City" }, { 4, 32, "Reinf. village" }, { 4, 5, nullptr },
	         { 15, 28, nullptr }, { 15, 26, "Reinf. village" } }) {
		host.notices.clear();
		// Every case uses army 1, so it is cleared to make sure that Active comes from this
		// message.
		map->ClearArmy(1);
		Receive(V90(c.sub).U16(1).U16(2).U8(c.kind).U8(1).U8(3).Str());
		EXPECT_EQ(map->Armies[1].Active, 1) << c.sub << "/" << c.kind;
		EXPECT_EQ(map->Armies[1].Mode, c.kind);
		if (c.notice == nullptr)
			EXPECT_TRUE(host.notices.empty()) << c.kind;
		else
			EXPECT_EQ(host.notices, std::vector<std::string> { c.notice }) << c.kind;
	}
	// Kind 9 counts the player in person.
	map->ClearArmy(1);
	Receive(V90(4).U16(1).U16(2).U8(9).U8(1).U8(3).Str());
	// Three in the body plus the player make 4.
	EXPECT_EQ(map->Armies[1].Forces, 4);
	// Own armies are numbered 1 to 3, so army 4 stops the body.
	ReceiveStopped(V90(4).U16(1).U16(2).U8(9).U8(4).U8(3).Str());
}

TEST_F(WorldVillageTest, AttackerListsStopAtAnOutOfRangePosition)
{
	Village(1, 30, 10, 10);
	Village(2, 31, 12, 10);
	Village(3, 32, 14, 10);
	Body list = V90(104).U16(2);
	list.U16(1).U16(2).I32(800).I32(600).U8(1).U8(9);
	list.U16(3).U16(2).I32(70000).I32(600).U8(2).U8(9);
	ReceiveStopped(list.Str());
	// The entries are handled one by one: the first attacker, of village 1 in place 1, is already
	// under way when 70000 in the second entry stops the body.
	EXPECT_EQ(map->Attacker(1, 1).Idle, 0);
	EXPECT_EQ(map->Attacker(3, 2).Idle, 1);
}

TEST_F(WorldVillageTest, AnOwnArmyGoneKeepsItsEntryMark)
{
	Village(1, host.playerId, 10, 10);
	Village(2, 30, 12, 10);
	Receive(V90(4).U16(1).U16(2).U8(9).U8(2).U8(3).Str());
	map->Armies[2].EntryMark = 1;
	Receive(V90(13).U16(1).U8(2).Str());
	EXPECT_EQ(map->Armies[2].Active, 0);
	// The mark outlives the army, so a set EntryMark does not prove that the army is active.
	EXPECT_EQ(map->Armies[2].EntryMark, 1);
}

TEST_F(WorldVillageTest, EntryOffersAndTheLaunchQuestion)
{
	Village(5, 30, 12, 10, "Wolf");
	Receive(V90(20).U8(0).Str());
	EXPECT_EQ(villages.Marks.MayEnter, 1);
	// An offer with no entries allows entering but marks no army.
	EXPECT_EQ(map->Armies[1].EntryMark, 0);
	Receive(V90(20).U8(1).U8(2).U8(9).U8(4).U16(5).U8(0).U8(1).Str());
	EXPECT_EQ(host.notices2.back(), "Enter City");
	EXPECT_EQ(map->Armies[2].EntryMark, 1);
	// Slots 3 and 2 listed: the question is about slot 2.
	Receive(V90(18).U8(2).U8(3).U8(1).U8(2).U8(1).Str());
	ASSERT_EQ(host.launchAsked.size(), 1u);
	EXPECT_TRUE(host.asked.empty()); // not in the strategy dialogue box
	// The text is put together from the offer: village 5 gives its owner's name Wolf, and the
	// force is the offer's 4.
	EXPECT_EQ(host.launchAsked[0], "Target:Wolf's City      \rATK force:4     \rPayer atk         \rAttack ready. Launch now?");
	host.ok();
	// Sub-code 12 followed by the army's number, 2. Confirming also uses up the offer, so the
	// mark, the permission and the current entry are all cleared.
	EXPECT_EQ(Hex(host.sent.back()), "5a0c02");
	EXPECT_EQ(map->Armies[2].EntryMark, 0);
	EXPECT_EQ(villages.Marks.MayEnter, 0);
	EXPECT_EQ(villages.CurrentEntry, 0);
	Receive(V90(18).U8(1).U8(1).U8(1).Str());
	// With the offer used up, a launch message leads to this notice and not to a question.
	EXPECT_EQ(host.notices2.back(), "Too late to enter");
}

TEST_F(WorldVillageTest, AStaleRansomButtonSendsNothing)
{
	villages.NpcBases[4].Bytes[1] = 2;
	Receive(V90(109).U8(1).U8(4).I32(100).I32(200).I32(300).Str());
	EXPECT_EQ(host.ransomNpc, 14049);
	EXPECT_NE(host.ransom.find("#R100/#Rpcs ,Ore#R200/#Rpcs ,food#R300/#Rpcs ,We let you go!"), std::string::npos);
	// A second demand replaces the first.
	Receive(V90(109).U8(1).U8(4).I32(5).I32(6).I32(7).Str());
	EXPECT_NE(host.ransom.find("#R5/#R"), std::string::npos);
	host.pay();
	// Sub-code 103 is 0x67, and the byte after it is the answer, 1 for paying.
	EXPECT_EQ(Hex(host.sent.back()), "5a6701");
	Receive(V90(109).U8(2).U8(4).Str());
	EXPECT_EQ(host.ransomHidden, 1);
	const std::size_t before = host.sent.size();
	// The demand has been withdrawn, but the stored callback can still be called, like a click
	// that comes late. The manager itself has to notice that no demand is open.
	host.refuse();
	EXPECT_EQ(host.sent.size(), before);
	ReceiveStopped(V90(109).U8(1).U8(11).Str());
}

// ---- Requests.

TEST_F(WorldVillageTest, RequestsAreSentByteForByte)
{
	OwnCity(1000);
	city.Established = 0;
	Fort(2);
	Village(1, host.playerId, 10, 10);
	Village(2, 30, 12, 10);
	villages.SetLandReservation(8, 9, "Bob", 2, 30);
	// The empty row is left out. The total 200 + 100 = 300 goes out as one byte, 300 - 256 = 44 or
	// 2c, then the row count 02, then f501 with c8 for 501 and 200, and f601 with 64 for 502 and
	// 100.
	host.troops = { { 501, 200 }, { 0, 0 }, { 502, 100 } };
	host.bagSlot = 4;
	host.bagItem = 34349;
	struct Case {
		const char *what;
		std::function<void()> request;
		const char *hex;
	};
	// Wider numbers go low byte first, so column 12 is 0c00. The visit is asked with village 2 but
	// sends its owner, 30 or 1e000000. Troops against a base use sub 6 where a village uses sub 4.
	const std::vector<Case> cases {
		{ "first city", [&] { villages.RequestBuildCity(12, 7); }, "5a020c000700" },
		{ "further city", [&] { villages.RequestFoundCity(12, 7, 3, 100); }, "5a050c00070064000307000000" },
		{ "destroy", [&] { villages.RequestDestroyCity(2); }, "5a030200" },
		{ "troops", [&] { villages.SendTroops(1, 2, 9, 1, false); }, "5a04010002000901" "2c02" "f501c8" "f60164" },
		{ "base troops", [&] { villages.SendTroops(1, 3, 28, 2, true); }, "5a06010003001c02" "2c02" "f501c8" "f60164" },
		{ "visit", [&] { villages.RequestVisitCity(2); }, "5a201e000000" },
		{ "call back 0", [&] { villages.SendCancelArmy(0); }, "5a0900" },
		{ "call back 3", [&] { villages.SendCancelArmy(3); }, "5a0903" },
	};
	for (const Case &c : cases) {
		host.sent.clear();
		c.request();
		ASSERT_EQ(host.sent.size(), 1u) << c.what;
		EXPECT_EQ(Hex(host.sent[0]), c.hex) << c.what;
	}
	// The robbers need an established city and a kind-2 reservation.
	city.Established = 1;
	host.sent.clear();
	villages.SendRobTroops(1, 8, 9, 34, 1);
	ASSERT_EQ(host.sent.size(), 1u);
	// Unlike the founding requests, the robbers' request sends the cell as single bytes, 08 and
	// 09.
	EXPECT_EQ(Hex(host.sent[0]), "5a12010008092201" "2c02" "f501c8" "f60164");
	villages.LandReservations[8][9].Kind = 1;
	host.sent.clear();
	villages.SendRobTroops(1, 8, 9, 34, 1);
	EXPECT_TRUE(host.sent.empty());
	// Silent refusals.
	villages.RequestFoundCity(12, 7, 3, 99);
	villages.RequestFoundCityOnObstacle(12, 7, 3, 100); // a free cell is no obstacle
	villages.SendCancelArmy(4);
	// Village 3 has no owner, so there is nobody to visit.
	villages.RequestVisitCity(3);
	villages.SendTroops(0, 2, 9, 1, false);
	// One check covers all five refusals, among them the founding with 99, one less than the 100
	// that was accepted above.
	EXPECT_TRUE(host.sent.empty());
	// No chosen row: total 0, no rows.
	host.troops.clear();
	villages.SendTroops(1, 2, 9, 1, false);
	EXPECT_EQ(Hex(host.sent.back()), "5a0401000200090100" "00");
}

TEST_F(WorldVillageTest, MovingAndFoundingRefuseInOrder)
{
	OwnCity(1000);
	Village(1, host.playerId, 10, 10);
	// Makes (12, 7) an obstacle, which ordinary building refuses and building on an obstacle
	// requires.
	map->Block(12, 7) = 1;
	// No fort: the first refusal.
	villages.RequestBuildCity(13, 7);
	EXPECT_EQ(host.notices.back(), "Can't add City, Fort LV low");
	Fort(2);
	host.notices.clear();
	villages.RequestBuildCity(13, 7);
	EXPECT_EQ(host.notices, std::vector<std::string> { "Already have one" });
	// The notice about an existing city is no refusal: the request is sent all the same.
	EXPECT_EQ(Hex(host.sent.back()), "5a020d000700");
	villages.RequestBuildCity(12, 7);
	EXPECT_EQ(host.notices.back(), "Can't build on obstacle");
	villages.RequestBuildCity(10, 10);
	EXPECT_EQ(host.notices.back(), "Taken by another City");
	host.sent.clear();
	villages.RequestFoundCityOnObstacle(12, 7, 1, 100);
	EXPECT_EQ(Hex(host.sent.back()), "5a230c00070064000107000000");
	// Each obstacle to moving is set alone and cleared again, so the notice can have only one
	// cause.
	city.InBattle = 1;
	villages.RequestMoveCity(14, 14, 1);
	EXPECT_EQ(host.notices.back(), "Can't do while in battle");
	city.InBattle = 0;
	map->CityUnderAttack = 1;
	villages.RequestMoveCity(14, 14, 1);
	EXPECT_EQ(host.notices.back(), "City is about to be attacked");
	map->CityUnderAttack = 0;
	host.sent.clear();
	villages.RequestMoveCity(14, 14, 1);
	villages.RequestMoveCityByItem(14, 14, 1, 4); // no item in the slot
	host.bagSlot = 4;
	host.bagItem = 34349;
	villages.RequestMoveCityByItem(14, 14, 1, 4);
	// Three calls lead to two messages, because the call without the item in slot 4 sends nothing.
	ASSERT_EQ(host.sent.size(), 2u);
	EXPECT_EQ(Hex(host.sent[0]), "5a220e000e000100");
	// The item's message puts the village before the cell and ends with the bag slot, while the
	// plain move above puts the village last.
	EXPECT_EQ(Hex(host.sent[1]), "5a2401000e000e0004");
}

TEST_F(WorldVillageTest, TheBuildQuestionShowsItsCellAndColonizingRemembersIt)
{
	OwnCity(1000);
	Fort(2);
	villages.AskBuildCity(12, 7);
	ASSERT_EQ(host.asked.size(), 1u);
	EXPECT_EQ(host.asked[0], "At coord (12,7) Build city?");
	// The callback carries the cell from the question, so the test passes no coordinates again.
	host.ok();
	EXPECT_EQ(Hex(host.sent.back()), "5a020c000700");
	villages.AskColonize(20, 21);
	EXPECT_EQ(host.asked.back(), "Take this place (20,21) Colonize?");
	host.ok();
	// Colonizing sends the cell as one byte each, 20 as 14 and 21 as 15.
	EXPECT_EQ(Hex(host.sent.back()), "5a111415");
}

} // namespace
} // namespace orvel::test
