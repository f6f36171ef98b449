// The guild notice board's reply against the scripted server: a row of Ann's opened, the
// notice's content naming another author, and the reply's guild mail (39/4) going to the
// row's author as the mail window took it.
#include <string>

#include "base/ByteWriter.h"
#include "features/guild/OrgNoticeForm.h"
#include "features/social/Jarvo_SendMailForm.h"
#include "net/Kestu_Connect.h"
#include "sample_server/SamplePlayers.h"
#include "sample_server/SampleWorld.h"
#include "scripted_server/ScriptedServer.h"
#include "shell/GameConnection.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"
#include "support/ByteString.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Memo.h"

namespace orvel {
namespace {

// Two different ids, so the checks at the end can tell which of the two messages the mail's target
// came from.
constexpr std::int32_t kRowAuthor = 12, kContentAuthor = 99;

std::string LongText(std::string_view Text)
{
	// The length goes first as four bytes, then the text without a terminator: "Ann" becomes 03 00
	// 00 00 41 6E 6E.
	return base::ByteWriter().I32(static_cast<std::int32_t>(Text.size())).Take() + std::string(Text);
}

class GuildBoardReplyTest : public test::WorldWindowTest {
protected:
	// MaySend is a global and outlives the fixture, so it is cleared even when an ASSERT ends the
	// test early.
	~GuildBoardReplyTest() override { net::MaySend = 0; }
	TStartupLoader loader;
};

TEST_F(GuildBoardReplyTest, TheReplyMailsTheRowsAuthorNotTheContentsOne)
{
	scripted::ScriptedServer server;
	ASSERT_TRUE(server.Start()) << server.ErrorText();
	Create(&loader);
	ConnectAndSignIn(server, { sample::SampleServerInfoBody(1001, "Sample server"), sample::SampleOwnRecordBody() });
	// The later steps use both notice windows through their global pointers, so nothing is sent
	// before they exist.
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); },
	    [] { return FCtrl != nullptr && FCtrl->InGame == 1 && OrgNoticeForm != nullptr && OrgReadNoticeForm != nullptr; }));
	// Page 1: Ann's notice 42.
	server.SendBody(base::ByteWriter().U8(82).U8(11).Take() + LongText("Ann") + LongText("Raid tonight")
	    + base::ByteWriter().F64(45000.0).I32(kRowAuthor).I32(42).Take());
	// Row 1 must hold its author before it is opened, since the reply is checked against that id.
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [] { return OrgNoticeForm->Rows[1].AuthorId == kRowAuthor; }));
	OrgNoticeForm->ReadRow(1);
	// Its content names another author id.
	server.SendBody(base::ByteWriter().U8(82).U8(12).Take() + LongText("Ann") + LongText("Raid tonight")
	    + base::ByteWriter().F64(45000.0).I32(5).I32(kContentAuthor).Take() + "Bring");
	// The content sent above carries the text's length, 5, ahead of the author id and the bytes of
	// "Bring" after it, so LongText does not fit there.
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [] { return OrgReadNoticeForm->Visible; }));
	ASSERT_TRUE(OrgReadNoticeForm->ReplyButton->Visible);
	OrgReadNoticeForm->ReplyButton->OnMouseUp();
	ASSERT_TRUE(Jarvo_SendMailForm->Visible);
	EXPECT_EQ(Jarvo_SendMailForm->Mode, TJarvo_SendMailForm::kModeMember);
	// An id taken from the content would give 99 here.
	EXPECT_EQ(Jarvo_SendMailForm->TargetId, kRowAuthor);
	EXPECT_EQ(OrgReadNoticeForm->ReplyName, "Ann");
	Jarvo_SendMailForm->Memo->PasteText("Yes");
	ASSERT_EQ(Jarvo_SendMailForm->MemoText(), "Yes");
	Jarvo_SendMailForm->SendClick();
	EXPECT_FALSE(Jarvo_SendMailForm->Visible) << "the mail went";
	EXPECT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); },
	    [&] {
		    // Only the first six bytes are compared: 27 04 is 39/4 and 0C 00 00 00 is 12, low byte
		    // first. The wait is one millisecond a try, so frames keep running between tries.
		    return server
		        .WaitForBody([](std::string_view b) { return b.substr(0, 6) == test::Hex("27 04 0c 00 00 00"); },
		            scripted::Millis(1))
		        .has_value();
	    }));
}

} // namespace
} // namespace orvel
