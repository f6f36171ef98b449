// The battle presentation in the running client.
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Human.h"
#include "actors/Kestu_Player.h"
#include "actors/LookDigits.h"
#include "battle/BattlePresentStart.h"
#include "battle/Fivra_MotionSkill.h"
#include "battle/PresentCachePics.h"
#include "battle/PresentFieldLink.h"
#include "battle/PresentationPorts.h"
#include "battle/TShowChip.h"
#include "battle/Wenki_BattleHeadForm.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "features/events/StorySteps.h"
#include "features/travel/TravelSteps.h"
#include "gfx/Kilpa_texmgr.h"
#include "platform/Files.h"
#include "platform/MainLoop.h"
#include "platform/Platform.h"
#include "platform/System.h"
#include "rules/CharacterRules.h"
#include "rules/ItemSetRules.h"
#include "rules/RulesLinks.h"
#include "shell/Jarvo_loadingThread.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/Kestu_Game.h"
#include "shell/Managers.h"
#include "shell/ShellBattlePresent.h"
#include "shell/WorldLinks.h"
#include "sound/Pulvi_sound.h"
#include "world/Kestu_Map.h"

namespace orvel {

namespace {

constexpr std::string_view kSkillMotionFile = "Data\\SkillData.MBTM";

// The motion records as the skill usability checks read them.
class RuleMotions final : public SkillMotionData {
public:
	explicit RuleMotions(const Fivra_TMotionSkill &store)
	    : store_(store)
	{
	}
	int MotionIndexOf(std::uint16_t motionNo) const override { return store_.MotionIndex(motionNo); }
	int MotionCount() const override { return store_.Count; }
	// The five weapon-permission bytes of a motion record: the skill rules name them, but the
	// skill motion file's record layout gives them no place (searched the 475-byte record's
	// fields and "weapon-permission"), so every weapon group is allowed.
	std::uint8_t WeaponPermission(int, int) const override { return 1; }

private:
	const Fivra_TMotionSkill &store_;
};

// The store as the manager set keeps it; the global and the rules' link point into it while
// it lives.
class MotionSkillObject final : public ManagerObject {
public:
	MotionSkillObject()
	{
		// Start-up goes on without the records: every look-up then answers none.
		if (!platform::GameFileExists(kSkillMotionFile)) platform::ShowMessage("SkillData.MBTM missing");
		if (store.LoadSkillMotionData(kSkillMotionFile)) store.ParseMotions();
		Fivra_MotionSkill = &store;
		Links().motions = &rules;
	}
	~MotionSkillObject() override
	{
		if (Fivra_MotionSkill == &store) Fivra_MotionSkill = nullptr;
		if (Links().motions == &rules) Links().motions = nullptr;
	}
	Fivra_TMotionSkill store;
	RuleMotions rules { store };
};

class ShellPresentSounds final : public PresentSounds {
public:
	bool Ready() const override { return SoundModuleHost() != nullptr; }
	void PlaySoundEffect(std::string_view name) override { orvel::PlaySoundEffect(name); }
	void PlayMusic(std::string_view name) override { orvel::PlayMusic(name, false); }
};

// The battle's cell markers: the main window's cache, and the developer switch that hides
// the plain grid.
class ShellMarkerPictures final : public ChipPictures {
public:
	explicit ShellMarkerPictures(TForm1 *form)
	    : form_(form)
	{
	}
	std::int32_t PicIndex(std::string_view Name) override
	{
		TJarvo_CachePicDB *c = Cache();
		return c != nullptr ? c->GetPicIndex(Name) : -1;
	}
	void LoadFromArchives(std::string_view Name) override
	{
		if (TJarvo_CachePicDB *c = Cache()) c->LoadPicFromArchives(Name, 0, 1, false); // colour-keyed
	}
	void DrawToBuffer(std::int32_t Pic, std::int32_t X, std::int32_t Y) override
	{
		if (TJarvo_CachePicDB *c = Cache()) c->DrawPicToBuffer(Pic, X, Y, nullptr);
	}
	bool GridHidden() const override { return FCtrl != nullptr && FCtrl->DevSwitch4 != 0; }

private:
	TJarvo_CachePicDB *Cache() const { return form_->PicCache.get(); }
	TForm1 *form_;
};

// Work on a loading thread of its own, started at once; going, it waits for the work.
// `whole`: every wait lasts until the work is done, however long the caller would wait.
class LoadingThreadWork final : public PresentLoad {
public:
	LoadingThreadWork(std::function<void()> work, bool whole)
	    : thread_(false, std::move(work), 0)
	    , whole_(whole)
	{
	}
	bool Wait(std::uint32_t ms) override
	{
		if (!whole_) return thread_.WaitFor(ms);
		thread_.WaitFor();
		return true;
	}

private:
	TLoadingThread thread_;
	bool whole_;
};

std::unique_ptr<CachePresentPics> gPresentPics;
std::unique_ptr<ShellMarkerPictures> gMarkerPictures;
ShellPresentSounds gPresentSounds;

} // namespace

void InstallBattlePresentation(TForm1 *form)
{
	PresentServices &services = Presentation();
	if (form == nullptr) {
		services = {};
		gPresentPics.reset();
		SetMarkerPictures(nullptr);
		gMarkerPictures.reset();
		SetManagerFactory("Fivra_TMotionSkill", {});
		return;
	}
	SetManagerFactory("Fivra_TMotionSkill", [] { return std::make_unique<MotionSkillObject>(); });
	gPresentPics = std::make_unique<CachePresentPics>([form] { return form->PicCache.get(); });
	gMarkerPictures = std::make_unique<ShellMarkerPictures>(form);
	SetMarkerPictures(gMarkerPictures.get());
	services.pics = gPresentPics.get();
	services.sounds = &gPresentSounds;
	services.field = &FightFieldPresentation();
	services.after = [form](std::uint32_t ms, std::function<void()> work) {
		form->GetPlatform().GetLoop().PostDelayed(ms, std::move(work));
	};
	services.stopStory = [] { StopStoryScene(); };
	services.layersToMapFrame = [](std::int32_t, std::int32_t, std::int32_t layer3, std::string_view name) {
		TravelBattleGroundPicture(name, layer3);
	};
	services.mapColorKey = [] {
		const TMap *map = SceneMap();
		return map != nullptr ? map->KeyColor.AsColor() : 0;
	};
	// The field's view follows the pointer and keys while the player is in a battle.
	services.playerScrollsView = [] { return FightFieldPresentation().PlayerBattleState() != 0; };
	// The battle ground's bitmaps are read on a loading thread while the entry goes on. A
	// headless run (the road tests) has no wall clock: its frames take the read whole, so
	// the ground shows at the same frame however slow the machine.
	const bool wholeReads = form->GetPlatform().Kind() == platform::PlatformKind::Headless;
	services.startLoad = [wholeReads](std::function<void()> work) -> std::unique_ptr<PresentLoad> {
		return std::make_unique<LoadingThreadWork>(std::move(work), wholeReads);
	};
}

void ShowEquipFigureHead(
    const THuman &figure, bool partner, std::int32_t left, std::int32_t top, std::int32_t width, bool dim)
{
	TWenki_BattleHeadForm *head = Wenki_BattleHeadForm;
	const TPlayer *player = orvel::Player;
	if (head == nullptr || player == nullptr) return;
	// A transformed player's portrait is its own head, kept through the transformation;
	// anyone else shows the form it stands in.
	const bool transformedPlayer = figure.Kind == KindLocalPlayer && figure.TransformNpcId != 0;
	const std::uint8_t form = transformedPlayer ? figure.TransformBodyType : figure.BodyType;
	if (form == 3 || form == 4) {
		head->SetCharacter((form == 3 ? 4601 : 5601) + figure.NpcLookByte, 3, figure.Name, figure.PartColour2, true);
	} else if (form == 0 && FNpc != nullptr && figure.Id <= 65535) {
		const rNpcRec &npc = FNpc->GetNpcRecord(static_cast<std::uint16_t>(figure.Id));
		LookDigits looks = NeutralLookDigits();
		for (std::int8_t part = 1; part <= 3; ++part)
			SeparatePatt(
			    looks, npc.LookCodes[static_cast<std::size_t>(part - 1)], static_cast<std::uint32_t>(part), part);
		// A pet wears the player's colours of its kind.
		if (const int kind = partner ? PetKindOfNpcId(figure.Id) : 0; kind != 0)
			SeparatePetPatt(looks, player->PetCodes[static_cast<std::size_t>(kind)], -1);
		head->SetCharacter(npc.PicWord, 3, figure.Name, looks, false);
	}
	head->Left = left > 150 ? left - head->Width : left + width;
	head->Top = top + 100;
	head->UpdateHead(dim);
}

void RegisterBattlePresentationClasses() { RegisterBattlePresentationWindows(); }

std::int32_t LoadedMotionRecords() { return Fivra_MotionSkill != nullptr ? Fivra_MotionSkill->LoadedCount() : 0; }

} // namespace orvel
