// A fighter made from a character keeps the character's attribute table, which its job
// rule (its reach) and its skill checks read, but not its HP: the entry's values set those.
#include <gtest/gtest.h>

#include "actors/Kestu_Human.h"
#include "battle/TFightHum.h"
#include "rules/RuleActors.h"

namespace orvel {
namespace {

TEST(FighterCopyTest, AFighterKeepsTheSourcesAttributes)
{
	THuman source(-2);
	source.AttrValues[attr::Str] = 150;
	source.AttrValues[attr::Int] = 30;
	source.SecondCareer = 1;
	source.MaxHp = 900;
	TFightHum fighter(1);
	fighter.CopyFrom(source);
	EXPECT_EQ(fighter.GetAttr(attr::Str), 150);
	EXPECT_EQ(fighter.GetAttr(attr::Int), 30);
	EXPECT_EQ(fighter.SecondCareer, 1);
	EXPECT_EQ(fighter.MaxHp, 0);
}

} // namespace
} // namespace orvel
