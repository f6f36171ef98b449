// The gift card exchange window.
#include "features/crafting/GiftExchangeCardForm.h"

#include <algorithm>

#include "data/TFItem.h"
#include "features/crafting/CraftingHost.h"
#include "features/crafting/CraftingWindows.h"
#include "items/Jarvo_ItemImage.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/ItemWindowHost.h"
#include "net/BodyReader.h"
#include "rules/NumberDrawing.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/UiServices.h"

namespace orvel {

// Lets the player exchange a gift card from the bag for one of its options, and handles the
// server's messages about cards. OpenCard copies the table's entry into Card, then shows the
// window if the data is confirmed or asks the server, whose answer comes back through RevGiftCard.
// CheckClick keeps the choice in Selected, ExchangeClick puts the question and ConfirmExchange
// checks the bag and sends. Hiding the window leaves Card, CardSlot and Selected set, and the
// confirmation depends on that. Outgoing bytes are placed in Request before CraftSend is called.
TGiftExchangeCardForm *GiftExchangeCardForm = nullptr;

namespace {

constexpr std::int32_t kGiftWidth = 447, kGiftHeight = 293;
constexpr std::uint8_t kGiftHolder = 56;
constexpr TColor kGiftWhite = 0xFFFFFF;

void GiftText(std::int32_t x, std::int32_t y, std::string_view text)
{
	UiTextBox(x, y, 0, kGiftWhite, 0, FixedTextWidth(text, 8), 16, text);
}

std::string GiftItemName(const TFItem *items, std::uint16_t id)
{
	// Without an item table, or for an id it lacks, the name is empty; Draw uses that to leave out
	// the card's title.
	return items != nullptr && items->IndexOfId(id) != 0 ? items->GetItemName(id) : std::string {};
}

} // namespace

namespace giftcard {

int CellsNeeded(const TFItem &items, std::uint16_t itemId, int total)
{
	// Rounds up to whole stacks: 50 pieces need one cell, 51 need two.
	if (items.IsStackable(itemId)) return (total + 49) / 50;
	if (!items.IsMultiCell(itemId)) return total;
	// 0 means the option cannot be placed, and ConfirmExchange gives up on it without a notice.
	return 0;
}

std::string ExchangeQuestion(const std::string &name, int count)
{
	std::string text = "\xA7\x49\xB4\xAB [#R" + name + "/#R]";
	// A number is shown only from two pieces up: 5 gives " 5pcs ", while 0 and 1 give a single
	// space.
	text += count <= 1 ? std::string(" ") : " " + std::to_string(count) + "pcs ";
	return text + "\r" + "\xBD\x54\xA9\x77\xB6\xDC? ";
}

} // namespace giftcard

TGiftExchangeCardForm::TGiftExchangeCardForm()
{
	ClassText = "TGiftExchangeCardForm";
	Setup("Form_GiftExchange_1", (ScreenWidth - kGiftWidth) / 2, (ScreenHeight - kGiftHeight) / 2, kGiftWidth,
	    kGiftHeight);
	Visible = false;
	PixelHitTest = false;
	CloseSmallButton = CraftButton(this, "Btn_Close_S_1", 423, 23, 18, 18);
	CloseButton = CraftButton(this, "Btn_Close_2", 241, 264, 88, 25);
	for (TJarvo_FixedButton *b : { CloseSmallButton, CloseButton }) b->OnMouseUp = [this] { Hide(); };
	ExchangeButton = CraftButton(this, "Btn_Exchange_1", 155, 264, 67, 25);
	ExchangeButton->OnMouseUp = [this] { ExchangeClick(); };
	PrevButton = CraftButton(this, "Btn_ArrowL_5", 175, 229, 17, 17);
	PrevButton->SetHint("Previous");
	PrevButton->OnMouseUp = [this] { PrevPage(); };
	NextButton = CraftButton(this, "Btn_ArrowR_5", 256, 229, 17, 17);
	NextButton->SetHint("Next");
	NextButton->OnMouseUp = [this] { NextPage(); };
	// Rows count from 1, so slot 0 of both arrays stays null and must not be used. The icons stand
	// 34 pixels apart, at 85, 119, 153 and 187.
	for (int i = 1; i <= 4; ++i) {
		auto *icon = new TJarvo_ItemImage(this);
		icon->Setup("", 51, 85 + 34 * (i - 1), 32, 32);
		icon->HolderKind = kGiftHolder;
		icon->DragEnabled = 0;
		icon->ShowHover = 0;
		icon->FontColor = kGiftWhite;
		OptionIcons[static_cast<std::size_t>(i)] = icon;
		TJarvo_FixedButton *check = CraftButton(this, "btn_UnCheck_1", 27, 94 + 34 * (i - 1), 16, 16);
		// The tag is the row on the page and not the option's number; CheckClick adds the page's
		// offset.
		check->Tag = i;
		check->OnMouseDownTag = [this](int tag) { CheckClick(tag); };
		OptionChecks[static_cast<std::size_t>(i)] = check;
	}
	CheckedPic = UiPicIndex("btn_Check_1");
	UncheckedPic = UiPicIndex("btn_UnCheck_1");
	MarkPic = UiPicIndex("Icon_ExchangeMark_1");
	// Runs before the window is made reachable through the global pointer, as does loading the
	// table.
	ResetCard();
	Table.LoadFile();
	GiftExchangeCardForm = this;
}

TGiftExchangeCardForm::~TGiftExchangeCardForm()
{
	// The pointer is cleared only if it still names this window, so destroying an older one does
	// not cut off its successor.
	if (GiftExchangeCardForm == this) GiftExchangeCardForm = nullptr;
}

void TGiftExchangeCardForm::ResetCard()
{
	// The option list is left alone on purpose: it may be shared with the table's entry, and
	// emptying it here would empty the table's options too.
	Card.CardItemId = 0;
	Card.Version = 0;
	Card.OptionCount = 0;
	CardSlot = 0;
	Page = 1;
	Selected = 0;
}

void TGiftExchangeCardForm::OpenCard(int Slot, bool FromServer)
{
	// Resetting first means that a bad slot or an unknown card leaves CardSlot at 0, which Show
	// refuses.
	ResetCard();
	const std::uint16_t id = BagThing(Slot).ItemId;
	if (!IsBagSlot(Slot) || id == 0) return;
	const int k = Table.Find(id);
	if (k != 0) {
		// Copies the id, version and count but shares the option list, so a later update of the
		// table's entry also changes the options seen here.
		Card = Table.Cards[static_cast<std::size_t>(k - 1)];
		CardSlot = static_cast<std::uint16_t>(Slot);
	}
	// The server's own call to open confirms the entry. This path never sends a request, so the
	// answer cannot set off another question.
	if (FromServer) {
		if (k != 0) {
			Table.CardFetched[static_cast<std::size_t>(k - 1)] = 1;
			Show();
		}
		return;
	}
	if (k != 0 && Table.CardFetched[static_cast<std::size_t>(k - 1)] != 0) return Show();
	// A card the table lacks is asked for with version 0.
	const std::uint8_t version = k != 0 ? Table.Cards[static_cast<std::size_t>(k - 1)].Version : 0;
	// The bytes are sub-code 1, slot, item id with its low byte first, and held version. Slot 3
	// with id 0x1234 and version 2 gives 01 03 34 12 02.
	Request = { static_cast<char>(1), static_cast<char>(Slot & 0xFF), static_cast<char>(id & 0xFF),
		static_cast<char>(id >> 8), static_cast<char>(version) };
	CraftSend(23, 190, 1);
}

void TGiftExchangeCardForm::Show()
{
	if (CraftPlayerInBattle()) {
		CraftNotice("Can't use here", 2000);
		return Hide();
	}
	// CardSlot is set only when OpenCard found the card in the table, so this keeps an empty
	// window from opening.
	if (CardSlot == 0 || Card.CardItemId == 0) return Hide();
	RefreshPage();
	TJarvo_Form::Show();
}

void TGiftExchangeCardForm::RefreshPage()
{
	const TFItem *items = CraftItems();
	// All four rows are hidden first, because the last page may fill fewer of them than the page
	// before.
	for (int i = 1; i <= 4; ++i) {
		OptionChecks[static_cast<std::size_t>(i)]->PicIndex = UncheckedPic;
		OptionChecks[static_cast<std::size_t>(i)]->Visible = false;
		OptionIcons[static_cast<std::size_t>(i)]->Visible = false;
	}
	// Six options on page 2 leave 6 - 4 = 2 rows; a card without options gives 0 and the loop does
	// not run.
	const int n = std::min(4, Card.OptionCount - (Page - 1) * 4);
	for (int i = 1; i <= n; ++i) {
		const GiftOption option = Card.Option((Page - 1) * 4 + i);
		TJarvo_ItemImage &icon = *OptionIcons[static_cast<std::size_t>(i)];
		icon.ItemId = option.ItemId;
		icon.Count = option.Count;
		// An item the table lacks shows the table's placeholder picture, as every item icon does.
		icon.PicIndex = items != nullptr ? items->GetItemPicIndex(option.ItemId) : -1;
		icon.Visible = true;
		OptionChecks[static_cast<std::size_t>(i)]->Visible = true;
	}
	// Options 5 to 8 belong to page 2: for Selected 6, (6 + 3) / 4 is 2 and the row is 6 - 4 = 2.
	// A choice on another page is kept but not drawn.
	if (Selected > 0 && (Selected + 3) / 4 == Page)
		OptionChecks[static_cast<std::size_t>(Selected - (Page - 1) * 4)]->PicIndex = CheckedPic;
}

void TGiftExchangeCardForm::PrevPage()
{
	if (Page <= 1) return;
	--Page;
	RefreshPage();
}

void TGiftExchangeCardForm::NextPage()
{
	// Without options Pages() is 0, so page 1 already counts as the last.
	if (Page >= Pages()) return CraftNotice("At the last page", 2000);
	++Page;
	RefreshPage();
}

void TGiftExchangeCardForm::CheckClick(int Tag)
{
	if (Tag < 1 || Tag > 4) return;
	// Unticks the old choice before the new one is set, so at most one box is ticked. If the old
	// choice is on another page its row now shows a different option and must not be touched.
	if (Selected > 0 && (Selected + 3) / 4 == Page)
		OptionChecks[static_cast<std::size_t>(Selected - (Page - 1) * 4)]->PicIndex = UncheckedPic;
	// Row 3 of page 2 is option 7.
	const int k = (Page - 1) * 4 + Tag;
	if (k > Card.OptionCount) return;
	TJarvo_FixedButton &check = *OptionChecks[static_cast<std::size_t>(Tag)];
	// A click on the option already chosen takes the choice back.
	if (Selected != k) {
		check.PicIndex = CheckedPic;
		Selected = static_cast<std::uint8_t>(k);
	} else {
		check.PicIndex = UncheckedPic;
		Selected = 0;
	}
}

void TGiftExchangeCardForm::ExchangeClick()
{
	// With nothing ticked Selected is 0 and the click has no effect.
	if (Selected < 1 || Selected > Card.OptionCount) return;
	const GiftOption option = Card.Option(Selected);
	const std::string question = giftcard::ExchangeQuestion(GiftItemName(CraftItems(), option.ItemId), option.Count);
	if (ItemWindowHost *h = CraftWindowHost())
		h->Ask(question, [this] { ConfirmExchange(); }, [this] { CancelExchange(); });
	// The window closes whatever the answer will be, and also when there is no host to ask.
	Hide();
}

void TGiftExchangeCardForm::ConfirmExchange()
{
	const TFItem *items = CraftItems();
	TThingManage *things = CraftThings();
	const int needed = 1;
	const GiftOption option = Card.Option(Selected);
	// Checked again here, since the answer to the question comes later than the click.
	if (items == nullptr || things == nullptr || items->IndexOfId(option.ItemId) == 0) return;
	int have = 0;
	// Adds up the card over the 50 bag slots, leaving out slots that cannot be used, and stops
	// once enough are found.
	for (int s = 1; s <= 50 && have < needed; ++s)
		if (BagThing(s).ItemId == Card.CardItemId && Card.CardItemId != 0 && things->CanUseSlot(s)) have += BagThing(s).Count;
	if (have < needed) return CraftNotice("\xA7\x49\xB4\xAB\xA5\x64\xBC\xC6\xB6\x71\xA4\xA3\xA8\xAC", 2000);
	int cells = giftcard::CellsNeeded(*items, option.ItemId, option.Count * needed);
	if (cells == 0) return;
	// Each empty slot takes one off the need, so what remains is the shortfall the notice reports.
	// For 120 pieces of a stackable item, 3 cells are needed; with one slot empty, 2 remain.
	for (int s = 1; s <= 50 && cells > 0; ++s)
		if (BagThing(s).ItemId == 0) --cells;
	if (cells > 0) return CraftNotice("\xA8\xAD\xA4\x57\xC4\xE6\xA6\xEC\xAA\xC5\xB6\xA1\xA4\xA3\xA8\xAC\r\xA9\x7C\xBB\xDD\xAA\xAB\xAB\x7E\xC4\xE6\xA6\xEC" + std::to_string(cells) + "\xAE\xE6", 2000);
	// The bytes are sub-code 2, slot, number of cards, option number from 1, and the option's item
	// id with its low byte first.
	Request = { static_cast<char>(2), static_cast<char>(CardSlot & 0xFF), static_cast<char>(needed),
		static_cast<char>(Selected), static_cast<char>(option.ItemId & 0xFF), static_cast<char>(option.ItemId >> 8) };
	CraftSend(23, 190, 2);
	Request.clear();
}

bool TGiftExchangeCardForm::CardStillThere() const
{
	const std::uint16_t id = BagThing(CardSlot).ItemId;
	// Compares ids only, so another card of the same id in that slot also counts as still there.
	return CardSlot != 0 && id != 0 && id == Card.CardItemId;
}

void TGiftExchangeCardForm::Draw()
{
	// Tested at each drawing, so the window closes by itself once the card leaves its slot or a
	// battle begins.
	if (CraftPlayerInBattle() || !CardStillThere()) return Hide();
	TJarvo_Form::Draw();
	if (MarkPic != -1) UiDrawPic(MarkPic, Left + 318, Top + 223);
	const TFItem *items = CraftItems();
	if (const std::string name = GiftItemName(items, Card.CardItemId); !name.empty())
		GiftText(Left + 232 - FixedTextWidth(name, 8) / 2, Top + 62, name);
	const int pages = Pages();
	// A card without options shows "1 / 1" and not a page count of 0.
	const std::string page = std::to_string(pages == 0 ? 1 : Page) + " ";
	// The page number ends at 220 and the total starts there, so the slash stays in place however
	// many digits the page has.
	GiftText(Left + 220 - FixedTextWidth(page, 8), Top + 229, page);
	GiftText(Left + 220, Top + 229, "/ " + std::to_string(pages == 0 ? 1 : pages));
	for (int i = 1; i <= 4; ++i) {
		const TJarvo_ItemImage &icon = *OptionIcons[static_cast<std::size_t>(i)];
		if (!icon.Visible) continue;
		const auto id = static_cast<std::uint16_t>(icon.ItemId);
		std::string line = GiftItemName(items, id);
		if (icon.Count > 1) line += " (" + std::to_string(icon.Count) + "pcs " + ")";
		const std::int32_t y = Top + 92 + 34 * (i - 1);
		GiftText(Left + 92, y, line);
		if (items != nullptr && items->IndexOfId(id) != 0 && (items->GetItemFlags(id) & 2) != 0) {
			const std::string_view bound = "\xA4\xA3\xA5\x69\xC2\xE0\xC5\xFD";
			// Placed by its right end, which stays at 410 whatever the text's width.
			GiftText(Left + 410 - FixedTextWidth(bound, 8), y, bound);
		}
	}
}

void TGiftExchangeCardForm::AskMissingCards(const std::vector<std::uint16_t> &missing)
{
	// The list is kept where the request goes; 90/1 itself carries only kind and sub-code,
	// and the server answers with mode 2.
	Request.clear();
	// The count comes first, then the ids, each in two bytes with the low one first; two missing
	// cards make 6 bytes.
	Request += static_cast<char>(missing.size() & 0xFF);
	Request += static_cast<char>((missing.size() >> 8) & 0xFF);
	for (const std::uint16_t id : missing) {
		Request += static_cast<char>(id & 0xFF);
		Request += static_cast<char>(id >> 8);
	}
	CraftSend(90, 1, 0);
	Request.clear();
}

void TGiftExchangeCardForm::RevGiftCard(net::BodyReader &body)
{
	const std::uint8_t mode = body.U8(2);
	// Moves the reader just past the mode, because Catalogue and CardData read on from the current
	// position, while modes 3 and 4 read at fixed places.
	body.Seek(3);
	switch (mode) {
	case 1: {
		const std::vector<std::uint16_t> missing = Table.Catalogue(body);
		if (!missing.empty()) AskMissingCards(missing);
		return;
	}
	case 2:
		// Must run before the save: a cut record of a held card throws here, and the half-updated
		// table is then not written.
		Table.CardData(body);
		Table.SaveFile([] { CraftNotice(kSaveFailedText, kSaveFailedMs); });
		return;
	case 3: {
		const std::uint16_t card = body.U16(3), gift = body.U16(6);
		const std::uint8_t spent = body.U8(5), perCard = body.U8(8);
		const TFItem *items = CraftItems();
		CraftingHost *h = CraftingHostOf();
		// The amount received is the pieces per card times the cards spent: 2 cards at 3 pieces
		// each report 6.
		h->ChatLine("Exchanged [" + GiftItemName(items, card) + "]" + std::to_string(spent) + "pcs " + " got "
		    + GiftItemName(items, gift) + std::to_string(perCard * spent) + "pcs ");
		return;
	}
	case 4:
		OpenCard(body.U8(3), true);
		return;
	default:
		return;
	}
}

std::string TGiftExchangeCardForm::Describe() const
{
	std::string out = "gift card " + std::to_string(Card.CardItemId) + " slot " + std::to_string(CardSlot) + " page "
	    + std::to_string(Page) + "/" + std::to_string(Pages()) + " selected " + std::to_string(Selected) + ":";
	for (int k = 1; k <= Card.OptionCount; ++k) {
		const GiftOption option = Card.Option(k);
		out += " " + std::to_string(option.ItemId) + "x" + std::to_string(option.Count);
	}
	return out;
}

} // namespace orvel
