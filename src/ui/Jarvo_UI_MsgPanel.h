// The message panel TJarvo_ShortMsgPanel (window and widget subsystem): a framed panel
// that shows a few lines of marked-up text on the game surface, centred unless given a
// fixed place. It unfolds when shown, stays for a time or until clicked, folds away and
// then reports its end; it can be modal. It is the base of the dialogue box and through
// it of every notice and dialogue box of the program.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Markup.h"

namespace orvel {

// How a box draws a line of its text (the dialogue boxes choose by skin and speaker).
struct TMsgLineLook {
	bool Big = false; // 24-pixel glyphs, 12 pixels a character
	TColor Color = 0x00FFFF; // colour of a plain line
	TColor Color2 = 0;
	std::uint8_t Style = 2;
	bool PlainBlack = false; // the box draws black text (dialogue skins other than 1)
	TColor SegmentColor = 0x00FFFF; // colour of a marked-up segment that is not red
	std::int32_t X = 0, Y = 0; // where a plain line is drawn
	std::int32_t SegmentX = 0; // the line's x that segments count from
	std::int32_t SegmentDX = 0, SegmentDY = 0;
	std::int32_t LineHeight = 20;
};

// One drawing step of the panel's text: a piece of text or an emoticon picture.
struct TMsgDrawOp {
	bool Emoticon = false;
	bool Big = false;
	std::int32_t X = 0, Y = 0;
	std::string Text;
	TColor Color = 0, Color2 = 0;
	std::uint8_t Style = 0;
	bool Bold = false;
	std::int32_t Width = 0, LineHeight = 0;
	std::int32_t Code = 0; // emoticon number 1 to 30
	std::int32_t PicX = 0; // left of the emoticon frame in its picture
};

class TJarvo_ShortMsgPanel : public TJarvo_panel {
public:
	explicit TJarvo_ShortMsgPanel(TJarvo_GrBasic *AParent = nullptr);
	~TJarvo_ShortMsgPanel() override;

	// ---- Fields.
	std::int32_t HomeX = 400, HomeY = 100;
	std::uint32_t ShownAt = 0; // frame time the text was shown (renewed while unfolding)
	std::int32_t DurationMs = 0;
	std::uint32_t AnimStart = 0, AnimLast = 0;
	double StepMs = 1.0;
	std::vector<std::string> Lines;
	TNotifyEvent OnClick; // left release on the panel, or any key sent to it
	TNotifyEvent OnPress; // left press on the panel
	TNotifyEvent OnFinish; // once, when the panel has folded away; cleared as it fires
	std::int32_t Col = 0, Row = 0;
	std::int32_t Cols = 4, Rows = 4;
	bool Timed = false;
	bool Fixed = false;
	bool Opened = false; // fully unfolded
	std::int32_t BoxHeight = 0, BoxWidth = 0;
	std::int32_t HomeTop = 0, HomeLeft = 0;
	std::int32_t RowHeight = 0, ColWidth = 0;
	bool Opening = false; // from showing until the text ends
	bool Modal = false;
	std::uint8_t AnimMode = 1;
	std::int32_t LongestLine = 0;
	bool ShowCountdown = false;
	std::int32_t TextMarginLeft = 0, TextMarginTop = 0, TextMarginRight = 0, TextMarginBottom = 0;
	TMsgSpans Spans;
	bool SoundPlayed = false;
	std::int32_t MaxLineChars = 40;
	std::int32_t LineHeight = 15;
	std::int32_t LineGap = 3;
	bool SpecialSpeaker = false;
	bool CutSceneActor = false;
	bool CutSceneMode = false;
	std::int32_t BlinkCounter = 0, BlinkPhase = 0;
	std::uint8_t FaceNumber = 0;

	// ---- Virtual operations.
	void SetSize(std::int32_t AWidth, std::int32_t AHeight) override;
	void Setup(std::string_view APicName, std::int32_t ALeft, std::int32_t ATop, std::int32_t AWidth,
	    std::int32_t AHeight, bool AUseSrcRect = false, std::int32_t ASrcX = 0, std::int32_t ASrcY = 0,
	    std::int32_t ASrcW = 0, std::int32_t ASrcH = 0) override;
	void Draw() override;
	// One step of the unfold or the fold animation.
	void Update() override;
	bool HasFrameUpdate() const override { return true; }
	void Paint(TJarvo_HInputDevice &Input) override;
	void Show() override;
	void Hide() override;
	void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void KeyDown(std::uint16_t &Key, ShiftState Shift) override;
	void SetBorder(std::int32_t L, std::int32_t T, std::int32_t R, std::int32_t B) override;
	// Sizes the panel to its lines.
	virtual void Relayout();
	// Descendants show or hide their buttons.
	virtual void SetButtonsVisible(bool Value) { Opened = Value; }
	// Shows a text (markup parsed, cut into lines) for DurationMs (0: until clicked).
	virtual void ShowText(std::string_view Text, std::int32_t ADurationMs, bool AModal, bool IndentWrapped);
	// ShowText, then OnFinish := AOnFinish.
	virtual void ShowTextWithClick(
	    std::string_view Text, std::int32_t ADurationMs, TNotifyEvent AOnFinish, bool AModal, bool IndentWrapped);

	// ---- Other operations.
	void SetFixedPosition(std::int32_t X, std::int32_t Y, bool AFixed);
	void SetTextMargins(std::int32_t L, std::int32_t T, std::int32_t R, std::int32_t B);
	void SetAnimMode(std::uint8_t Mode) { AnimMode = Mode; }
	// Ends a showing: hidden, lines cleared, OnFinish fired once.
	void Finish();
	void ShowModal();
	void CloseModal();
	// Parses the markup of Text in place into Spans.
	void ParseMarkup(std::string &Text);
	// Cuts Text into Lines at line breaks and at MaxLineChars.
	void CutIntoLines(std::string_view Text, bool IndentWrapped);

	// The drawing steps of the current text (also read by tests). Counts the emoticon
	// blink per segment and takes face numbers from the face spans, as drawing does.
	std::vector<TMsgDrawOp> BuildTextDraws();

protected:
	// The dialogue boxes choose their frame for a new text here (before the animation
	// starts); RememberedFace is the face number the previous text left.
	virtual void ChooseFrame(std::uint8_t /*RememberedFace*/) { }
	// How line I of Len bytes is drawn.
	virtual TMsgLineLook LineLook(std::int32_t I, std::int32_t Len) const;
	// The blue wash and the frame (boxes with their own frames skip them).
	virtual bool DrawsWash() const { return true; }
	virtual bool DrawsFrame() const { return true; }
	// The countdown is drawn in black (dialogue boxes with a light skin).
	virtual bool CountdownBlack() const { return false; }
	// The plain line's X for a centred line of Len bytes.
	std::int32_t CentredX(std::int32_t Len, std::int32_t GlyphWidth) const;
	std::int32_t LineTop(std::int32_t I) const;

private:
	void Unfold();
	void Fold();
	void PlaySpanSound();
	void StepBlink();
	void DrawOps(const std::vector<TMsgDrawOp> &ops) const;
	void AddSegment(std::vector<TMsgDrawOp> &ops, const std::string &line, std::int32_t I, std::int32_t before,
	    std::int32_t a, std::int32_t b, const TMsgLineLook &look);
};

} // namespace orvel
