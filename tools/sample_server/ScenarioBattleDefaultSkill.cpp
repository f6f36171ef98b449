// The "battle-default-skill" scenario of the sample server: the own character has learned
// the sample's Cleave, and its skill memory (5/11) remembers Power Slash first, which has no
// motion record, then Cleave; Echo stands right of the sign-in point. A click on Echo asks
// for a duel, which the server opens with Echo one diagonal step above the player and the
// first turn.
#include <string>

#include "SampleLogin.h"
#include "SampleScript.h"
#include "SampleTables.h"
#include "SampleWorld.h"
#include "ScenarioBattleEnter.h"
#include "ScenarioChat.h"
#include "ScenarioStatus.h"

namespace orvel::sample {

namespace {
constexpr std::uint16_t kDefaultPowerSlash = 10104;
constexpr std::uint32_t kDefaultHp = 74;
constexpr std::uint16_t kDefaultSp = 45;
} // namespace

void InstallBattleDefaultSkillScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	server.Answer(scripted::KindSub(SampleLoginKind, 2),
	    { SampleOwnRecordBody(), SampleAttributesBody(0, { { SampleCleaveKey, 1 } }),
	        SkillMemorySlotsBody({ kDefaultPowerSlash, SampleCleave, 0, 0, 0 }), SampleEchoRecordBody(520, 300) });
	server.Answer(scripted::KindSub(11, 2),
	    { BattleEnterDuelBody(SampleEchoId, kDefaultHp, kDefaultSp), BattleTurnStartBody(1) }, 1);
}

} // namespace orvel::sample
