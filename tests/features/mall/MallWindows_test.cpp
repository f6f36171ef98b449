// The mall window's buy and gift buttons, the quantity window's OK and the gift window's
// checks, each ending in the message it sends; the front page's item information window.
#include "MallTestKit.h"

#include <algorithm>

#include "features/mall/Morla_ShoppingCarForm.h"
#include "features/mall/Wenki_ShoppingCountForm.h"
#include "features/mall/Wenki_ShoppingGiftForm.h"
#include "features/mall/Wenki_ShoppingIndexItemForm.h"
#include "gfx/RecordedTexts.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel::test {
namespace {

// The ids turn up as low bytes in the expected bodies: 101 is \x65, and 103 is the 103 of the
// 75/10 request.
constexpr std::uint16_t kHat = 101, kHerb = 102, kBox = 103, kRobotArm = 104;

// Puts the four mall windows and a three-record catalogue on top of the base fixture. The windows
// find each other, the manager and the host through globals, so a test can press a button in one
// window and check the effect in another.
class MallWindowsTest : public MallTest {
protected:
	void SetUp() override
	{
		// The base comes first: the windows and the catalogue below need the manager and the host
		// in place.
		MallTest::SetUp();
		// The box is told apart by its class 17 and by its linked item, the hat. The tests expect
		// a request for its contents where the hat would simply be tried on.
		MallItem box { kBox, "Box", 0, 0, 17 };
		box.linked = kHat;
		UseItems({ { kHat, "Hat", 1 }, { kHerb, "Herb" }, box, { kRobotArm, "Arm", 18 } });
		mall = std::make_unique<TMorla_ShoppingForm>();
		Morla_ShoppingForm = mall.get();
		count = std::make_unique<TWenki_ShoppingCountForm>();
		Wenki_ShoppingCountForm = count.get();
		gift = std::make_unique<TWenki_ShoppingGiftForm>();
		Wenki_ShoppingGiftForm = gift.get();
		cart = std::make_unique<TMorla_ShoppingCarForm>();
		Morla_ShoppingCarForm = cart.get();
		// Tab 2 (the first category) in normal goods: the hat for 40 points, 4 left of a
		// limited offer; the herb sold out, and viewable only.
		Catalogue({ { kHat, 1, 40, 100, 0, 1, 30, 20, 7 }, { kHat, 2, 40, 100, 4, 1, 0, 0, 8, 0 },
		    { kHerb, 1, 9999, 100, 0, 1, 0, 0, 9 } });
		// Mode 2 pays in points and tab 2 shows the first category. On page 1, place 1 is the hat
		// as offer 7, place 2 the two-piece hat with badge 4 and stock 0, place 3 the herb priced
		// 9999, and place 4 is empty.
		mall->Mode = 2;
		mall->Tab = 2;
		manager.Page = 1;
	}
	void TearDown() override
	{
		// The globals are cleared before the windows go, so nothing can reach a destroyed window
		// through them. The base runs last, which keeps the manager and the host set while the
		// windows are destroyed.
		Morla_ShoppingCarForm = nullptr;
		Wenki_ShoppingGiftForm = nullptr;
		Wenki_ShoppingCountForm = nullptr;
		Morla_ShoppingForm = nullptr;
		cart.reset();
		gift.reset();
		count.reset();
		mall.reset();
		MallTest::TearDown();
	}
	std::unique_ptr<TMorla_ShoppingForm> mall;
	std::unique_ptr<TWenki_ShoppingCountForm> count;
	std::unique_ptr<TWenki_ShoppingGiftForm> gift;
	std::unique_ptr<TMorla_ShoppingCarForm> cart;
};

TEST_F(MallWindowsTest, TheBuyButtonRefusesInItsOrder)
{
	// An empty notice means that the click is refused in silence, and counting that the quantity
	// window opens. The trade lock and an empty place both refuse without a word.
	struct Case {
		const char *what;
		std::uint8_t mode;
		std::int32_t place;
		bool locked, busy;
		const char *notice;
		bool counting;
	};
	const Case cases[] = {
		{ "the trade lock", 2, 1, true, false, "", false },
		{ "a purchase pending", 2, 1, false, true, "Close shopping interface first", false },
		{ "sold out in normal goods", 2, 2, false, false, "Items are sold out?", false },
		{ "only shown", 2, 3, false, false, "\xA6\xB9\xB0\xD3\xAB\x7E\xB5\x4C\xAA\x6B\xC1\xCA\xB6\x52\xA1\x41\xB6\xC8\xB4\xA3\xA8\xD1\xAC\x64\xAC\xDD\xB8\xD3\xB9\x44\xA8\xE3\xA1\x49", false },
		{ "an empty place", 2, 4, false, false, "", false },
		{ "a sale", 2, 1, false, false, "", true },
	};
	for (const Case &c : cases) {
		host.notices.clear();
		host.locked = c.locked;
		mall->BusyFlag = c.busy ? 1 : 0;
		count->Hide();
		// Set a second time because hiding the quantity window may touch the flag, and the click
		// must see the value of the case.
		mall->BusyFlag = c.busy ? 1 : 0;
		mall->BuyClick(c.place);
		// With no notice at all the left side is an empty string, so the silent cases need no
		// check of their own.
		EXPECT_EQ(host.notices.empty() ? "" : host.notices[0], std::string(c.notice)) << c.what;
		EXPECT_EQ(static_cast<bool>(count->Visible), c.counting) << c.what;
		// The condition covers both operands of the or: the flag is 1 when the quantity window has
		// just opened or when the case began with a purchase pending. A refusal must not set it.
		EXPECT_EQ(mall->BusyFlag, c.counting || c.busy ? 1 : 0) << c.what;
	}
}

// The OK does not buy yet. Three of the hat at 40 points make a cart total of 120, and the one
// message is 34/1, which asks for the points balance; the purchase itself waits for the answer.
// Closing the window releases the pending flag.
TEST_F(MallWindowsTest, TheQuantityWindowsOkPutsTheOfferInTheCartAndAsksForThePoints)
{
	mall->BuyClick(1);
	count->CountEditor->SetText("3");
	count->OkClick();
	EXPECT_EQ(manager.CartCount, 1);
	EXPECT_EQ(manager.CartQuantity[1], 3);
	EXPECT_EQ(manager.CartTotal, 120);
	EXPECT_EQ(host.sent, (std::vector<MallSent> { { "34/1", std::string { 34, 1, 1 } } }));
	EXPECT_EQ(mall->BusyFlag, 0);
	EXPECT_FALSE(count->Visible);
}

// Gold needs no question to the server, as the host already knows the balance, so 75/5 goes out
// straight from the click. The hat costs 20 gold and 100 are there. The older entry of five must
// be gone, or the body would carry more than one line.
TEST_F(MallWindowsTest, GoldGoodsAreBoughtAtOnceFromACartOfOne)
{
	mall->Mode = 4;
	manager.AddCartEntry(*manager.PointsSection.List(MallListKind::Cat1).At(1), 5); // an older cart
	host.gold = 100;
	mall->BuyClick(1);
	EXPECT_EQ(manager.CartCount, 1);
	ASSERT_EQ(host.sent.size(), 1u);
	// After 75 and 5 come one line, item 101 as 65 00, category 1, quantity 1 and offer 7 as 07
	// 00. The length 9 is given because the text holds zero bytes, at which a plain literal would
	// end.
	EXPECT_EQ(host.sent[0], (MallSent { "75/5", std::string("\x4b\x05\x01\x65\x00\x01\x01\x07\x00", 9) }));
}

// A cart line is laid out from its icon: the name right of the icon, the count under it,
// the line price between the quantity editor and the remove button.
TEST_F(MallWindowsTest, ACartLinesTextsStandRightOfItsIcon)
{
	MallOffer hat = *manager.PointsSection.List(MallListKind::Cat1).At(1);
	// A copy of the hat's offer with its own item, category, pack size and price. Two packs at 7
	// points make the line price 14: it multiplies by packs, not by the ten pieces in them.
	MallOffer herbs = hat;
	herbs.ItemId = kHerb;
	herbs.Category = 4;
	herbs.Pieces = 5;
	herbs.PointPrice = 7;
	manager.AddCartEntry(hat, 1);
	manager.AddCartEntry(herbs, 2);
	cart->Visible = true;
	// Room for an 800 by 600 picture of 16-bit pixels. It is declared before the recorder that
	// gets its address, so it outlives it.
	std::vector<std::uint16_t> back(800 * 600);
	RecordedTexts texts(back.data());
	cart->Draw();
	const std::vector<DrawnText> drawn = TakeDrawnTexts();
	// Positions are taken from the cart window's corner, so the test holds wherever the window
	// stands. The second row lies 43 pixels below the first.
	const std::int32_t x = cart->Left + 30, y1 = cart->Top + 77, y2 = y1 + 43;
	struct Case {
		const char *text;
		std::int32_t x, y;
	};
	const Case cases[] = {
		{ "Hat", x + 51, y1 - 4 },
		{ "40", x + 457 - 8, y1 + 5 },
		{ "Herb", x + 51, y2 - 4 },
		{ "(5pcs)", x + 56, y2 + 10 },
		{ "14", x + 457 - 8, y2 + 5 },
	};
	for (const Case &c : cases)
		EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(),
		    [&](const DrawnText &t) { return t.Text == c.text && t.X == c.x && t.Y == c.y; }))
		    << c.text;
}

