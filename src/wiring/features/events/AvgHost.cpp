// The story-scene player's host in the running client: the picture cache, the sound
// module, the local player's story flags, four actor figures and the speaker figure, the
// story and dialogue boxes, the help-mode window as the pick marker, the map NPCs and the
// protocol object.
#include "wiring/features/events/AvgHost.h"
#include "features/sceneevents/EventSteps.h"
#include "features/sceneevents/Doska_EventManage.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "actors/CharacterTalkFigure.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "features/events/AvgHost.h"
#include "features/events/TLeaveCGForm.h"
#include "features/events/Yorva_AVG.h"
#include "features/events/Zello_EveStruct.h"
#include "features/travel/Faspo_StageForm.h"
#include "gfx/Kilpa_texmgr.h"
#include "net/Kestu_Connect.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/MainLoop.h"
#include "platform/Platform.h"
#include "rules/InterfaceHooks.h"
#include "shell/Kestu_Game.h"
#include "shell/Managers.h"
#include "shell/WorldLinks.h"
#include "sound/Pulvi_sound.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "ui/Jarvo_UI_TalkVariants.h"
#include "ui/UiServices.h"
#include "wiring/login/RoleSpriteDrawer.h"

namespace orvel::wiring::events {

namespace {

// Carries the story-scene player's requests to the client's global managers, windows and sound
// calls. The factory set by InstallAvgManage makes one object that owns this host and the player
// together, and the player reaches the client through the host. The globals are looked up at the
// moment of each call, so a missing one gives 0, false, empty text or no action instead of a
// crash. Lines and questions come back through callbacks, and these are called at once when their
// box does not exist, so that a scene is not left waiting. The quest windows' host shares
// InteractWithMapNpc with this one.
class WiredAvgHost final : public AvgHost {
public:
	explicit WiredAvgHost(TForm1 &form) : form_(form)
	{
		// The four actor figures and the speaker exist from construction on, so Figure and Speak
		// can dereference them without a null check.
		for (auto &figure : actors_)
			figure = std::make_unique<THuman>(-2);
		speaker_ = std::make_unique<THuman>(-2);
	}

	std::uint32_t Tick() const override { return platform::TickCount(); }
	// The result lies in 0..below-1; a zero or negative bound gives 0, which also keeps the modulo
	// from dividing by zero. The engine starts from a fixed seed, so the sequence of draws is the
	// same for each new host.
	int Random(int below) override { return below > 0 ? static_cast<int>(engine_() % static_cast<std::uint32_t>(below)) : 0; }
	void After(std::uint32_t ms, std::function<void()> step) override
	{
		form_.GetPlatform().GetLoop().PostDelayed(ms, std::move(step));
	}

	std::int32_t LoadStoryPicture(std::string_view name) override
	{
		TJarvo_CachePicDB *cache = GetPicCache();
		if (cache == nullptr || name.empty()) return -1;
		// Looks in the cache first, then loads from the pic folder, then from the archives, and
		// searches again after each load because the index is taken from the search and not from
		// the loader. A picture already cached costs one search. If all three searches give -1,
		// the caller receives -1, the same answer as for an empty name or a missing cache.
		std::int32_t index = cache->FindJpgPic(name);
		if (index == -1) {
			cache->LoadJpgPic("pic\\", name);
			index = cache->FindJpgPic(name);
		}
		if (index == -1) {
			cache->LoadPicFromArchives(name, 1, 0, true);
			index = cache->FindJpgPic(name);
		}
		return index;
	}
	std::int32_t StoryPictureWidth(std::int32_t index) const override
	{
		const TJarvo_CachePicDB *cache = GetPicCache();
		return cache != nullptr ? cache->GetJpgPicWidth(index) : 0;
	}
	std::int32_t StoryPictureHeight(std::int32_t index) const override
	{
		const TJarvo_CachePicDB *cache = GetPicCache();
		return cache != nullptr ? cache->GetJpgPicHeight(index) : 0;
	}
	void DrawStoryPicture(std::int32_t index, std::int32_t x, std::int32_t y) override
	{
		if (TJarvo_CachePicDB *cache = GetPicCache()) cache->DrawJpgPic(index, x, y, 0);
	}
	std::int32_t UiPicture(std::string_view name) override { return UiPicIndex(name); }
	void DrawUiPictureAlpha(std::int32_t index, std::int32_t x, std::int32_t y, std::uint8_t alpha) override
	{
		if (TJarvo_CachePicDB *cache = GetPicCache()) cache->DrawPicAlpha(index, x, y, alpha);
	}
	void DrawUiPicture(std::int32_t index, std::int32_t x, std::int32_t y) override
	{
		if (TJarvo_CachePicDB *cache = GetPicCache()) cache->DrawPic(index, x, y, true, 0);
	}
	std::int32_t SurfaceHeight() const override { return ScreenHeight; }
	bool ScreenIs1024() const override { return ScreenWidth == 1024; }
	std::int32_t StoryBoxLeft() const override { return TalkBoxes().Story != nullptr ? TalkBoxes().Story->Left : 0; }
	std::int32_t StoryBoxTop() const override { return TalkBoxes().Story != nullptr ? TalkBoxes().Story->Top : 0; }

