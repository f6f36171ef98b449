// The sample folder's pictures that the windows, figures and scenes look up and no other step
// makes: window backs, buttons (captioned by the last step), icons, word pictures, digit and
// letter strips, shadows and marks, and the city's stage pictures. Each stands at the size
// its window places it at where the window gives one; the rest are small plain panels.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "SampleCaptions.h"
#include "SampleGame.h"
#include "support/FixtureBmp.h"

namespace orvel::sample {

namespace {

constexpr const char *MissingSkin = "menu\\skins\\default\\";
// The start-up deletes a few stale files of the default skin (the team window's back among
// them), so those stand in the second skin folder.
constexpr const char *SecondSkin = "menu\\skins\\white\\";

enum class Look {
	Panel, // rimmed panel, each stacked frame a shade lighter
	Mesh, // every other pixel of the colour, the rest the key colour
	Oval, // a filled ellipse on the key colour (shadows, lights)
	Mark, // a diamond on the key colour (markers drawn over other pictures)
	Caret, // a bar down the second column on the key colour
	Digits, // ten digit glyphs stacked
	Letters, // the 26 letters stacked
	Word, // a panel with its text
};

struct Missing {
	const char *name;
	int width, height; // whole picture
	int frames; // frames stacked top to bottom
	Look look;
	test::Rgb colour;
	const char *text = nullptr; // a Word's text
	const char *folder = MissingSkin;
};

// Never pure black or pure green: those are the pictures' key colours.
constexpr test::Rgb Slate { 58, 62, 84 }, Steel { 80, 96, 120 }, Amber { 210, 150, 50 }, Teal { 40, 130, 130 },
    Rose { 170, 60, 90 }, Stone { 110, 110, 116 }, Gold { 230, 200, 70 }, DarkShade { 24, 24, 30 },
    Ivory { 236, 232, 220 }, Sky { 90, 150, 230 }, Leaf { 80, 170, 80 }, Flame { 240, 120, 30 }, Red { 220, 50, 40 },
    Blue { 60, 100, 220 }, Green { 60, 190, 60 }, Violet { 150, 90, 200 }, Snow { 196, 204, 226 };

// One picture a name.
constexpr Missing Singles[] = {
	// Windows and window parts.
	{ "Form_Team_2", 334, 551, 1, Look::Panel, Slate, nullptr, SecondSkin },
	// The auto-play basic settings (263 x 502) and plus settings (271 x 458) windows share it.
	{ "Form_AutoPlayerPlus_1", 271, 502, 1, Look::Panel, Slate },
	// The pet orders' column: three 30-pixel buttons from y 2.
	{ "Form_PetStatus_1", 32, 92, 1, Look::Panel, Slate },
	{ "Form_GiftExchange_1", 447, 293, 1, Look::Panel, Slate },
	{ "Form_TBag_3", 40, 24, 1, Look::Word, Amber, "Bag" },
	// The pet training window at (100, 50), its parts reaching (122, 467) and the right-hand
	// frames to x 580; the help picture at (160, 70).
	{ "Form_Train", 600, 500, 1, Look::Panel, Slate },
	{ "Form_Train_1", 480, 420, 1, Look::Panel, Steel },
	// The test account's password window at (202, 133), centred.
	{ "Form_ZabriChgPass", 396, 334, 1, Look::Panel, Slate },
	// The mini map at (574, 38) ends at the screen's right edge; the map pictures fill its
	// 212 x 131 inner area.
	{ "MiniMapForm", 226, 144, 1, Look::Panel, Slate },
	{ "10001_Mini_Form", 212, 131, 1, Look::Panel, Leaf },
	// The snowfield's miniature (its small map and its overview): the snow's pale blue.
	{ "10002_Mini_Form", 212, 131, 1, Look::Panel, Snow },
	{ "10005_Mini_Form", 212, 131, 1, Look::Panel, Stone },
	{ "form_status", 228, 480, 1, Look::Panel, Slate },
	{ "form_NewRole_2", 200, 12, 1, Look::Panel, Stone },
	{ "form_invitation2", 260, 180, 1, Look::Panel, Rose },
	{ "partner", 80, 20, 1, Look::Word, Rose, "Partner" },
	// The dialogue frame: its source is 314 x 152.
	{ "panel22", 314, 152, 1, Look::Panel, Slate },
	{ "panel44", 120, 120, 1, Look::Panel, Steel },
	{ "MainBtnBackGround", 301, 58, 1, Look::Panel, Slate },
	// The function bar in team mode, 41 pixels wider than in mode 0, and its minimised end.
	{ "Btn_BackGround_1", 357, 36, 1, Look::Panel, Slate },
	{ "Btn_BackGround_1_min", 30, 36, 1, Look::Panel, Slate },
	{ "SpecEffectBg", 80, 80, 1, Look::Oval, Violet },
	{ "Item_Block", 32, 32, 1, Look::Panel, DarkShade },
	// Drawn over the cells that cannot be used: the item shows through its mesh.
	{ "grayblock_2", 32, 32, 1, Look::Mesh, Stone },
	{ "firstItem", 40, 40, 1, Look::Panel, Amber },
	{ "icon_ItemGrids", 170, 68, 1, Look::Panel, Stone },
	{ "Panel_PowFrame", 64, 10, 1, Look::Panel, Stone },
	{ "SkillPointEveNpc", 200, 20, 1, Look::Panel, Amber },
	{ "Icon_BringUpFurTitle_1", 120, 24, 1, Look::Word, Amber, "Furniture" },
	{ "Icon_InputEditor", 40, 16, 1, Look::Panel, Ivory },
	{ "Icon_RoleSelectFrame", 49, 66, 1, Look::Panel, Steel },
	{ "Icon_UseCompoundSkill", 36, 24, 1, Look::Word, Teal, "Skill" },
	{ "icon_HP_SP_EXP", 30, 48, 1, Look::Panel, Slate },
	{ "icon_exp1", 100, 8, 1, Look::Panel, Gold },
	{ "icon_rail1", 104, 10, 1, Look::Panel, DarkShade },
	{ "icon_VolumeBarOff", 100, 10, 1, Look::Panel, Stone },
	// The colour bars, drawn 15 pixels a level.
	{ "Color_R", 150, 15, 1, Look::Panel, Red },
	{ "Color_G", 150, 15, 1, Look::Panel, Green },
	{ "Color_B", 150, 15, 1, Look::Panel, Blue },
	{ "icon_05", 100, 10, 1, Look::Panel, Red },
	{ "icon_06", 100, 10, 1, Look::Panel, Green },
	{ "icon_07", 100, 10, 1, Look::Panel, Blue },
	// Buttons: three frames of the button's size.
	{ "Btn_Role_1", 67, 75, 3, Look::Panel, Rose },
	{ "Btn_Role_2", 67, 75, 3, Look::Panel, Teal },
	{ "Btn_Role_3", 67, 75, 3, Look::Panel, Amber },
	{ "Btn_Role_4", 67, 75, 3, Look::Panel, Leaf },
	{ "Btn_Smaller", 28, 24, 1, Look::Panel, Steel },
	{ "Btn_Role_Self", 67, 25, 1, Look::Panel, Leaf },
	{ "Btn_Surpass", 28, 24, 1, Look::Panel, Steel },
	{ "Btn_TacForward", 67, 75, 3, Look::Panel, Teal },
	{ "Btn_TacStand", 67, 75, 3, Look::Panel, Steel },
	{ "Btn_TacBack", 67, 75, 3, Look::Panel, Amber },
	{ "Btn_TacRetreat", 67, 75, 3, Look::Panel, Rose },
	{ "Btn_ChangBet", 88, 75, 3, Look::Panel, Teal },
	{ "Btn_RepealBet", 88, 75, 3, Look::Panel, Rose },
	{ "Btn_ArrowDn_2", 12, 36, 3, Look::Panel, Stone },
	{ "btn_delFriend_1", 88, 75, 3, Look::Panel, Rose },
	{ "btn_sendmail_3", 88, 75, 3, Look::Panel, Teal },
	{ "btn_WayMark", 40, 40, 1, Look::Mark, Gold },
	{ "btn_blank2", 36, 36, 1, Look::Panel, Stone },
	// Battle marks and pictures.
	{ "Icon_Attack", 24, 24, 1, Look::Word, Red, "A" },
	{ "Icon_Defend", 24, 24, 1, Look::Word, Blue, "D" },
	{ "Icon_AutoTarget_1", 30, 30, 1, Look::Mark, Gold },
	// Six frames stacked.
	{ "AwlYellow", 30, 180, 6, Look::Mark, Gold },
	{ "triangle1", 12, 12, 1, Look::Mark, Gold },
	{ "triangle2", 12, 12, 1, Look::Mark, Amber },
	{ "Critical_3", 80, 30, 1, Look::Word, Flame, "Critical" },
	{ "Critical_4", 80, 30, 1, Look::Word, Flame, "Critical!" },
	{ "Critical_5", 80, 30, 1, Look::Word, Red, "Critical!!" },
	// Marks over other pictures: keyed around their shape.
	{ "Icon_Forbid_2", 24, 24, 1, Look::Mark, Red },
	{ "Icon_ExchangeMark_1", 20, 20, 1, Look::Mark, Gold },
	{ "Icon_To", 16, 16, 1, Look::Mark, Gold },
	{ "Town_3", 16, 16, 1, Look::Mark, Gold },
	{ "NpcSign_Talk", 20, 20, 1, Look::Mark, Gold },
	// The next-line mark of the dialogue box: two frames stacked.
	{ "Icon_Nextone_1", 16, 32, 2, Look::Mark, Gold },
	// The caret: drawn from its 7-pixel-wide source one pixel left of the caret place, keyed.
	{ "inputCursor", 7, 16, 1, Look::Caret, Ivory },
	// The walking click's mark, three frames, each drawn from its 64 x 64 square centred on
	// the point clicked.
	{ "Arrow2", 64, 64, 1, Look::Mark, Gold },
	{ "Arrow3", 64, 64, 1, Look::Mark, Amber },
	{ "Arrow4", 64, 64, 1, Look::Mark, Flame },
	// Shadows. A player's is the part (49, 88)-(80, 105) of "Shadow_B"; a monster's is drawn
	// 47 pixels left of its foot and 18 above, a robot's 42 below.
	{ "Shadow_B", 128, 120, 1, Look::Oval, DarkShade },
	{ "Monster_Shadow", 94, 36, 1, Look::Oval, DarkShade },
	{ "Robot_Shadow", 94, 30, 1, Look::Oval, DarkShade },
	{ "shadow3_b", 60, 20, 1, Look::Oval, DarkShade },
	{ "Shadow", 30, 12, 1, Look::Oval, DarkShade },
	{ "Camp", 60, 60, 1, Look::Oval, Flame },
	{ "Compounding", 80, 80, 1, Look::Oval, Violet },
	// The flames over the lit marks and the next one: strips of four 16 x 26 and 8 x 14 frames.
	{ "PotentialFire1", 16, 104, 4, Look::Oval, Flame },
	{ "PotentialFire2", 8, 56, 4, Look::Oval, Flame },
	// The leader banner's six frames, the figure marks.
	{ "Banner", 40, 240, 6, Look::Panel, Red },
	{ "icon_Fan", 30, 30, 1, Look::Mark, Rose },
	{ "icon_KillEmyNum", 40, 16, 1, Look::Word, Red, "Kills" },
	{ "icon_DeadMan", 24, 24, 1, Look::Mark, Stone },
	{ "icon_GuestWar", 24, 24, 1, Look::Mark, Red },
	{ "Hum1", 40, 80, 1, Look::Panel, Stone },
	{ "BrokenRoad", 100, 50, 1, Look::Panel, DarkShade },
	// The oven's four 80 x 80 frames.
	{ "OvenAct_L", 80, 320, 4, Look::Panel, Flame },
	{ "2821", 30, 30, 1, Look::Panel, Leaf },
	// Small icons and unit pictures.
	{ "Icon_Auc_1", 30, 20, 1, Look::Word, Amber, "Auc" },
	// A building slot's icon ("Icon_B" + building id), 36 x 36.
	{ "Icon_B100", 36, 36, 1, Look::Panel, Amber },
	{ "Icon_FName", 60, 16, 1, Look::Word, Rose, "Partner" },
	{ "Icon_FNpcDead", 56, 25, 1, Look::Word, Stone, "Down" },
	{ "Icon_Minute_1", 17, 17, 1, Look::Word, Ivory, "m" },
	{ "icon_Secend", 17, 17, 1, Look::Word, Ivory, "s" },
	{ "Icon_Quantity2", 30, 14, 1, Look::Word, Amber, "x2" },
	{ "Icon_sk60021s", 24, 24, 1, Look::Word, Steel, "W" },
	{ "Icon_sk60022s", 24, 24, 1, Look::Word, Red, "A" },
	{ "Icon_sk60041s", 24, 24, 1, Look::Word, Stone, "R" },
	{ "icon_sk11002", 24, 24, 1, Look::Panel, Blue },
	{ "icon_sk11003", 24, 24, 1, Look::Panel, Sky },
	{ "icon_SKILLINFO", 20, 20, 1, Look::Word, Sky, "i" },
	{ "icon_levelUp", 24, 24, 1, Look::Mark, Gold },
	{ "icon_Check", 16, 16, 1, Look::Panel, Green },
	{ "icon_unCheck", 16, 16, 1, Look::Panel, Stone },
	{ "icon_ForSale", 40, 20, 1, Look::Word, Amber, "Sale" },
	{ "icon_Compete", 40, 20, 1, Look::Word, Rose, "Bid" },
	{ "icon_cls_None", 32, 32, 1, Look::Panel, Stone },
	{ "icon_01", 20, 20, 1, Look::Panel, Stone },
	{ "icon_02", 20, 20, 1, Look::Panel, Flame },
	{ "icon_03", 20, 20, 1, Look::Panel, Sky },
	{ "icon_04", 20, 20, 1, Look::Panel, Leaf },
	{ "icon_08", 20, 20, 1, Look::Panel, Amber },
	{ "icon_09", 20, 20, 1, Look::Panel, Violet },
	// The emblem editor's tool icons (inside 29 x 25 buttons) and file buttons' icons (44 x 20).
	{ "icon_pen", 20, 18, 1, Look::Word, Ivory, "." },
	{ "icon_drawLine", 20, 18, 1, Look::Word, Ivory, "/" },
	{ "icon_DrawRect", 20, 18, 1, Look::Word, Ivory, "[]" },
	{ "icon_DrawCircle", 20, 18, 1, Look::Word, Ivory, "O" },
	{ "icon_fill", 20, 18, 1, Look::Word, Ivory, "F" },
	{ "icon_Undo", 20, 18, 1, Look::Word, Ivory, "<" },
	{ "icon_Redo", 20, 18, 1, Look::Word, Ivory, ">" },
	{ "icon_Del", 20, 18, 1, Look::Word, Ivory, "X" },
	{ "icon_loadFile", 36, 16, 1, Look::Word, Ivory, "Load" },
	{ "icon_SaveFile", 36, 16, 1, Look::Word, Ivory, "Store" },
	{ "icon_UpLoad", 36, 16, 1, Look::Word, Ivory, "Upload" },
	// Windows' title pictures.
	{ "T6", 200, 60, 1, Look::Word, Amber, "Peak" }, // the peak scene's banner
	{ "icon_option", 90, 20, 1, Look::Word, Amber, "Options" },
	{ "icon_System", 90, 20, 1, Look::Word, Amber, "System" },
	{ "icon_Ability", 90, 20, 1, Look::Word, Amber, "Ability" },
	{ "icon_livelihood", 90, 20, 1, Look::Word, Amber, "Duty" },
	{ "icon_weaponry", 90, 20, 1, Look::Word, Amber, "Weaponry" },
	{ "icon_armyWareHouse", 90, 20, 1, Look::Word, Amber, "Warehouse" },
	{ "icon_withDraw", 60, 20, 1, Look::Word, Amber, "Withdraw" },
	{ "icon_inn", 60, 20, 1, Look::Word, Amber, "Inn" },
	{ "icon_Skin_1", 60, 20, 1, Look::Word, Amber, "Skin" },
	{ "icon_LoverName", 60, 20, 1, Look::Word, Rose, "Lover" },
	{ "icon_OfficerList", 90, 20, 1, Look::Word, Amber, "Officers" },
	{ "icon_OfficerDiscribe", 90, 20, 1, Look::Word, Amber, "About" },
	{ "icon_SelectFeather", 120, 24, 1, Look::Word, Amber, "Choose a feather" },
	{ "icon_SelectTreasure", 120, 24, 1, Look::Word, Amber, "Choose a treasure" },
	{ "icon_SoundMode", 60, 20, 1, Look::Word, Amber, "Sound" },
	// The team window's word pictures.
	{ "Word_Hp_2", 24, 12, 1, Look::Word, Red, "HP" },
	{ "Word_Sp_2", 24, 12, 1, Look::Word, Blue, "SP" },
	// Digit strips: ten glyphs of the font's cell stacked (the character creation's two are
	// 11 x 12).
	{ "Num_White3_2", 11, 120, 1, Look::Digits, Ivory },
	{ "Num_Yellow3_1", 11, 120, 1, Look::Digits, Gold },
	{ "Num_Black1_1", 8, 100, 1, Look::Digits, DarkShade },
	{ "Num_Blue1_1", 8, 100, 1, Look::Digits, Blue },
	{ "Num_Red1_1", 8, 100, 1, Look::Digits, Red },
	{ "Num_White1_1", 8, 100, 1, Look::Digits, Ivory },
	{ "Num_White5_1", 20, 280, 1, Look::Digits, Ivory },
	{ "Num_white4_1", 10, 140, 1, Look::Digits, Ivory },
	{ "Num_Blue10_2", 14, 220, 1, Look::Digits, Sky },
	{ "Num_YellowRed10_3", 14, 220, 1, Look::Digits, Flame },
	{ "Num_YellowRed10_5", 14, 220, 1, Look::Digits, Gold },
	// Windows and buttons other scenes open (the inn, the stalls, the crafting windows, the
	// team window's buttons, the dialogue's buttons, the creation window's patrons).
	{ "Form_Inn_1", 532, 496, 1, Look::Panel, Slate },
	{ "Form_TradePet_1", 458, 440, 1, Look::Panel, Slate },
	{ "Form_KeepPETStall_1", 782, 403, 1, Look::Panel, Slate },
	{ "Form_BuyPet2Stall_1", 388, 403, 1, Look::Panel, Slate },
	{ "Form_Balance", 359, 242, 1, Look::Panel, Slate },
	{ "Form_ArmyGrounp_1", 334, 538, 1, Look::Panel, Slate },
	{ "form_TownMsg", 320, 240, 1, Look::Panel, Slate },
	{ "form_module_2", 395, 219, 1, Look::Panel, Steel },
	{ "Icon_EleGoddess_2", 171, 240, 1, Look::Panel, Sky },
	{ "Icon_EleGoddess_1_1", 162, 240, 1, Look::Panel, Rose },
	{ "Btn_7", 41, 105, 3, Look::Panel, Rose },
	{ "btn_autologout", 74, 63, 3, Look::Panel, Steel },
	{ "Btn_LessTar", 88, 75, 3, Look::Panel, Steel },
	{ "Btn_AutoNormal_1", 88, 75, 3, Look::Panel, Steel },
	{ "form_Town_ReNew", 67, 75, 3, Look::Word, Teal, "Read all" },
	{ "btn_SwitchForm", 17, 51, 3, Look::Panel, Stone },
	{ "Btn_Destroy", 88, 75, 3, Look::Panel, Rose },
	{ "Btn_MoveSoldier", 67, 75, 3, Look::Panel, Teal },
	{ "Btn_AvgAuto_1", 44, 45, 3, Look::Panel, Steel },
	{ "btn_AvgPhoto", 44, 45, 3, Look::Panel, Steel },
	{ "btn_AvgHide", 18, 45, 3, Look::Panel, Steel },
	{ "btn_SceneExp_1", 56, 60, 3, Look::Panel, Teal },
	{ "btn_HP", 32, 57, 3, Look::Panel, Red },
	{ "btn_SP", 32, 57, 3, Look::Panel, Blue },
	{ "btn_PrevOne", 67, 75, 3, Look::Panel, Steel },
	{ "btn_NextOne", 67, 75, 3, Look::Panel, Steel },
	{ "Btn_PrevOne", 67, 75, 3, Look::Panel, Steel },
	{ "Btn_NextOne", 67, 75, 3, Look::Panel, Steel },
	{ "btn_LeaveTeam_1", 88, 75, 3, Look::Panel, Rose },
	{ "btn_DismissTeam_1", 88, 75, 3, Look::Panel, Rose },
	{ "btn_ConfirmSell", 88, 75, 3, Look::Panel, Teal },
	{ "btn_ConfirmSell_gray", 88, 75, 3, Look::Panel, Stone },
	{ "btn_CancelSell", 88, 75, 3, Look::Panel, Rose },
	{ "btn_CancelSell_Gray", 88, 75, 3, Look::Panel, Stone },
	{ "btn_Abort_1", 88, 75, 3, Look::Panel, Rose },
	{ "Btn_continuous", 67, 75, 3, Look::Panel, Teal },
	{ "Btn_confirm", 88, 75, 3, Look::Panel, Teal },
	{ "Btn_Stop", 67, 75, 3, Look::Panel, Rose },
	{ "Btn_OrgBattleBuild", 88, 75, 3, Look::Panel, Amber },
	{ "Btn_EnterOrgDef", 88, 75, 3, Look::Panel, Amber },
	{ "Btn_FitEquip_1", 67, 75, 3, Look::Panel, Teal },
	{ "Btn_FitEquip", 88, 75, 3, Look::Panel, Teal },
	{ "Btn_Exchange_1", 67, 75, 3, Look::Panel, Teal },
	{ "Btn_EQChg_1", 67, 75, 3, Look::Panel, Teal },
	{ "Btn_EQChg1", 67, 75, 3, Look::Panel, Steel },
	{ "Btn_EQChg2", 67, 75, 3, Look::Panel, Steel },
	{ "Btn_EQChg3", 67, 75, 3, Look::Panel, Steel },
	{ "Btn_DoMix", 67, 75, 3, Look::Panel, Teal },
	{ "Btn_DoSkillMix", 67, 75, 3, Look::Panel, Teal },
	{ "Btn_ChangeLeader", 72, 63, 3, Look::Panel, Amber },
	{ "Btn_ChangeLeader_g", 72, 21, 1, Look::Panel, Stone },
	{ "Btn_AssignLeave_3", 72, 63, 3, Look::Panel, Rose },
	{ "Btn_AssignLeave_3_g", 72, 21, 1, Look::Panel, Stone },
	{ "Btn_AddFish", 30, 48, 3, Look::Panel, Teal },
	{ "Btn_DelFish", 30, 84, 3, Look::Panel, Rose },
	{ "query", 27, 27, 1, Look::Word, Sky, "?" },
	// The main bar's city button (the eighth, beside Btn_11..17), its blink over a button,
	// the guild list's dismiss-vice button.
	{ "Btn_18", 42, 129, 3, Look::Panel, Amber },
	{ "Icon_MainBtnFlash", 42, 43, 1, Look::Mesh, Gold },
	{ "Btn_ArmyList2_", 45, 75, 3, Look::Panel, Rose },
	// The skill tree's name pictures, centred on their 30-pixel cells.
	{ "SkName10100", 60, 14, 1, Look::Word, Slate, "Attack" },
	{ "SkName10101", 60, 14, 1, Look::Word, Slate, "Heal" },
	{ "SkName10102", 60, 14, 1, Look::Word, Slate, "Fire Ball" },
	{ "SkName10103", 60, 14, 1, Look::Word, Slate, "Iron Skin" },
	{ "SkName10104", 60, 14, 1, Look::Word, Slate, "Power Slash" },
	// Their marks and icons.
	{ "Icon_Pow2", 40, 4, 1, Look::Panel, Gold },
	{ "Icon_Pow3", 40, 4, 1, Look::Panel, Flame },
	{ "Icon_LvUp", 20, 20, 1, Look::Word, Gold, "+" },
	{ "Icon_Repair", 20, 20, 1, Look::Word, Steel, "R" },
	{ "Icon_Life", 16, 16, 1, Look::Mark, Red },
	{ "Icon_Berserker_1", 24, 24, 1, Look::Panel, Rose },
	{ "Icon_Unfold_1", 12, 12, 1, Look::Word, Ivory, "-" },
	{ "Icon_Semicolon_1", 8, 16, 1, Look::Word, Ivory, ":" },
	{ "Icon_Piece_1", 24, 16, 1, Look::Word, Ivory, "pcs" },
	{ "Icon_Enough_1", 16, 16, 1, Look::Mark, Green },
	{ "Icon_Question", 24, 24, 1, Look::Word, Sky, "?" },
	{ "Icon_Nick", 40, 16, 1, Look::Word, Rose, "Nick" },
	{ "Icon_Attention_1", 200, 16, 1, Look::Word, Amber, "Attention" },
	{ "Icon_Cls_Stat", 100, 60, 1, Look::Panel, Steel },
	{ "Icon_cls_1st", 90, 20, 1, Look::Word, Amber, "1st" },
	{ "Icon_cls_2nd", 90, 20, 1, Look::Word, Amber, "2nd" },
	{ "bg_cls_brd", 240, 200, 1, Look::Panel, Steel },
	{ "bg_cls_act", 240, 140, 1, Look::Panel, Steel },
	{ "bg_cls_msg", 456, 60, 1, Look::Panel, Steel },
	{ "Form_LoveDetail_4", 200, 120, 1, Look::Panel, Rose },
	{ "Form_LoveDetail_5", 200, 60, 1, Look::Panel, Rose },
	// A partner's EXP bar in battle: its frame, the fill and the percent digits' cells.
	{ "Pet_Frame_Exp", 50, 6, 1, Look::Panel, DarkShade },
	{ "Pet_Bmp_Exp", 48, 4, 1, Look::Panel, Gold },
	{ "Pet_Percent_Exp", 5, 70, 1, Look::Digits, Ivory },
	{ "Pet_Percent_Exp_2", 5, 70, 1, Look::Digits, Gold },
	// Letter strips: 26 letters stacked, lower and upper case.
	{ "Word_Orange_56L", 20, 26 * 28, 1, Look::Letters, Flame },
	{ "Word_Orange_56U", 20, 26 * 28, 1, Look::Letters, Flame },
	{ "Word_Pink_55L", 20, 26 * 28, 1, Look::Letters, Rose },
	{ "Word_Pink_55U", 20, 26 * 28, 1, Look::Letters, Rose },
};

// Numbered families: prefix + n + suffix for n = first..last.
struct MissingFamily {
	const char *prefix;
	int first, last;
	const char *suffix;
	int width, height, frames;
	Look look;
	test::Rgb colour;
};

constexpr MissingFamily Families[] = {
	{ "Icon_Element_", 1, 2, "_1", 25, 25, 1, Look::Panel, Sky },
	{ "Icon_Element_", 4, 8, "_1", 25, 25, 1, Look::Panel, Sky },
	{ "Icon_Weapon", 1, 5, "_1", 24, 24, 1, Look::Panel, Stone },
	{ "icon_option", 1, 12, "", 24, 24, 1, Look::Panel, Teal },
	{ "icon_system", 1, 7, "", 24, 24, 1, Look::Panel, Steel },
	{ "icon_channel", 1, 6, "", 16, 16, 1, Look::Panel, Sky },
	{ "icon_task", 1, 8, "", 24, 24, 1, Look::Panel, Amber },
	{ "icon_Feather", 1, 4, "", 40, 40, 1, Look::Mark, Ivory },
	// The gold editor's frame, then the food, ore, wood and cloth symbols within 32 rows.
	{ "icon_Resource", 1, 1, "", 100, 20, 1, Look::Panel, Gold },
	{ "icon_Resource", 2, 7, "", 28, 28, 1, Look::Panel, Leaf },
	{ "icon_", 36960, 36964, "s", 24, 24, 1, Look::Panel, Violet },
	{ "icon_", 36966, 36967, "s", 24, 24, 1, Look::Panel, Violet },
	// The pet training courses, in their 100 x 45 frames.
	{ "bg_cls_", 1, 6, "", 90, 40, 1, Look::Panel, Teal },
	{ "ShopBanner_", 1, 5, "", 460, 60, 1, Look::Panel, Rose },
	// The pet stall's two designs on either side, as the item stall's.
	{ "Icon_PetStall_L_", 1, 2, "", 48, 32, 1, Look::Panel, Teal },
	{ "Icon_PetStall_R_", 1, 2, "", 48, 32, 1, Look::Panel, Teal },
	// Figure pictures the character manager keeps (heads, faces, small faces).
	{ "head", 1, 4, "", 30, 30, 1, Look::Panel, Ivory },
	{ "f00", 1, 7, "", 24, 24, 1, Look::Panel, Ivory },
	{ "sf00", 1, 7, "", 16, 16, 1, Look::Panel, Ivory },
	// The robot parts' icons, by their look numbers 1..39 (1 and 2 are the herbs' own).
	{ "", 3, 39, "", 24, 24, 1, Look::Panel, Steel },
	// A city element's base and plinth pictures by its cells (one cell is 100 x 50).
	{ "a_", 1, 1, "x1", 100, 50, 1, Look::Panel, Stone },
	{ "a_", 2, 2, "x2", 200, 100, 1, Look::Panel, Stone },
	{ "p_1x1-", 1, 3, "", 100, 50, 1, Look::Panel, Stone },
};

// The city's elements by picture number with their look's size: the damage pictures
// ("B" + number + "_01" and "_02") show each damaged, the first stage picture
// ("M" + number + "_01") the look itself.
// The roads' own pictures are this grey.
constexpr test::Rgb Road { 90, 90, 96 };

struct CityElement {
	int number, width, height;
	test::Rgb colour;
	bool stage;
};

constexpr CityElement CityElements[] = {
	{ 20240, 100, 50, Road, false },
	{ 20241, 100, 50, Road, false },
	{ 20250, 100, 50, Road, false },
	{ 20251, 100, 50, Road, false },
	{ 20260, 100, 50, Road, false },
	{ 20261, 100, 50, Road, false },
	{ 20270, 100, 50, Road, false },
	{ 20271, 100, 50, Road, false },
	{ 20280, 100, 50, Road, false },
	{ 20281, 100, 50, Road, false },
	{ 20290, 100, 50, Road, false },
	{ 20291, 100, 50, Road, false },
	{ 20292, 100, 50, Road, false },
	{ 20293, 100, 50, Road, false },
	{ 20300, 100, 50, Road, false },
	{ 20460, 100, 120, { 120, 90, 70 }, false },
	{ 20980, 100, 80, { 240, 230, 120 }, false },
	{ 20990, 80, 90, { 170, 120, 80 }, true },
	{ 21000, 80, 90, { 200, 170, 60 }, true },
	{ 21010, 80, 90, { 110, 80, 60 }, true },
	{ 21020, 80, 90, { 120, 120, 120 }, true },
	{ 21090, 80, 90, { 200, 120, 160 }, true },
	{ 21170, 80, 90, { 150, 110, 70 }, true },
	{ 21200, 80, 90, { 130, 130, 140 }, true },
	{ 21220, 80, 90, { 100, 100, 90 }, true },
	{ 21270, 80, 90, { 90, 140, 90 }, true },
	{ 21280, 80, 90, { 150, 150, 90 }, true },
	{ 21320, 80, 90, { 180, 180, 200 }, true },
	{ 21360, 80, 90, { 200, 60, 40 }, true },
	{ 21370, 80, 90, { 70, 90, 160 }, true },
	{ 21400, 80, 90, { 120, 170, 60 }, true },
	{ 21410, 80, 90, { 60, 150, 170 }, true },
	{ 21441, 60, 70, { 160, 60, 200 }, false },
	{ 21470, 80, 90, { 230, 220, 180 }, true },
	{ 21330, 80, 90, { 160, 90, 60 }, true },
	{ 21140, 80, 90, { 240, 40, 200 }, true },
	{ 21310, 80, 90, { 40, 220, 120 }, true },
};

constexpr test::Rgb Key { 0, 255, 0 };

std::uint8_t Lift(std::uint8_t c, int steps) { return static_cast<std::uint8_t>(std::clamp(c + steps * 30, 1, 254)); }
test::Rgb Lighter(test::Rgb c, int steps) { return { Lift(c.r, steps), Lift(c.g, steps), Lift(c.b, steps) }; }

// Light ink on dark pictures, dark ink on light ones.
test::Rgb InkOn(test::Rgb c) { return c.r + c.g + c.b > 420 ? test::Rgb { 30, 30, 40 } : test::Rgb { 250, 250, 240 }; }

class MissingPainter {
public:
	explicit MissingPainter(const CaptionPen &pen)
	    : pen_(pen)
	{
	}

