// The alchemist query window: what may be placed, the price question, the answer's
// materials, and its place beside the equipment window.
#include <gtest/gtest.h>

#include "CraftingTestKit.h"
#include "features/crafting/ReferToMaterial.h"
#include "items/windows/Hobra_EquipImage.h"
#include "net/BodyReader.h"
#include "support/NeutralUiHooks.h"

namespace orvel {
namespace {

using namespace test;

class InGameHooks final : public test::NeutralUiHooks {
public:
	bool InGame() const override { return true; }
};

class AlchemistTest : public ::testing::Test {
protected:
	CraftWorld w;
	InGameHooks hooks;
	TReferToMaterial form;
	std::string keep;

	AlchemistTest()
	{
		SetUiHooks(&hooks);
		w.Hold(1, Blade);
		w.Hold(2, WideChest);
		w.Hold(3, Pole);
		w.Hold(4, BoundBlade);
		w.Hold(5, QueryBarredChest);
		w.craft.points = 2;
		form.Show();
	}
	~AlchemistTest() override { SetUiHooks(nullptr); }
	void Reply(std::initializer_list<int> fromResult)
	{
		keep = Bytes({ 166 }) + Bytes(fromResult);
		net::BodyReader body(23, keep);
		form.HandleQueryReply(body);
	}
};

TEST_F(AlchemistTest, WhatMayBePlaced)
{
	form.DropQueryItem(2, WideChest);
	EXPECT_EQ(w.host.notices.back().text, "Can't place");
	EXPECT_EQ(form.QuerySlot, 0);
	form.DropQueryItem(3, Pole);
	EXPECT_EQ(form.QuerySlot, 3);
	EXPECT_EQ(form.QueryItemName, "Pole");
	form.DropQueryItem(1, Blade); // a new item clears the old one
	EXPECT_EQ(form.QueryItemId, Blade);
	EXPECT_EQ(form.QueryIcon->HolderKind, 27);
	// The flags are asked before the place: a barred 2 x 2 chest is refused for its flag.
	form.DropQueryItem(5, QueryBarredChest);
	EXPECT_EQ(w.host.notices.back().text, "Can't put in query");
	EXPECT_EQ(w.host.notices.back().ms, 2000);
	EXPECT_EQ(form.QuerySlot, 1);
	w.windows.player.InBattle = true;
	form.DropQueryItem(3, Pole);
	EXPECT_EQ(w.host.notices.back().text, "Cant repair inbattle");
	EXPECT_EQ(form.QuerySlot, 1);
}

TEST_F(AlchemistTest, ThePriceQuestionAndTheAnswer)
{
	form.QueryClick(); // nothing placed
	EXPECT_TRUE(w.host.questions.empty());
	form.DropQueryItem(1, Blade);
	w.craft.points = 1;
	form.QueryClick();
	EXPECT_EQ(w.host.notices.back().text, "Insufficient points");
	w.craft.points = 2;
	form.QueryClick();
	ASSERT_EQ(w.host.questions.size(), 1u);
	EXPECT_EQ(w.windows.confirmBoxQuestions, std::vector<std::string> { "Price 2 pts. Sure to check?" });
	w.host.ok();
	EXPECT_EQ(w.host.sent.back(), (SentMessage { 23, 103, 0 }));
	// Three materials, then 0 ends the list.
	Reply({ 1, 7, 12, 1, 68, 3, 0, 5 });
	EXPECT_EQ(form.ResultA, 7);
	EXPECT_EQ(form.ResultB, 12);
	EXPECT_EQ(form.Describe(), "alchemist item 1201 slot 1 result 7/12: Meat Crystal Yellow Clay");
	// An answer shown: Query does nothing until the item is cleared.
	form.QueryClick();
	EXPECT_EQ(w.host.questions.size(), 1u);
	form.ClearQuery();
	EXPECT_EQ(form.ResultA, -1);
	Reply({ 2 });
	EXPECT_EQ(w.host.notices.back().text, "Can't put in query");
}

TEST_F(AlchemistTest, TheMaterialTable)
{
	EXPECT_EQ(alchemy::Material(46).Name, "Fur");
	EXPECT_EQ(alchemy::Material(63).Picture, "1537");
	EXPECT_EQ(alchemy::Material(51).Name, "\xB1\x5F");
	EXPECT_TRUE(alchemy::Material(69).Name.empty());
	EXPECT_TRUE(alchemy::Material(0).Name.empty());
}

TEST_F(AlchemistTest, OpensBesideTheEquipmentWindow)
{
	EXPECT_EQ(form.Left, 300 - 221);
	EXPECT_EQ(form.Top, 40);
	form.Hide();
	w.craft.equipWindow = { 100, 20, 380 };
	form.Show();
	EXPECT_EQ(form.Left, 480);
}

TEST_F(AlchemistTest, ThePlacedItemLeavingItsSlotClearsTheQuery)
{
	form.DropQueryItem(1, Blade);
	w.lists.Bag(1).Clear();
	form.Draw();
	EXPECT_EQ(form.QueryItemId, 0);
	EXPECT_EQ(form.QuerySlot, 0);
}

} // namespace
} // namespace orvel
