// The forging window `TEnhanceEquipForm` (item services): one equipment item, worn by the
// player or a partner or lying in the bag, raised one forging level for one forging
// material per press of Forge (23/135 worn, 23/153 bag); the server's 25/51 and 25/53 give
// the sound or the notice, and the item model's messages the new level, which every frame
// reads again.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "actors/TEquip.h"
#include "ui/UiServices.h"
#include "items/windows/Hobra_EquipImage.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;
class TZello_ImgListItem;
class TZello_MiniPetInfo;

// Set when a material used from the bag opened the window: that material stays chosen
// until the next forge action.
extern bool MaterialChosenByUse;

// The material item of each material mode 1..8.
inline constexpr std::array<std::uint16_t, 9> kForgeMaterialOfMode { 0, 34226, 34250, 34267, 34333, 34345, 34425,
	34448, 34471 };

class TEnhanceImage : public THobra_EquipImage {
public:
	explicit TEnhanceImage(TJarvo_GrBasic *AParent = nullptr);
	std::uint8_t Position = 0; // worn place 1..6, or bag slot 1..50
	std::uint8_t Owner = 0; // 0 the player, 1..10 the wearing partner's slot
	void SetOwner(std::uint8_t AOwner, std::uint8_t APosition)
	{
		Owner = AOwner;
		Position = APosition;
	}
	void ClearOwner() { SetOwner(0, 0); }
	// The client's forging rules for the item shown; a refusal shows its text.
	bool CanForge() const;
};

class TEnhanceEquipForm : public TJarvo_Form {
public:
	TEnhanceEquipForm();
	~TEnhanceEquipForm() override;

	std::array<TJarvo_FixedButton *, 6> ForgeButtons {};
	std::array<TZello_MiniPetInfo *, 11> RowPanels {};
	TZello_ImgListItem *RowList = nullptr;
	std::uint8_t MaterialMode = 0;
	std::uint16_t MaterialId = 0;
	TPoint NameOffset { 38, 8 };
	std::array<THobra_EquipImage *, 9> MaterialIcons {}; // by mode 1..8
	std::array<int, 9> MaterialCounts {};
	std::int32_t PageCount = 1;
	std::int32_t Page = 1;
	TEquip EmptyEquip;
	std::array<std::array<TEnhanceImage *, 7>, 11> Grid {}; // columns 1..6
	TEnhanceImage *Target = nullptr;
	std::array<std::uint8_t, 11> FlameCounters {}; // level marks 1..10
	std::uint8_t ShownLevel = 0;
	std::array<std::int32_t, 9> FramePictures {}; // by mode, -1 while hidden
	std::uint8_t MaterialSlot = 0;
	std::string RequestText;
	bool MaterialIconClicked = false;
	bool TargetInBag = false;
	std::uint8_t TargetBagSlot = 0;
	bool BroughtToFront = false;

	void Show() override;
	void Paint(TJarvo_HInputDevice &Input) override;

	void SetMaterialMode(std::uint8_t Mode) { MaterialMode = Mode; }
	// A bag cell dropped on the window or its forging slot.
	void DropBagItem(int Slot, std::uint16_t ItemId);
	void ChooseTargetClick(int Tag);
	void ClearTargetIfSame(int Tag);
	void ClearTarget();
	void ForgeClick();
	void MaterialClick(std::uint8_t Mode);
	void UsePointClick();
	void PrevPageClick();
	void NextPageClick();
	void HandleForgeSuccess();
	void HandleForgeFailure();
	bool HasTarget() const { return Target->ItemId != 0 && Target->Position != 0; }
	std::string Describe() const;

	// Paint's steps.
	void RefreshPage();
	void LayoutRows();
	void RefreshTarget();
	void CountMaterials();
	void ChooseMaterial();

private:
	// A shown point forging window: refused with its notice while it runs, else hidden
	// (reopen set) until the new target is in place.
	bool SetAsidePointForging(bool &reopen);
	void ChooseTarget(int Tag);
	void PlaceBagItem(int Slot, std::uint16_t ItemId);
	void ResetForging();
	void SendForgeRequest();
	// A worn partner item's checks; false stops with the given cage text.
	bool PartnerMayForge(std::uint8_t owner, std::string_view cageText) const;
	TEnhanceImage *GridIconOfTag(int Tag) const;
	const TEquip *WornOf(std::uint8_t owner, std::uint8_t position) const;
	void DrawPageAndNames();
	void DrawEffectRows();
	void DrawLevelRing();
	std::int32_t firePicture_ = -1, smallFirePicture_ = -1, markPicture_ = -1;
};

extern TEnhanceEquipForm *EnhanceEquipForm;

} // namespace orvel
