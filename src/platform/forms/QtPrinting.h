// The real printer, through Qt's print support.
#pragma once

#include "platform/ui/Printing.h"

#include <QPrinter>

#include <memory>

class QtPrinting : public Printing {
public:
    bool choosePrinter(QWidget* parent) override;
    PageOrientation orientation() const override;
    void setOrientation(PageOrientation orientation) override;
    QString printWidget(QWidget& widget, double scale) override;

    // The printer itself, made at its first use and kept between prints so that the user's
    // choices stay.
    QPrinter& printer() const;

private:
    mutable std::unique_ptr<QPrinter> printer_;
};
