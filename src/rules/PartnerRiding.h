// Partner looks and riding (player state and game rules): the items partners put on and
// take off as the server tells every client in the area, and players mounting and leaving
// a partner or their robot, with the ride character drawn under a rider and the copies a
// running battle's fighters hold. Nothing is sent.
#pragma once

namespace orvel {

namespace net {
class BodyReader;
}

// 23/69, 23/70: a partner's look item on and off (another player's partner, or for 23/70
// also the local player's active one).
void RevPartnerLookItem(net::BodyReader &body);
void RevPartnerLookOff(net::BodyReader &body);
// 23/215, 23/216: a partner's equipment item on and off.
void RevPartnerEquipItem(net::BodyReader &body);
void RevPartnerEquipOff(net::BodyReader &body);
// 23/116: the riders on the map, in 11-byte records; a rider not on the map ends the list.
void RevRiderList(net::BodyReader &body);
// 15/16, 15/17, 15/25: a player mounts a partner, leaves it, mounts its robot.
void RevRidePartner(net::BodyReader &body);
void RevRideEnd(net::BodyReader &body);
void RevRideRobot(net::BodyReader &body);
// 15/26 to 15/28: another rider's ride character's look items, all, one, one emptied.
void RevRideLookItems(net::BodyReader &body);
void RevRideLookItem(net::BodyReader &body);
void RevRideLookOff(net::BodyReader &body);

} // namespace orvel
