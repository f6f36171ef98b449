// An index held by name across frames gives what the cache's look-up gives after every
// change that can move or drop a name: released, registered again, the names forgotten and
// registered in another order, a failed read aside, another cache.
#include <functional>
#include <thread>

#include "PicCacheTestKit.h"
#include "gfx/HeldPicIndex.h"

namespace orvel {
namespace {

using testkit::PatternBmp;

class HeldPicIndexTest : public testkit::PicCacheTest {
protected:
	HeldPicIndexTest() { SetPicCache(&cache); }
	~HeldPicIndexTest() override { SetPicCache(nullptr); }
	void Register(const char *name) { cache.LoadPicFile("pic\\", name, 0, true); }
};

TEST_F(HeldPicIndexTest, FollowsEveryChangeOfTheNames)
{
	dir.Write("pic/a.bmp", PatternBmp(2, 2));
	dir.Write("pic/b.bmp", PatternBmp(3, 2));
	const std::string good = PatternBmp(4, 4);
	TJarvo_CachePicDB other { &host };
	struct Step {
		const char *what;
		std::function<void()> change;
	};
	const Step steps[] = {
		{ "nothing registered", [] {} },
		{ "both registered",
		    [&] {
		        Register("a");
		        Register("b");
		    } },
		{ "b released", [&] { cache.FreePicData(cache.GetPicIndex("b")); } },
		{ "b registered again", [&] { Register("b"); } },
		{ "all forgotten, b first",
		    [&] {
		        cache.FreeAllPics();
		        Register("b");
		        Register("a");
		    } },
		{ "another cache, a first",
		    [&] {
		        other.LoadPicFile("pic\\", "a", 0, true);
		        other.LoadPicFile("pic\\", "b", 0, true);
		        SetPicCache(&other);
		    } },
		{ "the first cache again", [&] { SetPicCache(&cache); } },
		{ "b forgotten",
		    [&] {
		        cache.FreeAllPics();
		        Register("a");
		    } },
		{ "b in the skin folder", [&] { dir.Write("menu/skins/default/b.bmp", PatternBmp(2, 2)); } },
		{ "a read aside that fails",
		    [&] {
		        cache.FreeAllPics();
		        dir.Write("menu/skins/default/b.bmp", good);
		        std::int32_t index = -1;
		        auto job = cache.GetPicIndexLater("b", index);
		        ASSERT_NE(job, nullptr);
		        dir.Write("menu/skins/default/b.bmp", good.substr(0, good.size() - 3));
		        std::thread([&] { job->Read(); }).join();
		        cache.TakePendingPixels(*job);
		    } },
		{ "no cache", [] { SetPicCache(nullptr); } },
	};
	HeldPicIndex heldB { "b" }, heldA, renamed;
	for (const Step &step : steps) {
		SCOPED_TRACE(step.what);
		step.change();
		TJarvo_CachePicDB *now = GetPicCache();
		const std::int32_t b = now != nullptr ? now->GetPicIndex("b") : -1;
		const std::int32_t a = now != nullptr ? now->GetPicIndex("a") : -1;
		for (int frame = 0; frame < 2; ++frame) { // and held over to the next frame
			EXPECT_EQ(heldB.Get(), b);
			EXPECT_EQ(heldA.Get("A"), a);
			EXPECT_EQ(renamed.Get(frame == 0 ? "a" : "B"), frame == 0 ? a : b);
		}
	}
}

} // namespace
} // namespace orvel
