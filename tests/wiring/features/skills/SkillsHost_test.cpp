// The skills and careers windows' requests in the running client: each window's fields go
// through its host and the message family's send state into the queued body, byte for
// byte (51/1 the skill used on a character, 5/18 the skill memory's set, clear and swap,
// 79/1 and 79/2 the job change, 10/3 the rename).
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "features/guild/Hobra_Organ.h"
#include "features/skills/CareerForm.h"
#include "features/skills/ChangeRoleName.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "features/skills/SkillStudyForm.h"
#include "features/skills/SkillsHost.h"
#include "features/skills/Zello_SkillForm.h"
#include "features/skills/Zello_SkillRecordForm.h"
#include "features/social/FriendTable.h"
#include "features/social/MailSaveBox.h"
#include "net/Kestu_Connect.h"
#include "shell/GameConnection.h"
#include "shell/WorldTestSupport.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {
namespace {

class SkillsRequestTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		CreateBare();
		net::MaySend = 1;
		skills = std::make_unique<TZello_SkillForm>();
		memory = std::make_unique<TZello_SkillRecordForm>();
		career = std::make_unique<TCareerForm>();
		rename = std::make_unique<TChangeRoleName>();
	}
	void TearDown() override { net::MaySend = 0; }

	// The queued frames holding the body.
	std::size_t Sent(std::string_view body) const
	{
		std::size_t count = 0;
		for (const std::string &frame : form->Connection().SendQueue())
			if (frame.find(body) != std::string::npos) ++count;
		return count;
	}
	SkillsHost &Host() const { return *SkillsHostOf(); }

	std::unique_ptr<TZello_SkillForm> skills;
	std::unique_ptr<TZello_SkillRecordForm> memory;
	std::unique_ptr<TCareerForm> career;
	std::unique_ptr<TChangeRoleName> rename;
};

TEST_F(SkillsRequestTest, EachWindowsFieldsMakeItsBody)
{
	ASSERT_NE(SkillsHostOf(), nullptr);
	ASSERT_EQ(Zello_SkillForm, skills.get());
	// Heal (10101) by the partner in slot 2 on player 4's partner 7.
	skills->PendingSkill = 10101;
	skills->PendingActor = 2;
	skills->PendingTargetKind = 4;
	skills->PendingTargetId = 7;
	skills->PendingOwnerId = 4;
	Host().Send(51, 1);
	EXPECT_EQ(Sent(std::string("\x33\x01\x02\x04\x07\0\0\0\x04\0\0\0\x75\x27", 14)), 1u);

	// The memory window's operations leave their bodies in its pending text.
	for (const std::string &body : { SkillMemorySetBody(2, 10104), SkillMemoryClearBody(3, 10100),
	         SkillMemorySwapBody(1, 10104, 5, 10001) }) {
		memory->PendingText = body;
		Host().Send(5, 18);
	}
	EXPECT_EQ(Sent(std::string("\x05\x12\x01\x02\x78\x27\0\0", 8)), 1u);
	EXPECT_EQ(Sent(std::string("\x05\x12\x02\x03\x74\x27\0\0", 8)), 1u);
	EXPECT_EQ(Sent(std::string("\x05\x12\x03\x01\x78\x27\0\0\x05\x11\x27\0\0", 13)), 1u);

	career->ChosenJob = 8;
	career->MirrorSlot = 3;
	career->SuitSlot = 12;
	Host().Send(79, 1);
	Host().Send(79, 2);
	EXPECT_EQ(Sent(std::string("\x4F\x01\x08", 3)), 1u);
	EXPECT_EQ(Sent(std::string("\x4F\x02\x08\x03\x0C", 5)), 1u);

	rename->ItemSlot = 7;
	rename->NameEditor->Text = "\xC0\x73Neo";
	Host().Send(10, 3);
	EXPECT_EQ(Sent(std::string("\x0A\x03\x07\0\0\0\xC0\x73Neo", 11)), 1u);
}

