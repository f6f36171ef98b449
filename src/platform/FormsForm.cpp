// Desktop forms: building, showing, closing and modal runs, and the headless
// presenter (platform layer).
#include <algorithm>
#include <cassert>
#include <vector>

#include "base/Log.h"
#include "platform/Forms.h"

namespace orvel::platform {

namespace {

// Presents nothing; a modal run plays the next queued script instead of a person.
class HeadlessFormPresenter final : public FormPresenter {
public:
	void FormShown(DesktopForm &form) override
	{
		if (!form.Modal()) shown.push_back(&form);
	}
	void FormHidden(DesktopForm &form) override { Forget(form); }
	void FormDestroyed(DesktopForm &form) override { Forget(form); }
	void Forget(DesktopForm &form) { std::erase(shown, &form); }
	void RunModal(DesktopForm &form) override
	{
		if (scripts.empty()) {
			base::LogInfo("form " + form.Name() + " shown modally without a screen; closed");
		} else {
			std::function<void(DesktopForm &)> script = std::move(scripts.front());
			scripts.pop_front();
			script(form);
		}
		if (form.Result() == ModalResult::None && form.Visible()) form.Close();
	}

	std::deque<std::function<void(DesktopForm &)>> scripts;
	std::vector<DesktopForm *> shown; // modeless forms on the (missing) screen, in showing order
};

HeadlessFormPresenter &HeadlessForms()
{
	// Never destroyed: a form owned by a static object is destroyed at exit, after a static
	// presenter would be, and still tells the presenter it is gone.
	static HeadlessFormPresenter *presenter = new HeadlessFormPresenter;
	return *presenter;
}

FormPresenter *&InstalledFormPresenter()
{
	static FormPresenter *presenter = nullptr;
	return presenter;
}

FormPresenter &ActiveFormPresenter()
{
	FormPresenter *installed = InstalledFormPresenter();
	return installed != nullptr ? *installed : HeadlessForms();
}

template <class T>
std::unique_ptr<FormControl> MakeFormControl(DesktopForm &form, std::string name, FormControl *parent)
{
	return std::make_unique<T>(form, std::move(name), parent);
}

std::unique_ptr<FormControl> MakeFormControlOfKind(
    ControlKind kind, DesktopForm &form, std::string name, FormControl *parent)
{
	switch (kind) {
	case ControlKind::Label:
		return MakeFormControl<FormLabel>(form, std::move(name), parent);
	case ControlKind::Edit:
		return MakeFormControl<FormEdit>(form, std::move(name), parent);
	case ControlKind::Memo:
		return MakeFormControl<FormMemo>(form, std::move(name), parent);
	case ControlKind::Button:
		return MakeFormControl<FormButton>(form, std::move(name), parent);
	case ControlKind::CheckBox:
		return MakeFormControl<FormCheckBox>(form, std::move(name), parent);
	case ControlKind::RadioButton:
		return MakeFormControl<FormRadioButton>(form, std::move(name), parent);
	case ControlKind::ComboBox:
		return MakeFormControl<FormComboBox>(form, std::move(name), parent);
	case ControlKind::StringGrid:
		return MakeFormControl<FormStringGrid>(form, std::move(name), parent);
	case ControlKind::TreeView:
		return MakeFormControl<FormTreeView>(form, std::move(name), parent);
	case ControlKind::PageControl:
		return MakeFormControl<FormPageControl>(form, std::move(name), parent);
	case ControlKind::TabSheet:
		return MakeFormControl<FormTabSheet>(form, std::move(name), parent);
	case ControlKind::GroupBox:
		return MakeFormControl<FormGroupBox>(form, std::move(name), parent);
	case ControlKind::UpDown:
		return MakeFormControl<FormUpDown>(form, std::move(name), parent);
	case ControlKind::WebView:
		return MakeFormControl<FormWebView>(form, std::move(name), parent);
	}
	return nullptr;
}

} // namespace

DesktopForm::DesktopForm(std::string name, std::string caption)
    : name_(std::move(name))
    , caption_(std::move(caption))
{
}

DesktopForm::~DesktopForm()
{
	ActiveFormPresenter().FormDestroyed(*this);
	HeadlessForms().Forget(*this); // shown before another presenter was installed
}

void DesktopForm::SetCaption(std::string caption)
{
	if (caption == caption_) return;
	caption_ = std::move(caption);
	NoteChange();
}

void DesktopForm::SetBounds(FormRect bounds)
{
	if (bounds == bounds_) return;
	bounds_ = bounds;
	NoteChange();
}

FormControl &DesktopForm::AddControl(ControlKind kind, std::string name, FormControl *parent)
{
	if (FormControl *existing = FindControl(name)) {
		assert(existing->Kind() == kind && "a control name is taken by another kind");
		return *existing;
	}
	if (parent != nullptr && &parent->Form() != this) parent = nullptr;
	// Tab sheets live in page controls, and page controls hold nothing else.
	if (kind == ControlKind::TabSheet) {
		assert(parent != nullptr && parent->Kind() == ControlKind::PageControl);
	} else if (parent != nullptr && parent->Kind() == ControlKind::PageControl) {
		assert(!"only tab sheets go into a page control");
		parent = parent->Parent();
	}
	std::unique_ptr<FormControl> control = MakeFormControlOfKind(kind, *this, std::move(name), parent);
	FormControl &added = *control;
	(parent != nullptr ? parent->children_ : top_).push_back(&added);
	byName_.Add(added.Name(), &added);
	controls_.push_back(std::move(control));
	NoteChange();
	return added;
}

FormControl *DesktopForm::FindControl(std::string_view name) const
{
	FormControl *const *found = byName_.Find(name);
	return found != nullptr ? *found : nullptr;
}

DesktopForm *FindShownHeadlessForm(std::string_view name)
{
	for (DesktopForm *form : HeadlessForms().shown)
		if (form->Name() == name) return form;
	return nullptr;
}

void DesktopForm::Show()
{
	if (visible_) return;
	visible_ = true;
	NoteChange();
	if (OnShow) OnShow(*this);
	ActiveFormPresenter().FormShown(*this);
}

void DesktopForm::Hide()
{
	if (!visible_) return;
	visible_ = false;
	NoteChange();
	ActiveFormPresenter().FormHidden(*this);
}

void DesktopForm::Close()
{
	if (modal_) {
		if (OnClose) OnClose(*this);
		if (result_ == ModalResult::None) result_ = ModalResult::Cancel;
		return; // the modal run hides the form as it ends
	}
	// A modeless form is hidden first, so its close event may show it again (a message
	// box whose follow-up is the next box).
	Hide();
	if (OnClose) OnClose(*this);
}

void DesktopForm::PressCloseButton()
{
	if (closeButton_ && visible_) Close();
}

ModalResult DesktopForm::ShowModal()
{
	if (modal_) return ModalResult::None; // already running
	result_ = ModalResult::None;
	modal_ = true;
	Show();
	ActiveFormPresenter().RunModal(*this);
	if (result_ == ModalResult::None) result_ = ModalResult::Cancel; // hidden from outside
	modal_ = false;
	Hide();
	return result_;
}

void DesktopForm::ResizedTo(int width, int height)
{
	if (width == bounds_.width && height == bounds_.height) return;
	bounds_.width = width;
	bounds_.height = height;
	NoteChange();
	if (OnResize) OnResize(*this);
}

void SetFormPresenter(FormPresenter *presenter) { InstalledFormPresenter() = presenter; }

void QueueHeadlessModalScript(std::function<void(DesktopForm &)> script)
{
	HeadlessForms().scripts.push_back(std::move(script));
}

void ClearHeadlessModalScripts() { HeadlessForms().scripts.clear(); }

} // namespace orvel::platform
