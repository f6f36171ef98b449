// The mall window's character panel (what a try-on adds to the card, the model's pose, a
// stat row's text), the quantity window's OK, the egg information window's list and the
// game page's tiles.
#include "MallTestKit.h"

#include "actors/Kestu_Player.h"
#include "features/mall/EggInfoForm.h"
#include "features/mall/Morla_ShoppingCarForm.h"
#include "features/mall/Wenki_ShoppingCountForm.h"
#include "gfx/RecordedTexts.h"
#include "items/windows/Hobra_EquipImage.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel::test {
namespace {

constexpr std::uint16_t kHatA = 201, kHatB = 202, kCharm = 203, kBundle = 204;

class MallPagesTest : public MallTest {
protected:
	void SetUp() override
	{
		MallTest::SetUp();
		// Two hats for look slot 1, one adding ATK, the other DEF and max HP; a charm for the
		// same slot whose only effect (HP) the card does not count; a bundle of parts.
		UseItems({ { kHatA, "HatA", 1, 0, 3, 210, 0, 105 }, { kHatB, "HatB", 1, 0, 3, 211, 207, 103, 120 },
		    { kCharm, "Charm", 1, 0, 3, 25, 0, 150 }, { kBundle, "Bundle", 0, 0, 26 } });
		mall = std::make_unique<TMorla_ShoppingForm>();
		Morla_ShoppingForm = mall.get();
	}
	void TearDown() override
	{
		Morla_ShoppingForm = nullptr;
		mall.reset();
		MallTest::TearDown();
	}
	std::unique_ptr<TMorla_ShoppingForm> mall;
};

TEST_F(MallPagesTest, ATryOnAddsOnlyTheItemInItsSlotAndTakingItOffLeavesNothing)
{
	using Delta = std::array<std::int32_t, 7>;
	mall->TryOn(0, kCharm);
	EXPECT_EQ(mall->TryOnDelta, Delta {}) << "an effect the card does not count";
	mall->TryOn(0, kHatA);
	EXPECT_EQ(mall->TryOnDelta, (Delta { 0, 0, 5, 0, 0, 0, 0 }));
	mall->TryOn(0, kHatB);
	EXPECT_EQ(mall->TryOnDelta, (Delta { 20, 0, 0, 3, 0, 0, 0 })) << "the hat tried before gives its bonus back";
	mall->TryOn(0, kHatB);
	EXPECT_EQ(mall->TryOnDelta, Delta {}) << "the tried hat taken off";
}

TEST(MallStatText, AChangeFollowsTheStatWithItsOwnSign)
{
	EXPECT_EQ(MallStatText(40, 0), "40");
	EXPECT_EQ(MallStatText(40, 5), "40+5");
	EXPECT_EQ(MallStatText(40, -3), "40-3");
}

TEST_F(MallPagesTest, APoseOutsideTheThreeIsTheFirst)
{
	struct Case {
		std::int32_t pose;
		std::uint8_t motion;
		std::int32_t kept;
	};
	for (const Case c : { Case { 1, 16, 1 }, Case { 2, 49, 2 }, Case { 0, 11, 0 }, Case { 5, 11, 0 } }) {
		mall->SetModelPose(c.pose);
		EXPECT_EQ(mall->Model->Motion, c.motion) << c.pose;
		EXPECT_EQ(mall->Pose, c.kept) << c.pose;
	}
}

TEST_F(MallPagesTest, TheQuantityWindowsOkCapsThePiecesAndNeedsAText)
{
	TWenki_ShoppingCountForm count;
	Wenki_ShoppingCountForm = &count;
	TMorla_ShoppingCarForm cart;
	Morla_ShoppingCarForm = &cart;
	MallOffer offer;
	offer.ItemId = kHatA;
	offer.Pieces = 7;
	count.Open(offer);
	count.CountEditor->SetText("");
	count.OkClick();
	EXPECT_TRUE(count.Visible) << "an empty text does nothing";
	count.CountEditor->SetText("40");
	count.OkClick();
	EXPECT_EQ(count.Quantity, 35) << "7 x 40 pieces pass 250";
	EXPECT_FALSE(count.Visible);
	Morla_ShoppingCarForm = nullptr;
	Wenki_ShoppingCountForm = nullptr;
}

// The quantity window's name line: uses before pieces, and pieces only for stackable items
// of the points categories 2 to 4; the maximum button only for category 8.
TEST_F(MallPagesTest, TheQuantityWindowNamesUsesBeforePieces)
{
	constexpr std::uint16_t kHerb = 205, kPotion = 206, kHelm = 207;
	MallItem potion { kPotion, "Potion" };
	potion.uses = 3;
	MallItem helm { kHelm, "Helm", 1 };
	helm.uses = 2;
	UseItems({ { kHerb, "Herb" }, potion, helm });
	TWenki_ShoppingCountForm count;
	struct Case {
		std::uint16_t item;
		std::uint8_t category;
		const char *name;
	};
	const Case cases[] = {
		{ kHerb, 2, "Herb(5pcs)" },
		{ kPotion, 3, "Potion(3use)(5pcs)" },
		{ kHelm, 4, "Helm(2use)" },
		{ kPotion, 5, "Potion(3use)" },
		{ kHerb, 8, "Herb" },
	};
	std::vector<std::uint16_t> back(800 * 600);
	RecordedTexts texts(back.data());
	for (const Case &c : cases) {
		MallOffer offer;
		offer.ItemId = c.item;
		offer.Category = c.category;
		offer.Pieces = 5;
		offer.PointPrice = 10;
		offer.PricePercent = 100;
		count.Open(offer);
		count.Draw();
		EXPECT_TRUE(RecordedTexts::Drew(c.name)) << c.name;
		EXPECT_EQ(static_cast<bool>(count.MaxButton->Visible), c.category == 8) << c.name;
	}
}

// 75/10 after its kind byte: the count, then item, count, chance and mark per entry.
std::string EggContents(std::size_t n, std::uint16_t chance = 125)
{
	std::string b { 10, static_cast<char>(n) };
	for (std::size_t e = 0; e < n; ++e) {
		MallPut16(b, kHatA);
		b.push_back(static_cast<char>(e + 1));
		MallPut16(b, chance);
		b.push_back(0);
	}
	return b;
}

TEST_F(MallPagesTest, TheEggListFillsColumnsOfTenAndShowsOnlyUpToFifty)
{
	TEggInfoForm egg;
	mall->PendingItemId = kBundle;
	egg.ReceiveEggContents(EggContents(11));
	EXPECT_TRUE(egg.Visible);
	EXPECT_EQ(egg.FormWidth, 423);
	EXPECT_EQ(egg.EntryIcons[11]->Left, 213) << "the 11th entry heads the second column";
	EXPECT_EQ(egg.EntryIcons[11]->Top, 57);
	EXPECT_EQ(egg.EntryChances[1], 125);
	egg.ReceiveEggContents(EggContents(0));
	EXPECT_EQ(egg.EntryCount, 11) << "an empty list leaves the window as it was";
	EXPECT_TRUE(egg.Visible);
	egg.Hide();
	egg.ReceiveEggContents(EggContents(60));
	EXPECT_TRUE(egg.EntryIcons[50]->Visible);
	EXPECT_EQ(egg.EntryCount, 60);
	EXPECT_FALSE(egg.Visible) << "more than 50 entries are not shown";
}

// A body cut short of its count shows the entries it holds whole, sized by them; one with no
// whole entry changes nothing.
TEST_F(MallPagesTest, ACutEggListShowsTheEntriesItHolds)
{
	struct Case {
		std::size_t declared, whole, tail; // tail: bytes of a cut entry after the whole ones
		bool shown;
		std::int32_t width;
	};
	const Case cases[] = {
		{ 60, 3, 4, true, 293 }, // more than fifty declared, three sent
		{ 12, 11, 0, true, 423 },
		{ 5, 0, 5, false, 0 },
	};
	for (const Case &c : cases) {
		TEggInfoForm egg;
		std::string body = EggContents(c.whole);
		body[1] = static_cast<char>(c.declared);
		body.append(c.tail, '\x01');
		egg.ReceiveEggContents(body);
		EXPECT_EQ(static_cast<bool>(egg.Visible), c.shown) << c.declared;
		if (!c.shown) {
			EXPECT_EQ(egg.ListState, 0) << c.declared;
			continue;
		}
		EXPECT_EQ(egg.EntryCount, c.whole) << c.declared;
		EXPECT_EQ(egg.FormWidth, c.width) << c.declared;
		EXPECT_TRUE(egg.EntryIcons[c.whole]->Visible) << c.declared;
		EXPECT_FALSE(egg.EntryIcons[c.whole + 1]->Visible) << c.declared;
	}
}

// Each entry's label and chance: a bare name for one piece, the name, "X" and the count for
// more; chances in tenths of a percent.
TEST_F(MallPagesTest, AnEggEntryShowsItsCountAndItsChanceInTenths)
{
	struct Entry {
		std::uint8_t count;
		std::uint16_t chance;
		const char *label, *shown;
	};
	const Entry entries[] = { { 1, 125, "HatA", "12.5%" }, { 5, 7, "HatAX5", "0.7%" }, { 2, 1000, "HatAX2", "100.0%" } };
	std::string body { 10, static_cast<char>(std::size(entries)) };
	for (const Entry &e : entries) {
		MallPut16(body, kHatA);
		body.push_back(static_cast<char>(e.count));
		MallPut16(body, e.chance);
		body.push_back(0);
	}
	TEggInfoForm egg;
	egg.ReceiveEggContents(body);
	ASSERT_TRUE(egg.Visible);
	std::vector<std::uint16_t> back(800 * 600);
	RecordedTexts texts(back.data());
	egg.Draw();
	const std::vector<DrawnText> drawn = TakeDrawnTexts();
	const auto drew = [&drawn](std::string_view text, std::int32_t x, std::int32_t y) {
		return std::any_of(drawn.begin(), drawn.end(),
		    [&](const DrawnText &t) { return t.Text == text && t.X == x && t.Y == y; });
	};
	for (std::int32_t r = 0; r < 3; ++r) {
		const Entry &e = entries[static_cast<std::size_t>(r)];
		EXPECT_TRUE(drew(e.label, egg.Left + 45, egg.Top + 59 + 36 * r)) << e.label;
		EXPECT_TRUE(drew(e.shown, egg.Left + 45, egg.Top + 75 + 36 * r)) << e.shown;
	}
	// The title names the asked item; a bundle's says "items it contains" (Big5) instead.
	const std::pair<std::uint16_t, std::string> titles[] = { { kHatA, "HatA  contains" },
		{ kBundle, "Bundle  \xA5\x5D\xA7\x74\xAA\xBA\xAA\xAB\xAB\x7E" } };
	for (const auto &[asked, title] : titles) {
		mall->PendingItemId = asked;
		egg.ReceiveEggContents(body);
		EXPECT_EQ(egg.EggTitle, title) << asked;
	}
}

TEST_F(MallPagesTest, AGameTileIsHitWithThePointer18PixelsHigherAndAReleaseAsksForItsGame)
{
	struct Case {
		const char *what;
		std::int32_t x, y;
		std::uint8_t tile;
	};
	const Case cases[] {
		{ "tile 9's middle", 200, 150, 9 },
		{ "10 pixels below tile 9's top edge", 200, 100, 0 },
		{ "the gap between tiles 9 and 6", 333, 150, 0 },
		{ "tile 11, the last", 100, 400, 11 },
	};
	for (const Case &c : cases)
		EXPECT_EQ(mall->GameTileAt(c.x, c.y), c.tile) << c.what;
	mall->GameTileClick();
	EXPECT_EQ(host.sent, (std::vector<MallSent> { { "75/4", std::string { 75, 4, 37 } } })) << "tile 11 asks for game 37";
	host.sent.clear();
	mall->GameTileAt(200, 100);
	mall->GameTileClick();
	EXPECT_TRUE(host.sent.empty()) << "no tile under the pointer";
	mall->GameTileAt(200, 150);
	host.locked = true;
	mall->GameTileClick();
	EXPECT_TRUE(host.sent.empty()) << "the trade lock refuses";
}

TEST_F(MallPagesTest, EachGameTileAsksForItsOwnGame)
{
	// tile: a point inside it (the pointer 18 pixels higher is tested) and its game.
	struct Case {
		std::int32_t x, y;
		std::uint8_t tile, game;
	};
	const Case cases[] { { 400, 220, 1, 30 }, { 150, 220, 3, 8 }, { 400, 310, 4, 16 }, { 400, 130, 6, 6 },
		{ 150, 130, 9, 10 }, { 150, 310, 10, 20 }, { 150, 400, 11, 37 } };
	for (const Case &c : cases) {
		host.sent.clear();
		ASSERT_EQ(mall->GameTileAt(c.x, c.y), c.tile);
		mall->GameTileClick();
		EXPECT_EQ(host.sent, (std::vector<MallSent> { { "75/4", std::string { 75, 4, static_cast<char>(c.game) } } }))
		    << "tile " << int(c.tile);
	}
}

TEST_F(MallPagesTest, InBattleNoTileIsHoveredNorAsked)
{
	mall->GameTileAt(150, 130);
	host.battle = true;
	EXPECT_EQ(mall->GameTileAt(400, 220), 0) << "the pointer test is off in battle";
	EXPECT_EQ(mall->HoverTile, 9) << "the tile hovered before the battle stays";
	mall->GameTileClick();
	EXPECT_TRUE(host.sent.empty());
}

TEST_F(MallPagesTest, OnlyFlagOneOpensTheGamePage)
{
	for (const auto &[flag, open] : { std::pair { 1, 1 }, std::pair { 2, 0 }, std::pair { 0, 0 } }) {
		mall->ReceiveGameOpen(std::string { 7, static_cast<char>(flag) });
		EXPECT_EQ(mall->GameOpen, open) << flag;
	}
}

} // namespace
} // namespace orvel::test
