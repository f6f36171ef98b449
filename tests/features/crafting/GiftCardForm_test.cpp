// The gift card table, its file and the server's 23/108, and the exchange window: opening,
// paging and ticking, the question, the exchange's checks and the result line.
#include <gtest/gtest.h>

#include <filesystem>

#include "CraftingTestKit.h"
#include "data/TFItem.h"
#include "data/TableServices.h"
#include "features/crafting/GiftExchangeCardForm.h"
#include "items/Jarvo_ItemImage.h"
#include "net/BodyReader.h"
#include "net/NetErrors.h"
#include "support/FaultySaveCalls.h"
#include "support/TempDir.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {
namespace {

using namespace test;

// 23/108 from its mode byte on.
net::BodyReader GiftBody(const std::string &fromMode, std::string &keep)
{
	keep = Bytes({ 108 }) + fromMode;
	net::BodyReader body(23, keep);
	body.Seek(3);
	return body;
}

std::string Card(int id, int version, std::initializer_list<std::pair<int, int>> options)
{
	std::string s = Bytes({ id & 0xFF, id >> 8, version, static_cast<int>(options.size()) });
	for (const auto &[item, count] : options) s += Bytes({ item & 0xFF, item >> 8, count });
	return s;
}

std::string Ids(const GiftCardTable &t)
{
	std::string out;
	for (const GiftItemData &e : t.Cards) out += std::to_string(e.CardItemId) + "v" + std::to_string(e.Version) + " ";
	return out;
}

TEST(GiftCardFile, LoadsWhatItCanAndSavesOnlyHeldCards)
{
	const struct {
		const char *what;
		std::string bytes;
		std::string ids;
		int options; // of the first entry
		bool cut; // what the load says of a damaged file
	} cases[] = {
		{ "empty file", "", "", 0, true },
		{ "two zero bytes", Bytes({ 0, 0 }), "", 0, false },
		{ "no options", Bytes({ 1, 0 }) + Card(500, 2, {}), "500v2 ", 0, false },
		{ "cut inside an option", Bytes({ 1, 0 }) + Card(500, 2, { { 7, 3 }, { 8, 4 } }).substr(0, 8), "500v2 ", 2, true },
		{ "cut after an option", Bytes({ 1, 0 }) + Card(500, 2, { { 7, 3 }, { 8, 4 } }).substr(0, 7), "500v2 ", 2, true },
		{ "count above the records", Bytes({ 3, 0 }) + Card(500, 2, { { 7, 3 } }), "500v2 0v0 0v0 ", 1, true },
		{ "duplicate ids", Bytes({ 2, 0 }) + Card(500, 1, {}) + Card(500, 2, {}), "500v1 500v2 ", 0, false },
	};
	for (const auto &c : cases) {
		GiftCardTable t;
		EXPECT_EQ(t.Load(c.bytes), c.cut ? "it ends early: the fields cut off read 0" : "") << c.what;
		EXPECT_EQ(Ids(t), c.ids) << c.what;
		if (!t.Cards.empty()) {
			EXPECT_EQ(t.Cards[0].OptionCount, c.options) << c.what;
		}
	}
	GiftCardTable cut;
	cut.Load(Bytes({ 1, 0 }) + Card(500, 2, { { 7, 3 }, { 8, 4 } }).substr(0, 8));
	EXPECT_EQ(cut.Cards[0].Option(1).ItemId, 7);
	EXPECT_EQ(cut.Cards[0].Option(2).ItemId, 0); // only one byte of its id was there
	// A round trip, and an empty table saved as two zero bytes.
	const std::string file = Bytes({ 2, 0 }) + Card(500, 1, { { 7, 3 } }) + Card(600, 4, {});
	GiftCardTable t;
	t.Load(file);
	EXPECT_EQ(t.Save(), file);
	EXPECT_EQ(GiftCardTable().Load(file + "zz"), "ignored the rest after byte " + std::to_string(file.size()));
	EXPECT_EQ(GiftCardTable().Save(), Bytes({ 0, 0 }));
	EXPECT_EQ(t.Find(500), 1);
	EXPECT_EQ(t.Find(0), 0);
}

TEST(GiftCardFile, SavedWholeOrNotAtAll)
{
	TempDir dir;
	ScopedGameFolder scope(dir.Path());
	GiftCardTable t;
	t.LoadFile(); // missing: empty
	EXPECT_EQ(t.CardCount(), 0);
	t.Load(Bytes({ 1, 0 }) + Card(500, 1, { { 7, 3 } }));
	ASSERT_TRUE(t.SaveFile({}));
	EXPECT_EQ(dir.Read("Data/Gec.Dat"), t.Save());
	GiftCardTable again;
	again.LoadFile();
	EXPECT_EQ(Ids(again), "500v1 ");
	// On a full disk the save fails and the table read back is the old one.
	again.Load(Bytes({ 1, 0 }) + Card(600, 2, { { 7, 3 } }));
	{
		FaultySaveCalls fullDisk(SaveFault::FullAfterHalf);
		EXPECT_FALSE(again.SaveFile({}));
	}
	again.LoadFile();
	EXPECT_EQ(Ids(again), "500v1 ");
}

class GiftTableTest : public ::testing::Test {
protected:
	GiftCardTable t;
	std::string keep;
	GiftTableTest() { t.Load(Bytes({ 3, 0 }) + Card(500, 1, { { 7, 3 } }) + Card(600, 2, { { 8, 1 }, { 9, 2 } }) + Card(700, 1, {})); }
};

TEST_F(GiftTableTest, CatalogueFreesWhatItOmitsAndNamesWhatIsMissing)
{
	// 600 in another version, 700 omitted, 800 unknown.
	net::BodyReader body = GiftBody(Bytes({ 1, 3, 0 }) + Bytes({ 0xF4, 1, 1, 0x58, 2, 3, 0x20, 3, 1 }), keep);
	EXPECT_EQ(t.Catalogue(body), (std::vector<std::uint16_t> { 600, 800 }));
	EXPECT_EQ(Ids(t), "500v1 600v2 0v0 ");
	EXPECT_EQ(t.Cards[1].Option(2).ItemId, 9); // kept until mode 2 brings the new data
	// Mode 2 brings 800 into the freed entry and 600 in place with fewer options.
	net::BodyReader data = GiftBody(Bytes({ 2, 2, 0 }) + Card(800, 1, { { 5, 5 } }) + Card(600, 3, { { 4, 1 } }), keep);
	t.CardData(data);
	EXPECT_EQ(Ids(t), "500v1 600v3 800v1 ");
	EXPECT_EQ(t.Cards[1].OptionCount, 1);
	EXPECT_EQ(t.Cards[1].Options->size(), 2u);
	EXPECT_EQ(t.CardFetched, (std::vector<std::uint8_t> { 0, 1, 1 }));
	EXPECT_EQ(t.Save(), Bytes({ 3, 0 }) + Card(500, 1, { { 7, 3 } }) + Card(600, 3, { { 4, 1 } }) + Card(800, 1, { { 5, 5 } }));
}

TEST_F(GiftTableTest, CutBodies)
{
	const std::string before = t.Save();
	// Mode 1 cut: nothing freed.
	for (const std::string &cut : { Bytes({ 1 }), Bytes({ 1, 2, 0, 0xF4, 1, 1 }) }) {
		net::BodyReader body = GiftBody(cut, keep);
		EXPECT_THROW(t.Catalogue(body), net::RangeError);
		EXPECT_EQ(t.Save(), before);
	}
	// Mode 2 cut inside a new card: dropped, the earlier record kept.
	net::BodyReader newCut = GiftBody(Bytes({ 2, 2, 0 }) + Card(900, 1, {}) + Card(901, 1, { { 4, 1 } }).substr(0, 6), keep);
	t.CardData(newCut);
	EXPECT_EQ(Ids(t), "500v1 600v2 700v1 900v1 ");
	// Cut inside a held card: what was read stays, and the message fails.
	net::BodyReader heldCut = GiftBody(Bytes({ 2, 1, 0 }) + Card(500, 5, { { 4, 1 }, { 3, 3 } }).substr(0, 7), keep);
	EXPECT_THROW(t.CardData(heldCut), net::RangeError);
	EXPECT_EQ(t.Cards[0].Version, 5);
	EXPECT_EQ(t.Cards[0].Option(1).ItemId, 4);
	EXPECT_EQ(t.Cards[0].OptionCount, 2);
	// Not confirmed by a cut record: using the card asks the server again.
	EXPECT_EQ(t.CardFetched[0], 0);
	// Cut inside a held card's head fails too; a cut head of a new card is dropped.
	net::BodyReader heldHead = GiftBody(Bytes({ 2, 1, 0 }) + Card(600, 5, {}).substr(0, 3), keep);
	EXPECT_THROW(t.CardData(heldHead), net::RangeError);
	EXPECT_EQ(t.Cards[1].Version, 2);
	net::BodyReader newHead = GiftBody(Bytes({ 2, 1, 0 }) + Card(950, 5, {}).substr(0, 3), keep);
	t.CardData(newHead);
	EXPECT_EQ(t.Find(950), 0);
}

TEST(GiftCardRules, CellsAndQuestion)
{
	test::CraftItems items;
	EXPECT_EQ(giftcard::CellsNeeded(*items.Table(), Stone1, 120), 3);
	EXPECT_EQ(giftcard::CellsNeeded(*items.Table(), Stone1, 50), 1);
	EXPECT_EQ(giftcard::CellsNeeded(*items.Table(), Blade, 2), 2);
	EXPECT_EQ(giftcard::ExchangeQuestion("Herb", 1), "\xA7\x49\xB4\xAB [#RHerb/#R] \r\xBD\x54\xA9\x77\xB6\xDC? ");
	EXPECT_EQ(giftcard::ExchangeQuestion("Herb", 5), "\xA7\x49\xB4\xAB [#RHerb/#R] 5pcs \r\xBD\x54\xA9\x77\xB6\xDC? ");
}

class GiftWindowTest : public ::testing::Test {
protected:
	CraftWorld w;
	TempDir dir;
	ScopedGameFolder scope { dir.Path() };
	std::unique_ptr<TGiftExchangeCardForm> form;
	std::vector<std::string> requests;
	std::string keep;