// Removing the middle row of three keeps the others in order with their quantities; the
// rows' editors follow the cart, read-only for the fixed categories; a typed quantity of a
// stacking item above 50 becomes 50.
TEST_F(MallWindowsTest, ACartRowIsTakenOutInPlaceAndATypedQuantityStopsAt50)
{
	// The three offers differ in category because that decides whether a quantity can be typed:
	// the hat's category 1 gives a read-only editor, the herb's category 3 an open one.
	const MallOffer hat = *manager.PointsSection.List(MallListKind::Cat1).At(1);
	MallOffer herbs = hat;
	herbs.ItemId = kHerb;
	herbs.Category = 3;
	MallOffer box = herbs;
	box.ItemId = kBox;
	box.Category = 4;
	manager.AddCartEntry(hat, 1);
	manager.AddCartEntry(box, 2);
	manager.AddCartEntry(herbs, 3);
	// Rows, cart entries and editors all count from 1. Taking out row 2 moves the herb from 3 to 2
	// together with its quantity 3, and the editor of the freed third row is emptied.
	cart->RemoveRow(2);
	ASSERT_EQ(manager.CartCount, 2);
	EXPECT_EQ(manager.Cart[1].ItemId, kHat);
	EXPECT_EQ(manager.CartQuantity[1], 1);
	EXPECT_EQ(manager.Cart[2].ItemId, kHerb);
	EXPECT_EQ(manager.CartQuantity[2], 3);
	EXPECT_EQ(host.notices, (std::vector<std::string> { "in [Box] removed" }));
	EXPECT_EQ(cart->QuantityEditors[1]->Text, "1");
	EXPECT_TRUE(cart->QuantityEditors[1]->ReadOnly);
	EXPECT_EQ(cart->QuantityEditors[2]->Text, "3");
	EXPECT_FALSE(cart->QuantityEditors[2]->ReadOnly);
	EXPECT_EQ(cart->QuantityEditors[3]->Text, "");

	cart->Visible = true;
	// The limit takes hold while drawing and not while typing: Draw reads the 75, writes 50 back
	// into the editor and stores 50 in the cart, so both must be checked after it.
	cart->QuantityEditors[2]->SetText("75");
	cart->Draw();
	EXPECT_EQ(cart->QuantityEditors[2]->Text, "50");
	EXPECT_EQ(manager.CartQuantity[2], 50);
	EXPECT_FALSE(cart->RemoveButtons[3]->Visible);
}

