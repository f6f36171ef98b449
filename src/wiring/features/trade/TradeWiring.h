// The glue of the security lock, the auction house and the money services: their host,
// the notice strip's host, their window classes and the points store's quantity prompt.
#pragma once

#include <cstdint>
#include <functional>

namespace orvel {

class MoneyHost;
class ShopSysMsgHost;
class BoardHost;
class InnHost;
class TSleepSceneHost;
class StallHost;

MoneyHost &ShellMoneyHostInstance();
ShopSysMsgHost &ShellShopSysMsgHostInstance();
BoardHost &ShellBoardHostInstance();
InnHost &ShellInnHostInstance();
TSleepSceneHost &ShellSleepSceneInstance();
StallHost &ShellStallHostInstance();
void RegisterTradeClasses();
void ForgetTradeWindows();

// The quantity prompt's purchase mode, and what its OK hands the points store.
inline constexpr int kPointsQuantityMode = 15;
std::function<void(int)> &PointsQuantityChosen();

} // namespace orvel
