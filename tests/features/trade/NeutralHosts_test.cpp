// The neutral hosts answer whatever a test of this folder leaves uninstalled.
#include "support/NeutralEventHost.h"
#include "support/NeutralMovieHost.h"
#include "support/NeutralUiHooks.h"
