// The frame effects' shared state (client shell): the picking mode of the mouse, the
// ground marker of a walking click and its battle twin, the sine table of the squeezing
// and sliding transitions. The main window owns the transitions and the zoom themselves.
#pragma once

#include <cstdint>
#include <string>

namespace orvel {

// 0 normal; other values are picking modes that menus and tool windows start.
extern std::uint8_t MouseMode;

struct ClickArrowState {
	std::uint8_t Active = 0;
	std::uint8_t Frame = 1; // 1..4, shared with the battle arrow
	std::int32_t X = 0; // a map point (the battle arrow: a battle cell)
	std::int32_t Y = 0;
	std::uint32_t Time = 0; // tick count of the last frame
	std::int32_t Pic = -1;
};
extern ClickArrowState ClickArrow;
extern std::uint8_t BattleArrowActive;

// The sine of I / 256 of a full turn.
double Sin256(std::int32_t I);

// The ambient sound file of a sound number: "sound\wav" and at least four digits.
std::string AmbientSoundFile(std::int32_t Number);

} // namespace orvel
