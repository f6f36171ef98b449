// The shell's answers to the in-game interface: the local player from the character
// model, the main window's transitions, delayed actions and timers, the dialogue boxes,
// the sound module and the game connection; an owner whose object is absent answers as
// an empty game does.
#include "hud/IngameWorld.h"
#include "actors/CharacterTalkFigure.h"
#include "actors/Kestu_HumManage.h"
#include "features/sceneevents/EventSteps.h"
#include "features/sceneevents/Lorvi_Movie_Object.h"

#include <algorithm>
#include <memory>
#include <string>

#include "actors/Kestu_Human.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "base/Log.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "battle/Zello_BattleMainForm.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/social/BlackNameListForm.h"
#include "features/trade/SecurityLock.h"
#include "rules/TimedBoosts.h"
#include "data/TFSceneData.h"
#include "data/TFSkill.h"
#include "gfx/DigitFonts.h"
#include "gfx/Kilpa_texmgr.h"
#include "hud/IngameWindows.h"
#include "hud/Jarvo_SystemForm.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "login/LoginState.h"
#include "login/ReconnectRecord.h"
#include "net/Kestu_Connect.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/MainLoop.h"
#include "platform/Platform.h"
#include "platform/System.h"
#include "rules/ChatLog.h"
#include "rules/EquipChecks.h"
#include "rules/MapNumberRules.h"
#include "rules/MotionRules.h"
#include "rules/PetBonds.h"
#include "wiring/rules/RulePlayer.h"
#include "rules/RouteWalk.h"
#include "rules/RuleActors.h"
#include "shell/CharacterStart.h"
#include "shell/DevPanel.h"
#include "shell/FrameEffects.h"
#include "shell/GameConnection.h"
#include "shell/ItemShell.h"
#include "shell/Kestu_Browser.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/Kestu_Game.h"
#include "shell/ShellBattleBar.h"
#include "shell/ShellHooks.h"
#include "shell/ShellIngameWorld.h"
#include "shell/ShellItemWindows.h"
#include "shell/ShellStoreWindows.h"
#include "shell/WindowDirectory.h"
#include "shell/WindowGroups.h"
#include "shell/WorldLinks.h"
#include "sound/Pulvi_sound.h"
#include "ui/Gormi_Cursor.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "wiring/features/crafting/CraftingWiring.h"
#include "wiring/features/guild/CastleAnswers.h"
#include "wiring/hud/PlayerMenuActions.h"
#include "wiring/login/RoleSpriteDrawer.h"
#include "world/Kestu_Map.h"
#include "wiring/features/guild/GuildAnswers.h"

namespace orvel {

namespace {

// The player's attribute codes of the rank, the power and the exploit points.
constexpr std::uint8_t kAttrPower = 66, kAttrRank = 67, kAttrExploit = 69;
// The battle state of a spectator. Player() turns it into SpectatorMode, and StatusWindowChoice()
// counts the same value as being outside battle.
constexpr std::uint8_t kWatchingBattle = 4;

// The free points and the attributes 1..5 by their attribute codes.
IngameGrowth GrowthOf(const THuman &character)
{
	constexpr std::uint8_t kFreePoints = 37;
	// Entry 0 is a filler so that the index equals the attribute number: attribute 1 reads code 27
	// and attribute 5 reads code 33. The codes are not consecutive, so they cannot be computed
	// from the index.
	constexpr std::uint8_t kAttributeCodes[] = { 0, 27, 28, 29, 30, 33 };
	IngameGrowth growth;
	growth.FreePoints = character.GetAttr(kFreePoints);
	for (std::size_t a = 1; a <= 5; ++a)
		growth.Attributes[a] = character.GetAttr(kAttributeCodes[a]);
	// Each of attributes 1..4 is raised by the equipment bonus its derived value adds.
	constexpr std::uint8_t kBonusCodes[] = { 0, 215, 210, 211, 214 };
	// The loop stops at 4 because the bonus table has no entry for attribute 5; a bound of 5 would
	// read past its end. The bonuses come straight from AttrValues, while the base values go
	// through GetAttr.
	for (std::size_t a = 1; a <= 4; ++a)
		growth.Bonuses[a] = character.AttrValues[kBonusCodes[a]];
	return growth;
}

// Answers nearly every question live from the globals and the form, keeping only three drawing
// figures and the chosen partner slot of its own. Inside the class the bare name Player means the
// method below, so the global character pointer has to be written orvel::Player. That pointer may
// be null, and the methods test it before they use LocalPlayer().
class ShellIngameWorld final : public IngameWorld {
public:
	explicit ShellIngameWorld(TForm1 &form)
	    : form_(form)
	{
	}

