// The dialogue box's speaker, drawing, text looks, skin file and voice (window and widget
// subsystem): the character copied in by SetSpeaker, drawn as a standing figure or as a
// portrait with blinking eyes and its name, the "next" indicator, the colours and places
// of the text lines by box and skin, the per-player skin file and the voice clips.
#include <algorithm>
#include <charconv>

#include "base/DamagedSave.h"
#include "platform/Clock.h"
#include "platform/ElapsedTime.h"
#include "platform/Files.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "ui/Jarvo_UI_TextBytes.h"
#include "ui/Jarvo_UI_Notice.h"

namespace orvel {

namespace {

// Turns the current speaker, box role and skin into what one frame of the dialogue box shows.
// SetSpeaker copies the speaker into SpeakerFigure and settles PortraitShown; Draw later picks the
// portrait or the standing figure by that flag, once the box has opened. LineLook reads the same
// figure, so the text moves aside for whoever is speaking. LoadMsgSkin sets Skin, which reaches
// the colours directly or through ColourSkin.
constexpr std::int32_t SpeakerSpecialNpc = 19436; // drawn 40 pixels further right in the story frames
constexpr std::uint16_t SpeakerTallType = 2068;

} // namespace

// ---- Speaker

void TJarvo_TalkMsgFormPlus::SetSpeaker(const TTalkSpeaker *Speaker, bool WantPortrait, bool ShowSpeaker)
{
	TalkUiHost &host = TalkHost();
	FaceNumber = 0;
	if (Role() == TTalkRole::Main) WantPortrait = false;
	// Follows ShowSpeaker, not WantPortrait, so it can be true while PortraitShown ends up false.
	HasPortrait = ShowSpeaker;
	TTalkFigure &f = *SpeakerFigure;
	if (Speaker == nullptr) {
		// Id 0 marks "no speaker". PortraitShown keeps its earlier value here, but the figure, the
		// portrait and the next indicator each return early on Id 0.
		f.Id = 0;
	} else {
		if (Speaker->Kind == 1) {
			f.CopyFrom(*Speaker, WantPortrait);
			SecondFigure->CopyFrom(*Speaker, WantPortrait);
		} else {
			f.CopyFrom(*Speaker, Speaker->BodyType == 250);
		}
		PortraitShown = WantPortrait;
		// Body type 0 needs an entry with a portrait number above 0; otherwise the box falls back
		// to the standing figure. For kinds 1 and 2 a nonzero AltId is looked up in place of Id.
		if (f.BodyType == 0) {
			const bool useAlt = (f.Kind == 1 || f.Kind == 2) && f.AltId != 0;
			const TNpcTalkInfo info = host.NpcInfo(useAlt ? f.AltId : f.Id);
			if (!info.Found || info.PortraitNo <= 0) PortraitShown = false;
		}
		f.MapX = 1; // a figure at 0, 0 is not drawn
		if (PortraitShown) {
			f.Pose = 2;
			f.Eyes = 0;
		} else {
			f.Pose = f.BodyType != 0 ? 13 : 11;
		}
		// DrawSpeakerPortrait leaves the position of body type 250 alone, so the caller's
		// coordinates have to be taken over here.
		if (f.BodyType == 250 && WantPortrait) {
			f.MapObjectCode = Speaker->MapObjectCode;
			f.DrawX = Speaker->DrawX;
			f.DrawY = Speaker->DrawY;
		}
	}
	// In any other control state SpeakerIsPlayer keeps the value of the previous speaker. The test
	// for a nonzero Id stops an empty speaker from matching a player id of 0.
	const std::uint8_t state = host.ControlState();
	if (state == 0 || state == 2)
		SpeakerIsPlayer = f.Id != 0 && f.Id == host.LocalPlayerId() && host.PlayerUsesFullFrame();
	VoiceFile.clear(); // a voice already playing goes on
}

std::uint8_t TJarvo_TalkMsgFormPlus::ColourSkin() const
{
	// The cut-scene and story boxes keep their own skin; the others follow the main box, so their
	// names change colour with it. While no main box is set, the box's own skin serves.
	const TJarvo_TalkMsgFormPlus *main = TalkBoxes().MainDialogue;
	const TTalkRole role = Role();
	if (role == TTalkRole::CutScene || role == TTalkRole::Story || main == nullptr) return Skin;
	return main->Skin;
}

void TJarvo_TalkMsgFormPlus::StepEyeBlink()
{
	// One start time serves two waits. When the interval runs out the eyes close and the start is
	// reset; 50 ms after that reset they open again. With an interval of 7,200 ms they close at
	// about 7,200 and open on the first draw past 7,250.
	if (IsTimeElapsedMs(EyeBlinkIntervalMs, EyeBlinkStart)) {
		EyesClosed = true;
		EyeBlinkIntervalMs = TalkEyeBlinkInterval();
		EyeBlinkStart = platform::Now();
	}
	if (EyesClosed && IsTimeElapsedMs(50, EyeBlinkStart)) EyesClosed = false;
}

void TJarvo_TalkMsgFormPlus::DrawSpeakerFigure()
{
	TTalkFigure &f = *SpeakerFigure;
	if (f.Id == 0) return;
	const TalkUiHost &host = TalkHost();
	const TTalkRole role = Role();
	const bool npc = f.BodyType == 0;
	const bool fullWidth = host.FullWidthTalk();
	const std::int32_t fw = f.FrameWidth(), fh = f.FrameHeight();
	const TNpcTalkInfo info = npc ? host.NpcInfo(f.Id) : TNpcTalkInfo {};
	const bool tall2068 = npc && info.TallFigure && info.TypeNo == SpeakerTallType;
	std::int32_t x = 0, y = 0;
	// Outside these three roles an NPC stands at the right and other speakers at the left. For an
	// NPC with BoxWidth 500 and a frame 80 wide, x is Left + 420, or Left + 360 with the special
	// or full-width frame.
	if (role == TTalkRole::Story || role == TTalkRole::Choice || role == TTalkRole::Talk)
		x = Left + 63;
	else if (npc)
		x = Left + BoxWidth - fw / 2 - (SpecialFrame || fullWidth ? 100 : 40);
	else
		x = Left + 30 + fw / 2;
	const bool storyNpc = npc && (role == TTalkRole::Story || role == TTalkRole::Talk);
	if (storyNpc) {
		// A figure shorter than 128 is lifted by half of what it lacks: at height 100, y is Top +
		// 128 - 14 = Top + 114.
		y = Top + 128 - (fh < 128 ? (128 - fh) / 2 : 0);
		if (f.Id == SpeakerSpecialNpc) x += 40;
	} else {
		y = Top + fh + 20;
		// The height cancels out: a raised figure lands at Top + 106 however tall it is, before
		// the shifts below.
		if (npc && info.RaisedFigure) y += 86 - fh;
		if (tall2068) y -= 50;
		if (npc && fullWidth) y += 20;
	}
	f.DrawX = x;
	f.DrawY = y;
	f.DrawFigure();
	const std::int32_t len = uitext::Length(f.Name);
	// The name is centred on x at 8 pixels per unit of length: length 6 starts 24 to the left in a
	// box 48 wide. The special NPC's extra 40 is taken off again, so its name stays in the usual
	// column.
	const std::int32_t nameX = (storyNpc && f.Id == SpeakerSpecialNpc ? x - 40 : x) - len * 4;
	// Worked out apart from y, so lifting a raised figure does not lift its name.
	std::int32_t nameY = Top + fh + 20 + 16;
	if (storyNpc)
		nameY = y + 16;
	else if (tall2068)
		nameY -= 50;
	else if (npc && fullWidth)
		nameY += 10;
	const bool white = ColourSkin() == 1;
	UiTextBox(nameX, nameY, white ? 2 : 0, white ? 0xFFFFFF : 0, 0, len * 8, 20, f.Name);
}

void TJarvo_TalkMsgFormPlus::DrawSpeakerPortrait()
{
	TTalkFigure &f = *SpeakerFigure;
	if (f.Id == 0) return;
	const TalkUiHost &host = TalkHost();
	const TTalkRole role = Role();
	if (role != TTalkRole::Talk2) StepEyeBlink();
	std::int32_t dx = 0, dy = 0, dxr = 0;
	if (role == TTalkRole::Story || role == TTalkRole::Choice) {
		dx = 5, dy = 10, dxr = -32;
	} else if (role == TTalkRole::Talk) {
		dx = LongChoice() ? -10 : 5, dy = 10, dxr = -32;
	}
	const std::int32_t baseY = Top + 70;
	const bool storyFrames = role == TTalkRole::Story || role == TTalkRole::Choice || role == TTalkRole::Talk;
	if (f.BodyType == 250) {
		// keeps the position it was given
	} else if (f.BodyType == 0) {
		if (storyFrames) {
			f.DrawX = Left + 63 + (SpecialFrame ? 0 : dx);
			f.DrawY = baseY + dy + 15;
		} else {
			f.DrawX = Left + Width - 73 + dxr;
			f.DrawY = baseY + dy;
		}
	} else {
		std::int32_t fw = f.FrameWidth();
		// The width is measured in pose 12 and the real pose put back, so the portrait does not
		// shift sideways when a face changes the pose.
		if (!SpecialFrame) {
			const std::uint8_t pose = f.Pose;
			f.Pose = 12;
			fw = f.FrameWidth();
			f.Pose = pose;
		}
		f.DrawX = role == TTalkRole::Story ? Left + 63 + dx : Left + fw / 2 + 45 + dx;
		f.DrawY = SpecialFrame ? baseY + dy : baseY + dy + 15;
	}
	if (CutSceneActorCopy) {
		f.Pose = 2;
		f.Eyes = 0;
	}
	// Has to come before the face handling below, which passes these eyes on to FaceToPose; the
	// other way round, the blink would overwrite the face's eyes.
	if (!SpeakerIsPlayer && !SpecialFrame) f.Eyes = EyesClosed ? 1 : 0;
	// Cleared on each draw, because nonzero eyes are the sign below that this draw put a face on
	// the second figure.
	SecondFigure->Eyes = 0;
	if (FaceNumber != 0 && f.AltId == 0 && (f.BodyType != 0 || role == TTalkRole::Story) && !SpeakerIsPlayer) {
		if (!SpecialFrame) {
			host.FaceToPose(FaceNumber, f.Pose, f.Eyes);
		} else {
			// In the special frame the face goes on the second figure, at the same position, and
			// is drawn over the first, whose own pose stays unchanged.
			SecondFigure->Pose = f.Pose;
			SecondFigure->DrawX = f.DrawX;
			SecondFigure->DrawY = f.DrawY;
			host.CodeToPair(FaceNumber, SecondFigure->Pose, SecondFigure->Eyes);
		}
	}
	if (SpeakerIsPlayer) {
		f.Pose = 0;
		f.Eyes = 2;
		f.DrawRolePortrait();
	} else {
		f.DrawRoleImage();
		if (SpecialFrame && SecondFigure->Eyes != 0) SecondFigure->DrawRoleImage();
	}
	if (f.BodyType != 0 && SpecialSpeaker && role != TTalkRole::Story) return;
	const std::int32_t len = uitext::Length(f.Name);
	const bool white = ColourSkin() == 1;
	UiTextBox(f.DrawX - len * 4, f.DrawY + 36, white ? 2 : 0, white ? 0xFFFFFF : 0, 0, len * 8, 20, f.Name);
}

void TJarvo_TalkMsgFormPlus::DrawNextIcon(TPoint Offset)
{
	if (OkButton->Visible || CancelButton->Visible || CloseButton->Visible || ChoiceList->Visible) return;
	if (SpeakerFigure->Id == 0 || NextIcon == -1) return;
	const std::uint32_t now = platform::TickCount();
	// The picture holds two frames one above the other, and the flip between 0 and 1 selects the
	// source row. The timer runs before the Opened test, so it also advances while the box
	// unfolds.
	if (platform::TicksSince(now, NextIconTime) >= 250) {
		NextIconFrame ^= 1;
		NextIconTime = now;
	}
	if (!Opened) return;
	UiDrawPicPart(NextIcon, Left + BoxWidth / 2 - NextIconWidth / 2 + Offset.X,
	    Top + BoxHeight - 25 - NextIconHalfHeight + Offset.Y, 0, NextIconFrame * NextIconHalfHeight, NextIconWidth,
	    NextIconHalfHeight);
}

void TJarvo_TalkMsgFormPlus::Draw()
{
	if (!Visible) return;
	// The panel goes first, so that the speaker and the indicator lie on top of it.
	TJarvo_ShortMsgPanel::Draw();
	if (Opened) {
		if (PortraitShown)
			DrawSpeakerPortrait();
		else
			DrawSpeakerFigure();
	}
	DrawNextIcon(NextIconOffset());
}

// ---- Text looks

TMsgLineLook TJarvo_TalkMsgFormPlus::LineLook(std::int32_t I, std::int32_t Len) const
{
	TMsgLineLook look = TJarvo_ShortMsgPanel::LineLook(I, Len);
	const std::int32_t cx = CentredX(Len, 8);
	const TTalkRole role = Role();
	auto blackText = [&look, cx] {
		look.Color = 0;
		look.Color2 = 0;
		look.Style = 0;
		look.PlainBlack = true;
		look.X = cx - 3;
	};
	switch (role) {
	case TTalkRole::Main:
		if (Skin != 1) {
			blackText();
			break;
		}
		if (SpeakerFigure->Id == 0) {
			look.X = cx;
		} else {
			// The text moves 7 pixels away from the standing figure: right for a speaker at the
			// left edge, left for an NPC at the right edge.
			look.X = SpeakerFigure->BodyType != 0 ? cx + 7 : cx - 7;
			look.Y += 20;
		}
		look.SegmentDX = -23;
		look.SegmentDY = 20;
		break;
	case TTalkRole::CutScene:
		if (Skin != 1)
			blackText();
		else
			look.X = cx - 3;
		break;
	case TTalkRole::Story:
	case TTalkRole::Choice:
	case TTalkRole::Talk:
	case TTalkRole::Talk2: {
		look.Big = true;
		look.Color = 0xFFFFFF;
		look.SegmentColor = 0xFFFFFF;
		look.Style = 1;
		const auto count = static_cast<std::int32_t>(Lines.size());
		std::int32_t bigX = Left + (BoxWidth - Len * 12) / 2;
		if (role == TTalkRole::Story) {
			// Centres the block vertically, with rows 21 high and gaps of 4, hence the step of 25.
			// With BoxHeight 200 and three lines the first is at Top + 67, then 92 and 117; a
			// single line is at Top + 95.
			look.Y = count <= 1 ? Top + (BoxHeight - 10) / 2
			                    : Top + (BoxHeight - count * 21 - (count - 1) * 4 + 6) / 2 + I * 25;
			look.X = bigX + 47;
			look.SegmentX = bigX;
			look.SegmentDX = 47;
			break;
		}
		const TJarvo_TalkMsgFormPlus *first = TalkBoxes().Talk;
		if (count <= 1)
			bigX += 30;
		else
			bigX = Left + (BoxWidth - 480) / 2 + (first != nullptr && first->PortraitShown ? 30 : 23);
		if (role == TTalkRole::Talk2) bigX += TextShiftX();
		look.LineHeight = 24;
		look.X = look.SegmentX = bigX;
		look.SegmentDX = 0;
		look.Y = Top + TextMarginTop + 2 + I * (LineHeight + LineGap + 6) - (role == TTalkRole::Choice ? 27 : 5);
		break;
	}
	default:
		break;
	}
	return look;
}

bool TJarvo_TalkMsgFormPlus::CountdownBlack() const
{
	// The same roles and skins for which LineLook turns the text black, so the countdown matches
	// it.
	const TTalkRole role = Role();
	return (role == TTalkRole::Main || role == TTalkRole::CutScene) && Skin != 1;
}

bool TJarvo_TalkMsgFormPlus::DrawsWash() const
{
	const TTalkRole role = Role();
	return role != TTalkRole::Story && role != TTalkRole::CutScene && role != TTalkRole::Choice
	    && role != TTalkRole::Talk && role != TTalkRole::Talk2;
}

bool TJarvo_TalkMsgFormPlus::DrawsFrame() const { return Role() != TTalkRole::Story; }

// ---- Skin file and voice

std::string MsgSkinFileName(std::int32_t playerId) { return "user\\" + std::to_string(playerId) + "MsgSkin.txt"; }

void TJarvo_TalkMsgFormPlus::LoadMsgSkin()
{
	// The name holds the local player's id, so that id must be known before the skin is loaded.
	const std::string name = MsgSkinFileName(TalkHost().LocalPlayerId());
	const std::optional<std::string> bytes = platform::TryReadGameFile(name);
	if (!bytes) {
		Skin = 1;
		// The default made again when lost: the entry hands it over and never waits on the disk.
		platform::SaveGameFileLater(name, "1\r\n", [] { ShowNoticeText(kSaveFailedText, kSaveFailedMs); });
		return;
	}
	std::string_view line(*bytes);
	line = line.substr(0, line.find_first_of("\r\n"));
	// from_chars does not skip leading spaces, and the end check below rejects trailing ones, so
	// both are trimmed: " 3 " gives 3, while "3x", "300" or an empty line gives skin 1. Unlike a
	// missing file, a bad one is not rewritten.
	while (!line.empty() && line.front() == ' ')
		line.remove_prefix(1);
	while (!line.empty() && line.back() == ' ')
		line.remove_suffix(1);
	int value = -1;
	const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
	// The skin is one byte; anything else on the line gives the standard skin.
	const bool valid = error == std::errc() && end == line.data() + line.size() && value >= 0 && value <= 255;
	Skin = valid ? static_cast<std::uint8_t>(value) : 1;
	if (!valid) base::LogDamagedSave(name, "no skin number 0..255: took the standard skin");
}

void TJarvo_TalkMsgFormPlus::PlayVoice(std::int32_t Id, std::int32_t)
{
	TalkUiHost &host = TalkHost();
	// Comes before the lookup, so the previous line's voice falls silent even when this line has
	// no clip.
	host.StopAllVoices();
	const std::string name = std::to_string(Id) + ".ogg";
	if (!host.IsVoiceInPacks(name)) {
		VoiceFile.clear();
		return;
	}
	VoiceFile = name;
	host.PlayVoice(name);
}

} // namespace orvel
