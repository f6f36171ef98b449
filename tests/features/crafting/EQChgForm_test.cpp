// The equipment set window: set bytes and storage codes, removal, placing with the pairs
// in their order, the changeover's checks and pace, the gathering of a set into the icons
// and the preview, and the bars.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/ItemRecord.h"
#include "features/crafting/EQChgForm.h"
#include "items/ItemTestSupport.h"
#include "items/Kestu_Thing.h"
#include "support/ByteString.h"
#include "support/HeldButtons.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {
namespace {

using namespace test;

// Ids sit well apart so that a loop can add 0 to 5 to Ring without meeting another item. Three
// coats share kind 2 so that one can displace another from the same look icon.
enum SetItem : std::uint16_t {
	SetHat = 1601, // kind 1
	Coat = 1602, // kind 2
	OtherCoat = 1603,
	ThirdCoat = 1604,
	Ring = 1611, // kind 17, up to Ring + 5
	SetCharm = 1620, // kind 0
	Suit = 21191, // a job suit, kind 2
	Pouch = 25154, // a tactics bag
	Crystal = 25175, // a variant equipment item, kind 17
	Crystal2 = 25178,
};

class SetItems : public ItemTableFixture {
public:
	SetItems()
	{
		std::vector<rItemRec> records { TestRecord(SetHat, "Hat", 1), TestRecord(Coat, "Coat", 2),
			TestRecord(OtherCoat, "Other Coat", 2), TestRecord(ThirdCoat, "Third Coat", 2),
			TestRecord(SetCharm, "Charm", 0), TestRecord(Suit, "Suit", 2), TestRecord(Pouch, "Pouch", 17),
			TestRecord(Crystal, "Crystal", 17), TestRecord(Crystal2, "Crystal Two", 17) };
		// The rings get six records, 1611 to 1616, one more than the five equipment icons, so that
		// a gathering can overflow them.
		for (int i = 0; i < 6; ++i) records.push_back(TestRecord(static_cast<std::uint16_t>(Ring + i), "Ring", 17));
		Write(records);
	}
};

// Stands in for the game behind the window: tests write its public fields directly, the form reads
// them through the overrides, and whatever the form sends, shows or asks is recorded. Slot and
// place arrays have an unused element 0 because numbering starts at 1.
class FakeSetHost final : public EquipSetHost {
public:
	SetItems items;
	std::array<TThing, 51> bag;
	std::array<TThing, 26> pack;
	std::array<std::array<TEquip, 12>, 11> worn;
	int activePartner = 0;
	std::uint8_t battle = 0;
	// Holder 0 is the player, so a bare item id is a key for the player, while 5 * 100000 + 1602
	// means holder 5 and Coat. Only the key's presence counts; the stored bool is not read.
	std::map<int, bool> refused; // holder * 100000 + item: cannot wear
	std::array<std::uint16_t, 31> tactics {};
	std::uint16_t classRefused = 0;
	std::array<bool, 51> bagHeld {};
	std::array<bool, 26> packHeld {};
	int freeSlots = 10;
	std::uint32_t now = 10000;
	std::vector<std::string> sent;
	std::vector<std::pair<std::string, int>> notices;
	std::vector<int> wearChecks; // holders asked with messages on
	std::string asked;
	std::function<void()> ok, cancel;
	EquipSetDress dressed;
	int dressedHolder = -1;
	EquipSetStats stats;

	// Registers itself as the current host for as long as it lives, so a form must be created
	// after it and destroyed before it.
	FakeSetHost() { SetEquipSetHost(this); }
	~FakeSetHost() override { SetEquipSetHost(nullptr); }

	void Put(int slot, std::uint16_t id, std::uint8_t playerSet = 0, std::uint8_t partnerSet = 0)
	{
		TThing &t = bag[static_cast<std::size_t>(slot)];
		t.ItemId = id, t.Count = 1, t.PlayerSet = playerSet, t.PartnerSet = partnerSet;
	}
	void Pack(int slot, std::uint16_t id, std::uint8_t playerSet = 0, std::uint8_t partnerSet = 0)
	{
		TThing &t = pack[static_cast<std::size_t>(slot)];
		t.ItemId = id, t.Count = 1, t.PlayerSet = playerSet, t.PartnerSet = partnerSet;
	}
	// Overwrites the id and both set bytes of the place, so wearing a new item without set
	// arguments also clears the marks that were there.
	void Wear(int holder, int place, std::uint16_t id, std::uint8_t playerSet = 0, std::uint8_t partnerSet = 0)
	{
		TEquip &e = worn[static_cast<std::size_t>(holder)][static_cast<std::size_t>(place)];
		e.ItemId = id, e.PlayerSet = playerSet, e.PartnerSet = partnerSet;
	}