	void CancelExpress() override { CancelExpressDelivery(); }

	// Builds a new snapshot on each call. Changing the returned record does not change the
	// character, and a kept copy goes stale; setters such as ClearFishingFlags() write to the
	// character itself.
	IngamePlayer Player() const override
	{
		IngamePlayer p;
		// With no character the default record is returned, so a caller that needs to tell the two
		// cases apart has to look at the contents, not at a failure.
		if (orvel::Player == nullptr) return p;
		const TPlayer &me = LocalPlayer();
		p.Id = static_cast<std::int32_t>(me.Id);
		p.Name = me.Name;
		// The character's own account text wins; the login's account fills in while that text is
		// empty.
		p.Account = me.AccountText.empty() ? login::Player().Account : me.AccountText;
		p.Hp = me.Hp;
		p.MaxHp = me.MaxHp;
		p.Sp = me.Sp;
		p.MaxSp = me.MaxSp;
		p.Level = me.Level;
		p.Exp = me.Experience;
		p.Element = me.Element;
		p.Career = me.Job;
		p.Gold = me.Gold;
		p.BodyType = me.BodyType;
		p.SecondLook = me.NpcLookByte;
		p.Growth = GrowthOf(me);
		p.MapNo = me.MapNo;
		p.X = me.MapX;
		p.Y = me.MapY;
		p.TeamState = me.TeamState;
		p.TeamLeaderId = static_cast<std::int32_t>(me.TeamLeaderId);
		// One open stall of the three kinds is enough to count as having a stall open.
		p.StallOpen = me.ItemStallOpen != 0 || me.PetStallOpen != 0 || me.UtensilStallOpen != 0;
		p.OnVehicle = me.VehicleState != 0;
		p.Fishing = me.Fishing != 0;
		p.Collecting = me.Collecting != 0;
		p.ChatLog = PlayerChatLog().ChatLogOn != 0;
		p.Mining = me.Mining != 0;
		p.BattleState = LocalFightState();
		// The special state byte is the battle state's: set while in a battle or watching one.
		p.StateSet = p.BattleState != 0;
		// Watching sets both flags: state 4 gives StateSet and SpectatorMode, while another
		// nonzero state gives StateSet alone.
		p.SpectatorMode = p.BattleState == kWatchingBattle;
		// The attribute is cut to a byte, so only values 0 to 255 come through unchanged.
		p.ExpFlag = static_cast<std::uint8_t>(me.GetAttr(attr::Rebirth));
		p.MilitaryRank = static_cast<std::uint8_t>(me.GetAttr(kAttrRank));
		p.Exploit = me.GetAttr(kAttrExploit);
		p.Power = me.GetAttr(kAttrPower);
		p.InEvent = EventBusyNow();
		const TPlayerRoute &route = PlayerRoute();
		// Both fields must be set. A route that is active with travel mode 0 does not count as
		// automatic travel.
		p.AutoTravelling = route.RouteActive != 0 && route.TravelMode != 0;
		// ControlledNpc and ControlledNpcKind stay 0: no message or field of the game names
		// an NPC the player controls on the map (searched the world, battle, party and
		// character messages for a controlled NPC; only battle fighters have controllers).
		return p;
	}
	// The portrait figure copies the player's looks each frame and stands still; while it
	// blinks it shows its model's closed-eyes frame, frame 1, as the dialogue portraits do.
	void DrawPortrait(TPoint at, bool blinking) override
	{
		if (orvel::Player == nullptr) return;
		// The figure is made at the first draw and reused afterwards, so later frames only refresh
		// its looks.
		if (!portrait_) portrait_ = std::make_unique<THuman>(-2);
		portrait_->CopyFromPlayer();
		// The motion is set after the copy, so the standing pose holds whatever the copy brought
		// along.
		portrait_->Motion = 0;
		if (blinking)
			DrawRoleImageFrame(*portrait_, at.X, at.Y, portrait_->FacedMotion(0), 1);
		else
			DrawRoleImageAt(*portrait_, at.X, at.Y);
	}
	// The figure of the player's special form, standing in motion 4.
	void DrawWorldMapFigure(TPoint at) override
	{
		if (orvel::Player == nullptr) return;
		// Kept apart from the portrait figure, so the two drawings do not share pose or animation
		// state.
		if (!mapFigure_) mapFigure_ = std::make_unique<THuman>(-2);
		mapFigure_->CopyFromPlayer();
		mapFigure_->Motion = 4;
		DrawRoleImageAt(*mapFigure_, at.X, at.Y);
	}
	std::optional<IngamePartner> Partner(std::uint8_t slot) const override
	{
		// Partner slots count from 1 to 10. The range test comes before the indexing, so slot 0 or
		// 11 gives no partner instead of reaching outside the valid slots.
		if (orvel::Player == nullptr || slot < 1 || slot > 10) return std::nullopt;
		const auto &held = LocalPlayer().PartnerSlot[slot];
		// A slot counts as empty in two ways: no character object at all, or an object whose id is
		// 0.
		if (!held || held->Id == 0) return std::nullopt;
		IngamePartner partner;
		partner.Id = static_cast<std::int32_t>(held->Id);
		partner.Name = held->Name;
		partner.PartnerNo = held->PartnerNo;
		partner.Hp = held->Hp;
		partner.MaxHp = held->MaxHp;
		partner.Sp = held->Sp;
		partner.MaxSp = held->MaxSp;
		partner.Level = held->Level;
		partner.Element = held->Element;
		partner.Exp = static_cast<std::uint32_t>(held->GetAttr36());
		partner.Growth = GrowthOf(*held);
		// Clamped before the narrowing so that large values saturate: 300 becomes 255, where a
		// bare cast would give 44, and -5 becomes 0 instead of 251.
		partner.PetStat2 = static_cast<std::uint8_t>(std::clamp(PetStat(&ShellRulePlayer(), static_cast<std::int32_t>(held->Id), 2), 0, 255));
		// Loyalty stays 0: no message, attribute code or field of the character model holds
		// a partner's loyalty (searched the partner, pet bond and attribute messages).
		partner.NpcVoiceNo = static_cast<std::uint8_t>(NpcVoiceNo(static_cast<std::int32_t>(held->LookNo)));
		partner.NpcPlayerVoiceNo = static_cast<std::uint8_t>(NpcPlayerVoiceNo(static_cast<std::int32_t>(held->LookNo)));
		return partner;
	}
	std::uint8_t PartnerCount() const override { return orvel::Player != nullptr ? LocalPlayer().PartnerCount : 0; }
	std::uint8_t PartnerSlotByNo(std::uint8_t no) const override
	{
		return orvel::Player != nullptr ? LocalPlayer().PartnerSlotByNo(no) : 0;
	}
	// The orvel:: prefix picks the free function. The bare name would find this method and call
	// itself without end; the same holds for StopMusic(), PauseMusic() and ResumeMusic() below.
	bool IsHouseMap(std::uint16_t map) const override { return orvel::IsHouseMap(map); }
	std::string WorldPlayerName(std::int32_t id) const override
	{
		return WHumManage != nullptr ? WHumManage->NameOfId(id) : std::string {};
	}

