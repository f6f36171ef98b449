// The points store, its cart, its reports, the level offers and the points balance.
#include "features/trade/EightTwelveForm.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <utility>

#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "features/trade/MoneyCommon.h"
#include "features/trade/MoneyHost.h"
#include "items/windows/Hobra_EquipImage.h"
#include "net/BodyReader.h"
#include "rules/ItemEffectText.h"
#include "rules/MallAndCouple.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Tree.h"
#include "ui/UiServices.h"

namespace orvel {

// Lists what the server sells for points, gathers the player's choices in a small cart and sends
// the cart as one purchase. `Show` empties the window and asks for the catalogue,
// `ReceiveCatalogue` fills it, `ListClick` feeds `AddToCart`, and `BuyClick` leads through a
// question to `ConfirmPurchase`. `Offers` and the rows of `Catalogue` share one index, and a cart
// slot remembers the 1-based row it came from. Balance messages and level offers arrive through
// free functions that work whether or not the store is open. `Busy` marks that the next balance
// text is to be printed in the chat.
TEightTwelveForm *EightTwelveForm = nullptr;

namespace {

constexpr std::int32_t kPointsMs = 1500;
constexpr std::uint16_t kPointsKeeperNpc = 14273;
const char *const kPointsSound = "sound\\wav0152.wav";

void PointsNotice(std::string_view text, std::int32_t ms = kPointsMs)
{
	Money()->Notice(text, ms);
}

// `IndexOfId` giving 0 is taken as not found. The callers rely on this check before they read the
// item's record.
bool PointsItemKnown(std::uint16_t id) { return FItem != nullptr && id != 0 && FItem->IndexOfId(id) != 0; }

std::vector<std::pair<std::string, PointsBalanceStep>> &PointsSteps()
{
	// Built on the first call, so steps can be registered during static initialisation of other
	// sources, whatever the order.
	static std::vector<std::pair<std::string, PointsBalanceStep>> steps;
	return steps;
}

} // namespace

TEightTwelveForm::TEightTwelveForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TEightTwelveForm";
	Setup("Form_EightTwelve", (ScreenWidth - 409) / 2, (ScreenHeight - 525) / 2, 409, 525);
	Visible = false;
	PixelHitTest = false;
	Catalogue = Make<TZello_ImgListItem>(this);
	Catalogue->SetBounds(26, 82, 353, 292);
	Catalogue->SetLineHeight(56);
	Catalogue->FontColor = 0;
	Catalogue->BlendHover = true; // the pointed row is tinted half and half, not painted over
	// A press arms the list and `ListClick` spends it, so one press adds at most one entry.
	Catalogue->OnMouseDown = [this] { ArmClick(); };
	Catalogue->OnClick = [this](std::int32_t index) { ListClick(index); };
	// Slots count from 1 in the cart arrays and the icons alike, because 0 means "no slot" in
	// `AddToCart`. Icons of 32 pixels stand 34 apart, at 34, 68 and so on.
	for (int tag = 1; tag <= kPointsCartSlots; ++tag) {
		auto *icon = Make<THobra_ItemImage>(this);
		icon->ClassText = "NpcStoreSelectedItem";
		icon->Setup("", 34 * tag, 402, 32, 32, true, 0, 0, 32, 32);
		icon->Tag = tag;
		icon->DragEnabled = 0;
		icon->OnRightMouseUp = [this, tag] { RemoveFromCart(tag); };
		CartIcons[static_cast<std::size_t>(tag)] = icon;
	}
	MoneyButton(this, "Btn_Buy_1", 136, 489, 56, 20)->OnMouseUp = [this] { BuyClick(); };
	for (TJarvo_FixedButton *close :
	    { MoneyButton(this, "Btn_Close_1", 214, 489, 56, 20), MoneyButton(this, "Btn_Close_S_1", 358, 25, 18, 18) }) {
		close->PressSound = 255;
		close->ReleaseSound = true;
		close->OnMouseUp = [this] { Hide(); };
	}
	// Named from its record where the table has it; a game without it keeps the bare figure
	// rather than warn of a missing expansion at start-up.
	Keeper = std::make_unique<THuman>(-2);
	if (FNpc != nullptr && FNpc->IndexOfId(kPointsKeeperNpc) != 0)
		Keeper->SetNpc(kPointsKeeperNpc);
	else
		Keeper->Id = kPointsKeeperNpc;
	if (EightTwelveForm == nullptr) EightTwelveForm = this;
}

