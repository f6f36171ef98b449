// The routes of the game-master and monitor tools' received messages.
#include "tools/Tools_Recv.h"

#include "base/Installed.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "tools/Brelo_Question.h"
#include "tools/Hobra_GmForm.h"
#include "tools/Hobra_GmManage.h"
#include "tools/Morla_Monitor.h"
#include "tools/ToolsHost.h"

namespace orvel {

namespace {

// Holds the installed tools host and connects received message codes to the windows that handle
// them. RegisterToolsReceive fills the registry from the route table and adds some handlers of its
// own. When a message arrives, its handler reads the global pointer of the window concerned and
// drops the message if that is null, so windows may come and go after registration.
base::Installed<ToolsHost> gToolsHost { "ToolsHost" };

using GmHandler = void (TGmManage::*)(net::BodyReader &);

// A message's kind and sub-code with the TGmManage method that takes its body. The shared
// signature lets one lambda serve the whole table.
struct GmRoute {
	std::uint8_t kind, sub;
	GmHandler handler;
};

// Kind 16 sub-codes that belong to other windows, such as 1, 2, 31 and 32, are not listed here but
// registered one by one below.
constexpr GmRoute kGmRoutes[] = {
	{ 16, 3, &TGmManage::NoticeChatBan },
	{ 16, 4, &TGmManage::ShowPlayerPosition },
	{ 16, 6, &TGmManage::ShowNameQuery },
	{ 16, 9, &TGmManage::ShowCommandResult },
	{ 16, 10, &TGmManage::ShowJailList },
	{ 16, 11, &TGmManage::ShowCharacterLocks },
	{ 16, 12, &TGmManage::ShowChatBanList },
	{ 16, 14, &TGmManage::ShowPlayerMatches },
	{ 16, 15, &TGmManage::ShowPlayerMatchesOrAlert },
	{ 16, 18, &TGmManage::ShowSystemChatLine },
	{ 16, 21, &TGmManage::ShowLockedAccounts },
	{ 16, 22, &TGmManage::ShowPlayerServerLine },
	{ 16, 23, &TGmManage::ShowPunishmentResult },
	{ 16, 24, &TGmManage::ShowPlayerIp },
	{ 16, 25, &TGmManage::ShowGuildRenameResult },
	{ 16, 26, &TGmManage::ShowIpChatBanList },
	{ 16, 27, &TGmManage::ShowSameIpCheck },
	{ 16, 28, &TGmManage::ShowGameId },
	{ 16, 29, &TGmManage::ShowLockedIps },
	{ 199, 1, &TGmManage::SendMailsTo },
	{ 199, 2, &TGmManage::ShowGmChannelChat },
	{ 199, 3, &TGmManage::AddPlayerLetter },
	{ 199, 4, &TGmManage::ShowGmWhisper },
	{ 199, 6, &TGmManage::ShowGmWorldChat },
	{ 199, 7, &TGmManage::ReleaseMail },
	{ 199, 10, &TGmManage::ShowOnlineList },
	{ 199, 11, &TGmManage::AddOnlinePlayer },
	{ 199, 12, &TGmManage::AddChannelLine },
	{ 199, 13, &TGmManage::RemoveOnlinePlayer },
	{ 199, 14, &TGmManage::AddAnnouncementLine },
};

} // namespace

ToolsHost *Tools() { return &gToolsHost.Get(); }

void SetToolsHost(ToolsHost *host) { gToolsHost.Set(host); }

void RegisterToolsReceive(net::ReceiveRegistry &registry)
{
	for (const GmRoute &route : kGmRoutes)
		registry.Register(route.kind, route.sub, [handler = route.handler](net::BodyReader &body) {
			// The method pointer was captured at registration, but GmManage is read at each
			// message, so a manager created later still receives them.
			if (GmManage != nullptr) (GmManage->*handler)(body);
		});
	// Accepted without effect.
	for (const std::uint8_t sub : { 5, 16, 17, 19 })
		registry.Register(16, sub, [](net::BodyReader &) { });
	registry.Register(16, 1, [](net::BodyReader &body) {
		if (QuestionWindow != nullptr) QuestionWindow->ReceiveQuestion(body);
	});
	registry.Register(16, 2, [](net::BodyReader &body) {
		if (QuestionWindow != nullptr) QuestionWindow->ReceiveVerdict(body);
	});
	registry.Register(16, 31, [](net::BodyReader &body) {
		if (GmForm != nullptr) GmForm->AddRecordLines(body);
	});
	registry.Register(16, 32, [](net::BodyReader &body) {
		if (GmForm != nullptr) GmForm->AddTextLine(body);
	});
	// Taken as a whole kind: the sub-code is not looked at here but left to HandleReply.
	registry.RegisterKind(200, [](net::BodyReader &body) {
		if (MonitorManager != nullptr) MonitorManager->HandleReply(body);
	});
	// Kind 4 has no sub-code: the player's id is its first field.
	registry.AddHook(4, net::HookStage::After, [](net::BodyReader &body) {
		// I32 gives 0 for a body cut short, so the refresh can be called with id 0.
		if (MonitorManager != nullptr) MonitorManager->RefreshTargetCaption(body.I32(1));
	});
}

} // namespace orvel
