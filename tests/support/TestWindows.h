// The windows a test opened, gone at its end.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class TestWindows {
public:
    // The windows already open are not this test's (in a process running several tests, another
    // test may have left some behind): they are left alone.
    TestWindows();

    // Closes every top-level window opened since but `kept`, lets their deletions run, and
    // deletes those that refused to close and delete themselves (a lineup window of a game under
    // way, the tournament window): they hold the test's Program.
    void closeAndDelete(const QWidget* kept = nullptr);

private:
    bool before(const QWidget* widget) const;

    QList<QPointer<QWidget>> before_;
};
