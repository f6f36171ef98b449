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
	void SetCompareMode(std::uint8_t Mode);

private:
	AutoPlayPlusSet *Current();
};

extern TMorla_AutoPlayFormPlus *Morla_AutoPlayFormPlus;

} // namespace orvel
