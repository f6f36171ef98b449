// The loader's thread: a bounded wait that gives up while the work runs and answers once
// it has ended, whether it ended well or by throwing.
#include <future>
#include <stdexcept>

#include <gtest/gtest.h>

#include "shell/Jarvo_loadingThread.h"

namespace orvel {
namespace {

TEST(LoadingThreadTest, ABoundedWaitAnswersWhetherTheWorkHasEnded)
{
	for (const bool throws : { false, true }) {
		SCOPED_TRACE(throws ? "throwing" : "returning");
		std::promise<void> release;
		std::shared_future<void> released = release.get_future().share();
		TLoadingThread thread(
		    false,
		    [released, throws] {
			    released.wait();
			    if (throws) throw std::runtime_error("unreadable");
		    },
		    0);
		EXPECT_FALSE(thread.WaitFor(std::uint32_t { 5 }));
		EXPECT_FALSE(thread.Finished());
		release.set_value();
		EXPECT_TRUE(thread.WaitFor(std::uint32_t { 10000 }));
		EXPECT_TRUE(thread.Finished());
		EXPECT_TRUE(thread.WaitFor(std::uint32_t { 0 }));
	}
}

} // namespace
} // namespace orvel
