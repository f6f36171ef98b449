// The window directory's kept look-ups: a window asked for by name every frame is found
// when it is added later and forgotten with the directory.
#include "shell/WindowDirectory.h"

#include <gtest/gtest.h>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {
namespace {

TEST(WindowRef, FollowsTheDirectoryAsWindowsComeAndGo)
{
	Windows().Clear();
	const WindowRef ref { "KeptRefWindow" };
	EXPECT_EQ(ref.Get(), nullptr);
	EXPECT_FALSE(ref.Visible());
	TJarvo_Form first(nullptr);
	Windows().Add({ "Other", "TJarvo_Form", 0, &first, nullptr, true });
	EXPECT_EQ(ref.Get(), nullptr);
	Windows().Add({ "KeptRefWindow", "TJarvo_Form", 0, &first, nullptr, true });
	EXPECT_EQ(ref.Get(), &first) << "a window added after the first look-up";
	first.Visible = true;
	EXPECT_TRUE(ref.Visible());
	first.Visible = false;
	EXPECT_FALSE(ref.Visible()) << "the flag is read each time";
	Windows().Clear();
	EXPECT_EQ(ref.Get(), nullptr) << "forgotten with the directory";
	TJarvo_Form second(nullptr);
	Windows().Add({ "KeptRefWindow", "TJarvo_Form", 0, &second, nullptr, true });
	EXPECT_EQ(ref.Get(), &second);
	Windows().Clear();
}

} // namespace
} // namespace orvel
