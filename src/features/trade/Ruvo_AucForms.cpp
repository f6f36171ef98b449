// The auction's sell, bid, information and help windows.
#include <algorithm>

#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/trade/MoneyCommon.h"
#include "features/trade/MoneyHost.h"
#include "features/trade/Ruvo_AuctionManage.h"
#include "items/windows/Ruvo_EquipImage.h"
#include "items/windows/StoreWindowHost.h"
#include "items/windows/StoreWindows.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

constexpr std::uint8_t kOfferMark = 27;
constexpr int kAucFormMs = 2000;
constexpr TColor kAucFormWhite = 0xFFFFFF;
// "not for auction", after the item's name.
const char *const kNotForAuction = "\xA4\xA3\xA5\x69\xA9\xE7\xBD\xE6";

void AucFormNotice(std::string_view text, std::int32_t ms = kAucFormMs)
{
	Money()->Notice(text, ms);
}

std::string AucFormItemName(std::uint16_t id)
{
	if (FItem == nullptr || id == 0 || FItem->IndexOfId(id) == 0) return {};
	return FItem->GetItemName(id);
}

void EmptyIcon(THobra_EquipImage &icon)
{
	icon.ItemId = 0;
	icon.PicIndex = -1;
	icon.Count = 0;
	icon.Hint.clear();
	icon.HasHint = false;
}

// The icon fields of a bag item, as the equipment window's cell shows them.
void FillIcon(THobra_EquipImage &icon, const MoneyBagItem &item)
{
	icon.ItemId = item.id;
	icon.PicIndex = FItem != nullptr && item.id != 0 ? FItem->GetItemPicIndex(item.id) : -1;
	icon.Count = item.count;
	icon.Hint = AucFormItemName(item.id);
	icon.HasHint = item.id != 0;
	icon.Damage = item.wear;
	icon.AttrA = item.attrA;
	icon.ForgeLevel = item.forgeLevel;
	icon.ContentItemId = item.contentItem;
	icon.SocketItemId = item.socketItem;
	icon.PlusLevel = item.upgradeLevel;
	icon.AttrD = item.elementBonus;
	icon.ModelItemId = item.modelItem;
	icon.CarryA = item.useValue;
	icon.CarryB = item.extraWord;
}

void CentreAucForm(TJarvo_FixedForm &w, std::string_view picture, std::int32_t width, std::int32_t height)
{
	w.Setup(picture, (ScreenWidth - width) / 2, (ScreenHeight - height) / 2, width, height);
	w.Visible = false;
	w.PixelHitTest = true;
}

TRuvo_AucInlet *SelectedAucSlot()
{
	return AuctionManage != nullptr ? AuctionManage->Slot(AuctionManage->SelectedSlot) : nullptr;
}

} // namespace

// ---- Selling.

TRuvo_AucSellForm::TRuvo_AucSellForm()
{
	ClassText = "TRuvo_AucSellForm";
	CentreAucForm(*this, "Form_AucSell_1", 365, 454);
	MoneyButton(this, "Btn_Close_S_1", 343, 23, 17, 17)->OnMouseUp = [this] { Hide(); };
	MoneyButton(this, "Btn_OK_2", 69, 425, 67, 25)->OnMouseUp = [this] { OkClick(); };
	MoneyButton(this, "Btn_Cancel_s", 150, 425, 67, 25)->OnMouseUp = [this] { ClearOffer(); };
	MoneyButton(this, "Btn_close_2", 231, 425, 67, 25)->OnMouseUp = [this] { Hide(); };
	PriceEditor = MoneyEditor(this, 98, 114, 62, 12, true, 7, "0");
	PriceEditor->SetAlignment(2);
	PriceEditor->FontColor = kAucFormWhite;
	LayoutCells(178, 80);
	for (int i = 1; i <= 50; ++i) {
		THobra_EquipImage *cell = Cell(i);
		cell->ClassText = "AucItemImage";
		cell->SetPlace(1, 255);
		cell->Tag = i;
		cell->DragEnabled = 0;
		cell->OnMouseDown = [this, i] { CellMouseDown(i); };
		cell->OnMouseUp = [this, i] { CellMouseUp(i); };
		cell->OnDblClickTag = nullptr;
		cell->OnRightMouseUp = [this, i] { CellRightClick(i); };
	}
	OfferImage = Make<TRuvo_EquipImage>(this);
	OfferImage->ClassText = "ItemImage";
	OfferImage->Setup("", 28, 105, 32, 32, true, 0, 0, 32, 32);
	OfferImage->DragEnabled = 0;
	OfferImage->OnRightMouseUp = [this] { ImageRightClick(); };
}

