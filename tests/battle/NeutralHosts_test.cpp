// The neutral hosts answer whatever a test of this folder leaves uninstalled.
#include "support/NeutralActorWorld.h"
#include "support/NeutralCampHost.h"
#include "support/NeutralLightHost.h"
#include "support/NeutralMapHost.h"
#include "support/NeutralMovingHost.h"
#include "support/NeutralSceneHost.h"
#include "support/NeutralTalkUiHost.h"
#include "support/NeutralWalkingHost.h"
