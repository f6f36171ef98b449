// The partner potential window (party, partners and pets): the player and the partners in
// pages of five rows, the chosen character's figure, its potential 0..10 as burning marks
// on a circle and its attributes split into base and potential bonus, and the potential
// items held. Strengthen finds the chosen kind of item in the bag (cycling through the kinds
// when it is missing), checks the character and asks the server to raise its potential
// (23/131); the answer 23/238 stores the new value with its sound. "btn_UsePoint" hands the
// character to the point-spending window.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class THuman;
class THobra_EquipImage;
class TJarvo_FixedButton;
class TZello_ImgListItem;
class TZello_MiniPetInfo;

inline constexpr std::array<std::uint16_t, 11> kPotentialBonus { 0, 1, 2, 3, 4, 5, 6, 7, 10, 15, 23 };
// The item of each item mode 1..6.
inline constexpr std::array<std::uint16_t, 7> kPotentialItemOfMode { 0, 34214, 34213, 34342, 34346, 34426, 34472 };

class TPotentialForm final : public TJarvo_Form {
public:
	explicit TPotentialForm(TJarvo_GrBasic *AParent = nullptr);
	~TPotentialForm() override;

	std::array<TJarvo_FixedButton *, 5> StrengthenButtons {};
	std::array<TZello_MiniPetInfo *, 11> RowPanels {};
	TZello_ImgListItem *RowList = nullptr;
	TPoint RowTextOffset { 38, 8 };
	std::unique_ptr<THuman> WindowFigure;
	std::array<THobra_EquipImage *, 7> ItemIcons {}; // by item mode 1..6
	std::uint8_t ItemMode = 0;
	std::array<std::uint32_t, 11> RowIds {};
	std::int32_t PageCount = 1;
	std::int32_t Page = 1;
	std::array<std::uint8_t, 11> FlameTicks {}; // marks 1..10
	std::uint8_t ShownPotential = 0;
	std::array<std::int32_t, 7> ItemFrames {}; // by item mode, -1 while the icon is hidden
	std::array<std::int32_t, 5> Stats {};
	std::uint8_t SelectedPos = 0;
	std::uint8_t BagSlot = 0;
	std::string RequestBody;
	std::int32_t FigureLift = 0;
	std::uint8_t IconClicked = 0;
	std::uint8_t CycleDone = 0;
	std::uint8_t FrontOnce = 0;
	// Set by the bag when an item opens this window; cleared by the next frame's pass.
	std::uint8_t BagUseFlag = 0;

	void Show() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void Draw() override;
	void ResetState();
	void FillList();
	void SelectRow(std::int32_t Row);
	std::int32_t FindPartnerPosition(std::uint32_t NpcId);
	void PrevPageClick();
	void NextPageClick();
	// The status window's opening: the page and row of the character it shows (partner
	// number, 0 the player), chosen.
	void OpenPotential(std::uint8_t shownPartnerNo);
	// A potential item used from the bag: its mode, the window opened on the shown character.
	void OpenFromBag(std::uint8_t mode, std::uint8_t shownPartnerNo);

	void SetItemMode(std::uint8_t Mode);
	void StrengthenClick();
	void ItemModeClick(std::uint8_t Mode);
	void SendEnhance();
	void CancelEnhance();
	// 23/238: result kind 1, the partner slot (0 the player) and its new potential.
	void HandlePotentialResult(std::string_view Payload);
	void UsePointClick();

	// The item counts the pass shows, by item mode.
	std::array<int, 7> ItemCounts {};

private:
	// The chosen character: the player (slot 0) or the partner of its row; null for none.
	THuman *Chosen(std::uint8_t &slot) const;
	// The chosen character's checks in the action's order (C caged, M mercenary, X at the
	// maximum); a partner gone or unknown to the NPC table ends silently.
	bool ChosenPasses(std::string_view order) const;
	int UsableSlotOf(std::uint16_t item) const;
	void DrawRows();
	void DrawMarks();
	void DrawStats();
	void RestartFlame();
};

extern TPotentialForm *PotentialForm;

} // namespace orvel
