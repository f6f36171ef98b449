// The installed auto-play host.
#include "features/autoplay/AutoPlayHost.h"

#include "base/Installed.h"

namespace orvel {

namespace {
// Keeps the one host slot that both setters fill and AutoHost() reads, so a setter must run before
// auto-play first calls AutoHost().
base::Installed<AutoPlayHost> gAutoPlayHost { "AutoPlayHost" };
} // namespace

void SetAutoPlayHost(AutoPlayHost *host) { gAutoPlayHost.Set(host); }
void SetAutoPlayHostFallback(AutoPlayHost *host) { gAutoPlayHost.SetFallback(host); }
AutoPlayHost &AutoHost() { return gAutoPlayHost.Get(); }

} // namespace orvel
