// A battle field for the shell's tests on a recording host; FightField points at it while it
// lives.
#pragma once

#include <memory>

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

} // namespace orvel::test
