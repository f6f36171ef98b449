// The single instances of the main interface's windows (main interface and chat), as the
// window loader made them: each window enters itself when made and leaves when freed, so
// the shell, the receive handlers and the windows reach one another without a search.
#pragma once

namespace orvel {

class TTalkMsgForm;
class TWorldMsgForm;
class THobra_OptionForm;
class TLorvi_ChannelForm;
class TJarvo_HotKeyForm;
class TZello_MainBtnForm;
class TZello_FuncBtnForm;
class TKestu_WillCloseForm1;
class TKestu_TestForm1;
class TKestu_DebugMenu;

struct HudWindowSet {
	TTalkMsgForm *TalkMsgForm = nullptr;
	TWorldMsgForm *WorldMsgForm = nullptr;
	THobra_OptionForm *OptionForm = nullptr;
	TLorvi_ChannelForm *ChannelForm = nullptr;
	TJarvo_HotKeyForm *HotKeyForm = nullptr;
	TZello_MainBtnForm *MainBtnForm = nullptr;
	TZello_FuncBtnForm *FuncBtnForm = nullptr;
	TKestu_WillCloseForm1 *WillCloseForm = nullptr;
	TKestu_TestForm1 *TestForm = nullptr;
	TKestu_DebugMenu *DebugMenu = nullptr;
};

HudWindowSet &HudWindows();

// Enters a new instance when its slot is empty; leaves it when the slot holds it.
template <class T> void HudEnter(T *&slot, T *self)
{
	if (slot == nullptr) slot = self;
}
template <class T> void HudLeave(T *&slot, const T *self)
{
	if (slot == self) slot = nullptr;
}

} // namespace orvel
