// The element base and the component (window and widget subsystem): construction and
// ownership, geometry, the paint pass with its hit test, the hint box and the mouse events.
#include "ui/Jarvo_UI_Base.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <typeinfo>
#include <vector>

#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_HintBox.h"
#include "ui/Jarvo_UI_Input.h"

namespace orvel {

// ---- TJarvo_GrBasic

TJarvo_GrBasic::TJarvo_GrBasic(TJarvo_GrBasic *AParent)
{
	if (AParent != nullptr) AParent->AddChild(this);
}

struct TJarvo_GrBasic::ChildPaintPlan {
	// Per child: painted every frame, hidden and idle but not yet painted since the plan
	// was made, or hidden, idle and painted once, so passed over.
	enum class Kid : std::uint8_t { Always, IdleUnsettled, IdleSettled };
	std::vector<Kid> kids;
	bool made = false;
	std::uint32_t shownChanges = 0, listChanges = 0; // when made
	std::uint32_t endShownChanges = 0, endListChanges = 0; // at the end of the last pass
};

namespace {
// Fewer children are walked as before: their plan would cost what it saves.
constexpr std::size_t kPlannedChildren = 8;
} // namespace

TJarvo_GrBasic::~TJarvo_GrBasic()
{
	// Children go last first; each one takes itself out of Children.
	while (!Children.empty()) {
		TJarvo_GrBasic *child = Children.back();
		delete child;
		if (!Children.empty() && Children.back() == child) {
			Children.pop_back();
			++childListChanges_;
		}
	}
	ChildCount = 0;
	if (Parent != nullptr) Parent->RemoveChild(this);
	TJarvo_HInputDevice::ForgetElement(this);
}

void TJarvo_GrBasic::SetSize(std::int32_t AWidth, std::int32_t AHeight)
{
	Width = AWidth;
	Height = AHeight;
}

void TJarvo_GrBasic::SetFontColor(TColor Color) { FontColor = Color; }

void TJarvo_GrBasic::Setup(std::string_view APicName, std::int32_t ALeft, std::int32_t ATop, std::int32_t AWidth,
    std::int32_t AHeight, bool AUseSrcRect, std::int32_t ASrcX, std::int32_t ASrcY, std::int32_t ASrcW,
    std::int32_t ASrcH)
{
	PicName = APicName;
	PicIndex = -1;
	Left = ALeft;
	Top = ATop;
	Width = AWidth;
	Height = AHeight;
	UseSrcRect = AUseSrcRect;
	if (UseSrcRect) {
		SrcX = ASrcX;
		SrcY = ASrcY;
		SrcW = ASrcW;
		SrcH = ASrcH;
	} else {
		SrcX = 0;
		SrcY = 0;
		SrcW = Width;
		SrcH = Height;
	}
}

bool TJarvo_GrBasic::PlacedAs(std::string_view APicName, std::int32_t ALeft, std::int32_t ATop, std::int32_t AWidth,
    std::int32_t AHeight, bool AUseSrcRect, std::int32_t ASrcX, std::int32_t ASrcY, std::int32_t ASrcW,
    std::int32_t ASrcH) const
{
	if (!AUseSrcRect) {
		ASrcX = ASrcY = 0;
		ASrcW = AWidth;
		ASrcH = AHeight;
	}
	return PicName == APicName && Left == ALeft && Top == ATop && Width == AWidth && Height == AHeight
	    && UseSrcRect == AUseSrcRect && SrcX == ASrcX && SrcY == ASrcY && SrcW == ASrcW && SrcH == ASrcH;
}

void TJarvo_GrBasic::AddChild(TJarvo_GrBasic *Child)
{
	if (Child == nullptr || Child == this) return;
	Children.push_back(Child);
	Child->Parent = this;
	Child->Visible.CountParentChangesOn(&childShownChanges_);
	++childListChanges_;
	ChildCount = static_cast<std::int32_t>(Children.size());
}

void TJarvo_GrBasic::RemoveChild(TJarvo_GrBasic *Child)
{
	auto it = std::find(Children.begin(), Children.end(), Child);
	if (it != Children.end()) {
		Children.erase(it);
		Child->Parent = nullptr;
		Child->Visible.CountParentChangesOn(nullptr);
		++childListChanges_;
	}
	ChildCount = static_cast<std::int32_t>(Children.size());
}

void TJarvo_GrBasic::Draw()
{
	if (!Visible) return;
	if (PicIndex == -1) PicIndex = UiPicIndex(PicName);
	if (PicIndex == -1) return;
	const TPoint p = GetScreenPos();
	if (UseSrcRect)
		UiDrawPicPart(PicIndex, p.X, p.Y, SrcX, SrcY, SrcW, SrcH);
	else
		UiDrawPic(PicIndex, p.X, p.Y);
}

void TJarvo_GrBasic::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	if (PtIn(Input.X, Input.Y)) {
		Input.FStopObject = this;
		MouseInside = true;
	} else {
		MouseInside = false;
	}
	Focused = Input.FFocusedObject == this;
	Draw();
	PaintChildren(Input);
}

