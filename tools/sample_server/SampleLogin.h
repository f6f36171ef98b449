// The sign-in of the sample server: the hello (0/0) is answered with the server
// information (1/9); a sign-in (63/1 or 63/4) with the sample account and password with
// the character list (63/1: slot 1 "Sample", of the fire element, slot 2 empty), any
// other with the refusal 63/102; choosing slot 1 (63/2) enters the world, an empty slot is
// answered with the creation window (1/3), whose name check (9/2) passes (9/3 0) and whose
// creation (9/1) brings the list back with the new character in slot 2. Header-only, so
// the client's tests use the same answers.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "SampleWorld.h"
#include "scripted_server/ScriptedServer.h"

namespace orvel::sample {

// The account and password the sample server accepts: the settings ORVEL_SAMPLE_ACCOUNT
// and ORVEL_SAMPLE_PASSWORD, by default the values the road-test scripts type.
inline constexpr std::string_view DefaultSampleAccount = "OR1001";
inline constexpr std::string_view DefaultSamplePassword = "sample";
inline std::string SampleSetting(const char *variable, std::string_view fallback)
{
	const char *text = std::getenv(variable);
	return text != nullptr && *text != '\0' ? std::string(text) : std::string(fallback);
}
inline std::string SampleAccount() { return SampleSetting("ORVEL_SAMPLE_ACCOUNT", DefaultSampleAccount); }
inline std::string SamplePassword() { return SampleSetting("ORVEL_SAMPLE_PASSWORD", DefaultSamplePassword); }

inline constexpr std::uint8_t SampleLoginKind = 63;
inline constexpr std::uint8_t SampleCreationKind = 9;

// The full HP and SP the character list shows, those the world's status bar shows after the entry.
inline constexpr std::uint32_t SampleRoleHp = 74, SampleRoleSp = 45;

// One record of a character list: slot, name, then the 69 bytes of level, values, looks
// and six empty equipment entries.
inline std::string SampleRoleRecord(std::uint8_t slot, std::string_view name, std::uint8_t level, std::uint8_t job)
{
	std::string record;
	record.push_back(static_cast<char>(slot));
	record.push_back(static_cast<char>(name.size()));
	record += name;
	std::string fields(69, '\0');
	fields[0] = static_cast<char>(level); // level
	fields[1] = 3; // element: fire
	// Maximum and current HP, then maximum and current SP, 32 bits each.
	const auto put32 = [&fields](std::size_t at, std::uint32_t v) {
		for (std::size_t i = 0; i < 4; ++i)
			fields[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
	};
	put32(2, SampleRoleHp);
	put32(6, SampleRoleHp);
	put32(10, SampleRoleSp);
	put32(14, SampleRoleSp);
	fields[26] = 3; // body type: the sample body family "004"
	fields[29] = 1; // look byte 3
	fields[44] = static_cast<char>(job);
	return record + fields;
}

inline std::string SampleRoleListBody(std::string_view secondName = {})
{
	std::string body { static_cast<char>(SampleLoginKind), 1 };
	// The level the world entry's own record gives.
	body += SampleRoleRecord(1, "Sample", SampleOwnCharacter().level, 8);
	if (!secondName.empty()) body += SampleRoleRecord(2, secondName, 1, 7);
	return body;
}

inline std::string SampleBody(std::uint8_t kind, std::uint8_t sub, std::string_view rest = {})
{
	return std::string { static_cast<char>(kind), static_cast<char>(sub) } + std::string(rest);
}

// The account and password of a sign-in body; empty when it is cut short.
struct SampleSignIn {
	std::string account;
	std::string password;
};
inline SampleSignIn ReadSampleSignIn(std::string_view body)
{
	SampleSignIn in;
	if (body.size() < 3) return in;
	const auto byte = [&](std::size_t at) { return at < body.size() ? static_cast<std::uint8_t>(body[at]) : 0; };
	if (byte(1) == 1) {
		// password length, account number (32 bits), prefix (2), version (16 bits), password
		const std::size_t n = byte(2);
		if (body.size() < 11 + n) return in;
		std::uint32_t number = 0;
		for (std::size_t i = 0; i < 4; ++i)
			number |= static_cast<std::uint32_t>(byte(3 + i)) << (8 * i);
		in.account = std::string(body.substr(7, 2)) + std::to_string(number);
		in.password = std::string(body.substr(11, n));
	} else {
		const std::size_t a = byte(2);
		if (body.size() < 4 + a) return in;
		in.account = std::string(body.substr(3, a));
		const std::size_t p = byte(3 + a);
		if (body.size() < 4 + a + p) return in;
		in.password = std::string(body.substr(4 + a, p));
	}
	return in;
}

// The sign-in answers; Refuse answers every sign-in with 63/102. AfterEntry's bodies follow
// the character's record when a character enters the world; OwnRecord, when given, is the
// record slot 1 enters with.
inline void InstallSignIn(scripted::ScriptedServer &server, bool refuse = false,
    std::function<std::vector<std::string>()> afterEntry = {}, std::string ownRecord = {})
{
	// Server 1101: its hundreds are above 10, so the client signs in with the numbered
	// request (63/1); a server up to 1,099 gets the plain-name one (63/4).
	server.Answer(scripted::Kind(0), { SampleServerInfoBody(1101, "Sample server") });
	// The name the creation window asked for, for the list after the creation.
	auto created = std::make_shared<std::string>();
	const auto signIn = [refuse, created](std::string_view body) -> std::vector<std::string> {
		const SampleSignIn in = ReadSampleSignIn(body);
		// Account names compare as the client upper-cases the prefix.
		if (refuse || in.password != SamplePassword() || in.account.size() < 2
		    || in.account.substr(2) != SampleAccount().substr(2))
			return { SampleBody(SampleLoginKind, 102) };
		return { SampleRoleListBody(*created) };
	};
	server.Respond(scripted::KindSub(SampleLoginKind, 1), signIn);
	server.Respond(scripted::KindSub(SampleLoginKind, 4), signIn);
	server.Respond(scripted::KindSub(SampleLoginKind, 2),
	    [created, afterEntry, ownRecord](std::string_view body) -> std::vector<std::string> {
		    const std::uint8_t slot = body.size() > 2 ? static_cast<std::uint8_t>(body[2]) : 0;
		    if (slot != 1 && (slot != 2 || created->empty())) return { SampleBody(1, 3) };
		    std::vector<std::string> bodies { ownRecord.empty() ? SampleOwnRecordBody() : ownRecord };
		    if (afterEntry) {
			    for (std::string &more : afterEntry())
				    bodies.push_back(std::move(more));
		    }
		    return bodies;
	    });
	server.Respond(
	    scripted::KindSub(SampleCreationKind, 2), [created](std::string_view body) -> std::vector<std::string> {
		    // The name runs to the end of the body.
		    *created = std::string(body.substr(std::min<std::size_t>(2, body.size())));
		    return { SampleBody(SampleCreationKind, 3, std::string(1, '\0')) };
	    });
	server.Respond(scripted::KindSub(SampleCreationKind, 1),
	    [created](std::string_view) -> std::vector<std::string> { return { SampleRoleListBody(*created) }; });
}

} // namespace orvel::sample
