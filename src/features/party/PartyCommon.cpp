// Helpers the partner and pet windows share.
#include "features/party/PartyCommon.h"

#include "base/Installed.h"
#include <initializer_list>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "features/party/PartyHost.h"
#include "rules/RuleActors.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_Tree.h"

namespace orvel {

namespace {

// Gives the partner windows one way to reach the host, the local player's partners and ready-made
// widgets. SetPartyHost installs the host that Party() then returns. The lookups read Player and
// the data tables afresh on each call, and answer null, 0, false or an empty string when these are
// absent, so callers test the result instead of the globals.
base::Installed<PartyHost> gPartyHost { "PartyHost" };

} // namespace

void SetPartyHost(PartyHost *host) { gPartyHost.Set(host); }
PartyHost *Party() { return &gPartyHost.Get(); }

// A slot counts as empty both when it has no object and when the object's id is 0. Player keeps
// ownership of the result.
TFollowNpc *PartnerInSlot(int slot)
{
	if (Player == nullptr || slot < 1 || slot > 10) return nullptr;
	TFollowNpc *p = Player->PartnerSlot[static_cast<std::size_t>(slot)].get();
	return p != nullptr && p->Id != 0 ? p : nullptr;
}

// The range test comes before the narrowing cast, since 257 would otherwise turn into number 1.
std::uint8_t PartnerSlotOfNo(int no)
{
	if (Player == nullptr || no < 1 || no > 10) return 0;
	return Player->PartnerSlotByNo(static_cast<std::uint8_t>(no));
}

// The loop does not stop at a match, so with the same NPC in slots 2 and 5 the answer is 5.
std::uint8_t LastSlotWithNpc(std::uint32_t npc)
{
	std::uint8_t found = 0;
	for (int s = 1; s <= 10 && npc != 0; ++s)
		if (const TFollowNpc *p = PartnerInSlot(s); p != nullptr && p->Id == npc) found = static_cast<std::uint8_t>(s);
	return found;
}

// An id too large for 16 bits becomes 0 instead of being cut to another NPC's id, as 65537 would
// be cut to 1.
std::uint16_t PartnerNpc(const TFollowNpc &p) { return p.Id <= 65535 ? static_cast<std::uint16_t>(p.Id) : 0; }
std::int32_t PartnerLives(const TFollowNpc &p) { return p.GetAttr(attr::Lives); }
// Read as unsigned, so an EXP total above 2147483647 does not turn negative.
std::uint32_t PartnerExp(const TFollowNpc &p) { return static_cast<std::uint32_t>(p.GetAttr(attr::Exp)); }
std::int32_t PartnerFriendship(const TFollowNpc &p) { return p.FollowerAttr64; }

// The id is range tested before the cast, and index 0 from the table means not found.
bool NpcKnown(std::uint32_t npc)
{
	return FNpc != nullptr && npc != 0 && npc <= 65535 && FNpc->IndexOfId(static_cast<std::uint16_t>(npc)) != 0;
}

std::string ItemName(std::uint16_t item) { return FItem != nullptr ? FItem->GetItemName(item) : std::string {}; }

int ExtraPlacesTaken()
{
	int n = 0;
	for (std::size_t i = 1; i <= 4 && Player != nullptr; ++i)
		n += Player->ExtraPartners[i] != 0 ? 1 : 0;
	return n;
}

// Pass a slot of 1..10: an empty place holds 0, so slot 0 would match it.
bool ExtraPlaceHolds(int slot)
{
	for (std::size_t i = 1; i <= 4 && Player != nullptr; ++i)
		if (Player->ExtraPartners[i] == slot) return true;
	return false;
}

TPoint PartyPointer()
{
	const PartyHost *h = Party();
	return TPoint { h->PointerX(), h->PointerY() };
}

// Keeps the low 8 bits of each value, so 258 becomes 2. A zero is a real byte of the text, so its
// length equals the number of values.
std::string ByteText(std::initializer_list<int> values)
{
	std::string s;
	for (const int v : values)
		s.push_back(static_cast<char>(v & 0xFF));
	return s;
}

TJarvo_FixedButton *PartyButton(TJarvo_GrBasic *parent, std::string_view picture, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h, bool sourceRect)
{
	auto *b = Make<TJarvo_FixedButton>(parent);
	b->Setup(picture, x, y, w, h, sourceRect, 0, 0, w, h);
	b->FocusCandidate = false;
	return b;
}

TZello_ImgListItem *PartyList(TJarvo_GrBasic *parent, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
    std::int32_t lineHeight, std::int32_t gap)
{
	auto *list = Make<TZello_ImgListItem>(parent);
	list->SetLineHeight(lineHeight);
	list->RowGap = gap;
	list->SetBounds(x, y, w, h);
	list->FontColor = 0xFFFFFF;
	list->PixelHitTest = false;
	return list;
}

// The track takes a 143 x 4 part of its picture into a 90 x 4 area, unlike PartyButton, where both
// sizes are equal.
TJarvo_ScrollButton *PartySlider(TJarvo_GrBasic *parent, std::int32_t x, std::int32_t y)
{
	auto *bar = Make<TJarvo_ScrollButton>(parent);
	bar->Setup("rail_w4", x, y, 90, 4, true, 0, 0, 143, 4);
	bar->SetThumbPicture("bar_w3", 0, 0, 130, 12);
	bar->SetVertical(false);
	bar->SetCapSizes(10, 12);
	bar->SetRange(20, 1);
	bar->FocusCandidate = false;
	return bar;
}

} // namespace orvel
