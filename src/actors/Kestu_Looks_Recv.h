// Registration of the characters' look, action, bag and money handlers (characters on
// the map), one function per group, called once at start-up.
#pragma once

#include <cstdint>

namespace orvel {

namespace net {
class ReceiveDispatcher;
class SendSink;
} // namespace net

// 32/1, 32/2 and 11/6.
void RegisterActionHandlers(net::ReceiveDispatcher &dispatcher);
// Worn items and looks: 5/0 to 5/2, 5/29 to 5/32, 23/24, 23/53, 23/103 and 23/207, with
// the pets' colours.
void RegisterWornItemHandlers(net::ReceiveDispatcher &dispatcher);
// The pets' colours: 23/170 and 23/171 (registered with the worn items).
void RegisterPetLookHandlers(net::ReceiveDispatcher &dispatcher);
// 5/3, 5/10, 5/18, 5/23 and 19/2.
void RegisterPlayerMessageHandlers(net::ReceiveDispatcher &dispatcher);
// The level of an experience, from the stat formulas once they are linked; until then the
// level byte of 5/3 stands.
void SetLevelOfExp(std::uint8_t (*levelOf)(std::uint32_t exp, std::uint8_t secondCareer));
// The marks of kind 24 and the gold of kinds 26 and 29.
void RegisterPlayerStateHandlers(net::ReceiveDispatcher &dispatcher);

// Where bodies the characters build whole are queued (the main window's send queue);
// nullptr until the shell sets it.
net::SendSink *LooksSendQueue();
void SetLooksSendQueue(net::SendSink *queue);

// Whether a money window (the money account or the exchange window) is shown; the money
// notices wait while one is. The windows' owner sets it; none shown until then.
void SetMoneyWindowShown(bool (*shown)());

} // namespace orvel
