// A recording stand-in for what the battle field asks of the client, for the battle tests.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "battle/FightFieldParts.h"
#include "net/BodyReader.h"
#include "world/TGroundObj.h"

namespace orvel::test {

struct DrawnPic {
	std::int32_t pic, x, y;
	PicRect rect {};
};

// Queries answer from the public fields below, which a test sets first; commands append to the
// vectors or raise the counters, which it reads afterwards. A few commands also change what later
// queries return: EndTargetLock, EndTownTargetChoice and LoadArchivePic do so. Callbacks given to
// After and SetTransitionCallback are kept, not run, so the test decides when time passes.
class FakeFieldHost : public FightFieldHost {
public:
	std::int32_t PlayerId() const override { return playerId; }
	std::uint8_t PlayerBattleState() const override { return battleState; }
	bool BattleDisplayOn() const override { return battleDisplay; }
	std::uint8_t CommandBarPartnerFrames() const override { return partnerFrames; }
	std::int32_t PlayerMapNo() const override { return mapNo; }
	std::int32_t PlayerPendingTransfer() const override { return pendingTransfer; }
	void ShowEndBanner(std::int32_t Picture) override { banners.push_back(Picture); }
	bool MusicOn() const override { return musicOn; }
	void PlaySound(std::string_view Path) override { sounds.emplace_back(Path); }
	void PlayMusic(std::string_view Path) override { music.emplace_back(Path); }
	void StopMusic() override { music.emplace_back("stop"); }
	void StopAmbient() override { ambientStops++; }
	bool IsVoiceInPacks(std::string_view Name) const override { return voices.count(std::string(Name)) != 0; }
	// An unregistered name gives -1, and the picture draws below drop -1. A test must therefore
	// put a name in pics before it can expect a draw of it to be recorded.
	std::int32_t PicIndex(std::string_view Name) override
	{
		const auto it = pics.find(std::string(Name));
		return it == pics.end() ? -1 : it->second;
	}
	// A picture without an entry is 0 wide, while the height is 50 for every picture. The lookup
	// goes through count and at because operator[] would insert and cannot be used in a const
	// method.
	std::int32_t PicWidth(std::int32_t Pic) const override { return widths.count(Pic) ? widths.at(Pic) : 0; }
	std::int32_t PicHeight(std::int32_t) const override { return 50; }
	void DrawPic(std::int32_t Pic, std::int32_t X, std::int32_t Y, const PicRect &Rect) override
	{
		// The index -1 leaves no record, so the size of drawn counts the draws of known pictures.
		if (Pic != -1) drawn.push_back({ Pic, X, Y, Rect });
	}
	struct Stretched {
		std::int32_t Pic;
		PicRect Dest, Source;
	};
	std::vector<Stretched> stretched;
	void StretchPic(std::int32_t Pic, const PicRect &Dest, const PicRect &Source) override
	{
		if (Pic != -1) stretched.push_back({ Pic, Dest, Source });
	}
	void DimScreen(std::uint8_t) override { dims++; }
	void DrawText(std::string_view Text, std::int32_t X, std::int32_t Y, std::int32_t) override
	{
		// The position is packed into one number: X 120 and Y 45 are kept as 1200045. It can be
		// split again as long as Y stays within 0 to 9999.
		texts.push_back({ std::string(Text), X * 10000 + Y });
	}
	void DrawNumber(std::int32_t, std::int32_t, std::int32_t) override { }
	struct HitNumberDrawn {
		std::int32_t Value = 0;
		std::string Font;
		std::int32_t X = 0, Y = 0, Alpha = 0;
	};
	std::vector<HitNumberDrawn> hitNumbers;
	void DrawHitNumber(std::int32_t Value, std::string_view Font, std::int32_t X, std::int32_t Y, std::int32_t Alpha) override
	{
		hitNumbers.push_back({ Value, std::string(Font), X, Y, Alpha });
	}
	FieldSkill SkillRecord(std::int32_t SkillIndex) const override
	{
		// An index without an entry yields a default-built FieldSkill instead of throwing, so a
		// test registers just the skills it cares about.
		return skills.count(SkillIndex) ? skills.at(SkillIndex) : FieldSkill {};
	}
	std::int32_t SkillIndexOfId(std::uint16_t SkillId) const override
	{
		// The map is walked in ascending index order, so if two records share an Id the lowest
		// index wins. No match gives 0, which is also what a record stored at index 0 would give;
		// tests that need to tell them apart start at 1.
		for (const auto &[index, s] : skills)
			if (s.Id == SkillId) return index;
		return 0;
	}
	std::string NpcName(std::int32_t NpcId) const override { return npcNames.count(NpcId) ? npcNames.at(NpcId) : ""; }
	std::int32_t NpcVoiceNo(std::int32_t NpcId) const override
	{
		return npcVoices.count(NpcId) ? npcVoices.at(NpcId) : 0;
	}
	std::int32_t NpcPlayerVoiceNo(std::int32_t) const override { return 0; }
	// An odd body type gives voice 1, an even one, 0 included, gives 2.
	std::int32_t PlayerVoiceNo(std::uint8_t BodyType) const override { return BodyType % 2 == 1 ? 1 : 2; }
	std::int32_t BuildingCost(std::int32_t, std::int32_t) const override { return keepCost; }
	std::int32_t MotionIndex(std::int32_t MotionNo) const override
	{
		// The shift by 1000 keeps an index distinct from its motion number: motion 7 becomes 1007.
		// Numbers listed in unknownMotions give 0.
		return unknownMotions.count(MotionNo) != 0 ? 0 : MotionNo + 1000;
	}
	// The roll is fixed, so chances can be predicted: with roll 60, Below 100 gives 60 and Below
	// 50 gives 10. A Below of 1 or less gives 0, which also keeps the remainder from dividing by
	// zero.
	std::int32_t Random(std::int32_t Below) override { return Below > 1 ? (roll % Below) : 0; }
	void SetBattleInterfaceShown(bool Shown) override { interfaceShown.push_back(Shown); }
	void ShowResultWindow(bool Shown) override { resultWindow.push_back(Shown); }
	void SetResultValue(int Which, std::int32_t Value) override { resultValues.push_back({ Which, Value }); }
	// The pointer is to the member itself, so a test may change ground during a battle and the
	// next call sees it. Clearing hasGround plays a client without a ground.
	const FieldGround *Ground() const override { return hasGround ? &ground : nullptr; }
	bool TextEditorFocused() const override { return false; }
	ScreenPoint Pointer() const override { return pointer; }
	void QueueBody(std::string Body) override { queued.push_back(std::move(Body)); }
	void SendFighterWait() override { waits++; }
	void ClearTurnFlags() override { turnFlagClears++; }
	// The delay is noted but never waited for; the step runs when the test calls RunTimers.
	void After(std::uint32_t Ms, std::function<void()> Step) override { timers.push_back({ Ms, std::move(Step) }); }
	void ResetBattleWindows() override { battleWindowResets++; }
	void ShowObtainedItems() override { obtainedShown++; }
	// Several closing steps share the teardown list, each under its own label, so that a test can
	// check their order relative to one another and not just that they happened.
	void HideTargetMenus() override { teardown.emplace_back("hide target menus"); }
	// Stops and replays go in the same list as the played paths, as "stop" and "scene", so the
	// list shows the whole order of the music.
	void ReplaySceneMusic() override { music.emplace_back("scene"); }
	void ShowDialogue(bool PlayerSpeaks, std::int32_t NpcId, std::int32_t TalkId) override
	{
		// A line spoken by the player is kept as -1 in place of the NPC id, whatever NpcId was
		// passed.
		dialogues.push_back({ PlayerSpeaks ? -1 : NpcId, TalkId });
	}
	void CloseDialogue() override { dialogueCloses++; }
	void StartBattleTransition() override { transitions++; }
	bool ElementTemplate(std::int32_t TemplateId, FieldElementTemplate &Out) const override
	{
		const auto it = templates.find(TemplateId);
		// An unknown template leaves Out as the caller had it, so the return value has to be
		// checked before Out is used.
		if (it == templates.end()) return false;
		Out = it->second;
		return true;
	}
	bool TemplateOption() const override { return templateOption; }
	// Both map groups follow from mapNo, with both ends included; the default map 100 is in
	// neither. Setting mapNo to 10127 or 10131 turns this one on, and 10132 turns it off again.
	bool PlayerInMapGroup10127() const override { return mapNo >= 10127 && mapNo <= 10131; }
	bool PlayerInMapGroup10507() const override { return mapNo >= 10507 && mapNo <= 10511; }
	void DrawPicSeeThrough(std::int32_t Pic, std::int32_t X, std::int32_t Y, const PicRect &, std::uint8_t Level) override
	{
		if (Pic != -1) seeThrough.push_back({ Pic, X, Y, Level });
	}
	double FrameTime() const override { return frameTime; }
	void ShowNotice(std::string_view Text, std::int32_t Ms) override
	{
		// The text and its time go into two lists that grow together, so notices[i] belongs to
		// noticeMs[i].
		notices.emplace_back(Text);
		noticeMs.push_back(Ms);
	}
	std::uint8_t SiegeNpcsAtCell(std::uint8_t X, std::uint8_t Y) const override
	{
		// One cell holds all the siege NPCs; any other cell answers 0. With the defaults even the
		// cell 255,255 has none.
		return X == siegeX && Y == siegeY ? siegeNpcs : 0;
	}
	bool TargetLockOn() const override { return targetLock; }
	void EndTargetLock() override { targetLock = false; }
	bool TownTargetOn() const override { return townTarget; }
	void EndTownTargetChoice() override
	{
		// Ending the choice clears the flag and also the mode and slot in tactic, the same object
		// that TownTactic hands out. TacticText is left as it was.
		townTarget = false;
		tactic.TacticMode = 0;
		tactic.TacticSlot = 0;
	}
	std::int32_t SelectedFighter() const override { return selected; }
	void SetAutoTarget(std::int32_t Slot, bool IsFighter, std::int32_t Target) override
	{
		// The sign carries the kind of target: fighter 9 is kept as 9, a structure in slot 9 as
		// -9. Target 0 looks the same for both.
		autoTargets.push_back({ Slot, IsFighter ? Target : -Target });
	}
	void ApplyAutoMode(std::int32_t Slot) override { autoModes.push_back(Slot); }
	// The caller gets the live member and edits it in place. SendTownTactic then copies TacticText
	// as it stands at that moment, so later edits do not alter what was recorded as sent.
	TownTacticFields *TownTactic() override { return &tactic; }
	void SendTownTactic() override { tacticsSent.push_back(tactic.TacticText); }
	std::uint8_t BattleMusicByte(std::uint8_t Selector) const override
	{
		return musicRecords.count(Selector) ? musicRecords.at(Selector) : 0;
	}
	void SetPlayerBattleMusic(std::uint8_t Value) override { playerBattleMusic = Value; }
	// A new callback replaces the former one. The test ends the transition by calling
	// transitionDone itself.
	void SetTransitionCallback(std::function<void()> Done) override { transitionDone = std::move(Done); }
	void EnterBattleInterface(bool Watching) override { battleInterfaces.push_back(Watching); }
	void LeaveBattleInterface() override { teardown.emplace_back("map interface"); }
	void SetBaseCursor(std::uint8_t Kind) override { cursor = Kind; }
	bool BattleGridOn() const override { return gridOn; }
	bool HangingMode() const override { return hanging; }
	bool DragScrolling() const override { return dragging; }
	void DrawInstanceMissionStatus() override { missionStatusDraws++; }
	// Index 1 is the one that has a record; all others give null, so a test fills chip and refers
	// to it as 1. EntryRecordAt works the same way with entry.
	const rFightSceInfo *ChipRecordAt(std::int32_t Index) const override { return Index == 1 ? &chip : nullptr; }
	bool LoadGroundObject(std::int32_t Id, TGroundObj &Out) override
	{
		const auto it = groundLayers.find(Id);
		if (it == groundLayers.end()) return false;
		// The layer comes from groundLayers and the depth is a fixed 5. Id is not written here, so
		// DrawGroundObject later records the one the caller has set.
		Out.Layer = it->second;
		Out.Depth = 5;
		return true;
	}
	void DrawGroundObject(TGroundObj &Object, std::int32_t X, std::int32_t Y) override
	{
		// The view offset is taken off before recording: X 300 with a ViewOffsetX of 40 is kept as
		// 260.
		groundDrawn.push_back({ Object.Id, X - Object.ViewOffsetX, Y - Object.ViewOffsetY });
	}
	// The span points into mapObjects, so adding objects while the field still holds it would
	// leave it dangling. Fill the vector beforehand.
	std::span<TGroundObj> GroundMapObjects() override { return mapObjects; }
	void DrawGroundMapObject(std::size_t Index) override
	{
		// The throw comes before the record, so a failing object leaves no entry in mapDrawn, and
		// the entries after it show whether drawing went on.
		if (Index < mapObjects.size() && mapObjects[Index].Id == failingMapObject) throw std::runtime_error("bad object");
		// An index past the end is recorded as -1 instead of being read.
		mapDrawn.push_back(Index < mapObjects.size() ? mapObjects[Index].Id : -1);
	}
	void DrawGroundMapLayer(bool High) override { mapDrawn.push_back(High ? -3 : -2); }
	const rFightEnterInfo *EntryRecordAt(std::int32_t Index) const override
	{
		return Index == 1 ? &entry : nullptr;
	}
	bool IsKnownItem(std::uint16_t ItemId) const override { return itemIcons.count(ItemId) != 0; }
	std::int32_t ItemIconPic(std::uint16_t ItemId) override
	{
		// An unknown item falls back to the picture named "1000", which itself gives -1 unless the
		// test has registered it in pics.
		return itemIcons.count(ItemId) ? itemIcons.at(ItemId) : PicIndex("1000");
	}
	std::string ItemIconName(std::uint16_t ItemId) override
	{
		return itemIcons.count(ItemId) ? std::to_string(itemIcons.at(ItemId)) : "1000";
	}
	std::int32_t LoadPic(std::string_view Name) override
	{
		// The request is noted even when the name is unknown and the result is -1, so tests can
		// check failed loads too.
		loaded.emplace_back(Name);
		return PicIndex(Name);
	}
	void LoadArchivePic(std::string_view Name) override
	{
		archiveLoads.emplace_back(Name);
		// Insert keeps an index already registered for that name, so loading the same archive
		// entry twice changes nothing in pics. A key without an entry is still noted in
		// archiveLoads.
		if (const auto it = archive.find(std::string(Name)); it != archive.end()) pics.insert(it->second);
	}
	std::int32_t LoadFolderPic(std::string_view Dir, std::string_view Name) override
	{
		// The folder is part of the record but not of the lookup: pics is searched by the bare
		// name, so equal names in two folders share one index.
		loaded.emplace_back(std::string(Dir) + std::string(Name));
		return PicIndex(Name);
	}
	void CloseBattleMinimap() override { teardown.emplace_back("close battle minimap"); }
	bool MapViewActive() const override { return mapViewActive; }
	void ShowSceneMinimap() override { teardown.emplace_back("show scene minimap"); }
	void ShowMainMinimapFrame() override { ++minimapShows; }
	bool HideSceneMinimap() override
	{
		teardown.emplace_back("hide scene minimap");
		// The answer is the flag the test has set. The call does not clear it, so a second call
		// gives the same answer.
		return sceneMinimapShown;
	}
	void RefreshEquipWindows() override { teardown.emplace_back("equip windows"); }
	void StepHoldCounter() override { teardown.emplace_back("hold counter"); }
	void SavePlayerPointer(ScreenPoint At) override
	{
		teardown.push_back("pointer " + std::to_string(At.X) + "," + std::to_string(At.Y));
	}
	void BlendScreen(std::uint32_t Argb) override { blends.push_back(Argb); }
	void WaveScreen(std::int32_t Level, std::int32_t Phase, std::int32_t Amplitude, std::int32_t HalfPeriod,
	    std::int32_t X, std::int32_t Y) override
	{
		// The six numbers are kept in parameter order, so index 0 is Level and index 5 is Y.
		waves.push_back({ Level, Phase, Amplitude, HalfPeriod, X, Y });
	}
	void DrawFontNumber(std::int32_t Value, std::int32_t X, std::int32_t Y, std::string_view Font, std::uint8_t) override
	{
		fontNumbers.push_back({ std::string(Font), Value, X, Y });
	}
	void DrawFighterBars(const THuman &, std::int32_t DX, std::int32_t DY) override { bars.push_back({ DX, DY }); }
	void ChatLine(std::string_view Text) override { chat.emplace_back(Text); }
	void AskCapture(std::uint16_t NpcId) override { captureAsks.push_back(NpcId); }

