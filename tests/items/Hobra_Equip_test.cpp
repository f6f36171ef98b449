// Worn items: the equip requests' refusals, the equipment replies and the robot offsets.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ItemTestSupport.h"
#include "items/EquipHost.h"
#include "items/Hobra_Equip.h"

namespace orvel::test {
namespace {

// Stands in for the game around TEquipManage: it keeps the worn places and robot slots in arrays
// and logs most other calls in vectors that the tests compare. Holder 0 is the player, the rest
// are partners. A request test calls Equip or TakeOff and reads what went to the world's sent and
// notices lists; a reply test writes the server's bytes into a Body, passes its Reader to a Rev
// method and checks the places, the bag and these logs. Logs add up until a test clears them, so a
// loop sharing one host resets what it counts.
class FakeEquip : public EquipHost {
public:
	FakeEquip()
	{
		// Every record starts with its own index as its number, so an empty place still knows
		// which place it is.
		for (auto &set : worn)
			for (std::size_t i = 0; i < set.size(); ++i)
				set[i] = TEquip(static_cast<std::uint8_t>(i));
		for (auto &set : robot)
			for (std::size_t i = 0; i < set.size(); ++i)
				set[i] = TEquip(static_cast<std::uint8_t>(i));
	}
	// Holders run from 0 to 10, places from 0 to 6 and robot slots from 0 to 12. Outside those
	// ranges the answer is null, so the arrays are not read past their ends.
	TEquip *Worn(int h, int p) override { return h >= 0 && h <= 10 && p >= 0 && p <= 6 ? &worn[h][p] : nullptr; }
	TEquip *Robot(int h, int s) override { return h >= 0 && h <= 10 && s >= 0 && s <= 12 ? &robot[h][s] : nullptr; }
	void SetLookItem(int h, const TEquip &item, bool report) override
	{
		// The item names its own place through Position; one that names none (0) goes to place 3,
		// where these tests keep their swords. The whole record is replaced, damage and socket
		// included.
		looks.emplace_back(h, item.ItemId), worn[h][item.Position != 0 ? item.Position : 3] = item,
		    setReports.push_back(report);
	}
	void SetEquipItem(int h, const TEquip &item, int slot, bool report) override
	{
		// A negative slot means the caller chose none, and the fake then uses slot 1.
		robot[h][slot < 0 ? 1 : slot] = item, setReports.push_back(report);
	}
	std::vector<bool> setReports;
	// The swap is logged but the slots keep their contents, so a test can check the request alone.
	void SwapRobotSlots(int, int a, int b) override { swaps.emplace_back(a, b); }
	void RefreshLook(int h, const TEquip &item, bool, LeftFor reason) override
	{
		// The reason is stored as a number so that one log entry holds holder, item and reason,
		// and the order of refreshes can be compared in one go.
		refreshed.push_back({ h, item.ItemId, static_cast<int>(reason) });
	}
	std::vector<std::array<int, 3>> refreshed;
	void MirrorToFighter(int h, bool, int i) override { mirrored.emplace_back(h, i); }
	void MarkFighterBroken(int h, bool robot, int i, std::uint16_t id) override
	{
		brokenMarks.push_back({ h, robot ? 1 : 0, i, id });
	}
	std::vector<std::array<int, 4>> brokenMarks;
	void ReportChange(int h, std::uint16_t id, bool store) override { reports.push_back({ h, id, store ? 1 : 0 }); }
	void ReportPartnerAccessory(int h, std::uint16_t id, std::uint8_t mode) override
	{
		accessoryReports.push_back({ h, id, mode });
	}
	std::vector<std::array<int, 3>> accessoryReports;
	void ShowStatusCharacter() override { }
	void RobotBodyIconShown() override { ++bodyIcons; }
	void ClearAutoTakeOffFlags() override { ++flagClears; }
	void RecopyMount(int holder) override { recopied.push_back(holder); }
	std::vector<int> recopied;
	// Anything in the back place makes the player fly; item 25041 there is the wings.
	std::uint8_t PlayerFlightLook() const override
	{
		const std::uint16_t back = worn[0][6].ItemId;
		// Bit 0 is set by an item in the back place and bit 1 by 25041: an empty back gives 0, a
		// cape 1, the wings 3.
		return static_cast<std::uint8_t>((back != 0 ? 1 : 0) | (back == 25041 ? 2 : 0));
	}
	void RestartSkyMapMusic() override { ++skyMusicRestarts; }
	int skyMusicRestarts = 0;
	void SaveAttributes(int) override { }
	int BattleState() const override { return battleState; }
	int ShownPartnerNo() const override { return shown; }
	int ActingPartnerNo() const override { return acting; }
	// Number 7 is the one that names a partner, in slot 2. Other numbers give 0, which is also the
	// player's holder index, so callers must tell "no such partner" from "the player" before they
	// use the result.
	int PartnerSlotByNo(int no) const override { return no == 7 ? 2 : 0; }
	EquipPartner EquipPartnerAt(int) const override { return partner; }
	bool PreviewIsPet() const override { return true; }
	bool Collecting() const override { return collecting; }
	std::uint8_t PlayerLevel() const override { return 30; }
	std::uint8_t PlayerBodyType() const override { return body; }
	std::uint8_t PlayerElement() const override { return 1; }
	bool BattleFieldExists() const override { return battleState != 0; }
	EquipFighter ActingFighter() const override { return fighter; }
	// Marks the turn as spent, which is what makes a second change in the same turn be ignored.
	void UseFighterTurn() override { fighter.CommandGiven = true; }
	void HideEquipWindow() override { ++hidden; }
	bool CanEquip(int h, std::uint16_t id, bool show) const override
	{
		// The check is logged even when it refuses; the log is mutable because the method is
		// const.
		checks.push_back({ h, id, show ? 1 : 0 });
		return refused.count(id) == 0;
	}
	std::uint16_t TacticsBagContent(int row, int entry) const override
	{
		// Row and entry are packed into one key: row 2, entry 3 is found under 23. A key that is
		// not there means an empty entry.
		const auto it = contents.find(row * 10 + entry);
		return it != contents.end() ? it->second : 0;
	}
	// The four wrappers share one log, and the first number tells them apart: 1 drops and 2
	// discards a worn item, 3 drops and 4 discards a robot item. The worn ones have no sub value
	// and log 0.
	void DropWornItem(int p, int no) override { rids.push_back({ 1, p, no, 0 }); }
	void DiscardWornItem(int p, int no) override { rids.push_back({ 2, p, no, 0 }); }
	void DropRobotItem(int s, int no, int sub) override { rids.push_back({ 3, s, no, sub }); }
	void DiscardRobotItem(int s, int no, int sub) override { rids.push_back({ 4, s, no, sub }); }

