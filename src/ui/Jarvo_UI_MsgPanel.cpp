// The message panel (window and widget subsystem): showing a text, cutting it into lines,
// the unfold and fold animation, the per-frame pass, and drawing the marked-up lines.
#include "ui/Jarvo_UI_MsgPanel.h"

#include <algorithm>
#include <cmath>

#include "gfx/Kilpa_Chinese.h"
#include "platform/Clock.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_TalkHost.h"
#include "ui/Jarvo_UI_TextBytes.h"

namespace orvel {

namespace {

constexpr TColor MsgWashColor = 0xD4703E;
// Red sits in the lowest byte of a colour value, so this is pure red.
constexpr TColor MsgRedColor = 0x0000FF;
// Span positions are bytes: the drawing examines spans only at positions up to 255.
constexpr std::int32_t MsgLastSpanPos = 255;

// Rounds an odd size up to the next even one: 7 gives 8, and 8 stays 8.
std::int32_t MsgEven(std::int32_t v) { return v + (v & 1); }

// Whole animation steps since a tick time: 50 ms at 16 ms a step gives 3. The floor on stepMs
// prevents a division by zero, and the cap at 1e9 keeps the cast inside the 32-bit range.
std::int32_t MsgElapsedSteps(std::uint32_t since, double stepMs)
{
	const double steps
	    = std::trunc(static_cast<double>(platform::TicksSince(FrameTime(), since)) / std::max(stepMs, 1e-6));
	return static_cast<std::int32_t>(std::min(steps, 1e9));
}

} // namespace

TJarvo_ShortMsgPanel::TJarvo_ShortMsgPanel(TJarvo_GrBasic *AParent)
    : TJarvo_panel(AParent)
{
	ClassText = "ShortMsgPanel";
	Left = HomeX;
	Top = HomeY;
	TopMost = true;
	HoverHighlight = false;
	// Drawn while the window handler hides the interface; shown only by its texts.
	ShowInHideUI = true;
	Visible = false;
}

TJarvo_ShortMsgPanel::~TJarvo_ShortMsgPanel() = default;

// Sets the unfolded size alone. Width and Height are derived from it by the animation, and the
// next Relayout replaces both values with sizes computed from the lines.
void TJarvo_ShortMsgPanel::SetSize(std::int32_t AWidth, std::int32_t AHeight)
{
	BoxWidth = AWidth;
	BoxHeight = AHeight;
}

// The left position is ignored because the box is centred on the screen width. Without a source
// rectangle, the part taken from the picture starts at its top left corner and has the size of the
// box.
void TJarvo_ShortMsgPanel::Setup(std::string_view APicName, std::int32_t, std::int32_t ATop, std::int32_t AWidth,
    std::int32_t AHeight, bool AUseSrcRect, std::int32_t ASrcX, std::int32_t ASrcY, std::int32_t ASrcW,
    std::int32_t ASrcH)
{
	PicName = APicName;
	PicIndex = -1;
	BoxWidth = AWidth;
	BoxHeight = AHeight;
	HomeLeft = (ScreenWidth - AWidth) / 2;
	HomeTop = ATop;
	UseSrcRect = AUseSrcRect;
	if (UseSrcRect) {
		SrcX = ASrcX;
		SrcY = ASrcY;
		SrcW = ASrcW;
		SrcH = ASrcH;
	} else {
		SrcX = 0;
		SrcY = 0;
		SrcW = BoxWidth;
		SrcH = BoxHeight;
	}
}

// Text margins follow the border, so margins that differ from it must be set after this call.
void TJarvo_ShortMsgPanel::SetBorder(std::int32_t L, std::int32_t T, std::int32_t R, std::int32_t B)
{
	TJarvo_panel::SetBorder(L, T, R, B);
	SetTextMargins(L, T, R, B);
}

void TJarvo_ShortMsgPanel::SetTextMargins(std::int32_t L, std::int32_t T, std::int32_t R, std::int32_t B)
{
	TextMarginLeft = L;
	TextMarginTop = T;
	TextMarginRight = R;
	TextMarginBottom = B;
}

void TJarvo_ShortMsgPanel::SetFixedPosition(std::int32_t X, std::int32_t Y, bool AFixed)
{
	// While Fixed is set, Relayout does not centre HomeLeft. Finish clears it, so a fixed place
	// lasts for one showing.
	Fixed = AFixed;
	if (AFixed) {
		Left = X;
		Top = Y;
	} else {
		Left = HomeX;
		Top = HomeY;
	}
}

// ---- Showing a text

void TJarvo_ShortMsgPanel::ParseMarkup(std::string &Text)
{
	const TalkUiHost &host = TalkHost();
	ParseMessageMarkup(Text, Spans, { host.LocalPlayerName(), host.CastleOwnerGuild() });
}

void TJarvo_ShortMsgPanel::CutIntoLines(std::string_view Text, bool IndentWrapped)
{
	// An empty text leaves Lines as they were.
	if (Text.empty()) return;
	Lines = uitext::WrapLines(Text, MaxLineChars, uitext::TCutBreak::AfterSpace, IndentWrapped);
}

// Starts a showing and returns at once; Update then unfolds the box, and Finish ends it. The order
// matters: markup is parsed before the cut so that no codes count towards line lengths, and
// Relayout needs the finished lines.
void TJarvo_ShortMsgPanel::ShowText(std::string_view Text, std::int32_t ADurationMs, bool AModal, bool IndentWrapped)
{
	TalkUiHost &host = TalkHost();
	// Kept before the reset because ChooseFrame receives the face of the previous text, while the
	// new text must start with none for its own face span to be taken.
	const std::uint8_t remembered = FaceNumber;
	FaceNumber = 0;
	const std::uint8_t state = host.ControlState();
	if (state == 0 || state == 2) host.ClearFullWidthTalk();
	SpecialSpeaker = false;
	std::string text(Text);
	ParseMarkup(text);
	SoundPlayed = false;
	CutSceneActor = false;
	CutSceneMode = false;
	ChooseFrame(remembered);
	Col = 0;
	Row = 0;
	AnimStart = ShownAt = AnimLast = FrameTime();
	// This also clears Opened, which keeps the text undrawn until Unfold reaches full size and
	// shows the buttons again.
	SetButtonsVisible(false);
	Opening = true;
	CutIntoLines(text, IndentWrapped);
	Relayout();
	Timed = ADurationMs > 0;
	if (Timed) DurationMs = ADurationMs;
	// A plain text over a modal one lets the others go, or the box would hold them after it hides.
	if (!AModal && Modal && Handler != nullptr && Handler->ModalWindow == this) Handler->SetModal(false, this);
	Modal = AModal;
	if (AModal)
		ShowModal();
	else
		Show();
}

void TJarvo_ShortMsgPanel::ShowTextWithClick(
    std::string_view Text, std::int32_t ADurationMs, TNotifyEvent AOnFinish, bool AModal, bool IndentWrapped)
{
	ShowText(Text, ADurationMs, AModal, IndentWrapped);
	// Replaces a callback still waiting from an earlier text without firing it. ShowText alone
	// leaves OnFinish unchanged.
	OnFinish = std::move(AOnFinish);
}

// With the default sizes, two lines of at most 30 bytes give a box 30 * 8 + 20 = 260 wide and 2 *
// (15 + 3) + 20 = 56 high.
void TJarvo_ShortMsgPanel::Relayout()
{
	LongestLine = 0;
	for (const std::string &line : Lines)
		LongestLine = std::max(LongestLine, uitext::Length(line));
	const auto n = static_cast<std::int32_t>(Lines.size());
	BoxWidth = LongestLine * 8 + 20;
	BoxHeight = n * (LineHeight + LineGap) + 20;
	// Divided by Cols - 1 because the last partial step is Col = Cols - 1, which then spans the
	// whole text: 240 pixels in 4 columns gives 80, and 3 * 80 = 240. A single column avoids the
	// division by zero.
	ColWidth = Cols > 1 ? LongestLine * 8 / (Cols - 1) : LongestLine * 8;
	RowHeight = Rows > 1 ? n * LineHeight / (Rows - 1) : n * LineHeight;
	if (!Fixed) HomeLeft = (ScreenWidth - BoxWidth) / 2;
}

void TJarvo_ShortMsgPanel::Finish()
{
	Fixed = false;
	Lines.clear();
	Opening = false;
	if (Modal)
		CloseModal();
	else
		Hide();
	// Taken out before it runs, so a handler that shows a new text keeps its own.
	TNotifyEvent finished = std::move(OnFinish);
	// A moved-from callback may still hold something, so it is emptied explicitly to make it fire
	// once.
	OnFinish = nullptr;
	if (finished) finished();
}

void TJarvo_ShortMsgPanel::Show()
{
	TJarvo_Component::Show();
	if (Handler != nullptr) Handler->SetActiveWindow(this, true);
}

void TJarvo_ShortMsgPanel::Hide()
{
	TJarvo_GrBasic::Hide();
	if (Handler != nullptr) Handler->SetActiveWindow(this, false);
}

void TJarvo_ShortMsgPanel::ShowModal()
{
	Show();
	if (Handler != nullptr) Handler->SetModal(true, this);
}

void TJarvo_ShortMsgPanel::CloseModal()
{
	if (Handler != nullptr) Handler->SetModal(false, this);
	Hide();
}

// ---- Input

void TJarvo_ShortMsgPanel::MouseUp(ShiftState, std::int32_t, std::int32_t)
{
	// Ends the showing even in the middle of the unfold: the next Update folds the box, and
	// OnFinish follows when the fold is done. OnClick does not wait for that.
	if (Opening) Opening = false;
	FireEvent(OnClick);
}

void TJarvo_ShortMsgPanel::MouseDown(ShiftState, std::int32_t, std::int32_t) { FireEvent(OnPress); }

// A key fires OnClick but, unlike a mouse release, does not itself start the fold.
void TJarvo_ShortMsgPanel::KeyDown(std::uint16_t &, ShiftState) { FireEvent(OnClick); }

// ---- Animation

void TJarvo_ShortMsgPanel::Update()
{
	// Opening alone picks the direction, so clearing it anywhere is enough to make the box fold
	// and finish.
	if (!Visible) return;
	if (Opening)
		Unfold();
	else
		Fold();
}

// Widens the box about its centre, then sets its full height. Once open, it keeps restoring the
// final bounds on each pass until Opening is cleared.
void TJarvo_ShortMsgPanel::Unfold()
{
	const std::int32_t e = MsgElapsedSteps(AnimStart, StepMs);
	const std::int32_t marginsX = TextMarginLeft + TextMarginRight + 20;
	const std::int32_t marginsY = TextMarginTop + TextMarginBottom + 6;
	if (Col < Cols) {
		Width = Col * ColWidth + marginsX;
		Left = (BoxWidth - Width) / 2 + HomeLeft;
		Height = marginsY;
		Top = (BoxHeight - Height) / 2 + HomeTop;
	} else {
		Width = MsgEven(BoxWidth);
		Left = HomeLeft;
		Height = MsgEven(Height);
	}
	if (Col == Cols) {
		if (Row < Rows) {
			Height = Row * RowHeight + marginsY;
			Top = (BoxHeight - Height) / 2 + HomeTop;
		} else {
			Height = BoxHeight;
			Top = HomeTop;
		}
		// Returning here leaves ShownAt alone, so the display time counts from the end of the
		// unfold.
		if (Row == Rows) {
			if (!Opened) SetButtonsVisible(true);
			return;
		}
	}
	// A slow frame can jump past Cols, and the next pass pulls Col back so that the equality test
	// above succeeds. With 4 columns and 16 steps elapsed at the first pass, Col becomes 16, then
	// 4, and the third pass opens the box.
	Col = Col < Cols ? e : Cols;
	Row = (Col == Cols && Row < Rows) ? e : Rows;
	AnimLast = ShownAt = FrameTime();
}

void TJarvo_ShortMsgPanel::Fold()
{
	if (Opened) SetButtonsVisible(false);
	// Both counters at zero mean fully folded. A showing ended before its first unfold pass also
	// finishes here at once.
	if (Col == 0 && Row == 0) {
		Finish();
		return;
	}
	// Restarts the clock for the fold. The extra 1 in q takes Row below Rows in this same pass, so
	// the clock is not restarted again.
	if (Row == Rows) AnimStart = FrameTime();
	const std::int32_t q = MsgElapsedSteps(AnimStart, StepMs) + 1;
	// A late frame can make Row negative. That pass changes no size, and the next one sets Row to
	// 0 and starts on the columns: with 4 rows and 17 for q, Row goes 3, -13, 0.
	Row = Row >= 1 ? Rows - q : 0;
	if (Row == 0) Col = std::max(Cols - q, 0);
	AnimLast = FrameTime();
	if (Col >= 0 && Row == 0) {
		Width = Col * ColWidth + TextMarginLeft + TextMarginRight + 20;
		Left = (BoxWidth - Width) / 2 + HomeLeft;
	}
	if (Row >= 0) {
		Height = Row * RowHeight + TextMarginTop + TextMarginBottom + 6;
		Top = (BoxHeight - Height) / 2 + HomeTop;
	}
}

// ---- Per-frame pass

void TJarvo_ShortMsgPanel::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	// Only clears the flag; the fold itself runs in Update.
	if (Timed && static_cast<std::int64_t>(platform::TicksSince(FrameTime(), ShownAt)) >= DurationMs) Opening = false;
	if (Handler != nullptr && Handler->ModalWindow == this) {
		// A modal panel takes the pointer and the keyboard.
		Input.FStopObject = this;
		Input.FFocusedObject = this;
	} else if (Input.X >= Left && Input.X < Left + Width && Input.Y >= Top && Input.Y < Top + Height) {
		// Tested against the current animated bounds, so a half-unfolded box takes the pointer
		// only over the part it covers.
		Input.FStopObject = this;
	}
	const std::int32_t lowest = TalkHost().PlayerOnSkyMap() ? 40 : 10;
	if (HomeTop < lowest) {
		Top = lowest;
		// HomeTop must move too, because both animation directions recompute Top from it.
		HomeTop = lowest;
	}
	TJarvo_panel::Paint(Input);
}