	// Slots outside 1 to 50 give null, as a real lookup can fail; the pack does the same outside 1
	// to 25.
	TThing *BagItem(int slot) override { return slot >= 1 && slot <= 50 ? &bag[static_cast<std::size_t>(slot)] : nullptr; }
	TThing *PackItem(int slot) override { return slot >= 1 && slot <= 25 ? &pack[static_cast<std::size_t>(slot)] : nullptr; }
	TEquip *WornItem(int holder, int position) override
	{
		if (holder < 0 || holder > 10 || position < 1 || position > 11) return nullptr;
		return &worn[static_cast<std::size_t>(holder)][static_cast<std::size_t>(position)];
	}
	int ActivePartner() const override { return activePartner; }
	std::uint8_t BattleState() const override { return battle; }
	const TFItem *Items() const override { return items.Table(); }
	bool CanWear(int holder, std::uint16_t itemId, bool messages) override
	{
		// Silent queries leave no trace here, so a test can tell who was asked on a drop from who
		// was merely asked while a preview was built.
		if (messages) wearChecks.push_back(holder);
		return !refused.contains(holder * 100000 + itemId);
	}
	std::uint16_t TacticsBagEntry(int entry) const override { return tactics[static_cast<std::size_t>(entry)]; }
	// Zero in classRefused means no item is refused. Without the test for 0, empty icons, whose
	// item id is 0, would match it and be refused.
	bool ClassRefuses(std::uint16_t itemId) const override { return itemId != 0 && itemId == classRefused; }
	bool BagSlotHeld(int slot) override { return bagHeld[static_cast<std::size_t>(slot)]; }
	bool PackSlotHeld(int slot) override { return packHeld[static_cast<std::size_t>(slot)]; }
	int FreeBagSlots() override { return freeSlots; }
	std::uint32_t Now() const override { return now; }
	void Queue(std::string body) override { sent.push_back(std::move(body)); }
	void Notice(std::string_view text, int ms) override { notices.emplace_back(std::string(text), ms); }
	// Keeps both answers instead of running one, so a test can check that nothing happens until it
	// calls ok or cancel itself. They stay callable after the first answer.
	void Ask(std::string_view text, std::function<void()> onOk, std::function<void()> onCancel) override
	{
		asked = text;
		ok = std::move(onOk);
		cancel = std::move(onCancel);
	}
	// Records who was dressed in what and returns the preset stats; the last two numbers are
	// ignored.
	EquipSetStats DressPreview(int holder, const EquipSetDress &dress, std::int32_t, std::int32_t) override
	{
		dressedHolder = holder;
		dressed = dress;
		return stats;
	}
};

class EquipSetTest : public ::testing::Test {
protected:
	// Must stay declared before the form: members are built in this order and destroyed in
	// reverse, so the host is registered during the form's whole life.
	FakeSetHost h;
	TRuvo_EQChgForm form;

