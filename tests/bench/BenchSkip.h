// A benchmark run that cannot measure: skipped with the reason, its iteration loop still
// entered (it runs none), so the run counts the iterations every other repetition does and
// the repetitions' statistics take it in instead of aborting on the mismatch.
#pragma once

#include <benchmark/benchmark.h>

namespace orvel::bench {

inline void SkipRun(benchmark::State &state, const char *why)
{
	state.SkipWithError(why);
	for (auto _ : state) {
	}
}

} // namespace orvel::bench
