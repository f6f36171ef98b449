// Helpers the partner and pet windows share (party, partners and pets): the local
// player's partners by slot and number, their values the windows test, and the widgets
// every window builds the same way.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/UiServices.h"

namespace orvel {

class TFollowNpc;
class TJarvo_FixedButton;
class TJarvo_GrBasic;
class TJarvo_ScrollButton;
class TZello_ImgListItem;

// The partner object of slot 1..10 when it holds a partner (NPC id not 0), else null.
TFollowNpc *PartnerInSlot(int slot);
// The slot 1..10 whose active partner carries partner number no, 0 when none.
std::uint8_t PartnerSlotOfNo(int no);
// The last slot 1..10 whose partner has the NPC id (not 0), 0 when none.
std::uint8_t LastSlotWithNpc(std::uint32_t npc);
std::uint16_t PartnerNpc(const TFollowNpc &p);
std::int32_t PartnerLives(const TFollowNpc &p);
std::uint32_t PartnerExp(const TFollowNpc &p);
std::int32_t PartnerFriendship(const TFollowNpc &p);
// The NPC table holds the id.
bool NpcKnown(std::uint32_t npc);
std::string ItemName(std::uint16_t item);
// The local player's extra battle partner places 1..4: how many hold a partner, and
// whether one holds the slot.
int ExtraPlacesTaken();
bool ExtraPlaceHolds(int slot);
// The pointer's screen position.
TPoint PartyPointer();
// A one-byte-per-value request text.
std::string ByteText(std::initializer_list<int> values);

// A fixed button at (x, y) drawn from the (0, 0, w, h) part of its picture, taking no focus.
TJarvo_FixedButton *PartyButton(TJarvo_GrBasic *parent, std::string_view picture, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h, bool sourceRect = true);
// The partner list of the summon, gift and inn windows.
TZello_ImgListItem *PartyList(TJarvo_GrBasic *parent, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
    std::int32_t lineHeight, std::int32_t gap);
// A slider of the EXP windows: horizontal, the "rail_w4" track and "bar_w3" thumb.
TJarvo_ScrollButton *PartySlider(TJarvo_GrBasic *parent, std::int32_t x, std::int32_t y);

} // namespace orvel