TEST_F(MallWindowsTest, TheGiftWindowChecksItsReceiverAndAmountThenSendsTheGift)
{
	// Ann is the one player online, and her id 77 is the \x4d in the gift's body below.
	host.online["Ann"] = 77;
	host.points = 100;
	mall->GiftClick(1);
	ASSERT_TRUE(gift->Visible);
	EXPECT_EQ(mall->BusyFlag, 1);
	// A gift goes out from its own window and leaves the cart alone.
	EXPECT_EQ(manager.CartCount, 0);
	struct Step {
		const char *name, *amount, *notice;
	};
	// Each step mends what the one before was refused for, which shows the order of the checks:
	// name given, not oneself, online, amount given, enough points. In the last, 3 times 40 is
	// 120, more than the 100 points there are.
	const Step steps[] = {
		{ "", "1", "Enter name to gift to" },
		{ "Hero", "1", "Can't gift self" },
		{ "Bob", "1", "No player with such name online" },
		{ "Ann", "", "Enter amount" },
		{ "Ann", "3", "Insufficient points!" },
	};
	for (const Step &s : steps) {
		host.notices.clear();
		gift->NameEditor->SetText(s.name);
		gift->AmountEditor->SetText(s.amount);
		gift->GiftConfirm();
		EXPECT_EQ(host.notices, std::vector<std::string> { s.notice }) << s.name << " " << s.amount;
	}
	EXPECT_TRUE(host.sent.empty());
	// Two hats cost 80 of the 100 points, so the same form now passes.
	gift->AmountEditor->SetText("2");
	gift->Mode = 6; // the saved list pays in points too
	gift->GiftConfirm();
	ASSERT_EQ(host.sent.size(), 1u);
	// The receiver's id takes four bytes, low byte first, then come one line, item 101, category
	// 1, quantity 2 and offer 7: 13 bytes in all. A successful send also closes the window and
	// releases the flag.
	EXPECT_EQ(host.sent[0], (MallSent { "75/7", std::string("\x4b\x07\x4d\x00\x00\x00\x01\x65\x00\x01\x02\x07\x00", 13) }));
	EXPECT_FALSE(gift->Visible);
	EXPECT_EQ(mall->BusyFlag, 0);
}

