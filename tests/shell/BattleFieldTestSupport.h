// A battle field for the shell's tests on a recording host; FightField points at it while it
// lives.
#pragma once

#include <memory>

#include "actors/Kestu_Player.h"
#include "battle/FakeFieldHost.h"
#include "battle/TFightField.h"

namespace orvel::test {

class TestBattleField {
public:
	TestBattleField()
	    : field_(std::make_unique<TFightField>(host, 0, false, false, 0))
	{
		FightField = field_.get();
	}
	~TestBattleField()
	{
		if (FightField == field_.get()) FightField = nullptr;
	}
	TestBattleField(const TestBattleField &) = delete;
	TestBattleField &operator=(const TestBattleField &) = delete;
	TFightField &Field() { return *field_; }

	FakeFieldHost host;

private:
	std::unique_ptr<TFightField> field_;
};

// The local player joins the field at (3, 14) on side 1 with 100 HP; the slot, or 0.
inline std::int32_t AddLocalFighter(TFightField &Field, const TPlayer &Me)
{
	FighterValues v;
	v.MaxHp = v.Hp = 100;
	v.Side = 1;
	std::uint8_t entry = 1;
	return Field.AddFighter(Me, 3, 14, 0, true, v, entry);
}

} // namespace orvel::test
