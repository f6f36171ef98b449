// The mall's two-for-one badge follows the announced bag and practice-item offers of the
// running client, not the mini-game discounts that share the flag set.
#include <string>

#include "actors/ActionEventFlags.h"
#include "features/mall/MallHost.h"
#include "net/Kestu_Connect.h"
#include "shell/WorldTestSupport.h"

namespace orvel {
namespace {

// Feeds announcements one after another through the connection's receive path into one bare
// client, and after each asks the mall host for the badge, so every step starts from the flags the
// earlier ones left.
class MallTwoForOneTest : public test::WorldWindowTest {
protected:
	void SetUp() override { CreateBare(); }
	// The leading byte 0x39 is 57, the second half of 23/57.
	void Announce(std::string body) { net::FConnect->ReceiveMessage(23, std::string(1, '\x39') + body); }
};

TEST_F(MallTwoForOneTest, TheBadgeFollowsTheBagAndPracticeOffersOnly)
{
	ASSERT_NE(net::FConnect, nullptr);
	ASSERT_NE(SpecActionSet, nullptr);
	struct Step {
		const char *name;
		std::string body; // after 23/57
		bool badge;
	};
	// Order matters: both badge offers are off again before the discounts come, so a true there
	// could only come from a discount. The longer bodies are built from character lists because
	// they hold zero bytes.
	const Step steps[] = {
		{ "bags on", std::string(1, '\x2D'), true },
		{ "bags off", std::string(1, '\x2E'), false },
		{ "practice on", std::string(1, '\x47'), true },
		{ "practice off", std::string(1, '\x48'), false },
		{ "wheel half price on", std::string(1, '\xCF'), false },
		{ "egg machine half price on", std::string(1, '\xCB'), false },
		{ "mini-games half price on", std::string(1, '\x31'), false },
		{ "general bags on", std::string { '\x64', '\x01', '\x0A', '\x00', '\x00', '\x00' }, true },
		{ "general bags off", std::string { '\x64', '\x02', '\x0A', '\x00', '\x00', '\x00' }, false },
		{ "general wheel on", std::string { '\x64', '\x01', '\x07', '\x00', '\x00', '\x1E' }, false },
	};
	for (const Step &s : steps) {
		Announce(s.body);
		EXPECT_EQ(MallTwoForOne(*Mall()), s.badge) << s.name;
	}
	// The discounts are announced on but not off again, so the flags are cleared by hand.
	SpecActionSet->Flags.fill(0);
}

} // namespace
} // namespace orvel
