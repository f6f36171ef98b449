// The contribution window `TContributiveInfoForm` (guilds, armies and sieges): one member
// of the player's guild with the army rank's name and icon and four contribution values,
// read again from the member table every frame.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_Editor;

// The army ranks' names 0..11 (0 the empty name).
extern const std::array<std::string_view, 12> ArmyRankNames;

class TContributiveInfoForm : public TJarvo_FixedForm {
public:
	TContributiveInfoForm();
	~TContributiveInfoForm() override;

	std::array<TJarvo_Editor *, 5> ValueEditors {}; // 1..4
	std::array<std::int32_t, 12> RankPics {}; // 1..11
	std::int32_t MemberIndex = 0;
	std::uint8_t ShownRank = 0;
	std::string MemberName;

	void Draw() override;
	void RefreshValues();
};

extern TContributiveInfoForm *ContributiveInfoForm;

} // namespace orvel
