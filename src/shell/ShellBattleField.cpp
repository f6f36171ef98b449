// The battle field's host in the running client (client shell): it answers from the local
// player, the picture cache, the back buffer, the sound module, the data tables and the
// connection, and keeps the field's timer events and the player's end banner.
#include "shell/ShellBattleField.h"

#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "actors/ActorWorld.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "battle/TFightField.h"
#include "battle/TFightManage.h"
#include "data/DataTables.h"
#include "data/TFBuilding.h"
#include "data/TFNpc.h"
#include "data/TFSkill.h"
#include "gfx/Blit16.h"
#include "gfx/DigitFonts.h"
#include "gfx/GfxTypes.h"
#include "gfx/Kilpa_Chinese.h"
#include "gfx/Kilpa_texmgr.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Send_Battle.h"
#include "net/SendSink.h"
#include "platform/Clock.h"
#include "platform/MainLoop.h"
#include "rules/MotionRules.h"
#include "shell/Kestu_Game.h"
#include "shell/ShellHelpers.h"
#include "shell/ShellServices.h"
#include "shell/StartupLoader.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldLinks.h"
#include "sound/Pulvi_sound.h"
#include "ui/Gormi_Cursor.h"

namespace orvel {

namespace {

// The windows the war result overlay hides and shows again.
constexpr const char *kBattleInterface[] = { "Jarvo_MainStatus", "Jarvo_InputBar", "Jarvo_HotKeyForm",
	"Jarvo_FunctionBar", "Jarvo_MainMenuBar", "Zello_BattleMainForm", "Jarvo_ChatBox" };

// The player's end banner: shown from a tick count with a picture (drawn by the player's
// centre notice); it outlives the field.
struct EndBanner {
	std::uint8_t Shown = 0;
	std::uint32_t Start = 0;
	// -1 stands for no picture, the same value PicIndex gives when there is no picture cache.
	std::int32_t Picture = -1;
} gEndBanner;

class ShellFieldHost final : public FightFieldHost {
public:
	// Like the answers below, this tests its global on each call and falls back to a neutral
	// value, so the field can ask while no player exists. An id of 0 therefore means "no player".
	std::int32_t PlayerId() const override { return Player != nullptr ? static_cast<std::int32_t>(Player->Id) : 0; }
	std::uint8_t PlayerBattleState() const override { return Player != nullptr ? Player->FightState : 0; }
	std::int32_t PlayerMapNo() const override { return Player != nullptr ? Player->MapNo : 0; }
	// The player's pending transfer comes with the travel code; none is pending until then.
	std::int32_t PlayerPendingTransfer() const override { return 0; }
	void ShowEndBanner(std::int32_t Picture) override
	{
		// A repeated call starts the time again from now. With kKeepBannerPicture the picture of
		// the earlier call stays, so only the start moves.
		gEndBanner.Shown = 1;
		gEndBanner.Start = platform::TickCount();
		if (Picture != kKeepBannerPicture) gEndBanner.Picture = Picture;
	}
	bool MusicOn() const override
	{
		// With no sound host the music counts as on; only a host that is present can answer that
		// it is off.
		const SoundHost *sound = SoundModuleHost();
		return sound == nullptr || sound->SystemMusicOn();
	}
	// The field names its files relative to the program, so AppPath goes in front here and in
	// PlayMusic. IsVoiceInPacks passes the bare name, because it asks about a pack entry and not a
	// path.
	void PlaySound(std::string_view Path) override { PlaySoundEffect(AppPath + std::string(Path)); }
	void PlayMusic(std::string_view Path) override { orvel::PlayMusic(AppPath + std::string(Path), false); }
	void StopMusic() override { orvel::StopMusic(); }
	void StopAmbient() override { StopAllVoices(); }
	bool IsVoiceInPacks(std::string_view Name) const override { return orvel::IsVoiceInPacks(Name); }
	std::int32_t PicIndex(std::string_view Name) override
	{
		// The -1 given without a cache can be passed straight on: PicWidth and PicHeight answer 0
		// for it and DrawPic draws nothing.
		TJarvo_CachePicDB *cache = GetPicCache();
		return cache != nullptr ? cache->GetPicIndex(Name) : -1;
	}
	std::int32_t PicWidth(std::int32_t Pic) const override
	{
		TJarvo_CachePicDB *cache = GetPicCache();
		return cache != nullptr && Pic != -1 ? cache->GetPicWidth(Pic) : 0;
	}
	std::int32_t PicHeight(std::int32_t Pic) const override
	{
		TJarvo_CachePicDB *cache = GetPicCache();
		return cache != nullptr && Pic != -1 ? cache->GetPicHeight(Pic) : 0;
	}
	void DrawPic(std::int32_t Pic, std::int32_t X, std::int32_t Y, const PicRect &Source) override
	{
		TJarvo_CachePicDB *cache = GetPicCache();
		if (cache == nullptr || Pic == -1) return;
		// A source of width 0 or less stands for the whole picture. PicRect holds a corner and a
		// size while the cache wants two corners, so { 10, 20, 30, 40 } is passed on as { 10, 20,
		// 40, 60 }.
		const PicRect r = Source.W > 0 ? Source : PicRect { 0, 0, cache->GetPicWidth(Pic), cache->GetPicHeight(Pic) };
		cache->DrawPicRectToBuffer(Pic, X, Y, { r.X, r.Y, r.X + r.W, r.Y + r.H }, nullptr);
	}
	void DimScreen(std::uint8_t Alpha) override
	{
		if (Form1 == nullptr || Form1->BackBuffer.empty()) return;
		// Lays black of the given alpha over the whole screen. The row pitch is ScreenWidth * 2
		// because a 16-bit pixel takes two bytes; the empty-buffer test above must come first,
		// since the fill writes through the raw pointer.
		FillRectAlpha16(ScreenWidth, ScreenHeight, Form1->BackBuffer.data(), ScreenWidth * 2, 0, 0, ScreenWidth,
		    ScreenHeight, MakeARGB(Alpha, 0, 0, 0), false);
	}
	void DrawText(std::string_view Text, std::int32_t X, std::int32_t Y, std::int32_t Colour) override
	{
		// The width is reckoned at 8 for each byte, not each character: a text of 10 bytes passes
		// 80, and a two-byte character counts 16.
		TKilpa_Chinese::DrawTextLine(
		    X, Y, 2, 0, static_cast<TColor>(Colour), 8 * static_cast<std::int32_t>(Text.size()), 12, Text);
	}
	void DrawNumber(std::int32_t Value, std::int32_t X, std::int32_t Y) override
	{
		DrawNumberText(X, Y, Value, "Num_white4_1", 0, false, true);
	}
	FieldSkill SkillRecord(std::int32_t SkillIndex) const override
	{
		// Skill indexes start at 1 and include RecordCount() itself. Index 0, which SkillIndexOfId
		// gives without a table, yields an empty record instead of reading the table.
		if (FSkill == nullptr || SkillIndex < 1 || SkillIndex > FSkill->RecordCount()) return {};
		const rSkillRec &r = FSkill->RecordAt(SkillIndex);
		return { r.Id, r.Byte114, r.Byte116, r.TargetKind, r.Byte29, r.Byte110, r.MotionNo };
	}
	std::int32_t SkillIndexOfId(std::uint16_t SkillId) const override
	{
		return FSkill != nullptr ? FSkill->IndexOfId(SkillId) : 0;
	}
	std::string NpcName(std::int32_t NpcId) const override
	{
		return FNpc != nullptr ? FNpc->GetNpcName(static_cast<std::uint16_t>(NpcId)) : std::string();
	}
	std::int32_t NpcVoiceNo(std::int32_t NpcId) const override { return orvel::NpcVoiceNo(NpcId); }
	std::int32_t NpcPlayerVoiceNo(std::int32_t NpcId) const override { return orvel::NpcPlayerVoiceNo(NpcId); }
	std::int32_t PlayerVoiceNo(std::uint8_t BodyType) const override { return orvel::PlayerVoiceNo(BodyType); }
	std::int32_t BuildingCost(std::int32_t BuildingNo, std::int32_t Level) const override
	{
		return FBuilding != nullptr ? FBuilding->GetBuildingCost(static_cast<std::uint16_t>(BuildingNo), Level) : 0;
	}
	// The skill motions come with the battle presentation; until then no motion is known.
	std::int32_t MotionIndex(std::int32_t) const override { return 0; }
	std::int32_t Random(std::int32_t Below) override
	{
		// The test also keeps the remainder from dividing by zero. Below = 6 gives 0 to 5.
		return Below > 0 ? static_cast<std::int32_t>(std::rand() % Below) : 0;
	}
	void SetBattleInterfaceShown(bool Shown) override
	{
		for (const char *name : kBattleInterface)
			Shown ? Windows().Show(name) : Windows().Hide(name);
	}
	void ShowResultWindow(bool Shown) override
	{
		Shown ? Windows().Show("Wenki_BattleResultForm") : Windows().Hide("Wenki_BattleResultForm");
	}
	void SetResultValue(int Which, std::int32_t Value) override { resultValues_[Which == 2 ? 1 : 0] = Value; }
	// The ground is a member and exists as long as the host, but it is handed out only while there
	// is a field; a caller must accept null.
	const FieldGround *Ground() const override { return FightField != nullptr ? &ground_ : nullptr; }
	bool TextEditorFocused() const override { return false; }
	ScreenPoint Pointer() const override
	{
		return fMouse != nullptr ? ScreenPoint { fMouse->X, fMouse->Y } : ScreenPoint {};
	}
	void QueueBody(std::string Body) override
	{
		// The body is moved into the queue; when there is no queue it is dropped and the caller is
		// not told.
		if (net::SendSink *queue = GameSendQueue()) queue->Hobra_AddSedQueue(std::move(Body));
	}
	void SendFighterWait() override
	{
		if (net::FConnect != nullptr) net::FConnect->SendMessage(50, 5, 0);
	}
	// The battle command bar comes with the battle interface; it has no flags to clear yet.
	void ClearTurnFlags() override { }
	void After(std::uint32_t Ms, std::function<void()> Step) override
	{
		// Stores the tick at which the step falls due, not the delay. The sum may wrap past 32
		// bits, which the comparison in RunTimers allows for. The step runs later from the main
		// loop, so whatever it captures must live until then.
		timers_.push_back({ platform::TickCount() + Ms, std::move(Step) });
	}
	// The items gained are announced by the player's bag code, which is not here yet.
	void ShowObtainedItems() override { }
	void ReplaySceneMusic() override { }
	void ShowDialogue(bool, std::int32_t, std::int32_t) override { }
	void CloseDialogue() override { }
	void StartBattleTransition() override
	{
		if (Form1 == nullptr) return;
		const ActorWorld &world = ActorsWorld();
		Form1->SetTransition(world.IsSkyMap() ? 17 : 1);
	}

