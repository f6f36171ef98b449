// The house mailbox: the maid letter's layout and the invitation mark, paging and deleting
// over a stand-in saved box, the reply's one permission per maid letter, the writer's checks
// and the maid's own answer, the received letter cut to its record, and the log folder of
// a deleted character.
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HousingHostFake.h"
#include "features/housing/FurMailHost.h"
#include "features/housing/TFurMailForms.h"
#include "features/social/SocialFiles.h"
#include "net/Kestu_Connect_Send_Social.h"
#include "platform/Files.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Scroll.h"

namespace orvel {
namespace {

constexpr std::uint16_t kNellNpc = 9201;

struct SavedLetter {
	std::int32_t id;
	std::string name, text;
	double time;
	bool operator==(const SavedLetter &) const = default;
};

// The saved mail box as a plain list; showing an entry opens the reader on it.
class FakeFurMailHost final : public FurMailHost {
public:
	std::vector<SavedLetter> box;
	std::vector<std::int32_t> shown, deleted;
	std::vector<bool> blinks;
	bool inGame = true, mayTalk = true;
	std::string partner = "Nell";
	int unread = 0;
	TReadFurMailBoxForm *reader = nullptr;

	void FileLetter(std::int32_t id, std::string_view name, std::string_view text, double time) override
	{
		box.push_back({ id, std::string(name), std::string(text), time });
	}
	std::int32_t SavedLastIndex() const override { return static_cast<std::int32_t>(box.size()); }
	void ShowSavedEntry(std::int32_t index) override
	{
		shown.push_back(index);
		if (reader == nullptr || index < 1 || index > SavedLastIndex()) return;
		const SavedLetter &l = box[static_cast<std::size_t>(index - 1)];
		reader->ShowMail({ l.id, l.name, l.text, l.time });
		reader->CurrentIndex = index;
		reader->Show();
	}
	void DeleteSavedEntry(std::int32_t index) override
	{
		deleted.push_back(index);
		box.erase(box.begin() + (index - 1));
	}
	std::int32_t SavedUnread() const override { return unread; }
	void ShowSavedBox() override { }
	void LoadLetterLog() override { }
	void SetMailWindowsPlace(std::int32_t, std::int32_t) override { }
	void HideFriendReaders() override { }
	void SetMailBlink(bool on) override { blinks.push_back(on); }
	std::string MaidName(std::uint16_t npc) const override { return npc == kNellNpc ? "Nell" : std::string(); }
	std::uint16_t MaidIdOfName(std::string_view name) const override { return name == "Nell" ? kNellNpc : 0; }
	std::uint16_t MaidOfKind(int kind) const override { return kind == 4 ? kNellNpc : 0; }
	struct Figure {
		std::uint16_t npc;
		std::int32_t x, y;
		bool blinking;
		bool operator==(const Figure &) const = default;
	};
	std::vector<Figure> figures;
	bool figureFails = false;
	void DrawMaidFigure(std::uint16_t npc, std::int32_t x, std::int32_t y, bool blinking) override
	{
		if (figureFails) throw std::runtime_error("no figure");
		figures.push_back({ npc, x, y, blinking });
	}
	std::string PartnerNameOf(std::uint16_t npc) const override { return npc == kNellNpc ? partner : std::string(); }
	bool InGame() const override { return inGame; }
	bool MayTalk() const override { return mayTalk; }
	std::vector<std::string> TeamNames() const override { return { "Bo", "Cy" }; }
	std::vector<std::string> friends { "Cy", "Di" };
	std::vector<std::string> FriendNames() const override { return friends; }
	std::vector<std::string> ArmyNames() const override { return { "Di", "Ed" }; }
	void SetEmoteTarget(int) override { }
	int Random(int) override { return 3; }
};

class FurnitureMailTest : public ::testing::Test, protected test::OwnHouseWorld {
protected:
	FurnitureMailTest()
	    : OwnHouseWorld({}, {})
	{
		HousingWindows().Mail = &mail;
		mail.reader = &reader;
		ReadFurMailBoxForm = &reader;
		FurMailBoxForm = &writer;
		FurMailReplyMode = 0;
		host.bodyOf = [this](std::uint8_t) { return writer.SentTarget + "|" + writer.SentLetter; };
	}
	~FurnitureMailTest() override
	{
		ReadFurMailBoxForm = nullptr;
		FurMailBoxForm = nullptr;
		FurMailReplyMode = 0;
	}
	std::string MemoText(const TJarvo_Memo &memo) const
	{
		std::string t = memo.FullText;
		while (!t.empty() && (t.back() == '\r' || t.back() == '\n'))
			t.pop_back();
		return t;
	}
	void Write(const std::string &target, const std::string &letter)
	{
		writer.TargetEdit->SetText(target);
		writer.Memo->FullText = letter;
	}

