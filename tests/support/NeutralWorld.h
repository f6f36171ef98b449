// The shell's table filled with entries that do nothing: a step runs nothing, a value
// answers 0 and a call is not taken. For tests that drive the shell's routines without the
// subsystems behind them; the running client installs every entry from its owners.
#pragma once

#include <cstddef>

#include "shell/WorldLinks.h"

namespace orvel::test {

inline void InstallNeutralWorld(WorldLinks &links = World())
{
	for (std::size_t i = 0; i < static_cast<std::size_t>(WorldStep::Count); ++i)
		links.Set(static_cast<WorldStep>(i), [] { });
	for (std::size_t i = 0; i < static_cast<std::size_t>(WorldValue::Count); ++i)
		links.SetConstant(static_cast<WorldValue>(i), 0);
	for (std::size_t i = 0; i < static_cast<std::size_t>(WorldCall::Count); ++i)
		links.Set(static_cast<WorldCall>(i), [](const WorldArgs &) { return false; });
}

} // namespace orvel::test
