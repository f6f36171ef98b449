// The "container-drops" scenario: the bag holds, side by side, an HP supply bottle and the
// HP magic bottle (slots 1, 2), a memory card and the memory drive (3, 4), a puppet and the
// puppet box (5, 6). The HP bottle is full (23/172), the drive holds 120,000 points
// (104/2) and the puppet box 100 puppets (23/178). A blue card (sub-kind 183) lies in slot
// 7 while a prop of its type is in use (5/25 mode 6); a partner's rest pill lies in slot 8.
// The wood sword in slot 9 holds a red herb (the contents word of its record).
#include <cstdint>
#include <string>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "ScenarioStatus.h"
#include "SampleTables.h"

namespace orvel::sample {

void InstallContainerDropsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	std::string bottles = SampleBody(SampleItemKind, 172);
	detail::PutU32(bottles, 50000000);
	detail::PutU32(bottles, 0);
	std::string drive = SampleBody(104, 2);
	detail::PutU32(drive, 120000);
	std::string puppets = SampleBody(SampleItemKind, 178);
	puppets += std::string { 100, 0 };
	const std::string prop = SampleBody(5, 25, std::string { 6, 1, 0 });
	std::string bag = SampleBagBody({ { 1, SampleHpSupply, 1 }, { 2, SampleRedBottle, 1 },
	    { 3, SampleMemoryCard, 1 }, { 4, SampleMemoryDrive, 1 }, { 5, SamplePuppet, 1 }, { 6, SamplePuppetBox, 1 },
	    { 7, SampleBlueCard, 1 }, { 8, SampleRestPill, 1 }, { 9, SampleWoodSword, 1 } });
	// The record's contents word sits 27 bytes into it.
	const std::size_t contents = bag.size() - 33 + 27;
	bag[contents] = static_cast<char>(SampleRedHerb & 0xFF);
	bag[contents + 1] = static_cast<char>(SampleRedHerb >> 8);
	std::vector<std::string> entry { SampleOwnRecordBody(), bag, SampleServerTimeBody(), SampleAttributesBody(), bottles, drive, puppets, prop };
	server.Answer(scripted::KindSub(SampleLoginKind, 2), entry);
}

} // namespace orvel::sample
