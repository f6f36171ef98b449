// The item icon.
#include "items/Jarvo_ItemImage.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "data/TFItem.h"
#include "items/Jarvo_item.h"
#include "platform/Clock.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

// These pointers are borrowed and shared by all icons, so what they point at must outlive every
// use of an icon.
const TFItem *gImageItems = nullptr;
TJarvo_DragItem *gImageDrag = nullptr;
const double *gImageServerTime = nullptr;
const std::uint8_t *gImageAltPictures = nullptr;

std::string RemainsText(long long uses) { return "(Remains: " + std::to_string(uses) + "use)"; }

// The time left of an item with an hours allowance; an expiry outside the calendar has run out.
std::string TimeText(std::uint16_t allowance, double expire, double serverTime)
{
	// Date-times count in days, hence the factor 24. An allowance of 48 with an expiry 1.5 days
	// behind the server leaves 48 - 36 = 12 hours, shown as "(Time:12hr)".
	const bool dated = platform::IsCalendarDate(expire) && platform::IsCalendarDate(serverTime);
	long long hoursLeft = dated ? static_cast<long long>(std::floor(allowance + (expire - serverTime) * 24)) : 0;
	long long days = hoursLeft / 24, hours = hoursLeft % 24;
	// An expiry still ahead of the server would show more than the allowance. With an allowance of
	// 30 and an expiry 6 hours ahead, the 36 hours are replaced by 1 day and 6 hours.
	if (days > 0 && expire > serverTime) {
		days = allowance / 24;
		hours = allowance % 24;
	}
	std::string text = "(Time:";
	if (days > 0) text += std::to_string(days) + "Day ";
	if (hours > 0) text += std::to_string(hours) + "hr";
	// Zero and negative remainders both end up here, since neither days nor hours is positive.
	if (days <= 0 && hours <= 0) text += "In 1 hr";
	return text + ")";
}

} // namespace

std::string ItemHintExtra(const TFItem *items, const ItemHintFields &item, double serverTime)
{
	if (items == nullptr || item.ItemId <= 0 || item.ItemId > 0xFFFF) return {};
	const auto id = static_cast<std::uint16_t>(item.ItemId);
	const rItemRec &rec = items->GetItemRecord(id);
	// Wear counts up to 250. With 50 uses and a Damage of 100, the remaining 150 points at 5 a use
	// give 30 uses.
	const int rem = 250 - item.Damage;
	const int uses = rec.UseCount;
	// A use count above 250 would divide by zero: each use takes at least one point.
	const int perUse = std::max(1, uses > 0 ? 250 / uses : 1);
	// Divides by the use count, so call it only where uses is above 0. It keeps the fraction and
	// rounds up: with 30 uses and 101 points left it gives 13, where the whole-number perUse of 8
	// gives 12.
	const auto perUseUp = [&] { return static_cast<long long>(std::ceil(rem / (250.0 / uses))); };
	std::string extra;
	// The first matching branch wins, so an item with an hours allowance shows its time even if a
	// later rule on uses fits it too.
	if (rec.Kind >= 1 && rec.Kind <= 7 && items->GetMaxForgeLevel(id) != 0)
		extra = TimeText(items->GetMaxForgeLevel(id), item.ExpireTime, serverTime);
	else if (rec.SubKind == 135)
		extra = RemainsText(rem / 25);
	else if (rec.SubKind == 151)
		extra = RemainsText(rem);
	else if (id == 25221 && uses > 0)
		extra = RemainsText(rem / perUse);
	else if (TFItem::GetSpecialItemLevel(id) == 3)
		extra = RemainsText(rem / 5);
	else if ((id == 39074 || id == 39097 || rec.SubKind == 130) && uses > 0)
		extra = RemainsText(rem / perUse);
	else if ((id == 34152 || id == 34163 || id == 34168) && uses > 0)
		extra = RemainsText(perUseUp());
	else if (rec.SubKind == 140 && uses > 0)
		extra = RemainsText(rem / perUse);
	else if ((id == 34164 || id == 34464 || id == 34207 || id == 34208 || id == 34276) && uses > 0)
		extra = RemainsText(perUseUp());
	// The plus level gives way to a time or uses text, but the forging level below is added to
	// either. Levels 3 and 2 read "+3+2".
	if (extra.empty() && rec.Kind >= 1 && rec.Kind <= 5 && item.PlusLevel != 0)
		extra = "+" + std::to_string(item.PlusLevel);
	if (rec.Kind >= 1 && rec.Kind <= 6 && item.ForgeLevel != 0 && item.Damage < 250)
		extra += "+" + std::to_string(item.ForgeLevel);
	return extra;
}

