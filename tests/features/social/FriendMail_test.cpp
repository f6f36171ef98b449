// The friend list, the mail windows and the ranking windows through their received
// messages, with a host that records notices, sends and questions.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/ByteWriter.h"
#include "features/guild/Hobra_Organ.h"
#include "features/social/Brelo_ICQList.h"
#include "features/social/Brelo_ICQList_Recv.h"
#include "features/social/FriendHost.h"
#include "features/social/FriendTable.h"
#include "features/social/Jarvo_EmotiomForm.h"
#include "features/social/Jarvo_ReadMailForm.h"
#include "features/social/Jarvo_SendMailForm.h"
#include "features/social/Ruvo_Top100.h"
#include "features/social/SavedMailBox.h"
#include "features/social/Vantu_partnerInfoForm.h"
#include "net/Kestu_Connect_Recv.h"
#include "net/Kestu_Connect_Send_Board.h"
#include "net/Kestu_Connect_Send_Guild.h"
#include "net/Kestu_Connect_Send_Social.h"
#include "features/social/SocialTestKit.h"
#include "support/HeldButtons.h"
#include "support/NeutralSocialHost.h"
#include "support/TempDir.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_Memo.h"

namespace orvel::test {

namespace {

// Filed records are kept in arrival order in added, so a test can look at what a received mail
// became. The other methods do nothing, and both counts read 0.
class RecordingMailBox final : public SavedMailBox {
public:
	std::vector<rMessageLogRec> added;
	void AddLogMessage(const rMessageLogRec &m) override { added.push_back(m); }
	void ImportMessageLogs(std::uint8_t) override { }
	void OpenMessage(std::int32_t) override { }
	void DeleteMessage(std::int32_t) override { }
	std::int32_t LastIndex() const override { return 0; }
	std::int32_t UnreadCount() const override { return 0; }
	void SetReaderLeft(std::int32_t) override { }
	void SetReaderTop(std::int32_t) override { }
	void ShowBox() override { }
};

// The wire body a send builds from the windows' fields, as the send builder reads them.
std::string SentBody(std::uint8_t kind, std::uint8_t sub)
{
	// The windows' fields are read at the moment Send is called, not when the test compares. A
	// window therefore has to fill its fields before it sends, and clearing them afterwards does
	// not change a body already recorded.
	const TBrelo_ICQList *f = Brelo_ICQList;
	const TJarvo_SendMailForm *m = Jarvo_SendMailForm;
	if (kind == 14 && sub == 1) return net::EncodeMail(m->Prefix, m->SentText);
	// A request (sub 2) takes its id from RequesterId and a removal (sub 4) takes it from
	// RemoveId. Mixing the two fields up would show as a wrong id in the recorded body.
	if (kind == 14 && (sub == 2 || sub == 4))
		return net::EncodeFriendId(static_cast<net::SocialSub>(sub), sub == 2 ? f->RequesterId : f->RemoveId);
	if (kind == 14 && sub == 3) return net::EncodeFriendAnswer(f->RequesterId, f->RequestAnswer);
	if (kind == 84 && sub == 1) return net::EncodeRankingPage({ Ruvo_Top100Form->Board, Ruvo_Top100Form->Page });
	// The own id is 1; the notice writer's name is the notice reading window's, "Poster" here.
	if (kind == 39 && sub == 56) return net::EncodeNamedGuildMail(1, m->RecipientName, m->SentText);
	if (kind == 82 && sub == 6) return net::EncodeNoticeMail(net::NoticeSub::MailPoster, 1, "Poster", m->SentText);
	// A pair without a builder above is recorded as plain text, so kind 5 with sub 7 appears in
	// the tests as "5/7". Such an entry proves that the send happened, not what it carried.
	return std::to_string(kind) + "/" + std::to_string(sub);
}

// Stands in for the game around the social windows. What the windows cause is appended to lists,
// and what they ask for comes from fields a test may set before it acts.
class FakeFriendHost final : public FriendHost {
public:
	std::vector<std::string> notices, sent, asked, sounds;
	// The three ways the latest question can end. A test answers by calling one of them, and a new
	// question replaces all three. They are empty until the first Ask, and calling one then would
	// throw.
	std::function<void()> ok, cancel, timedOut;
	// Players on the map, by id. An id that is missing here gives a default view, which is how the
	// tests make a player offline or unknown.
	std::map<std::int32_t, FriendPlayerView> world;
	bool ready = true;
	std::int32_t spouse = 0;
	std::vector<std::int32_t> figures;
	std::filesystem::path folder;
	RecordingMailBox box;

	void Notice(std::string_view t, std::int32_t) override { notices.emplace_back(t); }
	void Send(std::uint8_t kind, std::uint8_t sub) override { sent.push_back(SentBody(kind, sub)); }
	bool ConnectionReady() const override { return ready; }
	void PlaySound(std::string_view s) override { sounds.emplace_back(s); }
	std::uint32_t TickMs() const override { return 0; }
	// Stays -1 until a question is asked, so a time of 0 can be told from no question at all.
	std::int32_t askedMs = -1;
	void Ask(std::string_view text, std::int32_t, std::int32_t ms, std::function<void()> o, std::function<void()> c,
	    std::function<void()> t) override
	{
		asked.emplace_back(text);
		askedMs = ms;
		ok = std::move(o);
		cancel = std::move(c);
		timedOut = std::move(t);
	}
	FriendPlayerView WorldPlayer(std::int32_t id) const override
	{
		const auto it = world.find(id);
		return it != world.end() ? it->second : FriendPlayerView {};
	}
	std::string TaggedName(std::int32_t id) const override { return WorldPlayer(id).Name; }
	// The index operator creates the record when the id is not in the world yet, so a text for an
	// unlisted player is kept as well.
	void SetSecondShortText(std::int32_t id, std::string_view text) override { world[id].TextB = std::string(text); }
	std::int32_t PlayerId() const override { return 1; }
	std::string PlayerName() const override { return "Me"; }
	std::uint8_t ownState = 0;
	std::uint8_t PlayerState() const override { return ownState; }
	void SetPlayerState(std::uint8_t state) override { ownState = state; }
	std::int32_t SpouseId() const override { return spouse; }
	std::uint8_t WeddingGrade() const override { return 0; }
	// Filled beside figures by DrawFigure but not by DrawGmFigure. The two lists share their
	// indexes only as long as no GM figure was drawn.
	std::vector<std::uint8_t> figureBodies;
	void DrawFigure(const FriendFigure &f, std::int32_t, std::int32_t) override
	{
		figures.push_back(f.Id);
		figureBodies.push_back(f.BodyType);
	}
	// Recorded under GmCentreId whichever of the contact's two ids the window held, so tests can
	// tell this drawing from an ordinary figure with id 101.
	void DrawGmFigure(std::int32_t, std::int32_t) override { figures.push_back(GmCentreId); }
	bool Fishing() const override { return false; }
	bool InGuild() const override { return false; }
	bool MinigameRunning() const override { return false; }
	// The menu points at player 9, which is the id the add-friend test expects in the sent body.
	FriendMenuTarget MenuTarget() const override { return { 9, false, false }; }
	void StopNoticeBlink() override { }
	std::vector<std::int32_t> whispers;
	void SetWhisperTarget(std::int32_t id) override { whispers.push_back(id); }
	void SetEmojiTarget(std::int32_t) override { }
	SavedMailBox &MailBox() override { return box; }
	std::filesystem::path ProgramFolder() const override { return folder; }
	std::uint16_t ServerNumber() const override { return 12; }
	bool groupMode = false;
	bool ServerGroupMode() const override { return groupMode; }
	std::int32_t AccountNumber() const override { return 7; }
	std::uint32_t CurrentServer() const override { return 12; }
};

// The ranking windows' second outlet. Look-up questions arrive here in queued as finished bodies,
// while page questions go through the friend host's Send.
class FakeRankingHost final : public RankingHost {
public:
	std::vector<std::string> queued;
	std::map<std::uint8_t, std::string> servers;
	void QueueBody(std::string b) override { queued.push_back(std::move(b)); }
	void NoteGuildEmblem(std::int32_t, bool, std::uint8_t) override { }
	std::int32_t ItemIconPicture(std::uint16_t, std::uint8_t) const override { return -1; }
	std::int32_t GuildBattleEntry(int) const override { return 0; }
	void DrawLookUpFigure(const TRuvo_Top100Form_IV &, std::int32_t, std::int32_t) override { }
	bool LookUpFigurePointed() const override { return false; }
	std::vector<std::string> mailed;
	void MailRankedGuild(std::string_view name) override { mailed.emplace_back(name); }
	// A slot without an entry gives an empty name, so a test has to fill servers before it
	// receives a row naming that slot.
	std::string ServerNameOfSlot(std::uint8_t s) const override
	{
		const auto it = servers.find(s);
		return it != servers.end() ? it->second : std::string {};
	}
};

// Writes a length byte and then the text without a terminator. The length is cast to one byte, so
// test texts have to stay at 255 bytes or less.
base::ByteWriter &Text8(base::ByteWriter &w, std::string_view t) { return w.U8(static_cast<std::uint8_t>(t.size())).Bytes(t); }

// One friend as the list, update and add messages carry it: id, name, six single bytes, two 32-bit
// numbers and two texts. The third single byte, 7, is the job. With a name of n bytes the entry
// takes 23 + n bytes, and its last two are the length and the letter of the second text.
void FriendEntry(base::ByteWriter &w, std::int32_t id, std::string_view name)
{
	w.I32(id);
	Text8(w, name);
	w.U8(10).U8(0).U8(7).U8(1).U8(3).U8(0).I32(0).I32(0);
	Text8(w, "a");
	Text8(w, "b");
}

// Builds the windows over the two recording hosts and feeds them bodies through the real
// dispatcher, so a test covers the path from received bytes to window state and on to sent bytes.
// The hosts are declared before the windows and so outlive them.
class FriendMailTest : public ::testing::Test {
protected:
	FakeFriendHost host;
	FakeRankingHost ranking;
	net::ReceiveDispatcher dispatcher;
	std::unique_ptr<TBrelo_ICQList> list;
	std::unique_ptr<TJarvo_SendMailForm> send;
	std::unique_ptr<TJarvo_ReadMailForm> friendMail, guildMail;
	std::unique_ptr<TRuvo_Top100Form> top;
	std::unique_ptr<TRuvo_Top100Form_IV> lookUp;

