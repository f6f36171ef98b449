// Labels and balloons over the characters: the label stack's height and lines, the
// balloon's frame and layout, its life of five seconds, and the overlay pass's display
// modes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SceneTestKit.h"
#include "actors/SceneLabels.h"

namespace orvel::test {

namespace {

// The texts drawn, as "y value".
std::vector<std::string> TextLines(const RecordingSceneHost &host)
{
	std::vector<std::string> out;
	for (const auto &t : host.texts)
		out.push_back(std::to_string(t.Y) + " " + t.Value);
	return out;
}

} // namespace

class LabelTest : public SceneTest {
protected:
	void SetUp() override
	{
		SceneTest::SetUp();
		player->MoveMode = 1;
		player->ScreenX = 400;
		player->ScreenY = 300;
		player->FigureHeight = 90;
	}
};

TEST_F(LabelTest, LocalPlayerStackFromItsFeet)
{
	player->TitleText = "Hero";
	player->GuildName = "Owls";
	player->PvpRank = 1;
	player->PvpWins = 12;
	player->Draw();
	EXPECT_EQ(TextLines(host), (std::vector<std::string> { "148 PVP Rank1 ", "200 Tester", "183 Hero", "165 Owls" }));
	EXPECT_EQ(player->BubbleAnchorY, 157);
	EXPECT_EQ(host.texts[1].X, 400 - 4 * 6);
	EXPECT_EQ(host.texts[1].Colour, 0x00FFFFu);

	host.texts.clear();
	player->GuildName.clear();
	player->Draw();
	EXPECT_EQ(TextLines(host).front(), "168 PVP Rank1 ");
}

TEST_F(LabelTest, NpcHeightFromItsFrame)
{
	TMapNpc &npc = AddNpc(1, 20001, 400);
	npc.Name = "Guard";
	host.npcFrame = { 0, 0, 0, 30, 0, true };
	npc.FigureHeight = 50;
	npc.Draw();
	npc.FigureHeight = 40;
	npc.Draw();
	EXPECT_EQ(TextLines(host), (std::vector<std::string> { "314 Guard", "299 Guard" }));
	EXPECT_EQ(host.texts[0].Colour, 0xFFFFFFu);
	EXPECT_EQ(NpcLabelHeight({ 0, 0, 0, 30, 0, true }), 76);
	EXPECT_EQ(NpcLabelHeight({ 0, 0, 1, 30, 0, true }), 136);
	EXPECT_EQ(NpcLabelHeight({ 0, 1, 0, 0, 40, true }), 80);
	EXPECT_EQ(NpcLabelHeight({ 4500, 1, 1, 10, 40, true }), 96);
	EXPECT_EQ(NpcLabelHeight({ 0, 0, 0, 200, 0, true }), 0);
	EXPECT_EQ(NpcLabelCorrection(20405), -100);
}

TEST_F(LabelTest, ServerTagsAndTheirBound)
{
	host.tags = true;
	TPlayers &lin = AddPlayer(1, 7, 300);
	lin.Name = "Lin";
	lin.ServerNumber = 7;
	lin.FigureHeight = 90;
	lin.Draw();
	EXPECT_EQ(TextLines(host), (std::vector<std::string> { "200 [Ha]Lin", "165 Harbor" }));
	EXPECT_EQ(host.texts[1].Colour, 0x1594FFu);

	host.texts.clear();
	lin.ServerNumber = 100; // the server list holds 0..99
	lin.Draw();
	EXPECT_EQ(TextLines(host), (std::vector<std::string> { "200 Lin" }));
}

TEST_F(LabelTest, OptionsHideOtherPlayersNamesButNotTheirRank)
{
	host.humInfoOff = { 6 };
	TPlayers &other = AddPlayer(1, 7, 300);
	other.Name = "Kim";
	other.FigureHeight = 90;
	other.PvpRank = 2;
	other.PvpWins = 3;
	other.Draw();
	EXPECT_EQ(TextLines(host), (std::vector<std::string> { "168 PVP Rank2 " }));
}

TEST_F(LabelTest, FollowerOfAPlayerInAVehicleShowsNoName)
{
	player->VehicleState = 2;
	TFollowNpc &partner = player->PartnerAt(1);
	partner.Kind = KindFollower;
	partner.MasterId = player->Id;
	partner.Name = "Pup";
	partner.Draw();
	EXPECT_TRUE(host.texts.empty());
}

struct BalloonCase {
	const char *name;
	std::string text;
	std::vector<std::string> lines;
	std::uint16_t width;
	std::uint16_t height;
};

class BalloonTest : public SceneTest, public ::testing::WithParamInterface<BalloonCase> { };

TEST_P(BalloonTest, FrameAndLines)
{
	const BalloonCase &c = GetParam();
	const std::vector<BalloonLine> laid = LayOutBalloon(c.text);
	std::vector<std::string> lines;
	for (const BalloonLine &l : laid)
		lines.push_back(l.Text);
	EXPECT_EQ(lines, c.lines);
	const BalloonGeometry g = BalloonFrame(laid.size(), c.text.size(), 400, 40, 157);
	EXPECT_EQ(g.Width, c.width);
	EXPECT_EQ(g.Height, c.height);
}

const std::string kBig5 = "\xA4\xA4"; // one double-byte character

INSTANTIATE_TEST_SUITE_P(Balloons, BalloonTest,
    ::testing::Values(BalloonCase { "ten", "0123456789", { "0123456789" }, 0, 0 },
        BalloonCase { "fifteen", "0123456789abcde", { "0123456789abcde" }, 40, 0 },
        BalloonCase {
            "fortyfive", std::string(45, 'a'), { std::string(20, 'a'), std::string(20, 'a'), "aaaaa" }, 80, 46 },
        BalloonCase { "capped", std::string(61, 'b'),
            { std::string(20, 'b'), std::string(20, 'b'), std::string(20, 'b') }, 80, 46 },
        BalloonCase { "icon", "hi:)there", { "hi  there" }, 0, 0 },
        // A double-byte character that would start in column 20 moves on; the frame still
        // holds the line it moved to.
        BalloonCase {
            "double byte", std::string(19, 'c') + kBig5 + "dd", { std::string(19, 'c'), kBig5 + "dd" }, 80, 23 }),
    [](const auto &info) {
	    std::string n = info.param.name;
	    std::erase(n, ' ');
	    return n;
    });

TEST_F(SceneTest, BalloonShowsItsIconBlinksAndEndsAfterFiveSeconds)
{
	host.pictures["Bubble_Form"] = 3;
	host.pictures["icon_expre_13"] = 13;
	player->ScreenX = 400;
	player->BubbleAnchorY = 157;
	host.frameWidth = 40;
	player->Say("hi:)there", 0);
	player->DrawBubble();
	// C = 400 - 20 + 15 = 395, text 72 pixels wide: the box starts at 359, the icon in column 3.
	EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "pic 13 375,157 0,0,16,16"), host.calls.end());
	EXPECT_EQ(host.texts.back().X, 359);
	EXPECT_EQ(host.texts.back().Value, "hi  there");
	for (int frame = 2; frame <= 7; ++frame)
		player->DrawBubble();
	EXPECT_EQ(player->BubbleBlink, 1);
	EXPECT_EQ(host.calls.back().substr(0, 4), "text");

	clock.Advance(4999);
	player->DrawBubble();
	EXPECT_FALSE(player->BubbleText.empty());
	clock.Advance(1);
	player->DrawBubble();
	EXPECT_TRUE(player->BubbleText.empty());
}