// TryOn takes either a place on the page, as in (1, 0), or an item id with place 0, as in (0,
// kBox). A second call for the same item takes it off again.
TEST_F(MallWindowsTest, TryingOnTogglesTheModelsSlotAndAsksAboutPackages)
{
	mall->TryOn(1, 0);
	mall->TryOn(1, 0);
	EXPECT_EQ(host.notices, (std::vector<std::string> { "Try on [Hat]", "Try on [Hat] unset" }));
	EXPECT_EQ(mall->TriedLook[1], 0);
	mall->TryOn(1, 0);
	EXPECT_EQ(mall->TriedLook[1], kHat);
	// A package asks the server what it holds and leaves the model alone.
	mall->TryOn(0, kBox);
	EXPECT_EQ(host.sent, (std::vector<MallSent> { { "75/10", std::string { 75, 10, 103, 0 } } }));
	EXPECT_EQ(mall->TriedLook[1], kHat);
	// Riding a tried mount keeps the pose.
	mall->TryOnPet(10005);
	// Pose 2 is refused while a mount is tried on, so the pose stays 0.
	mall->SetModelPose(2);
	EXPECT_EQ(mall->RideNpc, 10005);
	EXPECT_EQ(mall->Pose, 0);
}

// A robot part toggles its equipment slot (kind 18: slot 12) with the same two notices, and
// leaves the model's copy as it was.
TEST_F(MallWindowsTest, ARobotPartTogglesItsEquipmentSlotAlone)
{
	// Reads the item in slot 12, with 0 for an empty slot, so worn and bare can be compared as
	// plain ids.
	const auto worn = [](const THuman &h) {
		const auto &slot = h.EquipSlot[12];
		return slot ? slot->ItemId : std::uint16_t { 0 };
	};
	mall->TryOn(0, kRobotArm);
	EXPECT_EQ(mall->TriedEquip[12], kRobotArm);
	EXPECT_EQ(worn(*mall->Model), kRobotArm);
	EXPECT_EQ(worn(*mall->ModelCopy), 0) << "no copy after a robot part";
	mall->TryOn(0, kRobotArm);
	EXPECT_EQ(mall->TriedEquip[12], 0);
	EXPECT_EQ(worn(*mall->Model), 0);
	EXPECT_EQ(host.notices, (std::vector<std::string> { "Try on [Arm]", "Try on [Arm] unset" }));
}