	bool GameFileExists(std::string_view name) const override { return platform::GameFileExists(name); }
	void PlayEffect(std::string_view name) override { PlaySoundEffect(name); }
	void PlayMusic(std::string_view name) override { orvel::PlayMusic(name, false); }
	// The orvel:: prefix is needed: inside this method the bare name would find the method itself,
	// and the call would recurse without end.
	void StopMusic() override { orvel::StopMusic(); }
	void StopEffects() override { StopEffectChannel(0); }
	void StopVoices() override { StopAllVoices(); }
	void PlaySceneMusic() override { EventPlaySceneMusic(); }

	std::uint16_t PlayerMapNo() const override { return Player != nullptr ? Player->MapNo : 0; }
	std::uint8_t PlayerBodyType() const override { return Player != nullptr ? Player->BodyType : 0; }
	bool PickMode() const override { return Player != nullptr && Player->HelpMode != 0; }
	void SetPickMode(bool on) override
	{
		if (Player != nullptr) Player->HelpMode = on ? 1 : 0;
	}
	bool PickBusy() const override { return Player != nullptr && Player->PickClickBusy != 0; }
	void SetPickBusy(bool on) override
	{
		if (Player != nullptr) Player->PickClickBusy = on ? 1 : 0;
	}
	bool DoorBusy() const override { return Player != nullptr && Player->DoorClickBusy != 0; }
	void SetDoorBusy(bool on) override
	{
		if (Player != nullptr) Player->DoorClickBusy = on ? 1 : 0;
	}
	void SetInStoryScene(bool on) override
	{
		if (Player != nullptr) Player->InStoryScene = on ? 1 : 0;
	}
	void ShowMainInterface() override { orvel::ShowMainInterface(1, false); }

	void ActorBecomePlayer(int slot) override
	{
		if (Player != nullptr) Figure(slot).CopyLookFrom(*Player);
	}
	void ActorBecomeNpc(int slot, std::uint32_t npcNo) override
	{
		THuman &figure = Figure(slot);
		figure.SetNpc(npcNo);
		figure.Kind = KindMapNpc;
	}
	// The measures of the picture DrawActor draws with the same values: its left offset on
	// the sprite canvas, the canvas width and the picture width.
	AvgPictureMetrics ActorPicture(int slot, std::uint8_t motion, std::uint8_t variant, std::uint8_t pose) override
	{
		THuman &figure = Figure(slot);
		// Measuring also changes the figure, because the motion is stored on it just as DrawActor
		// does. Poses 1 to 13 take the NPC measures and leave the variant out; pose 0 or 14, for
		// example, takes the role frame of this motion and variant. When no measures are found,
		// the caller gets default metrics.
		figure.Motion = motion;
		const std::optional<RoleFrameMeasures> m
		    = IsNpcPose(pose) ? MeasureNpcPose(figure, pose) : MeasureRoleImageFrame(figure, motion, variant);
		if (!m) return {};
		return { true, m->Left, m->CanvasWidth, m->Width };
	}
	// The variant is the frame drawn: the blink's closed eyes, an expression's face.
	void DrawActor(int slot, std::int32_t x, std::int32_t y, std::uint8_t motion, std::uint8_t variant, std::uint8_t pose) override
	{
		THuman &figure = Figure(slot);
		// The choice between the pose and the frame must stay the same as in ActorPicture;
		// otherwise a figure would be placed by the measures of a different picture from the one
		// drawn.
		figure.Motion = motion;
		if (IsNpcPose(pose))
			DrawNpcPoseAt(figure, x, y, pose);
		else
			DrawRoleImageFrame(figure, x, y, motion, variant);
	}

