// Benchmarks of the name look-ups the frame makes many times a tick: the picture cache's
// names (A..Z folded) and the exact names of windows, controls and sprite sets, in the
// flat name table, beside the node maps they replaced (a byte-wise folded FNV-1a hash,
// and the standard string-view hash).
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/NameTable.h"
#include "platform/Files.h"

namespace orvel {
namespace {

constexpr int kBenchNames = 4000;

// Names shaped like the sample folder's pictures.
std::vector<std::string> BenchNames()
{
	static const char *const stems[] = { "Main_Word_", "MiniMap_", "Btn_BackGround_", "Icon_Element_", "S1", "panel" };
	std::vector<std::string> names;
	for (int i = 0; i < kBenchNames; ++i)
		names.push_back(std::string(stems[i % 6]) + std::to_string(i));
	return names;
}

// The names a frame asks for, spelt in another case than they were added.
std::vector<std::string> BenchAsked(bool present)
{
	std::vector<std::string> asked;
	for (std::string name : BenchNames()) {
		if (asked.size() == 64) break;
		if (!present) name += "_s";
		for (char &c : name)
			if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
		asked.push_back(name);
	}
	return asked;
}

struct ByteFnvNoCaseHash {
	using is_transparent = void;
	std::size_t operator()(std::string_view name) const
	{
		std::uint64_t h = 14695981039346656037ull;
		for (const char c : name) {
			const auto u = static_cast<unsigned char>(c);
			h ^= (u >= 'A' && u <= 'Z') ? u + 32 : u;
			h *= 1099511628211ull;
		}
		return static_cast<std::size_t>(h);
	}
};

void BM_PictureNames_NodeMap(benchmark::State &state)
{
	std::unordered_map<std::string, std::int32_t, ByteFnvNoCaseHash, platform::NoCaseEqual> map;
	std::int32_t value = 0;
	for (const std::string &name : BenchNames())
		map.emplace(name, value++);
	const auto asked = BenchAsked(state.range(0) != 0);
	for (auto _ : state)
		for (const std::string &name : asked)
			benchmark::DoNotOptimize(map.find(std::string_view(name)));
	state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(asked.size()));
}
BENCHMARK(BM_PictureNames_NodeMap)->Arg(1)->Arg(0);

void BM_PictureNames_NameTable(benchmark::State &state)
{
	base::NameTable<std::int32_t, base::NameCase::IgnoreAscii> table;
	std::int32_t value = 0;
	for (const std::string &name : BenchNames())
		table.Add(name, value++);
	const auto asked = BenchAsked(state.range(0) != 0);
	for (auto _ : state)
		for (const std::string &name : asked)
			benchmark::DoNotOptimize(table.Find(name));
	state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(asked.size()));
}
BENCHMARK(BM_PictureNames_NameTable)->Arg(1)->Arg(0);

void BM_ExactNames_NodeMap(benchmark::State &state)
{
	const auto names = BenchNames();
	std::unordered_map<std::string_view, std::size_t> map;
	for (std::size_t i = 0; i < names.size(); ++i)
		map.emplace(names[i], i);
	for (auto _ : state)
		for (std::size_t i = 0; i < names.size(); i += 61)
			benchmark::DoNotOptimize(map.find(names[i]));
	state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>((names.size() + 60) / 61));
}
BENCHMARK(BM_ExactNames_NodeMap);

void BM_ExactNames_NameTable(benchmark::State &state)
{
	const auto names = BenchNames();
	base::NameTable<std::size_t> table;
	for (std::size_t i = 0; i < names.size(); ++i)
		table.Add(names[i], i);
	for (auto _ : state)
		for (std::size_t i = 0; i < names.size(); i += 61)
			benchmark::DoNotOptimize(table.Find(names[i]));
	state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>((names.size() + 60) / 61));
}
BENCHMARK(BM_ExactNames_NameTable);

} // namespace
} // namespace orvel
