// The item mall's model: catalogue, cart, purchases and the received mall messages.
#include "features/mall/Morla_Shop.h"

#include <algorithm>
#include <string_view>

#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/mall/MallHost.h"
#include "features/mall/MallWindows.h"
#include "features/mall/Morla_ShoppingForm.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect_Send_Mall.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Keeps the mall's catalogue, cart, balance and discounts, and changes them as server messages
// arrive. A catalogue body is cut into records, and each accepted record is copied into the lists
// of the currencies it has a price in. The cart holds copies of offers, so it outlives a refill of
// the lists and has to be matched against them again after an update. A gold or bonus purchase is
// checked and sent at once, while a points purchase first asks for the balance and goes on when
// ReceivePointsBalance runs with AwaitingPoints set. Lists and cart both count from 1.
TMorla_ShoppingManager *Morla_ShoppingManager = nullptr;

namespace {

// The fields MakeMallOffer reads fill the record exactly: the last one is the single byte at
// offset 16.
constexpr std::size_t kMallRecordSize = 17;
// In the order of MallListKind, where Cat5 comes before Cat4: Cat5 holds 20 offers and Cat4 holds
// 80. A list is picked by its enum value, so the enum, this table and the MallSection constructor
// must change together.
constexpr int kMallCapacities[kMallListCount] = { 40, 40, 80, 20, 80, 50, 60, 60 };

void MallNotice(std::string_view text, std::int32_t ms)
{
	Mall()->Notice(text, ms);
}

std::string MallItemName(std::uint16_t item) { return FItem != nullptr ? FItem->GetItemName(item) : std::string(); }

// A byte the body may lack reads as 0.
std::uint8_t MallByte(const net::BodyReader &body, std::size_t offset)
{
	return offset < body.Length() ? body.U8(offset) : 0;
}

bool MallOccupied(const MallOffer *o) { return o != nullptr && o->ItemId != 0; }

// The catalogue entry of one record, null when the item table does not sell it.
bool MakeMallOffer(const net::BodyReader &body, std::size_t at, MallOffer &o)
{
	// Starts from defaults, so nothing of an earlier record remains. After a false return the
	// offer may already carry an item id and must not be used.
	o = {};
	o.ItemId = body.U16(at);
	if (FItem == nullptr || o.ItemId == 0 || FItem->IndexOfId(o.ItemId) == 0) return false;
	const rItemRec &rec = FItem->GetItemRecord(o.ItemId);
	// A locked item is left out of the catalogue even when the server sends it.
	if (rec.Lock != 0) return false;
	o.Pieces = body.U8(at + 2);
	o.PointPrice = body.U16(at + 3);
	o.PricePercent = body.U8(at + 5);
	o.Badge = body.U8(at + 6);
	o.Category = body.U8(at + 7);
	o.BonusPrice = body.U16(at + 8);
	o.GoldPrice = body.U16(at + 10);
	o.OfferNo = body.U16(at + 12);
	o.Stock = body.U16(at + 14);
	o.BuyTwoMark = body.U8(at + 16);
	o.IconPic = FItem->GetItemPicIndex(o.ItemId);
	// A look picture that is not there falls back to the icon.
	o.ShowPic = rec.LookWord == 1000 ? 0 : std::max(0, UiPicIndex(std::to_string(rec.LookWord)));
	// The size is stored for the picture that will be drawn. It can be 0 while that picture is not
	// loaded, and MallDrawOfferPicture then asks for it again.
	const std::int32_t pic = o.ShowPic != 0 ? o.ShowPic : o.IconPic;
	o.PicWidth = UiPicWidth(pic);
	o.PicHeight = UiPicHeight(pic);
	o.Valid = 1;
	return true;
}

void MallDiscount(MallOffer &o)
{
	// A ceiling, not a further reduction: 100 becomes 80 and 70 stays 70. Applying it twice to the
	// same offer therefore changes nothing.
	if (o.PricePercent > 80) o.PricePercent = 80;
}

} // namespace

bool MallList::Append(const MallOffer &offer)
{
	if (Full()) return false;
	// Count is raised before the write, so the first offer goes to place 1 and place 0 stays
	// empty.
	Places[static_cast<std::size_t>(++Count)] = offer;
	return true;
}

void MallList::Clear()
{
	// Overwrites the places without resizing the vector, so At() still reaches every place up to
	// Capacity.
	std::fill(Places.begin(), Places.end(), MallOffer {});
	Count = 0;
}

