// Text constants shared through the data tables (data tables subsystem). Game texts are
// Big5 bytes, as the fonts draw them.
#pragma once

#include <string_view>

namespace orvel {

// "該玩家目前不在線上" (that player is not online now), in Big5.
inline constexpr std::string_view OfflinePlayerText
    = "\xB8\xD3\xAA\xB1\xAE\x61\xA5\xD8\xAB\x65\xA4\xA3\xA6\x62\xBD\x75\xA4\x57";

} // namespace orvel
