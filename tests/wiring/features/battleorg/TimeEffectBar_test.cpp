// The timed-effect bar of the running client told of an EXP potion by the server (5/17): a
// potion renewed as another while its icon shows gives that icon the new potion's picture,
// and the icon goes when the potion expires.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/battleorg/TTimeEffectStatusForm.h"
#include "gfx/Kilpa_texmgr.h"
#include "net/Kestu_Connect.h"
#include "rules/TimedEffects.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"
#include "support/FixtureBmp.h"
#include "support/FixtureTables.h"

namespace orvel {
namespace {

// The 10% and 20% potions (values 11 and 12) with icons of their own.
constexpr std::uint16_t kTenPercent = 34107, kTwentyPercent = 34108;

class TimeEffectBarTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		std::vector<rItemRec> items;
		for (const auto &[id, icon] : { std::pair { kTenPercent, 2001 }, std::pair { kTwentyPercent, 2002 } }) {
			rItemRec r;
			r.Id = id;
			r.Name = "Potion" + std::to_string(icon);
			r.BodyPic = { static_cast<std::uint16_t>(icon), static_cast<std::uint16_t>(icon),
				static_cast<std::uint16_t>(icon), static_cast<std::uint16_t>(icon) };
			items.push_back(r);
		}
		test::WriteTable<rItemRec>(dir, TFItem::Spec, items);
		for (const char *name : { "2001", "2002", "1000" })
			dir.Write(std::string("menu/skins/default/") + name + ".bmp",
			    test::BmpFile24(4, 4, test::SolidPixels(4, 4, { 200, 40, 40 })));
		Create(&loader);
		ASSERT_NE(TimeEffectStatusForm, nullptr);
		ASSERT_NE(net::FConnect, nullptr);
	}
	// A 5/17 body after the kind, and the bar's pass of the next frame.
	void Receive(std::string body)
	{
		net::FConnect->ReceiveMessage(5, std::string { 17 } + body);
		TimeEffectStatusForm->UpdateEffects();
	}
	std::string PotionIconPicture() const
	{
		const TEffectIcon *icon = TimeEffectStatusForm->IconOf(2);
		if (icon == nullptr) return "none";
		return icon->PicIndex < 0 ? "no picture" : GetPicCache()->GetPicName(icon->PicIndex);
	}
	TStartupLoader loader;
};

TEST_F(TimeEffectBarTest, ARenewedPotionGivesItsShownIconTheNewPicture)
{
	EXPECT_EQ(PotionIconPicture(), "none");
	// Renewed before its icon shows: the icon comes with the next pass, with its picture.
	Receive({ 3, 1, 30, 0, 0, 0, 11 });
	EXPECT_EQ(PotionIconPicture(), "2001");
	Receive({ 3, 1, 90, 0, 0, 0, 12 });
	EXPECT_EQ(PotionIconPicture(), "2002");
	EXPECT_EQ(PlayerEffects().ExpPotionValue, 12);
	// Expired, the icon goes.
	Receive({ 4, 0 });
	EXPECT_EQ(PotionIconPicture(), "none");
}

} // namespace
} // namespace orvel