MallSection::MallSection()
    : Lists { MallList(kMallCapacities[0]), MallList(kMallCapacities[1]), MallList(kMallCapacities[2]),
	    MallList(kMallCapacities[3]), MallList(kMallCapacities[4]), MallList(kMallCapacities[5]),
	    MallList(kMallCapacities[6]), MallList(kMallCapacities[7]) }
{
}

MallListKind MallListOfCategory(std::uint8_t category)
{
	switch (category) {
	case 1: return MallListKind::Cat1;
	case 2: return MallListKind::Cat2;
	case 3: return MallListKind::Cat3;
	case 4: return MallListKind::Cat4;
	case 5: return MallListKind::Cat5;
	case 6: return MallListKind::Cat6;
	default: return MallListKind::Showcase;
	}
}

MallListKind MallListOfTab(std::int32_t tab)
{
	// Tab 2 is category 1 and tab 7 is category 6; any other tab shows the showcase.
	return tab >= 2 && tab <= 7 ? MallListOfCategory(static_cast<std::uint8_t>(tab - 1)) : MallListKind::Showcase;
}

std::uint16_t MallPriceOfMode(const MallOffer &offer, std::uint8_t mode)
{
	switch (mode) {
	case 2:
	case 6: return offer.PointPrice;
	case 3: return offer.BonusPrice;
	case 4: return offer.GoldPrice;
	// 0 also stands for "not sold in this currency" when the lists are filled.
	default: return 0;
	}
}

TMorla_ShoppingManager::TMorla_ShoppingManager() { ResetCatalogue(); }

MallSection *TMorla_ShoppingManager::SectionOfMode(std::uint8_t mode)
{
	switch (mode) {
	case 2:
	case 6: return &PointsSection;
	case 3: return &BonusSection;
	case 4: return &GoldSection;
	default: return nullptr;
	}
}

// Leaves the cart, the balance, the two discounts and SavedOrder alone. ReceiveCatalogueUpdate
// needs the old cart afterwards, and the discounts must still be set when the new records are
// added.
void TMorla_ShoppingManager::ResetCatalogue()
{
	for (MallSection *s : { &PointsSection, &GoldSection, &BonusSection }) {
		for (MallList &l : s->Lists)
			l.Clear();
		s->ShowcaseLength = 0;
	}
	std::fill(Saved.begin(), Saved.end(), MallOffer {});
	Page = 0;
	Outgoing.clear();
	CartChanged = 0;
	// Drops a points purchase that was waiting, so a balance arriving later does not pay for it.
	AwaitingPoints = 0;
	CatalogueLoaded = 0;
}

void TMorla_ShoppingManager::AddToNewLists(const MallOffer &offer)
{
	// The points list decides for all three currencies: once it holds 60 offers, nothing more is
	// added to the bonus and gold lists either.
	if (offer.Badge != 1 || PointsSection.List(MallListKind::New).Count >= 60) return;
	const std::pair<MallSection *, std::uint16_t> targets[] = { { &PointsSection, offer.PointPrice },
		{ &BonusSection, offer.BonusPrice }, { &GoldSection, offer.GoldPrice } };
	for (const auto &[section, price] : targets) {
		if (price == 0) continue;
		MallList &l = section->List(MallListKind::New);
		bool listed = false;
		// Compares the item id alone, so an item offered in several sizes or prices appears once
		// per currency, with the first record that has a price there.
		for (int n = 1; n <= l.Count && !listed; ++n)
			listed = l.At(n)->ItemId == offer.ItemId;
		if (!listed) l.Append(offer);
	}
}