	GiftWindowTest()
	{
		form = std::make_unique<TGiftExchangeCardForm>();
		form->CheckedPic = 11; // the sample pictures are not loaded here
		form->UncheckedPic = 10;
		w.windows.onSend = [this] { requests.push_back(form->Request); };
		w.Hold(4, GiftCard);
		std::initializer_list<std::pair<int, int>> nine { { Stone1, 120 }, { Blade, 1 }, { Stone2, 5 }, { Stone3, 1 },
			{ Gem, 1 }, { Spar, 1 }, { Hat, 1 }, { Robe, 1 }, { Axe, 1 } };
		Receive(Bytes({ 2, 1, 0 }) + Card(GiftCard, 7, nine));
	}
	void Receive(const std::string &fromMode)
	{
		keep = Bytes({ 108 }) + fromMode;
		net::BodyReader body(23, keep);
		form->RevGiftCard(body);
	}
	bool Ticked(int i) const { return form->OptionChecks[static_cast<std::size_t>(i)]->PicIndex == form->CheckedPic; }
};

TEST_F(GiftWindowTest, AFetchedCardOpensAtOnceOthersAskWithTheirVersion)
{
	form->OpenCard(4, false);
	EXPECT_TRUE(form->Visible);
	EXPECT_TRUE(w.host.sent.empty());
	// A table loaded again (a restart) has fetched nothing: the stored version goes out.
	form->Hide();
	form->Table.LoadFile();
	form->OpenCard(4, false);
	EXPECT_FALSE(form->Visible);
	ASSERT_EQ(requests.size(), 1u);
	EXPECT_EQ(requests[0], Bytes({ 1, 4, GiftCard & 0xFF, GiftCard >> 8, 7 }));
	EXPECT_EQ(w.host.sent.back(), (SentMessage { 23, 190, 1 }));
	// The open order shows it.
	Receive(Bytes({ 4, 4 }));
	EXPECT_TRUE(form->Visible);
	// A card not in the table asks with version 0.
	w.Hold(5, Blade);
	form->OpenCard(5, false);
	EXPECT_EQ(requests.back(), Bytes({ 1, 5, Blade & 0xFF, Blade >> 8, 0 }));
}

TEST_F(GiftWindowTest, PagesAndTicks)
{
	form->OpenCard(4, false);
	EXPECT_EQ(form->Pages(), 3);
	form->CheckClick(2);
	EXPECT_EQ(form->Selected, 2);
	form->NextPage();
	EXPECT_FALSE(Ticked(2));
	form->NextPage();
	EXPECT_TRUE(form->OptionIcons[1]->Visible);
	EXPECT_FALSE(form->OptionIcons[2]->Visible);
	EXPECT_FALSE(form->OptionChecks[2]->Visible);
	form->CheckClick(2); // beyond the last option
	EXPECT_EQ(form->Selected, 2);
	form->NextPage();
	EXPECT_EQ(w.host.notices.back().text, "At the last page");
	form->PrevPage();
	form->PrevPage();
	EXPECT_TRUE(Ticked(2));
	form->CheckClick(2);
	EXPECT_EQ(form->Selected, 0);
	EXPECT_FALSE(Ticked(2));
}

TEST_F(GiftWindowTest, AnOptionTheItemTableLacksShowsThePlaceholderPicture)
{
	struct Pictures : TablePictures {
		int GetPicIndex(std::string_view name) const override { return name == "1000" ? 1000 : 7; }
	} pictures;
	TFItem &table = const_cast<TFItem &>(*w.items.Table());
	table.SetLinks(&pictures, nullptr, nullptr);
	constexpr int kUnknown = 9999;
	Receive(Bytes({ 2, 1, 0 }) + Card(GiftCard, 8, { { kUnknown, 1 }, { Stone1, 2 } }));
	form->OpenCard(4, false);
	ASSERT_TRUE(form->Visible);
	EXPECT_EQ(form->OptionIcons[1]->PicIndex, 1000);
	EXPECT_EQ(form->OptionIcons[2]->PicIndex, 7);
	table.SetLinks(nullptr, nullptr, nullptr);
}

TEST_F(GiftWindowTest, ExchangeChecksCardsAndCells)
{
	form->OpenCard(4, false);
	form->CheckClick(1); // 120 stackable stones: 3 cells
	form->ExchangeClick();
	EXPECT_FALSE(form->Visible);
	ASSERT_EQ(w.host.questions.size(), 1u);
	EXPECT_EQ(w.host.questions[0], "\xA7\x49\xB4\xAB [#RStone One/#R] 120pcs \r\xBD\x54\xA9\x77\xB6\xDC? ");
	for (int s = 1; s <= 50; ++s)
		if (s != 4 && s != 30) w.Hold(s, Blade);
	w.host.ok();
	EXPECT_EQ(w.host.notices.back().text, "\xA8\xAD\xA4\x57\xC4\xE6\xA6\xEC\xAA\xC5\xB6\xA1\xA4\xA3\xA8\xAC\r\xA9\x7C\xBB\xDD\xAA\xAB\xAB\x7E\xC4\xE6\xA6\xEC" "2\xAE\xE6");
	w.lists.Bag(31).Clear();
	w.lists.Bag(32).Clear();
	w.lists.RefreshCells();
	w.host.ok();
	ASSERT_FALSE(requests.empty());
	EXPECT_EQ(requests.back(), Bytes({ 2, 4, 1, 1, Stone1 & 0xFF, Stone1 >> 8 }));
	EXPECT_TRUE(form->Request.empty());
	// The card's slot held by another operation: not enough cards.
	w.lists.SlotState(4).BusyMarks[3] = 5;
	const std::size_t sent = w.host.sent.size();
	w.host.ok();
	EXPECT_EQ(w.host.notices.back().text, "\xA7\x49\xB4\xAB\xA5\x64\xBC\xC6\xB6\x71\xA4\xA3\xA8\xAC");
	EXPECT_EQ(w.host.sent.size(), sent);
}

TEST_F(GiftWindowTest, ResultLineAndClosing)
{
	Receive(Bytes({ 3, GiftCard & 0xFF, GiftCard >> 8, 2, Stone1 & 0xFF, Stone1 >> 8, 5 }));
	ASSERT_EQ(w.craft.chat.size(), 1u);
	EXPECT_EQ(w.craft.chat[0], "Exchanged [Gift Card]2pcs  got Stone One10pcs ");
	// Cut modes 3 and 4 do nothing.
	EXPECT_THROW(Receive(Bytes({ 3, GiftCard & 0xFF, GiftCard >> 8, 2, 1, 2 })), net::RangeError);
	EXPECT_THROW(Receive(Bytes({ 4 })), net::RangeError);
	EXPECT_EQ(w.craft.chat.size(), 1u);
	// The card used up closes the window at the next frame.
	form->OpenCard(4, false);
	ASSERT_TRUE(form->Visible);
	w.lists.Bag(4).Clear();
	form->Draw();
	EXPECT_FALSE(form->Visible);
}

} // namespace
} // namespace orvel
