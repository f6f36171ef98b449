// The element tree of the widget framework (window and widget subsystem): TJarvo_GrBasic,
// the base of every window, widget and clickable map object, with its fields, virtual
// operations, paint pass with hit test, hint box and events; TJarvo_Component, which adds
// enabled and focus state, the window handler link, click sounds, the cursor kind and
// modal blocking; and TJarvo_Image, a component with nothing of its own.
//
// Ownership: an element created with a parent is owned by it; destroying an element
// destroys its children (last first) and takes it out of its parent. Top windows are
// created without a parent and owned by the window handler once registered.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "gfx/GfxTypes.h"
#include "platform/Keys.h"
#include "ui/UiFwd.h"
#include "ui/UiServices.h"
#include "ui/VisibleFlag.h"

namespace orvel {

using platform::ShiftState;

// A plain event (no argument) and a tag event (the element's Tag); empty ones are skipped.
using TNotifyEvent = std::function<void()>;
using TTagEvent = std::function<void(std::int32_t)>;

// Calls a copy of an event, so that a handler may replace the event it is called through.
template <class F, class... A> void FireCopy(const F &event, A &&...args)
{
	if (!event) return;
	F copy = event;
	copy(std::forward<A>(args)...);
}

// What the window handler does with the cursor while an element is under the pointer.
enum class THoverCursorRule : std::uint8_t {
	UseKind, // the element's kind becomes the hover cursor
	Reset, // the cursor goes back to the features' base kind
	Keep, // nothing changes this frame
};
struct THoverCursor {
	THoverCursorRule Rule = THoverCursorRule::UseKind;
	std::int32_t Kind = 2;
};

class TJarvo_GrBasic {
public:
	explicit TJarvo_GrBasic(TJarvo_GrBasic *AParent = nullptr);
	virtual ~TJarvo_GrBasic();
	TJarvo_GrBasic(const TJarvo_GrBasic &) = delete;
	TJarvo_GrBasic &operator=(const TJarvo_GrBasic &) = delete;

	// ---- Fields (read and written directly by the windows and features).
	std::string ClassText = "TJarvo_GrBasic";
	std::string PicName;
	TJarvo_GrBasic *Parent = nullptr;
	std::vector<TJarvo_GrBasic *> Children; // owned, in the order added
	std::int32_t ChildCount = 0;
	TVisibleFlag Visible{ true };
	bool Focused = false;
	bool Dragging = false;
	std::int32_t Left = 0, Top = 0, Width = 0, Height = 0;
	TColor FontColor = 0xFFFFFF;
	TColor FontBackColor = 0;
	TColor FontColor2 = 0;
	std::int32_t SrcX = 0, SrcY = 0, SrcW = 0, SrcH = 0;
	std::int32_t CaptionX = 0, CaptionY = 0;
	std::string Caption;
	std::int32_t PicIndex = -1;
	TNotifyEvent OnMouseUp, OnMouseDown, OnRightMouseUp, OnRightMouseDown;
	TTagEvent OnMouseUpTag, OnMouseDownTag, OnRightMouseUpTag, OnRightMouseDownTag, OnDblClickTag;
	TNotifyEvent OnMouseWheelUp, OnMouseWheelDown;
	bool PixelHitTest = true;
	bool HasHint = false;
	std::string Hint;
	std::int32_t Tag = 0;
	bool UseSrcRect = false;
	bool MouseInside = false;

