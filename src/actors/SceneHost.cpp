// The installed scene host (characters subsystem).
#include "actors/SceneHost.h"

#include "base/Installed.h"

namespace orvel {

namespace {

base::Installed<SceneHost> gSceneHost { "SceneHost" };

} // namespace

SceneHost &Scene() { return gSceneHost.Get(); }

void SetSceneHost(SceneHost *host) { gSceneHost.Set(host); }
void SetSceneHostFallback(SceneHost *host) { gSceneHost.SetFallback(host); }

} // namespace orvel
