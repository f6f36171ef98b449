// The stage module test panel against the scripted server: "Teleport" reads the map NPC's
// place and the player's own through the running client, and the return request names
// the NPC's place on the current map, or the remembered one.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "base/ByteWriter.h"
#include "features/travel/Faspo_StageForm.h"
#include "net/Kestu_Connect.h"
#include "sample_server/SampleWorld.h"
#include "scripted_server/ScriptedServer.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Edit.h"

namespace orvel {
namespace {

class StagePanelSessionTest : public test::WorldWindowTest {
protected:
	~StagePanelSessionTest() override
	{
		MapNpc.Free(3);
		MapNpc.Free(4);
		net::MaySend = 0;
	}
	void SetUp() override
	{
		Create(&loader);
		ASSERT_TRUE(server.Start()) << server.ErrorText();
		ConnectAndSignIn(server, { sample::SampleServerInfoBody(1001, "Sample server"), sample::SampleOwnRecordBody() });
		ASSERT_TRUE(test::PumpUntil([this] { headless.RunFrames(1); }, [] { return FCtrl != nullptr && FCtrl->InGame != 0; }));
		ASSERT_NE(Faspo_MenuForm, nullptr);
		ASSERT_NE(Player, nullptr);
	}
	static void PlaceNpc(std::int32_t slot, std::int32_t x, std::int32_t y)
	{
		TMapNpc &npc = MapNpc.Make(slot);
		npc.MapX = x;
		npc.MapY = y;
	}
	static std::string Back(std::int32_t map, std::int32_t x, std::int32_t y)
	{
		return base::ByteWriter()
		    .U8(88)
		    .U8(2)
		    .I32(map)
		    .U16(static_cast<std::uint16_t>(x))
		    .U16(static_cast<std::uint16_t>(y))
		    .Take();
	}
	void Teleport(const std::string &field)
	{
		Faspo_MenuForm->IndexField->SetText(field);
		Faspo_MenuForm->TeleportButton->OnMouseDown();
	}
	// The stage requests the server received until the marker "End Return" ends with 88/6.
	std::vector<std::string> StageRequests()
	{
		Faspo_MenuForm->EndReturnButton->OnMouseUp();
		std::vector<std::string> got;
		test::PumpUntil([this] { headless.RunFrames(1); },
		    [&] {
			    while (auto b = server.WaitForBody(
			               [](std::string_view b) { return b.size() >= 2 && b[0] == 88 && b[1] >= 2 && b[1] <= 6; },
			               scripted::Millis(1)))
				    got.push_back(std::string(*b));
			    return !got.empty() && got.back() == std::string("\x58\x06", 2);
		    });
		return got;
	}
	TStartupLoader loader;
	scripted::ScriptedServer server;
};

TEST_F(StagePanelSessionTest, TeleportNamesTheNpcsPlaceOnTheCurrentMap)
{
	const std::int32_t map = Player->MapNo, x = Player->MapX, y = Player->MapY;
	PlaceNpc(3, x + 70, y + 30);
	PlaceNpc(4, x, y); // where the player stands
	// Refused: the placeholder, not a whole number, out of 1..100, an empty slot, the
	// player's own place.
	MapNpc.Free(99);
	for (const char *field : { "NPCIDX", "", "3x", "0", "101", "99", "4" })
		Teleport(field);
	Faspo_MenuForm->Record2Button->OnMouseDown();
	Teleport("3");
	// The teleport's node goes off again: "Return 2" still finds the recorded place.
	Faspo_MenuForm->Return2Button->OnMouseDown();
	const std::string five("\x58\x05", 2), six("\x58\x06", 2);
	EXPECT_EQ(StageRequests(), (std::vector<std::string> { Back(map, x + 70, y + 30), Back(map, x, y), five, six }));
}

} // namespace
} // namespace orvel