	void SetUp() override
	{
		// The hosts are set before any window is built, so a constructor that asks its host finds
		// one. The friend table is shared by the whole program and is emptied both here and in
		// TearDown, so no test sees another's friends.
		SetFriendHost(&host);
		SetRankingHost(&ranking);
		ClearFriends();
		list = std::make_unique<TBrelo_ICQList>();
		Brelo_ICQList = list.get();
		send = std::make_unique<TJarvo_SendMailForm>();
		Jarvo_SendMailForm = send.get();
		friendMail = std::make_unique<TJarvo_ReadMailForm>();
		Jarvo_ReadMailForm = friendMail.get();
		guildMail = std::make_unique<TJarvo_ReadMailForm>();
		// This reader differs from the friend mail reader in its category alone, and that decides
		// the mode in which a reply opens the writing window.
		guildMail->Category = 1;
		Jarvo_ReadArmyMailForm = guildMail.get();
		top = std::make_unique<TRuvo_Top100Form>();
		Ruvo_Top100Form = top.get();
		lookUp = std::make_unique<TRuvo_Top100Form_IV>();
		Ruvo_Top100Form_IV = lookUp.get();
		// Adds the handlers for the received messages to this fixture's own dispatcher. They reach
		// the windows through the global pointers set above.
		RegisterFriendMailReceive(dispatcher.Registry());
	}
	void TearDown() override
	{
		SetFriendHost(nullptr);
		SetRankingHost(nullptr);
		ClearFriends();
	}
	// The first byte of the body chooses the handler and the rest is its payload, sub number
	// first. The body may not be empty, since substr(1) would then throw.
	void Receive(const std::string &body) { dispatcher.ReceiveMessage(static_cast<std::uint8_t>(body[0]), std::string_view(body).substr(1)); }
	// Entry 0 is the GM centre and is not part of FriendCount, so the loop includes FriendCount
	// itself and returns one id more than there are friends.
	std::vector<std::int32_t> Ids() const
	{
		std::vector<std::int32_t> ids;
		for (int k = 0; k <= FriendCount; ++k)
			ids.push_back(FriendTable[static_cast<std::size_t>(k)].PlayerId);
		return ids;
	}
};

TEST_F(FriendMailTest, TheFriendListPutsGmEntriesFirstAndDropsAFiftyFirstFriend)
{
	struct Case {
		const char *what;
		std::vector<std::int32_t> wire;
		std::vector<std::int32_t> table; // entry 0 first
	};
	// Ids 1001 to 1051 go out, while the expected table ends at 1050: entry 0 plus fifty friends.
	std::vector<std::int32_t> fiftyOne;
	std::vector<std::int32_t> fiftyTable { 100 }; // the refresh writes the GM centre again
	for (int i = 1; i <= 51; ++i) {
		fiftyOne.push_back(1000 + i);
		if (i <= 50) fiftyTable.push_back(1000 + i);
	}
	// The message carries no count, so entries are read until it ends. A GM entry goes to entry 0
	// and the next friend goes to entry 1 again: with 5, 6, 100, 7 the first two are lost and 7 is
	// the one friend left. An entry sent as 101 still leaves 100 in entry 0.
	const Case cases[] = {
		{ "GM first", { 101, 5, 6 }, { 100, 5, 6 } },
		{ "GM in the middle restarts the numbering", { 5, 6, 100, 7 }, { 100, 7 } },
		{ "a 51st friend", fiftyOne, fiftyTable },
	};
	for (const Case &c : cases) {
		ClearFriends();
		base::ByteWriter w;
		w.U8(14).U8(5);
		for (const std::int32_t id : c.wire)
			FriendEntry(w, id, "N" + std::to_string(id));
		Receive(w.Take());
		EXPECT_EQ(Ids(), c.table) << c.what;
	}
	// Reads what the last case left behind, where entry 1 is friend 1001. The list message turns
	// job byte 7 into the flag 1.
	EXPECT_EQ(FriendTable[1].SecondCareer, 1) << "job 7 is a second career";
}

TEST_F(FriendMailTest, TheGmCentreStandsAsItsOwnFigureInTheListAndTheMailWindows)
{
	base::ByteWriter w;
	w.U8(14).U8(5);
	FriendEntry(w, 100, "GM");
	FriendEntry(w, 5, "Cara");
	Receive(w.Take());
	list->Visible = true;
	list->Draw();
	EXPECT_EQ(host.figures, (std::vector<std::int32_t> { GmCentreId, 5 })) << "friend list";
	host.figures.clear();
	send->Visible = true;
	send->Mode = TJarvo_SendMailForm::kModeFriend;
	// 101 is the contact's second id. Drawn as an ordinary player it would be recorded as 101, so
	// the 100 expected below shows that the GM figure was used.
	send->TargetId = 101;
	send->Draw();
	friendMail->Visible = true;
	friendMail->SenderId = 100;
	friendMail->Draw();
	EXPECT_EQ(host.figures, (std::vector<std::int32_t> { GmCentreId, GmCentreId })) << "writing, then reading";
}

// The 14/3 answer carries an id and a result and no name, so the name in the notice has to come
// from the world player.
TEST_F(FriendMailTest, TheAnswerToOwnRequestNamesThePlayerByResult)
{
	host.world[2].Listed = true;
	host.world[2].Name = "Ally";
	const std::pair<int, const char *> cases[] = { { 1, "Player Ally friend accepted" },
		{ 2, "Player Ally refused to add" }, { 3, "Player Allyno reply" }, { 4, "Player AllyPlayer busy" } };
	for (const auto &[result, text] : cases) {
		Receive(base::ByteWriter().U8(14).U8(3).I32(2).U8(static_cast<std::uint8_t>(result)).Take());
		EXPECT_EQ(host.notices.back(), text);
	}
	// Four answers arrived and the count is 1: result 1 added the player, while 2, 3 and 4 brought
	// a notice and no second entry.
	EXPECT_EQ(FriendCount, 1);
	EXPECT_EQ(FriendTable[1].Name, "Ally");
}

TEST_F(FriendMailTest, ARequestAcceptedRefusedOrTimedOutSendsItsAnswer)
{
	Receive(base::ByteWriter().U8(14).U8(2).I32(2).Take());
	ASSERT_EQ(host.asked.size(), 1u);
	EXPECT_EQ(host.askedMs, 10000) << "the question closes itself after 10 s";
	host.ok();
	// Both endings of the same question are called in turn. Accepting clears RequesterId after its
	// send, which is why the time-out's answer goes out with id 0.
	host.timedOut();
	// Kind 14, sub 3, the id in four bytes with the lowest first, then the answer: 1 for accepted,
	// 3 for timed out. The explicit length 7 is needed because the bodies contain zero bytes, at
	// which a plain literal would end.
	EXPECT_EQ(host.sent, (std::vector<std::string> { std::string("\x0e\x03\x02\0\0\0\x01", 7), std::string("\x0e\x03\0\0\0\0\x03", 7) }));
	// Setting the count alone makes the table look full. Accepting is then turned into answer 2
	// with a notice, so the other player is not told of a friendship this list cannot hold.
	FriendCount = kMaxFriends;
	Receive(base::ByteWriter().U8(14).U8(2).I32(2).Take());
	host.ok();
	EXPECT_EQ(host.notices.back(), "Too many friends in list");
	EXPECT_EQ(host.sent.back(), std::string("\x0e\x03\x02\0\0\0\x02", 7));
}

TEST_F(FriendMailTest, RemovingTheMiddleFriendMovesTheLastDown)
{
	for (const std::int32_t id : { 5, 6, 7 })
		AppendFriend(id)->Name = "F" + std::to_string(id);
	// Entry 2 takes over friend 7, entry 3 is emptied and the count falls to 2. The notice still
	// names F6, so the name has to be read before entry 2 is overwritten.
	Receive(base::ByteWriter().U8(14).U8(4).I32(6).Take());
	EXPECT_EQ(Ids(), (std::vector<std::int32_t> { 100, 5, 7 }));
	EXPECT_EQ(FriendTable[3].PlayerId, 0);
	EXPECT_EQ(host.notices.back(), "Player F6 left friends");
}

TEST_F(FriendMailTest, LevelAndJobChangesReachTheListOnlyOnGroupedServers)
{
	AppendFriend(5)->Level = 10;
	// The first round, without grouping, has to leave level 10 and job 0 untouched. The second
	// applies the same calls, and the level stops at 255, where a plain cast of 300 to a byte
	// would give 44.
	for (const bool grouped : { false, true }) {
		host.groupMode = grouped;
		list->SetFriendLevel(5, 300); // past a byte: the most it holds
		list->SetFriendJob(5, 7);
		// An id that is not listed has to be ignored. If it fell back to some entry, the level 40
		// could replace the 255 expected below.
		list->SetFriendLevel(9, 40); // not a friend
		EXPECT_EQ(FriendTable[1].Level, grouped ? 255 : 10) << grouped;
		EXPECT_EQ(FriendTable[1].Job, grouped ? 7 : 0) << grouped;
	}
}

TEST_F(FriendMailTest, AddingFriendsFromTheMenuRefusesFriendsAndSendsOnce)
{
	list->AddFriendFromMenu();
	EXPECT_EQ(host.sent, (std::vector<std::string> { std::string("\x0e\x02\x09\0\0\0", 6) }));
	// RequesterId carries the menu target just for the send and is cleared afterwards. Otherwise a
	// later answer could go to a player who never asked.
	EXPECT_EQ(list->RequesterId, 0);
	AppendFriend(9);
	list->AddFriendFromMenu();
	EXPECT_EQ(host.notices.back(), "Already your friend");
	// Player 9 is now a friend, so the second click ends in the notice before anything is sent.
	EXPECT_EQ(host.sent.size(), 1u);
}

TEST_F(FriendMailTest, MailToOneFriendOrToTheTickedOnesGoesAsFourteenOne)
{
	AppendFriend(5)->Selected = 1;
	AppendFriend(6);
	AppendFriend(7)->Selected = 1;
	struct Case {
		std::uint8_t mode;
		std::string body;
	};
	// After kind 14 and sub 1, a single friend's mail has the id and then the text, 2 + 4 + 2 = 8
	// bytes. Mail to the ticked friends has a count byte and that many ids, 2 + 1 + 2 * 4 + 2 = 13
	// bytes. The text has no length and runs to the end.
	const Case cases[] = {
		{ TJarvo_SendMailForm::kModeFriend, std::string("\x0e\x01\x06\0\0\0hi", 8) },
		{ TJarvo_SendMailForm::kModeTickedFriends, std::string("\x0e\x01\x02\x05\0\0\0\x07\0\0\0hi", 13) },
	};
	for (const Case &c : cases) {
		send->Mode = c.mode;
		// Set in both rounds, but the ticked mode takes its ids from the table and leaves friend 6
		// out.
		send->TargetId = 6;
		send->Memo->FullText = "hi";
		send->SendClick();
		EXPECT_EQ(host.sent.back(), c.body);
	}
	// Sending to the ticked friends also takes their ticks away, so the next mail starts with
	// nobody chosen.
	EXPECT_EQ(FriendTable[1].Selected, 0);
}

TEST_F(FriendMailTest, MailByNameAndToANoticeWriterCarryTheirOwnHeads)
{
	struct Case {
		std::uint8_t mode;
		std::string body;
	};
	// Both heads hold the own id 1 and a name with its length byte: 2 + 4 + 1 + 3 + 3 = 13 bytes
	// for Bob and 16 for Poster. The literal is split after \x03 because the B of Bob is a hex
	// digit and would be read as part of the escape.
	const Case cases[] = {
		{ TJarvo_SendMailForm::kModeByName, std::string("\x27\x38\x01\0\0\0\x03" "Bobhey", 13) },
		{ TJarvo_SendMailForm::kModeNoticeWriter, std::string("\x52\x06\x01\0\0\0\x06" "Posterhey", 16) },
	};
	for (const Case &c : cases) {
		send->Mode = c.mode;
		send->TargetId = 9;
		// The notice writer's mail ignores this name and takes the one from the notice, so Bob
		// appears in the first body alone.
		send->RecipientName = "Bob";
		send->Memo->FullText = "hey";
		send->SendClick();
		EXPECT_EQ(host.sent.back(), c.body);
	}
}

// Four reasons for which SendClick sends nothing. Three of them lose the typed text, and being
// muted is the one that tells the player why.
TEST_F(FriendMailTest, ARefusedMailHidesTheWindowAndOnlyAMissingRecipientKeepsItsText)
{
	struct Case {
		const char *what;
		std::uint8_t mode;
		std::int32_t target;
		bool ready, banned;
		const char *memoAfter;
		std::vector<std::string> notices;
	};
	const Case cases[] = {
		{ "nobody ticked", TJarvo_SendMailForm::kModeTickedFriends, 0, true, false, "", {} },
		{ "not ready", TJarvo_SendMailForm::kModeFriend, 5, false, false, "", {} },
		{ "muted", TJarvo_SendMailForm::kModeFriend, 5, true, true, "", { "Muted" } },
		{ "no recipient", TJarvo_SendMailForm::kModeFriend, 0, true, false, "hello", {} },
	};
	for (const Case &c : cases) {
		host.notices.clear();
		host.sounds.clear();
		host.ready = c.ready;
		send->ChatBanned = c.banned ? 1 : 0;
		send->Mode = c.mode;
		send->TargetId = c.target;
		send->Memo->FullText = "hello";
		// The window is opened after the text is set, and the kept "hello" of the last case relies
		// on Show leaving the memo alone. Opening it also gives the later check for a hidden
		// window its meaning.
		send->Show();
		send->SendClick();
		EXPECT_TRUE(host.sent.empty()) << c.what;
		EXPECT_EQ(host.notices, c.notices) << c.what;
		EXPECT_EQ(send->Memo->FullText, c.memoAfter) << c.what;
		EXPECT_FALSE(send->Visible) << c.what;
		// The send sound comes before any test but the empty text's.
		EXPECT_EQ(host.sounds, (std::vector<std::string> { "sound\\wav0155.wav" })) << c.what;
	}
}

// Friend mail (14/1) and guild mail (39/5) share one layout: sender id, an eight-byte number, then
// the text up to the end of the message. They are filed as kind 1 and kind 2.
TEST_F(FriendMailTest, ArrivedMailIsFiledWithTheGmCentreAsOneHundred)
{
	Receive(base::ByteWriter().U8(14).U8(1).I32(101).F64(0).Bytes("text").Take());
	Receive(base::ByteWriter().U8(39).U8(5).I32(8).F64(0).Bytes("guild").Take());
	ASSERT_EQ(host.box.added.size(), 2u);
	// The sender arrived as 101 and is filed as 100, so mail from either id of the GM centre
	// stands under one sender.
	EXPECT_EQ(host.box.added[0].SenderId, 100);
	EXPECT_EQ(host.box.added[0].Kind, 1);
	EXPECT_EQ(host.box.added[1].Kind, 2);
	EXPECT_EQ(host.box.added[1].Text, "guild");
}

TEST_F(FriendMailTest, ADeletedCharactersLogFoldersGoWithTheirDatFilesOnly)
{
	TempDir dir;
	host.folder = dir.Path();
	host.groupMode = true; // server 12 files under server 10
	const auto friendDir = MessageLogFolder(dir.Path(), 12, true, "MsgFriendLog", 4500007);
	const auto armyDir = MessageLogFolder(dir.Path(), 12, true, "MsgArmyLog", 4500007);
	EXPECT_EQ(friendDir, dir.Path() / "user" / "Server10" / "MsgFriendLog4500007");
	EXPECT_EQ(MessageLogFolder(dir.Path(), 12, false, "MsgArmyLog", 7), dir.Path() / "user" / "Server12" / "MsgArmyLog7");
	// Both folders get one log, so a single message has to clear the friend log and the guild log
	// together.
	for (const auto &d : { friendDir, armyDir }) {
		std::filesystem::create_directories(d);
		std::ofstream(d / "1.dat") << "x";
	}
	// Lies one level above the log folders. It has to survive, which shows that the deletion stays
	// inside the two folders.
	std::ofstream(dir.Path() / "user" / "Server10" / "keep.dat") << "x";
	std::ofstream(armyDir / "note.txt") << "x"; // not a log: it stays, and so does its folder
	Receive(std::string("\x23\x02\x01\x03", 4)); // slot 3: nothing
	EXPECT_TRUE(std::filesystem::exists(friendDir));
	// The same message ending in 2 matches the folders made above for account 7. The message
	// ending in 3 belongs to another slot and has left them untouched.
	Receive(std::string("\x23\x02\x01\x02", 4));
	EXPECT_FALSE(std::filesystem::exists(friendDir));
	EXPECT_FALSE(std::filesystem::exists(armyDir / "1.dat"));
	EXPECT_TRUE(std::filesystem::exists(armyDir / "note.txt"));
	EXPECT_TRUE(std::filesystem::exists(dir.Path() / "user" / "Server10" / "keep.dat"));
}

// Head of a ranking answer: kind 84, sub 2, board and page. The rows are written by the callback
// because each board has its own row layout, and the head carries no row count.
std::string Board(std::uint8_t board, std::uint8_t page, const std::function<void(base::ByteWriter &)> &rows)
{
	base::ByteWriter w;
	w.U8(84).U8(2).U8(board).U8(page);
	rows(w);
	return w.Take();
}

TEST_F(FriendMailTest, AnAllZeroSummaryOpensTheLevelTabWhichAsksPageOne)
{
	// 23 zero bytes make a summary in which nothing is set. The window then moves to board 1 by
	// itself, and SentBody reads Board and Page at the send, so the body also shows that the tab
	// changed before the question went out.
	Receive(Board(0, 1, [](base::ByteWriter &w) { w.Zeros(23); }));
	EXPECT_EQ(top->Board, 1);
	EXPECT_EQ(host.sent, (std::vector<std::string> { std::string("\x54\x01\x01\x01", 4) }));
}

TEST_F(FriendMailTest, PagedRowsStopAtTheRowsKeptOrAScoreOverSixteenBits)
{
	// A level page has 13 rows, so page 24 starts at row 23 * 13 + 1 = 300. R0 belongs there, and
	// R1 gives the reader one more row beyond it.
	top->LevelCount = 400;
	Receive(Board(1, 24, [](base::ByteWriter &w) {
		for (int i = 0; i < 2; ++i) {
			w.U8(7).U8(50);
			Text8(w, "R" + std::to_string(i));
			w.I32(0);
			Text8(w, "");
		}
	}));
	EXPECT_EQ(top->LevelRows[300].Name, "R0") << "row 300 of page 24 stays";
	// Board 5 has 12 rows a page, so page 9 starts at row 8 * 12 + 1 = 97. E0 and E1 fill rows 97
	// and 98, and the third row, with 70,000 above the 16-bit limit of 65,535, leaves row 99
	// empty. The two rows after it are not read either.
	top->EquipCount = 101;
	Receive(Board(5, 9, [](base::ByteWriter &w) {
		for (int i = 0; i < 5; ++i) {
			w.I32(i == 2 ? 70000 : 10);
			Text8(w, "E" + std::to_string(i));
			w.I32(0);
			Text8(w, "");
			w.U8(7);
		}
	}));
	EXPECT_EQ(top->EquipRows[98].Name, "E1");
	EXPECT_EQ(top->EquipRows[99].Name, "") << "the score of 70,000 ends the reading";
}

TEST_F(FriendMailTest, LiveListsCountTheirRowsAndFindTheOwnRankAndServers)
{
	// Unlike the level rows, the rows of this board come after a count byte. One row with a
	// two-letter name takes 12 bytes.
	const auto pvp = [](std::vector<std::pair<std::string, int>> rows) {
		return Board(4, 1, [rows](base::ByteWriter &w) {
			w.U8(static_cast<std::uint8_t>(rows.size()));
			for (const auto &[name, rank] : rows) {
				w.U8(static_cast<std::uint8_t>(rank)).U16(3);
				Text8(w, name);
				w.I32(0);
				Text8(w, "");
				w.U8(8);
			}
		});
	};
	Receive(pvp({ { "Me", 4 }, { "Bo", 5 }, { "Me", 9 } }));
	EXPECT_EQ(top->OwnPvpRank, 9) << "the later row wins";
	// An empty list sets the count to 0 without shrinking the storage: entry 0 and the three
	// earlier rows are still there. Readers have to go by PvpCount and not by the size.
	Receive(pvp({}));
	EXPECT_EQ(top->PvpCount, 0);
	EXPECT_EQ(top->PvpRows.size(), 4u) << "the old rows stay";
	const std::string cut = pvp({ { "Al", 1 }, { "Cy", 2 }, { "Di", 3 } });
	// Five bytes less ends the message inside the 32-bit number of the third row, after the name
	// Di was already readable. A row may be stored only once it is complete, or Di would replace
	// the old name. The count comes from the head and is 3 all the same.
	Receive(cut.substr(0, cut.size() - 5));
	EXPECT_EQ(top->PvpCount, 3);
	EXPECT_EQ(top->PvpRows[1].Name, "Al") << "the rows read before the cut stay";
	EXPECT_EQ(top->PvpRows[2].Name, "Cy");
	EXPECT_EQ(top->PvpRows[3].Name, "Me") << "the cut row keeps the old one";
	// The server column is eight characters wide at most: a bracketed ending is dropped, nine
	// letters are cut to eight, and a short name such as Sun is moved right with five spaces.
	const std::pair<const char *, const char *> names[]
	    = { { "Sky(Asia)", "Sky" }, { "Ninelettr", "Ninelett" }, { "Eightlet", "Eightlet" }, { "Sun", "     Sun" } };
	std::uint8_t slot = 0;
	for (const auto &[server, column] : names) {
		ranking.servers[slot] = server;
		// The server arrives as a slot number, and its name is looked up through the ranking host
		// while the row is read. Board 10 is the first event sub-tab, so the row lands in
		// EventRows[1][1].
		Receive(Board(10, 1, [slot](base::ByteWriter &w) {
			w.U8(1).U16(3).U8(1).U8(slot);
			Text8(w, "P");
			w.U8(7);
		}));
		EXPECT_EQ(top->EventRows[1][1].ServerName, column);
		++slot;
	}
}

TEST_F(FriendMailTest, APartnerRowOnPageTwoAsksEightyFourThreeWithItsRow)
{
	top->Board = 9;
	top->Page = 2;
	top->PartnerRows[15].Name = "Owner";
	top->PartnerRows[15].PartnerName = "Pony";
	// Partner pages have 12 rows, so row 3 of page 2 is 12 + 3 = 15, the 0x0f in the body. The row
	// sent counts through the whole board and not within the page.
	top->LookUpClick(3);
	EXPECT_EQ(ranking.queued, (std::vector<std::string> { std::string("\x54\x03\x0f", 3) }));
	// The window remembers the partner from the clicked row when it asks, before any answer has
	// come.
	EXPECT_EQ(lookUp->SubName, "Pony");
}

TEST_F(FriendMailTest, TheLookUpAsksOnceAndItsAnswerShowsThePieces)
{
	top->Board = 5;
	top->EquipRows[3].Name = "Ally";
	top->LookUpClick(3);
	// A second click on the same row queues no second question. The third click below comes before
	// the answer, which then opens the window.
	top->LookUpClick(3);
	EXPECT_EQ(ranking.queued, (std::vector<std::string> { std::string("\x54\x02\x03", 3) }));
	top->LookUpClick(3);
	// The answer comes as board 6, page 0. Its six pieces of nine bytes each start with the item
	// id, 1001 to 1006, and are stored from index 1 on.
	Receive(Board(6, 0, [](base::ByteWriter &w) {
		w.U8(3).U8(0);
		for (int i = 0; i < 5; ++i)
			w.I32(0);
		for (int i = 1; i <= 6; ++i)
			w.U16(static_cast<std::uint16_t>(1000 + i)).U16(0).U8(0).U8(0).U8(0).U16(0);
		w.U8(0).U8(0);
	}));
	EXPECT_TRUE(lookUp->Visible);
	EXPECT_EQ(lookUp->Kind, 2);
	EXPECT_EQ(lookUp->Pieces[6].ItemId, 1006);
	// The six icons in their places hold the pieces; icon 0 stays hidden.
	EXPECT_FALSE(lookUp->EquipIcons[0]->Visible);
	// Index 0 is a filler for the hidden icon. Pieces 1, 3 and 5 run down the left column at x 17,
	// while 2, 4 and 6 run up the right column at x 174, so 2 is at the bottom and 6 at the top.
	const std::pair<std::int32_t, std::int32_t> places[7]
	    = { {}, { 17, 46 }, { 174, 162 }, { 17, 104 }, { 174, 104 }, { 17, 162 }, { 174, 46 } };
	for (std::size_t i = 1; i <= 6; ++i) {
		const TRuvo_EquipImage &icon = *lookUp->EquipIcons[i];
		EXPECT_TRUE(icon.Visible) << i;
		EXPECT_EQ(std::make_pair(icon.Left, icon.Top), places[i]) << i;
		EXPECT_EQ(icon.ItemId, static_cast<std::int32_t>(1000 + i)) << i;
		EXPECT_EQ(icon.HolderKind, 44) << i;
	}
	// A press starts no drag: the icon keeps its piece.
	const TPoint at = lookUp->EquipIcons[6]->GetScreenPos();
	// Pressed five pixels inside the icon, so the press surely meets it. Icons that can be dragged
	// would give up their item here.
	lookUp->EquipIcons[6]->MouseDown({}, at.X + 5, at.Y + 5);
	EXPECT_EQ(lookUp->EquipIcons[6]->ItemId, 1006);
}

// Grade 0 has no name, and a grade above 12 takes the name of grade 12, so even the byte's largest
// value stays within the names.
TEST_F(FriendMailTest, WeddingGradesAreNamedUpToTwelve)
{
	const std::pair<int, std::string_view> cases[]
	    = { { 0, "" }, { 1, "Paperage" }, { 11, "GoldWed" }, { 12, "Dia. Wed" }, { 13, "Dia. Wed" }, { 255, "Dia. Wed" } };
	for (const auto &[grade, name] : cases)
		EXPECT_EQ(WeddingGradeName(static_cast<std::uint8_t>(grade)), name) << grade;
}

TEST_F(FriendMailTest, GuildRowsDrawTheMembersOwnBodyAndTakeTheWorldLevel)
{
	// The member list is shared by the whole program and the fixture does not reset it. The test
	// empties it before use and again at its end.
	GuildMembers.fill(rGuildMemberRec {});
	GuildMembers[1].Id = 1;
	GuildMembers[2].Id = 40;
	GuildMembers[2].Attr2 = 4; // body type
	GuildMembers[2].Level = 9;
	GuildMemberCount = 2;
	// Member 40 is on the map with level 44 while the guild record says 9. Member 1 is not on the
	// map and is drawn all the same.
	host.world[40] = FriendPlayerView { .Listed = true, .Level = 44 };
	list->Tab = 1;
	list->Draw();
	EXPECT_EQ(host.figures, (std::vector<std::int32_t> { 1, 40 }));
	EXPECT_EQ(host.figureBodies[1], 4);
	EXPECT_EQ(GuildMembers[2].Level, 44) << "the world player's level is written back";
	GuildMembers.fill(rGuildMemberRec {});
	GuildMemberCount = 0;
}

// Levels and page numbers of the list and the spouse window are digits of font 6
// ("Num_White3_2") at its natural size, from their x.
TEST_F(FriendMailTest, ListAndPartnerLevelsAndPagesAreDigitStyleSix)
{
	// A drawn screen with a digit strip in which every digit has its own colour, so one pixel
	// tells which digit stands at a place. The digits are 6 pixels wide and 8 high.
	test::SocialScreen screen;
	screen.DigitStrip("Num_White3_2", 6, 8, 10);
	rFriendRec *f = AppendFriend(5);
	f->Level = 37;
	f->BodyType = 3;
	list->Draw();
	const TPoint p = list->GetScreenPos();
	// The window may stand anywhere and its rows may be shifted, so the places are worked out from
	// its screen position and RowYOffset instead of being fixed numbers.
	const std::int32_t rowY = p.Y + 77 + 58 + list->RowYOffset, pageY = p.Y + 345 + list->RowYOffset;
	const std::int32_t mid = p.X + list->Width / 2;
	struct Spot {
		const char *what;
		std::int32_t x, y;
		int digit;
	};
	// Level 37 puts its 3 at x 100 and its 7 one digit width further, at 106. The page number is
	// set back ten pixels for each digit from mid - 7, which gives mid - 17 for the single digit
	// of page 1.
	std::vector<Spot> spots {
		{ "the level's first digit", p.X + 100, rowY, 3 },
		{ "the level's second digit", p.X + 106, rowY, 7 },
		{ "page 1, ten pixels a digit left of its end", mid - 17, pageY, 1 },
		{ "the page count", mid + 5, pageY, 1 },
	};
	TVantu_partnerInfoForm partner;
	host.spouse = 42;
	host.world[42] = FriendPlayerView { .Listed = true, .Level = 57, .BodyType = 3 };
	partner.Draw();
	const TPoint q = partner.GetScreenPos();
	spots.push_back({ "the partner's level", q.X + 100, q.Y + 90, 5 });
	spots.push_back({ "the partner's level, second digit", q.X + 106, q.Y + 90, 7 });
	// The offset of 3 and 4 pixels is the middle of a 6 by 8 digit, so the check does not depend
	// on the digit's edges.
	for (const Spot &s : spots)
		EXPECT_EQ(screen.At(s.x + 3, s.y + 4), test::SocialScreen::DigitColour(s.digit)) << s.what;
}

TEST_F(FriendMailTest, APartnerKnownNowhereIsStillDrawnOffline)
{
	TVantu_partnerInfoForm window;
	host.spouse = 42;
	host.world[42] = FriendPlayerView { .Listed = true, .Level = 57, .BodyType = 3 };
	// The first drawing copies body type and level from the world player into the window. The
	// second has no source left and works from that copy.
	window.Draw();
	// Gone from the world table and no friend: the figure keeps body type and level.
	host.world.erase(42);
	host.figures.clear();
	window.Draw();
	EXPECT_EQ(host.figures, (std::vector<std::int32_t> { 42 }));
	EXPECT_EQ(window.FigureBody, 3);
	EXPECT_EQ(window.FigureLevel, 57);
}

} // namespace

} // namespace orvel::test

