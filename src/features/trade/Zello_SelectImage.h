// The goods image of the item stall windows `TZello_SelectImage` (trade, stalls, auctions
// and money): an item icon that remembers the bag slot or goods record it stands for, can
// be marked selected, and stands for the points card when its item id is 65535. It is
// never pressed or dragged; its releases still reach the window.
#pragma once

#include <cstdint>

#include "features/trade/StallGoodsText.h"
#include "items/windows/Hobra_EquipImage.h"

namespace orvel {

inline constexpr std::uint16_t kStallPointsCard = 65535;

// The points card's days and points, which the card image's hint reads.
struct StallCardTerms {
	std::int32_t Days = 0, Points = 0;
};

// "Points card" with the days ("Day "), else the points ("pts"); empty when both are 0.
std::string StallCardText(const StallCardTerms &terms);

class TZello_SelectImage : public THobra_ItemImage {
public:
	explicit TZello_SelectImage(TJarvo_GrBasic *AParent = nullptr);

	std::uint16_t Slot = 0;
	bool Selected = false;
	std::uint32_t UseValue = 0;
	// The card terms the hint of a card image reads (the seller's or the buyer's window).
	const StallCardTerms *CardTerms = nullptr;

	void SetItem(std::uint16_t ASlot, std::uint16_t AItemId, int ACount, const StallGoods &fields,
	    std::uint32_t AUseValue);
	void Clear();
	// The goods as the image holds them now.
	StallGoods Goods() const;

	void Draw() override;
	void MouseDown(ShiftState, std::int32_t, std::int32_t) override { }
};

} // namespace orvel