bool TJarvo_GrBasic::ChildPlanHolds() const
{
	return childPlan_ != nullptr && childPlan_->made && childPlan_->shownChanges == childShownChanges_
	    && childPlan_->listChanges == childListChanges_ && childPlan_->kids.size() == Children.size();
}

void TJarvo_GrBasic::MakeChildPlan()
{
	ChildPaintPlan &plan = *childPlan_;
	plan.made = true;
	plan.kids.assign(Children.size(), ChildPaintPlan::Kid::Always);
	for (std::size_t i = 0; i < Children.size(); ++i) {
		const TJarvo_GrBasic &c = *Children[i];
		const std::type_info *idle = c.IdleWhileHiddenClass();
		if (!c.Visible && idle != nullptr && *idle == typeid(c)) plan.kids[i] = ChildPaintPlan::Kid::IdleUnsettled;
	}
	plan.shownChanges = childShownChanges_;
	plan.listChanges = childListChanges_;
}

// Every child before End, last first, read as it stands.
void TJarvo_GrBasic::PaintChildrenFrom(std::size_t End, TJarvo_HInputDevice &Input)
{
	for (std::size_t i = End; i-- > 0;) {
		if (i >= Children.size()) continue; // a child's paint took children away
		Children[i]->Paint(Input);
	}
}

void TJarvo_GrBasic::PaintChildren(TJarvo_HInputDevice &Input)
{
	// Last first, so the first child is painted last and wins the hit test.
	if (Children.size() < kPlannedChildren) return PaintChildrenFrom(Children.size(), Input);
	if (childPlan_ == nullptr) childPlan_ = std::make_unique<ChildPaintPlan>();
	ChildPaintPlan &plan = *childPlan_;
	const auto noteEnd = [this, &plan] {
		plan.endShownChanges = childShownChanges_;
		plan.endListChanges = childListChanges_;
	};
	if (!ChildPlanHolds()) {
		// Planned only once the children stayed as they were from one pass to the next: an
		// element that shows or hides a child every frame walks them all as before.
		plan.made = false;
		if (plan.endShownChanges != childShownChanges_ || plan.endListChanges != childListChanges_) {
			PaintChildrenFrom(Children.size(), Input);
			return noteEnd();
		}
		MakeChildPlan();
	}
	// A hidden idle child is passed over once painted hidden, unless the pointer's element
	// is that child (a focus given to it this frame), whose panel would take the hover.
	std::vector<ChildPaintPlan::Kid> &kids = plan.kids;
	for (std::size_t i = Children.size(); i-- > 0;) {
		TJarvo_GrBasic *child = Children[i];
		if (kids[i] == ChildPaintPlan::Kid::IdleSettled) {
			if (child != Input.FStopObject) continue;
			kids[i] = ChildPaintPlan::Kid::IdleUnsettled; // settled again the next pass
		} else if (kids[i] == ChildPaintPlan::Kid::IdleUnsettled) {
			kids[i] = ChildPaintPlan::Kid::IdleSettled;
		}
		child->Paint(Input);
		// A paint that showed or hid a child, or took one away, leaves the rest of the
		// pass to read every child as it stands; the next pass plans again.
		if (!ChildPlanHolds()) {
			PaintChildrenFrom(i, Input);
			return noteEnd();
		}
	}
	noteEnd();
}

bool TJarvo_GrBasic::PtIn(std::int32_t X, std::int32_t Y)
{
	const TRect r = GetScreenBounds();
	if (X < r.Left || X >= r.Right || Y < r.Top || Y >= r.Bottom) return false;
	if (PixelHitTest && PicIndex != -1) return UiPicOpaqueAt(PicIndex, X - r.Left, Y - r.Top);
	return true;
}

void TJarvo_GrBasic::DrawHint()
{
	if (!Visible || !HasHint || Hint.empty()) return;
	DrawHintBox();
}

