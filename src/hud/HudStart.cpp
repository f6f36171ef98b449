// The main interface's registrations.
#include "hud/HudStart.h"

#include <memory>

#include "hud/GameMenus.h"
#include "hud/Hobra_OptionForm.h"
#include "hud/HudWindows.h"
#include "hud/HudWorld.h"
#include "hud/Jarvo_HotKeyForm.h"
#include "hud/Kestu_DebugMenu.h"
#include "hud/Kestu_WillCloseForm1.h"
#include "hud/Lorvi_ChannelForm.h"
#include "hud/Lorvi_SelectFeatherForm.h"
#include "hud/TalkForm.h"
#include "hud/TalkMsgForm.h"
#include "hud/Zello_FuncBtnForm.h"
#include "hud/Zello_MainBtnForm.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "ui/WindowRegistry.h"
#include "world/IdKinds.h"

namespace orvel {

namespace {

// Registers factories for the interface's windows and binds received messages to them. Handlers
// keep no window pointer: each asks HudWindows() when its message comes, so a message for a window
// that does not exist then is dropped, not queued. Chat passes a chain of filters before it
// reaches the main box, while announcements and item reply lines go to a box unfiltered. The two
// hooks act on messages of kinds 13 and 23 to bring a button bar or a channel switch into line.
constexpr std::uint8_t kChatKind = 2;
constexpr std::uint8_t kAnnounceSub = 11;
constexpr std::uint8_t kHotKeyKind = 40;
constexpr std::uint8_t kStartTeamKind = 13;
constexpr std::uint8_t kItemKind = 23;
constexpr std::uint8_t kWearReply = 17;
constexpr std::uint8_t kItemLineReply = 139;

// The chat box channel of each received chat sub-code.
constexpr std::pair<std::uint8_t, std::uint8_t> kChatRoutes[]
    = { { 1, 1 }, { 2, 2 }, { 3, 3 }, { 4, 4 }, { 5, 5 }, { 6, 6 }, { 7, 7 }, { 17, 7 } };

// The factory captures nothing, since T is fixed at compile time; T therefore needs a default
// constructor, and the name must be the one the window loader asks for.
template <class T> void HudRegisterClass(const char *name)
{
	RegisterWindowClass(name, [] { return std::make_unique<T>(); });
}

// The filters judge the received sub-code, the box gets the mapped channel. Sub-code 17 is thus
// filtered as 17 but added on channel 7, as sub-code 7 is.
void HudReceiveChat(net::BodyReader &body, std::uint8_t channel)
{
	const std::uint8_t sub = body.SubCode();
	// A game master hears world chat only with the headphones on.
	if (sub == 1 && IsGameMasterId(Hud().PlayerId()) && !Hud().GmHeadphonesOn()) return;
	const std::uint16_t map = Hud().PlayerMap();
	// While the channel window does not exist it blocks nothing, and the chat window's filter
	// below still has its say.
	if (const TLorvi_ChannelForm *channels = HudWindows().ChannelForm;
	    channels != nullptr && !channels->ChatPasses(sub, map))
		return;
	if (!Hud().ChatWindowPasses(sub)) return;
	const std::int32_t sender = body.I32(2);
	// A blacklisted sender's line is dropped: by id and name, sub-code 6 by id alone.
	const bool byName = sub == 1 || sub == 2 || sub == 3 || sub == 5 || sub == 7;
	// Sub-codes 4 and 17 meet neither condition, so their lines skip the blacklist.
	if ((byName || sub == 6) && Hud().ChatBlacklisted(sender, byName)) return;
	const std::string_view text = body.TextToEnd(6);
	TTalkMsgForm *main = HudWindows().TalkMsgForm;
	if (main == nullptr) return;
	// The chosen colour is set before the line is added, so the box already has it for this line;
	// without a choice the box keeps the colour it has.
	if (channel >= 1 && channel <= 3)
		if (const std::optional<std::uint8_t> colour = Hud().ChosenChannelColour(channel))
			main->SetChannelColor(channel, *colour);
	main->AddMessage(sender, text, channel, -1, false);
}

// The world box takes the announcement only when the main box exists with WorldMsg set and the
// world box exists too; otherwise it goes to the main box. Without a main box it is dropped, even
// if a world box is there.
void HudReceiveAnnouncement(net::BodyReader &body)
{
	TTalkMsgForm *main = HudWindows().TalkMsgForm;
	TTalkMsgForm *box = main;
	if (main != nullptr && main->WorldMsg && HudWindows().WorldMsgForm != nullptr) box = HudWindows().WorldMsgForm;
	if (box != nullptr) box->AddMessage(body.I32(2), body.TextToEnd(6), kAnnounceSub, -1, true);
}

} // namespace

void RegisterHudWindowClasses()
{
	HudRegisterClass<TWorldMsgForm>("TWorldMsgForm");
	HudRegisterClass<TTalkMsgForm>("TTalkMsgForm");
	HudRegisterClass<THobra_OptionForm>("THobra_OptionForm");
	HudRegisterClass<TLorvi_ChannelForm>("TLorvi_ChannelForm");
	HudRegisterClass<TJarvo_HotKeyForm>("TJarvo_HotKeyForm");
	HudRegisterClass<TZello_MainBtnForm>("TZello_MainBtnForm");
	HudRegisterClass<TZello_FuncBtnForm>("TZello_FuncBtnForm");
	HudRegisterClass<TKestu_WillCloseForm1>("TKestu_WillCloseForm1");
	HudRegisterClass<TKestu_TestForm1>("TKestu_TestForm1");
	HudRegisterClass<TKestu_DebugMenu>("TKestu_DebugMenu");
	HudRegisterClass<TDoska_GamePopupMenu>("TDoska_GamePopupMenu");
	HudRegisterClass<TDoska_GameFight>("TDoska_GameFight");
	HudRegisterClass<TDoska_GameSystem>("TDoska_GameSystem");
	HudRegisterClass<TBrelo_ICQSystem>("TBrelo_ICQSystem");
	HudRegisterClass<THobra_SystemTeam>("THobra_SystemTeam");
	HudRegisterClass<THobra_ActPose>("THobra_ActPose");
	HudRegisterClass<TDoska_GamePlatform>("TDoska_GamePlatform");
	HudRegisterClass<TJarvo_ReFillForm>("TJarvo_ReFillForm");
	HudRegisterClass<TLorvi_SelectFeatherForm>("TLorvi_SelectFeatherForm");
	HudRegisterClass<TTalkForm>("TTalkForm");
}

void RegisterHudReceiveRoutes(net::ReceiveRegistry &registry)
{
	// Each handler copies its channel, because it runs long after the loop's binding has ended.
	for (const auto &[sub, channel] : kChatRoutes)
		registry.Register(
		    kChatKind, sub, [channel = channel](net::BodyReader &body) { HudReceiveChat(body, channel); });
	registry.Register(kChatKind, kAnnounceSub, HudReceiveAnnouncement);
	registry.Register(kHotKeyKind, 1, [](net::BodyReader &body) {
		if (TJarvo_HotKeyForm *bar = HudWindows().HotKeyForm) bar->ReceiveHotKeys(body.Payload());
	});
	// This body has no sender field: the text starts at offset 2, where chat has the sender's id,
	// so the line is added with sender 0.
	registry.Register(kItemKind, kItemLineReply, [](net::BodyReader &body) {
		if (TTalkMsgForm *main = HudWindows().TalkMsgForm) main->AddMessage(0, body.TextToEnd(2), 10, -1, false);
	});
	registry.AddHook(kStartTeamKind, net::HookStage::After, [](net::BodyReader &) {
		if (TZello_FuncBtnForm *bar = HudWindows().FuncBtnForm) bar->SetTeamMode(1);
	});
	// The map is looked up when the message comes, so the same reply does nothing on other maps.
	registry.AddHook(kItemKind, kWearReply, net::HookStage::After, [](net::BodyReader &) {
		if (Hud().PlayerMap() != kHeadsetMap) return;
		if (TLorvi_ChannelForm *channels = HudWindows().ChannelForm) channels->SwitchOnByServer(4);
	});
}

} // namespace orvel
