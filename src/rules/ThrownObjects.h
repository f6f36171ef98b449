// Thrown objects (player state and game rules): 23/249 turns the thrower towards the
// target, sends the object flying through the scene's fireworks and plays its sound; each
// frame every character standing under a flying object plays the hit motion and cries,
// and the pose from before the throw or the hit comes back afterwards.
#pragma once

#include <cstdint>
#include <string_view>

namespace orvel {

namespace net {
class BodyReader;
}
class THuman;

// What the throws need of the scene around them.
class ThrowWorld {
public:
	virtual ~ThrowWorld() = default;
	// The local player is in a battle or a minigame runs.
	virtual bool ThrowsBlocked() const = 0;
	virtual std::int32_t ViewLeft() const = 0;
	virtual std::int32_t ViewTop() const = 0;
	// Slot 0 the local player, 1..1500 another player; nullptr when empty.
	virtual THuman *Character(std::int32_t slot) = 0;
	// The slot of the character with this id (0 the local player), -1 when not on the map.
	virtual std::int32_t SlotOfId(std::uint32_t id) const = 0;
	virtual void LaunchObject(std::uint8_t kind, std::int32_t fromX, std::int32_t fromY, std::int32_t toX,
	    std::int32_t toY) = 0;
	// The kind 1..3 of the flying object covering a map point, 0 none.
	virtual std::uint8_t ObjectKindAt(std::int32_t x, std::int32_t y) const = 0;
	virtual bool InBattle(const THuman &character) const = 0;
	virtual std::uint8_t IdKind(std::uint32_t id) const = 0;
	virtual int Random(int below) = 0; // 0..below-1
	virtual void PlaySound(std::string_view file) = 0; // under the program folder, when it exists
};

class THumManageThrows {
public:
	explicit THumManageThrows(ThrowWorld &world) : world_(world) { }

	// 23/249: kind 1..3, thrower id, target x and y in map pixels.
	void RevThrowObject(net::BodyReader &body);
	// Once per drawn character and frame: slot 0 the local player, 1..1500 another player.
	void UpdateHitReaction(std::int32_t slot);

private:
	void TurnToThrow(THuman &thrower, bool local, std::int32_t targetX, std::int32_t targetY);
	bool Busy(const THuman &character) const;

	ThrowWorld &world_;
};

// The scene's one set, made by the shell; nullptr before.
THumManageThrows *SceneThrows();
void SetSceneThrows(THumManageThrows *throws);

} // namespace orvel
