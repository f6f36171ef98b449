// Offering a map NPC as a partner: the refusals in their order and the question shown.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ActorsTestKit.h"
#include "actors/Kestu_Player.h"
#include "actors/NpcPartnerOffer.h"

namespace orvel::test {
namespace {

// Keeps what OfferNpcAsPartner would show, as the slot number, a blank and the question. The test
// runs a table of results and party sizes through that function and checks the returned bool
// together with the kept lines, so a refusal must also leave the window untouched.
struct RecordingOfferWindow : NpcPartnerOfferWindow {
	void ShowOffer(std::int32_t slot, std::string question) override
	{
		shown.push_back(std::to_string(slot) + " " + question);
	}
	std::vector<std::string> shown;
};

TEST_F(ActorsTest, AMapNpcIsOfferedAsAPartnerOnlyWhenTheResultAndThePartyAllowIt)
{
	TMapNpc &npc = MapNpc.Make(7);
	npc.Id = 15001;
	npc.Name = "Ayla";
	struct Case {
		const char *what;
		EventNpcOffer result;
		std::uint8_t partners; // partners 1..n, the last with the NPC's id when `already`
		bool already;
		bool offered;
	} cases[] = {
		{ "offered", { true, 3, 7 }, 2, false, true },
		{ "not enabled", { false, 3, 7 }, 0, false, false },
		{ "not a map NPC", { true, 2, 7 }, 0, false, false },
		{ "an empty slot", { true, 3, 8 }, 0, false, false },
		{ "slot 0", { true, 3, 0 }, 0, false, false },
		{ "a slot past the table", { true, 3, 101 }, 0, false, false },
		{ "ten partners", { true, 3, 7 }, 10, false, false },
		{ "already a partner", { true, 3, 7 }, 3, true, false },
		{ "nine partners", { true, 3, 7 }, 9, false, true },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		player->PartnerCount = c.partners;
		// With already set, the last counted partner gets the NPC's id: 3 partners hold 201, 202
		// and 15001.
		for (std::size_t s = 1; s <= 10; ++s)
			player->PartnerSlot[s]->Id = s == c.partners && c.already ? 15001 : 200 + static_cast<std::uint32_t>(s);
		RecordingOfferWindow window;
		EXPECT_EQ(OfferNpcAsPartner(c.result, *player, MapNpc, window), c.offered);
		// Must end the test on a wrong count, since shown[0] below needs an entry.
		ASSERT_EQ(window.shown.size(), c.offered ? 1u : 0u);
		if (c.offered) {
			// The literal is split before the name because the hex escape would otherwise take the
			// A as another digit.
			EXPECT_EQ(window.shown[0],
			    "7 \xAC\x4F\xA7\x5F\xC5\xFD"
			    "Ayla\xA5\x5B\xA4\x4A?");
		}
	}
}

} // namespace
} // namespace orvel::test
