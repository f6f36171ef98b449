// The formula table `TFormula` (data tables subsystem): "Data\Formula.Dat" holds one
// 439-byte record of the coefficients that the stat formulas read; record offsets are
// file offsets.
#pragma once

#include <array>
#include <cstdint>

#include "data/RecordLayout.h"
#include "data/TableFile.h"

namespace orvel {

struct rFormulaRec {
	std::uint8_t Version = 0; // 0
	// Attributes 41..45: three coefficients each at 1 + 32 (a - 41) + 8 j (statistic,
	// level, bonus); attribute 41's first two are also the soldier coefficients.
	std::array<std::array<double, 3>, 5> AttrCoef {};
	double ExpExponent = 0; // 241, first-career EXP exponent below level 90
	double HpLevelFactor = 0; // 249
	double HpProductFactor = 0; // 257
	double HpLevelExponent = 0; // 265
	double HpConFactor = 0; // 273
	double SpLevelFactor = 0; // 281
	double SpProductFactor = 0; // 289
	double SpLevelExponent = 0; // 297
	double SpWisFactor = 0; // 305
	double HourDivisor = 0; // 361, time divisor of the hourly village gains
	std::int32_t ExpAddend = 0; // 393
	std::uint16_t HpBase = 0; // 397
	std::uint16_t SpBase = 0; // 399

	bool operator==(const rFormulaRec &) const = default;
};

namespace data {
template <> struct RecordLayout<rFormulaRec> {
	static constexpr std::size_t Size = 439;
	template <class V, class R> static void Visit(V &v, R &r)
	{
		v.U8(0, r.Version);
		for (std::size_t a = 0; a < 5; ++a) {
			for (std::size_t j = 0; j < 3; ++j)
				v.F64(1 + 32 * a + 8 * j, r.AttrCoef[a][j]);
		}
		v.F64(241, r.ExpExponent);
		v.F64(249, r.HpLevelFactor);
		v.F64(257, r.HpProductFactor);
		v.F64(265, r.HpLevelExponent);
		v.F64(273, r.HpConFactor);
		v.F64(281, r.SpLevelFactor);
		v.F64(289, r.SpProductFactor);
		v.F64(297, r.SpLevelExponent);
		v.F64(305, r.SpWisFactor);
		v.F64(361, r.HourDivisor);
		v.I32(393, r.ExpAddend);
		v.U16(397, r.HpBase);
		v.U16(399, r.SpBase);
	}
};
} // namespace data

class TFormula {
public:
	// The one record is the file's first; nothing follows it.
	static constexpr data::TableFileSpec Spec { "Formula", "Data\\Formula.Dat", 439, 0 };

	bool ReadFile();
	// The coefficients; all 0 when the file was missing or short.
	const rFormulaRec &Record() const { return table_.Header(); }

private:
	data::FixedTable<rFormulaRec> table_;
};

} // namespace orvel
