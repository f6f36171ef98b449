// Screenshots with their record, the window groups with the question box rule, and the
// developer panel's gate and controls.
#include <cstdlib>
#include <filesystem>

#include "data/DataTables.h"
#include "features/events/SceneTitle.h"
#include "features/travel/Fivra_StarSystem.h"
#include "tools/Brelo_Question.h"
#include "WorldTestSupport.h"
#include "support/FixtureBmp.h"
#include "support/FixtureTables.h"
#include "platform/Files.h"
#include "rules/RouteWalk.h"
#include "shell/CharacterStart.h"
#include "shell/DevPanel.h"
#include "actors/RiderOffset.h"
#include "shell/Screenshot.h"
#include "shell/WindowDirectory.h"
#include "shell/WindowGroups.h"
#include "ui/Jarvo_UI_Form.h"
#include "world/Kestu_Light.h"

namespace orvel {
namespace {

class ShellToolsTest : public test::WorldWindowTest {
protected:
	void SetUp() override { CreateBare(); }
	TJarvo_Form &AddClassWindow(const std::string &className, bool visible)
	{
		return AddWindow(className.substr(1), visible, className);
	}
	std::vector<std::filesystem::path> Photos(std::string_view extension) const
	{
		std::vector<std::filesystem::path> found;
		for (const auto &entry : std::filesystem::directory_iterator(dir.Path() / "Photo"))
			if (entry.path().extension() == extension) found.push_back(entry.path());
		return found;
	}
	test::WorldRecorder world;
};

TEST_F(ShellToolsTest, ScreenshotRecordAndItsUnscrambledFields)
{
	LocalPlayer().Id = 123456;
	LocalPlayer().MapNo = 1001;
	LocalPlayer().MapX = 640;
	LocalPlayer().MapY = 480;
	test::MarkSceneReady(0);
	HumManage->PlayerCount = 3;
	Players.Make(1).Id = 901;
	Players.Make(3).Id = 903;
	std::fill(form->SurfaceBuffer.begin(), form->SurfaceBuffer.end(), std::uint16_t { 0xF800 });
	form->GetPicAndSave2();
	const auto records = Photos(".bft");
	ASSERT_EQ(records.size(), 1u);
	ASSERT_EQ(Photos(".bmp").size(), 1u);
	EXPECT_EQ(records[0].stem(), Photos(".bmp")[0].stem());
	EXPECT_EQ(records[0].stem().string().size(), 10u); // mmddhhnnss
	std::string bytes = dir.Read("Photo/" + records[0].filename().string());
	ASSERT_EQ(bytes.size(), CheckRecordSize);
	for (char &c : bytes)
		c = static_cast<char>(c ^ CheckRecordKey);
	auto u32 = [&bytes](std::size_t at) {
		return static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at])
		    | static_cast<std::uint8_t>(bytes[at + 1]) << 8 | static_cast<std::uint8_t>(bytes[at + 2]) << 16
		    | static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 3])) << 24);
	};
	EXPECT_EQ(u32(0), 123456u);
	EXPECT_EQ(u32(4) & 0xFFFF, 1001u);
	EXPECT_EQ(u32(8), 640u);
	EXPECT_EQ(u32(12), 480u);
	EXPECT_EQ(bytes[16], '\0'); // no address without the setting
	EXPECT_EQ(bytes[37], '\x0A');
	EXPECT_EQ(bytes.substr(38, 10), records[0].stem().string());
	EXPECT_GT(u32(56), u32(60)); // a red picture: far more red than green (the date is white)
	EXPECT_EQ(u32(80), 2u); // slots 1 and 3 hold players
	EXPECT_EQ(u32(96), 901u);
	EXPECT_EQ(u32(108), 903u);
	EXPECT_EQ(u32(84), 0u); // entry 0 stays reserved
	EXPECT_NE(std::find(hooks.calls.begin(), hooks.calls.end(),
	              "ShowNotice:Saved to photo\\" + records[0].stem().string() + ".bmp:2000"),
	    hooks.calls.end());

	// A second shot in the same second takes the next second's name instead of waiting.
	form->GetPicAndSave2();
	EXPECT_EQ(Photos(".bft").size(), 2u);
	EXPECT_EQ(Photos(".bmp").size(), 2u);
}

