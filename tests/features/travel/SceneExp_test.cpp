// The scene EXP window: kind 97's rows, their buttons by server line and GPS list, the
// bonus, the page requests and the two ways to a scene.
#include "features/travel/TRuvo_SceneExpForm.h"

#include <gtest/gtest.h>

#include "base/ByteWriter.h"
#include "features/travel/Elko_Menu.h"
#include "features/travel/RoomFakes.h"
#include "net/BodyReader.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {
namespace {

using test::FakeRoomHost;
using test::RoomSent;

class SceneExpTest : public ::testing::Test {
protected:
	SceneExpTest()
	    : scope(host)
	{
		GPSForm = &gps;
		GPS2Form = &list;
		gps.OpenMode = 1;
		host.scenes[10003] = { true, "Meadow" };
		host.scenes[10004] = { true, "Pass" };
		host.scenes[10005] = { true, "Glade" };
		// The GPS list: entry 0 the empty head, then the destinations by name and text.
		list.Names = { "Glade first", "Meadow green hills", "Pass high road" };
		list.Ids = { 10005, 10003, 10004 };
		host.serverNumber = 203;
	}
	~SceneExpTest() override
	{
		GPSForm = nullptr;
		GPS2Form = nullptr;
	}
	struct Entry {
		std::uint8_t line;
		std::uint16_t scene;
		std::vector<std::string> texts;
	};
	void Reply(std::int32_t total, std::uint8_t n, const std::vector<Entry> &entries)
	{
		base::ByteWriter w;
		w.I32(total).U8(n);
		for (const Entry &e : entries) {
			w.U8(e.line).U16(e.scene);
			for (const std::string &t : e.texts) w.U8(static_cast<std::uint8_t>(t.size())).Bytes(t);
		}
		const std::string rest = w.Take();
		net::BodyReader body(97, rest, 0);
		form.HandleList(body);
	}
	FakeRoomHost host;
	test::RoomHostScope scope;
	TGPSForm gps;
	TGPS2Form list;
	TRuvo_SceneExpForm form;
};

TEST_F(SceneExpTest, RowsTheirButtonsAndBonus)
{
	Reply(7, 4,
	    { { 3, 10003, { "abc", "de", "" } }, { 4, 10004, { "x", "", "" } }, { 3, 10005, { "", "", "" } },
	        { 3, 10009, { "a", "b", "c" } } });
	struct Row {
		std::int32_t gps;
		std::string gpsText;
		bool buttons;
		std::int32_t bonus;
	};
	const Row rows[] = {
		{ 1, "green hills", true, 110 }, // own line
		{ 2, "high road", false, 50 }, // another line
		{ 0, "first", false, 0 }, // the list's first entry means none
		{ 0, "", false, 180 }, // not a destination
	};
	for (std::size_t r = 1; r <= 4; ++r) {
		SCOPED_TRACE(r);
		const Row &want = rows[r - 1];
		EXPECT_EQ(form.Rows[r].GpsIndex, want.gps);
		EXPECT_EQ(form.Rows[r].GpsText, want.gpsText);
		EXPECT_EQ(form.TeleportButtons[r]->Visible, want.buttons);
		EXPECT_EQ(form.GotoButtons[r]->Visible, want.buttons);
		EXPECT_EQ(form.Rows[r].Bonus, want.bonus);
	}
	EXPECT_EQ(form.Rows[1].Texts[2], "de");
	EXPECT_EQ(form.TotalCount, 7);
}

TEST_F(SceneExpTest, RepliesOutsideTheRows)
{
	// N = 0 clears the page; above five the sixth entry is left unread; texts are cut to 14.
	Reply(3, 1, { { 3, 10003, { "abcdefghijklmnopq", "", "" } } });
	EXPECT_EQ(form.Rows[1].Texts[1], "abcdefghijklmn");
	Reply(3, 0, {});
	EXPECT_EQ(form.Rows[1].SceneId, 0);
	std::vector<Entry> six(6, Entry { 3, 10003, { "", "", "" } });
	six[5].scene = 10004;
	Reply(30, 6, six);
	for (std::size_t r = 1; r <= 5; ++r) EXPECT_EQ(form.Rows[r].SceneId, 10003);
	Reply(3, 2, { { 3, 10003, { "a" } } }); // cut short
	EXPECT_EQ(form.Rows[1].Texts[1], "a");
	EXPECT_EQ(form.Rows[2].SceneId, 0);
}

TEST_F(SceneExpTest, GpsModeTwoHasNoGoToButtons)
{
	gps.OpenMode = 2;
	form.Show();
	Reply(1, 1, { { 3, 10003, { "a", "", "" } } });
	EXPECT_TRUE(form.TeleportButtons[1]->Visible);
	EXPECT_FALSE(form.GotoButtons[1]->Visible);
	EXPECT_EQ(form.TeleportButtons[1]->PicName, "Btn_Teleport");
	form.TeleportClick(1);
	EXPECT_EQ(host.sent.back(), (RoomSent { 94, 12, 1 }));
	EXPECT_FALSE(form.Visible);
}

TEST_F(SceneExpTest, PagesAskTheServer)
{
	form.Show();
	EXPECT_EQ(host.sent, (std::vector<RoomSent> { { 97, 0, 1 } }));
	Reply(11, 0, {});
	form.NextPage();
	form.NextPage();
	form.NextPage(); // three pages: back to 1
	form.PrevPage(); // below 2: nothing
	EXPECT_EQ(host.sent, (std::vector<RoomSent> { { 97, 0, 1 }, { 97, 0, 2 }, { 97, 0, 3 }, { 97, 0, 1 } }));
}

TEST_F(SceneExpTest, TeleportAsksAndGoToWalksTheStoredRoute)
{
	Reply(1, 1, { { 3, 10003, { "a", "", "" } } });
	form.TeleportClick(1);
	ASSERT_EQ(host.asked.size(), 1u);
	EXPECT_EQ(host.asked[0].text, "Port to Meadow Consumes 1 Point. Are you sure?");
	host.Ok();
	EXPECT_EQ(host.sent.back(), (RoomSent { 88, 16, 1 }));
	host.route = { { 10004, { 10001 } }, { 10003, { 10002, 10001, 10003 } } };
	host.player.mapNo = 10001;
	host.followed = 9; // following another player: the walk ends the follow
	form.GotoClick(1);
	EXPECT_EQ(host.routeWalks, (std::vector<std::pair<std::uint16_t, std::uint16_t>> { { 2, 2 } }));
	EXPECT_EQ(host.followed, 0);
	host.player.teamRole = 2;
	form.GotoClick(1);
	EXPECT_EQ(host.NoticeTexts(), std::vector<std::string> { "Cant do in team" });
}

} // namespace
} // namespace orvel
