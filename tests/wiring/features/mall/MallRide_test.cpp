// The mall's dressing model on a tried-on mount, drawn through the running client's mall
// host: the mount is the model's own riding pet, so the model sits on it, lifted by the
// pet frame's height and top as the pet's record says; the model's second figure and a
// model that tried no mount stand on the ground.
#include <gtest/gtest.h>

#include <vector>

#include "actors/ActorsTestKit.h"
#include "support/FixtureBmp.h"

#include "actors/Kestu_Human.h"
#include "actors/Kestu_Player.h"
#include "features/mall/MallHost.h"
#include "features/mall/Morla_ShoppingForm.h"
#include "wiring/features/mall/MallWiring.h"

namespace orvel {
namespace {

constexpr std::uint16_t kMount = 12002;
constexpr std::int32_t kX = 668, kY = 206;

class MallRideTest : public test::NpcTableTest {
protected:
	void SetUp() override
	{
		NpcTableTest::SetUp();
		// The model's body (action 4001 of "004") and the mount's figure (1005 of "001"),
		// told apart by colour. The mount's frame stands 120 high with its picture 20 down.
		test::FixtureSpriteSet body;
		body.Actions.resize(2);
		body.Actions[1] = test::BlockColourAction(100);
		test::WriteSpriteFiles(dir, "004", body);
		test::FixtureSpriteSet mount;
		mount.Actions.resize(6);
		mount.Actions[5] = test::BlockColourAction(200);
		for (auto &strip : mount.Actions[5].Strips)
			for (auto &frame : strip) {
				frame.CanvasHeight = 120;
				frame.Top = 20;
			}
		test::WriteSpriteFiles(dir, "001", mount);
		test::MakeCatalogue();
		SetMallHost(&ShellMallHostInstance());
	}
	void TearDown() override
	{
		SetMallHost(nullptr);
		NpcTableTest::TearDown();
	}
	void UseMount(std::uint8_t riderStyle, std::uint8_t tall)
	{
		rNpcRec r;
		r.Id = kMount;
		r.Name = "Kitty";
		r.PicWord = 1005;
		r.Byte56 = riderStyle;
		r.Byte93 = tall;
		UseNpcs({ r });
	}
	static void Dress(THuman &model)
	{
		model.Kind = KindLocalPlayer;
		model.BodyType = 3;
		model.FigureNo = 1;
	}
	// The top of the body layer's blit when the figure is drawn at the model's place.
	std::int32_t BodyTop(THuman &figure)
	{
		world.blits.clear();
		Mall()->DrawFigure(figure, kX, kY);
		for (const auto &b : world.blits)
			if (b.FirstColour == test::Rgb565(100, 100, 40)) return b.Dest.Top;
		return -1;
	}
};

TEST_F(MallRideTest, TheModelSitsOnTheTriedMountByThePetsRecord)
{
	struct Case {
		const char *what;
		std::uint8_t riderStyle, tall;
		std::int32_t lift; // how far the model is drawn above its standing place
	};
	for (const Case &c : {
	         Case { "style 0, not tall: up by H - T - 62", 0, 0, 120 - 20 - 62 },
	         Case { "style 0, tall: up by H - T - 130", 0, 1, 120 - 20 - 130 },
	         Case { "style 1, not tall: up by 2 (H - T - 32) - 30", 1, 0, 2 * (120 - 20 - 32) - 30 },
	     }) {
		SCOPED_TRACE(c.what);
		UseMount(c.riderStyle, c.tall);
		TMorla_ShoppingForm mall;
		Dress(*mall.Model);
		const std::int32_t standing = BodyTop(*mall.Model);
		ASSERT_NE(standing, -1);
		mall.TryOnPet(kMount);
		ASSERT_TRUE(mall.Model->RidePet);
		world.blits.clear();
		Mall()->DrawFigure(*mall.Model->RidePet, kX, kY);
		EXPECT_FALSE(world.blits.empty()); // the mount is drawn first
		EXPECT_EQ(standing - BodyTop(*mall.Model), c.lift);
		// The second figure, a plain copy, stands on the ground.
		mall.ModelCopy->CopyFrom(*mall.Model);
		EXPECT_EQ(BodyTop(*mall.ModelCopy), standing);
	}
}

// Another figure with the model's id but without its preview mark rides nobody's pet.
TEST_F(MallRideTest, OnlyTheMarkedModelRidesItsOwnPet)
{
	UseMount(0, 0);
	TMorla_ShoppingForm mall;
	Dress(*mall.Model);
	const std::int32_t standing = BodyTop(*mall.Model);
	mall.TryOnPet(kMount);
	mall.Model->PreviewFigure = 0;
	EXPECT_EQ(BodyTop(*mall.Model), standing);
}

} // namespace
} // namespace orvel
