// UI hooks that answer the in-game flag a test sets, installed for the object's lifetime.
#pragma once

#include "support/NeutralUiHooks.h"

namespace orvel::test {

struct InGameUiHooks : NeutralUiHooks {
	InGameUiHooks() { SetUiHooks(this); }
	~InGameUiHooks() override { SetUiHooks(nullptr); }
	InGameUiHooks(const InGameUiHooks &) = delete;
	InGameUiHooks &operator=(const InGameUiHooks &) = delete;
	bool InGame() const override { return inGame; }
	bool inGame = false;
};

} // namespace orvel::test
