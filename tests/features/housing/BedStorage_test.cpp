// The bed window: the checks of a ticked partner line and of a ticked bed line, and the
// store and take-out requests.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HousingHostFake.h"
#include "features/party/PartyTestKit.h"
#include "gfx/RecordedTexts.h"
#include "ui/Jarvo_UI_Input.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "features/housing/TCirva_UseBedForm.h"
#include "ui/Jarvo_UI_Tree.h"

namespace orvel {
namespace {

using test::Body;
using test::Hex;

// Drives the bed window by ticking lines in its two lists, then checks the refusals, the request
// bytes and the painted names. The fixture reads a small NPC table and points the globals Player
// and FNpc at its own objects. Partner fills a slot of the player, Stored brings an occupant in
// through the utensil message handler, and both come before Open shows the window on a bed. What
// the window then sends or says is read from the fake host.
constexpr std::uint16_t kSingleBed = 3701, kDoubleBed = 3702;
constexpr std::uint32_t kGuard = 13001, kHireling = 13002;

std::vector<rItemRec> BedItems()
{
	std::vector<rItemRec> items { test::FurnitureRecord(kSingleBed, "Cot", 5001),
		test::FurnitureRecord(kDoubleBed, "Bed", 5011) };
	// Both records share SubKind 108 and differ in Grade: 1 for the bed with one place, 2 for the
	// bed with two.
	items[0].SubKind = 108, items[0].Grade = 1;
	items[1].SubKind = 108, items[1].Grade = 2;
	return items;
}

// The own house with a bed of one place (1) and one of two (2); the player with partners.
class BedStorageTest : public ::testing::Test, protected test::OwnHouseWorld {
protected:
	// The single bed is placed first and the double bed second, which is why the tests open them
	// as beds 1 and 2.
	BedStorageTest()
	    : OwnHouseWorld(BedItems(), { kSingleBed, kDoubleBed })
	{
	}
	test::TempDir npcDir;
	TFNpc npcs;
	// Holds FNpc as it was before SetUp, so that TearDown can put it back and no later test sees a
	// pointer to this fixture's table.
	TFNpc *savedNpcs = nullptr;
	TPlayer player;
	TCirva_UseBedForm bed;

