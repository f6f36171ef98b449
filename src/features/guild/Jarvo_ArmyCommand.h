// The member command window TJarvo_ArmyCommand (guilds subsystem): a member's command
// flag and army type, switched through the guild manager's rights request.
#pragma once

#include <array>
#include <cstdint>

#include "features/guild/GuildWindowParts.h"

namespace orvel {

class TJarvo_ArmyCommand : public TJarvo_Form {
public:
	TJarvo_ArmyCommand();
	~TJarvo_ArmyCommand() override;

	std::array<TJarvo_FixedButton *, 2> CommandButtons {};
	std::int32_t MemberRow = 0;
	std::array<std::int32_t, 2> CommandLabels { -1, -1 };

	void Draw() override;
	void ShowForMember(std::int32_t Row);
	void UpdateButtons();
	void CommandClick(std::int32_t Tag);
};

extern TJarvo_ArmyCommand *Jarvo_ArmyCommand;

} // namespace orvel