// ---- Drawing

std::int32_t TJarvo_ShortMsgPanel::CentredX(std::int32_t Len, std::int32_t GlyphWidth) const
{
	// Uses the full BoxWidth, not the animated Width. After Relayout the longest line has 10
	// pixels on each side.
	return Left + (BoxWidth - Len * GlyphWidth) / 2;
}

std::int32_t TJarvo_ShortMsgPanel::LineTop(std::int32_t I) const
{
	return Top + TextMarginTop + 2 + I * (LineHeight + LineGap);
}

TMsgLineLook TJarvo_ShortMsgPanel::LineLook(std::int32_t I, std::int32_t Len) const
{
	TMsgLineLook look;
	look.SegmentX = CentredX(Len, 8);
	look.X = look.SegmentX + 1;
	look.Y = LineTop(I);
	look.SegmentDX = -3;
	return look;
}

void TJarvo_ShortMsgPanel::StepBlink()
{
	// Draw counts once a frame and AddSegment once per segment, so a text of two segments counts
	// three times a frame and its emoticons change picture sooner.
	if (++BlinkCounter >= 7) {
		BlinkCounter = 0;
		BlinkPhase ^= 1;
	}
}

void TJarvo_ShortMsgPanel::PlaySpanSound()
{
	if (SoundPlayed) return;
	// Set before the search, so one showing tries a single sound: the first sound span, even when
	// its name is refused.
	SoundPlayed = true;
	for (const TMsgSpan &span : Spans) {
		if (span.Kind == SpanFree) break;
		if (span.Kind != SpanSound) continue;
		// The name comes from a message text: only a file of the sound folder itself plays.
		if (IsPlainSoundName(span.Sound)) PlayUiSound("sound\\" + span.Sound + ".wav");
		break;
	}
}

