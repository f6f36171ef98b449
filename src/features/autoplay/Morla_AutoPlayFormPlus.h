// The plus auto-play settings window `TMorla_AutoPlayFormPlus` (auto-play): the keeper of
// the working copy of the two plus settings (the player's and the partner role's) that
// the tool's profile and start apply, and a window with two tabs over them. No control
// of the game opens the window; the tool uses the keeper.
#pragma once

#include <array>
#include <cstdint>

#include "actors/AutoPlaySet.h"
#include "features/autoplay/AutoPlayKeys.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TMorla_AutoPlayFormPlus : public TJarvo_FixedForm {
public:
	TMorla_AutoPlayFormPlus();

	std::uint8_t Tab = 1; // 1 the player, 2 the partner role, 3 a page without settings
	std::array<AutoPlayPlusSet, 3> Working {}; // [1], [2]
	bool Modified = false;
	std::uint32_t PlayerId = 0;
	std::array<TMorla_MethodKey *, 10> Keys {}; // Tags 1..9
	std::array<TJarvo_Editor *, 4> Editors {}; // [1..3]
	TJarvo_FixedButton *BtnCancel = nullptr;
	TJarvo_FixedButton *CompareButton = nullptr;
	std::array<TJarvo_FixedButton *, 4> TabButtons {}; // [1..3]
	std::array<TJarvo_FixedButton *, 5> SlotRoleButtons {}; // [1..3] the process rows, [4] the faint row
	std::array<TJarvo_FixedButton *, 7> OptionButtons {}; // [1..6]
	std::array<TJarvo_FixedButton *, 4> HealRoleButtons {}; // [1..3]
	// [1..3] the first group (Tags 1, 2, 3), [4..6] the heal rows' group (Tags 4, 2, 3).
	std::array<TJarvo_FixedButton *, 7> ChoiceButtons {};

	// The target popup: which group shows, where its row button sits, which row it serves
	// (1..3 the process rows, 4 the faint row, 11..13 the heal rows).
	bool PopupOpen = false;
	std::uint8_t PopupGroup = 0;
	std::int32_t PopupX = 0, PopupY = 0;
	std::int32_t SelectedSlot = 0;

	void Show() override;
	void Hide() override;
	void Draw() override;

	void ResetData();
	void LoadFromPlayer();
	// The working copy into the player's records (with their summaries), then hidden.
	void Apply();
	void Revert();
	void CheckModified();
	// A profile read by hand waits as unapplied edits.
	void MarkLoaded();
	void TabClick(std::int32_t Tag);
	void Relayout(std::uint8_t ATab);

	// ---- The keys (what a drop or a click does to the working copy).
	void SetKeySkill(std::uint8_t Tag, std::uint32_t SkillId);
	void SetUseItem(std::uint8_t Tag, std::uint32_t ItemId);
	bool CheckKeyEntry(std::uint8_t Tag, std::uint8_t Kind, std::uint16_t Id, std::int32_t Pic);
	bool StoreKeyEntry(std::uint8_t Tag, std::uint8_t Kind, std::uint16_t Id, bool Clear);
	bool ShowKey(std::uint8_t Tag, std::uint8_t Kind, std::uint16_t Id, std::int32_t Pic, bool Empty);
	void KeyDblClick(std::int32_t Tag);
	void ClearKey(std::int32_t Tag);
	void OptionClick(std::int32_t Tag);
	void CompareMouseDown();
	void SetCompareMode(std::uint8_t Mode);

	// ---- The target popup of the rows.
	void SlotRoleClick(std::int32_t Tag);
	void HealRoleClick(std::int32_t Tag);
	void RoleChoiceClick(std::int32_t Choice);
	void OpenRolePopup(std::uint8_t Group);
	void CloseRolePopup(std::uint8_t Group);
	// The pointer is still on the open popup; off it the popup closes.
	bool TrackRolePopup(std::int32_t X, std::int32_t Y);

private:
	// Picture-cache indexes resolved once.
	struct Pictures {
		std::int32_t RoleSelectFrame = -1, Role4 = -1, Role1 = -1, Role2 = -1, Role3 = -1;
		std::int32_t Check = -1, UnCheck = -1, To = -1;
		std::int32_t Basic10001 = -1, Basic60021 = -1, Basic60041 = -1;
		std::int32_t Smaller = -1, Surpass = -1;
	};
	Pictures pics_;

	AutoPlayPlusSet *Current();
	// The choice's picture on a row's target button: "Btn_Role_1".."Btn_Role_3" on the
	// process and faint rows, "Btn_Role_2".."Btn_Role_4" on the heal rows; any other
	// choice leaves the picture.
	void ShowRole(TJarvo_FixedButton *Button, std::uint32_t Choice, bool HealRow);
	void ShowCheck(TJarvo_FixedButton *Button, bool Set);
};

extern TMorla_AutoPlayFormPlus *Morla_AutoPlayFormPlus;

} // namespace orvel
