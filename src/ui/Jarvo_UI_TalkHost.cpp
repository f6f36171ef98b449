// The default host of the text and dialogue boxes and the plain figure copy (window and
// widget subsystem).
#include "ui/Jarvo_UI_TalkHost.h"

#include "base/Installed.h"

namespace orvel {

namespace {

base::Installed<TalkUiHost> talkHost { "TalkUiHost" };
bool talkTypedGb = false;

} // namespace

void TTalkFigure::CopyFrom(const TTalkFigure &Source, bool)
{
	Id = Source.Id;
	AltId = Source.AltId;
	BodyType = Source.BodyType;
	Kind = Source.Kind;
	Look = Source.Look;
	Name = Source.Name;
	MapX = Source.MapX;
	MapY = Source.MapY;
	MapObjectCode = Source.MapObjectCode;
	DrawX = Source.DrawX;
	DrawY = Source.DrawY;
	Pose = Source.Pose;
	Eyes = Source.Eyes;
	FormNo = Source.FormNo;
}

TalkUiHost &TalkHost() { return talkHost.Get(); }
void SetTalkUiHost(TalkUiHost *host) { talkHost.Set(host); }
void SetTalkUiHostFallback(TalkUiHost *host) { talkHost.SetFallback(host); }

bool TypedTextIsGb() { return talkTypedGb; }
void SetTypedTextIsGb(bool value) { talkTypedGb = value; }

} // namespace orvel