	// ---- The bag and the item table.
	std::int32_t ItemSlotOf(std::uint16_t id) const override
	{
		// The inventory and the three item bags, as the item manager's search does.
		return id != 0 ? Items().Things().FindItemSlot(id, false, 0) : 0;
	}
	std::string ItemName(std::uint16_t id) const override
	{
		// The record is fetched only for an id that ItemKnown() accepts, so an unknown id or an
		// unloaded table gives an empty name.
		return ItemKnown(id) ? FItem->GetItemRecord(id).Name : std::string {};
	}
	// Bag slots count from 1. A slot out of range and a slot holding item id 0 both answer with
	// nothing, so callers cannot tell the two apart.
	std::optional<std::pair<std::uint16_t, std::uint8_t>> BagItem(std::int32_t slot) const override
	{
		if (slot < 1 || slot > TPlayerItems::kBagSlots) return std::nullopt;
		const TThing &thing = Items().Lists().Bag(slot);
		if (thing.ItemId == 0) return std::nullopt;
		return std::pair { thing.ItemId, thing.Count };
	}
	// Index 0 is read as not found. Id 0 is refused before the lookup, as it stands for no item.
	// ItemName() and ItemEffectKinds() rely on this test before they read a record.
	bool ItemKnown(std::uint16_t id) const override { return FItem != nullptr && id != 0 && FItem->IndexOfId(id) != 0; }
	std::array<std::uint16_t, 2> ItemEffectKinds(std::uint16_t id) const override
	{
		return ItemKnown(id) ? FItem->GetItemRecord(id).EffectKind : std::array<std::uint16_t, 2> {};
	}
	std::uint8_t SkillTargetClass(std::uint16_t id) const override
	{
		// The result 0 also covers id 0, an unknown skill and an unloaded table, so it does not
		// prove that the skill exists.
		return FSkill != nullptr && id != 0 && FSkill->IndexOfId(id) != 0 ? FSkill->GetSkillByte29(id) : 0;
	}
	bool BagSlotLocked(std::int32_t slot) override { return orvel::BagSlotLocked(slot, true); }
	bool BagSlotUsable(std::int32_t slot) const override { return orvel::BagSlotUsable(slot); }
	std::uint16_t ItemMapLink(std::uint16_t id) const override
	{
		// 58001 fits an unsigned 16-bit word, whose limit is 65535, but not a signed one, so the
		// result must stay unsigned in callers too.
		return static_cast<std::uint16_t>(TFItem::GetItem34004Link(id)); // the word holds 58001
	}
	// The item model's use fields, which the 23/15 body is built from.
	void SetItemUseParams(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) override
	{
		// This only stores the four values and sends nothing. They have to be set before the use
		// message is built, and a later call overwrites them.
		TThingManage &things = Items().Things();
		things.UseSlot = a;
		things.UseCount = b;
		things.UseTarget = c;
		things.UseMode = d;
	}
	bool InCityWar() const override { return CastlePlayerInCityWar(); }
	bool GuildInviteSwitchOn() const override { return orvel::GuildInviteSwitchOn(); }
	std::pair<std::int32_t, std::int32_t> MapSize() const override
	{
		const TMap *map = SceneMap();
		return map != nullptr ? std::pair { map->Width, map->Height } : std::pair { 0, 0 };
	}
	std::uint8_t CursorKind() const override
	{
		return form_.MouseInfo ? static_cast<std::uint8_t>(form_.MouseInfo->BaseKind) : 0;
	}
	std::uint8_t ChosenPartnerSlot() const override { return chosenPartner_; }
	// A slot above 10 is stored as 0, the value for no chosen partner, so the field stays within 0
	// to 10.
	void SetChosenPartnerSlot(std::uint8_t slot) override { chosenPartner_ = slot <= 10 ? slot : 0; }
	// Outside battle the equipment window's partner while it shows; in battle the acting
	// fighter when it is one of the player's partners, else the player.
	std::optional<std::uint8_t> StatusWindowChoice() const override
	{
		// There are three kinds of answer: 0 for the player, a nonzero number for a partner, and
		// nothing when a battle has no acting fighter to show.
		if (orvel::Player == nullptr) return std::uint8_t { 0 };
		const std::uint8_t state = Player().BattleState;
		// States 4 and 12 are handled like state 0, so the equipment window decides the choice
		// there and the battle field is not asked.
		if (state == 0 || state == 4 || state == 12) {
			const bool equipShown = Jarvo_EquipForm2 != nullptr && Jarvo_EquipForm2->Visible;
			return equipShown ? Jarvo_EquipForm2->PartnerNo : std::uint8_t { 0 };
		}
		const TFightHum *acting = FightField != nullptr ? FightField->ActingFighter() : nullptr;
		if (acting == nullptr) return std::nullopt;
		// The owner id alone is not enough: the fighter must also carry a nonzero partner number
		// that the player still holds in a slot. For example, an own fighter with number 3 answers
		// 3 while partner 3 is held, and 0 once it is gone.
		const bool own = acting->OwnerId == LocalPlayer().Id && acting->PartnerNo != 0
		    && LocalPlayer().PartnerSlotByNo(acting->PartnerNo) != 0;
		return own ? acting->PartnerNo : std::uint8_t { 0 };
	}
	// The special form's head at (50, 110) of the window, the whole figure at (107, 170).
	bool DrawStatusFigure(std::uint8_t partnerSlot, TPoint window) override
	{
		if (orvel::Player == nullptr) return false;
		const THuman *shown = &LocalPlayer();
		// The player is the starting choice, so slot 0, a slot above 10 and an empty slot all draw
		// the player.
		if (partnerSlot >= 1 && partnerSlot <= 10 && LocalPlayer().PartnerSlot[partnerSlot])
			shown = LocalPlayer().PartnerSlot[partnerSlot].get();
		if (!statusFigure_) statusFigure_ = std::make_unique<THuman>(-2);
		THuman &figure = *statusFigure_;
		figure.CopyFrom(*shown);
		// Set after the copy, which would otherwise decide the motion.
		figure.Motion = 17;
		if (figure.BodyType == 3 || figure.BodyType == 4) DrawRoleImageAt(figure, window.X + 50, window.Y + 110);
		// This test follows the head drawing, so a character with id 0 and body type 3 or 4 still
		// gets its head but no whole figure.
		if (figure.Id == 0) return false;
		// Screen and map position get the same point, which places the figure in window
		// coordinates. A window at (100, 200) puts it at (207, 370).
		figure.ScreenX = figure.MapX = window.X + 107;
		figure.ScreenY = figure.MapY = window.Y + 170;
		figure.DrawFigure(0, 1, 0, 255);
		// Read after DrawFigure, so the one call both draws the figure and reports whether the
		// pointer is over it.
		return figure.PointerOver != 0;
	}
	void DrawStatusDigits(std::int32_t x, std::int32_t y, std::int32_t value) override
	{
		orvel::DrawNumber(x, y, value, 9, 6, false, false);
	}
	// The message skin window's choice is the main dialogue box's skin.
	std::uint8_t DialogueSkin() const override
	{
		// Skin 1 is the answer while there is no main dialogue box. SetDialogueSkin() then drops
		// the new choice, since the box is the only place it is stored.
		return TalkBoxes().MainDialogue != nullptr ? TalkBoxes().MainDialogue->Skin : 1;
	}
	void SetDialogueSkin(std::uint8_t skin) override
	{
		if (TalkBoxes().MainDialogue != nullptr) TalkBoxes().MainDialogue->Skin = skin;
	}
	std::uint8_t PlayerVoiceNo() const override
	{
		return orvel::Player != nullptr ? static_cast<std::uint8_t>(orvel::PlayerVoiceNo(LocalPlayer().BodyType)) : 0;
	}
	void ClearFishingFlags() override
	{
		// Only fishing ends here. Collecting and mining are cleared together by
		// ClearCollectingFlags(), so leaving all three activities takes both calls.
		if (orvel::Player != nullptr) LocalPlayer().Fishing = 0;
	}
	void ClearCollectingFlags() override
	{
		if (orvel::Player == nullptr) return;
		LocalPlayer().Collecting = 0;
		LocalPlayer().Mining = 0;
	}
	void SetChatLog(bool on) override { PlayerChatLog().ChatLogOn = on ? 1 : 0; }
	void StopWalking() override
	{
		if (orvel::Player != nullptr) LocalPlayer().StopWalking(0);
	}