namespace orvel::test {

namespace {

class FriendWindowTest : public FriendMailTest { };

// The GM centre takes the first row of page 0, so n friends need n + 1 rows and the last 0-based
// page is n / 5: four friends still fit on page 0, the fifth opens page 1 and the tenth page 2.
TEST_F(FriendWindowTest, PagesHoldTheGmCentreAndFiveRowsEach)
{
	struct Case {
		int friends;
		int lastPage; // 0-based
	};
	for (const Case c : { Case { 0, 0 }, Case { 4, 0 }, Case { 5, 1 }, Case { 9, 1 }, Case { 10, 2 } }) {
		ClearFriends();
		for (int i = 1; i <= c.friends; ++i)
			AppendFriend(1000 + i);
		// Far past the end on purpose: the refresh has to bring the page back to the last one that
		// exists, as it must when friends were removed while a late page was open.
		list->FriendPage = 9;
		list->RefreshList();
		EXPECT_EQ(list->FriendPage, c.lastPage) << c.friends << " friends";
		list->NextPage();
		EXPECT_EQ(list->FriendPage, c.lastPage) << "no page past the last";
	}
	ClearFriends();
	// Written straight into entry 1, because the received list would put this id in entry 0 and
	// the delete button of an ordinary row could not be tested.
	FriendTable[1].PlayerId = 101; // the server may list the GM centre's second id
	FriendCount = 1;
	list->FriendPage = 0;
	list->RefreshList();
	EXPECT_TRUE(list->RowMailButtons[1]->Visible);
	EXPECT_FALSE(list->RowDeleteButtons[1]->Visible) << "101 gets no delete button";
	EXPECT_TRUE(list->RowDeleteButtons[0]->Visible) << "the GM centre row has one";
}

// Button 0 shows the current state and opens the menu, and the others are the choices, each
// standing for the state one below its number: button 3 chooses state 2. Opening sends nothing, so
// the list of sends holds one entry.
TEST_F(FriendWindowTest, TheStateMenuOpensThenSendsTheChosenStateOnce)
{
	list->StateButtonClick(0);
	EXPECT_FALSE(list->StateButtons[0]->Visible);
	EXPECT_TRUE(list->StateButtons[3]->Visible);
	list->StateButtonClick(3);
	EXPECT_EQ(list->OwnState, 2);
	EXPECT_EQ(host.sent, (std::vector<std::string> { "5/7" }));
	EXPECT_TRUE(list->StateButtons[0]->Visible);
	EXPECT_FALSE(list->StateButtons[3]->Visible);
	EXPECT_EQ(list->StateButtons[0]->Hint, "Busy");
}

TEST_F(FriendWindowTest, UpdatesRewriteListedFriendsAndAddsFillTheTableUpToFifty)
{
	const auto entry = [](std::uint8_t sub, std::int32_t id, std::string_view name) {
		base::ByteWriter w;
		w.U8(14).U8(sub);
		FriendEntry(w, id, name);
		std::string b = w.Take();
		// Sub 11 has no second text, so its length byte and its one letter are cut from the shared
		// entry.
		if (sub == 11) b.resize(b.size() - 2); // no second text
		return b;
	};
	Receive(entry(8, 5, "Nobody"));
	EXPECT_EQ(FriendCount, 0) << "an update for an unlisted id is ignored";
	Receive(entry(11, 5, "Five"));
	Receive(entry(11, 5, "Again"));
	EXPECT_EQ(FriendCount, 1);
	EXPECT_EQ(FriendTable[1].Name, "Again");
	// The list message 14/5 turns the same job byte into the flag 1, while an add stores the byte
	// itself. Code that reads SecondCareer has to expect both forms.
	EXPECT_EQ(FriendTable[1].SecondCareer, 7) << "the job byte goes to the second career as sent";
	EXPECT_EQ(FriendTable[1].ShortTextB, "");
	Receive(entry(8, 5, "Eight"));
	EXPECT_EQ(FriendTable[1].ShortTextB, "b");
	// The count says full although the entries are empty. A new id is then dropped, and FindFriend
	// answers 0, which stands for not found because entry 0 is never a friend.
	FriendCount = kMaxFriends;
	Receive(entry(11, 77, "Full"));
	EXPECT_EQ(FriendCount, kMaxFriends);
	EXPECT_EQ(FindFriend(77), 0);
	// The GM centre has its own entry 0 and so is updated even when the table is full.
	Receive(entry(11, 100, "GM"));
	EXPECT_EQ(FriendTable[0].ShortTextA, "a");
}

// Seventeen letters arrive and fourteen are kept, in the table as well as in the name looked up by
// id. Id 101 is answered with the name in entry 0.
TEST_F(FriendWindowTest, NamesAreCutToFourteenBytes)
{
	Receive([] {
		base::ByteWriter w;
		w.U8(14).U8(5);
		FriendEntry(w, 5, "ABCDEFGHIJKLMNOPQ");
		return w.Take();
	}());
	EXPECT_EQ(FriendTable[1].Name, "ABCDEFGHIJKLMN");
	EXPECT_EQ(FriendListedName(5), "ABCDEFGHIJKLMN");
	EXPECT_EQ(FriendListedName(101), FriendTable[0].Name);
}

TEST_F(FriendWindowTest, TheReadingWindowDropsTheInvitationMarkAndRepliesByCategory)
{
	rMessageLogRec m;
	// The mark is compared as it is spelled here and is taken off before the text is shown,
	// leaving just the flag to tell that this was an invitation.
	m.Text = "^inviation^come along";
	friendMail->ShowRecord(m);
	EXPECT_EQ(friendMail->IsInvitation, 1);
	// Compares ten bytes, the length of "come along", so whatever the memo holds after them does
	// not matter.
	EXPECT_EQ(friendMail->Memo->FullText.substr(0, 10), "come along");
	m.Text = "plain";
	guildMail->ShowRecord(m);
	EXPECT_EQ(guildMail->IsInvitation, 0);
	// Set after ShowRecord, which loads a record whose sender is not filled in. The reply reads
	// the window's fields, and category 1 turns it into mail to a guild member.
	guildMail->SenderId = 8;
	guildMail->SenderName = "Bo";
	guildMail->ReplyClick();
	EXPECT_EQ(send->Mode, TJarvo_SendMailForm::kModeMember);
	EXPECT_EQ(send->TargetId, 8);
	// A sender shown as Unknown cannot be answered, so the reply ends in a notice.
	friendMail->SenderName = "Unknown";
	friendMail->ReplyClick();
	EXPECT_EQ(host.notices.back(), "No reply");
}

// Five level rows do not fill a page of 13, so opening the tab asks again although the rows are
// there. The PvP and event tabs ask nothing while their count is 0, which leaves three questions
// for five clicks.
TEST_F(FriendWindowTest, ShortTabsAskForTheirFirstPageAgainAndLiveTabsOnlyWithEntries)
{
	top->LevelCount = 5;
	for (int r = 1; r <= 5; ++r)
		top->LevelRows[static_cast<std::size_t>(r)].Name = "L";
	top->OwnLevelRank = 3;
	top->LevelTabClick();
	top->LevelTabClick();
	top->PvpTabClick();
	top->EventTabClick(); // the first opening is sub-tab 3, whose count is 0
	EXPECT_EQ(top->Board, 12);
	// Sub-tab 1 is board 10, the 0x0a in the body, just as sub-tab 3 is board 12 above. Its count
	// is no longer 0, so opening it asks.
	top->EventCounts[1] = 4;
	top->EventSubTabClick(1);
	EXPECT_EQ(host.sent, (std::vector<std::string> { std::string("\x54\x01\x01\x01", 4),
	                          std::string("\x54\x01\x01\x01", 4), std::string("\x54\x01\x0a\x01", 4) }));
}

// Of the friend list's two tabs and the ranking's tabs and event sub-tabs only the chosen
// ones are held down; hiding the ranking brings the level tab back.
TEST_F(FriendWindowTest, OnlyTheChosenTabsAreHeldDown)
{
	list->Show();
	list->SetPageLayout(1); // a guild member's tabbed layout
	EXPECT_EQ(test::HeldButtons(*list), std::vector<std::string> { "Btn_FriendMail" });
	list->SelectTab(1);
	EXPECT_EQ(test::HeldButtons(*list), std::vector<std::string> { "Btn_ArmyMail" });
	list->SelectTab(0);
	EXPECT_EQ(test::HeldButtons(*list), std::vector<std::string> { "Btn_FriendMail" });

	// The steps build on one another and run in this order. An event sub-tab is held together with
	// the event tab, and leaving for another tab has to release both.
	const struct {
		const char *what;
		std::function<void()> step;
		std::vector<std::string> held;
	} steps[] = {
		{ "opened", [] {}, { "Btn_TopLV_1" } },
		{ "gold", [this] { top->GoldTabClick(); }, { "Btn_TopGold_1" } },
		{ "event", [this] { top->EventTabClick(); }, { "Btn_TopDEvent_1", "Btn_TopDPK_3" } },
		{ "event sub-tab 1", [this] { top->EventSubTabClick(1); }, { "Btn_TopDEvent_1", "Btn_TopDPK_1" } },
		{ "guild", [this] { top->GuildTabClick(); }, { "Btn_TopAR_1" } },
		{ "hidden and opened", [this] { top->Hide(); top->Show(); }, { "Btn_TopLV_1" } },
	};
	top->Show();
	for (const auto &s : steps) {
		s.step();
		EXPECT_EQ(test::HeldButtons(*top), s.held) << s.what;
	}
}

TEST_F(FriendWindowTest, TheNextPageWaitsForItsRowsAndAsksForTheNewPage)
{
	// Twenty entries make two level pages, 13 rows and 7 rows.
	top->LevelCount = 20;
	top->LevelTabClick();
	// Opening the tab asked for page 1 already. Removing that question leaves the list below with
	// what the page buttons send.
	host.sent.clear();
	top->NextPageClick();
	EXPECT_EQ(top->Page, 1) << "page 1 has not arrived";
	// Filling all 13 rows stands for the arrival of page 1. Only then does the button move on and
	// ask for page 2.
	for (int r = 1; r <= 13; ++r)
		top->LevelRows[static_cast<std::size_t>(r)].Name = "L";
	top->NextPageClick();
	EXPECT_EQ(top->Page, 2);
	lookUp->Visible = true;
	top->NextPageClick();
	EXPECT_EQ(top->Page, 2) << "the last page";
	EXPECT_FALSE(lookUp->Visible) << "the last page still closes the look-up";
	EXPECT_EQ(host.sent, (std::vector<std::string> { std::string("\x54\x01\x01\x02", 4) }));
	top->PrevPageClick();
	EXPECT_EQ(top->Page, 1);
	EXPECT_EQ(host.sent.size(), 1u) << "earlier pages are cached";
}

TEST_F(FriendWindowTest, ShowingOnAnotherServerEmptiesTheCacheAndAsksTheSummary)
{
	// The servers are compared in full: cut to a byte, 268 and 12 would be equal and the rows of
	// the other server would stay on the screen.
	top->LoadedServer = 268; // 12 + 256 would share a byte with 12
	top->ServerLoaded = true;
	top->LevelCount = 3;
	top->Show();
	EXPECT_EQ(top->LevelCount, 0);
	EXPECT_EQ(top->LoadedServer, 12u);
	// Board 0, page 1 is the summary, asked for instead of the first page of a tab.
	EXPECT_EQ(host.sent, (std::vector<std::string> { std::string("\x54\x01\x00\x01", 4) }));
}

} // namespace

} // namespace orvel::test

