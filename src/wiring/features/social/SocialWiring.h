// The friend list's, mail windows' and ranking windows' glue (friends, mail, rankings and
// social): the hosts, the saved mail box they file into and the window classes.
#pragma once

namespace orvel {

class SocialHost;
class RankingHost;
class SavedMailBox;

SocialHost &ShellSocialHostInstance();
// The spare character the figures are drawn with goes with the windows.
void ReleaseSocialFigure();
RankingHost &ShellRankingHostInstance();
SavedMailBox &SocialMailBox();
void RegisterSocialClasses();
void ForgetSocialWindows();

} // namespace orvel
