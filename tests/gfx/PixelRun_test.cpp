// Pixel-run tables: the codes of a row, record order, and files that are missing, short or
// out of range for the buffers.
#include <gtest/gtest.h>

#include "gfx/PixelRun.h"
#include "support/FixturePixelRuns.h"
#include "support/TempDir.h"

namespace orvel {
namespace {

// A 16 x 2 source of distinct pixels.
std::vector<std::uint16_t> RunSource()
{
	std::vector<std::uint16_t> src(32);
	for (std::size_t i = 0; i < src.size(); ++i)
		src[i] = static_cast<std::uint16_t>(100 + i);
	return src;
}

struct Loaded {
	test::TempDir Dir;
	std::unique_ptr<test::ScopedGameFolder> Scope;
	explicit Loaded(const std::string &bytes, bool write = true)
	{
		if (write) Dir.Write("Data/pxlbits.dat", bytes);
		Scope = std::make_unique<test::ScopedGameFolder>(Dir.Path());
		LoadPixelRuns();
	}
	~Loaded() { FreePixelRuns(); }
};

TEST(PixelRuns, CodesSayHowOftenEachPixelOfAPairIsWritten)
{
	struct Case {
		std::uint8_t Code;
		std::vector<std::uint16_t> Row; // the start of destination row 0
	};
	const Case cases[] = {
		{ 5, { 100, 101, 102, 103 } }, // A, B: the row unchanged
		{ 10, { 100, 100, 101, 101, 102, 102 } }, // doubled
		{ 1, { 100, 102, 104, 106 } }, // every second pixel
		{ 4, { 101, 103, 105 } },
		{ 6, { 100, 100, 101, 102, 102, 103 } },
		{ 9, { 100, 101, 101, 102, 103, 103 } },
		{ 2, { 100, 100, 102, 102 } },
		{ 8, { 101, 101, 103, 103 } },
		{ 0, { 0, 0, 0 } },
		{ 3, { 0, 0, 0 } }, // as 0
		{ 7, { 0, 0, 0 } },
		{ 15, { 0, 0, 0 } },
	};
	const std::vector<std::uint16_t> src = RunSource();
	for (const Case &c : cases) {
		test::FixturePixelRuns runs(16, 32);
		runs.AddUniform(0, 0, c.Code);
		Loaded file(runs.Bytes());
		std::vector<std::uint16_t> dst(64, 0);
		PlotPixelRuns(src, dst, PixelRuns, PixelRunHeader);
		EXPECT_TRUE(std::equal(c.Row.begin(), c.Row.end(), dst.begin())) << "code " << int { c.Code };
	}
}

TEST(PixelRuns, WholeRowsAndRecordOrder)
{
	const std::vector<std::uint16_t> src = RunSource();
	test::FixturePixelRuns runs(16, 32);
	runs.AddUniform(1, 0, 10); // row 1 doubled into the whole destination row 0
	runs.AddUniform(0, 1, 5);
	runs.AddUniform(1, 1, 1); // the later record wins where it writes
	Loaded file(runs.Bytes());
	std::vector<std::uint16_t> dst(64, 7);
	PlotPixelRuns(src, dst, PixelRuns, PixelRunHeader);
	EXPECT_EQ(dst[0], 116);
	EXPECT_EQ(dst[31], 131);
	EXPECT_EQ(dst[32], 116);
	EXPECT_EQ(dst[39], 130);
	EXPECT_EQ(dst[40], 108); // past the later record's 8 pixels, the first one's
	EXPECT_EQ(dst[47], 115);
	EXPECT_EQ(dst[48], 7); // never written
}

TEST(PixelRuns, BadFilesAndRowsStayInsideTheBuffers)
{
	const std::vector<std::uint16_t> src = RunSource();
	std::vector<std::uint16_t> dst(40, 7);
	{
		Loaded missing("", false);
		EXPECT_EQ(PixelRunHeader.RecordCount, 0);
		PlotPixelRuns(src, dst, PixelRuns, PixelRunHeader);
	}
	{
		Loaded shortHeader("\x10\0\0\0\x20\0", true);
		EXPECT_EQ(PixelRunHeader.SrcWidth, 0);
	}
	{
		test::FixturePixelRuns negative(16, -3);
		Loaded refused(negative.Bytes());
		EXPECT_EQ(PixelRunHeader.DstWidth, 0);
	}
	{
		// A count larger than the data holds, rows outside both buffers, and a row that
		// runs past the end of the destination.
		test::FixturePixelRuns runs(16, 32);
		runs.AddUniform(5, 0, 5);
		runs.AddUniform(-1, 0, 5);
		runs.AddUniform(0, 9, 5);
		runs.AddUniform(0, -2, 5);
		runs.AddUniform(0, 1, 10);
		runs.AddUniform(0, 0, 5); // cut short below: not applied
		std::string bytes = runs.Bytes(1000);
		bytes.resize(bytes.size() - 3);
		Loaded file(bytes);
		PlotPixelRuns(src, dst, PixelRuns, PixelRunHeader);
		EXPECT_EQ(dst[0], 7);
		EXPECT_EQ(dst[32], 100);
		EXPECT_EQ(dst[39], 103);
	}
	// A source width below one code word plots nothing.
	PlotPixelRuns(src, dst, {}, TPixelRunHeader { 8, 0, 8, 0, 4 });
}

} // namespace
} // namespace orvel
