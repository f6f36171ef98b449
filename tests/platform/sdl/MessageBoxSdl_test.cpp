// SDL message boxes: line breaks for the desktop, and the fallback without a display.
#include "platform/sdl/MessageBoxSdl.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "base/Log.h"

namespace orvel::platform::sdl {
namespace {

TEST(SdlMessageBoxTest, CarriageReturnsBecomeLineFeeds)
{
	// A "\r\n" pair is one break, while "\n\r" is two: the third case keeps its "\n" and turns
	// both lone "\r" into "\n".
	const std::pair<const char *, const char *> cases[] = {
		{ "Suspicious app detected KAVO\rPlease restart after check",
		    "Suspicious app detected KAVO\nPlease restart after check" },
		{ "a\r\nb", "a\nb" },
		{ "a\n\rb\r", "a\n\nb\n" },
		{ "plain", "plain" },
	};
	for (auto [in, out] : cases)
		EXPECT_EQ(DesktopLineBreaks(in), out) << in;
}

TEST(SdlMessageBoxTest, WithoutADisplayBoxesAreLoggedAndQuestionsAnswerNo)
{
	// Either variable skips the test, even when set to an empty string.
	if (std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr)
		GTEST_SKIP() << "a real display would show the box and wait for a person";
	std::vector<std::string> lines;
	base::LogSink old = base::SetLogSink([&](base::LogLevel, std::string_view text) { lines.emplace_back(text); });
	SdlMessageBox boxes;
	boxes.Show(MessageKind::Error, "Orvel", "Pendro error: e5");
	const bool yes = boxes.AskYesNo("GM", "Really?");
	// The sink holds a reference to the local lines, so the old one goes back before the
	// assertions, where ASSERT_EQ may leave the test early.
	base::SetLogSink(old);
	EXPECT_FALSE(yes);
	// Stops here on a wrong count, before lines[0] and lines[1] are read.
	ASSERT_EQ(lines.size(), 2u);
	EXPECT_NE(lines[0].find("Pendro error: e5"), std::string::npos);
	EXPECT_NE(lines[1].find("Really?"), std::string::npos);
}

} // namespace
} // namespace orvel::platform::sdl
