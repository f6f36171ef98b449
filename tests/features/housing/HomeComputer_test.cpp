// The home computer: the rows' remaining times and bars on the fake clock, the order
// numbers OK gives, the entry the sequence sends next, a put-away machine, the variant
// machine that takes over, and a sequence run over the manager's replies; and the crafter
// choice it opens: its rows, the partner refusals, a new craft, a suspended entry handed
// on and the question before a product that wipes its materials.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HousingHostFake.h"
#include "data/DataTables.h"
#include "features/housing/Cirva_ComputerForm.h"
#include "features/housing/FNPC_MakeForm.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Tree.h"
#include "items/UtensilSendSource.h"
#include "net/Kestu_Connect_Send_House.h"

namespace orvel {
namespace {

using test::Body;
using test::Hex;

enum ComputerItem : std::uint16_t {
	Computer = 39008,
	Stove = 3401, // the machine of Soup and of Cake's second recipe
	Kiln = 3402, // the machine of Cake's first recipe, not in the house
	Press = 3403, // stands in the house put away
	Soup = 2401,
	Cake = 2402,
	Cider = 2403,
	Hammer = 2404, // Cider's tool
	Blade = 11041, // its making wipes the materials' forging
	Sword = 11062, // wipes too; its Big5 name runs past the question's cut
};

// "X" and six two-byte characters: "Craft " and the name reach 19 bytes.
constexpr const char *kSwordName = "X\xBC\x43\xBC\x43\xBC\x43\xBC\x43\xBC\x43\xBC\x43";

std::vector<rItemRec> ComputerItems()
{
	rItemRec soup = test::TestRecord(Soup, "Soup", 0);
	soup.FurniturePic = 7001;
	rItemRec blade = test::TestRecord(Blade, "Blade", 0);
	blade.FurniturePic = 7002;
	rItemRec sword = test::TestRecord(Sword, kSwordName, 0);
	sword.FurniturePic = 7003;
	return { test::FurnitureRecord(Computer, "Computer", 5001), test::FurnitureRecord(Stove, "Stove", 5011),
		test::FurnitureRecord(Kiln, "Kiln", 5021), test::FurnitureRecord(Press, "Press", 5031), soup,
		test::TestRecord(Cake, "Cake", 0), test::TestRecord(Cider, "Cider", 0), test::TestRecord(Hammer, "Hammer", 0),
		blade, sword };
}

// The crafter choice's partners and formula window.
class FakeCrafterHost final : public CrafterChoiceHost {
public:
	std::vector<CrafterPartner> partners;
	bool materialsOk = true;
	int workbench = 2;
	int makingHidden = 0;
	std::vector<std::pair<std::uint16_t, std::uint16_t>> prepared; // piece, formula
	std::vector<CrafterPartner> Partners() const override { return partners; }
	std::string PlayerName() const override { return "Ann"; }
	void DrawPlayerFigure(std::int32_t, std::int32_t) override { }
	bool CheckMaterials() override { return materialsOk; }
	void PrepareMakeRequest(std::uint16_t piece, std::uint16_t formula) override { prepared.emplace_back(piece, formula); }
	void HideMakingWindows() override { ++makingHidden; }
	int WorkbenchPiece(std::uint16_t) const override { return workbench; }
};

CrafterPartner Guard()
{
	return { .Slot = 2, .Id = 9002, .Known = true, .Listed = true, .Name = "Guard", .Lives = 3 };
}

rCompound2Rec Recipe(std::uint16_t product, std::uint16_t machine, std::uint16_t minutes, std::uint16_t tool = 0)
{
	rCompound2Rec r;
	r.MainId = product;
	r.SecondId = machine;
	r.Minutes = minutes;
	r.ToolId = tool;
	r.Yield = 1;
	return r;
}

// The own house with the computer (1), a stove (2) and a put-away press (3).
class HomeComputerTest : public ::testing::Test, protected test::OwnHouseWorld {
protected:
	HomeComputerTest()
	    : OwnHouseWorld(ComputerItems(), { Computer, Stove, Press })
	{
	}
	test::TempDir recipeDir;
	TFCompound2 recipes;
	TFCompound2 *savedRecipes = nullptr;
	Cirva_ComputerForm computer;
	TFNPC_MakeForm partners;
	FakeCrafterHost crafter;

