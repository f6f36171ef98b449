// The recorded-point window's refusals, recording and upgrade, the destination list's
// pages and teleports, the globe's markers and the calculator's keys.
#include "features/travel/Elko_Menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ByteWriter.h"
#include "features/travel/RoomFakes.h"
#include "support/HeldButtons.h"

namespace orvel {
namespace {

using test::FakeRoomHost;
using test::RoomSent;

// Joins the recorded-point window and the destination list to one fake host: each test drives a
// window by a click or a received body, then reads what the host recorded. Both windows are
// published through GPSForm and GPS2Form, because the list's behaviour depends on the OpenMode
// kept in the other window.
class GpsTest : public ::testing::Test {
protected:
	GpsTest()
	    : scope(host)
	{
		GPSForm = &gps;
		GPS2Form = &list;
		host.player.id = 7;
		host.player.mapNo = 10001;
	}
	// The globals are cleared in the destructor body, which runs before the members are destroyed,
	// so neither pointer outlives its window.
	~GpsTest() override
	{
		GPSForm = nullptr;
		GPS2Form = nullptr;
	}
	// 88/12's body after the kind byte.
	static std::string DestinationList(const std::vector<std::pair<std::string, std::uint16_t>> &entries)
	{
		// Each entry is a length byte, the name, four zero bytes and a two-byte id: "Snow" with id
		// 5 takes 1 + 4 + 4 + 2 = 11 bytes. The length is a single byte, so a name must stay below
		// 256 bytes.
		base::ByteWriter w;
		w.U8(12).U16(static_cast<std::uint16_t>(entries.size()));
		for (const auto &[name, id] : entries) w.U8(static_cast<std::uint8_t>(name.size())).Bytes(name).U32(0).U16(id);
		return w.Take();
	}
	// Declaration order matters: the scope takes the host, and the windows are built after it and
	// destroyed before it.
	FakeRoomHost host;
	test::RoomHostScope scope;
	TGPSForm gps;
	TGPS2Form list;
};

// Each page keeps its own tab held down with the pointer anywhere, the other tabs not.
TEST_F(GpsTest, EachPageHoldsItsOwnTabDown)
{
	gps.Show();
	EXPECT_EQ(test::HeldButtons(gps), std::vector<std::string> { "Btn_GPS_Tab" });
	gps.OpenMode = 1; // opened by the item: the list shows its tabs
	list.Show();
	EXPECT_EQ(test::HeldButtons(list), std::vector<std::string> { "Btn_Teleport_Tab" });
}

// Conditions pile up on one host, so each row must outrank the rows above it. With mining still
// set, the collecting row expects "Can't teleport" and not "Can't teleport now"; in battle, with
// the other five still true, the battle notice is told.
TEST_F(GpsTest, TeleportRefusalsInOrder)
{
	struct Case {
		const char *what;
		std::function<void(FakeRoomHost &)> set;
		std::string notice;
		// The display time is part of the check: collecting and vehicle share their text and
		// differ just by 2000 against 1500.
		std::int32_t ms;
	};
	// Each case adds its condition to the ones before, so only the first applying is told.
	const Case cases[] = {
		{ "mining", [](FakeRoomHost &h) { h.player.mining = true; }, "Can't teleport now", 2000 },
		{ "collecting", [](FakeRoomHost &h) { h.player.collecting = true; }, "Can't teleport", 2000 },
		{ "vehicle", [](FakeRoomHost &h) { h.player.inVehicle = true; }, "Can't teleport", 1500 },
		{ "event", [](FakeRoomHost &h) { h.player.inEvent = true; }, "Can't teleport in quest", 1500 },
		{ "city map", [](FakeRoomHost &h) { h.cityMaps.insert(10001); }, "Can't teleport", 1500 },
		{ "battle", [](FakeRoomHost &h) { h.player.inBattle = true; }, "Can't use here", 1500 },
	};
	gps.Show();
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		c.set(host);
		// Emptied before each click, so the size check below counts this refusal alone.
		host.notices.clear();
		gps.TeleportPointClick(2);
		ASSERT_EQ(host.notices.size(), 1u);
		EXPECT_EQ(host.notices[0], (std::pair<std::string, std::int32_t> { c.notice, c.ms }));
		// The slot is remembered even when the teleport is refused.
		EXPECT_EQ(gps.PointSlot, 2);
	}
	EXPECT_FALSE(gps.Visible); // the battle refusal hides the window
	EXPECT_TRUE(host.asked.empty());
}

// The click only asks; the effect starts after the answer. The two stopped walks are counted over
// the click and the answer together.
TEST_F(GpsTest, TeleportAsksThenCasts)
{
	gps.Show();
	gps.TeleportPointClick(1);
	ASSERT_EQ(host.asked.size(), 1u);
	EXPECT_EQ(host.asked[0].text, "GPS teleport consumes 1 Point. Are you sure?");
	host.Ok();
	EXPECT_EQ(host.gpsEffects, 1);
	EXPECT_EQ(host.stopWalks, 2);
	EXPECT_FALSE(gps.Visible);
	EXPECT_TRUE(host.sent.empty()); // 74/2 is the casting effect's
}

// Battle blocks slot two but not slot one. Slot one's question is flagged to keep the windows, and
// its answer sends 74/1; slot two is turned down without adding a second message or question.
TEST_F(GpsTest, RecordingSlotTwoInBattleHidesButSlotOneGoesOn)
{
	host.player.inBattle = true;
	gps.Show();
	gps.RecordPointClick(1);
	ASSERT_EQ(host.asked.size(), 1u);
	EXPECT_TRUE(host.asked[0].keepsWindows);
	host.Ok();
	EXPECT_EQ(host.sent, (std::vector<RoomSent> { { 74, 1, 0 } }));
	gps.RecordPointClick(2);
	EXPECT_EQ(host.NoticeTexts(), std::vector<std::string> { "Can't use here" });
	EXPECT_FALSE(gps.Visible);
}

// The body is a kind byte, map, X, Y and, last, the slot. Because the slot comes last, a body cut
// by one byte has no target. The two rejected bodies carry map 10004, so a wrong write would
// replace 10003 in slot one or the 0 in slot two.
TEST_F(GpsTest, PointRecordedBySlot)
{
	gps.RevPointRecorded(base::ByteWriter().U8(1).U16(10003).U16(40).U16(50).U8(1).Take());
	gps.RevPointRecorded(base::ByteWriter().U8(1).U16(10004).U16(1).U16(2).U8(3).Take()); // no such slot
	gps.RevPointRecorded(base::ByteWriter().U8(1).U16(10004).U16(1).U16(2).Take()); // cut short
	EXPECT_EQ(host.gpsPoints[1].Map, 10003);
	EXPECT_EQ(host.gpsPoints[1].Y, 50);
	EXPECT_EQ(host.gpsPoints[2].Map, 0);
}

TEST_F(GpsTest, AnotherPlayersTeleportClearsItsOnMapFlag)
{
	host.player.id = 7;
	gps.RevClearOnMapFlag(base::ByteWriter().U8(2).I32(9).Take());
	gps.RevClearOnMapFlag(base::ByteWriter().U8(2).I32(7).Take()); // the own id: nothing
	// Two bytes of the four-byte id are present and would read as 9 on their own, so a lenient
	// reader could add a second 9 to the list.
	gps.RevClearOnMapFlag(base::ByteWriter().U8(2).U16(9).Take()); // cut short: nothing
	EXPECT_EQ(host.clearedOnMap, std::vector<std::int32_t> { 9 });
}

// The travel body starts with 22, followed by the stored map, X and Y of the chosen slot.
TEST_F(GpsTest, GoToSendsThePointToTheTravel)
{
	host.gpsPoints[2] = { 10003, 40, 50 };
	gps.GotoPointClick(2);
	ASSERT_EQ(host.travels.size(), 1u);
	EXPECT_EQ(host.travels[0], base::ByteWriter().U8(22).U16(10003).U16(40).U16(50).Take());
	EXPECT_EQ(gps.PointSlot, 2);
}

TEST_F(GpsTest, OpeningChoosesTheSlotTwoButtons)
{
	gps.OpenWithItem(34195);
	EXPECT_TRUE(gps.TeleportButtons[2]->Visible);
	EXPECT_TRUE(list.Visible);
	gps.OpenWithItem(34006);
	EXPECT_FALSE(gps.RecordButtons[2]->Visible);
	// The earlier openings gave no notice, so the exact list below also shows that this refusal is
	// the first.
	host.interServer = true;
	gps.OpenWithItem(34006);
	EXPECT_EQ(host.NoticeTexts(), std::vector<std::string> { "Doesn't work on Interserver" });
}

TEST_F(GpsTest, UpgradeFindsTheFirstUsableOnePointItem)
{
	// Slots 3 and 9 both hold item 34006, but 3 is locked, so the search must pass it and settle
	// on 9. The request then holds the upgrading item's slot and the found one: 7, 9.
	host.bag = { { 7, 34300 }, { 3, 34006 }, { 9, 34006 } };
	host.lockedSlots = { 3 };
	host.itemNames = { { 34300, "Chip" }, { 34006, "GPS" } };
	gps.UpgradeItem(7);
	ASSERT_EQ(host.asked.size(), 1u);
	EXPECT_EQ(host.asked[0].text, "willChiploadGPS\r,Are you sure?");
	EXPECT_EQ(host.asked[0].ms, 10000);
	EXPECT_EQ(gps.UpgradeRequest, base::ByteWriter().U8(7).U8(9).Take());
	host.Ok();
	EXPECT_EQ(host.sent, (std::vector<RoomSent> { { 74, 5, 0 } }));

	// With slot 9 gone just the locked slot 3 is left, which counts as having nothing to upgrade.
	host.bag.erase(9);
	gps.UpgradeItem(7);
	EXPECT_EQ(host.NoticeTexts().back(), "Upgrade unavailableGPS");
	// Slot 9 is filled again so that the next refusal comes from the bag's room and not from the
	// search.
	host.bag[9] = 34006;
	host.bagRoom = false;
	gps.UpgradeItem(7);
	EXPECT_EQ(host.NoticeTexts().back(), "No inventory space");
	// The bag still has no room here, yet the lock is told: the item's lock is checked before the
	// space.
	host.busySlots = { 7 };
	gps.UpgradeItem(7);
	EXPECT_EQ(host.NoticeTexts().back(), "Locked, can't use item");
}

// Five entries make a page, so 5 gives one page and 6 gives two. For 6 the clicks go 1, 2, 1 and
// then back to 2. The 6 case leaves page 2 showing and therefore stands last; a case added after
// it would depend on what a new list does to the page.
TEST_F(GpsTest, DestinationPagesWrapRound)
{
	struct Case {
		int count, pages;
	};
	for (const Case &c : { Case { 0, 0 }, Case { 5, 1 }, Case { 6, 2 } }) {
		SCOPED_TRACE(c.count);
		std::vector<std::pair<std::string, std::uint16_t>> entries;
		for (int i = 1; i <= c.count; ++i) entries.emplace_back("Place" + std::to_string(i), static_cast<std::uint16_t>(i));
		list.RevDestinationList(DestinationList(entries));
		EXPECT_EQ(list.PageCount, c.pages);
		list.NextPageClick();
		EXPECT_EQ(list.CurrentPage, c.pages == 2 ? 2 : 1);
		list.NextPageClick();
		EXPECT_EQ(list.CurrentPage, 1);
		list.PrevPageClick();
		EXPECT_EQ(list.CurrentPage, c.pages == 0 ? 1 : c.pages); // an empty list keeps page 1
	}
}

TEST_F(GpsTest, DestinationNamesSplitTheLevelAndPayByTheOpening)
{
	list.RevDestinationList(DestinationList({ { "Harbour Lv10", 3 }, { "\xA6\xED\xA6\x76", 4 }, { "Snow", 5 } }));
	// Names are kept padded to 29 bytes. Splitting "Harbour Lv10" before "Lv" gives 8 bytes for
	// the first line and leaves 21, padding included, for the second. Names and buttons count from
	// 1, the list's items and second lines from 0.
	EXPECT_EQ(list.Names[1].size(), 29u);
	gps.OpenMode = 1;
	list.ShowFirstPage();
	EXPECT_EQ(list.List->GetItem(0), "Harbour ");
	EXPECT_EQ(list.List->SecondLines[0], "Lv10                 ");
	EXPECT_TRUE(list.GoToButtons[1]->Visible);
	EXPECT_FALSE(list.GoToButtons[2]->Visible); // the home entry
	list.RowTeleportClick(1);
	ASSERT_EQ(host.asked.size(), 1u);
	EXPECT_EQ(host.asked[0].text, "Port to Harbour Consumes 1 Point. Are you sure?");
	host.Ok();
	// The home entry sends 5/22 on the click, with no answer given in between.
	list.RowTeleportClick(2);
	gps.OpenMode = 2;
	list.RowTeleportClick(3);
	// The third number equals the clicked row, 1 and 3, and not the destination ids 3 and 5.
	// OpenMode picks the message: 88/16 when it is 1, 94/12 when it is 2.
	EXPECT_EQ(host.sent, (std::vector<RoomSent> { { 88, 16, 1 }, { 5, 22, 0 }, { 94, 12, 3 } }));
	host.player.teamRole = 2;
	list.RowTeleportClick(3);
	EXPECT_EQ(host.NoticeTexts(), std::vector<std::string> { "Cant do in team" });
}

TEST_F(GpsTest, GoToWalksTheStoredRouteStep)
{
	list.RevDestinationList(DestinationList({ { "Harbour", 3 } }));
	gps.OpenMode = 1;
	list.ShowFirstPage();
	// Harbour has id 3 and the player stands on 10001. The expected pair 2, 2 matches positions
	// counted from one: the second route entry, which carries id 3, and the second map in it,
	// 10001.
	host.route = { { 2, { 10005 } }, { 3, { 10002, 10001 } } };
	list.Selected = 1;
	list.GoToClick();
	EXPECT_EQ(host.routeWalks, (std::vector<std::pair<std::uint16_t, std::uint16_t>> { { 2, 2 } }));
	host.cityMaps.insert(10001);
	list.GoToClick();
	EXPECT_EQ(host.NoticeTexts(), std::vector<std::string> { "GPS not available here" });
}

TEST(GlobeTest, MarkersAtTheWorldScale)
{
	EXPECT_EQ(TGlobaForm::MarkerAt(6900, 3050).X, 293);
	EXPECT_EQ(TGlobaForm::MarkerAt(6900, 3050).Y, 132);
	TGlobaForm globe;
	EXPECT_EQ(globe.Markers[9]->Hint, "Korea (6960,2255)");
	EXPECT_EQ(globe.Markers[1]->Left, 293);
	EXPECT_TRUE(globe.PlacedAs("GlobaMap", 30, 30, 526, 526));
	EXPECT_EQ(globe.Markers[33]->Hint, "\xA8\xB8\xB0\xA8\xA5\x78 (7750,2570)");
	// Marker numbers start at 1, so index 0 is left out.
	for (std::size_t i = 1; i < globe.Markers.size(); ++i) {
		EXPECT_TRUE(globe.Markers[i]->Visible) << i;
		EXPECT_FALSE(globe.Markers[i]->OnMouseUp) << "a marker only shows its place " << i;
	}
	// The close button, top right, hides the window.
	TJarvo_GrBasic *close = globe.Children.back();
	EXPECT_TRUE(close->PlacedAs("Btn_Close_s_3", 526 - 20, 3, 18, 18));
	globe.Show();
	ASSERT_TRUE(close->OnMouseUp);
	close->OnMouseUp();
	EXPECT_FALSE(globe.Visible);
}

// Arithmetic is on 32-bit integers. Division drops the fraction toward zero, so 2-9=/2= gives -7/2
// = -3. A result stays as the left operand of the next operator, and an operator followed directly
// by equals keeps the first number. Results past 2147483647 show E instead of wrapping to a
// negative.
TEST(CalculatorTest, KeySequences)
{
	struct Case {
		std::string keys, display;
	};
	const Case cases[] = {
		{ "7+8=", "15" },
		{ "7+8=+5=", "20" },
		{ "7/2=", "3" },
		{ "2-9=/2=", "-3" },
		{ "12+=", "12" },
		{ "12+5C", "0" },
		{ "5/0=", "E" },
		{ "5/0=3+4=", "7" }, // the error reset as C does
		{ "9999999999", "E" }, // past 32 bits while typing
		{ "2147483647+1=", "E" },
		{ "2147483647*2=", "E" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.keys);
		CalcState calc;
		for (const char k : c.keys) {
			// Characters outside this chain are skipped without a word, so a mistyped key in a
			// case would simply vanish. Operator numbers 0 to 3 are plus, minus, times and divide.
			if (k >= '0' && k <= '9') calc.Digit(k - '0');
			if (k == '+') calc.Operator(0);
			if (k == '-') calc.Operator(1);
			if (k == '*') calc.Operator(2);
			if (k == '/') calc.Operator(3);
			if (k == '=') calc.Equals();
			if (k == 'C') calc.Clear();
		}
		EXPECT_EQ(calc.Display(), c.display);
	}
}

} // namespace
} // namespace orvel
