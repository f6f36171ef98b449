// What the player's city needs of the rest of the client (village subsystem): the local
// player, the notice windows, the chat box and the town log, the send queue, sounds, the
// clock, the windows and managers that follow the city, and the owners of the kind-92
// messages that are not the city manager's. Every operation is answered by the running
// client's glue; the tests answer with a recording fake.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace orvel {

namespace net {
class BodyReader;
}

// Windows and managers told about a change of the city.
enum class CityEvent : std::uint8_t {
	RefreshTroopBuildings, // the wall and gate buildings' troop refresh
	RefreshSpecials, // the selected-building window's strip rescanned
	RestartSpecials, // the strip starts again at its first position and is refilled
	ArrangeWithCity, // the main menu buttons with the city button
	ArrangeWithoutCity,
	RefreshRoads, // the road manager
	RebuildRoadNetwork,
	RemoveRoadPiece, // value: the piece 1..100
	RefreshFarmers,
	AddFarmer, // value: the slot
	RemoveFarmer, // value: the slot
	AddAirWorker, // value: the position
	RemoveAirWorker,
	AddStudent, // value: the position
	RemoveStudent,
	ResetStudents,
	ResetRoadsAndAir,
	RefreshPublicBuilding,
	ListIncomingAttacks, // the strategic map's incoming-attack lines to the chat
	HideStrategicMap,
	SetBuiltByOwner, // value: `Established`
	RefreshBuyButton, // the building action window's buy button, when shown
	ShowBuyButton,
	ReopenProduction, // value: the position
	HideTaskWindow, // value: the slot (0: whatever it shows)
	ShowTaskWindow, // value: the position of the started task
	HideEquipWindow,
	ClearCityWindows, // the information panel, selection, production, placement bar, task windows
	HideChangeWindow, // the building change window, when shown
	HideProductionAndBar, // the production window and the placement bar
	SelectSlot, // value: the slot the selected building window shows
	ShowTaskInfo, // value: the slot the task progress window shows
	LoadProduction, // value: the position whose building's products are listed (0: hide the list)
	TrainAt, // value: the slot of building 133 that takes the troops
	SetRebuildFlag, // value: the building hot-key bar's rebuild flag
	ShowHotKeyBar,
	HideSoldierInfo,
	PointSoldierWindow, // value: the slot (0: hide the soldier making window)
	ShowSoldierInfo,
	LayoutSelectedButtons, // the selected building window's toggles for building 130, then its buttons
	TownLogNewMessage,
	ShakeScreen,
};

// The owners of the kind-92 sub-codes that the city only routes.
enum class CityRoute : std::uint8_t {
	Roads, // 92/12..92/15
	Cards, // 92/56..92/58
	Shop, // 92/33/2
	Sale, // 92/33/3
	AutoRepairState, // 92/33/4
	ProtectState, // 92/33/5
	CityAttack, // 92/31
};

// The dialogue boxes the city's questions go to.
enum class CityQuestionBox : std::uint8_t {
	Main, // the main dialogue box
	Strategy, // the strategy subsystem's own box
	Demolish, // the box the demolish question uses (Jarvo_TalkMsgFormPlus18)
	MoveForPoints, // the move-for-points question's own box
};

class CityHost {
public:
	virtual ~CityHost() = default;