TEST_F(ShellToolsTest, TheAddressOnlyWithItsSetting)
{
	::setenv(ScreenshotAddressVariable, "1", 1);
	EXPECT_TRUE(ScreenshotAddressSetting());
	::setenv(ScreenshotAddressVariable, "yes", 1);
	EXPECT_FALSE(ScreenshotAddressSetting());
	::unsetenv(ScreenshotAddressVariable);
	EXPECT_FALSE(ScreenshotAddressSetting());
	TCheckRecord record;
	record.Address = "192.168.100.200.300.400";
	record.Stamp = "1231235959overflow";
	for (int i = 0; i < 1600; ++i)
		record.Players.push_back({ i, i, i });
	const std::string bytes = EncodeCheckRecord(record);
	EXPECT_EQ(bytes.size(), CheckRecordSize);
	EXPECT_EQ(bytes[16], '\x14'); // cut to 20 characters
	EXPECT_EQ(bytes[37], '\x0F'); // cut to 15
	EXPECT_EQ(static_cast<std::uint8_t>(bytes[80]) | static_cast<std::uint8_t>(bytes[81]) << 8, 1500);
}

TEST_F(ShellToolsTest, ScreenshotDateAndStampTexts)
{
	platform::DateParts at { 2024, 3, 9, 14, 5, 7, 0 };
	const double time = platform::EncodeDateTime(at);
	EXPECT_EQ(ScreenshotStamp(time), "0309140507");
	EXPECT_EQ(ScreenshotDateText(time), "Saturday, March 9\xA4\xE9, 2024, 02:05:07 PM");
	at.hour = 0;
	EXPECT_EQ(ScreenshotDateText(platform::EncodeDateTime(at)), "Saturday, March 9\xA4\xE9, 2024, 12:05:07 AM");
}

TEST_F(ShellToolsTest, WindowGroupsAndTheQuestionBox)
{
	TJarvo_Form &question = AddClassWindow("TBrelo_Question", true);
	TJarvo_Form &mall = AddClassWindow("TMorla_ShoppingForm", true);
	TJarvo_Form &equipment = AddClassWindow("TJarvo_EquipForm2", true);
	TJarvo_Form &exchange = AddClassWindow("TExchange", true);
	TAllFormManager *groups = AllFormManager();
	ASSERT_NE(groups, nullptr);
	PlayerQuestionMode = 1;

	// A map change leaves the question box open.
	groups->HideSceneWindows();
	EXPECT_TRUE(question.Visible);
	EXPECT_FALSE(mall.Visible);
	EXPECT_TRUE(equipment.Visible); // not of the scene group

	// A battle while walking a route keeps the mall open, closes the rest of its group.
	mall.Visible = true;
	Fivra_NoteBook notebook;
	NoteBook = &notebook;
	notebook.Visible = true;
	PlayerRoute().RouteActive = 1;
	groups->HideFightWindows();
	PlayerRoute().RouteActive = 0;
	EXPECT_TRUE(mall.Visible);
	EXPECT_FALSE(exchange.Visible);
	EXPECT_FALSE(question.Visible);
	EXPECT_EQ(groups->QuestionBoxHidden, 1);
	EXPECT_FALSE(notebook.Visible);
	NoteBook = nullptr;

	groups->RestoreQuestionBox();
	EXPECT_TRUE(question.Visible);
	EXPECT_EQ(groups->QuestionBoxHidden, 0);
	// Without a pending question the box is neither hidden nor shown again.
	PlayerQuestionMode = 0;
	groups->HideGameWindows();
	EXPECT_TRUE(question.Visible);
	EXPECT_FALSE(equipment.Visible);
	question.Visible = false;
	groups->RestoreQuestionBox();
	EXPECT_FALSE(question.Visible);

	// An NPC talk closes the talk group: the mall windows and the mail box.
	TJarvo_Form &cart = AddClassWindow("TMorla_ShoppingCarForm", true);
	TJarvo_Form &mailBox = AddClassWindow("TMailSaveBoxForm", true);
	mall.Visible = true;
	exchange.Visible = true;
	groups->HideBattleWindows();
	EXPECT_FALSE(mall.Visible);
	EXPECT_FALSE(cart.Visible);
	EXPECT_FALSE(mailBox.Visible);
	EXPECT_TRUE(exchange.Visible); // not of the talk group
}

