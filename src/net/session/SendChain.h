// The steps of one send operation: messages, each with its way of sending and waiting, and
// pauses. A step runs when the one before it has ended well; a failed step ends the operation.
#pragma once

#include "net/protocol/Catalogue.h"
#include "net/protocol/MessageCodec.h"
#include "net/protocol/Messages.h"

#include <optional>
#include <vector>

struct SendStep {
    NetChannel channel = NetChannel::Main;
    QByteArray text; // empty: a pause of pauseSeconds
    MessageCode code = MessageCode::AKG;
    std::optional<SendSpec> spec; // none: the catalogue's way for the code
    double pauseSeconds = 0;
};

class SendChain {
public:
    SendChain& message(const Message& message, std::optional<SendSpec> spec = std::nullopt)
    {
        const MessageCode code = codeOf(message);
        steps.push_back({catalogueEntry(code).channel, encodeMessage(message), code, std::move(spec), 0});
        return *this;
    }
    SendChain& pause(double seconds)
    {
        steps.push_back({NetChannel::Main, {}, MessageCode::AKG, std::nullopt, seconds});
        return *this;
    }

    std::vector<SendStep> steps;
};
