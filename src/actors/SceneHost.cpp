// The installed scene host (characters subsystem).
#include "actors/SceneHost.h"

namespace orvel {

namespace {

SceneHost gDefaultSceneHost;
SceneHost *gSceneHost = nullptr;

} // namespace

SceneHost &Scene() { return gSceneHost != nullptr ? *gSceneHost : gDefaultSceneHost; }

void SetSceneHost(SceneHost *host) { gSceneHost = host; }

} // namespace orvel