	std::uint32_t Now() const override { return platform::TickCount(); }
	bool SoundReady() const override { return SoundInitialised != 0 && SoundPlayer != nullptr; }
	std::uint8_t MemoryMode() const override { return form_.MemoryMode; }
	std::uint8_t TransitionKind() const override { return form_.TransKind; }
	void SetTransition(std::uint8_t kind) override { form_.SetTransition(kind); }
	// Writes the field directly instead of going through SetTransition(0), so nothing that the
	// form's method does beyond that takes place.
	void ClearTransitionRunning() override { form_.TransKind = 0; }
	void SetDelayedAction(std::uint8_t action) override
	{
		form_.DelayedAction = action;
		// The platform:: prefix matters: the bare name would be this class's Now(), a tick count,
		// which cannot be compared with a date-time.
		form_.DelayedSince = platform::Now(); // a date-time, as the frame's wait reads it
	}
	void After(std::uint32_t ms, std::function<void()> step) override
	{
		// The step runs later from the main loop, after this call has returned, so whatever it
		// captures must still exist by then.
		form_.GetPlatform().GetLoop().PostDelayed(ms, std::move(step));
	}
	void SetPendingAction(std::uint8_t code) override { form_.SetupMouse(code); }
	std::uint8_t PendingAction() const override { return MouseMode; }
	void SetCursorKind(std::uint8_t kind) override
	{
		if (form_.MouseInfo) form_.MouseInfo->SetCursorKind(kind);
	}
	void ResetGameSession() override { form_.Hooks().ResetGameSession(); }
	void FlushSendQueue() override
	{
		if (form_.HasConnection()) form_.Connection().FlushSendQueue();
	}
	// Without the control object nothing is held to be locked, so the answer is false.
	bool ActionLocked() const override { return FCtrl != nullptr && FCtrl->IsActionLocked(); }
	// The developer's story test: the movie plays with the action state held (3, a story)
	// until it ends.
	void PlayStoryFile(std::string_view path) override
	{
		if (FCtrl != nullptr) FCtrl->DisplayMode = 3;
		StartStoryMovie(path);
	}
	void AskQuit() override { form_.RequestClose(); }
	void ToggleDevPanel() override
	{
		if (TDevPanel *panel = DevPanel()) panel->TestButton();
	}
	void FlipSignFlag() override
	{
		if (orvel::Player != nullptr) orvel::Player->SignFlag = orvel::Player->SignFlag != 0 ? 0 : 1;
	}
	void InvertMiningFlag() override
	{
		if (orvel::Player != nullptr) orvel::Player->Mining = static_cast<std::uint8_t>(~orvel::Player->Mining);
	}
	void CloseWithoutAsking() override
	{
		// The mode must be set before the close request. AskQuit() makes the same request but
		// leaves the mode as it is.
		form_.CloseMode = 2;
		form_.RequestClose();
	}
	// The web window, modal in full screen as the other pages it shows.
	void OpenWebPage(std::string_view address) override
	{
		if (Form2 != nullptr) Form2->ShowPage(address, form_.ScreenMode == 1);
	}
	void OpenBrowser(std::string_view address) override { platform::OpenUrl(address); }

