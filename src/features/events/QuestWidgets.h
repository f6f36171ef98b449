// Small pieces the event calendar and the quest windows share: a picture button with its
// release action, the screen's size for centring, and the refusals every trip runs first.
#pragma once

#include <cstdint>
#include <functional>

namespace orvel {

class TJarvo_FixedButton;
class TJarvo_GrBasic;

TJarvo_FixedButton *QuestButton(TJarvo_GrBasic *owner, const char *pic, std::int32_t x, std::int32_t y, std::int32_t w,
    std::int32_t h, std::function<void()> onUp);
std::int32_t QuestScreenWidth();
std::int32_t QuestScreenHeight();
// The restore flag, the teleport gate and a team member's "Cant do in team": true (after
// the notice) when the trip may not go on, also without a host.
bool QuestTripRefused();

} // namespace orvel
