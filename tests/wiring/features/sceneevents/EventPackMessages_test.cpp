// The event pack's messages as the running client shows them: an empty pack says so when
// the manager opens it, and a scene with neither its own entry nor the stand-in 12003
// names its missing file and the loading routine in a message box.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/ByteWriter.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "shell/ShellTestSupport.h"
#include "shell/WorldTestSupport.h"
#include "support/FixtureEveFile.h"

namespace orvel {
namespace {

// A pack of the given entries, each an empty scene event file, then an empty text table.
std::string PackOf(const std::vector<std::uint16_t> &numbers)
{
	const std::string file = test::EveFileWriter().Build();
	base::ByteWriter out;
	out.U32(0).U32(0).U32(static_cast<std::uint32_t>(numbers.size()));
	std::int32_t at = 12 + 12 * static_cast<std::int32_t>(numbers.size());
	for (const std::uint16_t number : numbers) {
		out.U16(number).U16(0).I32(at).I32(static_cast<std::int32_t>(file.size()));
		at += static_cast<std::int32_t>(file.size());
	}
	for (std::size_t i = 0; i < numbers.size(); ++i)
		out.Bytes(file);
	out.U16(0);
	return out.Take();
}

class EventPackMessagesTest : public test::WorldWindowTest {
protected:
	void SetUp() override { CreateBare(); }
	std::vector<std::string> Shown()
	{
		headless.GetLoop().RunPending();
		return std::exchange(boxes.shown, {});
	}
	test::RecordingMessageBox boxes;
};

TEST_F(EventPackMessagesTest, AnEmptyPackAndAMissingSceneAreTold)
{
	Shown();
	dir.Write("Data/Eve.Emg", std::string(12, '\0'));
	{
		TEventManage empty(true);
		EXPECT_EQ(Shown(), std::vector<std::string> { "Eve.EmgNo info... Download update" });
	}

	dir.Write("Data/Eve.Emg", PackOf({ 10500, 0 }));
	TEventManage manager(true);
	EXPECT_TRUE(Shown().empty());
	manager.LoadEventFile("10500");
	EXPECT_EQ(manager.EventFileNo, 10500);
	manager.LoadEventFile("0"); // entry number 0 is named "0"
	EXPECT_EQ(manager.EventFileNo, 0);
	EXPECT_TRUE(Shown().empty());
	// No entry and no 12003: the scene's own name in the message; "00" is not "0".
	manager.LoadEventFile("10001");
	manager.LoadEventFile("00");
	EXPECT_EQ(manager.EventFileNo, 12003);
	EXPECT_EQ(Shown(), (std::vector<std::string> { "erg missing10001.eveIn <procedure TEventManage.LoadEventFile>",
	                       "erg missing00.eveIn <procedure TEventManage.LoadEventFile>" }));
}

} // namespace
} // namespace orvel
