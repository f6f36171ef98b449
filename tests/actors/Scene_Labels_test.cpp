// Labels and balloons over the characters: the label stack's height and lines, the
// balloon's frame and layout, its life of five seconds, and the overlay pass's display
// modes.
#include <algorithm>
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
	// Keeps the order in which the texts were drawn, so the comparisons below check the drawing
	// order as well as the heights.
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
		// The base fixture goes first: the lines after it write through its player pointer. The
		// values give most tests one base, since 300 - 90 - 10 puts a name at y 200.
		SceneTest::SetUp();
		player->MoveMode = 1;
		player->ScreenX = 400;
		player->ScreenY = 300;
		player->FigureHeight = 90;
	}
};

// The name stands at 300 - 90 - 10 = 200, with the title 17 above it at 183 and the guild 18 above
// that at 165. The rank line is drawn before the others although it stands highest, so it comes
// first in the expected list.
TEST_F(LabelTest, LocalPlayerStackFromItsFeet)
{
	player->TitleText = "Hero";
	player->GuildName = "Owls";
	player->PvpRank = 1;
	player->PvpWins = 12;
	player->Draw();
	EXPECT_EQ(TextLines(host), (std::vector<std::string> { "148 PVP Rank1 ", "200 Tester", "183 Hero", "165 Owls" }));
	EXPECT_EQ(player->BubbleAnchorY, 157);
	// The name is centred with 4 pixels for each character on either side: "Tester" has six, so it
	// starts at 400 - 24 = 376. Index 1 is the name because the rank line was drawn first.
	EXPECT_EQ(host.texts[1].X, 400 - 4 * 6);
	EXPECT_EQ(host.texts[1].Colour, 0x00FFFFu);

	// The recorder adds to its list on each draw, so the old lines must go before the second stack
	// is read. Without the guild the rank line comes down from 148 to 168, although the title is
	// still set.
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
	// These calls check the height rule without drawing. With the second and third values 0, a
	// fourth value of 30 gives 76; setting the third to 1 adds 60, giving 136. With only the
	// second set, the fifth value decides: 40 gives 80.
	EXPECT_EQ(NpcLabelHeight({ 0, 0, 0, 30, 0, true }), 76);
	EXPECT_EQ(NpcLabelHeight({ 0, 0, 1, 30, 0, true }), 136);
	EXPECT_EQ(NpcLabelHeight({ 0, 1, 0, 0, 40, true }), 80);
	EXPECT_EQ(NpcLabelHeight({ 4500, 1, 1, 10, 40, true }), 96);
	// A fourth value of 200 would take the height below zero; the result stops at 0.
	EXPECT_EQ(NpcLabelHeight({ 0, 0, 0, 200, 0, true }), 0);
	EXPECT_EQ(NpcLabelCorrection(20405), -100);
}

// Server 7 puts a short tag before the name and adds a line with the server's name at 165, the
// height a guild name has in the first test. Number 100 is one past the list's end: tag and line
// both drop out, while the bare name still shows at 200.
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

// On a sky map fliers and walkers see only the names of their own kind; the local
// player's side is asked only there.
TEST_F(LabelTest, OnASkyMapOnlyTheNamesOfOnesOwnKindShow)
{
	// This local world hides the fixture's object of the same name, so the cases change only this
	// one. It becomes the actors' world by address and has to stay alive until the fixture's world
	// is put back at the end.
	SkyWorld sky;
	SetActorWorld(&sky);
	TPlayers &lin = AddPlayer(1, 7, 300);
	lin.Name = "Lin";
	lin.FigureHeight = 90;
	struct Case {
		bool skyMap;
		std::uint8_t localRobot, otherRobot;
		// The last case differs in form just like the third, but off a sky map, and there the name
		// shows.
		bool named;
	} cases[] = { { true, 0, 0, true }, { true, 1, 1, true }, { true, 1, 0, false }, { true, 0, 1, false },
		{ false, 1, 0, true } };
	for (const Case &c : cases) {
		sky.sky = c.skyMap;
		player->RobotForm = c.localRobot;
		lin.RobotForm = c.otherRobot;
		host.texts.clear();
		lin.Draw();
		// The name is looked for by its text, so another label line would neither pass nor fail a
		// case.
		const bool named = std::any_of(host.texts.begin(), host.texts.end(), [](const auto &t) { return t.Value == "Lin"; });
		EXPECT_EQ(named, c.named) << c.skyMap << int(c.localRobot) << int(c.otherRobot);
	}
	player->RobotForm = 0;
	// The local world ends with this function, so the actors must point at the fixture's world
	// again before it goes.
	SetActorWorld(&world);
}

