// The pet emotion window: the arrows' search over the partner slots and the rows each kind of
// pet shows.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "features/social/EmotionForm.h"
#include "gfx/RecordedTexts.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {
namespace {

// Checks the pet window against a fake source of partner slots, names and stats: where the arrows
// land, which values each kind of pet shows and where the texts are drawn. The form asks whatever
// source SetPetEmotionSource was given, so a test shapes its pets by filling the fake's maps, even
// while the form is open. The fake's numbers tell their origin: a stat is ten times its field, the
// skill level is 7 and a partner value is 50 plus the slot.
constexpr std::int32_t kPetA = 12002, kPetB = 12004, kMaid = 12052, kListA = 12053, kListA14272 = 14272;
constexpr std::int32_t kPlainNpc = 30001;

class FakePets final : public PetEmotionSource {
public:
	std::map<std::int32_t, std::int32_t> slots; // slot to NPC id
	std::map<std::int32_t, std::uint8_t> byte105;
	std::int32_t PartnerNpcId(std::int32_t slot) const override
	{
		const auto it = slots.find(slot);
		// An empty slot answers 0, which stands for no NPC.
		return it != slots.end() ? it->second : 0;
	}
	std::string NpcName(std::int32_t npcId) const override { return "npc" + std::to_string(npcId); }
	std::uint8_t NpcByte105(std::int32_t npcId) const override
	{
		const auto it = byte105.find(npcId);
		// A pet without an entry gets 1 and so shows its full rows; a test has to store 0 to
		// shorten them.
		return it != byte105.end() ? it->second : 1;
	}
	std::int32_t PetStat(std::int32_t, std::int32_t field) const override { return 10 * field; }
	std::int32_t FixedListSkillLevel() const override { return 7; }
	std::uint8_t PartnerValueByte(std::int32_t slot) const override { return static_cast<std::uint8_t>(50 + slot); }
};

class EmotionFormTest : public ::testing::Test {
protected:
	// The body runs after pets and form are built, so the form's own constructor can't yet use
	// this source.
	EmotionFormTest() { SetPetEmotionSource(&pets); }
	// Unset before pets is destroyed, so the global never points at a dead object.
	~EmotionFormTest() override { SetPetEmotionSource(nullptr); }
	FakePets pets;
	TEmotionForm form;
};

TEST_F(EmotionFormTest, NoButtonTakesTheKeyboardAndTheWindowKeepsTheFocus)
{
	ASSERT_EQ(form.Children.size(), 4u);
	for (TJarvo_GrBasic *child : form.Children) {
		auto *b = dynamic_cast<TJarvo_FixedButton *>(child);
		ASSERT_NE(b, nullptr);
		EXPECT_FALSE(b->FocusCandidate) << b->PicName;
	}
	// With no button as a candidate, the form itself is left holding the focus.
	EXPECT_EQ(form.GetFocusChild(), &form);
}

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
	// The search goes round all the slots and comes back to slot 4, so a lone pet is its own
	// neighbour.
	form.PrevPet();
	EXPECT_EQ(form.PetSlot, 4);
	form.NextPet();
	EXPECT_EQ(form.PetSlot, 4);
	EXPECT_EQ(form.PetId, kPetB);
	pets.slots.clear();
	// The slots were emptied with the window open. The arrow asks the source anew, finds no pet
	// and drops the old one.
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
	// A byte 105 of zero cuts rows from the end: two of a pet's six, one of the fixed list's five.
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
		// The partner slot is 3 in every case, which makes the partner's value 50 + 3 = 53. The
		// fixed list's 28 is 4 times the level 7, while NPC 14272 shows 100 whatever the level.
		EXPECT_EQ(EmotionRowValues(pets, c.npc, 3), c.rows) << c.what;
	}
}

// The name is centred over its 87-pixel field (a long one starting left of it) and each row's
// value stands at the row's right, two pixels above it; rows left out are the last ones.
TEST_F(EmotionFormTest, TheNameAndTheValuesStandInTheirPlaces)
{
	// One full frame of 16-bit pixels for the recorder to draw on; it is declared first so that it
	// outlives texts.
	std::vector<std::uint16_t> back(static_cast<std::size_t>(uitest::FrameW) * uitest::FrameH);
	test::RecordedTexts texts(back.data());
	pets.slots = { { 2, kPetA } };
	form.Open(kPetA);
	const auto drawn = [&] {
		form.Draw();
		// Positions are taken relative to the form, so the expected numbers don't depend on where
		// the window stands.
		std::vector<std::string> out;
		for (const DrawnText &t : TakeDrawnTexts())
			out.push_back(std::to_string(t.X - form.Left) + "," + std::to_string(t.Y - form.Top) + " " + t.Text);
		return out;
	};
	EXPECT_EQ(form.Left, 289);
	EXPECT_EQ(form.Top, 184);
	// Eight characters of 8 pixels make 64, and (87 - 64) / 2 gives 11, so the name starts at 74 +
	// 11 = 85. The rows are 18 pixels apart, with a wider step of 30 before the fifth.
	EXPECT_EQ(drawn(), (std::vector<std::string> { "85,52 npc12002", "185,75 10", "185,93 20", "185,111 30",
	                       "185,129 40", "185,159 50", "185,177 60" }));
	pets.byte105[kPetA] = 0;
	// The form was not reopened, so byte 105 is asked for again at each Draw.
	EXPECT_EQ(drawn(), (std::vector<std::string> { "85,52 npc12002", "185,75 10", "185,93 20", "185,111 30",
	                       "185,129 40" }));
	// Twelve characters start left of the field: 87 - 96 halved toward zero is -4, not -5.
	form.PetId = 123456789;
	EXPECT_EQ(drawn().front(), "70,52 npc123456789");
}

} // namespace
} // namespace orvel
