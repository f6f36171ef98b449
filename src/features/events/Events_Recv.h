// The messages of events, quests and story scenes handled here: 34/1 (the points notice),
// 34/2 (the fee state), kind 101's end of the scene title, the event calendar's 88/18,
// 88/19 and 88/26, the battle description's 88/31, the story review's 86/19 and the news
// window's 88/25 and 88/28.
#pragma once

namespace orvel::net {
class ReceiveRegistry;
}

namespace orvel {

void RegisterEventsRoutes(net::ReceiveRegistry &registry);

} // namespace orvel
