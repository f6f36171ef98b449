// The friend list, the mail windows and the ranking windows in the running client: what
// they ask of the notice and question boxes, the connection, the world-player records,
// the local player, the chat bars, the guild manager and the per-character folders.
#include "features/social/FriendHost.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "actors/CharacterTalkFigure.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Human.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "actors/LookDigits.h"
#include "actors/LookItemRules.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "features/guild/GuildHost.h"
#include "features/guild/Hobra_Organ.h"
#include "features/mall/Morla_ShoppingForm.h"
#include "features/social/Jarvo_EmotiomForm.h"
#include "features/social/Ruvo_Top100.h"
#include "hud/ChatBarWorld.h"
#include "hud/ChatWindows.h"
#include "hud/IngameWindows.h"
#include "hud/Jarvo_InputBar.h"
#include "hud/PlayerMenus.h"
#include "hud/Wenki_InputBar.h"
#include "login/Jarvo_SelectServer.h"
#include "minigames/TSportManage.h"
#include "net/Kestu_Connect.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "rules/CharacterRules.h"
#include "rules/MotionRules.h"
#include "shell/Kestu_Game.h"
#include "sound/Pulvi_sound.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "ui/UiServices.h"
#include "wiring/features/guild/GuildAnswers.h"
#include "features/housing/TFurMailForms.h"
#include "wiring/features/social/FriendMailWiring.h"
#include "wiring/login/RoleSpriteDrawer.h"

