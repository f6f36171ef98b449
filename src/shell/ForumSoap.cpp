// SOAP envelopes through pugixml and the HTTP call through libcurl.
#include "shell/ForumSoap.h"

#include <curl/curl.h>
#include <pugixml.hpp>

#include <cstdlib>
#include <memory>
#include <mutex>

#include "base/Log.h"
#include "shell/LaunchSettings.h"

namespace orvel {

namespace {

// Used for writing only: the parser compares local names and does not check namespaces.
constexpr const char *kSoapEnvelopeNs = "http://schemas.xmlsoap.org/soap/envelope/";

// "soap:Body" gives "Body", and a name without a colon comes back whole. The result points into
// the given name, so it must not outlive it.
std::string_view SoapLocalName(const char *name)
{
	std::string_view n(name);
	const std::size_t colon = n.find(':');
	return colon == std::string_view::npos ? n : n.substr(colon + 1);
}

// Text and comments between elements are passed over. With no match the result is an empty node,
// which has no children itself, so calls can be nested without a check at each level.
pugi::xml_node SoapChild(pugi::xml_node parent, std::string_view localName)
{
	for (pugi::xml_node child : parent.children())
		if (child.type() == pugi::node_element && SoapLocalName(child.name()) == localName)
			return child;
	return {};
}

// libcurl may deliver one body in several pieces, each without a closing zero, so the pieces are
// appended by length. Returning any other number than the bytes received would make libcurl abort
// the transfer.
size_t SoapCollect(char *data, size_t size, size_t count, void *user)
{
	static_cast<std::string *>(user)->append(data, size * count);
	return size * count;
}

void SoapGlobalInit()
{
	// The global set-up must be finished before a handle is made; call_once makes simultaneous
	// first callers wait for it.
	static std::once_flag once;
	std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

ForumServiceSettings ForumSettingsFromEnvironment()
{
	ForumServiceSettings settings;
	const char *base = std::getenv(ForumServiceVariable);
	// A variable that is set but empty counts as not set.
	settings.baseAddress = base != nullptr && *base != '\0' ? base : DefaultForumService;
	// Namespace and Endpoint add "/ws/" themselves: a base ending in "forum//" is cut to "forum"
	// and gives "forum/ws/service1.asmx".
	while (!settings.baseAddress.empty() && settings.baseAddress.back() == '/')
		settings.baseAddress.pop_back();
	if (const char *timeout = std::getenv(ForumTimeoutVariable)) {
		// Text that is no number, zero and negative values leave the default of 10000. Zero must
		// not get through, as libcurl reads it as no limit on the transfer.
		const std::optional<std::int32_t> ms = ParseIntParameter(timeout);
		if (ms && *ms > 0)
			settings.timeoutMs = static_cast<std::uint32_t>(*ms);
	}
	return settings;
}

std::string BuildSoapRequest(std::string_view serviceNamespace, std::string_view operation)
{
	pugi::xml_document doc;
	// With a declaration node present pugixml does not write its own default one.
	pugi::xml_node decl = doc.append_child(pugi::node_declaration);
	decl.append_attribute("version") = "1.0";
	decl.append_attribute("encoding") = "utf-8";
	pugi::xml_node envelope = doc.append_child("soap:Envelope");
	envelope.append_attribute("xmlns:soap") = kSoapEnvelopeNs;
	envelope.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
	envelope.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
	// The views need not end in a zero, which pugixml's calls require, hence the temporary
	// strings; pugixml copies them.
	pugi::xml_node call = envelope.append_child("soap:Body").append_child(std::string(operation).c_str());
	call.append_attribute("xmlns") = std::string(serviceNamespace).c_str();
	std::string out;
	// pugixml may call write several times for one document, so each piece is appended.
	struct Writer : pugi::xml_writer {
		std::string *out;
		void write(const void *data, size_t size) override { out->append(static_cast<const char *>(data), size); }
	} writer;
	writer.out = &out;
	doc.save(writer, "", pugi::format_raw);
	return out;
}

std::optional<std::vector<std::string>> ParseForumTopicResponse(std::string_view xml)
{
	pugi::xml_document doc;
	if (!doc.load_buffer(xml.data(), xml.size()))
		return std::nullopt;
	const pugi::xml_node body = SoapChild(SoapChild(doc, "Envelope"), "Body");
	// A missing Envelope also ends here, since the nested look-up then gives an empty body.
	if (!body || SoapChild(body, "Fault"))
		return std::nullopt;
	const pugi::xml_node response = SoapChild(body, "GetOrvelForumTopicResponse");
	if (!response)
		return std::nullopt;
	std::vector<std::string> topics;
	// An empty array may come as no result element at all.
	for (pugi::xml_node item : SoapChild(response, "GetOrvelForumTopicResult").children())
		if (item.type() == pugi::node_element && SoapLocalName(item.name()) == "string")
			topics.emplace_back(item.text().get());
	// An empty list means the service answered without topics, while nullopt means there was no
	// usable answer.
	return topics;
}

std::optional<std::string> PostSoap(const ForumServiceSettings &settings, std::string_view operation)
{
	SoapGlobalInit();
	std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
	if (!curl)
		return std::nullopt;
	const std::string request = BuildSoapRequest(settings.Namespace(), operation);
	const std::string endpoint = settings.Endpoint();
	const std::string action = "SOAPAction: \"" + settings.Action(operation) + "\"";
	curl_slist *headers = curl_slist_append(nullptr, "Content-Type: text/xml; charset=utf-8");
	headers = curl_slist_append(headers, action.c_str());
	// libcurl copies neither the header list nor the POST body, so this owner and the request
	// string have to live until the transfer has ended.
	std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(headers, curl_slist_free_all);
	std::string answer;
	CURL *c = curl.get();
	curl_easy_setopt(c, CURLOPT_URL, endpoint.c_str());
	// A base address with any other scheme makes the transfer fail.
	curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
	curl_easy_setopt(c, CURLOPT_HTTPHEADER, headerList.get());
	curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.c_str());
	curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.size()));
	// The total limit includes connecting, so 10000 means ten seconds in all, not twenty.
	curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.timeoutMs));
	curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.timeoutMs));
	// Keeps libcurl from using signals for its time-outs, which matters in a program with several
	// threads.
	curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
	curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, SoapCollect);
	curl_easy_setopt(c, CURLOPT_WRITEDATA, &answer);
	const CURLcode result = curl_easy_perform(c);
	long status = 0;
	curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
	// The status stays 0 when no response came. Redirects are not followed, so a 302 counts as a
	// failure, as does a fault sent with status 500, which never reaches the parser.
	if (result != CURLE_OK || status != 200) {
		base::LogInfo("the forum service did not answer: " + std::string(curl_easy_strerror(result)) + ", HTTP "
		    + std::to_string(status));
		return std::nullopt;
	}
	return answer;
}

} // namespace orvel
