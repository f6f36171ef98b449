// The set of made managers: look-ups while another thread fills it, and the teardown order.
#include "shell/Managers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace orvel {
namespace {

TEST(ManagerSet, FindWhileAnotherThreadCreates)
{
	// The loading thread makes the in-game managers while the frames look globals up;
	// the set's storage grows under the look-up.
	ManagerSet set;
	set.Create("TFirst", "First");
	std::thread loader([&] {
		for (int i = 0; i < 4000; ++i)
			set.Create("TMade", "Made" + std::to_string(i));
	});
	int found = 0;
	for (int i = 0; i < 4000; ++i)
		found += set.Find("First") != nullptr;
	loader.join();
	EXPECT_EQ(found, 4000);
	EXPECT_EQ(set.Count(), 4001u);
	EXPECT_NE(set.Find("Made3999"), nullptr);
}

TEST(ManagerSet, FreesInReverseOrderAndLetsDestructorsLookUp)
{
	struct Noting : ManagerObject {
		Noting(std::string name, ManagerSet &set, std::vector<std::string> &freed)
		    : name(std::move(name)), set(set), freed(freed) {}
		~Noting() override
		{
			// A destructor that asks for an earlier global still finds it.
			freed.push_back(name + (set.Find("A") ? "+A" : "-A"));
		}
		std::string name;
		ManagerSet &set;
		std::vector<std::string> &freed;
	};
	std::vector<std::string> freed;
	{
		ManagerSet set;
		set.Adopt("A", std::make_unique<Noting>("A", set, freed));
		set.Adopt("B", std::make_unique<Noting>("B", set, freed));
		set.Adopt("C", std::make_unique<Noting>("C", set, freed));
	}
	EXPECT_EQ(freed, (std::vector<std::string>{"C+A", "B+A", "A-A"}));
}

TEST(ManagerSet, FindsTheFirstOfANameAndForgetsWhatWasFreed)
{
	ManagerSet set;
	ManagerObject &first = set.Create("TA", "A");
	set.Create("TA", "A");
	set.Create("TB", "B");
	EXPECT_EQ(set.Find("A"), &first);
	set.FreeAll();
	EXPECT_EQ(set.Find("A"), nullptr);
	// A later set of globals in other places: the old places of the names mean nothing.
	ManagerObject &b = set.Create("TB", "B");
	EXPECT_EQ(set.Find("A"), nullptr);
	EXPECT_EQ(set.Find("B"), &b);
	ManagerObject &a = set.Create("TA", "A");
	EXPECT_EQ(set.Find("A"), &a);
}

// A look-up kept with the set's generation holds while it is unchanged, in whichever set.
TEST(ManagerSet, TheGenerationMovesWithEveryChangeAndIsNoOtherSetsNumber)
{
	ManagerSet set;
	const std::uint64_t empty = set.Generation();
	set.Find("A");
	EXPECT_EQ(set.Generation(), empty) << "a look-up changes nothing";
	set.Create("TA", "A");
	const std::uint64_t one = set.Generation();
	EXPECT_NE(one, empty);
	set.Adopt("B", std::make_unique<StandInManager>("TB"));
	const std::uint64_t two = set.Generation();
	EXPECT_NE(two, one);
	ManagerSet other;
	EXPECT_NE(other.Generation(), two);
	EXPECT_NE(other.Generation(), empty);
	set.FreeAll();
	EXPECT_NE(set.Generation(), two);
	EXPECT_NE(set.Generation(), other.Generation());
}

} // namespace
} // namespace orvel
