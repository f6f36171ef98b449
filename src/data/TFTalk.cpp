// The talk table (data tables subsystem).
#include "data/TFTalk.h"

namespace orvel {

bool TFTalk::ReadFile()
{
	return table_.Load(Spec, [](const rTalkRec &r) { return r.Id; });
}

} // namespace orvel
