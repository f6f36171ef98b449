// The strategic map's cell flags and the village search window: the name rule, the search
// by player and by legion, the flags' captions and clicks, the card's drawing step and the
// alliance boxes.
#include <string>
#include <vector>

#include "WorldVillageFixture.h"
#include "features/village/OccupyImage.h"
#include "features/village/SearchVillageForm.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_Input.h"

namespace orvel::test {
namespace {

// Checks the name comparison behind the village search, the search form itself, the strategic
// map's cell flags and its alliance boxes. Searches go through the form's editors and SearchClick,
// and their outcome is read from the host's notices, the form's found marks and the map's
// highlight. The flag tests reserve a cell first and then query, click or paint it, because the
// reservation's leading value and owner decide what the flag does.
TEST(VillageNameTest, LettersFoldWithoutCaseButTwoByteCharactersMatchOnlyThemselves)
{
	struct Case {
		std::string a, b;
		bool same;
	};
	const std::vector<Case> cases {
		{ "Wolf", "wOLF", true },
		{ "Wolf", "Wolf2", false },
		{ "", "", true },
		{ "A-1", "a-1", true },
		{ "Z[", "z{", false }, // only a to z fold
		{ "\xA4\x41", "\xA4\x41", true },
		// The trail bytes are 'A' and 'a': different characters.
		{ "\xA4\x41", "\xA4\x61", false },
		{ "x\xA4\x41y", "X\xA4\x41Y", true },
	};
	for (const Case &c : cases)
		EXPECT_EQ(SameVillageName(c.a, c.b), c.same) << c.a << " / " << c.b;
}

class VillageSearchTest : public WorldVillageTest {
protected:
	// Owner 20 is spelled three ways to exercise case folding. The legion leaves out village 3, so
	// its first village, 4, differs from the first village of Wolf.
	VillageSearchTest()
	{
		Village(3, 20, 12, 7, "Wolf");
		Village(8, 20, 30, 31, "wolf");
		Village(15, 20, 40, 41, "WOLF");
		Village(4, 21, 5, 6, "Fox");
		villages.GuildNames[4] = "Hawks";
		villages.GuildNames[8] = "Hawks";
		villages.GuildNames[15] = "Hawks";
	}
	// Clears the notices just before the click, so a test sees those of its latest search only.
	void Search(const std::string &Player, const std::string &Legion)
	{
		form.PlayerEdit->SetText(Player);
		form.LegionEdit->SetText(Legion);
		host.notices.clear();
		form.SearchClick();
	}
	TSearchVillageForm form;
};

TEST_F(VillageSearchTest, BothEditorsEmptyOnlyAsksForAName)
{
	// A highlight is set beforehand; without it, a search that wrongly cleared the selection would
	// go unnoticed.
	map->SetSearchHighlight(4);
	Search("", "");
	EXPECT_EQ(host.notices, std::vector<std::string> { "\xBD\xD0\xBF\xE9\xA4\x4A\xB1\xFD\xB7\x6A\xB4\x4D\xAA\xB1\xAE\x61\xA9\xCE\xAD\x78\xB9\xCE\xA6\x57\xBA\xD9" });
	EXPECT_EQ(map->SearchHighlight, 1) << "the selection stays";
}

TEST_F(VillageSearchTest, APlayerNameShowsEveryVillageOfThatPlayer)
{
	map->SetSearchHighlight(4);
	Search("wOlF", "");
	// The places come in order of village number: 3, 8, 15.
	EXPECT_EQ(host.notices, (std::vector<std::string> { "X:12,Y:7", "X:30,Y:31", "X:40,Y:41" }));
	EXPECT_EQ(form.PlayerFound, 1);
	EXPECT_EQ(map->SearchHighlight, 0) << "no legion typed clears the selection";
	Search("Bear", "");
	EXPECT_EQ(host.notices, std::vector<std::string> { "\xA7\xE4\xA4\xA3\xA8\xEC\xB8\xD3\xAA\xB1\xAE\x61" });
	EXPECT_EQ(form.PlayerFound, 0);
}

TEST_F(VillageSearchTest, ALegionNameSelectsTheLegionOfItsFirstVillage)
{
	Search("", "hawks");
	EXPECT_TRUE(host.notices.empty());
	EXPECT_EQ(form.LegionFound, 1);
	EXPECT_EQ(map->SearchHighlight, 1);
	EXPECT_EQ(map->HighlightVillage, 4);
	Search("", "Eagles");
	EXPECT_EQ(host.notices, std::vector<std::string> { "\xA7\xE4\xA4\xA3\xA8\xEC\xB8\xD3\xAD\x78\xB9\xCE" });
	EXPECT_EQ(form.LegionFound, 0);
	EXPECT_EQ(map->SearchHighlight, 0);
}

TEST_F(VillageSearchTest, ClosingClearsTheSelectionAndBothEditors)
{
	form.Toggle();
	EXPECT_TRUE(form.Visible);
	// One click runs both searches, and each sets its own found mark.
	Search("Fox", "Hawks");
	EXPECT_EQ(form.PlayerFound, 1);
	EXPECT_EQ(form.LegionFound, 1);
	form.CloseClick();
	EXPECT_FALSE(form.Visible);
	EXPECT_EQ(map->SearchHighlight, 0);
	EXPECT_TRUE(form.PlayerEdit->Text.empty());
	EXPECT_TRUE(form.LegionEdit->Text.empty());
}

class OccupyFlagTest : public WorldVillageTest {
protected:
	TOccupyImage &Flag(int X, int Y) { return map->OccupyImage(X, Y); }
};

TEST_F(OccupyFlagTest, ACellKnowsItsCornerAndScrollPlace)
{
	TOccupyImage &f = Flag(3, 2);
	// Cells count from 1 and lie 80 by 64 apart: (3 - 1) * 80 = 160 and (2 - 1) * 64 = 64. The
	// flag itself is one pixel smaller each way.
	EXPECT_EQ(f.MapLeft, 160);
	EXPECT_EQ(f.MapTop, 64);
	EXPECT_EQ(f.ScrollCol, 14);
	EXPECT_EQ(f.ScrollRow, 4);
	EXPECT_EQ(f.Width, 79);
	EXPECT_EQ(f.Height, 63);
}

TEST_F(OccupyFlagTest, OnlyACellWithSomethingToShowHasACaption)
{
	villages.SetLandReservation(5, 6, "Bear", 2, 30);
	const OccupyCellInfo info = Flag(5, 6).CellInfo();
	EXPECT_TRUE(info.Shown);
	EXPECT_EQ(info.Name, "Bear");
	EXPECT_EQ(info.X, "5");
	EXPECT_EQ(info.Y, "6");
	EXPECT_FALSE(Flag(5, 7).CellInfo().Shown) << "leading value 0";
}

TEST_F(OccupyFlagTest, ClicksFoundOrColonizeOnlyOnTheOwnChosenCellAndOpenARobbableCellsMenu)
{
	OwnCity(1000);
	Fort(2);
	// The leading value picks the action of a click: 1 asks to found a city, 3 to colonize, 2
	// opens the menu. The fifth argument is the owner's id, which must be the player's for the two
	// questions.
	villages.SetLandReservation(12, 7, "Me", 1, host.playerId);
	villages.SetLandReservation(14, 7, "Bear", 1, 30);
	Flag(14, 7).Click();
	EXPECT_TRUE(host.asked.empty()) << "a free cell that is not the chosen one";
	Flag(12, 7).Click();
	EXPECT_EQ(host.asked, std::vector<std::string> { "At coord (12,7) Build city?" });

	villages.SetLandReservation(20, 21, "Me", 3, host.playerId);
	Flag(20, 21).Click();
	EXPECT_EQ(host.asked.back(), "Take this place (20,21) Colonize?");

	// A robbable cell of another player opens its menu; without the mark there too.
	villages.Marks = {};
	villages.SetLandReservation(22, 23, "Bear", 2, 30);
	Flag(22, 23).Click();
	// The map keeps the clicked cell beside the opened menu, so both coordinates are checked along
	// with the button.
	EXPECT_EQ(map->ReservationX, 22);
	EXPECT_EQ(map->ReservationY, 23);
	EXPECT_TRUE(map->AttackBtn->Visible);
}

TEST_F(OccupyFlagTest, AVisibleFlagTakesThePointerAndTheCardIsDrawnWhileItWaits)
{
	villages.SetLandReservation(10, 10, "Bear", 2, 30);
	map->Show();
	// The view centre is in units of 16 pixels. Cell 10 starts at 9 * 80 = 720, and (720 + 31) /
	// 16 gives 46; downwards (576 + 36) / 16 gives 38.
	map->ViewCenterX = (9 * 80 + 31) / 16;
	map->ViewCenterY = (9 * 64 + 36) / 16;
	TJarvo_HInputDevice input;
	map->Paint(input);
	TOccupyImage &f = Flag(10, 10);
	ASSERT_TRUE(f.Visible);
	EXPECT_EQ(f.PicIndex, f.SubTownPic);
	// Aimed only after a first paint, when the flag is known to be visible and its Left and Top
	// fit the view just set.
	input.SetMousePos(f.Left + 5, f.Top + 5);
	map->Paint(input);
	EXPECT_TRUE(f.Hovered);
	EXPECT_EQ(input.FStopObject, &f);
	EXPECT_EQ(host.cardDrawn, 0);
	// The two paints so far drew no card; with one in use, a single paint draws it exactly once.
	host.cardInUse = true;
	map->Paint(input);
	EXPECT_EQ(host.cardDrawn, 1);
}

TEST_F(WorldVillageTest, AllianceBoxesFollowTheAllianceAndLeavingItUnticksAndHidesThem)
{
	host.allyGuild = 9;
	map->UpdateAllianceChecks();
	EXPECT_TRUE(map->AllyBoxes[1]->Visible);
	EXPECT_FALSE(map->AllyBoxes[2]->Visible) << "no second guild in the alliance";
	map->ToggleAllianceCheck(1);
	// The tick lives both in AllyChecks and in the box's picture name, and the two must change
	// together.
	EXPECT_EQ(map->AllyChecks[1], 1);
	EXPECT_EQ(map->AllyBoxes[1]->PicName, "btn_Check_1");
	map->ToggleAllianceCheck(3);
	EXPECT_EQ(map->AllyChecks[1], 1) << "other numbers change nothing";
	// The box is still ticked when the alliance ends, so hiding it alone would leave the tick set
	// behind an invisible box.
	host.allyGuild = 0;
	map->UpdateAllianceChecks();
	EXPECT_EQ(map->AllyChecks[1], 0);
	EXPECT_EQ(map->AllyBoxes[1]->PicName, "btn_UnCheck_1");
	EXPECT_FALSE(map->AllyBoxes[1]->Visible);
}

} // namespace
} // namespace orvel::test
