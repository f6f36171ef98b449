// The shell's answers to the dialogue box.
#include "shell/ShellTalkHost.h"

#include "rules/SkillUseCheck.h"
#include "ui/Jarvo_UI_TalkHost.h"

namespace orvel {

namespace {

class ShellTalkHost final : public TalkUiHost {
public:
	// The special form of the figure's body type and look is its current form; code 0 has
	// no form of its own.
	bool ShowsSpecialForm(const TTalkFigure &figure) const override
	{
		const int code = SpecialSkillCode(figure.BodyType, figure.Look);
		return code != 0 && SpecialSkillTableWord(code, 3) == figure.FormNo;
	}
};

ShellTalkHost gShellTalkHost;

} // namespace

void InstallShellTalkHost(bool install) { SetTalkUiHost(install ? &gShellTalkHost : nullptr); }

} // namespace orvel
