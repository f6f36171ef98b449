// The forum web service Service1Soap as the client speaks it (client shell): SOAP 1.1
// over HTTP with the operations HelloWorld and GetOrvelForumTopic, registered under
// the namespace base address + "/ws/" with the action namespace + operation name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

// The service's base address and the HTTP time-out are settings.
inline constexpr const char *ForumServiceVariable = "ORVEL_FORUM_SERVICE";
inline constexpr const char *ForumTimeoutVariable = "ORVEL_FORUM_TIMEOUT_MS";
inline constexpr const char *DefaultForumService = "http://www.orvel-online.example";
inline constexpr std::uint32_t DefaultForumTimeoutMs = 10000;

struct ForumServiceSettings {
	std::string baseAddress;   // no closing "/"
	std::uint32_t timeoutMs = DefaultForumTimeoutMs;

	std::string Namespace() const { return baseAddress + "/ws/"; }
	std::string Endpoint() const { return baseAddress + "/ws/service1.asmx"; }
	std::string Action(std::string_view operation) const { return Namespace() + std::string(operation); }
};
ForumServiceSettings ForumSettingsFromEnvironment();

// The request envelope of an operation without arguments.
std::string BuildSoapRequest(std::string_view serviceNamespace, std::string_view operation);
// The strings of a GetOrvelForumTopic answer (ArrayOfString), in order; nothing for a
// fault, a malformed answer or an answer of another operation.
std::optional<std::vector<std::string>> ParseForumTopicResponse(std::string_view xml);

// One SOAP call over HTTP (POST, text/xml, SOAPAction header), bounded by the time-out.
// The answer's body when the server answered 200; nothing on any failure. Blocks.
std::optional<std::string> PostSoap(const ForumServiceSettings &settings, std::string_view operation);

} // namespace orvel
