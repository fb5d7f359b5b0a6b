/*
 * Turns a window's label and its links into the progress and finished callbacks of the session's
 * start-up, each guarded by the window's life.
 */
#include "net/windows/StartupWindowHooks.h"

#include "net/windows/InternetLinks.h"

#include <QLabel>
#include <QPointer>

InternetStartup::Hooks startupWindowHooks(QWidget& window, QLabel& progress, const InternetLinks& links)
{
    QPointer<QWidget> alive(&window);
    QLabel* label = &progress;
    const InternetLinks* linked = &links;
    return {.progress =
                [alive, label](const QString& text) {
                    if (alive)
                        label->setText(text);
                },
        .finished =
            [alive, linked] {
                if (alive && linked->openChatWindow)
                    linked->openChatWindow();
                // Tested again, since opening the chat window may have closed this one.
                if (alive && linked->startupDone)
                    linked->startupDone(*alive);
            }};
}
