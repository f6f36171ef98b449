// The goods image of the item stall windows.
#include "features/trade/Zello_SelectImage.h"

#include <string>

#include "data/TFItem.h"
#include "features/trade/MoneyCommon.h"
#include "items/windows/ItemWindowHost.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

// Keeps one stall article in an item icon. SetItem spreads a StallGoods over the icon's own fields
// and Goods gathers the same fields back, so a field added to one needs its partner in the other.
// The points card leaves SetItem early with a fixed picture and a hint from CardTerms, which must
// be set beforehand. Draw tints a selected image.
constexpr std::uint16_t kSelectModelExempt = 34194;

}

std::string StallCardText(const StallCardTerms &terms)
{
	// Days win over points: 7 days and 100 points give "Points card7Day ".
	if (terms.Days != 0) return "Points card" + std::to_string(terms.Days) + "Day ";
	if (terms.Points != 0) return "Points card" + std::to_string(terms.Points) + "pts";
	return {};
}

TZello_SelectImage::TZello_SelectImage(TJarvo_GrBasic *AParent)
    : THobra_ItemImage(AParent)
{
	ClassText = "TZello_SelectImage";
	DragEnabled = 0;
}

void TZello_SelectImage::SetItem(
    std::uint16_t ASlot, std::uint16_t AItemId, int ACount, const StallGoods &fields, std::uint32_t AUseValue)
{
	Slot = ASlot;
	ItemId = AItemId;
	if (AItemId == kStallPointsCard) {
		PicIndex = UiPicIndex("icon_Card");
		Count = 1;
		if (CardTerms != nullptr) {
			const std::string text = StallCardText(*CardTerms);
			// With both terms 0 the text is empty and the earlier hint stays.
			if (!text.empty()) Hint = text;
		}
		Damage = AttrA = ForgeLevel = 0;
		SocketItemId = 0;
		ExpireTime = 0;
		PlusLevel = AttrD = 0;
		ModelItemId = ContentItemId = 0;
		return;
	}
	Count = ACount;
	const TFItem *items = ItemWindows().Items;
	Hint = items != nullptr ? items->GetItemName(AItemId) : std::string {};
	Damage = fields.Wear;
	AttrA = fields.Attr;
	ForgeLevel = fields.ForgeLevel;
	SocketItemId = fields.SocketItem;
	// StallGoods calls this StartTime, the icon ExpireTime; Goods maps it back.
	ExpireTime = fields.StartTime;
	PlusLevel = fields.UpgradeLevel;
	AttrD = fields.ElementBonus;
	ModelItemId = fields.ModelItem;
	ContentItemId = fields.ContentItem;
	UseValue = AUseValue;
	CarryA = static_cast<std::int32_t>(AUseValue);
	// A set model item lends its picture, except on item 34194, which keeps its own.
	PicIndex = ItemIconOf(ModelItemId != 0 && AItemId != kSelectModelExempt ? ModelItemId : AItemId);
}

void TZello_SelectImage::Clear()
{
	Slot = 0;
	ItemId = 0;
	PicIndex = -1;
	Count = 0;
	Hint.clear();
	Damage = AttrA = ForgeLevel = 0;
	Selected = false;
}

StallGoods TZello_SelectImage::Goods() const
{
	StallGoods g;
	g.ItemId = static_cast<std::uint16_t>(ItemId);
	g.Wear = Damage;
	g.Attr = AttrA;
	g.ForgeLevel = ForgeLevel;
	g.SocketItem = SocketItemId;
	g.StartTime = ExpireTime;
	g.UpgradeLevel = PlusLevel;
	g.ElementBonus = AttrD;
	g.ModelItem = ModelItemId;
	g.ContentItem = ContentItemId;
	return g;
}

void TZello_SelectImage::Draw()
{
	// The tint goes over the icon, so the base draws first.
	THobra_ItemImage::Draw();
	if (!Selected) return;
	const TPoint at = GetScreenPos();
	UiFillRectAlpha(MainSurface(), at.X, at.Y, 33, 33, 0x0000FF, 80);
}

} // namespace orvel
