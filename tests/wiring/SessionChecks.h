// What the session tests of the running client read back: a body the scripted server got
// and a notice the notice box holds (and the box emptied between cases).
#pragma once

#include <string>
#include <string_view>

#include "platform/Headless.h"
#include "scripted_server/ScriptedServer.h"
#include "shell/ShellTestSupport.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel::test {

// Runs frames until the server has got exactly these bytes as one body.
inline bool ServerReceived(
    platform::HeadlessPlatform &headless, scripted::ScriptedServer &server, const std::string &bytes)
{
	return PumpUntil([&headless] { headless.RunFrames(1); },
	    [&] {
		    return server.WaitForBody([&](std::string_view b) { return b == bytes; }, scripted::Millis(1)).has_value();
	    });
}

// The notice box holds the text among its queued notices.
inline bool NoticeQueued(std::string_view text)
{
	const auto *box = dynamic_cast<const TZello_TalkMsgFormPlus_1 *>(TalkBoxes().Notice);
	if (box == nullptr) return false;
	for (std::uint8_t i = 1; i <= box->QueueCount; ++i)
		if (box->Queue[i].Text == text) return true;
	return false;
}

inline void ClearQueuedNotices()
{
	if (auto *box = dynamic_cast<TZello_TalkMsgFormPlus_1 *>(TalkBoxes().Notice)) box->QueueCount = 0;
}

} // namespace orvel::test
