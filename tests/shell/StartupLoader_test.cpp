// The start-up loader: content levels from the base sprite file, the archives and lists
// of each memory mode against sparse fixture files, the in-game window creation's order,
// handlers and special entries, the sprite sets' first picture numbers, the picture
// tables and a failing step that ends start-up.
#include <filesystem>
#include <set>

#include "WorldTestSupport.h"
#include "actors/Kestu_Human.h"
#include "actors/SpriteCatalogue.h"
#include "features/social/Jarvo_ReadMailForm.h"
#include "login/Jarvo_SelectServer.h"
#include "platform/MainLoop.h"
#include "shell/CharacterStart.h"
#include "shell/Lorvi_Agree.h"
#include "shell/StartupLoader.h"
#include "shell/WindowDirectory.h"
#include "support/FixtureArchive.h"
#include "support/FixtureBmp.h"
#include "support/FixtureSettings.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Memo.h"
#include "ui/Jarvo_UI_Skin.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "wiring/Startup.h"

namespace orvel {
namespace {

TEST(ContentLevelTest, SizesAtTheThresholds)
{
	struct Case {
		std::int64_t size;
		std::uint8_t level;
		std::array<std::uint8_t, 6> flags;
	} cases[] = {
		{ -1, 3, {} },
		{ 84999999, 3, {} },
		{ 85000000, 4, { 0, 0, 0, 1, 0, 0 } },
		{ 122999999, 4, { 0, 0, 0, 1, 0, 0 } },
		{ 123000000, 5, { 0, 0, 0, 1, 1, 0 } },
		{ 131000000, 6, { 0, 0, 0, 1, 1, 1 } },
		{ 5000000000, 6, { 0, 0, 0, 1, 1, 1 } },
	};
	for (const Case &c : cases) {
		const ContentMeasure m = ContentLevelForSize(c.size);
		EXPECT_EQ(m.Level, c.level) << c.size;
		EXPECT_EQ(m.Flags, c.flags) << c.size;
	}
}

TEST(SpriteSetTest, FirstPicturesDropByContentLevel)
{
	// Sets whose table number becomes 0 at each level (those shown with 0 stay 0 anyway).
	const std::pair<std::uint8_t, int> counts[] = { { 3, 11 }, { 4, 20 }, { 5, 58 }, { 6, 71 } };
	for (auto [level, expected] : counts) {
		int dropped = 0;
		for (const SpriteSetSpec &spec : SpriteSetTable)
			if (spec.FirstPicNo != 0 && SpriteSetDropsAtLevel(spec.Name, level)) ++dropped;
		EXPECT_EQ(dropped, expected) << int(level);
	}
	struct Case {
		const char *name;
		std::uint8_t level;
		bool drops;
	} cases[] = {
		{ "001_1", 3, true },
		{ "001_a01", 3, false },
		{ "001_a01", 4, true },
		{ "002_d01", 6, false },
		{ "003_d01", 6, false },
		{ "004f_b01", 5, true },
		{ "004f_b01", 6, false },
		{ "005f_b01", 5, true },
		{ "005w_01", 6, false },
		{ "006_a01", 4, false },
		{ "006_a01", 5, true },
		{ "009_a01", 6, true },
		{ "001_c01", 5, false },
		{ "001_c01", 6, true },
		{ "002_b06", 5, true },
		{ "003", 6, false },
	};
	for (const Case &c : cases)
		EXPECT_EQ(SpriteSetDropsAtLevel(c.name, c.level), c.drops) << c.name << " at " << int(c.level);
	EXPECT_EQ(SpriteSetTable.size(), 169u);
	std::set<std::string_view> names;
	for (const SpriteSetSpec &spec : SpriteSetTable)
		EXPECT_TRUE(names.insert(spec.Name).second) << spec.Name;
}

TEST(CreationListTest, OwnersHandlersAndNamesOfTheList)
{
	std::map<int, int> windowsOf;
	int main = 0, second = 0, objects = 0;
	std::set<std::string_view> globals;
	for (const WindowCreationEntry &e : WindowCreationList) {
		EXPECT_TRUE(globals.insert(e.GlobalName).second) << e.GlobalName;
		switch (e.Handler) {
		case WindowHandlerKind::Main:
			++main;
			break;
		case WindowHandlerKind::Second:
			++second;
			break;
		case WindowHandlerKind::Object:
			++objects;
			break;
		}
		if (e.Handler != WindowHandlerKind::Object) ++windowsOf[e.Owner];
	}
	EXPECT_EQ(main, 480);
	EXPECT_EQ(second, 5);
	EXPECT_EQ(objects, 8);
	const std::map<int, int> expected { { 1, 2 }, { 3, 36 }, { 6, 2 }, { 10, 15 }, { 11, 42 }, { 13, 20 }, { 17, 21 },
		{ 18, 14 }, { 19, 30 }, { 20, 50 }, { 21, 27 }, { 22, 7 }, { 23, 14 }, { 24, 43 }, { 25, 31 }, { 26, 29 },
		{ 27, 14 }, { 28, 32 }, { 29, 21 }, { 30, 19 }, { 31, 2 }, { 32, 14 } };
	EXPECT_EQ(windowsOf, expected);
	// Spot checks of places the rules name.
	EXPECT_EQ(WindowCreationList[0].ClassName, "TJarvo_SkinSelectForm");
	EXPECT_EQ(WindowCreationList[221].GlobalName, "Jarvo_TalkMsgFormPlus24");
	EXPECT_EQ(WindowCreationList[271].ClassName, "TJarvo_SelectServer");
	EXPECT_EQ(WindowCreationList[388].GlobalName, "Jarvo_MapFrame2");
	EXPECT_EQ(WindowCreationList[454].ClassName, "TGetUrl");
	EXPECT_EQ(WindowCreationList[492].ClassName, "TRuvo_BodyOffForm");
}

class LoaderTest : public test::WorldWindowTest {
protected:
	void Start(const char *memory)
	{
		dir.Write("Sinfo.txt", test::SinfoFile({ true, false, memory }));
		Create(&loader);
	}
	TStartupLoader loader;
};

TEST_F(LoaderTest, ArchivesAndListsOfEachMemoryMode)
{
	struct Case {
		const char *memory;
		int kind1;
		const char *firstList;
	} cases[] = { { "FullMemory", 171, "pic\\1.bls" }, { "HalfMemory", 171, "pic\\2.bls" },
		{ "ShortMemory", 122, "pic\\2.bls" } };
	// Two archives of the list on disk, named in another letter case than the list's.
	const std::string archive = test::FixtureArchive(1).Add("probe.bmp", "not a picture").Build();
	dir.Write("pic/Item1_B01.bmg", archive);
	dir.Write("pic/ANI_A01.JMG", archive);
	for (const Case &c : cases) {
		Start(c.memory);
		const LoaderReport &r = loader.Report();
		EXPECT_EQ(r.Kind1Tried, c.kind1) << c.memory;
		EXPECT_EQ(r.Kind2Tried, 16) << c.memory;
		EXPECT_EQ(r.Kind1Registered, 2) << c.memory;
		EXPECT_EQ(r.PreloadLists, (std::vector<std::string> { c.firstList, "pic\\item2.bls" })) << c.memory;
		// The missing ones are noted by name; the found ones are not.
		const std::vector<std::string> memo = form->Memo1();
		EXPECT_EQ(std::count(memo.begin(), memo.end(), "Not found: pic\\images.Bmg"), 1);
		EXPECT_EQ(std::count(memo.begin(), memo.end(), "Not found: pic\\item1_b01.BMg"), 0);
		const bool shortMemory = std::string_view(c.memory) == "ShortMemory";
		const auto &tried = r.ArchivesTried;
		EXPECT_EQ(std::count(tried.begin(), tried.end(), "pic\\JRole.Jmg"), shortMemory ? 0 : 1);
		form.reset();
	}
}

TEST_F(LoaderTest, RedrawsFollowTheListsAndTheThirteenRunTogether)
{
	Start("FullMemory");
	// The loader's own redraws: 171 archives less the 13 without one, two around the TGA
	// scan, two lists, 16 kind-2 archives and one before the fonts.
	EXPECT_EQ(loader.Report().Redraws, 158 + 2 + 2 + 16 + 1);
	EXPECT_EQ(form->LoadStep, 30); // the bar is full by the end
}

TEST_F(LoaderTest, WindowsOfTheListInOrderWithTheirHandlers)
{
	Start("FullMemory");
	const LoaderReport &r = loader.Report();
	EXPECT_EQ(r.WindowsCreated, 493);
	EXPECT_EQ(r.MainRegistered, 480);
	EXPECT_EQ(r.SecondRegistered, 5);
	ASSERT_NE(MainUIHandler(), nullptr);
	ASSERT_NE(ChatUIHandler(), nullptr);
	EXPECT_NE(ChatInputDevice(), MainInputDevice());

	// The main handler holds the list's main windows in list order; the chat window's
	// handler exactly its five.
	std::vector<TJarvo_GrBasic *> expectedMain, expectedSecond;
	for (const WindowCreationEntry &e : WindowCreationList) {
		TJarvo_GrBasic *w = Windows().Find(e.GlobalName);
		if (e.Handler == WindowHandlerKind::Object) {
			EXPECT_EQ(w, nullptr) << e.GlobalName;
			continue;
		}
		ASSERT_NE(w, nullptr) << e.GlobalName;
		(e.Handler == WindowHandlerKind::Main ? expectedMain : expectedSecond).push_back(w);
		const WindowDirectoryEntry *entry = Windows().Entry(e.GlobalName);
		if (entry->StandIn) {
			// A plain window with the entry's name and owner stands in.
			EXPECT_EQ(w->Caption, e.GlobalName);
			EXPECT_EQ(w->Tag, e.Owner);
		}
	}
	// Showing the server choice brings it above the windows before it; the others keep
	// their places.
	TJarvo_GrBasic *server = Windows().Find("Jarvo_SelectServer");
	expectedMain.erase(std::find(expectedMain.begin(), expectedMain.end(), server));
	std::vector<TJarvo_GrBasic *> mainList;
	for (TJarvo_Component *w : MainUIHandler()->Windows)
		if (std::find(expectedMain.begin(), expectedMain.end(), w) != expectedMain.end()) mainList.push_back(w);
	EXPECT_EQ(mainList, expectedMain);
	EXPECT_EQ(std::vector<TJarvo_GrBasic *>(ChatUIHandler()->Windows.begin(), ChatUIHandler()->Windows.end()),
	    expectedSecond);

	// Objects are made into their globals without a handler.
	for (const char *global : { "Brelo_GMForm", "Hobra_TeamManage", "FNpcManage", "Jarvo_CloudManage" })
		EXPECT_NE(form->Managers().Find(global), nullptr) << global;
	// The server choice is the one window shown, made by the login's own class.
	EXPECT_TRUE(Windows().Visible("Jarvo_SelectServer"));
	EXPECT_NE(dynamic_cast<login::TJarvo_SelectServer *>(Windows().Find("Jarvo_SelectServer")), nullptr);
	EXPECT_FALSE(Windows().Visible("Jarvo_IDPassored"));
	EXPECT_EQ(Windows().Find("Jarvo_MapFrame2")->Top, 0);
	EXPECT_NE(dynamic_cast<TJarvo_SkinSelectForm *>(Windows().Find("Jarvo_SkinSelectForm")), nullptr);
	EXPECT_NE(dynamic_cast<TLorvi_Agree *>(Windows().Find("Lorvi_Agree")), nullptr);
	EXPECT_NE(dynamic_cast<TLorvi_OfficerView *>(Windows().Find("Lorvi_OfficerView")), nullptr);

	// 24 framework dialogue boxes; only the last keeps hiding the interface.
	int boxes = 0;
	for (int i = 1; i <= 24; ++i) {
		auto *box = dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find("Jarvo_TalkMsgFormPlus" + std::to_string(i)));
		ASSERT_NE(box, nullptr) << i;
		++boxes;
		EXPECT_EQ(box->HideUIOnShow, i == 24) << i;
	}
	EXPECT_EQ(boxes, 24);
	EXPECT_EQ(TalkBoxes().MainDialogue, Windows().Find("Jarvo_TalkMsgFormPlus24"));
	for (const char *global : { "Zello_TalkMsgFormPlus_1_2", "Zello_TalkMsgFormPlus_2", "Wenki_TalkMsgFormPlus_2_2" }) {
		auto *box = dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find(global));
		ASSERT_NE(box, nullptr) << global;
		EXPECT_FALSE(box->HideUIOnShow) << global;
	}
	for (const char *global : { "AvgMsgForm", "Hobra_BeeMenu", "Fivra_TTrafficMenu" }) {
		if (auto *box = dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find(global))) {
			EXPECT_TRUE(box->HideUIOnShow) << global;
		}
	}
	// Every box of the list is made by a dialogue-box class: 38 of them, of which the
	// notices, the share box and the talk boxes (30) leave the interface shown.
	const std::set<int> keepInterface = [] {
		std::set<int> entries { 403, 438, 439, 440 };
		for (int e = 190; e <= 215; ++e) entries.insert(e);
		return entries;
	}();
	int family = 0;
	for (std::size_t i = 0; i < WindowCreationList.size(); ++i) {
		const int entry = static_cast<int>(i) + 1;
		auto *box = dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find(WindowCreationList[i].GlobalName));
		if (box == nullptr) {
			EXPECT_EQ(keepInterface.count(entry), 0u) << entry;
			continue;
		}
		++family;
		if (keepInterface.count(entry) != 0) EXPECT_FALSE(box->HideUIOnShow) << entry;
	}
	EXPECT_EQ(family, 38);
}

