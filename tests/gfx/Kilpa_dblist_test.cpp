// Record pools and the pooled doubly linked list with its iterator.
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "gfx/Kilpa_alloc.h"
#include "gfx/Kilpa_dblist.h"

namespace orvel {
namespace {

std::vector<std::int32_t> Values(TDbLinkList &list)
{
	std::vector<std::int32_t> out;
	IDbListIteratorRef it = list.GetIterator();
	while (it->HasNext())
		out.push_back(it->Next());
	return out;
}

std::vector<std::int32_t> ValuesBackward(TDbLinkList &list)
{
	// Step forward onto the last node, then walk the Prev links back to the head.
	std::vector<std::int32_t> out;
	IDbListIteratorRef it = list.GetIterator();
	for (std::int32_t i = 0; i + 1 < list.Count(); ++i)
		it->Next();
	while (it->HasPrevious())
		out.push_back(it->Previous());
	return out;
}

TEST(RecordPools, HandOutHighestFirstAndGrowInSteps)
{
	TDynNodePool pool(16, 12);
	void *first = pool.Alloc();
	const auto *base = static_cast<const std::byte *>(static_cast<const void *>(pool.Blocks()[0].Mem.get()));
	EXPECT_EQ(first, base + 15 * 12);
	for (int i = 1; i < 16; ++i)
		pool.Alloc();
	EXPECT_EQ(pool.FreeCount(), 0);
	pool.Alloc();
	EXPECT_EQ(pool.Capacity(), 32);

	const std::int32_t steps[] = { 48, 64, 80, 100, 125, 156 };
	for (std::int32_t want : steps) {
		while (pool.FreeCount() > 0)
			pool.Alloc();
		pool.Alloc();
		EXPECT_EQ(pool.Capacity(), want);
	}
}

TEST(RecordPools, RecordsStartZeroedAndComeBackUncleared)
{
	TDynNodePool pool(2, 4);
	auto *rec = static_cast<std::uint8_t *>(pool.Alloc());
	EXPECT_EQ(rec[0] | rec[1] | rec[2] | rec[3], 0);
	rec[0] = 7;
	pool.Free(rec);
	EXPECT_EQ(pool.Alloc(), rec);
	EXPECT_EQ(rec[0], 7);
	pool.Free(nullptr);
}

TEST(RecordPools, FreeingIntoAFullPoolAndGrowingAPlainPoolThrow)
{
	TDynNodePool pool(4, 8);
	void *rec = pool.Alloc();
	pool.Free(rec);
	try {
		pool.Free(rec);
		FAIL() << "no error";
	} catch (const std::exception &e) {
		EXPECT_STREQ(e.what(), "Small record pool free record error !");
	}
	TSmallRecordPool plain(1, 8);
	plain.Alloc();
	EXPECT_ANY_THROW(plain.Alloc());
	pool.FreeAll();
	EXPECT_EQ(pool.Capacity(), 0);
	EXPECT_NE(pool.Alloc(), nullptr); // an emptied pool grows again
}

TEST(LinkedList, EmptyListIteratorIsAtTheEnd)
{
	TDbLinkList list;
	IDbListIteratorRef it = list.GetIterator();
	EXPECT_FALSE(it->HasNext());
	EXPECT_FALSE(it->HasPrevious());
	const char *messages[] = { "Next bi direction list end error !", "Previous bi direction list end error !",
		"Remove bi direction list end error !" };
	for (int op = 0; op < 3; ++op) {
		try {
			if (op == 0)
				it->Next();
			else if (op == 1)
				it->Previous();
			else
				it->Remove();
			FAIL() << "no error for " << messages[op];
		} catch (const std::runtime_error &e) {
			EXPECT_STREQ(e.what(), messages[op]);
		}
	}
	it->MoveToFront(); // nothing at the end
	it->MoveToBack();
	EXPECT_EQ(list.Count(), 0);
}

TEST(LinkedList, AddInsertMoveAndRemoveKeepBothDirections)
{
	struct Step {
		const char *Name;
		void (*Run)(TDbLinkList &, std::vector<IDbListIteratorRef> &);
		std::vector<std::int32_t> Want;
	};
	const Step steps[] = {
		{ "add three",
		    [](TDbLinkList &l, std::vector<IDbListIteratorRef> &h) {
		        for (std::int32_t v : { 1, 2, 3 })
			        h.push_back(l.Add(v));
		    },
		    { 1, 2, 3 } },
		{ "move last to back", [](TDbLinkList &, std::vector<IDbListIteratorRef> &h) { h[2]->MoveToBack(); },
		    { 1, 2, 3 } },
		{ "move first to front", [](TDbLinkList &, std::vector<IDbListIteratorRef> &h) { h[0]->MoveToFront(); },
		    { 1, 2, 3 } },
		{ "move first to back", [](TDbLinkList &, std::vector<IDbListIteratorRef> &h) { h[0]->MoveToBack(); },
		    { 2, 3, 1 } },
		{ "move last to front", [](TDbLinkList &, std::vector<IDbListIteratorRef> &h) { h[0]->MoveToFront(); },
		    { 1, 2, 3 } },
		{ "insert before the middle", [](TDbLinkList &, std::vector<IDbListIteratorRef> &h) { h[1]->Insert(9); },
		    { 1, 9, 2, 3 } },
		{ "set a value", [](TDbLinkList &, std::vector<IDbListIteratorRef> &h) { h[1]->SetValue(5); }, { 1, 9, 5, 3 } },
		{ "remove the middle",
		    [](TDbLinkList &, std::vector<IDbListIteratorRef> &h) {
		        h[1]->Remove();
		        EXPECT_EQ(h[1]->GetValue(), 3); // stands on the node that followed
		    },
		    { 1, 9, 3 } },
		{ "remove the last",
		    [](TDbLinkList &, std::vector<IDbListIteratorRef> &h) {
		        h[2]->Remove();
		        EXPECT_FALSE(h[2]->HasNext());
		        h[2]->Insert(7); // at the end: appends
		    },
		    { 1, 9, 7 } },
	};
	TDbLinkList list;
	std::vector<IDbListIteratorRef> handles;
	for (const Step &s : steps) {
		s.Run(list, handles);
		EXPECT_EQ(Values(list), s.Want) << s.Name;
		EXPECT_EQ(ValuesBackward(list), std::vector<std::int32_t>(s.Want.rbegin(), s.Want.rend())) << s.Name;
		EXPECT_EQ(list.Count(), static_cast<std::int32_t>(s.Want.size())) << s.Name;
	}
}

TEST(LinkedList, RemovingTheNodeJustReadThroughItsStoredIterator)
{
	// The picture cache's walk: Next steps on before the caller removes what it read.
	TDbLinkList list;
	std::vector<IDbListIteratorRef> stored;
	for (std::int32_t v = 0; v < 6; ++v)
		stored.push_back(list.Add(v));
	IDbListIteratorRef walk = list.GetIterator();
	while (walk->HasNext()) {
		const std::int32_t v = walk->Next();
		if (v % 2 == 0) {
			stored[static_cast<std::size_t>(v)]->Remove();
			stored[static_cast<std::size_t>(v)].reset();
		}
	}
	EXPECT_EQ(Values(list), (std::vector<std::int32_t> { 1, 3, 5 }));
}

TEST(LinkedList, NodesReturnToASharedPoolAndReleasingAnIteratorKeepsItsNode)
{
	TDynNodePool pool(4, static_cast<std::int32_t>(sizeof(TDbListNode)));
	{
		TDbLinkList list(&pool);
		EXPECT_FALSE(list.OwnsPool());
		IDbListIteratorRef it = list.Add(1);
		list.Add(2);
		EXPECT_EQ(it->_AddRef(), 2);
		EXPECT_EQ(it->_Release(), 1);
		it.reset();
		EXPECT_EQ(Values(list), (std::vector<std::int32_t> { 1, 2 }));
		EXPECT_EQ(pool.FreeCount(), 2);
		list.Clear();
		EXPECT_EQ(pool.FreeCount(), 4);
		list.Add(3);
	}
	EXPECT_EQ(pool.FreeCount(), 4); // the destructor cleared the list
	TDynNodePool tiny(4, 4);
	EXPECT_ANY_THROW(TDbLinkList { &tiny });
}

TEST(LinkedList, OwnPoolGrowsPastSixteenNodes)
{
	TDbLinkList list;
	EXPECT_TRUE(list.OwnsPool());
	for (std::int32_t v = 0; v < 100; ++v)
		list.Add(v);
	EXPECT_EQ(list.Count(), 100);
	EXPECT_EQ(Values(list).back(), 99);
	EXPECT_GE(list.Pool()->Capacity(), 100);
}

} // namespace
} // namespace orvel
