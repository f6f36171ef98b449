// The game-master question and tool messages (kind 16) answered from the question window,
// the target record and the game-master window.
#include "wiring/tools/GmToolsSendState.h"

#include "net/Kestu_Connect_Send_GmTools.h"
#include "net/Kestu_Connect_Send_Tools.h"
#include "tools/Brelo_Question.h"
#include "tools/Hobra_GmForm.h"
#include "tools/Hobra_GmManage.h"
#include "tools/Morla_Monitor.h"

namespace orvel {

namespace {

// Supplies the message encoders with the values currently held by the question, target and
// game-master objects. Every read goes to the globals at the moment of the call, and an object
// that does not exist yields 0 or empty text, so an encoder can ask at any time without checking
// for windows first. The free functions below follow the same pattern for the target, mail and
// monitor values.
class ShellGmToolsSendState final : public net::GmToolsSendState {
public:
	std::uint8_t QuestionMode() override { return PlayerQuestionMode; }
	std::int32_t Answer() override { return QuestionWindow != nullptr ? QuestionWindow->Answer : 0; }
	std::int32_t MuteTarget() override { return GMTargets != nullptr ? GMTargets->MuteTarget : 0; }
	std::int32_t UnmuteTarget() override { return GMTargets != nullptr ? GMTargets->UnmuteTarget : 0; }
	std::uint8_t MuteByte() override { return 0; }
	std::uint32_t MuteValue() override { return 0; }
	std::string AccountText() override { return GmForm != nullptr ? GmForm->AccountText() : std::string {}; }
};

ShellGmToolsSendState gGmToolsSendState;

} // namespace

net::GmToolsSendState &GmToolsSendStateInstance() { return gGmToolsSendState; }

std::int32_t GmTargetId() { return GMTargets != nullptr ? GMTargets->TargetId : 0; }

std::int32_t GmCurrentMailIndex() { return GmManage != nullptr ? GmManage->CurrentMail : 0; }

net::GmRecord GmMailRecord(std::int32_t index)
{
	// The last mail index is itself valid. A negative or larger index, or a missing manager, gives
	// a default record, which callers cannot tell apart from a stored blank mail.
	if (GmManage == nullptr || index < 0 || index > kGmLastMail) return {};
	const MailRd &mail = GmManage->Mails[static_cast<std::size_t>(index)];
	return { mail.Id, mail.PlayerId, mail.Time, mail.Text };
}

std::string MonitorParam() { return MonitorManager != nullptr ? MonitorManager->Param : std::string {}; }

} // namespace orvel
