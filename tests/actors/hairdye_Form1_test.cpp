// The hair and skin colour window: the values taken from the look digits by mode, the
// buttons' bounds, the copy wearing the values, the turn timing, and the 23/38 request.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ActorsTestSupport.h"
#include "actors/hairdye_Form1.h"
#include "net/Kestu_Connect_Send_Services.h"
#include "platform/Clock.h"

namespace orvel::test {
namespace {

// The item-service family as the shell answers it: the colour window's dye request.
class DyeState final : public net::ItemServiceSendState {
public:
	std::string CompoundBody() override { return {}; }
	net::MakeRequest MakeFields() override { return {}; }
	net::DyeFields DyeWindowFields() override
	{
		net::DyeFields f;
		f.bodyless = HairDyeSending();
		return f;
	}
	net::ItemToolFields TakeRepairFields() override { return {}; }
	net::PlierFields TakePlierWindowFields() override { return {}; }
	std::string EnhanceRequest() override { return {}; }
	net::ItemToolFields TakeEnhanceRecoverFields() override { return {}; }
	net::PotentialFields PotentialWindowFields() override { return {}; }
	net::PotentialRestoreFields PotentialRestoreWindowFields() override { return {}; }
	net::SewingFields SewingKitFields() override { return {}; }
	std::string PackingRequest() override { return {}; }
	std::string OvenRequest() override { return {}; }
	std::string WasherRequest() override { return {}; }
	std::string BalanceRequest() override { return {}; }
	std::string CopyRequest() override { return {}; }
	std::string RestoreRequest() override { return {}; }
	std::string BodyOffRequest() override { return {}; }
	net::ForageFields ForageWindowFields() override { return {}; }
	net::ItemToolFields ReferMaterialFields() override { return {}; }
};

class HairDyeTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		platform::SetClock(&clock);
		scene.connect.Sources().itemService = &dye;
		for (std::size_t i = 0; i < 9; ++i)
			scene.player->PartColour2[i] = static_cast<std::uint8_t>(i);
		scene.player->PartColour2[5] = 12; // a digit past 9
	}
	void TearDown() override { platform::SetClock(nullptr); }
	platform::FakeClock clock { 5000 };
	ActorsScene scene;
	DyeState dye;
	Thairdye_Form1 window;
};

TEST_F(HairDyeTest, ValuesByModeAndTheirBounds)
{
	window.DyeMode = DyeModeHair;
	window.Show();
	EXPECT_EQ(window.ColourValue, (std::array<std::int32_t, 4> { 0, 3, 4, 12 }));
	window.ValueUpClick(3); // 13 -> 9
	EXPECT_EQ(window.ColourValue[3], 9);
	window.ValueDownClick(1);
	window.ValueDownClick(1);
	window.ValueDownClick(1);
	window.ValueDownClick(1); // 3 -> 2 -> 1 -> 0 -> 0
	EXPECT_EQ(window.ColourValue[1], 0);
	// The copy wears them; the player keeps its own look.
	EXPECT_EQ(window.SmallFigure->PartColour2[3], 0);
	EXPECT_EQ(window.SmallFigure->PartColour2[5], 9);
	EXPECT_EQ(scene.player->PartColour2[3], 3);
	// Skin takes digits 6 to 8; another mode moves the bars only.
	window.DyeMode = DyeModeSkin;
	window.Show();
	EXPECT_EQ(window.ColourValue, (std::array<std::int32_t, 4> { 0, 6, 7, 8 }));
	window.DyeMode = 0;
	window.Show();
	window.ValueUpClick(2);
	EXPECT_EQ(window.ColourValue[2], 8);
	EXPECT_EQ(window.SmallFigure->PartColour2[7], 7);
	EXPECT_EQ(window.TitleIcon, -1);
	// The bars: 1 pixel for 0, 109 for 9.
	EXPECT_EQ(Thairdye_Form1::BarWidth(0), 1);
	EXPECT_EQ(Thairdye_Form1::BarWidth(9), 109);
	EXPECT_EQ(Thairdye_Form1::BarWidth(4), 49);
}

// The window's figure is the player's preview copy: its place and worn items, without the
// forge levels that would light a grade glow, and without the player's attributes.
TEST_F(HairDyeTest, TheFigureIsThePlayersPreviewCopy)
{
	scene.player->MapX = 120;
	scene.player->MapY = 340;
	scene.player->MaxHp = 900;
	TEquip &worn = scene.player->EquipSlotAt(4);
	worn.ItemId = 812;
	worn.ForgeLevel = 9;
	window.DyeMode = DyeModeHair;
	window.Show();
	const THuman &figure = *window.SmallFigure;
	EXPECT_EQ((std::array<std::int32_t, 2> { figure.MapX, figure.MapY }), (std::array<std::int32_t, 2> { 120, 340 }));
	EXPECT_EQ(figure.EquipSlotAt(4).ItemId, 812);
	EXPECT_EQ(figure.EquipSlotAt(4).ForgeLevel, 0);
	EXPECT_EQ(figure.MaxHp, 0);
}

TEST_F(HairDyeTest, TheFigureTurnsAtMostEvery200Ms)
{
	EXPECT_TRUE(window.TurnDue(200)); // the first check after creation
	clock.Advance(200);
	EXPECT_FALSE(window.TurnDue(200));
	clock.Advance(1);
	EXPECT_TRUE(window.TurnDue(200));
	EXPECT_FALSE(window.TurnDue(200));
}

TEST_F(HairDyeTest, OkSendsAnEmptyConfirmation)
{
	window.DyeMode = DyeModeSkin;
	window.Show();
	window.ValueUpClick(1);
	window.OkClick();
	EXPECT_FALSE(window.Visible);
	EXPECT_EQ(scene.SentHex(), std::vector<std::string> { "17 26" }) << "the values tried are not sent";
	// Nothing changed still sends; outside the window's send it says it sends nothing.
	window.Show();
	window.OkClick();
	EXPECT_EQ(scene.SentHex(), (std::vector<std::string> { "17 26", "17 26" }));
	EXPECT_FALSE(HairDyeSending());
	// Cancel sends nothing.
	window.Show();
	window.CloseClick();
	EXPECT_EQ(scene.SentHex().size(), 2u);
}

TEST_F(HairDyeTest, ZoomSwapsItsButton)
{
	EXPECT_EQ(window.Zoomed, 1);
	window.ZoomClick();
	EXPECT_EQ(window.Zoomed, 0);
	EXPECT_EQ(window.ZoomButton->PicName, "btn_ZoomIn");
	window.ZoomClick();
	EXPECT_EQ(window.ZoomButton->PicName, "btn_ZoomOut");
}

} // namespace
} // namespace orvel::test
