// The item stall purchase window.
#include "features/trade/Zello_BuyItemStallForm.h"

#include <algorithm>
#include <string>
#include <vector>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "data/TFItem.h"
#include "features/trade/MoneyCommon.h"
#include "features/trade/MoneyHost.h"
#include "items/Kestu_ThingManage.h"
#include "items/Zello_ItemGrid.h"
#include "items/windows/Hobra_ThrowThingNumMenu.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "items/windows/Jarvo_PopInfoForm.h"
#include "items/windows/Ruvo_EquipImage.h"
#include "items/windows/StoreWindowHost.h"
#include "items/windows/StoreWindows.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect_Send_Stall.h"
#include "net/SendBody.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Tree.h"
#include "ui/UiServices.h"

namespace orvel {

// Runs the window in which a player buys from another player's stall. RevStallGoods fills Records
// and the matching list rows; clicks then move pieces between a record and five choice squares,
// and BuyClick turns the squares into a purchase message. Record index, list row and a square's
// Slot are the same number, and the code relies on this throughout. Pieces taken lower the
// record's Count, so row and square together keep the listed amount. Showing the window empties
// it, so goods are filled in after Show.
TZello_BuyItemStallForm *Zello_BuyItemStallForm = nullptr;

namespace {

constexpr std::uint16_t kBuyModelExempt = 34194;
constexpr std::uint8_t kCardSlot = 99;
// The header ends with the card price, four bytes at 14, and the goods follow back to back. The
// second record starts at 18 + 32 = 50.
constexpr std::size_t kGoodsHeader = 18, kGoodsRecord = 32;
constexpr std::int32_t kTopPrice = 9999999;

void BuyNotice(std::string_view text, int ms)
{
	if (ItemWindowHost *h = ItemWindows().Host) h->Notice(text, ms);
}

// Reads 32 bytes packed without gaps, from the slot at 0 to the mode at 31, so the offsets must
// follow the message and not the order of the struct. The caller passes only starts of whole
// records.
StallGoodsRecord ReadGoodsRecord(const net::BodyReader &body, std::size_t at)
{
	StallGoodsRecord r;
	r.Slot = body.U8(at);
	r.ItemId = body.U16(at + 1);
	r.Count = body.U8(at + 3);
	r.Price = body.I32(at + 4);
	r.Goods.ItemId = r.ItemId;
	r.Goods.Wear = body.U8(at + 8);
	r.Goods.Attr = body.U8(at + 9);
	r.Goods.ForgeLevel = body.U8(at + 10);
	r.Goods.SocketItem = body.U16(at + 11);
	r.Goods.StartTime = body.F64(at + 13);
	r.Goods.UpgradeLevel = body.U8(at + 21);
	r.Goods.ElementBonus = body.U8(at + 22);
	r.Goods.ModelItem = body.U16(at + 23);
	r.Serial = body.U32(at + 25);
	r.Goods.ContentItem = body.U16(at + 29);
	r.Mode = body.U8(at + 31);
	return r;
}

} // namespace

// Mode 1 prices one piece, any other mode the whole lot: 300 for 4 pieces is 1200 in mode 1 and
// 300 in mode 2. The product is 64-bit, so large prices do not overflow.
std::int64_t StallChoiceTotal(std::int64_t price, int mode, int count)
{
	return mode == 1 ? price * count : price;
}

TZello_BuyItemStallForm::TZello_BuyItemStallForm()
{
	ClassText = "TZello_BuyItemStallForm";
	Setup("Form_BuyItemStall_1", (ScreenWidth - 537) / 2, (ScreenHeight - 459) / 2, 537, 459);
	Visible = false;
	BuyButton = MoneyButton(this, "Btn_ok_2", 179, 430, 67, 25);
	BuyButton->OnMouseUp = [this] { BuyClick(); };
	CloseButton = MoneyButton(this, "Btn_Close_2", 260, 430, 67, 25);
	CloseButton->OnMouseUp = [this] { Hide(); };
	SmallCloseButton = MoneyButton(this, "Btn_Close_s_1", 478, 23, 17, 17);
	SmallCloseButton->OnMouseUp = [this] { Hide(); };
	GoodsList = new TZello_ImgListItem(this);
	GoodsList->SetBounds(20, 70, 467, 300);
	GoodsList->LineHeight = 57;
	GoodsList->FontColor = 0xFFFFFF;
	GoodsList->SetMode(2);
	GoodsList->OnMouseDown = [this] { ListMouseDown(); };
	GoodsList->OnSelect = [this](std::int32_t row) { ListClick(row); };
	GoodsList->OnRightClick = [this](std::int32_t row) { ListRightClick(row); };
	for (int p = 1; p <= 5; ++p) {
		auto *image = new TZello_SelectImage(this);
		image->ClassText = "ItemStallSelectedItem";
		image->Setup("", 35 + 34 * (p - 1), 391, 32, 32, true, 0, 0, 32, 32);
		image->Tag = p;
		// The squares hold a pointer to the form's own terms, so a new card message needs no
		// further call to reach them.
		image->CardTerms = &Card;
		image->OnRightMouseUpTag = [this](std::int32_t tag) { ChoiceRightClick(tag); };
		ChoiceImages[static_cast<std::size_t>(p)] = image;
	}
	HoverImage = new TZello_SelectImage(this);
	HoverImage->ClassText = "ItemStallSelectedItem";
	HoverImage->Setup("", 0, 0, 32, 32, true, 0, 0, 32, 32);
	HoverImage->CardTerms = &Card;
	HoverImage->Visible = false;
	if (Zello_BuyItemStallForm == nullptr) Zello_BuyItemStallForm = this;
}

TZello_BuyItemStallForm::~TZello_BuyItemStallForm()
{
	// A form made while the global was taken never held it, so its end must not clear it.
	if (Zello_BuyItemStallForm == this) Zello_BuyItemStallForm = nullptr;
}

void TZello_BuyItemStallForm::Show()
{
	ResetForm();
	TJarvo_FixedForm::Show();
}

void TZello_BuyItemStallForm::Hide() { TJarvo_FixedForm::Hide(); }

// Card and CardPrice are not reset here; RevStallGoods sets both from the header after its Show.
void TZello_BuyItemStallForm::ResetForm()
{
	OwnerId = 0;
	Records = {};
	ListedCounts = {};
	CountLabels = {};
	RecordCount = 0;
	GoodsList->Clear();
	PendingRecord = 0;
	for (int p = 1; p <= 5; ++p)
		ChoiceImages[static_cast<std::size_t>(p)]->Clear();
	ChoiceRecords = {};
	ListArmed = 0;
}

void TZello_BuyItemStallForm::AddRow(int k, const std::string &name, const std::string &text)
{
	const StallGoodsRecord &r = Records[static_cast<std::size_t>(k)];
	const bool card = r.ItemId == kStallPointsCard;
	TTreeNodeRec rec;
	InitTreeNodeRec(rec);
	TNodePicture &pic = rec.Pictures[0];
	pic.PicIndex = card ? UiPicIndex("Icon_Card")
	                    : ItemIconOf(r.Goods.ModelItem != 0 && r.ItemId != kBuyModelExempt ? r.Goods.ModelItem : r.ItemId);
	pic.X = 0, pic.Y = 2;
	pic.PicWidth = pic.PicHeight = 32;
	pic.BoxWidth = 48, pic.BoxHeight = 56;
	pic.HAlign = pic.VAlign = 3;
	pic.Number = r.Count;
	pic.ShowNumber = true;
	const auto cell = [&rec](int i, const std::string &value, std::int32_t x, std::int32_t y, std::int32_t w) {
		TNodeText &t = rec.Texts[static_cast<std::size_t>(i)];
		t.Text = CutBig5(value, NodeTextMax);
		t.X = x, t.Y = y, t.BoxWidth = w, t.BoxHeight = 56;
		t.HAlign = t.VAlign = 3;
	};
	cell(0, name, 50, 2, 105);
	cell(1, text, 159, 2, 176);
	// Draw puts the count label 35 to the right of the price: 399 goes with 434 for a whole stack,
	// 334 with 369 for the rest.
	const std::int32_t priceX = card ? 339 : r.Mode == 2 ? 399 : 334;
	cell(2, std::to_string(r.Price), priceX, card ? 0 : 2, 78);
	// The row is added blank and then filled as the last one, so rows must be added in record
	// order to keep their index equal to the record's.
	GoodsList->AddRecordItem(" ");
	GoodsList->SetRecord(rec, GoodsList->GetCount() - 1);
}

void TZello_BuyItemStallForm::RevStallGoods(net::BodyReader &body)
{
	// Show clears OwnerId and the records, so it has to run before anything from the body is put
	// into them.
	Show();
	GoodsList->Clear();
	OwnerId = body.I32(2);
	Card.Days = static_cast<std::uint16_t>(body.U32(6));
	Card.Points = static_cast<std::uint16_t>(body.U32(10));
	CardPrice = body.I32(14);
	std::size_t k = 0;
	// A card on sale takes record 0 with slot 99, and the goods then start at 1, leaving one place
	// fewer for them. Its count label stays empty, so Draw writes none for it.
	if (CardPrice != 0) {
		StallGoodsRecord &card = Records[0];
		card = {};
		card.Slot = kCardSlot;
		card.ItemId = kStallPointsCard;
		card.Count = 1;
		card.Price = CardPrice;
		ListedCounts[0] = 1;
		RecordCount = k = 1;
		const std::string text = StallCardText(Card);
		AddRow(0, text, text);
	}
	const TFItem *items = ItemWindows().Items;
	const double now = ItemWindows().Things != nullptr ? ItemWindows().Things->ServerTime : 0;
	// A body no longer than the header gives 0, which also keeps the unsigned subtraction from
	// wrapping. The division drops a cut-off last record: 88 bytes hold 70 past the header, so 2
	// records.
	const std::size_t n = body.Length() > kGoodsHeader ? (body.Length() - kGoodsHeader) / kGoodsRecord : 0;
	for (std::size_t g = 0; g < n; ++g, ++k) {
		// Six records at most: a longer list ends here, the rows before it stay.
		if (k >= kRecords) return;
		StallGoodsRecord &r = Records[k];
		r = ReadGoodsRecord(body, kGoodsHeader + kGoodsRecord * g);
		ListedCounts[k] = r.Count;
		RecordCount = k + 1;
		std::string name, text;
		if (items != nullptr) {
			name = items->GetItemName(r.ItemId) + StallGoodsNameSuffix(*items, r.Goods);
			text = StallGoodsText(*items, r.Goods, now);
		}
		AddRow(static_cast<int>(k), CutBig5(name, 66), CutBig5(text, 66));
		CountLabels[k] = StallCountLabel(r.Count, r.Mode);
	}
}

void TZello_BuyItemStallForm::ListMouseDown() { ListArmed = 1; }

void TZello_BuyItemStallForm::ListClick(int row)
{
	// A selection counts only after a press on the list, and one press gives at most one take.
	if (ListArmed == 0) return;
	ListArmed = 0;
	PendingRecord = 0;
	if (row < 0 || static_cast<std::size_t>(row) >= RecordCount) return;
	// With Ctrl held nothing is taken yet: the number menu opens, and PendingRecord keeps the row
	// it asks about.
	if (Money()->CtrlHeld() && Hobra_ThrowThingNumMenu != nullptr) {
		PendingRecord = static_cast<std::uint8_t>(row);
		Hobra_ThrowThingNumMenu->OpenWithMode(7, row, 1);
		return;
	}
	TakeFromStall(row, 1);
}

void TZello_BuyItemStallForm::ListRightClick(int row)
{
	if (row < 0 || static_cast<std::size_t>(row) >= RecordCount) return;
	const std::uint16_t id = Records[static_cast<std::size_t>(row)].ItemId;
	if (id != kStallPointsCard) AskMallAboutItem(id);
}

int TZello_BuyItemStallForm::FirstFreeChoice() const
{
	for (int p = 1; p <= 5; ++p)
		if (ChoiceImages[static_cast<std::size_t>(p)]->ItemId == 0) return p;
	return 0;
}

// Compares the seller's slot number, found through the record, while image.Slot itself is an index
// into Records; the two must not be mixed.
int TZello_BuyItemStallForm::ChoiceOfRecord(int slot) const
{
	for (int p = 1; p <= 5; ++p) {
		const TZello_SelectImage &image = *ChoiceImages[static_cast<std::size_t>(p)];
		if (image.ItemId != 0 && image.Slot < kRecords && Records[image.Slot].Slot == slot) return p;
	}
	return 0;
}

int TZello_BuyItemStallForm::AddToChoice(int p, int n, int k)
{
	TZello_SelectImage &image = *ChoiceImages[static_cast<std::size_t>(p)];
	const StallGoodsRecord &r = Records[static_cast<std::size_t>(k)];
	const int held = image.ItemId != 0 ? image.Count : 0;
	// A square holds at most 50: with 45 in it, asking for 10 adds 5. The returned 5, not the 10
	// asked for, is what the caller takes off the record.
	const int added = std::min(n, 50 - held);
	image.SetItem(static_cast<std::uint16_t>(k), r.ItemId, held + added, r.Goods, 0);
	return added;
}

bool TZello_BuyItemStallForm::TakeFromStall(int k, int n)
{
	if (k < 0 || static_cast<std::size_t>(k) >= RecordCount || n < 1) return false;
	StallGoodsRecord &r = Records[static_cast<std::size_t>(k)];
	if (r.Count < n) return false;
	// At a price of 9999999 or more, one call can take only a single piece.
	if (r.Price >= kTopPrice && n >= 2) return false;
	// A whole-stack price cannot be split, so a request that passed the checks above becomes the
	// full remaining count.
	if (r.Mode == 2) n = r.Count;
	int p = ChoiceOfRecord(r.Slot);
	if (p == 0) p = FirstFreeChoice();
	if (p == 0) return false;
	const int t = AddToChoice(p, n, k);
	r.Count = static_cast<std::uint8_t>(r.Count - t);
	ChoiceRecords[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>(k);
	return true;
}

void TZello_BuyItemStallForm::ReturnChoice(int p)
{
	TZello_SelectImage &image = *ChoiceImages[static_cast<std::size_t>(p)];
	// The pieces go back before Clear, while the square still has its record and count; the cap
	// keeps the sum within a byte.
	if (image.Slot < RecordCount) {
		StallGoodsRecord &r = Records[image.Slot];
		r.Count = static_cast<std::uint8_t>(std::min(255, r.Count + image.Count));
	}
	image.Clear();
}

void TZello_BuyItemStallForm::ChoiceRightClick(int p)
{
	if (p < 1 || p > 5 || ChoiceImages[static_cast<std::size_t>(p)]->ItemId == 0) return;
	ReturnChoice(p);
}

std::int64_t TZello_BuyItemStallForm::ChoiceTotal() const
{
	std::int64_t total = 0;
	for (int p = 1; p <= 5; ++p) {
		const TZello_SelectImage &image = *ChoiceImages[static_cast<std::size_t>(p)];
		if (image.ItemId == 0 || image.Count == 0 || image.Slot >= kRecords) continue;
		const StallGoodsRecord &r = Records[image.Slot];
		total += r.ItemId == kStallPointsCard ? r.Price : StallChoiceTotal(r.Price, r.Mode, image.Count);
	}
	return total;
}

void TZello_BuyItemStallForm::BuyClick()
{
	// Emptied first, so a refused purchase leaves no body from an earlier one.
	BuyBody.clear();
	const StoreWindowHost *s = StoreHost();
	if (s->Minigame() != 0) return BuyNotice("Disabled for now", 1200);
	TZello_ItemGrid grid(ItemWindows().Items);
	// The space check works on a copy: each choice is placed in turn, so they must fit together,
	// and the real bag stays untouched. The card is left out of this check.
	if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->ItemGrid.CopyTo(&grid);
	std::vector<net::StallPurchaseItem> entries;
	for (int p = 1; p <= 5; ++p) {
		const TZello_SelectImage &image = *ChoiceImages[static_cast<std::size_t>(p)];
		if (image.ItemId == 0 || image.Slot >= kRecords) continue;
		const StallGoodsRecord &r = Records[image.Slot];
		if (r.ItemId != kStallPointsCard) {
			int cell = 0;
			if (grid.AddItem(r.ItemId, image.Count, cell) < image.Count) return BuyNotice("Not enough space", 3000);
		}
		entries.push_back({ r.Slot, static_cast<std::uint8_t>(image.Count), r.ItemId, r.Serial });
	}
	const std::int64_t total = ChoiceTotal();
	if (Player == nullptr || Player->Gold < total) return BuyNotice("Not enough gold", 1200);
	// Send is given only the message numbers, so BuyBody has to be ready before the call.
	BuyBody = net::BuildItemStallPurchase(OwnerId, entries);
	if (ItemWindowHost *h = ItemWindows().Host) h->Send(23, 33, 0);
	Hide();
}

void TZello_BuyItemStallForm::SyncRowCounts()
{
	for (std::size_t k = 0; k < RecordCount && k < 5; ++k) {
		if (Records[k].ItemId == 0 || k >= GoodsList->Records.size()) continue;
		GoodsList->Records[k].Pictures[0].Number = Records[k].Count;
	}
}

void TZello_BuyItemStallForm::Paint(TJarvo_HInputDevice &Input)
{
	// Takes and returns change the records alone; copying the counts before the list paints keeps
	// the numbers on the rows current.
	SyncRowCounts();
	TJarvo_FixedForm::Paint(Input);
	// The goods under the pointer: their pop-up is built from the hover image and drawn
	// here, over this window. The list is no item image, so the hover pass takes the pop-up
	// down after each frame; it lasts while the pointer rests on a row.
	if (!Visible || Handler == nullptr || Handler->ActiveWindow != this || PopInfoForm == nullptr) return;
	if (GoodsList->CurrentRow < 0) return;
	// CurrentRow counts from the top visible row: TopIndex 1 and CurrentRow 2 mean record 3.
	const std::int32_t row = GoodsList->TopIndex + GoodsList->CurrentRow;
	if (row < 0 || static_cast<std::size_t>(row) >= RecordCount) return;
	const StallGoodsRecord &r = Records[static_cast<std::size_t>(row)];
	const TPoint at = GetScreenPos();
	HoverImage->Left = Input.X - at.X;
	HoverImage->Top = Input.Y - at.Y;
	HoverImage->SetItem(static_cast<std::uint16_t>(row), r.ItemId, 1, r.Goods, 0);
	HoverImage->Visible = false;
	PopInfoForm->ShowItemInfo(HoverImage);
	// Drawn only while it shows these goods.
	if (PopInfoForm->CurrentIcon == HoverImage) PopInfoForm->Draw();
}

void TZello_BuyItemStallForm::Draw()
{
	if (!Visible) return;
	TJarvo_GrBasic::Draw();
	const TPoint at = GetScreenPos();
	const auto right = [&at](std::int64_t value, std::int32_t y) {
		const std::string text = std::to_string(value);
		// Right-aligns by allowing 8 points a digit, so the numbers end at 482: 1234 starts at 402
		// + 6 * 8 = 450.
		const auto x = 402 + (10 - static_cast<std::int32_t>(text.size())) * 8;
		UiTextBox(at.X + x, at.Y + y, 0, 0xFFFFFF, 0, 200, 20, text);
	};
	right(ChoiceTotal(), 385);
	right(Player != nullptr ? Player->Gold : 0, 407);
	for (std::size_t k = 0; k < RecordCount && k < 5; ++k) {
		if (CountLabels[k].empty()) continue;
		const std::int32_t x = Records[k].Mode == 2 ? 434 : 369;
		UiTextLine(at.X + x, at.Y + 73 + 59 * static_cast<std::int32_t>(k), 0, 12632256, 0, CountLabels[k]);
	}
}

} // namespace orvel
