// The guild pick-list window TJarvo_ArmyRecruit (guilds subsystem): a titled list of rows,
// each with a picture and a kind of the guild cost table; the hovered row shows what its
// kind costs, a chosen row goes to the window's user. No message, menu or key fills its
// rows or opens it (the guild messages and the recruiting task were searched).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "features/guild/GuildWindowParts.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_SelectText.h"

namespace orvel {

// What each kind 1..11 costs in the five resources.
inline constexpr std::array<std::array<std::int32_t, 5>, 12> GuildCostTable { {
	{ 0, 0, 0, 0, 0 },
	{ 30, 600, 0, 25, 25 },
	{ 100, 1000, 0, 50, 50 },
	{ 250, 1800, 100, 100, 100 },
	{ 650, 3500, 200, 100, 100 },
	{ 200, 0, 0, 500, 100 },
	{ 300, 0, 0, 1800, 0 },
	{ 500, 0, 0, 1300, 1000 },
	{ 400, 0, 1400, 800, 0 },
	{ 700, 0, 500, 1000, 1000 },
	{ 700, 0, 1400, 1000, 800 },
	{ 1200, 2400, 200, 1000, 400 },
} };
inline constexpr std::array<const char *, 5> ResourceNames { "Gold", "Food", "Ore", "Wood", "Clot" };

class TJarvo_ArmyRecruit : public TJarvo_Form {
public:
	TJarvo_ArmyRecruit();
	~TJarvo_ArmyRecruit() override;

	std::string Title;
	TJarvo_SelectText *ItemList = nullptr;
	TJarvo_panel *ItemPanel = nullptr;
	TJarvo_ScrollButton *ItemScroll = nullptr;
	std::vector<std::int32_t> KindIds;
	std::vector<std::int32_t> RowPics;
	std::uint8_t TextStyle = 0;
	std::function<void()> OnCancel;
	std::function<void(std::int32_t)> OnChoose;

	void SetFontColor(TColor Color) override;
	void Draw() override;
	void Show() override;
	void ListSelect(std::int32_t Index);
	void CloseClick();
	// The cost lines of a kind ("Ore:0" and the others), empty outside 1..11.
	static std::vector<std::string> CostLines(std::int32_t Kind);
};

extern TJarvo_ArmyRecruit *Jarvo_ArmyRecruit;

} // namespace orvel
