// The guild's part of the main window's steps.
#include "features/guild/GuildSteps.h"

#include <algorithm>

#include "features/guild/Hobra_Organ.h"
#include "features/guild/Jarvo_AllyListForm.h"
#include "features/guild/Jarvo_ArmyCreateForm.h"
#include "features/guild/Jarvo_ArmyForm.h"

namespace orvel {

// Passes the main window's frame, world entry, login return and surface restore on to the guild
// manager and windows, and writes the guild's lines of the state dump. It keeps no state of its
// own: the functions work on the manager, the windows and the global member table.
void GuildFrameStep()
{
	if (Hobra_OrganManage != nullptr) Hobra_OrganManage->Tick();
}

void GuildResetForWorld()
{
	if (Hobra_OrganManage == nullptr) return;
	// Zero makes UpgradeCheck take the current tick as its start, so the first check comes a full
	// second later.
	Hobra_OrganManage->LastUpgradeCheck = 0;
	Hobra_OrganManage->LastEmblemRequest = 0;
}

void GuildSaveEmblemsForReturn()
{
	if (Hobra_OrganManage == nullptr) return;
	THobra_OrganManage &m = *Hobra_OrganManage;
	// The cache is saved before the list is cleared, while there are still emblems to write.
	m.SaveEmblemCache();
	m.ClearEmblemList();
	// Reset leaves this field alone, so it is cleared here.
	m.GuildLeaderId = 0;
	m.Reset();
}

void GuildResetWindowsForReturn()
{
	if (Jarvo_ArmyForm != nullptr) Jarvo_ArmyForm->ResetEmblemEditor();
	if (Jarvo_AllyListForm != nullptr) Jarvo_AllyListForm->ClearEmblems();
}

void GuildClearNameForReturn()
{
	if (Jarvo_ArmyCreateForm != nullptr) Jarvo_ArmyCreateForm->ClearName();
}

void GuildRebuildSurfaces()
{
	if (Jarvo_ArmyForm != nullptr) Jarvo_ArmyForm->RestoreSurfaces();
	if (Jarvo_AllyListForm != nullptr) Jarvo_AllyListForm->RestoreSurfaces();
}

void DescribeGuild(std::string &Out)
{
	if (Hobra_OrganManage == nullptr) return;
	const THobra_OrganManage &m = *Hobra_OrganManage;
	if (m.GuildName.empty() && GuildMemberCount == 0) return;
	Out += "guild members " + std::to_string(GuildMemberCount) + " vices " + std::to_string(m.ViceCount) + " emblems "
	    + std::to_string(m.GuildList.size()) + "\n";
	for (int r = 1; r <= std::min(GuildMemberCount, kGuildRows); ++r) {
		const rGuildMemberRec &row = GuildMembers[static_cast<std::size_t>(r)];
		if (row.Id != 0) Out += "guild row " + std::to_string(r) + " id " + std::to_string(row.Id) + "\n";
	}
}

} // namespace orvel

