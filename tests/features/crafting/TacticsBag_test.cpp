// The tactics bags: put-in and take-out refusals with their 99/3 and 99/4 bodies, the
// three-place layout, and the kind-99 messages (contents, put-in, take-out, open, close,
// bag number).
#include <gtest/gtest.h>

#include "CraftingTestKit.h"
#include "actors/TEquip.h"
#include "features/crafting/TacticsBag.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect_Send_Mall.h"

namespace orvel {
namespace {

using namespace test;

// An unscoped enum with a 16-bit base lets the tests pass these ids as item numbers and split them
// into message bytes: BagCharm, 1701 or 0x06A5, is sent as 0xA5, 0x06.
enum BagItem : std::uint16_t {
	SmallBag = 25155, // three places
	BigBag = 25154, // five places
	BagCharm = 1701, // kind 17
	BagRing = 1702, // kind 17 with a uses count
	BagHat = 1703, // kind 1
	Changeover = 25175,
	Changeover2 = 25178,
	BagFree = 10001,
};

class BagItems : public ItemTableFixture {
public:
	BagItems()
	{
		std::vector<rItemRec> records { CraftRecord(SmallBag, "Small Bag", 3, 9), CraftRecord(BigBag, "Big Bag", 3, 9),
			CraftRecord(BagCharm, "Charm", 3, 17), CraftRecord(BagRing, "Ring", 3, 17),
			CraftRecord(BagHat, "Hat", 1, 1), CraftRecord(Changeover, "Changeover", 3, 17),
			CraftRecord(Changeover2, "Changeover Two", 3, 17), CraftRecord(BagFree, "Free", 3, 9) };
		// Index 3 is the ring. The count is set by position, so a record inserted before the ring
		// would give it to another item.
		records[3].UseCount = 3;
		Write(records);
	}
};

// Couples the item table, the bag windows and a recorder of what they send, so that a test can
// feed in server messages and compare whole request bodies.
struct BagWorld : CraftWorldOf<BagItems> {
	TRuvo_TacticsBagManage bags;
	std::vector<std::string> sent; // the kind-99 bodies as the send builder makes them

