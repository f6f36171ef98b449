// The field's walks over the slots that have a fighter active or commanded and over the
// structures present: kept between frames, they must give what reading every object gives.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "FakeFieldHost.h"
#include "battle/TFightField.h"
#include "platform/Clock.h"

namespace orvel {
namespace {

using test::FakeFieldHost;

class FieldSlotWalkTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		platform::SetClock(&clock);
		field = std::make_unique<TFightField>(host, 0, false, false, 0);
	}
	void TearDown() override
	{
		field.reset();
		platform::SetClock(nullptr);
	}

	using Next = std::int32_t (TFightField::*)(std::int32_t) const;
	std::vector<std::int32_t> Walk(Next next, std::int32_t from, std::int32_t end) const
	{
		std::vector<std::int32_t> out;
		for (std::int32_t s = (*field.*next)(from); s < end; s = (*field.*next)(s))
			out.push_back(s);
		return out;
	}
	// Each walk beside the objects' own flags read one by one.
	void ExpectWalksMatchReading() const
	{
		const auto reading = [&](auto flag, std::int32_t first, std::int32_t end) {
			std::vector<std::int32_t> out;
			for (std::int32_t s = first; s < end; ++s)
				if (flag(s) != 0) out.push_back(s);
			return out;
		};
		const auto fighter = [&](std::int32_t s) -> const TFightHum & { return field->Fighter(s); };
		EXPECT_EQ(Walk(&TFightField::NextActiveSlot, 0, FieldSlots),
		    reading([&](std::int32_t s) { return fighter(s).Active + 0; }, 1, FieldSlots));
		EXPECT_EQ(Walk(&TFightField::NextCommandedSlot, -1, FieldSlots),
		    reading([&](std::int32_t s) { return fighter(s).Commanded + 0; }, 0, FieldSlots));
		EXPECT_EQ(Walk(&TFightField::NextNoSelectMarkSlot, 0, FieldSlots),
		    reading([&](std::int32_t s) { return fighter(s).NoSelectMark + 0; }, 1, FieldSlots));
		EXPECT_EQ(Walk(&TFightField::NextPresentElement, 0, FieldElements),
		    reading([&](std::int32_t i) { return field->Elements[static_cast<std::size_t>(i)].Present + 0; }, 1,
		        FieldElements));
	}

	platform::FakeClock clock;
	FakeFieldHost host;
	std::unique_ptr<TFightField> field;
};

TEST_F(FieldSlotWalkTest, WalksFollowEveryChangeOfTheFlags)
{
	struct Step {
		std::string what;
		std::function<void(TFightField &)> change;
	};
	const std::vector<Step> steps = {
		{ "nothing yet", [](TFightField &) {} },
		{ "first and last slots active", [](TFightField &f) { f.Fighter(1).Active = f.Fighter(100).Active = 1; } },
		{ "slots across a word's edge", [](TFightField &f) { f.Fighter(63).Active = f.Fighter(64).Active = 1; } },
		{ "one set inactive again", [](TFightField &f) { f.Fighter(63).Active = 0; } },
		{ "the spare slot commanded, and slot 64", [](TFightField &f) { f.Fighter(0).Commanded = f.Fighter(64).Commanded = 1; } },
		{ "a cell mark held back", [](TFightField &f) { f.Fighter(64).NoSelectMark = 2; } },
		{ "a fighter removed: its slot gets a new object", [](TFightField &f) { f.RemoveFighter(64); } },
		{ "the same value written again", [](TFightField &f) { f.Fighter(1).Active = 1; } },
		{ "structures first and last", [](TFightField &f) { f.Elements[1].Present = f.Elements[200].Present = 1; } },
		{ "a structure moved over another", [](TFightField &f) { f.Elements[130] = std::move(f.Elements[200]); } },
		{ "a structure cleared", [](TFightField &f) { f.Elements[200] = FieldElement {}; } },
	};
	for (const Step &step : steps) {
		SCOPED_TRACE(step.what);
		step.change(*field);
		ExpectWalksMatchReading();
	}
}

// A frame's loop asks for the next slot after each step: what the step changed further on
// is seen in the same loop, as a loop over every slot would see it.
TEST_F(FieldSlotWalkTest, AWalkSeesWhatItsStepsChange)
{
	field->Fighter(3).Active = 1;
	field->Fighter(50).Active = 1;
	std::vector<std::int32_t> seen;
	for (std::int32_t s = field->NextActiveSlot(0); s < FieldSlots; s = field->NextActiveSlot(s)) {
		seen.push_back(s);
		if (s == 3) {
			field->Fighter(7).Active = 1;
			field->Fighter(50).Active = 0;
		}
	}
	EXPECT_EQ(seen, (std::vector<std::int32_t> { 3, 7 }));
}

} // namespace
} // namespace orvel
