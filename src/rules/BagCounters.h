// Bag item counters (player state and game rules): the running values the server keeps
// in the local player's bag items: the wear of the vehicle being driven, the amount left
// in an HP or SP bottle and the charges of a few special items (kind 15).
#pragma once

namespace orvel {

namespace net {
class BodyReader;
}

// 15/14: the driven vehicle's wear (held at its wear limit) and counter.
void RevVehicleWear(net::BodyReader &body);
// 15/29: a bottle's amount left.
void RevBottleAmount(net::BodyReader &body);
// 15/30, 15/31, 15/35: the charges of an item of the 34206 group, of item 34232 and of a
// 34408 variant; an amount outside 0..65535 changes nothing.
void RevItemAmount34206(net::BodyReader &body);
void RevItemAmount34232(net::BodyReader &body);
void RevItemAmount34408(net::BodyReader &body);

} // namespace orvel
