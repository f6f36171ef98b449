// The shell's links to the player state and game rules.
#include <algorithm>
#include <memory>
#include <string>

#include "actors/CharacterTalkFigure.h"
#include "actors/Kestu_HumManage.h"
#include "shell/ShellStoreWindows.h"
#include "features/sceneevents/EventSteps.h"
#include "features/trade/Cirva_BuyUtensilForm.h"
#include "features/trade/Cirva_UtensilStallForm.h"
#include "actors/Kestu_Player.h"
#include "actors/LookItemRules.h"
#include "actors/RiderOffset.h"
#include "battle/TFightField.h"
#include "features/events/StorySteps.h"
#include "features/housing/TFurMailForms.h"
#include "battle/TFightHum.h"
#include "data/DataTables.h"
#include "data/TableServices.h"
#include "features/social/SocialSteps.h"
#include "features/trade/SecurityLock.h"
#include "hud/HudShell.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingLists.h"
#include "items/windows/Hobra_EquipImage.h"
#include "items/windows/Sarni_Menu.h"
#include "net/NoticeBox.h"
#include "platform/MainLoop.h"
#include "platform/Platform.h"
#include "rules/CharacterRules.h"
#include "rules/ItemTimers.h"
#include "rules/MapNumberRules.h"
#include "rules/RuleActors.h"
#include "rules/RulesLinks.h"
#include "rules/TCalculator.h"
#include "rules/TimedEffects.h"
#include "shell/ItemShell.h"
#include "shell/Kestu_Browser.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/Kestu_Game.h"
#include "shell/Managers.h"
#include "shell/ShellHooks.h"
#include "shell/ShellRoute.h"
#include "shell/ShellRules.h"
#include "shell/ShellThrows.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldLinks.h"
#include "shell/WorldScene.h"
#include "sound/Pulvi_sound.h"
#include "ui/Jarvo_UI_Base.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_TalkHost.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "ui/UiServices.h"
#include "wiring/features/travel/TravelWindows.h"
#include "wiring/rules/RuleGuildList.h"
#include "wiring/rules/RulePlayer.h"
#include "wiring/rules/SkillBattleField.h"
#include "world/Hobra_Swm.h"
#include "world/Kestu_Map.h"

