// Pet training and extra training: the chooser's list, the training window's refusals,
// the plan sent, the 12-second run raising the shown levels and fatigue once in each
// step's second half, the drinks and the news; the extra chooser and the extra window's
// refusals, item order and skill bonus.
#include "data/TFSkill.h"
#include "ui/Jarvo_UI_Handler.h"
#include "features/party/PetTrainTestKit.h"
#include "support/ByteString.h"

namespace orvel::test {
namespace {

constexpr std::uint16_t kKitty = 12002;

rNpcRec TrainNpc(std::uint16_t id, std::string name, std::uint8_t byte89 = 0, std::uint8_t byte105 = 0)
{
	rNpcRec r = PartyNpc(id, std::move(name), byte89);
	r.Byte105 = byte105;
	return r;
}

class TrainingTest : public PetTrainTest {
protected:
	ScopedWindow<TRuvo_PetClsMenu> menu { Ruvo_PetClsMenu };
	ScopedWindow<TRuvo_PetChoseForm> chooser { Ruvo_PetChoseForm };
	TJarvo_HInputDevice input;
	void SetUp() override
	{
		PetTrainTest::SetUp();
		UseNpcs({ TrainNpc(12002, "Kitty"), TrainNpc(12004, "Puppy"), TrainNpc(12007, "Bunny"), TrainNpc(12009, "Fox"),
		    TrainNpc(12015, "Owl"), TrainNpc(12017, "Bear"), TrainNpc(12011, "Mole"), TrainNpc(13001, "Guard"),
		    TrainNpc(12052, "Drake", 0, 1) });
		UseItems({ PartyItem(34270, "Drink"), PartyItem(34292, "Big drink"), PartyItem(34551, "Whistle"),
		    PartyItem(34552, "Horn") });
	}
	// The chooser shown and painted once, so its rows know their pets.
	void OpenChooser()
	{
		chooser->Show();
		chooser->Paint(input);
	}
	void OpenKitty(std::uint8_t level = 40)
	{
		AddPartner(3, 1, kKitty, level);
		OpenChooser();
		chooser->PickRow(0);
	}
	void Plan(std::initializer_list<int> courses)
	{
		for (const int c : courses)
			menu->CourseClick(c);
	}
	void At(std::uint32_t ms)
	{
		clock.SetTick(start + ms);
		menu->Draw();
	}
	std::uint32_t start = 0;
};

TEST_F(TrainingTest, ChooserListsTheSixTrainingPetsOnly)
{
	const std::uint16_t six[] { 12002, 12004, 12007, 12009, 12015, 12017 };
	for (std::uint8_t i = 0; i < 6; ++i)
		AddPartner(static_cast<std::size_t>(i + 1), static_cast<std::uint8_t>(i + 1), six[i]);
	AddPartner(7, 7, 12011); // no training pet
	AddPartner(8, 8, 13001);
	OpenChooser();
	EXPECT_TRUE(chooser->Visible);
	EXPECT_EQ(chooser->PartnerList->GetCount(), 6);
	EXPECT_EQ(chooser->RowNpcIds[5], 12017u);
	EXPECT_EQ(train.interfaceModes, std::vector<int> { 2 });

	player->PartnerSlot[2]->HireKind = 0; // a quest companion is listed and can be picked
	chooser->PickRow(1);
	EXPECT_FALSE(chooser->Visible);
	EXPECT_EQ(menu->PetSlot, 2);
	EXPECT_TRUE(menu->Visible);
	EXPECT_TRUE(pets.sent.empty()); // a pick sends no event end
}

// Seven pets: six rows on screen, the seventh placed only once the list scrolls, while
// every pet's id is kept for a pick.
TEST_F(TrainingTest, ChooserScrollsSevenPetsAndKeepsEveryId)
{
	const std::uint16_t seven[] { 12002, 12004, 12007, 12009, 12015, 12017, 12002 };
	for (std::uint8_t i = 0; i < 7; ++i)
		AddPartner(static_cast<std::size_t>(i + 1), static_cast<std::uint8_t>(i + 1), seven[i]);
	OpenChooser();
	ASSERT_EQ(chooser->PartnerList->GetCount(), 7);
	EXPECT_EQ(chooser->RowNpcIds[6], 12002u);
	EXPECT_EQ(chooser->Rows[6]->SlotNo, 6);
	EXPECT_FALSE(chooser->Panels[6]->Visible);
	chooser->PartnerList->ScrollDown();
	chooser->Paint(input);
	EXPECT_EQ(chooser->Rows[1]->SlotNo, 2);
	EXPECT_EQ(chooser->Rows[6]->SlotNo, 7);
	EXPECT_TRUE(chooser->Rows[6]->Visible);
	// The seventh pet shares the first one's NPC id: a pick finds the last slot with it.
	chooser->PickRow(6);
	EXPECT_EQ(menu->PetSlot, 7);
}

// The chooser's hovered row lies under a half-transparent fill.
TEST_F(TrainingTest, ChoosersHoveredRowIsHalfFilled)
{
	AddPartner(1, 1, 12002);
	AddPartner(2, 2, 12004);
	PartyPictures pictures { dir };
	OpenChooser();
	const std::uint16_t pixel = ListRowPixel(pictures, *chooser->PartnerList, 1, 1);
	EXPECT_NE(pixel, testkit::Untouched);
	EXPECT_NE(pixel, test::Rgb565(0xA6, 0xCA, 0xF0)); // not the solid fill
	EXPECT_EQ(ListRowPixel(pictures, *chooser->PartnerList, 1, -1), testkit::Untouched);
}

TEST_F(TrainingTest, ChooserWithNobodyClosesAndPicksNothing)
{
	AddPartner(1, 1, 12011);
	OpenChooser();
	EXPECT_FALSE(chooser->Visible);
	EXPECT_EQ(pets.Sends(), std::vector<std::string> { "20/6" });
	chooser->PickRow(0);
	EXPECT_FALSE(menu->Visible);
}

TEST_F(TrainingTest, CourseRefusals)
{
	OpenKitty(70);
	menu->CourseClick(3);
	EXPECT_EQ(pets.LastNotice(), "Kitty's EXP higher. Can't train ");
	player->PartnerSlot[3]->Level = 40;
	menu->Show();
	Stat(kKitty, 9, 100);
	menu->CourseClick(3);
	EXPECT_EQ(pets.LastNotice(), "Fight at max");
	Stat(kKitty, 5, 100);
	menu->Show();
	EXPECT_EQ(menu->CourseButtons[3]->PicIndex, -1);
	menu->CourseClick(1);
	EXPECT_EQ(pets.LastNotice(), "Kitty fatigued. Can't train ");
	EXPECT_EQ(menu->ChosenCount, 0);
}

// Notice lengths count bytes: a two-byte name fills the cut twice as fast as its
// characters would, and no character is split.
TEST_F(TrainingTest, RefusalCutsCountBytesOfATwoByteName)
{
	OpenKitty(70);
	const std::string name(16, '\xA4'); // eight two-byte characters
	menu->Preview->Name = name;
	menu->CourseClick(3);
	EXPECT_EQ(pets.LastNotice(), name + "'s EXP higher" + "Can't train ");
	menu->Preview->Name = std::string(28, 'a') + "\xA4\x40";
	menu->CourseClick(3);
	EXPECT_EQ(pets.LastNotice(), std::string(28, 'a') + "Can't train ") << "a pair across the 29th byte goes whole";
}

TEST_F(TrainingTest, PlanSentThenPlayedStepByStep)
{
	Stat(kKitty, 9, 99); // Fight
	Stat(kKitty, 12, 50); // Magic
	Stat(kKitty, 5, 20); // fatigue
	OpenKitty();
	Plan({ 3, 3 });
	EXPECT_FALSE(menu->ConfirmPanel->Visible);
	Plan({ 6 });
	EXPECT_TRUE(menu->ConfirmPanel->Visible);
	Plan({ 1 }); // a fourth course does nothing
	EXPECT_EQ(menu->StepCourse, (std::array<std::uint8_t, 4> { 0, 3, 3, 6 }));
	menu->ConfirmClick();
	ASSERT_EQ(pets.Sends(), std::vector<std::string> { "23/138" });
	EXPECT_EQ(pets.sent[0].body, Bytes({ 23, 138, 0xE2, 0x2E, 3, 3, 6 }));

	start = 5000;
	clock.SetTick(start);
	menu->HandleTrainingResult(Bytes({ 243, 2, 0, 1 }));
	ASSERT_TRUE(menu->Running);
	struct Moment {
		std::uint32_t ms;
		std::uint8_t fight, magic, fatigue;
	};
	for (const Moment m : { Moment { 1000, 99, 50, 20 }, Moment { 2001, 100, 50, 25 }, Moment { 3999, 100, 50, 25 },
	         Moment { 4500, 100, 50, 25 }, Moment { 6001, 100, 50, 40 }, Moment { 7000, 100, 50, 40 },
	         Moment { 10001, 100, 51, 50 }, Moment { 11999, 100, 51, 50 } }) {
		SCOPED_TRACE(m.ms);
		At(m.ms);
		EXPECT_EQ(menu->CourseLevels[3], m.fight); // 99 + 2 shows 100
		EXPECT_EQ(menu->CourseLevels[6], m.magic);
		EXPECT_EQ(menu->Fatigue, m.fatigue);
	}
	At(12001);
	EXPECT_FALSE(menu->Running);
	EXPECT_TRUE(chooser->Visible);
}

// The training window covers the screen and stays drawn and under the pointer while a
// dialogue box hides the rest of the interface.
TEST_F(TrainingTest, TheWindowStaysWhileTheInterfaceHides)
{
	OpenKitty();
	ASSERT_TRUE(menu->Visible);
	TJarvo_UIHandler handler(&input);
	handler.AddWindow(&*menu);
	handler.SetHideUI(true);
	input.X = 20;
	input.Y = 20;
	input.FStopObject = nullptr;
	handler.Paint();
	EXPECT_EQ(input.FStopObject, &*menu);
	handler.RemoveWindow(&*menu);
}

TEST_F(TrainingTest, StepWithoutPlanDrawsNoGain)
{
	Stat(kKitty, 5, 30);
	OpenKitty();
	start = clock.TickCount();
	menu->HandleTrainingResult(Bytes({ 243, 1, 1, 1 }));
	At(2500);
	EXPECT_EQ(menu->Fatigue, 30);
	// A result above 2 plays its step with no gain either.
	menu->ResetPlan();
	Plan({ 2, 2, 2 });
	start = clock.TickCount();
	menu->HandleTrainingResult(Bytes({ 243, 7, 7, 7 }));
	At(2500);
	EXPECT_EQ(menu->Fatigue, 30);
	EXPECT_EQ(menu->CourseLevels[2], 0);
}

TEST_F(TrainingTest, ShortAnswerKeepsOnlyItsBytes)
{
	OpenKitty();
	menu->HandleTrainingResult(Bytes({ 243, 2 }));
	EXPECT_EQ(menu->StepResult[1], 2);
	EXPECT_FALSE(menu->Running);
}

TEST_F(TrainingTest, DrinksCountBothAndUseTheBigOneFirst)
{
	OpenKitty();
	Bag(3, 34270, 2);
	Bag(7, 34292, 1);
	menu->Draw();
	EXPECT_EQ(menu->DrinkIcon->Count, 3);
	menu->DrinkClick();
	EXPECT_EQ(train.uses, (std::vector<FakePetTrainHost::Use> { { 7, 1, 1, 0 } }));
	pets.bag.clear();
	menu->DrinkClick();
	EXPECT_EQ(pets.LastNotice(), "No Refresh Drink");
}

TEST_F(TrainingTest, NewsShownWhenTheWindowCloses)
{
	OpenKitty();
	TFollowNpc &kitty = *player->PartnerSlot[3];
	kitty.AttrValues[36] = 500;
	kitty.Level = 41;
	menu->HandleTrainingResult(Bytes({ 243, 1, 1, 1 }));
	EXPECT_EQ(menu->PendingMessage, "Kitty EXP gained: 500\rKitty leveled up 41");
	pets.sent.clear();
	menu->Hide();
	EXPECT_EQ(pets.LastNotice(), "Kitty EXP gained: 500\rKitty leveled up 41");
	EXPECT_EQ(pets.Sends(), std::vector<std::string> { "20/6" });
	EXPECT_TRUE(menu->PendingMessage.empty());
	EXPECT_EQ(menu->PetSlot, 0);
}

// ---- Extra training.

class ExtraTrainingTest : public TrainingTest {
protected:
	ScopedWindow<TRuvo_PetChoseForm2> extra { Ruvo_PetChoseForm2 };
	ScopedWindow<TRuvo_exTrainForm> window { Ruvo_exTrainForm };
	std::unique_ptr<TFSkill> skills;
	void OpenDrake()
	{
		AddPartner(4, 1, 12052, 40);
		extra->Show();
		extra->Paint(input);
		extra->PickRow(0);
	}
};

// The chooser, the training window and the help page stay on screen and under the pointer
// while a dialogue box hides the rest of the interface.
TEST_F(ExtraTrainingTest, TheWindowsStayWhileTheInterfaceHides)
{
	OpenDrake();
	ScopedWindow<TRuvo_exTrainHelp> help { Ruvo_exTrainHelp };
	help->PixelHitTest = false;
	TJarvo_UIHandler handler(&input);
	const std::array<TJarvo_Component *, 3> windows { &*extra, &*window, &*help };
	for (TJarvo_Component *w : windows)
		handler.AddWindow(w);
	handler.SetHideUI(true);
	const auto hitAt = [&](std::int32_t x, std::int32_t y) {
		input.X = x;
		input.Y = y;
		input.FStopObject = nullptr;
		handler.Paint();
		TJarvo_GrBasic *hit = input.FStopObject;
		while (hit != nullptr && hit->Parent != nullptr)
			hit = hit->Parent;
		return hit;
	};
	EXPECT_EQ(hitAt(extra->Left + 5, extra->Top + 5), &*extra);
	EXPECT_EQ(hitAt(window->Left + 5, window->Top + 30), &*window);
	help->Show();
	EXPECT_EQ(hitAt(help->Left + 3, help->Top + 60), &*help);
	for (TJarvo_Component *w : windows)
		handler.RemoveWindow(w);
}

TEST_F(ExtraTrainingTest, OnlyEligiblePartnersOpenTheChooser)
{
	AddPartner(2, 2, 13001);
	extra->Show();
	EXPECT_EQ(pets.LastNotice(), "Can't be trained");
	EXPECT_FALSE(extra->Visible);
	OpenDrake();
	EXPECT_TRUE(extra->Visible);
	EXPECT_EQ(extra->PartnerList->GetCount(), 1);
	EXPECT_TRUE(window->Visible);
	EXPECT_EQ(window->PetSlot, 4);
}

// In both choosers an NPC the table lacks ends the fill: the partners after it get no line,
// and the window stays open even with no line at all; the training chooser's help stays.
TEST_F(ExtraTrainingTest, AnUnknownNpcEndsEitherChoosersFill)
{
	struct Case {
		const char *name;
		std::uint32_t first, after;
		bool extraChooser;
	};
	for (const Case c : { Case { "training: a pet after it", 12002, 12004, false },
	         Case { "training: nothing before it", 0, 12004, false }, Case { "extra: a partner after it", 12052, 12052, true },
	         Case { "extra: nothing before it", 0, 12052, true } }) {
		SCOPED_TRACE(c.name);
		for (std::size_t s = 1; s <= 10; ++s)
			player->PartnerSlot[s].reset();
		if (c.first != 0) AddPartner(1, 1, c.first);
		AddPartner(2, 2, 19999); // not in the NPC table
		AddPartner(3, 3, c.after);
		TPartnerPickForm &form = c.extraChooser ? static_cast<TPartnerPickForm &>(*extra) : *chooser;
		form.TJarvo_FixedForm::Show();
		chooser->HelpShown = true;
		if (c.extraChooser)
			extra->FillList();
		else
			chooser->FillList();
		EXPECT_TRUE(form.Visible);
		EXPECT_EQ(form.PartnerList->GetCount(), c.first != 0 ? 1 : 0);
		if (!c.extraChooser) EXPECT_TRUE(chooser->HelpShown);
	}
}

// The window's numbers are the status digits of their strips: the EXP percentage, the
// attributes and the skill bonus in "Num_MainInfo", the level in "Num_White3_1".
TEST_F(ExtraTrainingTest, NumbersAreDrawnInTheirDigitStrips)
{
	PartyPictures pictures { dir };
	const test::Rgb info { 200, 40, 40 }, white { 40, 40, 200 };
	pictures.Add("Num_MainInfo", testkit::SolidBmp(10, 88, info)); // glyphs of 10 x 8
	pictures.Add("Num_White3_1", testkit::SolidBmp(7, 90, white)); // glyphs of 7 x 9
	OpenDrake();
	player->PartnerSlot[4]->AttrValues[28] = 7; // STR
	window->Draw();
	const TPoint s = window->GetScreenPos();
	const auto at = [&](std::int32_t x, std::int32_t y) { return pictures.At(x, y); };
	struct Spot {
		const char *what;
		std::int32_t x, y;
		test::Rgb colour;
	};
	for (const Spot p : { Spot { "the percentage", s.X + 165 + 26, s.Y + 66 - 1, info }, Spot { "STR", s.X + 165, s.Y + 79, info },
	         Spot { "the level's first digit", s.X + 36 + 2 * 6, s.Y + 148, white },
	         Spot { "the level's second digit", s.X + 36 + 3 * 6 + 6, s.Y + 148 + 8, white } }) {
		SCOPED_TRACE(p.what);
		EXPECT_EQ(at(p.x, p.y), test::Rgb565(p.colour));
	}
}

TEST_F(ExtraTrainingTest, TrainRefusalsInOrderThenTheSecondItemFirst)
{
	OpenDrake();
	TFollowNpc &drake = *player->PartnerSlot[4];
	drake.Level = 70;
	drake.DailyTrainings = 6;
	window->TrainClick();
	EXPECT_EQ(pets.LastNotice(), "Drake's EXP higher. Can't train ");
	drake.Level = 40;
	window->TrainClick();
	EXPECT_EQ(pets.LastNotice(), "Daily training max. ");
	drake.DailyTrainings = 2;
	drake.Fatigue = 100;
	window->TrainClick();
	EXPECT_EQ(pets.LastNotice(), "Drake fatigued. Can't train ");
	drake.Fatigue = 10;
	window->TrainClick();
	EXPECT_EQ(pets.LastNotice(), "Don't have Whistle");
	Bag(2, 34551, 3);
	Bag(9, 34552, 1);
	window->Draw();
	EXPECT_EQ(window->ItemIcon->Count, 4);
	window->TrainClick();
	EXPECT_EQ(train.uses, (std::vector<FakePetTrainHost::Use> { { 9, 1, 1, 1 } }));
}

// At the day's maximum or full fatigue the train button goes and the item icon, still
// there, wears the forbid mark over its own picture.
TEST_F(ExtraTrainingTest, DayMaxHidesTheTrainButton)
{
	PartyPictures pictures { dir };
	const test::Rgb item { 40, 200, 40 }, forbid { 200, 40, 40 };
	pictures.Add("Icon_Forbid_1", testkit::SolidBmp(32, 32, forbid));
	const std::int32_t itemPic = pictures.Add("ExItem", testkit::SolidBmp(32, 32, item));
	OpenDrake();
	struct Case {
		const char *name;
		std::uint8_t count, fatigue;
		bool refused;
	};
	for (const Case c : { Case { "count 6", 6, 10, true }, Case { "fatigue 100", 2, 100, true },
	         Case { "count 5, fatigue 99", 5, 99, false } }) {
		SCOPED_TRACE(c.name);
		TFollowNpc &drake = *player->PartnerSlot[4];
		drake.DailyTrainings = c.count;
		drake.Fatigue = c.fatigue;
		window->ItemIcon->PicIndex = itemPic;
		window->Paint(input);
		EXPECT_EQ(window->TrainButton->Visible, !c.refused);
		EXPECT_TRUE(window->ItemIcon->Visible);
		const TPoint icon = window->ItemIcon->GetScreenPos();
		EXPECT_EQ(pictures.At(icon.X + 16, icon.Y + 16), test::Rgb565(c.refused ? forbid : item));
	}
}

TEST_F(ExtraTrainingTest, SkillBonusCappedAtTheSkillsHighestLevel)
{
	rSkillRec rec;
	rec.Id = 14048;
	rec.Key = 5;
	rec.MaxGrade = 10;
	WriteTable(dir, TFSkill::Spec, std::vector<rSkillRec> { rec });
	skills = std::make_unique<TFSkill>();
	ASSERT_TRUE(skills->ReadFile());
	FSkill = skills.get();
	player->LearnedSkills[5][0] = 7;
	EXPECT_EQ(TRuvo_exTrainForm::SkillBonus(), 7); // STR +7, the other four +3
	EXPECT_EQ(TRuvo_exTrainForm::SkillBonus() / 2, 3);
	player->LearnedSkills[5][0] = 12;
	EXPECT_EQ(TRuvo_exTrainForm::SkillBonus(), 10);
	FSkill = nullptr;
	EXPECT_EQ(TRuvo_exTrainForm::SkillBonus(), 0);
}

TEST_F(ExtraTrainingTest, GainsShownAtOnce)
{
	OpenDrake();
	TFollowNpc &drake = *player->PartnerSlot[4];
	drake.AttrValues[36] = 90;
	drake.Level = 41;
	window->Draw();
	ASSERT_GE(pets.notices.size(), 2u);
	EXPECT_EQ(pets.notices[pets.notices.size() - 2], "Drake EXP gained: 90");
	EXPECT_EQ(pets.notices.back(), "Drake EXP gained: 90\rDrake leveled up 41");
	window->CloseClick();
	EXPECT_FALSE(extra->Visible);
}

} // namespace
} // namespace orvel::test
