// The brawl TSport_scotd (minigames; game 2): the player's character on a side-view stage
// against twenty copies of one NPC that drop in one after another. Arrow keys walk and jump,
// space strikes, the mouse steers and strikes; touching an enemy costs a life. Twenty kills
// win, the last life lost loses, Q gives up. Exactly one result goes to the server.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "minigames/SportHost.h"
#include "minigames/Yorva_TPic.h"

namespace orvel {

class SportRegistry;

namespace brawl {

// The fighter or an enemy, in stage pixels (the screen: the map view stays put).
struct TScotd_role {
	std::int32_t X = 0, Y = 0;
	std::uint8_t Motion = 2, HeldFrame = 255, ActionCode = 0;
	bool Dead = false, Jumping = false, Attacking = false, Invulnerable = false, Hurt = false, Walking = false;
	std::int32_t WalkDirection = 1, JumpCounter = 0, AttackCounter = 0, Removal = 3, InvulnerableCounter = 100,
	             HurtCounter = 50, WalkCounter = 10;
};

// The motions that face left and right (L and R): standing, walking, lying, hurt, striking
// and jumping pairs.
bool FacesLeft(std::uint8_t motion);
bool FacesRight(std::uint8_t motion);

} // namespace brawl

class TSport_scotd : public TBaseSport {
public:
	static constexpr std::uint8_t kGame = 2;
	static constexpr std::int32_t kGround = 500, kEdge = 90, kWidth = 800, kHeight = 600;

	TSport_scotd(std::uint16_t AEnemyNpc, std::int32_t AStartingLives, std::uint16_t ACostume);
	// The end leaves the explain window to the game.
	~TSport_scotd() override;

	std::uint32_t EnemyNpc = 0;
	std::int32_t StartingLives = 5;
	std::uint16_t Costume = 0;
	std::int32_t HeartPic = -1, BackgroundPic = -1, MiddlePic = -1, FrontPic = -1, HitPic = -1, ShadowPic = -1;
	std::unique_ptr<brawl::TScotd_role> Fighter;
	std::array<std::unique_ptr<brawl::TScotd_role>, 21> Enemies {}; // 1..20
	std::int32_t EnemyCount = 0, FrameCount = 0, Kills = 0, Lives = 0;
	std::int32_t MouseX = 0, MouseY = 0;
	std::uint8_t MouseButton = 0;
	bool Steering = false, Started = false, HitShown = false;
	std::int32_t EndDelay = 0, HitX = 0, HitY = 0, HitFrame = 0;
	// A result went out (the end, Q or the exit); shown in the state dump.
	bool ResultSent = false;

	void Start();
	void Process();
	void Draw();
	void Quit();
	void KeyDown(std::uint16_t Key);
	void GameMouseDown(std::uint8_t Button, std::uint8_t Shift, std::int32_t X, std::int32_t Y);

	static constexpr int kFighterSlot = 0;

private:
	SportFigure LookOf(const brawl::TScotd_role &role, bool fighter) const;
	SportSize FighterSize();
	void Send(std::uint8_t result);
	void SteerByMouse();
	void UpdateRole();
	void WalkStep();
	void JumpStep(brawl::TScotd_role &role);
	void AttackStep();
	void StrikeEnemies();
	void UpdateEnemies();
	void CheckContact();
	void StartJump();
	void StartStrike(bool soundByBody);
	void CutWalk(bool lying);
	void Walk(bool right);
	void SetMotion(brawl::TScotd_role &role, std::uint8_t action);
	void DrawShadow(const brawl::TScotd_role &role);

	SportHost &host_;
};

void RegisterBrawlGame(SportRegistry &games);

} // namespace orvel
