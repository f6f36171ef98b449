// The forum service's reply: the SOAP envelope with the topic list, as the server sends it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "shell/ForumSoap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	orvel::fuzz::Prepare();
	(void)orvel::ParseForumTopicResponse(std::string_view(reinterpret_cast<const char *>(data), size));
	return 0;
}
