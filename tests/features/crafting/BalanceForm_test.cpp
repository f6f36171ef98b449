// The transfusion window: amounts cut back to the stores, the checks before 23/169 in their
// order, the halving and the store maximum, and the reply.
#include <gtest/gtest.h>

#include <limits>

#include "CraftingTestKit.h"
#include "features/crafting/BalanceForm.h"
#include "net/BodyReader.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_Scroll.h"

namespace orvel {
namespace {

using namespace test;

// Keeps both stores as plain numbers that the form reads and writes through the host, so a test
// can set them beforehand and look at them after a reply.
class FakeBalanceHost final : public BalanceHost {
public:
	std::int32_t red = 100, blue = 40;
	std::int32_t RedStore() const override { return red; }
	std::int32_t BlueStore() const override { return blue; }
	void SetStores(std::int32_t r, std::int32_t b) override { red = r, blue = b; }
};

class BalanceTest : public ::testing::Test {
protected:
	CraftWorld w;
	FakeBalanceHost stores;
	TBalanceForm form;
	std::vector<std::string> requests;

	BalanceTest()
	{
		SetBalanceHost(&stores);
		// The request is copied at the moment of sending, so an empty list proves that a refusal
		// came before anything went out.
		w.windows.onSend = [this] { requests.push_back(form.Request); };
		w.Hold(1, RedBottle);
		w.Hold(2, BlueBottle);
		form.OpenWithTool();
	}
	// The host pointer is global and points at a member of this fixture, so it is cleared before
	// that member goes.
	~BalanceTest() override { SetBalanceHost(nullptr); }
	// Types both amounts, then runs the sync that cuts each one back to its store. Blue comes
	// first here, while SetStores takes red first.
	void Amounts(const char *blue, const char *red)
	{
		form.BlueAmountEdit->SetText(blue);
		form.RedAmountEdit->SetText(red);
		form.SyncAmounts();
	}
};

TEST_F(BalanceTest, AmountsFollowTheStoresAndShowHalf)
{
	// Empty text becomes 0, and 500 is cut to the red store of 100, which yields 50 blue.
	Amounts("", "500");
	EXPECT_EQ(form.BlueAmountEdit->Text, "0");
	EXPECT_EQ(form.RedAmountEdit->Text, "100");
	EXPECT_EQ(form.BlueGainEdit->Text, "50");
	// Halving drops the remainder: 3 blue give 1 red.
	Amounts("3", "0");
	EXPECT_EQ(form.RedGainEdit->Text, "1");
	// An empty store keeps its side at 0, the plus button included.
	stores.blue = 0;
	form.BlueAddClick();
	form.SyncAmounts();
	EXPECT_EQ(form.BlueAmountEdit->Text, "0");
	EXPECT_EQ(form.RedStoreEdit->Text, "100");
}

TEST_F(BalanceTest, RequestsAndRefusals)
{
	// An amount of 1 would halve to nothing, so 2 is the least accepted; the odd 3 passes.
	const struct {
		const char *blue, *red;
		bool toHp;
		const char *notice; // nullptr: sent
	} cases[] = {
		{ "0", "1", false, "Enter at least 2" },
		{ "0", "3", false, nullptr },
		{ "40", "0", true, nullptr },
		{ "41", "0", true, nullptr }, // cut back to 40 first
	};
	for (const auto &c : cases) {
		requests.clear();
		w.host.notices.clear();
		Amounts(c.blue, c.red);
		// ConvertToHp spends the blue amount, ConvertToSp the red one.
		c.toHp ? form.ConvertToHp() : form.ConvertToSp();
		if (c.notice != nullptr) {
			EXPECT_TRUE(requests.empty()) << c.red;
			ASSERT_FALSE(w.host.notices.empty());
			EXPECT_EQ(w.host.notices.back().text, c.notice);
		} else {
			ASSERT_EQ(requests.size(), 1u) << c.blue << "/" << c.red;
		}
	}
	Amounts("0", "3");
	form.ConvertToSp();
	EXPECT_EQ(requests.back(), Bytes({ 2, 3, 0, 0, 0, 1 }));
	EXPECT_EQ(w.host.sent.back(), (SentMessage { 23, 169, 0 }));
}

TEST_F(BalanceTest, TheTargetStoreMayReachTheMaximumButNotPassIt)
{
	// Red is raised so that the sync does not cut the amounts below.
	stores.red = 1000;
	stores.blue = kTransfusionStoreMax - 50;
	Amounts("0", "100");
	form.ConvertToSp();
	EXPECT_EQ(requests.size(), 1u);
	// 100 red added 50 and landed exactly on the maximum. 102 adds 51, one too many; 101 would
	// still halve to 50 and pass.
	Amounts("0", "102");
	form.ConvertToSp();
	EXPECT_EQ(requests.size(), 1u);
	EXPECT_EQ(w.host.notices.back().text, "Empty bottle at max");
}

TEST_F(BalanceTest, BottlesAreNeededAndTheStoreMustHoldTheAmount)
{
	w.lists.Bag(2).Clear();
	w.lists.RefreshCells();
	Amounts("0", "10");
	form.ConvertToSp();
	EXPECT_EQ(w.host.notices.back().text, "To transfuse HP and SP Empty Bottles needed");
	w.Hold(2, BlueBottle);
	// Without a sync the 101 stays above the store of 100, so the conversion has to compare with
	// the store itself.
	form.RedAmountEdit->SetText("101"); // typed after the last frame
	form.ConvertToSp();
	EXPECT_EQ(w.host.notices.back().text, "Lack of amount in Red");
	form.BlueAmountEdit->SetText("41");
	form.ConvertToHp();
	EXPECT_EQ(w.host.notices.back().text, "No transfusion tool");
	EXPECT_TRUE(requests.empty());
}

TEST_F(BalanceTest, ReplySetsBothStores)
{
	// After the leading 174 come red and blue, four bytes each, low byte first: 0x10 0x27 is
	// 0x2710, or 10000.
	std::string keep = Bytes({ 174, 0x10, 0x27, 0, 0, 5, 0, 0, 0 });
	net::BodyReader body(23, keep);
	form.RevBalance(body);
	EXPECT_EQ(stores.red, 10000);
	EXPECT_EQ(stores.blue, 5);
	// This reply ends after red. It is dropped as a whole, so red does not become 1.
	std::string cut = Bytes({ 174, 1, 0, 0, 0 });
	net::BodyReader shortBody(23, cut);
	form.RevBalance(shortBody);
	EXPECT_EQ(stores.red, 10000);
	// Stores at the top of their range keep the sliders whole.
	std::string top = Bytes({ 174, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0x7F });
	net::BodyReader topBody(23, top);
	form.RevBalance(topBody);
	Amounts("99999999", "99999999");
	EXPECT_EQ(form.RedSlider->Max, std::numeric_limits<std::int32_t>::max());
	EXPECT_EQ(form.BlueSlider->Max, std::numeric_limits<std::int32_t>::max());
	EXPECT_EQ(form.RedAmountEdit->Text, "99999999");
	form.Hide();
	EXPECT_EQ(form.Source, 0);
}

} // namespace
} // namespace orvel