// On the field the name's line is built from the standing height and the offsets passed in: 300 -
// 80 - 10 + 5 - 10 = 205. Its x is 400 + 12 - 9 + 2 = 405, three pixels for each of the three
// letters. A siege swaps the colours of sides 1 and 2.
TEST_F(LabelTest, AFightersLabelTakesItsOffsetsTheZoomAndItsSidesColour)
{
	// The fields stand behind the overrides so that each case can change the battle without
	// installing a new host.
	struct BattleHost : RecordingSceneHost {
		bool BattleFieldShown() const override { return field; }
		bool SiegeBattle() const override { return siege; }
		double BattleZoom() const override { return zoom; }
		bool field = true, siege = false;
		double zoom = 0;
	} battle;
	// From here the drawn texts land in this host's recorder, so the checks read battle.texts and
	// not the fixture's host.texts.
	SetSceneHost(&battle);
	player->FightState = 2; // the local player is in the battle: names in line form
	struct Case {
		const char *what;
		bool field, siege;
		double zoom;
		std::uint8_t side, sizeMode, inFightDraw;
		std::int32_t x, y;
		TColor colour;
	} cases[] = {
		// Off the field the figure's height places it: 300 - 90, the line 10 above.
		{ "no battle field", false, false, 0, 2, 0, 0, 400 - 9 + 2, 200, 0x00FFFFu },
		// 300 - 80 - 10 + 5, moved 12 right.
		{ "side 2", true, false, 0, 2, 0, 0, 412 - 9 + 2, 205, 0x1594FFu },
		{ "side 1", true, false, 0, 1, 0, 0, 412 - 9 + 2, 205, 0xFFFF00u },
		{ "side 4", true, false, 0, 4, 0, 0, 412 - 9 + 2, 205, 0xFFFFFFu },
		{ "side 1 in a siege", true, true, 0, 1, 0, 0, 412 - 9 + 2, 205, 0x1594FFu },
		{ "side 2 in a siege", true, true, 0, 2, 0, 0, 412 - 9 + 2, 205, 0xFFFF00u },
		{ "size mode 2 lowers it", true, false, 0, 2, 2, 0, 412 - 9 + 2, 245, 0x1594FFu },
		// Lifted 20 above its cell: 215 - 20.
		{ "lifted", true, false, 0, 2, 0, 1, 412 - 9 + 2, 185, 0x1594FFu },
		// Zoomed by 0.5 at row 300 (band 3): 215 - 108 / 3 - 5 - 10 = 164; side 1 moves 15 right.
		{ "zoomed, side 1", true, false, 0.5, 1, 0, 0, 427 - 9 + 2, 154, 0xFFFF00u },
		{ "zoomed, side 2", true, false, 0.5, 2, 0, 0, 412 - 9 + 2, 154, 0x1594FFu },
	};
	TPlayers &f = AddPlayer(1, 7, 300);
	f.Name = "Lin";
	f.ScreenX = 400;
	f.FigureHeight = 90;
	// The standing height differs from the figure's height of 90 on purpose: the field cases start
	// from 80 and the case without a field from 90, so a mix-up of the two would show as a shift
	// of 10.
	f.StandHeight = 80;
	f.FighterSlot = 3;
	// This lift is set for the whole test but takes effect only in the case with InFightDraw at 1,
	// which moves the name from 205 to 185. The other cases show that it is ignored otherwise.
	f.FightOffsetY = 20;
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		battle.field = c.field;
		battle.siege = c.siege;
		battle.zoom = c.zoom;
		battle.texts.clear();
		f.SizeMode = c.sizeMode;
		f.InFightDraw = c.inFightDraw;
		// The offsets 12 and 5 are passed in every case. Without a battle field they change
		// nothing, and the side does not colour the name either: it stays at x 393 and y 200 in
		// 0x00FFFF.
		f.DrawLabels(12, 5, c.side);
		// The check stops the test here, because back() on an empty list would be undefined. The
		// name is taken from the end since it is the last text drawn.
		ASSERT_FALSE(battle.texts.empty());
		const auto &name = battle.texts.back();
		EXPECT_EQ(name.Value, "Lin");
		EXPECT_EQ(name.X, c.x);
		EXPECT_EQ(name.Y, c.y);
		EXPECT_EQ(name.Colour, c.colour);
	}
	// The battle host is a local object, so the scene must be given the fixture's host again
	// before it is destroyed.
	SetSceneHost(&host);
}

