// The channel between the program's instances of one user.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/InstanceChannel.h"
#include "support/TempDir.h"

namespace orvel::platform {
namespace {

TEST(InstanceChannel, CloseReachesTheOtherInstancesOnly)
{
	test::TempDir dir;
	const auto folder = dir.Path() / "instances";
	InstanceChannel a, b, c;
	ASSERT_TRUE(a.Open(folder));
	ASSERT_TRUE(b.Open(folder));
	ASSERT_TRUE(c.Open(folder));
	EXPECT_EQ(a.BroadcastClose(), 2);
	EXPECT_FALSE(a.TakeClose());
	EXPECT_TRUE(b.TakeClose());
	EXPECT_TRUE(c.TakeClose());
	EXPECT_FALSE(b.TakeClose()); // taken once
}

TEST(InstanceChannel, RefusesAFolderOthersMayEnter)
{
	test::TempDir dir;
	const auto folder = dir.Path() / "open";
	ASSERT_EQ(::mkdir(folder.c_str(), 0777), 0);
	ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
	InstanceChannel channel;
	EXPECT_FALSE(channel.Open(folder));
	EXPECT_EQ(channel.BroadcastClose(), 0);
}

} // namespace
} // namespace orvel::platform
