// The scene title picture (shared by the event manager and the developer panel): a
// full-screen strip of seven frames played once over the scene, and the event picture
// beside it, drawn once per in-game frame.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace orvel {

class TEffectLight;
class TLight;

// Starts the title strip Name (from the cache or the picture archives) at level Level;
// a name nobody knows shows nothing and stops a title still playing.
void ShowLightPic(std::string_view Name, std::uint8_t Level);
// The event picture, then the title while it plays.
void DrawLightPics();
// Clears the event picture and stops the title.
void HideLightPic();

// Where the event picture lives (made with the main window); nullptr while it is not made.
void SetEventPictureSource(std::function<TEffectLight *()> source);
// The title light, once the first title was shown.
const TLight *SceneTitleLight();
// Forgets the title light (the return to login keeps it; the teardown and tests do not).
void FreeSceneTitle();

} // namespace orvel
