// What many scenarios build their answers from, named once: the message kinds they answer
// with, and the byte writers of their bodies (little-endian, as the client reads them).
#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "SamplePlayers.h"

namespace orvel::sample {

inline constexpr std::uint8_t kChatKind = 2;
inline constexpr std::uint8_t kOtherRecordKind = 4;
inline constexpr std::uint8_t kMarkKind = 24;
inline constexpr std::uint8_t kPointsKind = 34;
inline constexpr std::uint8_t kGuildKind = 39;
inline constexpr std::uint8_t kMarriageKind = 45;
inline constexpr std::uint8_t kMachineKind = 71;
inline constexpr std::uint8_t kRoomKind = 85;

inline std::string Bytes(std::initializer_list<int> bytes)
{
	std::string s;
	for (const int b : bytes)
		s.push_back(static_cast<char>(b));
	return s;
}

// A body's kind and sub-kind bytes.
inline std::string Head(std::uint8_t kind, std::uint8_t sub)
{
	return { static_cast<char>(kind), static_cast<char>(sub) };
}

inline void Put16(std::string &b, std::uint32_t v)
{
	b.push_back(static_cast<char>(v & 0xFF));
	b.push_back(static_cast<char>(v >> 8 & 0xFF));
}

// The low <bytes> bytes of <v>.
inline void PutLe(std::string &s, std::uint32_t v, int bytes)
{
	for (int i = 0; i < bytes; ++i)
		s.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
}

// A date as the client's 8-byte double.
inline void PutDate(std::string &b, double date)
{
	const auto bits = std::bit_cast<std::uint64_t>(date);
	for (int i = 0; i < 8; ++i)
		b.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

// A text behind its length byte.
inline std::string Str8(std::string_view s) { return std::string(1, static_cast<char>(s.size())) + std::string(s); }

// The sample's own character's id.
inline std::uint32_t OwnId() { return static_cast<std::uint32_t>(SampleOwnCharacter().id); }

} // namespace orvel::sample
