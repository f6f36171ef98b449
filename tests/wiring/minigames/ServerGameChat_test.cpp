// The server games' chat seam as the running client wires it (every window made): a seat
// pressed in the five-in-a-row hall names the whisper target of both chat input bars, a
// seat of the cat-and-dog lobby only that of the bar in use.
#include <cstdint>

#include <gtest/gtest.h>

#include "actors/Kestu_Player.h"
#include "hud/Jarvo_InputBar.h"
#include "hud/Wenki_InputBar.h"
#include "minigames/ServerGameHost.h"
#include "shell/CharacterStart.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"

namespace orvel {
namespace {

class ServerGameChatTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		Create(&loader);
		LocalPlayer().Id = 1;
	}
	TStartupLoader loader;
};

TEST_F(ServerGameChatTest, TheHallNamesBothBarsTheLobbyOnlyTheBarInUse)
{
	TJarvo_InputBar *main = MainInputBar();
	TWenki_InputBar *second = SecondInputBar();
	ASSERT_NE(main, nullptr);
	ASSERT_NE(second, nullptr);
	struct Case {
		const char *what;
		bool bothBars;
		std::int32_t main, second;
	} const cases[] = {
		{ "hall seat", true, 602, 602 },
		{ "lobby seat, separate window closed", false, 602, 0 },
	};
	for (const Case &c : cases) {
		main->WhisperTarget = second->WhisperTarget = 0;
		if (c.bothBars)
			ServerGameHostOf()->SetWhisperTarget(602);
		else
			ServerGameHostOf()->SetWhisperTargetInUse(602);
		EXPECT_EQ(main->WhisperTarget, c.main) << c.what;
		EXPECT_EQ(second->WhisperTarget, c.second) << c.what;
	}
}

} // namespace
} // namespace orvel