	std::string TalkText(std::uint16_t talkId) const override
	{
		// An index of 0 counts as no such talk line, so an unknown id gives empty text and the
		// record is not read.
		return FTalk != nullptr && FTalk->IndexOfId(talkId) != 0 ? FTalk->GetTalkRecord(talkId).Text : std::string();
	}
	void StoryLine(std::uint32_t npcNo, std::string_view text, std::int32_t actorSlot, std::function<void()> done) override
	{
		TJarvo_TalkMsgFormPlus *box = TalkBoxes().Story;
		if (box == nullptr) {
			// With no story box nobody could click the line away, so it is reported as done at
			// once. The caller must therefore be ready for the callback to run before StoryLine
			// returns.
			done();
			return;
		}
		// Speak has to come first: it makes the speakerFigure_ that SetSpeakerSlot is given next.
		// The slot is passed on only when the box really is a TAvgMsgForm; another kind of box
		// still shows the text.
		Speak(*box, npcNo);
		if (auto *story = dynamic_cast<TAvgMsgForm *>(box); story != nullptr && speakerFigure_)
			story->SetSpeakerSlot(actorSlot, *speakerFigure_);
		box->ShowTextWithClick(text, 0, [done = std::move(done)] { done(); }, true, false);
	}
	void PlayVoice(std::uint16_t voiceId) override
	{
		if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue) box->PlayVoice(voiceId);
	}
	void Ask(std::uint16_t boxSelector, std::uint32_t npcNo, std::string_view question, std::string_view choices,
	    int buttons, AvgAnswer answer) override
	{
		TTalkBoxSet &boxes = TalkBoxes();
		// Selector 2 takes the choice box and 3 the talk box; any other value falls back to the
		// main dialogue box.
		TJarvo_TalkMsgFormPlus *box = boxSelector == 2 ? boxes.Choice : boxSelector == 3 ? boxes.Talk : boxes.MainDialogue;
		if (box == nullptr) {
			// A missing box answers 40, the same code as closing the question, and does so before
			// Ask returns.
			answer(40);
			return;
		}
		Speak(*box, npcNo);
		// Several button callbacks need the one answer function, and they outlive this call. Each
		// holds a share of it, so it lives as long as the last callback that can still use it.
		auto shared = std::make_shared<AvgAnswer>(std::move(answer));
		const auto code = [shared](std::uint8_t value) { return [shared, value] { (*shared)(value); }; };
		// Choice lines take precedence over the button count. Picking the second line gives index
		// 1, so ChoiceAnswerCode(2) answers 32, while closing the list answers 40. Without choices
		// the buttons answer 20 and 21, and the form with three callbacks adds 40.
		if (!choices.empty()) {
			// The box counts its lines from 0; the answer names them from 1.
			box->ShowChoices(question, choices,
			    [shared](std::int32_t index) { (*shared)(ChoiceAnswerCode(index + 1)); }, code(40), true);
		} else if (buttons == 2) {
			box->ShowMessage(question, true, code(20), code(21));
		} else {
			box->ShowMessage3(question, true, code(20), code(21), code(40));
		}
	}

	void ShowPickMarker(bool place, std::int32_t x, std::int32_t y) override
	{
		TFaspo_HelpModeForm *window = Faspo_HelpModeForm;
		if (window == nullptr) return;
		// Without place the button keeps its last position, and the window is shown in either
		// case.
		if (place && window->LeaveButton != nullptr) {
			window->LeaveButton->Left = x;
			window->LeaveButton->Top = y;
		}
		window->Show();
	}
	void HidePickMarker() override
	{
		if (Faspo_HelpModeForm != nullptr) Faspo_HelpModeForm->Hide();
	}
	void ClearChosenTarget() override
	{
		if (HumManage != nullptr) HumManage->Chosen = {};
	}
	bool MapNpcExists(std::int32_t slot) const override
	{
		// The range is tested before the lookup, so a slot such as 0 or MaxMapNpcs + 1 never
		// reaches MapNpc.
		return slot >= 1 && slot <= MaxMapNpcs && MapNpc.At(slot) != nullptr;
	}
	void InteractMapNpc(std::int32_t slot) override { InteractWithMapNpc(slot); }

