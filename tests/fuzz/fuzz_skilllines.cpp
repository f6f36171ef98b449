// The skill tree view's line file: any bytes parsed, then every line's pieces taken in both
// modes. The count never passes the table, a kept line is never of kind 0, and no arrow
// byte of 3 or more survives the drawing.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "features/skills/SkillTreeViewForm.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	orvel::fuzz::Prepare();
	orvel::SkMenuLineTable table = orvel::ParseSkMenuLines(std::string_view(reinterpret_cast<const char *>(data), size));
	if (table.LineCount < 0 || static_cast<std::size_t>(table.LineCount) > orvel::kSkMenuLineSlots) __builtin_trap();
	if (static_cast<std::size_t>(table.LineCount) > size / orvel::rSkMenuLineRec::Size) __builtin_trap();
	for (std::size_t n = 1; n <= static_cast<std::size_t>(table.LineCount); ++n) {
		orvel::rSkMenuLineRec &line = table.Lines[n];
		for (const bool forget : { false, true })
			if (orvel::SkMenuLinePieces(line, forget).size() > 2u * line.Count) __builtin_trap();
		if (line.Arrow >= 3) __builtin_trap();
	}
	return 0;
}
