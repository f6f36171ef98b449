// The received messages the characters handle (characters subsystem), registered once at
// start-up by the shell.
#pragma once

namespace orvel::net {
class ReceiveRegistry;
}

namespace orvel {

inline constexpr const char *HalfPriceGamesOnText = "Mini-games are at half price for now.";
inline constexpr const char *HalfPriceGamesOffText = "The half-price mini-games have ended.";

// 1/32 the riding-pet placement file again, 6/2 the local player stops, 88/73 the
// half-price mini-games flag, the scene-ready hook of kind 5, and the scene's routes.
void RegisterActorRoutes(net::ReceiveRegistry &registry);

} // namespace orvel
