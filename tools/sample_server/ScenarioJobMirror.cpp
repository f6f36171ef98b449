// "job-mirror": a Berserk (job 7, his second career) with the job mirror in bag cell 1 and
// his job suit in cell 2.
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleTables.h"

namespace orvel::sample {

void InstallJobMirrorScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	SamplePlayerRecord self = SampleOwnCharacter();
	self.job = 7;
	InstallSignIn(
	    server, false,
	    [] {
		    return std::vector<std::string> { SampleBagBody({ { 1, SampleJobMirror, 1 }, { 2, SampleBerserkSuit, 1 } }) };
	    },
	    PlayerRecordBody(SampleOwnRecordKind, self));
}

} // namespace orvel::sample
