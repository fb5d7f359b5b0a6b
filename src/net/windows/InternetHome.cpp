#include "net/windows/InternetLinks.h"

InternetHome::InternetHome(Program& program, QObject* owner)
    : QObject(owner)
    , session_(program, timers_)
    , startup_(program, session_)
{
    setObjectName(QStringLiteral("InternetHome"));
}

InternetHome::~InternetHome() = default;

InternetLinks InternetHome::links()
{
    InternetLinks links;
    links.session = &session_;
    links.timers = &timers_;
    links.addressEcho = [] { return std::make_unique<HttpAddressEcho>(); };
    links.addresses = [] { return interfaceAddresses(); };
    links.startup = &startup_;
    return links;
}

InternetHome& internetHomeOf(QObject& owner, Program& program)
{
    if (auto* home = owner.findChild<InternetHome*>(QStringLiteral("InternetHome"), Qt::FindDirectChildrenOnly))
        return *home;
    return *new InternetHome(program, &owner);
}
