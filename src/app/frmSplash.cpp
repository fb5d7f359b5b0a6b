// The splash window.
#include "app/frmSplash.h"

#include "platform/forms/Colors.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Twips.h"
#include "platform/sys/Paths.h"

#include <QLabel>

// Builds a frameless window with a picture and two centred text lines below it, laid out in twips,
// and lets start-up code change the lower line. The labels are children of the window, so Qt
// deletes them with it. The lower line starts hidden, and showStatus decides from the text it is
// given whether the line appears.
frmSplash::frmSplash(int screenWidth, int screenHeight, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , imgSplash(new QLabel(this))
    , lblVersion(new QLabel(QStringLiteral("Version '13"), this))
    , lblStatus(new QLabel(this))
{
    setObjectName(QStringLiteral("frmSplash"));
    setBackColor(*this, 0x3C20);
    setForeColor(*this, 0xFFFFC0);
    const QSize size = twipsSize(6510, 6210);
    resize(size);
    // Half the space left over goes on each side: a window 434 pixels wide on a 1024 pixel screen
    // starts at 295.
    move((screenWidth - size.width()) / 2, (screenHeight - size.height()) / 2);

    imgSplash->setObjectName(QStringLiteral("imgSplash"));
    imgSplash->setScaledContents(true);
    imgSplash->setGeometry(twipsRect(180, 180, 6120, 5100));
    if (const auto picture = findFileIgnoringCase(programFolder(), QStringLiteral("Splash.jpg")))
        imgSplash->setPixmap(QPixmap(*picture));

    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setFont(windowsFont(QStringLiteral("Franklin Gothic Heavy"), 18));
    lblVersion->setAlignment(Qt::AlignCenter);
    lblVersion->setGeometry(twipsRect(180, 5400, 6120, 600));

    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setFont(windowsFont(QStringLiteral("Verdana"), 9));
    lblStatus->setAlignment(Qt::AlignCenter);
    lblStatus->setGeometry(twipsRect(180, 5880, 6120, 300));
    lblStatus->hide();
}

void frmSplash::showStatus(const QString& text)
{
    lblStatus->setText(text);
    lblStatus->setVisible(!text.isEmpty());
    // Paints at once instead of waiting for the event loop, so the text appears even while long
    // work keeps this thread busy.
    repaint();
}
