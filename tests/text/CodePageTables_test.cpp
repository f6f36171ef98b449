// Tests of the GB2312 <-> Big5 mapping tables: their layout rules, that every GB2312
// ideograph but the last has a counterpart, that the symbols map to codes the font draws,
// sample rows, the special pairs, and that the generator still reproduces the committed
// sources.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "support/TempDir.h"
#include "text/ChineseCodePage.h"
#include "text/CodePageTables.h"

namespace orvel {
namespace {

// Checks the two mapping tables as data, looking entries up by character code through the same
// index functions the conversions use. Broad sweeps test the form of each entry, the areas that
// must stay empty and how many ideographs and symbols are mapped; sample rows then pin single
// characters, and round trips join both tables with the special pairs. The last test runs the
// generator into a temporary folder and compares its output with the committed sources, so a table
// edited by hand fails there even if the other checks pass.
std::uint16_t GbEntry(std::uint16_t gbCode)
{
	auto index = GbCodeIndex(PairFromCode(gbCode));
	return GbToBig5Table.at(static_cast<std::size_t>(index));
}

std::uint16_t Big5Entry(std::uint16_t big5Code)
{
	auto index = Big5CodeIndex(PairFromCode(big5Code));
	// A code without a cell, such as A1 7F, has index -1. The cast turns that into a huge value,
	// so at() throws instead of reading outside the table.
	return Big5ToGbTable.at(static_cast<std::size_t>(index));
}

// What the bitmap font draws as one full-width character.
bool FontDrawsAsOneCharacter(std::uint16_t code)
{
	// C6E8 passes, while FE45 does not because its lead lies above F9.
	return IsBig5PairBytes(static_cast<std::uint8_t>(code >> 8), static_cast<std::uint8_t>(code & 0xFF));
}

TEST(CodePageTables, EntriesAreCodesOrNoCounterpart)
{
	for (auto table :
	    { std::span<const std::uint16_t>(GbToBig5Table), std::span<const std::uint16_t>(Big5ToGbTable) }) {
		for (std::size_t i = 0; i < table.size(); ++i) {
			auto v = table[i];
			// These bounds are wider than the pair tests because entries may be HKSCS or GBK
			// codes, such as 8BC7 and 8A85, whose leads lie below A1.
			ASSERT_TRUE(v == NoCounterpartCode || ((v >> 8) >= 0x80 && (v & 0xFF) >= 0x40))
			    << "entry " << i << " = " << v;
		}
	}
	// Index 0 is the ideographic space in both tables, A1A1 on the GB2312 side and A140 on the
	// Big5 side.
	EXPECT_EQ(GbToBig5Table.front(), NoCounterpartCode);
	EXPECT_EQ(GbToBig5Table.back(), NoCounterpartCode);
	EXPECT_EQ(Big5ToGbTable.front(), NoCounterpartCode);
	EXPECT_EQ(Big5ToGbTable.back(), NoCounterpartCode);
}

TEST(CodePageTables, EmptyAreasHoldNoCounterpart)
{
	// These rows lie between the symbols, which end with row A9, and the ideographs, which begin
	// with row B0.
	for (int row = 0xAA; row <= 0xAF; ++row) {
		for (int cell = 0xA1; cell <= 0xFE; ++cell)
			ASSERT_EQ(GbEntry(static_cast<std::uint16_t>(row << 8 | cell)), NoCounterpartCode) << row << ' ' << cell;
	}
	// The reserved symbol cells, and everything from the extensions at 0xF9D6 on.
	auto big5Index = [](std::uint16_t code) { return static_cast<std::size_t>(Big5CodeIndex(PairFromCode(code))); };
	// Walked by index, 408 to 470 here, because a walk over codes that crossed rows would meet
	// trails 7F to A0, which have no cell.
	for (auto i = big5Index(0xA3C0); i <= big5Index(0xA3FE); ++i)
		ASSERT_EQ(Big5ToGbTable[i], NoCounterpartCode) << i;
	// The tables are not mirror images: A9A5 maps to F9F9, yet the cell of F9F9 is empty on the
	// way back.
	for (auto i = big5Index(0xF9D6); i < Big5ToGbTable.size(); ++i)
		ASSERT_EQ(Big5ToGbTable[i], NoCounterpartCode) << i;
}

TEST(CodePageTables, EveryGb2312IdeographButTheLastHasACounterpart)
{
	// Rows 0xB0..0xF7 are full, except the last five cells of row 0xD7. Ideographs that
	// only HKSCS has keep their HKSCS code even where the font draws it as two stray bytes.
	int ideographs = 0;
	int beyondTheFont = 0;
	for (int row = 0xB0; row <= 0xF7; ++row) {
		for (int cell = 0xA1; cell <= 0xFE; ++cell) {
			const auto gb = static_cast<std::uint16_t>(row << 8 | cell);
			auto entry = GbEntry(gb);
			if (row == 0xD7 && cell >= 0xFA) {
				EXPECT_EQ(entry, NoCounterpartCode);
				continue;
			}
			++ideographs;
			// Skipped only after it was counted, so the total includes it; its empty entry is
			// checked after the loops.
			if (gb == 0xF7FE) continue;
			EXPECT_NE(entry, NoCounterpartCode) << std::hex << gb;
			// Counted instead of failed: CFC7 maps to FE45, a real counterpart that the font
			// cannot draw as one character. The bound at the end keeps such entries few.
			if (!FontDrawsAsOneCharacter(entry)) ++beyondTheFont;
		}
	}
	// 72 rows of 94 cells are 6768, less the five empty cells of row D7.
	EXPECT_EQ(ideographs, 6763);
	EXPECT_EQ(GbEntry(0xF7FE), NoCounterpartCode);
	// Some 230 rare ideographs and radicals exist only there.
	EXPECT_LE(beyondTheFont, 240);
}

TEST(CodePageTables, SymbolsMapToCodesTheFontDraws)
{
	int mapped = 0;
	for (int row = 0xA1; row <= 0xA9; ++row) {
		for (int cell = 0xA1; cell <= 0xFE; ++cell) {
			auto entry = GbEntry(static_cast<std::uint16_t>(row << 8 | cell));
			// A symbol may lack a counterpart, as Cyrillic A does, so it is passed over here. The
			// lower bound on the count keeps this from hiding lost entries.
			if (entry == NoCounterpartCode) continue;
			++mapped;
			EXPECT_TRUE(FontDrawsAsOneCharacter(entry)) << std::hex << (row << 8 | cell) << " -> " << entry;
		}
	}
	// No fewer than the client's table has always mapped.
	EXPECT_GE(mapped, 466);
	// Every hiragana (0xA4A1..0xA4F3) and katakana (0xA5A1..0xA5F6) has a drawn form.
	for (auto [row, last] : { std::pair { 0xA4, 0xF3 }, std::pair { 0xA5, 0xF6 } }) {
		for (int cell = 0xA1; cell <= last; ++cell)
			EXPECT_NE(GbEntry(static_cast<std::uint16_t>(row << 8 | cell)), NoCounterpartCode)
			    << std::hex << row << cell;
	}
}

struct TableRow {
	const char *what;
	// A GB2312 code in the first list and a Big5 code in the second; the other column is the
	// reverse.
	std::uint16_t from;
	std::uint16_t to;
};

constexpr TableRow GbToBig5Rows[] = {
	{ "中 same ideograph", 0xD6D0, 0xA4A4 },
	{ "国 to 國, which Big5 has instead", 0xB9FA, 0xB0EA },
	{ "发 to the first of 發 and 髮", 0xB7A2, 0xB56F },
	{ "台 to 臺", 0xCCA8, 0xBB4F },
	{ "才 to 纔", 0xB2C5, 0xC5D7 },
	{ "后 stays 后", 0xBAF3, 0xA65A },
	{ "full-width comma", 0xA3AC, 0xA141 },
	{ "left double quotation mark", 0xA1B0, 0xA1A7 },
	{ "middle dot look-alike", 0xA1A4, 0xA145 },
	{ "heavy line to double line", 0xA9A5, 0xF9F9 },
	{ "radical to the same radical in the HKSCS area the font draws", 0xD8BC, 0xC6BF },
	{ "坂 to 阪, the traditional form OpenCC pairs it with", 0xDBE0, 0xA8C1 },
	{ "hiragana a", 0xA4A2, 0xC6E8 },
	{ "katakana a", 0xA5A2, 0xC77C },
	{ "circled digit one", 0xA2D9, 0xC6A1 },
	{ "Cyrillic A stays without counterpart", 0xA7A1, NoCounterpartCode },
	{ "锨 to 鍁, which only HKSCS has beyond the font's leads", 0xCFC7, 0xFE45 },
	{ "radical 亻, only in HKSCS beyond the font's leads", 0xD8E9, 0x8BC7 },
	{ "傈, which only HKSCS has", 0xC0FC, 0x89D9 },
	{ "硷 to 礆, which only HKSCS has", 0xBCEF, 0xA0A8 },
	{ "磙, which neither has, to 輥", 0xEDDE, 0xBE40 },
	{ "ideographic space", 0xA1A1, NoCounterpartCode },
	{ "齄", 0xF7FE, NoCounterpartCode },
};

constexpr TableRow Big5ToGbRows[] = {
	{ "中 same ideograph", 0xA4A4, 0xD6D0 },
	{ "國 to 国", 0xB0EA, 0xB9FA },
	{ "後 to 后", 0xABE1, 0xBAF3 },
	{ "髮 shares 发 with 發", 0xBE76, 0xB7A2 },
	{ "發 to 发", 0xB56F, 0xB7A2 },
	{ "於 to 于", 0xA9F3, 0xD3DA },
	{ "許 to 许", 0xB35C, 0xD0ED },
	{ "ellipsis look-alike", 0xA14B, 0xA9A9 },
	{ "small comma look-alike", 0xA14D, 0xA3AC },
	{ "网 has no counterpart", 0xCA49, NoCounterpartCode },
	{ "ideographic space", 0xA140, NoCounterpartCode },
	{ "妳 keeps its GBK code", 0xA970, 0x8A85 },
	{ "燻 keeps its GBK code", 0xC274, 0xA060 },
	{ "祂 keeps its GBK code", 0xCDA2, 0xB56B },
};

TEST(CodePageTables, SampleRows)
{
	for (const auto &row : GbToBig5Rows)
		EXPECT_EQ(GbEntry(row.from), row.to) << row.what;
	for (const auto &row : Big5ToGbRows)
		EXPECT_EQ(Big5Entry(row.from), row.to) << row.what;
}

TEST(CodePageTables, LookupsBackAndForth)
{
	// B9FA goes to B0EA and comes back.
	EXPECT_EQ(Big5Entry(GbEntry(0xB9FA)), 0xB9FA);
	// Two traditional forms share one simplified form; the way back names only one.
	EXPECT_EQ(GbEntry(Big5Entry(0xBE76)), 0xB56F);
}

TEST(CodePageTables, SpecialPairsTurnTheirGbkCodesBack)
{
	for (std::size_t i = 0; i < SpecialPairTable.size(); ++i) {
		// The two arrays run in parallel, with the Big5 code and its GBK code at the same index.
		EXPECT_EQ(Big5Entry(SpecialPairTable[i]), SpecialPairGbkCodes[i]) << i;
		auto big5 = PairFromCode(SpecialPairTable[i]);
		// The GBK codes A060, 8A85 and B56B have trails below A1 and so no cell in the GB2312
		// table. The way back works only through the special pairs.
		EXPECT_EQ(ConvertChineseText(Big5ToGb(big5)), big5) << i;
	}
}

std::string ReadWholeFile(const std::filesystem::path &path)
{
	// Binary, so the comparison is byte for byte. A file that cannot be opened reads as empty
	// text, which the caller checks for.
	std::ifstream in(path, std::ios::binary);
	std::ostringstream text;
	text << in.rdbuf();
	return text.str();
}

TEST(CodePageTables, GeneratorReproducesTheCommittedSources)
{
	const std::string python = CODEPAGE_PYTHON;
	if (python.empty()) GTEST_SKIP() << "python3 not found at configure time";
	// The generator writes here, so a run never overwrites the committed sources.
	test::TempDir out;
	// The quotes keep paths with spaces whole in the shell. CODEPAGE_GENERATOR must be a string
	// literal, since it is joined to its neighbours at compile time.
	std::string command = "\"" + python + "\" \"" CODEPAGE_GENERATOR "\" --out-dir \"" + out.Path().string() + "\"";
	int status = std::system(command.c_str());
	// The exit code may be read only once the status is known to be a normal exit.
	ASSERT_TRUE(WIFEXITED(status)) << command;
	// Code 3 alone skips the test; any other code except 0 fails it.
	if (WEXITSTATUS(status) == 3)
		GTEST_SKIP() << "the generator's inputs (iconv converters, OpenCC data) are not installed";
	ASSERT_EQ(WEXITSTATUS(status), 0) << command;
	for (const char *name : { "GbToBig5Table.cpp", "Big5ToGbTable.cpp" }) {
		std::string committed = ReadWholeFile(std::filesystem::path(CODEPAGE_SOURCES) / name);
		ASSERT_FALSE(committed.empty()) << name;
		// A plain comparison, because EXPECT_EQ would print both whole files on a mismatch.
		EXPECT_TRUE(out.Read(name) == committed) << name << " differs from a fresh run of the generator";
	}
}

} // namespace
} // namespace orvel
