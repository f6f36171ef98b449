// The guild emblem cache's folder in the running client: named by the login's server
// number, a tenth of it while the client plays in cross-server mode (switched by 103/1).
#include <string>

#include "WorldTestSupport.h"
#include "features/guild/Hobra_Organ.h"
#include "login/LoginState.h"
#include "wiring/features/guild/GuildAnswers.h"

namespace orvel {
namespace {

class EmblemCacheFolderTest : public test::WorldWindowTest {};

TEST_F(EmblemCacheFolderTest, TheCrossServerFlagTakesATenthOfTheServerNumber)
{
	CreateBare();
	const std::uint16_t savedServer = CurrentServerNumber;
	const struct {
		std::uint16_t server;
		std::uint8_t crossServer;
		const char *file;
	} cases[] = {
		{ 42, 0, "user\\Server42\\AllOrgEnsign.dat" },
		{ 42, 1, "user\\Server4\\AllOrgEnsign.dat" },
		{ 7, 1, "user\\Server0\\AllOrgEnsign.dat" },
	};
	for (const auto &c : cases) {
		CurrentServerNumber = c.server;
		login::SystemForm().InterserverFlag = c.crossServer;
		EXPECT_EQ(WiredGuildManager().EmblemCacheName(), c.file) << c.server << " " << int(c.crossServer);
	}
	login::SystemForm().InterserverFlag = 0;
	CurrentServerNumber = savedServer;
}

} // namespace
} // namespace orvel
