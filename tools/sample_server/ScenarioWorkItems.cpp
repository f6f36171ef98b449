// "work-items": the bag holds a castle flag (a castle-building item) in cell 3 and a
// fishing rod in cell 4; the tools bag holds a blue herb in its cell 1 and the transfusion
// tool in its cell 2, and the week's list of used-up items names the blue herb (23/241), so
// the tools bag refuses it. The chat line "fight" opens a battle against a Slime.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"
#include "ScenarioBattleEnter.h"
#include "SampleLogin.h"
#include "SampleScript.h"
#include "SampleTables.h"

namespace orvel::sample {

namespace {

std::string U16Bytes(std::uint16_t v) { return { static_cast<char>(v & 0xFF), static_cast<char>(v >> 8) }; }

std::vector<std::string> WorkItemsAfterEntry()
{
	// The tools bag (23/245): its level 1 (five cells), then cell 1's blue herb and cell 2's
	// transfusion tool.
	const std::string toolsLevel { static_cast<char>(SampleItemKind), static_cast<char>(245), 1, 1 };
	const std::string toolsCell { static_cast<char>(SampleItemKind), static_cast<char>(245), 2 };
	const std::string herbCell = toolsCell + std::string(1, 1) + U16Bytes(SampleBlueHerb) + std::string(1, 1);
	const std::string toolCell = toolsCell + std::string(1, 2) + U16Bytes(SampleTransfusionTool) + std::string(1, 1);
	const std::string weekly = std::string { static_cast<char>(SampleItemKind), static_cast<char>(241), 1 }
	    + U16Bytes(SampleBlueHerb);
	return { SampleBagBody({ { 1, SampleWoodSword, 1 }, { 2, SampleRedHerb, 5 }, { 3, SampleCastleFlag, 1 },
	             { 4, SampleFishingRod, 1 } }),
		SampleBody(5, 4), toolsLevel, herbCell, toolCell, weekly };
}

} // namespace

void InstallWorkItemsScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, WorkItemsAfterEntry);
	InstallItemAnswers(server);
	server.Respond(scripted::KindSub(2, 2), [](std::string_view body) -> std::vector<std::string> {
		if (body.substr(2) == "fight") return SlimeBattleBodies();
		return {};
	});
}

} // namespace orvel::sample
