// The inn's offer as the running client asks it (every window made): the question, and the
// refusal of a rest nobody needs, come in the inn's own dialogue box, so the talk of the
// inn's NPC stays in the main box; the answers reach the inn windows.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/Kestu_Player.h"
#include "features/trade/InnForms.h"
#include "net/Kestu_Connect.h"
#include "shell/CharacterStart.h"
#include "shell/StartupLoader.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldTestSupport.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {
namespace {

class InnQuestionTest : public test::WorldWindowTest {
protected:
	void SetUp() override { Create(&loader); }
	static TJarvo_TalkMsgFormPlus *Box(const char *global)
	{
		return dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find(global));
	}
	static void Offer(std::int32_t price)
	{
		std::string rest { 2 };
		for (int b = 0; b < 4; ++b)
			rest.push_back(static_cast<char>((static_cast<std::uint32_t>(price) >> (8 * b)) & 0xFF));
		net::FConnect->ReceiveMessage(31, rest);
	}
	static std::string Joined(const TJarvo_TalkMsgFormPlus &box)
	{
		std::string text;
		for (const std::string &line : box.Lines)
			text += line;
		return text;
	}
	TStartupLoader loader;
};

TEST_F(InnQuestionTest, TheOfferAndTheRefusalComeInTheInnsOwnBox)
{
	struct Case {
		std::int32_t price;
		const char *text;
	};
	const Case cases[] {
		{ 0, "Free accommodati, Stay?" },
		{ 120, "Rest first   120Gold, Stay?" },
		{ -1, "Not need to rest" },
	};
	ASSERT_NE(net::FConnect, nullptr);
	TJarvo_TalkMsgFormPlus *talk = TalkBoxes().MainDialogue;
	TJarvo_TalkMsgFormPlus *inn = Box("Jarvo_TalkMsgFormPlus18");
	ASSERT_NE(talk, nullptr);
	ASSERT_NE(inn, nullptr);
	ASSERT_NE(talk, inn);
	for (const Case &c : cases) {
		SCOPED_TRACE(c.price);
		talk->ShowMessage("Welcome, traveller", false, nullptr, nullptr);
		Offer(c.price);
		EXPECT_TRUE(inn->Visible);
		EXPECT_EQ(Joined(*inn), c.text);
		EXPECT_TRUE(talk->Visible) << "the NPC's talk stays";
		EXPECT_EQ(Joined(*talk), "Welcome, traveller");
		inn->Hide();
	}
}

} // namespace
} // namespace orvel
