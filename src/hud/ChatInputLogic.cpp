// The chat model of both input bars and the send routine.
#include "hud/ChatInputLogic.h"

#include <algorithm>
#include <cctype>

#include "hud/ChatBarWorld.h"
#include "hud/HudWindows.h"
#include "hud/Jarvo_CharMsg.h"
#include "hud/Lorvi_ChannelForm.h"
#include "hud/SystemSwitches.h"
#include "hud/TalkMsgForm.h"
#include "platform/Clock.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "world/IdKinds.h"

namespace orvel {

std::array<bool, kBarChannelCount + 1> ChatInputLogic::ChannelChosen {};
std::array<std::uint8_t, 6> ChatInputLogic::ChannelListOf {};

const std::array<std::string_view, 30> kEmojiCaptions { "Doubt", "Shy", "V-brows", "Line", "XD", "Weep", "Laugh",
	"Doubt", "No words", "Bites", "Puppy eyes", "Unusual", "Joy", "Cry", "Angry", "Bad mood", "Smoking", "Finger cross",
	"Stupefy", "Lonely", "Whistle", "Startled", "Spit it out", "Popping vein", "Sweating", "Shame", "Tongue", "Huh",
	"Doze off", "Confused" };

namespace {

constexpr std::uint8_t kRequestSub[kBarChannelCount + 1] = { 0, 1, 2, 3, 5, 6, 7, 4 };
constexpr std::uint8_t kNoticeChannel = 10;
constexpr std::uint16_t kBeepItem = 22212;
constexpr std::uint16_t kNoWhisperMap = 10701;
constexpr std::int32_t kLowSp = 15;

// The switches of the options window's channel window by bar channel (local, whisper,
// team, guild, alliance, world).
bool ChatLorviOn(std::uint8_t barChannel)
{
	const TLorvi_ChannelForm *form = HudWindows().ChannelForm;
	if (form == nullptr) return true;
	switch (barChannel) {
	case 1:
		return form->SwitchOn[5];
	case 2:
		return form->SwitchOn[0];
	case 3:
		return form->SwitchOn[1];
	case 4:
		return form->SwitchOn[2];
	case 5:
		return form->SwitchOn[3];
	case 6:
		return form->SwitchOn[4];
	default:
		return true;
	}
}

// The chat channel window's applied switch of bar channel 1..5 (alliance is not consulted).
constexpr int kAppliedSwitch[kBarChannelCount + 1] = { 0, 5, 1, 2, 3, 4, 0, 0 };
// The system menu's colour of bar channels 1..5.
constexpr SystemChat kColourOf[6] = { SystemChat::Local, SystemChat::World, SystemChat::Local, SystemChat::Whisper,
	SystemChat::Team, SystemChat::Guild };

bool ChatSwitchesOn(std::uint8_t barChannel)
{
	const int applied = barChannel <= kBarChannelCount ? kAppliedSwitch[barChannel] : 0;
	return ChatLorviOn(barChannel) && (applied == 0 || ChatChannelApplied(applied));
}

std::string ChatLower(std::string_view s)
{
	std::string out(s);
	std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
	return out;
}

} // namespace

std::uint8_t ChatRequestSub(std::uint8_t barChannel)
{
	return barChannel >= 1 && barChannel <= kBarChannelCount ? kRequestSub[barChannel] : 0;
}

std::string ChannelPicture(std::uint8_t barChannel) { return "btn_channel_" + std::to_string(barChannel) + "_1"; }

int EmojiCodeAt(std::string_view text, std::size_t pos)
{
	for (int k = 0; k < kEmoteCount; ++k)
		if (text.substr(pos, 2) == kEmoteCodes[static_cast<std::size_t>(k)]) return k;
	return -1;
}

std::vector<EmojiHit> EmojiHits(std::string_view text)
{
	std::vector<EmojiHit> hits;
	for (std::size_t pos = 0; pos < text.size();) {
		if (static_cast<unsigned char>(text[pos]) >= 0x80) {
			pos += 2; // a lead byte ending the text ends the scan
			continue;
		}
		const int code = EmojiCodeAt(text, pos);
		if (code < 0) {
			++pos;
			continue;
		}
		hits.push_back({ pos, code });
		pos += 2;
	}
	return hits;
}

void ChatInputLogic::RefusalLine(std::string_view text, std::int32_t speaker)
{
	if (TTalkMsgForm *box = HudWindows().TalkMsgForm) box->AddMessage(speaker, text, kNoticeChannel, -1, false);
}

void ChatInputLogic::SetChannel(std::uint8_t n)
{
	TJarvo_Editor &name = NameBox();
	name.ReadOnly = true;
	ShowNameBox(false);
	if (n != 3) {
		name.Clear();
		WhisperTarget = 0;
	}
	ChatBarWorld &world = ChatWorld();
	switch (n) {
	case 3:
		name.ReadOnly = false;
		ShowNameBox(true);
		FocusNameBox();
		break;
	case 4:
		if (world.PartyRole() == 0) {
			RefusalLine("(Reminder): Team chat requires Party");
			SetChannel(2);
			return;
		}
		break;
	case 5:
		if (world.GuildId() == 0) {
			RefusalLine("(Reminder): Guild chat requires join a Guild");
			SetChannel(2);
			return;
		}
		break;
	case 6:
		if (world.AllianceId() == 0) {
			SetChannel(2);
			return;
		}
		break;
	case 7:
		if (IsGameMasterId(world.LoginCharacterId())) {
			SetChannel(2);
			return;
		}
		break;
	default:
		break;
	}
	if (n < 1 || n > kBarChannelCount) return;
	for (std::uint8_t c = 1; c <= 6; ++c)
		ChannelChosen[c] = false;
	ChannelChosen[n] = true;
	ShowChannelPicture(n);
	Channel = n;
}

void ChatInputLogic::SelectChannel(std::uint8_t n)
{
	if (n < 1 || n > kBarChannelCount) return;
	for (std::uint8_t c = 1; c <= 6; ++c)
		ChannelChosen[c] = false;
	ChannelChosen[n] = true;
	ShowChannelPicture(n);
	SetChannel(n);
}

void ChatInputLogic::FillChannelList()
{
	std::size_t k = 0;
	for (std::uint8_t c = 1; c <= 6 && k < 5; ++c)
		if (!ChannelChosen[c]) ChannelListOf[++k] = c;
}

void ChatInputLogic::SetWhisperTarget(std::int32_t id)
{
	if (id == 0) return;
	if (id == WhisperTarget && SameTargetIgnored()) return;
	ChatBarWorld &world = ChatWorld();
	WhisperTarget = id;
	if (id == world.PlayerId()) {
		WhisperTarget = 0;
		return;
	}
	if (IsGameMasterId(id)) {
		SetChannel(7);
		return;
	}
	std::string name = world.TaggedName(id);
	if (name.empty() && world.SocialListsLoaded()) name = world.ListedName(id);
	if (name.empty()) return;
	AnnounceWhisper(id, name);
	for (std::uint8_t c = 1; c <= 5; ++c)
		ChannelChosen[c] = false;
	ChannelChosen[3] = true;
	ShowChannelPicture(3);
	SetChannel(3);
	AddRecentWhisperName(name, true);
	NameBox().SetText(name);
	NameBox().ReadOnly = false;
	FocusEditor();
	Channel = 3;
}

void ChatInputLogic::ResolveWhisperName()
{
	const std::string name = NameBox().Text;
	if (name.empty()) {
		RefusalLine("Can't whisper");
		WhisperTarget = 0;
		return;
	}
	ChatBarWorld &world = ChatWorld();
	std::int32_t found = world.WorldPlayerByName(name);
	bool offline = false;
	if (found == 0 && world.SocialListsLoaded()) {
		// Both lists are asked; an offline record of the name in either wins over an online one.
		std::int32_t online = 0;
		for (const auto &hit : { world.FriendByName(name), world.GuildMemberByName(name) }) {
			if (!hit) continue;
			if (hit->Offline)
				offline = true;
			else if (online == 0)
				online = hit->Id;
		}
		if (online != 0 && !offline) {
			SetWhisperTarget(online);
			return;
		}
	}
	if (offline || found == 0) {
		RefusalLine(offline ? "Player offline" : "<<Unable to whisper>>");
		WhisperTarget = 0;
		NameBox().Clear();
		return;
	}
	SetWhisperTarget(found);
}

void ChatInputLogic::AddRecentWhisperName(std::string_view name, bool asCurrent)
{
	const auto at = std::find(RecentNames.begin(), RecentNames.end(), name);
	if (at == RecentNames.end()) {
		if (asCurrent || RecentNames.empty())
			RecentNames.emplace_back(name);
		else
			RecentNames.insert(RecentNames.end() - 1, std::string(name));
	} else if (asCurrent) {
		RecentNames.erase(at);
		RecentNames.emplace_back(name);
	}
	if (RecentNames.size() > kRecentNames) RecentNames.erase(RecentNames.begin());
	RecentResized();
}

void ChatInputLogic::RemoveRecentWhisperName(std::string_view name)
{
	const auto at = std::find(RecentNames.begin(), RecentNames.end(), name);
	if (at != RecentNames.end()) RecentNames.erase(at);
	RecentResized();
}

void ChatInputLogic::RecordHistory()
{
	if (History.size() >= kHistoryLines) History.erase(History.begin());
	History.push_back(EditorBox().Text);
	HistoryCount = static_cast<std::int32_t>(History.size());
	HistoryPos = HistoryCount;
}

void ChatInputLogic::HistoryPrev()
{
	if (HistoryCount == 0 || History.empty()) return;
	if (--HistoryPos < 1) HistoryPos = HistoryCount;
	const auto i = static_cast<std::size_t>(HistoryPos - 1);
	EditorBox().SetText(i < History.size() ? History[i] : History.front());
}

void ChatInputLogic::HistoryNext()
{
	if (HistoryCount == 0 || History.empty()) return;
	if (++HistoryPos > HistoryCount) HistoryPos = 1;
	const auto i = static_cast<std::size_t>(HistoryPos - 1);
	EditorBox().SetText(i < History.size() ? History[i] : History.front());
}

void ChatInputLogic::StartGmSpeechBlock()
{
	if (IsGameMasterId(ChatWorld().PlayerId())) return;
	GmSpeechBlock = true;
	GmSpeechBlockTick = platform::TickCount();
}

void ChatInputLogic::StartSystemBlock()
{
	if (IsGameMasterId(ChatWorld().PlayerId())) return;
	SystemBlock = true;
	SystemBlockTick = platform::TickCount();
}

void ChatInputLogic::BlinkStep(std::uint32_t tick)
{
	if (!Blinking) {
		BlinkFrame = 0;
		return;
	}
	if (tick > LastBlinkTick + kBlinkMs) {
		BlinkFrame = BlinkFrame == 0 ? 1 : 0;
		LastBlinkTick = tick;
	}
}

bool ChatInputLogic::InsertEmoji(int code)
{
	TEditor &editor = EditorBox();
	if (code < 0 || code >= kEmoteCount || editor.TextLength > editor.MaxLength - 2) return false;
	const std::string_view chars = kEmoteCodes[static_cast<std::size_t>(code)];
	switch (EmojiTarget) {
	case 1:
		ChatWorld().TypeIntoMailText(chars);
		return true;
	case 2:
		editor.SetText(editor.Text + std::string(chars));
		return true;
	case 3:
		ChatWorld().TypeIntoFurnitureMail(chars);
		return true;
	default:
		return false;
	}
}

void ChatInputLogic::FollowEmojiFocus()
{
	if (EditorBox().Focused) EmojiTarget = 2;
	if (ChatWorld().MailTextFocused()) EmojiTarget = 1;
}

void ChatInputLogic::WhisperOffline(std::int32_t id, std::string_view name)
{
	RefusalLine("Whisper" + std::string(name) + " offline", id);
	NameBox().Clear();
	WhisperTarget = 0;
	RemoveRecentWhisperName(name);
}

void ChatInputLogic::TakeOver(ChatInputLogic &from)
{
	Blinking = from.Blinking;
	from.Blinking = false;
	EditorBox().SetText(from.EditorBox().Text);
	NameBox().SetText(from.NameBox().Text);
	const std::int32_t target = from.WhisperTarget;
	SetChannel(from.Channel);
	WhisperTarget = target;
	from.EditorBox().Clear();
}

// ---- Sending.

void ChatInputLogic::PrepareText()
{
	if (Channel != 3 || SendText.empty()) SendText = EditorBox().Text;
	if (ChatWorld().WornItem(1) == kBeepItem) SendText += "Beep";
	SendText = ChatWorld().FilterText(SendText);
}

void ChatInputLogic::Colour(std::uint8_t boxChannel, std::uint8_t barChannel)
{
	TTalkMsgForm *box = HudWindows().TalkMsgForm;
	if (box == nullptr || barChannel < 1 || barChannel > 5) return;
	// A number past the 12 colours (an edited options file) leaves the channel's colour.
	if (const std::optional<TColor> colour = SystemChatColour(kColourOf[barChannel]))
		box->Pane->SetChannelColor(boxChannel, *colour);
}

bool ChatInputLogic::BlockHolds(bool &block, std::uint32_t since, std::string_view notice)
{
	if (!block) return false;
	if (platform::TicksSince(platform::TickCount(), since) > kBlockMs) {
		block = false;
		return false;
	}
	ChatWorld().ShowNotice(notice, 2000);
	return true;
}

void ChatInputLogic::SendOn(std::uint8_t barChannel) { ChatWorld().SendChat(ChatRequestSub(barChannel)); }

void ChatInputLogic::OwnEcho(std::string_view text, std::uint8_t boxChannel)
{
	if (TTalkMsgForm *box = HudWindows().TalkMsgForm)
		box->AddMessage(ChatWorld().PlayerId(), text, boxChannel, -1, false);
}

void ChatInputLogic::SendChat()
{
	TEditor &editor = EditorBox();
	if (editor.Text.empty()) return;
	if (!ChatWorld().InGame()) {
		editor.Clear();
		return;
	}
	ParseSlashCommand(editor.Text);
	const bool done = SendByChannel();
	// What the builder left, or what "/msg" set for a refused line, is never sent later.
	SendText.clear();
	if (!done) return;
	RecordHistory();
	editor.Clear();
}

namespace {

constexpr std::string_view kUnableToType = "Unable to type";

bool ChatRefuse(std::string_view text)
{
	ChatInputLogic::RefusalLine(text);
	return false;
}

} // namespace

bool ChatInputLogic::SendByChannel()
{
	TEditor &editor = EditorBox();
	ChatBarWorld &world = ChatWorld();
	// The server's mute forbids typing on the channels it holds; each channel tests it at
	// its own place among its checks.
	const bool mayType = Muted == 0 || !world.ChannelMuted(Channel);
	switch (Channel) {
	case 1: {
		if (!mayType) return ChatRefuse(kUnableToType);
		if (!ChatSwitchesOn(1)) return ChatRefuse("World chat is off!");
		if (world.HomeSpecialUtensil() || world.PlayerSp() < kLowSp) {
			const double now = platform::GetClock().Now() * 86400000.0;
			if (now - world.LastWorldChat() < kWorldChatMs) return ChatRefuse("(Reminder):Can speak every 5 seconds");
			world.SetLastWorldChat(now);
		}
		Colour(1, 1);
		PrepareText();
		const std::string echo = SendText;
		SendOn(1);
		OwnEcho(echo, 1);
		break;
	}
	case 2: {
		if (!ChatSwitchesOn(2)) return ChatRefuse("Local chat is off!");
		if (!mayType) return ChatRefuse(kUnableToType);
		if (BlockHolds(GmSpeechBlock, GmSpeechBlockTick, "GM speech blocks chat for 8 sec")) return false;
		if (BlockHolds(SystemBlock, SystemBlockTick, "System blocks chat for 8 sec")) return false;
		if (world.SilentLocalBlock()) return false;
		Colour(2, 2);
		PrepareText();
		const std::string echo = SendText;
		SendOn(2);
		OwnEcho(echo, 2);
		break;
	}
	case 3:
		if (!ChatSwitchesOn(3)) return ChatRefuse("Whisper chat is off!");
		if (!mayType) return ChatRefuse(kUnableToType);
		if (world.PlayerMap() == kNoWhisperMap) return world.ShowNotice("Temporarily unavailable here", 1200), false;
		if (NameBox().Text.empty()) {
			RefusalLine("Can't whisper");
			WhisperTarget = 0;
			return false;
		}
		if (WhisperTarget == 0) {
			RefusalLine("Can't whisper");
			SendText.clear();
			break;
		}
		if (!world.OnWorldList(WhisperTarget)
		    && !(world.SocialListsLoaded()
		        && (world.FriendByName(NameBox().Text) || world.GuildMemberByName(NameBox().Text)))) {
			RefusalLine("This player offline");
			WhisperTarget = 0;
			return false;
		}
		PrepareText();
		Colour(3, 3);
		SendOn(3);
		break;
	case 4:
		if (!ChatSwitchesOn(4)) return ChatRefuse("Team chat is off!");
		if (!world.InTeam()) {
			editor.Clear();
			RefusalLine("(Reminder): Team chat unavailable");
			SetChannel(2);
			return false;
		}
		if (!mayType) return ChatRefuse(kUnableToType);
		Colour(5, 4);
		PrepareText();
		SendOn(4);
		break;
	case 5:
		if (!ChatSwitchesOn(5)) return ChatRefuse("Guild chat is off!");
		if (world.GuildId() == 0) {
			RefusalLine("(Reminder): Guild chat requires Guild");
			SetChannel(2);
			return false;
		}
		if (!mayType) return ChatRefuse(kUnableToType);
		Colour(6, 5);
		PrepareText();
		SendOn(5);
		break;
	case 6:
		if (!ChatLorviOn(6)) return ChatRefuse("Guild chat is off!");
		if (!mayType) return ChatRefuse(kUnableToType);
		PrepareText();
		SendOn(6);
		break;
	case 7: {
		if (!IsGameMasterId(world.PlayerId())) return world.ShowNotice("GM chat deleted", 2000), false;
		if (!mayType) return ChatRefuse("Can't use GM chat");
		const std::string typed = editor.Text;
		PrepareText();
		SendOn(7);
		OwnEcho(typed, 4);
		break;
	}
	default:
		return false;
	}
	return true;
}

void ChatInputLogic::ParseSlashCommand(std::string_view Text)
{
	if (Text.empty() || Text.front() != '/') return;
	const std::size_t blank = Text.find(' ');
	if (blank == std::string_view::npos) return;
	if (ChatLower(Text.substr(0, blank)) != "/msg") return;
	const std::string_view rest = Text.substr(blank + 1);
	const std::size_t nameEnd = rest.find(' ');
	const std::string name(rest.substr(0, nameEnd));
	const std::int32_t id = ChatWorld().WorldPlayerByName(name);
	SetChannel(3);
	if (id == 0) {
		WhisperTarget = 0;
		return;
	}
	SendText = nameEnd == std::string_view::npos ? std::string {} : std::string(rest.substr(nameEnd + 1));
	WhisperTarget = id;
	if (TTalkMsgForm *box = HudWindows().TalkMsgForm) box->AddMessage(0, "Whisper" + name, 4, -1, false);
}

} // namespace orvel
