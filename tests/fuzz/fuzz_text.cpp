// Text conversion: the Chinese code pages (GB2312 and Big5 tests, code indexes, the
// conversion both ways), Big5 and UTF-8 both ways, and the text of a web page.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "platform/FormsWebText.h"
#include "platform/TextCodec.h"
#include "text/ChineseCodePage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	orvel::fuzz::Prepare();
	orvel::fuzz::Input input(data, size);
	const std::uint16_t code = input.U16();
	const std::string text(input.Rest());
	(void)orvel::IsGbCode(text);
	(void)orvel::IsBig5Code(text);
	(void)orvel::GbCodeIndex(text);
	(void)orvel::Big5CodeIndex(text);
	(void)orvel::SpecialPairIndex(text);
	if (text.size() >= 2) (void)orvel::IsBig5Pair(text.c_str());
	(void)orvel::PairFromCode(code);
	(void)orvel::ConvertChineseText(text);
	(void)orvel::Big5ToGb(text);
	(void)orvel::platform::Utf8ToBig5(orvel::platform::Big5ToUtf8(text));
	(void)orvel::platform::Utf8ToBig5(text);
	(void)orvel::platform::IsValidUtf8(text);
	(void)orvel::platform::WebPageText(text);
	return 0;
}
