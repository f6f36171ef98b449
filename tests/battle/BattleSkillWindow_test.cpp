// The battle skill window on a fake battle: the lists per fighter kind and tab, the row
// texts and hints, the refusals of a row click, the owner-cell skill, the remembered skills
// and their front order, and the fighter frame's and team head's values.
#include <gtest/gtest.h>

#include "FakeCommandWorld.h"
#include "battle/Wenki_BattleNpcForm.h"
#include "battle/Wenki_FightTeamHead.h"
#include "battle/Zello_BattleMainForm.h"
#include "battle/Zello_BattleSkillForm.h"
#include "ui/UiTestKit.h"

namespace orvel {
namespace {

// The skill memory as the battle sees it, with no file behind it.
class MemoryOnlySkillRecord final : public SkillRecordSlots {
public:
	// Each partner slot's record follows the partner in that slot.
	void SyncPartnerSlots() override
	{
		const BattleCommandWorld *w = CmdWorld();
		if (w == nullptr) return;
		for (std::int32_t s = 1; s <= 10; ++s) {
			const CmdPartner p = w->Partner(s);
			SkillRecordPartner &r = Partners[static_cast<std::size_t>(s - 1)];
			if (!p.Present) {
				r = {};
			} else if (r.PartnerId != p.NpcId) {
				r = {};
				r.PartnerId = static_cast<std::uint16_t>(p.NpcId);
			}
		}
	}
	void SaveSlots() override { }
	void PartnerChanged(std::uint32_t) override { }
	std::uint16_t RememberedSkill(std::int32_t) override { return 0; }
};

class SkillWindowTest : public uitest::UiFrameTest {
protected:
	SkillWindowTest()
	{
		handler.AddWindow(bar = new TZello_BattleMainForm());
		handler.AddWindow(window = new TZello_BattleSkillForm());
		SetSkillRecord(&record);
	}
	~SkillWindowTest() override { SetSkillRecord(nullptr); }
	std::vector<std::uint16_t> Ids(const TZello_ImgListItem &list) const
	{
		std::vector<std::uint16_t> ids;
		for (std::int32_t i = 0; i < list.GetCount(); ++i)
			ids.push_back(static_cast<std::uint16_t>(std::stoi(list.GetData(i))));
		return ids;
	}
	std::int32_t RowOf(const TZello_ImgListItem &list, std::uint16_t id) const
	{
		for (std::int32_t i = 0; i < list.GetCount(); ++i)
			if (list.GetData(i) == std::to_string(id)) return i;
		return -1;
	}

