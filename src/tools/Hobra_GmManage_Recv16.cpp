// The game-master results of kind 16: single results, lists, name queries, punishments,
// the same-address check, a player's server line and the chat-ban notice.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/TextLines.h"
#include "net/BodyReader.h"
#include "platform/Files.h"
#include "rules/MapNumberRules.h"
#include "tools/GmLines.h"
#include "tools/Hobra_GmForm.h"
#include "tools/Hobra_GmManage.h"
#include "tools/ToolsHost.h"
#include "tools/ToolsFields.h"
#include "tools/ToolsText.h"

namespace orvel {

namespace {

// The 64-bit parameter takes signed ids and unsigned 32-bit values alike without changing them, so
// 4294967295 prints as itself and not as -1.
std::string GmNum(std::int64_t value) { return std::to_string(value); }

// "ID : 12, Role : 1": an id as its local part and its block.
std::string GmLocal(std::int32_t id) { return GmNum(LocalPartOfId(id)); }
// GmLocal and GmBlock split the same id. Lines that print both show a character as a pair, while
// the GMID fields print the whole number through GmNum.
std::string GmBlock(std::int32_t id) { return GmNum(IdBlockOf(id)); }

// The index is the result code itself, so entries must keep their places: code 11 gives
// "Teleported to Saved". Entry 0 is null because code 0 adds no line, and a caller must test for
// null before building a string from an entry.
constexpr std::array<const char *, 16> kGmCommandResults { nullptr, "Name taken", "Lock success",
	"Lock space is full", "Account off", "Not locked", "Banned player messages", "Unable to find",
	"Unbanned player messages", "Player offline", "Name change success", "Teleported to Saved", "Failed to teleport",
	"Lock success", "Space is full", "Unlocked" };

// The result texts of punishment actions 1 to 13 for the results 0, 1, 61, 62 and 255.
using GmResultRow = std::array<const char *, 5>;
// These texts are shared by the rows of kGmPunishResults, so changing one changes the wording of
// several actions at once.
constexpr const char *kOk = "成功";
constexpr const char *kOther = "失敗, 其他錯誤";
constexpr const char *kNoSave = "失敗, 該Id沒有Save檔";
constexpr const char *kNotMuted = "失敗, 該Id沒有被禁言";
// The row is the action and the column is the place GmPunishResult gives the result code. A null
// cell means the action has no text for that result. The columns don't have one meaning for all
// actions: action 9 has the missing-save text under 61 and uses 62 for a player who is online,
// while action 1 has the missing-save text under 62.
constexpr std::array<GmResultRow, 14> kGmPunishResults { {
	{},
	{ kOk, "成功, 覆蓋既有的禁言資訊", kNotMuted, kNoSave, kOther },
	{ kOk, nullptr, kNotMuted, kNoSave, kOther },
	{ kOk, "成功, 覆蓋既有的鎖角色資訊", "失敗, 鎖角色清單已滿", kNoSave, kOther },
	{ kOk, nullptr, "失敗, 該角色沒被鎖角色", kNoSave, kOther },
	{ kOk, "成功, 覆蓋既有的鎖帳號資訊", "失敗, 鎖帳號清單已滿", nullptr, kOther },
	{ kOk, nullptr, "失敗, 該Id沒被鎖帳號", nullptr, kOther },
	{ kOk, nullptr, "失敗, 關監清單已滿", nullptr, kOther },
	{ kOk, nullptr, "失敗, 該Id沒被關監", nullptr, kOther },
	{ kOk, nullptr, kNoSave, "失敗，玩家在線上", kOther },
	{ kOk, "成功, 覆蓋既有的禁言資訊", kNotMuted, kNoSave, kOther },
	{ kOk, nullptr, kNotMuted, kNoSave, kOther },
	{ kOk, "成功, 覆蓋既有的鎖IP資訊", "失敗, 鎖IP清單已滿", nullptr, kOther },
	{ kOk, nullptr, "失敗, 該Id沒被鎖", nullptr, kOther },
} };

// Action indexes the table without a check here, so it must be at most 13; ShowPunishmentResult
// calls this only for such actions. A result code without a column and an empty cell both give an
// empty string, which leaves the line with its head alone.
std::string GmPunishResult(std::uint8_t action, std::uint8_t result)
{
	// The switch packs the sparse codes into columns 0 to 4, for example 61 into 2. The -1 never
	// reaches the table, because the default case returns first.
	int column = -1;
	switch (result) {
	case 0:
		column = 0;
		break;
	case 1:
		column = 1;
		break;
	case 61:
		column = 2;
		break;
	case 62:
		column = 3;
		break;
	case 255:
		column = 4;
		break;
	default:
		return {};
	}
	// The null cells have to become "" here, since building a std::string from a null pointer is
	// undefined.
	const char *text = kGmPunishResults[action][static_cast<std::size_t>(column)];
	return text != nullptr ? text : "";
}

// The heads of punishment actions 1 to 13: an opening, the subject, and what follows it.
enum class GmSubject : std::uint8_t { Character, Account, Address };
// The choice also decides where the result byte stands, because the extra values come before it in
// the message: None leaves it at offset 7, Days moves it to 8 and KindMinutes to 12.
enum class GmExtra : std::uint8_t { None, Days, KindMinutes };
struct GmPunishHead {
	const char *open;
	GmSubject subject;
	GmExtra extra;
};
// Indexed by action like kGmPunishResults, so the two tables must keep the same order. Each
// opening text leaves its brackets open; ShowPunishmentResult adds the subject, then ")", the
// extra values and "]--".
constexpr std::array<GmPunishHead, 14> kGmPunishHeads { {
	{ "", GmSubject::Character, GmExtra::None },
	{ "[禁言(Id:", GmSubject::Character, GmExtra::KindMinutes },
	{ "[解除禁言(Id:", GmSubject::Character, GmExtra::None },
	{ "[鎖角色(Id:", GmSubject::Character, GmExtra::Days },
	{ "[解除鎖角色(Id:", GmSubject::Character, GmExtra::None },
	{ "[鎖帳號(Id:", GmSubject::Account, GmExtra::Days },
	{ "[解除鎖帳號(Id:", GmSubject::Account, GmExtra::None },
	{ "[關監(Id:", GmSubject::Character, GmExtra::Days },
	{ "[解關監(Id:", GmSubject::Character, GmExtra::None },
	{ "[抓到外掛場景(Id:", GmSubject::Character, GmExtra::None },
	{ "[Block (IP:", GmSubject::Address, GmExtra::KindMinutes },
	{ "[Remove ban (IP:", GmSubject::Address, GmExtra::None },
	{ "[鎖IP(IP:", GmSubject::Address, GmExtra::Days },
	{ "[解除鎖IP(IP:", GmSubject::Address, GmExtra::None },
} };

// A list without a count: entries while two bytes remain.
bool GmMoreEntries(const net::BodyReader &body) { return body.Remaining() >= 2; }

} // namespace

// Most kind 16 handlers end here, adding to Memo5. While the window does not exist the line is
// dropped, so those handlers need no test of their own; ShowMatches and ShowSameIpCheck use GmForm
// directly and do test it.
void GmResultLine(std::string line)
{
	if (GmForm != nullptr) GmForm->AddLine("Memo5", std::move(line));
}

// Each part is the remainder of the larger one, and leftover seconds are dropped: 93784 is one day
// with 7384 left, then two hours with 184 left, giving "1Day 2hr 3min".
std::string GmDaysHoursMinutes(std::int32_t seconds)
{
	const std::int32_t d = seconds / 86400;
	const std::int32_t h = (seconds % 86400) / 3600;
	const std::int32_t m = (seconds % 3600) / 60;
	return GmNum(d) + "Day " + GmNum(h) + "hr " + GmNum(m) + "min";
}

// The division drops the part minute, so 119 gives "1min" and 59 gives "0min".
std::string GmMinutes(std::int32_t seconds) { return GmNum(seconds / 60) + "min"; }

// Finds the group header first and then searches only that group's lines. For stream 203 it looks
// for a line with "[" and "]2", then below it for a line with "3(", and returns what stands before
// that line's first '*': "Alpha*3(" gives "Alpha".
std::string GmServerLineName(std::string_view serverIni, std::uint16_t stream)
{
	// Both tests are plain pieces of text: the header test for group 1 also takes "]12",
	// the line test for line 5 also takes "15(".
	const std::string group = "]" + GmNum(stream / 100);
	// The remainder is not padded, so stream 203 looks for "3(" and not "03(".
	const std::string line = GmNum(stream % 100) + "(";
	// The pieces are views into serverIni, so its text must outlive them; the result is copied
	// into a string of its own before returning.
	const std::vector<std::string_view> lines = base::SplitTextLines(serverIni);
	const auto has = [](std::string_view l, std::string_view piece) { return l.find(piece) != std::string_view::npos; };
	std::size_t at = 0;
	// Both pieces must be on the same line, and the first line that has them wins. The bound is
	// tested first, so a text without the header stops at lines.size().
	while (at < lines.size() && !(has(lines[at], "[") && has(lines[at], group)))
		++at;
	if (at == lines.size()) return {};
	// Below the first header, up to the next group.
	for (++at; at < lines.size(); ++at) {
		const std::string_view l = lines[at];
		// This test comes before the search for the number, so a server line of the next group is
		// never taken for this one.
		if (has(l, "[")) return {};
		if (!has(l, line)) continue;
		// A matching line without '*' ends the search with an empty name; later lines are not
		// tried.
		const std::size_t star = l.find('*');
		return star == std::string_view::npos ? std::string {} : std::string(l.substr(0, star));
	}
	return {};
}

// Kind 1 is a ban and kind 2 a lift. The muted player's id is at offset 2, the kind at 6 and the
// id of the player who did it at 7.
void TGmManage::NoticeChatBan(net::BodyReader &body)
{
	ToolsHost *host = Tools();
	const std::int32_t mutedId = ToolsI32(body, 2);
	const std::int32_t own = host->PlayerId();
	// The local player becomes "You" without a lookup, so the offline line below can only come up
	// for somebody else. A player the world does not know and one with an empty name are treated
	// alike.
	const std::string muted = mutedId == own ? "You" : host->WorldPlayerName(mutedId).value_or("");
	if (muted.empty()) return GmResultLine("此ID該角色不在線上");
	const std::uint8_t kind = body.U8(6);
	const std::int32_t byId = ToolsI32(body, 7);
	const std::string by = byId == own ? host->PlayerName() : host->WorldPlayerName(byId).value_or("");
	// This return comes before SetChatBanned, so with an unknown second player or another kind the
	// ban state stays as it was and no chat line appears.
	if (by.empty() || (kind != 1 && kind != 2)) return;
	// Whoever the muted player is, the notice sets this client's own ban (and a lift clears it).
	host->SetChatBanned(kind == 1);
	// Lifted: the same sentence with "lifted" before "muted".
	host->ChatLine(own, muted + ToolsBig5("被") + by + ToolsBig5(kind == 1 ? "禁言" : "解除禁言"), 0);
}

// The id takes offsets 2 to 5, followed by map, X and Y of two bytes each. The id is printed
// whole, not split as in ShowNameQuery.
void TGmManage::ShowPlayerPosition(net::BodyReader &body)
{
	const std::int32_t id = ToolsI32(body, 2);
	const std::uint16_t map = ToolsU16(body, 6);
	const std::uint16_t x = ToolsU16(body, 8);
	const std::uint16_t y = ToolsU16(body, 10);
	GmResultLine("Player " + GmNum(id) + ", maps " + GmNum(map) + ", X : " + GmNum(x) + ", Y : " + GmNum(y));
}

// The queried name comes first, then entries of a four-byte id and a name until the body ends.
// With no matches only the first line is added.
void TGmManage::ShowNameQuery(net::BodyReader &body)
{
	body.Seek(2);
	std::string queried;
	if (!GmReadName(body, queried)) return;
	GmResultLine("Queried name:" + ToolsShown(queried));
	while (GmMoreEntries(body)) {
		if (body.Remaining() < 4) return;
		// The start of the entry is kept so that a name cut short can put the reader back before
		// the id. The entry is then left unread as a whole, and the lines already added stay.
		const std::size_t at = body.Position();
		const std::int32_t id = body.ReadI32();
		std::string name;
		if (!GmReadName(body, name)) return body.Seek(at);
		GmResultLine("ID : " + GmLocal(id) + ", Role : " + GmBlock(id) + ", Name : " + ToolsShown(name));
	}
}

// Codes above 15 and the null entry 0 add nothing. The size test must come first, as it guards the
// index.
void TGmManage::ShowCommandResult(net::BodyReader &body)
{
	const std::uint8_t code = body.U8(2);
	if (code < kGmCommandResults.size() && kGmCommandResults[code] != nullptr) GmResultLine(kGmCommandResults[code]);
}

// A body of just its two leading bytes means an empty jail and gets its own line. Otherwise each
// entry is a name, a game master's id, the seconds left and a reason.
void TGmManage::ShowJailList(net::BodyReader &body)
{
	if (body.Length() == 2) return GmResultLine("目前沒有玩家被關監");
	body.Seek(2);
	while (GmMoreEntries(body)) {
		std::string name, reason;
		// The eight bytes are the id and the seconds. The name must be read first, because its
		// length decides where they begin.
		if (!GmReadName(body, name) || body.Remaining() < 8) return;
		// Each read has its own statement because the order of the reads is the order of the
		// fields; C++ does not fix the order in which the operands of + are evaluated.
		const std::int32_t gm = body.ReadI32();
		const std::int32_t seconds = body.ReadI32();
		if (!GmReadName(body, reason)) return;
		GmResultLine("Name: " + ToolsShown(name) + " GMID:" + GmNum(gm) + " left:" + GmDaysHoursMinutes(seconds)
		    + " reason:" + ToolsShown(reason));
	}
}

// The opening line is added before anything is read, so an empty list still shows its opening and
// end lines.
void TGmManage::ShowCharacterLocks(net::BodyReader &body)
{
	GmResultLine("以下是查單一角色被鎖的資料");
	body.Seek(2);
	while (GmMoreEntries(body)) {
		std::string name;
		// An entry cut short ends the handler: the list's end line is not added.
		if (!GmReadName(body, name) || body.Remaining() < 8) return;
		const std::int32_t gm = body.ReadI32();
		const std::int32_t seconds = body.ReadI32();
		GmResultLine("Name: " + ToolsShown(name) + " GMID:" + GmNum(gm) + " left:" + GmDaysHoursMinutes(seconds));
	}
	GmResultLine("清單結束");
}

// Nine bytes follow each name: the id, a one-byte kind and the seconds. There is no opening or end
// line, so an empty list adds nothing.
void TGmManage::ShowChatBanList(net::BodyReader &body)
{
	body.Seek(2);
	while (GmMoreEntries(body)) {
		std::string name;
		if (!GmReadName(body, name) || body.Remaining() < 9) return;
		const std::int32_t gm = body.ReadI32();
		const std::uint8_t kind = body.ReadU8();
		const std::int32_t seconds = body.ReadI32();
		GmResultLine("Name: " + ToolsShown(name) + " GMID:" + GmNum(gm) + ", Forbidden:" + GmNum(kind) + ",  remain"
		    + GmMinutes(seconds));
	}
}

void TGmManage::ShowPlayerMatches(net::BodyReader &body) { ShowMatches(body, false); }

void TGmManage::ShowPlayerMatchesOrAlert(net::BodyReader &body) { ShowMatches(body, true); }

// The flag matters only when the count is 0: with it a message box appears and Memo1 keeps its
// lines, without it Memo1 is cleared and the text goes to Memo5. With matches both callers behave
// the same.
void TGmManage::ShowMatches(net::BodyReader &body, bool alert)
{
	if (GmForm == nullptr) return;
	const std::uint16_t count = ToolsU16(body, 2);
	if (count == 0) {
		if (alert) return GmForm->Dialog().Tell("Can't use same name");
		GmForm->Memo("Memo1").Clear();
		return GmResultLine("Can't use same name");
	}
	GmForm->Memo("Memo1").Clear();
	// The entries start after the two-byte count at offset 2.
	body.Seek(4);
	// A list cut short keeps the lines read and leaves the window as it was.
	for (std::uint16_t i = 0; i < count; ++i) {
		if (body.Remaining() < 4) return;
		const std::int32_t id = body.ReadI32();
		std::string name;
		if (!GmReadName(body, name)) return;
		GmForm->AddLine("Memo1", "ID:" + GmNum(id) + " Name: " + ToolsShown(name));
	}
	// Reached only when all counted entries were read, so the page changes once the list is
	// complete.
	GmForm->ShowFirstPage();
}

// The text starts at offset 6; the four bytes before it are not used. The line goes out under id
// 0, where NoticeChatBan passes the local player's.
void TGmManage::ShowSystemChatLine(net::BodyReader &body)
{
	Tools()->ChatLine(0, body.TextToEnd(6), 0);
}

// Entries have a fixed size of twelve bytes: account, game master and seconds left. The account
// number is printed whole.
void TGmManage::ShowLockedAccounts(net::BodyReader &body)
{
	GmResultLine("以下是查被鎖帳號的資料");
	body.Seek(2);
	while (GmMoreEntries(body)) {
		if (body.Remaining() < 12) return; // cut short: no end line
		const std::int32_t account = body.ReadI32();
		const std::int32_t gm = body.ReadI32();
		const std::int32_t seconds = body.ReadI32();
		GmResultLine("Acc num:" + GmNum(account) + ", GMID:" + GmNum(gm) + " left:" + GmDaysHoursMinutes(seconds));
	}
	GmResultLine("清單結束");
}

// Stream 0 means offline. Otherwise the name comes from SERVER.INI, which is read anew for each
// answer; if no name is found the line shows the number.
void TGmManage::ShowPlayerServerLine(net::BodyReader &body)
{
	const std::int32_t id = ToolsI32(body, 2);
	const std::uint16_t stream = ToolsU16(body, 6);
	if (stream == 0) return GmResultLine("ID:" + GmNum(id) + " Player offline");
	// Only groups up to 255 are looked up: 25599 passes, 25600 adds no line at all.
	if (stream / 100 > 255) return;
	const std::optional<std::string> ini = platform::TryReadGameFile("SERVER.INI");
	if (!ini) return;
	const std::string name = GmServerLineName(*ini, stream);
	GmResultLine("ID:" + GmLocal(id) + " ,Char:" + GmBlock(id) + " ,Player stream:"
	    + (name.empty() ? GmNum(stream) : ToolsShown(name)));
}

// Builds one line from a head and a result text. Actions 1 to 13 take both from the tables, 14 and
// 15 have their own texts, and any other action is dropped before the tables are indexed.
void TGmManage::ShowPunishmentResult(net::BodyReader &body)
{
	const std::uint8_t action = body.U8(2);
	if (action == 0 || action > 15) return;
	const std::int32_t id = ToolsI32(body, 3);
	std::string head;
	// The result directly follows the four-byte id at offset 3 unless extra values stand between
	// them; the branches below move this on.
	std::size_t resultAt = 7;
	if (action <= 13) {
		const GmPunishHead &h = kGmPunishHeads[action];
		head = h.open;
		if (h.subject == GmSubject::Character) head += GmLocal(id) + ", 角色:" + GmBlock(id);
		if (h.subject == GmSubject::Account) head += GmLocal(id);
		// For address actions the same four bytes at offset 3 are an IP address, read again as
		// unsigned, instead of a player's id.
		if (h.subject == GmSubject::Address) head += GmIpText(ToolsU32(body, 3));
		head += ")";
		if (h.extra == GmExtra::Days) {
			head += ", 天數:" + GmNum(body.U8(7));
			resultAt = 8;
		}
		if (h.extra == GmExtra::KindMinutes) {
			head += ", 種類:" + GmNum(body.U8(7)) + ", 分鐘:" + GmNum(ToolsU32(body, 8));
			// The kind byte at 7 and four bytes of minutes at 8 to 11 put the result at 12.
			resultAt = 12;
		}
		head += "]--";
	} else {
		head = action == 14 ? "lock equip)]--" : "Unlocked items)]";
	}
	const std::uint8_t result = body.U8(resultAt);
	if (action <= 13) return GmResultLine(head + GmPunishResult(action, result));
	// Actions 14 and 15 have their result at 7 and may carry an item count after it. A body that
	// ends at the result counts as 0 and gets the short success text.
	const std::uint16_t count = body.Length() > 8 ? ToolsU16(body, 8) : 0;
	std::string text;
	if (result == 0)
		text = count != 0 ? "Player:" + GmNum(id) + " Items" + GmNum(count) + " 成功" : "成功";
	else if (result == 1)
		text = "失敗, 無此角色資料";
	else if (result == 2)
		text = "Item not found";
	GmResultLine(head + text);
}

// The address at offset 7 is read only for kind 0; kinds 1 and 2 need just the id, and other kinds
// add nothing.
void TGmManage::ShowPlayerIp(net::BodyReader &body)
{
	const std::uint8_t kind = body.U8(2);
	const std::string id = "ID:" + GmNum(ToolsI32(body, 3));
	if (kind == 0) GmResultLine(id + "的IP位置為 " + GmIpText(ToolsU32(body, 7)));
	if (kind == 1) GmResultLine(id + " Player offline");
	if (kind == 2) GmResultLine(id + " 的IP位置為有誤");
}

void TGmManage::ShowGuildRenameResult(net::BodyReader &body)
{
	static constexpr std::array<const char *, 4> kTexts { "變更軍團名稱 成功", "該玩家沒有所屬軍團",
		"輸入軍團名稱發現重複", "找不到該玩家" };
	const std::uint8_t code = body.U8(2);
	if (code < kTexts.size()) GmResultLine(kTexts[code]);
}

// One entry is thirteen bytes: address, id, kind and seconds. The loop asks for a whole entry each
// time, so a shorter tail is left unread.
void TGmManage::ShowIpChatBanList(net::BodyReader &body)
{
	body.Seek(2);
	while (body.Remaining() >= 13) {
		const std::uint32_t address = body.ReadU32();
		const std::int32_t gm = body.ReadI32();
		const std::uint8_t kind = body.ReadU8();
		const std::int32_t seconds = body.ReadI32();
		GmResultLine("IP:" + GmIpText(address) + " GMID:" + GmNum(gm) + ", Forbidden:" + GmNum(kind) + ",  remain"
		    + GmMinutes(seconds));
	}
}

// Writes to Memo11 and not through GmResultLine, hence its own test for the window. The fixed part
// ends at offset 17 and the ids found follow from 18.
void TGmManage::ShowSameIpCheck(net::BodyReader &body)
{
	if (GmForm == nullptr) return;
	const std::int32_t gm = ToolsI32(body, 2);
	const std::string address = GmIpText(ToolsU32(body, 6));
	const std::int32_t back = ToolsI32(body, 10);
	const std::int32_t count = ToolsI32(body, 14);
	GmForm->AddLine("Memo11", "GM ID:" + GmNum(gm) + "  returning to: " + GmNum(back) + "    Check IP: " + address
	        + "    Same IP found: " + GmNum(count));
	// A count of 0 adds this line and still reaches the closing rule, as the loop below has
	// nothing to read.
	if (count == 0) GmForm->AddLine("Memo11", "  returning to: " + GmNum(back) + "Check of IP didn't find ID");
	body.Seek(18);
	for (std::int32_t i = 0; i < count; ++i) {
		if (body.Remaining() < 4) return; // fewer ids than the count: no closing rule
		GmForm->AddLine("Memo11", GmNum(body.ReadI32()));
	}
	GmForm->AddLine("Memo11", std::string(48, '='));
}

// An id of 0 is the answer for a player who was not found.
void TGmManage::ShowGameId(net::BodyReader &body)
{
	const std::int32_t id = ToolsI32(body, 2);
	GmResultLine(id != 0 ? "Game ID:" + GmNum(id) : "Unable to find");
}

// Same layout and end rule as ShowLockedAccounts, except that the first four bytes are an address
// and are read unsigned.
void TGmManage::ShowLockedIps(net::BodyReader &body)
{
	GmResultLine("以下是查被鎖IP的資料");
	body.Seek(2);
	while (GmMoreEntries(body)) {
		if (body.Remaining() < 12) return; // cut short: no end line
		const std::uint32_t address = body.ReadU32();
		const std::int32_t gm = body.ReadI32();
		const std::int32_t seconds = body.ReadI32();
		GmResultLine("IP:" + GmIpText(address) + ", GMID:" + GmNum(gm) + " left:" + GmDaysHoursMinutes(seconds));
	}
	GmResultLine("清單結束");
}

} // namespace orvel
