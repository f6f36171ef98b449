// The host of the server games.
#include "minigames/ServerGameHost.h"

#include "minigames/SportHost.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {

namespace {

ServerGameHost *gServerGameHost = nullptr;

} // namespace

void SetServerGameHost(ServerGameHost *host) { gServerGameHost = host; }

ServerGameHost *ServerGameHostOf() { return gServerGameHost; }

void ShowSecondNotice(std::string_view text, std::int32_t ms)
{
	if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MidNotice)
		box->ShowText(text, ms, false, false);
	else if (SportHost *host = SportHostOf())
		host->Notice(text, ms);
}

} // namespace orvel
