// The forum web-service client: the request, a recorded answer served by a loopback HTTP
// listener, faults, time-outs, and the cutting of topics into display lines.
#include "shell/GetUrl_1.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "ShellTestSupport.h"
#include "platform/Headless.h"
#include "shell/ForumSoap.h"

namespace orvel {
namespace {

constexpr const char *kNs = "http://forum.test/ws/";

// Topics go in as they stand, so the caller must pass text already escaped for XML. An empty list
// still gives a well-formed answer whose result element has no strings.
std::string ForumAnswer(const std::vector<std::string> &topics)
{
	std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
	                  "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
	                  "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
	                  "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><soap:Body>"
	                  "<GetOrvelForumTopicResponse xmlns=\"http://forum.test/ws/\"><GetOrvelForumTopicResult>";
	for (const std::string &t : topics)
		xml += "<string>" + t + "</string>";
	return xml + "</GetOrvelForumTopicResult></GetOrvelForumTopicResponse></soap:Body></soap:Envelope>";
}

const std::string kTopic1 = "&lt;a href='http://forum.test/t?1'&gt;[News] Admin Server opens&lt;/a&gt;";
const std::string kTopic2 = "&lt;a href='http://forum.test/t?2'&gt;[Guide] Mina First steps&lt;/a&gt;";

// Serves one recorded answer per connection on a loopback port, keeping the requests.
class TinyHttpServer {
public:
	explicit TinyHttpServer(std::string status, std::string body, bool silent = false)
	    : status_(std::move(status))
	    , body_(std::move(body))
	    , silent_(silent)
	{
		fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
		// The port stays 0, so the system picks a free one and tests can't collide over a fixed
		// number; getsockname below reads back the choice for Base().
		sockaddr_in addr {};
		addr.sin_family = AF_INET;
		addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
		::bind(fd_, reinterpret_cast<sockaddr *>(&addr), sizeof addr);
		::listen(fd_, 4);
		socklen_t len = sizeof addr;
		::getsockname(fd_, reinterpret_cast<sockaddr *>(&addr), &len);
		port_ = ntohs(addr.sin_port);
		// Started last, because Serve() uses the listening socket at once and the port must be
		// known before a test asks for Base().
		thread_ = std::thread([this] { Serve(); });
	}
	~TinyHttpServer()
	{
		// Set before the shutdown: the flag releases a silent connection from its sleep loop, and
		// the shutdown makes a blocked accept fail. Without both, the join could wait forever.
		stop_ = true;
		::shutdown(fd_, SHUT_RDWR);
		::close(fd_);
		thread_.join();
	}
	std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
	std::string Request() const
	{
		std::lock_guard lock(mutex_);
		return request_;
	}

private:
	void Serve()
	{
		while (!stop_) {
			const int client = ::accept(fd_, nullptr, nullptr);
			if (client < 0) return;
			std::string got;
			char buf[4096];
			for (;;) {
				const std::size_t head = got.find("\r\n\r\n");
				// Once the blank line ending the headers is in, the body length decides when to
				// stop. With the blank line at 200 and a length of 300, reading goes on until 504
				// bytes have arrived. A request without the header counts as having no body.
				if (head != std::string::npos) {
					const std::size_t at = got.find("Content-Length: ");
					const std::size_t length = at == std::string::npos ? 0 : std::stoul(got.substr(at + 16));
					if (got.size() >= head + 4 + length) break;
				}
				const ssize_t n = ::recv(client, buf, sizeof buf, 0);
				// A closed connection, or an error, ends the reading early; what has arrived so
				// far is still recorded.
				if (n <= 0) break;
				got.append(buf, static_cast<std::size_t>(n));
			}
			{
				std::lock_guard lock(mutex_);
				// Stored before the reply is sent, so a client that has its answer can rely on
				// Request() returning the request behind it.
				request_ = got;
			}
			// Holds the connection open without a byte until the destructor sets the flag. Serve()
			// handles one connection at a time, so later ones are not accepted meanwhile.
			if (silent_) {
				while (!stop_)
					std::this_thread::sleep_for(std::chrono::milliseconds(5));
			} else {
				const std::string reply = "HTTP/1.1 " + status_ + "\r\nContent-Type: text/xml; charset=utf-8\r\n"
				    + "Content-Length: " + std::to_string(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_;
				::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
			}
			::close(client);
		}
	}

	std::string status_;
	std::string body_;
	bool silent_;
	int fd_ = -1;
	std::uint16_t port_ = 0;
	// Written by the destroying thread and read by the serving one, hence atomic.
	std::atomic<bool> stop_ { false };
	mutable std::mutex mutex_;
	std::string request_;
	std::thread thread_;
};

ForumServiceSettings SettingsFor(const TinyHttpServer &server, std::uint32_t timeoutMs = 5000)
{
	return { server.Base(), timeoutMs };
}

TEST(ForumCutTest, EachTopicGivesLinkTagWordAndTitle)
{
	// No topics give an empty string, whereas one topic always gives four fields here, each closed
	// by a carriage return, even when its text is empty.
	EXPECT_EQ(CutForumTopics({}), "");
	EXPECT_EQ(CutForumTopics({ "<a href='http://x/t?1'>[News] Admin Server opens</a>",
	              "<a href='http://x/t?2'>[Guide] Mina First steps</a>" }),
	    "http://x/t?1\rNews\rAdmin\rServer opens\rhttp://x/t?2\rGuide\rMina\rFirst steps\r");
	// Without its marks a topic gives shorter or empty lines.
	EXPECT_EQ(CutForumTopics({ "<a href='http://x'>no tag here" }), "http://x\r\rno\r\r");
	EXPECT_EQ(CutForumTopics({ "plain" }), "\r\r\r\r");
	EXPECT_EQ(CutForumTopics({ "" }), "\r\r\r\r");
}

TEST(ForumSoapTest, RequestEnvelopeNamesTheOperationInItsNamespace)
{
	const std::string request = BuildSoapRequest(kNs, "GetOrvelForumTopic");
	EXPECT_NE(
	    request.find("<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\""), std::string::npos);
	EXPECT_NE(
	    request.find("<soap:Body><GetOrvelForumTopic xmlns=\"http://forum.test/ws/\"/></soap:Body>"), std::string::npos)
	    << request;
	const ForumServiceSettings settings { "http://forum.test", 100 };
	EXPECT_EQ(settings.Endpoint(), "http://forum.test/ws/service1.asmx");
	EXPECT_EQ(settings.Action("HelloWorld"), "http://forum.test/ws/HelloWorld");
}

TEST(ForumSoapTest, AnswersFaultsAndMalformedXml)
{
	const auto topics = ParseForumTopicResponse(ForumAnswer({ "a", "b" }));
	ASSERT_TRUE(topics.has_value());
	EXPECT_EQ(*topics, (std::vector<std::string> { "a", "b" }));
	// An answer without topics is a value holding an empty list, distinct from the missing value
	// that a fault, broken XML or an unrelated document gives.
	const auto empty = ParseForumTopicResponse(ForumAnswer({}));
	ASSERT_TRUE(empty.has_value());
	EXPECT_TRUE(empty->empty());
	EXPECT_FALSE(ParseForumTopicResponse("<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
	                                     "<soap:Body><soap:Fault><faultcode>soap:Server</faultcode></soap:Fault>"
	                                     "</soap:Body></soap:Envelope>")
	                 .has_value());
	EXPECT_FALSE(ParseForumTopicResponse("<not xml").has_value());
	EXPECT_FALSE(ParseForumTopicResponse("<a/>").has_value());
}

TEST(ForumServiceTest, RecordedAnswerFromALoopbackListener)
{
	TinyHttpServer server("200 OK", ForumAnswer({ kTopic1, kTopic2 }));
	const std::string lines = TGetUrl::FetchForumLines(SettingsFor(server));
	EXPECT_EQ(
	    lines, "http://forum.test/t?1\rNews\rAdmin\rServer opens\rhttp://forum.test/t?2\rGuide\rMina\rFirst steps\r");
	const std::string request = server.Request();
	// Searching backwards from position 0 can only match at the very start, so this checks that
	// the request begins with that line.
	EXPECT_EQ(request.rfind("POST /ws/service1.asmx HTTP/1.1\r\n", 0), 0u) << request;
	EXPECT_NE(request.find("SOAPAction: \"" + server.Base() + "/ws/GetOrvelForumTopic\""), std::string::npos);
	EXPECT_NE(request.find("Content-Type: text/xml; charset=utf-8"), std::string::npos);
}

TEST(ForumServiceTest, FailuresGiveTheEmptyString)
{
	{
		TinyHttpServer fault("500 Internal Server Error", "<soap:Envelope/>");
		EXPECT_EQ(TGetUrl::FetchForumLines(SettingsFor(fault)), "");
	}
	{
		TinyHttpServer garbage("200 OK", "<<<");
		EXPECT_EQ(TGetUrl::FetchForumLines(SettingsFor(garbage)), "");
	}
	{
		TinyHttpServer silent("200 OK", "", true);
		const auto start = std::chrono::steady_clock::now();
		EXPECT_EQ(TGetUrl::FetchForumLines(SettingsFor(silent, 300)), "");
		// The bound lies between the 300 ms asked for and the helper's default of 5000 ms, so
		// waiting out the default would fail here.
		EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
	}
}

TEST(ForumServiceTest, AnswerArrivesOnTheMainThreadWithoutBlockingTheLoop)
{
	// Declared before the client, so the loop and the listener outlive it when the locals are
	// destroyed in reverse order.
	platform::HeadlessPlatform headless;
	TinyHttpServer server("200 OK", ForumAnswer({ kTopic1 }));
	TGetUrl client(&headless.GetLoop(), SettingsFor(server));
	std::optional<std::string> result;
	// A default id matches no running thread, so the last check can't pass unless the callback has
	// set it.
	std::thread::id ranOn;
	client.GetForumUrl([&](std::string lines) {
		ranOn = std::this_thread::get_id();
		result = std::move(lines);
	});
	EXPECT_FALSE(result.has_value()); // the call returned before the answer
	ASSERT_TRUE(test::PumpUntil([&] { headless.GetLoop().RunPending(); }, [&] { return result.has_value(); }));
	EXPECT_EQ(*result, "http://forum.test/t?1\rNews\rAdmin\rServer opens\r");
	EXPECT_EQ(ranOn, std::this_thread::get_id());
}

// The threads of this process (each has an entry under /proc/self/task).
std::size_t ThreadCount()
{
	std::size_t count = 0;
	for ([[maybe_unused]] const auto &entry : std::filesystem::directory_iterator("/proc/self/task"))
		++count;
	return count;
}

TEST(ForumServiceTest, CallsShareOneWorkerThread)
{
	platform::HeadlessPlatform headless;
	TinyHttpServer silent("200 OK", "", true); // every call runs into its time-out
	TGetUrl client(&headless.GetLoop(), SettingsFor(silent, 150));
	// Counted once the listener's thread runs and the client exists, so both are part of the
	// baseline.
	const std::size_t before = ThreadCount();
	// A plain int is enough because the callbacks run on the thread that pumps the loop.
	int answers = 0;
	// Six calls exceed the allowance of two extra threads, so one thread per call would show.
	// Taken one after another at 150 ms each, they need about 900 ms.
	constexpr int kCalls = 6;
	for (int i = 0; i < kCalls; ++i)
		client.GetForumUrl([&answers](std::string lines) {
			EXPECT_EQ(lines, "");
			++answers;
		});
	EXPECT_LE(ThreadCount(), before + 2); // the worker, and a name look-up at most
	ASSERT_TRUE(test::PumpUntil([&] { headless.GetLoop().RunPending(); }, [&] { return answers == kCalls; }));
	EXPECT_LE(ThreadCount(), before + 2);
}

} // namespace
} // namespace orvel
