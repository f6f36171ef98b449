// The alliance list window: its rows' texts, who may open it and which layout, its three
// leader buttons and the join question of a double click.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/guild/FakeGuildHost.h"
#include "features/guild/Hobra_Organ.h"
#include "features/guild/Jarvo_AllyListForm.h"
#include "net/Kestu_Connect_Recv.h"
#include "support/TempDir.h"

namespace orvel {
namespace {

using test::kMe;

class AllyListTest : public ::testing::Test {
protected:
	AllyListTest()
	    : folder(dir.Path())
	    , host(manager)
	{
		Hobra_OrganManage = &manager;
	}
	~AllyListTest() override { Hobra_OrganManage = nullptr; }

	// A guild of the list: its alliance (0 none), guild, leader.
	void Guild(std::uint32_t alliance, std::uint32_t guild, std::int32_t leader, std::string name)
	{
		auto rec = std::make_unique<rAllyGuildRec>();
		rec->AllianceId = alliance;
		rec->GuildId = guild;
		rec->LeaderId = leader;
		rec->GuildName = std::move(name);
		rec->LeaderName = "L" + std::to_string(leader);
		manager.AllyList.push_back(std::move(rec));
	}
	std::vector<std::string> Sent() const
	{
		std::vector<std::string> out;
		for (const test::GuildSent &s : host.sent)
			out.push_back(std::to_string(s.kind) + "/" + std::to_string(s.sub));
		return out;
	}

