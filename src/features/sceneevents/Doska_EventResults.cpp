// The event result interpreter: the received results of kind 20, the result kinds, the
// talk and question results with the talk pose and the answers, and the end of an event.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <vector>

#include "actors/CharacterTalkFigure.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "base/Installed.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "data/TFTalk.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "features/sceneevents/EventHost.h"
#include "features/sceneevents/Lorvi_Movie_Object.h"
#include "features/sceneevents/StoryScenePort.h"
#include "platform/Clock.h"
#include "rules/MapNumberRules.h"
#include "rules/MotionRules.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "ui/Jarvo_UI_TalkVariants.h"
#include "world/IdKinds.h"

namespace orvel {

namespace {

// Runs the server's event results one at a time: RevResult stores the record in CurrentResult, and
// Inter_RunResults picks the method for its Kind, which reads its other fields from there. A
// result that needs no wait marks NextResultDue, while a line of talk waits for a click and a
// battle for its end. Talk and questions lock the NPCs they turn and note their old facing in
// TurnedNpcs, from which EndEvent restores it. A result that throws is logged and passed over, so
// one bad record does not stop the event.
base::Installed<StoryScenePort> gStoryScenes { "StoryScenePort" };

std::string TalkText(std::uint16_t id)
{
	// Index 0 means the id is not in the table. The throw ends the whole result, so a line without
	// text never opens an empty box.
	if (FTalk == nullptr || FTalk->IndexOfId(id) == 0) throw std::out_of_range("talk line " + std::to_string(id));
	return FTalk->GetTalkRecord(id).Text;
}

TMapNpc &NpcOrThrow(std::int32_t slot)
{
	// Slots count from 1, so 0 is refused here, although several results use slot 0 for "no NPC"
	// and must test for it before calling.
	if (slot < 1 || slot > MaxMapNpcs) throw std::out_of_range("NPC slot " + std::to_string(slot));
	TMapNpc *npc = MapNpc.At(slot);
	if (npc == nullptr) throw std::out_of_range("empty NPC slot " + std::to_string(slot));
	return *npc;
}

bool GameMasterId()
{
	if (Player == nullptr) return false;
	const std::uint8_t kind = IdKindOf(static_cast<std::int32_t>(Player->Id));
	return kind >= IdKindGm105 && kind <= IdKindGm107;
}

// The story box shows a line of a speaker; a story line also marks the actor place the
// speaker stands in (1..4, 0 none; the talk lines of kind 1 mark none), whose actor takes the
// face the place gives. A click on the line asks for the next result.
void ShowStoryLine(const THuman *speaker, std::string_view text, std::optional<std::int32_t> place = std::nullopt)
{
	TJarvo_TalkMsgFormPlus *box = TalkBoxes().Story;
	if (box == nullptr) return;
	// Without a speaker the box keeps the figure it was given before; only the text changes.
	if (speaker != nullptr) {
		TCharacterTalkFigure figure;
		figure.Take(*speaker);
		box->SetSpeaker(&figure, true, true);
		// Only the story form has actor places, so the cast fails for another kind of box and the
		// place is then ignored.
		if (auto *story = dynamic_cast<TAvgMsgForm *>(box); story != nullptr && place) story->SetSpeakerSlot(*place, figure);
	}
	box->ShowTextWithClick(text, 0, [] {
		if (EventManage != nullptr) EventManage->ClickNpc();
	}, false, false);
}

void PlayVoiceOf(std::uint16_t talkId)
{
	if (TJarvo_TalkMsgFormPlus *main = TalkBoxes().MainDialogue) main->PlayVoice(talkId);
}

} // namespace

void SetStoryScenePort(StoryScenePort *port) { gStoryScenes.Set(port); }
StoryScenePort *StoryScenes() { return &gStoryScenes.Get(); }

// ---- Received messages. ----

void TEventManage::RevResult(const rEventResult &Result)
{
	// The record is copied because the run methods take no parameters and read CurrentResult. The
	// wait is cleared before the run, not after it, since a battle result sets WaitingServer again
	// and that must last.
	CurrentResult = Result;
	WaitingServer = 0;
	Inter_RunResults();
}

void TEventManage::RevSimple(std::uint8_t Sub)
{
	EventHost &host = EventHosts();
	switch (Sub) {
	case 7:
		// Marks the event as ending but does not end it: EventRunning stays set and a further
		// request is due. EndEvent, reached by sub 8, clears both.
		EventEnding = 1;
		WaitingServer = 0;
		NextResultDue = 1;
		if (!host.AfterMovieHold() && host.MovieState() == 2) host.SetAfterMovieHold(true);
		return;
	case 8: EndEvent(); return;
	case 9: WaitingServer = 0; return;
	case 12:
		// The event counts as running before its first result has come, and WaitingServer stays
		// set until RevResult or another sub code clears it.
		EventRunning = 1;
		WaitingServer = 1;
		return;
	case 10: case 11: case 13: case 14: case 15: case 16: case 17:
		NextResultDue = 1;
		WaitingServer = 0;
		return;
	default: return;
	}
}

void TEventManage::Inter_RunResults()
{
	// Set for each result, so one that arrives without a start message still counts as a running
	// event and HoldEvents works for the windows it opens.
	EventRunning = 1;
	const rEventResult &r = CurrentResult;
	try {
		switch (r.Kind) {
		case 0: RunKind0(); break;
		case 1: RunTalk(); break;
		case 2:
			NextResultDue = 1;
			// Takes the door in CurrentDoor as the trigger, together with the scene it belongs to,
			// as a door slot means nothing without its scene.
			TriggerDoor = CurrentDoor;
			DoorScene = EventFileNo;
			break;
		case 3:
			// P3 is unsigned and Fights has 101 elements, so the upper bound is the only one to
			// test.
			if (r.P3 > 100) throw std::out_of_range("fight " + std::to_string(r.P3));
			PendingFight = Scene.Fights[r.P3].get();
			// NextResultDue is left alone here: ResumeAfterBattle sets it, and lifts this wait,
			// when the fight is over.
			WaitingServer = 1;
			EventHosts().Send(11, 1);
			break;
		case 4:
			// Set before RunRoute, which returns early when the role, the NPC or the route is
			// missing; the event then still moves on.
			NextResultDue = 1;
			if (r.Op == 3)
				RunRoute();
			else
				TalkNpc = 0;
			break;
		case 5: RunMovie(); break;
		case 6: RunQuestion(); break;
		case 11:
		case 14:
			NextResultDue = 1;
			RunTurn();
			break;
		case 15: {
			NextResultDue = 1;
			if (r.Op == 1) {
				char digits[16];
				// Pads to four digits: Value 27 gives "BGM0027".
				std::snprintf(digits, sizeof digits, "%04d", r.Value);
				MusicOverride = std::string("BGM") + digits;
			} else if (r.Op == 2) {
				MusicOverride.clear();
			} else {
				// Another Op leaves the override as it is and skips PlaySceneMusic, so the music
				// playing is not touched.
				break;
			}
			PlaySceneMusic();
			break;
		}
		case 24: RunStoryLine(); break;
		case 25: RunStoryControl(); break;
		case 31:
			if (r.P2 == 1)
				if (StoryScenePort *story = StoryScenes()) story->PlayCgScene(r.Value);
			break;
		default: break;
		}
	} catch (const std::exception &e) {
		// Marking the next result due overrides the 0 that ClearTalkLines may have set before the
		// throw; otherwise the event would wait for a click on a line that was never shown. Fields
		// changed before the throw keep their new values.
		EventHosts().DebugLine(std::string(e.what()) + "In <procedure TEventManage.Inter_RunResults>");
		NextResultDue = 1;
	}
}

void TEventManage::RunKind0()
{
	EventHost &host = EventHosts();
	const rEventResult &r = CurrentResult;
	// Set first because nearly every case below can return early or throw, and the event must go
	// on in each of them.
	NextResultDue = 1;
	switch (r.Op) {
	case 1:
		if (FItem == nullptr || FItem->IndexOfId(r.P1) == 0) throw std::out_of_range("item " + std::to_string(r.P1));
		host.Notice(FItem->GetItemName(r.P1) + std::to_string(r.Value), 1000);
		return;
	case 2: {
		if (r.P1 > 200) throw std::out_of_range("mark entry " + std::to_string(r.P1));
		if (Player == nullptr) return;
		TPlayer::MarkEntry &entry = Player->MarkEntries[r.P1];
		// A change that would leave 0..255 is dropped whole, not cut to the limit: with Count 250,
		// a Value of 5 gives 255, but a Value of 10 leaves 250. The sum is made in 64 bits, so a
		// huge Value cannot wrap around and pass the test.
		if (r.P2 == 1 && entry.Count + static_cast<std::int64_t>(r.Value) <= 255 && r.Value >= 0)
			entry.Count = static_cast<std::uint8_t>(entry.Count + r.Value);
		else if (r.P2 == 2 && r.Value >= 0 && entry.Count >= r.Value)
			entry.Count = static_cast<std::uint8_t>(entry.Count - r.Value);
		return;
	}
	case 3: {
		if (r.P2 == 1) {
			host.OfferChosenNpcAsPartner();
		} else if (r.P2 == 2) {
			// Looked up before ChaseActive is set, so a bad slot throws without starting a chase.
			TMapNpc &npc = NpcOrThrow(r.P1);
			const TRole *role = Scene.Role(r.P1);
			ChaseActive = 1;
			ChaseNpc = r.P1;
			npc.FrameCount = 2;
			// SpeedByte counts in halves of the player's speed: 1 is half as fast, the default 2
			// is equal and 10 is five times as fast. Without a player or a role the NPC keeps its
			// speed.
			if (Player != nullptr && role != nullptr) npc.Speed = Player->Speed * 0.5 * role->SpeedByte;
		} else if (r.P2 == 3 || r.P2 == 4) {
			TMapNpc &npc = NpcOrThrow(r.P1);
			// Value is cut to 0..65535 before the multiplication; the largest product, 65535000,
			// still fits in 32 bits, and a negative Value becomes 0.
			const auto ms = static_cast<std::uint32_t>(std::clamp(r.Value, 0, 65535)) * 1000U;
			if (r.P2 == 3)
				npc.SetCountdown(ms);
			else
				npc.SetCountdownB(ms);
		} else if (r.P2 == 5) {
			// The slot travels low byte first: P1 = 300 would give the bytes 44 and 1. Only the
			// low byte of Value is sent.
			const char body[] = { 1, static_cast<char>(r.P1 & 0xFF), static_cast<char>(r.P1 >> 8), static_cast<char>(r.Value & 0xFF) };
			host.SetMapNpcShowState(std::string_view(body, sizeof body));
		}
		return;
	}
	case 8: {
		if (FNpc == nullptr || FNpc->IndexOfId(r.P1) == 0) throw std::out_of_range("NPC " + std::to_string(r.P1));
		// The captions below are cut to 14 bytes before their ending is added. The face takes four
		// of them, so at most ten bytes of the name are shown.
		const std::string name = FNpc->GetNpcName(r.P1);
		// "The dark forces grew..." with "joins", "The dark forces weakened..." with "leaves".
		if (r.P2 == 1)
			host.CaptionedMessageBox(("^__^" + name).substr(0, 14) + " \xA5\x5B\xA4\x4A",
			    "\xB6\xC2\xB7\x74\xAA\xBA\xB6\xD5\xA4\x4F\xA4\x53\xBC\x57\xA5\x5B\xA4\x46...");
		if (r.P2 == 2)
			host.CaptionedMessageBox(("=__=" + name).substr(0, 14) + " \xC2\xF7\xB6\x7D",
			    "\xB6\xC2\xB7\x74\xAA\xBA\xB6\xD5\xA4\x4F\xAB\x64\xAE\x7A\xA4\x46...");
		return;
	}
	default: return;
	}
}

// A talk or story line starts from nobody speaking: the lines, speaker and look cleared.
void TEventManage::ClearTalkLines()
{
	// A line waits for its reader: the click on the box makes the next result due. Paths that show
	// no line must set this again themselves.
	NextResultDue = 0;
	NpcLine.clear();
	PlayerLine.clear();
	SpeakingNpc = 0;
	TalkNpc = 0;
	LookX = LookY = 0;
	NpcTurns = 0;
}

void TEventManage::RunTalk()
{
	const rEventResult &r = CurrentResult;
	ClearTalkLines();
	EventHosts().ClearStoryBackdrop();
	// Op 3 is a line of the NPC in slot P1, Op 7 a line of the player. The slot is tested before
	// anything is looked up with it.
	if (r.Op == 3 && r.P1 > MaxMapNpcs) throw std::out_of_range("NPC slot " + std::to_string(r.P1));
	if (Player == nullptr) return;
	if (r.Op == 3 && r.P1 != 0) {
		TMapNpc *npc = MapNpc.At(r.P1);
		// The speaker is not on the map, so the line is skipped and the event moves on instead of
		// waiting for a click.
		if (npc == nullptr) {
			NextResultDue = 1;
			return;
		}
		LookX = npc->MapX;
		LookY = npc->MapY;
		SpeakingNpc = r.P1;
		TalkNpc = r.P1;
		NpcTurns = r.P2 == 1 ? 1 : 0;
		// An NPC busy with an action other than 0 or 8 speaks without turning, so its action is
		// not broken off.
		if (npc->ActionCode != 0 && npc->ActionCode != 8) NpcTurns = 0;
	} else if (r.Op == 7) {
		std::int32_t dx = 0, dy = 0;
		bool valid = false;
		// For the player's own line P2 says where he looks: 1 at the NPC that started the event, 2
		// at the NPC in slot P1, 3 in direction P1. The target of 1 or 2 may be gone; LookX and
		// LookY then stay 0.
		if (r.P2 == 1) {
			if (TMapNpc *npc = EventMapNpc(TriggerNpc)) LookX = npc->MapX, LookY = npc->MapY;
		} else if (r.P2 == 2) {
			if (TMapNpc *npc = EventMapNpc(r.P1)) LookX = npc->MapX, LookY = npc->MapY;
		} else if (r.P2 == 3) {
			DirectionPoint(r.P1, dx, dy, valid);
			if (valid) LookX = Player->MapX + dx, LookY = Player->MapY + dy;
		}
	}
	if (NpcTurns != 0) {
		// Must come before TakeTalkPose, which overwrites the NPC's Motion with 8. An NPC already
		// listed gets entry 0 and is not stored again; a second line would otherwise save the talk
		// pose as the facing to restore at the end.
		if (const std::int32_t entry = AddTurnedNpc(r.P1); entry != 0) {
			TMapNpc &npc = NpcOrThrow(r.P1);
			TurnedNpcs[static_cast<std::size_t>(entry)] = { r.P1, npc.Motion };
			npc.SetQuestLock();
			npc.HoldStill();
		}
	}
	// A gathering player keeps the gathering pose through the line its NPC says.
	if (Player->Collecting == 0) TakeTalkPose(NpcTurns);
	if (r.Op == 3 && r.P1 != 0) {
		NpcLine = TalkText(r.P3);
		const TMapNpc &npc = NpcOrThrow(r.P1);
		ShowStoryLine(&npc, NpcLine);
		if (TJarvo_TalkMsgFormPlus *main = TalkBoxes().MainDialogue)
			main->PlayVoice(r.P3, VoiceVariant(EventFileNo, npc.Id, r.VoiceKey));
	} else if (r.Op == 7) {
		PlayerLine = TalkText(r.P3);
		ShowStoryLine(Player, PlayerLine);
		if (TJarvo_TalkMsgFormPlus *main = TalkBoxes().MainDialogue)
			main->PlayVoice(r.P3, VoiceVariant(EventFileNo, 65535, r.VoiceKey));
	}
}

void TEventManage::RunQuestion()
{
	EventHost &host = EventHosts();
	const rEventResult &r = CurrentResult;
	std::uint8_t record[15];
	// Kept as raw bytes so that RunSavedResult can put the same question again once the
	// story-scene pointer window is left.
	r.ToBytes(record);
	host.SaveStoryResult(record);
	TTalkBoxSet &boxes = TalkBoxes();
	TJarvo_TalkMsgFormPlus *box = boxes.MainDialogue;
	// Value picks the box: 2 the choice box, 3 the talk box, 0 and 1 the main dialogue, or the
	// talk box while a story scene plays. If the picked box does not exist, the main dialogue
	// takes its place.
	if (r.Value == 2) box = boxes.Choice;
	if (r.Value == 3 || ((r.Value == 0 || r.Value == 1) && host.StoryScenePlaying())) box = boxes.Talk;
	if (box == nullptr) box = boxes.MainDialogue;
	TalkNpc = 0;
	// With P2 = 0 the next result is asked for while the question is still open; with P2 = 1 the
	// event holds until something else makes it due.
	if (r.P2 == 0) {
		NextResultDue = 1;
		QuestionOpen = 1;
	} else if (r.P2 == 1) {
		NextResultDue = 0;
		QuestionOpen = 1;
	}
	NpcTurns = 0;
	if (r.Op == 3) {
		if (r.P1 > MaxMapNpcs) throw std::out_of_range("NPC slot " + std::to_string(r.P1));
		// An empty slot ends the result quietly with the flags set above: the question waits
		// for its answer as the server asked, and the server's end of the event frees it.
		TMapNpc *npc = MapNpc.At(r.P1);
		if (npc == nullptr) return;
		NpcTurns = npc->ActionCode == 0 || npc->ActionCode == 8 ? 1 : 0;
		TalkNpc = r.P1;
		SpeakingNpc = r.P1;
		LookX = npc->MapX;
		LookY = npc->MapY;
		if (NpcTurns != 0)
			if (const std::int32_t entry = AddTurnedNpc(r.P1); entry != 0) {
				TurnedNpcs[static_cast<std::size_t>(entry)] = { r.P1, npc->Motion };
				npc->SetQuestLock();
				npc->HoldStill();
			}
	} else if (r.Op == 7) {
		// The player speaks here, so the NPC that started the event is only looked at: NpcTurns
		// stays 0 and it is neither turned nor locked.
		if (TMapNpc *npc = EventMapNpc(TriggerNpc); npc != nullptr && TriggerNpc != 0) {
			LookX = npc->MapX;
			LookY = npc->MapY;
			SpeakingNpc = TriggerNpc;
		}
	}
	// On a house map a question without a speaking NPC leaves the player and his partners in their
	// present pose.
	if (Player != nullptr && !(SpeakingNpc == 0 && IsHouseMap(Player->MapNo))) TakeTalkPose(NpcTurns);
	if (r.P3 > 50) throw std::out_of_range("surface " + std::to_string(r.P3));
	const TEventSurface *surface = Scene.Surfaces[r.P3].get();
	// Stored before the null test, so a missing surface also drops the pointer to the one opened
	// before.
	OpenSurface = surface;
	if (surface == nullptr) throw std::out_of_range("empty surface " + std::to_string(r.P3));
	// Items has 11 elements with 0 unused; a larger count would make the loop read past the array.
	if (surface->ItemCount > 10) throw std::out_of_range("surface items");
	std::string question, choices, line;
	int buttons = 0;
	const bool store = surface->Style == 1 || surface->Style == 3;
	std::vector<std::uint16_t> storeItems; // the choice lines that are items
	for (std::size_t k = 1; k <= surface->ItemCount; ++k) {
		const TEventSurfaceItem &item = surface->Items[k];
		const auto itemRecord = [&item]() -> const rItemRec & {
			if (FItem == nullptr || FItem->IndexOfId(item.Id) == 0) throw std::out_of_range("item " + std::to_string(item.Id));
			return FItem->GetItemRecord(item.Id);
		};
		switch (item.Role) {
		case 1:
			if (item.Source == 1) line += TalkText(item.Id);
			if (item.Source == 2) line += itemRecord().Name + " $" + std::to_string(itemRecord().Price);
			// Text gathers in line until an item ends it: "A" without LineEnd followed by "B" with
			// it adds "AB" to the question. Text still unended when a button or choice follows is
			// dropped.
			if (item.LineEnd != 0) {
				question += line;
				line.clear();
			}
			break;
		case 2:
			// Buttons are only counted; their number decides below between the two-answer and the
			// three-answer box, and their own text is not used.
			++buttons;
			line.clear();
			break;
		case 3:
			if (item.Source == 1) line = TalkText(item.Id);
			// Name and first "$" together are cut to 16 bytes, the price and grade are not:
			// "Sword" with price 50 and grade 3 reads "Sword $50      $3". A name of 16 bytes or
			// more loses the "$" before the price.
			if (item.Source == 2 && surface->Style == 0)
				line = (itemRecord().Name + " $").substr(0, 16) + std::to_string(itemRecord().Price) + "      $"
				    + std::to_string(itemRecord().Grade);
			if (item.Source == 2 && store) storeItems.push_back(item.Id);
			// A row is added even when its text is empty, so the rows keep the order and number of
			// the surface's choice items.
			choices += line + "\r";
			line.clear();
			break;
		case 4: line.clear(); break;
		default: break;
		}
	}
	// A store record opens the NPC's store with its items instead of a dialogue.
	if (store) {
		EventHosts().OpenNpcStore(surface->Style, storeItems);
		return;
	}
	if (surface->Style != 0 || box == nullptr) return;
	// P1 = 0 shows the player as the speaker, otherwise the NPC in that slot. An empty slot leaves
	// the box's speaker unchanged, and the question is still shown.
	if (r.P1 == 0) {
		if (Player != nullptr) {
			TCharacterTalkFigure figure;
			figure.Take(*Player);
			box->SetSpeaker(&figure, true, true);
		}
	} else if (TMapNpc *npc = EventMapNpc(r.P1)) {
		TCharacterTalkFigure figure;
		figure.Take(*npc);
		box->SetSpeaker(&figure, true, true);
	}
	// Two buttons without choices give OK and Cancel; any other number without choices adds Close
	// as a third answer. As soon as there is one choice line, the rows replace OK and Cancel,
	// whatever the number of buttons.
	if (choices.empty() && buttons == 2)
		box->ShowMessage(question, false, [] { EventManage->AnswerOk(); }, [] { EventManage->AnswerCancel(); });
	else if (choices.empty())
		box->ShowMessage3(question, false, [] { EventManage->AnswerOk(); }, [] { EventManage->AnswerCancel(); },
		    [] { EventManage->AnswerClose(); });
	else
		box->ShowChoices(question, choices, [](std::int32_t row) { EventManage->AnswerChoice(row); },
		    [] { EventManage->AnswerClose(); }, false);
	// The voice is that of the first item, and PlayVoiceOf plays it through the main dialogue even
	// when another box shows the text.
	PlayVoiceOf(surface->Items[1].Id);
}

void TEventManage::RunRoute()
{
	const rEventResult &r = CurrentResult;
	TalkNpc = 0;
	const TRole *role = Scene.Role(r.P1);
	if (r.P1 > MaxMapNpcs) throw std::out_of_range("NPC slot " + std::to_string(r.P1));
	// Value is the index of a route, not of a point; a role has routes 0..10.
	if (r.Value < 0 || r.Value > 10) throw std::out_of_range("route point " + std::to_string(r.Value));
	TMapNpc *npc = MapNpc.At(r.P1);
	if (role == nullptr || npc == nullptr) return;
	const TRoleRoute &route = role->Routes[static_cast<std::size_t>(r.Value)];
	if (route.Present == 0) return;
	const std::int32_t x = route.Points[0].X, y = route.Points[0].Y;
	// P2 of 1 or 3 makes the NPC walk to the route's point 0 from where it stands; 2 puts it there
	// at once. Both enter it as a walker, which carries the route and P2 as its end kind.
	if (r.P2 == 1 || r.P2 == 3) {
		npc->WalkTargetX = x;
		npc->WalkTargetY = y;
		npc->Motion = npc->DirectionBetween(npc->MapX, npc->MapY, x, y);
		npc->Standing = 0;
		RouteActive = 1;
		AddRouteWalker(r.P1, route.A, r.P2, r.Value);
		npc->Speed = MoveSpeedOf(10, 0.16);
		// The route replaces its own wandering, and the cells it leaves are walkable again.
		npc->HoldStill();
		npc->UnmarkNpcCells();
	} else if (r.P2 == 2) {
		// The cells are freed while the NPC still has its old position and marked once it has the
		// new one. Freed after the move, the old cells would stay blocked.
		npc->UnmarkNpcCells();
		// The walk target moves along with the position, so the NPC has no older target left to
		// walk back to.
		npc->MapX = npc->WalkTargetX = x;
		npc->MapY = npc->WalkTargetY = y;
		RouteActive = 1;
		AddRouteWalker(r.P1, route.A, r.P2, r.Value);
		npc->MarkNpcCells();
	}
}

void TEventManage::RunMovie()
{
	EventHost &host = EventHosts();
	const rEventResult &r = CurrentResult;
	if (GameMasterId()) return;
	if (r.P2 == 1 || r.P2 == 3) {
		NextResultDue = 1;
		// No "Points:" notice comes first: no message or file of the game sets the player's
		// pending points notice that it would show.
		host.SetMovieState(1);
	} else if (r.P2 == 2 || r.P2 == 4) {
		NextResultDue = 1;
		host.SetMovieState(4);
	}
	host.StopForMovie();
	// The number is not padded, unlike the music names: Value 12 plays "sty\12.sty".
	StartStoryMovie("sty\\" + std::to_string(r.Value) + ".sty");
}

void TEventManage::RunTurn()
{
	const rEventResult &r = CurrentResult;
	std::int32_t dx = 0, dy = 0;
	bool valid = false;
	// Kind 11 turns an NPC and kind 14 the player. In kind 11 Op holds the NPC's slot, and P2 says
	// what to face; in kind 14 Op itself says what to face.
	if (r.Kind == 11) {
		if (r.Op > MaxMapNpcs) throw std::out_of_range("NPC slot " + std::to_string(r.Op));
		TMapNpc *npc = MapNpc.At(r.Op);
		if (npc == nullptr || npc->Shown == 0) return;
		// Taken off the list before it turns, otherwise EndEvent would put back the facing saved
		// by an earlier talk and undo this turn.
		ReleaseTurnedNpc(r.Op);
		if (r.P2 == 1 && Player != nullptr) npc->FacePoint(Player->MapX, Player->MapY);
		if (r.P2 == 2) {
			if (r.Value < 0 || r.Value > MaxMapNpcs) throw std::out_of_range("NPC slot " + std::to_string(r.Value));
			if (TMapNpc *other = MapNpc.At(r.Value)) npc->FacePoint(other->MapX, other->MapY);
		}
		if (r.P2 == 3) {
			DirectionPoint(r.Value, dx, dy, valid);
			npc->FacePoint(valid ? npc->MapX + dx : 0, valid ? npc->MapY + dy : 0);
		}
		return;
	}
	if (Player == nullptr) return;
	if (r.Op == 1) {
		if (r.P1 > MaxMapNpcs) throw std::out_of_range("NPC slot " + std::to_string(r.P1));
		if (TMapNpc *npc = MapNpc.At(r.P1)) Player->FacePoint(npc->MapX, npc->MapY);
	} else if (r.Op == 2) {
		DirectionPoint(r.P1, dx, dy, valid);
		Player->FacePoint(valid ? Player->MapX + dx : 0, valid ? Player->MapY + dy : 0);
	}
}

void TEventManage::RunStoryLine()
{
	const rEventResult &r = CurrentResult;
	ClearTalkLines();
	// The two forms place their fields differently: Op 1, the player's line, has the text in P1
	// and the actor place in P3; Op 2 has the NPC in P1, the place in P2 and the text in P3.
	if (r.Op == 1) {
		PlayerLine = TalkText(r.P1);
		ShowStoryLine(Player, PlayerLine, std::min<std::uint16_t>(r.P3, 255));
	} else if (r.Op == 2) {
		NpcLine = TalkText(r.P3);
		// The story box's own figure, of the story actors' kind.
		THuman figure(-2);
		// P1 is an NPC id here, not a map slot, so the speaker does not have to stand on the map.
		figure.SetNpc(r.P1);
		figure.Kind = KindMapNpc;
		ShowStoryLine(&figure, NpcLine, r.P2);
		PlayVoiceOf(r.P3);
	}
}

void TEventManage::RunStoryControl()
{
	const rEventResult &r = CurrentResult;
	NextResultDue = 1;
	StoryScenePort *story = StoryScenes();
	switch (r.P1) {
	case 8:
	// A timer and a leaving actor take time, so starting one does not make the next result due as
	// the other controls do.
	case 9: NextResultDue = 0; break;
	case 12:
		// The last three digits are the group and must fit in a byte: 5012 means group 12, while
		// 1300 would mean 300 and throws. Tested here, before the scene is touched.
		if (r.Value < 0 || r.Value % 1000 > 255) throw std::out_of_range("pointer group");
		break;
	default: break;
	}
	if (story == nullptr) return;
	switch (r.P1) {
	case 1: story->OpenScene(r.Value, r.P2); break;
	case 2: story->CloseScene(r.P2, false); break;
	case 3: story->SetBackground(r.Value, r.P2); break;
	case 4: story->PlaySceneSound(r.Value, r.P2); break;
	case 5: story->PlacePlayerActor(r.P2, std::min<std::uint16_t>(r.P3, 255), 0, r.Value); break;
	case 6: story->PlaceNpcActor(r.P3, r.P2, 0, r.Value, r.Op); break;
	case 7:
		// P2 = 1 removes one side: the player's actors when Op is 1, otherwise the NPC actors
		// named by P3. P2 = 2 removes them all.
		if (r.P2 == 1 && r.Op == 1) story->RemovePlayerActors();
		else if (r.P2 == 1) story->RemoveNpcActors(r.P3);
		else if (r.P2 == 2) story->RemoveActors();
		break;
	case 8:
		if (r.P2 <= 2) story->StartTimer(r.P2, r.Value);
		break;
	case 9: story->ActorLeave(r.P2 == 1 ? 1 : 3, r.P3, r.Value); break;
	case 10: story->PlacePlayerActor(r.P2, std::min<std::uint16_t>(r.P3, 255), 1, r.Value); break;
	case 11: story->PlaceNpcActor(r.P3, r.P2, 1, r.Value, r.Op); break;
	case 12:
		story->SetPointerGroup(static_cast<std::uint8_t>(r.Value % 1000));
		story->PointerWindow(r.P2);
		break;
	default: break;
	}
}

// ---- The talk list and the pose. ----

std::int32_t TEventManage::AddTurnedNpc(std::uint16_t Slot)
{
	// The whole list is searched for the slot before a free place is taken, because a release can
	// leave a gap in front. With place 1 free and slot 7 in place 2, a single pass would list slot
	// 7 twice. The result is a place 1..10 that the caller must fill itself; 0 means already
	// listed or full, and the caller then does not lock the NPC.
	for (std::size_t k = 1; k <= 10; ++k)
		if (TurnedNpcs[k].Slot == Slot) return 0;
	for (std::size_t k = 1; k <= 10; ++k)
		if (TurnedNpcs[k].Slot == 0) return static_cast<std::int32_t>(k);
	return 0;
}

bool TEventManage::ReleaseTurnedNpc(std::uint16_t Slot)
{
	for (std::size_t k = 1; k <= 10; ++k) {
		// Slot 0 marks a free place, so it must never match as an NPC.
		if (TurnedNpcs[k].Slot != Slot || Slot == 0) continue;
		// The saved Motion is not put back, unlike in RestoreTurnedNpcs, as RunTurn gives a new
		// facing right after. The place is freed even when the NPC has left the map.
		if (TMapNpc *npc = EventMapNpc(Slot)) {
			npc->ClearQuestLock();
			npc->ResumeWander();
			npc->FaceTarget();
		}
		TurnedNpcs[k] = {};
		return true;
	}
	return false;
}

void TEventManage::RestoreTurnedNpcs()
{
	// The entries stay in the list; EndEvent clears them afterwards.
	for (std::size_t k = 1; k <= 10; ++k)
		if (TMapNpc *npc = EventMapNpc(TurnedNpcs[k].Slot); npc != nullptr && TurnedNpcs[k].Slot != 0) {
			npc->Motion = TurnedNpcs[k].Motion;
			npc->ClearQuestLock();
			npc->ResumeWander();
			npc->FaceTarget();
		}
}

void TEventManage::ClearTurnedNpcs() { TurnedNpcs.fill({}); }

void TEventManage::TakeTalkPose(std::uint8_t Turns)
{
	if (Player == nullptr) return;
	Player->Motion = 8;
	Player->ActionCode = 8;
	// LookX and LookY must be set by the caller before this, as the player and all his partners
	// turn to that point.
	Player->FacePoint(LookX, LookY);
	Player->StartAction(8, 255);
	for (std::size_t s = 1; s <= 10; ++s) {
		TFollowNpc *partner = Player->PartnerSlot[s].get();
		if (partner == nullptr) continue;
		partner->Motion = 8;
		partner->FacePoint(LookX, LookY);
	}
	// The NPC turns to the player only if the caller asked for it; a busy NPC comes here with
	// Turns 0 and keeps its pose.
	if (Turns == 0 || SpeakingNpc == 0) return;
	TMapNpc *npc = EventMapNpc(SpeakingNpc);
	if (npc == nullptr || npc->NpcType == 6) return;
	npc->Motion = 8;
	// An NPC whose record holds 5 in Byte89 faces by diagonals only. Without the NPC table the
	// ordinary facing is used.
	const bool diagonal = FNpc != nullptr && FNpc->GetNpcRecord(static_cast<std::uint16_t>(npc->Id)).Byte89 == 5;
	if (diagonal)
		npc->FaceDiagonalPoint(Player->MapX, Player->MapY);
	else
		npc->FacePoint(Player->MapX, Player->MapY);
}

// ---- The answers (20/9). ----

void TEventManage::SendAnswer()
{
	// The call takes no answer value, so the caller must have set Answer before it.
	EventHosts().Send(20, 9);
	QuestionOpen = 0;
}

void TEventManage::AnswerOk()
{
	Answer = 20;
	SendAnswer();
	// Reset only after the send, which needs the code.
	Answer = 0;
}

void TEventManage::AnswerCancel()
{
	Answer = 21;
	SendAnswer();
	Answer = 0;
}

void TEventManage::AnswerClose()
{
	Answer = 40;
	SendAnswer();
	Answer = 0;
}

void TEventManage::AnswerWith(std::uint8_t Code)
{
	Answer = Code;
	SendAnswer();
}

void TEventManage::AnswerChoice(std::int32_t Row)
{
	// The row is written behind a 3, so row 2 gives 32. Rows 0..9 give 30..39, apart from the
	// codes 20, 21 and 40 of the other answers.
	Answer = static_cast<std::uint8_t>(std::stoi("3" + std::to_string(Row)));
	SendAnswer();
}

// ---- The end of an event (20/8). ----

void TEventManage::EndEvent()
{
	EventHost &host = EventHosts();
	QuestionOpen = 0;
	host.HideWindow("TInterForm");
	RestoreTurnedNpcs();
	// From here on HoldEvents ignores a window that closes late, so it cannot ask for a result of
	// an event that is over.
	EventRunning = 0;
	if (Player != nullptr) {
		// A target chosen on the map the event started on means nothing on another.
		if (Player->MapNo != TriggerMapNo && HumManage != nullptr) HumManage->Chosen.Active = 0;
		// Only a partner this event hid is shown again; one hidden for another reason stays
		// hidden.
		if (TFollowNpc *partner = ActivePartnerOf(*Player); partner != nullptr && PartnerHidden != 0) partner->Shown = 1;
	}
	PartnerHidden = 0;
	EventEnding = 0;
	NextResultDue = 0;
	WaitingServer = 0;
	// A battle asked for and never fought must not resume a later event.
	PendingFight = nullptr;
	host.RestoreBarWindow();
	// An event started by approach notes its end time for that NPC. This must run before
	// TriggerKind and TriggerNpc are cleared below, and the slot is bounded because ProximityTime
	// ends at 100.
	if (TriggerKind == 2 && TriggerNpc >= 1 && TriggerNpc <= 100 && EventMapNpc(TriggerNpc) != nullptr)
		ProximityTime[TriggerNpc] = platform::Now();
	TriggerKind = 1;
	NpcLine.clear();
	PlayerLine.clear();
	host.SetAfterMovieHold(false);
	host.SetMovieState(0);
	TriggerNpc = 0;
	TalkNpc = 0;
	TriggerScene = 0;
	TriggerKind = 0;
	TriggerDoor = 0;
	DoorScene = 0;
	DoorTriggerKind = 0;
	if (TurnedNpcs[1].Slot != 0) ClearTurnedNpcs();
	host.SendSpaRequest();
}

} // namespace orvel
