// The partner and pet mini panel (party, partners and pets): a child panel that windows of
// many subsystems embed to show one partner's standing figure and, unless switched off,
// its level and HP and SP bars, read afresh every frame from the local player's partners,
// the inn records or a bed of the player's house.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "ui/Jarvo_UI_Button.h"

namespace orvel {

class TFollowNpc;

// The values a panel shows, by its source.
struct MiniPetValues {
	std::uint16_t npc = 0;
	std::uint8_t level = 0;
	std::int32_t hp = 0, maxHp = 0;
	std::int32_t sp = 0, maxSp = 0;
	std::uint8_t lives = 0;
	std::uint16_t look = 0;
	bool caged = false;
};

// The values of a partner resting in a bed, from the bed's partner block.
MiniPetValues ReadBedPanelValues(std::string_view bytes);

class TZello_MiniPetInfo : public TJarvo_panel {
public:
	enum Element : std::size_t { LevelLabel, LevelDigits, HpLabel, HpFrame, HpFill, SpLabel, SpFrame, SpFill, Count };
	struct ElementPic {
		std::int32_t pic = -1;
		TPoint offset;
	};

	explicit TZello_MiniPetInfo(TJarvo_GrBasic *AParent = nullptr);
	~TZello_MiniPetInfo() override;

	std::array<ElementPic, Element::Count> Elements {};
	std::unique_ptr<TFollowNpc> Figure;
	TPoint FigureOffset { 5, 0 };
	TPoint BarsOrigin { 25, 0 }; // (0, 0): the figure alone
	std::uint8_t SourceKind = 0; // 0 a partner, 2 an inn record, 3 a pet in a house bed
	std::uint8_t SlotNo = 0; // 0..10

	// 0 the white digit strip, 1 the black; other values change nothing.
	void SetLevelDigitColor(std::uint8_t Color);
	void Paint(TJarvo_HInputDevice &Input) override;
	void DrawPanel();
	// The bars' places relative to the panel (the team window's hover areas).
	TPoint GetHpFramePos() const;
	TPoint GetSpFramePos() const;

	// The shown partner's values read from the source.
	MiniPetValues Values() const;
	// The bar fill's percentage: the ceiling of value / maximum, at most 100; none (-1)
	// for a maximum of 0.
	static std::int32_t FillPercent(std::int32_t value, std::int32_t maximum);
};

} // namespace orvel