// The battle figures' own label rules: the named kind-7 figures show none while GhostA is
// clear, and partner 12066 in its NPC-picture form sits 20 higher on the field.
TEST_F(LabelTest, BattleFiguresByNameAndForm)
{
	struct BattleHost : RecordingSceneHost {
		bool BattleFieldShown() const override { return true; }
	} battle;
	SetSceneHost(&battle);
	// The name is written as raw bytes so that the compared value does not depend on the encoding
	// of the source file. The rule matches the name exactly: another name on the same kind of
	// figure is labelled.
	const std::string unlabelled = "\xB6\xC2\xAB\xD2\xB4\xB5\xAD\x78";
	struct Case {
		const char *what;
		std::uint8_t workState, kind, ghost, robotForm;
		std::uint32_t id;
		std::string name;
		// When this is false the figure must draw no text at all, not merely leave out its name.
		bool shown;
		std::int32_t y; // the name's line, when shown
	} cases[] = {
		{ "the named figure in a battle", 2, 7, 0, 0, 20001, unlabelled, false, 0 },
		{ "the named figure with GhostA", 2, 7, 1, 0, 20001, unlabelled, true, 300 - 80 - 10 - 10 },
		{ "another kind-7 name", 2, 7, 0, 0, 20001, "Ghost", true, 300 - 80 - 10 - 10 },
		{ "the named figure as kind 3", 2, 3, 0, 0, 20001, unlabelled, true, 300 - 80 - 10 - 10 },
		// The robot form makes the figure's NPC-picture form: 20 higher.
		{ "12066 as a partner, NPC-picture form", 2, 4, 0, 1, 12066, "Pet", true, 300 - 80 - 10 - 20 - 10 },
		{ "12066 as a partner, composed form", 2, 4, 0, 0, 12066, "Pet", true, 300 - 80 - 10 - 10 },
		{ "12066 on kind 3 keeps its place", 2, 3, 0, 1, 12066, "Pet", true, 300 - 80 - 10 - 10 },
	};
	// The id starts at 0 because each case sets its own below, along with the kind, name and form,
	// so nothing carries over from the case before.
	TMapNpc &f = AddNpc(1, 0, 300);
	f.FigureHeight = 90;
	f.StandHeight = 80;
	f.FighterSlot = 3;
	f.EquipSlotAt(12).ItemId = 19001;
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		battle.texts.clear();
		player->FightState = c.workState;
		player->FightState = c.workState;
		f.Kind = c.kind;
		f.Id = c.id;
		f.Name = c.name;
		f.GhostA = c.ghost;
		f.RobotForm = c.robotForm;
		// With both offsets 0 the plain place is 300 - 80 - 10 - 10 = 200. The higher form stands
		// at 180, and it needs id 12066, kind 4 and the robot form together; dropping the kind or
		// the form gives 200 again.
		f.DrawLabels(0, 0, 4);
		ASSERT_EQ(!battle.texts.empty(), c.shown);
		if (c.shown) {
			EXPECT_EQ(battle.texts.back().Y, c.y);
		}
	}
	SetSceneHost(&host);
}