TEST_F(SceneTest, BalloonFramePiecesMeetTheRightCorner)
{
	host.pictures["Bubble_Form"] = 3;
	host.frameWidth = 40;
	player->ScreenX = 400;
	player->BubbleAnchorY = 157;
	player->Say(std::string(18, 'x'), 0); // 144 pixels wide: the frame grows by 64
	player->DrawBubble();
	const std::vector<std::string> pieces(host.calls.begin(), host.calls.begin() + 9);
	EXPECT_EQ(pieces,
	    (std::vector<std::string> { "pic 3 308,147 0,0,159,10", "pic 3 467,147 309,0,324,10",
	        "pic 3 467,173 309,158,324,168", "pic 3 308,157 0,10,15,26", "pic 3 323,157 15,10,159,26",
	        "pic 3 467,157 309,10,324,26", "pic 3 308,173 0,158,159,168", "pic 3 390,180 188,168,233,185",
	        "text xxxxxxxxxxxxxxxxxx" }));
}

TEST_F(SceneTest, GuideBookAndDirtyLinesKeepNoBalloon)
{
	struct DirtyHost : RecordingSceneHost {
		bool IsTextClean(std::string_view t) const override { return t != "bad"; }
	} dirty;
	SetSceneHost(&dirty);
	player->Say("bad", 0);
	EXPECT_TRUE(player->BubbleText.empty());
	player->WorkState = 3; // in a battle the check is skipped
	player->Say("bad", 0);
	EXPECT_EQ(player->BubbleText, "bad");
	player->GuideBookOpen = 1;
	player->DrawBubble();
	EXPECT_TRUE(player->BubbleText.empty());
	player->Say("hello", 0);
	EXPECT_TRUE(player->BubbleText.empty());
	SetSceneHost(&host);
}

