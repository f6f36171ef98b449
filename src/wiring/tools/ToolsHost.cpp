// The game-master and monitor tools' host: the local player, the world players, the
// connection, the chat box, the notice window and the battle field's speaker.
#include "tools/ToolsHost.h"

#include <memory>
#include <utility>

#include "actors/CharacterTalkFigure.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/social/Jarvo_SendMailForm.h"
#include "hud/HudWindows.h"
#include "hud/TalkMsgForm.h"
#include "net/Kestu_Connect.h"
#include "net/SendSink.h"
#include "shell/FrameEffects.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/Kestu_Game.h"
#include "shell/ShellServices.h"
#include "shell/WindowDirectory.h"
#include "sound/Pulvi_sound.h"
#include "ui/Gormi_Cursor.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "wiring/tools/ToolsWiring.h"

namespace orvel {

namespace {

// The dialogue box that leaves the interface drawn while it shows.
constexpr const char *kKeepUiTalkBox = "Jarvo_TalkMsgFormPlus1";

// Answers the tools' questions and carries out their requests by going to the game's global
// objects afresh on every call. The class keeps no state of its own, so windows, the connection
// and the battle field may come and go between calls. Where a method checks for its object and
// finds none, a question gets a zero, false or empty answer and a request is dropped silently. One
// static instance serves the tools, reached through the accessor at the end.
class ShellToolsHost final : public ToolsHost {
public:
	std::int32_t PlayerId() const override { return Player != nullptr ? static_cast<std::int32_t>(Player->Id) : 0; }
	std::string PlayerName() const override { return Player != nullptr ? Player->Name : std::string {}; }
	std::optional<std::string> WorldPlayerName(std::int32_t id) const override
	{
		// Id 0 means no player and is never looked up. The caller gets nullopt for a missing
		// player, which stays distinct from a player whose name is empty.
		const TWorldPlayer *p = WHumManage != nullptr && id != 0 ? WHumManage->FindById(id) : nullptr;
		if (p == nullptr) return std::nullopt;
		return p->Name;
	}
	bool InGame() const override { return FCtrl != nullptr && FCtrl->InGame != 0; }
	void Send(std::uint8_t kind, std::uint8_t sub) override
	{
		if (net::FConnect != nullptr) net::FConnect->SendMessage(kind, sub, 0);
	}
	void SendBody(std::string body) override
	{
		if (net::SendSink *queue = GameSendQueue()) queue->Hobra_AddSedQueue(std::move(body));
	}
	void ChatLine(std::int32_t speaker, std::string_view text, std::uint8_t channel) override
	{
		if (TTalkMsgForm *chat = HudWindows().TalkMsgForm) chat->AddMessage(speaker, text, channel);
	}
	// The mail window keeps the ban.
	void SetChatBanned(bool banned) override
	{
		if (Jarvo_SendMailForm != nullptr) Jarvo_SendMailForm->ChatBanned = banned ? 1 : 0;
	}
	void Notice(std::string_view text, std::int32_t ms) override { ShowNoticeText(text, ms); }
	void ShowNoticeBoard() override { Windows().Show("NoticeBoardForm"); }
	void PlaySound(std::string_view file) override { PlaySoundEffect(file); }
	std::string ItemName(std::uint16_t id) const override
	{
		// Index 0 means the table lacks the id, so an unknown item gives an empty string without
		// asking GetItemName.
		return FItem != nullptr && FItem->IndexOfId(id) != 0 ? FItem->GetItemName(id) : std::string {};
	}
	bool BattleFieldExists() const override { return FightField != nullptr; }
	bool TakeBattleQuestionSpeaker() override
	{
		if (FightField == nullptr) return false;
		// The lowest occupied slot on side 2 wins. With side 1 in slots 1 to 3, slot 4 empty (Id
		// 0) and side 2 in slots 5 and 6, slot 5 speaks and slot 6 is never examined.
		for (std::int32_t slot = 1; slot <= 16; ++slot) {
			const TFightHum &fighter = FightField->Fighter(slot);
			if (fighter.Id == 0 || fighter.Side != 2) continue;
			// The flag is set and true returned even when there is no dialogue box; only the
			// speaker's figure is then left out.
			FightField->QuestionFlag = 1;
			if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue) {
				// This figure lives only until the end of the block, so its pointer must not be
				// used after SetSpeaker returns.
				TCharacterTalkFigure speaker;
				speaker.Take(fighter);
				box->SetSpeaker(&speaker, true, true);
			}
			return true;
		}
		return false;
	}
	void ShowQuestion(std::string_view text, std::string_view choices, std::function<void(std::int32_t)> choose,
	    std::function<void()> close) override
	{
		// The cast gives null both for a missing window and for one of another type. Neither
		// callback is then called, so a caller cannot count on close as a sign that the question
		// ended.
		if (auto *box = dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find(kKeepUiTalkBox)))
			box->ShowChoices(text, choices, std::move(choose), std::move(close), false);
	}
	void EndCommandInput() override
	{
		if (FightField != nullptr) FightField->EndCommandInput();
	}
	std::uint8_t PendingPlayerAction() const override { return MouseMode; }
	void SetArrowCursor() override
	{
		if (Form1 != nullptr && Form1->MouseInfo) Form1->MouseInfo->SetCursorKind(0);
	}
};

ShellToolsHost gShellToolsHost;

} // namespace

ToolsHost &ShellToolsHostInstance() { return gShellToolsHost; }

} // namespace orvel
