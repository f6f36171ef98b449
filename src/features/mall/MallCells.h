// The parts of a mall item cell that the mall window's pages and the index item window
// draw alike (item mall), each relative to the cell's anchor.
#pragma once

#include <cstdint>

#include "features/mall/MallRules.h"
#include "ui/UiServices.h"

namespace orvel {

struct MallOffer;

// The items of the two-for-one events: sub-kind 159 and three fixed items.
bool IsSendOneItem(std::uint16_t item);
// The entry is the week-top offer (place 4 of the points showcase, category 9) by item and pieces.
bool MatchesWeekTop(const MallOffer &entry);
void DrawExtraBadges(const MallOffer &entry, TPoint anchor);
void DrawCellBadge(const MallOffer &entry, TPoint anchor, std::int32_t dy, std::uint8_t mode);
// The currency picture, the price and the discount with its mark.
void DrawCellPriceBlock(const MallOffer &entry, TPoint anchor, std::int32_t dy, std::uint8_t mode);
// The same without the currency picture.
void DrawCellPrices(const MallOffer &entry, TPoint anchor, std::int32_t dy, std::uint8_t mode);
// Layout A (the name, the pieces of a stackable item, uses and the level line) or B.
void DrawCellNameAndCounts(const MallOffer &entry, TPoint anchor, bool layoutB, std::int32_t playerLevel);
// The item text at a point: whole up to 28 characters, else cut to 26 and "..", the whole
// text in a hint box while the pointer is on the text rectangle.
void DrawCellItemText(const MallOffer &entry, TPoint at, const TRect &textRect, MallTextUse use);

} // namespace orvel
