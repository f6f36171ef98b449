// The pet cage's checks: their order, the items worn and equipped, and the cut notices.
#include "features/party/CageCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace orvel {
namespace {

// A partner that passes every check.
CagePartnerFacts Cageable()
{
	// Cases start from this partner and spoil one or two facts, so the notice they get comes from
	// those facts alone.
	CagePartnerFacts p;
	p.npcByte89 = 1;
	p.id = 10005;
	p.potential = 2;
	p.lives = 3;
	return p;
}

CageItemFacts Item(std::uint16_t id, std::string name)
{
	// Only the id and name are filled in. An item left like this is not held back, so a case must
	// set the flag it wants to test.
	CageItemFacts i;
	i.itemId = id;
	i.name = std::move(name);
	return i;
}

TEST(CageCheckTest, FirstFailingCheckIsTold)
{
	struct Case {
		const char *what;
		std::function<void(CagePartnerFacts &)> set;
		std::string notice;
	};
	// Rows that spoil two facts fix the order of the checks: being out comes before being ridden,
	// the special id before the cage, and the cage before missing lives. An empty notice means the
	// partner passes. Potential 0 with a second value of 5 passes, so either value is enough.
	const Case cases[] = {
		{ "passes", [](CagePartnerFacts &) {}, "" },
		{ "out and ridden", [](CagePartnerFacts &p) { p.isActivePartner = p.isRidden = true; }, "Item cant be used by partner" },
		{ "ridden", [](CagePartnerFacts &p) { p.isRidden = true; }, "Cant use when partner riding" },
		{ "byte 89 clear", [](CagePartnerFacts &p) { p.npcByte89 = 0; }, "Cant be applied" },
		{ "byte 105 set", [](CagePartnerFacts &p) { p.npcByte105 = 1; }, "Cant be applied" },
		{ "blocked", [](CagePartnerFacts &p) { p.blockState = 1; }, "Cant be applied" },
		{ "special id and caged", [](CagePartnerFacts &p) { p.id = 17615, p.caged = true; }, "Partner cant use this" },
		{ "no potential", [](CagePartnerFacts &p) { p.potential = 0; }, "Partner doesnt have potential" },
		{ "second value only", [](CagePartnerFacts &p) { p.potential = 0, p.potentialValue = 5; }, "" },
		{ "caged and lifeless", [](CagePartnerFacts &p) { p.caged = true, p.lives = 0; }, "Pet in cage" },
		{ "lifeless", [](CagePartnerFacts &p) { p.lives = 0; }, "No Life, cant use Cage" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		// Each case gets a new partner, so nothing set by one row reaches the next.
		CagePartnerFacts p = Cageable();
		c.set(p);
		EXPECT_EQ(CageRefusal(p), c.notice);
	}
}

TEST(CageCheckTest, ItemsThatStayWithTheOwner)
{
	struct Case {
		const char *what;
		std::function<void(CagePartnerFacts &)> set;
		std::string notice;
	};
	const std::string stays = "For non-tradeable items, can't use";
	// A second item id holds an item back only when it differs from the item's own: 1003 with 1004
	// is refused, 1003 with 1003 passes.
	const Case cases[] = {
		{ "tradeable worn item", [](CagePartnerFacts &p) { p.worn[3] = Item(1002, "Coat"); }, "" },
		{ "untradeable worn", [](CagePartnerFacts &p) { p.worn[2] = Item(1002, "Coat"), p.worn[2].untradeable = true; },
		    "Inventory[ Coat ]" + stays },
		{ "bound", [](CagePartnerFacts &p) { p.equipped[7] = Item(1001, "Sword"), p.equipped[7].bound = 1; },
		    "Inventory[ Sword ]" + stays },
		{ "another look", [](CagePartnerFacts &p) { p.worn[1] = Item(1003, "Hat"), p.worn[1].secondItemId = 1004; },
		    "Inventory[ Hat ]" + stays },
		{ "its own look", [](CagePartnerFacts &p) { p.worn[1] = Item(1003, "Hat"), p.worn[1].secondItemId = 1003; }, "" },
		{ "full tactics bag", [](CagePartnerFacts &p) {
			 // The bag is refused through its own two fields, with neither bound nor untradeable
			 // set, and its notice ends in a different text from the shared one.
			 p.equipped[9] = Item(2500, "Bag");
			 p.equipped[9].tacticsBag = true;
			 p.equipped[9].tacticsBagByte = 1;
		 }, "Inventory[ Bag ]Item is non-tradeable" },
		// Slots 0 and 12 of the equipment and 0 of the worn table are never tested.
		{ "slot 12", [](CagePartnerFacts &p) { p.equipped[12] = Item(1001, "Sword"), p.equipped[12].bound = 1; }, "" },
		{ "worn slot 0", [](CagePartnerFacts &p) { p.worn[0] = Item(1001, "Sword"), p.worn[0].bound = 1; }, "" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		CagePartnerFacts p = Cageable();
		c.set(p);
		EXPECT_EQ(CageRefusal(p), c.notice);
	}
}

TEST(CageCheckTest, LongNamesCutTheNotice)
{
	// The full text has 11 characters before the name, 13 in it, 2 for the closing bracket and 34
	// after, 60 in all. Cut at 58, the notice ends in "can't u". A name of 11 characters would fit
	// exactly.
	CagePartnerFacts p = Cageable();
	p.worn[1] = Item(1002, std::string(13, 'N'));
	p.worn[1].untradeable = true;
	const std::string full = "Inventory[ " + std::string(13, 'N') + " ]For non-tradeable items, can't use";
	EXPECT_EQ(CageRefusal(p), full.substr(0, 58));
	EXPECT_EQ(full.size() - 58, 2u); // two characters short
}

} // namespace
} // namespace orvel