void TJarvo_GrBasic::DrawHintBox()
{
	const auto n = static_cast<std::int32_t>(std::min<std::size_t>(Hint.size(), 4096));
	const TPoint s = GetScreenPos();
	const std::int32_t w = n * 8 + 7, h = 23;
	const auto placed = [&](std::int32_t left) { return KeepHintOnScreen({ left, s.Y - 26, left + w, s.Y - 26 + h }); };
	TRect box = placed(s.X - 1);

	const bool onChat = Parent != nullptr && UiHooks().IsChatHostedWindow(Parent);
	if (onChat && !IsChatWindowShown()) return;
	const UiSurface &surface = onChat ? ChatSurface() : MainSurface();
	const std::int32_t textWidth = onChat ? 400 : 800;
	if (!onChat && UiHooks().PopInfoVisible()) {
		// Keep the box clear of the information pop-up: end it 31 pixels right of the element.
		const TPoint pop = UiHooks().PopInfoPosition();
		if (s.Y - 3 >= pop.Y && s.X < pop.X) {
			box = placed(s.X - 1 - (n * 8 - 25));
		}
	}
	UiFillRectAlpha(surface, box.Left, box.Top, w, h, 0xF98B3D, InfoBoxAlpha);
	UiFrameRect(surface, box.Left, box.Top, box.Right - 1, box.Bottom - 1, 0xFF0000, 1);
	if (onChat) {
		FontTargetScope scope(surface);
		UiTextBox(box.Left + 3, box.Top + 4, 2, 0xFFFFFF, 0, textWidth, 16, Hint);
	} else {
		UiTextBox(box.Left + 3, box.Top + 4, 2, 0xFFFFFF, 0, textWidth, 16, Hint);
	}
}

void TJarvo_GrBasic::Fire(const TNotifyEvent &plain, const TTagEvent &tagged) const
{
	const std::int32_t tag = Tag;
	FireCopy(plain);
	FireCopy(tagged, tag);
}

void TJarvo_GrBasic::DblClick()
{
	if (IsShown()) FireCopy(OnDblClickTag, Tag);
}

void TJarvo_GrBasic::MouseUp(ShiftState, std::int32_t, std::int32_t)
{
	if (!IsShown()) return;
	if (UiHooks().TakeSwallowedRelease()) return;
	Fire(OnMouseUp, OnMouseUpTag);
}

void TJarvo_GrBasic::MouseDown(ShiftState, std::int32_t, std::int32_t)
{
	if (IsShown()) Fire(OnMouseDown, OnMouseDownTag);
}

void TJarvo_GrBasic::RightMouseUp(ShiftState, std::int32_t, std::int32_t)
{
	if (IsShown()) Fire(OnRightMouseUp, OnRightMouseUpTag);
}

void TJarvo_GrBasic::RightMouseDown(ShiftState, std::int32_t, std::int32_t)
{
	if (IsShown()) Fire(OnRightMouseDown, OnRightMouseDownTag);
}

void TJarvo_GrBasic::MouseWheelDown(ShiftState, TPoint, bool &)
{
	if (IsShown()) FireCopy(OnMouseWheelDown);
}

void TJarvo_GrBasic::MouseWheelUp(ShiftState, TPoint, bool &)
{
	if (IsShown()) FireCopy(OnMouseWheelUp);
}

void TJarvo_GrBasic::SetHint(std::string_view Text)
{
	Hint = Text;
	HasHint = !Hint.empty();
}

TPoint TJarvo_GrBasic::GetParentOrigin() const
{
	TPoint p;
	for (const TJarvo_GrBasic *e = Parent; e != nullptr; e = e->Parent) {
		p.X += e->Left;
		p.Y += e->Top;
	}
	return p;
}

TPoint TJarvo_GrBasic::GetScreenPos() const
{
	const TPoint o = GetParentOrigin();
	return { o.X + Left, o.Y + Top };
}

TRect TJarvo_GrBasic::GetScreenBounds() const
{
	const TPoint p = GetScreenPos();
	return { p.X, p.Y, p.X + Width, p.Y + Height };
}

TJarvo_GrBasic *TJarvo_GrBasic::GetRoot()
{
	TJarvo_GrBasic *e = this;
	while (e->Parent != nullptr)
		e = e->Parent;
	return e;
}

const TJarvo_GrBasic *TJarvo_GrBasic::GetRoot() const { return const_cast<TJarvo_GrBasic *>(this)->GetRoot(); }

// Halving as an unsigned shift, as the layouts were measured with it.
std::int32_t TJarvo_GrBasic::GetCenterX() const
{
	return Left + static_cast<std::int32_t>(static_cast<std::uint32_t>(Width) >> 1);
}

