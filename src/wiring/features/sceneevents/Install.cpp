// Installs the scene events and story movies: the managers of the creation steps (the
// instance mission manager, the event manager, the queue of pending movies), the hosts,
// the kind-20 routes, the map change, and the rules' story and event links.
#include "wiring/features/sceneevents/Install.h"

#include <memory>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "features/sceneevents/EventHost.h"
#include "features/sceneevents/Lorvi_Movie_Object.h"
#include "features/sceneevents/StoryScenePort.h"
#include "features/sceneevents/Yorva_DupMis.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect_Recv.h"
#include "net/ReceiveRegistry.h"
#include "rules/RulesLinks.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/Kestu_Game.h"
#include "shell/Managers.h"
#include "shell/StartupWiring.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldLinks.h"
#include "shell/WorldScene.h"
#include "sound/Pulvi_sound.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "wiring/features/sceneevents/SceneEventsWiring.h"

namespace orvel::wiring::sceneevents {

namespace {

constexpr std::uint8_t kEventKind = 20;

class PendingMovieList final : public ManagerObject {
public:
	~PendingMovieList() override
	{
		PendingMovies.clear();
		FreeStoryMovie();
	}
};

// The movie player and what its abort (20/48) touches.
class EventRuleStory final : public RuleStory {
public:
	bool MovieRunning() const override { return Movie != nullptr; }
	std::uint8_t MovieState() const override { return FCtrl != nullptr ? FCtrl->DisplayMode : 0; }
	std::string MovieMusicName() const override { return Movie ? Movie->ResumeMusic : std::string {}; }
	std::int32_t MovieMusicPosition() const override { return Movie ? Movie->ResumeMusicPos : 0; }
	void SetMusicPosition(std::int32_t position) override
	{
		if (position >= 0) SetMusicChannelPosition(static_cast<std::uint32_t>(position));
	}
	void PlayMusic(std::string_view name) override { orvel::PlayMusic(name, false); }
	// A movie over a scene map hands the view back to the player's scene.
	bool TakeMapReturnFlag() override
	{
		if (!Movie || Movie->MapMode == 0) return false;
		Movie->MapMode = 0;
		return true;
	}
	void CenterMapOnPlayer() override { orvel::CenterMapOnPlayer(); }
	void FreeMovie() override { FreeStoryMovie(); }
	void RunZoomToEnd() override
	{
		for (int step = 0; step < 10 && Form1 != nullptr && Form1->ZoomStep > 0; ++step)
			Form1->GrowZoomRect();
	}
	bool TakeQueuedMovie(std::string &name) override
	{
		if (PendingMovies.empty()) return false;
		name = PendingMovies.front();
		PendingMovies.erase(PendingMovies.begin());
		return true;
	}
	void PlayMovie(std::string_view name) override { StartStoryMovie(name); }
	void SetMovieState(std::uint8_t state) override
	{
		if (FCtrl != nullptr) FCtrl->DisplayMode = state;
	}
	// The press the aborted movie's last click would have given the dialogue box.
	void RefreshDialogueMouse() override
	{
		TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue;
		const TJarvo_HInputDevice *input = MainInputDevice();
		if (box != nullptr && input != nullptr) box->MouseDown({}, input->X, input->Y);
	}
};

// 22/12: the state bytes of the scene's NPCs, doors and mines.
class EventRuleEvents final : public RuleEvents {
public:
	void SetMapNpcEventState(int slot, std::uint8_t value) override
	{
		if (TMapNpc *npc = EventMapNpc(slot)) npc->SceneFlag = value;
	}
	void SetEventObjectState(int number, std::uint8_t value) override
	{
		if (EventManage != nullptr)
			if (TDoor *door = EventManage->Scene.Door(number)) door->Display = value;
	}
	void SetSecondEventObjectState(int number, std::uint8_t value) override
	{
		if (EventManage != nullptr && number >= 1 && number <= 30)
			if (TMine *mine = EventManage->Scene.Mines[static_cast<std::size_t>(number)].get()) mine->Display = value;
	}
};

EventRuleStory gRuleStory;
EventRuleEvents gRuleEvents;

rEventResult ReadResult(const net::BodyReader &body)
{
	rEventResult r;
	r.Extra1 = body.U8(2);
	r.Extra2 = body.U16(3);
	r.VoiceKey = body.U8(5);
	r.Kind = body.U8(6);
	r.Op = body.U8(7);
	r.P1 = body.U16(8);
	r.P2 = body.U8(10);
	r.Value = body.I32(11);
	r.P3 = body.U16(15);
	return r;
}

void RegisterRoutes(net::ReceiveDispatcher &receiver)
{
	net::ReceiveRegistry &r = receiver.Registry();
	// Every kind-20 message first ends the hold of a finished movie's last picture.
	r.AddHook(kEventKind, net::HookStage::Before, [](net::BodyReader &) {
		if (FCtrl != nullptr && FCtrl->DisplayMode == 2 && Form1 != nullptr && Form1->StillCopied != 0)
			Form1->ClearStillCopied();
	});
	for (std::uint8_t sub = 1; sub <= 6; ++sub)
		r.Register(kEventKind, sub, [](net::BodyReader &body) {
			// A result cut short runs nothing.
			if (body.Length() < 17 || EventManage == nullptr) return;
			EventManage->RevResult(ReadResult(body));
		});
	for (std::uint8_t sub = 7; sub <= 17; ++sub)
		r.Register(kEventKind, sub, [sub](net::BodyReader &) {
			if (EventManage != nullptr) EventManage->RevSimple(sub);
		});
	r.Register(kEventKind, 20, [](net::BodyReader &) {
		if (EventManage == nullptr) return;
		const std::string text = EventManage->RefusalNoticeText();
		if (!text.empty()) ShowNoticeText(text, 2000);
	});
	r.Register(kEventKind, 42, [](net::BodyReader &body) {
		const std::uint8_t code = body.U8(2);
		const std::int32_t value = body.I32(3);
		const std::uint8_t extra = code == 9 ? body.U8(7) : 0;
		if (EventManage != nullptr) EventManage->RevEventNotice(code, value, extra);
	});
	r.Register(kEventKind, 46, [](net::BodyReader &body) {
		if (EventManage != nullptr) EventManage->StartTreasure(1, body.U16(2));
	});
	r.Register(kEventKind, 54, [](net::BodyReader &) {
		if (EventManage != nullptr) EventManage->PlaySceneMusic();
	});
	// 20/65 only ends the wait for the server. The blocking-window rule says the server sets
	// and clears the player's two walk-blocking flags with 20/58 and 20/65, but no Part names
	// a flag that 20/65 sets or clears, nor a byte of its body (searched "20/65", the
	// blocking-window rule, the dispatcher's kind-20 cases, the level offers of 20/58 and
	// the player's state fields): 20/58's flag is the level offer kept open, and 20/65
	// keeps none.
	r.Register(kEventKind, 65, [](net::BodyReader &) {
		if (EventManage != nullptr) EventManage->WaitingServer = 0;
	});
	// 20/58 belongs to the money services; the event manager only stops waiting.
	r.AddHook(kEventKind, 58, net::HookStage::After, [](net::BodyReader &) {
		if (EventManage != nullptr) EventManage->WaitingServer = 0;
	});
	// Kind 5 as a whole: the scene is ready (the characters' own hook) and its title shows.
	r.AddHook(5, net::HookStage::After, [](net::BodyReader &) {
		if (EventManage != nullptr && Player != nullptr) EventManage->ShowSceneTitle(Player->MapNo);
	});
	// The scene change itself runs with the map's steps (the world's wiring); its music
	// starts once every subsystem has moved.
	receiver.AddMapChangeStep([] {
		if (EventManage == nullptr) return;
		EventManage->MusicOverride.clear();
		EventManage->PlaySceneMusic();
	});
}

void InstallSceneEventWorldEntries(bool on)
{
	WorldLinks &world = World();
	if (!on) {
		world.Set(WorldValue::IdleTalkOn, nullptr);
		world.Set(WorldStep::NpcIdleTalkStep, nullptr);
		world.Set(WorldStep::ClearFlagsAfterReturn, nullptr);
		return;
	}
	// The NPC idle talk and its switch: the event manager's, the scene event and NPC
	// Parts give it no such talk (searched "idle" and the NPC talk of the event results and
	// the map NPCs), so the switch stays off and its step has nothing to run.
	world.SetConstant(WorldValue::IdleTalkOn, 0);
	world.Set(WorldStep::NpcIdleTalkStep, [] { });
	// The special actions' flags go with the session's own reset; of the story dialogue's
	// flags a screenshot asked for before the return is not taken after it.
	world.Set(WorldStep::ClearFlagsAfterReturn, [] {
		if (TJarvo_TalkMsgFormPlus *story = TalkBoxes().Story) story->PhotoRequested = false;
	});
}

} // namespace

void Install(StartupWiring &wiring)
{
	wiring.attach.push_back([](TForm1 &, ManagerSet &) {
		SetEventHost(&ShellEventHostInstance());
		SetMovieHost(&ShellMovieHostInstance());
		SetStoryScenePort(&ShellStoryScenes());
		Links().story = &gRuleStory;
		Links().events = &gRuleEvents;
		SetManagerFactory("TDupMisManage", [] { return std::make_unique<GlobalObject<TDupMisManage>>(DupMisManage); });
		SetManagerFactory("TEventManage", [] { return std::make_unique<GlobalObject<TEventManage>>(EventManage); });
		SetManagerFactory("PendingMovieList", [] { return std::make_unique<PendingMovieList>(); });
		InstallSceneEventWorldEntries(true);
	});
	wiring.detach.push_back([](TForm1 &) {
		InstallSceneEventWorldEntries(false);
		Links().story = nullptr;
		Links().events = nullptr;
		for (const char *name : { "TDupMisManage", "TEventManage", "PendingMovieList" })
			SetManagerFactory(name, {});
		SetMovieHost(nullptr);
		SetStoryScenePort(nullptr);
		SetEventHost(nullptr);
	});
	wiring.routes.push_back(RegisterRoutes);
}

} // namespace orvel::wiring::sceneevents