void TEightTwelveForm::Show()
{
	// Showing an open store must not reset it, since `ReceiveCatalogue` calls this for each
	// catalogue and the cart would be lost.
	if (Visible) return;
	TJarvo_FixedForm::Show();
	// The reset comes before the request, so the answer fills an empty list. It also sets `Points`
	// to 0, which `ReceivePointsBalance` reads as "balance not yet known".
	Reset();
	Money()->Send(34, 1, 0);
}

void TEightTwelveForm::Hide()
{
	// The quantity prompt is a window of its own and would otherwise stay open after the store has
	// gone.
	Money()->HideQuantityPrompt();
	ReleaseEventHoldAndWait(*Money());
	TJarvo_FixedForm::Hide();
}

void TEightTwelveForm::Reset()
{
	ClearCart();
	Points = 0;
	TotalCost = 0;
	SelectedRow = 0;
	Offers.clear();
	Catalogue->Clear();
	ClickArmed = 0;
	PurchaseText.clear();
}

void TEightTwelveForm::Draw()
{
	TJarvo_FixedForm::Draw();
	UiTextBox(Left + 240, Top + 445, 0, FontColor, FontColor2, 200, 20, std::to_string(TotalCost));
	UiTextBox(Left + 240, Top + 466, 0, FontColor, FontColor2, 200, 20, std::to_string(Points));
}

// Joins the effect text and the level limit with a comma, and falls back on the record's own
// description only when both are empty. The result is at most 255 bytes, and an unknown item gives
// an empty text.
std::string TEightTwelveForm::OfferDescription(std::uint16_t ItemId)
{
	if (!PointsItemKnown(ItemId)) return {};
	const rItemRec &rec = FItem->GetItemRecord(ItemId);
	std::string text = ItemEffectsText(RecordEffects(rec), kStoreEffectStyle);
	auto part = [&text](const std::string &p) { text += (text.empty() ? "" : ", ") + p; };
	if (const std::uint8_t level = FItem->GetItemReqLevel(ItemId); level != 0)
		part("Level limit:" + std::to_string(level));
	if (text.empty()) text = rec.Description;
	return text.substr(0, 255);
}

void TEightTwelveForm::AddOffer(std::uint16_t ItemId, std::int32_t Price, std::uint8_t Count)
{
	// An unknown item is left out of both lists, so an index in `Catalogue` is valid in `Offers`
	// too.
	if (!PointsItemKnown(ItemId)) return;
	Offers.push_back({ ItemId, Price, Count });
	// The row's cells: the icon at 0, the name at 35, the description at 113, the price at 292.
	TTreeNodeRec rec;
	InitTreeNodeRec(rec);
	TNodePicture &icon = rec.Pictures[0];
	icon.PicIndex = FItem->GetItemPicIndex(ItemId);
	icon.PicWidth = icon.PicHeight = icon.BoxWidth = icon.BoxHeight = 32;
	icon.Number = Count;
	icon.ShowNumber = Count > 1;
	const struct {
		std::string text;
		std::int32_t x, width;
	} cells[] = { { FItem->GetItemName(ItemId), 35, 72 }, { OfferDescription(ItemId), 113, 179 },
		{ std::to_string(Price), 292, 61 } };
	for (std::size_t i = 0; i < 3; ++i) {
		TNodeText &t = rec.Texts[i];
		// Texts are cut to what a node can hold, on top of the limit in `OfferDescription`.
		t.Text = cells[i].text.substr(0, NodeTextMax);
		t.X = cells[i].x;
		t.BoxWidth = cells[i].width;
		t.BoxHeight = 17;
	}
	// The blank item only creates the row; its cells are then written by index, which is why the
	// count is read after adding.
	Catalogue->AddRecordItem(" ");
	Catalogue->SetRecord(rec, Catalogue->GetCount() - 1);
}

