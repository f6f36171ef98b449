// Speed of the hot drawing paths: keyed and blended 64 x 64 pictures onto the 800 x 600
// back buffer, and a line of text through the glyph cells.
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "gfx/Blit16.h"
#include "gfx/DrawFont.h"
#include "gfx/FrameJournal.h"
#include "platform/Files.h"

namespace {

constexpr int kScreenW = 800, kScreenH = 600, kPicture = 64;

// A picture with a transparent border and a few key holes, like a sprite.
std::vector<std::uint16_t> BenchPicture()
{
	std::vector<std::uint16_t> pic(kPicture * kPicture);
	for (int y = 0; y < kPicture; ++y)
		for (int x = 0; x < kPicture; ++x) {
			const bool edge = x < 4 || y < 4 || x >= kPicture - 4 || y >= kPicture - 4 || (x * y) % 11 == 0;
			pic[static_cast<std::size_t>(y * kPicture + x)]
			    = edge ? 0 : static_cast<std::uint16_t>(0x1000 + x * 37 + y);
		}
	return pic;
}

template <typename Draw> void RunPictureBench(benchmark::State &state, Draw draw)
{
	std::vector<std::uint16_t> screen(kScreenW * kScreenH, 0x4208);
	const std::vector<std::uint16_t> pic = BenchPicture();
	int n = 0;
	for (auto _ : state) {
		// Walk across the screen so positions (and a few clipped ones) vary.
		const int x = (n * 53) % (kScreenW + kPicture) - kPicture / 2;
		const int y = (n * 29) % (kScreenH + kPicture) - kPicture / 2;
		draw(screen.data(), pic.data(), x, y);
		benchmark::DoNotOptimize(screen.data());
		benchmark::ClobberMemory();
		++n;
	}
	state.SetItemsProcessed(state.iterations() * kPicture * kPicture);
	state.SetBytesProcessed(state.iterations() * kPicture * kPicture * 2);
}

void BM_KeyBlt16(benchmark::State &state)
{
	RunPictureBench(state, [](std::uint16_t *screen, const std::uint16_t *pic, int x, int y) {
		orvel::KeyBlt16(kScreenW, kScreenH, screen, pic, kScreenW * 2, kPicture * 2, x, y,
		    orvel::TRect { 0, 0, kPicture, kPicture }, kPicture);
	});
}
BENCHMARK(BM_KeyBlt16);

void BM_BlendBlt16(benchmark::State &state)
{
	RunPictureBench(state, [](std::uint16_t *screen, const std::uint16_t *pic, int x, int y) {
		orvel::BlendBlt16(kScreenW, kScreenH, screen, pic, kScreenW * 2, kPicture * 2, x, y,
		    orvel::TRect { 0, 0, kPicture, kPicture }, 160, kPicture);
	});
}
BENCHMARK(BM_BlendBlt16);

// A line of 40 letters through the cached glyph cells (every glyph a 16-pixel block).
void BM_DrawTextLine(benchmark::State &state)
{
	const std::filesystem::path dir = std::filesystem::temp_directory_path() / "orvel_bench_font";
	std::filesystem::create_directories(dir / "Font");
	orvel::platform::SetGameFolder(dir);
	std::string half(96 * 16, '\x5A');
	if (!orvel::platform::WriteGameFile("Font\\EM0816.fnt", half)) {
		state.SkipWithError("cannot write the font");
		return;
	}
	orvel::TDrawFont font("Font");
	std::vector<std::uint16_t> screen(kScreenW * kScreenH, 0);
	font.SetTarget(kScreenW, kScreenH, screen.data());
	const std::string line = "The quick brown fox jumps over the lazy";
	for (auto _ : state) {
		font.DrawText(10, 300, line, 780, 16, 0xFFFFFF, 0, 1);
		benchmark::DoNotOptimize(screen.data());
		benchmark::ClobberMemory();
	}
	state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(line.size()));
	state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(line.size()) * 10 * 18 * 2);
	std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DrawTextLine);

