// The mall's item information window.
#include "features/mall/Wenki_ShoppingIndexItemForm.h"

#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/mall/MallCells.h"
#include "features/mall/MallHost.h"
#include "features/mall/MallWindows.h"
#include "features/mall/Morla_ShoppingCarForm.h"
#include "features/mall/Morla_ShoppingForm.h"
#include "features/mall/Wenki_ShoppingCountForm.h"
#include "features/mall/Wenki_ShoppingGiftForm.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

// Shows one mall offer in a small window and passes it on for buying or as a gift. Entry has to be
// filled before Show, because Paint hides the window again while its item id is 0. Show asks for
// the purchase limit, ReceiveMaxQuantity stores the answer in MaxQuantity, and the next DrawInfo
// picks buttons and badges by it. BuyClick and GiftClick hand the same Entry to the count window,
// the cart or the gift window, depending on the mall's mode.
TWenki_ShoppingIndexItemForm *Wenki_ShoppingIndexItemForm = nullptr;

namespace {

void IndexNotice(std::string_view text, std::int32_t ms)
{
	Mall()->Notice(text, ms);
}

} // namespace

TWenki_ShoppingIndexItemForm::TWenki_ShoppingIndexItemForm()
{
	ClassText = "TWenki_ShoppingIndexItemForm";
	Setup("Form_ShopItemInfo", (ScreenWidth - 272) / 2, (ScreenHeight - 179) / 2, 272, 179, true, 0, 0, 272, 179);
	Visible = false;
	PixelHitTest = false;
	CloseButton = MallButton(this, "Btn_Close_1", 94, 150, 88, 25);
	CloseButton->OnMouseUp = [this] { Hide(); };
	SmallCloseButton = MallButton(this, "Btn_Close_S_1", 250, 23, 17, 17);
	SmallCloseButton->SetHint("Turn off");
	SmallCloseButton->OnMouseUp = [this] { Hide(); };
	BuyButton = MallButton(this, "btn_ShopBuy", 212, 57, 44, 25);
	BuyButton->OnMouseUp = [this] { BuyClick(); };
	GiftButton = MallButton(this, "btn_GiveGift", 212, 88, 44, 25);
	GiftButton->OnMouseUp = [this] { GiftClick(); };
}

TWenki_ShoppingIndexItemForm::~TWenki_ShoppingIndexItemForm()
{
	// The global is cleared only while it still points at this window, so destroying an older
	// instance leaves a newer one reachable.
	if (Wenki_ShoppingIndexItemForm == this) Wenki_ShoppingIndexItemForm = nullptr;
}

void TWenki_ShoppingIndexItemForm::Show()
{
	TJarvo_FixedForm::Show();
	// Until the answer comes, MaxQuantity keeps its last value, which is 10 before the first
	// answer.
	Mall()->Send(75, 12, 0);
}

void TWenki_ShoppingIndexItemForm::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	// Leaving the mall window's front page closes it.
	if (Morla_ShoppingForm == nullptr || Morla_ShoppingForm->Tab != 1 || Entry.ItemId == 0) return Hide();
	TJarvo_FixedForm::Paint(Input);
	DrawInfo();
}

void TWenki_ShoppingIndexItemForm::DrawInfo()
{
	const std::uint8_t mode = MallMode();
	// Category 8 can't be given away and is sold only while the limit is at least 1. The buttons
	// are set again at each drawing, since Entry and MaxQuantity can change while the window is
	// open.
	if (Entry.Category == 8) {
		GiftButton->Visible = false;
		BuyButton->Visible = MaxQuantity >= 1;
	} else {
		GiftButton->Visible = true;
		BuyButton->Visible = true;
	}
	// Mode 6 is priced as mode 2; an offer with no price in the current mode gets no cell at all.
	const std::int32_t price = MallPriceOfMode(Entry, mode == 6 ? 2 : mode);
	if (price == 0 || Entry.ItemId == 0 || Entry.Valid == 0) return;
	const std::int32_t ox = Left + 20, oy = Top + 47;
	UiDrawPic(UiPicIndex("Icon_ShoppingItem"), ox + 4, oy + 6);
	// The picture covers Left + 24 to Left + 84 and Top + 53 to Top + 113, the same square
	// ClickItemPicture tests, so the two must move together.
	MallDrawOfferPicture(Entry, ox + 4, oy + 6, 60);
	const TPoint a { ox - 2, oy + 2 };
	const MallHost *h = Mall();
	const bool sendOne = mode == 2 && MallTwoForOne(*h) && IsSendOneItem(Entry.ItemId);
	if (sendOne) UiDrawPic(UiPicIndex("Icon_SendOne"), a.X + 133, a.Y + 18);
	// The badge goes up from 18 to 8 when the offer is in the week's top or carries BuyTwoMark.
	const std::int32_t dy = MatchesWeekTop(Entry) || Entry.BuyTwoMark != 0 ? 8 : 18;
	// The two-for-one badge stands in for the offer's own badge, the one-point badge too.
	if (sendOne) {
	} else if (Entry.Badge == 8) {
		UiDrawPic(UiPicIndex(MaxQuantity > 0 ? "Icon_OneDollar2" : "Icon_OneDollar3"), a.X + 133, a.Y + dy);
		// With a.X at Left + 18 and a.Y at Top + 49 this lands at Left + 213, Top + 59, over the
		// buy button's place.
		if (MaxQuantity <= 0) UiDrawPic(UiPicIndex("btn_ShopBuy2"), a.X + 195, a.Y + 10);
	} else if (Entry.Badge != 6 && Entry.Badge != 7) {
		DrawCellBadge(Entry, a, dy, mode);
	}
	// The window's own currency pictures, one over the other, before the price: a price of
	// one is no sale here, only the one-point offers are.
	UiDrawPic(UiPicIndex("Icon_Shop_Price"), a.X + 71, a.Y + 35);
	if (mode == 3) UiDrawPic(UiPicIndex("Icon_Shop_Bonus"), a.X + 71, a.Y + 35);
	if (mode == 4) UiDrawPic(UiPicIndex("Icon_Shop_Gold"), a.X + 71, a.Y + 35);
	// Drawn last of the currency pictures, so category 8 covers the one chosen by mode.
	if (Entry.Category == 8) UiDrawPic(UiPicIndex("Icon_OnSale"), a.X + 71, a.Y + 35);
	DrawCellPrices(Entry, a, dy, mode);
	DrawExtraBadges(Entry, a);
	const std::uint8_t c = Entry.Category;
	const bool layoutB = c == 2 || c == 3 || c == 4 || c == 7 || c == 8 || c == 9;
	DrawCellNameAndCounts(Entry, a, layoutB, h->PlayerLevel());
	const TRect text { Left + 23, Top + 121, Left + 23 + 231, Top + 121 + 21 };
	DrawCellItemText(Entry, { ox + 5, oy + 74 }, text, MallTextUse::Front);
}