	std::vector<test::Rgb> Paint(const Missing &m) const
	{
		const int w = m.width, h = m.height, frameH = h / std::max(1, m.frames);
		std::vector<test::Rgb> px(static_cast<std::size_t>(w) * h, Key);
		const auto at = [&](int x, int y) -> test::Rgb & { return px[static_cast<std::size_t>(y) * w + x]; };
		switch (m.look) {
		case Look::Panel:
		case Look::Word:
			for (int y = 0; y < h; ++y)
				for (int x = 0; x < w; ++x) {
					const int frame = std::min(y / frameH, m.frames - 1), inFrame = y - frame * frameH;
					const bool rim = x == 0 || x == w - 1 || inFrame == 0 || inFrame == frameH - 1;
					at(x, y) = Lighter(m.colour, frame + (rim ? 2 : 0));
				}
			if (m.look == Look::Word && m.text != nullptr && pen_.Ready()) {
				const TextBox box { 1, 1, w - 2, frameH - 2 };
				const int size = pen_.FittingSize(m.text, box, 14);
				if (size > 0) pen_.Draw(px, w, h, box, m.text, size, InkOn(m.colour));
			}
			break;
		case Look::Oval:
		case Look::Mark:
			for (int frame = 0; frame < m.frames; ++frame)
				for (int y = 0; y < frameH; ++y)
					for (int x = 0; x < w; ++x)
						if (Inside(m, x, y, frameH)) at(x, frame * frameH + y) = Lighter(m.colour, frame);
			break;
		case Look::Mesh:
			for (int y = 0; y < h; ++y)
				for (int x = (y & 1); x < w; x += 2)
					at(x, y) = m.colour;
			break;
		case Look::Caret:
			for (int y = 0; y < h; ++y)
				at(1, y) = m.colour;
			break;
		case Look::Digits:
			px = SampleDigitStrip(m.colour, w, h / 10, 10, h);
			for (test::Rgb &c : px)
				if (c == test::Rgb { 0, 0, 0 }) c = Key;
			break;
		case Look::Letters:
			std::fill(px.begin(), px.end(), test::Rgb { 0, 0, 0 });
			if (pen_.Ready())
				for (int letter = 0; letter < 26; ++letter) {
					const bool upper = std::string_view(m.name).ends_with('U');
					const std::string text(1, static_cast<char>((upper ? 'A' : 'a') + letter));
					const TextBox box { 0, letter * (h / 26), w, h / 26 };
					pen_.Draw(px, w, h, box, text, std::max(7, h / 26 - 6), m.colour);
				}
			// Drawn on black for the blend; what stayed black is the key colour around the glyphs.
			for (test::Rgb &c : px)
				if (c == test::Rgb { 0, 0, 0 }) c = Key;
			break;
		}
		return px;
	}

private:
	// A shadow or light fills the ellipse of its picture ("Shadow_B" only the part a player's
	// shadow is cut from); a mark the diamond of its frame.
	static bool Inside(const Missing &m, int x, int y, int frameH)
	{
		double cx = m.width / 2.0, cy = frameH / 2.0, rx = m.width / 2.0, ry = frameH / 2.0;
		if (std::string_view(m.name) == "Shadow_B") cx = 64.5, cy = 96.5, rx = 15.5, ry = 8.5;
		const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
		return m.look == Look::Oval ? dx * dx + dy * dy <= 1.0 : std::abs(dx) + std::abs(dy) <= 1.0;
	}

