// Loading and applying the pixel-run table.
#include "gfx/PixelRun.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/ByteReader.h"
#include "base/Log.h"
#include "gfx/FrameJournal.h"
#include "platform/Files.h"

namespace orvel {

// Loads a table of run records from a game file into two globals, and applies such a table to copy
// rows of 16-bit pixels with some dropped or repeated. PlotPixelRuns takes its runs and header as
// arguments and does not read the globals itself. Each record names a source row and a destination
// row, then packs 4-bit codes, which a lookup table turns into pixel picks.
TPixelRunHeader PixelRunHeader;
std::vector<std::uint8_t> PixelRuns;

namespace {

// What one 4-bit code writes: up to four picks of A (0) or B (1). The low two bits count
// the copies of A, the high two bits those of B; a count of 3 makes the code write nothing.
struct PixelRunCode {
	std::uint8_t Count = 0;
	std::array<std::uint8_t, 4> Picks {};
};

constexpr std::array<PixelRunCode, 16> MakePixelRunCodes()
{
	std::array<PixelRunCode, 16> codes {};
	for (int code = 0; code < 16; ++code) {
		const int a = code & 3, b = code >> 2;
		// A skipped code keeps Count 0; otherwise a and b are at most 2, which fits the four
		// picks. Code 6 has a = 2 and b = 1, so it writes A, A, B.
		if (a == 3 || b == 3) continue;
		PixelRunCode c;
		for (int i = 0; i < a; ++i)
			c.Picks[c.Count++] = 0;
		for (int i = 0; i < b; ++i)
			c.Picks[c.Count++] = 1;
		codes[static_cast<std::size_t>(code)] = c;
	}
	return codes;
}

constexpr std::array<PixelRunCode, 16> kPixelRunCodes = MakePixelRunCodes();

constexpr std::size_t kPixelRunHeaderBytes = 20;

std::uint32_t PixelRunWord(std::span<const std::uint8_t> runs, std::size_t at)
{
	return base::LoadU32(runs.subspan(at, 4).data());
}

std::int32_t PixelRunInt(std::span<const std::uint8_t> runs, std::size_t at)
{
	return static_cast<std::int32_t>(PixelRunWord(runs, at));
}

} // namespace

void LoadPixelRuns()
{
	FreePixelRuns();
	const std::optional<std::string> file = platform::TryReadGameFile("Data\\pxlbits.dat");
	if (!file) return; // no table: the remapping is simply not applied
	base::ByteReader reader { std::string_view(*file) };
	TPixelRunHeader header;
	header.SrcWidth = reader.ReadI32();
	header.Reserved1 = reader.ReadI32();
	header.DstWidth = reader.ReadI32();
	header.Reserved2 = reader.ReadI32();
	header.RecordCount = reader.ReadI32();
	if (!reader.ok() || header.SrcWidth <= 0 || header.DstWidth <= 0 || header.RecordCount < 0) {
		base::LogWarn("Data\\pxlbits.dat: bad header, pixel runs not loaded");
		return;
	}
	// Set only after the checks, so a missing file or bad header leaves the empty state made by
	// FreePixelRuns.
	PixelRunHeader = header;
	PixelRuns.assign(file->begin() + kPixelRunHeaderBytes, file->end());
}

void FreePixelRuns()
{
	PixelRunHeader = TPixelRunHeader {};
	// Swapping with a temporary gives the memory back, which clear() need not do.
	std::vector<std::uint8_t>().swap(PixelRuns);
}

void PlotPixelRuns(std::span<const std::uint16_t> Src, std::span<std::uint16_t> Dst, std::span<const std::uint8_t> Runs,
    const TPixelRunHeader &Header)
{
	if (Header.RecordCount < 1 || Header.SrcWidth <= 0 || Header.DstWidth <= 0) return;
	JournalBypass(Dst.data());
	// A word holds eight codes of two source pixels each, so it covers 16: a width of 64 gives 4
	// words and 24-byte records.
	const std::size_t words = static_cast<std::size_t>(Header.SrcWidth) / 16;
	const std::size_t recordBytes = 8 + words * 4;
	const std::int64_t srcRows = static_cast<std::int64_t>(Src.size()) / Header.SrcWidth;
	std::size_t at = 0;
	for (std::int32_t r = 0; r < Header.RecordCount && at + recordBytes <= Runs.size(); ++r, at += recordBytes) {
		const std::int64_t srcRow = PixelRunInt(Runs, at);
		const std::int64_t dstRow = PixelRunInt(Runs, at + 4);
		const std::int64_t dstStart = dstRow * Header.DstWidth;
		if (srcRow < 0 || srcRow >= srcRows || dstRow < 0 || dstStart >= static_cast<std::int64_t>(Dst.size()))
			continue;
		const std::uint16_t *src = Src.data() + srcRow * Header.SrcWidth;
		std::uint16_t *dst = Dst.data() + dstStart;
		std::uint16_t *const dstEnd = Dst.data() + Dst.size();
		for (std::size_t w = 0; w < words; ++w) {
			std::uint32_t word = PixelRunWord(Runs, at + 8 + w * 4);
			// src moves on two pixels even when a code writes nothing; dst moves only by what is
			// written.
			for (int k = 0; k < 8; ++k, word >>= 4, src += 2) {
				const PixelRunCode &code = kPixelRunCodes[word & 0x0F];
				for (std::uint8_t p = 0; p < code.Count; ++p) {
					if (dst == dstEnd) break;
					*dst++ = src[code.Picks[p]];
				}
			}
		}
	}
}

} // namespace orvel
