// The battle test windows beside the fight test panel (developer tools): the pose list and
// the action list, which act on one fighter of the running battle, and the player and
// enemy pop-up menus, whose buttons only close them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_Button;
class TJarvo_Editor;
class TJarvo_FixedButton;

// The fighter slot (0..100) both lists act on; only the action list changes it.
extern std::int32_t TestFighterIndex;

struct PoseEntry {
	std::string_view caption;
	std::int32_t left, top, width;
	std::uint8_t action;
};
// The pose buttons in their order; the second row runs 28, 30, 36, 34, 32.
inline constexpr std::array<PoseEntry, 14> kPoseEntries { {
	{ "Go", 10, 30, 30, 0 },
	{ "Stay", 50, 30, 30, 8 },
	{ "Prep", 90, 30, 30, 16 },
	{ "ride", 130, 30, 30, 18 },
	{ "Lay", 170, 30, 30, 26 },
	{ "Def", 10, 65, 30, 28 },
	{ "Dead", 50, 65, 30, 30 },
	{ "Jump", 90, 65, 30, 36 },
	{ "Lack", 130, 65, 30, 34 },
	{ "last", 170, 65, 30, 32 },
	{ "Short", 10, 100, 50, 38 },
	{ "Features", 70, 100, 50, 40 },
	{ "Mage", 130, 100, 30, 42 },
	{ "arrw", 170, 100, 30, 44 },
} };

class THobra_PoseListMenu : public TJarvo_Form {
public:
	THobra_PoseListMenu();
	~THobra_PoseListMenu() override;

	std::array<TJarvo_Button *, kPoseEntries.size()> PoseButtons {};
	TJarvo_FixedButton *CloseButton = nullptr;

	// The pose command: the test fighter takes the action code at once, keeping its facing.
	void PoseClick(std::uint8_t action);
};

class THobra_ActionListMenu : public TJarvo_Form {
public:
	THobra_ActionListMenu();
	~THobra_ActionListMenu() override;

	std::array<TJarvo_Button *, 4> MoveButtons {};
	std::array<TJarvo_Button *, 3> SlotButtons {};
	TJarvo_Editor *FighterEdit = nullptr;
	std::array<TJarvo_Button *, 8> StateButtons {};
	TJarvo_FixedButton *CloseButton = nullptr;

	void MoveStyleClick(std::uint8_t style);
	void SlotClick(std::int32_t slot);
	// A typed slot outside 0..100 or not a whole number is ignored and the old one kept.
	void FighterEditEnter();
	void StateClick(std::uint8_t state);
};

class THobra_FightPlayerMenu : public TJarvo_Form {
public:
	THobra_FightPlayerMenu();
	~THobra_FightPlayerMenu() override;

	std::array<TJarvo_Button *, 4> Buttons {};

	void ButtonClick() { Hide(); }
	// Keeps the menu under the pointer, over its first button, shown and on top.
	void Draw() override;
};

class THobra_FightEnemyMenu : public TJarvo_Form {
public:
	THobra_FightEnemyMenu();
	~THobra_FightEnemyMenu() override;

	std::array<TJarvo_Button *, 6> Buttons {};

	void ButtonClick() { Hide(); }
};

extern THobra_PoseListMenu *PoseListMenu;
extern THobra_ActionListMenu *ActionListMenu;
extern THobra_FightPlayerMenu *FightPlayerMenu;
extern THobra_FightEnemyMenu *FightEnemyMenu;

// A typed fighter slot: a whole decimal number from 0 to 100, nothing otherwise.
std::optional<std::int32_t> TypedFighterSlot(std::string_view text);

} // namespace orvel
