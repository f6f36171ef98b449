// The mall window's frame: when it may show, the refused close while a purchase is pending,
// the page count of each page set and the page arrows' bounds, the front page's centred
// rows, and the banner's interval.
#include "MallTestKit.h"

#include "features/mall/Wenki_ShoppingIndexItemForm.h"
#include "gfx/PicCacheTestKit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Input.h"

namespace orvel::test {
namespace {

// The picture cache drawing into an 800 x 600 back buffer, the skins read from the game folder.
struct PictureSurface {
	PictureSurface()
	{
		pictures.screenWidth = 800;
		pictures.screenHeight = 600;
		cache.SetDrawControl(&control);
		cache.SetBackBuffer(back.data());
		cache.SetSkinDirs("menu\\skins\\default\\", "menu\\skins\\white\\");
		cache.SetPixelLimit(DefaultPixelLimit);
		SetPicCache(&cache);
	}
	~PictureSurface() { SetPicCache(nullptr); }
	testkit::FakeHost pictures;
	testkit::FakeDrawControl control { 800, 600 };
	std::vector<std::uint16_t> back = std::vector<std::uint16_t>(800 * 600 + 8, testkit::Untouched);
	TJarvo_CachePicDB cache { &pictures };
};

class MallFrameTest : public MallTest {
protected:
	void SetUp() override
	{
		MallTest::SetUp();
		window = std::make_unique<TMorla_ShoppingForm>();
		Morla_ShoppingForm = window.get();
	}
	void TearDown() override
	{
		Morla_ShoppingForm = nullptr;
		window.reset();
		MallTest::TearDown();
	}
	std::unique_ptr<TMorla_ShoppingForm> window;
};

TEST_F(MallFrameTest, ShowRefusesOnTheInterserverInMostMinigamesUnderTheStarsAndTheQuiz)
{
	struct Case {
		const char *what;
		void (*arrange)(FakeMallHost &);
		bool shows;
		const char *notice;
	};
	const Case cases[] {
		{ "nothing in the way", [](FakeMallHost &) { }, true, nullptr },
		{ "the interserver", [](FakeMallHost &h) { h.interserver = true; }, false, "Unavailable on Interserver" },
		{ "an allowed minigame", [](FakeMallHost &h) { h.minigame = 6; }, true, nullptr },
		{ "the last allowed minigame", [](FakeMallHost &h) { h.minigame = 37; }, true, nullptr },
		{ "another minigame", [](FakeMallHost &h) { h.minigame = 5; }, false, nullptr },
		{ "a number past 39", [](FakeMallHost &h) { h.minigame = 40; }, false, nullptr },
		{ "the star sky", [](FakeMallHost &h) { h.starSky = true; }, false, nullptr },
		{ "the quiz", [](FakeMallHost &h) { h.quiz = true; }, false, nullptr },
	};
	for (const Case &c : cases) {
		window->Hide();
		host.interserver = host.starSky = host.quiz = false;
		host.minigame = 0;
		host.notices.clear();
		c.arrange(host);
		window->Show();
		EXPECT_EQ(window->Visible, c.shows) << c.what;
		if (c.notice == nullptr)
			EXPECT_TRUE(host.notices.empty()) << c.what;
		else
			EXPECT_EQ(host.notices, std::vector<std::string> { c.notice }) << c.what;
	}
}

TEST_F(MallFrameTest, OnlyTheCloseStoreBuyGiftAndTabButtonsClickOnRelease)
{
	struct Case {
		const char *what;
		const TJarvo_FixedButton *button;
		bool onRelease;
	};
	const TMorla_ShoppingForm &w = *window;
	const Case cases[] {
		{ "close", w.CloseButton, true },
		{ "store", w.StoreButton, true },
		{ "buy", w.BuyButtons[8], true },
		{ "gift", w.GiftButtons[1], true },
		{ "tab", w.TabButtons[7], true },
		{ "previous page", w.PrevButton, false },
		{ "next page", w.NextButton, false },
		{ "exchange lock", w.ExchangeLockButton, false },
		{ "top-up", w.ReFillButton, false },
		{ "exit", w.ExitButton, false },
		{ "forging OK", w.ForgeOkButton, false },
		{ "forging Cancel", w.ForgeCancelButton, false },
		{ "normal goods", w.SideButtons[2], false },
		{ "forging", w.SideButtons[5], false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		ASSERT_NE(c.button, nullptr);
		EXPECT_EQ(c.button->ReleaseSound, c.onRelease);
		EXPECT_EQ(c.button->FocusCandidate, !c.onRelease);
	}
}

TEST_F(MallFrameTest, APendingPurchaseKeepsTheWindowOpen)
{
	window->Show();
	window->BusyFlag = 1;
	window->Hide();
	EXPECT_TRUE(window->Visible);
	EXPECT_EQ(host.notices, std::vector<std::string> { "Close shopping interface first" });
	window->BusyFlag = 0;
	window->Hide();
	EXPECT_FALSE(window->Visible);
}

TEST_F(MallFrameTest, PageCountsAndTheArrowsStayWithinThem)
{
	struct Case {
		std::uint8_t mode;
		std::int32_t tab;
		int filled; // the front page's showcase length, a category list's count or the saved count
		std::int32_t pages;
	};
	const Case cases[] {
		{ 2, 1, 0, 1 }, // an empty list still has one page
		{ 2, 1, 5, 1 },
		{ 2, 1, 6, 2 }, // five a page on the front page
		{ 2, 2, 8, 1 },
		{ 3, 2, 9, 2 }, // eight a page in a category
		{ 4, 7, 17, 3 },
		{ 6, 1, 9, 2 },
		{ 6, 1, 40, 4 }, // the saved list shows at most 32
	};
	for (const Case &c : cases) {
		window->Mode = c.mode;
		window->Tab = c.tab;
		if (c.mode == 6) {
			manager.SavedCount = c.filled;
		} else if (MallSection *s = manager.SectionOfMode(c.mode)) {
			if (c.tab == 1) s->ShowcaseLength = static_cast<std::uint8_t>(c.filled);
			else s->List(MallListOfTab(c.tab)).Count = c.filled;
		}
		EXPECT_EQ(window->PageCount(), c.pages) << int { c.mode } << "/" << c.tab << "/" << c.filled;
		manager.Page = 1;
		for (int i = 0; i < 5; ++i)
			window->NextPage();
		EXPECT_EQ(manager.Page, c.pages);
		for (int i = 0; i < 5; ++i)
			window->PrevPage();
		EXPECT_EQ(manager.Page, 1);
	}
}

// A row past its last page shows that page, its pictures centred in the band.
TEST_F(MallFrameTest, AFrontPageRowPastItsLastPageShowsThatPageCentred)
{
	std::vector<MallItem> items;
	std::vector<MallRecord> records;
	for (std::uint16_t i = 0; i < 7; ++i) {
		items.push_back({ static_cast<std::uint16_t>(301 + i), "Item" + std::to_string(i + 1) });
		records.push_back({ static_cast<std::uint16_t>(301 + i), 1, 10, 100, 1, 1 }); // new offers
	}
	UseItems(items);
	Catalogue(records);
	TWenki_ShoppingIndexItemForm info;
	Wenki_ShoppingIndexItemForm = &info;
	window->Mode = 2;
	window->Tab = 1;
	manager.Page = 3;
	const std::int32_t x = window->Left, y = window->Top + 310;
	window->ClickFrontPage(x + 241, y + 1);
	EXPECT_FALSE(info.Visible) << "left of the two centred pictures";
	window->ClickFrontPage(x + 242, y + 1);
	EXPECT_TRUE(info.Visible);
	EXPECT_EQ(info.Entry.ItemId, 306) << "the sixth entry leads the second page";
	window->ClickFrontPage(x + 242 + 95, y + 59);
	EXPECT_EQ(info.Entry.ItemId, 307);
	Wenki_ShoppingIndexItemForm = nullptr;
}

// A limited offer with none left is marked sold out on the normal goods' pages only: the
// saved list draws the same offer without the mark.
TEST_F(MallFrameTest, TheSoldOutMarkIsForNormalGoodsOnly)
{
	dir.Write("menu/skins/default/Icon_SoldOut.bmp", testkit::SolidBmp(4, 4, { 200, 40, 40 }));
	PictureSurface surface;
	std::vector<std::uint16_t> &back = surface.back;
	UseItems({ { 401, "Cap" } });
	Catalogue({ { 401, 1, 10, 100, 4, 1, 0, 0, 7, 0 } }); // limited, category 1, none left
	manager.AddToSavedList(401, 7, false, 1, 1);
	struct Case {
		const char *what;
		std::uint8_t mode;
		std::int32_t tab;
		bool marked;
	} cases[] = { { "normal goods", 2, 2, true }, { "the saved list", 6, 1, false } };
	// The first cell's anchor, where the mark's corner goes.
	const std::int32_t x = window->Left + 86, y = window->Top + 90;
	for (const Case &c : cases) {
		std::fill(back.begin(), back.end(), testkit::Untouched);
		window->Mode = c.mode;
		window->Tab = c.tab;
		manager.Page = 1;
		if (c.mode == 6) window->DrawSavedListPage();
		else window->DrawCatalogPage();
		EXPECT_EQ(back[static_cast<std::size_t>(y) * 800 + static_cast<std::size_t>(x)] != testkit::Untouched, c.marked)
		    << c.what;
	}
}

// The information window's currency picture is its own: the price picture, the gold or
// bonus picture over it, and the on-sale picture for the one-point offers only; a price of
// one draws the price picture, as any other price does.
TEST_F(MallFrameTest, TheInformationWindowsCurrencyPictureIsItsOwn)
{
	dir.Write("menu/skins/default/Icon_Shop_Price.bmp", testkit::SolidBmp(16, 12, { 230, 200, 60 }));
	dir.Write("menu/skins/default/Icon_OnSale.bmp", testkit::SolidBmp(16, 12, { 200, 40, 40 }));
	dir.Write("menu/skins/default/Icon_Shop_Gold.bmp", testkit::SolidBmp(16, 12, { 40, 200, 40 }));
	PictureSurface surface;
	std::vector<std::uint16_t> &back = surface.back;
	UseItems({ { 401, "Cap" } });
	TWenki_ShoppingIndexItemForm info;
	info.Visible = true;
	window->Tab = 1;
	TJarvo_HInputDevice input;
	// The pixel at the anchor + (71, 35), where the currency pictures go.
	const auto drawn = [&](std::uint8_t mode, std::uint16_t points, std::uint8_t category) {
		Catalogue({ { 401, 1, points, 100, 0, 1, 0, 30, 7, 0 } });
		MallOffer entry = *manager.PointsSection.List(MallListKind::Cat1).At(1);
		entry.Category = category;
		info.SetEntry(entry);
		window->Mode = mode;
		std::fill(back.begin(), back.end(), testkit::Untouched);
		info.Paint(input);
		const std::int32_t x = info.Left + 18 + 71 + 2, y = info.Top + 49 + 35 + 2;
		return back[static_cast<std::size_t>(y) * 800 + static_cast<std::size_t>(x)];
	};
	const std::uint16_t price = drawn(2, 100, 1);
	EXPECT_NE(price, testkit::Untouched);
	EXPECT_EQ(drawn(2, 1, 1), price) << "a price of one";
	EXPECT_NE(drawn(2, 100, 8), price) << "a one-point offer";
	EXPECT_NE(drawn(4, 100, 1), price) << "gold goods";
	EXPECT_NE(drawn(4, 100, 1), drawn(2, 100, 8));
}

// On the information window the two-for-one badge stands in for the one-point badge and its
// buy picture, as it does for every other badge.
TEST_F(MallFrameTest, TheTwoForOneBadgeHidesTheOnePointBadge)
{
	dir.Write("menu/skins/default/Icon_SendOne.bmp", testkit::SolidBmp(16, 12, { 40, 200, 40 }));
	dir.Write("menu/skins/default/Icon_OneDollar3.bmp", testkit::SolidBmp(16, 12, { 200, 40, 40 }));
	dir.Write("menu/skins/default/btn_ShopBuy2.bmp", testkit::SolidBmp(16, 12, { 40, 40, 200 }));
	PictureSurface surface;
	UseItems({ { 35033, "Twin Pack" } });
	Catalogue({ { 35033, 1, 10, 100, 8, 1, 0, 0, 7, 0 } }); // the one-point badge
	TWenki_ShoppingIndexItemForm info;
	info.Visible = true;
	info.MaxQuantity = 0;
	info.SetEntry(*manager.PointsSection.List(MallListKind::Cat1).At(1));
	window->Tab = 1;
	window->Mode = 2;
	TJarvo_HInputDevice input;
	const std::int32_t ax = info.Left + 18, ay = info.Top + 49;
	const auto at = [&surface](std::int32_t x, std::int32_t y) {
		return surface.back[static_cast<std::size_t>(y) * 800 + static_cast<std::size_t>(x)];
	};
	info.Paint(input);
	const std::uint16_t onePoint = at(ax + 135, ay + 20);
	EXPECT_NE(onePoint, testkit::Untouched);
	EXPECT_NE(at(ax + 197, ay + 12), testkit::Untouched) << "the one-point buy picture";
	std::fill(surface.back.begin(), surface.back.end(), testkit::Untouched);
	host.twoForOne = true;
	info.Paint(input);
	EXPECT_NE(at(ax + 135, ay + 20), testkit::Untouched);
	EXPECT_NE(at(ax + 135, ay + 20), onePoint) << "the two-for-one badge alone";
	EXPECT_EQ(at(ax + 197, ay + 12), testkit::Untouched);
}

TEST_F(MallFrameTest, TheBannerIntervalMustBePassedStrictly)
{
	double last = 0;
	host.tick = 5000;
	EXPECT_FALSE(window->IntervalPassed(5000, last));
	host.tick = 5001;
	EXPECT_TRUE(window->IntervalPassed(5000, last));
	EXPECT_EQ(last, 5001);
	EXPECT_FALSE(window->IntervalPassed(5000, last));
}

} // namespace
} // namespace orvel::test
