// The fixed actions (data tables subsystem).
#include "data/TFixedActionMgr.h"

namespace orvel {

bool TFixedActionMgr::Create()
{
	return table_.Load(Spec, [](const rFixedActionRec &r) { return r.Id; });
}

std::string TFixedActionMgr::GetActionText(int textNo, std::uint16_t actionId) const
{
	const rFixedActionRec &r = table_.ById(actionId);
	if (textNo == 1) return r.Text1;
	if (textNo == 2) return r.Text2;
	return {};
}

} // namespace orvel
