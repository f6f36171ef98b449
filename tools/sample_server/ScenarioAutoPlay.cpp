// The auto-play scenario of the sample server: a bag with the remote control in cell 1;
// the first settings (23/78) close the connection, so the client signs in again by itself;
// every world entry is followed by 5/4, and the settings sent after the reconnection are
// answered with success and then stopped by the server (23/79). The auto-play-bar scenario
// keeps the connection and leaves auto-play running: the settings are only answered.
// The auto-play-skill scenario adds the learnt Power Slash, stored on hot key 1.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SampleScript.h"
#include "ScenarioHud.h"
#include "ScenarioStatus.h"

namespace orvel::sample {

namespace {

constexpr std::uint16_t kSampleRemoteControl = 2101;
constexpr std::uint16_t kAutoPlayPowerSlash = 10104, kAutoPlayPowerSlashKey = 5;

std::string AutoPlayBagBody() { return SampleBagBody({ { 1, kSampleRemoteControl, 1 }, { 2, SampleRedHerb, 5 } }); }

void InstallAutoPlaySignIn(scripted::ScriptedServer &server, bool withSkill = false)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, [withSkill] {
		if (withSkill)
			return std::vector<std::string> { AutoPlayBagBody(), SampleServerTimeBody(),
				SampleAttributesBody(0, { { kAutoPlayPowerSlashKey, 2 } }), items_detail::Head(5, 4),
				SampleHotKeysBody({ { 2, kAutoPlayPowerSlash, 1, 1 } }) };
		return std::vector<std::string> { AutoPlayBagBody(), SampleServerTimeBody(), SampleAttributesBody(),
			items_detail::Head(5, 4) };
	});
}

} // namespace

void InstallAutoPlayBarScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallAutoPlaySignIn(server);
	server.Respond(scripted::KindSub(SampleItemKind, 78), [](std::string_view) -> std::vector<std::string> {
		return { items_detail::Head(SampleItemKind, 78) + std::string(1, '\1') };
	});
}

void InstallAutoPlaySkillScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallAutoPlaySignIn(server, true);
}

void InstallAutoPlayScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallAutoPlaySignIn(server);
	// Later settings: "Adjust success", then the server stops auto-play.
	server.Respond(scripted::KindSub(SampleItemKind, 78), [](std::string_view) -> std::vector<std::string> {
		return { items_detail::Head(SampleItemKind, 78) + std::string(1, '\1'),
			items_detail::Head(SampleItemKind, 79) };
	});
	// The first settings end the connection.
	server.CloseOn(scripted::KindSub(SampleItemKind, 78), 1);
}

} // namespace orvel::sample
