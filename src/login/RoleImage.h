// The role preview (login): which sprite sets and action ids draw a whole character of
// body type 0, 3 or 4 from its models and its equipment, in one of four layer orders, and
// the preview widget TPulvi_RoleImage that draws it through the sprite engine.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "ui/Jarvo_UI_Base.h"

namespace orvel::login {

// One sprite draw: the set (by its sprite file) and the action id.
struct RoleSpriteDraw {
	std::string_view set;
	std::int32_t action = 0;
	bool operator==(const RoleSpriteDraw &) const = default;
};

// The figure's 45 colour digits (0..9); the preview's default is every digit 4.
using RoleColourDigits = std::array<std::uint8_t, 45>;
constexpr RoleColourDigits DefaultRoleColourDigits()
{
	RoleColourDigits digits {};
	for (std::uint8_t &digit : digits)
		digit = 4;
	return digits;
}

// The figure as the preview reads it: body type, models, and for equipment slots 1..6 the
// item's picture number for the body type (1000: no item), slot 2's class byte and the
// colour digits its sprites are drawn in.
struct RoleFigure {
	std::uint8_t bodyType = 1;
	std::uint16_t bodyModel = 0;
	std::uint8_t headModel = 0;
	std::array<std::int32_t, 7> slotPictures { 1000, 1000, 1000, 1000, 1000, 1000, 1000 };
	std::uint8_t weaponClass = 0; // the class byte of the item in slot 2
	std::uint8_t blink = 0; // the eyes closed (the owner's blink cycle)
	RoleColourDigits digits = DefaultRoleColourDigits();
	bool operator==(const RoleFigure &) const = default;
};

// The layer order (0 A .. 3 D) slot 2's class picks for a body type.
int RoleLayerOrder(std::uint8_t bodyType, std::uint8_t weaponClass);
// The layers of an order from position 6 down to 1.
std::array<int, 6> RoleLayerSequence(int order);
// Every draw of the preview's figure, in order; nothing for body types 1, 2 and others.
std::vector<RoleSpriteDraw> RolePreviewDraws(const RoleFigure &figure);
// The NPC model picture as it is drawn (8001 as 8172, 8004 as 8181).
std::int32_t NpcModelPicture(std::int32_t picture);
// The utensil figure's picture of utensil number 1..12.
std::int32_t UtensilPicture(std::int32_t utensil);

// Draws one frame of an action of a sprite set for the figure at X, Y in the figure's colour
// digits, and tells how many actions a set holds (the sprite engine installs it; until then
// nothing is drawn and no set holds any).
class RoleSpriteDrawer {
public:
	virtual ~RoleSpriteDrawer() = default;
	virtual void Draw(const RoleSpriteDraw &draw, const RoleColourDigits &digits, std::int32_t x, std::int32_t y) = 0;
	// 0 for a set that is not loaded.
	virtual std::uint32_t ActionCount(std::string_view set) const = 0;
};
void SetRoleSpriteDrawer(RoleSpriteDrawer *drawer);
std::uint32_t RoleSpriteActionCount(std::string_view set);

class TPulvi_RoleImage : public TJarvo_GrBasic {
public:
	explicit TPulvi_RoleImage(TJarvo_GrBasic *AParent = nullptr);

	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;

	RoleFigure Figure;
	RoleFigure Companion;
	std::uint8_t ShowCompanion = 0;
	std::uint8_t Pointed = 0;
	std::array<std::uint8_t, 8> Options {};
};

} // namespace orvel::login
