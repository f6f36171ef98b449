// Figures in the running client, through the scripted server: after the world entry the
// server's kind-8 records set the player's level and HP and 23/239 its robot form; the
// hair and skin colour window's OK sends 23/38 with the window's own values and slot
// through the item-service send family.
#include <algorithm>

#include "WorldTestSupport.h"
#include "actors/Kestu_Player.h"
#include "actors/hairdye_Form1.h"
#include "net/Kestu_Connect.h"
#include "sample_server/SampleLogin.h"
#include "sample_server/SampleWorld.h"
#include "scripted_server/ScriptedServer.h"
#include "shell/GameConnection.h"
#include "shell/StartupLoader.h"
#include "ui/WindowRegistry.h"

namespace orvel {
namespace {

// Kind 8: sub-code, attribute code, sign byte 1, the value and no extra value.
std::string FiguresAttrBody(std::uint8_t sub, std::uint8_t code, std::int32_t value)
{
	std::string b { 8, static_cast<char>(sub), static_cast<char>(code), 1 };
	sample::detail::PutU32(b, static_cast<std::uint32_t>(value));
	sample::detail::PutU32(b, 0);
	return b;
}

class FiguresSessionTest : public test::WorldWindowTest {
protected:
	~FiguresSessionTest() override { net::MaySend = 0; }
	TStartupLoader loader;
	test::WorldRecorder world;
};

TEST_F(FiguresSessionTest, AttributesRobotFormAndTheDyeWindowsRequest)
{
	Create(&loader);
	scripted::ScriptedServer server;
	ASSERT_TRUE(server.Start()) << server.ErrorText();
	std::string robotForm { 23, static_cast<char>(239) };
	sample::detail::PutU32(robotForm, 1); // the own character's id
	robotForm.push_back(1);
	server.Answer(scripted::Kind(0), { sample::SampleServerInfoBody(1001, "Sample server") });
	server.Answer(scripted::Prefix(std::string { static_cast<char>(sample::SampleLoginKind), 2, 1 }),
	    { sample::SampleOwnRecordBody(), FiguresAttrBody(1, 35, 25), FiguresAttrBody(1, 205, 400),
	        FiguresAttrBody(4, 25, 321), robotForm });
	server.Answer(scripted::Kind(201), { "\xC9" });
	form->Connection().Socket().Open("127.0.0.1", server.Port());
	ASSERT_TRUE(test::PumpUntil([this] { headless.GetLoop().RunPending(); },
	    [this] { return form->Connection().Socket().Connected(); }));
	net::MaySend = 1;
	form->Hobra_AddSedQueue(std::string(1, '\0'));
	form->Hobra_AddSedQueue(std::string("\x3F\x02\x01", 3));
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); },
	    [] { return Player != nullptr && Player->RobotForm == 1 && Player->Hp == 321; }));
	EXPECT_EQ(Player->Level, 25);
	EXPECT_EQ(Player->MaxHp, 400);

	auto *dye = dynamic_cast<Thairdye_Form1 *>(Windows().Find("Thairdye_Form1"));
	ASSERT_NE(dye, nullptr);
	dye->DyeMode = DyeModeHair;
	dye->Show();
	dye->ValueUpClick(3);
	dye->OkClick();
	const auto sent = [&] {
		const std::vector<std::string> bodies = server.Bodies();
		return std::find_if(bodies.begin(), bodies.end(), [](const std::string &b) {
			return b.size() >= 2 && static_cast<std::uint8_t>(b[0]) == 23 && static_cast<std::uint8_t>(b[1]) == 38;
		}) != bodies.end();
	};
	ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, sent));
	for (const std::string &b : server.Bodies()) {
		if (b.size() < 2 || static_cast<std::uint8_t>(b[0]) != 23 || static_cast<std::uint8_t>(b[1]) != 38) continue;
		// The confirmation alone: the values tried stay in the window.
		EXPECT_EQ(b, std::string("\x17\x26", 2));
	}
}

} // namespace
} // namespace orvel
