// The mall's rules: the rounded unit price, the quantity window's clamps in their order, the
// bonus figures and their "---" cases, the item text, the byte-counted cut and the upgrade
// families of points forging.
#include "MallTestKit.h"

#include "features/mall/Hobra_BeeMenu.h"

namespace orvel::test {
namespace {

TEST(MallUnitPrice, RoundsHalvesUp)
{
	const struct {
		std::int32_t price, percent, unit;
	} cases[] = { { 200, 55, 110 }, { 3, 50, 2 }, { 5, 10, 1 }, { 4, 10, 0 }, { 9999, 100, 9999 }, { 50, 80, 40 } };
	for (const auto &c : cases)
		EXPECT_EQ(MallUnitPrice(c.price, c.percent), c.unit) << c.price << " at " << c.percent << "%";
}

TEST(MallQuantityClamp, AppliesTheLimitsInOrder)
{
	struct Case {
		const char *what;
		std::int32_t typed;
		std::uint8_t badge;
		std::int32_t stock, pieces;
		std::uint8_t category;
		std::int32_t limit, quantity;
		const char *notice;
	};
	const Case cases[] = {
		{ "60 single pieces become 50 quietly", 60, 0, 0, 1, 1, 10, 50, "" },
		{ "40 of 7 pieces pass 250", 40, 0, 0, 7, 1, 10, 35, "Total items limit is 250" },
		{ "60 of 7 pieces become 50 first", 60, 0, 0, 7, 1, 10, 50, "" },
		{ "50 of 7 pieces then pass 250", 50, 0, 0, 7, 1, 10, 35, "Total items limit is 250" },
		{ "a limited offer has 3 left", 5, 4, 3, 1, 1, 10, 3, "Number of items left3pcs!" },
		{ "the server limits a one-point offer", 4, 0, 0, 1, 8, 2, 2, "Can buy medinine2pcs" },
		{ "nothing to clamp", 3, 0, 0, 1, 1, 10, 3, "" },
	};
	for (const Case &c : cases) {
		const MallClamp r = ClampMallQuantity(c.typed, c.badge, c.stock, c.pieces, c.category, c.limit);
		EXPECT_EQ(r.quantity, c.quantity) << c.what;
		EXPECT_EQ(r.notice, c.notice) << c.what;
	}
}

TEST(MallRewardFigures, GiveTheBonusAndThePointsToTheNextStep)
{
	struct Case {
		std::int32_t unit, quantity, pieces, bonus, missing; // missing -1: "---"
	};
	const Case cases[] = {
		{ 50, 5, 1, 6, 50 }, // total 250
		{ 1, 5, 1, 0, -1 }, // 50 single pieces would not reach 100
		{ 10, 25, 2, 6, 50 },
		{ 10, 125, 2, 36, -1 }, // the largest amount of 2 pieces
		{ 30, 50, 1, 45, -1 }, // the largest amount of single pieces
		{ 100, 3, 1, 9, 100 },
		{ 0, 5, 0, 0, 100 }, // no pieces: no rule gives "---"
	};
	for (const Case &c : cases) {
		const MallReward r = MallRewardFigures(c.unit, c.quantity, c.pieces);
		EXPECT_EQ(r.bonus, c.bonus) << c.unit << " x " << c.quantity;
		EXPECT_EQ(r.missing.value_or(-1), c.missing) << c.unit << " x " << c.quantity << " of " << c.pieces;
	}
}

class MallTextTest : public MallTest {};

TEST_F(MallTextTest, TheItemTextSumsEffectsAndNotes)
{
	UseItems({
	    { 201, "Blade", 3, 0, 3, 210, 211, 105, 97 },
	    { 202, "Plain", 3, 0, 3, 210, 73, 100, 150 },
	    { 203, "Odd", 3, 0, 3, 210, 999, 105, 110 },
	    { 204, "Book", 3, 113, 3, 36, 0, 150, 100 },
	    { 205, "Vest", 3, 119, 3, 100, 0, 120, 100 },
	    MallItem { 206, "Claw", 3, 137, 3, 210, 0, 105, 100, 3 },
	    MallItem { 207, "Tonic", 0, 154, 3, 25, 0, 150, 100, 0, 0, 0, 0, 1000, 0, "Heals at once." },
	    MallItem { 208, "Bound", 3, 0, 3, 210, 0, 105, 100, 0, 0, 0, 2 },
	    MallItem { 34203, "Life", 0, 0, 3, 0, 0, 100, 100, 0, 0, 0, 0, 1000, 0, "Plain life." },
	    MallItem { 209, "Box", 0, 0, 17, 0, 0, 100, 100, 0, 0, 0, 0, 1000, 201 },
	});
	const struct {
		std::uint16_t item;
		MallTextUse use;
		const char *text;
	} cases[] = {
		{ 201, MallTextUse::Page, "ATK+5, DEF-3" },
		{ 202, MallTextUse::Page, "ATK" },
		{ 203, MallTextUse::Page, "ATK+5+10" },
		{ 204, MallTextUse::Page, "EXP+50%" },
		{ 205, MallTextUse::Page, "Bulletproof+20%" },
		{ 207, MallTextUse::Page, "Heals at once." },
		{ 208, MallTextUse::Page, "(Can't be traded)ATK+5" },
		{ 208, MallTextUse::Cart, "ATK+5" },
		{ 34203, MallTextUse::Page, "Makes partner's life +1" },
		{ 34203, MallTextUse::Cart, "Plain life." },
		{ 209, MallTextUse::Page, "ATK+5, DEF-3" }, // a package shows what it holds
	};
	for (const auto &c : cases)
		EXPECT_EQ(BuildMallItemText(*FItem, c.item, c.use), c.text) << c.item;
	// A note starts at the next multiple of the note width: 18, or 22 in the cart.
	EXPECT_EQ(BuildMallItemText(*FItem, 206, MallTextUse::Page), "ATK+5, " + std::string(11, ' ') + "with16%Crit Strike");
	EXPECT_EQ(BuildMallItemText(*FItem, 206, MallTextUse::Cart), "ATK+5, " + std::string(15, ' ') + "with16%Crit Strike");
}

TEST(UpgradeFamilies, TheFirstRowHoldingTheItemDecides)
{
	const struct {
		std::uint16_t look, item;
		int row, column;
		std::uint16_t next;
	} cases[] = {
		{ 19891, 14076, 4, 1, 14079 }, // row 5, +0
		{ 19891, 14080, 5, 2, 14082 }, // row 6, +1: the shared look word picks the row by id
		{ 19891, 14123, 5, 7, 0 }, // the family's last level
		{ 19651, 18069, 6, 5, 0 }, // row 7 ends at +4
		{ 19892, 14080, -1, 0, 0 }, // another look word
	};
	for (const auto &c : cases) {
		const UpgradeFamilyPlace p = FindUpgradeFamily(c.look, c.item);
		EXPECT_EQ(p.row, c.row) << c.item;
		EXPECT_EQ(p.column, c.column) << c.item;
		EXPECT_EQ(NextUpgradeLevel(p), c.next) << c.item;
	}
}

TEST(BeeMenu, APointsCardNamesItsDaysOrElseItsPoints)
{
	EXPECT_EQ(BeeCardQuestion(500, 30, 500),
	    "Sure to use?500GoldBuyPoints card30Day , and deposit value to your account! Press OK or Cancel.");
	EXPECT_EQ(BeeCardQuestion(200, 0, 300),
	    "Sure to use?200GoldBuyPoints card300pts, and deposit value to your account! Press OK or Cancel.");
	EXPECT_EQ(BeeCardQuestion(100, 0, 0), "Sure to use?100GoldBuy, and deposit value to your account! Press OK or Cancel.");
}

} // namespace
} // namespace orvel::test