	std::set<std::uint16_t> refused;
	std::map<int, std::uint16_t> contents; // row * 10 + entry
	mutable std::vector<std::array<int, 3>> checks;
	std::vector<std::array<int, 4>> rids;

	std::array<std::array<TEquip, 7>, 11> worn;
	std::array<std::array<TEquip, 13>, 11> robot;
	std::vector<std::pair<int, int>> looks, swaps, mirrored;
	std::vector<std::array<int, 3>> reports;
	int bodyIcons = 0, flagClears = 0, hidden = 0;
	int battleState = 0, shown = 0, acting = 0;
	bool collecting = false;
	std::uint8_t body = 1;
	EquipPartner partner { true, 500, 10, 1, 0, 1 };
	EquipFighter fighter { true };
};

// One world, one host and the manager under test. The manager works on the other two members, so
// it is declared last: it is built after them and destroyed before them.
class EquipTest : public ::testing::Test {
protected:
	ItemWorld w;
	FakeEquip host;
	TEquipManage equip { w.items.Table(), w.lists, w.host, w.player, host };
};

// With no partner shown the request is 23/11; with partner 7 shown it is 23/17 and PartnerSlot
// holds the slot looked up from the number, 2. BagSlot keeps the bag cell the request was made
// for.
TEST_F(EquipTest, PuttingOnSendsForThePlayerOrThePartnerShown)
{
	w.Hold(4, Sword, 1);
	equip.Equip(4);
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 23, 11, 0 } }));
	EXPECT_EQ(equip.BagSlot, 4);
	host.shown = 7;
	equip.Equip(4);
	EXPECT_EQ(w.host.sent.back(), (SentMessage { 23, 17, 0 }));
	EXPECT_EQ(equip.PartnerSlot, 2);
	host.shown = 8; // names no partner
	w.host.sent.clear();
	equip.Equip(4);
	EXPECT_TRUE(w.host.sent.empty());
}

TEST_F(EquipTest, RefusalsBeforeTheRequest)
{
	struct Case {
		const char *what;
		std::function<void(FakeEquip &)> set;
		const char *notice;
	};
	const std::vector<Case> cases {
		{ "another's turn", [](FakeEquip &h) { h.battleState = 1, h.acting = 7; }, "Follow role instructions" },
		{ "collecting", [](FakeEquip &h) { h.collecting = true; }, "Collecting, can't take off" },
		{ "partner in cage", [](FakeEquip &h) { h.shown = 7, h.partner.InCage = true; },
		    "Pet is in cage, can't equip" },
		{ "mercenary", [](FakeEquip &h) { h.shown = 7, h.partner.Mercenary = true; }, "Can't change equips" },
		{ "on sale", [](FakeEquip &h) { h.shown = 7, h.partner.OnSale = true; }, "Cant equip, item on sale" },
	};
	// Each case gets a fresh world and host, so exactly one notice can be expected and no state
	// set by one refusal hides the next.
	for (const Case &c : cases) {
		ItemWorld x;
		FakeEquip h;
		c.set(h);
		TEquipManage e { x.items.Table(), x.lists, x.host, x.player, h };
		x.Hold(4, Sword, 1);
		e.Equip(4);
		EXPECT_TRUE(x.host.sent.empty()) << c.what;
		ASSERT_EQ(x.host.notices.size(), 1u) << c.what;
		EXPECT_EQ(x.host.notices[0].text, c.notice) << c.what;
	}
}

TEST_F(EquipTest, ABattleTurnIsUsedUpByAChangeAndAMovedPlayerIsRefused)
{
	host.battleState = 1;
	w.Hold(4, Sword, 1);
	equip.Equip(4);
	equip.Equip(4); // the turn is gone: silently ignored
	EXPECT_EQ(w.host.sent.size(), 1u);
	// A new fighter record replaces the one whose turn was spent; otherwise the call would end in
	// the silent refusal again. This one is refused aloud and the equipment window is hidden.
	host.fighter = { true, false, false, true };
	equip.Equip(4);
	EXPECT_EQ(host.hidden, 1);
	EXPECT_EQ(w.host.notices.back(), (ShownText { "Can't set after move", 1500 }));
}