void TEightTwelveForm::ListClick(std::int32_t Index)
{
	if (ClickArmed != 1) return;
	ClickArmed = 0;
	if (Index < 0 || Index >= static_cast<std::int32_t>(Offers.size())) return;
	// A copy, because the quantity callback keeps it and may run after `Offers` has been cleared
	// or has grown.
	const PointsOffer offer = Offers[static_cast<std::size_t>(Index)];
	// An offer of more than one piece is a bundle: `Price` covers the whole lot, not one piece.
	const std::uint8_t bundle = offer.Count > 1 ? 1 : 0;
	// Rows are stored from 1 because 0 in `CartUsed` marks a free slot.
	SelectedRow = static_cast<std::uint8_t>(Index + 1);
	MoneyHost *h = Money();
	h->HideQuantityPrompt();
	// Holding Ctrl asks for an amount only where pieces are sold singly and can stack. Any other
	// click adds the offer's own count.
	if (FItem->IsStackable(offer.ItemId) && bundle == 0 && h->CtrlHeld()) {
		// The prompt may outlive a purchase that cleared the cart and the row with it: its
		// number goes in under the row it was asked for.
		h->AskQuantity(offer.ItemId, offer.Price, [this, offer, row = SelectedRow](int quantity) {
			// The answer may come after the window was closed. Amounts outside 1 to 255 are
			// dropped; the purchase carries each count as one byte.
			if (!Visible || quantity < 1 || quantity > 255) return;
			SelectedRow = row;
			AddToCart(offer.ItemId, quantity, 0, offer.Price);
		});
		return;
	}
	AddToCart(offer.ItemId, offer.Count, bundle, offer.Price);
}

// Bundles and unstackable items take a free slot each. A stackable item first looks for a used
// slot with the same id where the sum stays within `kPointsStackMax`, then for a free one. When
// neither exists the click has no effect, and the total stays as it was.
void TEightTwelveForm::AddToCart(std::uint16_t ItemId, std::int32_t Count, std::uint8_t Bundle, std::int32_t Price)
{
	if (!PointsItemKnown(ItemId)) return;
	int slot = 0;
	auto firstFree = [this] {
		if (CartCount >= kPointsCartSlots) return 0;
		for (int s = 1; s <= kPointsCartSlots; ++s)
			if (CartUsed[static_cast<std::size_t>(s)] == 0) return s;
		return 0;
	};
	if (Bundle != 0 || !FItem->IsStackable(ItemId)) {
		slot = firstFree();
	} else {
		for (int s = 1; s <= kPointsCartSlots && slot == 0; ++s) {
			const PointsCartSlot &c = Cart[static_cast<std::size_t>(s)];
			if (CartUsed[static_cast<std::size_t>(s)] != 0 && c.ItemId == ItemId && c.Count + Count <= kPointsStackMax)
				slot = s;
		}
		if (slot == 0 && Count <= kPointsStackMax) slot = firstFree();
	}
	if (slot == 0) return;
	PointsCartSlot &c = Cart[static_cast<std::size_t>(slot)];
	if (CartUsed[static_cast<std::size_t>(slot)] == 0) {
		++CartCount;
		// One value serves as both the occupied mark and the catalogue row sent with the purchase.
		// An entry that joins a used slot keeps the row stored first.
		CartUsed[static_cast<std::size_t>(slot)] = SelectedRow;
		// The count starts at 0 because the shared line below adds it for new and used slots
		// alike.
		c = { ItemId, 0, Price, Bundle };
	}
	c.Count += Count;
	// A bundle of 10 at 50 adds 50, while 3 single pieces at 50 add 150. The product is formed in
	// 64 bits, so it cannot overflow the 32-bit count and price.
	TotalCost += Bundle != 0 ? static_cast<std::int64_t>(Price) : static_cast<std::int64_t>(Count) * Price;
	UpdateIcon(slot);
}

