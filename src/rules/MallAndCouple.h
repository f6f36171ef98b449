// Mall points, the point teleport notices and the couple pose (player state and game
// rules): the local player's balance of item-mall points with its cap, the notices after a
// teleport paid with points, and the pose two married players take together.
#pragma once

#include <cstdint>

namespace orvel {

namespace net {
class BodyReader;
}

class TPlayerMall {
public:
	static constexpr std::int32_t MaxMallPoints = 9999999;

	// False, changing nothing, past the cap or below 0.
	bool AddMallPoints(std::int32_t n);
	bool SpendMallPoints(std::int32_t n);
	// Walking away ends the pose and tells the server (45/8).
	void EndCouplePose();

	// Received: 35/12 to 35/14, 88/23, 88/24, 45/13 to 45/15.
	void RevMallPoints(net::BodyReader &body);
	void RevAddMallPoints(net::BodyReader &body);
	void RevSpendMallPoints(net::BodyReader &body);
	void RevPointTeleport(net::BodyReader &body);
	void RevNoMallPoints(net::BodyReader &body);
	void RevCouplePlace(net::BodyReader &body);
	void RevCouplePoseOn(net::BodyReader &body);
	void RevCouplePoseOff(net::BodyReader &body);

	std::int32_t MallPoints = 0;
	// The bonus points the mall's exchange pages spend. No message the server sends sets
	// them (none of its answers names this balance), so they stay 0 unless a caller does.
	std::int32_t BonusPoints = 0;
	std::uint8_t CouplePose = 0;

private:
	void SetCouplePose(net::BodyReader &body, std::uint8_t value);
};

// The local player's one balance and pose.
TPlayerMall &PlayerMall();

} // namespace orvel