namespace orvel::test {

namespace {

// Short numbers are padded with spaces to a fixed width: 123 in width 9 gets six. Longer ones
// differ: RankRightAligned keeps all ten digits of 4,000,000,000, which is beyond a signed 32-bit
// number, while WinsText keeps the last nine of 1,234,567,890.
TEST(RankTextTest, ColumnsAlignAsTheBoardsDrawThem)
{
	EXPECT_EQ(RankText(7), "Rank  7 ");
	EXPECT_EQ(RankRightAligned(4000000000u, 9), "4000000000") << "unsigned, and no digit cut";
	EXPECT_EQ(RankRightAligned(123, 9), "      123");
	EXPECT_EQ(WinsText(5), "  5 win");
	EXPECT_EQ(WinsText(1234567890), "234567890 win");
}

class RankDrawTest : public FriendMailTest { };

TEST_F(RankDrawTest, TheLevelPageEndsAtALevelOfZeroAndAlwaysShowsItsArrows)
{
	top->Board = 1;
	top->LevelCount = 5;
	for (int r = 1; r <= 5; ++r) {
		top->LevelRows[static_cast<std::size_t>(r)].Name = "L";
		// Row 3 has level 0, and the rows after it have level 9 again. Their empty labels show
		// that drawing ends at the first 0 and does not merely skip that row.
		top->LevelRows[static_cast<std::size_t>(r)].Level = r == 3 ? 0 : 9;
	}
	top->Draw();
	EXPECT_EQ(top->RankLabels[2], "Rank  2 ");
	EXPECT_EQ(top->RankLabels[3], "");
	EXPECT_EQ(top->RankLabels[4], "") << "the row after a level 0 is not drawn";
	// Five entries fit on one page and the arrow is visible even so, unlike on the gold page.
	EXPECT_TRUE(top->NextButton->Visible);
}

TEST_F(RankDrawTest, TheGoldPageShowsArrowsOnlyPastThirteenEntries)
{
	// Thirteen entries fill one page exactly, and the fourteenth is the first that needs a second
	// page and so the arrows.
	for (const auto &[count, shown] : { std::pair { 13, false }, std::pair { 14, true } }) {
		top->GoldTabClick();
		top->GoldCount = count;
		top->Draw();
		EXPECT_EQ(top->NextButton->Visible, shown) << count;
	}
}

TEST_F(RankDrawTest, CareersOutsideSevenToTenHideTheirIcon)
{
	top->Board = 1;
	top->LevelCount = 2;
	// The first number of a row is the career: 8 has an icon with the hint Warrior, while 3 lies
	// below the range and its icon is hidden.
	top->LevelRows[1] = { 8, 9, "A", 0, "" };
	top->LevelRows[2] = { 3, 9, "B", 0, "" };
	top->Draw();
	EXPECT_TRUE(top->CareerIcons[1]->Visible);
	EXPECT_EQ(top->CareerIcons[1]->Hint, "Warrior");
	EXPECT_FALSE(top->CareerIcons[2]->Visible);
}

} // namespace

} // namespace orvel::test

