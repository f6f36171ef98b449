// The mall's saved list: order and eviction, the file's round trip and its damaged forms,
// the list read again after a full catalogue, and the saved page's places, newest first.
#include "MallTestKit.h"

#include "features/mall/Wenki_ShoppingCountForm.h"

#include "platform/Files.h"
#include "support/FullDiskSave.h"
#include "support/LogCapture.h"

namespace orvel::test {
namespace {

constexpr std::uint16_t kFirstItem = 300;

class SavedListTest : public MallTest {
protected:
	void SetUp() override
	{
		MallTest::SetUp();
		std::vector<MallItem> list;
		for (std::uint16_t i = 0; i < 40; ++i)
			list.push_back({ static_cast<std::uint16_t>(kFirstItem + i), "Item" });
		UseItems(list);
		std::vector<MallRecord> records;
		for (std::uint16_t i = 0; i < 40; ++i)
			records.push_back({ static_cast<std::uint16_t>(kFirstItem + i), 1, 10, 100, 0, 3, 0, 0, i });
		Catalogue(records);
	}
	void Save(std::uint16_t i) { manager.AddToSavedList(kFirstItem + i, i, true, 1, 3); }
	// The saved items, oldest first.
	std::vector<std::uint16_t> Order() const
	{
		std::vector<std::uint16_t> items;
		for (std::int32_t p = 0; p < static_cast<std::int32_t>(manager.SavedOrder.size()); ++p)
			items.push_back(static_cast<std::uint16_t>(manager.SavedAt(p)->ItemId - kFirstItem));
		return items;
	}
	std::string FileName() const { return SavedListFileName(host.id); }
};

TEST_F(SavedListTest, ARepeatedOfferMovesToTheNewestEnd)
{
	Save(1);
	Save(2);
	Save(1);
	EXPECT_EQ(Order(), (std::vector<std::uint16_t> { 2, 1 }));
	EXPECT_EQ(manager.SavedCount, 2);
}

TEST_F(SavedListTest, The33rdOfferTakesTheOldestSlot)
{
	for (std::uint16_t i = 0; i < 33; ++i)
		Save(i);
	const std::vector<std::uint16_t> order = Order();
	ASSERT_EQ(order.size(), 32u);
	EXPECT_EQ(order.front(), 1);
	EXPECT_EQ(order.back(), 32);
	EXPECT_EQ(manager.SavedOrder.back(), "1"); // the oldest one's slot
	EXPECT_EQ(manager.SavedCount, 32);
}

TEST_F(SavedListTest, AnOfferNotInTheCatalogueLeavesOrEmptiesItsSlot)
{
	Save(1);
	manager.AddToSavedList(kFirstItem + 2, 99, true, 1, 3); // never listed: nothing changes
	EXPECT_EQ(Order(), std::vector<std::uint16_t> { 1 });
	manager.AddToSavedList(kFirstItem + 1, 99, true, 1, 3); // listed, but under another offer
	EXPECT_TRUE(manager.SavedOrder.empty());
	// The file is not rewritten then: it still names the offer.
	manager.LoadSavedList();
	EXPECT_EQ(Order(), std::vector<std::uint16_t> { 1 });
}

TEST_F(SavedListTest, TheFileRoundTripsTheOrder)
{
	for (std::uint16_t i : { 5, 3, 9 })
		Save(i);
	manager.ClearSavedList();
	manager.LoadSavedList();
	EXPECT_EQ(Order(), (std::vector<std::uint16_t> { 5, 3, 9 }));
	const std::vector<SavedListRecord> records = DecodeSavedList(platform::TryReadGameFile(FileName()).value_or(""));
	ASSERT_EQ(records.size(), 3u);
	EXPECT_EQ(records[0], (SavedListRecord { kFirstItem + 5, 3, 5, 1 }));
}

TEST_F(SavedListTest, AFullDiskKeepsTheOldListAndTellsThePlayer)
{
	Save(5);
	host.notices.clear();
	test::ExpectFullDiskTold(FileName(), [&] { Save(3); });
	EXPECT_EQ(host.notices, std::vector<std::string> { "Can't save file" });
	EXPECT_EQ(DecodeSavedList(platform::TryReadGameFile(FileName()).value_or("")).size(), 1u);
}

// Loading a damaged list keeps the entries before the damage and says so once.
TEST_F(SavedListTest, LoadingADamagedFileLogsWhatItTook)
{
	Save(5);
	Save(3);
	const std::string whole = platform::TryReadGameFile(FileName()).value_or("");
	EXPECT_TRUE(platform::WriteGameFile(FileName(), whole.substr(0, whole.size() - 3)));
	LogCapture log;
	manager.LoadSavedList();
	EXPECT_EQ(Order(), std::vector<std::uint16_t> { 5 });
	EXPECT_EQ(log.Take(),
	    std::vector<std::string> { "saved file " + FileName() + " is damaged: took its first 1 entries, ignored the rest" });
	EXPECT_TRUE(platform::WriteGameFile(FileName(), whole));
	manager.LoadSavedList();
	EXPECT_TRUE(log.Take().empty());
}

TEST(SavedListFile, DamagedFilesKeepTheWholeGroupsBeforeTheDamage)
{
	const std::string whole = EncodeSavedList({ { 300, 3, 5, 1 }, { 301, 3, 6, 1 } });
	std::string longRecord = whole;
	longRecord[3 + 12 * 1] = 9; // the second entry's first record claims more than the file
	const struct {
		const char *what;
		std::string bytes;
		std::size_t entries;
		bool damaged;
	} cases[] = {
		{ "whole", whole, 2, false },
		{ "only the format record", whole.substr(0, 3), 0, false },
		{ "a format record and a stray byte", whole.substr(0, 3) + "x", 0, true },
		{ "an incomplete last group", whole.substr(0, whole.size() - 3), 1, true },
		{ "cut inside a record", whole.substr(0, whole.size() - 1), 1, true },
		{ "a record longer than the file", longRecord, 1, true },
		{ "empty", "", 0, true },
		{ "a category above 255", EncodeSavedList({ { 300, 3, 5, 1 }, { 301, 256, 6, 1 } }), 1, true },
	};
	for (const auto &c : cases) {
		std::string damage;
		EXPECT_EQ(DecodeSavedList(c.bytes, &damage).size(), c.entries) << c.what;
		EXPECT_EQ(damage,
		    c.damaged ? "took its first " + std::to_string(c.entries) + " entries, ignored the rest" : std::string())
		    << c.what;
	}
}

TEST_F(SavedListTest, AFullCatalogueReadsTheListAgainSoALaterSaveKeepsIt)
{
	Save(1);
	Save(2);
	// 75/1 empties the slots; were they not read again, the next save would write them empty.
	std::vector<MallRecord> records;
	for (std::uint16_t i = 0; i < 40; ++i)
		records.push_back({ static_cast<std::uint16_t>(kFirstItem + i), 1, 10, 100, 0, 3, 0, 0, i });
	Catalogue(records);
	Save(3);
	manager.LoadSavedList();
	EXPECT_EQ(Order(), (std::vector<std::uint16_t> { 1, 2, 3 }));
}

TEST(SavedListFile, TheNameHidesTheCharacterNumber)
{
	EXPECT_EQ(SavedListFileName(1), "User\\shm" + std::to_string(1u ^ kSavedListNumberKey) + ".asd");
}

// The saved page counts its places back from the newest offer: with ten saved, place 1 of
// page 1 is the newest, place 2 of page 2 the oldest, and place 3 of page 2 holds nothing.
TEST_F(SavedListTest, TheSavedPagesPlacesCountBackFromTheNewest)
{
	for (std::uint16_t i = 0; i < 10; ++i)
		Save(i);
	auto mall = std::make_unique<TMorla_ShoppingForm>();
	Morla_ShoppingForm = mall.get();
	auto count = std::make_unique<TWenki_ShoppingCountForm>();
	Wenki_ShoppingCountForm = count.get();
	mall->Mode = 6;
	struct Case {
		std::int32_t page, place;
		int saved; // -1: no offer, so no quantity window
	};
	const Case cases[] = { { 1, 1, 9 }, { 1, 8, 2 }, { 2, 2, 0 }, { 2, 3, -1 } };
	for (const Case &c : cases) {
		count->Hide();
		count->CountOffer = {};
		manager.Page = c.page;
		mall->BuyClick(c.place);
		SCOPED_TRACE(testing::Message() << "page " << c.page << " place " << c.place);
		EXPECT_EQ(static_cast<bool>(count->Visible), c.saved >= 0);
		if (c.saved >= 0) EXPECT_EQ(count->CountOffer.ItemId, kFirstItem + c.saved);
	}
	count->Hide();
	Morla_ShoppingForm = nullptr;
	count.reset();
	mall.reset();
}

} // namespace
} // namespace orvel::test
