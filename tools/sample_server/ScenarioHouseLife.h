// "house-life": the sample house with a music centre, a piano, a blackboard and a mailbox
// beside its cupboard, and a letter from Bea in the mailbox (14/16) on entering. A music
// choice (62/61) comes back to the house as 62/59; the blackboard's
// board request (72/1) is answered with two rows, and a posted row (72/2) with the board
// holding it.
#pragma once

#include <string>
#include <vector>

#include "SampleScript.h"
#include "ScenarioHouseObjects.h"
#include "scripted_server/ScriptedServer.h"

namespace orvel::sample {

// The entry's answer: the house with its home life pieces and more, and Bea's letter.
std::vector<std::string> HouseLifeAfterEntry(const std::vector<SampleHousePiece> &more = {});
void InstallHouseLifeScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "house-maid": the house of "house-life" with a maid, and a guild of the own character and
// twelve members, whose names fill the mail writer's name list past its ten rows.
void InstallHouseMaidScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "house-mail-dates": the house of "house-life" with letters whose dates no calendar holds.
void InstallHouseMailDatesScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "house-turn": the house of "house-life" answering a piece's turn (62/3) and take-back (62/2).
void InstallHouseTurnScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "house-display": the house of "house-turn" with a car display case (piece 14) showing
// the own Wood Sword as its exhibit (62/55).
void InstallHouseDisplayScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "house-tv": the house of "house-life" with a game machine by a television and a video
// player far from it (ScenarioHouseTv.cpp).
void InstallHouseTvScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "house-video": the house of "house-life" with a video player beside a television
// (ScenarioHouseTv.cpp).
void InstallHouseVideoScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "house-in-use": the house of "house-life" taking the piano back while the player sits at
// it, and two lease reports (ScenarioHouseInUse.cpp).
void InstallHouseInUseScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "house-depot": the house of "house-life" filling its house inventory on the chat line
// "keep", and loaded as another player's house on "visit" (ScenarioHouseDepot.cpp).
void InstallHouseDepotScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);

} // namespace orvel::sample
