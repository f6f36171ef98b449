// The forging window on the item windows' harness: the drop and forge checks, the two
// requests with the bytes the send builder reads, the material counts and choice, and the
// replies.
#include <gtest/gtest.h>

#include "CraftingTestKit.h"
#include "features/crafting/CraftingStart.h"
#include "features/crafting/EnhanceEquipForm.h"
#include "features/crafting/PointForgeForm.h"
#include "features/party/Zello_MiniPetInfo.h"
#include "gfx/FontTestFolder.h"
#include "gfx/Kilpa_Chinese.h"
#include "gfx/TextRecord.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"

namespace orvel {
namespace {

using namespace test;

TEquip WornItem(std::uint16_t id, std::uint8_t position, std::uint8_t level = 0)
{
	TEquip e(position);
	e.ItemId = id;
	e.ForgeLevel = level;
	return e;
}

class ForgeTest : public ::testing::Test {
protected:
	CraftWorld w;
	TEnhanceEquipForm form;
	std::vector<std::string> requests; // RequestText as each request went out

	ForgeTest()
	{
		MaterialChosenByUse = false;
		w.windows.onSend = [this] { requests.push_back(form.RequestText); };
		form.Show();
	}
	~ForgeTest() override { MaterialChosenByUse = false; }
	void Place(int slot, std::uint16_t id, std::uint8_t level = 0)
	{
		w.Hold(slot, id, 1, 0, level);
		form.DropBagItem(slot, id);
	}
	std::uint8_t Mark(int slot) { return w.lists.SlotState(slot).BusyMarks[3]; }
	// What Paint does before drawing each frame.
	void Frame()
	{
		form.RefreshPage();
		form.CountMaterials();
		form.ChooseMaterial();
	}
};

TEST_F(ForgeTest, DroppedBagItems)
{
	struct Case {
		const char *what;
		std::uint16_t id;
		bool battle, locked;
		const char *notice;
	} cases[] = {
		{ "in battle", Blade, true, false, "Not available in battle" },
		{ "kind 0", Charm, false, false, "Unable to forge" },
		{ "a locked cell", Blade, false, true, "Unable to forge" },
		{ "a blade", Blade, false, false, "" },
	};
	for (const Case &c : cases) {
		CraftWorld fresh;
		TEnhanceEquipForm window;
		window.Show();
		fresh.windows.player.InBattle = c.battle;
		fresh.Hold(2, c.id);
		if (c.locked) fresh.lists.SlotState(2).LockCode = 22;
		window.DropBagItem(2, c.id);
		EXPECT_EQ(fresh.LastNotice(), c.notice) << c.what;
		const bool placed = std::string(c.notice).empty();
		EXPECT_EQ(window.HasTarget(), placed) << c.what;
		EXPECT_EQ(fresh.lists.SlotState(2).BusyMarks[3], placed ? 5 : 0) << c.what;
	}
}

TEST_F(ForgeTest, AnotherDropMovesTheMarkAndARefusedOneKeepsAWornTarget)
{
	Place(2, Blade);
	Place(3, BoundBlade);
	EXPECT_EQ(Mark(2), 0);
	EXPECT_EQ(Mark(3), 5);
	// A worn item chosen in the player's row (Tag 3: position 3).
	w.craft.worn[3] = WornItem(Robe, 3);
	form.RefreshPage();
	form.ChooseTargetClick(3);
	EXPECT_FALSE(form.TargetInBag);
	EXPECT_EQ(Mark(3), 0);
	form.RefreshPage();
	w.Hold(4, Charm);
	form.DropBagItem(4, Charm);
	EXPECT_EQ(w.LastNotice(), "Unable to forge");
	EXPECT_FALSE(form.TargetInBag);
	EXPECT_EQ(form.Target->ItemId, Robe);
	EXPECT_EQ(form.Target->Position, 3);
}

TEST_F(ForgeTest, ForgingABagItemSendsTheMaterialAndTheItemSlot)
{
	w.Hold(5, Stone1, 3);
	Place(2, BoundBlade);
	Frame();
	form.ForgeClick();
	ASSERT_EQ(w.host.sent, (std::vector<SentMessage> { { 23, 153, 0 } }));
	EXPECT_EQ(requests, std::vector<std::string> { Bytes({ 5, 2 }) });
	EXPECT_TRUE(form.RequestText.empty());
}

TEST_F(ForgeTest, ATradeableItemAsksFirst)
{
	w.Hold(5, Stone2);
	Place(2, Blade);
	Frame();
	form.ForgeClick();
	EXPECT_TRUE(w.host.sent.empty());
	ASSERT_EQ(w.host.questions.size(), 1u);
	EXPECT_EQ(w.host.questions[0], "Forged equipment #Rcan't be traded/#R.\nForge Blade?");
	EXPECT_EQ(w.windows.askTimes, std::vector<int> { 5000 });
	// Accepted in battle: the request refuses.
	w.windows.player.InBattle = true;
	w.host.ok();
	EXPECT_EQ(w.LastNotice(), "Can't use here");
	w.windows.player.InBattle = false;
	w.host.ok();
	EXPECT_EQ(requests, std::vector<std::string> { Bytes({ 5, 2 }) });
	// Already forged once: no question.
	w.host.questions.clear();
	w.lists.Bag(2).ForgeLevel = 1;
	Frame();
	form.ForgeClick();
	EXPECT_TRUE(w.host.questions.empty());
	EXPECT_EQ(requests.size(), 2u);
}

TEST_F(ForgeTest, ForgingAWornItemNamesItsOwnerAndPlace)
{
	w.Hold(7, Stone1);
	w.craft.partners = { { true, false, false, "Pal" } };
	w.craft.worn[13] = WornItem(BoundBlade, 3);
	form.RefreshPage();
	form.ChooseTargetClick(9); // row 1 (partner 1), column 3
	Frame();
	ASSERT_EQ(form.Target->ItemId, BoundBlade);
	form.ForgeClick();
	EXPECT_EQ(w.host.sent, (std::vector<SentMessage> { { 23, 135, 0 } }));
	EXPECT_EQ(requests, std::vector<std::string> { Bytes({ 7, 1, 3 }) });
	// The partner put into a cage.
	w.craft.partners[0].InCage = true;
	form.ForgeClick();
	EXPECT_EQ(w.LastNotice(), "Can't use. Pet in cage.");
	EXPECT_EQ(requests.size(), 1u);
}

TEST_F(ForgeTest, NothingIsSentWithoutMaterialOrBeyondTheHighestLevel)
{
	Place(2, BoundBlade);
	form.MaterialClick(2); // no Stone Two in the bag
	EXPECT_TRUE(w.host.sent.empty());
	EXPECT_TRUE(w.host.notices.empty());
	w.Hold(5, Stone2);
	w.lists.Bag(2).ForgeLevel = 10;
	form.RefreshPage();
	form.MaterialClick(2);
	EXPECT_EQ(w.Notices(), std::vector<std::string> { "Bound Blade forged to max" });
	EXPECT_TRUE(w.host.sent.empty());
}

TEST_F(ForgeTest, MaterialsAreCappedAndALockedOneTellsItsLock)
{
	for (int slot = 10; slot < 30; ++slot)
		w.Hold(slot, Stone3, 50);
	w.Hold(40, Stone2, 4);
	w.lists.SlotState(40).LockCode = 1;
	form.CountMaterials();
	EXPECT_EQ(form.MaterialCounts[3], 999);
	EXPECT_EQ(form.MaterialCounts[2], 0);
	// A locked material tells its lock, frame after frame.
	form.CountMaterials();
	EXPECT_EQ(w.Notices(), (std::vector<std::string> { "Item selected for compounding", "Item selected for compounding" }));
	// The tray: Stone Three first, then Stone One, which always has a place.
	EXPECT_TRUE(form.MaterialIcons[3]->Visible);
	EXPECT_EQ(form.MaterialIcons[3]->Left, 32);
	EXPECT_TRUE(form.MaterialIcons[1]->Visible);
	EXPECT_EQ(form.MaterialIcons[1]->Left, 72);
	EXPECT_FALSE(form.MaterialIcons[2]->Visible);
	EXPECT_EQ(form.FramePictures[2], -1);
}

TEST_F(ForgeTest, TheCurrentMaterialFollowsTheBagUnlessOneWasUsed)
{
	w.Hold(5, Stone1);
	w.Hold(6, Stone3);
	Place(2, BoundBlade);
	form.CountMaterials();
	form.ChooseMaterial();
	EXPECT_EQ(form.MaterialMode, 3);
	EXPECT_TRUE(form.ForgeButtons[2]->Visible);
	EXPECT_FALSE(form.ForgeButtons[0]->Visible);
	// Used from the bag: Stone One stays the material until the next forge.
	MaterialChosenByUse = true;
	form.SetMaterialMode(1);
	form.ChooseMaterial();
	EXPECT_EQ(form.MaterialMode, 1);
	EXPECT_TRUE(form.ForgeButtons[0]->Visible);
	form.ForgeClick();
	EXPECT_FALSE(MaterialChosenByUse);
	EXPECT_EQ(requests, std::vector<std::string> { Bytes({ 5, 2 }) });
}

TEST_F(ForgeTest, RepliesSoundOrTellAndTheFailureSoundWaits)
{
	net::ReceiveRegistry registry;
	RegisterCraftingRoutes(registry);
	const std::string success { '\x33' }, failure { '\x35' };
	net::BodyReader ok(25, success), failed(25, failure);
	registry.SubSlot(25, 51)->handler(ok);
	registry.SubSlot(25, 53)->handler(failed);
	EXPECT_EQ(w.host.notices, (std::vector<ShownText> { { "Forge eq failed", 2000 } }));
	EXPECT_EQ(w.sounds, (std::vector<PlayedSound> { { "sound\\SEB0300.wav", 0 }, { "sound\\wav1607.wav", 50 } }));
}

TEST_F(ForgeTest, NotOnTheInterserver)
{
	form.Hide();
	w.craft.interServer = true;
	form.Show();
	EXPECT_FALSE(form.Visible);
	EXPECT_EQ(w.LastNotice(), "Doesn't work on Interserver");
}

TEST_F(ForgeTest, TheRowsShowThePartnersOfThePage)
{
	for (int n = 1; n <= 5; ++n)
		w.craft.partners.push_back({ true, n == 2, false, "Pal" + std::to_string(n) });
	w.craft.worn[53] = WornItem(Blade, 3, 4);
	form.RefreshPage();
	EXPECT_TRUE(form.RowPanels[0]->Visible);
	EXPECT_TRUE(form.RowPanels[1]->Visible);
	EXPECT_FALSE(form.RowPanels[2]->Visible); // a mercenary
	EXPECT_FALSE(form.RowPanels[5]->Visible);
	form.PageCount = 2;
	form.NextPageClick();
	EXPECT_FALSE(form.RowPanels[0]->Visible);
	EXPECT_TRUE(form.RowPanels[5]->Visible);
	EXPECT_EQ(form.RowPanels[5]->Top, 86);
	EXPECT_EQ(form.Grid[5][3]->ItemId, Blade);
	EXPECT_EQ(form.Grid[5][3]->Count, 4);
	EXPECT_EQ(form.Grid[5][3]->Top, 85);
}

// The player's figure stands beside its name on the first page only.
TEST_F(ForgeTest, TheFirstPageDrawsThePlayersFigure)
{
	for (int n = 1; n <= 5; ++n)
		w.craft.partners.push_back({ true, false, false, "Pal" + std::to_string(n) });
	TJarvo_HInputDevice input;
	form.Paint(input);
	const TPoint row = form.RowPanels[0]->GetScreenPos();
	EXPECT_EQ(w.craft.figures, (std::vector<FakeCraftingHost::Figure> { { 0, row.X + 16, row.Y - 3 } }));
	form.NextPageClick();
	form.Paint(input);
	EXPECT_EQ(w.craft.figures.size(), 1u);
}

// A partner number without a partner: the rows after it still show, their names do not.
TEST_F(ForgeTest, TheNamesStopAtAPartnerNumberWithoutAPartner)
{
	struct GapHost : FakeCraftingHost {
		int PartnerSlotByNo(int partnerNo) const override
		{
			return partnerNo == 2 ? 0 : FakeCraftingHost::PartnerSlotByNo(partnerNo);
		}
	} gap;
	for (int n = 1; n <= 3; ++n)
		gap.partners.push_back({ true, false, false, "Pal" + std::to_string(n) });
	SetCraftingHost(&gap);
	FontTestFolder fonts;
	std::vector<std::uint16_t> back(800 * 600);
	const std::unique_ptr<TDrawFont> font = fonts.Load();
	font->SetTarget(800, 600, back.data());
	SetDrawFontInstance(font.get());
	SetTextRecording(true);
	(void)TakeDrawnTexts();
	TJarvo_HInputDevice input;
	form.Show();
	form.Paint(input);
	const std::vector<DrawnText> drawn = TakeDrawnTexts();
	SetTextRecording(false);
	SetDrawFontInstance(nullptr);
	SetCraftingHost(&w.craft);
	const auto drew = [&](std::string_view text) {
		return std::any_of(drawn.begin(), drawn.end(), [text](const DrawnText &t) { return t.Text == text; });
	};
	EXPECT_TRUE(form.RowPanels[3]->Visible);
	EXPECT_TRUE(drew("Pal1"));
	EXPECT_FALSE(drew("Pal3"));
}

} // namespace
} // namespace orvel

