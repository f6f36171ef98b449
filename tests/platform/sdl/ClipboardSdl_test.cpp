// The desktop clipboard through SDL, on SDL's dummy video driver.
#include "platform/sdl/ClipboardSdl.h"

#include <gtest/gtest.h>

#include "platform/Platform.h"

namespace orvel::platform::sdl {
namespace {

TEST(SdlClipboardTest, GameTextReachesTheDesktopAsUtf8AndComesBack)
{
	const auto platform = CreatePlatform(PlatformKind::Sdl); // the clipboard needs SDL's video
	ASSERT_NE(platform, nullptr);
	InstallSdlClipboard();
	SetClipboardText("copy \xA4\xA4\xA4\xE5");
	EXPECT_EQ(SdlClipboard().GetUtf8(), "copy \xE4\xB8\xAD\xE6\x96\x87");
	EXPECT_EQ(GetClipboardText(), "copy \xA4\xA4\xA4\xE5");

	ClearClipboard();
	EXPECT_FALSE(ClipboardHasText());
	EXPECT_EQ(GetClipboardText(), "");
	SetClipboardBackend(nullptr);
}

} // namespace
} // namespace orvel::platform::sdl