namespace orvel::test {

namespace {

TEST_F(FriendMailTest, TheGuildBoardsMailIconsOpenTheMailToTheirRowsGuild)
{
	top->Board = 8;
	top->Page = 1;
	top->GuildRows[2].MailName = "Boss";
	const TPoint at = top->GetScreenPos();
	// Rows are 32 pixels apart from y 131 on, so 131 + 32 + 5 lies five pixels inside row 2. The
	// next press meets row 1, whose name is empty.
	top->MouseDown({}, at.X + 375, at.Y + 131 + 32 + 5);
	top->MouseDown({}, at.X + 375, at.Y + 131 + 5);
	// The same spot on the level board has no mail icon, so this press must not add a third entry.
	top->Board = 1;
	top->MouseDown({}, at.X + 375, at.Y + 131 + 5);
	EXPECT_EQ(ranking.mailed, (std::vector<std::string> { "Boss", "" })) << "an empty row opens it with no recipient";
}

TEST_F(FriendMailTest, ASecondShortTextReachesFriendsAndTheWorldRecord)
{
	AppendFriend(5);
	// After the id come a length byte and the text. One message has to change both the friend's
	// entry and the world player, which the fake creates because id 5 is not in the world yet.
	Receive(base::ByteWriter().U8(14).U8(7).I32(5).U8(3).Bytes("new").Take());
	EXPECT_EQ(FriendTable[1].ShortTextB, "new");
	EXPECT_EQ(host.world[5].TextB, "new");
}

} // namespace

} // namespace orvel::test

