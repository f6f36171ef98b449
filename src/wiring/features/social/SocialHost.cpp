// The social windows' answers from the rest of the game.
#include "features/social/SocialHost.h"

#include <algorithm>
#include <memory>
#include <string>

#include "actors/CharacterTalkFigure.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "features/events/Wenki_ActivityForm.h"
#include "features/events/Yorva_AVG.h"
#include "features/guild/SummonMercenaryForm.h"
#include "features/guild/Hobra_Organ.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "features/social/FriendTable.h"
#include "features/social/Jarvo_EmotiomForm.h"
#include "features/social/MarryForms.h"
#include "features/social/Jarvo_ReadMailForm.h"
#include "features/social/Jarvo_SendMailForm.h"
#include "features/social/MailSaveBox.h"
#include "features/social/SavedMailBox.h"
#include "features/travel/Fivra_PetStatusForm.h"
#include "hud/ChatInputLogic.h"
#include "minigames/TSportManage.h"
#include "hud/HudWindows.h"
#include "hud/Jarvo_InputBar.h"
#include "hud/OptionsFile.h"
#include "hud/StatusValues.h"
#include "hud/TalkMsgForm.h"
#include "hud/Wenki_InputBar.h"
#include "net/Kestu_Connect.h"
#include "rules/EquipChecks.h"
#include "rules/MapNumberRules.h"
#include "shell/InputGates.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/Kestu_Game.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldPlayers.h"
#include "sound/Pulvi_sound.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "features/village/Drobi_CastleEdit.h"
#include "wiring/features/social/SocialWiring.h"
#include "wiring/login/RoleSpriteDrawer.h"
#include "wiring/features/village/VillageWiring.h"
#include "features/housing/TFurMailForms.h"
#include "wiring/actors/WorldPlayerNames.h"

namespace orvel {

namespace {

// Serves the social windows with everything they need from the game: dialogs, messages to the
// server, mail windows, the profile card and figures, guild war trips and chat. Calls go straight
// to the current globals, and a missing window, manager or player generally makes an action do
// nothing and a query give a neutral answer. A second, smaller source looks up friend and guild
// member names. Both are static objects handed out by the two functions at the end, and the host's
// only own state is the pair of profile figures.
constexpr std::uint8_t kGuildWarActivity = 26, kFortSite = 2;
// The rank byte and its value among the player's attributes.
constexpr std::uint8_t kAttrRank = 67, kAttrExploit = 69;

// The friend and guild readers and the writing window share the saved mail box's place.
template <typename Place> void PlaceMailWindows(Place place)
{
	// Place is called once for each window that exists. It must accept different types, since the
	// writing window is not a reader, which is why the callers pass lambdas taking auto &.
	if (Jarvo_ReadMailForm != nullptr) place(*Jarvo_ReadMailForm);
	if (Jarvo_ReadArmyMailForm != nullptr) place(*Jarvo_ReadArmyMailForm);
	if (Jarvo_SendMailForm != nullptr) place(*Jarvo_SendMailForm);
}

class ShellSocialHost final : public SocialHost {
public:
	void Notice(std::string_view text, std::int32_t ms) override { ShowNoticeText(text, ms); }
	void Ask(std::string_view text, std::function<void()> ok) override
	{
		// The second callback is empty, so declining does nothing. If there is no main dialogue,
		// the question is dropped and ok never runs.
		if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue) box->ShowMessage(text, false, std::move(ok), [] {});
	}
	void AskTimed(std::string_view text, std::int32_t ms, std::function<void()> ok) override
	{
		if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue)
			box->ShowMessageEx(text, ms, std::move(ok), [] {}, [] {}, false);
	}
	void AskAsPlayer(std::string_view text, std::function<void()> ok) override
	{
		TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue;
		if (box == nullptr) return;
		if (Player != nullptr) {
			// The speaker is set before the message is shown. Without a player the question still
			// appears, only with no speaker set here.
			const TCharacterTalkFigure speaker = PlayerSpeaker(*Player);
			box->SetSpeaker(&speaker, false, false);
		}
		box->ShowMessage(text, false, std::move(ok), [] {});
	}
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
	{
		if (net::FConnect != nullptr) net::FConnect->SendMessage(kind, sub, param);
	}
	void PlaySound(std::string_view file) override { PlaySoundEffect(file); }
	std::int32_t PointerX() const override { return MainInputDevice() != nullptr ? MainInputDevice()->X : 0; }
	std::int32_t PointerY() const override { return MainInputDevice() != nullptr ? MainInputDevice()->Y : 0; }
	void ChatSystemLine(std::string_view text) override
	{
		if (TTalkMsgForm *box = HudWindows().TalkMsgForm) box->AddMessage(0, text, 0);
	}