std::int32_t TJarvo_GrBasic::GetCenterY() const
{
	return Top + static_cast<std::int32_t>(static_cast<std::uint32_t>(Height) >> 1);
}

bool TJarvo_GrBasic::IsShown() const { return Visible && GetRoot()->Visible; }

// ---- TJarvo_Component

TJarvo_Component::TJarvo_Component(TJarvo_GrBasic *AParent)
    : TJarvo_GrBasic(AParent)
{
	ClassText = "TJarvo_Component";
	// An element added to a registered window has no handler link until the window's
	// SetHandler runs again (registration links only what the window holds then): no modal
	// window blocks it and it takes no focus through the handler's router meanwhile.
}

TJarvo_Component::~TJarvo_Component()
{
	// A window deleted without being unregistered leaves no stale entry in its handler.
	if (Handler != nullptr) Handler->ForgetWindow(this);
}

void TJarvo_Component::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	PaintHit(Input, PtIn(Input.X, Input.Y));
}

void TJarvo_Component::PaintHit(TJarvo_HInputDevice &Input, bool Hit)
{
	if (Hit) Input.FStopObject = this;
	if (!IsBlockedByModal()) Focused = Input.FFocusedObject == this;
	Draw();
	// A failing child ends this element's child loop for the frame, never the frame.
	try {
		PaintChildren(Input);
	} catch (const std::exception &) {
	} catch (...) {
	}
}

void TJarvo_Component::DrawHint()
{
	if (UiHooks().HintSuppressed(*this)) return;
	TJarvo_GrBasic::DrawHint();
}

void TJarvo_Component::ActivateRoot()
{
	if (auto *root = dynamic_cast<TJarvo_Component *>(GetRoot())) root->SetActive(true);
}

void TJarvo_Component::MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_GrBasic::MouseDown(Shift, X, Y);
	if (!IsShown()) return;
	if (!IsBlockedByModal()) ActivateRoot();
	if (PressSound != 255 && !ReleaseSound) PlayUiSound(PressSoundFile, PressSoundDelayMs);
}

void TJarvo_Component::MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_GrBasic::MouseUp(Shift, X, Y);
	if (ReleaseSound) PlayUiSound(ReleaseSoundFile);
}

void TJarvo_Component::RightMouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_GrBasic::RightMouseDown(Shift, X, Y);
	if (!IsShown()) return;
	if (!IsBlockedByModal()) ActivateRoot();
	if (RightDownSound && !RightReleaseSound) PlayUiSound(PressSoundFile, PressSoundDelayMs);
}

void TJarvo_Component::RightMouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_GrBasic::RightMouseUp(Shift, X, Y);
	if (RightUpSound && RightReleaseSound) PlayUiSound(ReleaseSoundFile, PressSoundDelayMs);
}

void TJarvo_Component::SetHandler(TJarvo_UIHandler *AHandler)
{
	Handler = AHandler;
	std::vector<TJarvo_GrBasic *> pending(Children.begin(), Children.end());
	while (!pending.empty()) {
		TJarvo_GrBasic *e = pending.back();
		pending.pop_back();
		if (auto *c = dynamic_cast<TJarvo_Component *>(e)) c->Handler = AHandler;
		pending.insert(pending.end(), e->Children.begin(), e->Children.end());
	}
}

bool TJarvo_Component::IsBlockedByModal() const
{
	if (Handler == nullptr || Handler->ModalWindow == nullptr) return false;
	return GetRoot() != Handler->ModalWindow;
}

void TJarvo_Component::TakeFocus()
{
	if (Handler != nullptr && Handler->InputDevice != nullptr) Handler->InputDevice->SetFocus(this);
	Focused = true;
}

TJarvo_GrBasic *TJarvo_Component::GetFocusChild()
{
	if (Children.empty()) return this;
	auto candidate = [](TJarvo_GrBasic *e) {
		auto *c = dynamic_cast<TJarvo_Component *>(e);
		return e->Visible && c != nullptr && c->FocusCandidate;
	};
	if (FocusIndex >= 0 && FocusIndex < static_cast<std::int32_t>(Children.size())
	    && candidate(Children[static_cast<std::size_t>(FocusIndex)]))
		return Children[static_cast<std::size_t>(FocusIndex)];
	for (std::size_t i = 0; i < Children.size(); ++i) {
		if (candidate(Children[i])) {
			FocusIndex = static_cast<std::int32_t>(i);
			return Children[i];
		}
	}
	return this;
}

} // namespace orvel
