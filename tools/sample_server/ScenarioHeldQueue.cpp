// The "held-queue" scenario: another player enters the world beside the own character and
// at once moves to another map (its kind 12); the gold notice sent after it must still
// reach the player, since another character's move holds nothing.
#include <string>

#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleWorld.h"

namespace orvel::sample {

namespace {

constexpr std::int32_t kMoverId = 2;
constexpr std::uint8_t kMoverRecordKind = 4;
constexpr std::uint8_t kEnterMapKind = 12;
constexpr std::uint16_t kMoverNewMap = 10002;

} // namespace

void InstallHeldQueueScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	SamplePlayerRecord mover;
	mover.id = kMoverId;
	mover.name = "Traveller";
	mover.x = 330;
	mover.y = 300;
	// Kind 12 has no sub-code: id, map, position, a value word.
	std::string leaves(1, static_cast<char>(kEnterMapKind));
	detail::PutU32(leaves, static_cast<std::uint32_t>(kMoverId));
	detail::PutU16(leaves, kMoverNewMap);
	detail::PutU16(leaves, 100);
	detail::PutU16(leaves, 100);
	detail::PutU16(leaves, 0);
	std::string gold { 26, 1 };
	detail::PutU32(gold, 100);
	server.Answer(scripted::KindSub(SampleLoginKind, 2),
	    { SampleOwnRecordBody(), PlayerRecordBody(kMoverRecordKind, mover), leaves, gold });
}

} // namespace orvel::sample