	void SetUp() override
	{
		test::WriteTable<rCompound2Rec>(recipeDir, TFCompound2::Spec,
		    std::vector<rCompound2Rec> { Recipe(Soup, Stove, 50), Recipe(Cake, Kiln, 20), Recipe(Cake, Stove, 20),
		        Recipe(Cider, Press, 30, Hammer), Recipe(Cider, Stove, 30, Hammer), Recipe(Blade, Stove, 10),
		        Recipe(Sword, Stove, 10) });
		{
			test::ScopedGameFolder scope(recipeDir.Path());
			recipes.ReadFile();
		}
		savedRecipes = FCompound2;
		FCompound2 = &recipes;
		ComputerForm = &computer;
		FNPC_MakeForm = &partners;
		u.Furniture().Record(3).SetStored(1);
		crafter.partners = { Guard() };
		SetCrafterChoiceHost(&crafter);
		// What the send builder makes of the manager's answers at the moment of the send.
		host.bodyOf = [this](std::uint8_t sub) {
			UtensilHouseSend send(u);
			if (sub == 3) return net::EncodeCraftEntry(net::CraftingSub::QueueNext, static_cast<std::uint8_t>(send.CraftEntry()));
			return net::EncodeCraftNext(send.UtensilRecordId(send.CurrentUtensilIndex()),
			    static_cast<std::uint8_t>(send.CraftEntry()), send.CraftToolPlace(), send.CraftingPartner());
		};
	}
	void TearDown() override
	{
		FCompound2 = savedRecipes;
		ComputerForm = nullptr;
		FNPC_MakeForm = nullptr;
		SetCrafterChoiceHost(nullptr);
	}
	// The crafter choice shown and laid out as a frame does.
	void ShowChoice()
	{
		partners.Show();
		TJarvo_HInputDevice input;
		partners.Paint(input);
	}
	// Entry k waits (or runs) to make `product` on `machine`, with ms worked before.
	void Entry(int k, std::uint16_t product, std::uint16_t machine, std::uint32_t elapsedMs = 0, std::uint8_t running = 0)
	{
		rCraftEntry &e = u.CraftEntries[static_cast<std::size_t>(k)];
		e.ProductId = product;
		e.MachineItemId = machine;
		e.ElapsedMs = elapsedMs;
		e.CountMode = 1;
		e.Running = running;
	}
	std::string Editor(int k) const { return computer.OrderEditors[static_cast<std::size_t>(k)]->Text; }
	void Type(int k, const char *text) { computer.OrderEditors[static_cast<std::size_t>(k)]->SetText(text); }
	void Reply(std::uint8_t sub, std::uint8_t entry)
	{
		Body b(64, sub);
		b.U8(entry);
		u.RevCrafting(b.Reader());
	}
};

TEST_F(HomeComputerTest, RowsCountTheirTimeWithTheFastBitAndTheSpeedSkill)
{
	struct Case {
		std::uint16_t minutes;
		std::uint8_t fastMask, speed;
		std::uint32_t workedMs;
		std::int32_t remaining, bar;
	};
	const Case cases[] = {
		{ 5, 1, 0, 0, 1, 0 }, // a tenth of 5 is below one minute
		{ 20, 1, 0, 0, 2, 0 },
		{ 25, 1, 0, 0, 2, 0 }, // a tenth rounds down to whole minutes
		{ 25, 1, 0, 60000, 1, 23 }, // the bar runs over those 2 minutes: 60 of 120 seconds
		{ 50, 0, 5, 0, 40, 0 }, // level 5 takes 20 per cent off
		{ 7, 0, 1, 0, 6, 0 }, // 96 per cent of 7 minutes rounds down
		{ 50, 0, 0, 0, 50, 0 },
	};
	for (const Case &c : cases) {
		test::WriteTable<rCompound2Rec>(recipeDir, TFCompound2::Spec,
		    std::vector<rCompound2Rec> { Recipe(Soup, Stove, c.minutes) });
		test::ScopedGameFolder scope(recipeDir.Path());
		recipes.ReadFile();
		Entry(1, Soup, Stove, c.workedMs);
		host.facts = { c.fastMask, c.speed, false };
		computer.Refresh();
		EXPECT_EQ(computer.Rows[1].RemainingMinutes, c.remaining) << c.minutes << " worked " << c.workedMs;
		EXPECT_EQ(computer.TotalMinutes(), c.remaining) << c.minutes << " worked " << c.workedMs;
		EXPECT_EQ(computer.Rows[1].BarWidth, c.bar) << c.minutes << " worked " << c.workedMs;
	}
}

TEST_F(HomeComputerTest, RunningEntriesAddTheirRemaindersAndTheBarFills)
{
	// Soup of 50 minutes running for 20 (30 left), Cake of 20 worked 30 before (-10).
	Entry(1, Soup, Stove, 0, 1);
	Entry(2, Cake, Stove, 30 * 60000);
	u.Player().CraftStartTime = 1.0;
	host.now = 1.0 + 20.0 / 1440.0;
	computer.Refresh();
	EXPECT_EQ(computer.Rows[1].RemainingMinutes, 30);
	EXPECT_EQ(computer.Rows[2].RemainingMinutes, -10);
	EXPECT_EQ(computer.TotalMinutes(), 20);
	EXPECT_EQ(computer.Rows[2].BarWidth, 47);
	EXPECT_LT(computer.Rows[1].BarWidth, 47);
	Entry(1, 0, 0);
	computer.Refresh();
	EXPECT_EQ(computer.TotalMinutes(), 0); // never below 0
}

TEST_F(HomeComputerTest, AnEntryWithoutItsMachineTakesAPlacedVariantOrIsBlocked)
{
	Entry(1, Cake, Kiln);
	Entry(2, Cider, Press); // the press is put away and the stove variant needs the hammer
	Type(2, "1");
	computer.Refresh();
	EXPECT_EQ(u.CraftEntries[1].MachineItemId, Stove);
	EXPECT_EQ(u.CraftEntries[1].Blocked, 0);
	EXPECT_EQ(computer.Rows[1].Hint, "Kiln            Stove           ");
	EXPECT_EQ(Editor(2), "0"); // no hammer anywhere
	u.CraftEntries[1].MachineItemId = Kiln;
	u.Furniture().Record(2).SetStored(1);
	Type(1, "1");
	computer.Refresh();
	EXPECT_EQ(u.CraftEntries[1].Blocked, 1);
	EXPECT_EQ(Editor(1), "0");
}

TEST_F(HomeComputerTest, OkNumbersTheUnorderedEntriesWithTheLowestFreeNumbers)
{
	struct Case {
		std::vector<const char *> typed;
		std::vector<std::string> shown;
	};
	for (const Case &c : { Case { { "0", "0", "0" }, { "1", "2", "3" } }, Case { { "2", "0", "0" }, { "2", "1", "3" } },
	         Case { { "", "0", "x" }, { "1", "2", "3" } } }) {
		u.Player().ComputerSlotTimers = {};
		for (int k = 1; k <= 3; ++k) {
			Entry(k, Soup, Stove);
			Type(k, c.typed[static_cast<std::size_t>(k - 1)]);
		}
		computer.ConfirmOrder();
		for (int k = 1; k <= 3; ++k) {
			EXPECT_EQ(Editor(k), c.shown[static_cast<std::size_t>(k - 1)]) << k;
			EXPECT_EQ(std::to_string(u.Player().ComputerSlotTimers[static_cast<std::size_t>(k)]),
			    c.shown[static_cast<std::size_t>(k - 1)]);
		}
	}
	EXPECT_TRUE(partners.Visible);
	EXPECT_EQ(partners.ComputerMode, 1);
}

TEST_F(HomeComputerTest, EditorsAreCappedAtTheEntryCountWhileNoSequenceRuns)
{
	Entry(1, Soup, Stove);
	Entry(2, Soup, Stove);
	Entry(4, Soup, Stove);
	Type(1, "9");
	computer.Refresh();
	EXPECT_EQ(Editor(1), "3");
	u.Player().ComputerQueueOn = 1;
	Type(1, "9");
	computer.Refresh();
	EXPECT_EQ(Editor(1), "9");
	EXPECT_EQ(Editor(3), "0"); // an empty entry
}

TEST_F(HomeComputerTest, TheSequenceSendsTheLowestOrderAndTheLowerOfTwoEqual)
{
	Entry(1, Soup, Stove);
	Entry(2, Soup, Stove);
	Entry(3, Soup, Stove);
	auto &orders = u.Player().ComputerSlotTimers;
	orders[1] = 2, orders[2] = 1, orders[3] = 1;
	Type(1, "2"), Type(2, "1"), Type(3, "1");
	computer.SendNextCraft(2, 9002);
	ASSERT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.sent[0].sub, 2);
	EXPECT_EQ(Hex(host.sent[0].body), "4002" "0200" "02" "0000" "02" "2a230000");
	u.Player().CurrentCraftEntry = 2; // running: nothing more goes out
	computer.SendNextCraft(2, 9002);
	EXPECT_EQ(host.sent.size(), 1u);
}

TEST_F(HomeComputerTest, APutAwayMachineDropsItsEntryAndAMissingToolSendsNothing)
{
	Entry(1, Cider, Stove);
	Entry(2, Soup, Stove);
	auto &orders = u.Player().ComputerSlotTimers;
	orders[1] = 1, orders[2] = 2;
	Type(1, "1"), Type(2, "2");
	u.Player().ComputerQueueOn = 1;
	computer.SendNextCraft(2, 9002); // Cider's first recipe is on the put-away press
	EXPECT_EQ(Editor(1), "0");
	ASSERT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.sent[0].body[4], '\x02');
	orders = {};
	Entry(1, Soup, Stove);
	computer.SendNextCraft(2, 9002); // nothing ordered: the sequence ends
	EXPECT_EQ(u.Player().ComputerQueueOn, 0);
	EXPECT_EQ(host.sent.size(), 1u);
}

