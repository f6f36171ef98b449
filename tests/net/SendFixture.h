// Test doubles for the message builder: a send queue that records bodies, a
// notice box that records texts, a scripted random source, and a fixture that
// opens the send gate around each test.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "net/Kestu_Connect.h"
#include "net/NetErrors.h"
#include "net/NoticeBox.h"
#include "net/SendRandom.h"
#include "net/SendSink.h"
#include "support/ByteString.h"

namespace orvel::net::testing {

class RecordingSink : public SendSink {
public:
	void Hobra_AddSedQueue(std::string body) override
	{
		if (body.size() > 65535) throw RangeError("body too long");
		bodies.push_back(std::move(body));
	}
	std::vector<std::string> bodies;
};

class RecordingNotice : public NoticeBox {
public:
	void ShowText(std::string_view text, int durationMs) override { shown.emplace_back(std::string(text), durationMs); }
	std::vector<std::pair<std::string, int>> shown;
};

// Hands out the queued values in order, then 0; records each maximum asked for.
class ScriptedRandom : public SendRandom {
public:
	std::uint8_t Below(std::uint8_t maxInclusive) override
	{
		maxima.push_back(maxInclusive);
		if (values.empty()) return 0;
		auto v = values.front();
		values.pop_front();
		return v;
	}
	std::deque<std::uint8_t> values;
	std::vector<std::uint8_t> maxima;
};

// One call of the builder and the single body it must queue (empty: none).
struct SendCase {
	int kind;
	int sub;
	std::string expected;
	std::int32_t param = 0;
};

class SendTest : public ::testing::Test {
protected:
	// Runs each call on an empty queue and checks the body it queued.
	void CheckSends(std::initializer_list<SendCase> cases)
	{
		for (const auto &c : cases) {
			sink.bodies.clear();
			connect.SendMessage(static_cast<std::uint8_t>(c.kind), static_cast<std::uint8_t>(c.sub), c.param);
			const std::string where
			    = std::to_string(c.kind) + "/" + std::to_string(c.sub) + " param " + std::to_string(c.param);
			if (c.expected.empty())
				EXPECT_TRUE(sink.bodies.empty())
				    << where << " sent " << (sink.bodies.empty() ? "" : test::ToHex(sink.bodies[0]));
			else
				EXPECT_EQ(SentHex(), Expect({ c.expected })) << where;
		}
	}

	void SetUp() override { MaySend = 1; }
	void TearDown() override { MaySend = 0; }

	// The bodies queued so far, as hex, for readable failures.
	std::vector<std::string> SentHex() const
	{
		std::vector<std::string> out;
		for (const auto &b : sink.bodies)
			out.push_back(test::ToHex(b));
		return out;
	}
	// The bodies queued since the last call, as hex joined by " | "; takes them off.
	std::string TakeSentHex()
	{
		std::string all;
		for (const std::string &b : SentHex())
			all += (all.empty() ? "" : " | ") + b;
		sink.bodies.clear();
		return all;
	}
	std::vector<std::string> Expect(std::initializer_list<std::string> bodies) const
	{
		std::vector<std::string> out;
		for (const auto &b : bodies)
			out.push_back(test::ToHex(b));
		return out;
	}

	RecordingSink sink;
	RecordingNotice notice;
	ScriptedRandom random;
	TFConnect connect { sink, notice, random };
};

// A recording host whose sends go through the test's message builder.
template <class Recording> class SendingThrough final : public Recording {
public:
	explicit SendingThrough(TFConnect &connect)
	    : connect_(connect)
	{
	}
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override { connect_.SendMessage(kind, sub, param); }

private:
	TFConnect &connect_;
};

} // namespace orvel::net::testing
