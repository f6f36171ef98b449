// A partner's figure as the partner trade and pet stall windows draw it (trade, stalls,
// auctions and money).
#pragma once

#include <cstdint>

namespace orvel {

class THuman;
class TJarvo_GrBasic;
class TJarvo_panel;
class TZello_ElementIconPanel;

// Feet at the screen point (x, y), in the motion given (0 stands). Partners of NPC types
// 11 and 12 stand as one sprite: the picture of the NPC their look was changed to, else
// their own picture + 2000; nothing when no sprite set draws it. Others are drawn as
// characters. True when the pointer lies on the figure drawn (its PointerOver).
bool DrawPartnerFigure(THuman &figure, std::uint16_t alteredLook, std::int32_t x, std::int32_t y, std::uint8_t motion);
// The same figure always drawn as a character.
bool DrawPartnerCharacter(THuman &figure, std::int32_t x, std::int32_t y, std::uint8_t motion);
// Whether DrawPartnerFigure draws the figure as one sprite.
bool PartnerDrawnAsSprite(const THuman &figure);

// The EXP-conversion mark beside a partner ("Icon_RidePetEXPChang"), hidden.
TJarvo_panel *PartnerExpMark(TJarvo_GrBasic *parent, std::int32_t x, std::int32_t y);
// A 25 x 25 element panel, hidden; ShowPartnerElement shows it with the element's icon
// (looked up again only when the element changes).
TZello_ElementIconPanel *PartnerElementPanel(TJarvo_GrBasic *parent, std::int32_t x, std::int32_t y);
void ShowPartnerElement(TZello_ElementIconPanel &panel, std::uint8_t element);

} // namespace orvel