// A still login screen's frame: an opaque backdrop and 24 keyed panels, drawn and
// presented (the copy to the surface and the clear), or through the frame journal, which
// finds it equal to the last one and skips it (range(0) = 1).
void BM_StillFrame(benchmark::State &state)
{
	const bool journaled = state.range(0) != 0;
	std::vector<std::uint16_t> back(kScreenW * kScreenH, 0), surface(kScreenW * kScreenH, 0);
	std::vector<std::uint16_t> backdrop(kScreenW * kScreenH + 8, 0x4208);
	const std::vector<std::uint16_t> panel = BenchPicture();
	orvel::FrameJournal &journal = orvel::TheFrameJournal();
	journal.SetTarget(back.data(), back.size());
	auto draw = [&] {
		const orvel::TrackedSources tracked;
		orvel::CopyBlt16(kScreenW, kScreenH, back.data(), backdrop.data(), kScreenW * 2, kScreenW * 2, 0, 0,
		    orvel::TRect { 0, 0, kScreenW, kScreenH }, kScreenH);
		for (int i = 0; i < 24; ++i)
			orvel::KeyBlt16(kScreenW, kScreenH, back.data(), panel.data(), kScreenW * 2, kPicture * 2, (i % 8) * 96,
			    (i / 8) * 160, orvel::TRect { 0, 0, kPicture, kPicture }, kPicture);
	};
	auto present = [&] {
		surface = back;
		std::fill(back.begin(), back.end(), std::uint16_t { 0 });
		journal.NoteTargetCleared();
	};
	for (auto _ : state) {
		if (!journaled) {
			draw();
			present();
		} else {
			journal.BeginFrame();
			draw();
			const bool still = journal.Still();
			journal.EndFrame(true);
			if (still)
				journal.NoteTargetCleared();
			else
				present();
		}
		benchmark::DoNotOptimize(surface.data());
		benchmark::ClobberMemory();
	}
	journal.SetTarget(nullptr, 0);
}
BENCHMARK(BM_StillFrame)->Arg(0)->Arg(1);

// The journal's own cost of a frame as the windows draw it: a backdrop and 480 small
// draws (icons, fills, frames; a still window screen makes a few hundred). range(0) = 0:
// every draw equals the last frame's, so nothing is drawn and the time is the journal's
// bookkeeping; 1: one icon in the middle steps each frame, so the frame is a partial one
// (its tiles drawn and presented).
void BM_JournalFrame(benchmark::State &state)
{
	const bool stepping = state.range(0) != 0;
	constexpr int kIcon = 32, kDraws = 160;
	std::vector<std::uint16_t> back(kScreenW * kScreenH, 0), surface(kScreenW * kScreenH, 0);
	std::vector<std::uint16_t> backdrop(kScreenW * kScreenH + 8, 0x4208);
	const std::vector<std::uint16_t> icon = BenchPicture();
	orvel::FrameJournal &journal = orvel::TheFrameJournal();
	journal.SetTarget(back.data(), back.size(), kScreenW);
	const std::uint64_t partialBefore = journal.FramesPartial();
	int frame = 0;
	auto draw = [&] {
		const orvel::TrackedSources tracked;
		orvel::CopyBlt16(kScreenW, kScreenH, back.data(), backdrop.data(), kScreenW * 2, kScreenW * 2, 0, 0,
		    orvel::TRect { 0, 0, kScreenW, kScreenH }, kScreenH);
		for (int i = 0; i < kDraws; ++i) {
			const int x = (i % 20) * 40, y = (i / 20) * 72;
			const int step = stepping && i == kDraws / 2 ? frame % 4 : 0;
			orvel::TRect cell { x, y, x + kIcon + 4, y + kIcon + 4 };
			orvel::FillRect16(kScreenW, kScreenH, back.data(), cell, 0x2104);
			orvel::KeyBlt16(kScreenW, kScreenH, back.data(), icon.data(), kScreenW * 2, kPicture * 2, x + 2 + step,
			    y + 2, orvel::TRect { 0, 0, kIcon, kIcon }, kPicture);
			orvel::FrameRect16(kScreenW, kScreenH, back.data(), cell, 0x00FF00, 1);
		}
	};
	for (auto _ : state) {
		journal.BeginFrame();
		draw();
		const orvel::FrameJournal::Present plan = journal.PlanPresent();
		if (plan == orvel::FrameJournal::Present::Partial) journal.PresentPartial(back.data(), surface.data());
		journal.EndFrame(true);
		if (plan == orvel::FrameJournal::Present::Whole) {
			surface = back;
			std::fill(back.begin(), back.end(), std::uint16_t { 0 });
		}
		journal.NoteTargetCleared();
		++frame;
		benchmark::DoNotOptimize(surface.data());
		benchmark::ClobberMemory();
	}
	state.counters["partial"] = static_cast<double>(journal.FramesPartial() - partialBefore);
	journal.SetTarget(nullptr, 0);
}
BENCHMARK(BM_JournalFrame)->Arg(0)->Arg(1);

} // namespace