	// ---- The local player.
	virtual std::int32_t PlayerId() const = 0;
	virtual std::uint16_t PlayerMap() const = 0;
	virtual std::int32_t PlayerX() const = 0;
	virtual std::int32_t PlayerY() const = 0;
	// Puts the player at a map position with the path cleared, the view centred on it and
	// the partners placed with it.
	virtual void PutPlayer(std::int32_t X, std::int32_t Y) = 0;
	virtual bool FireBrigadeOut() const = 0;
	virtual void SetFireBrigadeOut(bool Out) = 0;
	// The city cell the road manager's fire brigade starts its next walk from.
	virtual void SetRoadWalkTarget(std::int32_t X, std::int32_t Y) = 0;
	virtual void SetProtection(bool Active, bool Second) = 0;
	virtual void SetProtectionSecond(bool Second) = 0;
	virtual std::uint8_t PlayerMode() const = 0;
	// The walk path used up while the walking flag is still set (the gates close then).
	virtual bool PlayerArrived() const = 0;
	// The local player's lock byte, battle state, city-attacked byte and map kind.
	virtual bool PlayerLocked() const = 0;
	virtual bool PlayerFighting() const = 0;
	virtual bool CityAttacked() const = 0;
	virtual std::int32_t PlayerMapKind() const = 0;
	// ---- What entering the city asks: the character manager's world-village mode, the map
	// rules, the team, the total level, a castle-siege battle, the dialogue box.
	virtual bool WorldVillageMode() const = 0;
	virtual bool TeleportBlocked() const = 0;
	virtual bool InTeam() const = 0;
	virtual std::int32_t TotalLevel() const = 0;
	virtual bool InCastleSiegeBattle() const = 0;
	virtual void StopWalking() = 0;
	// The player walks towards the pointer with its walk target left at its present place,
	// so the city's path is walked from its first step.
	virtual void WalkTowardsPointer() = 0;
	// The dialogue box with the player as speaker, OK running the answer.
	virtual void Ask(std::string_view Text, std::function<void()> OnOk) = 0;
	// A question with OK and Cancel answers (either may be empty), in the box named.
	virtual void Confirm(CityQuestionBox Box, std::string_view Text, std::function<void()> OnOk,
	    std::function<void()> OnCancel) = 0;
	// The building action question in the strategy dialogue box: OK, showing OkPicture,
	// demolishes; the third button (none when empty) moves.
	virtual void AskAction(std::string_view Text, std::string_view OkPicture, std::function<void()> OnOk,
	    std::function<void()> OnMove) = 0;
	// "Select building" in the main dialogue box, without a speaker: the two names as its
	// choices; OnChoose gets 1 or 2.
	virtual void ChooseBuilding(std::string_view First, std::string_view Second, std::function<void(int)> OnChoose) = 0;
	// The task progress window's text becomes Body and 92/7 goes out with it.
	virtual void SendChangeText(std::string Body) = 0;
	// The guard NPC grown to a level (`THuman.GrowStatsToLevel`): the level it reaches.
	virtual std::int32_t GrownGuardLevel(std::uint16_t NpcId, std::int32_t Level) = 0;

	// ---- The event manager's city stage (1..3).
	virtual std::uint8_t CityStage() const = 0;
	virtual void SetCityStage(std::uint8_t Stage) = 0;
	// Loads the ground picture of a stage ("59250".."59252") as the map's ground.
	virtual void LoadGround(std::string_view Name) = 0;

	// ---- The strategic map and the world village manager.
	// The unit count of army slot 1..3 when it is marked active, else 0.
	virtual std::int32_t ActiveArmyUnits(int Slot) const = 0;
	virtual bool VillageFlagged(std::int32_t Village) const = 0;
	virtual std::string OwnerName(std::int32_t PlayerId) const = 0;

	// ---- Output.
	virtual void Notice(std::string_view Text, std::int32_t DurationMs) = 0;
	virtual void Notice2(std::string_view Text, std::int32_t DurationMs) = 0;
	virtual void ChatLine(std::string_view Text) = 0;
	virtual void TownLog(std::string_view Text, double When) = 0;
	virtual void AddTownTax(std::int32_t Tax) = 0;
	virtual void AddTownPopulation(std::int32_t People) = 0;
	virtual void PlaySound(std::string_view File) = 0;
	virtual void Send(std::uint8_t Kind, std::uint8_t Sub) = 0;
	virtual void Event(CityEvent Event, std::int32_t Value = 0) = 0;
	virtual void Forward(CityRoute Route, net::BodyReader &Body) = 0;
	virtual bool ActionWindowShown() const = 0;
	// The buy question of missing resources: OK confirms the building action window's purchase.
	virtual void AskBuy(std::string_view Text) = 0;
	// A text in a box of Width pixels on the back buffer (`TKilpa_Chinese.DrawTextBox`).
	virtual void DrawTextBox(
	    std::int32_t X, std::int32_t Y, std::int32_t Width, std::uint32_t Colour, std::string_view Text)
	    = 0;
	// One outlined line of the placing hints (`TKilpa_Chinese.DrawTextLine`, size 18, white).
	virtual void DrawHintLine(std::int32_t X, std::int32_t Y, std::string_view Text) = 0;
	// The map view's origin: screen position + origin = map position.
	virtual std::int32_t ViewLeft() const = 0;
	virtual std::int32_t ViewTop() const = 0;
	// The slot the task window shows, 0 when hidden.
	virtual std::int32_t TaskWindowSlot() const = 0;

	// ---- Tables the city reads beside the building table.
	virtual std::string ItemName(std::uint16_t Id) const = 0;
	virtual std::string NpcName(std::uint16_t Id) const = 0;
	virtual std::uint16_t CityCardItem(std::uint16_t Card) const = 0;
	virtual std::string ResourceText(std::int32_t Id) const = 0;

	// ---- Time: the local date-time in days and the frame's millisecond clock.
	virtual double Now() const = 0;
	virtual std::uint32_t FrameTick() const = 0;
};

} // namespace orvel