	const CaptionPen &pen_;
};

// A picture another step made stays as that step made it.
bool WriteMissing(SampleFolder &folder, const MissingPainter &painter, const Missing &m)
{
	const std::string name = std::string(m.folder) + m.name + ".bmp";
	if (!folder.Read(name).empty()) return true;
	return folder.Write(name, test::BmpFile24(m.width, m.height, painter.Paint(m)));
}

} // namespace

bool WriteMissingPictures(SampleFolder &folder, const SampleGameOptions &options)
{
	const CaptionPen pen(options.captionFont);
	const MissingPainter painter(pen);
	for (const Missing &m : Singles)
		if (!WriteMissing(folder, painter, m)) return false;
	for (const MissingFamily &f : Families)
		for (int n = f.first; n <= f.last; ++n) {
			const std::string name = f.prefix + std::to_string(n) + f.suffix;
			if (!WriteMissing(folder, painter, { name.c_str(), f.width, f.height, f.frames, f.look, f.colour }))
				return false;
		}
	// The spa window's scene pictures, at (30, 58) of its 333 x 376, as the first spa's.
	for (const int scene : { 10193, 11183, 11185, 11568, 11911, 12965, 13008 }) {
		const std::string name = "Spa_" + std::to_string(scene);
		if (!WriteMissing(folder, painter, { name.c_str(), 200, 200, 1, Look::Panel, Sky })) return false;
	}
	for (const CityElement &e : CityElements) {
		const std::string number = std::to_string(e.number);
		const std::string damaged[] = { "B" + number + "_01", "B" + number + "_02" };
		for (int stage = 0; stage < 2; ++stage)
			if (!WriteMissing(folder, painter,
			        { damaged[stage].c_str(), e.width, e.height, 1, Look::Panel, Lighter(e.colour, -1 - stage) }))
				return false;
		const std::string look = "M" + number + "_01";
		if (e.stage && !WriteMissing(folder, painter, { look.c_str(), e.width, e.height, 1, Look::Panel, e.colour }))
			return false;
	}
	return true;
}

} // namespace orvel::sample
