// The friend list's, mail windows' and ranking windows' glue (friends, mail, rankings and
// social): the hosts, the saved mail box they file into and the window classes.
#pragma once

namespace orvel {

struct StartupWiring;
class FriendHost;
class RankingHost;
class SavedMailBox;

FriendHost &ShellFriendHostInstance();
// The spare character the figures are drawn with goes with the windows.
void ReleaseFriendFigures();
RankingHost &ShellRankingHostInstance();
SavedMailBox &SavedMailBoxWindow();
void RegisterFriendMailClasses();
void ForgetFriendMailWindows();
// The hosts, routes and window classes of the friend list, the mail and ranking windows.
void InstallFriendMail(StartupWiring &wiring);

} // namespace orvel
