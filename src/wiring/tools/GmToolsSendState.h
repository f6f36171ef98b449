// The tools' send adapters.
#pragma once

#include <cstdint>
#include <string>

namespace orvel::net {
class GmToolsSendState;
struct GmRecord;
}

namespace orvel {

net::GmToolsSendState &GmToolsSendStateInstance();
// What the kind-199 and kind-200 encoders read of the tools.
std::int32_t GmTargetId();
std::int32_t GmCurrentMailIndex();
net::GmRecord GmMailRecord(std::int32_t index);
std::string MonitorParam();

} // namespace orvel
