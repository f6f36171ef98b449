// HTML to plain text for the forms' page view (platform layer).
#include "platform/FormsWebText.h"

#include <array>
#include <cstdint>
#include <optional>

#include "platform/Files.h"
#include "platform/TextCodec.h"

namespace orvel::platform {

namespace {

constexpr std::array<std::string_view, 20> WebBlockTags = { "br", "p", "div", "li", "tr", "table", "h1", "h2", "h3", "h4",
	"h5", "h6", "ul", "ol", "hr", "blockquote", "pre", "title", "dt", "dd" };

void AppendWebUtf8(std::string &out, std::uint32_t code)
{
	if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
		code = 0xFFFD;
	if (code < 0x80) {
		out += static_cast<char>(code);
	} else if (code < 0x800) {
		out += static_cast<char>(0xC0 | (code >> 6));
		out += static_cast<char>(0x80 | (code & 0x3F));
	} else if (code < 0x10000) {
		out += static_cast<char>(0xE0 | (code >> 12));
		out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
		out += static_cast<char>(0x80 | (code & 0x3F));
	} else {
		out += static_cast<char>(0xF0 | (code >> 18));
		out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
		out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
		out += static_cast<char>(0x80 | (code & 0x3F));
	}
}

// Decodes the reference starting at text[0] == '&'; nothing when it is not one.
std::optional<std::uint32_t> DecodeWebReference(std::string_view text, std::size_t &length)
{
	const std::size_t end = text.find(';');
	if (end == std::string_view::npos || end < 2 || end > 10)
		return std::nullopt;
	const std::string_view body = text.substr(1, end - 1);
	length = end + 1;
	if (body[0] == '#') {
		const bool hex = body.size() > 1 && (body[1] == 'x' || body[1] == 'X');
		const std::string_view digits = body.substr(hex ? 2 : 1);
		if (digits.empty())
			return std::nullopt;
		std::uint32_t value = 0;
		for (char c : digits) {
			int digit;
			if (c >= '0' && c <= '9')
				digit = c - '0';
			else if (hex && c >= 'a' && c <= 'f')
				digit = c - 'a' + 10;
			else if (hex && c >= 'A' && c <= 'F')
				digit = c - 'A' + 10;
			else
				return std::nullopt;
			value = value * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
			if (value > 0x10FFFF)
				return 0xFFFD;
		}
		return value;
	}
	constexpr std::pair<std::string_view, std::uint32_t> named[] = {
		{ "amp", '&' }, { "lt", '<' }, { "gt", '>' }, { "quot", '"' }, { "apos", '\'' }, { "nbsp", ' ' }, { "copy", 0xA9 },
	};
	for (auto [name, code] : named)
		if (body == name)
			return code;
	return std::nullopt;
}

// The tag name at text[0] == '<' (lower case, without '/'), and whether it closes.
std::string WebTagName(std::string_view tag, bool &closing)
{
	std::size_t i = 1;
	closing = i < tag.size() && tag[i] == '/';
	if (closing)
		++i;
	std::string name;
	while (i < tag.size() && ((tag[i] >= 'a' && tag[i] <= 'z') || (tag[i] >= 'A' && tag[i] <= 'Z') || (tag[i] >= '0' && tag[i] <= '9'))) {
		name += static_cast<char>(tag[i] >= 'A' && tag[i] <= 'Z' ? tag[i] + 32 : tag[i]);
		++i;
	}
	return name;
}

bool DeclaresUtf8(std::string_view html)
{
	const std::string_view head = html.substr(0, 2048);
	for (std::size_t at = head.find("charset"); at != std::string_view::npos; at = head.find("charset", at + 1)) {
		std::size_t i = at + 7;
		while (i < head.size() && (head[i] == '=' || head[i] == '"' || head[i] == '\'' || head[i] == ' '))
			++i;
		return EqualsNoCase(head.substr(i, 5), "utf-8") || EqualsNoCase(head.substr(i, 4), "utf8");
	}
	return IsValidUtf8(html);
}

// Folds blanks into single spaces and keeps at most one empty line in a row.
std::string FoldWebBlanks(std::string_view text)
{
	std::string out;
	bool pendingSpace = false;
	int newlines = 0;
	for (char c : text) {
		if (c == '\n') {
			pendingSpace = false;
			if (!out.empty() && newlines < 2) {
				out += '\n';
				++newlines;
			}
			continue;
		}
		if (c == ' ' || c == '\t' || c == '\r') {
			pendingSpace = true;
			continue;
		}
		if (pendingSpace && newlines == 0 && !out.empty())
			out += ' ';
		pendingSpace = false;
		newlines = 0;
		out += c;
	}
	while (!out.empty() && out.back() == '\n')
		out.pop_back();
	return out;
}

} // namespace

bool IsValidUtf8(std::string_view bytes)
{
	std::size_t i = 0;
	while (i < bytes.size()) {
		const auto lead = static_cast<unsigned char>(bytes[i]);
		const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
		if (extra < 0 || (extra == 1 && lead < 0xC2) || static_cast<std::size_t>(extra) >= bytes.size() - i)
			return false;
		for (int k = 1; k <= extra; ++k)
			if ((static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]) & 0xC0) != 0x80)
				return false;
		i += static_cast<std::size_t>(extra) + 1;
	}
	return true;
}

std::string WebPageText(std::string_view page)
{
	const std::string converted = DeclaresUtf8(page) ? std::string() : Big5ToUtf8(page);
	const std::string_view html = converted.empty() ? page : std::string_view(converted);
	std::string text;
	std::size_t i = 0;
	while (i < html.size()) {
		const char c = html[i];
		if (c == '<') {
			if (html.substr(i, 4) == "<!--") {
				const std::size_t end = html.find("-->", i + 4);
				i = end == std::string_view::npos ? html.size() : end + 3;
				continue;
			}
			const std::size_t end = html.find('>', i);
			if (end == std::string_view::npos)
				break;
			bool closing = false;
			const std::string name = WebTagName(html.substr(i, end - i), closing);
			i = end + 1;
			if (!closing && (name == "script" || name == "style")) {
				const std::size_t close = html.find("</", i);
				std::size_t at = close;
				while (at != std::string_view::npos) {
					bool isClosing = false;
					if (WebTagName(html.substr(at), isClosing) == name)
						break;
					at = html.find("</", at + 2);
				}
				const std::size_t resume = at == std::string_view::npos ? std::string_view::npos : html.find('>', at);
				i = resume == std::string_view::npos ? html.size() : resume + 1;
				continue;
			}
			for (std::string_view block : WebBlockTags)
				if (name == block) {
					text += '\n';
					break;
				}
			continue;
		}
		if (c == '&') {
			std::size_t length = 0;
			if (const auto code = DecodeWebReference(html.substr(i), length)) {
				AppendWebUtf8(text, *code);
				i += length;
				continue;
			}
		}
		text += c == '\n' ? ' ' : c;
		++i;
	}
	return FoldWebBlanks(text);
}

} // namespace orvel::platform
