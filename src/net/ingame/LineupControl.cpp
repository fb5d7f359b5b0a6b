// Requests and grants of lineup control between the two copies.
#include "net/ingame/LineupControl.h"

#include "game/sounds/BuiltInSounds.h"
#include "net/ingame/ControlRule.h"
#include "net/session/NetSession.h"
#include "program/Program.h"

#include <QDir>

// Moves lineup control between the two copies by message: a request from the other copy is put to
// this copy's person and answered with a grant or a refusal, and a grant from the other copy is
// taken up here. Either move rewrites the shared control letter in the program's net state and
// then tells the screen through the changed callback. Once the end flag is set, requests are
// refused and grants ignored.
LineupControl::LineupControl(Program& program, NetSession& session)
    : program_(program)
    , session_(session)
{
    session_.setHandler(MessageCode::RCL, [this](const Message&, const QByteArray&) { requestArrived(); });
    session_.setHandler(MessageCode::LCY, [this](const Message&, const QByteArray&) { granted(); });
}

LineupControl::~LineupControl()
{
    // Expires the weak pointer held by a requestArrived still waiting on its question, so it
    // returns without touching members.
    alive_.reset();
    // The handlers capture this, so they must not outlive the object.
    session_.setHandler(MessageCode::RCL, nullptr);
    session_.setHandler(MessageCode::LCY, nullptr);
}

bool LineupControl::holds() const
{
    return session_.holdsControl();
}

// Changes nothing locally; control moves only when granted runs.
void LineupControl::request()
{
    session_.send(BareMessage{MessageCode::RCL});
}

void LineupControl::refuse()
{
    SendChain refusal;
    refusal.message(TextMessageFields{MessageCode::CL, QStringLiteral("Internet Control Request Denied")}, SendSpec{});
    session_.send(std::move(refusal));
}

void LineupControl::requestArrived()
{
    // A request that crossed the lineup exchange finds control gone: refused without asking.
    if (ended_ || !holds()) {
        refuse();
        return;
    }
    const std::weak_ptr<bool> alive = alive_;
    const MsgAnswer answer
        = session_.askYesNo(QStringLiteral("Your Internet opponent has requested control of the Lineup screen.\n"
                                           "Click Yes to pass control of the Lineup screen to your opponent.\n"
                                           "Click No to retain control of the Lineup screen."),
            QStringLiteral("Request Internet Control"));
    if (alive.expired())
        return;
    // Any answer other than Yes counts as a refusal.
    if (answer != MsgAnswer::Yes) {
        refuse();
        return;
    }
    session_.send(BareMessage{MessageCode::LCY});
    program_.net.InternetControl = opponentLetter(program_.app.InternetHost);
    if (changed)
        changed(false);
}

void LineupControl::granted()
{
    // Writing the letter now would overwrite game control's.
    if (ended_)
        return;
    program_.net.InternetControl = ownLetter(program_.app.InternetHost);
    if (program_.settings.SoundWhenMsgReceived != 0 && playSound)
        playSound(QDir(program_.app.DataPath)
                      .filePath(QStringLiteral("Sound Files/") + QLatin1String(BuiltInSound::GameBeep)));
    if (changed)
        changed(true);
}

void LineupControl::end()
{
    // Never reset here; the handlers stay installed, so a late request still gets its refusal.
    ended_ = true;
}