	std::optional<SocialWorldPlayer> FindWorldPlayer(std::string_view name) const override
	{
		// The caller gets the id and name in a separate record, not the pointer, so it holds no
		// reference to a world player that may leave.
		const TWorldPlayer *p = WorldPlayerNamed(name);
		if (p == nullptr) return std::nullopt;
		return SocialWorldPlayer { p->Id, p->Name };
	}
	std::string WorldPlayerName(std::int32_t id) const override
	{
		return WHumManage != nullptr ? WHumManage->NameOfId(id) : std::string {};
	}
	std::int32_t PlayerId() const override { return Player != nullptr ? static_cast<std::int32_t>(Player->Id) : 0; }
	std::string PlayerName() const override { return OwnCharacterName(); }
	std::int32_t ServerNumber() const override { return CurrentServerNumber; }
	bool ServerGroupFlag() const override { return CurrentServerFlag != 0; }
	bool InGuild() const override { return Player != nullptr && Player->GuildId != 0; }
	bool PlayerMarried() const override { return Player != nullptr && Player->MarryToken != 0; }
	// The card takes the social window's place; the social window hides on its marriage page.
	void OpenMarriagePage(std::int32_t left, std::int32_t top) override
	{
		// Checked first, so that without a card nothing is sent and the social window stays open.
		// The request 45/4 goes out on every call that passes this test, ahead of the toggle.
		if (MarryCard == nullptr) return;
		MarryCard->Left = left;
		MarryCard->Top = top;
		Send(45, 4, 0);
		if (Jarvo_EmotiomForm != nullptr) {
			Jarvo_EmotiomForm->Hide();
			Jarvo_EmotiomForm->SocialPage = 4;
		}
		MarryCard->Toggle();
	}

	void HideBusinessMenu() override
	{
		if (Windows().Visible("Hobra_MoneyMenu")) Windows().Hide("Hobra_MoneyMenu");
	}
	void HidePetStatus() override
	{
		if (PetStatusForm != nullptr) PetStatusForm->Hide();
	}

