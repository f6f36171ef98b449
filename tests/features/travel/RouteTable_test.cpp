// The door-link files, the route search over them and the place-map range.
#include "features/travel/TPlaceManage.h"
#include "features/travel/TRelateTblMng.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace orvel {
namespace {

// Scenes 10001.. get indexes 1..; 19999 has an index beyond the table's limit.
std::uint16_t FixtureSceneIndex(std::uint16_t scene)
{
	if (scene == 19999) return 1600;
	// Index 0 means an unknown scene: 10001 gives 1, 11400 gives 1400 and 30000 gives 0.
	return scene >= 10001 && scene <= 11400 ? static_cast<std::uint16_t>(scene - 10000) : 0;
}

// One link as the first file writes it: link number, door x, door y, then the target scene after
// the bar. Link(10002) is "(1,100,200|10002,0,0)".
std::string Link(int to, int x = 100, int y = 200) { return "(1," + std::to_string(x) + "," + std::to_string(y) + "|" + std::to_string(to) + ",0,0)"; }

std::string Line(int from, const std::vector<std::string> &links)
{
	// One scene's line: scene, number of links, then the links without separators, such as
	// "10001,1,(1,100,200|10002,0,0)".
	std::string s = std::to_string(from) + "," + std::to_string(links.size()) + ",";
	for (const std::string &l : links) s += l;
	return s + "\r\n";
}

std::vector<std::uint16_t> Hops(const TRelateTblMng &t)
{
	std::vector<std::uint16_t> hops;
	// Route is filled from element 1 up to and including RouteLen, so element 0 is skipped.
	for (int k = 1; k <= t.RouteLen; ++k) hops.push_back(t.Route[static_cast<std::size_t>(k)].ToScene);
	return hops;
}

// first and second are the contents of the two door files. hops lists the scenes entered, without
// the start, and is compared only when found is true.
struct RouteCase {
	const char *name;
	std::string first, second;
	std::uint16_t from, to;
	bool found;
	std::vector<std::uint16_t> hops;
};

std::string ChainOf(int length, int start = 10001)
{
	std::string s;
	// The last scene gets no line of its own: ChainOf(2) has lines for 10001 and 10002 and ends at
	// 10003.
	for (int k = 0; k < length; ++k) s += Line(start + k, { Link(start + k + 1) });
	return s;
}

std::vector<std::uint16_t> HopsOf(int length, int start = 10001)
{
	std::vector<std::uint16_t> v;
	// Begins after start, as Hops does: HopsOf(2) is 10002, 10003.
	for (int k = 1; k <= length; ++k) v.push_back(static_cast<std::uint16_t>(start + k));
	return v;
}

TEST(SceneRouteTable, FindsTheRoutesItsDoorFilesGive)
{
	// 10001's first door leads on a five-link way to 10020, its second on a three-link way.
	const std::string longFirst = Line(10001, { Link(10011), Link(10031) }) + Line(10011, { Link(10012) })
	    + Line(10012, { Link(10013) }) + Line(10013, { Link(10014) }) + Line(10014, { Link(10020) })
	    + Line(10031, { Link(10032) }) + Line(10032, { Link(10020) });
	// Two ways of two links each to 10020; the one through 10011 stands first in the line.
	const std::string equal = Line(10001, { Link(10011), Link(10031) }) + Line(10011, { Link(10020) }) + Line(10031, { Link(10020) });
	// A faulty line shows its effect through the lines after it. Where reading ends there, a good
	// line behind it yields no route; where the line or link is merely skipped, the route is
	// found.
	const std::vector<RouteCase> cases = {
		{ "two links", Line(10001, { Link(10002) }) + Line(10002, { Link(10003) }), "", 10001, 10003, true, { 10002, 10003 } },
		{ "a shorter later route wins", longFirst, "", 10001, 10020, true, { 10031, 10032, 10020 } },
		{ "of equal routes the first stays", equal, "", 10001, 10020, true, { 10011, 10020 } },
		{ "start is the target", Line(10001, { Link(10002) }), "", 10001, 10001, true, {} },
		{ "100 links are found", ChainOf(100), "", 10001, 10101, true, HopsOf(100) },
		{ "101 links are not", ChainOf(101), "", 10001, 10102, false, {} },
		{ "no door at all", Line(10001, { Link(10002) }), "", 10002, 10001, false, {} },
		{ "a link to nothing is passed over", Line(10001, { Link(0), Link(10002) }), "", 10001, 10002, true, { 10002 } },
		{ "second file line", "", "heading,of,the,file\r\n10001,1200,800,10002|any text, here\r\n", 10001, 10002, true, { 10002 } },
		{ "second file's heading is skipped", "", "10001,1200,800,10002|\r\n", 10001, 10002, false, {} },
		{ "a bad field ends the file", Line(10001, { Link(10002) }) + "10002,x,\r\n" + Line(10003, { Link(10004) }), "", 10003, 10004, false, {} },
		{ "the second file is read after a bad first", "10002,x,\r\n", "h\r\n10001,1,2,10002|\r\n", 10001, 10002, true, { 10002 } },
		{ "an index beyond the table ends the file", Line(19999, { Link(10002) }) + Line(10001, { Link(10002) }), "", 10001, 10002, false, {} },
		{ "an unknown scene is skipped", Line(30000, { Link(10002) }) + Line(10001, { Link(10002) }), "", 10001, 10002, true, { 10002 } },
		{ "an empty field drops the link", "10001,2,(1,,5|10003,0,0)" + Link(10002) + "\r\n", "", 10001, 10003, false, {} },
		{ "text between links is skipped", "10001,2,(1,5,5|10009,0,0) junk " + Link(10002) + "\r\n", "", 10001, 10002, true, { 10002 } },
	};
	for (const RouteCase &c : cases) {
		SCOPED_TRACE(c.name);
		// A fresh table for each case, so no link of an earlier case can help.
		TRelateTblMng t(FixtureSceneIndex);
		t.LoadTexts(c.first, c.second);
		EXPECT_EQ(t.FindSceneRoute(c.from, c.to), c.found);
		if (c.found) {
			EXPECT_EQ(Hops(t), c.hops);
		}
	}
}

TEST(SceneRouteTable, KeepsEachLinksDoorAndScene)
{
	TRelateTblMng t(FixtureSceneIndex);
	// Both files give a door from 10001 to 10002. The second file's is added behind the first
	// file's, and the differing coordinates tell the two apart.
	t.LoadTexts(Line(10001, { "(7,300,400|10002,9,8)" }) + Line(10002, { Link(10003, 50, 60) }), "h\r\n10001,1200,800,10002|x\r\n");
	ASSERT_EQ(t.LinkCount(10001), 2);
	// Links count from 1, so 2 is the one from the second file.
	const TSceneLink &second = t.LinkAt(10001, 2);
	EXPECT_EQ(second.DoorX, 1200);
	EXPECT_EQ(second.DoorY, 800);
	EXPECT_EQ(second.ToScene, 10002);
	// The second file's lines carry no link number, so it stays 0.
	EXPECT_EQ(second.LinkNo, 0);
	ASSERT_TRUE(t.FindSceneRoute(10001, 10003));
	ASSERT_EQ(t.RouteLen, 2);
	EXPECT_EQ(t.Route[1].FromScene, 10001);
	// Both doors give a route of the same length, so the first one is used: x is 300, not 1200.
	EXPECT_EQ(t.Route[1].DoorX, 300);
	EXPECT_EQ(t.Route[1].LinkNo, 7);
	EXPECT_EQ(t.Route[2].FromScene, 10002);
	EXPECT_EQ(t.Route[2].DoorY, 60);
}

TEST(SceneRouteTable, ASceneKeepsItsFirst400Links)
{
	std::vector<std::string> links;
	// Link 401 alone leads to 10002, so finding no route there shows that it was dropped. Each
	// door's x is its own position, which identifies link 400 below.
	for (int k = 1; k <= 401; ++k) links.push_back(Link(k == 401 ? 10002 : 10003 + k, k, k));
	TRelateTblMng t(FixtureSceneIndex);
	t.LoadTexts(Line(10001, links), "");
	EXPECT_EQ(t.LinkCount(10001), 400);
	EXPECT_EQ(t.LinkAt(10001, 400).DoorX, 400);
	EXPECT_FALSE(t.FindSceneRoute(10001, 10002));
}

// A search gives up after 10,000 steps, a step being each door tried, also one back into a
// scene already entered: 10001's doors lead to 30 scenes whose 399 doors each lead back, so
// a way out behind the 20th is found and one behind the 30th is not.
TEST(SceneRouteTable, ASearchStopsAfterTenThousandSteps)
{
	std::vector<std::string> doors;
	for (int k = 0; k < 30; ++k) doors.push_back(Link(10002 + k));
	std::string first = Line(10001, doors);
	// With 399 doors back there is room for one more, so the way out is link 400, the last a scene
	// keeps.
	const std::vector<std::string> back(399, Link(10001));
	for (int k = 0; k < 30; ++k) {
		std::vector<std::string> own = back;
		// k = 19 is scene 10021, the 20th. Each scene costs about 400 steps, one to enter and 399
		// back, so this way out comes after about 8,000 steps and the one at k = 29 after about
		// 12,000.
		if (k == 19) own.push_back(Link(10050));
		if (k == 29) own.push_back(Link(10060));
		first += Line(10002 + k, own);
	}
	TRelateTblMng t(FixtureSceneIndex);
	t.LoadTexts(first, "");
	EXPECT_TRUE(t.FindSceneRoute(10001, 10050));
	EXPECT_EQ(Hops(t), (std::vector<std::uint16_t> { 10021, 10050 }));
	EXPECT_FALSE(t.FindSceneRoute(10001, 10060));
}

TEST(SceneRouteTable, ALoadReplacesTheEarlierLinks)
{
	TRelateTblMng t(FixtureSceneIndex);
	t.LoadTexts(Line(10001, { Link(10002) }), "");
	t.LoadTexts(Line(10001, { Link(10003) }), "");
	// One link, not two: the second load doesn't add to the first.
	EXPECT_EQ(t.LinkCount(10001), 1);
	EXPECT_FALSE(t.FindSceneRoute(10001, 10002));
}

TEST(PlaceMapRange, EndsOneMapPastTheLastRegistered)
{
	struct Case {
		int registered;
		std::uint16_t map;
		bool place;
		std::uint16_t base;
	};
	// Place maps run from 63251 to 63251 plus the number registered, both included. With 3 places
	// that is 63251 to 63254, and 63254 has no base because it was never registered. With none,
	// 63251 alone still counts.
	const Case cases[] = {
		{ 150, 63251, true, 11197 },
		{ 150, 63400, true, 11197 },
		{ 150, 63250, false, 0 },
		{ 150, 63401, true, 0 }, // one past the last: a place map without a base
		{ 150, 63402, false, 0 },
		{ 3, 63253, true, 11197 },
		{ 3, 63254, true, 0 },
		{ 3, 63255, false, 0 },
		{ 0, 63251, true, 0 },
		{ 0, 63252, false, 0 },
		{ 151, 63401, true, 0 },
		{ 151, 63402, false, 0 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(testing::Message() << c.registered << " places, map " << c.map);
		TPlaceManage places;
		// For 151 places the last call passes 63401. The table is full at 150, so that map keeps
		// base 0 and the range doesn't grow.
		for (int k = 0; k < c.registered; ++k) places.AddPlace(static_cast<std::uint16_t>(63251 + k), 0);
		EXPECT_EQ(places.Count, std::min(c.registered, 150));
		EXPECT_EQ(places.IsPlaceMap(c.map), c.place);
		EXPECT_EQ(places.BaseMapOf(c.map), c.base);
	}
}

} // namespace
} // namespace orvel