	// Runs the steps that have fallen due, in the order they were added and not by due time: if
	// two are due in the same pass, the one added first goes first.
	void RunTimers()
	{
		// The time is read once for the whole pass. A step added during the pass is still reached
		// by the loop, but with a delay above 0 it is not yet due and waits for a later pass.
		const std::uint32_t now = platform::TickCount();
		for (std::size_t i = 0; i < timers_.size();) {
			// The signed difference stays right when the tick count wraps: with now 0xFFFFFFF0 and
			// a due tick of 0x10 it is -32, so the step waits, where a plain comparison would run
			// it at once. This holds for delays below 2^31 ms, about 24 days.
			if (static_cast<std::int32_t>(now - timers_[i].first) < 0) {
				++i;
				continue;
			}
			// The step is moved out and its entry erased before it runs. A step may call After,
			// and the push_back could then move the vector's storage while the function inside it
			// is still running.
			auto step = std::move(timers_[i].second);
			timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(i));
			// The index is not advanced here, because the erase has moved the next entry into this
			// place.
			step();
		}
	}

private:
	// The battle ground comes with the battle presentation; until then the field lies on a
	// ground as large as its grid.
	FieldGround ground_ { 2, 5300, 2600 };
	// Pairs of due tick and step, in the order they were added.
	std::vector<std::pair<std::uint32_t, std::function<void()>>> timers_;
	std::int32_t resultValues_[2] {};
};

// The one host has static storage: ShellFightFieldHost hands out a reference to it and the main
// loop's poller uses it without holding a pointer.
ShellFieldHost gFieldHost;

// The battle send family: the acting fighter and the command's target cell.
class ShellBattleSendState final : public net::BattleSendState {
public:
	// The battle-state window comes with its owner.
	std::uint8_t BattleStateChoice() override { return 0; }
	net::BattleApplication Application() override
	{
		if (FightManage == nullptr) return {};
		return { FightManage->ApplyKind, FightManage->ApplyTargetId, FightManage->ApplyTargetNo };
	}
	std::int32_t ActingSlot() override { return FightField != nullptr ? FightField->ActingSlot : 0; }
	std::optional<net::ActingFighter> FighterAt(std::int32_t slot) override
	{
		// Slot 0 is accepted here although ActingSlot also gives 0 when there is no field; in that
		// case the first test already returns nothing.
		if (FightField == nullptr || slot < 0 || slot >= FieldSlots) return std::nullopt;
		const TFightHum &f = FightField->Fighter(slot);
		// The values are copied, so the result is the fighter's state at this moment and does not
		// follow later changes.
		net::ActingFighter a;
		a.cellX = f.CellX;
		a.cellY = f.CellY;
		a.chosenSkill = f.ChosenSkill;
		a.chosenItem = f.PendingItem;
		return a;
	}
	net::BattleCell TakeTargetCell() override { return {}; }
	net::SkillWindowFields SkillWindow() override { return {}; }
};

ShellBattleSendState gBattleSendState;

} // namespace