	// ---- Virtual operations.
	virtual void SetSize(std::int32_t AWidth, std::int32_t AHeight);
	virtual void SetFontColor(TColor Color);
	// Picture, bounds and (with AUseSrcRect) the part of the picture that is drawn.
	virtual void Setup(std::string_view APicName, std::int32_t ALeft, std::int32_t ATop, std::int32_t AWidth,
	    std::int32_t AHeight, bool AUseSrcRect = false, std::int32_t ASrcX = 0, std::int32_t ASrcY = 0,
	    std::int32_t ASrcW = 0, std::int32_t ASrcH = 0);
	// Whether this class's Setup with these arguments would leave the control as it stands
	// but for finding its picture again: a window that places a child every frame skips
	// the Setup of one already placed so.
	bool PlacedAs(std::string_view APicName, std::int32_t ALeft, std::int32_t ATop, std::int32_t AWidth,
	    std::int32_t AHeight, bool AUseSrcRect = false, std::int32_t ASrcX = 0, std::int32_t ASrcY = 0,
	    std::int32_t ASrcW = 0, std::int32_t ASrcH = 0) const;
	virtual void AddChild(TJarvo_GrBasic *Child);
	virtual void Draw();
	// Per-frame hook of the window handler's update pass; it does nothing while the window
	// is hidden. A class that overrides it also answers true to HasFrameUpdate: the pass
	// calls only the shown windows that do.
	virtual void Update() { }
	virtual bool HasFrameUpdate() const { return false; }
	// The paint pass: hit test against the router's pointer, focus flag, Draw, children.
	virtual void Paint(TJarvo_HInputDevice &Input);
	virtual void DrawHint();
	virtual void Show() { Visible = true; }
	virtual void Hide() { Visible = false; }
	virtual void Click() { }
	virtual void DblClick();
	virtual void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y);
	virtual void Reserved13(ShiftState, std::int32_t, std::int32_t) { }
	virtual void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y);
	virtual void RightMouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y);
	virtual void Reserved16(ShiftState, std::int32_t, std::int32_t) { }
	virtual void RightMouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y);
	virtual void MouseMove(ShiftState, std::int32_t, std::int32_t) { }
	virtual void Reserved19(ShiftState, std::int32_t, std::int32_t) { }
	virtual void Reserved20(ShiftState, std::int32_t, std::int32_t, std::int32_t) { }
	virtual void MouseWheelDown(ShiftState Shift, TPoint MousePos, bool &Handled);
	virtual void MouseWheelUp(ShiftState Shift, TPoint MousePos, bool &Handled);
	virtual void Reserved23(std::int32_t, std::int32_t) { }
	virtual void KeyDown(std::uint16_t &, ShiftState) { }
	virtual void KeyUp(std::uint16_t &, ShiftState) { }
	// Inside the screen rectangle and, with PixelHitTest, on a non-black pixel of the picture.
	virtual bool PtIn(std::int32_t X, std::int32_t Y);

	// ---- Hooks for the classes of other subsystems and of the editors.
	// The input router delivers the left press only to elements that take it (components
	// and the pressable map objects); others, such as items lying on the map, get none.
	virtual bool TakesRouterPress() const { return false; }
	// One character byte typed while the element has the focus (editors and memos take it).
	virtual void CharInput(std::uint16_t) { }
	// The window handler's hover work: true when the element showed its own information
	// pop-up this frame (item icons, skill views, the tree list); false lets the pop-up hide.
	virtual bool ShowHoverInfo() { return false; }
	// What the cursor does while the element is under the pointer.
	virtual THoverCursor HoverCursor() const { return {}; }
	// The class whose Paint does nothing while the element is hidden but settle the
	// element's own hover state to what every later hidden frame sets again (or null). A
	// parent passes over such a hidden child once it has painted it hidden, until a child's
	// shown flag or the children change. The answer counts only for an element of exactly
	// that class: a derived class with a Paint of its own is painted every frame until it
	// answers for itself.
	virtual const std::type_info *IdleWhileHiddenClass() const { return &typeid(TJarvo_GrBasic); }

	// ---- Plain operations.
	void SetVisible(bool Value) { Visible = Value; }
	void SetPosition(std::int32_t ALeft, std::int32_t ATop)
	{
		Left = ALeft;
		Top = ATop;
	}
	void SetHint(std::string_view Text);
	TPoint GetScreenPos() const;
	TPoint GetParentOrigin() const;
	// Left, top, right = left + Width, bottom = top + Height (right and bottom exclusive).
	TRect GetScreenBounds() const;
	// The top window holding the element (itself without a parent).
	TJarvo_GrBasic *GetRoot();
	const TJarvo_GrBasic *GetRoot() const;
	void RemoveChild(TJarvo_GrBasic *Child);
	std::int32_t GetRight() const { return Left + Width; }
	std::int32_t GetBottom() const { return Top + Height; }
	std::int32_t GetCenterX() const;
	std::int32_t GetCenterY() const;
	// The element and its top window are both Visible.
	bool IsShown() const;

