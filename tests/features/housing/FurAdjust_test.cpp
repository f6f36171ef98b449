// Taking a piece back (62/2) and turning it (62/3) from the piece menu of the own house:
// what each sends and the refusals before a send.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HousingHostFake.h"
#include "features/housing/Zello_FurAdjust.h"

namespace orvel {
namespace {

constexpr std::uint16_t kTable = 5101, kShelf = 5102;

class FurAdjustTest : public ::testing::Test, public test::OwnHouseWorld {
public:
	FurAdjustTest()
	    : OwnHouseWorld({ test::FurnitureRecord(kTable, "Table", 7001, 2, 1), test::FurnitureRecord(kShelf, "Shelf", 7003) },
	          { kTable, kShelf })
	{
		for (int slot = 1; slot <= 2; ++slot)
			u.Furniture().Record(slot).SetFloor(0);
	}
	void Select(std::uint16_t slot) { u.SelectedSlot = slot; }
	int SentCount(std::uint8_t sub) const
	{
		int n = 0;
		for (const test::Sent &s : host.sent)
			n += s.kind == 62 && s.sub == sub ? 1 : 0;
		return n;
	}
	TZello_FurAdjust adjust;
};

TEST_F(FurAdjustTest, TurningAlternatesTheDirectionAndSendsTheWholePlace)
{
	Select(1);
	const rPlacedFurnitureRec &r = u.Furniture().Record(1);
	adjust.Rotate();
	ASSERT_EQ(SentCount(3), 1);
	EXPECT_EQ(u.RecycleSlot, 1);
	EXPECT_EQ(u.MoveX, r.X());
	EXPECT_EQ(u.MoveY, r.Y());
	EXPECT_EQ(u.MoveLayer, r.Layer());
	EXPECT_EQ(u.MoveDir, 1);
	// The table changes only with the server's answer; once turned, the next turn goes back.
	u.Furniture().Record(1).SetFacing(1);
	adjust.Rotate();
	ASSERT_EQ(SentCount(3), 2);
	EXPECT_EQ(u.MoveDir, 0);
}

TEST_F(FurAdjustTest, TakingBackSendsTheSlotWhenTheBagHasRoom)
{
	Select(2);
	adjust.Gather();
	ASSERT_EQ(SentCount(2), 1);
	EXPECT_EQ(u.RecycleSlot, 2);
	EXPECT_EQ(u.Furniture().HeldIndex, 0);
	EXPECT_TRUE(host.notices.empty());
}

TEST_F(FurAdjustTest, RefusalsSendNothing)
{
	struct Case {
		const char *what;
		void (*arrange)(FurAdjustTest &);
		bool gather;
		const char *notice; // nullptr: silent
	};
	const Case cases[] = {
		{ "another's house", [](FurAdjustTest &t) { t.u.OwnerId = 78; }, true, "Can use only in own mobile house" },
		{ "another's house, turning", [](FurAdjustTest &t) { t.u.OwnerId = 78; }, false,
		    "Can use only in own mobile house" },
		{ "a full bag",
		    [](FurAdjustTest &t) {
			    for (int slot = 1; slot <= 50; ++slot)
				    t.Hold(slot, kTable, 1);
		    },
		    true, "Not enough space" },
		{ "nothing selected", [](FurAdjustTest &t) { t.Select(0); }, true, nullptr },
		{ "nothing selected, turning", [](FurAdjustTest &t) { t.Select(0); }, false, nullptr },
	};
	for (const Case &c : cases) {
		u.OwnerId = 77;
		Select(2);
		host.sent.clear();
		host.notices.clear();
		c.arrange(*this);
		if (c.gather)
			adjust.Gather();
		else
			adjust.Rotate();
		EXPECT_TRUE(host.sent.empty()) << c.what;
		if (c.notice == nullptr)
			EXPECT_TRUE(host.notices.empty()) << c.what;
		else
			EXPECT_EQ(host.notices, std::vector<std::string> { c.notice }) << c.what;
	}
}

} // namespace
} // namespace orvel