namespace orvel {

namespace {

class ShellRuleNotice final : public net::NoticeBox {
public:
	TForm1 *form = nullptr;
	void ShowText(std::string_view text, int durationMs) override
	{
		if (form) form->Hooks().ShowNotice(text, durationMs);
	}
};

// Windows by class through the window directory: a subsystem's own class or the plain
// window standing in for it.
class ShellRuleWindows final : public RuleWindows {
public:
	bool Exists(std::string_view cls) const override { return Windows().FindClass(cls) != nullptr; }
	bool Shown(std::string_view cls) const override
	{
		const TJarvo_GrBasic *w = Windows().FindClass(cls);
		return w && w->Visible;
	}
	void Show(std::string_view cls) override
	{
		if (TJarvo_GrBasic *w = Windows().FindClass(cls)) w->Show();
	}
	void Hide(std::string_view cls) override
	{
		if (TJarvo_GrBasic *w = Windows().FindClass(cls)) w->Hide();
	}
	// The writing window is busy while opened at the mailbox on the server's request. The
	// reader keeps no such flag (searched its fields and every "busy" of the house windows),
	// so it never counts as busy.
	bool Busy(std::string_view cls) const override
	{
		return cls == "TFurMailBoxForm" && FurMailBoxForm != nullptr && FurMailBoxForm->AtMailbox != 0;
	}
	int PartnerTradeSlot() const override { return StorePartnerTradeShownSlot(); }
	bool TradeLockEnabled() const override { return SecurityLockAvailable(); }
	void HideAll() override
	{
		if (TJarvo_UIHandler *handler = MainUIHandler()) handler->HideAll();
	}
	void ClearDragItem() override { ClearDragItemForEntry(); }
	void ResetUtensilStall() override
	{
		if (Cirva_UtensilStallForm != nullptr) Cirva_UtensilStallForm->ResetStall();
	}
	bool CloseUtensilBuyerOf(std::uint32_t sellerId) override
	{
		TCirva_BuyUtensilForm *w = Cirva_BuyUtensilForm;
		if (w == nullptr || !w->Visible || static_cast<std::uint32_t>(w->SellerId) != sellerId) return false;
		w->CloseClick();
		return true;
	}
};

// The local player as the item table reads it: the body type an icon is chosen by, the
// job of the job suits and the skill grade of the money bags.
class TableLocalPlayer final : public TablePlayer {
public:
	std::uint8_t BodyType() const override { return ShellRulePlayer().BodyType(); }
	std::uint8_t ElementByte() const override { return static_cast<std::uint8_t>(ShellRulePlayer().GetAttr(attr::Job)); }
	int SkillGrade(std::uint16_t skillId) const override
	{
		const RulePlayer &player = ShellRulePlayer();
		const std::uint16_t no = player.SkillNoIfLearned(skillId);
		return no != 0 ? player.SkillLevelOfNo(no) : 0;
	}
};

class CalculatorObject final : public ManagerObject {
public:
	CalculatorObject()
	    : calculator_(Formula ? Formula->Record() : rFormulaRec {})
	{
		Calculator = &calculator_;
		// The item icons come from the picture cache, which loads a picture on first ask.
		LinkDataTables(&CachePictures(), &player_, Calculator);
	}
	~CalculatorObject() override
	{
		if (Calculator == &calculator_) Calculator = nullptr;
		LinkDataTables(nullptr, nullptr, nullptr);
	}

private:
	TCalculator calculator_;
	TableLocalPlayer player_;
};

ShellRuleNotice gRuleNotice;
ShellRuleWindows gRuleWindows;

// A bag slot's lock code is what its inventory icon shows; cells of the extra bag window
// (slots 51..75) carry their own.
THobra_EquipImage *ExtraBagCell(int slot)
{
	TSarni_Form *bag = BagForm(1);
	return bag != nullptr && slot >= 51 && slot <= 75 ? bag->Cells[static_cast<std::size_t>(slot - 50)] : nullptr;
}

std::uint8_t WorkIconState(int slot)
{
	if (slot >= 1 && slot <= 50) return Items().Lists().SlotState(slot).LockCode;
	const THobra_EquipImage *cell = ExtraBagCell(slot);
	return cell != nullptr ? cell->LockCode : 0;
}

void SetWorkIcon(int slot, std::uint8_t state)
{
	if (slot >= 1 && slot <= 50) Items().Lists().SlotState(slot).LockCode = state;
	if (THobra_EquipImage *cell = ExtraBagCell(slot)) cell->LockCode = state;
}

// The dialogue box with the speaker the rules name: an NPC's portrait or the local player.
void AskRuleQuestion(const RuleQuestion &q)
{
	TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue;
	if (box == nullptr) return;
	if (q.speakerIsPlayer && Player != nullptr) {
		const TCharacterTalkFigure speaker = PlayerSpeaker(*Player);
		box->SetSpeaker(&speaker, true, true);
	} else if (q.speakerNpc != 0) {
		TTalkSpeaker speaker;
		speaker.Id = q.speakerNpc;
		speaker.Name = FNpc != nullptr ? FNpc->GetNpcName(q.speakerNpc) : std::string {};
		box->SetSpeaker(&speaker, true, true);
	}
	if (!q.onOk && !q.onCancel && !q.onHide) return box->ShowText(q.text, q.ms, false, false);
	if (q.ms > 0) return box->ShowMessageEx(q.text, q.ms, q.onOk, q.onCancel, q.onHide, false);
	if (q.onThird) {
		box->ShowMessage3(q.text, false, q.onOk, q.onCancel, q.onThird);
		if (!q.okPicture.empty() || !q.thirdPicture.empty() || q.buttonWidth > 0)
			box->DressOkAndClose(q.okPicture, q.thirdPicture, q.buttonWidth);
		return;
	}
	box->ShowMessage(q.text, false, q.onOk, q.onCancel);
}

// The fighter of a partner NPC that a player owns, in the running battle.
THuman *PartnerFighter(std::uint32_t npcId, std::uint32_t ownerId)
{
	if (FightField == nullptr) return nullptr;
	for (const auto &fighter : FightField->Fighters)
		if (fighter && fighter->Id == npcId && fighter->OwnerId == ownerId) return fighter.get();
	return nullptr;
}

void OpenRuleVotePage(TForm1 *form)
{
	if (Form2 == nullptr) return;
	Form2->WebBrowser1.Navigate(VotePageSetting());
	if (form->ScreenMode == 1)
		Form2->Form().ShowModal();
	else
		Form2->Form().Show();
}

} // namespace

void InstallRulesLinks(TForm1 *form)
{
	RulesLinks &links = Links();
	if (!form) {
		links = {};
		gRuleNotice.form = nullptr;
		InstallRouteWorld(false);
		InstallSceneThrows(false);
		return;
	}
	gRuleNotice.form = form;
	links.notice = &gRuleNotice;
	links.windows = &gRuleWindows;
	links.player = &ShellRulePlayer();
	links.rideClassOfVehicleItem
	    = [](std::uint16_t vehicleItem) { return RideClassOfKind(RideKindOfVehicleItem(vehicleItem)); };
	links.bagSlot = [](int slot) -> TThing * { return slot >= 1 && slot <= 50 ? &Items().Lists().Bag(slot) : nullptr; };
	links.bagSlotUsable = [](int slot) { return BagSlotUsable(slot); };
	links.workIconState = WorkIconState;
	links.setWorkIcon = SetWorkIcon;
	// The characters' own accessory rules of the extra slots.
	links.accessoryExcluded = [](const RuleHuman &character, int slot) {
		const THuman *human = CharacterOfRuleView(character);
		if (human == nullptr || slot < 7 || slot > 11) return false;
		const auto s = static_cast<std::size_t>(slot);
		if (human->IsRepeatedAccessory(s) || human->IsOutrankedAccessory(s)) return true;
		// The pair rule reads the own character (partner slot 0) or one of its partners.
		if (orvel::Player == nullptr) return false;
		if (human == orvel::Player) return orvel::Player->IsAccessoryPairComplete(0, s);
		for (std::size_t p = 1; p <= 10; ++p)
			if (orvel::Player->PartnerSlot.Made(p) == human) return orvel::Player->IsAccessoryPairComplete(p, s);
		return false;
	};
	links.chatLine = [](std::string_view text, std::int32_t speaker, std::uint8_t channel) {
		HudAddSystemLine(text, speaker, channel);
	};
	links.midNotice = [](std::string_view text, int ms) {
		if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MidNotice) box->ShowText(text, ms, false, false);
	};
	links.playSound = [](std::string_view file) { PlaySoundEffect(file); };
	links.stopVoices = [] { StopAllVoices(); };
	links.ask = AskRuleQuestion;
	links.openVotePage = [form] { OpenRuleVotePage(form); };
	links.requestBlocked = [] {
		return EventBusyNow() || StoryScenePlaying()
		    || World().Is(WorldValue::PlayerBusy) || (FCtrl != nullptr && FCtrl->IsActionLocked());
	};
	links.pointerWalkBlocked = [] { return World().Is(WorldValue::PlayerWalkBlocked); };
	links.pictureIndex = [](std::string_view name) { return UiPicIndex(name); };
	links.partnerFighter = PartnerFighter;
	links.battle = RunningFieldSkillRules;
	links.guild = &ShellRuleGuildList();
	// The map view's tilted mode byte: nothing sets it (searched the scene map's fields, its
	// loading and "perspective" in the map and sky-map rules), so the tilted rows stay off.
	links.perspectiveMode = [] { return std::uint8_t { 0 }; };
	links.sceneElementIndex = [](std::uint16_t fileNo) {
		const TSwmData *elements = SceneElements();
		return elements != nullptr ? elements->FindIndex(fileNo) : 0;
	};
	// links.story is the story movie player's, installed with the scene events.
	// A rider who fishes orders its riding pet off through the pet status window.
	links.showRiddenPetStatus = [](std::uint8_t slot, std::uint8_t) { OrderPartnerPet(slot, 0); };
	links.clearRideMarks = SocialClearRideMarks;
	// No pet has a cut-scene mark to claim: nothing in the game says which pets carry one,
	// where it is kept or which message claims it (searched: the pet, partner, house and
	// story messages and the NPC table), so the bed's pet scene never plays.
	links.claimPetScene = [] { return false; };
	InstallRouteWorld(true);
	InstallSceneThrows(true);
	links.memoryMode = [form] { return static_cast<int>(form->MemoryMode); };
	links.mapExists = [] { return SceneMap() != nullptr; };
	links.zoomCounter = [form] { return static_cast<int>(form->ZoomStep); };
	links.after = [form](std::uint32_t ms, std::function<void()> work) {
		form->GetPlatform().GetLoop().PostDelayed(ms, std::move(work));
	};
}

