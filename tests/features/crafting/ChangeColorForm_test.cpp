// The dye window: the parts' digits, the pets' cyclic order, the level limits, restoring,
// and the request for the player and for a pet.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "CraftingTestKit.h"
#include "actors/ActorWorld.h"
#include "actors/Kestu_Human.h"
#include "features/crafting/ChangeColorForm.h"
#include "support/NeutralActorWorld.h"

namespace orvel {
namespace {

using namespace test;

// Owns the figures by holder number: 0 is the player, the others are slots that may or may not
// hold a pet.
class FakeDyeHost final : public DyeHost {
public:
	std::map<int, std::unique_ptr<THuman>> who;
	std::map<int, bool> pets;
	THuman &Add(int holder, bool pet, std::array<std::uint8_t, 3> hair)
	{
		auto h = std::make_unique<THuman>(-2);
		// Hair occupies digits 3 to 5 of PartColour2, matching FirstDigit(1).
		for (std::size_t i = 0; i < 3; ++i) h->PartColour2[3 + i] = hair[i];
		// Moving the unique_ptr leaves the figure at its address, so the reference stays good
		// until the same holder is added again.
		THuman &ref = *h;
		who[holder] = std::move(h);
		pets[holder] = pet;
		return ref;
	}
	const THuman *Character(int holder) const override
	{
		const auto it = who.find(holder);
		return it == who.end() ? nullptr : it->second.get();
	}
	// The contains check comes first because at() throws for a slot that was never added.
	bool IsPet(int slot) const override { return pets.contains(slot) && pets.at(slot); }
	std::uint8_t PlayerBodyType() const override { return 3; }
	// Holds the figure's address, so comparing two entries tells which preview was drawn, not just
	// one that looks alike.
	struct Drawn {
		const THuman *figure;
		std::int32_t x, y;
		bool operator==(const Drawn &) const = default;
	};
	std::vector<Drawn> drawn;
	void DrawWindowFigure(THuman &figure, std::int32_t x, std::int32_t y) override { drawn.push_back({ &figure, x, y }); }
};

class DyeTest : public ::testing::Test {
protected:
	CraftWorld w;
	FakeDyeHost host;
	TCirva_ChangeColorForm form;
	std::vector<std::array<std::int32_t, 5>> sent; // slot, levels, pet

	DyeTest()
	{
		SetDyeHost(&host);
		host.Add(0, false, { 4, 5, 6 });
		// Levels and pet are copied while the message goes out, before ConfirmDye finishes and
		// closes the window.
		w.windows.onSend = [this] {
			sent.push_back({ form.Slot, form.Value[1], form.Value[2], form.Value[3], form.PetIndex });
		};
		form.Slot = 12;
		form.Mode = 1;
	}
	~DyeTest() override { SetDyeHost(nullptr); }
};

TEST(DyeParts, FirstDigits)
{
	// Gives the index of a part's first colour digit, or -1 for a number that is no part.
	EXPECT_EQ(dye::FirstDigit(1), 3);
	EXPECT_EQ(dye::FirstDigit(2), 6);
	EXPECT_EQ(dye::FirstDigit(3), 39);
	EXPECT_EQ(dye::FirstDigit(4), -1);
}

TEST_F(DyeTest, LevelsStayInsideZeroToNineAndRestore)
{
	form.ToggleVisible();
	ASSERT_TRUE(form.Visible);
	// Levels sit at indexes 1 to 3, and index 0 stays 0.
	EXPECT_EQ(form.Value, (std::array<std::int32_t, 4> { 0, 4, 5, 6 }));
	// Nine steps up from 4 would reach 13 but stop at 9; nine down from 5 stop at 0.
	for (int i = 0; i < 9; ++i) form.LevelUp(1);
	EXPECT_EQ(form.Value[1], 9);
	EXPECT_EQ(form.PreviewRight->PartColour2[3], 9);
	for (int i = 0; i < 9; ++i) form.LevelDown(2);
	EXPECT_EQ(form.Value[2], 0);
	form.RestoreLevels();
	EXPECT_EQ(form.Value, (std::array<std::int32_t, 4> { 0, 4, 5, 6 }));
	EXPECT_EQ(form.PreviewLeft->PartColour2[4], 5);
	// The player's own figure is never changed.
	EXPECT_EQ(host.who[0]->PartColour2[3], 4);
	// Confirming right after a restore still sends, with the original levels 4, 5 and 6.
	form.ConfirmDye();
	EXPECT_FALSE(form.Visible);
	ASSERT_EQ(sent.size(), 1u);
	EXPECT_EQ(sent[0], (std::array<std::int32_t, 5> { 12, 4, 5, 6, 0 }));
	EXPECT_EQ(w.host.sent.back(), (SentMessage { 23, 38, 0 }));
	EXPECT_EQ(form.Sending, 0);
}

TEST_F(DyeTest, PetsInCyclicOrder)
{
	// Only the player exists so far, so the window refuses to open in pet mode.
	form.PetMode = true;
	form.Show();
	EXPECT_FALSE(form.Visible);
	EXPECT_EQ(w.host.notices.back().text, "Unable to change color");
	host.Add(2, true, { 1, 1, 1 });
	// Slot 5 holds a figure that is no pet, so stepping must pass over it: 2, 7, then round to 2,
	// and back from 2 to 7.
	host.Add(5, false, { 2, 2, 2 });
	host.Add(7, true, { 3, 3, 3 });
	form.Show();
	EXPECT_EQ(form.PetIndex, 2);
	form.NextPet();
	EXPECT_EQ(form.PetIndex, 7);
	EXPECT_EQ(form.Value[1], 3);
	form.NextPet();
	EXPECT_EQ(form.PetIndex, 2);
	form.PrevPet();
	EXPECT_EQ(form.PetIndex, 7);
	form.ConfirmDye();
	EXPECT_EQ(sent.back()[4], 7);
	// A pet's dye goes out as 23/150, the player's as 23/38.
	EXPECT_EQ(w.host.sent.back(), (SentMessage { 23, 150, 0 }));
}

// A pet's copy has no map position: the left preview is drawn as a window figure, the right
// one where it stands on the window.
TEST_F(DyeTest, APetsPreviewsAreDrawnOnTheWindow)
{
	test::NeutralActorWorld world;
	SetActorWorld(&world);
	host.Add(2, true, { 1, 1, 1 });
	form.PetMode = true;
	form.Show();
	ASSERT_TRUE(form.Visible);
	form.Draw();
	// The world is a local of this test, so the global pointer is cleared once drawing is done.
	SetActorWorld(nullptr);
	// Exactly one entry is expected: the right preview must not go through DrawWindowFigure, and
	// its place shows in MapX and MapY instead.
	ASSERT_EQ(host.drawn, (std::vector<FakeDyeHost::Drawn> { { form.PreviewLeft.get(), form.Left + 69, form.Top + 120 } }));
	EXPECT_EQ(form.PreviewRight->MapX, form.Left + 185);
	EXPECT_EQ(form.PreviewRight->MapY, form.Top + 140);
}

TEST_F(DyeTest, PreviewsFollowThePlayersBodyType)
{
	// The fake host reports body type 3, and both previews must take it over.
	form.FollowBodyType();
	EXPECT_EQ(form.PreviewLeft->BodyType, 3);
	EXPECT_EQ(form.PreviewRight->BodyType, 3);
}

} // namespace
} // namespace orvel
