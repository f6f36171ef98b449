// The creation window: its pages, the name asked once, the stat and colour rules and the
// bodies of 9/1 and 9/3; the reconnection record it saves.
#include <array>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "LoginFixture.h"
#include "login/CreateCharacterForm.h"
#include "login/FaceSelForm.h"
#include "login/LoginRoad.h"
#include "login/ReconnectRecord.h"
#include "login/RoleImage.h"
#include "support/ByteString.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Gauge.h"

namespace orvel::login::testing {
namespace {

// The helpers build on each other: Open starts at page 1, ToNamePage moves to 2, NameAccepted to
// 3, and SpendOnAgility empties the pool that would otherwise block page 3.
class CreationTest : public LoginTest {
protected:
	// 1/3 with its two data bytes, then to the page given.
	void Open(std::uint8_t skipPasswords, std::uint8_t zabri)
	{
		// A first byte of 1 leaves out the password step at the end. A second byte of 1 puts the
		// test account's window in its place.
		Receive(std::string { 1, 3, static_cast<char>(skipPasswords), static_cast<char>(zabri) });
	}
	void ToNamePage() { creation.PageButtonClick(2); }
	// Sends the name from page 2 and then plays the server's acceptance, without which the window
	// would keep waiting and its page buttons would stay dead.
	void NameAccepted(std::string_view name)
	{
		creation.NameEditor->SetText(name);
		creation.PageButtonClick(2);
		// The length is given because the message ends in a zero byte, which a plain C string
		// would lose.
		Receive(std::string("\x09\x03\x00", 3));
	}
	// Arrows come in pairs, the odd one taking a point and the even one giving it. Arrow 10
	// therefore gives to stat 5, and five clicks use up the pool of 5.
	void SpendOnAgility()
	{
		for (int i = 0; i < 5; ++i)
			creation.StatArrowClick(10);
	}
	// Opened with the password step, through the name, stat and element pages to the colours.
	void ToColourPage()
	{
		Open(0, 0);
		ToNamePage();
		NameAccepted("Colour");
		SpendOnAgility();
		creation.PageButtonClick(2);
		creation.PageButtonClick(2);
	}
};

TEST_F(CreationTest, OpeningHidesTheCharacterWindowAndMarksTheLoginBusy)
{
	// Opening the creation copies the account number into the player's Id.
	Player().AccountNo = 4321;
	characters.Show();
	Open(0, 0);
	EXPECT_TRUE(creation.Visible);
	EXPECT_FALSE(characters.Visible);
	EXPECT_EQ(creation.Page, 1);
	EXPECT_EQ(LoginBusy, 1);
	EXPECT_EQ(Player().Id, 4321);
	EXPECT_EQ(host.backgroundSteps, 1); // the login background's next picture
	// Prev on page 1 leaves the creation.
	creation.PageButtonClick(3);
	// Leaving tells the server and undoes the opening: the character window returns and the login
	// is no longer busy.
	EXPECT_EQ(LastSent(), "3F 03");
	EXPECT_FALSE(creation.Visible);
	EXPECT_TRUE(characters.Visible);
	EXPECT_EQ(LoginBusy, 0);
}

TEST_F(CreationTest, TheNameIsAskedOnceAndItsAnswerDecides)
{
	Open(0, 0);
	ToNamePage();
	struct Refusal {
		const char *name;
		const char *notice;
	} refusals[] = { { "", "No name" }, { "Badword", "Don't swear!" } };
	for (const Refusal &r : refusals) {
		creation.NameEditor->SetText(r.name);
		creation.PageButtonClick(2);
		EXPECT_EQ(host.notices.back(), std::make_pair(std::string(r.notice), 2000)) << r.name;
	}
	// Both refusals are decided locally, and opening the window and turning to page 2 send nothing
	// either.
	EXPECT_TRUE(sink.bodies.empty());
	creation.NameEditor->SetText("Newbie");
	creation.PageButtonClick(2);
	creation.PageButtonClick(2); // dead until the answer
	creation.PageButtonClick(3);
	EXPECT_EQ(sink.bodies.size(), 1u);
	EXPECT_EQ(LastSent(), test::ToHex(std::string("\x09\x02", 2) + "Newbie"));
	// A refusal keeps page 2 and ends the waiting, so the next click can ask again.
	Receive(std::string("\x09\x03\x01", 3));
	EXPECT_EQ(host.notices.back(), std::make_pair(std::string("Name in use, enter another!"), 2000));
	EXPECT_EQ(creation.Page, 2);
	creation.PageButtonClick(2);
	Receive(std::string("\x09\x03\x02", 3));
	EXPECT_EQ(host.notices.back(), std::make_pair(std::string("Illegal name, enter another!"), 2000));
	creation.PageButtonClick(2);
	// An unknown answer code must not end the waiting. The 0 after it still counts as the answer
	// to the same question.
	Receive(std::string("\x09\x03\x07", 3)); // ignored: still waiting
	EXPECT_EQ(creation.WaitingForName, 1);
	Receive(std::string("\x09\x03\x00", 3));
	EXPECT_EQ(creation.Page, 3);
}

TEST_F(CreationTest, StatPointsStayWithinThePool)
{
	Open(0, 0);
	ToNamePage();
	NameAccepted("Newbie");
	creation.StatArrowClick(1); // Strength at 0: nothing to take
	EXPECT_EQ(creation.StatPool, 5);
	// Next is refused while points are left, so the stats sent later always add up to the full
	// pool.
	creation.PageButtonClick(2);
	EXPECT_EQ(host.notices.back(), std::make_pair(std::string("Stats pts not spent"), 2000));
	EXPECT_EQ(creation.Page, 3);
	SpendOnAgility();
	// With the pool at 0 the click changes neither the stat nor the pool, so the pool cannot fall
	// below zero.
	creation.StatArrowClick(2); // nothing left to give
	EXPECT_EQ(creation.Stats[1], 0);
	EXPECT_EQ(creation.Stats[5], 5);
	EXPECT_EQ(creation.StatPool, 0);
	creation.PageButtonClick(2);
	EXPECT_EQ(creation.Page, 4);
}

TEST_F(CreationTest, TheCreationCarriesEveryChoiceAndThePasswords)
{
	Open(0, 0);
	ToNamePage();
	NameAccepted("Newbie");
	SpendOnAgility();
	creation.PageButtonClick(2); // to page 4
	creation.PageButtonClick(2); // to page 5
	creation.PageButtonClick(2); // the passwords
	ASSERT_TRUE(passwords.Visible);
	// Fields 0 and 1 are the game password and its repeat, 2 and 3 the second password and its
	// repeat. One repeat is wrong at first.
	passwords.Fields[0]->SetText("ab12");
	passwords.Fields[1]->SetText("ab13");
	passwords.Fields[2]->SetText("abc123");
	passwords.Fields[3]->SetText("abc123");
	// The name request is still recorded, so it is cleared to make the empty list below
	// meaningful.
	sink.bodies.clear();
	creation.PasswordsConfirmed();
	EXPECT_TRUE(sink.bodies.empty()); // the password window's own check
	passwords.Fields[1]->SetText("ab12");
	// The slot entered in the character window is what ends up as the saved reconnection slot.
	characters.EnteredSlot = 2;
	// Each colour number is sent low byte first: 1C AF 7D 1A is 0x1A7DAF1C, which is 444444444.
	// Each password follows its length, 04 and 06.
	creation.PasswordsConfirmed();
	// body type 3, look 0, colours 444444444 twice, element 3, stats 1 5 4 3 2, passwords
	EXPECT_EQ(LastSent(),
	    "09 01 03 00 00 00 1C AF 7D 1A 1C AF 7D 1A 03 00 05 00 00 00 00 04 61 62 31 32 06 61 62 63 "
	    "31 32 33");
	EXPECT_FALSE(creation.Visible);
	EXPECT_FALSE(passwords.Visible);
	// The player's code becomes the shipped default, not the second password typed here.
	EXPECT_EQ(Player().CodeField, std::string(net::kShippedDefaultSecondPass));
	EXPECT_EQ(SystemForm().SavedCharacterSlot, 2);
	// The game password is kept in memory, where a later automatic login takes it from.
	EXPECT_EQ(SystemForm().SavedPassword, "ab12");
	// A new opening starts over, with the last sex and looks.
	Open(0, 0);
	EXPECT_EQ(creation.Page, 1);
	EXPECT_EQ(creation.StatPool, 5);
	EXPECT_TRUE(creation.NameEditor->Text.empty());
}

TEST_F(CreationTest, WithoutPasswordsPageFiveSendsAtOnce)
{
	Open(1, 0);
	ToNamePage();
	NameAccepted("Nopass");
	SpendOnAgility();
	creation.PageButtonClick(2);
	creation.PageButtonClick(2);
	// Digits count from the left starting at 0, so raising digit 3 turns 444444444 into 444544444,
	// sent as BC 35 7F 1A.
	creation.ColourArrowClick(1); // R of target 1 up to 5
	creation.PageButtonClick(2); // Next does nothing on the last page
	EXPECT_EQ(creation.Page, 5);
	// Button 1 finishes the creation. With the password step left out the body ends after the
	// stats, with no length bytes behind them.
	creation.PageButtonClick(1);
	// digit 3 (target 1's R) is 5: 444544444
	EXPECT_EQ(LastSent(), "09 01 03 00 00 00 BC 35 7F 1A 1C AF 7D 1A 03 00 05 00 00 00 00");
}

TEST_F(CreationTest, ATestAccountCreatesWithItsSecondPassword)
{
	Open(0, 1);
	ToNamePage();
	NameAccepted("Zabri");
	SpendOnAgility();
	creation.PageButtonClick(2);
	creation.PageButtonClick(2);
	creation.PageButtonClick(2);
	ASSERT_TRUE(testAccount.Visible);
	// The player already has a code, but the body must carry the password typed in the boxes: 06
	// and then the bytes of "zz9911".
	Player().CodeField = "580946";
	testAccount.SecondBoxes[0]->SetText("zz9911");
	testAccount.SecondBoxes[1]->SetText("zz9911");
	creation.ZabriPasswordConfirmed();
	// A test account sends 9/3 in place of 9/1, with the same choices but one password instead of
	// two.
	EXPECT_EQ(LastSent(), "09 03 03 00 00 00 1C AF 7D 1A 1C AF 7D 1A 03 00 05 00 00 00 00 06 7A 7A 39 39 31 31");
	EXPECT_FALSE(testAccount.Visible);
}

TEST_F(CreationTest, LooksWrapWithinTheirSex)
{
	Open(0, 0);
	// Male looks run from 1 to 5 and female looks from 6 to 10. A step before the first look lands
	// on the last one of the same sex.
	creation.PrevLook();
	EXPECT_EQ(creation.Look, 5);
	creation.ChooseFemale();
	EXPECT_EQ(creation.Look, 6);
	creation.PrevLook();
	EXPECT_EQ(creation.Look, 10);
	creation.NextLook();
	EXPECT_EQ(creation.Look, 6);
	// Going back to male gives look 5 again, the one left earlier, and not look 1.
	creation.ChooseMale();
	EXPECT_EQ(creation.Look, 5); // the last male look
}

TEST_F(CreationTest, PageOneShowsTheCurrentLooksPortraitsDimmedForTheOtherSex)
{
	Open(0, 0);
	creation.Show();
	// The doors have to finish before the portraits can be checked. The limit of 100 frames, 3
	// seconds of test time, turns a stuck animation into a failure instead of an endless loop.
	for (int frame = 0; frame < 100 && !creation.DoorsDone; ++frame) {
		clock.Advance(30);
		creation.Draw();
	}
	ASSERT_TRUE(creation.DoorsDone);
	// Gives the number of the one visible portrait, 0 if there is none and -1 if there are
	// several. Index 0 of the array is left out.
	auto shown = [&](const std::array<TJarvo_Component *, 6> &portraits) {
		int look = 0;
		for (int n = 1; n <= 5; ++n)
			if (portraits[static_cast<std::size_t>(n)]->Visible) look = look == 0 ? n : -1;
		return look; // -1: more than one shown
	};
	EXPECT_EQ(shown(creation.MalePortraits), 1);
	EXPECT_EQ(shown(creation.FemalePortraits), 1);
	// The sex not chosen still shows a portrait, but with the picture ending in "_n". After the
	// switch the male portrait takes that ending instead.
	EXPECT_EQ(creation.FemalePortraits[1]->PicName, "Char_Female_1_n");
	creation.ChooseFemale();
	// Moves from look 6 to 7, which is the second female portrait, since the portraits of each sex
	// are numbered from 1.
	creation.NextLook();
	EXPECT_EQ(shown(creation.FemalePortraits), 2);
	const TJarvo_Component &female = *creation.FemalePortraits[2];
	EXPECT_EQ(female.PicName, "Char_Female_2");
	EXPECT_EQ((std::array<int, 4> { female.Left, female.Top, female.Width, female.Height }),
	    (std::array<int, 4> { 435, 184, 156, 325 }));
	EXPECT_EQ(creation.MalePortraits[1]->PicName, "Char_Male_1_n");
}

TEST_F(CreationTest, ThePreviewBlinksForFiftyMillisecondsEverySixToEightSeconds)
{
	creation.Show();
	creation.UpdateFrame();
	EXPECT_EQ(creation.BlinkState, 0);
	// The interval is random but stays below 8000 ms, so a step of 8000 starts the blink whatever
	// value was drawn.
	clock.Advance(8000);
	creation.UpdateFrame();
	EXPECT_EQ(creation.BlinkState, 1);
	// 49 ms keeps the blink and the 50th ends it, which pins the exact length.
	clock.Advance(49);
	creation.UpdateFrame();
	EXPECT_EQ(creation.BlinkState, 1);
	clock.Advance(1);
	creation.UpdateFrame();
	EXPECT_EQ(creation.BlinkState, 0);
	EXPECT_GE(creation.BlinkInterval, 6000u);
	EXPECT_LT(creation.BlinkInterval, 8000u);
}

TEST_F(CreationTest, ThePreviewShowsTheFigureFromPageTwoAndItsDressedCopyOnTheColourPage)
{
	Open(1, 0);
	EXPECT_FALSE(creation.Preview->Visible);
	ToNamePage();
	EXPECT_TRUE(creation.Preview->Visible);
	// The figure stands here on page 2 and moves to 305, 380 on page 5, where the dressed copy
	// joins it.
	EXPECT_EQ(std::pair(creation.Preview->Left, creation.Preview->Top), std::pair(505, 200));
	EXPECT_EQ(std::pair(creation.Preview->Width, creation.Preview->Height), std::pair(40, 90));
	EXPECT_FALSE(creation.SecondPreview->Visible);
	NameAccepted("Figure");
	SpendOnAgility();
	creation.PageButtonClick(2);
	EXPECT_TRUE(creation.Preview->Visible);
	EXPECT_FALSE(creation.ElementIcon->Visible);
	creation.PageButtonClick(2);
	ASSERT_EQ(creation.Page, 5);
	EXPECT_EQ(std::pair(creation.Preview->Left, creation.Preview->Top), std::pair(305, 380));
	EXPECT_TRUE(creation.SecondPreview->Visible);
	EXPECT_TRUE(creation.ElementIcon->Visible);
	// The figure drawn is the one being built: its body type, the undressed preview and the
	// dressed copy, and the blink handed to the companion.
	creation.DoorsDone = creation.IntroDone = true;
	creation.BlinkState = 1;
	creation.Draw();
	EXPECT_EQ(creation.Preview->Figure.bodyType, creation.Figure.bodyType);
	EXPECT_EQ(creation.Preview->Companion.blink, 1);
	// The copy is drawn from a figure derived from SecondFigure, so the comparison applies the
	// same conversion.
	EXPECT_EQ(creation.SecondPreview->Figure, login::CreationPreviewFigure(creation.SecondFigure));
	creation.PageButtonClick(3);
	EXPECT_EQ(creation.Page, 4);
	EXPECT_FALSE(creation.SecondPreview->Visible);
	EXPECT_FALSE(creation.ElementIcon->Visible);
}

// The page-2 intro picture covers the page: none of its widgets, the figure included, shows
// over it until the intro is done.
TEST_F(CreationTest, ThePageTwoIntroHidesThePagesWidgets)
{
	Open(1, 0);
	// The doors are marked as done by hand so that the page-2 intro can begin with the next Draw.
	creation.DoorsDone = true;
	ToNamePage();
	creation.Draw();
	ASSERT_EQ(creation.IntroFrame, 1);
	// The element type is spelled out because the widgets have different classes and share only
	// this base.
	for (const TJarvo_GrBasic *widget : std::initializer_list<const TJarvo_GrBasic *> { creation.PageButtons[2],
	         creation.PageButtons[3], creation.Preview, creation.NameEditor, creation.TextA })
		EXPECT_FALSE(widget->Visible) << widget->ClassText;
	// After 80 ms the next Draw ends the intro and shows the widgets in the same call.
	clock.Advance(80);
	creation.Draw();
	EXPECT_TRUE(creation.IntroDone);
	EXPECT_TRUE(creation.Preview->Visible);
	EXPECT_TRUE(creation.NameEditor->Visible);
}

// Records each sprite with its colour digits and drops the position, since only the colours are
// compared.
class RecordingRoleDrawer final : public RoleSpriteDrawer {
public:
	void Draw(const RoleSpriteDraw &draw, const RoleColourDigits &digits, std::int32_t, std::int32_t) override
	{
		draws.emplace_back(draw, digits);
	}
	std::uint32_t ActionCount(std::string_view) const override { return 0; }
	std::vector<std::pair<RoleSpriteDraw, RoleColourDigits>> draws;
};

// The colours chosen on page 5 are the ones the figures are drawn in, the undressed preview
// and its dressed copy alike.
TEST_F(CreationTest, TheChosenColoursReachTheDrawnFigures)
{
	RecordingRoleDrawer drawer;
	// The drawer is a local object behind a global pointer, so it must be taken out again before
	// the test returns.
	SetRoleSpriteDrawer(&drawer);
	ToColourPage();
	ASSERT_EQ(creation.Page, 5);
	// Arrow 1 raises digit 3 from 4 to 5, and arrow 6 below lowers digit 41 from 4 to 3. Both
	// targets are changed to show that neither overwrites the other.
	creation.ColourArrowClick(1); // target 1's R: digit 3
	creation.ColourTargetClick(2);
	creation.ColourArrowClick(6); // target 2's B: digit 41
	creation.DoorsDone = creation.IntroDone = true;
	creation.Draw();
	RoleColourDigits expected = DefaultRoleColourDigits();
	expected[3] = 5;
	expected[41] = 3;
	// The window's own Draw may already have recorded sprites, so the list is cleared and holds
	// only those of the two previews.
	drawer.draws.clear();
	creation.Preview->Draw();
	creation.SecondPreview->Draw();
	// Done before the first ASSERT, because a failing ASSERT leaves the function at once and would
	// keep the pointer to the dead drawer.
	SetRoleSpriteDrawer(nullptr);
	// Without this check an empty list would let the loop pass with nothing compared.
	ASSERT_FALSE(drawer.draws.empty());
	for (const auto &[draw, digits] : drawer.draws)
		EXPECT_EQ(digits, expected) << draw.set << " " << draw.action;
}

TEST_F(CreationTest, ColoursStopAtTheirEndsAndGoingBackDropsThem)
{
	ToColourPage();
	// Seven clicks up from 4 would give 11 and stop at 9. Twelve clicks down on the second slider
	// would give -8 and stop at 0.
	for (int i = 0; i < 7; ++i)
		creation.ColourArrowClick(1);
	EXPECT_EQ(creation.Figure.sliders[0], 9);
	for (int i = 0; i < 12; ++i)
		creation.ColourArrowClick(4);
	EXPECT_EQ(creation.Figure.sliders[1], 0);
	// The sliders show the chosen target only: target 2 still has its 4, 4, 4, and going back to
	// target 1 brings 9, 0, 4 again.
	creation.ColourTargetClick(2);
	EXPECT_EQ(creation.Figure.sliders, (std::array<std::int32_t, 3> { 4, 4, 4 }));
	creation.ColourTargetClick(1);
	EXPECT_EQ(creation.Figure.sliders, (std::array<std::int32_t, 3> { 9, 0, 4 }));
	creation.PageButtonClick(3); // back to the element page
	// Leaving by the back button resets the digits themselves, not just the sliders, so both
	// colour numbers are back at their default.
	EXPECT_EQ(creation.Figure.digits[3], 4);
	EXPECT_EQ(ColourNumbers(creation.Figure.digits), (std::array<std::int32_t, 2> { 444444444, 444444444 }));
}

TEST(ReconnectRecordTest, TheRecordKeepsNoPassword)
{
	test::TempDir dir;
	test::ScopedGameFolder folder(dir.Path());
	ResetLoginState();
	SystemForm().AutoReconnect = true;
	SystemForm().SavedGroupRow = 2;
	SystemForm().SavedServerRow = 7;
	SystemForm().SavedAccount = "OR1001";
	SystemForm().SavedPassword = "secret";
	SystemForm().SavedCharacterSlot = 2;
	SaveConnectFile(4242);
	const std::string name = ReconnectRecordName(4242);
	// The account number is XORed with 0x5C for the file name: 4242 is 0x1092, which gives 0x10CE,
	// so the file is "4302Connect.dat".
	EXPECT_EQ(name, "user\\" + std::to_string(4242 ^ 0x5C) + "Connect.dat");
	// The name has a backslash after its five-character folder part. It is cut off and replaced
	// with a forward slash for reading in the temporary folder.
	const std::string text = dir.Read(name.substr(5).insert(0, "user/"));
	// The raw text holds neither the password nor a readable account. The account is only
	// scrambled, since it reads back in full below.
	EXPECT_EQ(text.find("secret"), std::string::npos);
	EXPECT_EQ(text.find("OR1001"), std::string::npos);
	const std::optional<ReconnectRecord> record = ReadReconnectRecord(4242);
	ASSERT_TRUE(record);
	EXPECT_EQ(record->groupRow, "2");
	EXPECT_EQ(record->serverRow, "7");
	EXPECT_EQ(record->account, "OR1001");
	EXPECT_EQ(record->slot, "2");
	// Switched off, the next save removes it.
	SystemForm().AutoReconnect = false;
	SaveConnectFile(4242);
	EXPECT_FALSE(ReconnectRecordExists(4242));
	ResetLoginState();
}

// A login missing its account, password or slot writes nothing and leaves the record
// of an earlier login as it was.
TEST(ReconnectRecordTest, AnIncompleteLoginKeepsTheEarlierRecord)
{
	test::TempDir dir;
	test::ScopedGameFolder folder(dir.Path());
	struct Case {
		const char *account;
		const char *password;
		std::uint8_t slot;
	} cases[] = { { "", "secret", 1 }, { "OR1001", "", 1 }, { "OR1001", "secret", 0 } };
	for (const Case &c : cases) {
		// Each case first saves a complete login with row 1 and slot 2, then tries an incomplete
		// one with row 3. Finding row 1 afterwards shows that the second save touched nothing.
		ResetLoginState();
		SystemForm().AutoReconnect = true;
		SystemForm().SavedGroupRow = 1;
		SystemForm().SavedAccount = "OR1001";
		SystemForm().SavedPassword = "secret";
		SystemForm().SavedCharacterSlot = 2;
		SaveConnectFile(4244);
		SystemForm().SavedGroupRow = 3;
		SystemForm().SavedAccount = c.account;
		SystemForm().SavedPassword = c.password;
		SystemForm().SavedCharacterSlot = c.slot;
		SaveConnectFile(4244);
		const std::optional<ReconnectRecord> record = ReadReconnectRecord(4244);
		ASSERT_TRUE(record) << c.account << "/" << c.password << "/" << int(c.slot);
		EXPECT_EQ(record->groupRow, "1") << c.account << "/" << c.password << "/" << int(c.slot);
		EXPECT_EQ(record->slot, "2");
	}
	// With no record yet, nothing is made.
	DeleteConnectFile(4244);
	// The last case's slot 0 is still set, so this is another incomplete save, now with no file to
	// keep.
	SaveConnectFile(4244);
	EXPECT_FALSE(ReconnectRecordExists(4244));
	ResetLoginState();
}

// A damaged record is noted once a login, however many login steps read it; a whole one
// is not. What it still gives is what the reconnection takes.
TEST(ReconnectRecordTest, ADamagedRecordIsLoggedOnce)
{
	test::TempDir dir;
	test::ScopedGameFolder folder(dir.Path());
	const std::string name = ReconnectRecordName(4243);
	const std::string file = name.substr(5).insert(0, "user/");
	// The account line is written scrambled, so the hand-made files match what the reader expects.
	const std::string account = ScrambleText("OR1001");
	const std::string prefix = "saved file " + name + " is damaged: ";
	// A whole file has five lines: group row, server row, scrambled account, an empty line and the
	// slot. Damaged rows and slots are still returned as read, such as "700" or "x", while a
	// damaged account becomes empty.
	const struct {
		const char *what;
		std::string text;
		std::string line;
		ReconnectRecord read; // group row, server row, account, slot
	} cases[] = {
		{ "whole", "2\r\n7\r\n" + account + "\r\n\r\n2\r\n", "", { "2", "7", "OR1001", "2" } },
		{ "cut after a line", "2\r\n7\r\n", prefix + "2 of 5 lines, the missing ones read empty", { "2", "7", "", "" } },
		{ "cut inside the account", "2\r\n7\r\n" + account.substr(0, 3),
		    prefix + "3 of 5 lines, the missing ones read empty", { "2", "7", "", "" } },
		{ "a row out of range", "2\r\n700\r\n" + account + "\r\n\r\n2\r\n",
		    prefix + "a row is no number 0..255: the reconnection does not choose the server",
		    { "2", "700", "OR1001", "2" } },
		{ "an account that does not read back", "2\r\n7\r\nABC\r\n\r\n2\r\n",
		    prefix + "the account line does not read back: the account is taken as empty", { "2", "7", "", "2" } },
		{ "a slot not a number", "2\r\n7\r\n" + account + "\r\n\r\nx\r\n",
		    prefix + "the slot is no number 0..255: the reconnection does not choose the character",
		    { "2", "7", "OR1001", "x" } },
	};
	for (const auto &c : cases) {
		dir.Write(file, c.text);
		// A new capture for each case keeps one case's lines from being counted in the next.
		test::LogCapture log;
		const std::optional<ReconnectRecord> record = ReadReconnectRecord(4243);
		ASSERT_TRUE(record) << c.what;
		EXPECT_EQ(record->groupRow, c.read.groupRow) << c.what;
		EXPECT_EQ(record->serverRow, c.read.serverRow) << c.what;
		EXPECT_EQ(record->account, c.read.account) << c.what;
		EXPECT_EQ(record->slot, c.read.slot) << c.what;
		// The second read within the same login must add no line, so the log taken below holds the
		// damage once, or nothing for the whole file.
		ReadReconnectRecord(4243);
		EXPECT_EQ(log.Take(), test::LogCapture::NoneOr(c.line)) << c.what;
		// The next login notes the same damage again.
		PrepareServerReturn();
		ReadReconnectRecord(4243);
		EXPECT_EQ(log.Take(), test::LogCapture::NoneOr(c.line)) << c.what << " (a later login)";
	}
}

TEST(ReconnectRecordTest, RecordLinesAsBytes)
{
	// Only a number from 0 to 255 gives a value. 256 is refused, not wrapped to 0, and an empty
	// line is no number either.
	struct Case {
		const char *line;
		std::optional<std::uint8_t> value;
	} cases[] = { { "0", 0 }, { "255", 255 }, { "256", std::nullopt }, { "x", std::nullopt }, { "", std::nullopt },
		{ "-1", std::nullopt } };
	for (const Case &c : cases)
		EXPECT_EQ(RecordByte(c.line), c.value) << c.line;
	// The round trip includes a line break, which would split the record if it were stored as it
	// is.
	EXPECT_EQ(UnscrambleText(ScrambleText("OR1001\r\n")), std::optional<std::string>("OR1001\r\n"));
	// A text that was not scrambled gives no value, which differs from an empty text.
	EXPECT_FALSE(UnscrambleText("ABC"));
}

TEST_F(LoginTest, AutomaticLoginFromTheRecordUsesTheKeptPassword)
{
	SystemForm().AutoReconnect = true;
	SystemForm().SavedAccount = "OR1001";
	SystemForm().SavedPassword = "pw";
	SystemForm().SavedCharacterSlot = 1;
	// The record is looked up by this id, so it has to match the number used for saving.
	Player().SavedId = 99;
	SaveConnectFile(99);
	account.AutoLogin = 1;
	account.AccountBox->SetText("OR1001");
	account.AutoLoginFromRecord();
	// Five characters of the hex text are the first two bytes of the message.
	EXPECT_EQ(LastSent().substr(0, 5), "3F 01");
	// The record itself holds no password, so the "pw" in the message comes from the one kept in
	// memory.
	EXPECT_NE(LastSent().find("70 77"), std::string::npos); // "pw"
	// A missing record switches the automatic reconnection off.
	Player().SavedId = 100;
	account.AutoLoginFromRecord();
	EXPECT_FALSE(SystemForm().AutoReconnect);
}

TEST_F(LoginTest, TheFaceSelectionKeepsItsChoiceAndSendsNothing)
{
	TBrelo_FaceSel faces;
	// The faces form a ring from 1 to 7, so stepping back from the first gives 7 and stepping on
	// from there gives 1.
	faces.PrevFace();
	EXPECT_EQ(faces.FaceNumber, 7);
	faces.NextFace();
	EXPECT_EQ(faces.FaceNumber, 1);
	faces.NextFace();
	faces.NameBox->SetText("Faced");
	faces.Show();
	// OK copies the name and face 2 into the chosen values and closes the window.
	faces.OkClick();
	EXPECT_EQ(faces.ChosenName, "Faced");
	EXPECT_EQ(faces.ChosenFace, 2);
	EXPECT_TRUE(sink.bodies.empty()); // 9/0 has no body
	EXPECT_FALSE(faces.Visible);
	// Cancel leads back to the character window, even after the choice was already made.
	faces.CancelClick();
	EXPECT_TRUE(characters.Visible);
}

} // namespace
} // namespace orvel::login::testing
