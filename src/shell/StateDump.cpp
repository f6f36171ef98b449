// The text dump of what the client shows.
#include "shell/StateDump.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "actors/FigureReplay.h"
#include "features/party/ForageForm.h"
#include "gfx/FrameJournal.h"
#include "gfx/Kilpa_texmgr.h"
#include "features/party/PetWindows.h"
#include "features/party/TeamWindow.h"
#include "features/social/Brelo_ICQList.h"
#include "features/social/Ruvo_Top100.h"
#include "features/crafting/CraftingStart.h"
#include "features/housing/TFishBoxForm.h"
#include "features/skills/SkillsStart.h"
#include "features/sceneevents/EventSteps.h"
#include "features/trade/MoneySteps.h"
#include "features/trade/TradeWindows_Recv.h"
#include "features/travel/TravelSteps.h"
#include "features/events/QuestSteps.h"
#include "features/events/StorySteps.h"
#include "hud/ChatShell.h"
#include "hud/HudWindows.h"
#include "hud/Jarvo_HotKeyForm.h"
#include "hud/TalkForm.h"
#include "items/windows/StoreWindowsStart.h"
#include "minigames/Conundrum.h"
#include "minigames/Fivra_MiniGame.h"
#include "minigames/Gobang.h"
#include "minigames/TouchMain.h"
#include "minigames/WaterMain.h"
#include "minigames/WaterMelon.h"
#include "minigames/TSportManage.h"
#include "minigames/tables/TableHotKeys.h"
#include "platform/Clipboard.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "platform/TextCodec.h"
#include "shell/AutoPlayShell.h"
#include "shell/BattleOrgShell.h"
#include "shell/CharacterStart.h"
#include "shell/GameConnection.h"
#include "features/guild/Castle_Manage.h"
#include "features/guild/GuildSteps.h"
#include "features/guild/Ruvo_JoinWarForm.h"
#include "features/guild/TownRecordForm.h"
#include "features/social/SocialSteps.h"
#include "features/mall/Morla_Shop.h"
#include "shell/Kestu_Browser.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/Kestu_Game.h"
#include "shell/ShellBattleBar.h"
#include "shell/ShellBattleField.h"
#include "shell/ShellFightManage.h"
#include "shell/ShellBattlePresent.h"
#include "shell/ShellItemWindows.h"
#include "shell/ShellRoute.h"
#include "shell/ShellRules.h"
#include "shell/ShellStoreWindows.h"
#include "shell/StartupLoader.h"
#include "shell/WalkingShell.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldLinks.h"
#include "shell/WorldPlayers.h"
#include "shell/WorldScene.h"
#include "sound/Pulvi_sound.h"
#include "tools/FightTest_Recv.h"
#include "tools/Hobra_GmManage.h"
#include "ui/Gormi_Cursor.h"
#include "ui/Jarvo_UI_Base.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Gauge.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "ui/WindowReplay.h"

