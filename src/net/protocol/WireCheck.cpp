/*
 * Splits the bytes into frames, tries each on both channels and sends every accepted message
 * through the encoder and back to compare.
 */
#include "net/protocol/WireCheck.h"

#include "net/protocol/Frame.h"
#include "net/protocol/MessageCodec.h"

WireCheck checkWireBytes(const QByteArray& bytes)
{
    WireCheck check;
    FrameSplitter splitter;
    for (const QByteArray& frame : splitter.take(bytes)) {
        for (NetChannel channel : {NetChannel::Main, NetChannel::Side}) {
            auto decoded = decodeMessage(channel, frame);
            if (!decoded)
                continue;
            // A frame that decodes on both channels counts twice, so accepted can exceed the
            // number of frames.
            ++check.accepted;
            auto again = decodeMessage(channel, encodeMessage(decoded.value()));
            if (!again || !(again.value() == decoded.value()))
                check.consistent = false;
        }
    }
    return check;
}
