// Draws the pictures the program ships: the main window's background, the splash picture and the
// default main menu picture. Run at build time with the assets folder to write into.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <cmath>
#include <cstdio>

namespace {

const QColor MenuGreen(0x00, 0x3C, 0x20);

// Mown grass: bands of two greens at an angle.
void drawGrass(QPainter& p, const QRect& area, const QColor& light, const QColor& dark, int band, double angle)
{
    p.save();
    p.setClipRect(area, Qt::IntersectClip);
    p.fillRect(area, dark);
    p.translate(area.center());
    p.rotate(angle);
    const int reach = int(std::hypot(area.width(), area.height()));
    for (int x = -reach; x < reach; x += 2 * band)
        p.fillRect(QRect(x, -reach, band, 2 * reach), light);
    p.restore();
}

QImage background()
{
    QImage image(1033, 760, QImage::Format_RGB32);
    QPainter p(&image);
    drawGrass(p, image.rect(), MenuGreen.lighter(118), MenuGreen, 46, 35);
    QRadialGradient shade(image.rect().center(), 700);
    shade.setColorAt(0.0, QColor(0, 0, 0, 0));
    shade.setColorAt(1.0, QColor(0, 0, 0, 150));
    p.fillRect(image.rect(), shade);
    return image;
}

QPointF onArc(const QPointF& home, double radius, double degrees)
{
    const double r = degrees * M_PI / 180.0;
    return {home.x() + radius * std::cos(r), home.y() - radius * std::sin(r)};
}

QImage ballpark()
{
    QImage image(721, 446, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 150);
    sky.setColorAt(0, QColor(70, 120, 200));
    sky.setColorAt(1, QColor(170, 205, 235));
    p.fillRect(image.rect(), sky);

    // Stands with a crowd, then the outfield wall.
    const QPointF home(360.5, 428);
    QPainterPath stands;
    stands.moveTo(0, 170);
    stands.quadTo(360, 40, 721, 170);
    stands.lineTo(721, 446);
    stands.lineTo(0, 446);
    p.fillPath(stands, QColor(96, 96, 104));
    QRandomGenerator dots(1985);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 2600; ++i) {
        const QPointF at(dots.bounded(721.0), 60 + dots.bounded(140.0));
        if (!stands.contains(at))
            continue;
        p.setBrush(QColor::fromHsv(dots.bounded(360), 90 + dots.bounded(120), 140 + dots.bounded(100)));
        p.drawEllipse(at, 1.6, 1.6);
    }
    QPainterPath field;
    field.moveTo(0, 205);
    field.quadTo(360, 95, 721, 205);
    field.lineTo(721, 446);
    field.lineTo(0, 446);
    p.setBrush(QColor(20, 70, 40));
    p.drawPath(field);

    // Grass inside the wall, the infield dirt, the diamond and the bases.
    QPainterPath grass;
    grass.moveTo(0, 215);
    grass.quadTo(360, 107, 721, 215);
    grass.lineTo(721, 446);
    grass.lineTo(0, 446);
    p.save();
    p.setClipPath(grass);
    drawGrass(p, image.rect(), QColor(62, 150, 60), QColor(50, 128, 50), 34, 0);
    p.restore();
    const double baseline = 112;
    const QPointF first = onArc(home, baseline, 45), second = onArc(home, baseline * std::sqrt(2.0), 90),
                  third = onArc(home, baseline, 135);
    p.setBrush(QColor(176, 128, 80));
    p.drawEllipse(QPointF(360.5, second.y() + 62), 128, 100);
    p.setBrush(QColor(62, 150, 60));
    p.drawPolygon(
        QPolygonF({home + QPointF(0, -28), first + QPointF(-20, 0), second + QPointF(0, 20), third + QPointF(20, 0)}));
    p.setBrush(QColor(176, 128, 80));
    p.drawEllipse(QPointF(360.5, (home.y() + second.y()) / 2), 16, 12);
    p.save();
    p.setClipPath(grass);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(home, onArc(home, 520, 45));
    p.drawLine(home, onArc(home, 520, 135));
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (const QPointF& base : {first, second, third})
        p.drawRect(QRectF(base - QPointF(5, 4), QSizeF(10, 8)));
    p.drawPolygon(QPolygonF({home + QPointF(-6, -6), home + QPointF(6, -6), home + QPointF(6, 0), home + QPointF(0, 5),
        home + QPointF(-6, 0)}));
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
        const QPointF seamCentre = centre + QPointF(side * radius * 1.35, 0);
        const double seamRadius = radius * 0.95;
        p.setPen(QPen(QColor(200, 30, 40), 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(seamCentre, seamRadius, seamRadius);
        for (int k = -9; k <= 9; ++k) {
            const double a = (side < 0 ? 0.0 : M_PI) + k * 0.075;
            const QPointF on(seamCentre.x() + seamRadius * std::cos(a), seamCentre.y() + seamRadius * std::sin(a));
            const QPointF normal(std::cos(a), std::sin(a));
            const QPointF along(-normal.y(), normal.x());
            p.drawLine(on - normal * 7 + along * 3, on + normal * 7 - along * 3);
        }
    }
    p.setClipping(false);

    QFont title(QStringLiteral("DejaVu Sans"), 22, QFont::Bold);
    p.setFont(title);
    p.setPen(QColor(255, 255, 192));
    p.drawText(QRect(0, 250, 408, 50), Qt::AlignCenter, QStringLiteral("Tarquel PC Baseball"));
    return image;
}

bool save(const QImage& image, const QString& path)
{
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
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ASSETS_FOLDER\n", argv[0]);
        return 2;
    }
    const QString assets = QString::fromLocal8Bit(argv[1]);
    const bool ok = save(background(), assets + QStringLiteral("/background_12.jpg"))
        && save(splash(), assets + QStringLiteral("/Splash.jpg"))
        && save(ballpark(), assets + QStringLiteral("/datafolder/Ballpark Images/BallparkArlington2.JPG"));
    return ok ? 0 : 1;
}
