// One well-formed message of every code, for the round trips and the exchanges.
#pragma once

#include "net/protocol/Messages.h"

#include <vector>

std::vector<Message> sampleMessages();
// The sample of one code.
Message sampleMessage(MessageCode code);
