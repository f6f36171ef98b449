// The host of the server games.
#include "minigames/ServerGameHost.h"

#include "minigames/SportHost.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "ui/Jarvo_UI_TextBytes.h"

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

std::string CutBig5Text(std::string_view text, std::size_t n)
{
	if (text.size() <= n) return std::string(text);
	std::size_t keep = n;
	while (keep > 0 && !uitext::CharEndsAtOrStart(text, static_cast<std::int32_t>(keep)))
		--keep;
	return std::string(text.substr(0, keep));
}

} // namespace orvel