// Empties the whole slot, not one piece, and leaves the other slots where they are; the gap is the
// next free slot to be found.
void TEightTwelveForm::RemoveFromCart(int Slot)
{
	if (CartCount == 0 || Slot < 1 || Slot > kPointsCartSlots) return;
	const auto s = static_cast<std::size_t>(Slot);
	if (CartUsed[s] == 0 || !PointsItemKnown(Cart[s].ItemId)) return;
	const PointsCartSlot &c = Cart[s];
	// Has to come before the slot is cleared, because `c` refers to the slot itself.
	TotalCost -= c.Bundle != 0 ? static_cast<std::int64_t>(c.Price) : static_cast<std::int64_t>(c.Price) * c.Count;
	--CartCount;
	CartUsed[s] = 0;
	Cart[s] = {};
	UpdateIcon(Slot);
}

void TEightTwelveForm::UpdateIcon(int slot)
{
	THobra_ItemImage *icon = CartIcons[static_cast<std::size_t>(slot)];
	const PointsCartSlot &c = Cart[static_cast<std::size_t>(slot)];
	icon->ItemId = c.ItemId;
	icon->Count = c.Count;
	// A cleared slot has item 0 and gets picture -1, so no old picture index remains on the icon.
	icon->PicIndex = c.ItemId != 0 && FItem != nullptr ? FItem->GetItemPicIndex(c.ItemId) : -1;
}

void TEightTwelveForm::ClearCart()
{
	for (int s = 1; s <= kPointsCartSlots; ++s) {
		Cart[static_cast<std::size_t>(s)] = {};
		UpdateIcon(s);
	}
	CartUsed.fill(0);
	CartCount = 0;
	TotalCost = 0;
	SelectedRow = 0;
	PurchaseText.clear();
}

void TEightTwelveForm::BuyClick()
{
	if (TotalCost > Points) return PointsNotice("Insufficient points!");
	if (CartCount == 0) return;
	MoneyHost *h = Money();
	// The question is answered later, so `ConfirmPurchase` repeats both checks against the cart
	// and balance of that moment.
	h->Ask("Points cost:" + std::to_string(TotalCost) + "pts\rSure to buy? ", [this] { ConfirmPurchase(); }, [] { });
}

void TEightTwelveForm::ConfirmPurchase()
{
	if (TotalCost > Points) return PointsNotice("Insufficient points!");
	if (CartCount == 0) return;
	// The text is one byte with the number of slots, then a row byte and a count byte for each
	// used slot. Slot 1 holding 5 from row 4 and slot 3 holding 1 from row 2 give 2, 4, 5, 2, 1.
	PurchaseText = std::string(1, static_cast<char>(CartCount));
	int pairs = 0;
	for (int s = 1; s <= kPointsCartSlots && pairs < CartCount; ++s) {
		const auto i = static_cast<std::size_t>(s);
		if (CartUsed[i] == 0) continue;
		PurchaseText.push_back(static_cast<char>(CartUsed[i]));
		PurchaseText.push_back(static_cast<char>(Cart[i].Count & 0xFF));
		++pairs;
	}
	// `ClearCart` also empties `PurchaseText`, so sending has to come first.
	Money()->Send(80, 1, 0);
	ClearCart();
}

void TEightTwelveForm::ReceiveCatalogue(net::BodyReader &Body)
{
	Show();
	if (Body.Length() < 3) return;
	const std::uint8_t n = Body.U8(2);
	// Entries are 7 bytes from byte 3: a 16-bit item, a 32-bit price and a count, so the third
	// starts at 17. An entry cut short ends the reading, and the offers before it stay.
	for (std::size_t e = 0; e < n; ++e) {
		const std::size_t at = 3 + 7 * e;
		if (at + 7 > Body.Length()) return;
		AddOffer(Body.U16(at), Body.I32(at + 2), Body.U8(at + 6));
	}
}

