// The formula table (data tables subsystem).
#include "data/TFormula.h"

namespace orvel {

bool TFormula::ReadFile()
{
	return table_.Load(Spec, [](const rFormulaRec &) { return std::uint16_t { 0 }; });
}

} // namespace orvel