void TMorla_ShoppingManager::AddByCategory(const MallOffer &offer)
{
	const std::uint8_t c = offer.Category;
	if (c >= 1 && c <= 6) {
		const MallListKind kind = MallListOfCategory(c);
		MallList &points = PointsSection.List(kind);
		// A full points list ends the whole step, so the offer is not added to the bonus or gold
		// list of that category either.
		if (points.Full()) return;
		if (offer.PointPrice != 0 && points.Append(offer)) {
			// Append has just put the offer at Count, so this caps that copy only. The bonus and
			// gold copies below are made from the unchanged offer.
			if ((c == 4 && TrainingDiscount != 0) || (c == 6 && BagDiscount != 0)) MallDiscount(*points.At(points.Count));
		}
		if (offer.BonusPrice != 0) BonusSection.List(kind).Append(offer);
		if (offer.GoldPrice != 0) GoldSection.List(kind).Append(offer);
		return;
	}
	MallList &show = PointsSection.List(MallListKind::Showcase);
	switch (c) {
	case 7: {
		if (show.Count >= 60) return;
		if (offer.PointPrice != 0) {
			// Places 4 and 5 belong to the week-top and one-point offers once they are taken.
			int at = show.Count + 1;
			// With Count 3 and both places taken, the offer goes to place 6 and Count becomes 6.
			// Without the skip it would overwrite the special offer in place 4.
			while ((at == 4 || at == 5) && MallOccupied(show.At(at)))
				++at;
			if (MallOffer *place = show.At(at)) {
				*place = offer;
				show.Count = at;
			}
		}
		if (offer.BonusPrice != 0) BonusSection.List(MallListKind::Showcase).Append(offer);
		if (offer.GoldPrice != 0) GoldSection.List(MallListKind::Showcase).Append(offer);
		return;
	}
	case 8:
		// Written straight to its place without raising Count. Searches that must find it
		// therefore run to Capacity, not to Count.
		if (offer.PointPrice == 1) *show.At(5) = offer;
		return;
	case 9:
		if (offer.PointPrice != 0) *show.At(4) = offer;
		return;
	default: return;
	}
}

void TMorla_ShoppingManager::ParseCatalogue(net::BodyReader &body)
{
	ResetCatalogue();
	// The record count sits at offset 2 and the records start at offset 4. A 40-byte body holds
	// (40 - 4) / 17 = 2 whole records, so 2 are read even if the count says 3.
	const std::size_t n = body.Length() >= 4 ? body.U16(2) : 0;
	// Only the records the body holds whole are read.
	const std::size_t whole = body.Length() >= 4 ? (body.Length() - 4) / kMallRecordSize : 0;
	for (std::size_t i = 0; i < std::min(n, whole); ++i) {
		MallOffer offer;
		if (!MakeMallOffer(body, 4 + kMallRecordSize * i, offer)) continue;
		// Page stays 0 when not one record was accepted.
		if (Page == 0) Page = 1;
		AddToNewLists(offer);
		AddByCategory(offer);
	}
	// The new list got its copies before AddByCategory applied the bag discount, so its category 6
	// offers are capped here.
	if (BagDiscount != 0) {
		MallList &fresh = PointsSection.List(MallListKind::New);
		for (int k = 1; k <= fresh.Count; ++k)
			if (fresh.At(k)->Category == 6) MallDiscount(*fresh.At(k));
	}
	// Both lists hold at most 60 offers, so the larger count fits the byte.
	for (MallSection *s : { &PointsSection, &GoldSection, &BonusSection })
		s->ShowcaseLength = static_cast<std::uint8_t>(
		    std::max(s->List(MallListKind::Showcase).Count, s->List(MallListKind::New).Count));
	CatalogueLoaded = 1;
}

void TMorla_ShoppingManager::ReceiveCatalogue(net::BodyReader &body)
{
	// A full catalogue starts with an empty cart, unlike an update, which tries to keep the
	// entries.
	ClearCart();
	ParseCatalogue(body);
	// The catalogue emptied the saved slots; a saved offer arriving before the list is read
	// again would write the emptied slots over the file, so it is read again now.
	LoadSavedList();
}

