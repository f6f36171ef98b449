// The item icon `TJarvo_ItemImage` (item model): one item in a window cell with its
// picture, its count in a digit font, the question mark, a hint of its name, levels and
// remaining time or uses, and the start of a drag through the drag item.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/Jarvo_UI_Base.h"

namespace orvel {

class TFItem;
class TJarvo_DragItem;

// What the hint reads of an icon's item.
struct ItemHintFields {
	std::int32_t ItemId = 0;
	std::uint8_t Damage = 0;
	std::uint8_t ForgeLevel = 0;
	std::uint8_t PlusLevel = 0;
	double ExpireTime = 0;
};

// The hint's text after the name: the time or uses left, else the enhancement, then the
// forging level. serverTime is the server's last date-time.
std::string ItemHintExtra(const TFItem *items, const ItemHintFields &item, double serverTime);

// Where the digits of a count go, relative to the icon: at the bottom left of the item's
// footprint, one advance apart.
struct CountDigit {
	int digit;
	std::int32_t x, y;
};
std::vector<CountDigit> CountDigitPlaces(std::int32_t count, int cellsDown, std::int32_t advance);

class TJarvo_ItemImage : public TJarvo_Component {
public:
	explicit TJarvo_ItemImage(TJarvo_GrBasic *AParent = nullptr);

	std::int32_t GrabX = 0, GrabY = 0;
	std::uint8_t HolderKind = 0;
	std::int32_t ItemId = 0;
	std::int32_t SlotNo = 0;
	std::uint16_t SlotWord = 0;
	std::uint8_t Damage = 0;
	std::uint8_t AttrA = 0;
	std::uint8_t ForgeLevel = 0;
	std::uint16_t SocketItemId = 0;
	double ExpireTime = 0;
	std::uint8_t PlusLevel = 0;
	std::uint8_t AttrD = 0;
	std::uint16_t ModelItemId = 0;
	std::uint16_t ContentItemId = 0;
	std::int32_t CarryA = 0, CarryB = 0;
	std::int32_t Count = 0;
	std::uint8_t DragEnabled = 1;
	std::int32_t CentreX = 0, CentreY = 0;
	std::int32_t AltPic = -1;
	std::uint8_t CountColour = 0; // 0 white, 1 red, 2 yellow
	std::uint8_t ShowHover = 1;
	std::uint8_t AttrG = 0;

	void Setup(std::string_view APicName, std::int32_t ALeft, std::int32_t ATop, std::int32_t AWidth,
	    std::int32_t AHeight, bool AUseSrcRect = false, std::int32_t ASrcX = 0, std::int32_t ASrcY = 0,
	    std::int32_t ASrcW = 0, std::int32_t ASrcH = 0) override;
	void Draw() override;
	// The icon under the pointer knows it before it draws its hover box. Its hit rectangle
	// stays the control's: moved by the picture's inset, as the rule has it, it would leave
	// every icon set up without a source rectangle half its width off its picture.
	void Paint(TJarvo_HInputDevice &Input) override;
	void DrawHint() override;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;

	// The item table, the drag item and the server's date-time every icon uses.
	static void SetShared(const TFItem *items, TJarvo_DragItem *drag, const double *serverTime);
	// The drag item every icon starts its drag with (nullptr before the item model is bound).
	static TJarvo_DragItem *SharedDrag();
	// The main window's alternative-picture flag the drag start reads (nullptr: clear).
	static void SetAltPictureFlag(const std::uint8_t *flag);
	// The picture a drag from this icon shows: its own, or with the alternative-picture flag
	// set the model's icon, the body type's icon of a numbered picture, or none (-1).
	std::int32_t DragPicture() const;
};

} // namespace orvel
