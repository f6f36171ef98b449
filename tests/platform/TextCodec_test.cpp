// Typed UTF-8 text arrives as Big5 bytes, and back for the clipboard.
#include "platform/TextCodec.h"

#include <gtest/gtest.h>

namespace orvel::platform {
namespace {

TEST(TextCodec, Utf8ToBig5)
{
	struct Case {
		const char *name;
		std::string utf8;
		std::string big5;
	};
	const Case cases[] = {
		{ "ascii unchanged", "abc 123", "abc 123" },
		{ "two ideographs, lead byte first", "\xE4\xB8\xAD\xE6\x96\x87", "\xA4\xA4\xA4\xE5" },
		{ "mixed", "a\xE4\xB8\xAD" "b", "a\xA4\xA4" "b" },
		{ "emoji has no Big5 form and is dropped", "x\xF0\x9F\x98\x80y", "xy" },
		{ "broken utf-8 skipped", "x\xE4\xB8y", "xy" },
		{ "empty", "", "" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		EXPECT_EQ(Utf8ToBig5(c.utf8), c.big5);
	}
}

TEST(TextCodec, Big5ToUtf8RoundTripsAndMarksBrokenPairs)
{
	EXPECT_EQ(Big5ToUtf8("\xA4\xA4\xA4\xE5"), "\xE4\xB8\xAD\xE6\x96\x87");
	EXPECT_EQ(Big5ToUtf8("ok"), "ok");
	// A lead byte with nothing after it.
	std::string out = Big5ToUtf8("a\xA4");
	EXPECT_EQ(out.substr(0, 1), "a");
	EXPECT_EQ(out.substr(1), "\xEF\xBF\xBD");
}

} // namespace
} // namespace orvel::platform