void TRuvo_AucSellForm::Show()
{
	TJarvo_FixedForm::Show();
	ClearOffer();
}

void TRuvo_AucSellForm::Hide()
{
	TJarvo_FixedForm::Hide();
	ClearOffer();
}

void TRuvo_AucSellForm::CopyCell(int Target, int Slot)
{
	MoneyHost *h = Money();
	if (Slot < 1 || Slot > 50) return;
	const MoneyBagItem item = h->BagItem(Slot);
	THobra_EquipImage *to = Target == 51 ? OfferImage : Cell(Target);
	if (to == nullptr) return;
	FillIcon(*to, item);
	if (Target != 51) {
		to->LockCode = h->CellLock(Slot);
		to->ServiceMark = h->CellPending(Slot);
		return;
	}
	TRuvo_AucInlet *slot = SelectedAucSlot();
	if (slot == nullptr || slot->OwnPosition != 0 || AuctionManage->InfoForm == nullptr) return;
	if (THobra_EquipImage *own = AuctionManage->InfoForm->MyItemImages[slot->Index]) {
		own->SetPlace(45, 255);
		FillIcon(*own, item);
	}
}

void TRuvo_AucSellForm::PickItem(int Slot)
{
	MoneyHost *h = Money();
	if (AuctionManage == nullptr || Slot < 1 || Slot > 50 || FItem == nullptr) return;
	const MoneyBagItem item = h->BagItem(Slot);
	if (item.id == 0) return;
	const std::string name = AucFormItemName(item.id);
	if (FItem->IsMultiCell(item.id)) return AucFormNotice(name + kNotForAuction);
	if (item.id == 34232 && item.extraWord != 0) return AucFormNotice("Can't trade this");
	if (FItem->GetMagicBottleKind(item.id) != 0 && item.useValue != 0)
		return AucFormNotice(name + "Can't trade used item!");
	if (item.wear != 0 && FItem->HasUseCount(item.id)) return AucFormNotice(name + "Durability is low");
	if (!h->CanUseSlot(Slot)) return AucFormNotice("Locked, can't use item");
	if (const std::uint8_t mark = h->CellPending(Slot); mark != 0 && mark != kOfferMark)
		return AucFormNotice("Locked, can't use item");
	if (TFItem::IsTacticsBag(item.id) && item.bagContents != 0)
		return StoreHost()->DialogueText("Clear and close " + FItem->GetItemName(item.id), 1500);
	const std::uint8_t before = AuctionManage->OfferBagSlot;
	if (before != 0 && before != Slot && h->CellPending(before) == kOfferMark) h->SetCellPending(before, 0);
	CopyCell(51, Slot);
	AuctionManage->OfferBagSlot = static_cast<std::uint8_t>(Slot);
	h->SetCellPending(Slot, kOfferMark);
}

void TRuvo_AucSellForm::ClearOffer()
{
	EmptyIcon(*OfferImage);
	PriceEditor->SetText("1");
	if (AuctionManage == nullptr) return;
	if (MoneyHost *h = Money(); AuctionManage->OfferBagSlot != 0)
		h->SetCellPending(AuctionManage->OfferBagSlot, 0);
	AuctionManage->OfferBagSlot = 0;
}

