// The puppet box: the store request against the box's limit, the server's count, and the
// exchange of an item for carried gold.
#include <gtest/gtest.h>

#include "StoreTestSupport.h"
#include "items/windows/Niska_BtnForm.h"

namespace orvel::test {
namespace {

// StoreWorld is declared before the two forms, so it is built first and destroyed last. The
// constructor also puts the box in the global PuppetStoreForm, and each test starts with a fresh
// world, box and strip.
class PuppetTest : public ::testing::Test {
protected:
	StoreWorld w;
	std::unique_ptr<TPuppetStoreForm> box = std::make_unique<TPuppetStoreForm>();
	std::unique_ptr<TNiska_BtnForm> strip = std::make_unique<TNiska_BtnForm>();
	PuppetTest() { PuppetStoreForm = box.get(); }
};

TEST_F(PuppetTest, TheStoreButtonSendsUntilTheBoxIsFull)
{
	// One below the limit of 40000, so this store request is the last one that may go out.
	box->StoredCount = 39999;
	strip->OpenAt(1, 0, 100, 100);
	strip->ActionClick();
	EXPECT_EQ(w.Sent(), (std::vector<SentMessage> { { 23, 172, 0 } }));
	EXPECT_EQ(box->Request, Bytes({ 2 }));
	EXPECT_FALSE(strip->Visible);
	box->StoredCount = 40000;
	strip->OpenAt(1, 0, 100, 100);
	strip->ActionClick();
	// The list was not cleared after the first click, so a size still at 1 means the refused click
	// sent nothing.
	EXPECT_EQ(w.Sent().size(), 1u);
	EXPECT_EQ(w.Notices().back(), (ShownText { "Puppet box full", 1500 }));
	EXPECT_FALSE(strip->Visible) << "the action button hides the strip also after a refusal";
	box->PuppetMovedOnBox(7);
	EXPECT_EQ(w.Notices().back(), (ShownText { "Puppet box full", 2000 }));
}

TEST_F(PuppetTest, TheServersCountIsCappedAtTheBoxLimit)
{
	Body count(23, 178);
	count.U16(65535);
	box->RevCount(count.Reader());
	EXPECT_EQ(box->StoredCount, 40000);
	Body some(23, 178);
	some.U16(1234);
	// A new count replaces the old one: 40000 becomes 1234, not a sum.
	box->RevCount(some.Reader());
	EXPECT_EQ(box->StoredCount, 1234);
}

TEST_F(PuppetTest, AnExchangeMayNotTakeCarriedGoldPastItsMaximum)
{
	w.Hold(4, Exchange100, 1);
	w.Hold(5, Exchange1, 1);
	// The sum may reach 10000000 but not pass it: 9999900 + 100 is sent, 9999901 + 100 is refused,
	// while 9999901 + 1 still fits.
	struct Case {
		std::int32_t gold;
		int slot;
		bool sent;
	} cases[] { { 9999900, 4, true }, { 9999901, 4, false }, { 9999901, 5, true }, { 10000000, 5, false } };
	for (const Case &c : cases) {
		w.Sent().clear();
		w.store.player.Gold = c.gold;
		strip->OpenAt(2, c.slot, 0, 0);
		strip->ActionClick();
		EXPECT_EQ(!w.Sent().empty(), c.sent) << c.gold << " slot " << c.slot;
		if (!c.sent) {
			EXPECT_EQ(w.Notices().back(), (ShownText { "Carried gold at max", 1500 }));
		}
	}
	EXPECT_EQ(strip->Slot, 0) << "each hide clears the slot";
	strip->OpenAt(2, 4, 0, 0);
	strip->CancelClick();
	EXPECT_EQ(strip->Mode, 2) << "cancelling keeps the mode";
	EXPECT_TRUE(strip->Request.empty());
}

} // namespace
} // namespace orvel::test