TEST_F(ShellToolsTest, TheMinigameGroupClosesTheMainBarsPopUpAndKeepsTheBar)
{
	TJarvo_Form &bar = AddClassWindow("TZello_MainBtnForm", true);
	AllFormManager()->HideGameWindows();
	EXPECT_TRUE(bar.Visible);
	EXPECT_TRUE(world.Saw("HideMainButtonPopup"));
}

// The panel's own gated buttons ask their rules of the map's number, as the test button does.
TEST_F(ShellToolsTest, TheWinLoseButtonHidesTheFightTestWindowOnlyOnADeveloperMap)
{
	TDevPanel &panel = MakeDevPanel(*form);
	TJarvo_Form &fight = AddClassWindow("TFightForm1", true);
	struct Case {
		std::uint32_t id;
		std::uint16_t map;
		bool hidden;
	};
	for (const Case c : { Case { 42, 10001, false }, Case { 50000, 42, true }, Case { 50000, 150, true } }) {
		SCOPED_TRACE(c.map);
		fight.Visible = true;
		LocalPlayer().Id = c.id;
		LocalPlayer().MapNo = c.map;
		panel.Control("Button55")->PressClick();
		EXPECT_EQ(fight.Visible, !c.hidden);
	}
}

// The village button shows the map's title picture only on a map the developer rule
// allows; a developer's id on another map shows nothing.
TEST_F(ShellToolsTest, TheVillageButtonShowsTheMapsTitleOnlyOnADeveloperMap)
{
	TDevPanel &panel = MakeDevPanel(*form);
	rSceneRec developerMap, otherMap;
	developerMap.Id = 42;
	developerMap.TitlePic1 = 7;
	otherMap.Id = 10001;
	otherMap.TitlePic1 = 7;
	test::WriteTable(dir, TFSceneData::Spec, std::vector<rSceneRec> { developerMap, otherMap });
	TFSceneData scenes;
	ASSERT_TRUE(scenes.ReadFile());
	TFSceneData *const kept = FSceneData;
	FSceneData = &scenes;
	dir.Write("pic/T7.bmp", test::BmpFile24(40, 40, test::SolidPixels(40, 40, { 200, 0, 0 })));
	form->PicCache->LoadPicFile("pic\\", "T7", 0, true);
	ASSERT_GE(form->PicCache->GetPicIndex("T7"), 0);
	struct Case {
		std::uint32_t id;
		std::uint16_t map;
		bool shown;
	};
	for (const Case c : { Case { 42, 10001, false }, Case { 50000, 42, true } }) {
		SCOPED_TRACE(c.map);
		FreeSceneTitle();
		LocalPlayer().Id = c.id;
		LocalPlayer().MapNo = c.map;
		panel.Control("Button52")->PressClick();
		const TLight *title = SceneTitleLight();
		EXPECT_EQ(title != nullptr && title->Active != 0, c.shown);
	}
	FreeSceneTitle();
	FSceneData = kept;
}