void TMorla_ShoppingManager::ReceiveCatalogueUpdate(net::BodyReader &body)
{
	ParseCatalogue(body);
	MallNotice("Item list update", 1500);
	MallHideBuyWindows();
	std::array<MallOffer, 9> kept {};
	std::array<std::uint8_t, 9> keptQuantity {};
	int count = 0;
	for (int i = 1; i <= CartCount && i <= 8; ++i) {
		const MallOffer &e = Cart[static_cast<std::size_t>(i)];
		const std::uint8_t c = e.Category;
		const MallListKind kind = c >= 1 && c <= 6 ? MallListOfCategory(c) : MallListKind::Showcase;
		if (c < 1 || c > 9) continue;
		// Entries are looked up in the points section whatever currency they were meant for;
		// categories 7 to 9 are in its showcase list.
		const MallList &l = PointsSection.List(kind);
		for (int n = 1; n <= l.Capacity; ++n) {
			const MallOffer &o = *l.At(n);
			// An entry stays only if its price and percent are unchanged: one put in at 100 points
			// is dropped when the offer now costs 120.
			if (o.ItemId == e.ItemId && o.Category == e.Category && o.PointPrice == e.PointPrice
			    && o.PricePercent == e.PricePercent) {
				++count;
				// The new copy is kept rather than the old one, so the entry also takes over the
				// current stock and pictures.
				kept[static_cast<std::size_t>(count)] = o;
				keptQuantity[static_cast<std::size_t>(count)] = CartQuantity[static_cast<std::size_t>(i)];
				break;
			}
		}
	}
	if (count < CartCount) MallNotice("Cart has been updated", 1500);
	// Kept entries move up to places 1..count and the rest become empty, with each quantity
	// following its offer.
	Cart = kept;
	CartQuantity = keptQuantity;
	CartCount = static_cast<std::uint8_t>(count);
	CartChanged = 1;
	// The parse above emptied the saved slots; this brings them back from the file.
	MallAfterCatalogueUpdate();
}

void TMorla_ShoppingManager::ReceivePurchaseDone(net::BodyReader &body)
{
	const std::int32_t balance = body.I32(2);
	const std::int32_t spent = body.I32(6);
	const std::uint16_t item = body.U16(10);
	const std::uint8_t count = MallByte(body, 12);
	// Stored before the early returns, so a message that reports nothing spent still updates the
	// balance.
	PointsBalance = balance;
	MallHost *h = Mall();
	if (spent == 0) return;
	if (h->TakePrizeAnnounced()) return;
	const std::string countText = count == 0 ? "" : std::to_string(count) + "pcs ";
	const std::string text = "Buy" + MallItemName(item) + countText + " success. Spent:" + std::to_string(spent);
	// Bag kind 0 is treated as furniture, which gets its own sound and a chat line about the House
	// pickup.
	const bool furniture = FItem != nullptr && FItem->GetBagKind(item) == 0;
	if (furniture) h->PlaySound("sound\\wav0152.wav");
	h->ChatLine(text);
	if (furniture) h->ChatLine("Furniture is in House pickup");
	h->ChatLine("Points:" + std::to_string(PointsBalance));
	h->PlainNotice(text, 3000);
}

void TMorla_ShoppingManager::ReceiveCartItemResult(net::BodyReader &body)
{
	const std::uint16_t item = body.U16(2);
	const std::uint8_t category = MallByte(body, 4);
	const std::uint8_t quantity = MallByte(body, 5);
	const std::uint8_t result = MallByte(body, 6);
	if (item == 0 || quantity == 0) return;
	// A failed item stays in the cart.
	if (result == 0) return MallNotice("buys [" + MallItemName(item) + "] failed", 1500);
	for (int i = 1; i <= CartCount; ++i) {
		const MallOffer &e = Cart[static_cast<std::size_t>(i)];
		// The message carries no offer number, so item, category and quantity identify the entry.
		// Of two equal entries one message removes only the first, and the loop ends there because
		// the removal shifts the places.
		if (e.ItemId == item && e.Category == category && CartQuantity[static_cast<std::size_t>(i)] == quantity) {
			RemoveCartEntry(i);
			CartChanged = 1;
			return;
		}
	}
}

void TMorla_ShoppingManager::ReceivePurchaseRefused(net::BodyReader &body)
{
	switch (MallByte(body, 2)) {
	case 1:
		MallNotice("Server is busy", 1500);
		// Ends the waiting purchase. If the flag stayed set, the next balance message would pay,
		// and PayLastEntry would not ask for a new balance.
		AwaitingPoints = 0;
		return;
	case 2:
		MallNotice("New Year only. Cant buy", 1500);
		AwaitingPoints = 0;
		return;
	default: return;
	}
}

void TMorla_ShoppingManager::ReceiveGiftNotice(net::BodyReader &body)
{
	const std::size_t n = body.U8(2);
	const std::string name(body.Text(3, n));
	// The item follows the name, so its offset depends on the name's length: with a 5-byte name it
	// is at 8 and the count at 10.
	const std::uint16_t item = body.U16(3 + n);
	const std::uint8_t count = MallByte(body, 5 + n);
	MallNotice(name + "purchased" + " " + std::to_string(count) + " pcs " + MallItemName(item) + " gives", 2000);
}

