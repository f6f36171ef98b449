// "bag-removal": the bag holds one blue herb (slot 1) beside the red herbs, the tools bag
// two blue herbs in cell 1 and three in cell 2; then the server takes four blue herbs
// by item (23/7): the bag's one, then cell 1's two and one of cell 2's.
#include <cstdint>
#include <string>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SampleScript.h"
#include "SampleTables.h"

namespace orvel::sample {

namespace {

std::vector<std::string> BagRemovalAfterEntry()
{
	using items_detail::PutU16;
	const char kind = static_cast<char>(SampleItemKind);
	// The tools bag (23/245): its level 1 (five cells), then its cells 1 and 2.
	const std::string toolsLevel { kind, static_cast<char>(245), 1, 1 };
	std::string toolsCells { kind, static_cast<char>(245), 2, 1 };
	PutU16(toolsCells, SampleBlueHerb);
	toolsCells += std::string { 2, 2 };
	PutU16(toolsCells, SampleBlueHerb);
	toolsCells += std::string(1, 3);
	std::string removal { kind, 7 };
	PutU16(removal, SampleBlueHerb);
	removal += std::string(1, 4);
	return { SampleBagBody({ { 1, SampleBlueHerb, 1 }, { 2, SampleRedHerb, 5 } }), SampleBody(5, 4), toolsLevel,
		toolsCells, removal };
}

} // namespace

void InstallBagRemovalScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, BagRemovalAfterEntry);
	InstallItemAnswers(server);
}

} // namespace orvel::sample