std::vector<CountDigit> CountDigitPlaces(std::int32_t count, int cellsDown, std::int32_t advance)
{
	const std::string digits = std::to_string(count);
	std::vector<CountDigit> places;
	// Each further cell of the footprint is 34 pixels down: one cell gives y 20, three cells give
	// 88.
	const std::int32_t y = (std::max(1, cellsDown) - 1) * 34 + 20;
	for (std::size_t i = 0; i < digits.size(); ++i) {
		// The minus sign is glyph 10, after the ten digits, so -5 yields glyphs 10 and 5.
		const int digit = digits[i] == '-' ? 10 : digits[i] - '0';
		places.push_back({ digit, static_cast<std::int32_t>(i) * advance, y });
	}
	return places;
}

void TJarvo_ItemImage::SetShared(const TFItem *items, TJarvo_DragItem *drag, const double *serverTime)
{
	gImageItems = items;
	gImageDrag = drag;
	gImageServerTime = serverTime;
}

TJarvo_DragItem *TJarvo_ItemImage::SharedDrag() { return gImageDrag; }

// The flag is read through the pointer at each drag start, so a change to it takes effect without
// another call.
void TJarvo_ItemImage::SetAltPictureFlag(const std::uint8_t *flag) { gImageAltPictures = flag; }

std::int32_t TJarvo_ItemImage::DragPicture() const
{
	if (gImageAltPictures == nullptr || *gImageAltPictures == 0) return PicIndex;
	// A model item decides the picture before the icon's own name is looked at; 34194 is passed
	// over as if no model were set.
	if (ModelItemId != 0 && ModelItemId != 34194)
		return gImageItems != nullptr ? gImageItems->GetItemPicIndex(ModelItemId) : -1;
	// An empty name does not count as numbered, so such an icon keeps its own picture.
	const bool numbered = !PicName.empty() && std::all_of(PicName.begin(), PicName.end(), [](char c) {
		return c >= '0' && c <= '9';
	});
	if (!numbered) return PicIndex;
	long long number = 0;
	const std::from_chars_result read = std::from_chars(PicName.data(), PicName.data() + PicName.size(), number);
	// The number only decides whether the icon qualifies; the picture itself is looked up by
	// ItemId. A number too long to read fails here as well.
	if (read.ec != std::errc {} || number < 1000 || number > 9999) return -1;
	if (gImageItems == nullptr || ItemId <= 0 || ItemId > 0xFFFF) return -1;
	const std::uint16_t index = gImageItems->IndexOfId(static_cast<std::uint16_t>(ItemId));
	// Body type 0: the local player's.
	return index != 0 ? UiPicIndex(std::to_string(gImageItems->IconNumber(index, 0))) : -1;
}

TJarvo_ItemImage::TJarvo_ItemImage(TJarvo_GrBasic *AParent)
    : TJarvo_Component(AParent)
{
	ClassText = "TJarvo_ItemImage";
}

void TJarvo_ItemImage::Setup(std::string_view APicName, std::int32_t ALeft, std::int32_t ATop, std::int32_t AWidth,
    std::int32_t AHeight, bool AUseSrcRect, std::int32_t ASrcX, std::int32_t ASrcY, std::int32_t ASrcW,
    std::int32_t ASrcH)
{
	TJarvo_GrBasic::Setup(APicName, ALeft, ATop, AWidth, AHeight, AUseSrcRect, ASrcX, ASrcY, ASrcW, ASrcH);
	// The inset that centres the picture in its cell: a width of 40 with a 32 wide source gives 4.
	// Without a source width it is half the cell.
	CentreX = (AWidth - ASrcW) / 2;
	CentreY = (AHeight - ASrcH) / 2;
}

void TJarvo_ItemImage::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	MouseInside = PtIn(Input.X, Input.Y);
	PaintHit(Input, MouseInside);
}

