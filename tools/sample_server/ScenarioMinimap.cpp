// The sample server's travel answers and the "minimap" scenario.
// The mission page's guide (88/11) and teleport (88/18) requests take the player onto the
// snowfield, the mission's place in the sample; "sample" answers them so.
// "minimap": the own character enters the meadow (10003), whose minimap frame shows, the
// scene ready (5/4), the intro quest done (24/5, flag 1) and the Rival beside it. The
// guide request moves the player onto the pass (10004); the first chat line brings it back
// to the meadow, the second shows the loading window (88/8), the third ends it (88/5,
// third byte 3), the fourth starts the duel with the Rival and a Slime, fighters on both
// sides.
// "minimap-signs": the own character alone on the meadow, the intro quest done; a chat line
// gives the Warden (map NPC 1) sign 1 (22/12).
// "minimap-ready": the own character alone on the meadow, entered without kind 5, so the
// scene is not ready; the first chat line sends it (5/4).
// "mission-pages": the own character on the meadow with the first ten main-line stories
// done (flags 2 and 32 to 40), so the mission page offers the eleventh.
#include <cstdint>
#include <string>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleWorld.h"
#include "ScenarioBattleEnter.h"
#include "ScenarioBytes.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kStageKind = 88;
constexpr std::uint8_t kStageGo = 11, kStageTeleport = 18, kStageLoading = 8, kStageState = 5;
constexpr std::uint8_t kMarkFlagSub = 5;
constexpr std::uint16_t kIntroQuestFlag = 1;
// The first main-line story's done flag, and that of "Story 2" (the sample game's stories 2
// to 11 have the flags 32 to 41).
constexpr std::uint16_t kSampleQuestDoneFlag = 2, kFirstStoryDoneFlag = 32;
constexpr std::uint16_t kMeadow = 10003, kPass = 10004;
// A real server follows the world entry's own record with kind 5, which readies the scene.
constexpr std::uint8_t kSceneReadyKind = 5, kSceneReadySub = 4;

std::string Body(std::initializer_list<int> bytes)
{
	std::string s;
	for (const int b : bytes)
		s.push_back(static_cast<char>(b));
	return s;
}

} // namespace

void InstallStageAnswers(scripted::ScriptedServer &server)
{
	for (const std::uint8_t sub : { kStageGo, kStageTeleport })
		server.Answer(scripted::KindSub(kStageKind, sub), { SampleMapChangeBody(10002, 400, 300) });
}

void InstallMinimapScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	server.Answer(scripted::KindSub(kStageKind, kStageGo), { SampleMapChangeBody(kPass, 400, 300) });
	SamplePlayerRecord own = SampleOwnCharacter();
	own.map = kMeadow;
	SamplePlayerRecord rival = BattleEnterRival();
	rival.map = kMeadow;
	server.Answer(scripted::KindSub(SampleLoginKind, 2),
	    { PlayerRecordBody(SampleOwnRecordKind, own), SampleBody(kSceneReadyKind, kSceneReadySub),
	        PlayerRecordBody(kOtherRecordKind, rival),
	        Body({ kMarkKind, kMarkFlagSub, kIntroQuestFlag & 0xFF, kIntroQuestFlag >> 8, 1 }) });
	// The newest rule answers first: so the chat lines' answers stand here last to first.
	server.Answer(scripted::Kind(kChatKind), { BattleEnterEntryBody(1) }, 1);
	server.Answer(scripted::Kind(kChatKind), { Body({ kStageKind, kStageState, 3 }) }, 1);
	server.Answer(scripted::Kind(kChatKind), { Body({ kStageKind, kStageLoading }) }, 1);
	server.Answer(scripted::Kind(kChatKind), { SampleMapChangeBody(kMeadow, SamplePlayerX, SamplePlayerY) }, 1);
}

void InstallMinimapSignsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	SamplePlayerRecord own = SampleOwnCharacter();
	own.map = kMeadow;
	server.Answer(scripted::KindSub(SampleLoginKind, 2),
	    { PlayerRecordBody(SampleOwnRecordKind, own), Body({ kMarkKind, kMarkFlagSub, kIntroQuestFlag & 0xFF, kIntroQuestFlag >> 8, 1 }) });
	constexpr std::uint8_t kSceneStateKind = 22, kSceneStateSub = 12, kMapNpcObject = 1;
	server.Answer(scripted::Kind(kChatKind), { Body({ kSceneStateKind, kSceneStateSub, kMapNpcObject, 1, 0, 1 }) }, 1);
}

void InstallMinimapReadyScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	SamplePlayerRecord own = SampleOwnCharacter();
	own.map = kMeadow;
	server.Answer(scripted::KindSub(SampleLoginKind, 2), { PlayerRecordBody(SampleOwnRecordKind, own) });
	server.Answer(scripted::Kind(kChatKind), { SampleBody(kSceneReadyKind, kSceneReadySub) }, 1);
}

void InstallMissionPagesScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallSampleScript(server, config);
	SamplePlayerRecord own = SampleOwnCharacter();
	own.map = kMeadow;
	std::vector<std::string> entry { PlayerRecordBody(SampleOwnRecordKind, own) };
	for (const std::uint16_t flag : { std::uint16_t { kIntroQuestFlag }, kSampleQuestDoneFlag })
		entry.push_back(Body({ kMarkKind, kMarkFlagSub, flag & 0xFF, flag >> 8, 1 }));
	for (std::uint16_t flag = kFirstStoryDoneFlag; flag < kFirstStoryDoneFlag + 9; ++flag)
		entry.push_back(Body({ kMarkKind, kMarkFlagSub, flag & 0xFF, flag >> 8, 1 }));
	server.Answer(scripted::KindSub(SampleLoginKind, 2), entry);
}

} // namespace orvel::sample