	void RunTimers()
	{
		// The due steps are moved out before they run, because a step may call After again and
		// growing the vector being walked would invalidate the loop. Such new steps wait for the
		// next RunTimers. The order is that of registration, not of the delays: a 500 ms step
		// registered first runs before a 50 ms one.
		auto due = std::move(timers);
		timers.clear();
		for (auto &t : due)
			t.second();
	}

	bool mapViewActive = true;
	bool sceneMinimapShown = true; // before the field is made
	std::int32_t playerId = 500;
	std::uint8_t battleState = 1;
	bool battleDisplay = false;
	std::uint8_t partnerFrames = 0;
	std::int32_t mapNo = 100;
	std::int32_t pendingTransfer = 0;
	bool musicOn = true;
	std::int32_t keepCost = 1000;
	std::int32_t roll = 60;
	bool hasGround = true;
	FieldGround ground { 2, 2000, 1400 };
	ScreenPoint pointer;
	std::map<std::string, std::int32_t> pics;
	std::map<std::int32_t, std::int32_t> widths;
	std::map<std::int32_t, FieldSkill> skills;
	std::map<std::int32_t, std::string> npcNames;
	std::map<std::int32_t, std::int32_t> npcVoices;
	std::set<std::string> voices;
	std::vector<std::int32_t> banners;
	std::vector<std::string> sounds, music;
	int transitions = 0, ambientStops = 0, dims = 0, waits = 0, turnFlagClears = 0, obtainedShown = 0,
	    dialogueCloses = 0, battleWindowResets = 0;
	bool gridOn = false, hanging = false, dragging = false;
	int missionStatusDraws = 0;
	int minimapShows = 0;
	std::set<std::int32_t> unknownMotions;
	std::vector<DrawnPic> drawn;
	std::vector<std::pair<std::string, std::int32_t>> texts;
	std::vector<bool> interfaceShown, resultWindow;
	std::vector<std::pair<int, std::int32_t>> resultValues;
	std::vector<std::string> queued;
	std::vector<std::pair<std::uint32_t, std::function<void()>>> timers;
	std::vector<std::pair<std::int32_t, std::int32_t>> dialogues;
	std::map<std::int32_t, FieldElementTemplate> templates;
	bool templateOption = false;
	struct SeeThrough {
		std::int32_t pic, x, y;
		std::uint8_t level;
	};
	std::vector<SeeThrough> seeThrough;
	double frameTime = 10000;
	std::vector<std::string> notices;
	bool targetLock = false, townTarget = false;
	std::int32_t selected = 0;
	std::vector<std::pair<std::int32_t, std::int32_t>> autoTargets; // a structure as -slot
	std::vector<std::int32_t> autoModes;
	TownTacticFields tactic;
	std::vector<std::string> tacticsSent;
	rFightEnterInfo entry;
	std::map<std::uint8_t, std::uint8_t> musicRecords;
	std::uint8_t playerBattleMusic = 0;
	std::function<void()> transitionDone;
	std::vector<bool> battleInterfaces;
	std::uint8_t cursor = 0;
	std::uint8_t siegeX = 255, siegeY = 255, siegeNpcs = 0;
	rFightSceInfo chip;
	std::map<std::int32_t, std::uint8_t> groundLayers;
	std::vector<DrawnPic> groundDrawn;
	// The scene map under a ground of mode 1; the draws record object ids, -2 the flat layer
	// and -3 the high one.
	std::vector<TGroundObj> mapObjects;
	std::int32_t failingMapObject = -1;
	std::vector<std::int32_t> mapDrawn;
	std::map<std::uint16_t, std::int32_t> itemIcons;
	std::vector<std::string> loaded, chat;
	std::vector<std::int32_t> noticeMs; // the notices' show times, in their order
	// An archive load of the key makes the named picture known.
	std::map<std::string, std::pair<std::string, std::int32_t>> archive;
	std::vector<std::string> archiveLoads, teardown;
	std::vector<std::uint32_t> blends;
	std::vector<std::array<std::int32_t, 6>> waves;
	struct FontNumber {
		std::string font;
		std::int32_t value, x, y;
	};
	std::vector<FontNumber> fontNumbers;
	std::vector<std::pair<std::int32_t, std::int32_t>> bars;
	std::vector<std::uint16_t> captureAsks;
};

// A received body: the kind, then the bytes after it (the sub-code first).
inline std::string Body(std::initializer_list<int> bytes)
{
	std::string s;
	// Each int keeps its low eight bits: 200 becomes the byte 0xC8 and 258 becomes 2. Zero bytes
	// are appended like others and do not end the string, so its size is the number of values
	// given.
	for (const int b : bytes)
		s += static_cast<char>(b);
	return s;
}

// Runs a field handler on a body as the dispatcher would.
template <class Field, class Handler> void Feed(Field &f, Handler h, const std::string &body)
{
	// The first byte goes through uint8_t so that kinds above 127 do not turn negative. The reader
	// gets a view into body, not a copy, and lives no longer than this call. The body needs at
	// least the kind byte, since substr(1) on an empty view throws std::out_of_range.
	net::BodyReader reader(static_cast<std::uint8_t>(body[0]), std::string_view(body).substr(1), 2);
	(f.*h)(reader);
}

} // namespace orvel::test