// The requirement is not compared with the body byte for equality: 1 accepts body 3 but not 2, 2
// accepts 4, and 5 accepts 2 but not 1.
TEST_F(EquipTest, PlayerSuitabilityByTheBodyByte)
{
	struct Case {
		std::uint8_t req, body;
		bool suits;
	};
	for (const Case c : { Case { 1, 3, true }, { 1, 2, false }, { 2, 4, true }, { 5, 2, true }, { 5, 1, false },
	         { 8, 1, false }, { 13, 1, false }, { 12, 1, false }, { 3, 2, true }, { 20, 3, true } }) {
		ItemWorld x;
		FakeEquip h;
		h.body = c.body;
		TEquipManage e { x.items.Table(), x.lists, x.host, x.player, h };
		// The table hands out const records, so the cast is needed to set the requirement. The
		// write is in place, and SuitsPlayer reads the same record.
		rItemRec &rec = const_cast<rItemRec &>(x.items.Table()->GetItemRecord(Sword));
		rec.BodyReq = c.req;
		EXPECT_EQ(e.SuitsPlayer(Sword), c.suits) << int(c.req) << "/" << int(c.body);
	}
}

TEST_F(EquipTest, TakingOffTheBackWhileCollectingIsRefusedAndLetsTheAutomaticTakeOffGo)
{
	host.worn[0][6].ItemId = Sword;
	host.collecting = true;
	equip.TakeOff(6, 5, 1);
	EXPECT_EQ(w.host.notices.back().text, "Collecting, can't take off");
	// A refusal has to clear the automatic take-off flags too, since no reply will come to do it.
	EXPECT_EQ(host.flagClears, 1);
	host.collecting = false;
	equip.TakeOff(6, 5, 1);
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 23, 12, 0 } }));
	// The third argument is kept in TakeOffFlag with the request.
	EXPECT_EQ(equip.TakeOffFlag, 1);
	equip.TakeOff(2, 5, 0); // nothing worn there
	EXPECT_EQ(w.host.sent.size(), 1u);
}

// A page number that names no partner takes nothing off the player either.
TEST_F(EquipTest, TakingOffForAPartnerNumberNamingNoPartnerSendsNothing)
{
	// The player wears a sword in the very place asked for. Number 8 looks up as 0, the player's
	// own index, so a missing check would show here as a request sent for the player.
	host.worn[0][3].ItemId = Sword;
	host.shown = 8;
	equip.TakeOff(3, 5, 0);
	EXPECT_TRUE(w.host.sent.empty());
	EXPECT_EQ(host.flagClears, 0);
}

// Slot 12 holds the robot body. TakeOffRobotPart ignores it without a request, while the reply
// handler RevRobotTakeOff does accept slot 12.
TEST_F(EquipTest, TheRobotBodyIsNotTakenOffAsAPart)
{
	host.robot[0][12].ItemId = Sword;
	equip.TakeOffRobotPart(12, 3);
	EXPECT_TRUE(w.host.sent.empty());
}