namespace orvel {

namespace {

constexpr std::int32_t kGmFigureAction = 84;

ChatInputLogic *BarInUse()
{
	if (ChatWorld().ChatWindowShown() && ChatWindows().SecondBar != nullptr) return ChatWindows().SecondBar;
	return ChatWindows().InputBar;
}

class ShellFriendHost final : public FriendHost {
public:
	void Notice(std::string_view text, std::int32_t ms) override { ShowNoticeText(text, ms); }
	void Send(std::uint8_t kind, std::uint8_t sub) override
	{
		if (net::FConnect != nullptr) net::FConnect->SendMessage(kind, sub, 0);
	}
	bool ConnectionReady() const override { return Form1 != nullptr && Form1->IsReady() && net::FConnect != nullptr; }
	void PlaySound(std::string_view file) override { PlaySoundEffect(file); }
	std::uint32_t TickMs() const override { return platform::TickCount(); }
	void Ask(std::string_view text, std::int32_t speakerId, std::int32_t ms, std::function<void()> ok,
	    std::function<void()> cancel, std::function<void()> timedOut) override
	{
		TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue;
		if (box == nullptr) return;
		TPlayers *speaker = nullptr;
		if (HumManage != nullptr && speakerId > 0)
			speaker = Players.At(HumManage->IndexOfId(static_cast<std::uint32_t>(speakerId)));
		if (speaker != nullptr) {
			TCharacterTalkFigure figure;
			figure.Take(*speaker);
			box->SetSpeaker(&figure, true, true);
		} else {
			box->SetSpeaker(nullptr, false, false);
		}
		if (ms > 0)
			box->ShowMessageEx(text, ms, std::move(ok), std::move(cancel), std::move(timedOut), false);
		else
			box->ShowMessage(text, false, std::move(ok), std::move(cancel));
	}
	FriendPlayerView WorldPlayer(std::int32_t id) const override
	{
		FriendPlayerView v;
		const TWorldPlayer *w = WHumManage != nullptr && id != 0 ? WHumManage->FindById(id) : nullptr;
		if (w == nullptr) return v;
		v.Listed = true;
		v.Name = w->Name;
		v.Level = w->Level;
		v.StateByte = w->StateByte;
		v.FigureByte = w->ProfileByte;
		v.BodyType = w->BodyType;
		v.LookStyle = w->FigureNo;
		v.SecondCareer = w->SecondCareer;
		v.TextA = w->LabelText;
		v.TextB = w->LabelTextB;
		return v;
	}
	void SetSecondShortText(std::int32_t id, std::string_view text) override
	{
		TWorldPlayer *w = WHumManage != nullptr && id != 0 ? WHumManage->FindById(id) : nullptr;
		if (w == nullptr) return;
		w->LabelTextB = std::string(text);
		if (HumManage == nullptr) return;
		if (TPlayers *p = Players.At(HumManage->IndexOfId(static_cast<std::uint32_t>(id)))) p->LoadWorldPlayerLook(*w);
	}
	std::string TaggedName(std::int32_t id) const override
	{
		return WHumManage != nullptr ? WHumManage->NameOfId(id) : std::string {};
	}
	// A listed player's figure comes from his record; another from the look codes, put into
	// a record of its own so both take the one way of dressing a figure.
	void DrawFigure(const FriendFigure &f, std::int32_t x, std::int32_t y) override
	{
		TWorldPlayer *listed = WHumManage != nullptr && f.Id != 0 ? WHumManage->FindById(f.Id) : nullptr;
		TWorldPlayer built;
		if (listed == nullptr) {
			built.Id = f.Id;
			built.BodyType = f.BodyType;
			built.ProfileByte = f.LookStyle;
			SeparateLookCodes(built.Look, f.LookCode1, f.LookCode2);
		}
		TWorldPlayer &record = listed != nullptr ? *listed : built;
		if (record.BodyType != 3 && record.BodyType != 4) return;
		// One spare character dressed anew for every figure, as the friend rows share it.
		if (!figure_) figure_ = std::make_unique<THuman>(-1);
		figure_->LoadWorldPlayerLook(record);
		figure_->ScreenX = x;
		figure_->ScreenY = y;
		figure_->Motion = 11;
		figure_->DrawWindowFigure();
	}
	// The GM centre stands as action 84 of the NPC pictures, in neutral colours.
	void DrawGmFigure(std::int32_t x, std::int32_t y) override
	{
		if (!gmFigure_) {
			gmFigure_ = std::make_unique<THuman>(-1);
			gmFigure_->PartColour2.fill(4);
		}
		DrawSetFrameAt(*gmFigure_, kGmFigureAction, "001", x, y);
	}
	std::int32_t PlayerId() const override { return Player != nullptr ? static_cast<std::int32_t>(Player->Id) : 0; }
	std::string PlayerName() const override { return Player != nullptr ? Player->Name : std::string {}; }
	std::uint8_t PlayerState() const override { return GuildChosenOnlineState(); }
	void SetPlayerState(std::uint8_t state) override
	{
		if (GuildHost *h = WiredGuildManager().Host()) h->SetPlayerAvailability(state);
	}
	std::int32_t SpouseId() const override { return Player != nullptr ? Player->MarryToken : 0; }
	// No message or Part sets the wedding grade: searched "WeddingGrade", "wedding", "anniversary",
	// the marriage messages (kind 45: the couple card's 45/3 keeps its further values with the
	// spouse, not the player) and the player's record; the spouse window only reads it.
	std::uint8_t WeddingGrade() const override { return 0; }
	bool Fishing() const override { return Player != nullptr && Player->Fishing != 0; }
	bool InGuild() const override { return Hobra_OrganManage != nullptr && Hobra_OrganManage->HasGuild(); }
	bool MinigameRunning() const override { return SportGameNo() != 0; }
	FriendMenuTarget MenuTarget() const override
	{
		for (TPlayerRBForm *menu : { IngameWindows().PlayerMenu, IngameWindows().PlayerMenu2 })
			if (menu != nullptr && menu->Visible) return { menu->TargetId, false, false };
		FriendMenuTarget t;
		t.FromMap = true;
		if (HumManage != nullptr)
			if (const TPlayers *p = Players.At(HumManage->Chosen.Index)) t.Id = static_cast<std::int32_t>(p->Id);
		return t;
	}
	void StopNoticeBlink() override
	{
		if (ChatInputLogic *bar = BarInUse()) bar->StopNoticeBlink();
	}
	void SetWhisperTarget(std::int32_t id) override
	{
		if (ChatInputLogic *bar = BarInUse()) bar->SetWhisperTarget(id);
	}
	void SetEmojiTarget(std::int32_t target) override
	{
		for (ChatInputLogic *bar : { static_cast<ChatInputLogic *>(ChatWindows().InputBar),
		         static_cast<ChatInputLogic *>(ChatWindows().SecondBar) })
			if (bar != nullptr) bar->EmojiTarget = target;
	}
	SavedMailBox &MailBox() override { return SavedMailBoxWindow(); }
	std::filesystem::path ProgramFolder() const override { return platform::GameFolder(); }
	std::uint16_t ServerNumber() const override { return CurrentServerNumber; }
	// The server-start flag byte, the one the social window and the town log read.
	bool ServerGroupMode() const override { return CurrentServerFlag != 0; }
	std::int32_t AccountNumber() const override
	{
		return Player != nullptr ? static_cast<std::int32_t>(Player->AccountNo) : 0;
	}
	std::uint32_t CurrentServer() const override { return CurrentServerNumber; }