	void SetUp() override
	{
		rNpcRec guard, hireling;
		guard.Id = static_cast<std::uint16_t>(kGuard);
		hireling.Id = static_cast<std::uint16_t>(kHireling);
		// Apart from its Id this is the one field set differently from the guard; the mercenary
		// case rests on it.
		hireling.MercenaryCode = 3;
		test::WriteTable<rNpcRec>(npcDir, TFNpc::Spec, std::vector<rNpcRec> { guard, hireling });
		{
			test::ScopedGameFolder scope(npcDir.Path());
			npcs.ReadFile();
		}
		savedNpcs = FNpc;
		FNpc = &npcs;
		Player = &player;
		// The lambda reads bed.Param when it is called, so several requests from one Store are
		// recorded with their own bytes.
		host.bodyOf = [this](std::uint8_t) { return bed.Param; };
	}
	void TearDown() override
	{
		Player = nullptr;
		FNpc = savedNpcs;
	}
	// A partner numbered as its slot unless told otherwise.
	TFollowNpc &Partner(std::size_t slot, std::uint32_t npc, std::uint8_t no = 0)
	{
		// A new object replaces whatever the slot held, so a changed Ridden, HireKind or Id
		// doesn't carry over into the next case of a loop.
		player.PartnerSlot[slot] = std::make_unique<TFollowNpc>(static_cast<std::int32_t>(slot), 0);
		TFollowNpc &p = *player.PartnerSlot[slot];
		p.Id = npc;
		p.PartnerNo = no != 0 ? no : static_cast<std::uint8_t>(slot);
		p.PartnerInUse = 1;
		return p;
	}
	// 62/43: a partner of that NPC lies in slot p of bed n as record r.
	void Stored(std::uint16_t n, std::uint8_t p, std::uint8_t r)
	{
		// After the bed, the slot, the record and the NPC id come zeros only, so the occupant
		// arrives without a name; the paint test writes one into the record itself.
		Body b(62, 43);
		b.U16(n).U8(p).U8(r).U16(static_cast<std::uint16_t>(kGuard));
		b.Zeros(784);
		u.RevUtensilMessage(b.Reader());
	}
	void Open(std::uint16_t n)
	{
		bed.BedId = n;
		bed.Show();
	}
	// A click on a line: its check, then the mark while the list still takes it.
	void Tick(TZello_ImgListItem &list, std::int32_t line)
	{
		list.OnClick(line);
		// A refusal shows in Mode, which is then no longer 1, and the flag stays as it was.
		// Ticking a marked line again would unmark it.
		if (list.Mode == 1) list.Flags[static_cast<std::size_t>(line)] = !list.Flags[static_cast<std::size_t>(line)];
	}
};

TEST_F(BedStorageTest, PartnerLinesAreRefusedInTheirOrder)
{
	struct Case {
		const char *why;
		std::function<void()> arrange;
		const char *notice;
	};
	// The last case puts an occupant into the only place of bed 1, so the guard finds none free.
	const std::vector<Case> cases {
		{ "riding", [this] { player.PartnerSlot[1]->Ridden = 1, player.RidePetSlot = 1; }, "Can't store while riding" },
		{ "kind byte", [this] { player.PartnerSlot[1]->HireKind = 0; }, "Cant deposit NPC" },
		{ "crafting", [this] { player.CraftingPartnerId = kGuard; }, "Crafting, can't store!" },
		{ "mercenary", [this] { player.PartnerSlot[1]->Id = kHireling; }, "Can't store" },
		{ "one place taken", [this] { Stored(1, 1, 1); }, "Not enough space" },
	};
	for (const Case &c : cases) {
		// One fixture serves the whole loop, so beds, goods, riding and crafting are reset first;
		// otherwise a leftover of one case could raise its notice in the next.
		u.Beds = {};
		u.Utensil(u.IndexOfId(1)).Goods = {};
		player.RidePetSlot = 0;
		player.CraftingPartnerId = 0;
		Partner(1, kGuard);
		c.arrange();
		Open(1);
		// Cleared after Open, so the single notice counted below comes from the tick.
		host.notices.clear();
		Tick(*bed.PartnerList, 0);
		ASSERT_EQ(host.notices.size(), 1u) << c.why;
		EXPECT_EQ(host.notices[0], c.notice) << c.why;
		EXPECT_FALSE(bed.PartnerList->Flags[0]) << c.why;
	}
}

// Room is checked when the line is ticked, before any TakeOut, so the mark doesn't appear at all.
TEST_F(BedStorageTest, TenPartnersLeaveNoRoomForAnOccupant)
{
	for (std::size_t s = 1; s <= 10; ++s)
		Partner(s, kGuard);
	Stored(2, 1, 1);
	Open(2);
	ASSERT_EQ(bed.BedList->GetCount(), 1);
	Tick(*bed.BedList, 0); // 10 + 0 + 1 > 10
	EXPECT_EQ(host.notices.back(), "Not enough space");
	EXPECT_FALSE(bed.BedList->Flags[0]);
}

TEST_F(BedStorageTest, StoreSendsOneRequestPerTickedPartnerInLineOrder)
{
	// Slot and partner number differ on purpose here, so the bodies show which of the two is sent.
	Partner(3, kGuard, 1);
	Partner(5, kGuard, 2);
	Open(2);
	Tick(*bed.PartnerList, 0);
	Tick(*bed.PartnerList, 1);
	bed.Store();
	ASSERT_EQ(host.sent.size(), 2u);
	EXPECT_EQ(host.sent[0].sub, 43);
	// Bed 2 as two bytes, low byte first, then slot 3. The partner number 1 is not in it.
	EXPECT_EQ(Hex(host.sent[0].body), "020003");
	EXPECT_EQ(Hex(host.sent[1].body), "020005");
	// A ridden partner ticked before it was mounted is refused by Store as well.
	player.PartnerSlot[5]->Ridden = 1, player.RidePetSlot = 5;
	bed.Store();
	// Nothing new went out, not even for slot 3, whose partner isn't ridden.
	EXPECT_EQ(host.sent.size(), 2u);
	EXPECT_EQ(host.notices.back(), "Can't store while riding");
}

TEST_F(BedStorageTest, TakeOutSendsTheBedSlotAndStopsAtAnotherBedsRecord)
{
	Partner(1, kGuard);
	// Place 2 and record 4 differ, so the last byte of 020002 is seen to be the place and not the
	// record.
	Stored(2, 2, 4);
	Open(2);
	Tick(*bed.BedList, 0);
	bed.TakeOut();
	ASSERT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.sent[0].sub, 44);
	EXPECT_EQ(Hex(host.sent[0].body), "020002");
	u.Beds[4].FurnitureNo = 1; // the record now names another bed
	// The window is still open on bed 2 while record 4 names bed 1, so no second request is sent.
	bed.TakeOut();
	EXPECT_EQ(host.sent.size(), 1u);
}

TEST_F(BedStorageTest, PaintWritesTheNamesOfPartnersAndOfTheStoredOne)
{
	Partner(1, kGuard).Name = "Ann";
	Partner(2, kGuard).Name = "Bo";
	Stored(1, 1, 1);
	const std::string stored = "Cat";
	// The name is kept as a length byte at index 2 with its letters from index 3 on: for "Cat" a
	// 3, then letters at 3 to 5.
	u.Beds[1].Partner[2] = static_cast<std::uint8_t>(stored.size());
	std::copy(stored.begin(), stored.end(), u.Beds[1].Partner.begin() + 3);
	Open(1);
	// The panels draw their figures through the party's host.
	test::FakePartyHost party;
	SetPartyHost(&party);
	std::vector<std::uint16_t> back(800 * 600);
	std::vector<DrawnText> drawn;
	{
		test::RecordedTexts texts(back.data());
		TJarvo_HInputDevice input;
		bed.Paint(input);
		// Taken while the recorder is still in scope.
		drawn = TakeDrawnTexts();
	}
	// The party host is a local of this test, so the global pointer is cleared before it goes.
	SetPartyHost(nullptr);
	const auto at = [&drawn](const std::string &text) {
		for (const DrawnText &t : drawn)
			if (t.Text == text) return TPoint { t.X, t.Y };
		return TPoint { -1, -1 };
	};
	const TPoint w = bed.GetScreenPos();
	// Lines are 37 pixels apart, 63 and then 100, and the name stands 35 right and 10 down from
	// the line's corner.
	EXPECT_EQ(at("Ann"), (TPoint { w.X + 243 + 35, w.Y + 63 + 10 }));
	EXPECT_EQ(at("Bo"), (TPoint { w.X + 243 + 35, w.Y + 100 + 10 }));
	EXPECT_EQ(at("Cat"), (TPoint { w.X + 21 + 35, w.Y + 63 + 10 }));
}

} // namespace
} // namespace orvel
