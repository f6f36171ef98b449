// Clipboard text: Big5 for the game, UTF-8 for the desktop.
#include "platform/Clipboard.h"

#include <gtest/gtest.h>

#include "platform/TextCodec.h"

namespace orvel::platform {
namespace {

// Stands for the desktop clipboard and shows what it was given.
class DesktopClipboard final : public ClipboardBackend {
public:
	DesktopClipboard() { SetClipboardBackend(this); }
	~DesktopClipboard() override { SetClipboardBackend(nullptr); }
	std::optional<std::string> GetUtf8() override { return text; }
	void SetUtf8(std::string_view t) override { text = std::string(t); }
	std::optional<std::string> text;
};

TEST(ClipboardTest, GameTextIsBig5AndDesktopTextUtf8)
{
	DesktopClipboard desktop;
	SetClipboardText("chat \xA4\xA4\xA4\xE5");
	EXPECT_EQ(desktop.text, "chat \xE4\xB8\xAD\xE6\x96\x87");
	EXPECT_TRUE(ClipboardHasText());

	desktop.text = "\xE4\xB8\xAD x \xF0\x9F\x98\x80";
	EXPECT_EQ(GetClipboardText(), "\xA4\xA4 x ") << "a character Big5 lacks is dropped";

	desktop.text.reset();
	EXPECT_EQ(GetClipboardText(), "");
	EXPECT_FALSE(ClipboardHasText());
}

// A simplified-Chinese desktop pastes GB2312, as it types: the editors turn each pair into
// Big5, so a simplified ideograph Big5 lacks is not dropped.
TEST(ClipboardTest, ASimplifiedChineseDesktopPastesGb)
{
	DesktopClipboard desktop;
	SetDesktopTypesGb(true);
	desktop.text = "\xE4\xB8\xAD\xE5\x9B\xBD x";
	EXPECT_EQ(GetClipboardText(), "\xD6\xD0\xB9\xFA x");
	SetDesktopTypesGb(false);
	EXPECT_EQ(GetClipboardText(), "\xA4\xA4 x");
}

TEST(ClipboardTest, BuiltInClipboardKeepsTextUntilCleared)
{
	SetClipboardText("abc\xA4\xA4");
	EXPECT_EQ(GetClipboardText(), "abc\xA4\xA4");
	ClearClipboard();
	EXPECT_FALSE(ClipboardHasText());
	EXPECT_EQ(GetClipboardText(), "");
}

} // namespace
} // namespace orvel::platform
