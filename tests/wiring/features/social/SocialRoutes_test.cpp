// The social windows' routes and answers as the running client has them: the blacklist's
// server answers reach its window and its pending player fills 14/5.
#include <gtest/gtest.h>

#include <string>

#include "base/ByteWriter.h"
#include "features/guild/Hobra_Organ.h"
#include "features/social/BlackNameListForm.h"
#include "features/social/Jarvo_EmotiomForm.h"
#include "features/social/SocialHost.h"
#include "net/Kestu_Connect_Recv.h"
#include "net/Kestu_Connect_Send_Social.h"
#include "support/NeutralSocialHost.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "wiring/features/party/TeamWiring.h"
#include "wiring/features/social/SocialWiring.h"

namespace orvel {
namespace {

// Drives social messages through a real dispatcher and checks the window fields, host notices and
// guild records they change. The fixture publishes its own host and blacklist window through
// globals and registers the receive handlers before a test sends anything. Outgoing state is read
// back through the same globals, so each test sees only what it set up.
class SocialRoutesTest : public ::testing::Test {
protected:
	SocialRoutesTest()
	{
		SetSocialHost(&host);
		RegisterSocialReceive(dispatcher.Registry());
		Morla_BlackNameListForm = &blacklist;
	}
	// The globals point at members of this fixture, so they are cleared here, before those members
	// are destroyed.
	~SocialRoutesTest() override
	{
		Morla_BlackNameListForm = nullptr;
		SetSocialHost(nullptr);
	}
	// Puts the sub-code in front of the body as its first byte, under main code 14.
	void Receive(std::uint8_t sub, std::string_view data)
	{
		dispatcher.ReceiveMessage(14, std::string(1, static_cast<char>(sub)) + std::string(data));
	}

	test::NeutralSocialHost host;
	net::ReceiveDispatcher dispatcher;
	TMorla_BlackNameListForm blacklist;
};

TEST_F(SocialRoutesTest, TheBlacklistAnswersReachItsWindow)
{
	base::ByteWriter w;
	w.U8(1).I32(5001).ShortString("Visitor");
	Receive(13, w.Data());
	EXPECT_EQ(blacklist.BlackList->GetItem(0), "Visitor");
	Receive(14, std::string(1, '\x03'));
	EXPECT_EQ(host.notices.back(), "You've been rejected");
	// A nonzero id makes the reset by answer 17 visible.
	blacklist.PendingId = 7;
	Receive(17, {});
	EXPECT_EQ(blacklist.PendingId, 0);
	EXPECT_EQ(host.notices.back(), "Unable to find and add");
	// Short bodies are refused by the reader, not read past.
	Receive(14, {});
	// A count of exactly one also shows that the earlier answers, including 17 with its empty
	// body, were accepted.
	EXPECT_EQ(dispatcher.FailedCount(), 1u);
}

TEST_F(SocialRoutesTest, TheSendFamiliesReadThePendingPlayerAndTheExpression)
{
	net::SocialSendState &social = ShellSocialSendState();
	EXPECT_EQ(social.BlacklistEntryId(), 0);
	blacklist.PendingId = 5001;
	blacklist.PendingName = "Visitor";
	EXPECT_EQ(social.BlacklistEntryId(), 5001);
	EXPECT_EQ(social.BlacklistEntryName(), "Visitor");
	// 5001 is 0x1389, sent low byte first as 89 13 00 00; 07 is the name's length. The explicit 15
	// keeps the zero bytes inside the literal.
	EXPECT_EQ(net::EncodeBlacklist(net::BlacklistAction::AddWithId, social.BlacklistEntryId(), social.BlacklistEntryName()),
	    std::string("\x0e\x05\x01\x89\x13\x00\x00\x07Visitor", 15));
}

TEST_F(SocialRoutesTest, TheGuildTabsMessagesReachTheSocialWindow)
{
	TJarvo_EmotiomForm form;
	Jarvo_EmotiomForm = &form;
	// Rows count from 1, so with two members the last is row 2; the messages below name it by id
	// 11.
	GuildMembers[2].Id = 11;
	GuildMemberCount = 2;
	host.grouped = true;
	base::ByteWriter states;
	states.U8(61).I32(11).U8(2);
	dispatcher.ReceiveMessage(39, states.Data());
	EXPECT_EQ(GuildMembers[2].State, 2);
	base::ByteWriter level;
	level.U8(3).I32(11).U8(35).U8(1).I32(40).I32(0);
	dispatcher.ReceiveMessage(8, level.Data());
	EXPECT_EQ(GuildMembers[2].Level, 40);
	// Sign 2 makes the value negative, which the member row holds as 0.
	base::ByteWriter negative;
	negative.U8(3).I32(11).U8(35).U8(2).I32(40).I32(0);
	dispatcher.ReceiveMessage(8, negative.Data());
	EXPECT_EQ(GuildMembers[2].Level, 0);
	base::ByteWriter entries;
	entries.U8(68).U8(1).U32(1).U32(5001).U8(0).Bytes("Hawks         ").U8(0).U8(1).I32(2).U8(3).I32(77);
	entries.Bytes("Leader        ").U8(30);
	dispatcher.ReceiveMessage(39, entries.Data());
	EXPECT_EQ(form.GuildBattleEntries[1].EchoValue, 77);
	dispatcher.ReceiveMessage(70, std::string(1, '\x07'));
	EXPECT_EQ(form.GuildBattleEntries[1].GuildId, 0u);
	// The form is local and the member records are global, so both are reset for later tests.
	Jarvo_EmotiomForm = nullptr;
	GuildMembers.fill(rGuildMemberRec {});
	GuildMemberCount = 0;
}

} // namespace
} // namespace orvel
