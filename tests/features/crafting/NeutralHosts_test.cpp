// The neutral host answers whatever a test of this folder leaves uninstalled.
#include "support/NeutralTalkUiHost.h"
#include "support/NeutralUiHooks.h"
