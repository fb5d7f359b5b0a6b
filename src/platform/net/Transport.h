// One connection to the other copy: bytes out, bytes in, and how many of the bytes handed over
// have left. The events are called on the thread of the event loop, never inside write().
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class Transport {
public:
    struct Events {
        std::function<void(const QByteArray&)> received;
        // The total of bytes written out since the connection was made.
        std::function<void(qint64)> written;
        std::function<void()> connected;
        std::function<void()> closed;
        std::function<void(const QString&)> failed;
    };

    virtual ~Transport() = default;
    virtual void setEvents(Events events) = 0;
    virtual bool connected() const = 0;
    // Queues the bytes for sending; the written event reports when they are out.
    virtual void write(const QByteArray& bytes) = 0;
    // Ends the connection once what was written has gone out; no event follows.
    virtual void close() = 0;
    virtual QString peerAddress() const = 0;
    // Hands on at once what has already arrived and reports what has already gone out, ahead of
    // the event loop's turn: a deadline is judged on what is here, not on which event runs first
    // after this program was held up.
    virtual void takeWaiting() { }
};
