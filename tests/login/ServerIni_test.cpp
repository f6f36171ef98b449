// Reading "SERVER.INI": group order, colour tags, the interserver group, the names the
// program-wide tables get, and the lines that are skipped or end the reading.
#include "login/ServerIni.h"

#include <gtest/gtest.h>

#include "support/FixtureSettings.h"

namespace orvel::login {
namespace {

std::vector<std::string> GroupNames(const ServerIni &ini)
{
	std::vector<std::string> names;
	for (const ServerGroup &group : ini.groups)
		names.push_back(group.name);
	return names;
}

// The file has group 2 first, yet it lists second. The name table holds group names at their group
// number and servers at code * 100 + position from 1: "Two" is the second server of code 3, so
// 302.
TEST(ServerIniTest, GroupsListInAscendingNumberWithTheirServers)
{
	const std::vector<test::ServerIniGroup> groups { { 2, "West", 0, 5, { { "Three", "10.0.0.3" } } },
		{ 1, "East", 'B', 3, { { "One", "10.0.0.1" }, { "Two", "h" } } } };
	const ServerIni ini = ReadServerIni(test::ServerIniFile(groups));
	EXPECT_EQ(GroupNames(ini), (std::vector<std::string> { "East", "West" }));
	EXPECT_EQ(ini.groups[0].names, (std::vector<std::string> { "One", "Two" }));
	EXPECT_EQ(ini.groups[0].addresses, (std::vector<std::string> { "10.0.0.1", "h" }));
	// TColor keeps blue in the high byte and red in the low one, so this is blue.
	EXPECT_EQ(ini.groups[0].colour, TColor { 0xFF0000 });
	EXPECT_EQ(ini.groups[0].code, 3);
	EXPECT_FALSE(ini.groups[1].colour);
	EXPECT_EQ(ServerNames[501], "Three");
	EXPECT_EQ(ServerNames[1], "East");
	EXPECT_EQ(ServerNames[301], "One");
	EXPECT_EQ(ServerNames[302], "Two");
	EXPECT_EQ(ServerCodeGroups[3], 1);
	EXPECT_TRUE(ReadServerIni("").groups.empty());
}

TEST(ServerIniTest, HeaderShapes)
{
	struct Case {
		const char *header;
		const char *name; // nullptr: no group
		int code;
		std::optional<TColor> colour;
	} cases[] = {
		{ "03[North]<R>12", "North", 12, 0xFF },
		{ "03[North]<X>12", "North", 12, std::nullopt }, // an unknown letter gives no colour
		{ "03[North]12", "North", 12, std::nullopt },
		{ "03[North]", "North", 0, std::nullopt }, // a header ending with "]"
		{ "03[North]ab", "North", 0, std::nullopt }, // a code that does not convert
		{ "03[North-7", "North", 7, std::nullopt }, // no "]": the name to the third-last, the last the code
		{ "xx[North]1", nullptr, 0, std::nullopt },
		{ "00[North]1", nullptr, 0, std::nullopt },
		{ "3[", nullptr, 0, std::nullopt },
	};
	for (const Case &c : cases) {
		// The server line follows a refused header too, and must not create a group by itself.
		const ServerIni ini = ReadServerIni(std::string(c.header) + "\r\nA*1.2.3.4\r\n");
		if (c.name == nullptr) {
			EXPECT_TRUE(ini.groups.empty()) << c.header;
			continue;
		}
		// Stops the test before groups[0] is read from an empty list.
		ASSERT_EQ(ini.groups.size(), 1u) << c.header;
		EXPECT_EQ(ini.groups[0].name, c.name) << c.header;
		EXPECT_EQ(ini.groups[0].code, c.code) << c.header;
		EXPECT_EQ(ini.groups[0].colour, c.colour) << c.header;
	}
}

TEST(ServerIniTest, ServerLinesSkippedRenamedAndTagged)
{
	// "plain" has no "*", "empty*" no address, and both are skipped with the blank line. A missing
	// name is kept as "No Name".
	const ServerIni ini = ReadServerIni("05[Mid]7\r\nplain\r\nempty*\r\n*1.1.1.1\r\n\r\nGreen<G>x*2.2.2.2\r\n");
	ASSERT_EQ(ini.groups.size(), 1u);
	EXPECT_EQ(ini.groups[0].names, (std::vector<std::string> { "No Name", "Green<G>x" }));
	// The list keeps the raw name; the tag is split off for display, and the "x" after it is
	// dropped.
	const ShownName shown = ShownServerName(ini.groups[0].names[1]);
	EXPECT_EQ(shown.text, "Green");
	EXPECT_EQ(shown.colour, TColor { 0x8000 });
	EXPECT_EQ(ShownServerName("Plain").text, "Plain");
	EXPECT_FALSE(ShownServerName("Plain").colour);
}

TEST(ServerIniTest, GroupNinetyFiveIsTheInterserverTarget)
{
	const ServerIni ini = ReadServerIni("95[Arena]1\r\nA*1.1.1.1\r\nB*9.9.9.9\r\n01[Main]2\r\nM*3.3.3.3\r\n");
	// Group 95 gives its name and address to fields of their own and stays out of the list.
	EXPECT_EQ(GroupNames(ini), std::vector<std::string> { "Main" });
	EXPECT_EQ(ini.interserverName, "Arena");
	EXPECT_EQ(ini.interserverAddress, "9.9.9.9"); // the last line wins
}

TEST(ServerIniTest, ALaterHeaderOfTheSameNumberWins)
{
	const ServerIni ini = ReadServerIni("01[Old]1\r\nO*1.1.1.1\r\n01[New]2\r\nN*2.2.2.2\r\n");
	ASSERT_EQ(ini.groups.size(), 1u);
	EXPECT_EQ(ini.groups[0].name, "New");
	// The later header replaces the servers as well: "O" is gone, not merged.
	EXPECT_EQ(ini.groups[0].names, std::vector<std::string> { "N" });
}

TEST(ServerIniTest, ACodeOutsideTheTableEndsTheReading)
{
	const ServerIni ini
	    = ReadServerIni("01[One]1\r\nA*1.1.1.1\r\n02[Two]100\r\nB*2.2.2.2\r\n03[Three]3\r\nC*3.3.3.3\r\n");
	// Code 100 is one past the last usable 99. Group 3 has a valid code but comes after the stop,
	// so it is missing too.
	EXPECT_EQ(GroupNames(ini), std::vector<std::string> { "One" });
	EXPECT_FALSE(ini.readToEnd);
}

TEST(ServerIniTest, ManyServersOfTheLastCodeStayWithinTheNameTable)
{
	std::string text = "01[Big]99\r\n";
	for (int i = 0; i < 101; ++i)
		text += "S" + std::to_string(i) + "*10.0.0.1\r\n";
	text += "Late*10.0.0.2\r\n"; // past the 101 lines a group reads
	const ServerIni ini = ReadServerIni(text);
	ASSERT_EQ(ini.groups.size(), 1u);
	// All 101 lines stay in the group's own list, even those the name table has no room for.
	EXPECT_EQ(ini.groups[0].names.size(), 101u);
	// Code 99 starts at 9901 with "S0", so "S98" lands on 9901 + 98 = 9999. "S99" and "S100" would
	// need 10000 and 10001 and must not be written.
	EXPECT_EQ(ServerNames[9999], "S98"); // the last index the table has
}

} // namespace
} // namespace orvel::login