// Something is left unread while a friend's or a member's mail flag is set or a house
// letter waits; the flags follow the saved box.
TEST_F(SkillsRequestTest, UnreadIsAnsweredFromTheFriendsTheMembersAndTheHouseLetters)
{
	TMailSaveBoxForm box;
	MailBox = &box;
	ClearFriends();
	FriendCount = 2;
	FriendTable[1].PlayerId = 11;
	FriendTable[2].PlayerId = 12;
	GuildMemberCount = 1;
	GuildMembers[1] = {};
	GuildMembers[1].Id = 21;
	const auto mail = [&box](std::uint8_t kind, std::int32_t sender, double date) {
		rSavedMailRec m;
		m.Kind = kind;
		m.SenderId = sender;
		m.SenderName = "S";
		m.Text = std::to_string(date);
		m.Date = date;
		box.AddMessage(m);
	};
	EXPECT_FALSE(Host().UnreadMessagesLeft());
	mail(1, 11, 45001);
	mail(1, 12, 45002);
	box.OpenMessage(1); // 12's; 11's still waits
	EXPECT_EQ(FriendTable[1].MailFlag, 1);
	EXPECT_TRUE(Host().UnreadMessagesLeft());
	box.OpenMessage(2);
	EXPECT_FALSE(Host().UnreadMessagesLeft());
	mail(2, 21, 45003);
	EXPECT_TRUE(Host().UnreadMessagesLeft());
	box.OpenMessage(1);
	mail(0, 7, 45004); // a house letter
	EXPECT_TRUE(Host().UnreadMessagesLeft());
	box.OpenMessage(1);
	EXPECT_FALSE(Host().UnreadMessagesLeft());
	GuildMemberCount = 0;
	GuildMembers[0].MailFlag = 1;
	EXPECT_TRUE(Host().UnreadMessagesLeft()) << "the member entries count from 0, as the friend entries do";
	GuildMembers[0] = {};
	MailBox = nullptr;
	ClearFriends();
	GuildMembers[1] = {};
	GuildMemberCount = 0;
}

// The partner study window's "Partner absent" goes to the notice box with its first flag,
// which holds the input while it shows; the other notices do not.
TEST_F(SkillsRequestTest, TheFlaggedNoticeHoldsTheInputWhileItShows)
{
	auto *box = new TZello_TalkMsgFormPlus_1();
	MainUIHandler()->AddWindow(box);
	TalkBoxes().Notice = box;
	Host().Notice("Low SP", 1200);
	EXPECT_FALSE(box->Modal);
	Host().ModalNotice("Partner absent", 2000);
	EXPECT_TRUE(box->Modal);
	EXPECT_TRUE(box->Visible);
	Host().Notice("Low SP", 1200);
	EXPECT_FALSE(box->Modal);
	TalkBoxes().Notice = nullptr;
}

// The rename window's character image goes to the role image drawer, which stands the
// figure where it is asked to.
TEST_F(SkillsRequestTest, TheCharacterImageIsDrawnWhereTheWindowAsks)
{
	THuman figure(-2);
	figure.BodyType = 3;
	Host().DrawRoleImage(figure, 140, 260);
	EXPECT_EQ(figure.ScreenX, 140);
	EXPECT_EQ(figure.ScreenY, 260);
}

// Closing either study window outside a battle hands the event back: the hold set and the
// wait for the server's answer stopped, on the running client's event manager.
TEST_F(SkillsRequestTest, ClosingAStudyWindowHoldsTheEventAndStopsItsWait)
{
	TEventManage *const before = EventManage;
	TEventManage events(false);
	EventManage = &events;
	TSkillStudyForm player;
	TSkillNpcStudyForm partners;
	for (TSkillStudyForm *w : { &player, static_cast<TSkillStudyForm *>(&partners) }) {
		events.EventRunning = 1;
		events.NextResultDue = 0;
		events.WaitingServer = 1;
		w->Show();
		w->CloseClick();
		EXPECT_FALSE(w->Visible) << w->ClassText;
		EXPECT_EQ(events.NextResultDue, 1) << w->ClassText;
		EXPECT_EQ(events.WaitingServer, 0) << w->ClassText;
	}
	EventManage = before;
}

} // namespace
} // namespace orvel