	void ShowNotice(std::string_view text, std::int32_t ms) override { ShowNoticeText(text, ms); }
	// The in-game questions (leaving, the password change) are the player's own.
	void Ask(std::string_view text, std::function<void()> ok, std::function<void()> cancel) override
	{
		TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue;
		// Without the box the question is dropped and neither ok nor cancel is called, so callers
		// must not count on one of them running.
		if (box == nullptr) return;
		// The speaker is set before the message is shown, because the same box serves other
		// speakers too.
		SpeakAsPlayer(*box, orvel::Player);
		box->ShowMessage(text, false, std::move(ok), std::move(cancel));
	}
	// The program's own message box, as the calculators' refusal is.
	void MessageBox(std::string_view text) override { platform::ShowMessage(text); }
	void AskChoice(std::string_view text, std::string_view choices, std::function<void(int)> choose) override
	{
		// Uses a separate box from Ask(), so HideDialogue() does not close it. When the box is
		// absent, choose is not called.
		if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().Choice)
			box->ShowChoiceList(
			    text, choices, [choose = std::move(choose)](std::int32_t i) { choose(i); }, false);
	}
	void HideDialogue() override
	{
		if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue) box->Hide();
	}

	// The battle command bar's layout and its slide.
	std::uint8_t BattleBarLayout() const override { return BattleBarMode(); }
	std::array<std::pair<std::int32_t, std::int32_t>, 14> BattleBarPositions() const override
	{
		// The form numbers its positions from 1 and this array from 0: HomePos[1] lands in
		// points[0] and HomePos[14] in points[13]. Without the form all points stay (0, 0).
		std::array<std::pair<std::int32_t, std::int32_t>, 14> points {};
		if (Zello_BattleMainForm != nullptr)
			for (std::size_t n = 1; n <= 14; ++n)
				points[n - 1] = { Zello_BattleMainForm->HomePos[n].X, Zello_BattleMainForm->HomePos[n].Y };
		return points;
	}
	void BuildBattleBar(std::uint8_t layout) override { BuildBattleBarLayout(layout); }
	void SetBattleBarState(std::uint8_t state) override
	{
		if (Zello_BattleMainForm == nullptr) return;
		Zello_BattleMainForm->SetState(state);
		// Only state 1 also shows the form, after the state has been set; other states leave its
		// visibility to SetState.
		if (state == 1) Zello_BattleMainForm->Show();
	}
	bool BattleBarVisible() const override { return Zello_BattleMainForm != nullptr && Zello_BattleMainForm->Visible; }

