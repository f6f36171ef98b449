// Marriage, the gift window and the notice board against the scripted server: the
// server's kind-45, 82 and 104/23 messages through the running client's routes to its
// windows, and the bodies the windows' requests put on the wire.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFMark.h"
#include "data/TFNpc.h"
#include "features/guild/Hobra_Organ.h"
#include "features/social/FriendTable.h"
#include "features/social/GiftForm.h"
#include "features/social/Jarvo_EmotiomForm.h"
#include "features/social/Jarvo_Marrage.h"
#include "features/social/MarryForms.h"
#include "features/social/NoticeBoardForm.h"
#include "hud/HudWindows.h"
#include "hud/Jarvo_CharMsg.h"
#include "hud/TalkMsgForm.h"
#include "hud/Zello_MainBtnForm.h"
#include "items/Kestu_ThingLists.h"
#include "items/windows/Hobra_MoneyMenu.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Recv.h"
#include "platform/Keys.h"
#include "sample_server/SamplePlayers.h"
#include "sample_server/SampleWorld.h"
#include "scripted_server/ScriptedServer.h"
#include "shell/ItemShell.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"
#include "support/ByteString.h"
#include "support/FixtureTables.h"
#include "support/HeldButtons.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_Gauge.h"
#include "ui/Jarvo_UI_Memo.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "wiring/SessionChecks.h"

namespace orvel {
namespace {

constexpr std::uint16_t kRing = 2003;
constexpr std::int32_t kOwnId = 1, kVisitorId = 2, kGuestId = 3;

std::string I32(std::int32_t v)
{
	std::string b;
	sample::detail::PutU32(b, static_cast<std::uint32_t>(v));
	return b;
}

std::string U16(std::uint16_t v)
{
	std::string b;
	sample::detail::PutU16(b, v);
	return b;
}

std::string Bytes(std::initializer_list<int> bytes)
{
	std::string s;
	for (const int b : bytes)
		s.push_back(static_cast<char>(b));
	return s;
}

std::string Long(std::string_view text) { return I32(static_cast<std::int32_t>(text.size())) + std::string(text); }

std::string Date(double d)
{
	std::string b(8, '\0');
	std::memcpy(b.data(), &d, 8);
	return b;
}

std::string PlayerBody(std::int32_t id, std::string name, std::uint8_t body, std::uint16_t x)
{
	sample::SamplePlayerRecord p;
	p.id = id;
	p.name = std::move(name);
	p.bodyType = body;
	p.level = 40;
	p.x = x;
	return sample::PlayerRecordBody(4, p);
}

class MarriageSessionTest : public test::WorldWindowTest {
protected:
	~MarriageSessionTest() override { net::MaySend = 0; }

	void SetUp() override
	{
		rItemRec ring;
		ring.Id = kRing;
		ring.Name = "Ring";
		ring.Class = 3;
		ring.LookWord = 1000;
		ring.BagCellsAcross = 1;
		ring.BagCellsDown = 1;
		test::WriteTable<rItemRec>(dir, TFItem::Spec, std::vector<rItemRec> { ring });
		rMarkRec valentine, sent;
		valentine.Id = 16101;
		valentine.FlagNo = 5;
		sent.Id = 16099;
		sent.FlagNo = 6;
		test::WriteTable<rMarkRec>(dir, TFMark::Spec, std::vector<rMarkRec> { valentine, sent });
		rNpcRec officiant;
		officiant.Id = TMarryApplication::kOfficiantNpc;
		officiant.Name = "Priest";
		test::WriteTable<rNpcRec>(dir, TFNpc::Spec, std::vector<rNpcRec> { officiant });
		Create(&loader);
		ASSERT_TRUE(server.Start()) << server.ErrorText();
		sample::SamplePlayerRecord own = sample::SampleOwnCharacter();
		own.level = 20;
		ConnectAndSignIn(server,
		    { sample::SampleServerInfoBody(1001, "Sample server"), sample::PlayerRecordBody(3, own),
		        PlayerBody(kVisitorId, "Visitor", 4, 330), PlayerBody(kGuestId, "Guest", 3, 460) });
		ASSERT_TRUE(Until([] { return HumManage != nullptr && HumManage->IndexOfId(kGuestId) != 0; }));
	}

	template <class F> bool Until(F done)
	{
		return test::PumpUntil([this] { headless.RunFrames(1); }, done);
	}
	// Sends a body and runs frames until the client has handed it to its route. Counted by
	// its kind: the keep-alive's answer may be handled meanwhile, whenever the server sends it.
	void Push(const std::string &body)
	{
		const auto kind = static_cast<std::uint8_t>(body.at(0));
		if (!counted[kind]) {
			counted[kind] = true;
			net::FConnect->Receiver().Registry().AddHook(
			    kind, net::HookStage::After, [this, kind](net::BodyReader &) { ++handled[kind]; });
		}
		const std::uint64_t before = handled[kind];
		server.SendBody(body);
		ASSERT_TRUE(Until([&] { return handled[kind] > before; })) << test::ToHex(body);
		headless.RunFrames(2);
	}
	std::array<bool, 256> counted {};
	std::array<std::uint64_t, 256> handled {};
	bool Received(const std::string &bytes) { return test::ServerReceived(headless, server, bytes); }
	static bool Noticed(std::string_view text) { return test::NoticeQueued(text); }
	static void ClearNotices() { test::ClearQueuedNotices(); }
	static int ChatLines(std::string_view text)
	{
		const TTalkMsgForm *chat = HudWindows().TalkMsgForm;
		int n = 0;
		if (chat != nullptr)
			for (const TChatEntry &e : chat->Pane->Store)
				n += e.Text == text ? 1 : 0;
		return n;
	}
	static std::string StoryText()
	{
		std::string all;
		if (const TJarvo_TalkMsgFormPlus *story = TalkBoxes().Story)
			for (const std::string &l : story->Lines)
				all += l;
		return all;
	}

