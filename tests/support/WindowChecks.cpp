// Checks over every window the tests open: captions that fit their buttons, windows that fit the
// smallest screen.
#include "support/WindowChecks.h"

#include "platform/forms/CommandButton.h"
#include "platform/forms/WrappingCheckBox.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QHash>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

namespace {

QString nameOf(const QWidget& widget)
{
    return widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className()) : widget.objectName();
}

// The room the button's style gives its caption.
QRect captionRoom(const QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    if (qobject_cast<const QCheckBox*>(&button))
        return button.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &button);
    if (qobject_cast<const QRadioButton*>(&button))
        return button.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &button);
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
}

bool insideScrolledContent(const QWidget& widget, const QWidget& window)
{
    for (const QWidget* up = widget.parentWidget(); up && up != &window; up = up->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(up))
            return true;
    return false;
}

QString controlOutside(const QWidget& window)
{
    const QRect area = window.rect();
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window) || control->isWindow() || insideScrolledContent(*control, window))
            continue;
        const QRect placed(control->mapTo(&window, QPoint(0, 0)), control->size());
        if (!area.contains(placed))
            return QStringLiteral("%1 at %2,%3 %4x%5 reaches outside the window (%6x%7)")
                .arg(nameOf(*control))
                .arg(placed.x())
                .arg(placed.y())
                .arg(placed.width())
                .arg(placed.height())
                .arg(area.width())
                .arg(area.height());
    }
    return {};
}

bool checkedKind(const QWidget& widget)
{
    const Qt::WindowType type = widget.windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::SplashScreen;
}

bool inTest()
{
    return ::testing::UnitTest::GetInstance()->current_test_info() != nullptr;
}

class WindowWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show && event->type() != QEvent::Hide)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !inTest())
            return false;
        if (widget->isWindow() && checkedKind(*widget))
            checkWindow(*widget, event->type() == QEvent::Show);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget); button && event->type() == QEvent::Show)
            checkLateButton(*button);
        return false;
    }

private:
    void checkWindow(QWidget& window, bool shown)
    {
        const QString kind = QString::fromLatin1(window.metaObject()->className());
        if (shown) {
            classes_[&window] = kind;
        } else if (classes_.value(&window) != kind) {
            return; // hidden while it is being destroyed: its own parts are gone
        }
        for (const QString& clipped : clippedCaptions(window))
            ADD_FAILURE() << qPrintable(nameOf(window)) << ": the caption of " << qPrintable(clipped)
                          << " does not fit its button";
        if (!window.isMaximized())
            if (const QString problem = screenFitProblem(window); !problem.isEmpty())
                ADD_FAILURE() << qPrintable(nameOf(window)) << ": " << qPrintable(problem);
        savePicture(window);
    }

    void checkLateButton(QAbstractButton& button)
    {
        const QWidget* window = button.window();
        if (!window || !window->isVisible() || !checkedKind(*window))
            return;
        if (const QString clipped = clippedCaption(button); !clipped.isEmpty())
            ADD_FAILURE() << qPrintable(nameOf(*window)) << ": the caption of " << qPrintable(clipped)
                          << " does not fit its button";
    }

    void savePicture(QWidget& window)
    {
        const QString folder = qEnvironmentVariable("TARQUEL_WINDOW_PICTURES");
        if (folder.isEmpty())
            return;
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        if (!test)
            return;
        const QString name
            = QStringLiteral("%1.%2-%3-%4.png")
                  .arg(QString::fromLatin1(test->test_suite_name()), QString::fromLatin1(test->name()), nameOf(window))
                  .arg(++pictures_);
        QDir().mkpath(folder);
        window.grab().save(QDir(folder).filePath(QString(name).replace(QLatin1Char('/'), QLatin1Char('_'))));
    }

    QHash<const QWidget*, QString> classes_;
    int pictures_ = 0;

    friend class WindowsAtTestEnd;
};

// With pictures asked for, the windows still open when a test ends are pictured too.
class WindowsAtTestEnd : public ::testing::EmptyTestEventListener {
public:
    explicit WindowsAtTestEnd(WindowWatcher& watcher)
        : watcher_(watcher)
    {
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && checkedKind(*window))
                watcher_.savePicture(*window);
    }

private:
    WindowWatcher& watcher_;
};

} // namespace

QString clippedCaption(const QAbstractButton& button)
{
    QString text = button.text();
    if (text.isEmpty())
        return {};
    const auto* wrapping = qobject_cast<const WrappingCheckBox*>(&button);
    const QRect room = wrapping ? wrapping->captionRect() : captionRoom(button);
    const QFontMetrics metrics(button.font());
    const bool wraps = wrapping || qobject_cast<const CommandButton*>(&button);
    const QRect needed = metrics.boundingRect(QRect(QPoint(0, 0), room.size()),
        Qt::AlignCenter | Qt::TextShowMnemonic | (wraps ? Qt::TextWordWrap : 0), text);
    // A line's box is taller than its letters: a quarter of it may stand out of a low button.
    if (needed.width() <= room.width() && (!wraps || needed.height() - room.height() <= metrics.height() / 4))
        return {};
    return QStringLiteral("%1 \"%2\" (%3x%4 in %5x%6)")
        .arg(nameOf(button), text.replace(QLatin1Char('\n'), QLatin1Char(' ')))
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

QStringList clippedCaptions(const QWidget& window)
{
    QStringList clipped;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isVisibleTo(&window) && button->window() == &window)
            if (const QString problem = clippedCaption(*button); !problem.isEmpty())
                clipped << problem;
    return clipped;
}

QString screenFitProblem(const QWidget& window)
{
    const QSize size = window.size();
    if (window.isMaximized()) {
        const QScreen* screen = window.screen();
        if (screen && !QRect(QPoint(0, 0), screen->availableSize()).contains(QRect(QPoint(0, 0), size)))
            return QStringLiteral("maximised at %1x%2, larger than its screen").arg(size.width()).arg(size.height());
    } else if (size.width() > SmallScreenRoom.width() || size.height() > SmallScreenRoom.height()) {
        return QStringLiteral("%1x%2 is larger than a 1024x768 screen leaves a window (%3x%4)")
            .arg(size.width())
            .arg(size.height())
            .arg(SmallScreenRoom.width())
            .arg(SmallScreenRoom.height());
    }
    return controlOutside(window);
}

void watchWindows(QApplication& app)
{
    auto* watcher = new WindowWatcher(&app);
    app.installEventFilter(watcher);
    if (!qEnvironmentVariableIsEmpty("TARQUEL_WINDOW_PICTURES"))
        ::testing::UnitTest::GetInstance()->listeners().Append(new WindowsAtTestEnd(*watcher));
}