	void ReleaseFigure()
	{
		figure_.reset();
		gmFigure_.reset();
	}

private:
	std::unique_ptr<THuman> figure_;
	std::unique_ptr<THuman> gmFigure_;
};

class ShellRankingHost final : public RankingHost {
public:
	void QueueBody(std::string body) override
	{
		if (Form1 != nullptr) Form1->Hobra_AddSedQueue(std::move(body));
	}
	void NoteGuildEmblem(std::int32_t guildId, bool checkFlag, std::uint8_t emblemFlag) override
	{
		THobra_OrganManage *m = Hobra_OrganManage;
		if (m == nullptr || guildId == 0) return;
		const std::int32_t index = m->IndexOfGuild(guildId);
		bool fetch = index == -1;
		if (!fetch && checkFlag) fetch = m->HasGuildEmblem(index) != (emblemFlag != 0);
		const auto id = static_cast<std::uint32_t>(guildId);
		if (fetch && std::find(m->PendingEmblems.begin(), m->PendingEmblems.end(), id) == m->PendingEmblems.end())
			m->PendingEmblems.push_back(id);
	}
	std::int32_t ItemIconPicture(std::uint16_t itemId, std::uint8_t bodyType) const override
	{
		return UiPicIndex(std::to_string(GetItemIconNo(FItem, itemId, bodyType)));
	}
	// The pieces dress the figure as worn looks; each piece's look item brings its colour
	// codes for the figure's body type onto the part the item is worn on. A partner is
	// its NPC's figure with the pieces its body takes.
	void DrawLookUpFigure(const TRuvo_Top100Form_IV &w, std::int32_t x, std::int32_t y) override
	{
		pointed_ = false;
		if (!figure_ || dressedAnswer_ != w.AnswerCount) {
			figure_ = std::make_unique<THuman>(-1);
			dressedAnswer_ = w.AnswerCount;
			dressed_ = w.Kind == 2 ? DressPlayerLookUp(w, *figure_) : w.Kind == 4 && DressPartnerLookUp(w, *figure_);
		}
		if (!dressed_) return;
		THuman &f = *figure_;
		f.ScreenX = x;
		f.ScreenY = y;
		f.Motion = 13;
		f.DrawWindowFigure();
		pointed_ = f.PointerOver != 0;
	}
	bool LookUpFigurePointed() const override { return pointed_; }
	void ReleaseFigure() { figure_.reset(); }
	void MailRankedGuild(std::string_view name) override { WriteFurnitureMailTo(name); }
	std::int32_t GuildBattleEntry(int entry) const override
	{
		if (Jarvo_EmotiomForm == nullptr || entry < 1 || entry > 3) return 0;
		return static_cast<std::int32_t>(Jarvo_EmotiomForm->GuildBattleEntries[static_cast<std::size_t>(entry)].GuildId);
	}
	// The slot is a row of the server list, filed with its server number at the group choice.
	std::string ServerNameOfSlot(std::uint8_t slot) const override { return login::ServerNameOfRow(slot); }

private:
	static bool DressPlayerLookUp(const TRuvo_Top100Form_IV &w, THuman &f)
	{
		if (w.BodyType < 1 || w.BodyType > 4) return false;
		TWorldPlayer record;
		record.BodyType = w.BodyType;
		record.Name = w.Name;
		for (std::uint32_t mode = 1; mode <= 5; ++mode)
			SeparatePatt(record.Look, w.LookCodes[mode], mode, -1);
		for (std::size_t i = 1; i <= 6; ++i) {
			const RankLookUpPiece &piece = w.Pieces[i];
			WearPiece(record.LookSlots[i], piece);
			if (piece.ItemId == 0 || FItem == nullptr) continue;
			const std::uint16_t look = LookIdWithItem(FItem, w.BodyType, piece.LookCode, piece.ItemId);
			const auto codes = ItemLookCodes(FItem, look, w.BodyType);
			for (std::uint32_t mode = 1; mode <= 4; ++mode)
				SeparatePatt(record.Look, codes[mode - 1], mode, static_cast<std::int8_t>(LookUpPart(look)));
		}
		f.Kind = KindOtherPlayer;
		f.LoadWorldPlayerLook(record);
		return true;
	}
	static bool DressPartnerLookUp(const TRuvo_Top100Form_IV &w, THuman &f)
	{
		if (FNpc == nullptr || FNpc->IndexOfId(w.NpcId) == 0) return false;
		f.Kind = KindFollower;
		f.SetNpc(w.NpcId);
		f.Name = w.Name;
		f.BodyType = w.BodyType;
		const bool playerBody = IsNpcClass4Or5(w.NpcId);
		if (!playerBody) f.PartColour2.fill(4);
		if (w.LookCodes[1] != 0) SeparatePetPatt(f.PartColour2, w.LookCodes[1], -1);
		const std::uint8_t model = FNpc->GetNpcModel(w.NpcId);
		for (std::size_t i = 1; i <= 6; ++i) {
			const RankLookUpPiece &piece = w.Pieces[i];
			WearPiece(f.LookSlotAt(i), piece);
			if (piece.ItemId == 0 || FItem == nullptr) continue;
			const std::uint16_t look
			    = w.BodyType != 0 ? LookIdWithItem(FItem, w.BodyType, piece.LookCode, piece.ItemId) : piece.ItemId;
			// Only a body piece shows on a partner's own figure.
			if (w.BodyType != 0 && FItem->GetItemKind(look) == 3)
				SeparatePatt(f.PartColour2, ItemLookCodes(FItem, look, w.BodyType)[3], 4, -1);
			if (playerBody) {
				const auto codes = ItemLookCodes(FItem, look, model);
				for (std::uint32_t mode = 1; mode <= 4; ++mode)
					SeparatePatt(f.PartColour2, codes[mode - 1], mode, static_cast<std::int8_t>(LookUpPart(look)));
			}
		}
		return true;
	}
	// A worn-look slot takes the piece's item, third attribute byte and look code.
	static void WearPiece(TEquip &slot, const RankLookUpPiece &piece)
	{
		slot.ItemId = piece.ItemId;
		slot.AttrA = piece.AttrC;
		slot.ModelItemId = piece.LookCode;
	}
	// The part a look item is worn on: its kind, a two-handed style on the weapon's part.
	static std::uint8_t LookUpPart(std::uint16_t look)
	{
		const std::uint8_t part = FItem->GetItemKind(look);
		return WeaponStyleFor(FItem, Player != nullptr ? Player->BodyType : 0, look) == 2 ? 2 : part;
	}

	std::unique_ptr<THuman> figure_;
	std::uint32_t dressedAnswer_ = 0;
	bool dressed_ = false;
	bool pointed_ = false;
};

ShellFriendHost gShellFriendHost;
ShellRankingHost gShellRankingHost;

} // namespace

FriendHost &ShellFriendHostInstance() { return gShellFriendHost; }
void ReleaseFriendFigures()
{
	gShellFriendHost.ReleaseFigure();
	gShellRankingHost.ReleaseFigure();
}
RankingHost &ShellRankingHostInstance() { return gShellRankingHost; }

} // namespace orvel
