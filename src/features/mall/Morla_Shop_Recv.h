// The received messages of the item mall: kind 75 by sub-code, and the mall's step of the
// points balance 35/4.
#pragma once

namespace orvel {

namespace net {
class BodyReader;
class ReceiveRegistry;
} // namespace net

void RegisterMallReceive(net::ReceiveRegistry &registry);
// The mall's step of 35/4: the new balance (the two values at offsets 2 and 6) into the
// manager, and a points purchase waiting for it paid.
void PayWithPointsStep(net::BodyReader &body);

} // namespace orvel
