// The installed map view and main-window answers of the characters (characters subsystem).
#include "actors/ActorWorld.h"

namespace orvel {

namespace {

ActorWorld DefaultActorWorld;
ActorWorld *InstalledActorWorld = nullptr;

} // namespace

ActorWorld &ActorsWorld() { return InstalledActorWorld != nullptr ? *InstalledActorWorld : DefaultActorWorld; }

void SetActorWorld(ActorWorld *world) { InstalledActorWorld = world; }

} // namespace orvel