namespace orvel::test {

namespace {

// The social window's friend page over the friend table: five rows a page, the fixed
// contact in entry 0 on the first row.
class FriendPageTest : public FriendMailTest {
protected:
	void SetUp() override
	{
		// The base runs first, since the social window works on the friend table and hosts it
		// prepares. The social host is set before the window is built.
		FriendMailTest::SetUp();
		SetSocialHost(&socialHost);
		social = std::make_unique<TJarvo_EmotiomForm>();
	}
	void TearDown() override
	{
		// The window is destroyed while its host is still set, then the host goes, and the base
		// takes down the rest last.
		social.reset();
		SetSocialHost(nullptr);
		FriendMailTest::TearDown();
	}
	// Fills the table directly, without a message. Friend k is named Fk and has the id 10 + k, so
	// F1 is 11 and F2 is 12 in the tests. Clearing first keeps entries of a longer earlier list
	// from staying behind the new count.
	void Friends(int count)
	{
		ClearFriends();
		FriendTable[0].PlayerId = GmCentreId;
		FriendTable[0].Name = "GM";
		for (int k = 1; k <= count; ++k) {
			rFriendRec &f = FriendTable[static_cast<std::size_t>(k)];
			f.PlayerId = 10 + k;
			f.Name = "F" + std::to_string(k);
		}
		FriendCount = count;
	}
	// Hidden rows are left out, so the result has as many names as the page has filled rows. The
	// rows are numbered from 1.
	std::vector<std::string> Shown() const
	{
		std::vector<std::string> names;
		for (int r = 1; r <= 5; ++r)
			if (social->FriendRows[static_cast<std::size_t>(r)].Name->Visible)
				names.push_back(social->FriendRows[static_cast<std::size_t>(r)].Name->Text);
		return names;
	}
	test::NeutralSocialHost socialHost;
	std::unique_ptr<TJarvo_EmotiomForm> social;
};

TEST_F(FriendPageTest, RowsPageFiveAtATimeWithTheFixedContactFirst)
{
	Friends(0);
	social->ShowFriendList();
	EXPECT_EQ(Shown(), (std::vector<std::string> { "GM" }));
	EXPECT_EQ(social->FriendPageCount, 1);
	EXPECT_FALSE(social->FriendRows[1].Mark->Visible) << "the fixed contact cannot be marked";
	// Five friends and the fixed contact make six rows, so F5 alone goes to the second page.
	// FriendPage counts from 1 in this window, while the friend list window counts from 0.
	Friends(5);
	social->ShowFriendList();
	EXPECT_EQ(Shown(), (std::vector<std::string> { "GM", "F1", "F2", "F3", "F4" }));
	social->FriendPageNext();
	EXPECT_EQ(Shown(), (std::vector<std::string> { "F5" }));
	social->FriendPageNext();
	EXPECT_EQ(social->FriendPage, 2) << "the last page stays";
	// The list shrinks to three rows while page 2 is open, so the refresh has to step back to page
	// 1 instead of showing an empty page.
	Friends(2);
	social->RefreshFriendRows();
	EXPECT_EQ(social->FriendPage, 1) << "a list that shrank shows its last page";
}

TEST_F(FriendPageTest, MarksFollowTheRecordsAcrossPagesAndCountFromThem)
{
	Friends(7);
	social->ShowFriendList();
	// Row 1 is the fixed contact, so row r of page 1 shows friend r - 1. On page 2 row 1 is entry
	// 5, which is F5.
	social->RowMarkClick(2); // F1
	social->FriendPageNext();
	social->RowMarkClick(1); // F5
	EXPECT_EQ(social->FriendMarkCount, 2);
	social->FriendPagePrev();
	EXPECT_EQ(social->FriendRowMarked[2], 1);
	EXPECT_EQ(social->FriendRows[2].Mark->PicName, "btn_Check_1");
	social->RowMailClick(3); // F2, unmarked: the count stays what the records say
	EXPECT_EQ(social->FriendMarkCount, 2);
	EXPECT_EQ(send->TargetId, 12);
	EXPECT_TRUE(send->Visible);
	// F1 is marked, and opening the mail to him by his row takes that mark away, leaving F5 as the
	// one counted.
	social->RowMailClick(2);
	EXPECT_EQ(social->FriendMarkCount, 1);
	EXPECT_EQ(FriendTable[1].Selected, 0);
}

// The marks are cleared as soon as the question is asked, yet the answer still sends the right
// ids. The question therefore has to keep its own list of whom to remove.
TEST_F(FriendPageTest, RemovingAsksAndSendsOneRemovalPerMarkedFriend)
{
	Friends(3);
	social->ShowFriendList();
	social->DeleteFriendsClick();
	social->SendMailClick();
	EXPECT_EQ(host.notices, (std::vector<std::string> { "Pick friend before sending", "Pick friend before sending" }));
	EXPECT_TRUE(host.asked.empty());

	social->RowMarkClick(3); // F2
	social->DeleteFriendsClick();
	ASSERT_EQ(host.asked, (std::vector<std::string> { "Remove friend? F2" }));
	EXPECT_EQ(social->FriendMarkCount, 0) << "the mark goes whatever the answer";
	host.ok();
	EXPECT_EQ(host.sent, (std::vector<std::string> { net::EncodeFriendId(net::SocialSub::FriendQuery, 12) }));

	host.sent.clear();
	social->RowMarkClick(2);
	// Two friends are marked, so the question names nobody, and accepting sends one message for
	// each, in table order.
	social->RowMarkClick(4);
	social->DeleteFriendsClick();
	EXPECT_EQ(host.asked.back(), "Sure to remove friends?");
	host.ok();
	EXPECT_EQ(host.sent, (std::vector<std::string> { net::EncodeFriendId(net::SocialSub::FriendQuery, 11),
	                         net::EncodeFriendId(net::SocialSub::FriendQuery, 13) }));
	EXPECT_EQ(social->FriendRowMarked[2], 0);
	// Before the server's new list, the friends just removed are no longer picked.
	EXPECT_EQ(social->FriendMarkCount, 0);
	host.notices.clear();
	const std::size_t asked = host.asked.size();
	// Hidden first, because an open mail window would make the later check for a closed one fail
	// without SendMailClick having done anything.
	send->Hide();
	social->SendMailClick();
	social->DeleteFriendsClick();
	EXPECT_EQ(host.notices, (std::vector<std::string> { "Pick friend before sending", "Pick friend before sending" }));
	EXPECT_FALSE(send->Visible);
	EXPECT_EQ(host.asked.size(), asked);
}

TEST_F(FriendPageTest, PresenceComesFromTheWorldOrTheServerGroupTable)
{
	NeutralSocialHost social_host;
	SetSocialHost(&social_host);
	Friends(2);
	host.world[11].Listed = true;
	host.world[11].StateByte = 1;
	host.world[GmCentreAltId].Listed = true;
	// Row r shows entry r - 1. On an ungrouped server a listed world player gives his state byte,
	// here 0 and 1, and a player missing from the world counts as 3, which is offline.
	social->ShowFriendList();
	EXPECT_EQ(social->RowPresence[1], 0) << "the fixed contact falls back to id 101";
	EXPECT_EQ(social->RowPresence[2], 1);
	EXPECT_EQ(social->RowPresence[3], 3);
	// This window asks its own social host for the grouping, not the friend host's groupMode. The
	// table is read by entry: entry 2 was set to 2, and entry 1 was left at its offline value.
	social_host.grouped = true;
	social->FriendPresence[2] = 2;
	social->RefreshFriendRows();
	EXPECT_EQ(social->RowPresence[2], 3) << "grouped servers read the 14/9 table";
	EXPECT_EQ(social->RowPresence[3], 2);
	// Double clicks on the figures: an offline friend and the staff contact get no whisper.
	const TPoint at = social->GetScreenPos();
	// Rows are 65 pixels apart, and the pointer stands ten pixels below each row's top. By now F1
	// counts as offline, so F2 with id 12 is the one who gets the whisper.
	for (int r : { 0, 1, 2 }) {
		social_host.pointerX = at.X + 30;
		social_host.pointerY = at.Y + 151 + 65 * r + 10;
		social->DblClick();
	}
	EXPECT_EQ(host.whispers, (std::vector<std::int32_t> { 12 }));
	// The host is a local variable, so its pointer is cleared before the test body ends and the
	// variable is gone.
	SetSocialHost(nullptr);
}

TEST_F(FriendPageTest, OwnPresenceGoesToTheListAndTheServer)
{
	// One click has to reach the list window, the player's own state and the server, which is why
	// all three are checked.
	social->PresenceBusyClick();
	EXPECT_EQ(list->OwnState, 1);
	EXPECT_EQ(host.ownState, 1);
	EXPECT_EQ(social->PresenceCheck2->PicName, "btn_Check_1");
	social->PresenceOnlineClick();
	EXPECT_EQ(list->OwnState, 0);
	EXPECT_EQ(host.sent, (std::vector<std::string> { "5/7", "5/7" }));
}

} // namespace

} // namespace orvel::test