	bool EventWaitsOnStory() const override
	{
		if (EventManage == nullptr) return false;
		// Only a result of kind 25 whose P1 is 8 or 9 counts as waiting on the story; the same
		// kind with P1 7 gives false.
		const rEventResult &r = EventManage->CurrentResult;
		return r.Kind == 25 && (r.P1 == 8 || r.P1 == 9);
	}
	void SetEventContinue() override
	{
		if (EventManage != nullptr) EventManage->NextResultDue = 1;
	}
	bool EventDoorExists(std::int32_t door) const override
	{
		return EventManage != nullptr && door <= EventManage->Scene.DoorCount && EventManage->Scene.Door(door) != nullptr;
	}
	void EnterEventDoor(std::int32_t door) override
	{
		if (EventManage != nullptr) EventManage->EnterDoor(static_cast<std::uint16_t>(door));
	}

	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
	{
		if (net::FConnect != nullptr) net::FConnect->SendMessage(kind, sub, param);
	}
	void SetLeaveWindowVisible(bool visible) override
	{
		if (LeaveCGForm == nullptr) return;
		if (visible)
			LeaveCGForm->Show();
		else
			LeaveCGForm->Hide();
	}
	void ReaderMessage(std::string_view big5) override { ShowReaderMessage(big5); }

private:
	static bool IsNpcPose(std::uint8_t pose) { return pose >= 1 && pose <= 13; }
	// Slots count from 1 and the array from 0, so slot 4 is element 3. A slot outside 1..4 falls
	// back to the first figure, which keeps at() from throwing.
	THuman &Figure(int slot) { return *actors_.at(static_cast<std::size_t>(slot < 1 || slot > 4 ? 0 : slot - 1)); }
	// The box's speaker: the local player, or the speaker figure made that NPC.
	void Speak(TJarvo_TalkMsgFormPlus &box, std::uint32_t npcNo)
	{
		// NPC number 0 stands for the local player. Other numbers reshape the one shared speaker_
		// figure, so Take must follow SetNpc or it would take the previous speaker's look. The
		// finished figure is kept in speakerFigure_, because the box is given a bare pointer and
		// does not own it.
		auto figure = std::make_unique<TCharacterTalkFigure>();
		if (npcNo == 0) {
			if (Player != nullptr) figure->Take(*Player);
		} else {
			speaker_->SetNpc(npcNo);
			figure->Take(*speaker_);
		}
		speakerFigure_ = std::move(figure);
		box.SetSpeaker(speakerFigure_.get(), true, true);
	}

	TForm1 &form_;
	std::minstd_rand engine_ { 17041 };
	std::array<std::unique_ptr<THuman>, 4> actors_;
	std::unique_ptr<THuman> speaker_;
	std::unique_ptr<TCharacterTalkFigure> speakerFigure_;
};

class AvgManageObject final : public ManagerObject {
public:
	explicit AvgManageObject(TForm1 &form) : host_(form), manage_(host_) { AvgManage = &manage_; }
	~AvgManageObject() override
	{
		// The global is cleared only while it still points at this object's player, so destroying
		// an older object does not unhook a newer one.
		if (AvgManage == &manage_) AvgManage = nullptr;
	}

private:
	// The host must be declared before the player: members are built in this order and destroyed
	// in reverse, so the host exists for the player's whole life.
	WiredAvgHost host_;
	TAvgManage manage_;
};

} // namespace

void InstallAvgManage()
{
	// A factory set beforehand (a test's) is kept.
	if (HasManagerFactory("TAvgManage")) return;
	SetManagerFactory("TAvgManage", []() -> std::unique_ptr<ManagerObject> {
		// Form1 is tested when the factory runs, not when it is registered. The host keeps a
		// reference to the form, so it cannot be built without one.
		if (Form1 == nullptr) return std::make_unique<StandInManager>("TAvgManage");
		return std::make_unique<AvgManageObject>(*Form1);
	});
}

std::uint8_t ChoiceAnswerCode(std::int32_t line)
{
	const std::string text = "3" + std::to_string(line);
	return static_cast<std::uint8_t>(std::strtol(text.c_str(), nullptr, 10));
}

bool InteractWithMapNpc(int slot)
{
	TMapNpc *npc = slot >= 1 && slot <= MaxMapNpcs ? MapNpc.At(slot) : nullptr;
	if (npc == nullptr) return false;
	// The target is marked as chosen before Interact runs, so code reached from there already sees
	// this NPC as the choice. Without HumManage the marking is skipped, but the interaction still
	// takes place and the result is true.
	if (HumManage != nullptr) {
		HumManage->Chosen.Active = 1;
		HumManage->Chosen.Kind = 3;
		HumManage->Chosen.Index = slot;
	}
	npc->Interact(true);
	return true;
}

} // namespace orvel::wiring::events