	bool WindowVisible(std::string_view global) const override { return Windows().Visible(global); }
	void ShowWindow(std::string_view global) override { Windows().Show(global); }
	void HideWindow(std::string_view global) override { Windows().Hide(global); }
	void ToggleWindow(std::string_view global) override
	{
		if (Windows().Visible(global))
			Windows().Hide(global);
		else
			Windows().Show(global);
	}
	// Unlike ToggleWindow(), this changes only the visible flag and does not go through Show or
	// Hide.
	void FlipWindow(std::string_view global) override { Windows().SetVisibleFlag(global, !Windows().Visible(global)); }

	bool VoiceInPacks(std::string_view name) const override { return IsVoiceInPacks(name); }
	void PlayVoice(std::string_view name) override { PlaySoundEffect(name); }
	void PlayEffect(std::string_view file) override { PlaySoundEffect(file); }
	void StopVoices() override { StopAllVoices(); }
	void StopAmbientSounds() override { UpdateAmbientSounds(-1, -1); }
	void StopMusic() override { orvel::StopMusic(); }
	void PauseMusic() override { orvel::PauseMusic(); }
	void ResumeMusic() override { orvel::ResumeMusic(); }
	void PlayMusicFile(std::string_view file) override { PlayMusic(file, false); }
	void StopMusicChannel() override { orvel::StopMusic(); }
	void SetMusicVolume(std::int32_t volume) override
	{
		// The volume is passed on as given, without a range check here, and is dropped while there
		// is no sound player.
		if (SoundPlayer) SoundPlayer->MusicVolume = volume;
	}
	void SetEffectVolume(std::int32_t volume) override
	{
		if (SoundPlayer) SoundPlayer->EffectVolume = volume;
	}
	void UseMusicChannel() override { orvel::UseMusicChannel(orvel::Player != nullptr && orvel::Player->FightState != 0); }
	bool ToggleMusicMuted() override
	{
		if (!SoundPlayer) return false;
		// The flag is flipped first and the new state returned: true means muted now. The false
		// given without a sound player therefore looks the same as sound being on.
		SoundPlayer->MusicMuted = SoundPlayer->MusicMuted != 0 ? 0 : 1;
		return SoundPlayer->MusicMuted != 0;
	}
	bool ToggleEffectsMuted() override
	{
		if (!SoundPlayer) return false;
		SoundPlayer->EffectsMuted = SoundPlayer->EffectsMuted != 0 ? 0 : 1;
		return SoundPlayer->EffectsMuted != 0;
	}

	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
	{
		// Without a connection object the message is dropped and the caller is not told.
		if (net::FConnect != nullptr) net::FConnect->SendMessage(kind, sub, param);
	}
	void SendAttributeText(std::string_view text) override { SendAttributeTextOnce(std::string(text)); }

