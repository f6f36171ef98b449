// UTF-8 and Big5 re-encoding through the C library's iconv (platform layer).
#include "platform/TextCodec.h"

#include <atomic>
#include <cerrno>
#include <iconv.h>

namespace orvel::platform {

namespace {

// Microsoft's Big5 (CP950) is what the game's texts use; plain BIG5 is the fallback.
iconv_t OpenConverter(const char *to, const char *from, const char *fallbackTo, const char *fallbackFrom)
{
	iconv_t cd = iconv_open(to, from);
	if (cd == reinterpret_cast<iconv_t>(-1))
		cd = iconv_open(fallbackTo, fallbackFrom);
	return cd;
}

// Converts one character at a time so an unconvertible one can be replaced or skipped.
std::string Convert(iconv_t cd, std::string_view in, std::string_view replacement, bool big5Input)
{
	std::string out;
	if (cd == reinterpret_cast<iconv_t>(-1))
		return out;
	out.reserve(in.size() * 2);
	char *src = const_cast<char *>(in.data());
	std::size_t srcLeft = in.size();
	char buffer[256];
	while (srcLeft > 0) {
		char *dst = buffer;
		std::size_t dstLeft = sizeof(buffer);
		std::size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
		out.append(buffer, static_cast<std::size_t>(dst - buffer));
		if (rc != static_cast<std::size_t>(-1))
			continue;
		if (errno == E2BIG)
			continue;
		// EILSEQ or EINVAL: skip the offending unit.
		std::size_t skip = 1;
		if (big5Input) {
			auto lead = static_cast<unsigned char>(*src);
			skip = (lead >= 0x81 && lead <= 0xFE && srcLeft >= 2) ? 2 : 1;
		} else {
			// The lead byte and whatever continuation bytes follow it.
			auto lead = static_cast<unsigned char>(*src);
			std::size_t len = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
			while (skip < len && skip < srcLeft && (static_cast<unsigned char>(src[skip]) & 0xC0) == 0x80)
				++skip;
		}
		src += skip;
		srcLeft -= skip;
		out.append(replacement);
		iconv(cd, nullptr, nullptr, nullptr, nullptr);
	}
	return out;
}

// The double-byte encodings keep the bytes below 0x80 as they are, so a plain ASCII text needs no
// converter (opening one costs more than most texts' conversion).
bool IsAscii(std::string_view text)
{
	for (const char c : text)
		if (static_cast<unsigned char>(c) >= 0x80) return false;
	return true;
}

// UTF-8 as the bytes of a double-byte code page, dropping what it cannot hold.
std::string FromUtf8(std::string_view utf8, const char *codePage, const char *fallbackName)
{
	if (IsAscii(utf8)) return std::string(utf8);
	iconv_t cd = OpenConverter(codePage, "UTF-8", fallbackName, "UTF-8");
	std::string out = Convert(cd, utf8, "", false);
	if (cd != reinterpret_cast<iconv_t>(-1))
		iconv_close(cd);
	return out;
}

} // namespace

std::string Utf8ToBig5(std::string_view utf8) { return FromUtf8(utf8, "CP950", "BIG5"); }

std::string Utf8ToGb(std::string_view utf8) { return FromUtf8(utf8, "CP936", "GBK"); }

namespace {
std::atomic<bool> desktopTypesGb { false };
} // namespace

void SetDesktopTypesGb(bool gb) { desktopTypesGb = gb; }

bool DesktopTypesGb() { return desktopTypesGb; }

std::string Utf8ToTypedBytes(std::string_view utf8) { return DesktopTypesGb() ? Utf8ToGb(utf8) : Utf8ToBig5(utf8); }

std::string Big5ToUtf8(std::string_view big5)
{
	if (IsAscii(big5)) return std::string(big5);
	iconv_t cd = OpenConverter("UTF-8", "CP950", "UTF-8", "BIG5");
	std::string out = Convert(cd, big5, "\xEF\xBF\xBD", true);
	if (cd != reinterpret_cast<iconv_t>(-1))
		iconv_close(cd);
	return out;
}

} // namespace orvel::platform
