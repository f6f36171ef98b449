// The travel host's "user\Map\" folder: cache files written and read back under it, and
// names that would leave it refused.
#include "wiring/features/travel/TravelHost.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Files.h"
#include "support/TempDir.h"

namespace orvel {
namespace {

TEST(TravelHostFiles, CacheFilesStayInTheMapFolder)
{
	test::TempDir dir;
	test::ScopedGameFolder folder(dir.Path());
	TravelHost &host = TravelWiringHost();
	ASSERT_TRUE(host.WriteUserMapFile("32047.MapData", "abc"));
	std::string bytes;
	ASSERT_TRUE(host.ReadUserMapFile("32047.MapData", bytes));
	EXPECT_EQ(bytes, "abc");
	EXPECT_EQ(platform::TryReadGameFile("user\\Map\\32047.MapData").value_or(""), "abc");
	for (const char *name : { "..\\x.MapData", "../x.MapData", "a\\b.MapData", "", "x y.MapData", "..MapData" }) {
		EXPECT_FALSE(host.WriteUserMapFile(name, "abc")) << name;
		EXPECT_FALSE(host.ReadUserMapFile(name, bytes)) << name;
	}
	EXPECT_FALSE(platform::TryReadGameFile("user\\x.MapData").has_value());
}

} // namespace
} // namespace orvel
