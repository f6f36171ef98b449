// Program entry: picks the platform back end and hands over to the client.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/Headless.h"
#include "platform/Platform.h"
#include "platform/PlatformRun.h"

int main(int argc, char **argv)
{
	using namespace orvel::platform;
	const ClientOptions options = ParseClientOptions(argc, argv, std::getenv("ORVEL_HEADLESS_FRAMES"));
	if (!options.error.empty()) {
		std::fprintf(stderr, "orvel: %s\n", options.error.c_str());
		return 2;
	}
#if defined(ORVEL_HAVE_SDL)
	std::unique_ptr<Platform> platform = CreatePlatform(options.kind);
#else
	std::unique_ptr<Platform> platform = CreateHeadlessPlatform();
#endif
	if (!platform)
		return 1;
	return RunPlaceholderClient(*platform, options);
}
