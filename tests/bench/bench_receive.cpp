// Receive-side benchmark: a recorded stream of a million mixed frames (bodies of 3
// to 200 bytes, scrambled as on the wire) fed in 4 KB reads through the cutter,
// the descrambler and the dispatcher into the general handlers and, for the world's kinds,
// stub handlers that read a few fields each (not the world's own handlers, which would
// need the world built around them);
// beside it the frame cutter's string-per-body road and a plain memcpy of the same
// bytes. Counters: frames per second and heap allocations per frame.
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "net/BodyReader.h"
#include "net/ConnectionState.h"
#include "net/Kestu_Connect_Recv.h"
#include "net/Kestu_Connect_RecvStream.h"
#include "net/Kestu_Connect_Recv_General.h"
#include "net/NoticeBox.h"
#include "net/WireFrame.h"

namespace {

std::atomic<std::uint64_t> g_benchAllocations { 0 };

} // namespace

// Counts every heap allocation of the process, so a run can tell how many the
// steady path makes per frame.
void *operator new(std::size_t size)
{
	g_benchAllocations.fetch_add(1, std::memory_order_relaxed);
	if (void *p = std::malloc(size == 0 ? 1 : size)) return p;
	throw std::bad_alloc();
}
// The replaced new takes its memory from malloc, so free is the matching release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace orvel::net {
namespace {

constexpr std::uint8_t kBenchKey = 0x5A;
constexpr std::size_t kBenchFrames = 1000000;
constexpr std::size_t kBenchRead = 4096;

class BenchState : public ConnectionState, public NoticeBox {
public:
	void SetKeepAlivePending(bool) override { }
	void SetKeepAliveTime(std::uint32_t) override { }
	void SetLoggedIn(bool) override { }
	void SetDisconnectReason(std::string_view) override { }
	void ShowDisconnectNotice(const DisconnectNotice &) override { }
	std::uint8_t HoldFlag() const override { return 0; }
	void SetHoldFlag(std::uint8_t) override { }
	std::uint8_t DisplayMode() const override { return 0; }
	void SetDisplayMode(std::uint8_t) override { }
	void EnterWorld() override { }
	void RestoreQuestionBox() override { }
	void ClearStillCopied() override { }
	void StopAutoReconnect() override { }
	void ClearPendingRelogin() override { }
	void SendConnectStart() override { }
	void ShowText(std::string_view, int) override { }
};

// The recorded session: scrambled wire bytes of the frames, and their count.
struct RecordedStream {
	std::string wire;
	std::size_t frames = 0;
};

const RecordedStream &Recording()
{
	static const RecordedStream recording = [] {
		// Kind, sub-code and shortest well-formed body of the mix: chat, walking, map
		// NPCs, items, a character entering a map (no sub-code), the keep-alive
		// answer and a kind nobody owns.
		static constexpr std::uint8_t kinds[][3] = { { 2, 2, 6 }, { 6, 1, 11 }, { 6, 1, 11 }, { 22, 3, 7 },
			{ 23, 5, 6 }, { 23, 9, 6 }, { 23, 77, 6 }, { 12, 0, 11 }, { 201, 0, 3 }, { 150, 4, 3 } };
		std::mt19937 rng(7);
		RecordedStream r;
		std::string plain;
		plain.reserve(kBenchFrames * 106);
		std::string body;
		for (std::size_t i = 0; i < kBenchFrames; ++i) {
			const auto &k = kinds[rng() % std::size(kinds)];
			body.assign(k[2] + rng() % (201 - k[2]), '\0');
			for (auto &c : body)
				c = static_cast<char>(rng());
			body[0] = static_cast<char>(k[0]);
			body[1] = static_cast<char>(k[1]);
			plain += BuildFrame(body);
		}
		r.wire = ScrambleStream(plain, kBenchKey);
		r.frames = kBenchFrames;
		return r;
	}();
	return recording;
}

struct BenchDispatcher {
	BenchState state;
	ReceiveDispatcher dispatcher;
	std::uint64_t sum = 0;
	std::uint64_t notes = 0;

