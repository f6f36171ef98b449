// The time part of a vending row's description, with the start dates a server may send.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "HousingHostFake.h"
#include "features/housing/FurnitureGoodsText.h"

namespace orvel {
namespace {

// Checks the time text GoodsDescription gives a 48-hour item for ordinary start dates and for ones
// no calendar holds; the latter must read as ended.
TEST(FurnitureGoodsText, ATimeLimitStartedOutsideTheCalendarHasEnded)
{
	rItemRec charm = test::TestRecord(2005, "Charm", 1);
	charm.TimeLimit = 48;
	const test::ItemTableFile table({ charm });
	const double now = 46000.0;
	struct Case {
		double start;
		const char *time;
	};
	// Starts count in days: 1.5 days ago has used 36 of 48 hours, leaving 12, and 3 days ago is 72
	// hours, past the limit.
	const Case cases[] = {
		{ now, "(Time:2Day )" },
		{ now - 1.5, "(Time:12hr)" },
		{ now - 3, "(Time:Broken)" },
		{ 1e300, "(Time:Broken)" },
		{ -1e300, "(Time:Broken)" },
		{ std::numeric_limits<double>::infinity(), "(Time:Broken)" },
		{ std::numeric_limits<double>::quiet_NaN(), "(Time:Broken)" },
	};
	for (const Case &c : cases) {
		GoodsItemData goods;
		goods.ItemNo = 2005;
		goods.LimitStart = c.start;
		EXPECT_NE(GoodsDescription(*table.Items(), goods, now).find(c.time), std::string::npos) << c.start;
	}
}

} // namespace
} // namespace orvel