	BagWorld()
	{
		// SendParameter has to be copied during the send, because it is empty again once the
		// request is out, as the put-in test checks.
		windows.onSend = [this] { sent.push_back(bags.SendParameter); };
	}
	// The bodies of the requests: kind, sub-code, then the parameter.
	std::vector<std::string> Bodies() const
	{
		std::vector<std::string> out;
		// The two lists belong together by position: host.sent gives the sub-code and sent the
		// parameter of the same request. The loop ends at the shorter list, so neither is read
		// past its end.
		for (std::size_t i = 0; i < host.sent.size() && i < sent.size(); ++i)
			out.push_back(net::EncodeTacticsBag(host.sent[i].sub, sent[i]));
		return out;
	}
	// A carried bag in slot 1 as bag 1, its window open.
	TRuvo_TacticsBagForm &OpenSmallBag(std::uint16_t bag = SmallBag)
	{
		Hold(1, bag);
		// AttrH carries the bag number. The open message below must name the same number, or no
		// window opens.
		lists.Bag(1).AttrH = 1;
		// Sub-code 5 is followed by the cell, 1, and the bag number, 1. The returned window is the
		// entry at index 1 for that reason.
		Receive(Bytes({ 99, 5, 1, 1 }));
		return *bags.Windows[1];
	}
	void Receive(const std::string &body)
	{
		// The first byte becomes the reader's kind and the rest, starting at the sub-code, its
		// body. An empty body must not be passed: substr(1) would throw.
		net::BodyReader reader(body[0], std::string_view(body).substr(1));
		bags.HandleMessage(reader);
	}
};

TEST(TacticsBagPutIn, RefusalsAndTheRequest)
{
	struct Case {
		const char *what;
		std::uint16_t item;
		const char *notice;
		bool sent;
		// Defaults to false, so that the one battle row alone has to name it.
		bool inBattle = false;
	} cases[] = {
		{ "a charm", BagCharm, "", true },
		{ "in a battle", BagCharm, "Can't use here", false, true },
		{ "a tactics bag", BigBag, "Big Bag cant put in", false },
		{ "not kind 17", BagHat, "Hat cant put in", false },
		{ "a uses count", BagRing, "Ring cant put in", false },
	};
	for (const Case &c : cases) {
		BagWorld w;
		TRuvo_TacticsBagForm &bag = w.OpenSmallBag();
		w.Hold(7, c.item);
		// Set after the bag was opened, so the flag acts on PutIn and not on the opening.
		w.windows.player.InBattle = c.inBattle;
		bag.PutIn(7, 2, 1);
		EXPECT_EQ(w.LastNotice(), c.notice) << c.what;
		// After 99 and 3 come the item's cell 7, the place 2, the bag's cell 1 and the partner
		// slot, 0 for a carried bag.
		EXPECT_EQ(w.Bodies(), c.sent ? std::vector<std::string> { Bytes({ 99, 3, 7, 2, 1, 0 }) } : std::vector<std::string> {})
		    << c.what;
		EXPECT_TRUE(w.bags.SendParameter.empty()) << c.what;
	}
}

TEST(TacticsBagPutIn, ASecondChangeoverItemIsRefused)
{
	BagWorld w;
	TRuvo_TacticsBagForm &bag = w.OpenSmallBag();
	// Puts the first changeover item into place 1 as the contents message does: the place, then
	// the id low byte first, so 25175 goes out as 0x57, 0x62.
	w.Receive(Bytes({ 99, 0, 1, Changeover & 0xFF, Changeover >> 8 }));
	w.Hold(7, Changeover2);
	// The two ids differ, 25175 and 25178, and the drop is still refused as the same item: the
	// rule covers the pair, not equal ids.
	bag.PutIn(7, 2, 1);
	EXPECT_EQ(w.LastNotice(), "Can't place, same item");
	EXPECT_TRUE(w.Bodies().empty());
}

TEST(TacticsBagTakeOut, NeedsAFreeCell)
{
	BagWorld w;
	TRuvo_TacticsBagForm &bag = w.OpenSmallBag();
	// Place 31 sends nothing, so the single body expected below belongs to place 3. That one is
	// sent although this test never filled the place.
	bag.TakeOut(31);
	bag.TakeOut(3);
	EXPECT_EQ(w.Bodies(), (std::vector<std::string> { Bytes({ 99, 4, 3, 0 }) }));
	// With the bag itself in cell 1, filling 2 to 50 leaves no free cell. The second try then
	// shows a notice and the number of bodies stays at 1.
	for (int slot = 2; slot <= 50; ++slot)
		w.Hold(slot, BagHat);
	bag.TakeOut(3);
	EXPECT_EQ(w.LastNotice(), "No inventory space");
	EXPECT_EQ(w.Bodies().size(), 1u);
}

TEST(TacticsBagWindow, ThreePlacesFromTheRightAndTheContents)
{
	BagWorld w;
	// The contents come as groups of three bytes: place, id low, id high. 0x39, 0x30 is 12345, and
	// the last group names place 31. The message arrives before the window opens, so the contents
	// must be kept apart from the open window.
	w.Receive(Bytes({ 99, 0, 1, BagCharm & 0xFF, BagCharm >> 8, 2, 0x39, 0x30, 31, BagCharm & 0xFF, BagCharm >> 8 }));
	TRuvo_TacticsBagForm &bag = w.OpenSmallBag();
	ASSERT_TRUE(bag.Visible);
	bag.Refresh();
	EXPECT_EQ(bag.PicName, "Form_TBag_2");
	// With three places the first icon starts at 59 rather than the 25 of the five-place bag, and
	// the fourth icon is hidden.
	EXPECT_EQ(bag.Icons[1]->Left, 59);
	EXPECT_EQ(bag.Icons[1]->ItemId, BagCharm);
	EXPECT_EQ(bag.Icons[2]->ItemId, 0); // the unknown item 12345 left the place empty
	EXPECT_TRUE(bag.Icons[3]->Visible);
	EXPECT_FALSE(bag.Icons[4]->Visible);
	EXPECT_EQ(bag.FitButton->PicName, "Btn_FitEquip_1");
	// A bag renumbered closes its window and tells the server.
	w.Receive(Bytes({ 99, 10, 1, 2 }));
	bag.Refresh();
	EXPECT_FALSE(bag.Visible);
	EXPECT_EQ(w.Bodies(), (std::vector<std::string> { Bytes({ 99, 6, 1 }) }));
}

TEST(TacticsBagWindow, FiveItemBagShowsAllPlaces)
{
	BagWorld w;
	TRuvo_TacticsBagForm &bag = w.OpenSmallBag(BigBag);
	bag.Refresh();
	EXPECT_EQ(bag.PicName, "Form_TBag_1");
	EXPECT_EQ(bag.Icons[1]->Left, 25);
	EXPECT_TRUE(bag.Icons[5]->Visible);
}

// The character the equipment window shows wears bag 2 at position 8, as partner slot 3.
class FakeBagHost : public TacticsBagHost {
public:
	FakeBagHost()
	{
		bag.ItemId = BigBag;
		bag.AttrH = 2;
		// The bag code reaches this object through a registered pointer, and the destructor takes
		// it back. The tests declare the host after the world, so it is unregistered before the
		// world goes.
		SetTacticsBagHost(this);
	}
	~FakeBagHost() override { SetTacticsBagHost(nullptr); }
	int ShownPartnerSlot() const override { return 3; }
	const TEquip *ShownWorn(int position) const override
	{
		if (position == 8) return &bag;
		// The neighbouring position counts as empty until a test gives extra an item id.
		if (position == 9 && extra.ItemId != 0) return &extra;
		return nullptr;
	}
	void SaveShownValues() override { log.push_back("saved"); }
	void ReportShownChange(std::uint16_t itemId, std::uint8_t mode) override
	{
		log.push_back("report " + std::to_string(itemId) + " " + std::to_string(mode));
	}
	void TakeOffAtIcon(int icon) override { log.push_back("take off " + std::to_string(icon)); }
	void WearFromSlot(int slot) override { log.push_back("wear " + std::to_string(slot)); }
	TEquip bag, extra;
	std::vector<std::string> log;
};

TEST(TacticsBagWorn, PutInTakeOutAndTheirReports)
{
	BagWorld w;
	FakeBagHost worn;
	TRuvo_TacticsBagForm &bag = *w.bags.Windows[2];
	// From here the bag is addressed as 58 and not by a bag cell; that number and partner slot 3
	// end up in the put-in body.
	bag.OpenForSlot(58); // 50 plus position 8
	w.Hold(7, BagCharm);
	bag.PutIn(7, 6, 1);
	w.Receive(Bytes({ 99, 3, 7, 6, 2 }));
	bag.TakeOut(6);
	// The message names just the place. The 1701 in the second report therefore has to come from
	// the contents kept for place 6, read before they are cleared.
	w.Receive(Bytes({ 99, 4, 6 }));
	EXPECT_EQ(w.Bodies(), (std::vector<std::string> { Bytes({ 99, 3, 7, 6, 58, 3 }), Bytes({ 99, 4, 6, 3 }) }));
	// The order matters: the shown values are saved before each change is reported. Mode 1 stands
	// for an item put in and mode 2 for one taken out.
	EXPECT_EQ(worn.log, (std::vector<std::string> { "saved", "report 1701 1", "saved", "report 1701 2" }));
	// The fit button takes the worn bag off through the equipment window's icon.
	bag.EquipIcon = 15;
	bag.FitButtonClick();
	EXPECT_EQ(worn.log.back(), "take off 15");
	EXPECT_FALSE(bag.Visible);
}

TEST(TacticsBagWorn, RefusalsOfAWornBag)
{
	{
		// Taking the last item out needs two free cells.
		BagWorld w;
		FakeBagHost worn;
		TRuvo_TacticsBagForm &bag = *w.bags.Windows[2];
		bag.OpenForSlot(58);
		w.Receive(Bytes({ 99, 0, 6, BagCharm & 0xFF, BagCharm >> 8 }));
		// The bag is worn and takes no cell, so cells 1 to 49 are filled and only cell 50 is free:
		// one cell where two are needed.
		for (int slot = 1; slot <= 49; ++slot)
			w.Hold(slot, BagHat);
		bag.TakeOut(6);
		EXPECT_EQ(w.LastNotice(), "No inventory space");
		EXPECT_TRUE(w.Bodies().empty());
	}
	{
		// A changeover item while another is worn beside the bag.
		BagWorld w;
		FakeBagHost worn;
		// Setting the id makes the host show this item at position 9; the bag's own contents stay
		// empty, so the refusal comes from the worn item.
		worn.extra.ItemId = Changeover;
		TRuvo_TacticsBagForm &bag = *w.bags.Windows[2];
		bag.OpenForSlot(58);
		w.Hold(7, Changeover2);
		bag.PutIn(7, 6, 1);
		EXPECT_EQ(w.LastNotice(), "Can't place, same item");
		EXPECT_TRUE(w.Bodies().empty());
	}
}

TEST(TacticsBagMessages, OpenPutInTakeOutAndClose)
{
	BagWorld w;
	w.Hold(1, SmallBag);
	w.lists.Bag(1).AttrH = 1;
	w.Receive(Bytes({ 99, 5, 1, 2 })); // another bag number opens nothing
	EXPECT_FALSE(w.bags.Windows[2]->Visible);
	EXPECT_FALSE(w.bags.Windows[1]->Visible);
	w.Receive(Bytes({ 99, 5, 1, 1 }));
	EXPECT_TRUE(w.bags.Windows[1]->Visible);
	w.Hold(6, BagCharm);
	// Cell 6 gives its item to place 2: the message fills the contents and empties the cell
	// together.
	w.Receive(Bytes({ 99, 3, 6, 2, 1 }));
	EXPECT_EQ(w.bags.Content(1, 2), BagCharm);
	EXPECT_EQ(w.lists.Bag(6).Count, 0);
	w.Receive(Bytes({ 99, 3, 60, 3, 1 })); // outside the bag: ignored whole
	EXPECT_EQ(w.bags.Content(1, 3), 0);
	w.Receive(Bytes({ 99, 4, 2 }));
	EXPECT_EQ(w.bags.Content(1, 2), 0);
	// A close ordered by the server also sends the 99/6 request back, hence the one body expected
	// at the end.
	w.Receive(Bytes({ 99, 6, 1 }));
	EXPECT_FALSE(w.bags.Windows[1]->Visible);
	EXPECT_EQ(w.Bodies(), (std::vector<std::string> { Bytes({ 99, 6, 1 }) }));
}

TEST(TacticsBagWindow, EveryCloseOfANumberedWindowTellsTheServer)
{
	struct Case {
		const char *what;
		int window;
		bool open;
		std::vector<std::string> bodies;
	} cases[] = {
		{ "an open window", 1, true, { Bytes({ 99, 6, 1 }) } },
		{ "a window never opened", 2, false, { Bytes({ 99, 6, 2 }) } },
		{ "window 0", 0, false, {} },
	};
	for (const Case &c : cases) {
		BagWorld w;
		if (c.open) w.OpenSmallBag();
		// Windows is indexed by bag number and has an entry 0. That one has no bag to name and
		// closes without a request, while window 2 reports its close even though it never opened.
		w.bags.Windows[static_cast<std::size_t>(c.window)]->Hide();
		EXPECT_FALSE(w.bags.Windows[static_cast<std::size_t>(c.window)]->Visible) << c.what;
		EXPECT_EQ(w.Bodies(), c.bodies) << c.what;
	}
}

} // namespace
} // namespace orvel
