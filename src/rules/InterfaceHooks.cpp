// Interface, picture-memory and story hooks (player state and game rules).
#include "rules/InterfaceHooks.h"

#include <algorithm>
#include <limits>
#include <string>

#include "gfx/Kilpa_texmgr.h"
#include "net/BodyReader.h"
#include "rules/RuleActors.h"
#include "rules/RulesLinks.h"

namespace orvel {

namespace {

// Shows and hides groups of windows by class name, counts picture memory and handles the story
// movie and event object messages. The windows, the player and the story are reached through
// Links(), where an entry may be absent; each is tested before use, and its step is then left out.
// The picture count is the state kept here: AdjustPictureMemory changes it and TrimPictureMemory
// compares it with a budget. Ending a movie goes back through ShowMainInterface to bring the
// normal windows up again.
std::int32_t PictureMemory = 0;

RuleWindows *Win() { return Links().windows; }

bool Shown(const char *cls) { return Win() && Win()->Shown(cls); }

void ShowWindow(const char *cls)
{
	if (Win()) Win()->Show(cls);
}

void HideIfShown(const char *cls)
{
	// Shown is true only when the window link exists, so Win() can be used here without another
	// test.
	if (Shown(cls)) Win()->Hide(cls);
}

} // namespace

void ShowMainInterface(std::uint8_t mode, bool keepFunctionBar)
{
	if (mode == 2) {
		HideStoreAndCompoundWindows();
		if (Win()) Win()->HideAll();
		return;
	}
	if (mode != 1) return;
	ShowWindow("TJarvo_InputBar");
	ShowWindow("TZello_MainBtnForm");
	if (!keepFunctionBar) ShowWindow("TZello_FuncBtnForm");
	for (const char *cls : { "TJarvo_MainStatus", "TTimeEffectStatusForm", "TJarvo_HotKeyForm", "TTalkMsgForm" })
		ShowWindow(cls);
	const RulesLinks &links = Links();
	if (!keepFunctionBar) {
		// Without a memory mode link the mode counts as 0, which lets the map frame show.
		const int memoryMode = links.memoryMode ? links.memoryMode() : 0;
		const bool mapExists = links.mapExists && links.mapExists();
		// The short memory mode keeps the map frame hidden.
		if (memoryMode != 2 && !Shown("TJarvo_MapFrame") && mapExists && links.player) ShowWindow("TJarvo_MapFrame");
	}
	// The battle form comes up in every battle state but 0 and 4; without a player the state
	// counts as 0.
	const std::uint8_t battle = links.player ? links.player->BattleState() : 0;
	if (battle != 0 && battle != 4) ShowWindow("TZello_BattleMainForm");
}

void HideStoreAndCompoundWindows()
{
	HideIfShown("TNiska_OrgStoreHouseForm");
	HideIfShown("TZello_CompoundForm");
}

bool IsBlockingWindowShown()
{
	for (const char *cls : { "TCareerForm", "TBeforeCareerForm", "TRuvo_PetClsMenu", "TRuvo_PetChoseForm",
	         "TBattleOrganForm", "TRuvo_RobotStyle", "TEightTwelveForm", "TSightSeeForm", "TParkForm",
	         "TNoticeBoardForm", "TATMDepositForm", "TATMTransferForm", "TSkillNpcStudyForm", "TSkillStudyForm" })
		if (Shown(cls)) return true;
	// The two mail windows block only while they are busy, unlike those above, which block by
	// being shown.
	for (const char *cls : { "TFurMailBoxForm", "TReadFurMailBoxForm" })
		if (Shown(cls) && Win()->Busy(cls)) return true;
	const RulePlayer *player = Links().player;
	return player && (player->BlockingFlag(1) || player->BlockingFlag(2));
}

void CloseServiceWindows()
{
	if (Win()) Win()->ClearDragItem();
	for (const char *cls : { "TMoneyAccountForm", "TThingSaleForm", "TINNAnsForm", "TINNFNpcForm",
	         "TDoska_AnnounceForm", "TDoska_LeaveWordForm", "THobra_SaleMenu", "TZello_MiniThingGridForm",
	         "TZello_InnForm", "TMorla_ShoppingForm", "TMorla_ShoppingCarForm", "TJarvo_EquipForm2",
	         "TZello_CompoundForm", "TZello_SkillForm", "TYorva_RepairForm", "TUlvo_plierForm", "TWenki_TeamForm",
	         "THobra_MoneyMenu", "TJarvo_EmotiomForm", "TJarvo_SystemForm", "TJarvo_ArmyRecruit" })
		HideIfShown(cls);
}

void AdjustPictureMemory(int mode, std::int64_t bytes)
{
	// The count is a 32-bit value; it saturates rather than wrap.
	const std::int64_t limit = std::numeric_limits<std::int32_t>::max();
	// The sum is made in 64 bits before the limit applies: 2,147,000,000 plus 1,000,000 is stored
	// as 2,147,483,647. Subtracting 800 from 500 stores 0.
	if (mode == 0)
		PictureMemory = static_cast<std::int32_t>(std::min<std::int64_t>(PictureMemory + bytes, limit));
	else if (mode == 1)
		PictureMemory = static_cast<std::int32_t>(std::clamp<std::int64_t>(PictureMemory - bytes, 0, limit));
}

std::int32_t PictureMemoryCount() { return PictureMemory; }

void TrimPictureMemory()
{
	const RulesLinks &links = Links();
	if ((links.player && links.player->BattleState() != 0) || RunningBattle() != nullptr) return;
	const int mode = links.memoryMode ? links.memoryMode() : 0;
	const int budget = mode == 0 ? 130 : mode == 1 ? 100 : 70;
	TJarvo_CachePicDB *pictures = GetPicCache();
	// The division drops the remainder, so a budget of 130 is exceeded only from 131 full units,
	// 134,144,000 bytes.
	if (PictureMemory / 1024000 <= budget || !pictures) return;
	TJarvo_CachePicDB &cache = *pictures;
	std::vector<std::string> &names = cache.OnDemandPicNames();
	// Once begun, the trim empties the whole list; it does not stop when the count is back under
	// the budget.
	while (!names.empty()) {
		// The name is copied because pop_back destroys the string it came from. A name the cache
		// does not know gives a negative index and just leaves the list.
		const std::string name = names.back();
		names.pop_back();
		const std::int32_t index = cache.GetPicIndex(name);
		if (index >= 0) cache.UnloadPic(index);
	}
}

bool IsBasicBattleSkill(std::uint16_t skillId)
{
	const RulesLinks &links = Links();
	const SkillBattleField *field = RunningBattle();
	// While the running battle's zoom flag is set and the zoom counter is not 0, no skill counts
	// as basic, whatever its number.
	if (field && field->ZoomSkillFlag() && links.zoomCounter && links.zoomCounter() != 0) return false;
	// The gaps matter: 10013, 10014, 10017, 10021 and 10022 are not basic, while 10015 and 10016
	// are picked up by the switch below.
	if ((skillId >= 10001 && skillId <= 10012) || (skillId >= 10018 && skillId <= 10020)
	    || (skillId >= 10023 && skillId <= 10027))
		return true;
	switch (skillId) {
	case 10015:
	case 10016:
	case 10050:
	case 12100:
	case 13100:
	case 15996:
	case 60001:
	case 60002:
	case 60021:
	case 60041:
	case 60045:
	case 60046:
		return true;
	default:
		return false;
	}
}

void SetEventObjectState(net::BodyReader &body)
{
	// Offsets count from the byte after the sub-code; the reader counts the kind byte.
	const std::uint8_t kind = body.U8(2);
	const int number = body.U16(3);
	const std::uint8_t value = body.U8(5);
	RuleEvents *events = Links().events;
	if (!events) return;
	// Each kind has its own number range, all starting at 1. A number of 0 or above its kind's
	// limit is ignored, so kind 3 with number 31 does nothing.
	if (kind == 1 && number >= 1 && number <= 100)
		events->SetMapNpcEventState(number, value);
	else if (kind == 2 && number >= 1 && number <= 300)
		events->SetEventObjectState(number, value);
	else if (kind == 3 && number >= 1 && number <= 30)
		events->SetSecondEventObjectState(number, value);
}

bool EndStoryMovie()
{
	RuleStory *story = Links().story;
	if (!story || !story->MovieRunning()) return false;
	ShowMainInterface(1, false);
	// Position and name are read before FreeMovie ends the movie they belong to. The timer
	// callback below holds its own copies, since it runs after this function has returned.
	const std::int32_t position = story->MovieMusicPosition();
	const std::string music = story->MovieMusicName();
	story->SetMusicPosition(position);
	if (story->TakeMapReturnFlag()) {
		story->CenterMapOnPlayer();
		if (!music.empty() && Links().after) {
			// Played again a little later by a timer event; the story link outlives the movie.
			Links().after(100, [story, music, position] {
				story->PlayMusic(music);
				story->SetMusicPosition(position);
			});
		}
	}
	// The old movie is freed before a queued one is taken and played.
	story->FreeMovie();
	story->RunZoomToEnd();
	std::string next;
	if (story->TakeQueuedMovie(next)) {
		story->SetMovieState(1);
		story->PlayMovie(next);
	}
	story->RefreshDialogueMouse();
	story->SetMovieState(0);
	return true;
}

bool StartScene13034()
{
	// Without a movie player the scene waits: no state changes that nothing would end.
	RuleStory *story = Links().story;
	const RulePlayer *player = Links().player;
	if (!story || !player || player->BattleState() != 0) return false;
	// States 1, 3 and 4 refuse the scene. As the start below sets state 3, a repeated message
	// cannot start it twice while that state lasts.
	const std::uint8_t state = story->MovieState();
	if (state == 1 || state == 3 || state == 4) return false;
	if (Links().managers && Links().managers->MinigameNumber() != 0) return false;
	if (Links().pointerWalkBlocked && Links().pointerWalkBlocked()) return false;
	story->SetMovieState(3);
	story->PlayMovie("sty\\13034.sty");
	return true;
}

} // namespace orvel