TEST_F(HomeComputerTest, APartnerConfirmedRunsTheQueueOverTheReplies)
{
	Entry(1, Soup, Stove);
	Entry(2, Soup, Stove);
	computer.ConfirmOrder();
	EXPECT_TRUE(host.sent.empty());
	TJarvo_HInputDevice input;
	partners.Paint(input);
	EXPECT_EQ(partners.PartnerList->GetCount(), 2); // the player and the Guard
	EXPECT_EQ(partners.RowIds[1], 9002u);
	partners.SelectRow(1);
	EXPECT_FALSE(partners.Visible);
	EXPECT_EQ(partners.ComputerMode, 0);
	EXPECT_EQ(u.Player().ComputerQueueOn, 1);
	ASSERT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.sent[0].body[4], '\x01');
	EXPECT_EQ(Hex(host.sent[0].body.substr(7)), "022a230000"); // the Guard's slot and id
	u.ComputerEntryEnded = [this](std::uint8_t e) { computer.EntryEnded(e); };
	Reply(2, 1);
	EXPECT_EQ(u.Player().CurrentCraftEntry, 1);
	Reply(4, 1);
	ASSERT_EQ(host.sent.size(), 2u);
	EXPECT_EQ(host.sent[1].body[4], '\x02');
	Reply(2, 2);
	Reply(4, 2);
	EXPECT_EQ(host.sent.size(), 2u);
	EXPECT_EQ(u.Player().ComputerQueueOn, 0);
	u.ComputerEntryEnded = nullptr;
}

