// Installs the glue of the social windows, the friend list, the mail windows and the ranking
// windows at the main window's start-up steps.
#include "wiring/features/social/Install.h"

#include "features/social/EmotionForm.h"
#include "features/social/Jarvo_EmotiomForm.h"
#include "features/social/SocialHost.h"
#include "login/LoginRoad.h"
#include "net/Kestu_Connect_Recv.h"
#include "shell/StartupWiring.h"
#include "shell/WorldLinks.h"
#include "wiring/features/social/FriendMailWiring.h"
#include "wiring/features/social/SocialWiring.h"

namespace orvel::wiring::social {

namespace {

// The window resets' turn of the social window: its guild page rebuilt and the battle
// tab's refresh flagged; the friend list the entry opened is what its next opening shows.
void ShowSocialGuildPage()
{
	if (Jarvo_EmotiomForm != nullptr) Jarvo_EmotiomForm->EnterWorldGuildPage();
}

} // namespace

void Install(StartupWiring &wiring)
{
	wiring.attach.push_back([](TForm1 &, ManagerSet &) {
		World().Set(WorldStep::RefreshSocialGuildPage, ShowSocialGuildPage);
		SetSocialHost(&ShellSocialHostInstance());
		SetSocialFriendSource(&ShellSocialFriendsInstance());
		SetPetEmotionSource(&ShellPetEmotionSourceInstance());
		SetMarriageHosts(true);
		// 10/1 and 10/2 carry the profile the social window confirmed.
		login::SetProfileSendSource({ [] {
			                             return Jarvo_EmotiomForm != nullptr ? Jarvo_EmotiomForm->OwnProfile.Text
			                                                                 : std::string();
		                             },
		    [] {
			    net::ProfileRequest r;
			    if (Jarvo_EmotiomForm == nullptr) return r;
			    const auto &p = Jarvo_EmotiomForm->OwnProfile;
			    r.flag1 = p.Heart;
			    r.flag2 = p.Choice;
			    r.values = { p.YearByte, p.Month, p.Day };
			    return r;
		    } });
	});
	wiring.detach.push_back([](TForm1 &) {
		World().Set(WorldStep::RefreshSocialGuildPage, nullptr);
		SetSocialHost(nullptr);
		SetSocialFriendSource(nullptr);
		SetPetEmotionSource(nullptr);
		SetMarriageHosts(false);
		login::SetProfileSendSource({});
		ForgetSocialWindows();
		ForgetMarriageWindows();
	});
	wiring.routes.push_back([](net::ReceiveDispatcher &receiver) {
		RegisterSocialReceive(receiver.Registry());
		RegisterMarriageReceiveRoutes(receiver.Registry());
	});
	wiring.windowClasses.push_back(RegisterSocialClasses);
	wiring.windowClasses.push_back(RegisterMarriageClasses);
	InstallFriendMail(wiring);
}

} // namespace orvel::wiring::social
