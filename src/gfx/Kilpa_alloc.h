// Fixed-size record pools: records handed out from large zero-filled blocks that never
// move, and taken back onto a free list without clearing. One thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace orvel {

class TSmallRecordPool {
public:
	struct TBlock {
		std::int32_t Size = 0; // bytes
		std::unique_ptr<std::byte[]> Mem;
	};

	// One block of Count x RecSize zero-filled bytes, every record free.
	TSmallRecordPool(std::int32_t Count, std::int32_t RecSize);
	virtual ~TSmallRecordPool();
	TSmallRecordPool(const TSmallRecordPool &) = delete;
	TSmallRecordPool &operator=(const TSmallRecordPool &) = delete;

	// The record freed last (growing the pool first when none is free).
	void *Alloc();
	// Takes a record back; nullptr does nothing. Throws "Small record pool free record
	// error !" when every record is already free.
	void Free(void *Rec);
	// Releases every block; records handed out become invalid.
	virtual void FreeAll();

	std::int32_t Capacity() const { return Capacity_; }
	std::int32_t RecSize() const { return RecSize_; }
	std::int32_t FreeCount() const { return FreeCount_; }
	const std::vector<TBlock> &Blocks() const { return Blocks_; }

protected:
	// Adds records when the pool is empty; a plain pool cannot grow and throws.
	virtual void Grow();
	// Appends a zero-filled block of Count records and makes exactly those the free ones.
	void AddBlock(std::int32_t Count);

private:
	std::vector<TBlock> Blocks_;
	std::vector<void *> FreeList_;
	std::int32_t Capacity_ = 0;
	std::int32_t RecSize_ = 0;
	std::int32_t FreeCount_ = 0;
};

// A pool that grows by 4, 16 or a quarter of its capacity whenever it runs dry.
class TDynNodePool final : public TSmallRecordPool {
public:
	using TSmallRecordPool::TSmallRecordPool;

protected:
	void Grow() override;
};

} // namespace orvel