	test::TempDir dir;
	test::ScopedGameFolder folder;
	THobra_OrganManage manager;
	test::FakeGuildHost host;
	TJarvo_AllyListForm form;
};

TEST(AllyListRows, TheStatusNamesTheGuildsAlliance)
{
	struct Case {
		std::uint32_t alliance;
		const char *status;
	};
	for (const Case &c : { Case { 0, "No ally" }, Case { 9, "Our ally" }, Case { 4, "Guild ally" } }) {
		rAllyGuildRec rec;
		rec.AllianceId = c.alliance;
		rec.GuildName = "Wolves";
		rec.LeaderName = "Wolf";
		rec.SortKey = 7;
		const std::string row = TJarvo_AllyListForm::RowText(rec, 9);
		EXPECT_EQ(row.substr(0, 14), "Wolves        ");
		EXPECT_EQ(row.substr(15, 10), (std::string(c.status) + "          ").substr(0, 10)) << c.status;
		EXPECT_NE(row.find("Wolf"), std::string::npos);
	}
}

TEST_F(AllyListTest, AMemberOutsideAnAllianceIsToldSoAndTheWindowStaysShut)
{
	manager.GuildLeaderId = 5; // someone else leads
	Guild(0, 6001, 3, "Wolves");
	form.Show();
	EXPECT_EQ(host.notices, std::vector<std::string> { "No alliance" });
	EXPECT_FALSE(form.Visible);
	EXPECT_TRUE(Sent().empty()) << "only a leader asks for the list";
}

TEST_F(AllyListTest, AMemberSeesOnlyItsOwnAllianceInTheShortLayout)
{
	manager.GuildLeaderId = 5;
	manager.OwnAlliance.AllianceId = 9;
	Guild(9, 6001, 3, "Wolves");
	Guild(4, 6002, 4, "Bears");
	form.Show();
	EXPECT_TRUE(form.Visible);
	ASSERT_EQ(form.RowRecords.size(), 1u);
	EXPECT_EQ(form.RowRecords[0].GuildName, "Wolves");
	EXPECT_EQ(form.Height, 163);
	EXPECT_FALSE(form.AllianceButton->Visible);
	EXPECT_FALSE(form.LeaveButton->Visible);
}

TEST_F(AllyListTest, ALeaderAsksForTheListAndGetsTheButtons)
{
	host.playerId = kMe;
	manager.GuildLeaderId = kMe;
	manager.OwnAlliance.AllianceId = 9;
	Guild(9, 6001, 3, "Wolves");
	Guild(0, 6002, 4, "Bears");
	form.Show();
	EXPECT_EQ(Sent(), std::vector<std::string> { "43/4" });
	EXPECT_EQ(form.RowRecords.size(), 2u);
	EXPECT_EQ(form.Height, 332);
	EXPECT_TRUE(form.AllianceButton->Visible);
	EXPECT_TRUE(form.RefreshButton->Visible);
	EXPECT_TRUE(form.LeaveButton->Visible) << "the guild is in an alliance";
	// The switch, the refresh, then leaving: asked first, 43/3 only on OK.
	host.sent.clear();
	form.ButtonClick(0);
	form.ButtonClick(1);
	EXPECT_EQ(Sent(), (std::vector<std::string> { "39/17", "43/4" }));
	EXPECT_EQ(host.sent[0].answer, 1) << "the alliance function was on: switch it off";
	form.ButtonClick(2);
	ASSERT_EQ(host.questions.size(), 1u);
	EXPECT_EQ(host.questions[0].Text, "Leave alliance?");
	EXPECT_EQ(Sent().size(), 2u);
	host.questions[0].OnOk();
	EXPECT_EQ(Sent().back(), "43/3");
}

TEST_F(AllyListTest, ADoubleClickAsksAnUnalliedGuildWhoseLeaderIsOnline)
{
	host.playerId = kMe;
	manager.GuildLeaderId = kMe;
	Guild(0, 6001, 3, "Wolves");
	Guild(0, 6002, 4, "Bears"); // its leader is away
	Guild(5, 6003, 6, "Owls"); // already allied elsewhere
	host.AddWorld(3, "L3");
	host.AddWorld(6, "L6");
	form.Show();
	for (std::int32_t row : { 1, 2, 7, -1 })
		form.ListDblClick(row);
	EXPECT_TRUE(host.questions.empty());
	form.ListDblClick(0);
	ASSERT_EQ(host.questions.size(), 1u);
	EXPECT_EQ(manager.AllyTarget, 6001u);
	// A guild already in an alliance asks nobody.
	manager.OwnAlliance.AllianceId = 2;
	form.ListDblClick(0);
	EXPECT_EQ(host.questions.size(), 1u);
}

// A list received while the window is shut frees the records its rows were filled from; the
// alliance switch then refreshes the rows' facts from what the rows show, and the next
// opening shows the new list.
TEST_F(AllyListTest, ANewListWhileTheWindowIsShutLeavesItsRowsWhole)
{
	net::ReceiveDispatcher dispatcher;
	RegisterGuildRoutes(dispatcher.Registry(), manager);
	manager.Windows.AllyList = &form;
	host.playerId = kMe;
	manager.GuildLeaderId = kMe;
	Guild(0, 6001, 3, "Wolves");
	Guild(0, 6002, 4, "Bears");
	host.AddWorld(3, "L3");
	form.Show();
	ASSERT_EQ(form.RowRecords.size(), 2u);
	form.Hide();
	using test::GuildBody;
	const auto receive = [&](const GuildBody &b) {
		return dispatcher.ReceiveMessage(static_cast<std::uint8_t>(b.Bytes()[0]), b.Rest());
	};
	GuildBody list(43, 4);
	list.U32(0).U32(6005).I32(4).Text("L4").Text("Owls").U8(1).U8(0).U8(0).I32(0).U8(0).U16(0);
	ASSERT_EQ(receive(list), net::DispatchResult::Handled);
	ASSERT_EQ(manager.AllyList.size(), 1u);
	ASSERT_EQ(receive(GuildBody(43, 5).U8(1)), net::DispatchResult::Handled);
	const auto rowText = [&](std::size_t line) { return form.AllyRows->GetLines().at(line).Text.substr(0, 6); };
	ASSERT_EQ(form.AllyRows->GetCount(), 2);
	EXPECT_EQ(rowText(0), "Wolves");
	EXPECT_EQ(form.RowOnline[0], 1);
	EXPECT_EQ(form.RowOnline[1], 0);
	form.Show();
	ASSERT_EQ(form.AllyRows->GetCount(), 1);
	EXPECT_EQ(rowText(0), "Owls  ");
	EXPECT_EQ(form.RowOnline[0], 0);
	manager.Windows.AllyList = nullptr;
}

// An alliance DWord whose top bit is set is a fault of the message: it is dropped there.
TEST_F(AllyListTest, AnAllianceDwordThatWouldBeNegativeDropsTheMessage)
{
	using test::GuildBody;
	net::ReceiveDispatcher dispatcher;
	RegisterGuildRoutes(dispatcher.Registry(), manager);
	host.playerId = kMe;
	Guild(0, 6001, 3, "Wolves");
	const std::uint32_t bad = 0x80000000u;
	GuildBody list(43, 4);
	list.U32(bad).U32(6005).I32(4).Text("L4").Text("Owls").U8(1).U8(0).U8(0).I32(0).U8(0).U16(0);
	GuildBody listGuild(43, 4);
	listGuild.U32(0).U32(bad).I32(4).Text("L4").Text("Owls").U8(1).U8(0).U8(0).I32(0).U8(0).U16(0);
	const GuildBody bodies[] = {
		list,
		listGuild,
		GuildBody(43, 1).U32(bad).I32(500).I32(9),
		GuildBody(43, 2).U8(1).U32(6001).U32(bad),
		GuildBody(43, 2).U8(2).U32(bad),
		GuildBody(43, 3).U8(0).U8(1).U32(bad),
	};
	for (const GuildBody &b : bodies) {
		EXPECT_EQ(dispatcher.ReceiveMessage(static_cast<std::uint8_t>(b.Bytes()[0]), b.Rest()),
		    net::DispatchResult::Failed)
		    << static_cast<int>(static_cast<std::uint8_t>(b.Bytes()[1]));
	}
	EXPECT_TRUE(host.questions.empty());
	EXPECT_EQ(manager.AllyTarget, 0u);
	EXPECT_EQ(manager.OwnAlliance.AllianceId, 0u);
	ASSERT_EQ(manager.AllyList.size(), 0u); // the list's clearing comes before its records
}

} // namespace
} // namespace orvel
