// The travel host's "user\Map\" folder: cache files written and read back under it, and
// names that would leave it refused; the share question it shows.
#include "wiring/features/travel/TravelHost.h"

#include <gtest/gtest.h>

#include <string>

#include "features/travel/Jarvo_MapFrame.h"
#include "hud/IngameWindows.h"
#include "hud/ToolWindows.h"
#include "platform/Files.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"
#include "support/TempDir.h"

namespace orvel {
namespace {

TEST(TravelHostFiles, CacheFilesStayInTheMapFolder)
{
	test::TempDir dir;
	test::ScopedGameFolder folder(dir.Path());
	TravelHost &host = TravelWiringHost();
	ASSERT_TRUE(host.WriteUserMapFile("32047.MapData", "abc"));
	std::string bytes;
	ASSERT_TRUE(host.ReadUserMapFile("32047.MapData", bytes));
	EXPECT_EQ(bytes, "abc");
	EXPECT_EQ(platform::TryReadGameFile("user\\Map\\32047.MapData").value_or(""), "abc");
	for (const char *name : { "..\\x.MapData", "../x.MapData", "a\\b.MapData", "", "x y.MapData", "..MapData" }) {
		EXPECT_FALSE(host.WriteUserMapFile(name, "abc")) << name;
		EXPECT_FALSE(host.ReadUserMapFile(name, bytes)) << name;
	}
	EXPECT_FALSE(platform::TryReadGameFile("user\\x.MapData").has_value());
}

// The map frame's share question in the running client: its Close button stays the help
// button after the box's show, opens the help window beside the question, and the answers
// still close the help window.
class ShareQuestionTest : public test::WorldWindowTest {
protected:
	void SetUp() override { Create(&loader); }
	TStartupLoader loader;
};

TEST_F(ShareQuestionTest, TheHelpButtonShowsTheHelpAndTheAnswersStillWork)
{
	TShareWinMsgForm *box = IngameWindows().ShareWinMsgForm;
	THelpForm *help = IngameWindows().HelpForm;
	ASSERT_NE(box, nullptr);
	ASSERT_NE(help, nullptr);
	ASSERT_NE(MainMapFrame, nullptr);
	for (const bool ok : { true, false }) {
		SCOPED_TRACE(ok ? "OK" : "Cancel");
		MainMapFrame->ShareWinClick();
		ASSERT_TRUE(box->Visible);
		EXPECT_EQ(box->CloseButton->PicName, "Btn_Help_1");
		box->CloseButton->OnMouseUp();
		EXPECT_TRUE(help->Visible);
		EXPECT_TRUE(box->Visible);
		if (ok)
			box->ClickOk();
		else
			box->ClickCancel();
		EXPECT_FALSE(help->Visible);
	}
	// A question without a close handler ignores the help button.
	box->ShowMessage3("Share?", false, [] {}, [] {}, nullptr);
	box->CloseButton->OnMouseUp();
	EXPECT_FALSE(help->Visible);
	EXPECT_TRUE(box->Visible);
}

} // namespace
} // namespace orvel
