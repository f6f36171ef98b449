// The damaged saved file line: a file of one fixed size and a file of whole records, at
// and off their boundaries.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/DamagedSave.h"
#include "support/LogCapture.h"

namespace orvel::base {
namespace {

// Only the exact 70 bytes pass. An empty file counts as damaged here, unlike the record file
// below, and the given ending is used for short files only: 71 bytes log the ignored rest instead.
TEST(DamagedSave, AFixedSizeFileIsNotedWhenShortOrLong)
{
	const struct {
		std::size_t size;
		std::string line;
	} cases[] = {
		{ 70, "" },
		{ 0, "saved file user\\1X.Dat is damaged: 0 of 70 bytes, kept the defaults" },
		{ 30, "saved file user\\1X.Dat is damaged: 30 of 70 bytes, kept the defaults" },
		{ 71, "saved file user\\1X.Dat is damaged: ignored the rest after byte 70" },
	};
	for (const auto &c : cases) {
		test::LogCapture log;
		// The return value says whether a line is due, so it is true just for the cases with text.
		EXPECT_EQ(LogWrongSizeSave("user\\1X.Dat", c.size, 70, "kept the defaults"), !c.line.empty()) << c.size;
		EXPECT_EQ(log.Take(), test::LogCapture::NoneOr(c.line)) << c.size;
	}
}

TEST(DamagedSave, AFileOfRecordsIsNotedWhenItEndsInsideOne)
{
	const struct {
		std::size_t size;
		std::string line;
	} cases[] = {
		{ 0, "" },
		{ 370, "" },
		{ 5, "saved file m.dat is damaged: took its 0 whole records, ignored the 5 bytes after byte 0" },
		{ 400, "saved file m.dat is damaged: took its 2 whole records, ignored the 30 bytes after byte 370" },
	};
	for (const auto &c : cases) {
		test::LogCapture log;
		// With records of 185 bytes, 400 holds 2 whole ones up to byte 370 and 30 bytes over; 0
		// and 370 end on a boundary and log nothing.
		EXPECT_EQ(LogCutRecordsSave("m.dat", c.size, 185), !c.line.empty()) << c.size;
		EXPECT_EQ(log.Take(), test::LogCapture::NoneOr(c.line)) << c.size;
	}
}

} // namespace
} // namespace orvel::base