	// ---- The rest of the interface's answers.
	// The password change puts back the default code that a return to the login writes.
	void ResetLockCode() override
	{
		if (orvel::Player != nullptr) orvel::Player->CodeText = net::DefaultSecondPassInUse();
	}
	// The no-return bit (value 4) of the scene record's byte 35 of the player's map.
	bool SceneForbidsReturn() const override
	{
		// Tests a single bit, so other effects in the same byte do not matter: 6 (4 + 2) forbids
		// the return, 3 (2 + 1) does not.
		return orvel::Player != nullptr && FSceneData != nullptr
		    && (FSceneData->GetSceneRecord(LocalPlayer().MapNo).Effect & 4) != 0;
	}
	std::uint8_t SceneKind() const override
	{
		return orvel::Player != nullptr && FSceneData != nullptr ? FSceneData->GetSceneRecord(LocalPlayer().MapNo).Kind
		                                                         : 0;
	}
	std::int32_t SpouseId() const override { return orvel::Player != nullptr ? orvel::Player->MarryToken : 0; }
	// The security lock: open until the next login, a code set, the settings window made and
	// the lock offered by the server.
	IngameTradeLock TradeLock() const override
	{
		const TPlayerBoosts &lock = PlayerBoosts();
		// The values are matched to the members by position, so their order must follow the
		// declaration of IngameTradeLock. A swapped pair of flags would still compile.
		return { lock.ItemUnlocked, lock.ItemLockOn != 0, ExchangeLockForm != nullptr, SecurityLockAvailable() };
	}
	std::uint8_t BagItemTacticsBag(std::int32_t slot) const override { return CraftingCarriedBagNumber(slot); }
	CompoundPrefs CompoundPreferences() const override
	{
		const CompoundOptions options = CraftingCompoundOptions();
		return { options.MiddleUse, options.Level };
	}
	bool ItemTradeLocked() override { return IsItemActionLocked(2, true, 0); }
	void HideBattleWindows() override
	{
		if (TAllFormManager *manager = AllFormManager()) manager->HideBattleWindows();
	}
	void RestoreBarWindow() override
	{
		if (TAllFormManager *manager = AllFormManager()) manager->RestoreBarWindow();
	}
	void RestoreQuestionBox() override
	{
		if (TAllFormManager *manager = AllFormManager()) manager->RestoreQuestionBox();
	}
	std::string GameFolder() const override { return platform::GameFolder().string(); }
	void RunAction(MenuAction routine) override { RunMenuAction(routine); }
	bool BlacklistHolds(std::int32_t id, std::string_view name) const override
	{
		// Without the blacklist window nobody counts as blacklisted.
		return Morla_BlackNameListForm != nullptr && Morla_BlackNameListForm->IsBlacklisted(id, name, true);
	}
	void AskBlacklistAdd(std::int32_t id, std::string_view name) override
	{
		if (Morla_BlackNameListForm != nullptr) Morla_BlackNameListForm->AskAdd(id, name);
	}

private:
	std::unique_ptr<THuman> portrait_;
	std::unique_ptr<THuman> mapFigure_;
	std::unique_ptr<THuman> statusFigure_;
	// 0 means no partner chosen. Nothing in this class resets it when the character or its
	// partners change, so the slot may be empty by the time it is read; Partner() answers nothing
	// for such a slot.
	std::uint8_t chosenPartner_ = 0;
	// A plain reference, so the form must outlive this object.
	TForm1 &form_;
};