void TJarvo_ShortMsgPanel::AddSegment(std::vector<TMsgDrawOp> &ops, const std::string &line, std::int32_t I,
    std::int32_t before, std::int32_t a, std::int32_t b, const TMsgLineLook &look)
{
	// An empty line, or a span that ends with its line, leaves nothing to draw and does not count
	// towards the blink.
	if (b < a) return;
	bool bold = false, red = false;
	for (const TMsgSpan &span : Spans) {
		if (span.Kind == SpanFree) break;
		// Testing the first position is enough because the caller cuts at span starts and ends.
		// End is exclusive, and overlapping spans can make a segment both bold and red.
		if (span.Start <= a && a < span.End) {
			bold = bold || span.Kind == SpanBold;
			red = red || span.Kind == SpanRed;
		}
		SpecialSpeaker = false;
	}
	const std::int32_t glyph = look.Big ? 12 : 8;
	const std::int32_t x = look.SegmentX + (a - 1 - before) * glyph;
	// Positions are counted from 1 through the whole text: with 20 bytes in the lines above,
	// position 26 is offset 5 in this line. The clamp below keeps substr from throwing past the
	// end.
	const auto from = static_cast<std::size_t>(a - 1 - before);
	const std::string_view seg
	    = std::string_view(line).substr(std::min(from, line.size()), static_cast<std::size_t>(b - a + 1));
	std::string text;
	for (std::size_t i = 0; i < seg.size();) {
		// A two-byte character is copied whole, so its second byte is never taken for the start of
		// an emoticon code.
		if (uitext::IsLeadByte(seg[i])) {
			text.append(seg.substr(i, 2));
			i += 2;
		} else if (const std::int32_t code = uitext::EmoticonAt(seg, i); code != 0) {
			TMsgDrawOp pic;
			pic.Emoticon = true;
			pic.Code = code;
			pic.X = x - 3 + static_cast<std::int32_t>(i) * 8;
			pic.Y = LineTop(I);
			pic.PicX = 16 * BlinkPhase;
			ops.push_back(pic);
			const std::size_t n = uitext::EmoticonCodes[code - 1].size();
			// Spaces of the same length replace the code, so the text after the picture keeps its
			// column.
			text.append(n, ' ');
			i += n;
		} else {
			text.push_back(seg[i++]);
		}
	}
	TMsgDrawOp op;
	op.Big = look.Big;
	op.X = x + look.SegmentDX;
	op.Y = look.Y + look.SegmentDY;
	op.Text = std::move(text);
	op.Color2 = look.Color2;
	op.Style = look.Style;
	// On a black-text box, unmarked segments use the plain line colour, and red ones switch to
	// style 2.
	if (look.PlainBlack) {
		op.Color = red ? MsgRedColor : look.Color;
		if (red) op.Style = 2;
	} else {
		op.Color = red ? MsgRedColor : look.SegmentColor;
	}
	op.Bold = bold;
	op.Width = Width - BorderLeft - BorderRight;
	op.LineHeight = look.LineHeight;
	ops.push_back(std::move(op));
	StepBlink();
}

