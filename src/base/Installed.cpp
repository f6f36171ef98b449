// The one rule for an interface used before anything was installed.
#include "base/Installed.h"

#include <cstdlib>
#include <stdexcept>

#include "base/Log.h"

namespace orvel::base {

namespace {
bool gThrow = false;
}

void ThrowWhenNothingInstalled(bool on) { gThrow = on; }

void ReportNothingInstalled(const char *name, bool &reported)
{
	const std::string text = std::string("nothing installed: ") + name;
	if (!reported) {
		reported = true;
		LogError(text);
	}
#ifndef NDEBUG
	if (!gThrow) std::abort();
#endif
	throw std::logic_error(text);
}

} // namespace orvel::base
