// The window handler (window and widget subsystem): registration, activation and z-order,
// the paint passes and the per-frame hover work, and Escape.
#include "ui/Jarvo_UI_Handler.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "ui/Gormi_Cursor.h"
#include "ui/Jarvo_UI_Base.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_Input.h"

namespace orvel {

namespace {

bool HandlerIsForm(const TJarvo_Component *w)
{
	return dynamic_cast<const TJarvo_Form *>(w) != nullptr || dynamic_cast<const TJarvo_FixedForm *>(w) != nullptr;
}

} // namespace

TJarvo_UIHandler::TJarvo_UIHandler(TJarvo_HInputDevice *AInputDevice)
    : InputDevice(AInputDevice)
{
}

TJarvo_UIHandler::~TJarvo_UIHandler() { FreeAllWindows(); }

std::int32_t TJarvo_UIHandler::IndexOf(const TJarvo_Component *Window) const
{
	auto it = std::find(Windows.begin(), Windows.end(), Window);
	return it == Windows.end() ? -1 : static_cast<std::int32_t>(it - Windows.begin());
}

bool TJarvo_UIHandler::IsRegistered(const TJarvo_Component *Window) const { return IndexOf(Window) >= 0; }

void TJarvo_UIHandler::AddWindow(TJarvo_Component *Window)
{
	// A second registration would paint the window twice and free it twice.
	if (Window == nullptr || IsRegistered(Window)) return;
	Windows.push_back(Window);
	OrderChanged();
	Watch(Window, true);
	Window->SetHandler(this);
	Window->SetFontColor(FontColor);
	Count = static_cast<std::int32_t>(Windows.size());
}

bool TJarvo_UIHandler::RemoveWindow(TJarvo_Component *Window)
{
	if (Window == nullptr) return false;
	if (InputDevice != nullptr) InputDevice->Forget(Window);
	Window->SetHandler(nullptr);
	const std::int32_t index = IndexOf(Window);
	if (index < 0) return false;
	Watch(Window, false);
	Windows.erase(Windows.begin() + index);
	OrderChanged();
	if (ModalWindow == Window) ModalWindow = nullptr;
	if (ActiveWindow == Window) ActiveWindow = nullptr;
	Count = static_cast<std::int32_t>(Windows.size());
	return true;
}

void TJarvo_UIHandler::ForgetWindow(const TJarvo_Component *Window)
{
	const std::int32_t index = IndexOf(Window);
	if (index >= 0) {
		Windows.erase(Windows.begin() + index);
		OrderChanged();
	}
	if (ModalWindow == Window) ModalWindow = nullptr;
	if (ActiveWindow == Window) ActiveWindow = nullptr;
	Count = static_cast<std::int32_t>(Windows.size());
}

void TJarvo_UIHandler::SetActiveWindow(TJarvo_Component *Window, bool Active)
{
	if (Active) {
		ActiveWindow = Window;
		const std::int32_t index = IndexOf(Window);
		if (index < 0) return;
		if (static_cast<std::size_t>(index) + 1 != Windows.size()) {
			Windows.erase(Windows.begin() + index);
			Windows.push_back(Window);
			OrderChanged();
		}
		if (Windows.size() >= 2) {
			// Only the top window acts on SetActive(false), so these change nothing more.
			const std::vector<TJarvo_Component *> below(Windows.begin(), Windows.end() - 1);
			// While the order holds, every window below is still registered: the search is
			// needed only after one of them changed the list (hundreds of windows).
			const std::uint32_t order = orderChanges_;
			for (TJarvo_Component *w : below)
				if ((order == orderChanges_ || IsRegistered(w)) && HandlerIsForm(w)) w->SetActive(false);
		}
		return;
	}
	if (Window == nullptr || TopWindow() != Window) return;
	for (std::size_t i = Windows.size() - 1; i-- > 0;) {
		if (Windows[i] != nullptr && Windows[i]->Visible) {
			SetActiveWindow(Windows[i], true);
			return;
		}
	}
}

void TJarvo_UIHandler::SetModal(bool Value, TJarvo_Component *Window)
{
	if (Value) {
		SetActiveWindow(Window, true);
		ModalWindow = Window;
	} else {
		ModalWindow = nullptr;
	}
}

void TJarvo_UIHandler::SetWindowIndex(TJarvo_Component *Window, std::int32_t Index)
{
	const std::int32_t from = IndexOf(Window);
	if (from < 0) return;
	Windows.erase(Windows.begin() + from);
	const auto to = std::clamp<std::int32_t>(Index, 0, static_cast<std::int32_t>(Windows.size()));
	Windows.insert(Windows.begin() + to, Window);
	OrderChanged();
}

void TJarvo_UIHandler::HideAll()
{
	for (TJarvo_Component *w : Windows)
		w->Visible = false;
}

void TJarvo_UIHandler::SetFontColor(TColor Color)
{
	FontColor = Color;
	for (TJarvo_Component *w : Windows)
		w->SetFontColor(Color);
}

void TJarvo_UIHandler::SetAutoFocus(bool Value)
{
	AutoFocus = Value;
	if (Value && InputDevice != nullptr && ActiveWindow != nullptr)
		InputDevice->SetFocus(ActiveWindow->GetFocusChild());
}

void TJarvo_UIHandler::Watch(TJarvo_Component *Window, bool On)
{
	Window->Visible.CountChangesOn(On ? &shownChanges_ : nullptr);
}

bool TJarvo_UIHandler::PlanHolds() const { return planMade_ && PlanHoldsInPass() && plan_.size() == Windows.size(); }

void TJarvo_UIHandler::MakePlan()
{
	plan_.assign(Windows.size(), PassEntry{});
	updatePass_.clear();
	paintPass_.clear();
	topPass_.clear();
	for (std::size_t i = 0; i < Windows.size(); ++i) {
		const TJarvo_Component *w = Windows[i];
		if (w == nullptr) continue;
		PassEntry &e = plan_[i];
		e.FrameUpdate = w->HasFrameUpdate();
		e.OnTop = w->PaintsOnTop();
		e.Shown = w->Visible;
		e.IdleHidden = !e.Shown && !w->PaintsWhileHidden();
		if (e.FrameUpdate && e.Shown) updatePass_.push_back(i);
		(e.OnTop ? topPass_ : paintPass_).push_back(i);
	}
	planShownChanges_ = shownChanges_;
	planOrderChanges_ = orderChanges_;
	planMade_ = true;
}

void TJarvo_UIHandler::DropSettled()
{
	const auto settled = [this](std::size_t i) { return plan_[i].IdleHidden && plan_[i].Settled; };
	std::erase_if(paintPass_, settled);
	std::erase_if(topPass_, settled);
}

// The passes once a shown flag or the order changed mid-pass: every window from From on,
// read as it stands.
void TJarvo_UIHandler::UpdateFrom(std::size_t From)
{
	for (std::size_t i = From; i < Windows.size(); ++i)
		Windows[i]->Update();
}

void TJarvo_UIHandler::PaintFrom(std::size_t From, bool OnTop)
{
	for (std::size_t i = From; i < Windows.size(); ++i) {
		TJarvo_Component *w = Windows[i];
		if (w == nullptr || w->PaintsOnTop() != OnTop) continue;
		if (OnTop) {
			w->Paint(*InputDevice);
			continue;
		}
		if (HideUI && !w->ShowInHideUI) continue;
		try {
			w->Paint(*InputDevice);
		} catch (const std::exception &) {
		} catch (...) {
		}
	}
}

void TJarvo_UIHandler::Update()
{
	if (!PlanHolds()) MakePlan();
	// Once an update changes a shown flag or the order, every later window is asked.
	std::size_t next = 0;
	for (const std::size_t i : updatePass_) {
		if (!PlanHoldsInPass()) break;
		next = i + 1;
		Windows[i]->Update();
	}
	if (!PlanHoldsInPass()) UpdateFrom(next);
}

void TJarvo_UIHandler::Paint()
{
	if (InputDevice == nullptr) return;
	if (!PlanHolds()) MakePlan();
	// The plan serves while no paint changes a shown flag or the order; from such a change
	// on, the passes read every window as it stands, and the next frame plans again. A
	// hidden window that is idle while hidden is painted once, then passed over.
	bool settledNow = false;
	const auto planned = [&](const std::vector<std::size_t> &pass, bool onTop) {
		std::size_t next = 0;
		for (std::size_t k = 0; k < pass.size(); ++k) {
			if (!PlanHoldsInPass()) break;
			const std::size_t i = pass[k];
			next = i + 1;
			TJarvo_Component *w = Windows[i];
			if (!onTop && HideUI && !w->ShowInHideUI) continue;
			if (PassEntry &e = plan_[i]; e.IdleHidden) {
				if (e.Settled) continue;
				e.Settled = settledNow = true;
			}
			if (onTop) {
				w->Paint(*InputDevice);
				continue;
			}
			try {
				w->Paint(*InputDevice);
			} catch (const std::exception &) {
			} catch (...) {
			}
		}
		if (PlanHoldsInPass()) return true;
		PaintFrom(next, onTop);
		return false;
	};
	// First pass: every ordinary window, each inside its own guard; second pass: the
	// top-most panels above everything, also while the interface is hidden.
	if (planned(paintPass_, false))
		planned(topPass_, true);
	else
		PaintFrom(0, true);
	if (settledNow && PlanHoldsInPass()) DropSettled();
	HoverWork();
}

void TJarvo_UIHandler::HoverWork()
{
	UiGameHooks &hooks = UiHooks();
	TJarvo_GrBasic *under = InputDevice->FStopObject;
	if (under != nullptr) under->DrawHint();
	hooks.SetPointerOverInterface(under != nullptr);
	if (under == nullptr || !under->ShowHoverInfo()) {
		if (hooks.PopInfoVisible() && !hooks.EquipPreviewHeld()) hooks.HidePopInfo();
		hooks.HideSkillInfo();
	}
	hooks.HoverFrameDone(under);
	SetHoverCursor(under);
}

void TJarvo_UIHandler::SetHoverCursor(TJarvo_GrBasic *under)
{
	if (MouseInfo == nullptr) return;
	if (under == nullptr) {
		MouseInfo->SetCursorKind(-1);
		return;
	}
	const THoverCursor cursor = under->HoverCursor();
	switch (cursor.Rule) {
	case THoverCursorRule::Keep:
		break;
	case THoverCursorRule::Reset:
		MouseInfo->SetCursorKind(-1);
		break;
	case THoverCursorRule::UseKind:
		MouseInfo->SetHoverCursor(cursor.Kind);
		break;
	}
}

void TJarvo_UIHandler::PaintSimple()
{
	if (InputDevice == nullptr) return;
	for (std::size_t i = 0; i < Windows.size(); ++i)
		Windows[i]->Paint(*InputDevice);
	if (InputDevice->FStopObject != nullptr) InputDevice->FStopObject->DrawHint();
}

void TJarvo_UIHandler::SetEscapeExceptions(
    std::vector<const TJarvo_GrBasic *> PassedOver, const TJarvo_GrBasic *Stopper)
{
	escapePassedOver_ = std::move(PassedOver);
	escapeStopper_ = Stopper;
}

TJarvo_Component *TJarvo_UIHandler::EscapeTarget() const
{
	for (std::size_t i = Windows.size(); i-- > 0;) {
		TJarvo_Component *w = Windows[i];
		if (!w->Visible || !w->EscapeCloses) continue;
		if (std::find(escapePassedOver_.begin(), escapePassedOver_.end(), w) != escapePassedOver_.end()) continue;
		return w == escapeStopper_ ? nullptr : w;
	}
	return nullptr;
}

void TJarvo_UIHandler::CloseTopWindow()
{
	TJarvo_Component *w = EscapeTarget();
	if (w == nullptr) return;
	w->Hide();
	PlayUiSound(ReleaseSoundFile);
}

void TJarvo_UIHandler::FreeAllWindows()
{
	std::vector<TJarvo_Component *> windows;
	windows.swap(Windows);
	Count = 0;
	ModalWindow = nullptr;
	ActiveWindow = nullptr;
	for (TJarvo_Component *w : windows) {
		w->SetHandler(nullptr);
		delete w;
	}
}

} // namespace orvel