namespace orvel {
namespace {

using namespace test;

// The point forging window opened on the forging window's item: a running one holds the
// target and the forging; an idle one follows a new target.
TEST_F(ForgeTest, ThePointForgingWindowFollowsTheTarget)
{
	TWenki_UsePointEncForm point;
	Place(2, BoundBlade, 3);
	form.UsePointClick();
	ASSERT_TRUE(point.Visible);
	EXPECT_EQ(point.Mode, 1);
	EXPECT_EQ(point.Place, 2);
	EXPECT_TRUE(point.InBag);
	// A new bag item, while idle: the window reopens on it.
	Place(4, BoundBlade, 6);
	EXPECT_TRUE(point.Visible);
	EXPECT_EQ(point.Place, 4);
	EXPECT_EQ(point.GoalEditor->Text, "7");
	// Running: the drop and the forge are refused.
	point.Running = true;
	w.Hold(5, Stone2);
	Place(2, BoundBlade, 3);
	EXPECT_EQ(w.LastNotice(), "Stop upgrade");
	EXPECT_EQ(point.Place, 4);
	Frame();
	const std::size_t sent = w.host.sent.size();
	form.ForgeClick();
	EXPECT_EQ(w.LastNotice(), "Stop forging first");
	EXPECT_EQ(w.host.sent.size(), sent);
	point.Running = false;
}

} // namespace
} // namespace orvel
