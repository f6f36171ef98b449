// The partner information pop-up `THobra_PopFNpcInfoForm` (trade, stalls, auctions and
// money): the text lines describing one partner or pet from its 132-byte information
// block (name, level, HP and SP, friendliness, five stats, element, changed look, skills),
// drawn beside the pointer and kept whole on the 800 x 600 screen by its owner's Paint.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TFNpc;
class TFSkill;

inline constexpr std::size_t kPartnerInfoBytes = 132;
using PartnerInfoBlock = std::array<std::uint8_t, kPartnerInfoBytes>;

// The lines of a block; maxHp and maxSp are the shown figure's.
std::vector<std::string> PartnerInfoLines(
    const PartnerInfoBlock &block, std::int32_t maxHp, std::int32_t maxSp, const TFNpc *npcs, const TFSkill *skills);

struct PopUpBox {
	std::int32_t Left = 0, Top = 0, Width = 0, Height = 0;
	bool operator==(const PopUpBox &) const = default;
};
// The box of n lines at the pointer, moved left or up to stay on the screen.
PopUpBox PartnerInfoBox(std::size_t lines, std::int32_t pointerX, std::int32_t pointerY);

class THobra_PopFNpcInfoForm : public TJarvo_Form {
public:
	THobra_PopFNpcInfoForm();
	std::int32_t InfoMaxHp = 0, InfoMaxSp = 0; // of the figure the lines describe
	std::vector<std::string> InfoLines;
	void ShowInfo(const PartnerInfoBlock &block);
	// Sizes, places and draws the box at the pointer.
	void DrawAt(std::int32_t pointerX, std::int32_t pointerY);
};

} // namespace orvel