TEST_F(LabelTest, TheGuildEmblemBesideTheGuildNameByOptionAndWhoShows)
{
	// The host knows an emblem for guild 3 alone and notes each drawing as "guild x,y". A case can
	// thus tell a guild without an emblem from a drawing that was held back, and also check the
	// place.
	struct EmblemHost : RecordingSceneHost {
		bool GuildEmblemsOn() const override { return on; }
		bool HasGuildEmblem(std::int32_t guild) const override { return guild == 3; }
		void DrawGuildEmblemAt(std::int32_t guild, std::int32_t x, std::int32_t y) override
		{
			drawn.push_back(std::to_string(guild) + " " + std::to_string(x) + "," + std::to_string(y));
		}
		bool on = true;
		std::vector<std::string> drawn;
	} emblems;
	SetSceneHost(&emblems);
	TPlayers &other = AddPlayer(1, 7, 300);
	struct Case {
		const char *what;
		// A plain function pointer takes only lambdas that capture nothing, so the host and both
		// players are handed in as arguments.
		void (*set)(EmblemHost &, TPlayer &, TPlayers &);
		bool local; // the local player's emblem, else the other player's
		std::string drawn;
		// The lock belongs to the fixture and not to one of the three arguments of set, so it is a
		// value of the case, off unless given.
		bool actionLocked = false; // the connection control's action lock
	} cases[] = {
		// 400 - 4 x 4 - 25; 300 - 90 - 17, 38 higher while the local player's move mode is set.
		{ "the local player", [](EmblemHost &, TPlayer &, TPlayers &) {}, true, "3 359,155" },
		{ "standing still", [](EmblemHost &, TPlayer &l, TPlayers &) { l.MoveMode = 0; }, true, "3 359,193" },
		{ "own option off", [](EmblemHost &h, TPlayer &, TPlayers &) { h.humInfoOff = { 5 }; }, true, "" },
		{ "no guild", [](EmblemHost &, TPlayer &l, TPlayers &) { l.GuildIndex = -1; }, true, "" },
		{ "a guild without emblem", [](EmblemHost &, TPlayer &l, TPlayers &) { l.GuildIndex = 4; }, true, "" },
		{ "emblems switched off", [](EmblemHost &h, TPlayer &, TPlayers &) { h.on = false; }, true, "" },
		{ "the action lock", [](EmblemHost &, TPlayer &, TPlayers &) {}, true, "", true },
		{ "the player's own one-shot action", [](EmblemHost &, TPlayer &l, TPlayers &) { l.ActionLock = 1; }, true,
		    "3 359,155" },
		{ "another player", [](EmblemHost &, TPlayer &, TPlayers &) {}, false, "3 259,155" },
		{ "others' option off", [](EmblemHost &h, TPlayer &, TPlayers &) { h.humInfoOff = { 8 }; }, false, "" },
		{ "who-shows none", [](EmblemHost &h, TPlayer &, TPlayers &) { h.playerMode = 2; }, false, "" },
		{ "who-shows none, marked always shown",
		    [](EmblemHost &h, TPlayer &, TPlayers &o) {
		        // Mode 2 alone hides the other player's emblem, as the case before shows; the mark
		        // set next overrides it.
		        h.playerMode = 2;
		        o.AlwaysShown = 1;
		    },
		    false, "3 259,155" },
		// A low riding pet lifts the emblem by 30 less the figure's lift; a seated pet does not.
		{ "on a riding pet",
		    [](EmblemHost &, TPlayer &, TPlayers &o) {
		        o.OnRidePet = 1;
		        // The expected y goes from 155 to 155 + 30 - 4 = 181, further down the screen.
		        o.FigureLift = 4;
		    },
		    false, "3 259,181" },
		{ "on a riding pet, seated",
		    [](EmblemHost &, TPlayer &, TPlayers &o) {
		        o.OnRidePet = 1;
		        o.SeatedPetByte = 1;
		    },
		    false, "3 259,155" },
		{ "who-shows leaders, a leader",
		    [](EmblemHost &h, TPlayer &, TPlayers &o) {
		        h.playerMode = 5;
		        // The player was added with id 7, so a leader id of 7 makes it the leader of its
		        // own team.
		        o.TeamLeaderId = 7;
		    },
		    false, "3 259,155" },
		{ "who-shows the own team, another team",
		    [](EmblemHost &h, TPlayer &l, TPlayers &o) {
		        h.playerMode = 4;
		        // Both leader ids are set and differ, so the two players are in different teams,
		        // not merely without one.
		        l.TeamLeaderId = 5001;
		        o.TeamLeaderId = 9;
		    },
		    false, "" },
		{ "a busy team member",
		    [](EmblemHost &, TPlayer &, TPlayers &o) {
		        o.TeamState = 2;
		        o.FightState = 2;
		    },
		    false, "" },
		{ "partners suppressed", [](EmblemHost &, TPlayer &, TPlayers &o) { o.PartnersSuppressed = 1; }, false, "" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		emblems.drawn.clear();
		emblems.humInfoOff.clear();
		emblems.on = true;
		emblems.playerMode = 1;
		// The casts give both pointers one type, which the braced list needs. The same two players
		// serve all cases, so whatever a case may change is put back first, including the guild
		// index that two cases replace.
		for (TBasePlayer *p : { static_cast<TBasePlayer *>(player.get()), static_cast<TBasePlayer *>(&other) }) {
			p->GuildName = "Owls";
			p->GuildIndex = 3;
			p->FigureHeight = 90;
			p->ScreenY = 300;
			p->TeamLeaderId = 0;
			p->TeamState = 0;
			p->FightState = 0;
			p->PartnersSuppressed = 0;
			p->ActionLock = 0;
			p->AlwaysShown = 0;
			p->OnRidePet = 0;
			p->SeatedPetByte = 0;
			p->FigureLift = 0;
		}
		// The riding cases need a pet object to be there. It is made once and kept by the player;
		// the cases without riding show that having it does not move the emblem by itself.
		if (!other.RidePet) other.RidePet = std::make_unique<TFollowNpc>(1901, 0);
		sky.actionLocked = c.actionLocked;
		// This goes before the case's own change, because "standing still" clears it and the next
		// case would otherwise inherit the lower place.
		player->MoveMode = 1;
		other.ScreenX = 300;
		c.set(emblems, *player, other);
		if (c.local)
			player->DrawGuildEmblem();
		else
			other.DrawGuildEmblem();
		// An empty expectation means no drawing. The whole list is compared, so an emblem drawn
		// twice would fail as well.
		EXPECT_EQ(emblems.drawn, c.drawn.empty() ? std::vector<std::string> {} : std::vector<std::string> { c.drawn });
	}
	sky.actionLocked = false;
	SetSceneHost(&host);
}

// The streak is shown less one: 4 gives "3  Win", 2 gives "1  Win" and 1 gives no line. Without a
// guild the counter stands at 168 and with one at 148, except the royale wins, which stand at 148
// even without a guild.
TEST_F(LabelTest, WinCountersAndTheRankLineByMap)
{
	struct Case {
		const char *what;
		std::uint16_t map;
		std::uint8_t streak, rank;
		std::uint16_t wins, royale;
		const char *guild;
		std::vector<std::string> lines;
	} cases[] = {
		{ "a streak of 4 on a PVP map", 12064, 4, 0, 0, 0, "", { "168 3  Win" } },
		{ "a streak of 1 shows nothing", 12064, 1, 0, 0, 0, "", {} },
		{ "the streak above a guild", 10053, 2, 0, 0, 0, "Owls", { "148 1  Win", "165 Owls" } },
		{ "no streak off the PVP maps", 10001, 4, 0, 0, 0, "", {} },
		{ "the rank and the own wins on a PVP map", 12064, 0, 1, 12, 0, "", { "168 PVP Rank1  12 Win" } },
		{ "the inter-server group 10507", 10508, 0, 1, 12, 0, "", { "168 Interser1  12 Win" } },
		{ "the wins alone without a rank", 12064, 0, 0, 7, 0, "", { "168 7 Win" } },
		{ "the inter-server rank", 10129, 0, 2, 3, 0, "", { "168 Interser2  3 Win" } },
		{ "the royale wins, no rank there", 10072, 0, 1, 5, 6, "", { "148 6 Win" } },
		{ "elsewhere the rank alone", 10001, 0, 3, 9, 0, "", { "168 PVP Rank3 " } },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		host.texts.clear();
		// Each input is written in every round, so a streak or rank from one case cannot reach the
		// next.
		player->MapNo = c.map;
		player->WinStreak = c.streak;
		player->PvpRank = c.rank;
		player->PvpWins = c.wins;
		player->RoyaleWins = c.royale;
		player->GuildName = c.guild;
		player->Name.clear();
		player->Draw();
		std::vector<std::string> lines = TextLines(host);
		// The cleared name is still drawn, as an empty text at 200. It is taken out so that the
		// comparison is about the counters alone.
		std::erase(lines, "200 ");
		EXPECT_EQ(lines, c.lines);
	}
}

// In this mode the first draw gives only the name. With the pointer on the player the rank is
// added and drawn first, at 168. The three wins are not in the line, as on other maps outside the
// PVP groups.
TEST_F(LabelTest, AnotherPlayersRankOnlyUnderThePointerInInfoMode2)
{
	host.pvpMode = 2;
	TPlayers &other = AddPlayer(1, 7, 300);
	other.Name = "Kim";
	other.FigureHeight = 90;
	other.PvpRank = 2;
	other.PvpWins = 3;
	other.Draw();
	EXPECT_EQ(TextLines(host), (std::vector<std::string> { "200 Kim" }));
	host.texts.clear();
	other.PointerOver = 1;
	other.Draw();
	EXPECT_EQ(TextLines(host).front(), "168 PVP Rank2 ");
}

// The plate lies 2 pixels left of and above the text: the name starts at 393,200 and its plate at
// 391,198. Side 1 has picture 11, but 12 in a siege, the same swap as with the name colours.
TEST_F(LabelTest, AFightersNameSitsWhiteOnItsSidesPlateOnThePlateMaps)
{
	struct BattleHost : RecordingSceneHost {
		bool BattleFieldShown() const override { return true; }
		bool SiegeBattle() const override { return siege; }
		bool siege = false;
	} battle;
	battle.pictures = { { "Icon_TextBgBlue", 11 }, { "Icon_TextbgRed", 12 }, { "Icon_TextBgGray", 13 } };
	SetSceneHost(&battle);
	player->FightState = 2;
	TPlayers &f = AddPlayer(1, 7, 300);
	f.Name = "Lin";
	f.ScreenX = 400;
	f.FigureHeight = 90;
	f.StandHeight = 80;
	f.FighterSlot = 3;
	struct Case {
		std::uint16_t map;
		bool siege;
		std::uint8_t side;
		const char *plate; // nullptr: no plate, the side's colour
	} cases[] = { { 10065, false, 1, "alpha 11 391,198 200 22" }, { 10065, true, 1, "alpha 12 391,198 200 22" },
		{ 12064, false, 2, "alpha 12 391,198 200 22" }, { 10210, false, 4, "alpha 13 391,198 200 22" },
		{ 10001, false, 1, nullptr } };
	for (const Case &c : cases) {
		SCOPED_TRACE(c.map);
		// The plate is searched for among all calls, so a plate left from the case before would be
		// found by mistake.
		battle.calls.clear();
		battle.texts.clear();
		battle.siege = c.siege;
		player->MapNo = c.map;
		f.DrawLabels(0, 0, c.side);
		ASSERT_FALSE(battle.texts.empty());
		const bool plated = c.plate != nullptr;
		EXPECT_EQ(
		    std::find(battle.calls.begin(), battle.calls.end(), plated ? c.plate : "") != battle.calls.end(), plated);
		// White belongs to the plated name. The one case without a plate uses side 1, so a single
		// side colour is enough for the other branch.
		if (plated)
			EXPECT_EQ(battle.texts.back().Colour, 0xFFFFFFu);
		else
			EXPECT_EQ(battle.texts.back().Colour, 0xFFFF00u);
	}
	SetSceneHost(&host);
}

// A disguised player's name stands above the figure it wears, by the record's bytes 56 and
// 93 alone (a class-4000 NPC's rule is not taken); in a motion above 15 the frame of that
// motion gives the height when it gives one. With a battle field the label is left to the
// fighters' rule: a player that is no fighter keeps Top 0.
TEST_F(LabelTest, ADisguisedPlayersNameStandsOverItsFigure)
{
	TPlayers &kim = AddPlayer(1, 7, 300);
	kim.Name = "Kim";
	kim.FigureHeight = 90;
	// Being disguised is what brings the NPC frame in; the player's own height of 90 is left for
	// the case where no frame can be read.
	kim.TransformNpcId = 1234;
	struct Case {
		const char *what;
		std::uint8_t motion;
		// The two frames give different heights, 76 for a fourth value of 30 and 96 for 10, so the
		// name's line tells which one was used. The first case supplies both and must still take
		// the standing one, since its motion is 12.
		NpcLabelFrame standing, moved;
		std::int32_t nameY;
	} cases[] = {
		{ "standing", 12, { 0, 0, 0, 30, 40, true }, { 0, 0, 0, 10, 40, true }, 300 - 76 - 10 },
		{ "in a motion of its own", 20, { 0, 0, 0, 30, 40, true }, { 0, 0, 0, 10, 40, true }, 300 - 96 - 10 },
		{ "whose frame reads nothing", 20, { 0, 0, 0, 30, 40, true }, {}, 300 - 76 - 10 },
		{ "of class 4500 by its bytes", 12, { 4500, 1, 0, 30, 40, true }, {}, 300 - 80 - 10 },
		{ "without a frame", 12, {}, {}, 300 - 90 - 10 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		host.texts.clear();
		host.npcFrame = c.standing;
		host.movedFrame = c.moved;
		kim.Motion = c.motion;
		kim.Draw();
		ASSERT_FALSE(host.texts.empty());
		EXPECT_EQ(host.texts[0].Y, c.nameY);
	}
	struct FieldHost : RecordingSceneHost {
		bool BattleFieldShown() const override { return true; }
	} field;
	field.npcFrame = cases[0].standing;
	SetSceneHost(&field);
	kim.Motion = 12;
	kim.Draw();
	ASSERT_FALSE(field.texts.empty());
	EXPECT_EQ(field.texts[0].Y, -10);
	SetSceneHost(&host);
	host.npcFrame = {};
	host.movedFrame = {};
}

// Option 6 takes away the name but leaves its place in the stack: the rank stays at 168, where it
// is when the name shows. No pointer is needed here, unlike in mode 2.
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
	// The state is set on the master, not on the follower that is drawn; the follower's MasterId
	// ties the two together.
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
	// Growth beyond a balloon ten columns wide, at 8 pixels a column and at most 20 columns: 15
	// bytes give 5 x 8 = 40, and 20 or more give 80.
	std::uint16_t width;
	// Growth beyond one line, at 23 pixels for each further line: 45 bytes begin three lines and
	// give 46, 100 bytes begin five and give 92.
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
	// The frame is sized from the byte length and not from the lines laid out, so it can be taller
	// than its text: 61 bytes lay out three lines, but count as four and give 3 x 23 = 69.
	const BalloonGeometry g = BalloonFrame(BalloonLineCount(c.text.size()), c.text.size(), 400, 40, 157);
	EXPECT_EQ(g.Width, c.width);
	EXPECT_EQ(g.Height, c.height);
}

// It takes two bytes and two columns, so after 19 letters it would end in column 21 of 20 and must
// move to the next line whole.
const std::string kBig5 = "\xA4\xA4"; // one double-byte character

INSTANTIATE_TEST_SUITE_P(Balloons, BalloonTest,
    ::testing::Values(BalloonCase { "ten", "0123456789", { "0123456789" }, 0, 0 },
        BalloonCase { "fifteen", "0123456789abcde", { "0123456789abcde" }, 40, 0 },
        BalloonCase {
            "fortyfive", std::string(45, 'a'), { std::string(20, 'a'), std::string(20, 'a'), "aaaaa" }, 80, 46 },
        // Only 60 bytes are laid out, but the frame has a line for every 20 bytes begun.
        BalloonCase { "capped", std::string(61, 'b'),
            { std::string(20, 'b'), std::string(20, 'b'), std::string(20, 'b') }, 80, 69 },
        BalloonCase { "long", std::string(100, 'e'),
            { std::string(20, 'e'), std::string(20, 'e'), std::string(20, 'e') }, 80, 92 },
        // A code starting on the 60th byte is still matched with the byte after it.
        BalloonCase { "icon on the last byte", std::string(59, 'f') + ":)",
            { std::string(20, 'f'), std::string(20, 'f'), std::string(19, 'f') + "  " }, 80, 69 },
        // The line count comes from the length: a character moved on loses the end.
        BalloonCase { "moved past the count", std::string(19, 'g') + kBig5 + std::string(19, 'g'),
            { std::string(19, 'g'), kBig5 + std::string(18, 'g') }, 80, 23 },
        BalloonCase { "icon", "hi:)there", { "hi  there" }, 0, 0 },
        // A double-byte character that would start in column 20 moves on; the frame still
        // holds the line it moved to.
        BalloonCase {
            "double byte", std::string(19, 'c') + kBig5 + "dd", { std::string(19, 'c'), kBig5 + "dd" }, 80, 23 }),
    [](const auto &info) {
	    // A parameter's name becomes part of the test's name, which may hold no blanks, and it
	    // must stay unique once they are removed: "double byte" becomes "doublebyte".
	    std::string n = info.param.name;
	    std::erase(n, ' ');
	    return n;
    });

// The two characters of the icon's code become two blanks, so the text keeps its nine columns and
// the icon fits over the gap: 359 + 2 x 8 = 375.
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
	// Six more draws, seven in all, bring the blink to 1. The clock stands still meanwhile, so the
	// blink runs by frames and not by time.
	for (int frame = 2; frame <= 7; ++frame)
		player->DrawBubble();
	EXPECT_EQ(player->BubbleBlink, 1);
	// The last call of that frame is the text, so no icon was drawn after it.
	EXPECT_EQ(host.calls.back().substr(0, 4), "text");

	// One millisecond before the end the line is still kept; at exactly 5000 it goes. The clock
	// alone removes nothing: the text is cleared by the next draw.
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
	// Eight pieces come first and the text ninth, so the words lie over the frame. The text starts
	// at 395 - 72 = 323 and ends at 467; the left piece starts 15 before it and is 159 wide, so it
	// also ends at 467, where the right corner begins.
	const std::vector<std::string> pieces(host.calls.begin(), host.calls.begin() + 9);
	EXPECT_EQ(pieces,
	    (std::vector<std::string> { "pic 3 308,147 0,0,159,10", "pic 3 467,147 309,0,324,10",
	        "pic 3 467,173 309,158,324,168", "pic 3 308,157 0,10,15,26", "pic 3 323,157 15,10,159,26",
	        "pic 3 467,157 309,10,324,26", "pic 3 308,173 0,158,159,168", "pic 3 390,180 188,168,233,185",
	        "text xxxxxxxxxxxxxxxxxx" }));
}