TEST_F(HomeComputerTest, StopClearsTheOrdersAndSuspendsOnlyARunningEntry)
{
	Entry(1, Soup, Stove);
	Type(1, "1");
	u.Player().ComputerQueueOn = 1;
	computer.ResetSlots();
	EXPECT_TRUE(host.sent.empty());
	EXPECT_EQ(Editor(1), "0");
	EXPECT_EQ(u.Player().ComputerQueueOn, 0);
	Entry(1, Soup, Stove, 0, 1);
	u.Player().CurrentCraftEntry = 1;
	computer.ResetSlots();
	ASSERT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.sent[0].sub, 3);
	EXPECT_EQ(Hex(host.sent[0].body), "400301");
}

TEST_F(HomeComputerTest, OkInTheBathOrOffAnOrdinaryFloorChangesNothing)
{
	Entry(1, Soup, Stove);
	host.facts.InBath = true;
	computer.ConfirmOrder();
	EXPECT_EQ(host.notices.back(), "Can't do in bath");
	EXPECT_EQ(Editor(1), "0");
	EXPECT_FALSE(partners.Visible);
}

TEST_F(HomeComputerTest, ThePlayerWithoutListedPartnersCraftsHimself)
{
	crafter.partners[0].Listed = false;
	Entry(1, Soup, Stove);
	computer.ConfirmOrder();
	EXPECT_FALSE(partners.Visible);
	ASSERT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(Hex(host.sent[0].body.substr(7)), "0000000000");
}

