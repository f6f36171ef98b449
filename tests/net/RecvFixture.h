// Test doubles for the receive side: a connection state that records what the
// general handlers set, and a dispatcher fixture that collects the memo lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "net/ConnectionState.h"
#include "net/Kestu_Connect_Recv.h"
#include "support/ByteString.h"

namespace orvel::net::testing {

class FakeConnectionState : public ConnectionState {
public:
	void SetKeepAlivePending(bool pending) override { keepAlivePending = pending; }
	void SetKeepAliveTime(std::uint32_t tick) override { keepAliveTime = tick; }
	void SetLoggedIn(bool value) override { loggedIn = value; }
	void SetDisconnectReason(std::string_view reason) override { disconnectReason = std::string(reason); }
	void ShowDisconnectNotice(const DisconnectNotice &notice) override
	{
		notices.push_back(notice);
		events.push_back("ShowDisconnectNotice");
	}
	void StopAutoReconnect() override { events.push_back("StopAutoReconnect"); }
	void ClearPendingRelogin() override { events.push_back("ClearPendingRelogin"); }
	void SendConnectStart() override { events.push_back("SendConnectStart"); }
	std::uint8_t HoldFlag() const override { return holdFlag; }
	void SetHoldFlag(std::uint8_t value) override { holdFlag = value; }
	std::uint8_t DisplayMode() const override { return displayMode; }
	void SetDisplayMode(std::uint8_t mode) override { displayMode = mode; }
	void EnterWorld() override
	{
		++worldEntries;
		events.push_back("EnterWorld");
	}
	void RestoreQuestionBox() override { ++questionBoxRestores; }
	void ClearStillCopied() override { stillCopied = false; }

	bool keepAlivePending = true;
	std::uint32_t keepAliveTime = 0;
	bool loggedIn = false;
	std::string disconnectReason;
	std::vector<DisconnectNotice> notices;
	std::uint8_t holdFlag = 0;
	std::uint8_t displayMode = 0;
	int worldEntries = 0;
	int questionBoxRestores = 0;
	bool stillCopied = true;
	std::vector<std::string> events; // order of calls where a test needs it
};

class RecvTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		dispatcher.SetMemo([this](std::string_view line) { memo.emplace_back(line); });
	}
	// Hands a whole body (kind byte first) to the dispatcher.
	DispatchResult Receive(std::string_view body)
	{
		return dispatcher.ReceiveMessage(static_cast<std::uint8_t>(body[0]), body.substr(1));
	}

	ReceiveDispatcher dispatcher;
	std::vector<std::string> memo;
};

} // namespace orvel::net::testing
