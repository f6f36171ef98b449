// The neutral hosts answer whatever a test of this folder leaves uninstalled.
#include "support/NeutralUiHooks.h"