FightFieldHost &ShellFightFieldHost() { return gFieldHost; }

void InstallShellBattleField(net::TFConnect &Connect, platform::MainLoop &Loop)
{
	// The connection receives only an address, so the send state must outlive it; static storage
	// sees to that.
	Connect.Sources().battle = &gBattleSendState;
	// From here on, steps given to After run whenever the loop calls this poller; without it they
	// would stay in the list.
	Loop.AddPoller([] { gFieldHost.RunTimers(); });
	// The local player's battle state is the player's own byte.
	World().Set(WorldValue::PlayerBattleState,
	    [](std::int32_t) { return Player != nullptr ? static_cast<std::int32_t>(Player->FightState) : 0; });
}

void DrawBattleFieldLateLayers()
{
	if (FightField != nullptr) FightField->DrawEnemyTimer();
}

void BattleFieldMouseMoveAt(std::int32_t X, std::int32_t Y)
{
	if (FightField == nullptr || fMouse == nullptr) return;
	// Whether a drag is going on is told by cursor kind 16, not by a button's state. DragScroll is
	// called in either case and gets the answer as a flag, together with the mouse's right-button
	// point.
	const bool dragging = Gormi_Cursor != nullptr && Gormi_Cursor->CurrentKind == 16;
	FightField->DragScroll({ X, Y }, { fMouse->RightPointX, fMouse->RightPointY }, dragging);
}

