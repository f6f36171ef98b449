// Fixed-size record pools.
#include "gfx/Kilpa_alloc.h"

#include <stdexcept>

namespace orvel {

TSmallRecordPool::TSmallRecordPool(std::int32_t Count, std::int32_t RecSize)
    : RecSize_(RecSize)
{
	if (Count < 0 || RecSize <= 0) throw std::invalid_argument("Small record pool size error !");
	AddBlock(Count);
}

TSmallRecordPool::~TSmallRecordPool() { TSmallRecordPool::FreeAll(); }

void TSmallRecordPool::AddBlock(std::int32_t Count)
{
	const std::size_t bytes = static_cast<std::size_t>(Count) * static_cast<std::size_t>(RecSize_);
	TBlock block;
	block.Size = static_cast<std::int32_t>(bytes);
	block.Mem = std::make_unique<std::byte[]>(bytes); // value-initialised: zero-filled
	std::byte *base = block.Mem.get();
	Blocks_.push_back(std::move(block));
	Capacity_ += Count;
	FreeList_.resize(static_cast<std::size_t>(Capacity_));
	for (std::int32_t i = 0; i < Count; ++i)
		FreeList_[static_cast<std::size_t>(i)]
		    = base + static_cast<std::size_t>(i) * static_cast<std::size_t>(RecSize_);
	FreeCount_ = Count;
}

void *TSmallRecordPool::Alloc()
{
	if (FreeCount_ < 1) Grow();
	if (FreeCount_ < 1) throw std::runtime_error("Small record pool alloc record error !");
	--FreeCount_;
	return FreeList_[static_cast<std::size_t>(FreeCount_)];
}

void TSmallRecordPool::Free(void *Rec)
{
	if (Rec == nullptr) return;
	if (FreeCount_ >= Capacity_) throw std::runtime_error("Small record pool free record error !");
	FreeList_[static_cast<std::size_t>(FreeCount_)] = Rec;
	++FreeCount_;
}

void TSmallRecordPool::FreeAll()
{
	Blocks_.clear();
	FreeList_.clear();
	Capacity_ = 0;
	FreeCount_ = 0;
}

void TSmallRecordPool::Grow() { throw std::logic_error("Abstract Error"); }

void TDynNodePool::Grow()
{
	const std::int32_t cap = Capacity();
	const std::int32_t g = cap > 64 ? cap / 4 : (cap > 8 ? 16 : 4);
	AddBlock(g);
}

} // namespace orvel
