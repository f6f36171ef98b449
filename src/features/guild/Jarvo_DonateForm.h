// The army donation window TJarvo_DonateForm and the army weapon bank TJarvo_ArmyWeaponBank
// (guilds subsystem): the bag as a grid of selectable item icons, the gold editor and the
// preview of the army's stocks, the weapon editors; the requests 39/15, 39/52 and 39/53.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "items/windows/Hobra_EquipImage.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_Editor;
class TJarvo_FixedButton;

inline constexpr int kDonateSlots = 50;
inline constexpr std::int64_t kArmyGoldLimit = 2000000000;

// A bag item icon that can be selected.
class TJarvo_DonateItem : public THobra_ItemImage {
public:
	using THobra_ItemImage::THobra_ItemImage;
	std::uint8_t Selected = 0;
	void Draw() override;
	// Empties the icon: no item, no picture, no selection.
	void Clear();
};

// Gold, food, ore, wood and cloth of one resource item, by item id 53005..53011.
std::optional<std::array<std::int32_t, 5>> DonationResources(std::uint16_t ItemId);

class TJarvo_DonateForm : public TJarvo_FixedForm {
public:
	TJarvo_DonateForm();
	~TJarvo_DonateForm() override;

	std::array<TJarvo_DonateItem *, kDonateSlots + 1> Slots {};
	std::array<std::int32_t, 5> ResourcePics {};
	std::int32_t PanelPic = -1, WarehousePic = -1, TitlePic = -1, GoldFramePic = -1, GridPic = -1;
	TJarvo_FixedButton *CloseButton = nullptr, *OkButton = nullptr, *CancelButton = nullptr;
	TJarvo_Editor *GoldEditor = nullptr;
	std::string Body;
	std::uint8_t TextStyle = 0;
	std::int32_t GoldAmount = 0;
	std::int32_t FoodTotal = 0, OreTotal = 0, WoodTotal = 0, ClothTotal = 0, ItemGoldTotal = 0;
	std::int32_t CurrentContribution = 0;

	bool CanDonate() const;
	void Show() override;
	void Hide() override;
	void SetFontColor(TColor Color) override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void Draw() override;
	void RefreshSlots();
	void SlotClick(int Tag);
	void GoldChanged();
	void OkClick();
	// The preview's stock lines 0..4 and the contribution text.
	std::string StockLine(int Line) const;
	std::string ContributionText() const;
};

class TJarvo_ArmyWeaponBank : public TJarvo_FixedForm {
public:
	TJarvo_ArmyWeaponBank();
	~TJarvo_ArmyWeaponBank() override;

	std::array<TJarvo_DonateItem *, kDonateSlots + 1> Slots {};
	std::array<std::int32_t, 8> WeaponPics {}; // [1..7]
	std::int32_t PanelPic = -1, WithdrawPic = -1, TitlePic = -1, GridPic = -1;
	std::string Body;
	TJarvo_FixedButton *BottomCloseButton = nullptr, *CloseButton = nullptr;
	std::array<TJarvo_Editor *, 8> WeaponEditors {}; // [1..7]
	TJarvo_FixedButton *WithdrawButton = nullptr, *DepositButton = nullptr;

	void SetFontColor(TColor Color) override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void Draw() override;
	void RefreshSlots();
	void SlotClick(int Tag);
	// Checks every editor first: a number above 65,535 sends nothing and keeps the texts.
	void WithdrawClick();
	void DepositClick();
};

extern TJarvo_DonateForm *Jarvo_DonateForm;
extern TJarvo_ArmyWeaponBank *Jarvo_ArmyWeaponBank;

} // namespace orvel
