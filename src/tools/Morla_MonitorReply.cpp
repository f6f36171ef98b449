// The monitor's reply decoder: every message of kind 200 becomes lines in the monitor
// window's memos, its "v" marks and the trace slots' captions. Byte positions count from
// 1 on the sub-code, as the reader's offsets do.
#include <string>

#include "net/BodyReader.h"
#include "net/NetErrors.h"
#include "tools/Morla_Monitor.h"
#include "tools/ToolsFields.h"
#include "tools/ToolsHost.h"
#include "rules/SmallFunctions.h"
#include "tools/ToolsText.h"
#include "world/IdKinds.h"

namespace orvel {

namespace {

const std::string kSep36(36, '=');

std::string MonitorTime() { return ToolsNowText(); }
std::string MonitorStamp() { return "<更新時間: " + MonitorTime() + ">"; }
std::string MonitorNum(std::int64_t value) { return std::to_string(value); }

struct MonitorConnection {
	const char *name;
	bool ok;
};
// Reply 2's codes 1 to 9; reply 1 selector 2 uses codes 1, 2, 4, 5, 8 and 9 of these.
constexpr MonitorConnection kMonitorConnections[] = { { "GS-DB 連線狀態", true }, { "GS-DB 連線狀態", false },
	{ "DB->GS 連線狀態", true }, { "GS-Money 連線狀態", true }, { "GS-Money 連線狀態", false },
	{ "DB-Money 連線狀態", true }, { "DB-Money 連線狀態", false }, { "GS-無界 連線狀態", true },
	{ "GS-無界 連線狀態", false } };
constexpr std::uint8_t kMonitorReportCodes[] = { 1, 2, 4, 5, 8, 9 };

std::string MonitorConnectionLine(std::uint8_t code)
{
	const MonitorConnection &c = kMonitorConnections[code - 1];
	return std::string(c.name) + (c.ok ? "...OK <" : "...Failure <") + MonitorTime() + ">";
}

struct MonitorChannel {
	const char *name;
	bool secondId;
};
constexpr MonitorChannel kMonitorChannels[] = { { "全頻", false }, { "輕頻", false }, { "密頻", true },
	{ "GM頻", false }, { "隊頻", false }, { "組頻", true }, { "盟頻", false }, { "跨頻", false } };

} // namespace

TMonitorManager::TMonitorManager(TForm5 &window)
    : window_(window)
{
	Reset();
}

void TMonitorManager::Reset()
{
	SetServerMonitorMark(0);
	for (std::uint8_t slot = 1; slot <= kMonitorSlots; ++slot)
		SetTargetState(slot, 0, false, 0);
}

void TMonitorManager::SetServerMonitorMark(std::uint16_t items) { window_.Label("Label10").SetVisible((items & 1) != 0); }

void TMonitorManager::ShowServerMonitorStatus(std::uint8_t mode, std::uint16_t items)
{
	window_.AddLine("Memo2", kSep36);
	if (mode == 1) window_.AddLine("Memo2", "監控數已達上限 <" + MonitorTime() + ">");
	if (mode == 2) window_.AddLine("Memo2", "設定整體性監控模式 (" + MonitorNum(items) + ") <" + MonitorTime() + ">");
	if (mode == 3) window_.AddLine("Memo2", "移除整體性監控 <" + MonitorTime() + ">");
}

void TMonitorManager::ShowPlayerMonitorStatus(std::uint8_t mode, std::uint8_t slot, std::uint16_t flags, std::int32_t id)
{
	window_.AddLine("Memo5", kSep36);
	if (mode == 1) window_.AddLine("Memo5", "監控數已達上限 <" + MonitorTime() + ">");
	if (mode == 2)
		window_.AddLine("Memo5", "設定個別性監控[" + MonitorNum(slot) + "] 模式(" + MonitorNum(flags) + ")!! ID:"
		        + MonitorNum(id) + " <" + MonitorTime() + ">");
	if (mode == 3) window_.AddLine("Memo5", "移除個別性監控[" + MonitorNum(slot) + "]  <" + MonitorTime() + ">");
}

void TMonitorManager::SetTargetState(std::uint8_t slot, std::uint16_t flags, bool announce, std::int32_t id)
{
	if (slot < 1 || slot > kMonitorSlots) return;
	const MonitorSlotNames &n = MonitorSlot(slot);
	const std::string enabled = "<" + MonitorTime() + "> 啟用監控ID: " + MonitorNum(id);
	window_.Label(n.protocolMark).SetVisible((flags & 1) != 0);
	if ((flags & 1) != 0 && announce) window_.AddLine(n.protocolMemo, enabled);
	window_.Label(n.chatMark).SetVisible((flags & 2) != 0);
	if ((flags & 2) != 0 && announce) window_.AddLine(n.chatMemo, enabled);
	Caption(slot, id);
}

void TMonitorManager::Caption(std::uint8_t slot, std::int32_t id)
{
	std::string name = "------";
	int source = 0;
	ToolsHost *host = Tools();
	if (auto found = host->WorldPlayerName(id)) {
		name = ToolsShown(*found);
		source = 1;
	} else if (auto second = host->WorldPlayerName(id + 4500000)) {
		name = ToolsShown(*second);
		source = 2;
	}
	window_.Group(MonitorSlot(slot).group)
	    .SetCaption("　Name:[ " + name + " ]　ID: " + MonitorNum(id) + "(" + MonitorNum(source) + ")　");
}

void TMonitorManager::RefreshTargetCaption(std::int32_t id)
{
	ToolsHost *host = Tools();
	if (IdKindOf(host->PlayerId()) != IdKindMonitor) return;
	if (id > 4500000) id %= 4500000;
	for (std::uint8_t slot = 1; slot <= kMonitorSlots; ++slot) {
		if (Targets[slot - 1u] != id) continue;
		Caption(slot, id);
		return;
	}
}

void TMonitorManager::HandleReply(net::BodyReader &body)
{
	const std::uint8_t sub = body.U8(1);
	try {
		const std::uint8_t selector = body.U8(2);
		switch (sub) {
		case 1:
			if (selector == 1) {
				const std::uint8_t mode = body.U8(3);
				const std::uint16_t items = ToolsU16(body, 4);
				SetServerMonitorMark(items);
				ShowServerMonitorStatus(mode, items);
			} else if (selector == 2) {
				const std::uint8_t code = body.U8(3);
				if (code >= 1 && code <= 6) window_.AddLine("Memo2", MonitorConnectionLine(kMonitorReportCodes[code - 1]));
			}
			break;
		case 2:
			if (selector >= 1 && selector <= 9) {
				if (selector == 4 || selector == 5) window_.AddLine("Memo1", kSep36);
				window_.AddLine("Memo1", MonitorConnectionLine(selector));
			}
			break;
		case 3:
			if (selector != 1) break;
			window_.AddLine("Memo1", kSep36);
			window_.AddLine("Memo1", MonitorStamp());
			window_.AddLine("Memo1", "最高連線數: " + MonitorNum(ToolsU16(body, 3)));
			window_.AddLine("Memo1", "目前連線數: " + MonitorNum(ToolsU16(body, 5)));
			window_.AddLine("Memo1", "遊戲人數: " + MonitorNum(ToolsU16(body, 7)));
			window_.AddLine("Memo1", "最大連線數: " + MonitorNum(ToolsU16(body, 9)));
			break;
		case 4: {
			if (selector != 1) break;
			window_.AddLine("Memo1", kSep36);
			const std::uint16_t count = ToolsU16(body, 3);
			window_.AddLine("Memo1", ToolsShown(body.TextToEnd(5)) + "(" + MonitorNum(count) + ") <" + MonitorTime() + ">");
			break;
		}
		case 5:
			if (selector == 1) ScenePopulation(body);
			break;
		case 101:
			if (selector == 1) ShowPlayerMonitorStatus(body.U8(3), 0, 0, 0);
			if (selector == 2 || selector == 3) {
				window_.AddLine("Memo5", "PlayerID: " + MonitorNum(ToolsI32(body, 3)));
				window_.AddLine("Memo5", "ServerNo: " + MonitorNum(ToolsU16(body, 7)));
			}
			if (selector == 2) window_.AddLine("Memo5", "IPAddress: " + ToolsShown(body.TextToEnd(9)));
			break;
		case 102: {
			if (selector != 1) break;
			const std::string address = MonitorNum(body.U8(3)) + "." + MonitorNum(body.U8(4)) + "."
			    + MonitorNum(body.U8(5)) + "." + MonitorNum(body.U8(6));
			const std::uint16_t count = ToolsU16(body, 7);
			window_.AddLine("Memo5", std::string(35, '='));
			window_.AddLine("Memo5", "IP Address: " + address);
			// A list cut short stops here, without the count and END lines.
			body.Seek(9);
			for (std::uint16_t i = 0; i < count; ++i) {
				if (body.Remaining() < 4) return;
				window_.AddLine("Memo5", MonitorNum(body.ReadI32()));
			}
			window_.AddLine("Memo5", "Total Quant: " + MonitorNum(count));
			window_.AddLine("Memo5", "================END================");
			break;
		}
		case 103: {
			if (selector != 1) break;
			const std::uint8_t slot = body.U8(3);
			if (slot < 1 || slot > kMonitorSlots) break;
			const std::int32_t id = ToolsI32(body, 4);
			const std::uint16_t flags = ToolsU16(body, 8);
			Targets[slot - 1u] = id;
			SetTargetState(slot, flags, true, id);
			ShowPlayerMonitorStatus(id != 0 ? 2 : 3, slot, flags, id);
			break;
		}
		case 104:
			if (selector == 1) {
				const std::uint8_t slot = body.U8(3);
				std::string text = MonitorNum(body.U8(4));
				if (body.PayloadLength() > 4) text += "-" + MonitorNum(body.U8(5));
				if (slot >= 1 && slot <= kMonitorSlots)
					window_.AddLine(MonitorSlot(slot).protocolMemo, "<" + MonitorTime() + "> = " + text);
			}
			if (selector == 2) ChatTrace(body);
			break;
		case 105:
			if (selector == 1) {
				const std::uint8_t count = body.U8(3);
				for (std::size_t i = 0; i < count && 4 + i <= body.PayloadLength(); ++i)
					window_.AddLine("Memo5", "< ThingId of Index  > " + MonitorNum(body.U8(4 + i)));
			}
			if (selector == 2) DeletedItem(body);
			break;
		case 201:
			if (selector >= 1 && selector <= 3) AdditionLog(body, selector);
			if (selector == 4) SalesRecords(body);
			break;
		default:
			break;
		}
	} catch (const net::RangeError &) {
		// A reply cut short ends its decoding; the lines written stay.
	}
}

void TMonitorManager::ScenePopulation(net::BodyReader &body)
{
	window_.AddLine("Memo1", kSep36);
	window_.AddLine("Memo1", MonitorStamp());
	window_.AddLine("Memo1", "單一場景上限人數: " + MonitorNum(ToolsU16(body, 3)));
	window_.AddLine("Memo1", "SceneID(Player Quant)");
	const std::int32_t count = ToolsI32(body, 5);
	body.Seek(9);
	for (std::int32_t i = 0; i < count && body.Remaining() >= 6; ++i) {
		const std::uint16_t scene = body.ReadU16();
		const std::uint32_t players = body.ReadU32();
		window_.AddLine("Memo1", MonitorNum(scene) + "(" + MonitorNum(players) + ")");
	}
}

void TMonitorManager::ChatTrace(net::BodyReader &body)
{
	const std::uint8_t slot = body.U8(3);
	const std::uint8_t channel = body.U8(4);
	const std::int32_t id = ToolsI32(body, 5);
	std::string head = "(--)";
	std::size_t at = 9;
	if (channel >= 1 && channel <= 8) {
		const MonitorChannel &c = kMonitorChannels[channel - 1];
		head = std::string("(") + c.name + ")" + MonitorNum(id);
		if (c.secondId) {
			head += " -> " + MonitorNum(ToolsI32(body, 9));
			at = 13;
		}
	}
	if (slot >= 1 && slot <= kMonitorSlots)
		window_.AddLine(MonitorSlot(slot).chatMemo,
		    "<" + MonitorTime() + "> " + head + ": " + ToolsShown(body.TextToEnd(at)));
}

void TMonitorManager::DeletedItem(net::BodyReader &body)
{
	const std::int32_t item = ToolsI32(body, 3);
	const std::uint8_t quantity = body.U8(7);
	if (item < 0 || item > 65535) return;
	ToolsHost *host = Tools();
	const std::string name = host->ItemName(static_cast<std::uint16_t>(item));
	std::string line(CutBig5Bytes("< Item deleted >  " + name, 32));
	line = std::string(CutBig5Bytes(line + ToolsBig5("< 數量  > "), 42));
	window_.AddLine("Memo5", ToolsShown(line) + MonitorNum(quantity));
}

void TMonitorManager::AdditionLog(net::BodyReader &body, std::uint8_t selector)
{
	static constexpr const char *kTitles[] = { "查詢金錢增幅結果", "查詢Exp增幅結果", "查詢IV增幅結果" };
	static constexpr const char *kLabels[] = { " AddGold:", " AddExp:", " AddIV:" };
	const std::uint8_t error = body.U8(3);
	const std::uint8_t count = body.U8(4);
	window_.AddLine("Memo8", std::string("========") + kTitles[selector - 1] + "========");
	window_.AddLine("Memo8", MonitorStamp());
	body.Seek(5);
	// Only records wholly in the body are shown.
	for (int i = 1; i <= count && body.Remaining() >= 8; ++i) {
		const std::int32_t id = body.ReadI32();
		const std::uint32_t amount = body.ReadU32();
		window_.AddLine("Memo8", "[" + MonitorNum(i) + "] ID:" + MonitorNum(id) + kLabels[selector - 1] + MonitorNum(amount));
	}
	if (error != 0) window_.AddLine("Memo8", "ErrorCode: " + MonitorNum(error));
	window_.AddLine("Memo8", "");
}

void TMonitorManager::SalesRecords(net::BodyReader &body)
{
	const std::string sep54(54, '=');
	window_.AddLine("Memo8", sep54);
	window_.AddLine("Memo8", "ID            名稱           銷售額(金幣)(銷售量(金幣))   銷售額(紅利)(銷售量(紅利))");
	const std::uint8_t count = body.U8(3);
	body.Seek(4);
	ToolsHost *host = Tools();
	for (int i = 0; i < count; ++i) {
		if (body.Remaining() < 20) return; // a record cut short ends the decoding, without the closing line
		const std::int32_t item = body.ReadI32();
		const std::int32_t goldValue = body.ReadI32();
		const std::int32_t goldCount = body.ReadI32();
		const std::int32_t bonusValue = body.ReadI32();
		const std::int32_t bonusCount = body.ReadI32();
		if (item < 0 || item > 65535) return;
		const std::string name = host->ItemName(static_cast<std::uint16_t>(item));
		const std::int64_t pad = 33 - 2 * static_cast<std::int64_t>(name.size());
		window_.AddLine("Memo8", MonitorNum(item) + "     " + ToolsShown(name) + std::string(static_cast<std::size_t>(pad > 0 ? pad : 0), ' ')
		        + MonitorNum(goldValue) + " (" + MonitorNum(goldCount) + ")" + std::string(38, ' ')
		        + MonitorNum(bonusValue) + " (" + MonitorNum(bonusCount) + ")");
	}
	window_.AddLine("Memo8", sep54);
}

} // namespace orvel
