// What the world village manager, the strategic map and the village panel need of the rest of
// the client (village subsystem): the local player, the notice and dialogue boxes, the send
// builder, the tables and the windows of other subsystems. Every operation is answered by
// the composition root.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvel {

// One chosen row of the troop sending menu: soldier id and count.
struct TroopRow {
	std::uint16_t SoldierId = 0;
	std::uint8_t Count = 0;
};

class WorldVillageHost {
public:
	virtual ~WorldVillageHost() = default;

	// ---- The local player.
	virtual std::int32_t PlayerId() const = 0;
	virtual std::string PlayerName() const = 0;
	virtual std::uint16_t PlayerMap() const = 0;
	virtual bool PlayerInBattle() const = 0;
	virtual std::uint32_t PlayerGuildId() const = 0;
	// The guild manager: the player has a guild (its name is not empty); a player is a member.
	virtual bool InGuild() const = 0;
	virtual bool GuildMember(std::int32_t PlayerId) const = 0;
	// The guild's emblem at a screen place when it is loaded; false when the guild list
	// lacks the guild.
	virtual bool DrawGuildEmblem(std::uint32_t GuildId, std::int32_t X, std::int32_t Y) = 0;
	// The player's option to show guild emblems (off: the player hides them).
	virtual bool GuildEmblemsShown() const = 0;
	// One of the dialogue boxes that cover the map's emblems is shown (the main one of the
	// village questions, the two choice boxes).
	virtual bool EmblemCoveringBoxShown() const = 0;
	// The strategic map's figure standing on a marked village (sprite action 9000) at a screen point.
	virtual void DrawMarkFigure(std::int32_t X, std::int32_t Y) = 0;
	virtual std::uint16_t ServerGroupNo() const = 0;
	virtual bool MinigameRunning() const = 0;

	// ---- Boxes and the chat window.
	virtual void Notice(std::string_view Text, std::int32_t Ms) = 0;
	virtual void Notice2(std::string_view Text, std::int32_t Ms) = 0;
	virtual void ChatLine(std::string_view Text) = 0;
	// The strategy dialogue box with OK and Cancel.
	virtual void Ask(std::string_view Text, std::function<void()> OnOk, std::function<void()> OnCancel) = 0;
	// The launch question of a ready army, in the dialogue box Jarvo_TalkMsgFormPlus18.
	virtual void AskLaunch(std::string_view Text, std::function<void()> OnOk) = 0;
	// The ransom dialogue with the base's NPC as its speaker; Hide closes it.
	virtual void ShowRansom(std::uint16_t NpcId, std::string_view Text, std::function<void()> OnPay,
	    std::function<void()> OnRefuse) = 0;
	virtual void HideRansom() = 0;
	virtual void PlaySound(std::string_view File) = 0;

	// ---- Sending: the send builder with the manager's request text in place.
	virtual void Send(std::uint8_t Kind, std::uint8_t Sub, std::int32_t Param) = 0;
	// 11/2 through the battle manager's request fields.
	virtual void RequestBattle(std::uint8_t Kind, std::int32_t TargetId, std::uint16_t Count) = 0;

	// ---- Tables and other subsystems' windows.
	virtual std::string NpcName(std::uint16_t NpcId) const = 0;
	virtual std::string BuildingName(std::uint16_t Id) const = 0;
	// The guild id of entry 1 or 2 of the guild manager's alliance list (0 = none, or no alliance held).
	virtual std::uint32_t AllianceGuildId(int Entry) const = 0;
	// The item in bag slot 1..50 (0 = none).
	virtual std::uint16_t BagItem(int Slot) const = 0;
	// The troop sending menu: its chosen rows, its fields and its showing (without an order
	// kind the menu keeps the one it has).
	virtual std::vector<TroopRow> ChosenTroops() const = 0;
	virtual bool HasManifesto() const = 0;
	virtual void ShowTroopMenu(std::optional<std::uint8_t> OrderKind, bool NpcBaseTarget) = 0;
	virtual void HideTroopMenu() = 0;
	virtual bool TroopMenuShown() const = 0;
	virtual bool GoPersonally() const = 0;
	virtual std::int32_t TotalTroops() const = 0;
	// The mail window addressed to a player name.
	virtual void WriteMailTo(std::string_view Name) = 0;
	// The whisper target of the chat input bar.
	virtual void WhisperTo(std::int32_t PlayerId) = 0;
	// The recipient of the mail writing window.
	virtual void SetMailRecipient(std::int32_t PlayerId) = 0;
	// The village search window shown or hidden.
	virtual void ToggleSearch() = 0;
	// The own city was founded: the building windows move from the action window to its task.
	virtual void CityFounded() = 0;
	// The building windows pointed at the fort in a slot (mode 6).
	virtual void PointBuildingWindowsAt(std::uint16_t Slot) = 0;
	// The blueprint window shown or hidden.
	virtual void ToggleBlueprint() = 0;
	// The city card in use: whether one is, its kind (1..3) and name, the marker handed to
	// it (a village, or with Base an NPC base) and cancelling its use.
	virtual bool CardInUse() const = 0;
	virtual std::uint8_t CardKind() const = 0;
	virtual std::string CardName() const = 0;
	virtual void UseCardOn(bool Base, int Index) = 0;
	virtual void CancelCardUse() = 0;
	// The card turning over the map while its target is chosen.
	virtual void DrawCardChoosing() = 0;

	// ---- Time: the system tick count in milliseconds.
	virtual std::uint32_t TickMs() const = 0;
};

} // namespace orvel