TEST_F(ShellToolsTest, DeveloperPanelGateAndControls)
{
	TDevPanel &panel = MakeDevPanel(*form);
	EXPECT_FALSE(panel.Panel().Visible());
	EXPECT_EQ(panel.Panel().Bounds().left, 10);
	EXPECT_EQ(panel.Panel().Bounds().top, 50);
	// The test button's rule is asked of the map's number, not of the player's id.
	LocalPlayer().Id = 42; // a developer id
	LocalPlayer().MapNo = 10001;
	panel.TestButton();
	EXPECT_FALSE(panel.Panel().Visible());
	LocalPlayer().Id = 50000;
	LocalPlayer().MapNo = 42; // a map number the developer rules allow
	panel.TestButton();
	EXPECT_TRUE(panel.Panel().Visible());
	EXPECT_TRUE(panel.JumpPanel().Visible()); // the jump panel floats beside it
	EXPECT_EQ(FCtrl->DevSwitch1, 0);
	EXPECT_EQ(FCtrl->DevSwitch2, 0);

	// "1" on a covered screen only uncovers it.
	form->TransCovered = 1;
	panel.Control("Trans1")->PressClick();
	EXPECT_EQ(form->TransCovered, 0);
	EXPECT_EQ(form->TransKind, 0);
	panel.Control("Trans1")->PressClick();
	EXPECT_EQ(form->TransKind, 1);

	// Values above 10 are put back as "10" and nothing is stored.
	auto *edit3 = panel.Panel().Find<platform::FormEdit>("Edit3");
	LocalPlayer().TestValue = 3;
	edit3->TypeText("11");
	EXPECT_EQ(edit3->Text(), "10");
	EXPECT_EQ(LocalPlayer().TestValue, 3);
	edit3->TypeText("7");
	EXPECT_EQ(LocalPlayer().TestValue, 7);

	// The jump with an empty X edit asks for it and moves nothing.
	LocalPlayer().MapX = 5;
	panel.JumpPanel().Find<platform::FormEdit>("EditMap")->TypeText("1001");
	panel.JumpPanel().Find<platform::FormButton>("btTwinkle")->PressClick();
	EXPECT_NE(std::find(hooks.calls.begin(), hooks.calls.end(), "ShowNotice:EnterX coord:2000"), hooks.calls.end());
	EXPECT_EQ(LocalPlayer().MapX, 5);
	EXPECT_TRUE(panel.JumpPanel().Visible());

	panel.Control("Button44")->PressClick();
	EXPECT_FALSE(panel.Panel().Visible());
}

// The boxes and bars the drawing reads each frame, held from the build, answer as the
// controls of their names do.
TEST_F(ShellToolsTest, DeveloperPanelHeldBoxesAndTint)
{
	TDevPanel &panel = MakeDevPanel(*form);
	struct Held {
		DevBox box;
		const char *name;
	};
	constexpr Held kHeld[] = { { DevBox::SmallMap, "ChkSmallMap" }, { DevBox::NoDrawJma, "ChkNoDrawJma" },
		{ DevBox::ShowRobot, "Wenki_ShowRobot" }, { DevBox::EightyPercent, "CheckBox1" },
		{ DevBox::ShowCarpet, "CBoxShowCarpet" } };
	for (const Held &on : kHeld) {
		SCOPED_TRACE(on.name);
		for (const Held &h : kHeld)
			panel.Panel().Find<platform::FormCheckBox>(h.name)->SetChecked(&h == &on);
		for (const Held &h : kHeld)
			EXPECT_EQ(panel.Checked(h.box), &h == &on) << h.name;
		EXPECT_EQ(form->SmallMapWanted(), on.box == DevBox::SmallMap);
	}
	EXPECT_EQ(panel.ScrollTint(), 0u);
	const int positions[] = { 0x12, 0x34, 0x56, 0x78 }; // the fourth bar is the clouds', not the tint's
	for (int i = 0; i < 4; ++i)
		panel.Panel().Find<platform::FormUpDown>("ScrollBar" + std::to_string(i + 1))->SetPosition(positions[i]);
	EXPECT_EQ(panel.ScrollTint(), 0x563412u);
}

// "ChkUseSoft" chooses where the pictures go: into the back buffer while it is checked
// (from the panel's making), onto the screen surface once it is cleared.
TEST_F(ShellToolsTest, DeveloperPanelSoftwareDrawBoxChoosesThePicturePath)
{
	TDevPanel &panel = MakeDevPanel(*form);
	auto *box = panel.Panel().Find<platform::FormCheckBox>("ChkUseSoft");
	ASSERT_TRUE(box->Checked());
	dir.Write("pic/dot.bmp", test::BmpFile24(2, 2, std::vector<test::Rgb>(4, { 255, 255, 255 })));
	form->PicCache->LoadPicFile("pic\\", "dot", 0, true);
	const std::int32_t dot = form->PicCache->GetPicIndex("dot");
	ASSERT_GE(dot, 0);
	const std::size_t at = 20 * ScreenWidth + 10; // the picture's top-left at (10, 20)
	for (const bool software : { true, false }) {
		SCOPED_TRACE(software ? "software" : "surface");
		box->SetChecked(software);
		form->BackBuffer[at] = 0;
		form->SurfaceBuffer[at] = 0;
		form->PicCache->DrawPic(dot, 10, 20, true, 0);
		EXPECT_EQ(form->BackBuffer[at], software ? 0xFFFF : 0);
		EXPECT_EQ(form->SurfaceBuffer[at], software ? 0 : 0xFFFF);
	}
}