void TMorla_ShoppingManager::ReceiveGiftNoSpace(net::BodyReader &body)
{
	MallNotice(std::string(body.Str8(2)) + "No space 4 gifts", 2000);
}

// Returns a pointer into the list itself, so a change made through it, such as the lower stock in
// ReceiveStockChange, shows in the catalogue. The two flags choose whether category and pieces
// must match as well.
MallOffer *TMorla_ShoppingManager::FindInPoints(MallListKind kind, std::uint16_t item, std::uint8_t category,
    std::uint16_t offerNo, std::uint8_t pieces, bool byCategory, bool byPieces)
{
	MallList &l = PointsSection.List(kind);
	for (int n = 1; n <= l.Capacity; ++n) {
		MallOffer &o = *l.At(n);
		if (o.ItemId == item && o.OfferNo == offerNo && (!byCategory || o.Category == category)
		    && (!byPieces || o.Pieces == pieces))
			return &o;
	}
	return nullptr;
}

void TMorla_ShoppingManager::ReceiveStockChange(net::BodyReader &body)
{
	const std::uint16_t item = body.U16(2);
	const std::uint8_t offerNo = MallByte(body, 4);
	const std::uint8_t category = MallByte(body, 5);
	const std::uint16_t sold = body.U16(6);
	MallOffer *found = nullptr;
	if (category == 1 || category == 2)
		found = FindInPoints(MallListOfCategory(category), item, category, offerNo, 0, false, false);
	else if (category == 5 && FItem != nullptr && FItem->GetBagKind(item) == 0)
		found = FindInPoints(MallListKind::Cat5, item, category, offerNo, 0, true, false);
	for (const MallListKind k : { MallListKind::Cat3, MallListKind::Cat4, MallListKind::Cat6 })
		if (found == nullptr) found = FindInPoints(k, item, category, offerNo, 0, true, false);
	// Stock is unsigned, so a sold number above it is ignored instead of wrapping: 5 less 3 leaves
	// 2, while 6 sold leaves 5.
	if (found != nullptr && sold <= found->Stock) found->Stock = static_cast<std::uint16_t>(found->Stock - sold);
}

void TMorla_ShoppingManager::ReceiveSavedOffer(net::BodyReader &body)
{
	const std::uint8_t category = body.U8(2);
	const std::uint16_t item = body.U16(3);
	const std::uint16_t offerNo = body.U16(5);
	const std::uint8_t pieces = MallByte(body, 7);
	AddToSavedList(item, offerNo, true, pieces, category);
}

void TMorla_ShoppingManager::ReceivePointsBalance(std::int32_t balance)
{
	// Must come before the payment, which compares this balance with CartTotal. Pay clears the
	// flag, so one request is paid at most once.
	PointsBalance = balance;
	if (AwaitingPoints != 0) PayWithPoints();
}

void TMorla_ShoppingManager::SendCartPurchase(std::uint8_t currency)
{
	std::vector<net::MallCartEntry> lines;
	for (int i = 1; i <= CartCount && i <= 8; ++i) {
		const MallOffer &e = Cart[static_cast<std::size_t>(i)];
		const std::uint8_t q = CartQuantity[static_cast<std::size_t>(i)];
		// Entries with quantity 0 are left out, and with no line left nothing is sent.
		if (q != 0) lines.push_back({ e.ItemId, e.Category, q, e.OfferNo });
	}
	if (lines.empty()) return;
	// The send builder takes its body from Outgoing, so it is filled before Send and emptied only
	// afterwards.
	Outgoing = net::BuildCartText(static_cast<std::uint8_t>(lines.size()), lines);
	// Indexed by currency: points use 1, gold coins 5 and bonus points 6. Entry 0 only fills the
	// unused index.
	static constexpr std::uint8_t kSubOfCurrency[4] = { 0, 1, 5, 6 };
	if (MallHost *h = Mall(); currency >= 1 && currency <= 3)
		h->Send(75, kSubOfCurrency[currency], 0);
	Outgoing.clear();
}

void TMorla_ShoppingManager::RequestCatalogue()
{
	Mall()->Send(75, 2, 0);
}

void TMorla_ShoppingManager::ClearCart()
{
	std::fill(Cart.begin(), Cart.end(), MallOffer {});
	std::fill(CartQuantity.begin(), CartQuantity.end(), std::uint8_t { 0 });
	FirstCartRow = 0;
	CartCount = 0;
}