TEST_F(LoaderTest, ShortMemoryLeavesOutTheMinimaps)
{
	Start("ShortMemory");
	EXPECT_EQ(loader.Report().WindowsCreated, 491);
	EXPECT_EQ(loader.Report().MainRegistered, 478);
	EXPECT_EQ(Windows().Find("Fivra_TMiniMapForm"), nullptr);
	EXPECT_EQ(Windows().Find("Fivra_TMiniMapForm_World"), nullptr);
	EXPECT_EQ(Windows().Entry("Fivra_TMiniMapForm"), nullptr);
}

// The loader's sets take their frame-block slots from the start-up memory setting.
TEST_F(LoaderTest, SpriteSetSlotsFollowTheMemoryMode)
{
	for (const char *name : { "001", "006", "001w" })
		dir.Write(std::string("jma/") + name + ".jma", "");
	struct Case {
		const char *memory;
		std::size_t base, six, wide;
	} cases[] = { { "FullMemory", 40, 3, 25 }, { "HalfMemory", 40, 3, 25 }, { "ShortMemory", 10, 2, 25 } };
	for (const Case &c : cases) {
		Start(c.memory);
		for (const auto &[name, slots] : { std::pair { "001", c.base }, { "006", c.six }, { "001w", c.wide } }) {
			ASSERT_NE(FindSpriteSet(name), nullptr) << name;
			EXPECT_EQ(FindSpriteSet(name)->SlotCount(), slots) << c.memory << " " << name;
		}
		form.reset();
	}
}