namespace orvel::test {

namespace {

TEST_F(FriendPageTest, GroupedServersShowTheListsPresenceByEntryAndShiftItOnRemoval)
{
	Friends(3);
	// The list window finds the grouped states through this global pointer, and RemoveFriend
	// shifts them there as well.
	Jarvo_EmotiomForm = social.get();
	host.groupMode = true;
	host.world[11].Listed = true; // on the map, but the grouped state says away
	social->FriendPresence[1] = 1;
	social->FriendPresence[2] = 0;
	social->FriendPresence[3] = 0;
	list->FriendPage = 0;
	list->RefreshFriendPage();
	// F1 has state 1 and reads as not online although he stands in the world, while F2 and F3 have
	// 0 and read as online. The last row has no friend and stays true.
	EXPECT_EQ(list->RowOnline, (std::array<bool, kFriendRows> { false, false, true, true, true }));
	// Removing F2 moves F3 from entry 3 to entry 2. The states are kept by entry and not by id, so
	// they have to move along, and the freed entry goes back to 3.
	list->RemoveFriend(12);
	EXPECT_EQ(social->FriendPresence[2], 0) << "the third friend's state moved down";
	EXPECT_EQ(social->FriendPresence[3], 3);
	host.groupMode = false;
	list->RefreshFriendPage();
	EXPECT_TRUE(list->RowOnline[1]) << "otherwise the world players decide";
}

} // namespace

} // namespace orvel::test