	void SetMailNoticeBlink(bool on) override
	{
		// The casts give both bars one pointer type for the list, and a null bar stays null
		// through them. Both bars are switched, although MailNoticeBlinking asks only the one in
		// use, so the state holds when the other bar takes over.
		for (ChatInputLogic *bar : { static_cast<ChatInputLogic *>(MainInputBar()),
		         static_cast<ChatInputLogic *>(SecondInputBar()) }) {
			if (bar == nullptr) continue;
			if (on)
				bar->StartNoticeBlink();
			else
				bar->StopNoticeBlink();
		}
	}
	bool MailNoticeBlinking() const override
	{
		const ChatInputLogic *bar = ChatBarInUse();
		return bar != nullptr && bar->Blinking;
	}
	// Furniture letters show in the house mailbox's reader, guild mail in the guild reader,
	// the rest in the friend reader.
	void OpenMailReader(const SocialOpenedMail &mail) override
	{
		// The house reader needs both kind 0 and an existing window. If that window is missing,
		// the letter falls through to the friend reader below, since only kind 2 selects the guild
		// reader.
		if (mail.kind == 0 && ReadFurMailBoxForm != nullptr) {
			ReadFurMailBoxForm->ShowMail({ mail.senderId, mail.senderName, mail.text, mail.date });
			ReadFurMailBoxForm->CurrentIndex = mail.index;
			ReadFurMailBoxForm->Show();
			return;
		}
		TJarvo_ReadMailForm *reader = mail.kind == 2 ? Jarvo_ReadArmyMailForm : Jarvo_ReadMailForm;
		if (reader == nullptr) return;
		reader->CurrentIndex = mail.index;
		reader->SenderId = mail.senderId;
		reader->ShowRecord({ mail.senderId, mail.senderName, mail.text, mail.date, mail.kind, 1 });
		reader->Show();
	}
	void HideMailReaders() override
	{
		for (TJarvo_ReadMailForm *reader : { Jarvo_ReadMailForm, Jarvo_ReadArmyMailForm })
			if (reader != nullptr) reader->Hide();
	}
	void WriteLetterTo(std::string_view name) override
	{
		// A letter window that is already open is left alone, so a letter being written keeps its
		// recipient.
		if (FurMailBoxForm == nullptr || FurMailBoxForm->Visible) return;
		FurMailBoxForm->TargetEdit->SetText(name);
		FurMailBoxForm->Show();
	}
	// The window's own toggle: on the map where windows are unavailable it only says so.
	void ToggleLetterWindow() override
	{
		// The cast yields null both when no window is found and when the one found is not a
		// TJarvo_Form, so either case does nothing.
		if (auto *letters = dynamic_cast<TJarvo_Form *>(Windows().Find("FurMailBoxForm"))) letters->ToggleVisible();
	}
	// The mail windows share one place.
	void SetMailWindowsLeft(std::int32_t left) override
	{
		PlaceMailWindows([left](auto &w) { w.Left = left; });
	}
	void SetMailWindowsTop(std::int32_t top) override
	{
		PlaceMailWindows([top](auto &w) { w.Top = top; });
	}

