// The installed host of the text and dialogue boxes (window and widget subsystem).
#include "ui/Jarvo_UI_TalkHost.h"

#include "base/Installed.h"

namespace orvel {

namespace {

base::Installed<TalkUiHost> talkHost { "TalkUiHost" };
bool talkTypedGb = false;

} // namespace

TalkUiHost &TalkHost() { return talkHost.Get(); }

std::unique_ptr<TTalkFigure> NewTalkFigure()
{
	std::unique_ptr<TTalkFigure> figure = TalkHost().NewFigure();
	// A box without a figure could not take a speaker: a host that makes none is a wiring fault.
	static bool reported = false;
	if (!figure) base::ReportNothingInstalled("TalkUiHost::NewFigure", reported);
	return figure;
}
void SetTalkUiHost(TalkUiHost *host) { talkHost.Set(host); }
void SetTalkUiHostFallback(TalkUiHost *host) { talkHost.SetFallback(host); }

bool TypedTextIsGb() { return talkTypedGb; }
void SetTypedTextIsGb(bool value) { talkTypedGb = value; }

} // namespace orvel