TEST_F(LoaderTest, RegisteredClassesAndSetUpsReplaceStandInsWithoutTouchingTheList)
{
	// The two mail readers of the list: one class, told apart by their set-up.
	Start("FullMemory");
	auto *first = dynamic_cast<TJarvo_ReadMailForm *>(Windows().Find("Jarvo_ReadMailForm1"));
	auto *second = dynamic_cast<TJarvo_ReadMailForm *>(Windows().Find("Jarvo_ReadMailForm2"));
	ASSERT_NE(first, nullptr);
	ASSERT_NE(second, nullptr);
	EXPECT_EQ(first->Category, 0);
	EXPECT_EQ(second->Category, 1);
	EXPECT_EQ(Jarvo_ReadArmyMailForm, second);
	EXPECT_FALSE(Windows().Entry("Jarvo_ReadMailForm1")->StandIn);
}

TEST_F(LoaderTest, SpriteSetsPictureTablesAndSpareObjects)
{
	// A sparse base sprite file of exactly 85,000,000 bytes: content level 4.
	const std::filesystem::path jma = dir.Write("jma/001.jma", "");
	std::filesystem::resize_file(jma, 85000000);
	dir.Write("menu/skins/default/1x1Grid.bmp", test::BmpFile24(2, 2, test::SolidPixels(2, 2, { 9, 9, 9 })));
	Start("FullMemory");
	EXPECT_EQ(ContentLevel, 4);
	EXPECT_EQ(ExpansionFlags, (std::array<std::uint8_t, 6> { 0, 0, 0, 1, 0, 0 }));
	ASSERT_NE(FindSpriteSet("001_1"), nullptr);
	EXPECT_EQ(FindSpriteSet("001_1")->FirstPicNo, 0);
	EXPECT_EQ(FindSpriteSet("001_a01")->FirstPicNo, 0);
	EXPECT_EQ(FindSpriteSet("001_b01")->FirstPicNo, 1827);
	EXPECT_EQ(FindSpriteSet("003")->FirstPicNo, 3400);
	EXPECT_EQ(FindSpriteSet("003a")->FirstPicNo, 3400);
	EXPECT_EQ(FindSpriteSet("005w_01")->FirstPicNo, 5699);
	EXPECT_TRUE(FindSpriteSet("001")->HasArchive());
	EXPECT_FALSE(FindSpriteSet("002")->HasArchive());
	for (std::size_t i = 0; i < SpriteSetCount; ++i)
		EXPECT_NE(SpriteSetAt(i), nullptr) << i;

	EXPECT_GE(ItemGridPics[1][1][1], 0);
	EXPECT_EQ(ItemGridPics[1][1][2], -1);
	EXPECT_EQ(ItemGridPics[2][5][5], -1);
	EXPECT_EQ(ItemGridPics[0][1][1], 0);
	EXPECT_EQ(ItemGridPics[1][0][3], 0);
	EXPECT_EQ(ElementIconPics[8], -1);
	for (const char *global :
	    { "THumManage", "TWHumManage", "TEquipManage", "TempHuman1", "TempHuman4", "TempRoleImage2", "TempItemGrid" })
		EXPECT_NE(form->Managers().Find(global), nullptr) << global;
	// The spare figures are made as characters of no map slot, the fourth as an NPC.
	for (std::size_t n = 1; n <= 4; ++n) {
		ASSERT_NE(SpareFigure(n), nullptr) << n;
		EXPECT_EQ(SpareFigure(n)->MapObjectCode, -1) << n;
		EXPECT_EQ(SpareFigure(n)->Kind, n == 4 ? KindMapNpc : KindPlain) << n;
	}
	EXPECT_NE(Gormi_Cursor, nullptr);
	form.reset();
	EXPECT_EQ(FindSpriteSet("001"), nullptr);
	EXPECT_EQ(Gormi_Cursor, nullptr);
}

