// The transformation item's controller (housing and furniture): `TChangeBody` checks that
// the player may use a transformation item (sub-kind 66) or its timer, asks the server
// (23/160), shows its answers (23/107) and puts a character's saved look back. The state
// is the local player's; the controller keeps none.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace orvel {

class THuman;

namespace net {
class BodyReader;
}

// The local player's facts the use checks read.
struct ChangeBodyPlayer {
	bool ItemUseBlocked = false;
	bool InBath = false;
	std::uint8_t MoveState = 0; // 8 in water
	std::uint8_t VehicleState = 0; // 2 in a transport
	bool Riding = false;
	std::uint16_t UtensilInUse = 0;
	std::uint16_t MapNo = 0;
	std::uint8_t HouseFloor = 0;
};

class ChangeBodyHost {
public:
	virtual ~ChangeBodyHost() = default;
	virtual void Notice(std::string_view text, int ms) = 0;
	// The dialogue box with OK and Cancel, folding by itself after `ms` unanswered; Cancel
	// does nothing here.
	virtual void Ask(std::string_view text, int ms, std::function<void()> ok) = 0;
	// 23/160 with its parameter 1..4 (1 carries the status window's slot in use).
	virtual void Send(std::uint8_t param) = 0;
	virtual ChangeBodyPlayer Player() const = 0;
	virtual std::uint8_t TransformState() const = 0;
	virtual void SetTransformState(std::uint8_t state) = 0;
	// The bag slot's lock test without a message, and whether it may be used.
	virtual bool SlotUsable(int slot) = 0;
	// The status window's slot in use, and its figure drawn again from the player.
	virtual void SetEquipUseSlot(int slot) = 0;
	virtual void RefreshStatusFigure() = 0;
};

class TChangeBody {
public:
	explicit TChangeBody(ChangeBodyHost &host)
	    : host_(host)
	{
	}

	// A transformation item used from bag slot 1..50.
	void UseItem(int slot);
	// The timed-effect bar's transformation entry clicked.
	void AskRemainingTime();
	// The character's saved look put back; with send, the server is told (23/160 4).
	void RestoreBody(THuman &character, bool send);
	// 23/107, chosen by the byte after the sub-code.
	void RevChangeBody(net::BodyReader &body);
	void RevTransformState(std::uint8_t state);
	void RevTransformTime(std::uint16_t minutes);
	void RevTransformRefusal(std::uint8_t code);

private:
	// The shared refusals; the text for a player sitting on furniture differs by caller.
	bool UseRefused(std::string_view seatedText);
	bool TransformBarred() const;

	ChangeBodyHost &host_;
};

// The question the remaining time asks: "Transform Time: 2hr5min, use it?".
std::string TransformTimeText(std::uint16_t minutes, bool transformed);

extern TChangeBody *ChangeBody;

} // namespace orvel
