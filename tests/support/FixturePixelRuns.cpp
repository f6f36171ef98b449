// Pixel-run table writer for tests.
#include "support/FixturePixelRuns.h"

#include "base/ByteWriter.h"

namespace orvel::test {

// Keeps row records in the order added, and Bytes writes them after the header. One code covers
// two source pixels, so a width of 32 takes 16 codes, packed into 2 words.
void FixturePixelRuns::AddUniform(std::int32_t srcRow, std::int32_t dstRow, std::uint8_t code)
{
	FixturePixelRunRecord r { srcRow, dstRow,
		std::vector<std::uint8_t>(static_cast<std::size_t>(srcWidth_ / 2), code) };
	records_.push_back(std::move(r));
}

std::string FixturePixelRuns::Bytes(std::int32_t recordCount) const
{
	base::ByteWriter w;
	w.I32(srcWidth_);
	w.I32(0);
	w.I32(dstWidth_);
	w.I32(0);
	// Only the stated count changes; the records written stay the same.
	w.I32(recordCount >= 0 ? recordCount : static_cast<std::int32_t>(records_.size()));
	const int words = srcWidth_ > 0 ? srcWidth_ / 16 : 0;
	for (const FixturePixelRunRecord &r : records_) {
		w.I32(r.SrcRow);
		w.I32(r.DstRow);
		for (int i = 0; i < words; ++i) {
			std::uint32_t word = 0;
			for (int k = 0; k < 8; ++k) {
				const std::size_t at = static_cast<std::size_t>(i * 8 + k);
				const std::uint32_t code = at < r.Codes.size() ? r.Codes[at] & 0x0Fu : 0;
				// Codes 1, 2, 3 followed by zeros give the word 0x321.
				word |= code << (4 * k);
			}
			w.U32(word);
		}
	}
	return w.Take();
}

} // namespace orvel::test
