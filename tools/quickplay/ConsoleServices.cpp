// Services that print instead of showing.
#include "ConsoleServices.h"

#include "program/HeadlessServices.h"

#include <cstdio>

namespace {

// Prints the message and declines it: nobody is there to agree.
class PrintedMessages : public MessageBoxes {
public:
    MsgAnswer present(const MessageBoxRequest& request) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(request.title), qPrintable(request.text));
        return declinedAnswer(request.buttons);
    }
};

} // namespace

Services consoleServices()
{
    return headlessServices(std::make_unique<PrintedMessages>());
}
