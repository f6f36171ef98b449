// The single instances of the chat bars and the separate chat window's panes (main
// interface and chat): each enters itself when made and leaves when freed.
#pragma once

namespace orvel {

class TJarvo_InputBar;
class TWenki_InputBar;
class TWenkiTalkMsgForm;
class TWenki_WorldMsgForm;

struct ChatWindowSet {
	TJarvo_InputBar *InputBar = nullptr;
	TWenki_InputBar *SecondBar = nullptr;
	TWenkiTalkMsgForm *ChatPane = nullptr;
	TWenki_WorldMsgForm *WorldPane = nullptr;
};

ChatWindowSet &ChatWindows();

} // namespace orvel
