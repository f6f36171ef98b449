// The skills and careers subsystem's start-up registrations (skills and careers): its
// window classes and the server's messages it handles (5/11 the player's skill memory,
// 10/4 the rename's answer, 79/2 and 79/3 the job change's answers, and after kinds 14
// and 39 the unread-notice check).
#pragma once

#include <cstdint>
#include <string>

namespace orvel::net {
class ReceiveRegistry;
}

namespace orvel {

void RegisterSkillsWindowClasses();
void RegisterSkillsRoutes(net::ReceiveRegistry &registry);
// Stops the chat input bar's notice blink once nothing unread is left: on the separate
// chat window's bar while that window is shown, else on the main bar.
void UpdateUnreadBlink();
// The state dump's lines of the skill window: the skill waiting for its target, and while
// the window shows its owner, tab and list page ("skill-window owner 0 tab 1 page 1/1"),
// then a line per list row with the row's skill, grade and text.
void DescribeSkillWindows(std::string &out);

} // namespace orvel
