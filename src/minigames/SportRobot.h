// The robot shooting game TSport_Robot (minigames; game 23): the shooting gallery with
// flying robots and their thruster flames, seen from a cockpit whose glass cracks when one
// attacks. A felled robot bursts in two explosions and vanishes.
#pragma once

#include <array>
#include <cstdint>

#include "minigames/Cirva_Hunter.h"

namespace orvel {

class TSport_Robot : public TShootingGallery {
public:
	static constexpr std::uint8_t kGame = 23;
	static constexpr std::uint16_t kCockpitStage = 10000;
	explicit TSport_Robot(std::uint16_t AStage);

	std::uint16_t Stage = 0;
	std::int32_t BackgroundPic = -1, OverlayPic = -1, CrackPic = -1;
	// Robots of NPC 17012 that spawning has brought (at most three).
	std::uint8_t FastCount = 0;
	bool ShotDrawn = false;

	void MoveToTarget(gallery::TRole &role);
	void FaceTarget(gallery::TRole &role);
	// Draws a robot's figure with its thruster, restarting the flame on a new motion.
	void DrawWithThruster(std::size_t slot, std::int32_t ox, std::int32_t oy);
	static const std::array<std::uint32_t, 8> kKinds;
	// Effect slots of the host: the shot, then per robot slot its explosions and thruster.
	static int ExplosionSlot(std::size_t slot, int which) { return 100 * which + static_cast<int>(slot); }
	static int ThrusterSlot(std::size_t slot, std::uint8_t motion)
	{
		return 1000 + 8 * static_cast<int>(slot) + (motion - 72);
	}
	static constexpr int kShotLight = 400;

protected:
	void Place(std::size_t slot, bool counted) override;
	void Fell(std::size_t slot) override;
	void WanderTarget(gallery::TRole &role) override;
	void MoveRole(std::size_t slot) override;
	void DrawStage(std::int32_t ox, std::int32_t oy) override;
	void DrawRole(std::size_t slot, std::int32_t ox, std::int32_t oy) override;
	void DrawShot(std::int32_t ox, std::int32_t oy) override;
	void StartShot() override;
	std::int32_t RemovalPeriod() const override { return 5; }
	void ChargeTarget(gallery::TRole &role) override;
};

void RegisterRobotGame(SportRegistry &games);

} // namespace orvel
