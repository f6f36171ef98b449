// A team member's head in battle `TWenki_FightTeamHead` (battle interface): name, bars,
// level, class icon and a grid of status icons; a click on the portrait makes the member
// the whisper target.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "battle/Zello_BattleMainForm.h"
#include "ui/Jarvo_UI_Button.h"

namespace orvel {

class TWenki_FightTeamHead : public TJarvo_panel {
public:
	explicit TWenki_FightTeamHead(TJarvo_GrBasic *AParent = nullptr);

	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;

	void SetFighter(std::int32_t Slot);
	void PortraitClick();
	// Status icon cell c's screen place for a head at L, T: three columns of 15 pixels.
	static TPoint StatusCell(std::int32_t L, std::int32_t T, std::int32_t C);
	std::string HintAt(std::int32_t X, std::int32_t Y) const;
	// The hint area (1..3, 0 for none) at a point, and its text for a fighter.
	std::size_t HintAreaAt(std::int32_t X, std::int32_t Y) const;
	static std::string HintText(const CmdFighter &F, std::size_t Area);
	static std::string ClassPicture(std::uint8_t ClassByte, std::string *Hint = nullptr);

	std::int32_t FighterSlot = 0;
	std::array<BarRect, 4> HintAreas {};
	TJarvo_panel *ClassIcon = nullptr;
};

} // namespace orvel
