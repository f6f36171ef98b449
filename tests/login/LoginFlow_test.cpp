// The login road: the login requests with their proof, the wait and its time-out, the
// server's refusals, the test account, the character lists, entering, the phone lock and
// the relogin after a move between servers.
#include <cstdlib>

#include "LoginFixture.h"
#include "data/TFItem.h"
#include "login/LoginRoad.h"
#include "login/ReconnectRecord.h"
#include "net/Kestu_Connect.h"
#include "platform/System.h"
#include "shell/StatusConnection.h"
#include "support/ByteString.h"
#include "support/FullDiskSave.h"
#include "support/LogCapture.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Gauge.h"
#include "ui/Jarvo_UI_Scroll.h"

namespace orvel::login::testing {
namespace {

TEST_F(LoginTest, TheLoginCarriesTheItemTablesSizeScrambledWithItsKey)
{
	struct Case {
		bool itemFile;
		std::uint8_t key;
		const char *proof; // length, key, digits
	} cases[] = {
		{ true, 0x5A, "06 5A 6E 6F 6B 6A 6A 6A" }, // "451000" ^ 0x5A
		{ false, 0x5A, "00 00" },
	};
	orvel::ItemFileSize = 451000;
	for (const Case &c : cases) {
		if (c.itemFile) dir.Write("Data/Item.Dat", "x");
		random.values = { c.key };
		sink.bodies.clear();
		LogIn("OR1001", "pw");
		ASSERT_EQ(sink.bodies.size(), 1u);
		// kind, sub, password length, account number 1001, "OR", version 1407, "pw"
		EXPECT_EQ(LastSent(), test::ToHex(test::Hex("3F 01 02 E9 03 00 00 4F 52 7F 05 70 77 ") + test::Hex(c.proof)));
		if (c.itemFile) std::filesystem::remove(dir.Path() / "Data" / "Item.Dat");
	}
	EXPECT_EQ(random.maxima, (std::vector<std::uint8_t> { 254 }));
	EXPECT_EQ(Player().AccountNo, 1001);
	EXPECT_EQ(Player().CodeField, std::string(net::kShippedDefaultSecondPass));
	orvel::ItemFileSize = 0;
}

TEST_F(LoginTest, APlainNameServerTakesTheWholeAccount)
{
	host.plainName = true;
	LogIn("abcd12", "pw");
	EXPECT_EQ(LastSent(), test::ToHex(test::Hex("3F 04 06 61 62 63 64 31 32 02 70 77 7F 05 00 00")));
	EXPECT_EQ(Player().AccountNo, 0);
	sink.bodies.clear();
	account.Show();
	LogIn("abc", "pw");
	EXPECT_TRUE(sink.bodies.empty());
	EXPECT_EQ(host.notices.back(), std::make_pair(std::string("Wrong account"), 3000));
}

TEST_F(LoginTest, RefusedInputsSendNothing)
{
	account.Show();
	LogIn("XY1001", "pw");
	EXPECT_EQ(host.notices.back(), std::make_pair(std::string("Wrong account"), 3000));
	EXPECT_TRUE(account.AccountBox->Text.empty());
	LogIn("OR1001", "");
	EXPECT_EQ(host.notices.back(), std::make_pair(std::string("Enter pass"), 3000));
	EXPECT_EQ(account.AccountBox->Text, "OR1001"); // the account stays
	EXPECT_TRUE(sink.bodies.empty());
	EXPECT_TRUE(account.Visible);
	EXPECT_EQ(account.ConnectStart, 0u);
}

// A serial number typed as the account in a Chinese locale is turned back with the way to
// the account site; elsewhere it is only a wrong account. Every login empties the house
// tables first.
TEST_F(LoginTest, ASerialNumberInAChineseLocaleIsTurnedBack)
{
	struct Case {
		const char *locale;
		const char *account;
		bool turnedBack;
	} cases[] = { { "zh_TW.UTF-8", "TH12345", true }, { "zh_CN.UTF-8", "tf12345", true },
		{ "en_US.UTF-8", "TH12345", false }, { "zh_TW.UTF-8", "TX12345", false } };
	const char *saved = std::getenv("LC_ALL");
	const std::string before = saved != nullptr ? saved : "";
	for (const Case &c : cases) {
		SCOPED_TRACE(std::string(c.locale) + " " + c.account);
		::setenv("LC_ALL", c.locale, 1);
		host.noticeChoices.clear();
		host.notices.clear();
		host.webWindows = 0;
		const int clears = host.utensilClears;
		account.Show();
		LogIn(c.account, "pw");
		EXPECT_EQ(host.utensilClears, clears + 1);
		EXPECT_TRUE(sink.bodies.empty());
		EXPECT_TRUE(account.AccountBox->Text.empty());
		if (!c.turnedBack) {
			EXPECT_TRUE(host.noticeChoices.empty());
			EXPECT_EQ(host.notices.back(), std::make_pair(std::string("Wrong account"), 3000));
			continue;
		}
		EXPECT_EQ(host.noticeChoices,
		    (std::vector<std::string> { "Dear players:\nentered data is probably Pellix serial number. Please apply "
		                                "for game account on official site.|1.Go to orvel site\n2.Log in account" }));
		EXPECT_TRUE(host.notices.empty());
		host.choose(1);
		EXPECT_EQ(host.webWindows, 0);
		host.choose(0);
		EXPECT_EQ(host.webWindows, 1);
	}
	if (saved != nullptr)
		::setenv("LC_ALL", before.c_str(), 1);
	else
		::unsetenv("LC_ALL");
	host.plainName = true;
	const int clears = host.utensilClears;
	LogIn("abcd12", "pw");
	EXPECT_EQ(host.utensilClears, clears + 1);
}

// The intro video stops the title music only when there is a video to play.
TEST_F(LoginTest, TheIntroVideoStopsTheTitleMusic)
{
	dir.Write("PlayerPath.txt", "/bin/true\r\n");
	dir.Write("Sty/OrvelOnline.wmv", "video");
	servers.PlayIntroVideo2(); // its own video is missing
	EXPECT_EQ(host.titleMusicStops, 0);
	servers.PlayIntroVideo();
	EXPECT_EQ(host.titleMusicStops, 1);
}

// The player program is the player file's first line, else the media player in the folder
// the registry store names; with neither the video stays unplayed and the music plays on.
TEST_F(LoginTest, TheIntroVideoTakesTheRegistrysMediaPlayerWithoutAPlayerFile)
{
	struct Launcher final : platform::ProcessLauncher {
		Launcher() { platform::SetProcessLauncher(this); }
		~Launcher() override { platform::SetProcessLauncher(nullptr); }
		bool Launch(const std::string &program, const std::vector<std::string> &args, bool) override
		{
			started.push_back(program);
			arguments = args;
			return true;
		}
		std::vector<std::string> started;
		std::vector<std::string> arguments;
	} launcher;
	constexpr const char *kInstalled
	    = "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\MediaPlayer]\r\nInstallation Directory=/opt/mp\r\n";
	struct Case {
		const char *playerFile; // nullptr: no file
		const char *registry; // nullptr: no store
		const char *program; // nullptr: nothing started
	} cases[] = {
		{ "/opt/viewer\r\n/other\r\n", kInstalled, "/opt/viewer" },
		{ nullptr, kInstalled, "/opt/mp/wmplayer.exe" },
		{ "\r\n/opt/viewer\r\n", kInstalled, "/opt/mp/wmplayer.exe" },
		{ nullptr, "[HKLM\\Software\\Microsoft\\MediaPlayer]\r\nInstallation Directory=\r\n", nullptr },
		{ nullptr, "[HKEY_CURRENT_USER\\Software\\Microsoft\\MediaPlayer]\r\nInstallation Directory=/opt/mp\r\n",
		    nullptr },
		{ nullptr, nullptr, nullptr },
	};
	dir.Write("Sty/OrvelOnline2.avi", "video");
	for (const Case &c : cases) {
		std::filesystem::remove(dir.Path() / "PlayerPath.txt");
		std::filesystem::remove(dir.Path() / "user" / "registry.ini");
		if (c.playerFile != nullptr) dir.Write("PlayerPath.txt", c.playerFile);
		if (c.registry != nullptr) dir.Write("user/registry.ini", c.registry);
		launcher.started.clear();
		const int stops = host.titleMusicStops;
		servers.PlayIntroVideo2();
		if (c.program == nullptr) {
			EXPECT_TRUE(launcher.started.empty()) << launcher.started.front();
			EXPECT_EQ(host.titleMusicStops, stops);
			continue;
		}
		EXPECT_EQ(launcher.started, std::vector<std::string> { c.program });
		EXPECT_EQ(launcher.arguments, std::vector<std::string> { (dir.Path() / "Sty" / "OrvelOnline2.avi").string() });
		EXPECT_EQ(host.titleMusicStops, stops + 1);
	}
}

TEST_F(LoginTest, TheWaitTimesOutThirtySecondsAfterTheLoginWasSent)
{
	account.Show();
	LogIn("OR1001", "pw");
	EXPECT_FALSE(account.Visible);
	ConnectTimeoutStep(clock.TickCount() + ConnectTimeoutMs);
	EXPECT_TRUE(host.dialogue.empty());
	ConnectTimeoutStep(clock.TickCount() + ConnectTimeoutMs + 1);
	EXPECT_EQ(host.dialogue, (std::vector<std::pair<std::string, int>> { { "Could not connect to server", 2000 } }));
	EXPECT_TRUE(servers.Visible);
	EXPECT_FALSE(account.Visible);
	EXPECT_EQ(account.ConnectStart, 0u);
	EXPECT_TRUE(account.PasswordBox->Text.empty());
}

TEST_F(LoginTest, RefusalsBringTheAccountWindowBackWithTheirNotice)
{
	struct Case {
		std::uint8_t sub;
		const char *text;
	} cases[] = { { 102, "Account cancel" }, { 103, "Same IP can use 20accounts a day" }, { 104, "Server is busy" } };
	for (const Case &c : cases) {
		Player().AccountNo = 1001;
		Player().Id = 77;
		testAccount.Visible = true;
		account.Visible = false;
		Receive(std::string { 63, static_cast<char>(c.sub) });
		EXPECT_EQ(host.notices.back(), std::make_pair(std::string(c.text), 2000)) << int(c.sub);
		EXPECT_TRUE(account.Visible) << int(c.sub);
		EXPECT_FALSE(testAccount.Visible) << int(c.sub);
		EXPECT_EQ(Player().AccountNo, 0);
		EXPECT_EQ(Player().Id, 0);
	}
}

TEST_F(LoginTest, TheTestAccountsNewPasswordAndItsAnswer)
{
	account.ConnectStart = 1234;
	Receive(std::string("\x3F\x64\x00", 3)); // no name: nothing
	EXPECT_FALSE(testAccount.Visible);
	Receive(std::string("\x3F\x64\x05", 3) + "ZB123");
	EXPECT_TRUE(testAccount.Visible);
	EXPECT_EQ(account.ConnectStart, 0u);
	Receive(std::string("\x3F\x64\x00", 3)); // an empty name keeps the one shown
	EXPECT_EQ(testAccount.TestAccount, "ZB123");
	testAccount.PasswordBoxes[0]->SetText("abcdefgh1234");
	testAccount.PasswordBoxes[1]->SetText("abcdefgh1234");
	testAccount.OkClick();
	EXPECT_EQ(LastSent(), test::ToHex(std::string("\x3F\x65\x0C", 3) + "abcdefgh1234"));
	EXPECT_FALSE(testAccount.Visible);
	Receive(test::Hex("3F 65 D2 04 00 00"));
	EXPECT_EQ(Player().AccountNo, 1234);
	EXPECT_EQ(Player().CodeField, "abcdefgh12"); // its first ten characters
	EXPECT_EQ(account.AccountBox->Text, "ZB123");
	EXPECT_EQ(LastSent(), "3F 02 01");
	EXPECT_EQ(characters.EnteredSlot, 1);
}

TEST_F(LoginTest, CancellingATestAccountIsSentOncePerShowing)
{
	testAccount.Show();
	testAccount.CancelClick();
	testAccount.CancelClick();
	EXPECT_EQ(sink.bodies.size(), 1u);
	EXPECT_EQ(LastSent(), "3F 66");
	testAccount.Hide();
	testAccount.Show();
	testAccount.CancelClick();
	EXPECT_EQ(sink.bodies.size(), 2u);
}

TEST_F(LoginTest, ACharacterListWithSlotTwoOnly)
{
	account.RememberedAccount = "OR1001";
	account.RememberedPassword = "pw";
	account.ConnectStart = 99;
	Receive(std::string("\x3F\x01", 2) + RoleRecordBytes(2, "Two"));
	EXPECT_TRUE(characters.Visible);
	EXPECT_FALSE(characters.Slots[1].Occupied());
	EXPECT_EQ(characters.Slots[2].name, "Two");
	EXPECT_EQ(characters.Slots[2].bodyType, 3);
	EXPECT_EQ(characters.Slots[2].job, 9);
	EXPECT_EQ(characters.Slots[2].facing, FirstFacing);
	EXPECT_EQ(account.ConnectStart, 0u);
	EXPECT_EQ(SystemForm().SavedAccount, "OR1001");
	EXPECT_EQ(SystemForm().SavedPassword, "pw");
	// The save-account box was ticked: the recent logins file holds the account.
	EXPECT_EQ(dir.Read("user/LoginSave.dat"), "OR1001\r\n");
}

TEST_F(LoginTest, AListCutShortOrPastSlotThreeKeepsTheRecordsBeforeAndShowsNothing)
{
	for (const std::string &bad : { RoleRecordBytes(1, "One") + RoleRecordBytes(4, "Four"),
	         RoleRecordBytes(1, "One") + RoleRecordBytes(2, "Two").substr(0, 40) }) {
		characters.Visible = false;
		Receive(std::string("\x3F\x01", 2) + bad);
		EXPECT_EQ(characters.Slots[1].name, "One");
		EXPECT_FALSE(characters.Slots[2].Occupied());
		EXPECT_FALSE(characters.Visible);
	}
}

TEST_F(LoginTest, AGameMasterAccountUsesSlotOneOnly)
{
	Player().AccountNo = 200;
	Receive(std::string("\x3F\x01", 2) + RoleRecordBytes(1, "Gm"));
	EXPECT_EQ(characters.Slots[1].bodyType, 0);
	EXPECT_EQ(characters.Slots[1].look3, 206);
	sink.bodies.clear();
	characters.ButtonClick(3); // enter slot 2
	characters.ButtonClick(4); // create on slot 2 is refused the same way
	EXPECT_TRUE(sink.bodies.empty());
	EXPECT_EQ(host.notices,
	    (std::vector<std::pair<std::string, int>> {
	        { "GM can't log 2nd char", 1200 }, { "GM can't log 2nd char", 1200 } }));
	characters.ButtonClick(1);
	EXPECT_EQ(LastSent(), "3F 02 01");
}

// The first figure's look code: slot 2 takes look byte 3 for every account, slot 1 only for
// a game-master account while no creation runs.
TEST_F(LoginTest, TheFiguresLookCodeBySlotAndAccount)
{
	struct Case {
		std::int32_t account;
		std::uint8_t busy;
		int slot1, slot2;
	} cases[] = { { 1001, 0, 0, 7 }, { 200, 0, 206, 206 }, { 200, 1, 0, 206 } };
	characters.Door.FrameDone = true;
	for (const Case &c : cases) {
		SCOPED_TRACE(c.account);
		Player().AccountNo = c.account;
		Receive(std::string("\x3F\x01", 2) + RoleRecordBytes(1, "One") + RoleRecordBytes(2, "Two"));
		LoginBusy = c.busy;
		host.figureLooks = { -1, -1, -1 };
		characters.Draw();
		EXPECT_EQ(host.figureLooks[1], c.slot1);
		EXPECT_EQ(host.figureLooks[2], c.slot2);
	}
	LoginBusy = 0;
}

// Each occupied slot shows its character's element (byte n+4) with the element's name as the
// hint, among the slot's widgets: hidden during the opening and on an empty slot.
TEST_F(LoginTest, AnOccupiedSlotShowsItsElement)
{
	std::string two = RoleRecordBytes(2, "Two");
	two[2 + 3 + 1] = 3; // after slot, length and name: level, then the element
	Receive(std::string("\x3F\x01", 2) + two);
	TZello_ElementIconPanel &left = *characters.ElementIcons[1], &right = *characters.ElementIcons[2];
	EXPECT_EQ(right.PicName, "Icon_Element_3_1");
	EXPECT_EQ(right.Hint, "Fire");
	EXPECT_FALSE(right.Visible); // the opening runs
	characters.Door.FrameDone = true;
	characters.Draw();
	EXPECT_TRUE(right.Visible);
	EXPECT_FALSE(left.Visible);
	characters.ClearSlot(2);
	EXPECT_FALSE(right.Visible);
}

TEST_F(LoginTest, EnteringWithoutANameVoiceSendsAtOnce)
{
	Receive(std::string("\x3F\x01", 2) + RoleRecordBytes(1, "One"));
	characters.ButtonClick(1);
	EXPECT_EQ(LastSent(), "3F 02 01");
	EXPECT_EQ(host.delayedAction, 0);
	EXPECT_FALSE(characters.Visible);
	CopySelectionToSystemWindow();
	EXPECT_EQ(SystemForm().SavedCharacterSlot, 1);
}

TEST_F(LoginTest, CreatingOnAnEmptySlotAsksTheServer)
{
	Receive(std::string("\x3F\x01", 2) + RoleRecordBytes(1, "One"));
	characters.ButtonClick(4);
	EXPECT_EQ(LastSent(), "3F 02 02");
	EXPECT_EQ(characters.EnteredSlot, 2);
	EXPECT_TRUE(characters.Visible); // until the creation window opens
}

// Deleting asks the two passwords; only an acceptable pair closes the password window for
// the character window (the road case character-delete shows the 35/2 it sends), a refused
// pair keeps it open with its notice.
TEST_F(LoginTest, DeletingACharacterGoesOnOnlyWithAcceptablePasswords)
{
	Receive(std::string("\x3F\x01", 2) + RoleRecordBytes(1, "One"));
	characters.ButtonClick(2);
	ASSERT_TRUE(passwords.Visible);
	EXPECT_FALSE(characters.Visible);
	const auto fill = [this](std::string_view role, std::string_view second) {
		for (std::size_t i = 0; i < 4; ++i)
			passwords.Fields[i]->Text = std::string(i < 2 ? role : second);
	};
	fill("ab12", "ab");
	passwords.OkButton->OnMouseUp();
	EXPECT_TRUE(passwords.Visible) << "a second password below 6 characters";
	EXPECT_FALSE(characters.Visible);
	ASSERT_FALSE(host.notices.empty());
	EXPECT_EQ(host.notices.back().first, "Pass below 6 chars");
	fill("ab12", "abc123");
	passwords.OkButton->OnMouseUp();
	EXPECT_FALSE(passwords.Visible);
	EXPECT_TRUE(characters.Visible);
	// A refusal keeps the slot; the confirmation empties it.
	Receive(std::string("\x23\x02\x02\x01", 4));
	EXPECT_TRUE(characters.Slots[1].Occupied());
	Receive(std::string("\x23\x02\x01\x01", 4));
	EXPECT_FALSE(characters.Slots[1].Occupied());
	EXPECT_FALSE(characters.DeleteButtons[1]->Visible);
	EXPECT_TRUE(characters.CreateButtons[1]->Visible);
}

TEST_F(LoginTest, BackFromTheCharacterWindow)
{
	Player().AccountNo = 1001;
	phoneLock.Show();
	characters.Show();
	characters.BackToAccount();
	EXPECT_EQ(LastSent(), "3F 00");
	EXPECT_TRUE(account.Visible);
	EXPECT_FALSE(characters.Visible);
	EXPECT_FALSE(phoneLock.Visible);
	EXPECT_EQ(Player().AccountNo, 0);
}

TEST_F(LoginTest, ThePhoneLock)
{
	Receive(test::Hex("01 0B 01"));
	EXPECT_TRUE(phoneLock.Visible);
	Receive(test::Hex("01 0B 00"));
	EXPECT_FALSE(phoneLock.Visible);
	Receive(test::Hex("01 0B 02"));
	EXPECT_FALSE(phoneLock.Visible);
	EXPECT_EQ(phoneLock.Confirmed, 1);
	Receive(test::Hex("01 0B 07"));
	Receive(test::Hex("01 0B")); // cut short after the sub-code
	EXPECT_FALSE(phoneLock.Visible);
	EXPECT_EQ(phoneLock.Confirmed, 1);
	// Any notice of the server takes it away; a new connection clears the flag.
	phoneLock.Show();
	Receive(std::string("\x00\x05", 2) + "bye");
	EXPECT_FALSE(phoneLock.Visible);
	dir.Write("SERVER.INI", "01[Local]1\r\nSample*127.0.0.1\r\n");
	servers.Show();
	servers.SelectGroup(0);
	servers.ConnectToServer(0);
	EXPECT_EQ(phoneLock.Confirmed, 0);
}

TEST_F(LoginTest, TheServerListsScrollBarFollowsTheArrows)
{
	std::string ini = "01[Local]1\r\n";
	for (char name = 'A'; name <= 'J'; ++name)
		ini += std::string(1, name) + "*10.0.0." + std::to_string(name - 'A' + 1) + "\r\n";
	dir.Write("SERVER.INI", ini);
	servers.Show();
	servers.SelectGroup(0);
	ASSERT_EQ(servers.ServerList->GetCount(), 10);
	servers.ButtonClick(4);
	servers.ButtonClick(4);
	EXPECT_EQ(servers.ServerList->TopIndex, 2);
	EXPECT_EQ(servers.ScrollBar->Position, 2);
	servers.ButtonClick(3);
	EXPECT_EQ(servers.ScrollBar->Position, 1);
}

TEST_F(LoginTest, TheIntroVideoChoiceOffersBothVideos)
{
	servers.AskIntroVideo();
	ASSERT_EQ(host.choices.size(), 1u);
	EXPECT_NE(host.choices[0].find("|OrvelOnline2\nOrvelOnline"), std::string::npos);
}

TEST_F(LoginTest, ChoosingAServerOpensTheConnectionAndSaysHello)
{
	dir.Write("SERVER.INI", "01[Local]1\r\nA*10.0.0.1\r\nB*10.0.0.2\r\n02[Far]2\r\nC*10.0.0.3\r\n");
	servers.Show();
	EXPECT_EQ(servers.GroupList->GetCount(), 2);
	servers.SelectGroup(1);
	EXPECT_EQ(Player().ServerBase, 2); // the servers of the groups before it
	EXPECT_EQ(servers.ServerList->GetItem(0), "C");
	// The row over all groups names the server (as the rankings' server byte does).
	EXPECT_EQ(ServerNameOfRow(2), "C");
	EXPECT_EQ(ServerNameOfRow(ServerRowMap.size()), "");
	servers.ConnectToServer(0);
	EXPECT_EQ(host.opened, std::vector<std::string> { "10.0.0.3" });
	EXPECT_EQ(host.queueCleared, 1);
	EXPECT_EQ(LastSent(), "00");
	EXPECT_EQ(LoginServerAddress, "10.0.0.3");
	EXPECT_EQ(LoginServerNumber, 2);
	EXPECT_FALSE(servers.Visible);
	// While the creation window is open choosing a server does nothing.
	LoginBusy = 1;
	servers.ConnectToServer(0);
	EXPECT_EQ(host.opened.size(), 1u);
	// The welcome: the rows go to the system window, the account window shows.
	OnWelcome();
	EXPECT_EQ(SystemForm().SavedGroupRow, 1);
	EXPECT_EQ(SystemForm().SavedServerRow, 0);
	EXPECT_TRUE(account.Visible);
	EXPECT_EQ(dir.Read("user/save.dat"), "TopLine=0\r\n");
}

TEST_F(LoginTest, ADeletedRecentAccountIsAskedForAndRewritesTheFile)
{
	account.AccountBox->AddItem("OR1");
	account.AccountBox->AddItem("OR2");
	account.SaveAccount = 0; // the file is rewritten whatever the box shows
	host.answerYes = false;
	account.AskDeleteRecord(0);
	EXPECT_EQ(host.asked, std::vector<std::string> { "Delete this record: OR1?" });
	EXPECT_EQ(account.AccountBox->List->GetCount(), 2);
	host.answerYes = true;
	account.AskDeleteRecord(0);
	EXPECT_EQ(dir.Read("user/LoginSave.dat"), "OR2\r\n");
}

// Every line of the recent logins is listed, a twice-listed name once; showing the window
// leaves the file as it was (only a character list or a deletion writes it).
TEST_F(LoginTest, EveryRecentLoginsLineIsListedAndTheFileIsLeftAsItWas)
{
	const std::string file("OR1\r\n\x8F\xE3\x01=x\r\nOR2\r\nA13CHARACTERSX\r\nOR1\r\n");
	dir.Write("user/LoginSave.dat", file);
	test::LogCapture log;
	account.Show();
	std::vector<std::string> listed;
	for (const TListLine &line : account.AccountBox->List->GetLines())
		listed.push_back(line.Text);
	EXPECT_EQ(listed, (std::vector<std::string> { "OR1", "\x8F\xE3\x01=x", "OR2", "A13CHARACTERSX" }));
	EXPECT_TRUE(log.Take().empty());
	platform::FlushGameFileSaves();
	EXPECT_EQ(dir.Read("user/LoginSave.dat"), file);
	// The long name chosen from the list is refused by the login's checks, nothing is sent.
	account.AccountBox->SetText("A13CHARACTERSX");
	account.PasswordBox->SetText("pw");
	account.Login();
	EXPECT_TRUE(sink.bodies.empty());
	EXPECT_EQ(host.notices.back(), std::make_pair(std::string("Wrong account"), 3000));
}

// The server window's top line and the recent logins on a full disk.
TEST_F(LoginTest, AFullDiskKeepsTheOldLoginFilesAndIsLogged)
{
	dir.Write("user/save.dat", "TopLine=4\r\n");
	dir.Write("user/LoginSave.dat", "OR1\r\nOR2\r\n");
	servers.Show();
	test::ExpectFullDiskTold("user\\save.dat", [&] { servers.Hide(); });
	EXPECT_EQ(host.notices.back(), std::make_pair(std::string("Can't save file"), 1000));
	account.AccountBox->AddItem("OR1");
	account.AccountBox->AddItem("OR2");
	host.answerYes = true;
	host.notices.clear();
	test::ExpectFullDiskTold("user\\LoginSave.dat", [&] { account.AskDeleteRecord(0); });
	EXPECT_EQ(host.notices, (std::vector<std::pair<std::string, int>> { { "Can't save file", 1000 } }));
}

TEST_F(LoginTest, ALostConnectionIsRestoredFromTheRecord)
{
	dir.Write("SERVER.INI", "01[Local]1\r\nA*10.0.0.1\r\nB*10.0.0.2\r\n");
	SystemForm().AutoReconnect = true;
	SystemForm().SavedGroupRow = 0;
	SystemForm().SavedServerRow = 1;
	SystemForm().SavedAccount = "OR1001";
	SystemForm().SavedPassword = "pw";
	Player().SavedId = 55;
	SaveConnectFile(55);
	account.AccountBox->SetText("OR1001");
	ShowServerWindowForReconnect();
	EXPECT_EQ(account.AutoLogin, 1);
	EXPECT_TRUE(servers.Visible);
	servers.TryAutoReconnect();
	EXPECT_EQ(host.opened, std::vector<std::string> { "10.0.0.2" });
	EXPECT_EQ(LastSent(), "00"); // the hello is always queued here
	servers.TryAutoReconnect(); // the socket is open: no second attempt
	EXPECT_EQ(host.opened.size(), 1u);
	ReconnectConnected();
	EXPECT_EQ(servers.ReconnectFlag, 1);
	// The welcome's account window logs in with the account of the record.
	OnWelcome();
	EXPECT_EQ(Sent(1).substr(0, 5), "3F 01");
}

// The automatic entry after a lost connection: a record that cannot be followed (missing,
// or its slot line not a byte) shows no window and leaves the wait running, so the time-out
// brings the server list back; a good one enters the slot entered last and ends the wait.
TEST_F(LoginTest, TheCharacterListsAutomaticEntryFromTheRecord)
{
	struct Case {
		const char *slotLine; // nullptr: no record
		bool enters;
	} cases[] = { { nullptr, false }, { "300", false }, { "two", false }, { "1", true } };
	const std::string list = std::string("\x3F\x01", 2) + RoleRecordBytes(1, "One") + RoleRecordBytes(2, "Two");
	Player().SavedId = 55;
	characters.EnteredSlot = 2;
	for (const Case &c : cases) {
		SCOPED_TRACE(c.slotLine != nullptr ? c.slotLine : "no record");
		if (c.slotLine != nullptr) {
			dir.Write(
			    ReconnectRecordName(55), "0\r\n1\r\n" + ScrambleText("OR1001") + "\r\n\r\n" + c.slotLine + "\r\n");
			test::LetOutsideChangesShow();
		}
		SystemForm().AutoReconnect = true;
		account.AutoLogin = 1;
		servers.Visible = false;
		sink.bodies.clear();
		account.ConnectStart = clock.TickCount();
		Receive(list);
		EXPECT_FALSE(characters.Visible);
		EXPECT_EQ(SystemForm().AutoReconnect, c.slotLine != nullptr);
		if (c.enters) {
			EXPECT_EQ(LastSent(), "3F 02 02");
			EXPECT_EQ(account.ConnectStart, 0u);
			continue;
		}
		EXPECT_TRUE(sink.bodies.empty());
		ConnectTimeoutStep(clock.TickCount() + ConnectTimeoutMs + 1);
		EXPECT_TRUE(servers.Visible);
		EXPECT_EQ(account.ConnectStart, 0u);
	}
}

TEST_F(LoginTest, TheReloginAfterAMoveShowsNoLoginWindow)
{
	SystemForm().ReturnMode = 2;
	SystemForm().CharacterToEnter = 2;
	servers.Show();
	account.Show();
	characters.Show();
	EXPECT_FALSE(servers.Visible);
	EXPECT_FALSE(account.Visible);
	EXPECT_FALSE(characters.Visible);
	account.ConnectStart = 1234; // the relogin's connection
	Receive(std::string("\x3F\x01", 2) + RoleRecordBytes(1, "One") + RoleRecordBytes(2, "Two"));
	EXPECT_EQ(LastSent(), "3F 02 02");
	EXPECT_FALSE(characters.Visible);
	// The list came: no time-out is left standing for a later move to trip over.
	EXPECT_EQ(account.ConnectStart, 0u);
}

TEST_F(LoginTest, AReloginThatTimesOutLetsTheLoginWindowsShowAgain)
{
	SystemForm().ReturnMode = 2;
	SystemForm().ReturnAccount = "OR1001";
	SystemForm().ReturnPassword = "pw";
	LoginWithReturnAccount();
	EXPECT_EQ(sink.bodies.size(), 1u);
	ConnectTimeoutStep(clock.TickCount() + ConnectTimeoutMs + 1);
	EXPECT_EQ(SystemForm().ReturnMode, 0);
	EXPECT_TRUE(servers.Visible);
}

TEST_F(LoginTest, AReturnIsRunWhenItIsDue)
{
	dir.Write("SERVER.INI", "01[Local]1\r\nA*10.0.0.1\r\n");
	SystemForm().ReturnMode = 1;
	SystemForm().ReturnTime = clock.TickCount();
	SystemForm().ReturnDelayMs = 1000;
	SystemForm().ReturnAccount = "OR1001";
	SystemForm().ReturnPassword = "pw";
	servers.Ini = ReadServerIni("01[Local]1\r\nA*10.0.0.1\r\n");
	LoginFrameStep(false);
	EXPECT_TRUE(host.opened.empty());
	clock.Advance(1000);
	LoginFrameStep(false);
	EXPECT_EQ(host.opened, std::vector<std::string> { "10.0.0.1" });
	EXPECT_EQ(SystemForm().ReturnMode, 2);
	EXPECT_EQ(Sent(0), "00");
	EXPECT_EQ(Sent(1).substr(0, 5), "3F 01");
}

// The account box's drop-down is the list kind whose hover bar is 3 pixels narrower.
TEST_F(LoginTest, TheAccountDropDownIsTheNarrowBarKind)
{
	EXPECT_EQ(account.AccountBox->List->ListKind, TSelectTextKind::AccountDropDown);
}

} // namespace
} // namespace orvel::login::testing
