// The window directory's kept look-ups: a window asked for by name every frame is found
// when it is added later and forgotten with the directory; a name no window has stops the
// test build.
#include "shell/WindowDirectory.h"

#include <gtest/gtest.h>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {
namespace {

TEST(WindowRef, FollowsTheDirectoryAsWindowsComeAndGo)
{
	Windows().Clear();
	const WindowRef ref { "Jarvo_SystemForm" };
	EXPECT_EQ(ref.Get(), nullptr);
	EXPECT_FALSE(ref.Visible());
	TJarvo_Form first(nullptr);
	Windows().Add({ "Other", "TJarvo_Form", 0, &first, nullptr, true });
	EXPECT_EQ(ref.Get(), nullptr);
	Windows().Add({ "Jarvo_SystemForm", "TJarvo_Form", 0, &first, nullptr, true });
	EXPECT_EQ(ref.Get(), &first) << "a window added after the first look-up";
	first.Visible = true;
	EXPECT_TRUE(ref.Visible());
	first.Visible = false;
	EXPECT_FALSE(ref.Visible()) << "the flag is read each time";
	Windows().Clear();
	EXPECT_EQ(ref.Get(), nullptr) << "forgotten with the directory";
	TJarvo_Form second(nullptr);
	Windows().Add({ "Jarvo_SystemForm", "TJarvo_Form", 0, &second, nullptr, true });
	EXPECT_EQ(ref.Get(), &second);
	Windows().Clear();
}

// A typo in a window's name must not read as a window that is merely not shown.
TEST(WindowDirectoryDeathTest, AskingForANameNoWindowHasStops)
{
	Windows().Clear();
	EXPECT_EQ(Windows().Find("Jarvo_SystemForm"), nullptr) << "a window of the list, not made here";
	EXPECT_EQ(Windows().Find("Ruvo_TacticsBag6"), nullptr) << "a window the tactics-bag manager makes";
	EXPECT_FALSE(Windows().Visible("Jarvo_HotKeyForm"));
	TJarvo_Form made(nullptr);
	Windows().Add({ "MadeForThisTest", "TMadeForThisTest", 0, &made, nullptr, true });
	Windows().Clear();
	EXPECT_EQ(Windows().Find("MadeForThisTest"), nullptr) << "a name once added stays known";
	EXPECT_EQ(Windows().FindClass("TMadeForThisTest"), nullptr);
#ifndef NDEBUG
	EXPECT_DEATH(Windows().Visible("Jarvo_SytemForm"), "no window has the global \"Jarvo_SytemForm\"");
	EXPECT_DEATH(Windows().Hide("Ruvo_TacticsBag7"), "no window has the global");
	EXPECT_DEATH(Windows().FindClass("TJarvo_SytemForm"), "no window has the class");
	EXPECT_DEATH((void)WindowRef("Jarvo_SytemForm").Get(), "no window has the global");
#endif
}

} // namespace
} // namespace orvel
