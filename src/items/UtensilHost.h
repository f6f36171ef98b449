// What the utensil manager needs beyond the item model's host (item model): the local
// player's house facts and motions, the other players' doorplates, pictures and the frame
// buffer, the map's background, the four-button and choice questions, music, and the
// furniture windows. The shell answers them from the subsystems that own them; tests
// answer them with a recording fake.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "actors/TEquip.h"

namespace orvel {

class TZello_ItemGrid;

// One item of the item finder window as the house messages carry it.
struct ItemFinderEntry {
	std::uint8_t Cell = 0; // 1..25; 0 the first cell that can take it
	std::uint16_t ItemId = 0;
	std::uint8_t Count = 0, Damage = 0, AttrA = 0, ForgeLevel = 0;
	std::int32_t AttrB = 0;
	std::uint16_t AttrC = 0, SocketItemId = 0;
	double ExpireTime = 0;
	std::uint8_t PlusLevel = 0, AttrD = 0;
	std::uint16_t ModelItemId = 0, ContentItemId = 0;
};

// What the buy and stall-case windows are given for goods on furniture.
struct GoodsWindowFill {
	std::string Name;
	std::uint16_t FurnitureNo = 0;
	std::int32_t ItemId = 0;
	std::uint8_t Flag = 0;
	std::int32_t Count = 0;
	std::int32_t Price = 0;
	std::uint16_t Extra = 0;
	std::int32_t GoodsNo = 0;
	std::uint8_t Mode = 0;
};

// A hired partner as a bed keeps it, handed back to its partner slot when it gets up.
struct BedPartner {
	std::uint16_t Id = 0;
	std::string Name;
	// Magic attack, magic defence, attack, defence, speed, maximum HP, maximum SP.
	std::array<std::int32_t, 7> Attributes {};
	std::array<TEquip, 6> Looks; // each goes to the look place of its kind
	std::array<TEquip, 12> Equips; // equipment slots 1..12 (index + 1)
};

class UtensilHost {
public:
	virtual ~UtensilHost() = default;

	// The local player.
	virtual std::int32_t PlayerId() const = 0;
	virtual bool InHouseMap() const = 0;
	virtual std::uint8_t HouseArea() const = 0;
	virtual bool InBattle() const = 0;
	// The furniture number the player uses (0 none). For another player: false when that
	// player is not on the map.
	virtual std::uint16_t OwnPieceInUse() const = 0;
	virtual bool OtherPieceInUse(std::int32_t playerId, std::uint16_t &piece) const = 0;
	virtual std::uint16_t SeatedUtensil() const = 0;
	virtual int PlayerAction() const = 0;
	virtual void StartPlayerAction(int code) = 0;
	virtual void FacePlayerTo(std::int32_t x, std::int32_t y) = 0;
	// The race byte of the player's figure is 1.
	virtual bool FigureRaceIsOne() const = 0;
	// The doorplate of the local player or a world player; false for an unknown id.
	virtual bool SetDoorplate(std::int32_t playerId, std::string_view text) = 0;

	// Pictures: the cache index by name (-1 missing), and one loaded from the archives
	// when missing (kind 0 bitmaps, 1 JPEG).
	virtual std::int32_t FindPicture(std::string_view name) = 0;
	virtual std::int32_t LoadPicture(std::string_view name, int kind) = 0;
	virtual std::pair<std::int32_t, std::int32_t> PictureSize(std::int32_t index) = 0;
	virtual void DrawPicture(std::int32_t index, std::int32_t x, std::int32_t y) = 0;
	virtual void DrawPictureAdd(std::int32_t index, std::int32_t x, std::int32_t y, int level) = 0;
	virtual void DrawPictureAlpha(std::int32_t index, std::int32_t x, std::int32_t y, int alpha) = 0;
	virtual std::int32_t ViewLeft() const = 0;
	virtual std::int32_t ViewTop() const = 0;
	// The map's big background picture and its replacement by a JPEG picture number.
	virtual std::int32_t MapBackground() const = 0;
	virtual std::int32_t FindJpgPicture(std::string_view name) = 0;
	virtual bool SetMapBackground(std::uint16_t pictureNo) = 0;

