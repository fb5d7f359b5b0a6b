#include "platform/forms/BoxCaptionRoom.h"
#include "support/WindowChecks.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QProxyStyle>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyleFactory>

#include <gtest/gtest.h>

namespace {

// GNOME's radio and check indicators are 22 pixels across where Fusion's are 14.
class LargeIndicatorStyle : public QProxyStyle {
public:
    LargeIndicatorStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("fusion")))
    {
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_ExclusiveIndicatorWidth || metric == PM_IndicatorWidth)
            return 22;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

int hintWidth(const QString& caption)
{
    return QRadioButton(caption).sizeHint().width();
}

} // namespace

// Boxes laid out at Fusion's widths widen to their captions beside a larger indicator, as far as
// the next control on their line: "Relievers" and "Starter" lost their last letters under GNOME's
// style.
TEST(BoxCaptionRoom, ABoxWidensToItsCaptionWithinItsLine)
{
    const QString before = QApplication::style()->name();
    const auto restore = qScopeGuard([&] { QApplication::setStyle(QStyleFactory::create(before)); });
    const QStringList captions{QStringLiteral("Starters"), QStringLiteral("Relievers"), QStringLiteral("Closer")};
    std::vector<int> designed;
    for (const QString& caption : captions)
        designed.push_back(hintWidth(caption));
    QApplication::setStyle(new LargeIndicatorStyle);

    QGroupBox frame;
    auto* starters = new QRadioButton(captions[0], &frame);
    starters->setGeometry(8, 16, designed[0], 17);
    auto* relievers = new QRadioButton(captions[1], &frame);
    relievers->setGeometry(8 + hintWidth(captions[0]) + 4, 16, designed[1], 17);
    frame.resize(relievers->x() + hintWidth(captions[1]) + 2, 60);
    auto* closer = new QRadioButton(captions[2], &frame);
    closer->setGeometry(8, 36, designed[2], 17);
    auto* beside = new QLabel(QStringLiteral("Fill"), &frame); // short of the closer's whole caption
    beside->setGeometry(8 + hintWidth(captions[2]) - 3, 36, 30, 17);
    ASSERT_FALSE(clippedCaption(*relievers).isEmpty()) << "the design's width is short beside the indicator";

    widenBoxesToCaptions(frame);
    EXPECT_EQ(clippedCaption(*starters), QString());
    EXPECT_EQ(clippedCaption(*relievers), QString());
    EXPECT_LT(starters->geometry().right(), relievers->x()) << "apart on their line";
    EXPECT_LE(relievers->geometry().right(), frame.contentsRect().right()) << "within the frame";
    EXPECT_EQ(closer->geometry().right() + 1, beside->x()) << "as far as the control beside it";
}
