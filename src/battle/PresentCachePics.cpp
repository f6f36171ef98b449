// The presentation's pictures on a picture cache.
#include "battle/PresentCachePics.h"

#include <memory>
#include <utility>

#include "gfx/Kilpa_texmgr.h"

namespace orvel {

namespace {

// A bitmap of the cache being read: the job reads nothing of the cache, and its pixels go
// to whichever cache the program has when they are taken.
class CachePendingPic final : public PresentPendingPic {
public:
	// The caller's cache function is kept, not a cache pointer, so nothing here dangles if the
	// cache is replaced between the look-up and Take.
	CachePendingPic(std::function<TJarvo_CachePicDB *()> cache, std::unique_ptr<PendingBitmap> job)
	    : cache_(std::move(cache))
	    , job_(std::move(job))
	{
	}
	void Read() override { job_->Read(); }
	bool Take() override
	{
		TJarvo_CachePicDB *c = cache_();
		// Without a cache the answer is true: false is kept for a picture that could not be read,
		// and here no hand-over was tried. The null test must stay first, as it guards the call
		// after it.
		return c == nullptr || c->TakePendingPixels(*job_);
	}

private:
	std::function<TJarvo_CachePicDB *()> cache_;
	// Owned here alone, so dropping the pending picture before Take also drops its job.
	std::unique_ptr<PendingBitmap> job_;
};

} // namespace

CachePresentPics::CachePresentPics(std::function<TJarvo_CachePicDB *()> cache)
    : cache_(std::move(cache))
{
}

std::int32_t CachePresentPics::Find(std::string_view name, Kind kind)
{
	TJarvo_CachePicDB *c = cache_();
	if (c == nullptr) return -1;
	// Each kind has its own look-up, so an index means something only together with its kind:
	// index 3 as a Jpeg and index 3 as a Tga are asked of different functions.
	if (kind == Kind::Jpeg) return c->FindJpgPic(name);
	if (kind == Kind::Tga) return c->FindTgaPic(name);
	return c->GetPicIndex(name);
}

std::int32_t CachePresentPics::FindLater(
    std::string_view name, std::uint32_t key, std::unique_ptr<PresentPendingPic> &pending)
{
	// Cleared before the cache is tested, so a job left from an earlier call cannot survive a -1
	// return. A set pending afterwards always belongs to this name.
	pending.reset();
	TJarvo_CachePicDB *c = cache_();
	if (c == nullptr) return -1;
	std::int32_t index = -1;
	if (auto job = c->GetPicIndexLater(name, index, key))
		pending = std::make_unique<CachePendingPic>(cache_, std::move(job));
	// The index is returned even while a job is pending.
	return index;
}

std::int32_t CachePresentPics::Load(std::string_view name, Kind kind, std::uint32_t key)
{
	TJarvo_CachePicDB *c = cache_();
	if (c == nullptr) return -1;
	c->LoadPicFromArchives(name, static_cast<std::uint8_t>(kind), key, true);
	// The load's own result is not looked at; a second look-up by name gives the index, so a
	// picture that did not arrive comes back as not found.
	return Find(name, kind);
}

void CachePresentPics::Release(std::int32_t index, Kind kind)
{
	TJarvo_CachePicDB *c = cache_();
	// The -1 of a failed look-up may be passed in and is ignored.
	if (c == nullptr || index < 0) return;
	// Bitmaps and JPEGs are given back, each through its own call; for a Tga nothing happens.
	if (kind == Kind::Bitmap) c->UnloadPic(index);
	if (kind == Kind::Jpeg) c->RemoveJpgPic(index);
}

std::int32_t CachePresentPics::Width(std::int32_t index, Kind kind)
{
	TJarvo_CachePicDB *c = cache_();
	if (c == nullptr) return 0;
	if (kind == Kind::Jpeg) return c->GetJpgPicWidth(index);
	if (kind == Kind::Tga) return c->GetTgaWidth(index);
	return c->GetPicWidth(index);
}

std::int32_t CachePresentPics::Height(std::int32_t index, Kind kind)
{
	TJarvo_CachePicDB *c = cache_();
	if (c == nullptr) return 0;
	if (kind == Kind::Jpeg) return c->GetJpgPicHeight(index);
	if (kind == Kind::Tga) return c->GetTgaHeight(index);
	return c->GetPicHeight(index);
}

std::uint16_t CachePresentPics::TopLeftPixel(std::int32_t index)
{
	TJarvo_CachePicDB *c = cache_();
	// 0 is also the value of black, so a caller cannot tell a missing cache from a black corner.
	return c != nullptr ? c->GetPixel(index, 0, 0) : 0;
}

void CachePresentPics::DrawKeyed(std::int32_t index, std::int32_t x, std::int32_t y)
{
	if (TJarvo_CachePicDB *c = cache_()) c->DrawPic(index, x, y, true, 0);
}

void CachePresentPics::DrawJpeg(std::int32_t index, std::int32_t x, std::int32_t y, std::uint32_t key)
{
	if (TJarvo_CachePicDB *c = cache_()) c->DrawJpgPic(index, x, y, key);
}

void CachePresentPics::DrawAdditiveScaled(
    std::int32_t index, std::int32_t x, std::int32_t y, const TRect &src, std::uint16_t percent, std::uint8_t level)
{
	// The cache takes level before percent, the reverse of this method's order. Both are integers,
	// so swapping them would still compile.
	if (TJarvo_CachePicDB *c = cache_()) c->DrawPicScaledAdd(index, x, y, src, level, percent);
}

void CachePresentPics::DrawKeyedScaled(
    std::int32_t index, std::int32_t x, std::int32_t y, const TRect &src, std::uint16_t percent)
{
	if (TJarvo_CachePicDB *c = cache_()) c->DrawPicScaled(index, x, y, src, percent);
}

void CachePresentPics::DrawJpegScaled(
    std::int32_t index, std::int32_t x, std::int32_t y, const TRect &src, std::uint16_t percent)
{
	if (TJarvo_CachePicDB *c = cache_()) c->DrawJpgPicScaled(index, x, y, src, percent);
}

void CachePresentPics::DrawTga(std::int32_t index, std::int32_t x, std::int32_t y, const TRect &src)
{
	if (TJarvo_CachePicDB *c = cache_()) c->DrawTgaPic(index, x, y, src, 255);
}

} // namespace orvel