	scripted::ScriptedServer server;
	TStartupLoader loader;
};

// ---- Results of the marriage procedure (45/20).

TEST_F(MarriageSessionTest, ResultCodesReadTheirIdsByTheBodysLength)
{
	struct Case {
		const char *what;
		std::string body;
		std::string notice; // empty: none
		std::string chat; // empty: none
	};
	const std::string head = Bytes({ 45, 20 });
	const std::vector<Case> cases {
		{ "another's id", head + Bytes({ 1 }) + I32(kVisitorId), "OthersMarriage requires being LV30", "" },
		{ "the own id", head + Bytes({ 1 }) + I32(kOwnId), "Marriage requires being LV30", "" },
		{ "two ids name the first", head + Bytes({ 5 }) + I32(kVisitorId) + I32(kOwnId), "VisitorCancel operation", "" },
		{ "no ids", head + Bytes({ 6, 9 }), "Not enough gold", "" },
		{ "the fee", head + Bytes({ 7 }) + I32(777), "Marriage fee is 1000 gold", "Marriage fee is 1000 gold" },
		{ "applied", head + Bytes({ 8, 3 }) + "Bob", "Applied!", "Applied!BobCancel previous application" },
		{ "over before any start", head + Bytes({ 11 }), "", "" },
		{ "start read from character 11", head + Bytes({ 19 }) + I32(kOwnId) + I32(kVisitorId) + "Hall", "",
		    "SamplevsVisitorinHall of Wedding started! Invite your friends" },
		{ "over after the start", head + Bytes({ 11 }), "Wedding is over", "Wedding is over" },
		{ "start with names", head + Bytes({ 29 }) + I32(kGuestId) + I32(9) + Bytes({ 3 }) + "Ann" + Bytes({ 2 }) + "Al" + "Park",
		    "", "AnnvsAlinPark of Wedding started! Invite your friends" },
		{ "a bag slot outside 1..50", head + Bytes({ 23, 0, 0, 0, 0, 51 }) + U16(kRing) + std::string(48, '\1'), "", "" },
	};
	for (const Case &c : cases) {
		ClearNotices();
		Push(c.body);
		if (!c.notice.empty()) {
			EXPECT_TRUE(Noticed(c.notice)) << c.what;
		}
		if (!c.chat.empty()) {
			EXPECT_EQ(ChatLines(c.chat), 1) << c.what;
		}
	}
	EXPECT_EQ(Player->Gold, 777);
	EXPECT_EQ(Items().Lists().CountBagItem(kRing), 0) << "slot 51 ends the handler";
	Push(head + Bytes({ 23, 0, 0, 0, 0, 4 }) + U16(kRing) + Bytes({ 1 }) + std::string(47, '\0'));
	EXPECT_EQ(Items().Lists().CountBagItem(kRing), 1);
}

// The picker's answers: the partner's name joined to the Big5 yes and no, the refusal
// codes, and the consent question whose OK agrees (45/9 with 1).
TEST_F(MarriageSessionTest, ThePickersAnswersNameThePartner)
{
	const std::string willMarry = "\xC4\x40\xB7\x4E\xB8\xF2\xA7\x41\xB5\xB2\xB1\x42";
	const std::string wontMarry = "\xA9\xDA\xB5\xB4\xB8\xF2\xA7\x41\xB5\xB2\xB1\x42";
	const struct {
		std::string body, notice;
	} cases[] = {
		{ Bytes({ 45, 2 }) + I32(kVisitorId), "Visitor" + willMarry },
		{ Bytes({ 45, 11 }) + I32(kVisitorId), "Visitor" + wontMarry },
		{ Bytes({ 45, 17 }) + I32(kGuestId), "Guest" + wontMarry },
		{ Bytes({ 45, 18 }), "Agree to divorce" },
		{ Bytes({ 45, 19, 2 }), "Target divoced less than 3 days ago" },
		{ Bytes({ 45, 19, 5 }), "Can't use furniture while riding" },
	};
	for (const auto &c : cases) {
		ClearNotices();
		Push(c.body);
		EXPECT_TRUE(Noticed(c.notice)) << test::ToHex(c.body);
	}
	Player->MarryToken = kVisitorId;
	TalkBoxes().MainDialogue->Lines.clear();
	Push(Bytes({ 45, 16 }) + I32(kVisitorId));
	std::string question;
	for (const std::string &line : TalkBoxes().MainDialogue->Lines)
		question += line;
	EXPECT_EQ(question, "Join 'n getVisitor\xC2\xF7\xB1\x42\xB6\xDC");
	TalkBoxes().MainDialogue->OnOk();
	EXPECT_TRUE(Received(test::Hex("2D 09 01")));
}

// 45/30 poses the partner's or the own figure of the confirmation window.
// A partner in another figure (an NPC's) stands in the confirmation window with his
// own gender byte and look, which the transformation kept aside.
TEST_F(MarriageSessionTest, AProposingPartnerInAnotherFigureShowsHisOwnLook)
{
	THuman *visitor = Players.At(HumManage->IndexOfId(kVisitorId));
	ASSERT_NE(visitor, nullptr);
	std::array<std::uint8_t, 45> own {};
	own.fill(3);
	visitor->TransformNpcId = 14786;
	visitor->TransformBodyType = 2;
	visitor->TransformLook = own;
	visitor->BodyType = 0;
	Push(Bytes({ 45, 1 }) + I32(kVisitorId));
	ASSERT_TRUE(MarryApplication != nullptr && MarryApplication->Visible);
	EXPECT_EQ(MarryApplication->PartnerFigure->BodyType, 2);
	EXPECT_EQ(MarryApplication->PartnerFigure->PartColour2, own);
	visitor->TransformNpcId = 0;
	MarryApplication->Decline();
}

TEST_F(MarriageSessionTest, PoseChangesGoToTheFigureTheyName)
{
	Push(Bytes({ 45, 1 }) + I32(kVisitorId));
	ASSERT_TRUE(MarryApplication != nullptr && MarryApplication->Visible);
	const struct {
		std::int32_t id;
		int code;
		std::uint8_t motion, frame;
		bool own;
	} cases[] = { { kVisitorId, 0, 2, 3, false }, { kVisitorId, 1, 5, 0, false }, { kVisitorId, 7, 2, 0, false },
		{ kOwnId, 1, 5, 0, true } };
	for (const auto &c : cases) {
		Push(Bytes({ 45, 30 }) + I32(c.id) + Bytes({ c.code }));
		const std::uint8_t motion = c.own ? MarryApplication->OwnMotion : MarryApplication->PartnerMotion;
		const std::uint8_t frame = c.own ? MarryApplication->OwnFrame : MarryApplication->PartnerFrame;
		EXPECT_EQ(motion, c.motion) << c.id << " code " << c.code;
		EXPECT_EQ(frame, c.frame) << c.id << " code " << c.code;
	}
}

TEST_F(MarriageSessionTest, AWeddingStartAnnouncedTwiceWritesOneLine)
{
	const std::string start = Bytes({ 45, 20, 29 }) + I32(kOwnId) + I32(kVisitorId) + Bytes({ 1 }) + "A" + Bytes({ 1 })
	    + "B" + "Hall";
	Push(start);
	Push(start);
	EXPECT_EQ(ChatLines("AvsBinHall of Wedding started! Invite your friends"), 1);
}

TEST_F(MarriageSessionTest, TheAnnouncedWeddingsCoupleIsTheCoupleListsLineUntilTheWeddingIsOver)
{
	ASSERT_TRUE(Jarvo_CoupleList != nullptr && Jarvo_CashGiftForm != nullptr);
	// Code 19 looks the names up on the map.
	Push(Bytes({ 45, 20, 19 }) + I32(kVisitorId) + I32(kGuestId) + "Hall");
	EXPECT_EQ(Jarvo_CoupleList->Announced.Line, "Visitor vsGuest");
	Jarvo_CoupleList->Show();
	EXPECT_TRUE(Received(test::Hex("2D 04")));
	ASSERT_EQ(Jarvo_CoupleList->Couples.size(), 1u);
	EXPECT_EQ(Jarvo_CoupleList->Couples[0], std::make_pair(kVisitorId, kGuestId));
	EXPECT_EQ(Jarvo_CoupleList->List->GetItem(0), "Visitor vsGuest");
	Jarvo_CoupleList->ChooseLine(0);
	EXPECT_TRUE(Jarvo_CashGiftForm->Visible);
	EXPECT_EQ(Jarvo_CashGiftForm->GroomId, kVisitorId);
	Jarvo_CashGiftForm->Hide();

	// Code 29 carries the names; a new couple while the list shows comes after the first.
	Push(Bytes({ 45, 20, 11 }));
	Push(Bytes({ 45, 20, 29 }) + I32(kOwnId) + I32(kGuestId) + Bytes({ 2 }) + "Me" + Bytes({ 5 }) + "Guest" + "Hall");
	EXPECT_EQ(Jarvo_CoupleList->Couples.size(), 2u);
	EXPECT_EQ(Jarvo_CoupleList->List->GetItem(1), "Me vsGuest");

	// "Wedding is over": the refresh lists nobody.
	Push(Bytes({ 45, 20, 11 }));
	EXPECT_EQ(Jarvo_CoupleList->Announced.Groom, 0);
	Jarvo_CoupleList->Refresh();
	EXPECT_TRUE(Jarvo_CoupleList->Couples.empty());
	Jarvo_CoupleList->Hide();
}

// The cash gift names are looked up among the world players: a couple with someone away
// does not open, and a recipient who leaves before OK gets nothing while the other's gift goes.
TEST_F(MarriageSessionTest, TheCashGiftWaitsForBothOfTheCoupleOnline)
{
	ASSERT_NE(Jarvo_CashGiftForm, nullptr);
	ClearNotices();
	Jarvo_CashGiftForm->Open(kVisitorId, 99);
	EXPECT_FALSE(Jarvo_CashGiftForm->Visible);
	EXPECT_TRUE(Noticed("Player offline"));

	Jarvo_CashGiftForm->Open(kVisitorId, kGuestId);
	ASSERT_TRUE(Jarvo_CashGiftForm->Visible);
	Jarvo_CashGiftForm->Amounts[0]->SetText("300");
	Jarvo_CashGiftForm->Amounts[1]->SetText("400");
	Push(Bytes({ 1, 1 }) + I32(kGuestId)); // the bride leaves the world
	ClearNotices();
	Jarvo_CashGiftForm->Give();
	EXPECT_TRUE(Received(test::Hex("2D 02") + I32(kVisitorId) + I32(300)));
	EXPECT_FALSE(Received(test::Hex("2D 02") + I32(kGuestId) + I32(400)));
	EXPECT_TRUE(Noticed("GuestWent offline"));
	EXPECT_FALSE(Jarvo_CashGiftForm->Visible);
}

// The invitation goes out as a guild mail (39/4) to the ticked guild member and as a friend
// mail (14/1) to the ticked friend, each with the mark before the text; a guest ticked off
// gets nothing. The cash gift sends each amount above 0 as its own 45/2.
TEST_F(MarriageSessionTest, InvitationsAndTheCashGiftReachTheServer)
{
	ASSERT_TRUE(Jarvo_WeddingFriendList != nullptr && Jarvo_CashGiftForm != nullptr);
	const auto savedMembers = GuildMembers;
	const std::int32_t savedCount = GuildMemberCount;
	const auto savedFriends = FriendTable;
	const std::int32_t savedFriendCount = FriendCount;
	Player->GuildId = 9;
	GuildMembers[1] = { .Id = kOwnId, .Name = "Sample" };
	GuildMembers[2] = { .Id = kGuestId, .Name = "Guest" };
	GuildMembers[3] = { .Id = 44, .Name = "Away" };
	GuildMemberCount = 3;
	FriendTable[1].PlayerId = kVisitorId;
	FriendTable[1].Name = "Visitor";
	FriendCount = 1;

	TJarvo_WeddingFriendList &w = *Jarvo_WeddingFriendList;
	w.Show();
	ASSERT_EQ(w.Names[0], (std::vector<std::string> { "Guest", "Away" }));
	w.ToggleTick(1); // "Away" ticked off
	w.SelectTab(3);
	w.InvitationText->AddLine("Come");
	w.SendInvitations();
	EXPECT_FALSE(w.Visible);
	EXPECT_TRUE(Received(test::Hex("27 04") + I32(kGuestId) + "^inviation^Come"));
	EXPECT_TRUE(Received(test::Hex("0E 01") + I32(kVisitorId) + "^inviation^Come"));

	Jarvo_CashGiftForm->Open(kVisitorId, kGuestId);
	ASSERT_TRUE(Jarvo_CashGiftForm->Visible);
	Jarvo_CashGiftForm->Amounts[0]->SetText("500");
	Jarvo_CashGiftForm->Give();
	EXPECT_TRUE(Received(test::Hex("2D 02") + I32(kVisitorId) + I32(500)));
	EXPECT_FALSE(Jarvo_CashGiftForm->Visible);

	GuildMembers = savedMembers;
	GuildMemberCount = savedCount;
	FriendTable = savedFriends;
	FriendCount = savedFriendCount;
	Player->GuildId = 0;
}

// ---- The ceremony (45/21).

TEST_F(MarriageSessionTest, CeremonyStepsSpeakAndTurnTheOtherPlayers)
{
	struct Case {
		std::uint8_t step;
		bool couple;
		std::string story; // a part of the story box's line; empty: not checked
		std::string chat;
		std::uint8_t visitorMotion;
		bool visitorGroom = false;
	};
	const std::vector<Case> cases {
		{ 5, true, "Sample, are you here by own will?", "", 9 },
		// Two characters: the names of the last couple.
		{ 7, false, "Visitor, are you here by own will?", "", 9 },
		{ 13, true, "", "", 11 },
		// The groom faces the other way from the bride.
		{ 13, true, "", "", 15, true },
		{ 23, true, "", std::string("Grats!Sample") + "\xBB\x50" + "Visitor married!", 13 },
	};
	for (const Case &c : cases) {
		THuman *visitor = Players.At(HumManage->IndexOfId(kVisitorId));
		ASSERT_NE(visitor, nullptr);
		visitor->Motion = 0;
		std::string body = Bytes({ 45, 21, c.step });
		if (c.couple) body += c.visitorGroom ? I32(kVisitorId) + I32(kOwnId) : I32(kOwnId) + I32(kVisitorId);
		Push(body);
		if (!c.story.empty()) {
			EXPECT_NE(StoryText().find(c.story), std::string::npos) << int(c.step) << StoryText();
		}
		if (!c.chat.empty()) {
			EXPECT_EQ(ChatLines(c.chat), 1) << int(c.step);
		}
		EXPECT_EQ(visitor->Motion, c.couple ? c.visitorMotion : 0) << int(c.step);
	}
	EXPECT_NE(Player->Motion, 15) << "the local groom keeps its own pose";
}

TEST_F(MarriageSessionTest, CeremonyLinesHaveTheirSpeakerAndSomeReachTheChat)
{
	struct Case {
		std::uint8_t step;
		std::int32_t speaker; // the story box's speaker id; 0: the box is left as it was
		std::string story;
		bool chat;
		std::int32_t ms = 0; // how long the line shows
	};
	const std::vector<Case> cases {
		{ 1, static_cast<std::int32_t>(TMarryApplication::kOfficiantNpc),
		    std::string("Sample") + "\xA1\x42" + "Visitor today you've come", false, 3500 },
		{ 6, kOwnId, "Yes", false, 1500 },
		{ 8, kVisitorId, "Yes", false, 2500 },
		{ 24, static_cast<std::int32_t>(TMarryApplication::kOfficiantNpc), "Application timeout 2 mins", true, 2000 },
		{ 99, static_cast<std::int32_t>(TMarryApplication::kOfficiantNpc), "Interrupted!", false, 2000 },
		// Steps without a line leave the box to the previous one; step 23 only writes its
		// chat line.
		{ 20, 0, "", false },
		{ 23, 0, "", false },
	};
	for (const Case &c : cases) {
		const std::string before = StoryText();
		Push(Bytes({ 45, 21, c.step }) + I32(kOwnId) + I32(kVisitorId));
		const TJarvo_TalkMsgFormPlus *story = TalkBoxes().Story;
		ASSERT_NE(story, nullptr);
		if (c.speaker == 0) {
			EXPECT_EQ(StoryText(), before) << int(c.step);
			continue;
		}
		EXPECT_NE(StoryText().find(c.story), std::string::npos) << int(c.step) << StoryText();
		EXPECT_EQ(story->DurationMs, c.ms) << int(c.step);
		ASSERT_NE(story->SpeakerFigure, nullptr) << int(c.step);
		EXPECT_EQ(story->SpeakerFigure->Id, c.speaker) << int(c.step);
		if (c.speaker == static_cast<std::int32_t>(TMarryApplication::kOfficiantNpc))
			EXPECT_EQ(story->SpeakerFigure->Name, "Priest") << int(c.step);
		EXPECT_EQ(ChatLines(c.story), c.chat ? 1 : 0) << int(c.step);
	}
}

// ---- The couple card.

// The Visitor's couple card (45/3) with the given gender byte: career 8, the five values 1..5.
std::string CoupleCard(std::uint8_t gender)
{
	std::string card = Bytes({ 45, 3 }) + I32(kVisitorId) + Bytes({ gender, 1, 0, 1, 2 });
	for (int i = 0; i < 6; ++i)
		card += U16(0);
	card += I32(444444444) + I32(444444444) + U16(0) + U16(0);
	for (const std::uint16_t v : { 1, 2, 3, 4, 5 })
		card += U16(v);
	return card + Bytes({ 35 }) + I32(0) + Bytes({ 0, 8 }) + U16(10001) + Long("Visitor") + Long("") + Long("Sweet") + I32(0);
}

// The gift list takes a guild member's sex from his member record, so a member who is not on
// the map is listed when of the other sex and left out when of the same.
TEST_F(MarriageSessionTest, TheGiftListReadsAGuildMembersSexFromHisRecord)
{
	ASSERT_NE(GiftForm, nullptr);
	const auto saved = GuildMembers;
	const std::int32_t savedCount = GuildMemberCount;
	GuildMembers[1].Id = static_cast<std::int32_t>(Player->Id);
	GuildMembers[1].Name = Player->Name;
	GuildMembers[2].Id = 777;
	GuildMembers[2].Name = "Faraway";
	GuildMembers[2].Attr2 = static_cast<std::uint8_t>(Player->BodyType + 1);
	GuildMembers[3].Id = 778;
	GuildMembers[3].Name = "Samesex";
	GuildMembers[3].Attr2 = Player->BodyType;
	GuildMemberCount = 3;
	GiftForm->Show();
	EXPECT_GE(GiftForm->CandidateList->IndexOf("Faraway"), 0);
	EXPECT_LT(GiftForm->CandidateList->IndexOf("Samesex"), 0);
	GiftForm->Hide();
	GuildMembers = saved;
	GuildMemberCount = savedCount;
}

// A spouse whose gender byte is 0 still gets a card: the byte only picks the items' looks.
TEST_F(MarriageSessionTest, TheCardFillsForAGenderByteOfZeroAndItsButtonsSoundOnRelease)
{
	Push(CoupleCard(0));
	ASSERT_NE(MarryCard, nullptr);
	EXPECT_EQ(Player->MarryToken, kVisitorId);
	EXPECT_EQ(MarryCard->Spouse->Name, "Visitor");
	EXPECT_EQ(MarryCard->Values[4], 5);
	for (TJarvo_GrBasic *child : MarryCard->Children)
		if (auto *b = dynamic_cast<TJarvo_FixedButton *>(child)) EXPECT_TRUE(b->ReleaseSound) << b->PicName;
}

TEST_F(MarriageSessionTest, TheCardFollowsTheSpousesStateAndWhereabouts)
{
	Push(CoupleCard(4));
	ASSERT_NE(MarryCard, nullptr);
	EXPECT_EQ(Player->MarryToken, kVisitorId);
	EXPECT_EQ(MarryCard->Spouse->Name, "Visitor");
	EXPECT_EQ(MarryCard->LabelA, "Sweet");
	EXPECT_EQ(MarryCard->Values[4], 5);

	for (const std::uint8_t state : { 3, 0, 1, 0 })
		Push(Bytes({ 45, 6, state, 1 }));
	EXPECT_EQ(ChatLines("Spouse Visitor online"), 1) << "only offline to online";
	EXPECT_TRUE(MarryCard->TeleportButton->Visible);
	// The card shows the spouse's presence, element and career as icons, the career's with
	// its hint; its marriage button stays held down.
	MarryCard->Show();
	MarryCard->Draw();
	EXPECT_TRUE(MarryCard->StatePanel->Visible);
	EXPECT_EQ(MarryCard->StatePanel->PicName, "Icon_online_1");
	EXPECT_EQ(MarryCard->ElementPanel->PicName, "Icon_Element_2_1");
	EXPECT_TRUE(MarryCard->CareerPanel->Visible);
	EXPECT_EQ(MarryCard->CareerPanel->PicName, "Icon_Defender_2");
	EXPECT_EQ(MarryCard->CareerPanel->Hint, "Warrior");
	EXPECT_EQ(test::HeldButtons(*MarryCard), std::vector<std::string> { "Btn_Marry" });
	Push(Bytes({ 45, 6, 3, 0 }));
	EXPECT_EQ(MarryCard->StatePanel->PicName, "icon_offline_1");
	MarryCard->Hide();

	struct Place {
		std::uint16_t map;
		std::uint8_t room;
		std::string owner;
		std::string whereabouts;
	};
	for (const Place &p : std::vector<Place> { { 63600, 7, "", "Love Room" }, { 63600, 1, "Bo", "Bo of room" },
	         { 64000, 3, "Bo", "Bo of 's Home " } }) {
		Push(Bytes({ 45, 10 }) + I32(0) + I32(2) + U16(p.map) + Bytes({ p.room, static_cast<int>(p.owner.size()) })
		    + p.owner);
		EXPECT_EQ(MarryCard->Whereabouts, p.whereabouts) << p.map;
		EXPECT_EQ(MarryCard->BranchText, " branch 2");
	}
	Push(Bytes({ 45, 10 }) + I32(0) + I32(2) + U16(10001));
	EXPECT_NE(MarryCard->Whereabouts, "room") << "elsewhere the scene's name";
}

// Left on its marriage page, the social window hands over to the couple card whichever way
// it is opened: the main bar's Social button, Ctrl+E or its guild page; each asks for the
// card again (45/4).
TEST_F(MarriageSessionTest, TheSocialWindowLeftOnItsMarriagePageOpensTheCardAgain)
{
	Player->MarryToken = kVisitorId;
	ASSERT_TRUE(Jarvo_EmotiomForm != nullptr && MarryCard != nullptr && HudWindows().MainBtnForm != nullptr);
	const std::pair<const char *, std::function<void()>> ways[] = {
		{ "Social button", [] { HudWindows().MainBtnForm->ButtonClick(4); } },
		{ "Ctrl+E",
		    [this] {
			    std::uint16_t key = 'E';
			    form->FormKeyDown(key, platform::ssCtrl);
		    } },
		{ "guild page",
		    [] {
			    Jarvo_EmotiomForm->Show();
			    Jarvo_EmotiomForm->OpenGuildPage();
		    } },
	};
	for (const auto &[way, open] : ways) {
		Jarvo_EmotiomForm->Hide();
		MarryCard->Hide();
		Jarvo_EmotiomForm->SocialPage = 4;
		open();
		EXPECT_TRUE(MarryCard->Visible) << way;
		EXPECT_FALSE(Jarvo_EmotiomForm->Visible) << way;
		EXPECT_EQ(Jarvo_EmotiomForm->SocialPage, 4) << way;
		EXPECT_TRUE(Received(test::Hex("2D 04"))) << way;
	}
}

// The couple card's guild tab leaves the card for the social window's guild page.
TEST_F(MarriageSessionTest, TheCouplesCardGuildTabOpensTheGuildPage)
{
	Player->MarryToken = kVisitorId;
	ASSERT_TRUE(Jarvo_EmotiomForm != nullptr && MarryCard != nullptr);
	Jarvo_EmotiomForm->Hide();
	Jarvo_EmotiomForm->SocialPage = 4;
	MarryCard->Show();
	MarryCard->GuildTab->OnMouseUp();
	EXPECT_FALSE(MarryCard->Visible);
	EXPECT_TRUE(Jarvo_EmotiomForm->Visible);
	EXPECT_EQ(Jarvo_EmotiomForm->SocialPage, 5);
	EXPECT_EQ(Jarvo_EmotiomForm->GuildPageOpen, 1);
}

// The friend list and the guild page do not stay under the business menu.
TEST_F(MarriageSessionTest, TheFriendListAndTheGuildPageCloseTheBusinessMenu)
{
	ASSERT_TRUE(Jarvo_EmotiomForm != nullptr && Hobra_MoneyMenu != nullptr);
	const std::pair<const char *, std::function<void()>> openers[] = {
		{ "friend list", [] { Jarvo_EmotiomForm->ShowFriendList(); } },
		{ "guild page", [] { Jarvo_EmotiomForm->OpenGuildPage(); } },
	};
	for (const auto &[page, open] : openers) {
		Jarvo_EmotiomForm->SocialPage = 2;
		Jarvo_EmotiomForm->Show();
		Hobra_MoneyMenu->Show();
		open();
		EXPECT_FALSE(Hobra_MoneyMenu->Visible) << page;
	}
}

TEST_F(MarriageSessionTest, DivorceResultsClearTheSpouseOnlyWithCodeNine)
{
	Push(Bytes({ 45, 9 }) + I32(kVisitorId));
	ASSERT_EQ(Player->MarryToken, kVisitorId);
	Push(Bytes({ 45, 24, 2 }));
	EXPECT_TRUE(Noticed("Divorced"));
	EXPECT_EQ(ChatLines("Divorced"), 1);
	EXPECT_EQ(Player->MarryToken, kVisitorId);
	Push(Bytes({ 45, 24, 9 }));
	EXPECT_EQ(Player->MarryToken, 0);
	// Unmarried, the card's next frame takes the social window's marriage sub-button away.
	ASSERT_TRUE(MarryCard != nullptr && Jarvo_EmotiomForm != nullptr);
	Jarvo_EmotiomForm->MarrySubButton->Visible = true;
	MarryCard->Draw();
	EXPECT_FALSE(Jarvo_EmotiomForm->MarrySubButton->Visible);
}

// ---- Sent bodies.

TEST_F(MarriageSessionTest, TheWindowsRequestsGoOutByteForByte)
{
	// The visitor's proposal opens the confirmation window; accepting sends 45/11.
	Push(Bytes({ 45, 1 }) + I32(kVisitorId));
	ASSERT_TRUE(MarryApplication != nullptr && MarryApplication->Visible);
	MarryApplication->Accept();
	EXPECT_TRUE(Received(test::Hex("2D 0B 01 00 00 00 02 00 00 00 01")));
	MarryApplication->Decline();
	EXPECT_TRUE(Received(test::Hex("2D 0B 01 00 00 00 02 00 00 00 00")));

	// The picker's choice, confirmed, proposes (45/1).
	ASSERT_NE(MarrySubForm, nullptr);
	MarrySubForm->ChooseLine("Guest");
	TalkBoxes().MainDialogue->OnOk();
	EXPECT_TRUE(Received(test::Hex("2D 01 03 00 00 00")));

	// The cash gift: an amount past the 32-bit field is not sent, the bride's is (45/2).
	ASSERT_NE(Jarvo_CashGiftForm, nullptr);
	Jarvo_CashGiftForm->Open(kVisitorId, kGuestId);
	ASSERT_TRUE(Jarvo_CashGiftForm->Visible);
	Jarvo_CashGiftForm->Amounts[0]->SetText("2147483648");
	Jarvo_CashGiftForm->Amounts[1]->SetText("500");
	Jarvo_CashGiftForm->Give();
	EXPECT_TRUE(Received(test::Hex("2D 02 03 00 00 00 F4 01 00 00")));

	// The spouse's divorce opens the divorce window; agreeing sends 45/12.
	Push(Bytes({ 45, 23 }) + I32(kVisitorId) + Bytes({ 0 }));
	ASSERT_TRUE(MarryDivorce != nullptr && MarryDivorce->Visible);
	MarryDivorce->OkClick();
	EXPECT_TRUE(Received(test::Hex("2D 0C 01 00 00 00 02 00 00 00 01")));

	// The gift to a player of the other sex (94/27), with the Valentine mark set.
	Player->SetMarkFlag(5, 1);
	Push(Bytes({ 104, 23, 1 }));
	ASSERT_TRUE(GiftForm != nullptr && GiftForm->Visible);
	GiftForm->ReceiverEdit->SetText("Visitor");
	GiftForm->SendGift();
	EXPECT_TRUE(Received(test::Hex("5E 1B 02 00 00 00 01")));
}

TEST_F(MarriageSessionTest, TheBoardsRequestsGoOutByteForByte)
{
	Push(Bytes({ 82, 9 }));
	ASSERT_TRUE(NoticeBoardForm != nullptr && NoticeBoardForm->Visible);
	EXPECT_TRUE(Received(test::Hex("52 02 01 01")));
	Push(Bytes({ 82, 1 }) + Long("Visitor") + Long("Fish") + Date(45000.75) + I32(kVisitorId) + I32(71));
	Push(Bytes({ 82, 4 }) + I32(12) + Bytes({ 1 }));
	NoticeBoardForm->ReadRow(1);
	EXPECT_TRUE(Received(test::Hex("52 03 00 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 01")))
	    << "the key and date come with a click on the row";
	NoticeBoardForm->SelectedKey = 71;
	NoticeBoardForm->SelectedDate = 45000.75;
	NoticeBoardForm->ReadRow(1);
	EXPECT_TRUE(Received(test::Hex("52 03 47 00 00 00 01 00 00 00 00 00 00 00 18 F9 E5 40 01")));
	// The notice, written by the visitor: reply offered, delete not; the delete asks anyway.
	Push(Bytes({ 82, 2 }) + Long("Visitor") + Long("Fish") + Date(45000.75) + I32(4) + I32(kVisitorId) + "Cod!");
	ASSERT_TRUE(ReadNoticeForm != nullptr && ReadNoticeForm->Visible);
	EXPECT_FALSE(ReadNoticeForm->DeleteButton->Visible);
	EXPECT_TRUE(ReadNoticeForm->ReplyButton->Visible);
	ReadNoticeForm->DeleteNotice();
	EXPECT_TRUE(Received(test::Hex("52 04 47 00 00 00 01 00 00 00 00 00 00 00 18 F9 E5 40 01")));
	NoticeBoardForm->NextPageClick();
	EXPECT_TRUE(Received(test::Hex("52 02 02 01")));
	NoticeBoardForm->AddNewClick();
	EXPECT_TRUE(Received(test::Hex("52 05 01")));
	Push(Bytes({ 82, 8, 1 }));
	ASSERT_TRUE(SendNoticeForm != nullptr && SendNoticeForm->Visible);
	SendNoticeForm->TitleEdit->SetText(" Fish ");
	SendNoticeForm->BodyMemo->AddLine("\tCod ");
	SendNoticeForm->Post();
	EXPECT_TRUE(Received(test::Hex("52 01 04 00 00 00 46 69 73 68 03 00 00 00 43 6F 64 01")));
}

TEST_F(MarriageSessionTest, BoardAnswersFillRowsAndPages)
{
	Push(Bytes({ 82, 9 }));
	// A list ending on a name length of 0 after two rows; the rest stays empty.
	Push(Bytes({ 82, 1 }) + Long("Ann") + Long("One") + Date(1) + I32(5) + I32(10) + Long("Bo") + Long("Two") + Date(2)
	    + I32(6) + I32(11) + I32(0) + Long("Cy") + Long("Three") + Date(3) + I32(7) + I32(12));
	EXPECT_EQ(NoticeBoardForm->Rows[2].Title, "Two");
	EXPECT_EQ(NoticeBoardForm->RowKeys[2], 11);
	EXPECT_TRUE(NoticeBoardForm->Rows[3].AuthorName.empty());
	// A count of 0 still gives one page.
	Push(Bytes({ 82, 4 }) + I32(0) + Bytes({ 1 }));
	EXPECT_EQ(NoticeBoardForm->PageCount, 1);
	Push(Bytes({ 82, 4 }) + I32(21) + Bytes({ 2 }));
	EXPECT_EQ(NoticeBoardForm->PageCount, 3);
	NoticeBoardForm->NextPageClick();
	ASSERT_EQ(NoticeBoardForm->RequestedPage, 3);
	// A refused page takes the change back.
	Push(Bytes({ 82, 3 }) + I32(21) + Bytes({ 3 }));
	EXPECT_EQ(NoticeBoardForm->RequestedPage, 2);
	EXPECT_EQ(NoticeBoardForm->CurrentPage, 2);
}

// ---- The gift's answers (104/23).

TEST_F(MarriageSessionTest, GiftAnswersByAction)
{
	Push(Bytes({ 104, 23, 1 }));
	ASSERT_NE(GiftForm, nullptr);
	EXPECT_EQ(GiftForm->GiftKind, 1);
	EXPECT_TRUE(GiftForm->Visible);
	Push(Bytes({ 104, 23, 2 }) + I32(kVisitorId));
	EXPECT_TRUE(Noticed("Cupid sent Valentine wishes to [Visitor]"));
	Push(Bytes({ 104, 23, 3 }) + I32(99));
	EXPECT_EQ(ChatLines("(System):Cupid filled [] sent Happy Valentines Day blessing to you!"), 1);
	for (const auto &[code, text] : std::vector<std::pair<int, std::string>> {
	         { 3, "Check same server and online" }, { 7, "Can't send to same gender" }, { 9, "Send failed" } }) {
		ClearNotices();
		Push(Bytes({ 104, 23, 4, code }));
		EXPECT_TRUE(Noticed(text)) << code;
	}
}

} // namespace
} // namespace orvel
