// The city's notices and events (the ended tasks' too), the entry into the city and the
// smaller model rules.
#include <string>
#include <vector>

#include "features/village/CityFixture.h"
#include "platform/TextCodec.h"

namespace orvel::test {
namespace {

// Feeds the city model hand-built 92/x messages and direct calls, then compares its fields and
// what the fake host recorded: notices, questions, log, chat and sent messages. Load puts a city
// with given building records in place; with 7 the model treats it as the player's own, with 8 as
// a visited one. The host's lists keep growing within a test, so a check either reads the newest
// entry or needs the list cleared first. A question is answered by calling the host's stored
// answer, and that call is what lets a request go out. The last test has no expected values and
// only runs the handlers over pseudo-random bodies.
TEST_F(CityTest, EnteringTheCityAsksAndSends92Slash1)
{
	struct Case {
		const char *name;
		bool villageMode, inTeam;
		std::uint16_t map;
		std::int32_t level;
		std::vector<std::string> notices;
		bool asked, sent;
	} const cases[] = {
		{ "on a scene map", true, false, 10001, 20, {}, true, true },
		{ "world-village mode off", false, false, 10001, 20, {}, false, false },
		{ "already in a city", true, false, 61001, 20, { "Already in City" }, false, false },
		{ "in a team", true, true, 10001, 20, { "Team cant enter City" }, false, false },
		{ "below level 10", true, false, 10001, 9, { "Can't use until LV10" }, true, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		cityHost.notices.clear();
		cityHost.asked.clear();
		cityHost.sent.clear();
		// An answer kept from the case before would be called below and could send for a case that
		// asks nothing.
		cityHost.answer = nullptr;
		cityHost.villageMode = c.villageMode;
		cityHost.inTeam = c.inTeam;
		cityHost.map = c.map;
		cityHost.totalLevel = c.level;
		city.AskEnterCity(true);
		EXPECT_EQ(!cityHost.asked.empty(), c.asked);
		// At level 9 the question is still asked but nothing is sent, while the map, team and mode
		// refusals come before any question.
		if (cityHost.answer) cityHost.answer();
		EXPECT_EQ(cityHost.notices, c.notices);
		EXPECT_EQ(!cityHost.sent.empty(), c.sent);
		EXPECT_EQ(city.CityLoading, c.sent ? 1 : 0);
		// The first case leaves this at 1, and the next ones expect 0.
		city.CityLoading = 0;
	}
	// Defending asks by the map and sends 92/31.
	cityHost.sent.clear();
	city.AskJoinCityBattle();
	EXPECT_EQ(cityHost.asked.back(), "Want to enter City?");
	cityHost.answer();
	EXPECT_EQ(cityHost.sent, (std::vector<std::pair<int, int>> { { 92, 31 } }));
	cityHost.siege = true;
	EXPECT_FALSE(city.CanJoinCityBattle());
}

TEST_F(CityTest, FireEventsSetTheFireByteAndTellThePlayer)
{
	Load(7, { { 1, PlacedBytes(kMine, 30, 30, 1, 1, 100) } });
	// The 32-bit field stays 7 even in the last part, where Load was given 8; the fire byte is
	// stored there all the same.
	const auto fire
	    = [this](int step, int value) { Receive(Body(92, 19).U8(1).I32(7).U8(1).U16(kMine).U8(step).U8(value)); };
	fire(1, 5);
	EXPECT_EQ(city.RecordAt(1)->Fire, 5);
	EXPECT_EQ(cityHost.log.back(), "B101 fire broke out");
	EXPECT_NE(city.StructAt(1)->Fires[0].FrameCount, 0);
	cityHost.brigade = true;
	// The same step 0, value 0 message gives 99 with the brigade out and 0 without it, so the flag
	// must be set before the message arrives.
	fire(0, 0);
	EXPECT_EQ(city.RecordAt(1)->Fire, 99); // the brigade is out: nothing logged
	EXPECT_EQ(cityHost.log.size(), 1u);
	cityHost.brigade = false;
	fire(0, 0);
	EXPECT_EQ(city.RecordAt(1)->Fire, 0);
	EXPECT_EQ(cityHost.chat.back(), "B101 fire extinguished");
	Receive(Body(92, 19).U8(2).I32(0).U8(30).U8(30).U8(31).U8(31).U8(0));
	EXPECT_EQ(cityHost.chat.back(), "Tornado in City. No damage");
	Receive(Body(92, 19).U8(5).U16(300));
	EXPECT_EQ(cityHost.chat.back(), "Riots in your City. Gold lost 300\xAD\xD3");
	// A fire breaking out in a visited city keeps its byte but tells nothing.
	Load(8, { { 1, PlacedBytes(kMine, 30, 30, 1, 1, 100) } });
	// Counted after Load, so that only what the fire message adds would show as a difference.
	const std::size_t logged = cityHost.log.size(), chatted = cityHost.chat.size();
	fire(1, 5);
	EXPECT_EQ(city.RecordAt(1)->Fire, 5);
	EXPECT_EQ(city.StructAt(1)->Fires[0].FrameCount, 0);
	EXPECT_EQ(cityHost.log.size(), logged);
	EXPECT_EQ(cityHost.chat.size(), chatted);
}

TEST_F(CityTest, NoticesShowOnlyWhatTheirFieldsAllow)
{
	Load(7, { { 1, PlacedBytes(kMine, 30, 30, 1, 1, 100) } });
	Receive(Body(92, 4).U8(1).U16(kMine).U8(1).Bytes(std::string(8, '\0')));
	Receive(Body(92, 7).U8(4).U8(1)); // an unknown result clears the task silently
	EXPECT_TRUE(cityHost.notices.empty());
	EXPECT_EQ(city.TaskCount(), 0);
	// The third number alone silences the notice: 10 and 20 are not zero here.
	Receive(Body(92, 39).I32(10).I32(20).I32(0)); // no gold: nothing
	EXPECT_TRUE(cityHost.notices.empty());
	Receive(Body(92, 39).I32(10).I32(20).I32(30));
	EXPECT_EQ(cityHost.notices.back(), "Destroy to get resources:food10    \r  Ore20   \rgold30    ");
	Receive(Body(92, 54).U16(0).U16(0).U16(0));
	EXPECT_EQ(cityHost.notices2, std::vector<std::string> { "City fought off Hades. Lost " });
	Receive(Body(92, 23).U8(3).U8(1));
	EXPECT_EQ(cityHost.notices.back(), "Army increased3");
	Receive(Body(92, 20).U8(4));
	EXPECT_EQ(cityHost.notices.back(), "Can't switchShieldStatus");
	// 90 minutes are split as 90 / 60 = 1 hour and 90 % 60 = 30 minutes.
	Receive(Body(92, 33).U8(1).U8(1).U16(90).U8(0).U8(1));
	EXPECT_EQ(cityHost.notices.back(), "ShieldRemains: 1hr30min");
	Receive(Body(92, 33).U8(2));
	EXPECT_EQ(cityHost.forwarded, std::vector<CityRoute> { CityRoute::Shop });
}

TEST_F(CityTest, AnEndedTaskIsToldByWhatEndedWhenTheServerAsks)
{
	// Notices are compared byte for byte, so the expected Chinese text has to be in Big5 as well;
	// the UTF-8 literals would not match.
	const std::string upgrade = platform::Utf8ToBig5("已中止升級"), repair = platform::Utf8ToBig5("已中止修復"),
	                  search = platform::Utf8ToBig5("已中止搜尋");
	struct Case {
		std::uint8_t from;
		bool shown;
		std::string notice; // empty: none
	};
	// The end of a construction shows the repair text too.
	for (const Case &c : std::vector<Case> { { 6, true, upgrade + "B101" }, { 5, true, repair + "B101" },
	         { 2, true, repair + "B101" }, { 10, true, search + "B101" }, { 6, false, "" }, { 3, true, "" } }) {
		// The message sets the state to 1, so the building is loaded again in its starting state
		// for the next case.
		Load(7, { { 1, PlacedBytes(kMine, 30, 30, 1, c.from, 100) } });
		cityHost.notices.clear();
		// The last byte decides whether a notice may show; the state changes either way. State 3
		// stays silent even with the byte at 1.
		Receive(Body(92, 6).U8(1).U16(kMine).U8(1).U16(100).U8(0).U8(c.shown ? 1 : 0));
		EXPECT_EQ(city.RecordAt(1)->State, 1) << int(c.from);
		EXPECT_EQ(cityHost.notices, c.notice.empty() ? std::vector<std::string> {} : std::vector<std::string> { c.notice })
		    << int(c.from) << " " << c.shown;
	}
	// Another building's id at the position changes nothing.
	Load(7, { { 1, PlacedBytes(kMine, 30, 30, 1, 6, 100) } });
	cityHost.notices.clear();
	// The record at position 1 is a mine, so the fort's id does not match and the whole message is
	// dropped, state included.
	Receive(Body(92, 6).U8(1).U16(kFort).U8(1).U16(100).U8(0).U8(1));
	EXPECT_EQ(city.RecordAt(1)->State, 6);
	EXPECT_TRUE(cityHost.notices.empty());
}

TEST_F(CityTest, MessagesReadEveryFieldAtItsOffset)
{
	Load(7, { { 1, PlacedBytes(kMine, 30, 30, 1, 1, 100) }, { 2, PlacedBytes(kFort, 34, 30, 1, 1, 100) } });
	// 92/25: entries of 9 bytes, each read whatever its building.
	Receive(Body(92, 25).I32(7).U8(2).Bytes(std::string(8, '\0')).U8(1).Bytes(std::string("\0\0\0\0\0\0\x24\x40", 8)));
	EXPECT_EQ(city.RecordAt(1)->Ore, 10.0f);
	EXPECT_EQ(city.RecordAt(2)->Ore, 0.0f); // not a mine
	Receive(Body(92, 21).U16(1).U16(2).U16(3).U16(4).U16(5).U16(6).U16(7).U16(8));
	EXPECT_EQ(city.CityStats[7], 8);
	Receive(Body(92, 18).U8(1).U16(kMine).U8(44));
	EXPECT_EQ(city.RecordAt(1)->Byte19, 44);
	// The two bytes differ, so a swapped byte order would give 0x3412 and fail.
	Receive(Body(92, 71).U8(1).U16(kMine).U16(0x1234));
	EXPECT_EQ(city.RecordAt(1)->Word27, 0x1234);
	Receive(Body(92, 26).U8(1).U8(0).U8(2)); // as far as the body reaches
	EXPECT_TRUE(buildings.IsAvailable(1));
	EXPECT_FALSE(buildings.IsAvailable(2));
	Receive(Body(92, 3).U8(0));
	EXPECT_EQ(city.TaskCount(), 0);
	Receive(Body(92, 32).U8(0));
	EXPECT_EQ(city.TroopLevel, 1);
	Receive(Body(92, 8).U8(2));
	EXPECT_EQ(cityHost.stage, 2);
	EXPECT_EQ(cityHost.ground, "59251");
	// 92/9 off a city map keeps the building and still tells the students.
	cityHost.map = 10001;
	Receive(Body(92, 9).U8(1).U16(kMine));
	EXPECT_EQ(city.StructCount, 2);
	cityHost.map = 61001;
	Receive(Body(92, 9).U8(1).U16(kMine));
	EXPECT_EQ(city.StructCount, 1);
	// A body cut short ends the handler at the missing field.
	Receive(Body(92, 6).U8(2).U16(kFort));
	EXPECT_EQ(city.RecordAt(2)->State, 1);
	// This message empties the model, so it has to come after the checks that need buildings.
	Receive(Body(92, 200));
	EXPECT_EQ(city.StructCount, 0);
	EXPECT_EQ(city.OwnerId, 0);
}

TEST_F(CityTest, SmallerRulesOfTheModel)
{
	Receive(Body(92, 10).F32(0).F32(0).F32(150).F32(0));
	cityHost.armyUnits = 1;
	EXPECT_EQ(city.UsableGrain(), 150); // 200 would go below 0
	// 450 - 200 leaves 250, so here the 200 is held back; at 150 the full amount was returned
	// instead.
	Receive(Body(92, 10).F32(0).F32(0).F32(450).F32(0));
	EXPECT_EQ(city.UsableGrain(), 250);
	// One in training and nine in the army make 10, which already reaches the capacity.
	city.Training[0] = 1;
	city.ArmyCount = 9;
	EXPECT_FALSE(city.CanTrainMore(true));
	EXPECT_EQ(cityHost.notices.back(), "Max capacity: 10");
	Load(8, { { 1, PlacedBytes(kMine, 30, 30, 1, 10, 100) } });
	cityHost.notices.clear();
	EXPECT_FALSE(city.CheckFortLevel2(true)); // another's city: no notice
	EXPECT_TRUE(cityHost.notices.empty());
	Receive(Body(92, 4).U8(1).U16(kMine).U8(1).Bytes(std::string(8, '\0')));
	EXPECT_EQ(city.TaskTimer(1, 2), 300); // a search lasts five minutes
	EXPECT_FALSE(city.CanBuildMore(0, 0));
	EXPECT_TRUE(city.CanBuildMore(kMine, 2));
	// The limit for mines is 3: a count of 2 leaves room for one more, a count of 3 does not.
	EXPECT_FALSE(city.CanBuildMore(kMine, 3));
}

TEST_F(CityTest, ShortAndArbitraryBodiesStayInsideTheirBounds)
{
	// A fixed seed gives the same bytes on each run, so a failure can be repeated. The unsigned
	// arithmetic wraps by definition.
	std::uint32_t seed = 12345;
	const auto next = [&seed] {
		seed = seed * 1103515245u + 12345u;
		// Takes bits 16 to 23, because the lowest bits of such a generator repeat after short
		// periods.
		return static_cast<int>(seed >> 16 & 0xFF);
	};
	// 2 rounds * 256 messages * 6 lengths make 3072 bodies. The seed runs on, so the second round
	// gets other bytes.
	for (int round = 0; round < 2; ++round)
		for (int sub = 0; sub < 256; ++sub)
			for (int length : { 0, 1, 3, 8, 20, 60 }) {
				// Loaded anew for each body, since an earlier one may have removed the buildings
				// or emptied the city.
				Load(7,
				    { { 1, PlacedBytes(kFort, 30, 30, 2, 1, 100, 1) }, { 2, PlacedBytes(kTower, 34, 30, 1, 7, 50) } });
				Body b(92, sub);
				for (int i = 0; i < length; ++i)
					b.U8(next());
				Receive(b);
				// The message may have removed the building, hence the null check. Drawing then
				// uses whatever values the body left in the record.
				if (TGdStruct *s = city.StructAt(1)) s->DrawBuilding(city, 0, 0);
				// Runs only for messages 0, 64, 128 and 192, at most 48 calls in the whole test.
				if (const rPlacedBuildingRec *r = city.RecordAt(1); r != nullptr && sub % 64 == 0) city.HasPassage(*r);
			}
	// Reaching this line is the whole result; an access out of bounds shows only as a crash or a
	// report from a memory checker.
	SUCCEED();
}

} // namespace
} // namespace orvel::test
