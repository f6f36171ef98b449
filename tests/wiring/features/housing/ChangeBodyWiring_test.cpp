// The transformation's questions in the running client: the remaining time the server
// sends (23/107 code 2) is asked in the item model's question box, which folds by itself
// after five seconds unanswered; OK asks the switch.
#include <string>

#include "actors/Kestu_Player.h"
#include "net/Kestu_Connect.h"
#include "shell/CharacterStart.h"
#include "shell/StartupLoader.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldTestSupport.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {
namespace {

class ChangeBodyWiringTest : public test::WorldWindowTest {
protected:
	void SetUp() override { Create(&loader); }
	TStartupLoader loader;
};

TEST_F(ChangeBodyWiringTest, TheRemainingTimeIsAskedForFiveSeconds)
{
	ASSERT_NE(net::FConnect, nullptr);
	auto *box = dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find("Jarvo_TalkMsgFormPlus18"));
	ASSERT_NE(box, nullptr);
	LocalPlayer().TransformState = 0;
	net::FConnect->ReceiveMessage(23, std::string { 107, 2, 125, 0 });
	EXPECT_TRUE(box->Visible);
	std::string text;
	for (const std::string &line : box->Lines)
		text += line;
	EXPECT_EQ(text, "Transform Time: 2hr5min, use it?");
	EXPECT_EQ(box->DurationMs, 5000);
}

} // namespace
} // namespace orvel
