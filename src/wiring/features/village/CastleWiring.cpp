// The castle layout editor in the running client (composition root): the one editor made
// at the creation steps, its host and its two windows' host, the 70/8 route, the map's
// cell marks and drag pan, and the send builder's castle answers.
#include <memory>
#include <optional>

#include "actors/CharacterTalkFigure.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "features/guild/Castle_Manage.h"
#include "features/social/Jarvo_EmotiomForm.h"
#include "features/village/Drobi_CastleEdit.h"
#include "features/village/Drobi_CastleEditForms.h"
#include "hud/HudShell.h"
#include "items/windows/Niska_OrgStoreHouseForm.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect.h"
#include "platform/Clock.h"
#include "rules/EquipChecks.h"
#include "rules/MapNumberRules.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/Kestu_Game.h"
#include "shell/Managers.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldScene.h"
#include "sound/Pulvi_sound.h"
#include "ui/Gormi_Cursor.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "ui/UiServices.h"
#include "ui/WindowRegistry.h"
#include "wiring/features/village/VillageWiring.h"
#include "world/Kestu_Map.h"

namespace orvel {

namespace {

// Connects the castle layout editor to the running client through one pointer, gCastleEdit, which
// the manager factory passes to the GlobalObject it makes. Network messages, the cell marks and
// the pan step reach the editor through LinkedCastleEdit, which renews its links first. The editor
// in turn reaches the player, the windows, the sound and the connection through gCastleHost, and
// its two windows use gCastleWindowsHost. While no editor exists, these routes do nothing or give
// an empty result.
TCastleEdit *gCastleEdit = nullptr;

// Without a connection the message is dropped and the caller is not told.
void SendBody(std::uint8_t Kind, std::uint8_t Sub)
{
	if (net::FConnect != nullptr) net::FConnect->SendMessage(Kind, Sub, 0);
}

// The question appears in the shared main dialogue with the player's own figure as speaker. If the
// box or the player is missing, OnOk is dropped without being called, so no caller may rely on an
// answer coming back.
void AskInDialogue(std::string_view Text, std::function<void()> OnOk)
{
	TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue;
	if (box == nullptr || Player == nullptr) return;
	const TCharacterTalkFigure speaker = PlayerSpeaker(*Player);
	box->SetSpeaker(&speaker, true, true);
	box->ShowMessage(Text, false, std::move(OnOk), nullptr);
}

bool OnCastleEditMapNow() { return Player != nullptr && IsCastleEditMap(Player->MapNo); }

// The object keeps no state: each answer is read from the client's globals at the moment of the
// call. A missing player, guild page or manager gives 0 or false, so the editor needs no null
// checks of its own.
class WiredCastleHost final : public CastleEditHost {
public:
	std::uint32_t OwnGuildId() const override { return Player != nullptr ? Player->GuildId : 0; }
	// The guild page lists the player's guilds and its build right.
	bool GuildOnGuildPage() const override
	{
		return Jarvo_EmotiomForm != nullptr && Jarvo_EmotiomForm->GuildBattleListsOwnGuild();
	}
	bool HasBuildRight() const override { return Jarvo_EmotiomForm != nullptr && Jarvo_EmotiomForm->FortBuildRight != 0; }
	std::uint8_t GuildWarState() const override { return CastleManage != nullptr ? CastleManage->WarPhase : 0; }
	bool InTeam() const override { return Player != nullptr && Player->TeamState != 0; }
	std::uint16_t PlayerMap() const override { return Player != nullptr ? Player->MapNo : 0; }
	bool SceneReady() const override { return HumManage != nullptr && HumManage->SceneReady != 0; }
	bool TeleportBlocked() override { return IsTeleportBlocked(); }
	void Notice(std::string_view Text, std::int32_t Ms) override { ShowNoticeText(Text, Ms); }
	void Ask(std::string_view Text, std::function<void()> OnOk) override { AskInDialogue(Text, std::move(OnOk)); }
	void ChatLine(std::string_view Text) override { HudAddSystemLine(Text, 0); }
	void Send(std::uint8_t Kind, std::uint8_t Sub) override { SendBody(Kind, Sub); }
	std::uint32_t TickCount() const override { return platform::TickCount(); }
	void SetCursor(int Kind) override
	{
		if (Form1 != nullptr && Form1->MouseInfo) Form1->MouseInfo->SetCursorKind(static_cast<std::uint8_t>(Kind));
	}
	void PlaySound(std::string_view File) override { PlaySoundEffect(File); }
	void SetWalkOnEditMap(bool On) override
	{
		if (HumManage != nullptr) HumManage->WalkOnEditMap = On ? 1 : 0;
	}
	// The resource window belongs to mode 2 alone. It is hidden in any other mode, so that
	// changing from mode 2 does not leave it open beside the editor window.
	void ShowEditorWindows(std::uint8_t Mode) override
	{
		if (Drobi_CastleEditForm != nullptr) Drobi_CastleEditForm->Show();
		if (Drobi_CastleResourceForm != nullptr) {
			if (Mode == 2)
				Drobi_CastleResourceForm->Show();
			else
				Drobi_CastleResourceForm->Hide();
		}
		Windows().Hide("Jarvo_EmotiomForm");
	}
	void HideEditorWindow() override
	{
		if (Drobi_CastleEditForm == nullptr) return;
		Drobi_CastleEditForm->Hide();
		// The choices are cleared along with the hiding, so they do not outlast the closed window.
		Drobi_CastleEditForm->ClearChoices();
	}
	// The window is asked first because only it can take the sound choice. Without it the editor's
	// held piece is set to 0 directly, and Sound has no effect.
	void DropHeld(bool Sound) override
	{
		if (Drobi_CastleEditForm != nullptr)
			Drobi_CastleEditForm->DropHeld(Sound);
		else if (gCastleEdit != nullptr)
			gCastleEdit->Hold(0);
	}
	ScreenPoint ViewOrigin() const override
	{
		const TMap *map = SceneMap();
		return map != nullptr ? ScreenPoint { map->ViewLeft, map->ViewTop } : ScreenPoint {};
	}
	void DrawPicture(std::string_view Name, std::int32_t X, std::int32_t Y) override { UiDrawPic(UiPicIndex(Name), X, Y); }
};

class WiredCastleWindowsHost final : public CastleWindowsHost {
public:
	bool OnCastleEditMap() const override { return OnCastleEditMapNow(); }
	// The guild's amounts as 39/69 last gave them, kept by the storehouse window.
	std::int32_t GuildStock(int Resource) const override
	{
		// Resources are numbered from 1 while Amounts counts from 0, so resource 3 reads
		// Amounts[2]. Numbers outside 1 to 3 give 0 and never reach the array.
		if (Niska_OrgStoreHouseForm == nullptr || Resource < 1 || Resource > 3) return 0;
		return static_cast<std::int32_t>(Niska_OrgStoreHouseForm->Amounts[static_cast<std::size_t>(Resource - 1)]);
	}
	void Ask(std::string_view Text, std::function<void()> OnOk) override { AskInDialogue(Text, std::move(OnOk)); }
	void Send(std::uint8_t Kind, std::uint8_t Sub) override { SendBody(Kind, Sub); }
	void PlaySound(std::string_view File) override { PlaySoundEffect(File); }
};

WiredCastleHost gCastleHost;
WiredCastleWindowsHost gCastleWindowsHost;

// The host, the two fight tables and the scene elements are handed over at each call, so the
// editor follows them if they are filled or replaced after it was made. Code that gives the editor
// work should come through here and not use gCastleEdit directly, or it may meet old links.
TCastleEdit *LinkedCastleEdit()
{
	if (gCastleEdit != nullptr) gCastleEdit->SetLinks(&gCastleHost, FightEnterInfo, FightSceInfo, SceneElements());
	return gCastleEdit;
}

} // namespace

TCastleEdit *WiredCastleEdit() { return LinkedCastleEdit(); }

void InstallCastleEditor(bool On)
{
	// Switching off only removes the factory. An editor that already exists is not destroyed here.
	if (!On) {
		SetManagerFactory("TCastleEdit", nullptr);
		return;
	}
	SetManagerFactory("TCastleEdit", [] { return std::make_unique<GlobalObject<TCastleEdit>>(gCastleEdit); });
}

void RegisterCastleEditorWindows()
{
	// These two classes have their own factories because each window needs its host and the editor
	// before it is handed out. The editor should be made first, since a null editor would be
	// linked as it is. The global is only a plain pointer; ownership leaves with the returned
	// unique_ptr.
	RegisterWindowClass("TDrobi_CastleEditForm", [] {
		auto w = std::make_unique<TDrobi_CastleEditForm>();
		w->SetLinks(&gCastleWindowsHost, LinkedCastleEdit());
		Drobi_CastleEditForm = w.get();
		return w;
	});
	RegisterWindowClass("TDrobi_CastleResourceForm", [] {
		auto w = std::make_unique<TDrobi_CastleResourceForm>();
		w->SetLinks(&gCastleWindowsHost, LinkedCastleEdit());
		Drobi_CastleResourceForm = w.get();
		return w;
	});
}

void ReceiveCastleEditMessage(net::BodyReader &Body)
{
	// With no editor the body is left unread.
	if (TCastleEdit *e = LinkedCastleEdit()) e->RevCastleEditMessage(Body);
}

void DrawCastleCellMarks()
{
	// The link call stands last, so the links are renewed only in the game and on a castle edit
	// map. Its null check also covers the use of gCastleEdit in the next line.
	if (FCtrl != nullptr && FCtrl->InGame != 0 && OnCastleEditMapNow() && LinkedCastleEdit() != nullptr)
		gCastleEdit->DrawCellMarks();
}

std::optional<ScreenPoint> CastleEditPanStep()
{
	TCastleEdit *e = LinkedCastleEdit();
	// An empty result means that there is no step to pan by, which is also the answer without an
	// editor.
	return e != nullptr ? e->TakePanStep() : std::nullopt;
}

std::uint8_t CastleEditWindowTarget() { return Drobi_CastleEditForm != nullptr ? Drobi_CastleEditForm->TargetMap : 0; }

} // namespace orvel