void TEightTwelveForm::ReceiveBought(net::BodyReader &Body)
{
	MoneyHost *h = Money();
	if (Body.Length() < 9) return;
	const std::uint16_t item = Body.U16(2);
	const std::int32_t spent = Body.I32(4);
	const std::uint8_t count = Body.U8(8);
	h->PlaySound(kPointsSound);
	// An item missing from the table only leaves the name blank; the chat line and the new balance
	// still follow.
	const std::string name = PointsItemKnown(item) ? FItem->GetItemName(item) : std::string {};
	h->ChatLine(h->PlayerId(),
	    "Buy" + name + (count > 0 ? std::to_string(count) + "pcs " : std::string {}) + " success. Spent:"
	        + std::to_string(spent),
	    0);
	// The server's figure is any 32-bit value: the balance wraps as the 32-bit one it is.
	Points = static_cast<std::int32_t>(static_cast<std::uint32_t>(Points) - static_cast<std::uint32_t>(spent));
	ShowPointsLine("Points:" + std::to_string(Points));
}

// Keeps the figures for `ReceiveDeducted`, which gets no body of its own and prints `LastPoints`.
// Setting `Busy` lets the next balance text through to the chat.
void TEightTwelveForm::ReceivePurchaseInfo(net::BodyReader &Body)
{
	if (Body.Length() < 9) return;
	LastItem = Body.U16(2);
	LastPoints = Body.I32(4);
	LastCount = Body.U8(8);
	Busy = 1;
}

void TEightTwelveForm::ReceiveDeducted()
{
	MoneyHost *h = Money();
	h->PlaySound(kPointsSound);
	h->ChatLine(h->PlayerId(), "Points deducted:" + std::to_string(LastPoints), 0);
}

void TEightTwelveForm::ReceivePointsDeducted(net::BodyReader &Body)
{
	MoneyHost *h = Money();
	// A body too short for the amount is reported as 0 and still sets `Busy`.
	const std::int32_t amount = Body.Length() >= 6 ? Body.I32(2) : 0;
	Busy = 1;
	h->ChatLine(h->PlayerId(), "Points deducted:" + std::to_string(amount), 0);
}

void TEightTwelveForm::ShowPointsLine(std::string_view Text)
{
	Money()->ChatLine(0, Text, 10);
}

// The price in points equals the level to be reached: at total level 49 the question offers 50
// points for level 50.
void TEightTwelveForm::OfferPlayerLevel()
{
	MoneyHost *h = Money();
	const std::string l = std::to_string(h->TotalLevel() + 1);
	h->AskLevelOffer(LevelOfferSpeaker::Player, "Spend #RMall Points" + l + "pts/#R LV up to " + l + "?",
	    [this] {
		    MoneyHost *m = Money();
		    // Checked when the answer comes, since a battle may have begun meanwhile. In battle
		    // neither answer does anything; otherwise both release the held events, and only
		    // acceptance sends a request.
		    if (m->InBattle()) return;
		    Busy = 1;
		    m->Send(80, 2, 0);
		    ReleaseEventHoldAndWait(*m);
	    },
	    [] {
		    MoneyHost *m = Money();
		    if (!m->InBattle()) ReleaseEventHoldAndWait(*m);
	    });
}

void TEightTwelveForm::OfferPartnerLevel()
{
	MoneyHost *h = Money();
	if (!h->HasActivePartner()) return;
	// A partner costs twice the level to be reached, so from level 20 it is 42 points for level
	// 21. Without an active partner no question is asked.
	const std::int32_t level = h->ActivePartnerLevel() + 1;
	const std::string l = std::to_string(level);
	h->AskLevelOffer(LevelOfferSpeaker::ActivePartner,
	    "Spend #RMall Points" + std::to_string(2 * level) + "pts/#R LV up to " + l + "?",
	    [this] {
		    MoneyHost *m = Money();
		    if (m->InBattle()) return;
		    Busy = 1;
		    m->Send(80, 3, 0);
		    ReleaseEventHoldAndWait(*m);
	    },
	    [] {
		    MoneyHost *m = Money();
		    if (!m->InBattle()) ReleaseEventHoldAndWait(*m);
	    });
}

