// A doubly linked list of 32-bit values whose nodes come from a record pool, and its
// reference-counted iterator that walks both ways and edits the list in place. Counting
// is plain (not atomic): one thread only.
#pragma once

#include <cstdint>
#include <utility>

#include "gfx/Kilpa_alloc.h"

namespace orvel {

// The reference-counting half of an interface.
class IIntfRefCounted {
public:
	virtual std::int32_t _AddRef() = 0;
	// Destroys the object when the count reaches 0.
	virtual std::int32_t _Release() = 0;

protected:
	virtual ~IIntfRefCounted() = default;
};

// Holds one reference to an interface object; copies add one, destruction drops one.
template <typename T> class TIntfRef {
public:
	TIntfRef() = default;
	TIntfRef(std::nullptr_t) { }
	explicit TIntfRef(T *p)
	    : p_(p)
	{
		if (p_ != nullptr) p_->_AddRef();
	}
	TIntfRef(const TIntfRef &o)
	    : TIntfRef(o.p_)
	{
	}
	TIntfRef(TIntfRef &&o) noexcept
	    : p_(std::exchange(o.p_, nullptr))
	{
	}
	TIntfRef &operator=(TIntfRef o) noexcept
	{
		std::swap(p_, o.p_);
		return *this;
	}
	~TIntfRef()
	{
		if (p_ != nullptr) p_->_Release();
	}

	T *operator->() const { return p_; }
	T &operator*() const { return *p_; }
	T *get() const { return p_; }
	explicit operator bool() const { return p_ != nullptr; }
	void reset() { TIntfRef().swap(*this); }
	void swap(TIntfRef &o) noexcept { std::swap(p_, o.p_); }

private:
	T *p_ = nullptr;
};

// Reference-counted object for use on one thread: the count is plain arithmetic.
class TSinThreadIntfObj : public virtual IIntfRefCounted {
public:
	std::int32_t _AddRef() override { return ++RefCount_; }
	std::int32_t _Release() override;
	std::int32_t RefCount() const { return RefCount_; }

protected:
	~TSinThreadIntfObj() override = default;

private:
	std::int32_t RefCount_ = 0;
};

// A cursor on one node of a TDbLinkList; at the list's end it stands on the list head.
class IDbListIterator : public virtual IIntfRefCounted {
public:
	// Links a new node with Value in before the current one (at the end when at the end).
	virtual void Insert(std::int32_t Value) = 0;
	virtual std::int32_t GetValue() = 0;
	// True while not at the end (both ends meet at the list head, so HasPrevious is the same).
	virtual bool HasNext() = 0;
	virtual bool HasPrevious() = 0;
	// Returns the current value and steps on; throws at the end.
	virtual std::int32_t Next() = 0;
	virtual std::int32_t Previous() = 0;
	// Moves the current node to the front or the back; the iterator stays on it.
	virtual void MoveToFront() = 0;
	virtual void MoveToBack() = 0;
	// Unlinks the current node and steps to the one that followed it; throws at the end.
	virtual void Remove() = 0;
	virtual void SetValue(std::int32_t Value) = 0;

protected:
	~IDbListIterator() override = default;
};

using IDbListIteratorRef = TIntfRef<IDbListIterator>;

struct TDbListNode {
	TDbListNode *Prev = nullptr;
	TDbListNode *Next = nullptr;
	std::int32_t Value = 0;
};

class TDbLinkList {
public:
	// An empty list drawing nodes from Pool, or from a growing pool of its own (16 nodes
	// to start) when Pool is nullptr. A given pool's records must hold a TDbListNode.
	explicit TDbLinkList(TSmallRecordPool *Pool = nullptr);
	~TDbLinkList();
	TDbLinkList(const TDbLinkList &) = delete;
	TDbLinkList &operator=(const TDbLinkList &) = delete;

	// Gives every node back to the pool, first to last.
	void Clear();
	// Appends Value; the iterator stands on the new node.
	IDbListIteratorRef Add(std::int32_t Value);
	// An iterator on the first node (at the end for an empty list).
	IDbListIteratorRef GetIterator();

	std::int32_t Count() const { return Count_; }
	TSmallRecordPool *Pool() const { return Pool_; }
	bool OwnsPool() const { return OwnsPool_; }

private:
	friend class TDbLinkListIterator;

	TDbListNode *NewNode(std::int32_t Value);
	void LinkBefore(TDbListNode *node, TDbListNode *before);
	static void Unlink(TDbListNode *node);

	TDbListNode Head;
	TSmallRecordPool *Pool_ = nullptr;
	std::int32_t Count_ = 0;
	bool OwnsPool_ = false;
};

} // namespace orvel
