// The controlled fighter frame `TWenki_BattleNpcForm` (battle interface): a partner's or
// pet's portrait, HP, SP and power bars, level, experience, status icons and auto button;
// a click during the command phase makes its fighter the commanding one.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "battle/Zello_BattleMainForm.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

struct CmdFighter;

// The drawn part of a bar: Width x Value / Max, rounded; nothing while Max is 0.
std::int32_t BarFillWidth(std::int32_t Width, std::int64_t Value, std::int64_t Max);
// The two power bars' widths: the first for up to 100, the second for the part above.
struct PowerWidths {
	std::int32_t First = 0, Second = 0;
};
PowerWidths PowerBarWidths(std::int32_t Width, std::int32_t Power);

// One status icon of a fighter: its picture name and hint.
struct StatusIcon {
	std::int32_t Pic = -1; // -1: no picture, the icon is skipped
	std::string Hint;
	bool Stretch32 = false; // the died mark's 32 x 32 source
};
// The died mark, then the effect list, then the two state-effect words.
std::vector<StatusIcon> FighterStatusIcons(const CmdFighter &F);

class TWenki_BattleNpcForm : public TJarvo_panel {
public:
	explicit TWenki_BattleNpcForm(TJarvo_GrBasic *AParent = nullptr);

	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void Click() override;

	void SetFrameNo(std::uint8_t N);
	void AutoButtonMouseUp();
	std::string AutoHint() const;
	std::string ValueHint(std::int32_t PointerX, std::int32_t PointerY) const;

	TJarvo_FixedButton *AutoButton = nullptr;
	std::uint32_t FighterSlot = 0;
	std::uint8_t FrameNo = 0;
	std::array<BarRect, 6> HintRects {};

private:
	void DrawStatusIcons(std::int32_t X, std::int32_t Y, const CmdFighter &F);
	// The experience bar with its percentage, and the share card of a sharing partner.
	void DrawExperience(std::int32_t X, std::int32_t Y, const CmdFighter &F);
};

} // namespace orvel
