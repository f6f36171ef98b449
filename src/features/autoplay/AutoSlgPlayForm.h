// The auto-play settings window `TAutoSlgPlayForm` (auto-play): page by page, the battle
// setting of the player and of each hired partner, edited in a working copy and written
// back to the player on OK (which also writes the battle profile). Its eight keys take
// attack, action and recovery skills or items.
#pragma once

#include <array>
#include <cstdint>

#include "actors/AutoPlaySet.h"
#include "features/autoplay/AutoPlayKeys.h"
#include "ui/Jarvo_UI_Base.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TAutoSlgPlayForm : public TJarvo_FixedForm {
public:
	TAutoSlgPlayForm();

	std::uint8_t Page = 0; // 0 the player, 1..N a partner number
	std::uint32_t PlayerId = 0;
	bool Dirty = false;
	std::uint8_t RolePopupOpen = 0;
	std::int32_t RolePopupX = 0, RolePopupY = 0;
	std::uint8_t RolePopupRow = 1;
	AutoPlaySet PlayerSet {};
	std::array<AutoPlaySet, 11> SlotSets {}; // partner slots 1..10
	std::array<TJarvo_FixedButton *, 8> CheckBoxes {}; // [1..7]
	std::array<TMorla_MethodKey *, 3> AttackKeys {}; // rows 1..2
	std::array<TMorla_MethodKey *, 4> ActionKeys {}; // rows 1..3
	std::array<TMorla_MethodKey *, 4> RecoverKeys {}; // rows 1..3
	std::array<TJarvo_FixedButton *, 4> RoleButtons {}; // rows 1..3
	std::array<TJarvo_FixedButton *, 4> RoleChoices {}; // roles 1..3
	std::array<TJarvo_Editor *, 4> NumberBoxes {}; // [1..2] and the hidden third
	struct RowLabel {
		TJarvo_Image *Self = nullptr, *Smaller = nullptr;
	};
	std::array<RowLabel, 4> RowLabels {}; // [1..2] and the hidden third
	TJarvo_FixedButton *BtnCancel = nullptr, *BtnTarget = nullptr, *BtnMove = nullptr;

	void Show() override;
	void Draw() override;
	void ToggleVisible();
	void ResetData();
	void LoadFromPlayer();
	void RefreshPage();
	void CompareWithPlayer();
	void OkClick();
	void CancelClick();
	void PageArrowClick(std::int32_t Tag);
	void OptionClick(std::int32_t Tag);
	void MoveModeClick();
	void TargetModeMouseDown();
	// A partner left: its records and copies cleared, the battle profile written again.
	void ForgetPartner(std::uint32_t CharId);
	AutoPlaySet GetPageSet(std::uint8_t APage) const;

	// ---- The keys.
	bool CheckSkillSide(std::uint16_t SkillId);
	void SetAttackSkill(std::int32_t Row, std::uint16_t SkillId);
	void SetActionSkill(std::int32_t Row, std::uint16_t SkillId);
	void SetBattleUseSkill(std::int32_t Row, std::uint16_t SkillId);
	void SetBattleUseItem(std::int32_t Row, std::uint16_t ItemId);
	bool CheckAttackEntry(std::int32_t Row, std::uint8_t Kind, std::int32_t Pic, std::uint16_t Id);
	bool CheckActionEntry(std::int32_t Row, std::uint8_t Kind, std::int32_t Pic, std::uint16_t Id);
	bool CheckRecoverEntry(std::int32_t Row, std::uint8_t Kind, std::int32_t Pic, std::uint16_t Id);
	void KeyDblClick(std::uint8_t List, std::int32_t Row);
	void KeyRightClick(std::uint8_t List, std::int32_t Row);
	void RoleButtonClick(std::int32_t Row);
	void RoleChoiceClick(std::int32_t Role);
	// The pointer is still on the open popup or its row button; off both the popup closes.
	bool TrackRolePopup(std::int32_t X, std::int32_t Y);
	void CloseRolePopup();

private:
	// The working record of the current page; nullptr for a partner without a slot.
	AutoPlaySet *PageSet();
	bool ShowKey(TMorla_MethodKey *key, std::uint8_t kind, std::uint16_t id, std::int32_t pic, std::uint8_t list);
	void StoreEntry(std::uint8_t list, std::int32_t row, std::uint8_t kind, bool clear, std::uint16_t id);
};

// Refuses an item dropped on an attack or action key.
void RefuseAutoPlayItem();

extern TAutoSlgPlayForm *AutoSlgPlayForm;

} // namespace orvel
