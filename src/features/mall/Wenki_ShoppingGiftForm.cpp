// The mall's gift window.
#include "features/mall/Wenki_ShoppingGiftForm.h"

#include <string>

#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/mall/MallHost.h"
#include "features/mall/MallWindows.h"
#include "features/mall/Wenki_ShoppingIndexItemForm.h"
#include "net/Kestu_Connect_Send_Mall.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_SelectText.h"

namespace orvel {

// Collects a receiver and an amount for one offer and sends the gift request. SetOffer has to come
// before each opening, because Hide resets the offer; Show rebuilds the list of names from friends
// and guild members. A click on a name fills the name editor, and GiftConfirm checks name, amount
// and balance before it builds the text and sends it. Mode decides which price is taken, which
// balance must cover it and which request goes out.
TWenki_ShoppingGiftForm *Wenki_ShoppingGiftForm = nullptr;

namespace {

// "That player is not online now" (Big5).
constexpr const char *kGiftNotOnline = "\xB8\xD3\xAA\xB1\xAE\x61\xA5\xD8\xAB\x65\xA4\xA3\xA6\x62\xBD\x75\xA4\x57";

void GiftNotice(std::string_view text, std::int32_t ms)
{
	Mall()->Notice(text, ms);
}

// Mode 6 is paid at the point price, like a purchase with points; the other modes take the price
// that MallPriceOfMode gives.
std::uint16_t GiftPrice(const MallOffer &o, std::uint8_t mode)
{
	return mode == 6 ? o.PointPrice : MallPriceOfMode(o, mode);
}

} // namespace

TWenki_ShoppingGiftForm::TWenki_ShoppingGiftForm()
{
	ClassText = "TWenki_ShoppingGiftForm";
	Setup("Form_ShopGift", (ScreenWidth - 253) / 2, (ScreenHeight - 446) / 2, 253, 446, true, 0, 0, 253, 446);
	Visible = false;
	PixelHitTest = false;
	Dockable = false;
	OkButton = MallButton(this, "Btn_Ok_2", 47, 416, 67, 25);
	OkButton->OnMouseUp = [this] { GiftConfirm(); };
	CloseButton = MallButton(this, "Btn_Close_2", 143, 416, 67, 25);
	CloseButton->OnMouseUp = [this] { Hide(); };
	SmallCloseButton = MallButton(this, "Btn_Close_s_1", 231, 19, 17, 17);
	SmallCloseButton->OnMouseUp = [this] { Hide(); };
	PrevButton = MallButton(this, "Btn_ArrowL_1", 94, 387, 17, 27);
	PrevButton->OnMouseUp = [this] { PreviousPage(); };
	NextButton = MallButton(this, "Btn_ArrowR_1", 150, 387, 17, 27);
	NextButton->OnMouseUp = [this] { NextPage(); };
	// Both editors sit on the editor background picture; their whole box takes the click,
	// as the picture is narrower than the name editor.
	AmountEditor = MallNumberEditor(this, 95, 65, 42, 20, 3);
	AmountEditor->Setup("editorBG", 95, 65, 42, 20);
	AmountEditor->SetText("1");
	NameEditor = Make<TJarvo_Editor>(this);
	NameEditor->Setup("editorBG", 108, 148, 86, 19);
	NameEditor->SetMaxLength(10);
	AmountEditor->PixelHitTest = NameEditor->PixelHitTest = false;
	FriendsCheck = MallButton(this, "btn_Check_1", 26, 171, 16, 16);
	FriendsCheck->OnMouseUp = [this] { ToggleFriends(); };
	GuildCheck = MallButton(this, "btn_Check_1", 81, 171, 16, 16);
	GuildCheck->OnMouseUp = [this] { ToggleGuild(); };
	PickList = Make<TJarvo_SelectText>(this);
	PickList->SetBounds(28, 194, 194, 186);
	PickList->SetLineHeight(26);
	PickList->SelectColor = 0xF0CAA6;
	PickList->OnClick = [this](std::int32_t index) { PickName(index); };
}

TWenki_ShoppingGiftForm::~TWenki_ShoppingGiftForm()
{
	if (Wenki_ShoppingGiftForm == this) Wenki_ShoppingGiftForm = nullptr;
}

void TWenki_ShoppingGiftForm::SetOffer(const MallOffer &AOffer, std::uint8_t AMode)
{
	Offer = AOffer;
	Mode = AMode;
}

void TWenki_ShoppingGiftForm::Show()
{
	// Filled anew on each opening, so changes in friends or guild since the last time show up.
	FillPickList();
	TJarvo_Form::Show();
}

void TWenki_ShoppingGiftForm::Hide()
{
	TJarvo_Form::Hide();
	// The offer and the amount are reset, while the mode, the receiver's name and the two check
	// boxes keep their values for the next opening.
	Offer = {};
	MallSetBusy(false);
	AmountEditor->SetText("1");
}

// Friends go in first, then guild members without the player and without entries whose id is 0. A
// name already listed is skipped, so a friend in the same guild appears once.
void TWenki_ShoppingGiftForm::FillPickList()
{
	PickList->Clear();
	const MallHost *h = Mall();
	if (FriendsOn != 0)
		for (const std::string &name : h->FriendNames())
			if (PickList->IndexOf(name) < 0) PickList->AddItem(name);
	if (GuildOn != 0)
		for (const MallGuildMember &m : h->GuildMembers())
			if (m.Id != 0 && m.Id != h->PlayerId() && PickList->IndexOf(m.Name) < 0) PickList->AddItem(m.Name);
	// The rebuilt list is shown from its start, so the page number has to start over with it.
	Page = 1;
	const std::int32_t lines = PickList->GetCount();
	// Seven lines of 26 pixels fit the height of 186. The division rounds up: 7 names make 1 page,
	// 8 make 2 and 15 make 3; an empty list still counts as 1.
	PageCount = static_cast<std::uint8_t>(lines > 7 ? (lines + 6) / 7 : 1);
}

void TWenki_ShoppingGiftForm::ToggleGuild()
{
	GuildOn = GuildOn != 0 ? 0 : 1;
	FillPickList();
	GuildCheck->PicName = GuildOn != 0 ? "btn_Check_1" : "btn_UnCheck_1";
	// The index is looked up again with each new picture name so that the two stay in step.
	GuildCheck->PicIndex = UiPicIndex(GuildCheck->PicName);
}

void TWenki_ShoppingGiftForm::ToggleFriends()
{
	FriendsOn = FriendsOn != 0 ? 0 : 1;
	FillPickList();
	FriendsCheck->PicName = FriendsOn != 0 ? "btn_Check_1" : "btn_UnCheck_1";
	FriendsCheck->PicIndex = UiPicIndex(FriendsCheck->PicName);
}

void TWenki_ShoppingGiftForm::NextPage()
{
	// The list and the page number move together, so a click at the last page must change neither.
	if (Page >= PageCount) return;
	PickList->PageDown();
	++Page;
}

void TWenki_ShoppingGiftForm::PreviousPage()
{
	if (Page <= 1) return;
	PickList->PageUp();
	--Page;
}

// Only a player who is online is taken over into the editor; an empty line ends in the same notice
// as an offline player.
void TWenki_ShoppingGiftForm::PickName(std::int32_t Index)
{
	const std::string name = PickList->GetItem(Index);
	const MallHost *h = Mall();
	if (!name.empty() && h->OnlinePlayerId(name) != 0)
		NameEditor->SetText(name);
	else
		GiftNotice(kGiftNotOnline, 1500);
}

// Each failed check shows its notice and leaves the window open with its input. The order matters
// for the player, who sees only the first reason that applies.
void TWenki_ShoppingGiftForm::GiftConfirm()
{
	MallHost *h = Mall();
	const std::string &name = NameEditor->Text;
	if (name.empty()) return GiftNotice("Enter name to gift to", 2000);
	if (name == h->PlayerName()) return GiftNotice("Can't gift self", 2000);
	// Looked up again here because the name may have been typed by hand, or the player may have
	// left since the click in the list.
	const std::int32_t receiver = h->OnlinePlayerId(name);
	if (receiver == 0) return GiftNotice("No player with such name online", 2000);
	if (AmountEditor->Text.empty()) return GiftNotice("Enter amount", 2000);
	const std::int32_t amount = MallEditorNumber(*AmountEditor);
	// Multiplied in 64 bits so that the product cannot overflow before it is compared. With 5
	// units at 30 the cost is 150, and a balance of 149 is refused.
	const std::int64_t cost = static_cast<std::int64_t>(amount) * MallUnitPrice(GiftPrice(Offer, Mode), Offer.PricePercent);
	if (Mode == 3 && cost > h->BonusPoints()) return GiftNotice("Not enough Bonus points", 1500);
	if (Mode == 4 && cost > h->GoldCoins()) return GiftNotice("Not enough Gold coins", 1500);
	if ((Mode == 2 || Mode == 6) && cost > h->PlayerPoints()) return GiftNotice("Insufficient points!", 1500);
	ReceiverId = receiver;
	// Modes 2 and 6 both draw on points and share request 7; mode 4 uses 8 and mode 3 uses 9.
	// Another mode keeps 0, which sends nothing but still closes the window.
	std::uint8_t sub = 0;
	if (Mode == 2 || Mode == 6)
		sub = 7;
	else if (Mode == 4)
		sub = 8;
	else if (Mode == 3)
		sub = 9;
	// Send takes no text, so the finished text stands in Outgoing during that call and is emptied
	// afterwards. The offer must be read here, before Hide resets it. The amount travels as one
	// byte, hence the cap at 255.
	Outgoing = net::BuildMallGiftText(ReceiverId,
	    { Offer.ItemId, Offer.Category, static_cast<std::uint8_t>(amount > 255 ? 255 : amount), Offer.OfferNo });
	if (sub != 0) h->Send(75, sub, 0);
	Outgoing.clear();
	MallSetBusy(false);
	Hide();
	if (Wenki_ShoppingIndexItemForm != nullptr) Wenki_ShoppingIndexItemForm->Hide();
}

void TWenki_ShoppingGiftForm::DrawOffer()
{
	if (Offer.Valid == 0 || FItem == nullptr) return;
	std::int32_t amount = MallEditorNumber(*AmountEditor);
	// Drawing also enforces the limit of 50: the lowered number goes back into the editor, where
	// GiftConfirm reads it.
	if (amount > 50) {
		amount = 50;
		AmountEditor->SetText("50");
	}
	MallDrawOfferPicture(Offer, Left + 22, Top + 60, 32);
	const MallHost *h = Mall();
	const std::string name = FItem->GetItemName(Offer.ItemId);
	// The additions start right after the name, reckoned at 8 pixels a byte: a name of 10 bytes
	// moves them 80 pixels to the right.
	const auto length = static_cast<std::int32_t>(8 * name.size());
	if (name.size() <= 12)
		UiTextBox(Left + 22, Top + 44, 0, 0x00FF00, 0, 144, 15, name);
	else
		UiTextLine(Left + 24, Top + 44, 0, 0x00FF00, 0, name);
	const std::uint8_t c = Offer.Category;
	if (c == 2 || c == 3 || c == 4) {
		if (FItem->HasUseCount(Offer.ItemId))
			UiTextBox(Left + 22 + length, Top + 44, 0, 0xFFFFFF, 0, 144, 15,
			    "(" + std::to_string(FItem->GetItemRecord(Offer.ItemId).UseCount) + "use)");
		if (FItem->IsStackable(Offer.ItemId))
			UiTextBox(Left + 22 + length, Top + 44, 0, 0xFFFFFF, 0, 144, 15, "(" + std::to_string(Offer.Pieces) + "pcs)");
	} else {
		const std::uint16_t contained = FItem->GetContainedItemId(Offer.ItemId);
		// For an item that contains another, the uses and the level of the contained one are
		// shown; 0 means it contains none.
		const std::uint16_t shown = contained != 0 ? contained : Offer.ItemId;
		if (FItem->HasUseCount(shown))
			UiTextBox(Left + 22 + length, Top + 44, 0, 0xFFFFFF, 0, 144, 15,
			    "(" + std::to_string(FItem->GetItemRecord(shown).UseCount) + "use)");
		else if (FItem->GetItemReqLevel(shown) > h->PlayerLevel())
			UiTextBox(Left + 22 + length, Top + 22, 0, 0x0000FF, 0, 144, 15,
			    "Req. LV:" + std::to_string(FItem->GetItemReqLevel(shown)));
	}
	const std::int32_t unit = Mode == 6 ? 0 : MallUnitPrice(GiftPrice(Offer, Mode), Offer.PricePercent);
	const std::int32_t total = unit * amount;
	MallDrawNumberEndingAt(total, Left + 138 - 8, Top + 88, 0xFFFFFF);
	// Bonus figures belong to mode 2 alone and need a price, pieces and an amount; otherwise
	// dashes are drawn.
	if (Mode == 2 && total != 0 && Offer.Pieces != 0 && amount != 0) {
		const MallReward r = MallRewardFigures(unit, amount, Offer.Pieces);
		UiTextBox(Left + 97, Top + 107, 0, 0xFFFFFF, 0, 144, 15, std::to_string(r.bonus));
		UiTextBox(Left + 74, Top + 124, 0, 0x0000FF, 0, 144, 15, r.missing ? std::to_string(*r.missing) : "---");
		UiTextBox(Left + 200, Top + 124, 0, 0x0000FF, 0, 144, 15, "3");
		// Leaves before the dashes, which would be drawn over the figures at the same places.
		return;
	}
	UiTextBox(Left + 74, Top + 124, 0, 0x0000FF, 0, 144, 15, "---");
	UiTextBox(Left + 200, Top + 124, 0, 0x0000FF, 0, 144, 15, "---");
}

void TWenki_ShoppingGiftForm::Draw()
{
	if (!Visible) return;
	TJarvo_Form::Draw();
	DrawOffer();
	UiTextBox(Left + 118, Top + 393, 0, 0xFFFFFF, 0, 64, 12, std::to_string(Page) + "/" + std::to_string(PageCount));
}

} // namespace orvel