void TRuvo_AucSellForm::OkClick()
{
	MoneyHost *h = Money();
	TRuvo_AucInlet *slot = SelectedAucSlot();
	if (OfferImage->ItemId == 0 || slot == nullptr) return;
	if (slot->QueueCount == kAuctionFullQueue) return AucFormNotice("Max queue. Try again later");
	const std::string &text = PriceEditor->Text;
	if (text == "0" || text == "9999999") return AucFormNotice("Wrong setting");
	const std::optional<std::int64_t> price = DecimalOf(text);
	if (!price) return;
	h->Send(95, 1, 0);
	slot->OwnPrice = static_cast<std::int32_t>(*price);
	ClearOffer();
}

void TRuvo_AucSellForm::CellMouseDown(int Tag)
{
	TZello_ItemGridForm::CellChanged(Tag);
	PressedCell = static_cast<std::uint8_t>(Tag);
}

void TRuvo_AucSellForm::CellMouseUp(int Tag)
{
	if (Tag == PressedCell) return PickItem(Tag);
	TZello_ItemGridForm::SelectItemForUse(Tag);
}

void TRuvo_AucSellForm::CellRightClick(int Tag)
{
	const MoneyHost *h = Money();
	if (AuctionManage == nullptr || Tag < 1 || Tag > 50) return;
	if (h->BagItem(Tag).id != 0 && Tag == AuctionManage->OfferBagSlot) ClearOffer();
}

void TRuvo_AucSellForm::Draw()
{
	for (int i = 1; i <= 50; ++i)
		CopyCell(i, i);
	TZello_ItemGridForm::Draw();
	const TRuvo_AucInlet *slot = SelectedAucSlot();
	auto text = [this](std::int32_t x, std::int32_t y, std::string_view s) {
		UiTextBox(Left + x, Top + y, 0, kAucFormWhite, 0, 150, 16, s);
	};
	if (AuctionManage != nullptr) text(72, 59, std::to_string(AuctionManage->SelectedSlot));
	text(180, 59, RightAligned(slot != nullptr ? slot->QueueCount : 0, 3));
	if (OfferImage->Count != 0) text(74, 113, RightAligned(OfferImage->Count, 2));
	if (AuctionManage != nullptr && AuctionManage->OfferBagSlot != 0)
		OfferImage->Count = Money()->BagItem(AuctionManage->OfferBagSlot).count;
}

// ---- Bidding.

TRuvo_AucBidForm::TRuvo_AucBidForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TRuvo_AucBidForm";
	CentreAucForm(*this, "Form_AucBid_1", 209, 130);
	MoneyButton(this, "Btn_OK_2", 34, 110, 67, 25)->OnMouseUp = [this] { OkClick(); };
	MoneyButton(this, "Btn_Cancel_s", 109, 110, 67, 25)->OnMouseUp = [this] { Hide(); };
	BidEditor = MoneyEditor(this, 48, 35, 115, 15, true, 7, "0");
	BidEditor->SetAlignment(2);
	BidEditor->FontColor = kAucFormWhite;
	UnitPriceEditor = MoneyEditor(this, 88, 54, 80, 20, false, 7, "0");
	UnitPriceEditor->SetAlignment(2);
	UnitPriceEditor->FontColor = kAucFormWhite;
}

void TRuvo_AucBidForm::Show()
{
	TJarvo_FixedForm::Show();
	const TRuvo_AucInlet *slot = SelectedAucSlot();
	BidEditor->SetText(std::to_string(static_cast<std::int64_t>(slot != nullptr ? slot->Price : 0) + 1));
}

void TRuvo_AucBidForm::Draw()
{
	TJarvo_FixedForm::Draw();
	TRuvo_AucInlet *slot = SelectedAucSlot();
	THobra_EquipImage *icon = slot != nullptr ? slot->ItemImage : nullptr;
	if (icon != nullptr && icon->Count == 0) icon->Count = 1;
	if (BidEditor->Text.empty()) {
		BidEditor->SetText("0");
		UnitPriceEditor->SetText("0");
	}
	const std::int64_t bid = DecimalOf(BidEditor->Text).value_or(0);
	const std::string unit = AuctionUnitPrice(bid, icon != nullptr ? icon->Count : 1);
	if (UnitPriceEditor->Text != unit) UnitPriceEditor->SetText(unit);
}

