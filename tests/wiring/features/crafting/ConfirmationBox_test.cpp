// The item services' confirmation box as the running client uses it (every window made): a
// repair or forging confirmation and the magnet's pull question stand in it and leave the
// main box's talk standing; a magnet result closes only it, and a pull question left to
// close unanswered tells the server so.
#include <cstdint>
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

TEST_F(ConfirmationBoxTest, AnItemServiceConfirmationLeavesTheTalkStanding)
{
	TJarvo_TalkMsgFormPlus *talk = TalkBoxes().MainDialogue;
	TJarvo_TalkMsgFormPlus *confirm = Box("Jarvo_TalkMsgFormPlus19");
	ASSERT_NE(talk, nullptr);
	ASSERT_NE(confirm, nullptr);
	ASSERT_NE(CraftWindowHost(), nullptr);
	talk->ShowMessage("Welcome, traveller", false, nullptr, nullptr);
	bool confirmed = false;
	CraftWindowHost()->Confirm("[Cart] Require to repair: 4pts", 10000, [&confirmed] { confirmed = true; }, [] {});
	EXPECT_TRUE(confirm->Visible);
	EXPECT_EQ(Joined(*confirm), "[Cart] Require to repair: 4pts");
	EXPECT_TRUE(talk->Visible);
	EXPECT_EQ(Joined(*talk), "Welcome, traveller");
	confirm->ClickOk();
	EXPECT_TRUE(confirmed);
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
