// The shell's adapters of the send families (client shell): one object per family, whose
// answers each owner fills by reading its own objects; a field nobody owns yet answers
// what an empty window sends.
#pragma once

namespace orvel::net {
class ActionsSendState;
class PasswordSendState;
} // namespace orvel::net

namespace orvel {

// Kinds 28, 32, 33, 36, 37, 40, 44 and 55.
net::ActionsSendState &ShellActionsSendSource();
// Kind 35.
net::PasswordSendState &ShellPasswordSendSource();

} // namespace orvel
