// The sample folder's record of files a later write replaced unread: the maker refuses a
// folder where one step's picture silently stood in for another's (road.samples runs the
// whole maker under that rule).
#include "SampleGame.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace orvel::sample {
namespace {

TEST(SampleFolder, ReportsAFileWrittenAgainWithOtherContents)
{
	struct Case {
		const char *what;
		const char *second; // the second write's name; its contents differ unless `same`
		bool same;
		bool readBetween;
		bool reported;
	};
	const Case cases[] = {
		{ "other contents", "menu\\Num.bmp", false, false, true },
		{ "the name in another case and with other separators", "MENU/num.BMP", false, false, true },
		{ "the same contents again", "menu\\Num.bmp", true, false, false },
		{ "read back and drawn on first", "menu\\Num.bmp", false, true, false },
		{ "another name", "menu\\Num2.bmp", false, false, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		const test::TempDir dir;
		SampleFolder folder(dir.Path());
		folder.BeginStep("digits");
		ASSERT_TRUE(folder.Write("menu\\Num.bmp", "strip"));
		if (c.readBetween) EXPECT_EQ(folder.Read("menu\\Num.bmp"), "strip");
		folder.BeginStep("guild");
		ASSERT_TRUE(folder.Write(c.second, c.same ? "strip" : "block"));
		if (c.reported) {
			ASSERT_EQ(folder.Overwritten().size(), 1u);
			EXPECT_EQ(folder.Overwritten().front(), std::string(c.second) + " (digits, then guild)");
		} else {
			EXPECT_TRUE(folder.Overwritten().empty());
		}
	}
}

} // namespace
} // namespace orvel::sample