// Another player's balloon is kept but not drawn: on a sky map while only one of the two
// flies, for a game master hidden from players, and for a team member in a battle; its five
// seconds run on meanwhile.
TEST_F(SceneTest, HiddenBalloonsKeepTheirLineAndTime)
{
	host.pictures["Bubble_Form"] = 3;
	struct Case {
		const char *what;
		// Some of these lambdas capture the fixture to reach its sky, which a plain function
		// pointer could not hold.
		std::function<void(TPlayers &)> set;
		bool shown;
	} cases[] = {
		{ "a plain player", [](TPlayers &) {}, true },
		{ "flying over a sky map", [this](TPlayers &o) { sky.sky = true; o.RobotForm = 1; }, false },
		{ "both flying over a sky map", [this](TPlayers &o) { sky.sky = true; o.RobotForm = player->RobotForm = 1; }, true },
		{ "a hidden game master", [](TPlayers &o) { o.Id = 150; }, false },
		{ "a team member in a battle", [](TPlayers &o) { o.FightState = 1, o.TeamState = 2; }, false },
	};
	for (const Case &c : cases) {
		// Each case gets a new scene, so a sky map or a form set by the case before is gone. The
		// balloon's picture has to be registered again after that.
		TearDown();
		SetUp();
		host.pictures["Bubble_Form"] = 3;
		TPlayers &other = AddPlayer(1, 5002, 300);
		c.set(other);
		other.Say("hello", 0);
		host.texts.clear();
		other.DrawBubble();
		EXPECT_EQ(host.texts.size(), c.shown ? 1u : 0u) << c.what;
		// The line is spoken after the player has been hidden, so this also shows that hiding does
		// not keep a line from being taken.
		EXPECT_EQ(other.BubbleText, "hello") << c.what;
	}
	// The hidden frames count: the team member's balloon, five seconds old when the battle
	// ends, ends unseen.
	TPlayers &member = *Players.At(1);
	host.texts.clear();
	clock.Advance(5000);
	member.DrawBubble();
	EXPECT_EQ(member.BubbleText, "hello"); // still hidden, still kept
	// Leaving the battle is enough to make the balloon visible again, and the next draw finds its
	// time over and clears it without drawing.
	member.FightState = 0;
	member.DrawBubble();
	EXPECT_TRUE(member.BubbleText.empty());
	EXPECT_TRUE(host.texts.empty());
}

