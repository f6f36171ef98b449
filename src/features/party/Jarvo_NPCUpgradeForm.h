// The partner upgrade window (party, partners and pets): pairs each upgrade item of the
// bag with a partner it can upgrade, shows the shown pair's partner beside its upgraded
// form, and asks the server for the upgrade (44/1); 44/1's answer is a notice.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class THuman;

// A figure's values the window shows.
struct UpgradeFigureValues {
	std::uint16_t npc = 0;
	std::uint8_t type = 0;
	std::int32_t level = 0, hp = 0, sp = 0, friendship = 0;
	std::array<std::int32_t, 6> attrs {}; // 1..5
};

class TJarvo_NPCUpgradeForm final : public TJarvo_FixedForm {
public:
	explicit TJarvo_NPCUpgradeForm(TJarvo_GrBasic *AParent = nullptr);
	~TJarvo_NPCUpgradeForm() override;

	std::array<std::unique_ptr<THuman>, 2> Figures;
	std::array<UpgradeFigureValues, 2> Shown {};
	std::vector<std::uint8_t> CandidatePartners; // partner slots
	std::vector<std::uint8_t> CandidateItems; // bag slots, in step
	std::int8_t CandidateIndex = 0;
	std::array<std::int32_t, 6> TypeIcons {};
	std::array<std::array<std::int32_t, 3>, 2> SkillIcons {};
	std::array<std::array<std::string, 3>, 2> SkillHints {};
	std::uint8_t TextStyle = 0;
	std::uint8_t UpgradeSlot = 0; // the body of 44/1

	void SetFontColor(TColor Color) override;
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void Show() override;
	void Hide() override;
	void BuildCandidates();
	void ShowCandidate();
	void LoadSkillIcons();
	void NextCandidate();
	void PrevCandidate();
	void ConfirmUpgrade();
	// 44/1: the result code's notice.
	static void RevUpgradeResult(std::string_view Payload);

	// An upgrade item's partner and upgraded form (0, 0 for another item); whether the
	// partner of a slot qualifies for the item.
	static std::pair<std::uint32_t, std::uint32_t> UpgradeNpcs(std::uint16_t item);
	static bool Qualifies(std::uint8_t slot, std::uint16_t item);
};

extern TJarvo_NPCUpgradeForm *Jarvo_NPCUpgradeForm;

} // namespace orvel