namespace orvel {

namespace {

// Appends a text in quotes, its line breaks, quotes and backslashes escaped. Runs of plain
// bytes go in whole: the dump is built every frame a script waits.
void AppendQuotedUtf8(std::string &out, std::string_view utf8)
{
	out += '"';
	while (!utf8.empty()) {
		const std::size_t special = utf8.find_first_of("\n\r\"\\");
		out.append(utf8.substr(0, special));
		if (special == std::string_view::npos) break;
		const char c = utf8[special];
		if (c == '\n') {
			out += "\\n";
		} else if (c != '\r') {
			out += '\\';
			out += c;
		}
		utf8.remove_prefix(special + 1);
	}
	out += '"';
}

void AppendQuoted(std::string &out, std::string_view big5) { AppendQuotedUtf8(out, platform::Big5ToUtf8(big5)); }

// A line "HEAD QUOTED-TEXT TAIL" of the dump.
void AppendQuotedLine(std::string &out, std::string_view head, std::string_view big5, std::string_view tail = {})
{
	out += head;
	AppendQuoted(out, big5);
	out += tail;
	out += '\n';
}

std::string Box(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h)
{
	return std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(w) + "x" + std::to_string(h);
}

std::string_view ScreenOf(TForm1 &form)
{
	if (!form.IsReady()) return "loading";
	if (FCtrl == nullptr || FCtrl->InGame == 0) return "login";
	return FCtrl->IsActionLocked() ? "movie" : "game";
}

bool IsButton(const TJarvo_GrBasic &element)
{
	return dynamic_cast<const TJarvo_Button *>(&element) != nullptr
	    || dynamic_cast<const TJarvo_FixedButton *>(&element) != nullptr;
}

// What a list, a scroll bar, an input box or a frame shows without a caption; empty for
// other kinds. Lists tell their rows, first shown row and chosen row, scroll bars their
// position in their range, input boxes whether they mask, frames their picture.
std::string UncaptionedState(const TJarvo_GrBasic &element)
{
	if (const auto *list = dynamic_cast<const TJarvo_SelectText *>(&element); list != nullptr) {
		std::string state = " rows " + std::to_string(list->GetCount()) + " top " + std::to_string(list->TopIndex);
		if (list->ItemIndex >= 0 && list->ItemIndex < list->GetCount())
			state += " selected " + std::to_string(list->ItemIndex);
		return state;
	}
	if (const auto *bar = dynamic_cast<const TJarvo_ScrollButton *>(&element); bar != nullptr)
		return " position " + std::to_string(bar->Position) + " of " + std::to_string(bar->Max);
	if (const auto *editor = dynamic_cast<const TJarvo_Editor *>(&element); editor != nullptr)
		return editor->PasswordMode ? " masked" : " plain";
	if (dynamic_cast<const TJarvo_panel *>(&element) != nullptr)
		return element.PicName.empty() ? " frame" : " frame picture \"" + element.PicName + "\"";
	return {};
}

// Visible children with a caption, at their screen places, below their window. A button
// without a caption of its own shows its picture's name: its caption is in the picture.
void DescribeChildren(const TJarvo_GrBasic &element, std::int32_t left, std::int32_t top, int depth, std::string &out)
{
	for (const TJarvo_GrBasic *child : element.Children) {
		if (child == nullptr || !child->Visible) continue;
		const std::int32_t x = left + child->Left;
		const std::int32_t y = top + child->Top;
		const bool pictured = child->Caption.empty() && !child->PicName.empty() && IsButton(*child);
		// An element icon tells its element by its picture and its hint.
		if (dynamic_cast<const TZello_ElementIconPanel *>(child) != nullptr) {
			out.append(static_cast<std::size_t>(depth) * 2, ' ');
			out += "TZello_ElementIconPanel picture ";
			AppendQuoted(out, child->PicName);
			out += " " + Box(x, y, child->Width, child->Height) + " hint ";
			AppendQuotedLine(out, "", child->Hint);
		} else if (!child->Caption.empty() || pictured) {
			out.append(static_cast<std::size_t>(depth) * 2, ' ');
			out += child->ClassText;
			out += pictured ? " picture " : " ";
			AppendQuotedLine(out, "", pictured ? child->PicName : child->Caption,
			    " " + Box(x, y, child->Width, child->Height));
		} else if (const std::string state = UncaptionedState(*child); !state.empty()) {
			out.append(static_cast<std::size_t>(depth) * 2, ' ');
			out += child->ClassText + " " + Box(x, y, child->Width, child->Height) + state + "\n";
		}
		DescribeChildren(*child, x, y, depth + 1, out);
	}
}

struct FrameCounts {
	std::uint64_t whole = 0, partial = 0, still = 0, bypassing = 0;
	std::uint64_t saveCalls = 0; // blocking calls of saves on the frame's thread
	std::uint64_t handedSaves = 0; // saves handed to the writer's thread
	std::uint64_t windowsTaken = 0, figuresTaken = 0; // paints and draws taken from the frame before
	std::uint64_t localTaken = 0; // the local player's figure's
};

FrameCounts JournalFrameCounts()
{
	const FrameJournal &journal = MainFrameJournal();
	return { journal.FramesWhole(), journal.FramesPartial(), journal.FramesSkipped(), journal.FramesBypassing(),
		platform::FrameThreadSaveCalls(), platform::HandedSaves(), WindowPaintsTaken(), FigureDrawsTaken(),
		LocalFigureDrawsTaken() };
}

FrameCounts countsAtDump;

// How the main picture's frames since the last dump were presented: a screen with a few
// figures moving should give partial frames, not whole ones (by the journal or past it).
void DescribeFramesSinceDump(std::string &out)
{
	const FrameCounts now = JournalFrameCounts();
	out += "frames-since-dump whole " + std::to_string(now.whole - countsAtDump.whole) + " partial "
	    + std::to_string(now.partial - countsAtDump.partial) + " still "
	    + std::to_string(now.still - countsAtDump.still) + " bypassing "
	    + std::to_string(now.bypassing - countsAtDump.bypassing) + "\n";
	// The frame hands its saves over; a save's blocking call made by it waits on the disk.
	out += "save-calls-since-dump frame-thread " + std::to_string(now.saveCalls - countsAtDump.saveCalls) + " handed "
	    + std::to_string(now.handedSaves - countsAtDump.handedSaves) + "\n";
	// A still window or standing figure gives its last frame's draws instead of drawing again.
	out += "draws-taken-since-dump windows " + std::to_string(now.windowsTaken - countsAtDump.windowsTaken)
	    + " figures " + std::to_string(now.figuresTaken - countsAtDump.figuresTaken) + "\n";
	out += "local-figure-draws-taken-since-dump " + std::to_string(now.localTaken - countsAtDump.localTaken) + "\n";
}

} // namespace

void NoteStateDumped() { countsAtDump = JournalFrameCounts(); }

bool ShowWindowForScript(std::string_view globalName)
{
	// Looked up among the entries: an unknown name is the script's failure, not a typo in code.
	const auto &entries = Windows().Entries();
	const bool made = std::any_of(entries.begin(), entries.end(),
	    [globalName](const WindowDirectoryEntry &e) { return e.GlobalName == globalName && e.Window != nullptr; });
	if (made) Windows().Show(globalName);
	return made;
}

std::string DescribeClientState(TForm1 &form, const std::vector<DrawnText> &frameTexts)
{
	std::string out;
	out.reserve(1 << 16);
	const auto fact = [&out](std::string_view name, std::int64_t value) {
		out += std::string(name) + " " + std::to_string(value) + "\n";
	};
	out += "screen " + std::string(ScreenOf(form)) + "\n";
	fact("connected", form.HasConnection() && form.Connection().Socket().Connected() ? 1 : 0);
	fact("logged-in", FCtrl != nullptr ? FCtrl->LoggedIn : 0);
	fact("in-game", FCtrl != nullptr ? FCtrl->InGame : 0);
	fact("map", static_cast<std::int32_t>(LocalPlayer().MapNo));
	DescribeFramesSinceDump(out);
	if (FCtrl != nullptr && FCtrl->InGame != 0) DescribeMapGround(out);
	AppendQuotedLine(out, "player-name ", OwnCharacterName());
	DescribeLocalCharacter(out);
	DescribePlayerRoute(out);
	DescribePlayerEffects(out);
	DescribeCharacters(fact);
	fact("motion-records", LoadedMotionRecords());
	// The effect channels keep the name of the last sound they played.
	if (SoundPlayer != nullptr)
		for (int k = FirstEffectChannel; k <= LastEffectChannel; ++k)
			if (const TKilpa_AudioFileStream *c = SoundPlayer->Channels[static_cast<std::size_t>(k)].get();
			    c != nullptr && !c->FileName().empty())
				out += "effect-channel " + std::to_string(k) + " " + c->FileName() + "\n";
	DescribeWalking(fact);
	DescribeFallingBags(out);
	DescribeSceneMap(out);
	// The loader makes the windows on its own thread; they are looked at once it is done.
	const TJarvo_UIHandler *handler = form.IsReady() ? MainUIHandler() : nullptr;
	if (handler != nullptr) {
		for (const TJarvo_Component *window : handler->Windows) {
			if (window == nullptr || !window->Visible) continue;
			AppendQuotedLine(out, "window " + window->ClassText + " ", window->Caption,
			    " " + Box(window->Left, window->Top, window->Width, window->Height)
			        + (window == handler->ModalWindow ? " modal" : "")
			        + (window == handler->ActiveWindow ? " active" : ""));
			DescribeChildren(*window, window->Left, window->Top, 1, out);
		}
	}
	// The web window is the desktop's own, beside the game's picture.
	if (Form2 != nullptr && Form2->Form().Visible()) AppendQuotedLine(out, "web-page ", Form2->WebBrowser1.Address());
	DescribeChatWindow(out);
	DescribeChatCopyPopups(out);
	if (const std::string clip = platform::GetClipboardText(); !clip.empty()) AppendQuotedLine(out, "clipboard ", clip);
	if (const TJarvo_CachePicDB *cache = GetPicCache(); cache != nullptr)
		for (const std::string &name : cache->PicsNeverFound())
			AppendQuotedLine(out, "picture-missed ", name);
	fact("whisper-target", ChatSendTarget());
	DescribeStatusWindow(out);
	DescribeStoreWindows(out);
	DescribeTradeWindows(out);
	DescribeBattleField(out);
	DescribeBattleManager(out);
	DescribeBattleBar(out);
	DescribeAutoPlay(out);
	DescribeBattleOrg(out);
	DescribeGuild(out);
	if (CastleManage != nullptr) out += CastleManage->Describe();
	if (TownRecordForm != nullptr && TownRecordForm->UnreadCount() > 0)
		out += "town-log unread " + std::to_string(TownRecordForm->UnreadCount()) + "\n";
	if (Ruvo_JoinWarForm != nullptr) Ruvo_JoinWarForm->DescribeMarkers(out, LocalPlayer().MapNo);
	DescribeSocial(out);
	DescribeTimeEffectBar(out);
	out += DescribeForage();
	out += DescribeMall();
	out += DescribeGmTools();
	out += DescribeFightTest();
	out += DescribePetTraining();
	out += DescribeTeam();
	out += DescribeFriends();
	out += DescribeRanking();
	out += DescribeFishBowl();
	DescribeSkillWindows(out);
	DescribeCraftingWindows(out);
	DescribeTravel(out);
	DescribeMoney(out);
	if (SportManage != nullptr) out += SportManage->Describe() + "\n";
	if (Fivra_GameStartForm != nullptr && Fivra_GameStartForm->Visible) out += Fivra_GameStartForm->Describe() + "\n";
	if (Fivra_GameExplain != nullptr && Fivra_GameExplain->Visible) out += Fivra_GameExplain->Describe() + "\n";
	if (GobangForm != nullptr && GobangForm->Visible) out += GobangForm->Describe() + "\n";
	out += DescribeTableGames();
	if (WaterForm != nullptr && WaterForm->Visible) out += WaterForm->Describe() + "\n";
	if (TouchForm != nullptr && TouchForm->Visible) out += TouchForm->Describe() + "\n";
	if (QuizWindowShown()) out += ConundrumGame->Describe() + "\n";
	if (WaterMelonGame != nullptr && WaterMelonGame->Visible) out += WaterMelonGame->Describe() + "\n";
	if (form.MouseInfo) fact("cursor-kind", form.MouseInfo->BaseKind);
	// The kind the cursor set shows, after the hover rules of the frame.
	if (Gormi_Cursor != nullptr) fact("cursor-shown", Gormi_Cursor->CurrentKind);
	// The hot-key bar's key waiting for a click on a character: its kind (1 item, 2 skill)
	// and id.
	if (const TJarvo_HotKeyForm *bar = HudWindows().HotKeyForm; bar != nullptr && bar->PendingKind != HotKeyKind::Empty)
		out += "hot-key-pending " + std::to_string(static_cast<int>(bar->PendingKind)) + " "
		    + std::to_string(bar->PendingId) + "\n";
	DescribeEvents(out);
	DescribeStoryScene(out);
	DescribeQuestWindows(out);
	for (const DrawnText &text : frameTexts)
		AppendQuotedLine(out, "text " + std::to_string(text.X) + "," + std::to_string(text.Y) + " ", text.Text);
	for (const std::string &message : platform::HeadlessShownMessages()) {
		out += "message-box ";
		AppendQuotedUtf8(out, message);
		out += '\n';
	}
	return out;
}

} // namespace orvel
