// Tests of the receive dispatcher and its registry: routing by kind and sub-code,
// kinds without a sub-code byte, hooks, bodies without a handler, failures and
// their memo notes, and the registration mistakes caught at start-up.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "net/BodyReader.h"
#include "net/Kestu_Connect_Recv.h"
#include "net/NetErrors.h"
#include "net/RecvFixture.h"

namespace orvel::net {
namespace {

using test::Hex;

// Feeds raw message bodies, written as hex text, to a receive dispatcher and checks the returned
// result, the log of handler calls and the memo lines that failures leave. Many handlers come from
// one recorder that appends to a shared log, so an entry tells both who ran and where that
// handler's read cursor stood. Tests register handlers first and receive afterwards, and they
// clear the log or memo between cases because entries add up. The secret-body test at the end
// needs no dispatcher and calls a free function directly.
class Dispatcher : public testing::RecvTest {
protected:
	// Registers a handler that records "<name>:<first field byte>".
	ReceiveHandler Recorder(std::string name)
	{
		// The name is captured by value because the handler outlives this call; `this` gives it
		// the fixture's log. ReadU8 runs only when a byte remains, so a body without fields logs
		// "-" instead of throwing.
		return [this, name](BodyReader &body) {
			calls.push_back(name + ":" + (body.Remaining() > 0 ? std::to_string(body.ReadU8()) : std::string("-")));
		};
	}
	std::vector<std::string> calls;
};

TEST_F(Dispatcher, RoutesBySubCodeThenByWholeKind)
{
	auto &r = dispatcher.Registry();
	r.Register(23, 5, Recorder("23/5"));
	r.Register(23, 6, Recorder("23/6"));
	r.RegisterKind(23, Recorder("23/*"));
	// For a kind with a sub-code the cursor starts after it even in a whole-kind handler: 5F 03 09
	// logs 9, not 3.
	r.RegisterKind(95, Recorder("95/*"));
	r.RegisterKind(12, Recorder("12")); // no sub-code: the first field is byte 1

	struct Case {
		const char *body;
		DispatchResult result;
		const char *call;
	} cases[] = {
		{ "17 05 2A", DispatchResult::Handled, "23/5:42" },
		{ "17 06 2B", DispatchResult::Handled, "23/6:43" },
		{ "17 07 2C", DispatchResult::Handled, "23/*:44" },
		{ "5F 03 09", DispatchResult::Handled, "95/*:9" },
		{ "5F", DispatchResult::Handled, "95/*:-" }, // the whole-kind handler reads for itself
		{ "0C 07", DispatchResult::Handled, "12:7" },
		{ "0C", DispatchResult::Handled, "12:-" },
	};
	for (const auto &c : cases) {
		calls.clear();
		EXPECT_EQ(Receive(Hex(c.body)), c.result) << c.body;
		EXPECT_EQ(calls, std::vector<std::string> { c.call }) << c.body;
	}
	EXPECT_TRUE(memo.empty());
}

TEST_F(Dispatcher, BodiesWithoutAHandlerAreCountedAndDropped)
{
	// Only 40/1 is registered, so 28 02 00 and 28 00 miss on the sub-code and make up the count of
	// 2 for kind 40. CA and FF are kinds 202 and 255, which the registry refuses to register, yet
	// receiving them is counted rather than treated as an error.
	dispatcher.Registry().Register(40, 1, Recorder("40/1"));
	for (const char *body : { "28 02 00", "28 00", "07 01 02", "CA 01", "FF", "C9" })
		EXPECT_EQ(Receive(Hex(body)), DispatchResult::Unhandled) << body;
	EXPECT_EQ(dispatcher.UnhandledCount(), 6u);
	EXPECT_EQ(dispatcher.UnhandledCount(40), 2u);
	EXPECT_EQ(dispatcher.UnhandledCount(202), 1u);
	EXPECT_EQ(dispatcher.FailedCount(), 0u);
	EXPECT_TRUE(calls.empty());
	EXPECT_TRUE(memo.empty());
}

TEST_F(Dispatcher, HooksRunAroundTheHandlerInOrderAndAlsoWithoutOne)
{
	auto &r = dispatcher.Registry();
	// The hooks are added in a different order from the one they must run in. Stage and scope
	// decide: kind hooks wrap the pair's hooks, which wrap the handler. Within one stage and scope
	// the order of registration holds, as sub-after and sub-after2 show.
	r.AddHook(20, HookStage::After, Recorder("kind-after"));
	r.AddHook(20, HookStage::Before, Recorder("kind-before"));
	r.AddHook(20, 8, HookStage::Before, Recorder("sub-before"));
	r.AddHook(20, 8, HookStage::After, Recorder("sub-after"));
	r.AddHook(20, 8, HookStage::After, Recorder("sub-after2"));
	r.Register(20, 8, [this](BodyReader &body) {
		body.ReadU8(); // the handler's reads do not move the hooks' cursors
		calls.push_back("handler");
	});

	EXPECT_EQ(Receive(Hex("14 08 05")), DispatchResult::Handled);
	EXPECT_EQ(calls,
	    (std::vector<std::string> {
	        "kind-before:5", "sub-before:5", "handler", "sub-after:5", "sub-after2:5", "kind-after:5" }));

	calls.clear();
	// Sub-code 9 has no handler and no hooks of its own, so just the two kind hooks run. They do
	// not turn the result into Handled.
	EXPECT_EQ(Receive(Hex("14 09 06")), DispatchResult::Unhandled);
	EXPECT_EQ(calls, (std::vector<std::string> { "kind-before:6", "kind-after:6" }));
}

TEST_F(Dispatcher, AFailureEndsThatBodyOnlyAndIsNotedWithoutSecrets)
{
	auto &r = dispatcher.Registry();
	// U8 takes an offset from the start of the body, kind byte included, and does not use the
	// cursor. Offset 9 in the three-byte body 05 03 01 therefore throws, and the exception's text
	// and the bytes both reach the memo line.
	r.Register(5, 3, [](BodyReader &body) { body.U8(9); });
	r.AddHook(5, 3, HookStage::After, Recorder("after"));
	// Kind 63 is secret, so although this is the same range error as above, its note stops after
	// the length: 10 is two header bytes plus the eight of the password text.
	r.Register(63, 1, [](BodyReader &body) { body.U8(40); });
	// The exception text repeats the digits in the body. The note for 1/11 must leave out both the
	// text and the bytes, or the digits would show up in the memo.
	r.Register(1, 11, [](BodyReader &) { throw std::runtime_error("secret 1234"); });
	r.Register(35, 2, [](BodyReader &) { throw 7; }); // not even a std::exception
	r.Register(2, 2, Recorder("chat"));

	struct Case {
		std::string body;
		std::string line;
	} cases[] = {
		{ Hex("05 03 01"), "error: 5,3 length 3: byte at offset 9 outside a body of 3 [05 03 01]" },
		{ Hex("3F 01") + "passw0rd", "error: 63,1 length 10" },
		{ Hex("01 0B 31 32 33 34"), "error: 1,11 length 6" },
		{ Hex("23 02 39 39"), "error: 35,2 length 4" },
	};
	for (const auto &c : cases) {
		memo.clear();
		EXPECT_EQ(Receive(c.body), DispatchResult::Failed) << c.line;
		EXPECT_EQ(memo, std::vector<std::string> { c.line });
	}
	EXPECT_TRUE(calls.empty()); // the after-hook of a failed body does not run
	// Nothing of the four failures may stick to the dispatcher: this body is handled normally, and
	// the failed and handled counts below stay separate at 4 and 1.
	EXPECT_EQ(Receive(Hex("02 02 07")), DispatchResult::Handled); // and the next body goes on
	EXPECT_EQ(calls, std::vector<std::string> { "chat:7" });
	EXPECT_EQ(dispatcher.FailedCount(), 4u);
	EXPECT_EQ(dispatcher.HandledCount(), 1u);
}

TEST_F(Dispatcher, LongBodiesAreNotedInPartAndAMissingSubCodeFails)
{
	dispatcher.Registry().Register(23, 1, [](BodyReader &) { throw RangeError("bad slot"); });
	std::string body = Hex("17 01") + std::string(60, '\x41');
	EXPECT_EQ(Receive(body), DispatchResult::Failed);
	// An ASSERT, because the lines below index memo[0] and must not run on an empty memo.
	ASSERT_EQ(memo.size(), 1u);
	// Searching with rfind from position 0 can match only at the start, so this tests a prefix.
	// The length is that of the full body, 2 + 60 = 62, not of the part shown.
	EXPECT_EQ(memo[0].rfind("error: 23,1 length 62: bad slot [17 01 41", 0), 0u) << memo[0];
	EXPECT_NE(memo[0].find(" ...]"), std::string::npos);
	// Counts the bytes shown by their spaces. The text up to the bracket holds 6, and the N bytes
	// add N - 1 between them plus one before the dots, which makes 6 + N. The cast keeps the
	// comparison signed, like the result of std::count.
	EXPECT_EQ(std::count(memo[0].begin(), memo[0].end(), ' '), 6 + static_cast<long>(kNoteBodyBytes));

	memo.clear();
	EXPECT_EQ(Receive(Hex("17")), DispatchResult::Failed); // kind 23 routes by a sub-code it lacks
	EXPECT_EQ(memo, std::vector<std::string> { "error: 23 length 1: byte at offset 1 outside a body of 1 [17]" });
}

TEST_F(Dispatcher, AHandlerMayDispatchABodyItBuilds)
{
	// Receiving has to be re-entrant: the inner dispatch runs to its end inside the outer handler,
	// and the outer cursor must survive it. Hence "gold:99" is logged first and the outer body
	// still yields its 4.
	auto &r = dispatcher.Registry();
	r.Register(26, 1, Recorder("gold"));
	r.Register(60, 3, [this](BodyReader &body) {
		// ReceiveMessage takes the kind as an argument, so the inner text starts at the sub-code:
		// 01, then 0x63, which is 99.
		const std::string inner = Hex("01 63");
		EXPECT_EQ(dispatcher.ReceiveMessage(26, inner), DispatchResult::Handled);
		calls.push_back("chess:" + std::to_string(body.ReadU8()));
	});
	EXPECT_EQ(Receive(Hex("3C 03 04")), DispatchResult::Handled);
	EXPECT_EQ(calls, (std::vector<std::string> { "gold:99", "chess:4" }));
}

TEST_F(Dispatcher, RegistrationMistakesAreRefusedAtStartUp)
{
	auto &r = dispatcher.Registry();
	// A pair and a whole-kind handler may coexist for kind 23; what is refused is taking the same
	// place twice.
	r.Register(23, 5, Recorder("a"));
	r.RegisterKind(23, Recorder("b"));
	EXPECT_THROW(r.Register(23, 5, Recorder("again")), std::logic_error);
	EXPECT_THROW(r.RegisterKind(23, Recorder("again")), std::logic_error);
	// A kind without a sub-code byte cannot be given a pair, since its second byte is already a
	// field. The same rule holds for hooks on the next line.
	EXPECT_THROW(r.Register(3, 1, Recorder("no sub-code kind")), std::logic_error);
	EXPECT_THROW(r.AddHook(97, 1, HookStage::After, Recorder("no sub-code kind")), std::logic_error);
	// 202 is refused and 201 accepted below, which fixes the highest kind that can be registered.
	EXPECT_THROW(r.RegisterKind(202, Recorder("too high")), std::logic_error);
	EXPECT_THROW(r.AddHook(255, HookStage::Before, Recorder("too high")), std::logic_error);
	EXPECT_NO_THROW(r.Register(201, 0, Recorder("keep-alive")));
}

TEST_F(Dispatcher, ASelectorByteSharesOnePairAmongSubsystems)
{
	// The arguments are kind, sub-code, offset of the selector, its value and the handler. The
	// offset counts from the kind byte, so in 58 1E 0C 01 offset 2 is 0C, or 12. The selector is
	// only looked at, not consumed: the cards handler still reads the 12 itself.
	auto &r = dispatcher.Registry();
	r.RegisterByteCase(88, 30, 2, 12, Recorder("cards"));
	r.RegisterByteCase(88, 30, 2, 4, Recorder("making"));
	struct Case {
		const char *body;
		std::vector<std::string> calls;
	} cases[] = {
		{ "58 1E 0C 01", { "cards:12" } },
		{ "58 1E 04 09", { "making:4" } },
		{ "58 1E 0B 01", {} }, // no case of its own: left alone
		{ "58 1E", {} }, // too short for the selector
	};
	for (const auto &c : cases) {
		calls.clear();
		Receive(Hex(c.body));
		EXPECT_EQ(calls, c.calls) << c.body;
	}
	// Neither an unknown selector nor a body too short to hold one counts as a failure, so no note
	// is written.
	EXPECT_TRUE(memo.empty());
	// Three refusals: the same value twice, a second offset for a pair that already has one, and
	// byte cases on a pair with a plain handler.
	EXPECT_THROW(r.RegisterByteCase(88, 30, 2, 12, Recorder("again")), std::logic_error);
	EXPECT_THROW(r.RegisterByteCase(88, 30, 3, 11, Recorder("another offset")), std::logic_error);
	r.Register(88, 31, Recorder("plain"));
	EXPECT_THROW(r.RegisterByteCase(88, 31, 2, 1, Recorder("over a plain handler")), std::logic_error);
	// The listing the route tools read: the offset and the values with a case, in order.
	const auto shared = r.ByteCasesOf(88, 30);
	EXPECT_EQ(shared.offset, 2u);
	// 12 was registered before 4, so the listing is sorted by value and does not follow
	// registration.
	EXPECT_EQ(shared.values, (std::vector<std::uint8_t> { 4, 12 }));
	EXPECT_TRUE(r.ByteCasesOf(88, 31).values.empty());
}

TEST_F(Dispatcher, MapChangeStepsRunInOrder)
{
	// Adding a step does not run it. The log holds each name once, after the single run, in the
	// order the steps were added.
	dispatcher.AddMapChangeStep([this] { calls.push_back("first"); });
	dispatcher.AddMapChangeStep([this] { calls.push_back("second"); });
	dispatcher.RunMapChangeSteps();
	EXPECT_EQ(calls, (std::vector<std::string> { "first", "second" }));
}

TEST(SecretBodies, LoginPasswordAndSecurityKindsAreSecret)
{
	// The loop variable is an int so that a failure prints a number; a uint8_t would be streamed
	// as a character.
	for (int kind : { 21, 35, 63 })
		EXPECT_TRUE(IsSecretBody(static_cast<std::uint8_t>(kind))) << kind;
	EXPECT_TRUE(IsSecretBody(1, 11));
	EXPECT_TRUE(IsSecretBody(104, 21));
	EXPECT_FALSE(IsSecretBody(1, 9));
	EXPECT_FALSE(IsSecretBody(104, 20));
	EXPECT_FALSE(IsSecretBody(2, 2));
	// Without a sub-code the answer covers the kind as a whole, and kind 1 is not secret as a
	// whole, though 1/11 is.
	EXPECT_FALSE(IsSecretBody(1));
}

} // namespace
} // namespace orvel::net