// A refused line leaves the balloon empty. An open guide book works at both ends: drawing drops
// the line already there, and a new one is not taken, even a clean one.
TEST_F(SceneTest, GuideBookAndDirtyLinesKeepNoBalloon)
{
	struct DirtyHost : RecordingSceneHost {
		bool IsTextClean(std::string_view t) const override { return t != "bad"; }
	} dirty;
	SetSceneHost(&dirty);
	player->Say("bad", 0);
	EXPECT_TRUE(player->BubbleText.empty());
	player->FightState = 3; // in a battle the check is skipped
	player->Say("bad", 0);
	EXPECT_EQ(player->BubbleText, "bad");
	player->GuideBookOpen = 1;
	player->DrawBubble();
	EXPECT_TRUE(player->BubbleText.empty());
	player->Say("hello", 0);
	EXPECT_TRUE(player->BubbleText.empty());
	SetSceneHost(&host);
}

// The sign alone draws nothing; the stall must be open too. The title is centred like a name, 400
// - 2 x 4 = 392, and stands 28 above the figure's top: 300 - 90 - 28 = 182.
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
		// For players, modes 1 and 2 name all three here, although mode 2 draws no emblem in the
		// emblem test; 3 keeps the pointed A, 4 adds the team mate B and 5 the leader C. For
		// partners, 2 leaves out another player's Q, 4 keeps the pointed P1 and Q, and 5 only P1,
		// which is both own and pointed.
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
		// Shared with B below, which makes the two a team. C has its own id, 13, as leader id and
		// so leads another.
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
		// The draw list is built once the figures are in place, and before the late pass that
		// draws the labels.
		manage->BuildDrawList();
		manage->LateCharacterPass();
		std::vector<std::string> names;
		for (const auto &t : host.texts)
			names.push_back(t.Value);
		EXPECT_EQ(names, c.names);
	}
}