// The side buttons and tabs in the order a player might press them: each step's mode, tab,
// background, tab row, buy picture and the sticky side button; the page always back to 1.
TEST_F(MallWindowsTest, TheSideButtonsSwitchModeBackgroundAndTabs)
{
	// The steps share one window and build on each other: exchange keeps tab 3 because the
	// category tab was pressed before it. Reordering them changes the expected values.
	struct Step {
		const char *what;
		std::function<void()> press;
		std::uint8_t mode;
		std::int32_t tab;
		const char *background;
		bool tabs;
		const char *buy;
		const char *notice;
		// A press that switches the view goes back to page 1; the refused presses name 3, the page
		// set before each step, to show that nothing moved.
		std::int32_t page = 1;
	};
	TMorla_ShoppingForm &m = *mall;
	const Step steps[] = {
		{ "the front page", [&] { m.ShopTabClick(1); }, 2, 1, "Form_Shopping_Index", true, "btn_ShopBuy", "" },
		{ "gold goods on the front page", [&] { m.Btn_GoldGoodsClick(); }, 4, 1, "Form_Shopping_Index", true,
		    "btn_ShopBuy", "" },
		{ "the saved list", [&] { m.Btn_ShopMemClick(); }, 6, 2, "Form_Shopping_Mem", false, "btn_ShopBuy", "" },
		{ "back to normal goods", [&] { m.Btn_NormalGoodsClick(); }, 2, 1, "Form_Shopping_Index", true,
		    "btn_ShopBuy", "" },
		{ "a category tab", [&] { m.ShopTabClick(3); }, 2, 3, "Form_Shopping_1", true, "btn_ShopBuy", "" },
		{ "exchange keeps the tab", [&] { m.Btn_ShopExchangeClick(); }, 3, 3, "Form_Shopping_1", true,
		    "Btn_Exchange", "" },
		{ "games closed", [&] { m.Btn_ShopGameClick(); }, 3, 3, "Form_Shopping_1", true, "Btn_Exchange",
		    "Not open now", 3 },
		{ "games open", [&] { m.GameOpen = 1, m.Btn_ShopGameClick(); }, 1, 3, "Form_Shopping_3", false,
		    "Btn_Exchange", "" },
		{ "games closed while shown", [&] { m.GameOpen = 0, m.Btn_ShopGameClick(); }, 2, 3, "Form_Shopping_1",
		    true, "btn_ShopBuy", "Not open now" },
		{ "a purchase pending", [&] { m.BusyFlag = 1, m.Btn_GoldGoodsClick(), m.ShopTabClick(5), m.Btn_ShopMemClick(); },
		    2, 3, "Form_Shopping_1", true, "btn_ShopBuy", "Close shopping interface first", 3 },
	};
	for (const Step &s : steps) {
		SCOPED_TRACE(s.what);
		host.notices.clear();
		// Any value other than 1 would do; without it a reset to page 1 could not be told from no
		// change.
		manager.Page = 3;
		s.press();
		EXPECT_EQ(m.Mode, s.mode);
		EXPECT_EQ(m.Tab, s.tab);
		EXPECT_EQ(m.PicName, s.background);
		EXPECT_EQ(static_cast<bool>(m.TabButtons[4]->Visible), s.tabs);
		EXPECT_EQ(m.BuyButtons[1]->PicName, s.buy);
		// Just the first notice is compared, as the last step makes three presses that are all
		// refused.
		EXPECT_EQ(host.notices.empty() ? "" : host.notices[0], std::string(s.notice));
		EXPECT_EQ(manager.Page, s.page);
		// The side buttons are numbered like the modes, so exactly the button of the current mode
		// may stay pressed.
		for (std::uint8_t side = 1; side <= 6; ++side)
			EXPECT_EQ(static_cast<bool>(m.SideButtons[side]->Sticky), side == s.mode) << int(side);
	}
}

// The front page's information window: its buttons follow the offer and the largest
// quantity the server allows, which every showing asks for again.
TEST_F(MallWindowsTest, TheInformationWindowsButtonsFollowItsOfferAndItsQuantity)
{
	TWenki_ShoppingIndexItemForm info;
	MallOffer offer = *manager.PointsSection.List(MallListKind::Cat1).At(1);
	struct Case {
		const char *what;
		std::uint8_t category;
		// Sub-code 12 and a four-byte quantity, low byte first. The zero bytes are why the string
		// is built with length 5.
		const char *answer; // the 75/12 rest
		bool buy, gift;
	};
	// The quantity rules the buy button for the one-coin category 8 alone: a plain offer stays on
	// sale at 0. Category 8 can never be a gift, whatever the quantity.
	const Case cases[] {
		{ "a plain offer", 1, "\x0c\x00\x00\x00\x00", true, true },
		{ "a one-coin offer none may buy", 8, "\x0c\x00\x00\x00\x00", false, false },
		{ "a one-coin offer one may buy", 8, "\x0c\x01\x00\x00\x00", true, false },
	};
	// The window belongs to the front page, tab 1, and Paint closes it under any other tab.
	mall->Tab = 1;
	TJarvo_HInputDevice input;
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		host.sent.clear();
		offer.Category = c.category;
		info.SetEntry(offer);
		info.Show();
		EXPECT_EQ(host.sent, (std::vector<MallSent> { { "75/12", std::string { 75, 12 } } }));
		info.ReceiveMaxQuantity(std::string(c.answer, 5));
		// The buttons are shown or hidden while painting, so the answer has no visible effect
		// before this call.
		info.Paint(input);
		EXPECT_EQ(static_cast<bool>(info.BuyButton->Visible), c.buy);
		EXPECT_EQ(static_cast<bool>(info.GiftButton->Visible), c.gift);
	}
	// The quantity window's maximum is that largest quantity.
	Wenki_ShoppingIndexItemForm = &info;
	info.ReceiveMaxQuantity(std::string("\x0c\x07\x00\x00\x00", 5));
	count->MaxClick();
	EXPECT_EQ(count->CountEditor->Text, "7");
	// The window is a local of this test, so the global must not keep its address.
	Wenki_ShoppingIndexItemForm = nullptr;
	// Another tab of the mall window closes it on the next frame.
	mall->Tab = 2;
	info.Paint(input);
	EXPECT_FALSE(info.Visible);
	host.notices.clear();
	info.ReceiveOfferReplaced();
	EXPECT_EQ(host.notices, std::vector<std::string> { "Repalce Special Offer" });
}