// Appends one line for each fact and leaves what Out already holds; without a field it adds
// nothing. A fighter in slot 3 with id 1200 at cell 5,7 gives "battle-fighter 3 id 1200 cell 5,7".
void DescribeBattleField(std::string &Out)
{
	if (FightField == nullptr) return;
	const TFightField &f = *FightField;
	Out += "battle-field kind " + std::to_string(f.BattleKind) + " scroll " + std::to_string(f.ScrollX) + ","
	    + std::to_string(f.ScrollY) + " turn-side " + std::to_string(f.TurnSide) + "\n";
	if (f.SideBanner.Running != 0)
		Out += "battle-banner " + std::to_string(f.SideBanner.X) + "," + std::to_string(f.SideBanner.Y) + "\n";
	for (std::int32_t x = 0; x < GridColumns; ++x)
		for (std::int32_t y = 0; y < GridRows; ++y)
			if (f.IsTrapCell(x, y)) Out += "battle-trap " + std::to_string(x) + "," + std::to_string(y) + "\n";
	// Goals are numbered from 1, so entry 0 is passed over. The second test keeps the index below
	// FieldGoals whatever GoalCount says.
	for (std::int32_t i = 1; i <= f.GoalCount && i < FieldGoals; ++i)
		Out += "battle-goal " + std::to_string(i) + " \"" + f.Goals[static_cast<std::size_t>(i)].Text + "\"\n";
	for (const std::string &line : f.WinTexts)
		Out += "battle-win \"" + line + "\"\n";
	for (const std::string &line : f.LoseTexts)
		Out += "battle-lose \"" + line + "\"\n";
	// Starts at slot 1, so slot 0 is not listed, and slots whose Active is 0 are left out.
	for (std::int32_t s = 1; s < FieldSlots; ++s) {
		const TFightHum &ft = f.Fighter(s);
		if (ft.Active != 0)
			Out += "battle-fighter " + std::to_string(s) + " id " + std::to_string(ft.Id) + " cell "
			    + std::to_string(ft.CellX) + "," + std::to_string(ft.CellY) + "\n";
	}
}

} // namespace orvel