	MemoryOnlySkillRecord record;
	test::FakeCommandWorld world;
	test::ScopedCommandWorld scope { world };
	TZello_BattleMainForm *bar = nullptr;
	TZello_BattleSkillForm *window = nullptr;
};

TEST_F(SkillWindowTest, ListsFollowTheCommandingFighterAndTab)
{
	using V = std::vector<std::uint16_t>;
	struct Case {
		std::int32_t slot;
		std::int32_t tab; // 0 all skills, else the category
		V ids;
	};
	world.playerItems[7] = 777; // worn: grants Heal, which the player has learned
	world.partners[3].EquipItems[0] = 778; // grants Roar, partner 12003's own graded skill
	const Case cases[] = {
		{ 1, 0, { 10001, 12101, 12102, 12103 } }, // learned, keyed, not passive
		{ 2, 0, { 10001, 21001, 21002 } }, // the active partner's graded NPC skills
		{ 3, 0, { 10001, 21087 } }, // number 5 sits in slot 2
		{ 4, 0, { 10001, 21041, 21004 } },
		{ 5, 0, { 10001, 12101, 12102, 12103 } }, // a clone of the player
		{ 1, 1, { 12102 } },
		{ 1, 2, { 12101 } },
		{ 1, 3, { 60021, 10008, 12103 } },
		{ 2, 1, { 21001 } },
		{ 2, 2, { 21002 } },
	};
	for (const Case &c : cases) {
		world.acting = c.slot;
		if (c.tab == 0)
			window->FillSkillList();
		else
			window->FillCategory(c.tab);
		EXPECT_EQ(Ids(*window->SkillList), c.ids) << "slot " << c.slot << " tab " << c.tab;
	}
	world.cloneHasMain = false;
	world.acting = 5;
	window->FillSkillList();
	EXPECT_EQ(Ids(*window->SkillList), V { 10001 });
}

TEST_F(SkillWindowTest, RowLabelsPadToTwentyOneBytesWithoutSplittingBig5)
{
	CmdSkill fire;
	fire.Name = "Fire";
	fire.Sp = 12;
	EXPECT_EQ(SkillRowLabel(12101, fire, {}, 0), "Fire" + std::string(12, ' ') + "12 SP");
	EXPECT_EQ(SkillRowLabel(10004, fire, {}, 0), "Basic Attack" + std::string(13, ' '));
	CmdSkill special;
	special.Name = "\xA4\x6A\xA4\x70"; // two Big5 characters, four bytes
	special.Sp = 30;
	EXPECT_EQ(SkillRowLabel(SpecialSkillPlaceholder, fire, special, 0), special.Name + std::string(12, ' ') + "30 sp");
	CmdSkill longName;
	longName.Name = std::string(24, 'x');
	EXPECT_EQ(SkillRowLabel(12101, longName, {}, 0), longName.Name + "0 SP");

	CmdSkill hinted;
	hinted.Id = 12101;
	hinted.Energy = 40;
	hinted.Description = std::string(33, 'a') + "\xA4\x6A";
	// ", need" is cut to 36 bytes before a double-byte character would be split.
	EXPECT_EQ(SkillHintText(hinted, true, false), std::string(33, 'a') + "\xA4\x6A" + ",40energy");
	hinted.Description = std::string(31, 'a') + "\xA4\x6A";
	EXPECT_EQ(SkillHintText(hinted, true, false), std::string(31, 'a') + "\xA4\x6A, n40energy");
	hinted.Id = 10001;
	EXPECT_EQ(SkillHintText(hinted, true, false), "Attack");
	EXPECT_EQ(SkillHintText(hinted, false, false).substr(0, 5), "aaaaa");
}

TEST_F(SkillWindowTest, TheSpecialSkillStandsAsOnePlaceholderRow)
{
	world.learned[105] = 1;
	world.keyToSkill[105] = SpecialSkillPlaceholder;
	world.keyed.insert(SpecialSkillPlaceholder);
	world.acting = 1;
	bar->CommandSlot = 1;
	window->FillSkillList();
	const std::int32_t row = RowOf(*window->SkillList, 65505); // the real special skill's id
	ASSERT_GE(row, 0);
	EXPECT_EQ(window->SkillList->Records[static_cast<std::size_t>(row)].Texts[0].Text.substr(0, 6), "Dragon");
	window->SkillListClick(row);
	// The row reads back as the placeholder, and the choice as the real skill.
	EXPECT_EQ(world.chosen, (std::vector<std::uint16_t> { SpecialSkillPlaceholder }));
}

TEST_F(SkillWindowTest, RowClicksAreRefusedWithTheirNotices)
{
	struct Case {
		const char *name;
		std::function<void(test::FakeCommandWorld &)> setUp;
		std::uint16_t skill;
		const char *notice; // nullptr: chosen
	};
	const Case cases[] = {
		{ "sealed, an attack", [](auto &w) { w.F(1).StatusByte1 = 178; }, 12102, nullptr },
		{ "sealed, a heal", [](auto &w) { w.F(1).StatusByte2 = 178; }, 12103, "Can't use when sealed" },
		{ "SP sealed, a cost", [](auto &w) { w.F(1).StatusByte1 = 181; }, 12101, "Can't use when sealed" },
		{ "SP sealed, no cost", [](auto &w) { w.F(1).StatusByte1 = 181; }, 10001, nullptr },
		{ "passive", [](auto &) {}, 12104, "Can't use passive skill" },
	};
	for (const Case &c : cases) {
		test::FakeCommandWorld w;
		test::ScopedCommandWorld s { w };
		w.learned[104] = 4;
		w.keyed.erase(12104);
		c.setUp(w);
		w.acting = 1;
		window->SkillList->Clear();
		window->SkillList->AddRecordItem(" ", "", std::to_string(c.skill));
		window->SkillListClick(0);
		if (c.notice == nullptr) {
			EXPECT_EQ(w.chosen, (std::vector<std::uint16_t> { c.skill })) << c.name;
		} else {
			EXPECT_TRUE(w.chosen.empty()) << c.name;
			ASSERT_EQ(w.notices.size(), 1u) << c.name;
			EXPECT_EQ(w.notices[0].first, c.notice) << c.name;
			EXPECT_EQ(w.notices[0].second, 1200u) << c.name;
		}
	}
	world.acting = 1;
	window->SkillListClick(-1);
	window->SkillListClick(window->SkillList->GetCount());
	EXPECT_TRUE(world.chosen.empty());
}

TEST_F(SkillWindowTest, AChoiceWaitsForATargetOrIssuesAtOnce)
{
	world.skills[12103].TargetKind = 3;
	world.acting = 1;
	bar->CommandSlot = 1;
	window->Show();
	window->SkillListClick(RowOf(*window->SkillList, 12101)); // waits for a target
	EXPECT_TRUE(world.commands.empty());
	EXPECT_FALSE(window->Visible);
	window->Show();
	window->SkillListClick(RowOf(*window->SkillList, 12103)); // on itself at once
	EXPECT_EQ(world.commands, (std::vector<std::int32_t> { 1 }));

	// The bar shows another fighter: a self skill is taken back, another issued on it.
	world.commands.clear();
	bar->CommandSlot = 2;
	window->Show();
	window->SkillListClick(RowOf(*window->SkillList, 12103));
	EXPECT_EQ(world.cancelled, 1);
	EXPECT_EQ(world.notices.back(), (std::pair<std::string, std::uint32_t> { "Can't use on this target", 1500 }));
	EXPECT_TRUE(window->Visible);
	window->SkillListClick(RowOf(*window->SkillList, 12101));
	EXPECT_EQ(world.commands, (std::vector<std::int32_t> { 2 }));

	world.refuseChoice = true; // refused by the field: nothing follows
	world.F(1).ChosenSkill = 0;
	world.commands.clear();
	window->Show();
	window->SkillListClick(RowOf(*window->SkillList, 12101));
	EXPECT_TRUE(world.commands.empty());
	EXPECT_TRUE(window->Visible);
}

TEST_F(SkillWindowTest, ThePartnersOwnerCellSkillGoesOutAtOnce)
{
	world.acting = 3; // the extra partner with skill 21087
	window->Show();
	const std::int32_t row = RowOf(*window->SkillList, 21087);
	ASSERT_GE(row, 0);
	window->SkillListClick(row);
	EXPECT_EQ(world.cellSends, (std::vector<std::pair<std::uint8_t, std::uint8_t>> { { 1, 10 } }));
	EXPECT_TRUE(window->Visible);
	world.F(1).ExtraStatus2 = 14052;
	window->SkillListClick(row);
	EXPECT_EQ(world.cellSends.size(), 1u);
	EXPECT_EQ(world.notices.back(), (std::pair<std::string, std::uint32_t> { "Player busy", 2000 }));
}

TEST_F(SkillWindowTest, RememberedSkillsMoveToTheFront)
{
	using Slots = std::array<std::uint32_t, 5>;
	struct Case {
		Slots before;
		std::uint32_t used;
		Slots after;
	};
	const Case cases[] = {
		{ { 1, 2, 3, 4, 5 }, 1, { 1, 2, 3, 4, 5 } },
		{ { 1, 2, 3, 4, 5 }, 3, { 3, 1, 2, 4, 5 } },
		{ { 1, 2, 3, 4, 5 }, 9, { 9, 1, 2, 3, 4 } },
		{ { 10001, 2, 0, 0, 0 }, 10005, { 10001, 2, 0, 0, 0 } }, // one basic command
	};
	for (const Case &c : cases) {
		Slots s = c.before;
		MoveSkillToFront(s, c.used);
		EXPECT_EQ(s, c.after) << c.used;
	}

	// An extra partner's skills are kept in its record; basic commands as 10001.
	world.acting = 3;
	window->RememberSkill(10004, 3);
	window->RememberSkill(21087, 3);
	const std::int32_t r = window->PartnerRecordIndex(12002);
	ASSERT_NE(r, 0);
	EXPECT_EQ(window->PartnerSlots[r].Skills[1], 21087u);
	EXPECT_EQ(window->PartnerSlots[r].Skills[2], 10001u);
	EXPECT_EQ(record.Partners[1].PartnerId, 12002); // partner slot 2
	EXPECT_EQ(Ids(*window->RecentList), (std::vector<std::uint16_t> { 21087, 10001 }));
	EXPECT_EQ(window->GetSlotSkill(24, 12002, 1), 21087);
	EXPECT_EQ(window->GetSlotSkill(24, 12002, 3), 10001);
	EXPECT_EQ(window->GetSlotSkill(24, 12002, 0), 10001);
	EXPECT_EQ(window->GetSlotSkill(1, 0, 6), 10001);
	// Another player's fighters are not remembered.
	window->RememberSkill(10004, 6);
	EXPECT_EQ(window->PartnerSlots[r].Skills[1], 21087u);
}

TEST_F(SkillWindowTest, PlayerSlotsShowCompacted)
{
	world.acting = 1;
	window->PlayerSlots = { 0, 0, 12101, 12102, 0, 12103 };
	window->FillPlayerSkills();
	EXPECT_EQ(Ids(*window->RecentList), (std::vector<std::uint16_t> { 12101, 12102, 12103 }));
	EXPECT_EQ(window->PlayerSlots[4], 0u);
	EXPECT_EQ(window->PlayerSlots[5], 0u);
}

TEST_F(SkillWindowTest, AllTenPartnerRecordsTakenGiveOneUp)
{
	for (std::uint32_t i = 1; i <= 10; ++i)
		window->PartnerSlots[i].PartnerId = i == 4 ? 12003 : 20000 + i; // only 12003 is still a partner
	window->PartnerSlots[4].Skills[1] = 21004;
	EXPECT_EQ(window->PartnerRecordIndex(12002), 0);
	EXPECT_EQ(window->PartnerSlots[1].PartnerId, 0u); // the first of a partner gone
	EXPECT_EQ(window->PartnerRecordIndex(12002), 1);
	for (std::uint32_t i = 2; i <= 10; ++i)
		window->PartnerSlots[i].PartnerId = i == 4 ? 12003 : 12002;
	window->PartnerSlots[1].PartnerId = 12003;
	EXPECT_EQ(window->PartnerRecordIndex(30000), 0); // all current: the first goes
	EXPECT_EQ(window->PartnerRecordIndex(30000), 1);
}

TEST_F(SkillWindowTest, BarsAndStatusIconsOfTheFrames)
{
	struct Case {
		std::int32_t width, value, max, drawn;
	};
	const Case cases[] = { { 60, 50, 100, 30 }, { 60, 0, 100, 0 }, { 60, 50, 0, 0 }, { 60, 150, 100, 60 }, { 45, 1, 3, 15 } };
	for (const Case &c : cases)
		EXPECT_EQ(BarFillWidth(c.width, c.value, c.max), c.drawn) << c.value << "/" << c.max;
	EXPECT_EQ(PowerBarWidths(40, 150).First, 40);
	EXPECT_EQ(PowerBarWidths(40, 150).Second, 20);
	EXPECT_EQ(PowerBarWidths(40, 100).Second, 0);

	SolidPic("Icon_DieOverTime", 32, 32, uitest::Red);
	SolidPic("Icon_sk101s", 26, 26, uitest::Blue);
	CmdFighter f = world.F(1);
	f.DiedThrice = true;
	f.StatusSkills = { 12101, 0 };
	f.ExtraStatus2 = 12101;
	const std::vector<StatusIcon> icons = FighterStatusIcons(f);
	ASSERT_EQ(icons.size(), 3u);
	EXPECT_EQ(icons[0].Hint, "Died 3 times");
	EXPECT_EQ(icons[1].Hint, "Fire");
	// The head's grid: three columns of 15 pixels under the head.
	EXPECT_EQ(TWenki_FightTeamHead::StatusCell(230, 15, 0), (TPoint { 264, 49 }));
	EXPECT_EQ(TWenki_FightTeamHead::StatusCell(230, 15, 4), (TPoint { 279, 64 }));
}

TEST_F(SkillWindowTest, HoverHintsAndTheTeamPortraitTarget)
{
	bar->AddTeamFrame(1);
	bar->HoverBar = 1;
	EXPECT_EQ(bar->BarHintText(1), "Hp:50/100");
	bar->HoverBar = 2;
	EXPECT_EQ(bar->BarHintText(1), "Sp:20/40");
	bar->HoverBar = 3; // the active partner of the player
	world.F(2).Hp = 7;
	EXPECT_EQ(bar->BarHintText(1), "Hp:7/100");

	// A click on a team member's portrait gives the pending command its target.
	world.acting = 3;
	bar->HoverHotspot = 0;
	EXPECT_FALSE(bar->TargetTeamFrame());
	bar->HoverHotspot = 1;
	world.F(3).ChosenSkill = 0;
	EXPECT_FALSE(bar->TargetTeamFrame()); // nothing chosen
	world.F(3).ChosenSkill = 21087;
	EXPECT_TRUE(bar->TargetTeamFrame());
	bar->HoverHotspot = 2; // the member's partner
	EXPECT_TRUE(bar->TargetTeamFrame());
	EXPECT_EQ(world.commands, (std::vector<std::int32_t> { 1, 2 }));

	// Another player in team frame 2 with its own partner: the partner hotspot targets it
	// and the partner hint reads it.
	CmdFighter other = world.F(6);
	other.Slot = 7;
	other.Id = 2000;
	other.Kind = 2;
	other.Side = 1;
	world.fighters[7] = other;
	CmdFighter pet = world.F(2);
	pet.Slot = 8;
	pet.Id = 13000;
	pet.OwnerId = 2000;
	pet.Hp = 9;
	world.fighters[8] = pet;
	world.otherPartners[2000] = 13000;
	bar->AddTeamFrame(7);
	bar->HoverHotspot = 4; // frame 2's partner
	EXPECT_TRUE(bar->TargetTeamFrame());
	EXPECT_EQ(world.commands.back(), 8);
	bar->HoverBar = 3;
	EXPECT_EQ(bar->BarHintText(7), "Hp:9/100");

	EXPECT_EQ(TZello_BattleMainForm::ClassIconPicture(9), "Icon_Enchanter_1");
	EXPECT_EQ(TZello_BattleMainForm::ClassIconPicture(11), "");
	EXPECT_EQ(TWenki_FightTeamHead::ClassPicture(10), "Icon_Speeder_3");
}

TEST_F(SkillWindowTest, TheSettledBarHasTheFramesFighterDrawItsStatusIcons)
{
	bar->SlideState = 1; // still sliding in
	bar->DrawMainFrame();
	EXPECT_TRUE(world.statusIconSlots.empty());
	bar->SlideState = 3;
	const std::int32_t m = bar->DrawMainFrame();
	EXPECT_EQ(world.statusIconSlots, (std::vector<std::int32_t> { m }));
}

TEST_F(SkillWindowTest, TheMainFrameDrawsItsValuesAtTheirPlaces)
{
	// B is the window's place 5 pixels down, O the main frame's origin 25, 21 further.
	const TPoint s = bar->GetScreenPos();
	const auto at = [](const char *what, std::int64_t value, std::int32_t x, std::int32_t y) {
		return std::string(what) + " " + std::to_string(value) + " " + std::to_string(x) + "," + std::to_string(y);
	};
	const std::int32_t bx = s.X, by = s.Y + 5, ox = bx + 25, oy = by + 21;
	world.F(1).Level = 12;
	world.F(1).Power = 150;
	const std::vector<std::string> column { at("number0", 1, bx + 7, by + 127), at("number1", 1, bx + 7, by + 140),
		at("number2", 1, bx + 7, by + 153), at("exp", 1, bx + 7, by + 166), at("number3", 1, bx + 7, by + 114) };
	struct Case {
		const char *what;
		std::uint32_t slotOneId; // 0: slot 1 holds no character
		bool column;
		std::int64_t shown; // the slot whose values are drawn, 0 the player's own record
	} cases[] = {
		{ "the player in slot 1", test::kPlayerId, true, 1 },
		{ "another character in slot 1", 77, false, 1 },
		{ "no character: the player's record", 0, true, 0 },
	};
	for (const Case &c : cases) {
		world.F(1).Id = c.slotOneId;
		world.acting = 1;
		world.draws.clear();
		bar->DrawMainFrame();
		std::vector<std::string> want { at("portrait0", c.shown, ox + 30, oy + 44), at("level", 12, ox + 83, oy + 51),
			at("rank", c.shown, ox + 70, oy - 23) };
		if (c.column)
			for (std::string line : column)
				want.push_back(line.replace(line.find(" 1 "), 3, " " + std::to_string(c.shown) + " "));
		want.push_back(at("gauge", 150, ox - 24, oy + 9));
		EXPECT_EQ(world.draws, want) << c.what;
	}
}

TEST_F(SkillWindowTest, TheFighterFrameShowsLevelExperienceAndShareInDigits)
{
	// Digit strips of ten 4 x 6 rows, row d in colour 0x1000 + d, the bars 40 pixels wide.
	std::vector<std::uint16_t> rows;
	for (std::uint16_t d = 0; d < 10; ++d)
		rows.push_back(static_cast<std::uint16_t>(0x1000 + d));
	StripPic("Pet_Num_Lv_White_1", 4, 6, rows);
	StripPic("Pet_Num_Lv_Black_1", 4, 6, std::vector<std::uint16_t>(10, 0x0001));
	SolidPic("Pet_Bmp_Exp", 40, 4, uitest::Red);
	SolidPic("Pet_Bmp_Exp1", 40, 4, uitest::Blue);
	TWenki_BattleNpcForm *frame = bar->NpcFrames[1];
	frame->Left = 100;
	frame->Top = 100;
	frame->Visible = true;
	const TPoint p = frame->GetScreenPos();
	const auto digitAt = [this](std::int32_t x, std::int32_t y) { return static_cast<int>(At(x, y)) - 0x1000; };

	// The player's fighter at level 12 with one and a half levels' need: a full bar and 150.
	world.F(1).Level = 12;
	world.exp[1] = { 150, 100 };
	frame->FighterSlot = 1;
	frame->Draw();
	EXPECT_EQ(world.draws.front(), "portrait1 1 " + std::to_string(p.X + 16) + "," + std::to_string(p.Y - 4));
	EXPECT_EQ(digitAt(p.X + 18, p.Y - 6), 1);
	EXPECT_EQ(digitAt(p.X + 23, p.Y - 6), 2);
	EXPECT_EQ(At(p.X + 2 + 39, p.Y + 32), uitest::Red);
	EXPECT_EQ(digitAt(p.X + 21, p.Y + 31), 1);
	EXPECT_EQ(digitAt(p.X + 26, p.Y + 31), 5);
	EXPECT_EQ(digitAt(p.X + 31, p.Y + 31), 0);
	EXPECT_EQ(frame->ValueHint(p.X + 1, p.Y + 31), "Exp:150/100");
	EXPECT_EQ(frame->ValueHint(p.X + 1, p.Y + 38), ""); // no share card for the player

	// The active partner shares a quarter: its card is a quarter full and reads 2500.
	ClearBack();
	world.exp[4] = { 0, 100 };
	world.share = 2500;
	frame->FighterSlot = 2;
	frame->Draw();
	EXPECT_EQ(At(p.X + 2 + 9, p.Y + 39), uitest::Blue);
	EXPECT_NE(At(p.X + 2 + 10, p.Y + 39), uitest::Blue);
	EXPECT_EQ(digitAt(p.X + 21, p.Y + 38), 2);
	EXPECT_EQ(frame->ValueHint(p.X + 1, p.Y + 38), "EXP Share:2500/10000");

	// No experience need: the frame ends at the empty bar's frame.
	ClearBack();
	world.exp[4] = { 0, 0 };
	frame->Draw();
	EXPECT_NE(At(p.X + 2, p.Y + 39), uitest::Blue);

	// A team head's portrait stands 4 pixels below its top.
	TWenki_FightTeamHead *head = bar->TeamHeads[1];
	head->SetFighter(2);
	head->Visible = true;
	world.draws.clear();
	head->Draw();
	const TPoint h = head->GetScreenPos();
	EXPECT_EQ(world.draws, (std::vector<std::string> { "portrait2 2 " + std::to_string(h.X + 16) + "," + std::to_string(h.Y + 4) }));
}

// Only the player, the partner and the extra partner have values to show: a fighter of
// another kind (a clone, a foe) in the frame leaves it bare.
TEST_F(SkillWindowTest, TheFighterFrameShowsValuesOnlyForTheOwnKinds)
{
	SolidPic("Icon_HP2", 40, 4, uitest::Red);
	TWenki_BattleNpcForm *frame = bar->NpcFrames[1];
	frame->Left = 100;
	frame->Top = 100;
	frame->Visible = true;
	frame->FighterSlot = 2;
	const TPoint p = frame->GetScreenPos();
	const struct {
		std::uint8_t kind;
		bool shown;
	} cases[] = { { 1, true }, { 4, true }, { 24, true }, { 32, false }, { 2, false }, { 3, false } };
	for (const auto &c : cases) {
		SCOPED_TRACE(int(c.kind));
		ClearBack();
		world.draws.clear();
		world.F(2).Kind = c.kind;
		frame->Draw();
		EXPECT_EQ(At(p.X + 34, p.Y + 2) == uitest::Red, c.shown);
		EXPECT_EQ(world.draws.empty(), !c.shown); // the portrait
	}
}

TEST_F(SkillWindowTest, TheExperienceHintShowsOnlyInABattle)
{
	world.pointerX = 60;
	world.pointerY = 176;
	struct Case {
		std::uint8_t state;
		bool shown;
	} cases[] = { { 2, true }, { 4, false }, { 0, false } };
	for (const Case &c : cases) {
		ClearBack();
		world.battleState = c.state;
		bar->DrawExpHint(50, 100);
		EXPECT_EQ(At(59, 153) != uitest::Background, c.shown) << int(c.state);
	}
	ClearBack();
	world.battleState = 2;
	world.pointerX = 100; // outside the box at (41, 174)
	bar->DrawExpHint(50, 100);
	EXPECT_EQ(At(99, 153), uitest::Background);
}

TEST_F(SkillWindowTest, TheAutoIndicatorAndTheFrameClick)
{
	bar->SlideState = 3;
	EXPECT_EQ(bar->AutoIndicatorHint(1), "");
	bar->ApplyAutoMode(1, 0);
	EXPECT_EQ(bar->AutoIndicatorHint(1), "Normal auto");
	world.F(1).MoveWay = 2;
	EXPECT_EQ(bar->AutoIndicatorHint(1), "Stand still");
	bar->SetEntryLock(1, 0, 6, true);
	EXPECT_EQ(bar->AutoIndicatorHint(1), "Target");
	world.remote = true;
	EXPECT_EQ(bar->AutoIndicatorHint(1), "Adv. Setting");
	EXPECT_EQ(bar->AutoIndicatorHint(2), ""); // only the player's own fighter

	// A partner frame's click hands the command to its fighter.
	auto *frame = bar->NpcFrames[2];
	frame->Visible = true;
	frame->FighterSlot = 2;
	world.acting = 1;
	frame->Click();
	EXPECT_EQ(world.acting, 1); // its command order: slot 2 - 1
	EXPECT_EQ(world.nextFighter, 1);
	world.F(1).Acted = true;
	frame->Click();
	EXPECT_EQ(world.notices.back().first, "Complete action first");
	world.F(1).Acted = false;
	bar->ApplyAutoMode(4, 0);
	frame->Click();
	EXPECT_EQ(world.notices.back().first, "Character is on auto mode");
	EXPECT_EQ(frame->AutoHint(), "Adv. Setting");
}

} // namespace
} // namespace orvel