// The flying state is remembered before the take-off; the wings afterwards are held against
// that same state.
TEST_F(EquipTest, TakingOffWhatMadeThePlayerFlyRestartsTheSkyMapMusicOutsideBattles)
{
	constexpr std::uint16_t Wings = 25041;
	struct Case {
		const char *name;
		std::uint16_t back;
		int position;
		int battle;
		int restarts;
	};
	// Outside a battle the music restarts if the player flew before and has no wings on
	// afterwards. A sword in the back place takes the look from 1 to 0 and restarts it; with the
	// wings it stays 3 and nothing happens; a cape-like item that stays on gives 1 and 1, which
	// restarts it although the look is the same.
	const Case cases[] = {
		{ "the flying piece outside a battle", Sword, 6, 0, 1 },
		{ "the flying piece in a battle", Sword, 6, 1, 0 },
		{ "a sword while the wings stay on", Wings, 3, 0, 0 },
		{ "a sword while flying without the wings", Sword, 3, 0, 1 },
		{ "a sword on foot", 0, 3, 0, 0 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		// The host is shared by all cases, so the count starts again for each.
		host.skyMusicRestarts = 0;
		host.battleState = c.battle;
		host.worn[0][3].ItemId = Sword;
		host.worn[0][6].ItemId = c.back;
		Body off(23, 16);
		// The reply to the player's take-off holds the place, the bag slot and the quiet byte.
		off.U8(static_cast<std::uint8_t>(c.position)).U8(9).U8(1);
		equip.RevTakeOff(off.Reader(), false);
		EXPECT_EQ(host.skyMusicRestarts, c.restarts);
		// The item taken off landed in slot 9; the next case needs that slot empty.
		w.lists.Bag(9).Clear();
	}
}

// Going to the bag, the record moves whole, so damage 40 arrives with the sword, and the bag's
// records and its grid must both show it. The quiet byte 1 suppresses the report; the store reply,
// which has no bag slot, carries 0 and makes one.
TEST_F(EquipTest, ATakeOffIntoTheBagQuietlyAndIntoTheStoreWithItsReport)
{
	host.worn[0][3].ItemId = Sword;
	host.worn[0][3].Damage = 40;
	Body off(23, 16);
	off.U8(3).U8(9).U8(1);
	equip.RevTakeOff(off.Reader(), false);
	EXPECT_EQ(w.lists.Bag(9).ItemId, Sword);
	EXPECT_EQ(w.lists.Bag(9).Damage, 40);
	EXPECT_EQ(w.lists.Grid().Cell(9).ItemId, Sword);
	EXPECT_EQ(host.worn[0][3].ItemId, 0);
	EXPECT_TRUE(host.reports.empty());
	EXPECT_EQ(host.flagClears, 1);

	host.worn[0][2].ItemId = Sword;
	Body store(94, 2);
	store.U8(2).U8(0);
	equip.RevTakeOff(store.Reader(), true);
	EXPECT_EQ(host.worn[0][2].ItemId, 0);
	EXPECT_EQ(host.reports, (std::vector<std::array<int, 3>> { { 0, Sword, 1 } }));
	// Of 50 slots, slot 9 alone is taken by the first sword.
	EXPECT_EQ(w.things.CountFreeSlots(), 49); // the store takes it, not the bag
	// Both looks are refreshed before the place empties, each with its reason.
	using R = EquipHost::LeftFor;
	EXPECT_EQ(host.refreshed,
	    (std::vector<std::array<int, 3>> {
	        { 0, Sword, static_cast<int>(R::Bag) }, { 0, Sword, static_cast<int>(R::Store) } }));
}

// A partner's take-off into the bag or the store: the place empties, and the mount is
// asked to copy that partner again after the window's refresh.
TEST_F(EquipTest, APartnersTakeOffEmptiesThePlaceAndRecopiesTheMount)
{
	host.worn[2][3].ItemId = Sword;
	Body off(23, 22);
	// A partner's reply puts the partner index first, then the place, the bag slot and the quiet
	// byte. The store's form leaves out the bag slot.
	off.U8(2).U8(3).U8(9).U8(0);
	equip.RevPartnerTakeOff(off.Reader(), false);
	EXPECT_EQ(w.lists.Bag(9).ItemId, Sword);
	EXPECT_EQ(host.worn[2][3].ItemId, 0);
	EXPECT_EQ(host.reports, (std::vector<std::array<int, 3>> { { 2, Sword, 0 } }));
	host.worn[4][6].ItemId = Sword;
	Body store(94, 3);
	store.U8(4).U8(6).U8(1);
	equip.RevPartnerTakeOff(store.Reader(), true);
	EXPECT_EQ(host.worn[4][6].ItemId, 0);
	EXPECT_EQ(host.reports.size(), 1u) << "the quiet store makes no report";
	EXPECT_EQ(host.recopied, (std::vector<int> { 2, 4 }));
}

TEST_F(EquipTest, TakingOffTheRobotBodyShowsItsIconAgainAndKeepsTheContentRow)
{
	host.robot[0][12].ItemId = Sword;
	// AttrH names the row of an item's contents, so it must go along into the bag or the link to
	// them would be lost.
	host.robot[0][12].AttrH = 4;
	Body off(23, 208);
	off.U8(12).U8(2).U8(0);
	equip.RevRobotTakeOff(off.Reader());
	EXPECT_EQ(host.bodyIcons, 1);
	EXPECT_EQ(w.lists.Bag(2).AttrH, 4);
}

// A partner's robot part taken off: the partner's report unless quiet, and the player's
// accessory bonus report (mode 2, kept for the active partner by the host) in either case.
TEST_F(EquipTest, APartnersRobotTakeOffReportsForThePlayerToo)
{
	for (const std::uint8_t quiet : { 0, 1 }) {
		host.reports.clear();
		host.accessoryReports.clear();
		host.robot[3][5].ItemId = Sword;
		Body off(23, 209);
		off.U8(3).U8(5).U8(7).U8(quiet);
		equip.RevPartnerRobotTakeOff(off.Reader());
		EXPECT_EQ(host.robot[3][5].ItemId, 0);
		std::vector<std::array<int, 3>> expected { { 3, Sword, 0 } };
		if (quiet != 0) expected.clear();
		EXPECT_EQ(host.reports, expected) << int(quiet);
		EXPECT_EQ(host.accessoryReports, (std::vector<std::array<int, 3>> { { 3, Sword, 2 } })) << int(quiet);
		// The next pass puts a part into the same bag slot, so this one is cleared first.
		w.lists.Bag(7).Clear();
	}
}

// A kind-17 item fitted into a partner's robot slot from the bag: the partner wears it, then
// the player's accessory bonus report of the new item (mode 1).
TEST_F(EquipTest, APartnersFittedAccessoryReportsItsBonus)
{
	w.Hold(4, Changeover, 1);
	Body fit(23, 219);
	// The bytes are partner, bag slot, robot slot and quiet. The three flags after the reader
	// stand for a partner, a robot part and an accessory; with the last one set, the reply names
	// the robot slot itself.
	fit.U8(3).U8(4).U8(8).U8(1);
	equip.RevWearBagItem(fit.Reader(), true, true, true);
	EXPECT_EQ(host.robot[3][8].ItemId, Changeover);
	EXPECT_EQ(host.accessoryReports, (std::vector<std::array<int, 3>> { { 3, Changeover, 1 } }));
}

// Places end at 6 and bag slots at 50, so 7 and 51 are one too far. In the second reply the place
// is good and holds a sword: the bag slot has to be checked before the place is emptied, or the
// sword would be gone when the reply stops.
TEST_F(EquipTest, PlacesOutOfRangeStopTheReplyBeforeAChange)
{
	host.worn[0][3].ItemId = Sword;
	Body off(23, 16);
	off.U8(7).U8(9).U8(0);
	EXPECT_ANY_THROW(equip.RevTakeOff(off.Reader(), false));
	Body bag(23, 16);
	bag.U8(3).U8(51).U8(0);
	EXPECT_ANY_THROW(equip.RevTakeOff(bag.Reader(), false));
	EXPECT_EQ(host.worn[0][3].ItemId, Sword);
}

TEST_F(EquipTest, ASwapNeedsTwoSlots)
{
	Body none(23, 218);
	// Slot 0 means no slot, so this reply is dropped without a call to the host.
	none.U8(0).U8(3);
	equip.RevSwapRobot(none.Reader(), false);
	Body two(23, 218);
	two.U8(2).U8(3);
	equip.RevSwapRobot(two.Reader(), false);
	EXPECT_EQ(host.swaps, (std::vector<std::pair<int, int>> { { 2, 3 } }));
}

// Damage counts up to 250, and the state is the part left, rounded up. 240 leaves 10 of 250, 4 %;
// 243 leaves 7, 2.8 %, shown as 3; 244 leaves 6, 2.4 %, again 3. The warning belongs to the step
// from 4 to 3, so the second reply adds none. At 250 the item is broken and gets its own notice.
TEST_F(EquipTest, WearWarnsWhenTheStateFallsToThreePercentOnce)
{
	host.worn[0][3].ItemId = Sword;
	host.worn[0][3].Damage = 240; // 4 %
	Body to3(23, 27);
	to3.U8(3).U8(243);
	equip.RevEquipDamage(to3.Reader(), false, false);
	ASSERT_EQ(w.host.notices.size(), 1u);
	EXPECT_NE(w.host.notices[0].text.find("Sword"), std::string::npos);
	Body again(23, 27);
	again.U8(3).U8(244); // still 3 %
	equip.RevEquipDamage(again.Reader(), false, false);
	EXPECT_EQ(w.host.notices.size(), 1u);
	Body broken(23, 27);
	broken.U8(3).U8(250);
	equip.RevEquipDamage(broken.Reader(), false, false);
	EXPECT_EQ(w.host.notices.back(), (ShownText { "Sword Broken", 2000 }));
	EXPECT_EQ(host.worn[0][3].Damage, 250);
}

// Shots left are the wear still to go over 250 / uses points a shot, rounded up: with 7
// shots, 72 points are 3 shots (2.02) and 71 points 2 (1.99), where a whole 35 points a
// shot would still count 3.
TEST_F(EquipTest, ShotsLeftCountAFractionalWearPerShot)
{
	host.worn[0][3].ItemId = Crossbow;
	host.worn[0][3].Damage = 178;
	Body shot(23, 27);
	shot.U8(3).U8(179);
	equip.RevEquipDamage(shot.Reader(), false, false);
	ASSERT_EQ(w.host.notices.size(), 1u);
	const std::string &text = w.host.notices[0].text;
	EXPECT_EQ(text.back(), '2') << "two shots left";
	EXPECT_NE(text.find("Crossbow"), std::string::npos);
}

TEST_F(EquipTest, ABreakOutsideABattleIsQuietAndKeepsTheSocket)
{
	host.worn[0][3].ItemId = Sword;
	host.worn[0][3].SocketItemId = 77;
	Body b(23, 35);
	// The message gives the holder and the item id but no place; the worn item is found by its id.
	// A robot part's message names the slot as well.
	b.U8(0).U16(Sword);
	equip.RevEquipBroken(b.Reader(), false);
	EXPECT_TRUE(w.host.notices.empty());
	EXPECT_EQ(host.worn[0][3].Damage, 250);
	EXPECT_EQ(host.worn[0][3].SocketItemId, 77);
}

TEST_F(EquipTest, ABreakInABattleMarksTheHoldersFighter)
{
	// The battle is read from the player here, not from the host's battleState that the request
	// tests set.
	w.player.inBattle = true;
	host.worn[0][3].ItemId = Sword;
	Body worn(23, 35);
	worn.U8(0).U16(Sword);
	equip.RevEquipBroken(worn.Reader(), false);
	host.robot[0][2].ItemId = RobotArm;
	Body part(23, 212);
	part.U8(0).U8(2).U16(RobotArm);
	equip.RevEquipBroken(part.Reader(), true);
	EXPECT_EQ(host.brokenMarks, (std::vector<std::array<int, 4>> { { 0, 0, 3, Sword }, { 0, 1, 2, RobotArm } }));
	EXPECT_EQ(w.host.notices.front(), (ShownText { "Swordbroken", 2000 }));
}

TEST_F(EquipTest, AWornItemThatRanOutIsClearedOrReplaced)
{
	// The item-times reply arrives at things, which needs the manager to reach worn items.
	w.things.SetEquip(&equip);
	struct Case {
		const char *name;
		std::uint8_t where, position, partner;
		std::uint16_t worn, newId;
		std::uint16_t after;
		const char *chat;
	};
	// The reply's second byte selects the player (2) or a partner (3). New id 0 clears the place
	// and another id replaces the item, but an empty place stays empty. Place 7 does not exist, so
	// the sword in place 3 stays. The chat line names the item that ran out, and appears for the
	// timed hats, not for the sword.
	const Case cases[] = {
		{ "the player's sword", 2, 3, 0, Sword, 0, 0, nullptr },
		{ "a partner's timed hat turns into a sword", 3, 3, 2, TimedHat, Sword, Sword, "Pal2Equipped [Hat] durability run out" },
		{ "the player's timed hat", 2, 3, 0, TimedHat, 0, 0, "Equipped [Hat] durability run out" },
		{ "an empty place", 2, 3, 0, 0, Sword, 0, nullptr },
		{ "a place past the equipment", 2, 7, 0, Sword, 0, Sword, nullptr },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		w.host.chat.clear();
		TEquip &place = host.worn[c.partner][3];
		// A fresh record per case, so damage set by an earlier replacement cannot satisfy the
		// check below.
		place = TEquip(3);
		place.ItemId = c.worn;
		Body b(23, 140);
		b.U8(2).U8(c.where).U8(c.position).U8(c.partner).U16(c.newId);
		w.things.RevItemTimes(b.Reader());
		EXPECT_EQ(place.ItemId, c.after);
		// Reached by the partner's hat alone: the sword that takes its place comes already at full
		// damage, 250.
		if (c.after != 0 && c.newId != 0) {
			EXPECT_EQ(place.Damage, 250);
		}
		if (c.chat == nullptr) {
			EXPECT_TRUE(w.host.chat.empty());
		} else {
			ASSERT_FALSE(w.host.chat.empty());
			EXPECT_EQ(w.host.chat.back().text, c.chat);
		}
	}
}

TEST_F(EquipTest, WearingABagItemTakesOnePieceAndPutsTheOldItemIntoTheNamedSlot)
{
	host.worn[0][3].ItemId = LongSpear;
	w.Hold(4, Sword, 1);
	Body b(23, 17);
	// Bag slot of the new item, bag slot for the old one, and the flag byte.
	b.U8(4).U8(8).U8(0);
	equip.RevWearBagItem(b.Reader(), false, false, false);
	EXPECT_EQ(w.lists.Bag(4).Count, 0);
	EXPECT_EQ(w.lists.Bag(8).ItemId, LongSpear);
	EXPECT_EQ(host.looks, (std::vector<std::pair<int, int>> { { 0, Sword } }));
	// The flag byte goes on inverted: 0 reports, 1 keeps it quiet.
	w.Hold(6, LongSpear, 1);
	Body quiet(23, 17);
	quiet.U8(6).U8(0).U8(1);
	equip.RevWearBagItem(quiet.Reader(), false, false, false);
	EXPECT_EQ(host.setReports, (std::vector<bool> { true, false }));
	Body herb(23, 17);
	w.Hold(5, BlueHerb, 2);
	herb.U8(5).U8(9).U8(0);
	// The herbs stay at 2 because the item is checked for being equipment before a piece is taken.
	equip.RevWearBagItem(herb.Reader(), false, false, false); // not equipment
	EXPECT_EQ(w.lists.Bag(5).Count, 2);
}

// A reply naming return slot 0 leaves the place of the item taken off to the bag: the
// first free cell it fits, the one the new item left included, or the full-bag notice.
TEST_F(EquipTest, WearingABagItemWithReturnSlotZeroPutsTheOldItemWhereTheBagHasRoom)
{
	struct Case {
		const char *name;
		bool bagFull;
		std::uint16_t old;
		int backAt; // 0: not put back
	};
	// With room, slot 1 holds a herb, so the spear goes to 2. In the full bag slot 4 becomes free
	// when the sword leaves it: a crossbow fits that single cell, a long spear needs more and
	// raises the notice. The sword is worn in all three cases.
	const Case cases[] = {
		{ "the first free cell", false, LongSpear, 2 },
		{ "the cell the new item left", true, Crossbow, 4 },
		{ "no cell the old item fits", true, LongSpear, 0 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		ItemWorld world;
		FakeEquip equipHost;
		TEquipManage wearing { world.items.Table(), world.lists, world.host, world.player, equipHost };
		// Slot 4 is left out because the sword goes there next.
		for (int s = 1; s <= 50; ++s)
			if (s == 1 || (c.bagFull && s != 4)) world.Hold(s, BlueHerb, 1);
		world.Hold(4, Sword, 1);
		equipHost.worn[0][3].ItemId = c.old;
		Body b(23, 17);
		b.U8(4).U8(0).U8(1);
		wearing.RevWearBagItem(b.Reader(), false, false, false);
		EXPECT_EQ(equipHost.looks, (std::vector<std::pair<int, int>> { { 0, Sword } }));
		EXPECT_EQ(world.lists.CountBagItem(c.old), c.backAt != 0 ? 1 : 0);
		if (c.backAt != 0) {
			EXPECT_EQ(world.lists.Bag(c.backAt).ItemId, c.old);
			EXPECT_TRUE(world.host.notices.empty());
		} else {
			ASSERT_EQ(world.host.notices.size(), 1U);
			EXPECT_EQ(world.host.notices[0].text, "Inventory is full");
		}
	}
}

// Wearing a bag item changes the flying look as a take-off does: remembered before, the
// wings held against it after.
TEST_F(EquipTest, WearingWhatMakesThePlayerFlyRestartsTheSkyMapMusicOutsideBattles)
{
	struct Case {
		const char *name;
		std::uint16_t back, worn;
		int battle;
		int restarts;
	};
	// The look goes from 0 to 1 for a cape put on and from 3 to 1 for a cape in place of the
	// wings; both restart the music. From 1 to 3, a cape giving way to the wings, it does not. A
	// sword leaves the look at 1 and still restarts it, because the wings are missing.
	const Case cases[] = {
		{ "a cape put on outside a battle", 0, Cape, 0, 1 },
		{ "a cape put on in a battle", 0, Cape, 1, 0 },
		{ "the wings for a cape", Cape, Wings25041, 0, 0 },
		{ "a cape for the wings", Wings25041, Cape, 0, 1 },
		{ "a sword while flying without the wings", Cape, Sword, 0, 1 },
		{ "a sword on foot", 0, Sword, 0, 0 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		host.skyMusicRestarts = 0;
		host.battleState = c.battle;
		host.worn[0][6].ItemId = c.back;
		// Without this the sword of an earlier case would be the old item sent back to slot 9.
		host.worn[0][3].ItemId = 0;
		w.Hold(4, c.worn, 1);
		Body b(23, 17);
		b.U8(4).U8(9).U8(1);
		equip.RevWearBagItem(b.Reader(), false, false, false);
		EXPECT_EQ(host.skyMusicRestarts, c.restarts);
		w.lists.Bag(9).Clear();
	}
}

// A partner's old item goes into the very bag slot the new one came from, not the first
// free one, with the extras its kind of slot carries: ExtraA to ExtraC from a look place,
// none from a robot part's place.
TEST_F(EquipTest, APartnerWearingABagItemLeavesItsOldItemInThatVerySlot)
{
	struct Case {
		bool robot;
		std::uint16_t oldId, newId;
		int place;
		std::uint8_t a, b, c;
	} cases[] = { { false, LongSpear, Sword, 3, 7, 8, 9 }, { true, RobotArm, RobotArm, 3, 0, 0, 0 } };
	for (const Case &k : cases) {
		TEquip &old = k.robot ? host.robot[2][k.place] : host.worn[2][k.place];
		old.ItemId = k.oldId;
		// AttrH is set as well, to show that it is dropped for both kinds of place, unlike the
		// robot body's take-off, which keeps it.
		old.AttrE = 7, old.AttrF = 8, old.AttrG = 9, old.AttrH = 5;
		w.Hold(4, k.newId, 1);
		Body b(23, k.robot ? 206 : 23);
		b.U8(2).U8(4).U8(0);
		equip.RevWearBagItem(b.Reader(), true, k.robot, false);
		// Slot 1 is free and would be the first choice of a search, so an empty slot 1 proves that
		// none was made.
		EXPECT_EQ(w.lists.Bag(1).Count, 0) << k.robot;
		const TThing &back = w.lists.Bag(4);
		EXPECT_EQ(back.ItemId, k.oldId) << k.robot;
		EXPECT_EQ(back.AttrE, k.a) << k.robot;
		EXPECT_EQ(back.AttrF, k.b) << k.robot;
		EXPECT_EQ(back.AttrG, k.c) << k.robot;
		EXPECT_EQ(back.AttrH, 0) << k.robot;
		w.lists.Bag(4).Clear();
	}
}

TEST(RobotOffsetTest, OnlyMatchingBodyAndPartBytesSelectATable)
{
	TestItems items;
	const TFItem *t = items.Table();
	struct Case {
		std::uint16_t body, part;
		int motion, frame, x, y;
	};
	// An arm on a body is the one pair here with offsets, such as 7 and 2 for motion 0, frame 0.
	// Motion 88 and frame 4 lie outside its table and give 0, as do a leg, an arm used as the
	// body, and no part at all.
	for (const Case c : { Case { RobotBody, RobotArm, 0, 0, 7, 2 }, { RobotBody, RobotArm, 0, 3, 3, 5 },
	         { RobotBody, RobotArm, 8, 2, 4, 7 }, { RobotBody, RobotArm, 88, 0, 0, 0 },
	         { RobotBody, RobotArm, 0, 4, 0, 0 }, { RobotBody, RobotLeg, 0, 0, 0, 0 },
	         { RobotArm, RobotArm, 0, 0, 0, 0 }, { RobotBody, 0, 0, 0, 0, 0 } }) {
		EXPECT_EQ(RobotPartOffsetX(t, c.body, c.part, c.motion, c.frame), c.x) << c.part << " " << c.motion;
		EXPECT_EQ(RobotPartOffsetY(t, c.body, c.part, c.motion, c.frame), c.y) << c.part << " " << c.motion;
	}
}

} // namespace
} // namespace orvel::test

namespace orvel::test {
namespace {

// The same three members as the fixture, but public and free-standing, so the loop can make a new
// set for each case and the setup functions can reach into it. The member order matters here too.
struct EquipRig {
	ItemWorld w;
	FakeEquip host;
	TEquipManage equip { w.items.Table(), w.lists, w.host, w.player, host };
};

// Extra items into extra slots: each refusal in its order, then 23/114 or 23/115 with the slot.
TEST(EquipExtraTest, ExtraItemsAreCheckedForTheirBagContentsAndTheirFamily)
{
	using EquipTest = EquipRig;
	struct Case {
		const char *what;
		std::uint16_t item;
		std::function<void(EquipTest &)> setUp;
		std::vector<SentMessage> sent;
		std::string notice;
		int ms;
	};
	const std::vector<Case> cases {
		{ "a changeover item goes in", Changeover, nullptr, { { 23, 114, 0 } }, "", 0 },
		{ "not an extra item", Sword, nullptr, {}, "", 0 },
		{ "the rules refuse", Changeover, [](EquipTest &t) { t.host.refused.insert(Changeover); }, {}, "", 0 },
		{ "an empty tactics bag", TacticsBag, nullptr, {}, "emptyBagCan't equip", 1500 },
		{ "a bag whose contents the player may not wear", TacticsBag,
		    [](EquipTest &t) {
		        // AttrH is the bag's row and contents are keyed by row and entry: row 2, entry 3
		        // is the sword under 23. A bag whose AttrH is left unset counts as empty.
		        t.w.lists.Bag(4).AttrH = 2;
		        t.host.contents[23] = Sword;
		        t.host.refused.insert(Sword);
		    },
		    {}, "First removeBaginsideSword", 1200 },
		{ "a bag holding a changeover item while one is worn", TacticsBag,
		    [](EquipTest &t) {
		        t.w.lists.Bag(4).AttrH = 2;
		        t.host.contents[21] = Changeover;
		        // A changeover item inside the bag clashes with a worn one of another variant too.
		        // A loose item is treated more mildly: it is refused for the same variant, and
		        // Changeover2 in slot 7 does not stop Changeover.
		        t.host.robot[0][9].ItemId = Changeover2;
		    },
		    {}, "Can't place, same item", 2000 },
		{ "a full bag that suits", TacticsBag,
		    [](EquipTest &t) {
		        t.w.lists.Bag(4).AttrH = 2;
		        t.host.contents[21] = Sword;
		    },
		    { { 23, 114, 0 } }, "", 0 },
		{ "the same variant in slot 7", Changeover, [](EquipTest &t) { t.host.robot[0][7].ItemId = Changeover; },
		    {}, "Can't place, same item", 2000 },
		{ "another variant in slot 7", Changeover, [](EquipTest &t) { t.host.robot[0][7].ItemId = Changeover2; },
		    { { 23, 114, 0 } }, "", 0 },
		{ "the same variant inside a worn bag", Changeover,
		    [](EquipTest &t) {
		        t.host.robot[0][11].ItemId = TacticsBag;
		        // The search also goes into a bag already worn: its row 3 and entry 5 make key 35.
		        t.host.robot[0][11].AttrH = 3;
		        t.host.contents[35] = Changeover;
		    },
		    {}, "Can't place, same item", 2000 },
		{ "a partner already wearing a bag", TacticsBag,
		    [](EquipTest &t) {
		        t.host.shown = 7;
		        t.w.lists.Bag(4).AttrH = 1;
		        // Partner number 7 lives in slot 2, hence robot[2]. One bag per partner is the
		        // limit, whatever robot slot it sits in.
		        t.host.robot[2][8].ItemId = TacticsBag;
		    },
		    {}, "Already equippedBag", 1500 },
		{ "a partner on sale", Changeover,
		    [](EquipTest &t) {
		        t.host.shown = 7;
		        t.host.partner.OnSale = true;
		    },
		    {}, "Cant equip, item on sale", 2000 },
		{ "a partner's extra item", Changeover, [](EquipTest &t) { t.host.shown = 7; }, { { 23, 115, 0 } }, "", 0 },
	};
	for (const Case &c : cases) {
		EquipRig t;
		t.w.Hold(4, c.item, 1);
		// The setup runs after Hold because some cases change the item now lying in slot 4.
		if (c.setUp) c.setUp(t);
		std::uint8_t slotA = 0xFF;
		// SlotA holds the target slot only while the message goes out and is 0 again afterwards,
		// so it has to be read at the moment of sending. 0xFF remains if nothing was sent.
		t.w.host.onSend = [&t, &slotA] { slotA = t.equip.SlotA; };
		t.equip.EquipExtra(4, 3);
		EXPECT_EQ(t.w.host.sent, c.sent) << c.what;
		EXPECT_EQ(slotA, c.sent.empty() ? 0xFF : 3) << c.what;
		EXPECT_EQ(t.equip.SlotA, 0) << c.what;
		if (c.notice.empty()) {
			EXPECT_TRUE(t.w.host.notices.empty()) << c.what;
		} else {
			EXPECT_EQ(t.w.host.notices, (std::vector<ShownText> { { c.notice, c.ms } })) << c.what;
		}
	}
}

// The drop and discard wrappers hand the shown character's partner number to the player's rules.
TEST_F(EquipTest, DropAndDiscardGoToThePlayersRulesWithTheShownPartner)
{
	equip.DropWorn(3);
	equip.DiscardWorn(6);
	host.shown = 7;
	equip.DropRobotItem(9, 2);
	equip.DiscardRobotItem(1, 0);
	// The wrappers pass on the partner's number, 7, and not the slot 2 it stands for; with no
	// partner shown they pass 0.
	EXPECT_EQ(host.rids, (std::vector<std::array<int, 4>> { { 1, 3, 0, 0 }, { 2, 6, 0, 0 }, { 3, 9, 7, 2 }, { 4, 1, 7, 0 } }));
	EXPECT_TRUE(w.host.sent.empty());
}

} // namespace
} // namespace orvel::test
