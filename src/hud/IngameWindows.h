// The single instances of the in-game interface's windows (main interface), as the window
// loader made them; each enters itself when made and leaves when freed.
#pragma once

namespace orvel {

class TJarvo_SystemForm;
class TCirva_channelForm;
class TCirva_HuminfoForm;
class TCirva_MsgSkinsForm;
class TJarvo_MainStatus;
class TPlayerRBForm;
class TTradeRBForm;
class TRuvo_MethodBtn;
class TNiska_Menu;
class TShareWinMsgForm;
class THelpForm;
class TJarvo_StatusInfoForm;
class TJarvo_MoralForm;
class TCirva_SHowHumInfoForm;
class TMorla_WorldMapForm;
class TYorva_CalForm;
class TUlvo_ComputerForm1;
class TPulvi_sound_vol_Form;

struct IngameWindowSet {
	TJarvo_SystemForm *SystemForm = nullptr;
	TCirva_channelForm *ChannelForm = nullptr;
	TCirva_HuminfoForm *HuminfoForm = nullptr;
	TCirva_MsgSkinsForm *MsgSkinsForm = nullptr;
	TJarvo_MainStatus *MainStatus = nullptr;
	TPlayerRBForm *PlayerMenu = nullptr;
	TPlayerRBForm *PlayerMenu2 = nullptr;
	TTradeRBForm *TradeMenu = nullptr;
	TRuvo_MethodBtn *MethodBtn = nullptr;
	TNiska_Menu *ModuleMenu = nullptr;
	TShareWinMsgForm *ShareWinMsgForm = nullptr;
	THelpForm *HelpForm = nullptr;
	TJarvo_StatusInfoForm *StatusInfoForm = nullptr;
	TJarvo_MoralForm *MoralForm = nullptr;
	TCirva_SHowHumInfoForm *ShowHumInfoForm = nullptr;
	TMorla_WorldMapForm *WorldMapForm = nullptr;
	TYorva_CalForm *CalForm = nullptr;
	TUlvo_ComputerForm1 *ComputerForm = nullptr;
	TPulvi_sound_vol_Form *VolumeForm = nullptr;
};

IngameWindowSet &IngameWindows();

} // namespace orvel
