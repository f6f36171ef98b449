// The village card manager `TDrobi_VillageCardManage` (village subsystem): the city card the
// player plays from the own city on a village of the strategic map. It holds the card, turns
// it over on the map while the target is chosen, asks before 90/37 goes out and turns the
// server's answers (92/56 to 92/58) into notices.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace orvel {

namespace net {
class BodyReader;
}

// A village (or base) as the strategic map hands it to the card.
struct CardTarget {
	std::int32_t OwnerId = 0;
	std::string OwnerName;
	std::uint16_t X = 0, Y = 0;
	bool InBattle = false;
};

// What the card manager asks of the strategic map, the player, the bag and the boxes.
class VillageCardManageHost {
public:
	virtual ~VillageCardManageHost() = default;

	// ---- The strategic map window.
	virtual bool MapExists() const = 0;
	virtual void ShowMap() = 0;
	virtual std::int32_t MapLeft() const = 0;
	virtual std::int32_t MapTop() const = 0;

	// ---- The player, the city and the bag.
	virtual bool OnCityMap() const = 0;
	virtual bool PlayerBusy() const = 0;
	virtual bool OwnCity() const = 0;
	// The fort's level-2 check, without its own notice.
	virtual bool FortLevel2() const = 0;
	virtual std::int32_t PlayerId() const = 0;
	virtual std::uint16_t BagItem(int Slot) const = 0;
	virtual bool ItemKnown(std::uint16_t Id) const = 0;
	virtual std::string ItemName(std::uint16_t Id) const = 0;
	// The bag slot's icon marked as the card in play, or the mark taken off.
	virtual void MarkCard(int Slot, bool Marked) = 0;
	virtual void HideEquipWindow() = 0;
	// The name of a player on the world map; empty when the id owns no village.
	virtual std::string OwnerName(std::int32_t OwnerId) const = 0;

	// ---- Boxes, the chat window and the send builder.
	virtual void Notice(std::string_view Text, std::int32_t Ms) = 0;
	virtual void Ask(std::string_view Text, std::function<void()> OnOk, std::function<void()> OnCancel) = 0;
	virtual void ChatSystemLine(std::string_view Text) = 0;
	// 90/37: the send builder reads the pending request from the manager.
	virtual void SendCard() = 0;

	// ---- Pictures and time.
	// The picture of a name, loaded from the archives when the cache lacks it; -1 for none.
	virtual std::int32_t Picture(std::string_view Name) = 0;
	virtual std::int32_t PictureWidth(std::int32_t Pic) const = 0;
	virtual std::int32_t PictureHeight(std::int32_t Pic) const = 0;
	// The part of a picture from column SrcX to its right edge, blended by Alpha at (X, Y).
	virtual void DrawPictureFrom(std::int32_t Pic, std::int32_t X, std::int32_t Y, std::int32_t SrcX, std::uint8_t Alpha) = 0;
	// The system tick count in milliseconds.
	virtual std::uint32_t TickMs() const = 0;
};

class TDrobi_VillageCardManage {
public:
	void SetHost(VillageCardManageHost *Host) { host_ = Host; }

	// The card held: its bag slot (1..50) and item id; the flag is set while a target is chosen.
	std::uint8_t CardSlot = 0;
	std::uint16_t CardItem = 0;
	std::uint8_t Choosing = 0;
	// The pending request, read by the send builder for 90/37.
	std::int32_t TargetOwnerId = 0;
	std::string TargetOwnerName;
	std::uint16_t TargetX = 0, TargetY = 0;
	// The small card's back and its three faces (index 1..3), -1 until loaded; the back's size.
	std::int32_t BackPic = -1;
	std::array<std::int32_t, 4> FacePics { -1, -1, -1, -1 };
	std::int32_t PicHeight = 0, PicWidth = 0;
	double AnimTime = 0;
	std::uint8_t Frame = 1;

	// The card window's Use: the card in a bag slot is held and the map asks for a target.
	void UseCard(int BagSlot);
	// A village clicked on the map while the card waits for its target.
	void TargetChosen(const CardTarget &Target);
	// The turning card over the map, every frame while a target is chosen.
	void DrawChoosing();
	// Forgets the card: slot, id, flag and pending request.
	void Reset();
	// The map closed while the card waited: its icon unmarked and the card forgotten.
	void Cancel();
	// A card is held and waits for its target.
	bool Waiting() const { return Choosing != 0 && CardItem != 0; }
	int Kind() const;
	std::string CardName() const;

	// 92/56 to 92/58 (the body with its kind byte at offset 0).
	void ReceiveMessage(net::BodyReader &Body);

private:
	void LoadPictures();
	void Confirm();
	// The item name of a card kind; empty when the item table lacks it.
	std::string KindName(int Kind) const;
	void OnResult(net::BodyReader &B);
	void OnUsedOnPlayer(net::BodyReader &B);
	void OnRefused(net::BodyReader &B);

	VillageCardManageHost *host_ = nullptr;
};

// The refusal text of a city card used where it may not be; nullptr when it may.
const char *CityCardRefusal(bool OnCityMap, bool Busy, bool OwnCity, bool FortLevel2);

} // namespace orvel