	// The form shows set `set` of the view and has gathered it.
	void ShowSet(int set, bool partner = false)
	{
		// Show puts the view back to the player and the set back to 1, so the view and set are
		// chosen after it, and gathering comes last because it depends on both.
		form.Show();
		if (partner) form.PartnerViewClick();
		form.SetButtonClick(set);
		form.GatherSet();
	}
	std::string Body(std::initializer_list<int> bytes) const { return Bytes(bytes); }
};

TEST(EquipSetBytes, DigitsAndCodes)
{
	// A set byte is read as three decimal digits, one per set from the left: 101 means sets 1 and
	// 3, 10 means set 2. It is not a bit mask.
	const struct {
		int value, set, digit;
	} digits[] = { { 101, 1, 1 }, { 101, 2, 0 }, { 101, 3, 1 }, { 10, 2, 1 }, { 111, 3, 1 }, { 0, 1, 0 } };
	for (const auto &c : digits)
		EXPECT_EQ(equipset::Digit(static_cast<std::uint8_t>(c.value), c.set), c.digit) << c.value << "/" << c.set;
	EXPECT_EQ(equipset::Weight(1), 100);
	EXPECT_EQ(equipset::Weight(2), 10);
	EXPECT_EQ(equipset::Weight(3), 1);
	EXPECT_EQ(equipset::BagCode(12), 12);
	// The three storages share one code range: a bag slot is its own code, a worn place adds 50
	// and a pack slot adds 62, so worn place 8 is 58 and pack slot 4 is 66.
	EXPECT_EQ(equipset::WornCode(8), 58);
	EXPECT_EQ(equipset::PackCode(4), 66);
}

TEST(EquipSetBytes, BarsFillByTheCurrentShareAndWholeAboveTheMaximum)
{
	// A third of 80 is 26.67 and must give 27, so the width is not cut down. A current value of
	// zero or less gives 0 before the maximum is looked at: -3 of -5 is empty although -3 is the
	// larger, whereas 10 of 0 is full.
	const struct {
		int cur, max, width;
	} cases[] = { { 50, 100, 40 }, { 1, 3, 27 }, { 150, 100, 80 }, { 100, 100, 80 }, { 0, 100, 0 }, { 10, 0, 80 },
		{ 10, -5, 80 }, { 0, 0, 0 }, { -3, 100, 0 }, { -3, -5, 0 } };
	for (const auto &c : cases) EXPECT_EQ(equipset::BarWidth(80, c.cur, c.max), c.width) << c.cur << "/" << c.max;
}

TEST_F(EquipSetTest, RemovalSendsTheNewByteOfTheIconsPlace)
{
	// Pack slot 4 shows in an equipment icon, equipment slot 8 worn, bag slot 12.
	h.Pack(4, Ring, 101);
	h.Wear(0, 8, Ring + 1, 101);
	h.Put(12, Coat, 101);
	ShowSet(3);
	// Worn items are gathered before the pack, so the worn ring takes icon 7 and the pack ring
	// icon 8, whatever their own slot numbers are.
	ASSERT_EQ(form.EquipIcons[7]->ItemId, Ring + 1);
	ASSERT_EQ(form.EquipIcons[8]->ItemId, Ring);
	form.IconRightClick(8);
	form.IconRightClick(7);
	form.IconRightClick(2);
	ASSERT_EQ(h.sent.size(), 3u);
	// The body is 23, 166, the view (0 for the player), then pairs of storage code and new set
	// byte. Taking set 3 out of 101 leaves 101 - 1 = 100, so set 1 keeps the item.
	EXPECT_EQ(h.sent[0], Body({ 23, 166, 0, 66, 100 }));
	EXPECT_EQ(h.sent[1], Body({ 23, 166, 0, 58, 100 }));
	EXPECT_EQ(h.sent[2], Body({ 23, 166, 0, 12, 100 }));
	EXPECT_EQ(h.bag[12].PlayerSet, 100);
}

TEST_F(EquipSetTest, RemovalOfWhatIsNotInTheSetSendsNothing)
{
	h.Put(12, Coat, 101);
	ShowSet(1);
	// Choosing a set does not gather it by itself. The digit of set 2 in 101 is 0, and subtracting
	// 10 regardless would leave 91, which is no valid set byte.
	form.SetButtonClick(2); // the icons still show set 1's item, which is not in set 2
	form.IconRightClick(2);
	form.IconRightClick(1); // empty
	form.IconRightClick(40); // no icon
	EXPECT_TRUE(h.sent.empty());
	EXPECT_EQ(h.bag[12].PlayerSet, 101);
}

TEST_F(EquipSetTest, PartnerViewChangesOnlyThePartnerByte)
{
	h.activePartner = 2;
	// The item carries set 1 for the player and set 2 for the partner, so a change to the wrong
	// byte would show in the checks below.
	h.Put(12, Coat, 100, 10);
	ShowSet(2, true);
	ASSERT_TRUE(form.PartnerView);
	form.IconRightClick(2);
	ASSERT_EQ(h.sent.size(), 1u);
	// The third byte is 1 for the partner view, and the pair carries the partner byte: 10 - 10 =
	// 0.
	EXPECT_EQ(h.sent[0], Body({ 23, 166, 1, 12, 0 }));
	EXPECT_EQ(h.bag[12].PlayerSet, 100);
	EXPECT_EQ(h.bag[12].PartnerSet, 0);
}

TEST_F(EquipSetTest, ViewAndSetResetOnShow)
{
	form.PartnerViewClick(); // no partner: ignored
	EXPECT_FALSE(form.PartnerView);
	h.activePartner = 1;
	form.PartnerViewClick();
	form.SetButtonClick(3);
	EXPECT_TRUE(form.PartnerView);
	form.Show();
	EXPECT_FALSE(form.PartnerView);
	EXPECT_EQ(form.CurrentSet, 1);
	EXPECT_EQ(test::HeldButtons(form), std::vector<std::string> { "Btn_EQChg1" }); // only the chosen set's
	form.SetButtonClick(3);
	EXPECT_EQ(test::HeldButtons(form), std::vector<std::string> { "Btn_EQChg3" });
	// The partner leaves while the partner view shows: the next pass returns to the player.
	form.PartnerViewClick();
	form.SetButtonClick(2);
	// No click tells the form that the partner left; it finds out while drawing, and must then
	// drop both the view and the chosen set 2.
	h.activePartner = 0;
	form.Draw();
	EXPECT_FALSE(form.PartnerView);
	EXPECT_EQ(form.CurrentSet, 1);
	for (int s = 1; s <= 3; ++s) {
		EXPECT_FALSE(form.SetButtons[static_cast<std::size_t>(s)]->FocusCandidate) << s;
		EXPECT_TRUE(form.SetButtons[static_cast<std::size_t>(s)]->ReleaseSound) << s;
	}
}

TEST_F(EquipSetTest, PlacingALookItemUnmarksWhatItReplacesInOrder)
{
	h.Put(5, Coat);
	h.Put(9, OtherCoat, 10);
	h.Wear(0, 2, ThirdCoat, 10);
	ShowSet(2);
	form.PlaceBagItem(5, 2);
	ASSERT_EQ(h.sent.size(), 1u);
	// Three pairs in one message: the worn coat (50 + 2 = 52) is cleared, then the bag coat in
	// slot 9, and last slot 5 gets set 2's weight, 10. The new mark comes last so that the
	// clearing cannot undo it.
	EXPECT_EQ(h.sent[0], Body({ 23, 166, 0, 52, 0, 9, 0, 5, 10 }));
	// Dropped again: unmarked as a bag item of its kind, then marked.
	form.PlaceBagItem(5, 2);
	ASSERT_EQ(h.sent.size(), 2u);
	// Slot 5 appears twice, first with 0 and then with 10, so the message ends with the item
	// marked. The other coats lost their marks in the first drop and add no pairs.
	EXPECT_EQ(h.sent[1], Body({ 23, 166, 0, 5, 0, 5, 10 }));
}

TEST_F(EquipSetTest, BagDropScansEveryPartnersWornItemPackDropOnlyTheEditedOnes)
{
	h.Put(5, Coat);
	h.Pack(2, OtherCoat);
	h.Wear(0, 2, ThirdCoat, 100);
	h.Wear(3, 2, ThirdCoat, 100);
	h.Wear(7, 2, ThirdCoat, 100);
	ShowSet(1);
	form.PlaceBagItem(5, 2);
	ASSERT_EQ(h.sent.size(), 1u);
	// Holders 0, 3 and 7 each add the pair 52, 0, because the worn code holds the place but not
	// the holder. This happens although no partner is active.
	EXPECT_EQ(h.sent[0], Body({ 23, 166, 0, 52, 0, 52, 0, 52, 0, 5, 100 }));
	// The bag drop has just cleared this mark; it is set again so that the pack drop has a
	// partner's item to leave alone.
	h.Wear(3, 2, ThirdCoat, 100);
	form.PlacePackItem(2, 2);
	ASSERT_EQ(h.sent.size(), 2u);
	// The partner's coat keeps its mark; the bag coat and the pack coat (code 64) change.
	EXPECT_EQ(h.sent[1], Body({ 23, 166, 0, 5, 0, 64, 100 }));
	EXPECT_EQ(h.worn[3][2].PlayerSet, 100);
}

TEST_F(EquipSetTest, PartnerViewUnmarksPartnersFirstWithThePartnerByte)
{
	h.activePartner = 4;
	h.Put(5, Coat);
	h.Wear(0, 2, ThirdCoat, 0, 1);
	h.Wear(4, 2, ThirdCoat, 0, 1);
	ShowSet(3, true);
	form.PlaceBagItem(5, 2);
	ASSERT_EQ(h.sent.size(), 1u);
	// The player's worn coat is cleared as well as the partner's, both with code 52, since each
	// had set 3 in its partner byte. The weight of set 3 is 1, so slot 5 ends with 1.
	EXPECT_EQ(h.sent[0], Body({ 23, 166, 1, 52, 0, 52, 0, 5, 1 }));
	EXPECT_EQ(h.worn[0][2].PartnerSet, 0);
	EXPECT_EQ(h.worn[0][2].PlayerSet, 0);
	// Only the partner being edited is asked with messages on, so the player gets no refusal text
	// about an item meant for the partner.
	EXPECT_EQ(h.wearChecks, std::vector<int> { 4 });
}

TEST_F(EquipSetTest, AnEquipmentItemReplacesOnlyTheTargetIconsItem)
{
	h.Wear(0, 10, Ring, 10);
	h.Pack(3, Ring + 1);
	ShowSet(2);
	// Equipment icons fill in gathering order and not by worn place: the ring from place 10 stands
	// in icon 7, the first of them.
	ASSERT_EQ(form.EquipIcons[7]->ItemId, Ring);
	// Onto equipment icon 8, empty: nothing replaced.
	form.PlacePackItem(3, 8);
	ASSERT_EQ(h.sent.size(), 1u);
	EXPECT_EQ(h.sent[0], Body({ 23, 166, 0, 65, 10 }));
	h.pack[3].PlayerSet = 0;
	form.PlacePackItem(3, 7);
	ASSERT_EQ(h.sent.size(), 2u);
	// The icon leads back to where its item is stored: icon 7 holds the ring worn at place 10, so
	// code 60 is cleared before pack slot 3 (62 + 3 = 65) is marked.
	EXPECT_EQ(h.sent[1], Body({ 23, 166, 0, 60, 0, 65, 10 }));
	// Onto a look icon: marked without replacing anything.
	h.pack[3].PlayerSet = 0;
	form.GatherSet();
	form.PlacePackItem(3, 1);
	EXPECT_EQ(h.sent.back(), Body({ 23, 166, 0, 65, 10 }));
}

TEST_F(EquipSetTest, RefusedDrops)
{
	h.Put(1, Pouch);
	h.Put(2, SetCharm);
	h.Put(3, Coat);
	h.refused[Coat] = true;
	// Crystal and Crystal Two have different ids but count as the same item here, so the second is
	// refused while the first is in the set.
	h.Put(4, Crystal2);
	h.Put(6, SetHat);
	h.bag[6].AttrH = 2; // the hat holds tactics bag 2
	// Entry 8 is among those of tactics bag 2, so the ring in it counts as being inside the hat.
	// The player cannot wear that ring, which makes the hat itself refused.
	h.tactics[8] = Ring + 2;
	h.refused[Ring + 2] = true;
	h.Wear(0, 9, Crystal, 100);
	ShowSet(1);
	form.PlaceBagItem(1, 1);
	form.PlaceBagItem(2, 1);
	form.PlaceBagItem(3, 2);
	form.PlaceBagItem(4, 9);
	form.PlaceBagItem(6, 1);
	EXPECT_TRUE(h.sent.empty());
	// Five drops give three notices: the kind 0 charm and the coat the host refuses add none from
	// the form itself.
	const std::vector<std::pair<std::string, int>> notices { { "PouchCan't place here", 1200 },
		{ "Can't place, same item", 2000 }, { "First removeHatinsideRing", 1200 } };
	EXPECT_EQ(h.notices, notices);
	// In the partner view with no partner every drop is refused silently.
	h.notices.clear();
	// Set directly, because a click on the partner view is ignored while there is no partner.
	form.PartnerView = true;
	form.PlaceBagItem(4, 1);
	form.PlaceBagItem(6, 1);
	EXPECT_TRUE(h.sent.empty());
	EXPECT_TRUE(h.notices.empty());
}

TEST_F(EquipSetTest, GatheringOrderAndPreview)
{
	// Worn first, then the bag, then the pack: later look items replace earlier ones.
	h.Wear(0, 2, ThirdCoat, 100);
	h.Put(4, Coat, 100);
	h.Pack(2, OtherCoat, 100);
	h.Wear(0, 7, Ring, 100);
	// With the worn ring this makes six for five icons. Equipment icons keep the first comers, so
	// Ring + 5 from bag slot 15 finds no place, unlike the look icon, where the last one wins.
	for (int i = 1; i <= 5; ++i) h.Put(10 + i, static_cast<std::uint16_t>(Ring + i), 100);
	h.Put(30, SetHat, 10); // set 2 only
	ShowSet(1);
	EXPECT_EQ(form.LookIcons[2]->ItemId, OtherCoat);
	EXPECT_EQ(form.LookIcons[2]->PlayerSlotCode, 64);
	EXPECT_EQ(form.LookIcons[1]->ItemId, 0);
	const int rings[] { Ring, Ring + 1, Ring + 2, Ring + 3, Ring + 4 };
	for (int i = 0; i < 5; ++i) EXPECT_EQ(form.EquipIcons[static_cast<std::size_t>(7 + i)]->ItemId, rings[i]);
	EXPECT_EQ(form.EquipIcons[7]->PlayerSlotCode, 57);
	EXPECT_EQ(form.EquipIcons[8]->PlayerSlotCode, 11);
	EXPECT_EQ(form.Preview[2].ItemId, OtherCoat);
	EXPECT_EQ(form.Preview[11].ItemId, Ring + 4);
	form.Draw();
	EXPECT_EQ(h.dressedHolder, 0);
	EXPECT_EQ(h.dressed[2].ItemId, OtherCoat);
}

TEST_F(EquipSetTest, ThePartnerPreviewWearsOnlyWhatThePartnerCan)
{
	h.activePartner = 5;
	h.Put(4, Coat, 0, 100);
	// Holder 5 is in the key, so the coat is refused for this partner alone.
	h.refused[5 * 100000 + Coat] = true;
	h.Wear(5, 1, SetHat, 0, 100);
	h.Wear(0, 1, SetHat + 0, 0, 0);
	ShowSet(1, true);
	EXPECT_EQ(form.LookIcons[2]->ItemId, Coat);
	EXPECT_EQ(form.LookIcons[2]->PartnerSlotCode, 4);
	EXPECT_EQ(form.LookIcons[2]->PlayerSlotCode, 0);
	EXPECT_EQ(form.Preview[2].ItemId, 0);
	EXPECT_EQ(form.Preview[1].ItemId, SetHat);
	// The coat it cannot wear takes the icon from its worn one; the preview keeps the worn one.
	h.Wear(5, 2, ThirdCoat, 0, 100);
	// Drawing gathers the set again, so the coat worn since ShowSet appears without another call.
	form.Draw();
	EXPECT_EQ(form.LookIcons[2]->ItemId, Coat);
	EXPECT_EQ(form.Preview[2].ItemId, ThirdCoat);
	EXPECT_EQ(h.dressed[2].ItemId, ThirdCoat);
}

// A set of a coat and a hat, both in the bag, is shown and ready for a changeover; each test then
// spoils one condition.
class ChangeoverTest : public EquipSetTest {
protected:
	ChangeoverTest()
	{
		// The form took its creation time as the last changeover. Moving the clock 5000 ms on
		// keeps the pace check from refusing a test's first click.
		h.now = form.LastChangeoverTick + 5000;
		h.Put(3, Coat, 100);
		h.Put(5, SetHat, 100);
		ShowSet(1);
	}
};

TEST_F(ChangeoverTest, SendsTheSetAndTheBattleByte)
{
	form.ChangeoverClick();
	ASSERT_EQ(h.sent.size(), 1u);
	EXPECT_EQ(h.sent[0], Body({ 23, 167, 0, 1, 0 }));
	EXPECT_TRUE(h.notices.empty());
}

TEST_F(ChangeoverTest, ThePaceCountsAcrossTheTickWrap)
{
	// The elapsed time is an unsigned difference, so it survives the wrap: from 0xFFFFFF00 to 1300
	// is 256 + 1300 = 1556 ms, which passes, and to 1000 it is 1256 ms, which does not.
	const struct {
		std::uint32_t last, now;
		bool sent;
	} cases[] = { { 1000, 2400, false }, { 1000, 2600, true }, { 0xFFFFFF00u, 1300, true },
		{ 0xFFFFFF00u, 1000, false } };
	for (const auto &c : cases) {
		h.sent.clear();
		h.notices.clear();
		form.LastChangeoverTick = c.last;
		h.now = c.now;
		form.ChangeoverClick();
		EXPECT_EQ(h.sent.size(), c.sent ? 1u : 0u) << c.last << "/" << c.now;
		if (!c.sent) {
			EXPECT_EQ(h.notices.at(0).first, "Changeover is too frequent");
		}
		// A refused click leaves the tick alone; otherwise steady clicking would put the
		// changeover off for ever.
		EXPECT_EQ(form.LastChangeoverTick, c.sent ? c.now : c.last);
	}
}

TEST_F(ChangeoverTest, TheFirstClickIsPacedFromTheWindowsCreation)
{
	const std::uint32_t created = 10000; // the fake clock when the fixture made the window
	h.now = created + 1400;
	form.ChangeoverClick();
	EXPECT_TRUE(h.sent.empty());
	ASSERT_EQ(h.notices.size(), 1u);
	EXPECT_EQ(h.notices[0].first, "Changeover is too frequent");
	h.now = created + 1600;
	form.ChangeoverClick();
	EXPECT_EQ(h.sent.size(), 1u);
}

TEST_F(ChangeoverTest, RefusalsInTheirOrder)
{
	h.battle = 1;
	// Both reasons hold for the first click, and the single notice it gives shows that the battle
	// is tested before the class.
	h.classRefused = Coat;
	form.ChangeoverClick();
	h.battle = 0;
	form.ChangeoverClick();
	h.classRefused = 0;
	h.bagHeld[5] = true;
	// Only locks on slots that hold items of the set may stop the changeover, so this one must not
	// appear among the notices.
	h.packHeld[1] = true; // not in the set
	form.ChangeoverClick();
	const std::vector<std::pair<std::string, int>> notices { { "Can't use here", 2000 },
		{ "This class can't wear", 2000 }, { "[Hat]Locked, change up error", 1500 } };
	EXPECT_EQ(h.notices, notices);
	EXPECT_TRUE(h.sent.empty());
	EXPECT_NE(form.LastChangeoverTick, h.now);
}

TEST_F(ChangeoverTest, ShortOfSpaceAsksFirst)
{
	// 2 worn, a set of 5 (none worn), 0 free: 9 - 6 + 0 = 3.
	h.Wear(0, 7, Ring + 1);
	h.Wear(0, 8, Ring + 2);
	for (int i = 0; i < 3; ++i) h.Put(20 + i, static_cast<std::uint16_t>(Ring + 3 + i), 100);
	h.freeSlots = 0;
	form.GatherSet();
	form.ChangeoverClick();
	EXPECT_EQ(h.sent.size(), 1u);
	EXPECT_TRUE(h.asked.empty());
	// 9 worn, a set of 2 and 1 free: 2 - 9 + 1 = -6.
	h.sent.clear();
	// Takes the three rings out of the set again, leaving the coat and the hat.
	for (int i = 20; i < 23; ++i) h.bag[static_cast<std::size_t>(i)].PlayerSet = 0;
	for (int p = 1; p <= 9; ++p) h.Wear(0, p, SetCharm);
	h.freeSlots = 1;
	h.now += 5000;
	form.GatherSet();
	form.ChangeoverClick();
	EXPECT_EQ(h.asked, "Insufficient space, dressing will be paused");
	EXPECT_TRUE(h.sent.empty());
	h.cancel();
	EXPECT_TRUE(h.sent.empty());
	// The clock has not moved since the question, yet this click is too early: the pace had
	// restarted although nothing was sent.
	form.ChangeoverClick();
	EXPECT_EQ(h.notices.back().first, "Changeover is too frequent");
	// The refused click asked nothing, so this is still the answer to the first question, and it
	// sends without a new pace check.
	h.ok();
	EXPECT_EQ(h.sent.size(), 1u);
}

TEST_F(ChangeoverTest, PartnerViewSendsOneAndStillTestsThePlayersClass)
{
	h.activePartner = 1;
	h.Put(7, Suit, 0, 100);
	form.PartnerViewClick();
	form.GatherSet();
	h.classRefused = Suit;
	form.ChangeoverClick();
	EXPECT_EQ(h.notices.back().first, "This class can't wear");
	h.classRefused = 0;
	// The class refusal did not restart the pace, so the second click passes at the same clock
	// time.
	form.ChangeoverClick();
	ASSERT_EQ(h.sent.size(), 1u);
	// The third byte is 1 for the partner view; the fourth is the chosen set, still 1.
	EXPECT_EQ(h.sent[0], Body({ 23, 167, 1, 1, 0 }));
}

} // namespace
} // namespace orvel
