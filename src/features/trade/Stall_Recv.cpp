// The received messages of the stall windows.
#include "features/trade/Stall_Recv.h"

#include "features/trade/Cirva_BuyUtensilForm.h"
#include "features/trade/Cirva_PetStallForm.h"
#include "features/trade/Cirva_UtensilStallForm.h"
#include "features/trade/Hobra_TradeFNpcMenu.h"
#include "features/trade/Zello_BuyItemStallForm.h"
#include "features/trade/Zello_ItemStallForm.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_Tree.h"

namespace orvel {

namespace {

// Passes received stall messages to their windows and writes the windows' state out as text. Each
// route looks up a global window pointer when its message arrives, and OnStallWindow drops the
// message if that window does not exist. DescribeStallWindows reads the same globals without
// changing them and appends lines for the windows and their filled rows.
template <class W, class F> void OnStallWindow(W *window, F &&f)
{
	if (window != nullptr) f(*window);
}

// The arrays run in parallel and are read from 1 to 5; entry 0 is unused here. A filled row needs
// its price editor, since the price written is the text in it, not a parsed number.
void DescribeRows(std::string &out, const char *tag, const std::array<TZello_SelectImage *, 6> &images,
    const std::array<TJarvo_Editor *, 6> &prices, const std::array<std::int32_t, 6> &modes,
    const std::array<std::uint8_t, 6> &bulk)
{
	for (std::size_t r = 1; r <= 5; ++r) {
		const TZello_SelectImage &image = *images[r];
		if (image.ItemId == 0) continue;
		out += std::string(tag) + " " + std::to_string(r) + " " + std::to_string(image.ItemId) + " x"
		    + std::to_string(image.Count) + " slot " + std::to_string(image.Slot) + " price " + prices[r]->Text
		    + " mode " + std::to_string(modes[r]) + " bulk " + std::to_string(bulk[r]) + "\n";
	}
}

} // namespace

// The handlers capture no window, so a window made after registration still gets its messages. The
// inner lambdas may hold the reader by reference because OnStallWindow calls them at once.
void RegisterStallRoutes(net::ReceiveRegistry &registry)
{
	registry.Register(23, 33, [](net::BodyReader &b) {
		OnStallWindow(Zello_BuyItemStallForm, [&b](TZello_BuyItemStallForm &w) { w.RevStallGoods(b); });
	});
	registry.Register(23, 34, [](net::BodyReader &b) {
		OnStallWindow(Zello_ItemStallForm, [&b](TZello_ItemStallForm &w) { w.RevSold(b); });
	});
	registry.Register(23, 83, [](net::BodyReader &b) {
		OnStallWindow(Zello_ItemStallForm, [&b](TZello_ItemStallForm &w) { w.RevSupplyAccepted(b); });
	});
	// The window's method for 23/84 takes no body, so the reader is not passed on.
	registry.Register(23, 84, [](net::BodyReader &) {
		OnStallWindow(Zello_ItemStallForm, [](TZello_ItemStallForm &w) { w.RevSupplyCleared(); });
	});
	registry.Register(23, 85, [](net::BodyReader &b) {
		OnStallWindow(Zello_ItemStallForm, [&b](TZello_ItemStallForm &w) { w.RevRestocked(b); });
	});
	registry.Register(25, 12, [](net::BodyReader &b) {
		OnStallWindow(Hobra_TradeFNpcMenu, [&b](THobra_TradeFNpcMenu &w) { w.RevPartnerOffer(b); });
	});
	// Pets and utensils repeat the item pair at higher numbers: 33, 113 and 133 bring goods to a
	// buying window, 34, 114 and 134 tell the seller's window of a sale.
	registry.Register(23, 113, [](net::BodyReader &b) {
		OnStallWindow(Cirva_BuyPetSallForm, [&b](TCirva_BuyPetSallForm &w) { w.RevStallPets(b); });
	});
	registry.Register(23, 114, [](net::BodyReader &b) {
		OnStallWindow(Cirva_PetStallForm, [&b](TCirva_PetStallForm &w) { w.RevSold(b); });
	});
	registry.Register(23, 133, [](net::BodyReader &b) {
		OnStallWindow(Cirva_BuyUtensilForm, [&b](TCirva_BuyUtensilForm &w) { w.RevStallGoods(b); });
	});
	registry.Register(23, 134, [](net::BodyReader &b) {
		OnStallWindow(Cirva_UtensilStallForm, [&b](TCirva_UtensilStallForm &w) { w.RevSold(b); });
	});
}

// Appends to out and keeps what is already there; the order of the blocks is the order of the
// lines.
void DescribeStallWindows(std::string &out)
{
	// An open stall is written even while its window is hidden.
	if (const TZello_ItemStallForm *s = Zello_ItemStallForm; s != nullptr && (s->Visible || s->StallOpen())) {
		out += "item-stall title " + s->NameEditor->Text + " sign " + std::to_string(s->Sign) + " tab "
		    + std::to_string(s->Tab) + " takings " + std::to_string(s->Takings) + "\n";
		DescribeRows(out, "stall-row", s->VendingImages, s->VendingPrices, s->VendingModes, s->VendingBulk);
		DescribeRows(out, "supply-row", s->SupplyImages, s->SupplyPrices, s->SupplyModes, s->SupplyBulk);
	}
	if (const THobra_TradeFNpcMenu *t = Hobra_TradeFNpcMenu; t != nullptr && t->Visible)
		out += "partner-trade other " + std::to_string(t->OtherId) + " gold " + t->OtherGoldEditor->Text + " own-gold "
		    + t->OwnGoldEditor->Text + " slot " + std::to_string(t->SelectedSlot) + " sent "
		    + std::to_string(t->OfferSent) + " received " + std::to_string(t->OfferReceived) + " answer "
		    + std::to_string(t->TradeAnswer) + "\n";
	// A second line, written only when the partner's offer names an npc; a zero NpcId means there
	// is none to show.
	if (const THobra_TradeFNpcMenu *t = Hobra_TradeFNpcMenu; t != nullptr && t->Visible && t->Other.NpcId != 0)
		out += "partner-offer npc " + std::to_string(t->Other.NpcId) + " level " + std::to_string(t->Other.Level)
		    + " hp " + std::to_string(t->Other.Hp) + "/" + std::to_string(t->Other.MaxHp) + " lives "
		    + std::to_string(t->Other.Lives) + "\n";
	if (const TCirva_PetStallForm *s = Cirva_PetStallForm; s != nullptr && (s->Visible || s->StallOpen)) {
		out += "pet-stall title " + s->NameEditor->Text + " count " + std::to_string(s->StallCount) + " open "
		    + std::to_string(s->StallOpen) + " chosen " + std::to_string(s->ChosenSlot) + " takings "
		    + std::to_string(s->Takings) + "\n";
		// Places count from 1 and empty ones are passed over, so the row numbers can have gaps:
		// pets in 1 and 3 give rows 1 and 3.
		for (std::size_t i = 1; i <= 3; ++i)
			if (const TstallPet &f = s->StallPets[i]; f.Filled())
				out += "pet-stall-row " + std::to_string(i) + " " + std::to_string(f.Id) + " slot "
				    + std::to_string(f.PartnerSlot) + " price " + s->PriceEditors[i]->Text + "\n";
	}
	if (const TCirva_BuyPetSallForm *b = Cirva_BuyPetSallForm; b != nullptr && b->Visible) {
		out += "pet-stall-goods seller " + std::to_string(b->SellerId) + " shown " + std::to_string(b->ShownCount)
		    + " width " + std::to_string(b->Width) + " total " + std::to_string(b->ChosenTotal()) + "\n";
		for (std::size_t i = 1; i <= 3; ++i)
			if (const TstallPet &f = b->StallPets[i]; f.Filled())
				out += "pet-stall-pet " + std::to_string(i) + " " + std::to_string(f.Id) + " " + f.Name + " slot "
				    + std::to_string(f.PartnerSlot) + " price " + std::to_string(f.Price) + " level "
				    + std::to_string(f.Level) + " lives " + std::to_string(f.Lives) + " chosen "
				    + std::to_string(f.Selected) + "\n";
	}
	if (const TZello_BuyItemStallForm *b = Zello_BuyItemStallForm; b != nullptr && b->Visible) {
		out += "stall-goods owner " + std::to_string(b->OwnerId) + " card " + std::to_string(b->CardPrice) + "\n";
		// Both bounds are needed: RecordCount counts the window's records, Records.size() the
		// list's rows, and the loop reads both at k. The count written is what is left after the
		// buyer's choices, not what was listed.
		for (std::size_t k = 0; k < b->RecordCount && k < b->GoodsList->Records.size(); ++k) {
			const TTreeNodeRec &row = b->GoodsList->Records[k];
			out += "goods-row " + std::to_string(k) + " x" + std::to_string(b->Records[k].Count) + " | "
			    + row.Texts[0].Text + " | " + row.Texts[1].Text + " | " + row.Texts[2].Text + " | "
			    + b->CountLabels[k] + "\n";
		}
		// The pieces already taken from the rows above; a row's count and its choice together make
		// up the listed count.
		for (std::size_t p = 1; p <= 5; ++p)
			if (const TZello_SelectImage &c = *b->ChoiceImages[p]; c.ItemId != 0)
				out += "stall-choice " + std::to_string(p) + " " + std::to_string(c.ItemId) + " x"
				    + std::to_string(c.Count) + "\n";
	}
}

} // namespace orvel