// Cuts each line where a span starts or ends, so that each piece has one look. With lines of 10
// and 8 bytes, the second covers positions 11 to 18, and a span from 14 to 17 cuts it into 11-13,
// 14-16 and 17-18.
std::vector<TMsgDrawOp> TJarvo_ShortMsgPanel::BuildTextDraws()
{
	std::vector<TMsgDrawOp> ops;
	const bool spans = Spans[0].Kind != SpanFree;
	std::int32_t before = 0; // characters in the lines above
	for (std::size_t li = 0; li < Lines.size(); ++li) {
		const std::string &line = Lines[li];
		const auto I = static_cast<std::int32_t>(li);
		const std::int32_t len = uitext::Length(line);
		const TMsgLineLook look = LineLook(I, len);
		if (!spans) {
			TMsgDrawOp op;
			op.Big = look.Big;
			op.X = look.X;
			op.Y = look.Y;
			op.Text = line;
			op.Color = look.Color;
			op.Color2 = look.Color2;
			op.Style = look.Style;
			op.Width = Width - BorderLeft - BorderRight;
			op.LineHeight = look.LineHeight;
			ops.push_back(std::move(op));
			before += len;
			continue;
		}
		std::int32_t segStart = before + 1;
		const std::int32_t lineEnd = before + len;
		for (std::int32_t p = before + 1; p <= std::min(lineEnd, MsgLastSpanPos); ++p) {
			for (const TMsgSpan &span : Spans) {
				if (span.Kind == SpanFree || span.Kind == SpanLineBreak) break;
				if (IsFaceSpan(span.Kind)) {
					// The first face span wins; ShowText resets the number for the next text.
					if (FaceNumber == 0) FaceNumber = static_cast<std::uint8_t>(span.Kind - 7);
					continue;
				}
				if (span.Start > p) continue;
				// Requiring p > segStart avoids an empty piece when a span begins at the start of
				// a line.
				if (span.Start == p && p > segStart) {
					AddSegment(ops, line, I, before, segStart, p - 1, look);
					segStart = p;
				}
				if (span.End == p && p > segStart) {
					AddSegment(ops, line, I, before, segStart, p - 1, look);
					segStart = p;
					break;
				}
			}
		}
		// Draws the rest of the line, including whatever lies past the last examined position.
		AddSegment(ops, line, I, before, segStart, lineEnd, look);
		before += len;
	}
	return ops;
}