	FakeFurMailHost mail;
	TReadFurMailBoxForm reader;
	TFurMailBoxForm writer;
};

TEST_F(FurnitureMailTest, AMaidLetterIsLaidOutInLines)
{
	const std::string a(150, 'a');
	const std::string laid = MaidLetterLayout(a);
	EXPECT_EQ(laid, std::string(115, 'a') + std::string(11, 'a') + "\r" + std::string(11, 'a') + "\r" + std::string(11, 'a')
	        + "\r" + "a"); // 153 bytes cut to 152
	// A double-byte character across the head's cut stays whole: the cut moves on a byte.
	const std::string wide = std::string(114, 'a') + "\xA4\x40" + std::string(30, 'b');
	EXPECT_EQ(MaidLetterLayout(wide).substr(0, 117), std::string(114, 'a') + "\xA4\x40" + "b");
	EXPECT_EQ(MaidLetterLayout(wide).substr(116, 12), std::string(11, 'b') + "\r");
}

TEST_F(FurnitureMailTest, ShowingALetter)
{
	struct Case {
		std::int32_t id;
		std::string content, memo;
		std::uint8_t invitation;
	} cases[] = {
		{ 5, "^inviation^", "", 1 },
		{ 5, "^inviation^Come", "Come", 1 },
		{ 5, "^invitation", "^invitation", 0 },
		{ 5, std::string(150, 'a'), std::string(150, 'a'), 0 }, // a player's letter stays
		{ kMaidSenderBase + kNellNpc, std::string(120, 'a') + "\r" + std::string(20, 'b'),
		    std::string(120, 'a') + "\r" + std::string(20, 'b'), 0 },
		{ kMaidSenderBase + kNellNpc, std::string(150, 'a'), MaidLetterLayout(std::string(150, 'a')), 0 },
	};
	for (const Case &c : cases) {
		reader.ShowMail({ c.id, "Ann", c.content, 46000.0 });
		EXPECT_EQ(MemoText(*reader.Memo), c.memo) << c.content;
		EXPECT_EQ(reader.IsInvitation, c.invitation) << c.content;
	}
	EXPECT_EQ(reader.SenderName, "Nell"); // the maid's name for her letters
	EXPECT_EQ(reader.ShownName, "Ann");
	EXPECT_EQ(reader.DateText, "2025/12/09");
	reader.ShowMail({ 5, "Ann", "x", 46000.5 });
	EXPECT_EQ(reader.DateText, "2025/12/09 12:00:00");
	EXPECT_EQ(FurMailDateText(std::numeric_limits<double>::infinity()), "");
}

TEST_F(FurnitureMailTest, AMaidsLetterShowsHerFigureBlinkingEverySixToEightSeconds)
{
	constexpr double kMs = 1.0 / 86400000.0;
	host.now = 46000;
	reader.Blink.Start(&mail, host.now); // 6000 + the fake's draw of 3
	reader.ShowMail({ 5, "Ann", "Hi", 46000.0 });
	reader.Draw();
	EXPECT_TRUE(mail.figures.empty()); // a player's letter: the mailbox icon
	reader.ShowMail({ kMaidSenderBase + kNellNpc, "Ann", "Hi", 46000.0 });
	const TPoint at = reader.GetScreenPos();
	struct Step {
		double ms; // since the timer started
		bool blinking;
	};
	for (const Step &k : { Step { 0, false }, Step { 6002, false }, Step { 6004, true }, Step { 6004 + 48, true },
	         Step { 6004 + 52, false } }) {
		mail.figures.clear();
		host.now = 46000 + k.ms * kMs;
		reader.Draw();
		ASSERT_EQ(mail.figures.size(), 1u) << k.ms;
		EXPECT_EQ(mail.figures[0], (FakeFurMailHost::Figure { kNellNpc, at.X + 185, at.Y + 241, k.blinking })) << k.ms;
	}
	// A figure that fails to draw leaves the rest of the window drawing.
	mail.figureFails = true;
	EXPECT_NO_THROW(reader.Draw());
}

TEST_F(FurnitureMailTest, TheWriterShowsTheMaidOnlyWhileSheMayAnswer)
{
	Write("Nell", "Hi");
	writer.Show();
	writer.Draw();
	EXPECT_TRUE(mail.figures.empty());
	writer.MaidReplyAllowed = 1;
	writer.Draw();
	const TPoint at = writer.GetScreenPos();
	ASSERT_EQ(mail.figures.size(), 1u);
	EXPECT_EQ(mail.figures[0], (FakeFurMailHost::Figure { kNellNpc, at.X + 185, at.Y + 241, false }));
	Write("Bo", "Hi"); // no maid's name
	writer.Draw();
	EXPECT_EQ(mail.figures.size(), 1u);
	mail.figureFails = true;
	Write("Nell", "Hi");
	EXPECT_NO_THROW(writer.Draw());
	// A framed window: a right click docks it.
	writer.RightMouseUp({}, at.X + 10, at.Y + 10);
	EXPECT_TRUE(writer.Docked);
}

TEST_F(FurnitureMailTest, TheReadersTextColourSetsItsStyleAndSparesAnInvitation)
{
	reader.ShowMail({ 5, "Ann", "^inviation^Come", 46000.0 });
	reader.Memo->FontColor = 0xFFFFFF;
	reader.SetFontColor(0);
	EXPECT_EQ(reader.TextStyle, 0);
	EXPECT_EQ(reader.Memo->FontColor, 0xFFFFFFu); // the invitation's memo keeps its colour
	reader.ShowMail({ 5, "Ann", "Hi", 46000.0 });
	reader.SetFontColor(0xFFFFFF);
	EXPECT_EQ(reader.TextStyle, 2);
	reader.SetFontColor(0x00FF00);
	EXPECT_EQ(reader.TextStyle, 0);
	EXPECT_EQ(reader.Memo->FontColor, 0x00FF00u);
}

TEST_F(FurnitureMailTest, AReceivedLetterIsCutToItsRecord)
{
	std::string body = std::string("\x10\x02", 2);
	const std::int32_t id = 101;
	body.append(reinterpret_cast<const char *>(&id), 4);
	const std::string name = std::string(16, 'n') + "\xA4\x40"; // 18 bytes; the last character across 17
	body.push_back(static_cast<char>(name.size()));
	body += name;
	const double time = 46000.25;
	body.append(reinterpret_cast<const char *>(&time), 8);
	body += std::string(160, 'x');
	reader.HandleNewMail(body);
	ASSERT_EQ(mail.box.size(), 1u);
	EXPECT_EQ(mail.box[0], (SavedLetter { 100, std::string(16, 'n'), std::string(152, 'x'), time }));
	EXPECT_EQ(host.sounds, std::vector<std::string> { "sound\\wav0155.wav" });
	EXPECT_EQ(mail.blinks, std::vector<bool> { true });
	reader.HandleNewMail(body.substr(0, 12)); // past the end of the body
	EXPECT_EQ(mail.box.size(), 1u);
}

TEST_F(FurnitureMailTest, PagingAndDeletingWalkTheSavedBox)
{
	for (int i = 1; i <= 3; ++i)
		mail.FileLetter(i, "P" + std::to_string(i), "letter " + std::to_string(i), 46000);
	mail.ShowSavedEntry(1);
	reader.PrevMailClick(); // nothing before the first
	EXPECT_FALSE(reader.PrevMail->Visible);
	EXPECT_TRUE(reader.NextMail->Visible);
	reader.NextMailClick();
	reader.NextMailClick();
	EXPECT_EQ(reader.CurrentIndex, 3);
	EXPECT_FALSE(reader.NextMail->Visible);
	reader.NextMailClick();
	EXPECT_EQ(mail.shown, (std::vector<std::int32_t> { 1, 2, 3 }));
	// Deleting the last entry shows the one before it; the only one leaves the reader hidden.
	reader.DeleteMailClick();
	EXPECT_EQ(reader.CurrentIndex, 2);
	EXPECT_EQ(MemoText(*reader.Memo), "letter 2");
	reader.PrevMailClick();
	reader.DeleteMailClick(); // the first: the entry moved into its place shows
	EXPECT_EQ(MemoText(*reader.Memo), "letter 2");
	reader.DeleteMailClick();
	EXPECT_TRUE(mail.box.empty());
	EXPECT_FALSE(reader.Visible);
	EXPECT_EQ(mail.deleted, (std::vector<std::int32_t> { 3, 1, 1 }));
}

TEST_F(FurnitureMailTest, AMaidLetterGivesOneReplyAndSheAnswersOnce)
{
	reader.AddMail(kMaidSenderBase + kNellNpc, "Nell", "Hello master", 46000);
	mail.ShowSavedEntry(1);
	reader.ReplyClick();
	EXPECT_EQ(FurMailReplyMode, 1);
	EXPECT_EQ(writer.TargetEdit->Text, "Nell");
	EXPECT_TRUE(writer.Visible);
	EXPECT_EQ(writer.MaidReplyAllowed, 1);
	writer.MaidReplyAllowed = 0;
	reader.ReplyClick(); // the same letter: no second permission
	EXPECT_EQ(writer.MaidReplyAllowed, 0);
	reader.AddMail(kMaidSenderBase + kNellNpc, "Nell", "Again", 46001);
	mail.ShowSavedEntry(2);
	reader.ReplyClick();
	EXPECT_EQ(writer.MaidReplyAllowed, 1);
	writer.Memo->FullText = "Thanks";
	writer.SendClick();
	EXPECT_TRUE(host.sent.empty()); // she never reaches the server
	ASSERT_EQ(mail.box.size(), 3u);
	EXPECT_EQ(mail.box[2].id, kMaidSenderBase + kNellNpc);
	EXPECT_EQ(mail.box[2].text, ":)");
	EXPECT_FALSE(writer.Visible);
	EXPECT_EQ(writer.Memo->FullText, "");
	// A second letter to her closes the window with the sound and stops there: no answer,
	// the letter kept.
	writer.Show();
	writer.Memo->FullText = "More";
	host.sounds.clear();
	writer.SendClick();
	EXPECT_EQ(mail.box.size(), 3u);
	EXPECT_FALSE(writer.Visible);
	EXPECT_EQ(host.sounds, std::vector<std::string> { "sound\\wav0155.wav" });
	EXPECT_EQ(writer.Memo->FullText, "More");
}

TEST_F(FurnitureMailTest, TheWritersChecksComeBeforeTheLetterLeaves)
{
	// The four checks keep the open window silent; past them the window closes with the
	// sound, and the memo is emptied unless the maid stopped the letter.
	struct Case {
		const char *target, *letter;
		bool inGame, mayTalk;
		const char *notice; // nullptr: no notice
		bool closes;
		const char *memo;
	} cases[] = {
		{ "", "hi", true, true, "No target player", false, "hi" },
		{ "ann", "hi", true, true, "Can't send self", false, "hi" },
		{ "Bo", "", true, true, "Enter content", false, "" },
		{ " GMCenter\t", "hi", true, true, "Can't be sent to GM", false, "hi" },
		{ "Bo", "hi", true, false, "Muted", true, "" }, { "Bo", "hi", false, true, nullptr, true, "" },
		{ "Nell", "hi", true, true, nullptr, true, "hi" }, // a maid without a letter of hers to answer
	};
	for (const Case &c : cases) {
		host.notices.clear();
		host.sounds.clear();
		mail.inGame = c.inGame;
		mail.mayTalk = c.mayTalk;
		writer.Show();
		Write(c.target, c.letter);
		writer.SendClick();
		EXPECT_TRUE(host.sent.empty()) << c.target;
		EXPECT_EQ(host.sounds.size(), c.closes ? 1u : 0u) << c.target;
		EXPECT_EQ(writer.Visible, !c.closes) << c.target;
		EXPECT_EQ(writer.Memo->FullText, c.memo) << c.target;
		EXPECT_EQ(writer.LastSentText, c.closes && std::string(c.memo).empty() ? c.letter : "") << c.target;
		EXPECT_EQ(host.notices, c.notice ? std::vector<std::string> { c.notice } : std::vector<std::string> {})
		    << c.target;
		writer.LastSentText.clear();
	}
	// A maid without her partner among the player's: nothing goes out either.
	writer.MaidReplyAllowed = 1;
	mail.partner.clear();
	mail.inGame = mail.mayTalk = true;
	Write("Nell", "hi");
	writer.SendClick();
	EXPECT_TRUE(host.sent.empty());
	EXPECT_TRUE(mail.box.empty());
	host.sounds.clear();
	Write("gmcenter", "hi"); // another letter case is left to the server
	writer.SendClick();
	ASSERT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.sent[0].sub, 6);
	EXPECT_EQ(host.sent[0].body, "gmcenter|hi");
	// The body the send builder makes of it: the player's id, the name with its length, the letter.
	EXPECT_EQ(test::Hex(net::EncodeFurnitureLetter(net::SocialSub(6), 77, writer.SentTarget, writer.SentLetter)),
	    "0e064d00000008676d63656e7465726869");
	EXPECT_FALSE(writer.Visible);
	EXPECT_EQ(host.sounds, std::vector<std::string> { "sound\\wav0155.wav" });
}

TEST_F(FurnitureMailTest, ARefusedLetterComesBackAndTheReplyModeStays)
{
	FurMailReplyMode = 1;
	writer.Show();
	Write("Bo", "first");
	writer.SendClick();
	writer.Memo->FullText = "typed since";
	writer.HandleSendResult(1);
	EXPECT_EQ(host.notices.back(), "No player");
	EXPECT_EQ(writer.Memo->FullText.find("first") != std::string::npos, true);
	EXPECT_EQ(writer.Memo->FullText.rfind("typed since", 0), 0u);
	writer.AtMailbox = 1;
	writer.HandleSendResult(2);
	EXPECT_EQ(writer.AtMailbox, 0);
	writer.Show();
	Write("Cy", "second");
	writer.SendClick();
	ASSERT_EQ(host.sent.size(), 2u);
	EXPECT_EQ(host.sent[0].sub, 7);
	EXPECT_EQ(host.sent[1].sub, 7);
}

TEST_F(FurnitureMailTest, TheNameListHoldsEachNameOnce)
{
	writer.NameListClick();
	EXPECT_EQ(writer.NameMode, 3);
	std::vector<std::string> names;
	for (std::int32_t i = 0; i < writer.Names->GetCount(); ++i)
		names.push_back(writer.Names->GetItem(i));
	EXPECT_EQ(names, (std::vector<std::string> { "Bo", "Cy", "Di", "Ed" }));
	writer.ToggleNameSource(1);
	names.clear();
	for (std::int32_t i = 0; i < writer.Names->GetCount(); ++i)
		names.push_back(writer.Names->GetItem(i));
	EXPECT_EQ(names, (std::vector<std::string> { "Cy", "Di", "Ed" })); // Cy stays, as a friend
	writer.NameListSelect(1);
	EXPECT_EQ(writer.TargetEdit->Text, "Di");
	EXPECT_EQ(writer.NameMode, 0);
	EXPECT_FALSE(writer.Names->Visible);
}

// A button's click handler (the writer is not shown in this test, so its buttons take no press).
void Click(TJarvo_FixedButton &button) { button.OnMouseUp(); }

TEST_F(FurnitureMailTest, ALongNameListPagesByItsArrows)
{
	mail.friends.clear();
	for (char c = 'a'; c < 'a' + 8; ++c)
		mail.friends.push_back(std::string("Friend ") + c);
	writer.NameListClick();
	ASSERT_EQ(writer.Names->GetCount(), 12); // two of the team, eight friends, two of the army
	for (TJarvo_GrBasic *part : writer.NamePanel->Children)
		EXPECT_TRUE(part->Visible);
	EXPECT_EQ(writer.Names->VisibleRows, 10);
	// The arrows page the list's bar, which the list follows as it draws.
	Click(*writer.NamesDown);
	EXPECT_EQ(writer.NameBar->Position, 10);
	Click(*writer.NamesUp);
	EXPECT_EQ(writer.NameBar->Position, 0);
	Click(*writer.NamesCloseSmall);
	EXPECT_FALSE(writer.NamePanel->Visible);
	EXPECT_FALSE(writer.NameBar->Visible);
}

TEST_F(FurnitureMailTest, DeletingACharactersLogRemovesOnlyItsLetterFiles)
{
	test::TempDir dir;
	test::ScopedGameFolder scope(dir.Path());
	const std::string second = FurMailLogFolder(7, 2, 23, true);
	EXPECT_EQ(second, "user\\Server20\\MsgMailBoxLog" + std::to_string((7 + 4500000) ^ kSocialFileMask));
	EXPECT_EQ(FurMailLogFolder(7, 1, 23, false), "user\\Server23\\MsgMailBoxLog" + std::to_string(7 ^ kSocialFileMask));
	EXPECT_EQ(FurMailLogFolder(7, 3, 23, false), "");
	dir.Write("user/Server20/MsgMailBoxLog" + std::to_string((7 + 4500000) ^ kSocialFileMask) + "/a.dat", "x");
	dir.Write("user/Server20/MsgMailBoxLog" + std::to_string((7 + 4500000) ^ kSocialFileMask) + "/keep.txt", "x");
	dir.Write("user/Server20/other.dat", "x");
	DeleteMailLog(7, 2, 23, true);
	EXPECT_FALSE(platform::GameFileExists(second + "\\a.dat"));
	EXPECT_TRUE(platform::GameFileExists(second + "\\keep.txt"));
	EXPECT_TRUE(platform::GameFileExists("user\\Server20\\other.dat"));
	DeleteMailLog(7, 3, 23, true); // no such slot
	dir.Write("user/Server23/MsgMailBoxLog" + std::to_string(7 ^ kSocialFileMask) + "/b.dat", "x");
	DeleteMailLog(7, 1, 23, false);
	EXPECT_FALSE(platform::GameFolderExists("user\\Server23\\MsgMailBoxLog" + std::to_string(7 ^ kSocialFileMask)));
}

} // namespace
} // namespace orvel