	BenchDispatcher()
	{
		dispatcher.SetMemo([this](std::string_view) { ++notes; }); // short bodies fail, as on a real line
		RegisterGeneralHandlers(dispatcher, state, state);
		auto &r = dispatcher.Registry();
		r.Register(
		    2, 2, [this](BodyReader &b) { sum += static_cast<std::uint32_t>(b.ReadI32()) + b.ReadTextToEnd().size(); });
		r.Register(6, 1, [this](BodyReader &b) {
			sum += static_cast<std::uint32_t>(b.ReadI32()) + b.ReadU8() + b.ReadU16() + b.ReadU16();
		});
		r.Register(22, 3, [this](BodyReader &b) { sum += b.ReadU16() + b.ReadU16() + b.ReadU8(); });
		auto item = [this](BodyReader &b) { sum += b.ReadU8() + b.ReadU16() + b.ReadU8(); };
		r.Register(23, 5, item);
		r.Register(23, 9, item);
		r.Register(23, 77, item);
		r.RegisterKind(12, [this](BodyReader &b) {
			sum += static_cast<std::uint32_t>(b.ReadI32()) + b.ReadU16() + b.ReadU16() + b.ReadU16();
		});
	}
	void Dispatch(std::string_view body)
	{
		if (!body.empty()) dispatcher.ReceiveMessage(static_cast<std::uint8_t>(body[0]), body.substr(1));
	}
};

void ReportFrames(benchmark::State &state, std::uint64_t allocations)
{
	const auto &rec = Recording();
	const auto frames = static_cast<double>(rec.frames) * static_cast<double>(state.iterations());
	state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
	state.counters["allocs/frame"] = static_cast<double>(allocations) / frames;
	state.SetBytesProcessed(static_cast<std::int64_t>(rec.wire.size()) * state.iterations());
}

// Reads of 4 KB through the allocation-free stream cutter into the dispatcher.
void BM_ReceiveStreamToStubHandlers(benchmark::State &state)
{
	const auto &rec = Recording();
	BenchDispatcher bench;
	ReceiveStream stream(kBenchKey);
	std::uint64_t allocations = 0;
	for (auto _ : state) {
		const auto before = g_benchAllocations.load();
		for (std::size_t at = 0; at < rec.wire.size(); at += kBenchRead)
			stream.Feed(std::string_view(rec.wire).substr(at, kBenchRead),
			    [&bench](std::string_view body) { bench.Dispatch(body); });
		allocations += g_benchAllocations.load() - before;
		benchmark::DoNotOptimize(bench.sum);
	}
	ReportFrames(state, allocations);
}
BENCHMARK(BM_ReceiveStreamToStubHandlers)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same through the frame cutter, which makes a string per body.
void BM_FrameCutterToStubHandlers(benchmark::State &state)
{
	const auto &rec = Recording();
	BenchDispatcher bench;
	FrameCutter cutter;
	std::string read;
	std::uint64_t allocations = 0;
	for (auto _ : state) {
		const auto before = g_benchAllocations.load();
		for (std::size_t at = 0; at < rec.wire.size(); at += kBenchRead) {
			read.assign(rec.wire, at, kBenchRead);
			ScrambleInPlace(read, kBenchKey);
			for (const auto &body : cutter.Feed(read))
				bench.Dispatch(body);
		}
		allocations += g_benchAllocations.load() - before;
		benchmark::DoNotOptimize(bench.sum);
	}
	ReportFrames(state, allocations);
}
BENCHMARK(BM_FrameCutterToStubHandlers)->Unit(benchmark::kMillisecond)->Iterations(5);

// A plain copy of the same bytes in reads of 4 KB, for scale.
void BM_MemcpySameBytes(benchmark::State &state)
{
	const auto &rec = Recording();
	std::vector<char> buffer(kBenchRead);
	std::uint64_t allocations = 0;
	for (auto _ : state) {
		const auto before = g_benchAllocations.load();
		for (std::size_t at = 0; at < rec.wire.size(); at += kBenchRead) {
			const std::size_t n = std::min(kBenchRead, rec.wire.size() - at);
			std::memcpy(buffer.data(), rec.wire.data() + at, n);
			benchmark::ClobberMemory();
		}
		allocations += g_benchAllocations.load() - before;
	}
	ReportFrames(state, allocations);
}
BENCHMARK(BM_MemcpySameBytes)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
} // namespace orvel::net
