// The item mall's model (item mall): the catalogue that the server sends (75/1, 75/2) in
// three currency sections with their tab lists, the cart of up to 8 offers and the
// purchase under way, the points balance, the two seasonal discounts and the saved list
// kept in a file of the user folder.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/mall/MallRules.h"

namespace orvel {

namespace net {
class BodyReader;
}

// One catalogue entry, copied whole into the cart, the saved list and the windows.
struct MallOffer {
	std::uint16_t ItemId = 0;
	std::uint8_t Category = 0;
	std::int32_t IconPic = -1;
	std::int32_t ShowPic = 0; // 0: none (look number 1000)
	std::int32_t PicWidth = 0, PicHeight = 0;
	std::uint8_t Valid = 0;
	std::uint8_t Pieces = 0;
	std::uint16_t PointPrice = 0;
	std::uint8_t PricePercent = 0;
	std::uint8_t Badge = 0;
	std::uint16_t BonusPrice = 0;
	std::uint16_t GoldPrice = 0;
	std::uint16_t OfferNo = 0;
	std::uint16_t Stock = 0;
	std::uint8_t BuyTwoMark = 0;
	bool operator==(const MallOffer &) const = default;
};

// The lists of a section, in their order.
enum class MallListKind : std::uint8_t { Cat1, Cat2, Cat3, Cat5, Cat4, Cat6, Showcase, New };
inline constexpr int kMallListCount = 8;

// A list of offers numbered from 1; place 0 stays empty.
struct MallList {
	explicit MallList(int capacity = 0)
	    : Capacity(capacity)
	    , Places(static_cast<std::size_t>(capacity) + 1)
	{
	}
	int Capacity = 0;
	int Count = 0;
	std::vector<MallOffer> Places;
	// Place n (1..capacity), or null outside.
	MallOffer *At(int n) { return n >= 1 && n <= Capacity ? &Places[static_cast<std::size_t>(n)] : nullptr; }
	const MallOffer *At(int n) const { return n >= 1 && n <= Capacity ? &Places[static_cast<std::size_t>(n)] : nullptr; }
	bool Full() const { return Count >= Capacity; }
	// Appends at Count + 1; false when full.
	bool Append(const MallOffer &offer);
	void Clear();
};

struct MallSection {
	MallSection();
	std::array<MallList, kMallListCount> Lists;
	std::uint8_t ShowcaseLength = 0; // the larger of the showcase and new lists' counts
	MallList &List(MallListKind k) { return Lists[static_cast<std::size_t>(k)]; }
	const MallList &List(MallListKind k) const { return Lists[static_cast<std::size_t>(k)]; }
};

// The list of a category 1..6, or of a window tab 2..7; the showcase list for tab 1.
MallListKind MallListOfCategory(std::uint8_t category);
MallListKind MallListOfTab(std::int32_t tab);

// The price of an offer in the currency of a mall window mode (2, 6 points; 3 bonus; 4 gold).
std::uint16_t MallPriceOfMode(const MallOffer &offer, std::uint8_t mode);

class TMorla_ShoppingManager {
public:
	TMorla_ShoppingManager();

	std::uint8_t TrainingDiscount = 0;
	std::uint8_t BagDiscount = 0;
	MallSection PointsSection, GoldSection, BonusSection;
	std::array<MallOffer, 9> Cart {}; // 1..8
	std::array<std::uint8_t, 9> CartQuantity {};
	std::string Outgoing; // the purchase body the send builder takes
	std::int32_t CartTotal = 0;
	std::int32_t PointsBalance = 0;
	std::uint8_t FirstCartRow = 0;
	std::uint8_t CartCount = 0;
	std::int32_t Page = 0;
	std::uint8_t CartChanged = 0;
	std::uint8_t AwaitingPoints = 0;
	std::uint8_t CatalogueLoaded = 0;
	std::array<MallOffer, 33> Saved {}; // 1..32
	std::vector<std::string> SavedOrder; // slot numbers in decimal, oldest first
	std::int32_t SavedCount = 0;

	// The section of a mall window mode; null for the modes that sell nothing.
	MallSection *SectionOfMode(std::uint8_t mode);

	// Empties the 24 lists and the saved slots (not their order), page 0, the outgoing
	// body and the three flags.
	void ResetCatalogue();
	void ReceiveCatalogue(net::BodyReader &body); // 75/1
	void ParseCatalogue(net::BodyReader &body);
	void ReceiveCatalogueUpdate(net::BodyReader &body); // 75/2
	void ReceivePurchaseDone(net::BodyReader &body); // 75/3
	void ReceiveCartItemResult(net::BodyReader &body); // 75/4
	void ReceivePurchaseRefused(net::BodyReader &body); // 75/5
	void ReceiveGiftNotice(net::BodyReader &body); // 75/8
	void ReceiveGiftNoSpace(net::BodyReader &body); // 75/9
	void ReceiveStockChange(net::BodyReader &body); // 75/11
	void ReceiveSavedOffer(net::BodyReader &body); // 75/14
	// 35/4: the new balance; a points purchase waiting for it is paid.
	void ReceivePointsBalance(std::int32_t balance);

	// Currency 1 points (75/1), 2 gold coins (75/5), 3 bonus points (75/6).
	void SendCartPurchase(std::uint8_t currency);
	// Asks for the catalogue: the send builder has no body for it, so nothing goes out.
	void RequestCatalogue();
	void ClearCart();
	// Appends an offer with its quantity; false when the cart is full.
	bool AddCartEntry(const MallOffer &offer, std::uint8_t quantity);
	void RemoveCartEntry(int index);
	// 0 fits, 1 the bag has no room, 2 the house has no free furniture place.
	int CheckCartSpace() const;
	// The offer is in the section of the mall window's mode.
	bool IsOnSale(std::uint16_t item, std::uint8_t category, std::uint16_t offerNo, std::uint8_t pieces,
	    std::uint8_t mode) const;
	void PayWithGold();
	void PayWithBonus();
	void PayWithPoints();
	// Prices the cart's last entry in the currency of the mode and starts its purchase:
	// points ask for the balance first (34/1), gold coins and bonus points pay at once.
	// False when it stopped before starting (a minigame or the quiz, a lost one-point offer).
	bool PayLastEntry(std::uint8_t mode);
	void SetTrainingDiscount(bool on);
	void SetBagDiscount(bool on);

	// ---- The saved list.
	void AddToSavedList(std::uint16_t item, std::uint16_t offerNo, bool save, std::uint8_t pieces,
	    std::uint8_t category);
	void SaveSavedList() const;
	void LoadSavedList();
	void ClearSavedList();
	// The saved entry at position p (0-based) of the order, or null.
	const MallOffer *SavedAt(std::int32_t position) const;

private:
	void AddToNewLists(const MallOffer &offer);
	void AddByCategory(const MallOffer &offer);
	MallOffer *FindInPoints(MallListKind kind, std::uint16_t item, std::uint8_t category, std::uint16_t offerNo,
	    std::uint8_t pieces, bool byCategory, bool byPieces);
	const MallOffer *FindSaved(std::uint16_t item, std::uint8_t category, std::uint16_t offerNo, std::uint8_t pieces);
	bool Pay(std::int32_t balance, std::string_view refusal, std::uint8_t currency);
};

extern TMorla_ShoppingManager *Morla_ShoppingManager;

// The state dump's lines of the mall: "mall loaded L page P points B cart C awaiting A saved S",
// and while the window shows, "mall-view mode M tab T background "P" down side S tab D".
std::string DescribeMall();
std::string DescribeMallView();

} // namespace orvel