void TJarvo_ItemImage::Draw()
{
	const TPoint at = GetScreenPos();
	// The hover box: orange under the picture while the pointer rests on the icon.
	constexpr TColor kHoverOrange = 0x016CFF; // red 255, green 108, blue 1
	if (ShowHover != 0 && PicIndex >= 0 && MouseInside)
		UiFillRectAlpha(MainSurface(), at.X, at.Y, SrcW, SrcH, kHoverOrange, 80);
	TJarvo_GrBasic::Draw();
	// The range is checked before the cast, because an id such as 65537 would wrap to 1 and match
	// another item.
	const bool known = gImageItems != nullptr && ItemId > 0 && ItemId <= 0xFFFF
	    && gImageItems->IndexOfId(static_cast<std::uint16_t>(ItemId)) != 0;
	if (known && gImageItems->GetItemWord429(static_cast<std::uint16_t>(ItemId)) != 0) {
		const std::int32_t question = UiPicIndex("Icon_Question");
		if (question >= 0) UiDrawPic(question, at.X, at.Y);
	}
	// The picture is -1 while the item is being dragged, so the count disappears along with it.
	if (PicIndex < 0) return;
	// These holders show neither the digits nor the text count further down.
	switch (HolderKind) {
	case 2:
	case 16:
	case 19:
	case 21:
	case 23:
	case 27:
	case 31:
	case 32:
	case 34:
	case 44:
	case 45:
	case 47:
	case 49:
		return;
	default:
		break;
	}
	if (Count > 0 && (!known || ClassText == "EggItem" || ClassText == "BookCaseItem" || ClassText == "BookDeskItem"))
		return;
	// The compounding and express windows write their counts as text beside the icon.
	if (Count > 0 && (ClassText == "CompoundItem_Sub" || ClassText == "Express" || ClassText == "CompoundItem_Main")) {
		const std::int32_t down = ClassText == "CompoundItem_Main" ? 6 : 9;
		UiTextBox(at.X + 50, at.Y + down, 0, 0xFFFFFF, 0, 100, 15, std::to_string(Count));
		return;
	}
	const char *stripName = CountColour == 1 ? "Num_MainInfo_Red"
	    : CountColour == 2                   ? "Num_MainInfo_Yellow"
	                                         : "Num_MainInfo";
	const std::int32_t strip = UiPicIndex(stripName);
	if (strip < 0) return;
	// The strip stacks eleven glyphs, 0 to 9 and the minus sign. Neighbouring digits overlap by 4
	// pixels.
	const std::int32_t glyphH = UiPicHeight(strip) / 11;
	const std::int32_t advance = UiPicWidth(strip) - 4;
	// The record is read only for a known item; anything else is treated as one cell high.
	const int cellsDown = Count > 0 && known
	    ? std::max<int>(1, gImageItems->GetItemRecord(static_cast<std::uint16_t>(ItemId)).BagCellsDown)
	    : 1;
	for (const CountDigit &d : CountDigitPlaces(Count, cellsDown, advance))
		UiDrawPicPart(strip, at.X + d.x, at.Y + d.y, 0, d.digit * glyphH, UiPicWidth(strip), glyphH);
}

void TJarvo_ItemImage::DrawHint()
{
	// The base class draws whatever Hint holds, so the extra text is lent to it for this call.
	// Without putting the name back, the text would grow with every drawing and a drag would copy
	// it.
	const std::string name = Hint;
	const double serverTime = gImageServerTime != nullptr ? *gImageServerTime : 0;
	Hint = name + ItemHintExtra(gImageItems, { ItemId, Damage, ForgeLevel, PlusLevel, ExpireTime }, serverTime);
	TJarvo_Component::DrawHint();
	Hint = name;
}

void TJarvo_ItemImage::MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_Component::MouseDown(Shift, X, Y);
	// An icon without a picture can still be dragged if it has an alternative one.
	if (HolderKind == 3 || HolderKind == 4 || (PicIndex < 0 && AltPic == -1) || !Visible) return;
	// A double click does not pick the item up.
	const bool doubleClick = (Shift & platform::ssLeft) != 0 && (Shift & platform::ssDouble) != 0;
	if (doubleClick || DragEnabled == 0 || gImageDrag == nullptr) return;
	const TPoint at = GetScreenPos();
	// The drag item keeps the pointer at this offset: an icon at 200 pressed at 212 gives 12, so a
	// pointer at 300 puts the picture at 288.
	GrabX = X - at.X;
	GrabY = Y - at.Y;
	TJarvo_DragItem &drag = *gImageDrag;
	drag.Source = this;
	// Must come before PicIndex is cleared below, since DragPicture may answer with it. The hint
	// and carry values are likewise copied first.
	drag.PicIndex = DragPicture();
	drag.ItemId = ItemId;
	drag.Hint = Hint;
	drag.Tag = Tag;
	drag.CarryA = CarryA;
	drag.CarryB = CarryB;
	drag.Left = at.X;
	drag.Top = at.Y;
	drag.Width = Width;
	drag.Height = Height;
	drag.SrcX = SrcX;
	drag.SrcY = SrcY;
	drag.GrabX = GrabX;
	drag.GrabY = GrabY;
	drag.Count = Count;
	drag.Dragging = true;
	drag.Visible = true;
	// The cell shows nothing while its item is dragged; the owner's drop puts it back.
	PicIndex = -1;
	Hint.clear();
	// The carry values move to the drag item, whereas ItemId and Count stay with the icon as well.
	CarryA = CarryB = 0;
}

} // namespace orvel