bool TMorla_ShoppingManager::AddCartEntry(const MallOffer &offer, std::uint8_t quantity)
{
	// The arrays have 9 places and place 0 is not used, so 8 is the last valid index.
	if (CartCount >= 8) return false;
	++CartCount;
	Cart[CartCount] = offer;
	CartQuantity[CartCount] = quantity;
	if (FirstCartRow == 0) FirstCartRow = 1;
	return true;
}

void TMorla_ShoppingManager::RemoveCartEntry(int index)
{
	if (index < 1 || index > CartCount) return;
	// Closes the gap so that places 1..CartCount stay filled: removing entry 2 of 4 moves 3 to 2
	// and 4 to 3, then clears place 4. The clearing needs the old CartCount, so the count is
	// lowered last.
	for (int i = index; i < CartCount; ++i) {
		Cart[static_cast<std::size_t>(i)] = Cart[static_cast<std::size_t>(i + 1)];
		CartQuantity[static_cast<std::size_t>(i)] = CartQuantity[static_cast<std::size_t>(i + 1)];
	}
	Cart[CartCount] = {};
	CartQuantity[CartCount] = 0;
	--CartCount;
}

int TMorla_ShoppingManager::CheckCartSpace() const
{
	const MallHost *h = Mall();
	// Without a catalogue the answer is 0, the same as "fits".
	if (CatalogueLoaded == 0) return 0;
	std::vector<MallSpaceLine> lines;
	for (int i = 1; i <= CartCount && i <= 8; ++i) {
		const MallOffer &e = Cart[static_cast<std::size_t>(i)];
		// Ids 0 and 65535 are not counted. The space needed is in pieces: 3 of an offer of 10
		// pieces count as 30.
		if (e.ItemId >= 1 && e.ItemId <= 65534)
			lines.push_back({ e.ItemId, e.Pieces * CartQuantity[static_cast<std::size_t>(i)] });
	}
	return h->CartSpace(lines);
}

bool TMorla_ShoppingManager::IsOnSale(std::uint16_t item, std::uint8_t category, std::uint16_t offerNo,
    std::uint8_t pieces, std::uint8_t mode) const
{
	if (CatalogueLoaded == 0 || item == 0) return false;
	// SectionOfMode exists only in a non-const form; the section is only read here.
	const MallSection *s = const_cast<TMorla_ShoppingManager *>(this)->SectionOfMode(mode);
	if (s == nullptr) return false;
	const auto in = [&](MallListKind kind, bool byCategory) {
		const MallList &l = s->List(kind);
		// Runs to Capacity because the showcase offers in places 4 and 5 can lie beyond Count.
		for (int n = 1; n <= l.Capacity; ++n) {
			const MallOffer &o = *l.At(n);
			if (o.ItemId == item && o.Pieces == pieces && o.OfferNo == offerNo && (!byCategory || o.Category == category))
				return true;
		}
		return false;
	};
	if ((category == 1 || category == 2) && in(MallListOfCategory(category), false)) return true;
	if (category == 5 && FItem != nullptr) {
		const std::uint8_t bag = FItem->GetBagKind(item);
		// For category 5 only items of bag kind 0 or 3 are looked up in its list.
		if ((bag == 0 || bag == 3) && in(MallListKind::Cat5, true)) return true;
	}
	for (const MallListKind k : { MallListKind::Cat3, MallListKind::Cat4, MallListKind::Cat6, MallListKind::Showcase })
		if (in(k, true)) return true;
	return false;
}

bool TMorla_ShoppingManager::Pay(std::int32_t balance, std::string_view refusal, std::uint8_t currency)
{
	// Cleared before the checks, so a refusal also ends the waiting and a later balance message
	// does not try again.
	AwaitingPoints = 0;
	if (balance < CartTotal) {
		MallNotice(refusal, 1500);
		return false;
	}
	const MallHost *h = Mall();
	// A cart that does not fit is still bought as long as the Extra store has a free place.
	if (CheckCartSpace() != 0 && (h->ExtraStoreFree() == 0)) {
		MallNotice("No space in Extra", 1500);
		return false;
	}
	SendCartPurchase(currency);
	// Says that the checks passed and the purchase was handed on, not that the server accepted it.
	return true;
}

void TMorla_ShoppingManager::PayWithGold()
{
	const MallHost *h = Mall();
	Pay(h->GoldCoins(), "Not enough Gold coins", 2);
}