// The local player and A would both be named in this pass on other maps; here the single text must
// be the NPC's.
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

// On a castle map each present defence NPC shows its defending guild before its name, the
// two cut to 16 bytes on a whole character; any other NPC under the pointer is labelled
// twice, and the names stay the NPCs' own.
TEST_F(SceneTest, CastleDefenceNpcsCarryTheirGuildAndPointedNpcsShowTwice)
{
	player->MapNo = 10065;
	player->MoveMode = 1;
	host.defenceNpc = 30001;
	// "Wolves" and "Guard" make 11 bytes and fit. The second guild alone is too long: after the A,
	// seven characters end at byte 15, and an eighth would be cut in half at 16, so the text stops
	// at 15 and the NPC's name falls away.
	host.defenders = { "Wolves", "A" "\xAA\xFC\xAA\xFC\xAA\xFC\xAA\xFC\xAA\xFC\xAA\xFC\xAA\xFC\xAA\xFC" }; // 17 bytes, Big5 after the A
	TMapNpc &first = AddNpc(1, 30001, 50);
	first.Name = "Guard";
	first.CountdownState = 1;
	TMapNpc &second = AddNpc(2, 30001, 60);
	second.Name = "Guard";
	second.CountdownState = 1;
	// Its y of 55 lies between the other two, so if it were counted in that order it would take
	// the second guild.
	TMapNpc &absent = AddNpc(3, 30001, 55); // not present: neither counted nor labelled
	absent.Name = "Guard";
	absent.CountdownState = 2;
	TMapNpc &pointed = AddNpc(4, 20001, 80);
	pointed.Name = "Smith";
	pointed.PointerOver = 1;
	manage->BuildDrawList();
	manage->LateCharacterPass();
	std::vector<std::string> names;
	for (const auto &t : host.texts)
		names.push_back(t.Value);
	EXPECT_EQ(names, (std::vector<std::string> { "Tester", "WolvesGuard", "A" "\xAA\xFC\xAA\xFC\xAA\xFC\xAA\xFC\xAA\xFC\xAA\xFC\xAA\xFC", "Smith", "Smith" }));
	// The guild is joined to the name for drawing only; written back, it would be put in front
	// again on the next pass.
	EXPECT_EQ(first.Name, "Guard");
	EXPECT_EQ(second.Name, "Guard");
}

} // namespace orvel::test
