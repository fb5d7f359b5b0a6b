// Draws the pictures of the program's own windows: the main window's background and the splash
// picture. Run at build time with the assets folder to write into.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>

namespace {

// The windows' back colour &H3C20 (red 0x20, green 0x3C, blue 0).
const QColor MenuGreen(0x20, 0x3C, 0x00);

// Mown grass: bands of two greens at an angle.
void drawGrass(QPainter& p, const QRect& area, const QColor& light, const QColor& dark, int band, double angle)
{
    p.save();
    // Clipped before the rotation, so the edge stays upright while the slanted bands run past it.
    // The restore at the end keeps clip and rotation out of later drawing.
    p.setClipRect(area, Qt::IntersectClip);
    p.fillRect(area, dark);
    p.translate(area.center());
    p.rotate(angle);
    // The diagonal, 1262 for 1024 by 738, is measured from the centre, so the bands cover the
    // corners at any angle.
    const int reach = int(std::hypot(area.width(), area.height()));
    // Each light band is followed by a dark gap of the same width: band 46 repeats every 92
    // pixels. The band must be above 0, or x would never advance.
    for (int x = -reach; x < reach; x += 2 * band)
        p.fillRect(QRect(x, -reach, band, 2 * reach), light);
    p.restore();
}

QImage background()
{
    QImage image(1024, 738, QImage::Format_RGB32);
    QPainter p(&image);
    drawGrass(p, image.rect(), MenuGreen.lighter(118), MenuGreen, 46, 35);
    // The corners lie about 631 pixels from the centre, inside the radius of 700, so they get
    // roughly nine tenths of the darkest shade.
    QRadialGradient shade(image.rect().center(), 700);
    shade.setColorAt(0.0, QColor(0, 0, 0, 0));
    shade.setColorAt(1.0, QColor(0, 0, 0, 150));
    p.fillRect(image.rect(), shade);
    return image;
}

QImage splash()
{
    QImage image(408, 340, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawGrass(p, image.rect(), MenuGreen.lighter(130), MenuGreen.lighter(110), 30, -30);

    const QPointF centre(204, 140);
    const double radius = 92;
    // The light spot sits 30 pixels up and left of the ball's centre, which makes the ball look
    // round.
    QRadialGradient leather(centre - QPointF(30, 30), radius * 1.6);
    leather.setColorAt(0, QColor(255, 255, 250));
    leather.setColorAt(1, QColor(200, 196, 180));
    p.setPen(QPen(QColor(120, 120, 110), 2));
    p.setBrush(leather);
    p.drawEllipse(centre, radius, radius);
    // Two seams curving in from either side, with their stitches.
    p.setClipRegion(
        QRegion(QRect((centre - QPointF(radius, radius)).toPoint(), QSize(int(2 * radius), int(2 * radius))),
            QRegion::Ellipse));
    for (int side : {-1, 1}) {
        // Each seam is part of a circle centred outside the ball, and the clip hides the rest. On
        // the left its centre is at x 204 - 124.2 = 79.8 and its radius 87.4, so the seam crosses
        // the ball at x 167.2.
        const QPointF seamCentre = centre + QPointF(side * radius * 1.35, 0);
        const double seamRadius = radius * 0.95;
        p.setPen(QPen(QColor(200, 30, 40), 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(seamCentre, seamRadius, seamRadius);
        for (int k = -9; k <= 9; ++k) {
            // Angle 0 points from the left circle towards the ball and pi from the right one. The
            // 19 stitches spread 0.675 radians to either side of that direction.
            const double a = (side < 0 ? 0.0 : M_PI) + k * 0.075;
            const QPointF on(seamCentre.x() + seamRadius * std::cos(a), seamCentre.y() + seamRadius * std::sin(a));
            const QPointF normal(std::cos(a), std::sin(a));
            const QPointF along(-normal.y(), normal.x());
            // Each stitch runs 7 pixels to both sides of the seam, and the shift of 3 along it
            // gives the slant.
            p.drawLine(on - normal * 7 + along * 3, on + normal * 7 - along * 3);
        }
    }
    // The title lies below the ball, whose lower edge is at y 232, so the clip would hide it.
    p.setClipping(false);

    QFont title(QStringLiteral("DejaVu Sans"), 22, QFont::Bold);
    p.setFont(title);
    p.setPen(QColor(255, 255, 192));
    p.drawText(QRect(0, 250, 408, 50), Qt::AlignCenter, QStringLiteral("Tarquel PC Baseball"));
    return image;
}

bool save(const QImage& image, const QString& path)
{
    // QImage::save does not create folders, so the target folder is made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (image.save(path, "JPG", 88))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    // Checked after the application is built, because Qt takes its own options out of argc and
    // argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ASSETS_FOLDER\n", argv[0]);
        return 2;
    }
    const QString assets = QString::fromLocal8Bit(argv[1]);
    // If the background cannot be written, the splash picture is not tried. Either failure returns
    // 1, while wrong usage returns 2.
    const bool ok = save(background(), assets + QStringLiteral("/background_12.jpg"))
        && save(splash(), assets + QStringLiteral("/Splash.jpg"));
    return ok ? 0 : 1;
}
