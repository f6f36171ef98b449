// The sample server's "quests" scenario: after the entry the bag holds the quest book
// (item 2301, sub-kind 100); the marks make one quest finished (flag 11, the harbour
// crates), one under way at its second stage (mark 13020, the lost ring) and one hidden
// (mark 13030); then the points notice (34/1, 300 points) and the fee state (34/2: on the
// monthly fee since 2026/03/01, 120 points left). "quests-once" sends the marks with the
// first entry only. "quests-pages" finishes eleven quests (flags 11 and 32 to 41): the
// quest log's two pages.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <utility>
#include <string>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SampleScript.h"
#include "ScenarioBytes.h"

namespace orvel::sample {

namespace {

constexpr std::uint8_t kMarkAdd = 1, kMarkFlag = 5;
constexpr std::uint8_t kPointsNotice = 1, kFeeState = 2;
constexpr std::uint16_t kQuestBook = 2301;

std::string MarkCount(std::uint16_t mark, std::uint8_t count)
{
	return Bytes({ kMarkKind, kMarkAdd, mark & 0xFF, mark >> 8, count });
}

// 2026-03-01 written as the client's fee window reads dates (ORVEL_FEE_DATE_FORMAT).
std::string FeeStartDate()
{
	const char *setting = std::getenv("ORVEL_FEE_DATE_FORMAT");
	std::string format = setting != nullptr && *setting != '\0' ? setting : "YYYY/MM/DD";
	for (const auto &[field, value] : { std::pair { "YYYY", "2026" }, std::pair { "MM", "03" }, std::pair { "DD", "01" } })
		if (const std::size_t at = format.find(field); at != std::string::npos) format.replace(at, std::string_view(field).size(), value);
	return format;
}

std::string QuestBag() { return SampleBagBody({ { 1, SampleWoodSword, 1 }, { 2, SampleRedHerb, 5 }, { 3, kQuestBook, 1 } }); }

std::vector<std::string> QuestsAfterEntry()
{
	return { QuestBag(), SampleServerTimeBody(), MarkCount(13020, 2), MarkCount(13030, 1), Bytes({ kMarkKind, kMarkFlag, 11, 0, 1 }),
		Bytes({ kPointsKind, kPointsNotice, 300 & 0xFF, 300 >> 8 }),
		Bytes({ kPointsKind, kFeeState, 1, 120, 0 }) + FeeStartDate() };
}

// The harbour crates and the ten stories done: eleven finished quests.
std::vector<std::string> ElevenFinishedQuests()
{
	std::vector<std::string> bodies { QuestBag(), SampleServerTimeBody(), Bytes({ kMarkKind, kMarkFlag, 11, 0, 1 }) };
	for (std::uint8_t flag = 32; flag <= 41; ++flag)
		bodies.push_back(Bytes({ kMarkKind, kMarkFlag, flag, 0, 1 }));
	return bodies;
}

} // namespace

void InstallQuestsScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, QuestsAfterEntry);
	InstallItemAnswers(server);
}

void InstallQuestsOnceScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	auto entries = std::make_shared<int>(0);
	InstallSignIn(server, false, [entries] {
		// The later entries bring the bag with the quest book and no marks.
		if ((*entries)++ == 0) return QuestsAfterEntry();
		return std::vector<std::string> { QuestBag() };
	});
	InstallItemAnswers(server);
}

void InstallQuestPagesScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, ElevenFinishedQuests);
	InstallItemAnswers(server);
}

} // namespace orvel::sample
