// What the chat boxes and the separate window's panes share (main interface and chat):
// a message's row text by channel, and one step of the scrolling ticker.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace orvel {

// The row of a message on channel 1..10 by an ordinary or a game-master speaker.
std::string TalkLineFor(
    std::uint8_t channel, bool gm, std::int32_t speaker, const std::string &name, std::string_view text);

// The ticker's state: the shown characters, the queue, the text being fed in (its next
// byte at Pos), the pace, and how often the first queued text was taken.
struct ChatTicker {
	std::string &Text;
	std::deque<std::string> &Queue;
	std::string &Source;
	std::uint32_t &LastTime;
	std::uint32_t &Interval;
	std::uint32_t BaseInterval;
	std::int32_t &Pos;
	std::uint8_t &Repeats;
};

// One step at Now, feeding while at most MaxChars bytes are shown; nothing while the queue is empty.
void ChatTickerStep(const ChatTicker &t, std::uint32_t Now, std::int32_t MaxChars);

} // namespace orvel
