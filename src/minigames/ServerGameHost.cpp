// The host of the server games.
#include "minigames/ServerGameHost.h"

#include "base/Installed.h"
#include "minigames/SportHost.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {

namespace {

// Keeps the one installed ServerGameHost for the games to fetch, and sends mid-screen notices to
// the MidNotice box or, while that pointer is null, to the minigame host's own notice.
base::Installed<ServerGameHost> gServerGameHost { "ServerGameHost" };

} // namespace

void SetServerGameHost(ServerGameHost *host) { gServerGameHost.Set(host); }

ServerGameHost *ServerGameHostOf() { return &gServerGameHost.Get(); }

void ShowSecondNotice(std::string_view text, std::int32_t ms)
{
	if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MidNotice)
		box->ShowText(text, ms, false, false);
	else
		SportHostOf()->Notice(text, ms);
}

} // namespace orvel