TEST_F(LoaderTest, AFailingStepIsReportedAndStartUpEnds)
{
	// A kind-2 archive whose directory is cut short cannot be read.
	dir.Write("pic/aconfig.ini", std::string("\x05\x00", 2));
	test::RecordingMessageBox boxes;
	TForm1Options options;
	options.loader = &loader;
	options.wiring = &wiring::Startup();
	form = std::make_unique<TForm1>(headless, hooks, options);
	ASSERT_TRUE(form->FormCreate());
	ASSERT_TRUE(test::PumpUntil([this] { headless.GetLoop().RunPending(); },
	    [this] { return headless.GetLoop().QuitRequested(); }, std::chrono::milliseconds(20000)));
	EXPECT_FALSE(form->IsReady());
	// The test folder has no event pack, which the event manager says first.
	EXPECT_EQ(boxes.shown, (std::vector<std::string> { "have notEve.Emg?download update", "Loading failed" }));
	EXPECT_EQ(loader.Report().WindowsCreated, 0); // nothing after the failing archive
	EXPECT_EQ(headless.GetLoop().Run(), 1);
}

TEST(AgreementViewerTest, RecordsOfTheScrambledFile)
{
	auto scramble = [](std::string_view text) {
		std::string out(text);
		for (char &c : out)
			c = static_cast<char>(c ^ 0x6B);
		return out;
	};
	struct Case {
		std::string bytes;
		std::vector<std::string> lines;
	} cases[] = {
		{ "\x03" + scramble("abc") + "\x02" + scramble("de"), { "abc", "de" } },
		{ std::string("\x00", 1) + "\x01" + scramble("x"), { "", "x" } },
		// A last record of one byte (an empty last line) is not read.
		{ "\x01" + scramble("x") + std::string("\x00", 1), { "x" } },
		// A record cut short keeps the lines before it.
		{ "\x01" + scramble("x") + "\x09" + scramble("ab"), { "x" } },
		{ "", {} },
	};
	for (const Case &c : cases)
		EXPECT_EQ(ReadAgreementRecords(c.bytes), c.lines);
}