TEST_F(SceneTest, StallTitleOverThePlayer)
{
	player->ScreenX = 400;
	player->ScreenY = 300;
	player->FigureHeight = 90;
	player->StallTitle = "ab";
	player->StallSign = 1;
	player->DrawStallTitle();
	EXPECT_TRUE(host.texts.empty());
	player->ItemStallOpen = 1;
	player->DrawStallTitle();
	ASSERT_EQ(host.texts.size(), 1u);
	EXPECT_EQ(host.texts[0].X, 392);
	EXPECT_EQ(host.texts[0].Y, 182);
	EXPECT_EQ(host.texts[0].Colour, 0xFF0000u);
}

TEST_F(SceneTest, OverlayModesChooseWhoseLabelsShow)
{
	struct Case {
		std::uint8_t playerMode, partnerMode;
		std::vector<std::string> names;
	};
	// Players: A (pointed), B (the local player's team), C (a team leader); partners: own
	// P1 (pointed), P2, other's Q (pointed).
	const std::vector<Case> cases = {
		{ 1, 1, { "Tester", "A", "B", "C", "P1", "P2", "Q" } },
		{ 2, 2, { "Tester", "A", "B", "C", "P1", "P2" } },
		{ 3, 3, { "Tester", "A", "P1", "P2", "Q" } },
		{ 4, 4, { "Tester", "A", "B", "P1", "Q" } },
		{ 5, 5, { "Tester", "A", "C", "P1" } },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(int(c.playerMode));
		TearDown();
		SetUp();
		host.texts.clear();
		player->MoveMode = 1;
		player->TeamLeaderId = 900;
		host.playerMode = c.playerMode;
		host.partnerMode = c.partnerMode;
		TPlayers &a = AddPlayer(1, 11, 100);
		a.Name = "A";
		a.PointerOver = 1;
		TPlayers &b = AddPlayer(2, 12, 110);
		b.Name = "B";
		b.TeamLeaderId = 900;
		TPlayers &cc = AddPlayer(3, 13, 120);
		cc.Name = "C";
		cc.TeamLeaderId = 13;
		for (std::size_t slot : { 1u, 2u }) {
			TFollowNpc &p = player->PartnerAt(slot);
			p.Name = slot == 1 ? "P1" : "P2";
			p.PartnerInUse = 1;
			p.PointerOver = slot == 1 ? 1 : 0;
			p.ScreenY = 200 + static_cast<int>(slot);
		}
		player->PartnerCount = 2;
		cc.ActivePartnerId = 12001;
		TFollowNpc &q = cc.PartnerAt(1);
		q.Name = "Q";
		q.PointerOver = 1;
		q.ScreenY = 300;
		manage->BuildDrawList();
		manage->LateCharacterPass();
		std::vector<std::string> names;
		for (const auto &t : host.texts)
			names.push_back(t.Value);
		EXPECT_EQ(names, c.names);
	}
}

TEST_F(SceneTest, OnMap10136OnlyNpcLabelsShow)
{
	player->MapNo = 10136;
	player->MoveMode = 1;
	AddPlayer(1, 11, 100).Name = "A";
	AddNpc(1, 20001, 50).Name = "Npc";
	manage->BuildDrawList();
	manage->LateCharacterPass();
	ASSERT_EQ(host.texts.size(), 1u);
	EXPECT_EQ(host.texts[0].Value, "Npc");
}

} // namespace orvel::test
