// The item services' questions as the running client asks them (every window made): a repair
// or forging confirmation, the alchemist's price and the magnet's pull question stand in the
// confirmation box, the inlaid-gem question in the notice box, and each leaves the main box's
// talk standing; a magnet result closes only its question, and one left to close unanswered
// tells the server.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/crafting/CraftingWindows.h"
#include "items/windows/ItemWindowHost.h"
#include "net/Kestu_Connect.h"
#include "net/WireFrame.h"
#include "shell/StartupLoader.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldTestSupport.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {
namespace {

class ConfirmationBoxTest : public test::WorldWindowTest {
protected:
	void SetUp() override { Create(&loader); }
	static TJarvo_TalkMsgFormPlus *Box(const char *global)
	{
		return dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find(global));
	}
	static std::string Joined(const TJarvo_TalkMsgFormPlus &box)
	{
		std::string text;
		for (const std::string &line : box.Lines)
			text += line;
		return text;
	}
	// 23/80 case 1 from the player of id 9, who is not in sight.
	static void PullAsked() { net::FConnect->ReceiveMessage(23, std::string("\x50\x01\x09\x00\x00\x00", 6)); }
	std::vector<std::string> Sent()
	{
		std::vector<std::string> sent;
		for (const std::string &frame : form->Connection().SendQueue())
			sent.push_back(frame.substr(FrameHeaderSize));
		form->Connection().SendQueue().clear();
		return sent;
	}
	TStartupLoader loader;
};

// Each item-service question in its own box, the main box's talk
// left standing, and OK answering it.
TEST_F(ConfirmationBoxTest, ItemServiceQuestionsLeaveTheTalkStanding)
{
	TJarvo_TalkMsgFormPlus *talk = TalkBoxes().MainDialogue;
	ASSERT_NE(talk, nullptr);
	ASSERT_NE(CraftWindowHost(), nullptr);
	ItemWindowHost &host = *CraftWindowHost();
	struct Case {
		const char *question;
		TJarvo_TalkMsgFormPlus *box;
		std::function<void(std::function<void()>)> ask;
	};
	const Case cases[] {
		{ "[Cart] Require to repair: 4pts", Box("Jarvo_TalkMsgFormPlus19"),
		    [&host](std::function<void()> ok) { host.Confirm("[Cart] Require to repair: 4pts", 10000, std::move(ok), [] {}); } },
		{ "Price 2 pts. Sure to check?", Box("Jarvo_TalkMsgFormPlus19"),
		    [&host](std::function<void()> ok) { host.AskInConfirmBox("Price 2 pts. Sure to check?", std::move(ok), [] {}); } },
		{ "Item has inlaid magic gem. Continue?", TalkBoxes().Notice,
		    [&host](std::function<void()> ok) { host.AskInNotice("Item has inlaid magic gem. Continue?", std::move(ok), [] {}); } },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.question);
		ASSERT_NE(c.box, nullptr);
		ASSERT_NE(c.box, talk);
		talk->ShowMessage("Welcome, traveller", false, nullptr, nullptr);
		bool answered = false;
		c.ask([&answered] { answered = true; });
		EXPECT_TRUE(c.box->Visible);
		EXPECT_EQ(Joined(*c.box), c.question);
		EXPECT_TRUE(talk->Visible);
		EXPECT_EQ(Joined(*talk), "Welcome, traveller");
		c.box->ClickOk();
		EXPECT_TRUE(answered);
		talk->Hide();
	}
}

TEST_F(ConfirmationBoxTest, TheMagnetQuestionStandsInTheConfirmationBoxAndAResultClosesOnlyIt)
{
	ASSERT_NE(net::FConnect, nullptr);
	TJarvo_TalkMsgFormPlus *talk = TalkBoxes().MainDialogue;
	TJarvo_TalkMsgFormPlus *confirm = Box("Jarvo_TalkMsgFormPlus19");
	ASSERT_NE(talk, nullptr);
	ASSERT_NE(confirm, nullptr);
	ASSERT_NE(talk, confirm);
	talk->ShowMessage("Welcome, traveller", false, nullptr, nullptr);
	PullAsked();
	EXPECT_TRUE(confirm->Visible);
	EXPECT_NE(Joined(*confirm).find("\xAC\x4F\xA7\x5F\xB1\xB5\xA8\xFC?"), std::string::npos) << Joined(*confirm);
	EXPECT_EQ(Joined(*talk), "Welcome, traveller");
	net::MaySend = 1;
	Sent();
	// 23/80 case 3, code 20: the question goes without its hide handler's refusal.
	net::FConnect->ReceiveMessage(23, std::string("\x50\x03\x14", 3));
	EXPECT_FALSE(confirm->Visible);
	EXPECT_TRUE(talk->Visible) << "the NPC's talk stays";
	EXPECT_EQ(Joined(*talk), "Welcome, traveller");
	EXPECT_EQ(Sent(), std::vector<std::string> {});
	net::MaySend = 0;
}

TEST_F(ConfirmationBoxTest, AQuestionClosedUnansweredRefusesWithNoAlly)
{
	ASSERT_NE(net::FConnect, nullptr);
	TJarvo_TalkMsgFormPlus *confirm = Box("Jarvo_TalkMsgFormPlus19");
	ASSERT_NE(confirm, nullptr);
	net::MaySend = 1;
	PullAsked();
	Sent();
	confirm->Hide();
	EXPECT_EQ(Sent(), std::vector<std::string> { std::string("\x17\x5A\x04\x12", 4) });
	net::MaySend = 0;
}

} // namespace
} // namespace orvel
