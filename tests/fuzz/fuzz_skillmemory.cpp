// The partners' skill memory file: any bytes parsed, written back and parsed again. A
// written file is always whole and keeps every record's partner. (Its skills need not read
// back alike: each read closes one gap of a record.)
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "features/skills/SkillMemoryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	orvel::fuzz::Prepare();
	orvel::SkillMemoryTable table
	    = orvel::ParseSkillMemory(std::string_view(reinterpret_cast<const char *>(data), size));
	const std::string bytes = orvel::EncodeSkillMemory(table);
	if (bytes.size() != orvel::kSkillMemoryFileSize) __builtin_trap();
	const orvel::SkillMemoryTable again = orvel::ParseSkillMemory(bytes);
	for (std::size_t i = 0; i < table.size(); ++i)
		if (again[i].PartnerId != table[i].PartnerId) __builtin_trap();
	return 0;
}
