// World player registry: the player records of kinds 3 and 4 through the dispatcher, the
// look-ups by id and by (tagged) name, and the player field messages.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_WorldPlayer.h"
#include "actors/Kestu_WorldPlayer_Recv.h"
#include "data/DataTestSupport.h"
#include "data/TFItem.h"
#include "data/TableServices.h"
#include "net/Kestu_Connect_Recv_General.h"
#include "net/NoticeBox.h"
#include "net/RecvFixture.h"
#include "sample_server/SamplePlayers.h"

namespace orvel {
namespace {

using net::DispatchResult;
using sample::PlayerRecordBody;
using sample::SamplePlayerRecord;

// Icons by picture name: the picture number plus 1, so a slot's index shows its icon.
class NumberPictures final : public TablePictures {
public:
	// The name has to start with a number, since std::stoi throws otherwise. Items here use their
	// id as picture number, so kHat, 501, is expected as icon 502, which cannot be mistaken for
	// the -1 of an empty slot.
	int GetPicIndex(std::string_view name) const override { return std::stoi(std::string(name)) + 1; }
};

class QuietNotice final : public net::NoticeBox {
public:
	// Registering the general handlers needs a notice box; what it would show plays no part in
	// these tests.
	void ShowText(std::string_view, int) override { }
};

constexpr std::uint16_t kHat = 501; // kind 1, red tint for every body
constexpr std::uint16_t kCoat = 502; // kind 2, drawn over the body
constexpr std::uint16_t kRing = 503; // kind 7: no look slot
constexpr std::uint16_t kPlayerSword = 505; // kind 3
constexpr std::uint16_t kSwordLook = 506; // kind 3, a picture of its own for body 3
constexpr std::uint16_t kBareLook = 507; // no picture of its own for body 3

// Builds an item whose tint is the same nine digits in every code group and for every body, so a
// test's expected digits depend only on the item's kind and style.
rItemRec WearItem(std::uint16_t id, std::uint8_t kind, std::int32_t tint)
{
	rItemRec r;
	r.Id = id;
	r.Kind = kind;
	// The entries go by body type, body 3 reading index 2. The sums are computed as int, and
	// without the casts the braces would reject them as narrowing.
	r.BodyPic = { id, id, static_cast<std::uint16_t>(4000 + id), static_cast<std::uint16_t>(5000 + id) };
	for (auto &group : r.LookCodes)
		group.fill(tint);
	return r;
}

// A test builds a record, turns it into message bytes and sends it through the dispatcher. The
// handler stores it in the registry and, if the map matches the local player's, places a character
// that OnMap finds. The handlers reach all of this through global pointers, which SetUp aims at
// the fixture's members and TearDown clears before those members are destroyed.
class WorldPlayerTest : public net::testing::RecvTest {
protected:
	void SetUp() override
	{
		RecvTest::SetUp();
		std::vector<rItemRec> items { WearItem(kHat, 1, 944444444), WearItem(kCoat, 2, 123456789),
			WearItem(kRing, 7, 111111111), WearItem(kPlayerSword, 3, 444444444), WearItem(kSwordLook, 3, 777777777),
			WearItem(kBareLook, 3, 222222222) };
		// These two lines pick items by their place in the list above: 1 is the coat, 5 the bare
		// look. Reordering the list would give the style and the shared picture to other items.
		items[1].LookStyle = 0x20;
		items[5].BodyPic[2] = 1000;
		test::WriteTable(folder.Dir(), TFItem::Spec, items);
		// The table is read back from the folder, so it has to be written, with the two changes
		// above, before this call.
		ASSERT_TRUE(table.ReadFile());

		WHumManage = &registry;
		player = std::make_unique<TPlayer>();
		player->Id = 7;
		// Records made by Record carry map 10001 unless a test changes it, so by default they
		// match this map and place a character.
		player->MapNo = 10001;
		player->BodyType = 3;
		Player = player.get();
		manage = std::make_unique<THumManage>();
		HumManage = manage.get();
		// Clearing the links first drops hooks left from elsewhere; the item tables are the only
		// hook a test starts with.
		PlayerLinks() = {};
		PlayerLinks().tables = [this] { return LookItemTables { &table, &pictures }; };
		RegisterWorldPlayerHandlers(dispatcher);
	}
	void TearDown() override
	{
		// The characters placed by a test's records are freed here so that the next test starts
		// without them.
		Players.FreeAll();
		HumManage = nullptr;
		Player = nullptr;
		WHumManage = nullptr;
		// The hooks capture the fixture, and in one test its locals, so they must not outlive the
		// test.
		PlayerLinks() = {};
	}

