// Printing a window's image through Qt's print support.
#include "platform/forms/QtPrinting.h"

#include "platform/forms/PrintServerAnswer.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// The window's image on paper: about this many dots an inch, and at most this many image pixels
// to a window pixel each way.
constexpr double PageImageDotsPerInch = 300;
constexpr int LargestImageDensity = 4;

} // namespace

QPrinter& QtPrinting::printer() const
{
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

bool QtPrinting::choosePrinter(QWidget* parent)
{
    QPrintDialog dialog(&printer(), parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

PageOrientation QtPrinting::orientation() const
{
    return printer().pageLayout().orientation() == QPageLayout::Landscape ? PageOrientation::Landscape
                                                                          : PageOrientation::Portrait;
}

void QtPrinting::setOrientation(PageOrientation orientation)
{
    printer().setPageOrientation(
        orientation == PageOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

QString QtPrinting::printWidget(QWidget& widget, double scale)
{
    const QSize size = widget.size();
    if (size.isEmpty())
        return QStringLiteral("the window has no size");
    const QRectF page = printer().pageRect(QPrinter::DevicePixel);
    const double fit = std::min(page.width() / size.width(), page.height() / size.height()) * scale;
    // Qt draws a window on a printer through an image at the printer's own resolution, over a
    // gigabyte for one page at 1200 dots an inch; the window's image is made at about 300 instead.
    const int density
        = std::clamp(int(std::ceil(fit * PageImageDotsPerInch / printer().resolution())), 1, LargestImageDensity);
    QImage image(size * density, QImage::Format_RGB32);
    if (image.isNull())
        return QStringLiteral("the window's image is too large to print");
    image.setDevicePixelRatio(density);
    image.fill(Qt::white);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);

    QPainter painter;
    if (!painter.begin(&printer())) {
        const QString file = printer().outputFileName();
        if (printer().outputFormat() == QPrinter::PdfFormat && !file.isEmpty())
            return QStringLiteral("the file %1 could not be written").arg(QDir::toNativeSeparators(file));
        return QStringLiteral("the printer could not be started");
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size) * fit), image);
    if (!painter.end())
        return QStringLiteral("the page could not be printed");
    if (printer().outputFormat() == QPrinter::NativeFormat)
        if (const QString refusal = printServerRefusal(); !refusal.isEmpty())
            return QStringLiteral("the printer %1 did not take the page (%2)").arg(printer().printerName(), refusal);
    return {};
}
