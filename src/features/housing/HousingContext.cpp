// The housing windows' shared context.
#include <charconv>
#include <string>

#include "data/TFItem.h"
#include "features/housing/HousingHost.h"
#include "items/Kestu_ThingManage.h"
#include "items/Kestu_UtensilManage.h"
#include "rules/MapNumberRules.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/UiServices.h"

namespace orvel {

// The context is built on the first call and shared by all callers, who may change it through the
// reference. Its pointers start out null, hence the tests in the functions below.
HousingContext &HousingWindows()
{
	static HousingContext context;
	return context;
}

bool OnOrdinaryHouseFloor(const HousingContext &c)
{
	return c.Host != nullptr && IsHouseMap(c.Host->MapNo()) && IsOrdinaryHouseArea(c.Host->HouseFloor());
}

bool OwnsHouse(const HousingContext &c)
{
	return c.Host != nullptr && c.Utensils != nullptr && c.Utensils->OwnerId == c.Host->PlayerId();
}

// Number 0 is refused before the lookup, and slot 0 means not found. The result points at the
// manager's own piece, not at a copy.
TGdUtensil *PieceById(const HousingContext &c, std::uint16_t utensilId)
{
	if (c.Utensils == nullptr || utensilId == 0) return nullptr;
	const std::uint16_t slot = c.Utensils->IndexOfId(utensilId);
	return slot != 0 ? &c.Utensils->Utensil(slot) : nullptr;
}

bool BagHasRoomFor(const HousingContext &c, std::uint16_t itemId)
{
	return c.Things != nullptr && c.Things->FindFreeGridCell(itemId) != 0;
}

TJarvo_FixedButton *HousingButton(
    TJarvo_GrBasic *parent, const char *pic, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h)
{
	auto *b = new TJarvo_FixedButton(parent);
	b->Setup(pic, x, y, w, h, true, 0, 0, w, h);
	return b;
}

TJarvo_ScrollButton *HousingScrollBar(TJarvo_GrBasic *parent, std::int32_t x, std::int32_t y, std::int32_t height,
    std::int32_t thumbW, std::int32_t thumbH, std::int32_t trackCap)
{
	auto *bar = new TJarvo_ScrollButton(parent);
	bar->Setup("Rail_H5", x, y, 17, height, true, 0, 0, 17, 182);
	bar->SetThumbPicture("bar_H4", 0, 0, thumbW, thumbH);
	bar->SetCapSizes(7, trackCap);
	return bar;
}

void KeepHouseWindowEdges(TJarvo_FixedForm &form) { form.KeepEdges = { 10, 550, 560 }; }

// An unknown item gives -1. A known item whose icon number has no picture gets picture "1000"
// instead, so the result is negative only if that one is absent too.
std::int32_t ItemIcon(const TFItem &items, std::uint16_t itemId)
{
	const std::uint16_t index = items.IndexOfId(itemId);
	if (index == 0) return -1;
	const std::int32_t pic = UiPicIndex(std::to_string(items.IconNumber(index, 0)));
	return pic >= 0 ? pic : UiPicIndex("1000");
}

// Reading stops at the first character that is not a digit: "12ab" gives 12 and "-3" gives -3. A
// leading space or plus sign gives 0, as does a number too large for 64 bits.
std::int64_t EditorNumber(const std::string &text)
{
	std::int64_t v = 0;
	const char *end = text.data() + text.size();
	const auto r = std::from_chars(text.data(), end, v);
	return r.ec == std::errc {} ? v : 0;
}

} // namespace orvel