namespace orvel::test {

namespace {

TEST_F(FriendPageTest, AGuildMembersPortraitWhispersToAnotherMemberOnline)
{
	NeutralSocialHost social_host;
	// The members get the ids 30, 31 and 32, so the player himself is the first row.
	social_host.playerId = 30;
	SetSocialHost(&social_host);
	GuildMembers.fill(rGuildMemberRec {});
	for (std::int32_t i = 1; i <= 3; ++i)
		GuildMembers[static_cast<std::size_t>(i)].Id = 29 + i;
	GuildMemberCount = 3;
	social->GuildPageOpen = 1;
	social->GuildPageNo = 2;
	social->ListMembers();
	// Set after the members are listed, so the listing cannot overwrite it. Index 3 marks member
	// 32 as offline, and the rows count from 1.
	social->RowState = { 0, 0, 0, 3, 0, 0 };
	const TPoint at = social->GetScreenPos();
	for (int r : { 1, 2, 3 }) {
		social_host.pointerX = at.X + 30;
		social_host.pointerY = at.Y + 96 + 65 * (r - 1) + 10;
		social->DblClick();
	}
	EXPECT_EQ(host.whispers, (std::vector<std::int32_t> { 31 })) << "not the player, not an offline member";
	GuildMembers.fill(rGuildMemberRec {});
	GuildMemberCount = 0;
	SetSocialHost(nullptr);
}

} // namespace

} // namespace orvel::test
