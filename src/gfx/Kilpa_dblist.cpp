// The pooled doubly linked list and its iterator.
#include "gfx/Kilpa_dblist.h"

#include <new>
#include <stdexcept>

namespace orvel {

std::int32_t TSinThreadIntfObj::_Release()
{
	const std::int32_t count = --RefCount_;
	if (count == 0) delete this;
	return count;
}

class TDbLinkListIterator final : public TSinThreadIntfObj, public IDbListIterator {
public:
	TDbLinkListIterator(TDbLinkList &List, TDbListNode *Current)
	    : Current_(Current)
	    , List_(List)
	{
	}

	void Insert(std::int32_t Value) override
	{
		TDbListNode *node = List_.NewNode(Value);
		List_.LinkBefore(node, Current_);
		++List_.Count_;
	}
	std::int32_t GetValue() override { return Current_->Value; }
	bool HasNext() override { return Current_ != &List_.Head; }
	bool HasPrevious() override { return Current_ != &List_.Head; }
	std::int32_t Next() override
	{
		if (AtEnd()) throw std::runtime_error("Next bi direction list end error !");
		const std::int32_t value = Current_->Value;
		Current_ = Current_->Next;
		return value;
	}
	std::int32_t Previous() override
	{
		if (AtEnd()) throw std::runtime_error("Previous bi direction list end error !");
		const std::int32_t value = Current_->Value;
		Current_ = Current_->Prev;
		return value;
	}
	void MoveToFront() override
	{
		if (AtEnd()) return;
		TDbLinkList::Unlink(Current_);
		List_.LinkBefore(Current_, List_.Head.Next);
	}
	void MoveToBack() override
	{
		if (AtEnd()) return;
		TDbLinkList::Unlink(Current_);
		List_.LinkBefore(Current_, &List_.Head);
	}
	void Remove() override
	{
		if (AtEnd()) throw std::runtime_error("Remove bi direction list end error !");
		TDbListNode *node = Current_;
		Current_ = node->Next;
		TDbLinkList::Unlink(node);
		--List_.Count_;
		node->~TDbListNode();
		List_.Pool_->Free(node);
	}
	void SetValue(std::int32_t Value) override { Current_->Value = Value; }

	// Both interfaces share the one count.
	std::int32_t _AddRef() override { return TSinThreadIntfObj::_AddRef(); }
	std::int32_t _Release() override { return TSinThreadIntfObj::_Release(); }

private:
	bool AtEnd() const { return Current_ == &List_.Head; }

	TDbListNode *Current_;
	TDbLinkList &List_;
};

TDbLinkList::TDbLinkList(TSmallRecordPool *Pool)
    : Pool_(Pool)
{
	Head.Prev = &Head;
	Head.Next = &Head;
	if (Pool_ == nullptr) {
		Pool_ = new TDynNodePool(16, static_cast<std::int32_t>(sizeof(TDbListNode)));
		OwnsPool_ = true;
	} else if (Pool_->RecSize() < static_cast<std::int32_t>(sizeof(TDbListNode))) {
		throw std::invalid_argument("list node pool record size error !");
	}
}

TDbLinkList::~TDbLinkList()
{
	Clear();
	if (OwnsPool_) delete Pool_;
}

void TDbLinkList::Clear()
{
	TDbListNode *node = Head.Next;
	while (node != &Head) {
		TDbListNode *next = node->Next;
		node->~TDbListNode();
		Pool_->Free(node);
		node = next;
	}
	Head.Prev = &Head;
	Head.Next = &Head;
	Count_ = 0;
}

IDbListIteratorRef TDbLinkList::Add(std::int32_t Value)
{
	TDbListNode *node = NewNode(Value);
	LinkBefore(node, &Head);
	++Count_;
	return IDbListIteratorRef(new TDbLinkListIterator(*this, node));
}

IDbListIteratorRef TDbLinkList::GetIterator() { return IDbListIteratorRef(new TDbLinkListIterator(*this, Head.Next)); }

TDbListNode *TDbLinkList::NewNode(std::int32_t Value)
{
	void *rec = Pool_->Alloc();
	auto *node = new (rec) TDbListNode;
	node->Value = Value;
	return node;
}

void TDbLinkList::LinkBefore(TDbListNode *node, TDbListNode *before)
{
	node->Next = before;
	node->Prev = before->Prev;
	before->Prev->Next = node;
	before->Prev = node;
}

void TDbLinkList::Unlink(TDbListNode *node)
{
	node->Prev->Next = node->Next;
	node->Next->Prev = node->Prev;
}

} // namespace orvel
