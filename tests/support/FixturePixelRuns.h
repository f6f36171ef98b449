// Writes pixel-run tables in the layout of "Data\pxlbits.dat": a 20-byte header (source
// width, unused, destination width, unused, record count) and row records (source row,
// destination row, source width / 16 code words of eight 4-bit codes, lowest nibble first).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvel::test {

struct FixturePixelRunRecord {
	std::int32_t SrcRow = 0;
	std::int32_t DstRow = 0;
	std::vector<std::uint8_t> Codes; // one 4-bit code per source pixel pair; missing codes are 0
};

class FixturePixelRuns {
public:
	FixturePixelRuns(std::int32_t srcWidth, std::int32_t dstWidth)
	    : srcWidth_(srcWidth)
	    , dstWidth_(dstWidth)
	{
	}
	// A record whose codes are all `code`.
	void AddUniform(std::int32_t srcRow, std::int32_t dstRow, std::uint8_t code);
	void Add(FixturePixelRunRecord record) { records_.push_back(std::move(record)); }
	// The file; recordCount replaces the true count when given (for refused or short files).
	std::string Bytes(std::int32_t recordCount = -1) const;

private:
	std::int32_t srcWidth_;
	std::int32_t dstWidth_;
	std::vector<FixturePixelRunRecord> records_;
};

} // namespace orvel::test