	// Null means that no character stands for this id, even if the registry still knows the
	// player.
	static const TPlayers *OnMap(std::int32_t id) { return HumManage->WorldPlayerOnMap(id); }

	static SamplePlayerRecord Record(std::int32_t id, std::string name)
	{
		SamplePlayerRecord r;
		r.id = id;
		r.name = std::move(name);
		r.label = "Label";
		r.x = 320;
		r.y = 240;
		return r;
	}

	test::TableFolder folder;
	TFItem table;
	NumberPictures pictures;
	TWHumManage registry;
	std::unique_ptr<TPlayer> player;
	std::unique_ptr<THumManage> manage;
};

// With no items, the look comes from the codes alone: 123456789 fills digits 0 to 8, 987 follows
// at 9 to 11, and 654321 closes the row. The digits between are 4.
TEST_F(WorldPlayerTest, RecordWithoutItemsLeavesEverySlotEmptyAndTheLookFromItsTwoCodes)
{
	SamplePlayerRecord r = Record(42, "Ann");
	r.lookCode1 = 123456789;
	r.lookCode2 = 987654321;
	// Job 8 is what makes SecondCareer 1 below.
	r.job = 8;
	// The two values check signedness: the first must stay negative, the second must come back as
	// the largest unsigned 32-bit number.
	r.valueA = -3;
	r.valueC = 0xFFFFFFFF;
	ASSERT_EQ(Receive(PlayerRecordBody(4, r)), DispatchResult::Handled);

	const TWorldPlayer *p = registry.FindById(42);
	ASSERT_NE(p, nullptr);
	EXPECT_EQ(registry.Count, 1);
	EXPECT_EQ(p->Name, "Ann");
	EXPECT_EQ(p->LabelText, "Label");
	EXPECT_EQ(p->MapNumber, 10001);
	EXPECT_EQ(p->SecondCareer, 1);
	EXPECT_EQ(p->ValueA, -3);
	EXPECT_EQ(p->ValueC, 0xFFFFFFFFu);
	// Slots count from 1, so index 0 is left out of both loops. An empty slot has the icon -1,
	// because 0 could be taken for a real index.
	for (std::size_t s = 1; s < p->LookSlots.size(); ++s) {
		EXPECT_EQ(p->LookSlots[s].ItemId, 0) << s;
		EXPECT_EQ(p->LookSlots[s].PicIndex, -1) << s;
	}
	for (std::size_t s = 1; s < p->EquipSlots.size(); ++s)
		EXPECT_EQ(p->EquipSlots[s].PicIndex, -1) << s;
	const LookDigits want { 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 8, 7, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
		4, 4, 4, 4, 4, 4, 4, 4, 6, 5, 4, 3, 2, 1 };
	EXPECT_EQ(p->Look, want);
	// The record is on the local player's map: its character stands at its position.
	const TPlayers *h = OnMap(42);
	ASSERT_NE(h, nullptr);
	EXPECT_EQ(h->Name, "Ann");
	EXPECT_EQ(h->MapX, 320);
	EXPECT_EQ(h->MapY, 240);
	EXPECT_EQ(h->PartColour2, want);
	// The count covers the other players' characters only; the local player is not in it.
	EXPECT_EQ(HumManage->PlayerCount, 1);
}

TEST_F(WorldPlayerTest, LookItemsFillTheSlotOfTheShownItemsKindAndTintItsPart)
{
	SamplePlayerRecord r = Record(42, "Ann");
	// Each pair is the worn item and the item shown in its place, 0 meaning the worn item itself.
	// The order matters: the last two both land in slot 3, and the later one wins there and in the
	// tint. The ring sits in the middle to show that an item without a slot doesn't stop the ones
	// after it.
	r.looks = { { kHat, 0 }, { kRing, 0 }, { kCoat, 0 }, { kPlayerSword, kSwordLook }, { kBareLook, kBareLook } };
	r.bodyType = 3;
	ASSERT_EQ(Receive(PlayerRecordBody(4, r)), DispatchResult::Handled);
	const TWorldPlayer *p = registry.FindById(42);
	ASSERT_NE(p, nullptr);

	EXPECT_EQ(p->LookSlots[1].ItemId, kHat);
	EXPECT_EQ(p->LookSlots[1].Position, 1);
	EXPECT_EQ(p->LookSlots[1].PicIndex, kHat + 1);
	// The coat is drawn over the body, so it tints the body's part (2) in modes 2 and 3.
	EXPECT_EQ(p->LookSlots[2].ItemId, kCoat);
	// A look item with a picture for the body shows in its own kind's slot with its icon;
	// the later look item without a picture of its own shows itself in the same slot.
	EXPECT_EQ(p->LookSlots[3].ItemId, kBareLook);
	// The model is the item itself here, because kBareLook has no picture of its own for body 3.
	EXPECT_EQ(p->LookSlots[3].ModelItemId, kBareLook);
	EXPECT_EQ(p->LookSlots[3].PicIndex, kBareLook + 1);

	// The digits are turned into text so that a mismatch prints as a readable row; the raw values
	// would be control characters.
	const std::string row = [&] {
		std::string s;
		for (std::uint8_t v : p->Look)
			s += static_cast<char>('0' + v);
		return s;
	}();
	// hat: mode 1 part 1 -> 944 at 0-2; coat (part 2): 456789 at 12-17 and 123 at 18-20;
	// sword look (part 3): 777777 at 27-32; bare look (part 3): 222222 over it.
	EXPECT_EQ(row, "944444444444456789123444444222222444444444444");
	// The ring has no look slot: the name after it was still read.
	EXPECT_EQ(p->Name, "Ann");
}

TEST_F(WorldPlayerTest, EquipmentItemsTakeTheirSlotAndKind)
{
	SamplePlayerRecord r = Record(42, "Ann");
	// Each pair is an item and its slot. The slot comes from the record and not from the item's
	// kind: the hat is kind 1 and still goes to 12, the last valid slot.
	r.equips = { { kPlayerSword, 3 }, { kHat, 12 } };
	ASSERT_EQ(Receive(PlayerRecordBody(4, r)), DispatchResult::Handled);
	const TWorldPlayer *p = registry.FindById(42);
	ASSERT_NE(p, nullptr);
	EXPECT_EQ(p->EquipSlots[3].ItemId, kPlayerSword);
	EXPECT_EQ(p->EquipSlots[3].Position, 3);
	EXPECT_EQ(p->EquipSlots[3].PicIndex, kPlayerSword + 1);
	EXPECT_EQ(p->EquipSlots[12].ItemId, kHat);
}

// Slot 13 is the first one past the end. The record fails as a whole and nothing of it reaches the
// registry, so a half-read player cannot be looked up.
TEST_F(WorldPlayerTest, AnEquipmentSlotPastTheLastRefusesTheRecord)
{
	SamplePlayerRecord r = Record(42, "Ann");
	r.equips = { { kPlayerSword, 13 } };
	EXPECT_EQ(Receive(PlayerRecordBody(4, r)), DispatchResult::Failed);
	EXPECT_EQ(registry.FindById(42), nullptr);
	EXPECT_EQ(registry.Count, 0);
}

// The second record has the same id, so it takes over slot 1 with its new name and the count stays
// at 1.
TEST_F(WorldPlayerTest, ARepeatedRecordReplacesTheOldOneWithoutCountingTwice)
{
	ASSERT_EQ(Receive(PlayerRecordBody(4, Record(42, "Ann"))), DispatchResult::Handled);
	ASSERT_EQ(Receive(PlayerRecordBody(4, Record(42, "Bea"))), DispatchResult::Handled);
	EXPECT_EQ(registry.Count, 1);
	EXPECT_EQ(registry.NameOfId(42), "Bea");
	EXPECT_EQ(registry.IndexOfId(42), 1);
}

// Slots count from 1 and 0 means unknown. Ids 10, 20 and 30 take slots 1 to 3; removing 20 frees
// slot 2, which 40 then takes, and storing 10 again stays in slot 1. The id look-up has to follow
// each of these steps.
TEST(WorldPlayerRegistryTest, IdsFollowTheirSlotsThroughRemovalsReuseAndClearing)
{
	TWHumManage players;
	const auto store = [&](std::int32_t id) {
		TWorldPlayer p;
		p.Id = id;
		return players.Store(p);
	};
	ASSERT_NE(store(10), nullptr);
	ASSERT_NE(store(20), nullptr);
	ASSERT_NE(store(30), nullptr);
	players.Remove(20);
	ASSERT_NE(store(40), nullptr); // takes the freed slot 2
	ASSERT_NE(store(10), nullptr); // replaces in place
	struct Case {
		std::int32_t id;
		int slot;
	};
	for (const Case c : { Case { 10, 1 }, Case { 20, 0 }, Case { 30, 3 }, Case { 40, 2 }, Case { 50, 0 } }) {
		SCOPED_TRACE(c.id);
		EXPECT_EQ(players.IndexOfId(c.id), c.slot);
		// For a known id the pointer must be the very entry at its slot, not just one with equal
		// contents.
		EXPECT_EQ(players.FindById(c.id), c.slot != 0 ? players.At(c.slot) : nullptr);
	}
	// For an id it doesn't know, SlotForId gives the slot a new record would take. 20 was removed
	// and slots 1 to 3 are in use, so that is 4, while IndexOfId gives 0 for the same id.
	EXPECT_EQ(players.SlotForId(20), 4);
	// Clearing has to empty the id look-up as well, or an old id would still lead to a slot.
	players.Clear();
	EXPECT_EQ(players.IndexOfId(10), 0);
	EXPECT_EQ(players.FindById(40), nullptr);
}

TEST_F(WorldPlayerTest, OnlyARecordOfTheLocalPlayersMapPlacesACharacter)
{
	SamplePlayerRecord elsewhere = Record(43, "Cid");
	// The local player is on 10001. The record is still kept, so the name can be found although no
	// character is placed.
	elsewhere.map = 10002;
	ASSERT_EQ(Receive(PlayerRecordBody(4, elsewhere)), DispatchResult::Handled);
	EXPECT_EQ(OnMap(43), nullptr);
	EXPECT_EQ(registry.NameOfId(43), "Cid");
}

TEST_F(WorldPlayerTest, NamesAndLabelsAreCutWithoutSplittingABig5Character)
{
	// The two-byte character takes bytes 16 and 17 of the name, so a cut after 16 would keep only
	// its first half; the whole character goes and 15 letters stay. The label has the same case at
	// bytes 13 and 14. The b stands in a literal of its own because, being a hex digit, it would
	// otherwise join the escape before it.
	SamplePlayerRecord r = Record(42, std::string(15, 'a') + "\xA4\xA4" + "b");
	r.label = std::string(12, 'c') + "\xA4\xA4";
	ASSERT_EQ(Receive(PlayerRecordBody(4, r)), DispatchResult::Handled);
	EXPECT_EQ(registry.NameOfId(42), std::string(15, 'a'));
	EXPECT_EQ(registry.FindById(42)->LabelText, std::string(12, 'c'));
}

TEST_F(WorldPlayerTest, OwnRecordIsStoredBeforeTheWorldIsEnteredAndAShortOneEntersNothing)
{
	net::testing::FakeConnectionState state;
	QuietNotice notice;
	// Kind 3, the player's own record, needs the general handlers besides those of the fixture, as
	// it also logs in and enters the world.
	net::RegisterGeneralHandlers(dispatcher, state, notice);

	EXPECT_EQ(Receive(std::string(1, '\x03')), DispatchResult::Failed);
	SamplePlayerRecord cut = Record(7, "Me");
	std::string body = PlayerRecordBody(3, cut);
	// Two missing bytes at the end are enough to fail the record. The checks below show that no
	// part of it took effect: no login, no world entry and no registry entry.
	EXPECT_EQ(Receive(body.substr(0, body.size() - 2)), DispatchResult::Failed);
	EXPECT_FALSE(state.loggedIn);
	EXPECT_EQ(state.worldEntries, 0);
	EXPECT_EQ(registry.Count, 0);

	ASSERT_EQ(Receive(body), DispatchResult::Handled);
	EXPECT_TRUE(state.loggedIn);
	EXPECT_EQ(state.events, std::vector<std::string> { "EnterWorld" });
	// The own record goes to two places, the registry and the local player's object, which also
	// takes over name, map and position.
	EXPECT_EQ(registry.NameOfId(7), "Me");
	EXPECT_EQ(player->Name, "Me");
	EXPECT_EQ(player->MapNo, 10001);
	EXPECT_EQ(player->MapX, 320);
	EXPECT_EQ(player->MapY, 240);
	EXPECT_EQ(OnMap(7), nullptr); // the local player is not one of the other players
}

TEST_F(WorldPlayerTest, PlayerLeavingIsRemovedFromTheMapAndTheRegistry)
{
	ASSERT_EQ(Receive(PlayerRecordBody(4, Record(42, "Ann"))), DispatchResult::Handled);
	ASSERT_NE(OnMap(42), nullptr);
	// Numbers are sent low byte first: 2A 00 00 00 is id 42, and the 2B further down is 43. The
	// player must leave both the registry and the map, and an unknown id still counts as handled.
	ASSERT_EQ(Receive(test::Hex("01 01 2A 00 00 00")), DispatchResult::Handled);
	EXPECT_EQ(registry.FindById(42), nullptr);
	EXPECT_EQ(registry.Count, 0);
	EXPECT_EQ(OnMap(42), nullptr);
	EXPECT_EQ(HumManage->PlayerCount, 0);
	// An unknown id changes nothing.
	ASSERT_EQ(Receive(test::Hex("01 01 2B 00 00 00")), DispatchResult::Handled);
	EXPECT_EQ(registry.Count, 0);
}

TEST_F(WorldPlayerTest, EnteringAMapPlacesOrRemovesAnotherPlayer)
{
	ASSERT_EQ(Receive(PlayerRecordBody(4, Record(42, "Ann"))), DispatchResult::Handled);
	// After the id come the map, 12 27 for 0x2712 or 10002, and the position 10, 20. Leaving the
	// local player's map removes the character but keeps the registry entry with its new map.
	ASSERT_EQ(Receive(test::Hex("0C 2A 00 00 00 12 27 0A 00 14 00")), DispatchResult::Handled); // map 10002
	EXPECT_EQ(registry.FindById(42)->MapNumber, 10002);
	EXPECT_EQ(OnMap(42), nullptr);
	ASSERT_EQ(Receive(test::Hex("0C 2A 00 00 00 11 27 0A 00 14 00")), DispatchResult::Handled); // back on 10001
	ASSERT_NE(OnMap(42), nullptr);
	EXPECT_EQ(OnMap(42)->MapX, 10);
	// The message carries no name, so the returning character must get it from the registry entry.
	EXPECT_EQ(OnMap(42)->Name, "Ann");
}

TEST_F(WorldPlayerTest, ArenaFieldsOfTheLocalPlayerChangeOnlyTheLocalPlayer)
{
	// A kind 4 record puts the local player's id into the registry too, so the test can show that
	// the entry stays at 0 while the player's own field changes.
	ASSERT_EQ(Receive(PlayerRecordBody(4, Record(7, "Me"))), DispatchResult::Handled);
	ASSERT_EQ(Receive(PlayerRecordBody(4, Record(42, "Ann"))), DispatchResult::Handled);
	ASSERT_EQ(Receive(test::Hex("25 02 07 00 00 00 03")), DispatchResult::Handled);
	EXPECT_EQ(player->ArenaRank, 3);
	EXPECT_EQ(registry.FindById(7)->ArenaRank, 0);
	// For another player each field goes both to the registry entry and to the character on the
	// map. The number 34 12 is 0x1234, low byte first.
	ASSERT_EQ(Receive(test::Hex("25 02 2A 00 00 00 02")), DispatchResult::Handled);
	ASSERT_EQ(Receive(test::Hex("25 01 2A 00 00 00 34 12")), DispatchResult::Handled);
	ASSERT_EQ(Receive(test::Hex("25 06 2A 00 00 00 01")), DispatchResult::Handled);
	const TWorldPlayer *p = registry.FindById(42);
	EXPECT_EQ(p->ArenaRank, 2);
	EXPECT_EQ(p->ArenaNumber, 0x1234);
	EXPECT_EQ(p->ArenaFlag, 1);
	ASSERT_NE(OnMap(42), nullptr);
	EXPECT_EQ(OnMap(42)->ArenaRank, 2);
	EXPECT_EQ(OnMap(42)->ArenaNumber, 0x1234);
	EXPECT_EQ(OnMap(42)->ArenaFlag, 1);
}

TEST_F(WorldPlayerTest, StateBytesGoToTheFriendListWhileTheServerSaysSo)
{
	ASSERT_EQ(Receive(PlayerRecordBody(4, Record(42, "Ann"))), DispatchResult::Handled);
	ASSERT_EQ(Receive(test::Hex("05 08 2A 00 00 00 05")), DispatchResult::Handled);
	EXPECT_EQ(registry.FindById(42)->StateByte, 5);

	std::vector<int> friends;
	// Once this hook returns true, the byte goes to the friend hook instead of the registry, so
	// the entry keeps its 5. The pushed value packs both arguments: 42 * 100 + 6 is 4206.
	PlayerLinks().statesToFriends = [] { return true; };
	PlayerLinks().friendState = [&](std::int32_t id, std::uint8_t v) { friends.push_back(id * 100 + v); };
	ASSERT_EQ(Receive(test::Hex("05 08 2A 00 00 00 06")), DispatchResult::Handled);
	EXPECT_EQ(registry.FindById(42)->StateByte, 5);
	EXPECT_EQ(friends, std::vector<int> { 4206 });
}

TEST_F(WorldPlayerTest, ServerNumbersOfTheLocalAndOtherPlayers)
{
	ASSERT_EQ(Receive(PlayerRecordBody(4, Record(42, "Ann"))), DispatchResult::Handled);
	// The byte after 03 picks the form: 01 carries only a number, for the local player, while 02
	// puts an id before it. The second form updates both the registry entry and the character.
	ASSERT_EQ(Receive(test::Hex("67 03 01 05 00")), DispatchResult::Handled);
	ASSERT_EQ(Receive(test::Hex("67 03 02 2A 00 00 00 09 00")), DispatchResult::Handled);
	EXPECT_EQ(player->ServerNumber, 5);
	EXPECT_EQ(registry.FindById(42)->ServerNumber, 9);
	EXPECT_EQ(OnMap(42)->ServerNumber, 9);
}

TEST(WorldPlayerNames, TaggedNamesFindThePlayerOfTheTaggedServer)
{
	TWHumManage registry;
	const auto add = [&](std::int32_t id, const char *name, std::uint16_t server) {
		TWorldPlayer p;
		p.Id = id;
		p.Name = name;
		p.ServerNumber = server;
		registry.Store(p);
	};
	add(1, "Ann", 2);
	add(2, "Ann", 3);
	add(3, "[Al]Ann", 0);
	const std::vector<std::string> names { "Alpha", "Beta", "Gamma" };
	// Indexed by server number, this holds the place of its name counted from 1, with 0 for a
	// server without a name. With tags on, [Al] fits Alpha, name 1, which belongs to server 3, so
	// the Ann of server 3 in slot 2 is found. Gamma has no server, so [Ga] finds nobody.
	std::vector<int> nameOfServer(100, 0);
	nameOfServer[3] = 1; // server 3 is named "Alpha"
	nameOfServer[2] = 2;
	ServerTagNames off { false, names, nameOfServer };
	ServerTagNames on { true, names, nameOfServer };

	struct Case {
		const char *name;
		bool cross;
		int slot;
	} cases[] = {
		{ "Ann", false, 1 }, // the lower slot wins
		{ "[Al]Ann", false, 3 }, // looked up whole, brackets included
		{ "[Al]Ann", true, 2 }, { "[aL]Ann", true, 2 }, // the tag ignores case
		{ "[Be]Ann", true, 1 }, { "Ann", true, 0 }, // no tag: nobody
		{ "[Ga]Ann", true, 0 }, // a server name no server number uses
		{ "[Zz]Ann", true, 0 }, { "[Al]ann", true, 0 }, // the name itself is case-sensitive
	};
	for (const Case &c : cases)
		EXPECT_EQ(registry.IndexOfName(c.name, c.cross ? on : off), c.slot) << c.name << " " << c.cross;
}

// A new id finds no free slot, so Store returns null and the count does not move. A known id is
// matched to its own slot before a free one is needed, so updates keep working when the registry
// is full.
TEST(WorldPlayerNames, AFullRegistryDropsANewRecord)
{
	TWHumManage registry;
	for (int id = 1; id <= kWorldPlayerSlots; ++id) {
		TWorldPlayer p;
		p.Id = id;
		ASSERT_NE(registry.Store(p), nullptr);
	}
	TWorldPlayer extra;
	extra.Id = 99999;
	EXPECT_EQ(registry.Store(extra), nullptr);
	EXPECT_EQ(registry.Count, kWorldPlayerSlots);
	TWorldPlayer again;
	again.Id = 5; // a known id still takes its own slot
	EXPECT_NE(registry.Store(again), nullptr);
}

} // namespace
} // namespace orvel
