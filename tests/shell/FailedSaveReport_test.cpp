// The frame and the saves handed to the writer's thread: a save that failed there is told
// by the next frame, once, on the frame's thread; the frame itself makes no blocking save
// call.
#include <thread>

#include "WorldTestSupport.h"
#include "platform/Files.h"
#include "support/FaultySaveCalls.h"

namespace orvel {
namespace {

class FailedSaveReportTest : public test::WorldWindowTest {
protected:
	void SetUp() override { CreateBare(); }
	void Frame()
	{
		headless.AdvanceTime(30);
		form->DXTimer1Timer();
	}
};

TEST_F(FailedSaveReportTest, TheNextFrameTellsASaveTheWriterCouldNotMake)
{
	platform::SaveWriter writer;
	const std::uint64_t calls = platform::FrameThreadSaveCalls();
	int told = 0;
	const std::thread::id frame = std::this_thread::get_id();
	{
		test::FaultySaveCalls fullDisk(test::SaveFault::DiskFull);
		ASSERT_TRUE(platform::SaveGameFileLater("user\\save.dat", "TopLine=3\r\n", [&] {
			EXPECT_EQ(std::this_thread::get_id(), frame);
			++told;
		}));
		platform::FlushGameFileSaves();
	}
	EXPECT_EQ(told, 0);
	Frame();
	EXPECT_EQ(told, 1);
	Frame();
	EXPECT_EQ(told, 1);
	EXPECT_FALSE(platform::GameFileExists("user\\save.dat"));
	EXPECT_EQ(platform::FrameThreadSaveCalls(), calls);
}

} // namespace
} // namespace orvel