void TRuvo_AucBidForm::OkClick()
{
	MoneyHost *h = Money();
	TRuvo_AucInlet *slot = SelectedAucSlot();
	if (slot == nullptr) return;
	const std::int64_t bid = DecimalOf(BidEditor->Text).value_or(0);
	if (h->FreeBagSlots() == 0) return AucFormNotice("Make sure to have 1 slot", 1200);
	if (bid > h->Gold()) return AucFormNotice("Not enough gold");
	const std::int32_t now = slot->ItemImage != nullptr ? slot->ItemImage->ItemId : 0;
	if (slot->BidItemId != now) {
		AucFormNotice("Your auction bid ended");
		return Hide();
	}
	if (bid <= slot->Price) return AucFormNotice("Can't bid lower");
	h->Send(95, 2, 0);
	Hide();
}

// ---- The player's own items and the log.

TRuvo_AucInfoForm::TRuvo_AucInfoForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TRuvo_AucInfoForm";
	CentreAucForm(*this, "Form_AucInfo_1", 337, 248);
	MoneyButton(this, "Btn_close_2", 137, 219, 67, 25)->OnMouseUp = [this] { Hide(); };
	MoneyButton(this, "Btn_Close_S_1", 314, 23, 17, 17)->OnMouseUp = [this] { Hide(); };
	MyItemsTabButton = MoneyButton(this, "Btn_AucInfo_2", 17, 45, 66, 22);
	MyItemsTabButton->OnMouseUp = [this] { ShowMyItemsTab(); };
	LogTabButton = MoneyButton(this, "Btn_AucInfo_1", 82, 45, 66, 22);
	LogTabButton->OnMouseUp = [this] { ShowLogTab(); };
	for (TJarvo_FixedButton *tab : { MyItemsTabButton, LogTabButton }) {
		tab->PressSound = 255;
		tab->ReleaseSound = true;
	}
	LogTabButton->Checked = true;
	for (int k = 1; k <= kAuctionSlots; ++k) {
		auto *icon = Make<TRuvo_EquipImage>(this);
		icon->ClassText = "ItemImage";
		icon->Setup("", 25, 105 + (k - 1) * 34, 32, 32, true, 0, 0, 32, 32);
		icon->DragEnabled = 0;
		MyItemImages[static_cast<std::size_t>(k)] = icon;
		TJarvo_FixedButton *cancel = MoneyButton(this, "Btn_Cancel_7", 262, 109 + (k - 1) * 34, 56, 21);
		cancel->Tag = k;
		cancel->SetHint("Cancel Sale");
		cancel->OnMouseUpTag = [this](std::int32_t tag) { CancelClick(tag); };
		cancel->Visible = false;
		CancelButtons[static_cast<std::size_t>(k)] = cancel;
	}
	PrevButton = MoneyButton(this, "Btn_PrePage_1", 67, 190, 67, 25);
	PrevButton->OnMouseUp = [this] { PrevPage(); };
	NextButton = MoneyButton(this, "Btn_NextPage_1", 137, 190, 67, 25);
	NextButton->OnMouseUp = [this] { NextPage(); };
	DeleteButton = MoneyButton(this, "btn_deleteMail_1", 207, 190, 67, 25);
	DeleteButton->OnMouseUp = [this] { DeleteLine(); };
}

// The tab buttons' highlight flag is their checked state.
bool TRuvo_AucInfoForm::LogTabShown() const { return LogTabButton->Checked; }

void TRuvo_AucInfoForm::Show()
{
	ShowMyItemsTab();
	TJarvo_FixedForm::Show();
}