TEST_F(HomeComputerTest, APartnerRowIsRefusedForEachOfItsStates)
{
	struct Case {
		void (*arrange)(CrafterPartner &);
		const char *notice;
	};
	const Case cases[] {
		{ [](CrafterPartner &p) { p.InBattleMode = true; }, "Partner is in battle mode!" },
		{ [](CrafterPartner &p) { p.Ridden = true; }, "In riding mode!" },
		{ [](CrafterPartner &p) { p.Mercenary = true; }, "Mercenary can't do" },
		{ [](CrafterPartner &p) { p.Lives = 0; }, "Partner's Life is zero!" },
		{ [](CrafterPartner &p) { p.Caged = true; }, "Pet is in cage" },
	};
	partners.Formula = 1;
	for (const Case &c : cases) {
		crafter.partners = { Guard() };
		c.arrange(crafter.partners[0]);
		ShowChoice();
		partners.SelectRow(1);
		EXPECT_EQ(host.notices.back(), c.notice);
		EXPECT_TRUE(host.sent.empty()) << c.notice;
		EXPECT_TRUE(partners.Visible);
	}
}

TEST_F(HomeComputerTest, ANewCraftSendsTheRequestWithItsCrafterOnce)
{
	partners.Formula = 1; // Soup on the stove, 50 minutes
	ShowChoice();
	partners.SelectRow(1);
	ASSERT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.sent[0].sub, 1);
	EXPECT_EQ(crafter.prepared, (std::vector<std::pair<std::uint16_t, std::uint16_t>> { { 2, 1 } }));
	EXPECT_EQ(u.Player().CraftWorkerKind, 2);
	EXPECT_EQ(u.Player().CraftWorkerId, 9002);
	EXPECT_EQ(u.Player().CraftRequestPending, 1);
	EXPECT_FALSE(partners.Visible); // a timed formula closes the window
	ShowChoice();
	partners.SelectRow(0);
	EXPECT_EQ(host.notices.back(), "Only 1 item a time!");
	EXPECT_EQ(host.sent.size(), 1u);
}

TEST_F(HomeComputerTest, ANewCraftStopsAtTheBathTheMaterialsAndAMissingWorkbench)
{
	partners.Formula = 1;
	host.facts.InBath = true;
	partners.SelectRow(0);
	EXPECT_EQ(host.notices.back(), "Can't craft in bath");
	host.facts.InBath = false;
	crafter.materialsOk = false;
	partners.SelectRow(0);
	crafter.materialsOk = true;
	crafter.workbench = 0;
	partners.SelectRow(0);
	EXPECT_TRUE(host.sent.empty());
	EXPECT_EQ(host.notices.size(), 1u);
}

TEST_F(HomeComputerTest, ASuspendedEntryOfTheProductGoesOnWithTheCrafter)
{
	Entry(3, Soup, Stove);
	u.MachineIndex = 2;
	partners.Formula = 1;
	ShowChoice();
	partners.SelectRow(1);
	ASSERT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.sent[0].sub, 2);
	EXPECT_EQ(host.sent[0].body[4], '\x03');
	EXPECT_EQ(Hex(host.sent[0].body.substr(7)), "022a230000");
	EXPECT_TRUE(crafter.prepared.empty());
	EXPECT_FALSE(partners.Visible);
}

TEST_F(HomeComputerTest, AWipingProductAsksFirstAndCancelClosesTheWindow)
{
	partners.Formula = 6; // the blade
	ShowChoice();
	partners.SelectRow(0);
	ASSERT_EQ(host.questions.size(), 1u);
	EXPECT_EQ(host.questions[0].substr(0, 11), "Craft Blade");
	EXPECT_NE(host.questions[0].find("#R"), std::string::npos);
	EXPECT_TRUE(host.sent.empty());
	host.lastCancel();
	EXPECT_FALSE(partners.Visible);
	EXPECT_TRUE(host.sent.empty());
	host.lastOk();
	ASSERT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.sent[0].sub, 1);
}

// The cut before the warning never leaves half a character to swallow the warning's first.
TEST_F(HomeComputerTest, TheWipeQuestionCutsTheNameOnAWholeCharacter)
{
	partners.Formula = 7; // the sword
	ShowChoice();
	partners.SelectRow(0);
	ASSERT_EQ(host.questions.size(), 1u);
	const std::string named = std::string("Craft ") + kSwordName;
	EXPECT_EQ(host.questions[0].substr(0, 18), named.substr(0, 17) + "\xAB");
}

} // namespace
} // namespace orvel