// The star buttons switch their flag and bring the bars back; the sky stays as it is.
TEST_F(ShellToolsTest, DeveloperPanelStarButtonsOnlyBringTheBarsBack)
{
	TDevPanel &panel = MakeDevPanel(*form);
	std::unique_ptr<Fivra_StarSystem> own;
	if (StarSystem == nullptr) {
		own = std::make_unique<Fivra_StarSystem>();
		StarSystem = own.get();
	}
	TJarvo_Form *bars[] = { &AddWindow("Jarvo_InputBar", false), &AddWindow("Zello_MainBtnForm", false),
		&AddWindow("Zello_FuncBtnForm", false) };
	const std::uint8_t phase = StarSystem->Phase;
	for (const char *button : { "Button46", "Button47" }) {
		SCOPED_TRACE(button);
		for (TJarvo_Form *bar : bars)
			bar->Visible = false;
		const bool before = panel.StarButtonsOpen();
		panel.Control(button)->PressClick();
		EXPECT_NE(panel.StarButtonsOpen(), before);
		for (TJarvo_Form *bar : bars)
			EXPECT_TRUE(bar->Visible);
		EXPECT_EQ(StarSystem->Phase, phase);
	}
	if (own) StarSystem = nullptr;
}

// The panel's first two up-downs tune the seat of a kind-18 driver, and show the value.
TEST_F(ShellToolsTest, DeveloperPanelUpDownsTuneTheKind18Driver)
{
	TDevPanel &panel = MakeDevPanel(*form);
	const RiderPoint untuned = RiderOffset(1, 18, 1, 18, 0, 0);
	const RiderPoint passenger = RiderOffset(1, 18, 2, 18, 0, 0);
	auto press = [&](const char *name, bool up, int times) {
		for (int i = 0; i < times; ++i)
			panel.Panel().Find<platform::FormUpDown>(name)->PressArrow(up);
	};
	press("Morla_UpDown1", true, 4);
	press("Morla_UpDown2", false, 2);
	EXPECT_EQ(panel.Panel().Find<platform::FormLabel>("Morla_FixX")->Caption(), "4");
	EXPECT_EQ(panel.Panel().Find<platform::FormLabel>("Morla_FixY")->Caption(), "-2");
	EXPECT_EQ(RiderOffset(1, 18, 1, 18, 0, 0), (RiderPoint { untuned.X + 4, untuned.Y - 2 }));
	EXPECT_EQ(RiderOffset(1, 18, 2, 18, 0, 0), passenger) << "passengers keep theirs";
	press("Morla_UpDown3", true, 3); // the other two store nothing the seats read
	EXPECT_EQ(RiderOffset(1, 18, 1, 18, 0, 0), (RiderPoint { untuned.X + 4, untuned.Y - 2 }));
	press("Morla_UpDown1", false, 4);
	press("Morla_UpDown2", true, 2);
	EXPECT_EQ(RiderOffset(1, 18, 1, 18, 0, 0), untuned);
}

// Windows of a class are found by their instance number, in the order they were added.
TEST(WindowDirectoryTest, ClassInstancesInTheirOrder)
{
	TJarvo_Form first, second, other;
	WindowDirectory directory;
	directory.Add({ "A1", "TA", 1, &first, nullptr, false });
	directory.Add({ "B1", "TB", 1, &other, nullptr, false });
	directory.Add({ "A2", "TA", 1, &second, nullptr, false });
	directory.Add({ "Object", "TObject", 1, nullptr, nullptr, false });
	EXPECT_EQ(directory.FindClass("TA"), &first);
	EXPECT_EQ(directory.FindClass("TA", 2), &second);
	EXPECT_EQ(directory.FindClass("TA", 3), nullptr);
	EXPECT_EQ(directory.FindClass("TA", 0), nullptr);
	EXPECT_EQ(directory.FindClass("TB"), &other);
	EXPECT_EQ(directory.FindClass("TObject"), nullptr);
	EXPECT_EQ(directory.FindClass("TJarvo_SystemForm"), nullptr) << "a class of the list not added yet";
	directory.Clear();
	EXPECT_EQ(directory.FindClass("TA"), nullptr);
}

} // namespace
} // namespace orvel
