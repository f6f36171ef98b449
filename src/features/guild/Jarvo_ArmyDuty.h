// The duty window TJarvo_ArmyDuty (guilds subsystem): the local player's training, guild
// work and task progress, one row each.
#pragma once

#include <array>
#include <cstdint>

#include "features/guild/GuildWindowParts.h"

namespace orvel {

class TJarvo_ArmyDuty : public TJarvo_Form {
public:
	TJarvo_ArmyDuty();
	~TJarvo_ArmyDuty() override;

	std::array<std::int32_t, 8> TaskIcons {};
	std::int32_t LevelIcon = -1, LabelStrip = -1, BarFill = -1, BarRail = -1;
	std::uint8_t TextStyle = 0;

	void SetFontColor(TColor Color) override;
	void Draw() override;
	// The progress text and bar width of a row (Next - Base of 0 gives no bar).
	struct RowProgress {
		std::string Text;
		std::int64_t Fill = 0;
		bool HasBar = false;
	};
	static RowProgress Progress(std::uint32_t Experience, std::uint32_t Base, std::uint32_t Next);
};

extern TJarvo_ArmyDuty *Jarvo_ArmyDuty;

} // namespace orvel
