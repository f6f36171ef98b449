// The glue of the team manager, the partner messages, the inn's messages, the partner
// menus and the team window (wiring).
#pragma once

namespace orvel {

class TeamHost;
struct StartupWiring;

namespace net {
class SocialSendState;
}

TeamHost &ShellTeamHostInstance();
net::SocialSendState &ShellSocialSendState();
void RegisterTeamClasses();
void ForgetTeamWindows();

namespace wiring::party {
// The team's managers, routes, send state, host and window classes.
void InstallTeam(StartupWiring &wiring);
}

} // namespace orvel