void TEightTwelveForm::RefuseTraining(net::BodyReader &Body)
{
	if (Body.Length() >= 4 && Body.U8(3) == 1)
		Money()->KeeperSays(*Keeper, "Can't train, player LV must be above parnter");
}

// ---- The points balance and the level offers.

std::string PointsTextOf(double value)
{
	// Infinity and not-a-number are shown as 0. Other values keep up to 15 significant digits
	// without trailing zeros, so 1234.5 stays 1234.5.
	if (!std::isfinite(value)) return "0";
	char buf[64];
	std::snprintf(buf, sizeof buf, "%.15g", value);
	return buf;
}

// Registering a name again replaces its step in place, so it runs once per balance and keeps its
// position in the order.
void AddPointsBalanceStep(std::string_view name, PointsBalanceStep step)
{
	for (auto &[n, s] : PointsSteps())
		if (n == name) {
			s = std::move(step);
			return;
		}
	PointsSteps().emplace_back(std::string(name), std::move(step));
}
void ClearPointsBalanceSteps() { PointsSteps().clear(); }

// The total is the sum of two 32-bit figures, added as unsigned so that an overflow wraps instead
// of being undefined: 300 and 50 give 350. The text is present only from 18 bytes on, and a
// shorter body still updates the total.
void ReceivePointsBalance(net::BodyReader &Body)
{
	PointsBalance balance;
	if (Body.Length() >= 10)
		balance.Total = static_cast<std::int32_t>(
		    static_cast<std::uint32_t>(Body.I32(2)) + static_cast<std::uint32_t>(Body.I32(6)));
	if (Body.Length() >= 18) balance.Text = PointsTextOf(Body.F64(10));
	PlayerMall().MallPoints = balance.Total;
	TEightTwelveForm *store = EightTwelveForm;
	// Fills the open store only while its balance is 0, so one already lowered by `ReceiveBought`
	// is not overwritten.
	if (store != nullptr && store->Visible && store->Points == 0) store->Points = balance.Total;
	// Steps run in the order they were registered. A step must not add or clear steps, because
	// this loop is walking the same vector.
	for (const auto &[name, step] : PointsSteps())
		step(balance);
	// Read after the steps have run, so a text already marked as taken is not printed again.
	if (balance.TextTaken || balance.Text.empty()) return;
	// The chat line belongs to a closed store with `Busy` set, and clearing the mark prints it
	// once per request.
	if (store != nullptr && !store->Visible && store->Busy != 0) {
		Money()->ChatLine(0, balance.Text, 10);
		store->Busy = 0;
	}
}

// Byte 2 chooses the action. Kinds 3, 5 and 6 need the store object, though not an open window,
// and are dropped when none exists.
void ReceiveLevelOffer(net::BodyReader &Body)
{
	if (Body.Length() < 3) return;
	MoneyHost *h = Money();
	TEightTwelveForm *store = EightTwelveForm;
	switch (Body.U8(2)) {
	case 1: PlayerMoney().LevelOfferOpen = 1; return;
	case 2:
		PlayerMoney().LevelOfferOpen = 0;
		h->ClearEventWaiting();
		return;
	case 3:
		if (store != nullptr) store->OfferPlayerLevel();
		return;
	case 4:
		h->Notice("Currently not open", 4000);
		return;
	case 5:
		if (store != nullptr) store->OfferPartnerLevel();
		return;
	case 6:
		// The whole body is handed on because the reason is in byte 3, which `RefuseTraining`
		// checks for itself.
		if (store != nullptr) store->RefuseTraining(Body);
		return;
	default: return;
	}
}

} // namespace orvel
