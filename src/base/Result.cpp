// Text forms of load errors (base layer).
#include "base/Result.h"

namespace orvel::base {

// Turns a load error into one line of text: Describe joins the file, the words for the reason and
// whichever of record, offset and detail are set.
const char *LoadReasonName(LoadReason reason)
{
	switch (reason) {
	case LoadReason::NotFound: return "not found";
	case LoadReason::OpenFailed: return "open failed";
	case LoadReason::BadRead: return "bad read";
	case LoadReason::Truncated: return "truncated";
	case LoadReason::BadSize: return "bad size";
	case LoadReason::BadVersion: return "bad version";
	case LoadReason::OutOfRange: return "out of range";
	case LoadReason::Duplicate: return "duplicate";
	case LoadReason::Refused: return "refused";
	}
	return "unknown";
}

std::string LoadError::Describe() const
{
	std::string text = file + ": " + LoadReasonName(reason);
	// Zero is a real record or offset; only a negative one is left out. Record 0 and offset 12 of
	// a.dat with BadSize give "a.dat: bad size (record 0) at byte 12".
	if (record >= 0)
		text += " (record " + std::to_string(record) + ")";
	if (offset >= 0)
		text += " at byte " + std::to_string(offset);
	if (!detail.empty())
		text += ": " + detail;
	return text;
}

} // namespace orvel::base
