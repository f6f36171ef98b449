// The local player's walk requests, state messages, stalls and the camps on the map in
// the running client (client shell): the walking and camp hosts, the camp manager's
// factory, and the send answers of the house and tool families the camps and casts use.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace orvel {

namespace net {
class TFConnect;
}

class TForm1;

// The facts of the state dump: the local player's stall and the camps on the map.
void DescribeWalking(const std::function<void(std::string_view name, std::int64_t value)> &fact);

// nullptr uninstalls the hosts.
void InstallWalkingShell(TForm1 *form);
void InstallWalkingSendStates(net::TFConnect &connect);

} // namespace orvel
