// Printing a window's image through Qt's print support.
#include "platform/forms/QtPrinting.h"

#include "platform/forms/PrintServerAnswer.h"

#include <QDir>
#include <QPainter>
#include <QPrintDialog>
#include <QWidget>

#include <algorithm>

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
    QPainter painter;
    if (!painter.begin(&printer())) {
        const QString file = printer().outputFileName();
        if (printer().outputFormat() == QPrinter::PdfFormat && !file.isEmpty())
            return QStringLiteral("the file %1 could not be written").arg(QDir::toNativeSeparators(file));
        return QStringLiteral("the printer could not be started");
    }
    const QRectF page = printer().pageRect(QPrinter::DevicePixel);
    const QSize size = widget.size();
    if (size.isEmpty()) {
        painter.end();
        return QStringLiteral("the window has no size");
    }
    const double fit = std::min(page.width() / size.width(), page.height() / size.height()) * scale;
    painter.scale(fit, fit);
    widget.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    if (!painter.end())
        return QStringLiteral("the page could not be printed");
    if (printer().outputFormat() == QPrinter::NativeFormat)
        if (const QString refusal = printServerRefusal(); !refusal.isEmpty())
            return QStringLiteral("the printer %1 did not take the page (%2)").arg(printer().printerName(), refusal);
    return {};
}
