// The one rule for an interface used before anything was installed.
#include "base/Installed.h"

#include <cstdlib>
#include <stdexcept>

#include "base/Log.h"

namespace orvel::base {

void ReportNothingInstalled(const char *name, bool &reported)
{
	const std::string text = std::string("nothing installed: ") + name;
	if (!reported) {
		reported = true;
		LogError(text);
	}
#ifndef NDEBUG
	std::abort();
#else
	throw std::logic_error(text);
#endif
}

} // namespace orvel::base
