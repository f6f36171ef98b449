// The pet emotion window: the arrows' search over the partner slots and the rows each kind of
// pet shows.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "features/social/EmotionForm.h"

namespace orvel {
namespace {

constexpr std::int32_t kPetA = 12002, kPetB = 12004, kMaid = 12052, kListA = 12053, kListA14272 = 14272;
constexpr std::int32_t kPlainNpc = 30001;

class FakePets final : public PetEmotionSource {
public:
	std::map<std::int32_t, std::int32_t> slots; // slot to NPC id
	std::map<std::int32_t, std::uint8_t> byte105;
	std::int32_t PartnerNpcId(std::int32_t slot) const override
	{
		const auto it = slots.find(slot);
		return it != slots.end() ? it->second : 0;
	}
	std::string NpcName(std::int32_t npcId) const override { return "npc" + std::to_string(npcId); }
	std::uint8_t NpcByte105(std::int32_t npcId) const override
	{
		const auto it = byte105.find(npcId);
		return it != byte105.end() ? it->second : 1;
	}
	std::int32_t PetStat(std::int32_t, std::int32_t field) const override { return 10 * field; }
	std::int32_t FixedListSkillLevel() const override { return 7; }
	std::uint8_t PartnerValueByte(std::int32_t slot) const override { return static_cast<std::uint8_t>(50 + slot); }
};

class EmotionFormTest : public ::testing::Test {
protected:
	EmotionFormTest() { SetPetEmotionSource(&pets); }
	~EmotionFormTest() override { SetPetEmotionSource(nullptr); }
	FakePets pets;
	TEmotionForm form;
};

TEST_F(EmotionFormTest, TheArrowsStepThroughThePetSlotsAndWrapAround)
{
	pets.slots = { { 2, kPetA }, { 5, kPlainNpc }, { 7, kListA } };
	form.Open(kPetA);
	EXPECT_TRUE(form.Visible);
	EXPECT_EQ(form.PetSlot, 2);
	form.PrevPet();
	EXPECT_EQ(form.PetSlot, 7) << "left from slot 2 wraps to slot 7";
	form.NextPet();
	EXPECT_EQ(form.PetSlot, 2) << "right from slot 7 wraps to slot 2";
	form.NextPet();
	EXPECT_EQ(form.PetSlot, 7) << "the plain NPC in slot 5 is passed";
	EXPECT_EQ(form.PetId, kListA);
	form.PrevPet();
	EXPECT_EQ(form.PetSlot, 2);
}

TEST_F(EmotionFormTest, ASinglePetStaysAndNoPetLeavesNone)
{
	pets.slots = { { 4, kPetB } };
	form.Open(kPetB);
	form.PrevPet();
	EXPECT_EQ(form.PetSlot, 4);
	form.NextPet();
	EXPECT_EQ(form.PetSlot, 4);
	EXPECT_EQ(form.PetId, kPetB);
	pets.slots.clear();
	form.NextPet();
	EXPECT_EQ(form.PetId, 0);
	form.Open(kPetA);
	EXPECT_EQ(form.PetSlot, 0) << "a pet in no slot";
}

TEST_F(EmotionFormTest, RowsFollowTheKindOfPet)
{
	struct Case {
		const char *what;
		std::int32_t npc;
		std::uint8_t byte105;
		std::vector<std::int32_t> rows;
	};
	const Case cases[] {
		{ "a pet shows its six values", kPetA, 1, { 10, 20, 30, 40, 50, 60 } },
		{ "a zero byte 105 leaves four rows", kPetA, 0, { 10, 20, 30, 40 } },
		{ "the fixed list shows four times the skill level and its partner's value", kListA, 1,
		    { 28, 28, 28, 28, 53 } },
		{ "NPC 14272 shows full rows", kListA14272, 1, { 100, 100, 100, 100, 53 } },
		{ "the fixed list without byte 105 keeps four rows", kListA, 0, { 28, 28, 28, 28 } },
		{ "the maid's fifth row is its partner's value", kMaid, 1, { 10, 20, 30, 40, 53, 60 } },
	};
	for (const Case &c : cases) {
		pets.byte105[c.npc] = c.byte105;
		EXPECT_EQ(EmotionRowValues(pets, c.npc, 3), c.rows) << c.what;
	}
}

} // namespace
} // namespace orvel