TEST_F(MallWindowsTest, TheInformationWindowsBuyAndGift)
{
	TWenki_ShoppingIndexItemForm info;
	const MallOffer hat = *manager.PointsSection.List(MallListKind::Cat1).At(1);
	const MallOffer limited = *manager.PointsSection.List(MallListKind::Cat1).At(2);
	struct Case {
		const char *what;
		// A reference is enough, as both offers are locals that live as long as the table.
		const MallOffer &offer;
		bool locked, busy;
		const char *notice;
		bool counting;
	};
	const Case cases[] {
		{ "the trade lock", hat, true, false, "", false },
		{ "a purchase pending", hat, false, true, "Close shopping interface first", false },
		{ "sold out, the cart emptied first", limited, false, false, "Items are sold out?", false },
		{ "a sale", hat, false, false, "", true },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		// One entry is put in before each case to show when the cart is emptied: the trade lock
		// and a pending purchase refuse first and leave it at 1, while the sold-out offer is
		// refused after the emptying, which leaves 0.
		manager.ClearCart();
		manager.AddCartEntry(hat, 1);
		host.notices.clear();
		host.locked = c.locked;
		// Hidden before the flag is set, so that closing the window cannot undo the value of the
		// case.
		count->Hide();
		mall->BusyFlag = c.busy ? 1 : 0;
		info.SetEntry(c.offer);
		info.BuyClick();
		EXPECT_EQ(host.notices.empty() ? "" : host.notices[0], std::string(c.notice));
		EXPECT_EQ(manager.CartCount, c.locked || c.busy ? 1 : 0);
		EXPECT_EQ(static_cast<bool>(count->Visible), c.counting);
		EXPECT_EQ(mall->BusyFlag, c.counting || c.busy ? 1 : 0);
	}
	// A gift neither asks for nor sets the pending purchase.
	count->Hide();
	mall->BusyFlag = 0;
	host.locked = false;
	info.SetEntry(hat);
	// Here the flag stays 0, unlike a gift from the mall window itself, which sets it to 1.
	info.GiftClick();
	EXPECT_TRUE(gift->Visible);
	EXPECT_EQ(mall->BusyFlag, 0);
}

// The item picture's square asks for the offer's contents (a box) or nothing (a plain hat).
TEST_F(MallWindowsTest, TheInformationWindowsPictureAsksForABoxsContents)
{
	TWenki_ShoppingIndexItemForm info;
	MallOffer offer = *manager.PointsSection.List(MallListKind::Cat1).At(1);
	offer.ItemId = kBox;
	info.SetEntry(offer);
	struct Case {
		std::int32_t dx, dy;
		bool asks;
	};
	// The first two cases are opposite corners of the square, 24 to 83 across and 53 to 112 down,
	// so 60 pixels each way with both ends included. The other three lie one pixel outside on the
	// right, below and on the left.
	const Case cases[] { { 24, 53, true }, { 83, 112, true }, { 84, 60, false }, { 30, 113, false }, { 23, 60, false } };
	for (const Case &c : cases) {
		SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
		host.sent.clear();
		// Cleared so that an id left by the case before cannot pass for a new request.
		mall->PendingItemId = 0;
		host.pointer = { info.Left + c.dx, info.Top + c.dy };
		info.ClickItemPicture();
		EXPECT_EQ(host.sent.size(), c.asks ? 1u : 0u);
		if (c.asks) EXPECT_EQ(host.sent[0].what, "75/10");
		EXPECT_EQ(mall->PendingItemId, c.asks ? kBox : 0);
	}
}

} // namespace
} // namespace orvel::test