// Mode 2 goes on to the count window, which takes the offer directly; the other modes put it in
// the cart and pay for that entry at once.
void TWenki_ShoppingIndexItemForm::BuyClick()
{
	MallHost *h = Mall();
	if (h->MallBuyLocked(true)) return;
	TMorla_ShoppingForm *mall = Morla_ShoppingForm;
	if (mall != nullptr && mall->BusyFlag != 0) return IndexNotice("Close shopping interface first", 2000);
	if (Morla_ShoppingManager != nullptr) Morla_ShoppingManager->ClearCart();
	const std::uint8_t mode = MallMode();
	if (mode == 2 && Entry.Badge == 4 && Entry.Stock == 0) return IndexNotice("Items are sold out?", 2000);
	if (mode == 2) {
		if (Wenki_ShoppingCountForm != nullptr) Wenki_ShoppingCountForm->Open(Entry);
		MallSetBusy(true);
		return;
	}
	// The offer must be in the cart before PayLastEntry runs, as that call is given no offer of
	// its own.
	if (mall != nullptr) mall->AddToCart(Entry);
	if (Morla_ShoppingCarForm != nullptr) Morla_ShoppingCarForm->PayLastEntry();
}

void TWenki_ShoppingIndexItemForm::GiftClick()
{
	MallHost *h = Mall();
	if (h->MallBuyLocked(true) || Wenki_ShoppingGiftForm == nullptr) return;
	Wenki_ShoppingGiftForm->SetOffer(Entry, MallMode());
	Wenki_ShoppingGiftForm->Show();
}

void TWenki_ShoppingIndexItemForm::ClickItemPicture()
{
	MallHost *h = Mall();
	if (FItem == nullptr || Morla_ShoppingForm == nullptr) return;
	const TPoint p = h->Pointer();
	if (p.X < Left + 24 || p.X >= Left + 84 || p.Y < Top + 53 || p.Y >= Top + 113) return;
	// An item with a linked item asks with 75/10, otherwise a class 26 item with 75/11; other
	// items send nothing. PendingItemId is set before the request goes out.
	if (FItem->GetLinkedItemId(Entry.ItemId) != 0) {
		Morla_ShoppingForm->PendingItemId = Entry.ItemId;
		h->Send(75, 10, 0);
	} else if (FItem->IsClass26Item(Entry.ItemId)) {
		Morla_ShoppingForm->PendingItemId = Entry.ItemId;
		h->Send(75, 11, 0);
	}
}

void TWenki_ShoppingIndexItemForm::ReceiveMaxQuantity(std::string_view Payload)
{
	// The signed value right after the sub-code; a body cut short reads 0.
	if (Payload.size() < 5) {
		MaxQuantity = 0;
		return;
	}
	std::uint32_t v = 0;
	// The four bytes are read lowest first: 5, 0, 0, 0 gives 5, and four bytes of 255 give -1,
	// which counts as no purchase left. The cast to an unsigned byte keeps a value above 127 from
	// spreading its sign into the higher bits.
	for (std::size_t i = 0; i < 4; ++i)
		v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(Payload[1 + i])) << (8 * i);
	MaxQuantity = static_cast<std::int32_t>(v);
}

void TWenki_ShoppingIndexItemForm::ReceiveOfferReplaced() { IndexNotice("Repalce Special Offer", 2000); }

} // namespace orvel
