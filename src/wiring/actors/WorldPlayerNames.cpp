// Players and servers by name in the running client.
#include "wiring/actors/WorldPlayerNames.h"

#include <array>
#include <span>

#include "actors/Kestu_WorldPlayer.h"
#include "hud/SystemSwitches.h"
#include "login/ServerIni.h"

namespace orvel {

namespace {

// Server number n names the entry n + 1 of the server names, the same entry its tag is
// shown from, so a tag the user copies finds its server again.
constexpr std::array<int, 100> kNameEntryOfServer = [] {
	std::array<int, 100> entries {};
	for (std::size_t n = 1; n < entries.size(); ++n)
		entries[n] = static_cast<int>(n) + 1;
	return entries;
}();

} // namespace

std::string_view ServerNameOfNumber(std::uint16_t server)
{
	if (server >= kNameEntryOfServer.size()) return {};
	return login::ServerNames.at(static_cast<std::size_t>(server) + 1);
}

TWorldPlayer *WorldPlayerNamed(std::string_view name)
{
	if (WHumManage == nullptr || name.empty()) return nullptr;
	const ServerTagNames servers { OnInterserver(), std::span<const std::string>(login::ServerNames).subspan(1),
		kNameEntryOfServer };
	return WHumManage->FindByName(name, servers);
}

} // namespace orvel