protected:
	// Paints the children from the last to the first.
	void PaintChildren(TJarvo_HInputDevice &Input);

private:
	// Which children the paint passes over: kept while no child's shown flag and no child
	// changes, made for an element with enough children to be worth it.
	struct ChildPaintPlan;
	bool ChildPlanHolds() const;
	void MakeChildPlan();
	void PaintChildrenFrom(std::size_t End, TJarvo_HInputDevice &Input);
	std::unique_ptr<ChildPaintPlan> childPlan_;
	std::uint32_t childShownChanges_ = 0, childListChanges_ = 0;

protected:
	// The hint box on the surface it belongs to.
	void DrawHintBox();
	// Fires a plain event and then a tag event.
	void Fire(const TNotifyEvent &plain, const TTagEvent &tagged) const;
};

class TJarvo_Component : public TJarvo_GrBasic {
public:
	explicit TJarvo_Component(TJarvo_GrBasic *AParent = nullptr);
	~TJarvo_Component() override;

	bool FocusCandidate = true;
	bool Enabled = true;
	bool ShowInHideUI = false;
	TJarvo_UIHandler *Handler = nullptr;
	std::int32_t FocusIndex = 0;
	bool EscapeCloses = true;
	std::int8_t CursorKind = 2;
	std::uint8_t PressSound = 0; // 255: no press sound
	bool RightUpSound = false;
	bool RightDownSound = false;
	bool ReleaseSound = false;
	bool RightReleaseSound = false;

	void Paint(TJarvo_HInputDevice &Input) override;
	const std::type_info *IdleWhileHiddenClass() const override { return &typeid(TJarvo_Component); }
	void DrawHint() override;
	void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void RightMouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void RightMouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	// Top windows make themselves the active window.
	virtual void SetActive(bool) { }
	// The window handler paints such a window after all others, also while the interface
	// is hidden (the top-most panels). Asked when the handler lays out its passes, so the
	// answer must not change while the window is registered.
	virtual bool PaintsOnTop() const { return false; }
	// Whether Paint does work while the window is hidden. A class answers true when its
	// Paint does anything then beyond settling its own state once (the panels' hover
	// reset): the handler stops painting a hidden window that answers false after one
	// hidden frame, until a window's shown flag or the window order changes.
	virtual bool PaintsWhileHidden() const { return false; }

	bool TakesRouterPress() const override { return true; }
	THoverCursor HoverCursor() const override { return { THoverCursorRule::UseKind, CursorKind }; }

	// Sets the handler link on the element and all its descendants.
	void SetHandler(TJarvo_UIHandler *AHandler);
	// A modal window is set and this element's top window is not it.
	bool IsBlockedByModal() const;
	// The child that takes the keyboard focus (see the focus rules), or itself.
	TJarvo_GrBasic *GetFocusChild();
	// Moves the keyboard focus here through the handler's input router: the flag alone
	// would be reset by the next paint pass, and keys would still go to the old element.
	void TakeFocus();
	void SetCaption(std::string_view Text) { Caption = Text; }

protected:
	// Makes the element's top window active (when it is a component).
	void ActivateRoot();
	// The pass after the hit test: the element under the pointer when Hit, its focus, its
	// drawing and its children.
	void PaintHit(TJarvo_HInputDevice &Input, bool Hit);
};

class TJarvo_Image : public TJarvo_Component {
public:
	using TJarvo_Component::TJarvo_Component;
};

// Sets the centred icon of an element that has one (IconIndex, IconSrcX, ... fields).
template <class E>
void AssignIcon(
    E &element, std::string_view PicName, std::int32_t SrcX, std::int32_t SrcY, std::int32_t Width, std::int32_t Height)
{
	element.IconIndex = UiPicIndex(PicName);
	element.IconSrcX = SrcX;
	element.IconSrcY = SrcY;
	element.IconWidth = Width;
	element.IconHeight = Height;
}

// Creates an element owned by Parent: Make<TJarvo_Button>(window).
template <class T, class... Args> T *Make(TJarvo_GrBasic *Parent, Args &&...args)
{
	return new T(Parent, std::forward<Args>(args)...);
}

} // namespace orvel