TEST(AgreementViewerTest, TheDataFileWinsAndEmptyLinesAreSkipped)
{
	test::TempDir dir;
	test::ScopedGameFolder folder(dir.Path());
	auto scramble = [](std::string_view text) {
		std::string out(text);
		for (char &c : out)
			c = static_cast<char>(c ^ 0x6B);
		return out;
	};
	dir.Write("txt/Agree1.txt", "plain\r\n");
	dir.Write("txt/Agree1.dat", "\x05" + scramble("first") + std::string("\x00", 1) + "\x04" + scramble("last"));
	TLorvi_Agree agree;
	EXPECT_EQ(agree.TitleMemo->Left, 177);
	EXPECT_EQ(agree.TitleMemo->Width, 96);
	EXPECT_EQ(agree.BtnTurnOff->Left, 195);
	std::string all;
	for (const std::string &line : agree.TextMemo->Lines)
		all += line + "|";
	EXPECT_NE(all.find("first"), std::string::npos);
	EXPECT_NE(all.find("last"), std::string::npos);
	EXPECT_EQ(all.find("plain"), std::string::npos);
	agree.Show();
	agree.BtnTurnOff->OnMouseUp();
	EXPECT_FALSE(agree.Visible);
}

TEST(OfficerViewTest, MemberBitsAndClearing)
{
	TLorvi_OfficerView view;
	struct Case {
		int number;
		std::size_t byte;
		std::uint8_t bit;
	} cases[] = { { 1, 0, 0x80 }, { 8, 0, 0x01 }, { 9, 1, 0x80 }, { 801, 100, 0x80 } };
	for (const Case &c : cases) {
		view.SetMemberFlag(c.number, true);
		EXPECT_EQ(view.MemberBits[c.byte] & c.bit, c.bit) << c.number;
		EXPECT_EQ(view.Members[static_cast<std::size_t>(c.number - 1)].Flag, 1) << c.number;
		view.SetMemberFlag(c.number, false);
		EXPECT_EQ(view.MemberBits[c.byte] & c.bit, 0) << c.number;
	}
	view.SetMemberFlag(0, true);
	view.SetMemberFlag(802, true);
	view.SetMemberFlag(3, true);
	view.Clear();
	EXPECT_EQ(view.MemberBits, (std::array<std::uint8_t, 101> {}));
	EXPECT_EQ(view.Members[2].Flag, 0);
	EXPECT_EQ(view.FindMember("anyone"), 0);
	EXPECT_EQ(view.CurrentPage, 1);
}

} // namespace
} // namespace orvel