	// The dialogue box with OK, Cancel, Complete and Close (picture "btn_Abort_1").
	virtual void AskFour(std::string_view text, std::function<void()> ok, std::function<void()> cancel,
	    std::function<void()> complete, std::function<void()> close)
	    = 0;
	// The main dialogue box asking with a time limit: OK runs ok, Cancel and the time running
	// out do nothing.
	virtual void AskTimed(std::string_view text, std::int32_t ms, std::function<void()> ok) = 0;
	// The piece menu in a dialogue box of its own: with turn, three buttons (turn, nothing,
	// take back), else OK takes back and Cancel does nothing; the turn and take-back
	// buttons wear the adjust window's pictures.
	virtual void AskPieceMenu(std::string_view text, std::function<void()> turn, std::function<void()> gather) = 0;
	// The same choices in the house's own question box (Jarvo_TalkMsgFormPlus18), which
	// hides the interface and shows the player as the speaker.
	virtual void AskPlayerChoice(std::string_view text, std::string_view choices, std::function<void(int)> chosen) = 0;

	// Music: stop, play a file under the game folder; files of the game folder.
	virtual void StopMusic() = 0;
	virtual void PlayMusic(std::string_view file) = 0;
	virtual bool GameFileExists(std::string_view file) const = 0;
	// Nullopt for a missing or unreadable file; an empty file reads as "".
	virtual std::optional<std::string> ReadGameFile(std::string_view file) const = 0;
	// The music centre's track list (positions 1..n).
	virtual std::vector<std::string> MusicTracks() const = 0;
	// The house's music became that track of the list (0 none): the music centre's choice
	// shows it and takes requests again.
	virtual void MusicAnswered(std::int32_t track) = 0;

	// The making windows (and the machine making window with Also) are hidden.
	virtual void HideMakingWindows(bool also) = 0;
	// The crafter choice window shown (who resumes a suspended order).
	virtual void ShowCrafterChoice() = 0;
	// The house changed: the formula window, while shown, counts its materials again.
	virtual void RefreshMakingMaterials() = 0;
	// The extra pieces the making windows add to a product's yield (furniture standing by).
	virtual std::int32_t MakingOutputBonus(std::uint16_t product) const = 0;

	// The item finder window: its grid emptied, an item added, amounts taken by item or
	// cell, the cells in use, shown; its grid for the recycling test.
	virtual void ItemFinderClear() = 0;
	// False when the entry did not go in whole (nothing changed).
	virtual bool ItemFinderAdd(const ItemFinderEntry &entry) = 0;
	virtual void ItemFinderRemove(std::uint16_t itemId, std::uint8_t amount) = 0;
	virtual void ItemFinderRemoveAt(std::uint8_t cell, std::uint8_t amount) = 0;
	virtual int ItemFinderFilled() const = 0;
	virtual void ShowItemFinder() = 0;
	virtual const TZello_ItemGrid *ItemFinderGrid() const = 0;
	// The furniture windows' parts of a house message (garage, display, ice box, stall
	// case, spa, transfer, cupboard and bed windows), the body from the sub-code on.
	virtual void HouseWindowPart(std::uint8_t sub, std::string_view payload) = 0;
	// The player's mask of house-thing kinds, built once from its own house copy while the
	// scan's done byte (HouseScan[1]) is clear; the kinds go to HouseScan[0].
	virtual void ScanHouseThingKinds() = 0;
	// The partner of that id (a partner slot's) stops working at the crafting furniture,
	// standing up when asked; or goes to work there, starting from the player's place.
	virtual void EndPartnerWork(std::int32_t partnerId, bool standUp) = 0;
	// The player starts working a machine: a held button or hold-to-walk no longer walks,
	// and a running auto-play stops.
	virtual void StopWalkingAndAutoPlay() = 0;
	virtual void SendPartnerToWork(std::int32_t partnerId) = 0;
	// The partner of slot 1..10 takes back its record from the bed it leaves (62/44).
	virtual void PartnerLeavesBed(std::uint8_t partnerSlot, const BedPartner &partner) = 0;
	// The buy window of goods on furniture (mode 0 on sale furniture, 2 on a machine), or
	// for the owner the stall-case window, filled and shown.
	virtual void ShowGoodsWindow(bool stallCase, const GoodsWindowFill &fill) = 0;
	// The buy window of goods on furniture shows this piece and position; hiding it.
	virtual bool BuyWindowShows(std::uint16_t number, std::uint8_t position) const = 0;
	virtual void HideBuyWindow() = 0;
	// The car display case's window takes its stop request for the exhibit of that furniture
	// number: its selected place 0 and the 62/49 tail built from them.
	virtual void SetApronStopRequest(std::uint16_t exhibitNo) = 0;
	// The furniture depot's list made again from the stored pieces, and its button; in
	// another player's house the button and the window stay hidden.
	virtual void RefreshFurnitureDepot(bool ownHouse) = 0;
	// The depot's list holds entries or its button shows.
	virtual bool FurnitureDepotInUse() const = 0;
};

} // namespace orvel