void RegisterCalculatorFactory()
{
	SetManagerFactory("TCalculator", [] { return std::make_unique<CalculatorObject>(); });
}

void DescribePlayerEffects(std::string &out)
{
	const TPlayerEffects &e = PlayerEffects();
	out += "clover-active " + std::to_string(e.CloverActive) + "\nprotect-active " + std::to_string(e.ProtectActive)
	    + "\n";
	out += "item-timers " + std::to_string(PlayerItemTimers().ItemTimerCount) + "\n";
	DescribeSceneThrows(out);
	if (Player == nullptr) return;
	out += "potential " + std::to_string(Player->Potential) + "\n";
	out += "utensil-stall " + std::to_string(Player->UtensilStallOpen) + " \"" + Player->StallTitle + "\"\n";
	const auto describeRider = [&out](const TBasePlayer &p) {
		if (p.OnRidePet == 0) return;
		out += "rider " + std::to_string(p.Id) + " partner " + std::to_string(p.RideMode) + " ride-char "
		    + std::to_string(p.RidePet ? 1 : 0) + " shadow " + std::to_string(p.ShadowOn) + "\n";
	};
	describeRider(*Player);
	const std::int32_t others = HumManage != nullptr ? std::min(HumManage->PlayerCount, MaxOtherPlayers) : 0;
	for (std::int32_t slot = 1; slot <= others; ++slot)
		if (const TPlayers *other = Players.At(slot)) describeRider(*other);
}

bool LocalPlayerOnSkyMap() { return Player != nullptr && IsSkyMap(Player->MapNo, false, false); }

bool LocalPlayerRobotOrFlying()
{
	const RulePlayer *player = Links().player;
	return player && IsRobotOrFlying(*player);
}

} // namespace orvel