void TMorla_ShoppingManager::PayWithBonus()
{
	const MallHost *h = Mall();
	Pay(h->BonusPoints(), "Not enough Bonus points", 3);
}

void TMorla_ShoppingManager::PayWithPoints() { Pay(PointsBalance, "Insufficient points!", 1); }

bool TMorla_ShoppingManager::PayLastEntry(std::uint8_t mode)
{
	MallHost *h = Mall();
	if (h->RunningMinigame() != 0 || h->QuizShown()) return false;
	const std::size_t last = CartCount <= 8 ? CartCount : 8;
	const MallOffer e = Cart[last];
	// A reference, so the cap below changes the cart entry and the lower quantity is also the one
	// sent.
	std::uint8_t &quantity = CartQuantity[last];
	// For 100 pieces a quantity of 3 would be 300, so it becomes 250 / 100 = 2.
	if (e.Pieces > 0 && e.Pieces * quantity > 250) quantity = static_cast<std::uint8_t>(250 / e.Pieces);
	if (mode == 2 || mode == 6) {
		// A second call while the balance is awaited sends no second request and leaves CartTotal
		// as it was.
		if (AwaitingPoints != 0) return true;
		// The unit price is rounded before it is multiplied: 99 at 80 percent is 79, so 3 of them
		// cost 237.
		CartTotal = quantity * MallUnitPrice(e.PointPrice, e.PricePercent);
		AwaitingPoints = 1;
		if (e.Category == 8 && e.PointPrice == 0) {
			MallNotice("Repalce Special Offer", 2000);
			AwaitingPoints = 0;
			return false;
		}
		// Asks for the balance; the purchase goes on in ReceivePointsBalance.
		h->Send(34, 1, 1);
	} else if (mode == 4) {
		CartTotal = quantity * MallUnitPrice(e.GoldPrice, e.PricePercent);
		PayWithGold();
	} else if (mode == 3) {
		CartTotal = quantity * MallUnitPrice(e.BonusPrice, e.PricePercent);
		PayWithBonus();
	}
	return true;
}

void TMorla_ShoppingManager::SetTrainingDiscount(bool on)
{
	TrainingDiscount = on ? 1 : 0;
	// Switching the discount off only affects offers parsed from then on. Percents already capped
	// stay until the next catalogue.
	if (!on) return;
	MallList &l = PointsSection.List(MallListKind::Cat4);
	// Empty places have percent 0, below the cap, so running to Capacity leaves them unchanged.
	for (int n = 1; n <= l.Capacity; ++n)
		MallDiscount(*l.At(n));
}

void TMorla_ShoppingManager::SetBagDiscount(bool on)
{
	BagDiscount = on ? 1 : 0;
	if (!on) return;
	MallList &l = PointsSection.List(MallListKind::Cat6);
	for (int n = 1; n <= l.Capacity; ++n)
		MallDiscount(*l.At(n));
}

std::string DescribeMall()
{
	const TMorla_ShoppingManager *m = Morla_ShoppingManager;
	if (m == nullptr) return {};
	return "mall loaded " + std::to_string(m->CatalogueLoaded) + " page " + std::to_string(m->Page) + " points "
	    + std::to_string(m->PointsBalance) + " cart " + std::to_string(m->CartCount) + " awaiting "
	    + std::to_string(m->AwaitingPoints) + " saved " + std::to_string(m->SavedOrder.size()) + "\n"
	    + DescribeMallView();
}

// The mall window's view: its mode and tab, its background, and the side button and tab
// that keep their pressed look ("-" none).
std::string DescribeMallView()
{
	const TMorla_ShoppingForm *f = Morla_ShoppingForm;
	if (f == nullptr || !f->Visible) return {};
	// Index 0 is skipped because the buttons count from 1. With buttons 2 and 5 held the result is
	// "2,5".
	const auto down = [](const auto &buttons) {
		std::string held;
		for (std::size_t i = 1; i < buttons.size(); ++i)
			if (buttons[i] != nullptr && buttons[i]->Sticky) held += (held.empty() ? "" : ",") + std::to_string(i);
		return held.empty() ? std::string("-") : held;
	};
	return "mall-view mode " + std::to_string(f->Mode) + " tab " + std::to_string(f->Tab) + " background \""
	    + f->PicName + "\" down side " + down(f->SideButtons) + " tab " + down(f->TabButtons) + "\n";
}

} // namespace orvel
