// The windows made beside the main window.
#include "shell/SideWindows.h"

#include "shell/Kestu_Browser.h"
#include "shell/Managers.h"

namespace orvel {

ProgramSideWindows::ProgramSideWindows(const std::function<void()> &betweenGroups)
{
	// The chat, monitor and tuning windows of their subsystems.
	for (const char *name : { "TForm6", "TForm5", "TForm7" })
		windows_.push_back(MakeManager(name));
	if (betweenGroups) betweenGroups();
	web_ = std::make_unique<TForm2>();
	Form2 = web_.get();
	windows_.push_back(MakeManager("TGmForm"));
}

ProgramSideWindows::~ProgramSideWindows()
{
	if (Form2 == web_.get()) Form2 = nullptr;
	web_.reset();
}

} // namespace orvel
