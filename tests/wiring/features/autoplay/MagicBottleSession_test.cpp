// The magic bottles window in the running client: pouring reads the character the status
// window shows and the player's store, and the server receives the window's own fields; the
// module window's team bottle pours through the same fields.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/Kestu_Player.h"
#include "features/autoplay/MagicBottleForm.h"
#include "features/battleorg/SmallStatusWindows.h"
#include "items/Kestu_ThingLists.h"
#include "shell/ItemShell.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "support/ByteString.h"
#include "wiring/SignedInSessionTest.h"

namespace orvel {
namespace {

class MagicBottleSessionTest : public test::SignedInSessionTest {
protected:
	// The pours (94/2) the server has received, once `count` of them arrived.
	std::vector<std::string> Pours(std::size_t count)
	{
		std::vector<std::string> got;
		test::PumpUntil([this] { headless.RunFrames(1); }, [&] {
			got.clear();
			for (const std::string &body : server.Bodies())
				if (body.size() >= 2 && body[0] == 94 && body[1] == 2) got.push_back(test::ToHex(body));
			return got.size() >= count;
		});
		return got;
	}
};

// A full character, an empty store and a shown partner who is not there pour nothing; the
// others pour into the player with the window's bottle kind.
TEST_F(MagicBottleSessionTest, PouringNeedsAMissingAmountAndAStore)
{
	SignIn();
	if (HasFatalFailure()) return;
	ASSERT_TRUE(MagicBottleForm != nullptr && Jarvo_EquipForm2 != nullptr && Player != nullptr);
	Player->MaxHp = 500;
	Player->MaxSp = 300;
	Player->HpBottle = 1000;
	Player->SpBottle = 0;
	struct Case {
		const char *name;
		std::uint8_t kind, shownPartner;
		std::int32_t hp;
		std::uint16_t sp;
		std::int32_t spStore;
	};
	const Case cases[] = {
		{ "HP full", 1, 0, 500, 300, 0 },
		{ "HP missing", 1, 0, 200, 300, 0 },
		{ "SP missing, no SP store", 2, 0, 500, 100, 0 },
		{ "a shown partner who is absent", 1, 3, 200, 300, 0 },
		{ "SP missing with a store", 2, 0, 500, 100, 40 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		Jarvo_EquipForm2->PartnerNo = c.shownPartner;
		Player->Hp = c.hp;
		Player->Sp = c.sp;
		Player->SpBottle = c.spStore;
		MagicBottleForm->BottleKind = c.kind;
		MagicBottleForm->UseBottle();
		headless.RunFrames(2);
	}
	EXPECT_EQ(Pours(2), (std::vector<std::string> { "5E 02 00 01", "5E 02 00 02" }));
	Jarvo_EquipForm2->PartnerNo = 0;
}

// The HP magic bottle item in the bag pours the store into the player, who misses HP; the
// full partner-less team then counts as restored.
TEST_F(MagicBottleSessionTest, TheTeamBottlePoursTheStoreIntoTheMemberInNeed)
{
	SignIn();
	if (HasFatalFailure()) return;
	ASSERT_TRUE(Tuskel_TestForm != nullptr && Player != nullptr);
	TThing &bottle = Items().Lists().Bag(3);
	bottle.ItemId = 34284;
	bottle.Count = 1;
	Player->MaxHp = 500;
	Player->Hp = 450;
	Player->HpBottle = 1000;
	Tuskel_TestForm->UseTeamHpBottle();
	EXPECT_EQ(Pours(1), (std::vector<std::string> { "5E 02 00 01" }));
	EXPECT_TRUE(test::NoticeQueued("Team's HP restored"));
	bottle = TThing {};
}

} // namespace
} // namespace orvel