// Ties the registration of the world to its lifetime: it is registered while this object exists
// and withdrawn when it goes.
struct ShellIngameObjects {
	explicit ShellIngameObjects(TForm1 &form)
	    : world(form)
	{
		SetIngameWorld(&world);
	}
	// A destructor's body runs before the members are destroyed, so the pointer is cleared while
	// the world still exists and is not left dangling.
	~ShellIngameObjects() { SetIngameWorld(nullptr); }
	ShellIngameWorld world;
};

} // namespace

// The caller must keep the returned pointer: dropping the last copy unregisters and destroys the
// world. make_shared remembers the real type, so the right destructor runs even through
// shared_ptr<void>.
std::shared_ptr<void> InstallShellIngameWorld(TForm1 &form) { return std::make_shared<ShellIngameObjects>(form); }

// The first half of leaving the game. It ends fishing and hides the main dialogue box, so a box
// still open from play does not stay up for the notice.
void LeaveGameBeforeNotice()
{
	Ingame().ClearFishingFlags();
	Ingame().HideDialogue();
}

void LeaveGameAfterNotice()
{
	CancelExpressDelivery();
	Ingame().ClearCollectingFlags();
	// The id comes from the live character, so this has to run while the character still exists;
	// afterwards Player() returns only the default record and the id is lost.
	login::DeleteConnectFile(Ingame().Player().Id);
}

} // namespace orvel
