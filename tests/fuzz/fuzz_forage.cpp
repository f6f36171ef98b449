// The forage file of a character: its four scrambled decimal records.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "features/party/ForageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	orvel::fuzz::Prepare();
	(void)orvel::DecodeForageFile(std::string_view(reinterpret_cast<const char *>(data), size));
	return 0;
}
