// The equipment set window `TRuvo_EQChgForm` (item services): three sets of the player and
// three of the partners, kept only as set-membership bytes on the items themselves. Every
// drawing pass works the shown set out again from those bytes; drops mark items, right
// clicks unmark them, and each change goes to the server as 23/166; the changeover asks
// the server to put the whole set on (23/167).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "features/crafting/EquipSetHost.h"
#include "items/windows/Ruvo_EquipImage.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;

namespace equipset {

// The weight of set 1..3 in a set-membership byte.
constexpr int Weight(int set) { return set == 1 ? 100 : set == 2 ? 10 : 1; }
// The digit of set 1..3 in a set-membership byte.
constexpr int Digit(std::uint8_t value, int set)
{
	return set == 1 ? value / 100 : set == 2 ? (value % 100) / 10 : value % 10;
}

// Storage codes: where an item lies.
constexpr std::uint8_t BagCode(int slot) { return static_cast<std::uint8_t>(slot); }
constexpr std::uint8_t WornCode(int position) { return static_cast<std::uint8_t>(50 + position); }
constexpr std::uint8_t PackCode(int slot) { return static_cast<std::uint8_t>(62 + slot); }

inline constexpr std::uint32_t kChangeoverPaceMs = 1500;

// The filled width of a bar of the given picture width; a maximum of 0 or less leaves the
// bar empty.
std::int32_t BarWidth(std::int32_t pictureWidth, std::int32_t cur, std::int32_t max);

} // namespace equipset

class TRuvo_EQChgForm : public TJarvo_FixedForm {
public:
	TRuvo_EQChgForm();
	~TRuvo_EQChgForm() override;

	TJarvo_FixedButton *SmallCloseButton = nullptr, *CloseButton = nullptr, *ChangeoverButton = nullptr;
	TJarvo_FixedButton *ViewButton = nullptr, *PlayerViewButton = nullptr, *PartnerViewButton = nullptr;
	std::array<TJarvo_FixedButton *, 4> SetButtons {}; // 1..3
	std::uint8_t CurrentSet = 1;
	std::array<TRuvo_EquipImage *, 7> LookIcons {}; // 1..6 shown
	std::array<TRuvo_EquipImage *, 13> EquipIcons {}; // 7..11 shown
	// What the preview wore at the last pass.
	EquipSetDress Preview;
	EquipSetStats PreviewStats {};
	std::uint32_t LastChangeoverTick = 0;
	bool PartnerView = false;

	void Show() override;
	void Draw() override;

	void SetButtonClick(int Tag);
	void ViewButtonClick();
	void PlayerViewClick();
	void PartnerViewClick();
	void IconRightClick(int Tag);

	// A bag item (slot 1..50) or pack item (slot 1..25) dropped on the icon of that Tag.
	void PlaceBagItem(int BagSlot, int Tag);
	void PlacePackItem(int PackSlot, int Tag);

	void ChangeoverClick();
	void SendChangeover();
	void CancelChangeover() { }

	// Works the shown set out from the items: fills the icons and dresses the preview.
	void GatherSet();
	std::string Describe() const;

private:
	// The item at a storage code in the shown view; nullptr when there is none.
	std::uint8_t *SetByteAt(std::uint8_t code, bool equipIcon);
	std::uint8_t &ViewByte(TThing &thing) const;
	std::uint8_t &ViewByte(TEquip &worn) const;
	TRuvo_EquipImage *IconOf(int Tag) const;
	std::uint8_t &SlotCode(TRuvo_EquipImage &icon) const;
	std::uint8_t SlotCode(const TRuvo_EquipImage &icon) const;
	int EditedHolder() const { return PartnerView ? ActivePartnerSlot() : 0; }
	int ActivePartnerSlot() const;
	void ClearPreview();
	// Takes an item's digit of the current set away; the pair goes into the body.
	void Unmark(std::string &body, std::uint8_t code, std::uint8_t &setByte) const;
	void Place(std::uint16_t itemId, std::uint8_t code, std::uint8_t &setByte, int Tag, bool fromBag, std::uint8_t bag);
	void SendPairs(const std::string &pairs);
	void FillIcon(TRuvo_EquipImage &icon, std::uint8_t code, std::uint16_t itemId, const std::string &name,
	    std::int32_t count, std::int32_t pic);
	void DrawNumber(std::int32_t strip, std::int32_t value, std::int32_t x, std::int32_t y, std::int32_t advance,
	    std::int32_t rowHeight) const;
	void DrawBar(const char *fill, std::int32_t cur, std::int32_t max, std::int32_t dy) const;
};

extern TRuvo_EQChgForm *Ruvo_EQChgForm;

} // namespace orvel
