// The scrambled agreement text file (".dat"), shared by the agreement window that reads
// it and the tools that write it: records of a length byte L and L text bytes, each
// text byte exclusive-or a fixed key of the program's own; one record per line.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

inline constexpr std::uint8_t AgreementFileKey = 0x6B;

// Lines longer than 255 bytes are cut at 255.
inline std::string EncodeAgreementFile(std::span<const std::string> lines)
{
	std::string out;
	for (const std::string &line : lines) {
		const std::size_t n = line.size() < 255 ? line.size() : 255;
		out.push_back(static_cast<char>(n));
		for (std::size_t i = 0; i < n; ++i)
			out.push_back(static_cast<char>(static_cast<std::uint8_t>(line[i]) ^ AgreementFileKey));
	}
	return out;
}

// The lines of a file as far as its records are whole; reading stops when at most one
// unread byte remains (so a last record of a single length byte 0 is not a line).
// Complete is false when a record runs past the end of the file.
struct AgreementRecords {
	std::vector<std::string> lines;
	bool complete = true;
};
inline AgreementRecords DecodeAgreementRecords(std::string_view bytes)
{
	AgreementRecords records;
	std::size_t position = 1; // counts from 1, as the reader always did
	std::size_t at = 0;
	while (position < bytes.size()) {
		const std::size_t n = static_cast<std::uint8_t>(bytes[at]);
		if (at + 1 + n > bytes.size()) {
			records.complete = false;
			break;
		}
		std::string line(bytes.substr(at + 1, n));
		for (char &c : line)
			c = static_cast<char>(static_cast<std::uint8_t>(c) ^ AgreementFileKey);
		records.lines.push_back(std::move(line));
		at += n + 1;
		position += n + 1;
	}
	return records;
}

// The lines of a file; nothing when a record runs past the end of the file.
inline std::optional<std::vector<std::string>> DecodeAgreementFile(std::string_view bytes)
{
	AgreementRecords records = DecodeAgreementRecords(bytes);
	if (!records.complete)
		return std::nullopt;
	return std::move(records.lines);
}

} // namespace orvel
