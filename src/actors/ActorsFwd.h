// Forward declarations of the characters and sprite engine (characters subsystem).
#pragma once

namespace orvel {

class TEquip;
class TWorldPlayer;
class THorse;
class THuman;
class TMapNpc;
class TFollowNpc;
class TGdItemNpc;
class TBasePlayer;
class TPlayers;
class TPlayer;
class Fivra_TTrafficTool;
class THumManage;
class Trole_show;
class Fivra_TRidePet;
class TSpecActionSet;

} // namespace orvel