	// In a battle the map figure is not drawn: the emote shows over the player's own fighter.
	void ShowEmote(std::uint8_t code) override
	{
		if (Player == nullptr) return;
		if (TFightField *field = FightField) {
			const std::int32_t slot = field->IndexOfPlayer(static_cast<std::int32_t>(Player->Id));
			// Valid fighters are in slots 1 to FieldSlots - 1. With any other result, such as 0,
			// the player has no fighter here and the emote goes to the map figure below.
			if (slot > 0 && slot < FieldSlots) {
				field->Fighter(slot).ShowEmote(code);
				return;
			}
		}
		Player->ShowEmote(code);
	}
	// The action lock, a running event script or story scene, a flight on a sky map.
	bool PlayerFreeToAct() const override
	{
		// Each test can only forbid: a missing manager counts as no obstacle, and without a player
		// the final answer is true.
		if (FCtrl != nullptr && FCtrl->IsActionLocked()) return false;
		if (EventManage != nullptr && EventManage->EventRunning != 0) return false;
		if (AvgManage != nullptr && AvgManage->Active()) return false;
		return Player == nullptr || !IsSkyMap(Player->MapNo, true, false);
	}
	bool InBattle() const override { return InPlayerBattle(); }
	std::uint16_t UtensilInUse() const override { return Player != nullptr ? Player->UsedUtensilNo : 0; }
	bool WeddingInProgress() const override { return Player != nullptr && Player->WeddingInProgress != 0; }
	void StartAction(std::uint8_t motion) override
	{
		if (Player != nullptr) Player->StartAction(motion, 255);
	}
	// The ban is kept on the mail writing window, so without that window chat counts as allowed.
	bool ChatBanned() const override { return Jarvo_SendMailForm != nullptr && Jarvo_SendMailForm->ChatBanned != 0; }
	void SetOptionValues(const std::vector<std::pair<std::string, std::string>> &values) override
	{
		const std::string name = OptionsFileName(PlayerId());
		// The existing file is read first so that options not named in values are kept; if it
		// cannot be read, an empty set is the starting point. All changes are then written back in
		// one go.
		TOptionsFile file = TOptionsFile::Read(name).value_or(TOptionsFile {});
		for (const auto &[key, value] : values)
			file.Set(key, value);
		file.Write(name);
	}
	// As with a missing manager elsewhere, no FCtrl means no objection, and the name is accepted.
	bool IsNameAllowed(std::string_view text) const override { return FCtrl == nullptr || FCtrl->IsNameAllowed(text); }
	// No message this client reads carries other players' heart numbers or sex, so no match
	// can be found on the map.
	std::optional<std::int32_t> NearestHeartMatch(std::uint8_t) const override { return std::nullopt; }
	bool MinigameRunning() const override { return SportGameNo() != 0; }
	// Both figures copy the player each time: the portrait in motion 1, the full figure
	// dressed in the player's worn looks, standing (13).
	void DrawLevelAt(std::int32_t level, std::int32_t x, std::int32_t y) override
	{
		// The clamp must come before the narrowing: a level of 300 is drawn as 255, while the cast
		// alone would wrap it to 44.
		hud::MainStatusValues().DrawLevelAt(static_cast<std::uint8_t>(std::clamp(level, 0, 255)), { x, y }, true);
	}
	void DrawRankIcon(std::int32_t rank, std::int32_t value, std::int32_t x, std::int32_t y) override
	{
		const TJarvo_HInputDevice *input = MainInputDevice();
		// The mouse position goes along with the icon; with no input device a default point stands
		// in for it.
		hud::MainStatusValues().DrawRankIcon(rank, { x, y }, value, 0, 0, input != nullptr ? input->GetMousePos() : TPoint {});
	}
	void DrawProfileFigures(std::int32_t x, std::int32_t y) override
	{
		if (Player == nullptr) return;
		// Built on the first draw and reused afterwards, so later draws only copy the player's
		// looks again.
		if (!portrait_) portrait_ = std::make_unique<THuman>(-2);
		portrait_->CopyFromPlayer();
		// Set after the copy, so that the player's own motion cannot replace it; the full figure
		// below follows the same order. With x 10 and y 20 the portrait is drawn at 87, 220 and
		// the figure at 110, 420.
		portrait_->Motion = 1;
		DrawRoleImageAt(*portrait_, x + 77, y + 200);
		if (!figure_) figure_ = std::make_unique<THuman>(-2);
		figure_->CopyFromPlayer();
		figure_->ScreenX = x + 100;
		figure_->ScreenY = y + 400;
		figure_->Motion = 13;
		figure_->DrawFigure(0, 1, 0, 255);
	}
	bool MailReadersEmpty() const override
	{
		// The two sources are counted differently: any message held by a reader makes the answer
		// false, while the saved box matters only for its unread ones. A missing window counts as
		// empty.
		for (const TJarvo_ReadMailForm *reader : { Jarvo_ReadMailForm, Jarvo_ReadArmyMailForm })
			if (reader != nullptr && reader->MessageCount != 0) return false;
		return MailBox == nullptr || MailBox->UnreadCount == 0;
	}
	SocialPlayerCard PlayerCard() const override
	{
		SocialPlayerCard card;
		// Without a player the card goes back as it was constructed.
		if (Player == nullptr) return card;
		card.level = Player->Level;
		card.levelAttr = Player->GetAttr(40);
		card.element = Player->Element;
		card.job = Player->Job;
		card.shortText = Player->LabelTextB;
		card.rank = Player->GetAttr(kAttrRank);
		card.rankValue = Player->GetAttr(kAttrExploit);
		// Guild name and position are filled in only when the player has a guild and the guild
		// manager exists; otherwise both stay untouched.
		if (Player->GuildId != 0 && Hobra_OrganManage != nullptr) {
			card.guildName = Hobra_OrganManage->GuildName;
			// The player's name among the member records: place 1 is the leader's, 2..5 the vices'.
			int k = 0;
			// The search stops at the first match, and the empty name is excluded because it would
			// match a blank row. A match in row 3 gives Vice; row 6 or no match gives an empty
			// position.
			for (int r = 1; r <= kGuildRows && k == 0 && !Player->Name.empty(); ++r)
				if (GuildMembers[static_cast<std::size_t>(r)].Name == Player->Name) k = r;
			card.guildPosition = k == 1 ? "Leader" : (k >= 2 && k <= 5 ? "Vice" : "");
		}
		return card;
	}
	bool InTeam() const override { return Player != nullptr && Player->TeamState != 0; }
	bool OnlineTimeMet() const override { return Player != nullptr && Player->OnlineTimeReached != 0; }
	std::uint16_t PlayerMap() const override { return Player != nullptr ? Player->MapNo : 0; }
	bool TeleportBlocked() override { return orvel::IsTeleportBlocked(); }
	std::optional<SocialGuildWarTimes> GuildWarActivity() const override
	{
		if (Wenki_ActivityForm == nullptr) return std::nullopt;
		for (std::size_t i = 0; i <= TWenki_ActivityForm::kEntries; ++i) {
			const rActivityRec &a = Wenki_ActivityForm->Activities[i];
			// The first entry of this kind is returned whatever its State, so the times are
			// available even when the war is not under way. GoToGuildWarActivity is stricter and
			// wants State 1.
			if (a.Kind == kGuildWarActivity) return SocialGuildWarTimes { a.Weekday, a.StartTime, a.Duration };
		}
		return std::nullopt;
	}
	// The first ongoing guild war, selected at its line of the calendar, and its trip.
	void GoToGuildWarActivity() override
	{
		TWenki_ActivityForm *calendar = Wenki_ActivityForm;
		if (calendar == nullptr) return;
		for (std::size_t i = 0; i <= TWenki_ActivityForm::kEntries; ++i) {
			const rActivityRec &a = calendar->Activities[i];
			if (a.Kind != kGuildWarActivity || a.State != 1) continue;
			// Rows holds activity indexes by calendar line, and SelectRow wants the line. If
			// Rows[2] is 4, activity 4 is reached with SelectRow(2).
			for (std::size_t row = 1; row <= TWenki_ActivityForm::kEntries; ++row)
				if (calendar->Rows[row] == i) {
					// The row must be selected before GoToClick, which takes no argument and so
					// cannot be told which activity is meant.
					calendar->SelectRow(static_cast<std::int32_t>(row));
					calendar->GoToClick();
					return;
				}
			// An ongoing war that has no line in the calendar ends the search; later entries are
			// not tried.
			return;
		}
	}
	void ToggleMercenaryWindow() override
	{
		if (SummonMercenaryForm == nullptr) return;
		if (SummonMercenaryForm->Visible)
			SummonMercenaryForm->Hide();
		else
			SummonMercenaryForm->Show();
	}
	void AskBuildFort() override
	{
		// The site is fixed to kFortSite, so the caller chooses nothing, and without an editor no
		// question is asked.
		if (TCastleEdit *editor = WiredCastleEdit()) editor->AskBuildFort(kFortSite, true);
	}
	void SetChatLine(std::string_view text) override
	{
		if (ChatInputLogic *bar = ChatBarInUse()) {
			// Replaces the whole line in the bar in use, and the caret is updated afterwards
			// because it has to follow the new text.
			bar->EditorBox().SetText(text);
			bar->EditorBox().UpdateCaret();
		}
	}

private:
	// Owned by the host and empty until DrawProfileFigures first runs with a player. They are
	// separate objects because each needs its own motion.
	std::unique_ptr<THuman> portrait_, figure_;
};

// The friend table and the guild's member rows.
class ShellSocialFriends final : public SocialFriendSource {
public:
	std::string FriendName(std::int32_t id) const override { return FriendListedName(id); }
	std::string GuildMemberName(std::int32_t id) const override
	{
		// Member rows count from 1, so 0 means not found and must not be used as an index; it
		// gives an empty name.
		const int k = Hobra_OrganManage != nullptr ? Hobra_OrganManage->FindMember(id) : 0;
		return k != 0 ? GuildMembers[static_cast<std::size_t>(k)].Name : std::string {};
	}
	// Id 0 is answered without a search, as it is also what PlayerId gives when there is no
	// player.
	std::int32_t FriendIndex(std::int32_t id) const override { return id != 0 ? FindFriend(id) : 0; }
};

ShellSocialHost gShellSocialHost;
ShellSocialFriends gShellSocialFriends;

} // namespace

SocialHost &ShellSocialHostInstance() { return gShellSocialHost; }
SocialFriendSource &ShellSocialFriendsInstance() { return gShellSocialFriends; }

} // namespace orvel
