// SHA-256 through the system's crypto library.
#include "shell/Sha256.h"

#include <openssl/evp.h>

#include <cctype>
#include <memory>

namespace orvel {

// Computes SHA-256 digests through OpenSSL's EVP calls and reads expected digests out of text.
// Both functions give 64 lower-case hex digits, so their results can be compared as plain strings,
// and both give nullopt rather than a partial digest.
std::optional<std::string> Sha256Hex(std::string_view bytes)
{
	std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
	unsigned char digest[EVP_MAX_MD_SIZE];
	unsigned int length = 0;
	// The chain stops at the first failure, so no later step runs on a null or unprepared context.
	if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1
	    || EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1
	    || EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1 || length != 32)
		return std::nullopt;
	static constexpr char hex[] = "0123456789abcdef";
	std::string out;
	out.reserve(64);
	for (unsigned int i = 0; i < length; ++i) {
		// High half first: the byte 0xA7 becomes "a7".
		out.push_back(hex[digest[i] >> 4]);
		out.push_back(hex[digest[i] & 15]);
	}
	return out;
}

std::optional<std::string> ParseSha256File(std::string_view text)
{
	while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
		text.remove_prefix(1);
	if (text.size() < 64)
		return std::nullopt;
	std::string digest;
	for (std::size_t i = 0; i < 64; ++i) {
		// Without the cast, a byte from 0x80 up could reach isxdigit as a negative value, which is
		// undefined.
		const unsigned char c = static_cast<unsigned char>(text[i]);
		if (!std::isxdigit(c))
			return std::nullopt;
		digest.push_back(static_cast<char>(std::tolower(c)));
	}
	// The digest must stand alone, not be the start of a longer run of hex digits.
	if (text.size() > 64 && std::isxdigit(static_cast<unsigned char>(text[64])))
		return std::nullopt;
	return digest;
}

} // namespace orvel