void TJarvo_ShortMsgPanel::DrawOps(const std::vector<TMsgDrawOp> &ops) const
{
	// List order is drawing order: an emoticon is drawn before the text piece that holds its
	// spaces.
	for (const TMsgDrawOp &op : ops) {
		if (op.Emoticon)
			UiDrawPicPart(UiPicIndex(uitext::EmoticonPicName(op.Code)), op.X, op.Y, op.PicX, 0, 16, 16);
		else if (op.Big)
			UiBigText(op.X, op.Y, op.Style, op.Color, op.Color2, op.Width, op.LineHeight, op.Text);
		else
			TKilpa_Chinese::DrawTextBox(
			    op.X, op.Y, op.Style, op.Color, op.Color2, op.Width, op.LineHeight, op.Text, nullptr, op.Bold);
	}
}

void TJarvo_ShortMsgPanel::Draw()
{
	if (!Visible) return;
	if (DrawsWash())
		UiFillRectAlpha(MainSurface(), Left + 4, Top + 4, Width - 8, Height - 8, MsgWashColor,
		    static_cast<std::uint8_t>(InfoBoxAlpha - 50));
	if (DrawsFrame()) TJarvo_panel::Draw();
	StepBlink();
	// No text during the unfold or the fold, when the frame is smaller than the lines.
	if (!Opened) return;
	if (Spans[0].Kind != SpanFree) PlaySpanSound();
	DrawOps(BuildTextDraws());
	if (ShowCountdown && Timed) {
		// Subtracting as doubles lets an overdue time go negative instead of wrapping around.
		// Adding 1 before truncating shows 2 with 1500 ms left and 1 with 999 ms left.
		const auto left
		    = static_cast<double>(DurationMs) - static_cast<double>(platform::TicksSince(FrameTime(), ShownAt));
		const auto seconds = static_cast<std::int32_t>(std::trunc(left / 1000.0 + 1.0));
		UiTextBox(Left + BoxWidth - TextMarginRight, Top + BoxHeight - TextMarginBottom, 0,
		    CountdownBlack() ? 0 : 0x008410, 0, 60, 20, std::to_string(seconds));
	}
}

} // namespace orvel
