// "gps": the bag holds the one-point GPS item (34006) in cell 3, the intro quest's flag is set
// (24/5) and Cara (id 5) stands on the harbour as the one friend (14/5), so the go-to page
// lists her and may send its teleport to her (23/161). The guide book (34227) lies in cell 4.
#include <cstdint>
#include <string>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"

namespace orvel::sample {

namespace {

constexpr std::uint16_t kGpsPageItem = 34006, kGpsGuideBook = 34227;
constexpr std::uint16_t kGpsIntroFlag = 1;

} // namespace

std::vector<std::string> SampleGpsAfterEntry()
{
	const std::string flag { 24, 5, static_cast<char>(kGpsIntroFlag & 0xFF), static_cast<char>(kGpsIntroFlag >> 8), 1 };
	return { SampleBagBody({ { 1, SampleWoodSword, 1 }, { 2, SampleRedHerb, 5 }, { 3, kGpsPageItem, 1 }, { 4, kGpsGuideBook, 1 } }),
		SampleBody(5, 4), SampleCaraBody(), SampleCaraFriendList(), flag };
}

void InstallGpsScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, SampleGpsAfterEntry);
	InstallItemAnswers(server);
}

} // namespace orvel::sample