void TRuvo_AucInfoForm::ShowLogTab()
{
	Setup("Form_AucInfo_1", Left, Top, 337, 248);
	LogTabButton->Checked = true;
	MyItemsTabButton->Checked = false;
	for (TJarvo_FixedButton *b : { PrevButton, NextButton, DeleteButton })
		b->Visible = true;
	Page = 0;
}

void TRuvo_AucInfoForm::ShowMyItemsTab()
{
	Setup("Form_AucInfo_2", Left, Top, 337, 248);
	MyItemsTabButton->Checked = true;
	LogTabButton->Checked = false;
	for (TJarvo_FixedButton *b : { PrevButton, NextButton, DeleteButton })
		b->Visible = false;
}

void TRuvo_AucInfoForm::NextPage()
{
	const auto lines = static_cast<std::int32_t>(AuctionManage != nullptr ? AuctionManage->AuctionLog.size() : 0);
	if (lines == 0) return;
	Page = std::min(Page + 1, lines - 1);
}

void TRuvo_AucInfoForm::PrevPage() { Page = std::max(Page - 1, 0); }

void TRuvo_AucInfoForm::DeleteLine()
{
	if (AuctionManage == nullptr || AuctionManage->AuctionLog.empty()) return;
	std::vector<std::string> &log = AuctionManage->AuctionLog;
	const std::int32_t n = std::max(static_cast<std::int32_t>(log.size()) - Page, 1);
	log.erase(log.begin() + (n - 1));
	AuctionManage->SaveLog();
	Page = 0;
}

void TRuvo_AucInfoForm::CancelClick(std::int32_t Tag)
{
	if (AuctionManage != nullptr)
		if (TRuvo_AucInlet *slot = AuctionManage->Slot(Tag)) slot->CancelClick();
}

void TRuvo_AucInfoForm::Draw()
{
	TJarvo_FixedForm::Draw();
	for (int k = 1; k <= kAuctionSlots; ++k) {
		MyItemImages[static_cast<std::size_t>(k)]->Visible = false;
		CancelButtons[static_cast<std::size_t>(k)]->Visible = false;
	}
	if (AuctionManage == nullptr) return;
	auto text = [this](std::int32_t x, std::int32_t y, std::int32_t width, std::string_view s) {
		UiTextBox(Left + x, Top + y, 0, kAucFormWhite, 0, width, 16, s);
	};
	const std::vector<std::string> &log = AuctionManage->AuctionLog;
	if (LogTabShown()) {
		if (log.empty()) return;
		const std::int32_t n = std::max(static_cast<std::int32_t>(log.size()) - Page, 1);
		text(30, 90, 270, log[static_cast<std::size_t>(n - 1)]);
		return;
	}
	for (int k = 1; k <= kAuctionSlots; ++k) {
		const std::int32_t y = 112 + (k - 1) * 34;
		text(194, y, 150, std::to_string(k));
		const TRuvo_AucInlet &slot = *AuctionManage->Slot(k);
		if (slot.OwnPosition == 0) continue;
		THobra_EquipImage *icon = MyItemImages[static_cast<std::size_t>(k)];
		CancelButtons[static_cast<std::size_t>(k)]->Visible
		    = slot.OwnPosition >= 2 || (slot.OwnPosition == 1 && slot.TopBidderId == 0);
		icon->Visible = true;
		text(65, y, 150, RightAligned(icon->Count, 2));
		text(91, y, 150, RightAligned(slot.OwnPrice, 7));
		text(219, y, 150, RightAligned(slot.OwnPosition, 3));
	}
}

// ---- Help.

TRuvo_AucHelpForm::TRuvo_AucHelpForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TRuvo_AucHelpForm";
	CentreAucForm(*this, "Form_AucHelp_1", 315, 402);
	MoneyButton(this, "Btn_Close_S_1", 293, 23, 17, 17)->OnMouseUp = [this] { Hide(); };
	MoneyButton(this, "Btn_Close_1", 116, 373, 88, 25)->OnMouseUp = [this] { Hide(); };
}

} // namespace orvel
