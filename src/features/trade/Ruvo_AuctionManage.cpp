// The auction window and manager, its slot records and the handler of kind 95.
#include "features/trade/Ruvo_AuctionManage.h"

#include <cmath>
#include <cstdio>

#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/trade/MoneyCommon.h"
#include "features/trade/MoneyHost.h"
#include "items/windows/Ruvo_EquipImage.h"
#include "net/BodyReader.h"
#include "rules/ItemEffectText.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/UiServices.h"

namespace orvel {

TRuvo_AuctionManage *AuctionManage = nullptr;

namespace {

struct MoneyClock {
	int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

constexpr std::uint8_t kAuctionKind = 95;
constexpr TColor kAucWhite = 0xFFFFFF;
constexpr TColor kAucYellow = 0x00FFFF; // red in the low byte
constexpr int kAucNoticeMs = 2000;
constexpr std::uint8_t kAuctionLockCode = 6;
constexpr std::size_t kAucLogGap = 46;
constexpr std::size_t kAucBidderNameMax = 14;
const char *const kFullWidthComma = "\xA1\x41";

void AucNotice(std::string_view text, std::int32_t ms = kAucNoticeMs)
{
	Money()->Notice(text, ms);
}

std::string AucItemName(std::uint16_t id)
{
	if (FItem == nullptr || id == 0 || FItem->IndexOfId(id) == 0) return {};
	return FItem->GetItemName(id);
}

// The slot's icons and buttons stand in its column.
std::int32_t AucColumn(int i) { return 143 * (i - 1); }

// The bytes a 95/0 body carries from an offset on, read in order; the first missing field
// ends the reading and keeps what was stored before it.
class AucFields {
public:
	AucFields(net::BodyReader &body, std::size_t at)
	    : body_(body)
	    , at_(at)
	{
	}
	bool Has(std::size_t width) const { return at_ + width <= body_.Length(); }
	bool U8(std::uint8_t &v) { return Take(1) && (v = body_.U8(at_ - 1), true); }
	bool U16(std::uint16_t &v) { return Take(2) && (v = body_.U16(at_ - 2), true); }
	bool I32(std::int32_t &v) { return Take(4) && (v = body_.I32(at_ - 4), true); }
	bool F64(double &v) { return Take(8) && (v = body_.F64(at_ - 8), true); }
	bool Text(std::size_t n, std::string &v)
	{
		if (!Take(n)) return false;
		v = std::string(body_.Text(at_ - n, n));
		return true;
	}

private:
	bool Take(std::size_t width)
	{
		if (!Has(width)) return false;
		at_ += width;
		return true;
	}
	net::BodyReader &body_;
	std::size_t at_;
};

// The date-time value (days since 30 December 1899) as a date and time.
MoneyClock AucClockOf(double value)
{
	MoneyClock c;
	if (!std::isfinite(value) || value < -657434.0 || value > 2958465.0) return c;
	const double whole = std::floor(value);
	std::int64_t secs = std::llround((value - whole) * 86400.0);
	if (secs >= 86400) secs = 86399;
	c.hour = static_cast<int>(secs / 3600);
	c.minute = static_cast<int>(secs / 60 % 60);
	c.second = static_cast<int>(secs % 60);
	// Day 25569 is 1 January 1970; the civil date from the days since then.
	const std::int64_t z = static_cast<std::int64_t>(whole) - 25569 + 719468;
	const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
	const std::int64_t doe = z - era * 146097;
	const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
	const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
	const std::int64_t mp = (5 * doy + 2) / 153;
	c.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
	c.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
	c.year = static_cast<int>(yoe + era * 400 + (c.month <= 2 ? 1 : 0));
	return c;
}

std::string AucStamp(const MoneyClock &c)
{
	char buf[48];
	std::snprintf(buf, sizeof buf, "%d/%02d/%02d  %02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute, c.second);
	return buf;
}

void AucDrawText(std::int32_t x, std::int32_t y, std::string_view text, TColor colour = kAucWhite,
    std::int32_t width = 150, std::int32_t style = 0)
{
	UiTextBox(x, y, style, colour, 0, width, 16, text);
}

} // namespace

int NibbleSignedValue(std::uint8_t b)
{
	const int size = (b >> 4) & 0x7;
	return (b & 0x80) != 0 ? -size : size;
}

bool OnAuctionBranch(std::uint16_t serverNumber) { return serverNumber % 100 == 1; }

std::string AuctionUnitPrice(std::int64_t bid, std::int64_t count)
{
	if (count <= 0) count = 1;
	// The hundredths are floored from the double quotient: 115 for 100 pieces, held as
	// 1.1499..., shows 1.14.
	const double q = static_cast<double>(bid) / static_cast<double>(count);
	const double whole = std::floor(q);
	const double part = whole != 0 ? (q == whole ? 0.0 : (q - whole) * 100.0) : q * 100.0;
	const auto i = static_cast<std::int64_t>(whole);
	const auto h = static_cast<std::int64_t>(std::floor(part));
	if (h == 0) return std::to_string(i);
	std::string tail;
	if (h < 10)
		tail = "0" + std::to_string(h);
	else if (h % 10 == 0)
		tail = std::to_string(h / 10);
	else
		tail = std::to_string(h);
	return std::to_string(i) + "." + tail;
}

std::string AuctionEffectLine(std::uint16_t item, int k, std::uint8_t elementBonus)
{
	if (FItem == nullptr || (k != 1 && k != 2)) return {};
	if (FItem->IndexOfId(item) == 0 || FItem->GetMagicBottleKind(item) != 0) return {};
	const rItemRec &rec = FItem->GetItemRecord(item);
	ShownEffect e = RecordEffects(rec)[static_cast<std::size_t>(k - 1)];
	e.SubKind = rec.SubKind;
	e.Adjust = k == 1 ? NibbleSignedValue(elementBonus) : NibbleSignedValue(static_cast<std::uint8_t>(elementBonus << 4));
	return ItemEffectsText({ &e, 1 }, kAuctionEffectStyle);
}

// ---- One slot.

TRuvo_AucInlet::TRuvo_AucInlet(std::uint8_t AIndex)
    : Index(AIndex)
{
	Clear();
}

void TRuvo_AucInlet::Clear()
{
	SellerId = TopBidderId = Price = 0;
	State = 0;
	Queue.fill(0);
	Remaining = QueueCount = 0;
	OwnBagSlot = 0;
	OwnPosition = 0;
	TopBidderName.clear();
}

void TRuvo_AucInlet::ReadFromBody(net::BodyReader &Body, bool branch)
{
	Queue.fill(0);
	TopBidderName.clear();
	if (Body.Length() < 4 || Body.U8(3) == 0) {
		SellerId = TopBidderId = Price = 0;
		State = 0;
		Remaining = 0;
		OwnPosition = 0;
		if (ItemImage != nullptr) ItemImage->ItemId = 0;
		return;
	}
	AucFields f(Body, 3);
	std::uint8_t state = 0;
	f.U8(state);
	State = state;
	if (branch) {
		if (!f.U8(OwnPosition) || !f.I32(SellerId) || !f.I32(Price) || !f.I32(TopBidderId)) return;
	} else {
		std::uint8_t length = 0;
		if (!f.I32(Price) || !f.U8(length)) return;
		std::string name;
		if (!f.Text(length, name)) return;
		TopBidderName = name.substr(0, kAucBidderNameMax);
	}
	if (!f.U8(Remaining)) return;
	THobra_EquipImage *icon = ItemImage;
	std::uint16_t id = 0, content = 0, extra = 0, socket = 0, model = 0;
	std::uint8_t count = 0, wear = 0, attrA = 0, forge = 0, upgrade = 0, element = 0;
	std::int32_t use = 0;
	double start = 0;
	if (!f.U16(id)) return;
	if (icon != nullptr) {
		icon->ItemId = id;
		icon->PicIndex = FItem != nullptr && id != 0 ? FItem->GetItemPicIndex(id) : -1;
	}
	if (!f.U8(count)) return;
	if (icon != nullptr) icon->Count = count;
	if (!f.U8(wear) || !f.U8(attrA) || !f.U8(forge) || !f.I32(use) || !f.U16(content) || !f.U16(extra)
	    || !f.U16(socket) || !f.F64(start) || !f.U8(upgrade) || !f.U8(element) || !f.U16(model))
		return;
	if (icon != nullptr) {
		icon->Damage = wear;
		icon->AttrA = attrA;
		icon->ForgeLevel = forge;
		icon->CarryA = use;
		icon->ContentItemId = content;
		icon->CarryB = extra;
		icon->SocketItemId = socket;
		icon->ExpireTime = start;
		icon->PlusLevel = upgrade;
		icon->AttrD = element;
		icon->ModelItemId = model;
		icon->Hint = AucItemName(id);
	}
	if (!f.U8(QueueCount)) return;
	const int shown = QueueCount < kAuctionQueueShown ? QueueCount : kAuctionQueueShown;
	for (int k = 1; k <= shown; ++k)
		if (!f.U16(Queue[static_cast<std::size_t>(k)])) return;
}

void TRuvo_AucInlet::SellClick()
{
	MoneyHost *h = Money();
	if (AuctionManage == nullptr) return;
	if (!AuctionManage->OnBranch()) return AucNotice("Go to branch 1 for ", 1000);
	if (h->WeddingInProgress()) return AucNotice("Wedding in progress", 1000);
	if (h->TotalLevel() < 10) return AucNotice("Have to be LV10 to open!");
	if (!h->OnlineTimeEnough()) return AucNotice("Blocked. Online time not enough");
	if (OwnPosition != 0) return AucNotice("Your item on auction");
	AuctionManage->SelectedSlot = Index;
	if (AuctionManage->SellForm != nullptr) AuctionManage->SellForm->Show();
}

void TRuvo_AucInlet::BidClick()
{
	MoneyHost *h = Money();
	if (AuctionManage == nullptr) return;
	if (!AuctionManage->OnBranch()) return AucNotice("Go to branch 1 for ", 1000);
	if (h->WeddingInProgress()) return AucNotice("Wedding in progress", 1000);
	if (State == 0) return;
	if (h->PlayerId() == SellerId) return AucNotice("Can't bid on your item");
	if (h->PlayerId() == TopBidderId) return AucNotice("You've bid on this item");
	BidItemId = ItemImage != nullptr ? static_cast<std::uint16_t>(ItemImage->ItemId) : 0;
	AuctionManage->SelectedSlot = Index;
	if (AuctionManage->BidForm != nullptr) AuctionManage->BidForm->Show();
}

void TRuvo_AucInlet::CancelClick()
{
	MoneyHost *h = Money();
	std::uint16_t item = 0;
	if (AuctionManage != nullptr && AuctionManage->InfoForm != nullptr)
		if (const THobra_EquipImage *own = AuctionManage->InfoForm->MyItemImages[Index])
			item = static_cast<std::uint16_t>(own->ItemId);
	h->Ask("Cancel [ " + AucItemName(item) + "] auction?", [this] { SendCancel(); }, [this] { IgnoreAnswer(); });
}

void TRuvo_AucInlet::SendCancel()
{
	Money()->SendBody(std::string { static_cast<char>(kAuctionKind), 3, static_cast<char>(Index) });
}

// ---- The window.

TRuvo_AuctionManage::TRuvo_AuctionManage(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TRuvo_AuctionManage";
	Setup("Form_AucMain_1", (ScreenWidth - 583) / 2, (ScreenHeight - 487) / 2, 583, 487);
	Visible = false;
	PixelHitTest = true;
	for (int i = 1; i <= kAuctionSlots; ++i) {
		TRuvo_AucInlet &slot = Slots[static_cast<std::size_t>(i)];
		slot.Index = static_cast<std::uint8_t>(i);
		auto *icon = Make<TRuvo_EquipImage>(this);
		icon->ClassText = "ItemImage";
		icon->Setup("", i < 3 ? 120 + (i - 1) * 144 : 407, 91, 32, 32, true, 0, 0, 32, 32);
		icon->SetPlace(45, 0);
		icon->Tag = i;
		icon->DragEnabled = 0;
		slot.ItemImage = icon;
		slot.SellButton = MoneyButton(this, "btn_Auc_1", 179 + AucColumn(i), 405, 56, 21);
		slot.SellButton->SetHint("Sell an item");
		slot.SellButton->OnMouseUp = [&slot] { slot.CancelShown ? slot.CancelClick() : slot.SellClick(); };
		slot.BidButton = MoneyButton(this, "btn_Bid_1", 117 + AucColumn(i), 405, 56, 21);
		slot.BidButton->SetHint("Bid to buy");
		slot.BidButton->OnMouseUp = [&slot] { slot.BidClick(); };
	}
	MoneyButton(this, "Btn_Close_S_1", 561, 23, 17, 17)->OnMouseUp = [this] { Hide(); };
	MoneyButton(this, "Btn_myAuc_1", 145, 458, 88, 25)->OnMouseUp = [this] {
		if (InfoForm != nullptr) InfoForm->Show();
	};
	MoneyButton(this, "Btn_Help_2", 251, 458, 88, 25)->OnMouseUp = [this] {
		if (HelpForm != nullptr) HelpForm->Show();
	};
	MoneyButton(this, "Btn_Close_1", 357, 458, 88, 25)->OnMouseUp = [this] { Hide(); };
	AuctionIcon = UiPicIndex("Icon_Auc_1");
	auto sell = std::make_unique<TRuvo_AucSellForm>();
	SellForm = sell.get();
	auto bid = std::make_unique<TRuvo_AucBidForm>();
	BidForm = bid.get();
	auto info = std::make_unique<TRuvo_AucInfoForm>();
	InfoForm = info.get();
	auto help = std::make_unique<TRuvo_AucHelpForm>();
	HelpForm = help.get();
	unattached_.push_back(std::move(sell));
	unattached_.push_back(std::move(bid));
	unattached_.push_back(std::move(info));
	unattached_.push_back(std::move(help));
	if (AuctionManage == nullptr) AuctionManage = this;
}

void TRuvo_AuctionManage::AttachSubWindows(TJarvo_UIHandler &handler)
{
	for (std::unique_ptr<TJarvo_Component> &w : unattached_)
		handler.AddWindow(w.release());
	unattached_.clear();
}

TRuvo_AuctionManage::~TRuvo_AuctionManage()
{
	if (AuctionManage == this) AuctionManage = nullptr;
}

TRuvo_AucInlet *TRuvo_AuctionManage::Slot(int i)
{
	return i >= 1 && i <= kAuctionSlots ? &Slots[static_cast<std::size_t>(i)] : nullptr;
}

bool TRuvo_AuctionManage::OnBranch() const
{
	const MoneyHost *h = Money();
	return OnAuctionBranch(h->ServerNumber());
}

void TRuvo_AuctionManage::ResetEntries()
{
	for (int i = 1; i <= kAuctionSlots; ++i) {
		TRuvo_AucInlet &slot = Slots[static_cast<std::size_t>(i)];
		slot.Clear();
		if (slot.ItemImage != nullptr) {
			slot.ItemImage->ItemId = 0;
			slot.ItemImage->PicIndex = -1;
			slot.ItemImage->Count = 0;
		}
	}
	SelectedSlot = 0;
	OfferBagSlot = 0;
}

void TRuvo_AuctionManage::Show()
{
	MoneyHost *h = Money();
	if (h->ItemActionLocked(2, true, 0)) return;
	if (h->OnInterserver()) return Hide();
	ResetEntries();
	h->SendBody(std::string { static_cast<char>(kAuctionKind), 0, 1 });
	LoadLog();
	TJarvo_FixedForm::Show();
}

void TRuvo_AuctionManage::Hide()
{
	TJarvo_FixedForm::Hide();
	for (TJarvo_GrBasic *w : { static_cast<TJarvo_GrBasic *>(SellForm), static_cast<TJarvo_GrBasic *>(BidForm),
	         static_cast<TJarvo_GrBasic *>(InfoForm) })
		if (w != nullptr) w->Hide();
	Money()->SendBody(std::string { static_cast<char>(kAuctionKind), 0, 0 });
	SaveLog();
}

std::string TRuvo_AuctionManage::LogFileName() const
{
	const MoneyHost *h = Money();
	return std::to_string(h->PlayerId()) + "Auc.Dat";
}

void TRuvo_AuctionManage::LoadLog()
{
	AuctionLog.clear();
	MoneyHost *h = Money();
	logOwner_ = h->PlayerId();
	logLoaded_ = true;
	const std::optional<std::string> file = h->ReadUserFile(LogFileName());
	if (!file) return;
	std::string_view rest = *file;
	while (!rest.empty()) {
		const std::size_t end = rest.find_first_of("\r\n");
		AuctionLog.emplace_back(rest.substr(0, end));
		if (end == std::string_view::npos) break;
		rest.remove_prefix(end);
		if (rest.size() >= 2 && rest[0] == '\r' && rest[1] == '\n')
			rest.remove_prefix(2);
		else
			rest.remove_prefix(1);
	}
}

void TRuvo_AuctionManage::SaveLog()
{
	MoneyHost *h = Money();
	// A list not read for this player would overwrite lines it never held.
	if (!logLoaded_ || logOwner_ != h->PlayerId()) LoadLog();
	std::string bytes;
	for (const std::string &line : AuctionLog)
		bytes += line + "\r\n";
	h->WriteUserFile(LogFileName(), bytes);
}

void TRuvo_AuctionManage::AppendLogLine(std::string_view text, bool localClock)
{
	MoneyHost *h = Money();
	if (!logLoaded_ || logOwner_ != h->PlayerId()) LoadLog();
	const MoneyClock when = AucClockOf(localClock ? h->LocalNow() : ResultTime);
	LastLogLine = AucStamp(when) + std::string(kAucLogGap, ' ') + std::string(text);
	AuctionLog.push_back(LastLogLine);
	SaveLog();
	if (InfoForm != nullptr) InfoForm->Page = 0;
}

void TRuvo_AuctionManage::ReceiveMessage(net::BodyReader &Body)
{
	const std::uint8_t sub = Body.SubCode();
	if (sub > 7) return;
	if (sub <= 3) {
		if (Body.Length() < 3) return;
		TRuvo_AucInlet *slot = Slot(Body.U8(2));
		if (slot == nullptr) return;
		switch (sub) {
		case 0: slot->ReadFromBody(Body, OnBranch()); return;
		case 1: ReceiveSellAnswer(Body, *slot); return;
		case 2: ReceiveBid(Body, *slot); return;
		default:
			if (Body.Length() >= 4) slot->Remaining = Body.U8(3);
			return;
		}
	}
	MoneyHost *h = Money();
	switch (sub) {
	case 4:
		if (Body.Length() >= 3) {
			const std::uint8_t bag = Body.U8(2);
			if (bag >= 1 && bag <= 50) h->SetCellLock(bag, 0);
		}
		return;
	case 5: ReceiveResult(Body); return;
	case 6: AucNotice("Too many abandoned bids"); return;
	default:
		if (Body.Length() >= 3)
			h->ChatLine(h->PlayerId(), "Item soon appear on Sale" + std::to_string(Body.U8(2)) + " on auction!", 10);
		return;
	}
}

void TRuvo_AuctionManage::ReceiveSellAnswer(net::BodyReader &Body, TRuvo_AucInlet &slot)
{
	if (Body.Length() < 4) return;
	slot.OwnPosition = Body.U8(3);
	if (slot.OwnPosition == 0) return AucNotice("Max queue. Try again later");
	if (Body.Length() < 5) return;
	slot.OwnBagSlot = Body.U8(4);
	if (MoneyHost *h = Money(); slot.OwnBagSlot >= 1 && slot.OwnBagSlot <= 50) {
		const int bag = static_cast<int>(slot.OwnBagSlot);
		h->SetCellLock(bag, kAuctionLockCode);
		h->SetCellPending(bag, 0);
	}
	AucNotice("Auction accepted");
	if (SellForm != nullptr) SellForm->Hide();
}

void TRuvo_AuctionManage::ReceiveBid(net::BodyReader &Body, TRuvo_AucInlet &slot)
{
	const bool branch = OnBranch();
	AucFields f(Body, 3);
	if (branch) {
		if (!f.I32(slot.TopBidderId) || !f.I32(slot.Price)) return;
		if (slot.OwnPosition == 1) slot.OwnPrice = slot.Price;
		f.U8(slot.Remaining);
		return;
	}
	std::uint8_t length = 0;
	std::string name;
	if (!f.U8(length) || !f.Text(length, name)) return;
	slot.TopBidderName = name.substr(0, kAucBidderNameMax);
	if (!f.I32(slot.Price)) return;
	f.U8(slot.Remaining);
}

void TRuvo_AuctionManage::ReceiveResult(net::BodyReader &Body)
{
	MoneyHost *h = Money();
	if (Body.Length() < 11) return;
	const std::uint8_t kind = Body.U8(2);
	ResultTime = Body.F64(3);
	const std::int32_t me = h->PlayerId();
	switch (kind) {
	case 1:
	case 2: {
		if (Body.Length() < 18) return;
		const std::uint8_t count = Body.U8(11);
		const std::int32_t price = Body.I32(12);
		const std::string name = AucItemName(Body.U16(16));
		const std::string n = std::to_string(count), p = std::to_string(price);
		if (kind == 1) {
			AppendLogLine("Bid won: " + name + "x" + n + ", Spent " + p + "Gold", true);
			h->ChatLine(me, "Your bid won " + name + kFullWidthComma + "spent " + p + "Gold", 10);
		} else {
			AppendLogLine("Sold: " + name + "x" + n + ", Obtain: " + p + "Gold", true);
			h->ChatLine(me, "Sale succeeded" + name + kFullWidthComma + "Obtain" + p + "Gold", 10);
		}
		return;
	}
	case 3: {
		if (Body.Length() < 12) return;
		const std::uint8_t bag = Body.U8(11);
		if (bag < 1 || bag > 50) return;
		const MoneyBagItem item = h->BagItem(bag);
		const std::string name = AucItemName(item.id);
		AppendLogLine(" unsold: " + name + "x" + std::to_string(item.count), false);
		h->ChatLine(me, "No bidders. " + name + " unsold", 10);
		h->SetCellLock(bag, 0);
		return;
	}
	case 4: {
		if (Body.Length() < 14) return;
		const std::uint8_t reason = Body.U8(11);
		const std::string name = AucItemName(Body.U16(12));
		static constexpr const char *kReasons[] = { "", "Seller gold is max", "Buyer gold low", "Buyer inv full" };
		if (reason >= 1 && reason <= 3) {
			AppendLogLine(name + " unsold: " + kReasons[reason], false);
			h->ChatLine(me, name + "Unsold: " + kReasons[reason], reason == 3 ? 0 : 10);
		} else if (reason == 4) {
			AppendLogLine("Bid failed: Seller offline", false);
			h->ChatLine(me, "Seller went offline", 10);
		}
		return;
	}
	default: return;
	}
}

void TRuvo_AuctionManage::Draw()
{
	// The sell button of each slot turns into its cancel button while the player's own
	// item waits there; a sold-to-a-bidder item shows neither.
	for (int i = 1; i <= kAuctionSlots; ++i) {
		TRuvo_AucInlet &slot = Slots[static_cast<std::size_t>(i)];
		TJarvo_FixedButton &b = *slot.SellButton;
		const bool sold = slot.OwnPosition == 1 && slot.TopBidderId != 0;
		b.Visible = !sold;
		const bool cancel = slot.OwnPosition != 0 && !sold;
		if (cancel == slot.CancelShown) continue;
		slot.CancelShown = cancel;
		b.PicName = cancel ? "Btn_Cancel_7" : "btn_Auc_1";
		b.PicIndex = UiPicIndex(b.PicName);
		b.SetHint(cancel ? "Cancel Sale" : "Sell an item");
	}
	TJarvo_FixedForm::Draw();
	if (AuctionIcon >= 0)
		for (int i = 1; i <= kAuctionSlots; ++i)
			UiDrawPic(AuctionIcon, Left + 179 + AucColumn(i), Top + 405);
	for (int i = 1; i <= kAuctionSlots; ++i)
		if (Slots[static_cast<std::size_t>(i)].State != 0) DrawSlotTexts(Slots[static_cast<std::size_t>(i)]);
	AucDrawText(Left + 103, Top + 430, std::to_string(Money()->Gold()));
	for (int i = 1; i <= kAuctionSlots; ++i)
		if (Slots[static_cast<std::size_t>(i)].State != 0) DrawOwnHint(Slots[static_cast<std::size_t>(i)]);
}

void TRuvo_AuctionManage::DrawSlotTexts(const TRuvo_AucInlet &slot)
{
	const MoneyHost *h = Money();
	const int i = slot.Index;
	const std::int32_t x = Left + 120 + AucColumn(i);
	const TColor colour = slot.OwnPosition == 1 ? kAucYellow : kAucWhite;
	const THobra_EquipImage *icon = slot.ItemImage;
	const auto item = static_cast<std::uint16_t>(icon != nullptr ? icon->ItemId : 0);
	const std::uint8_t bonus = icon != nullptr ? icon->AttrD : 0;
	for (int k = 1; k <= 2; ++k)
		AucDrawText(Left + 157 + AucColumn(i), Top + (k == 1 ? 90 : 110), AuctionEffectLine(item, k, bonus), colour);
	AucDrawText(x, Top + 138, AucItemName(item), colour);
	AucDrawText(x, Top + 165, RightAligned(icon != nullptr ? icon->Count : 0, 8), colour);
	AucDrawText(x, Top + 192, RightAligned(slot.Price, 8), colour);
	std::string bidder;
	if (!OnBranch())
		bidder = slot.TopBidderName;
	else if (slot.TopBidderId != 0)
		bidder = slot.TopBidderId == h->PlayerId() ? h->PlayerName() : h->TaggedPlayerName(slot.TopBidderId);
	AucDrawText(x, Top + 219, bidder, colour);
	AucDrawText(x, Top + 246, RightAligned(slot.Remaining, 7), colour);
	for (int k = 1; k <= kAuctionQueueShown; ++k) {
		const std::string name = AucItemName(slot.Queue[static_cast<std::size_t>(k)]);
		if (name.empty()) continue;
		AucDrawText(x, Top + 138 + (k + 4) * 27, name, slot.OwnPosition - 1 == k ? kAucYellow : kAucWhite);
	}
}

void TRuvo_AuctionManage::DrawOwnHint(const TRuvo_AucInlet &slot)
{
	const MoneyHost *h = Money();
	if (slot.OwnPosition == 0) return;
	const std::int32_t x = Left + 120 + AucColumn(slot.Index);
	std::int32_t y = 0;
	if (slot.OwnPosition == 1) {
		y = Top + 138;
	} else {
		const int k = slot.OwnPosition - 1;
		if (k > kAuctionQueueShown || AucItemName(slot.Queue[static_cast<std::size_t>(k)]).empty()) return;
		y = Top + 138 + (k + 4) * 27;
	}
	const std::int32_t px = h->PointerX(), py = h->PointerY();
	if (px < x || px >= x + 115 || py < y || py >= y + 20) return;
	const UiSurface &s = MainSurface();
	UiFillRectAlpha(s, px, py - 20, 86, 22, 0xF98B3D, InfoBoxAlpha);
	UiFrameRect(s, px, py - 20, px + 85, py + 1, 0xFF0000, 1);
	UiTextBox(px + 3, py - 17, 2, kAucWhite, 0, 200, 16, "Is your item");
}

} // namespace orvel
