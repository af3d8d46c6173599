// SPDX-License-Identifier: GPL-3.0-or-later
// The same program states draw the same pictures on every release: each chart's
// picture in a few states is compared with the one kept in tests/pictures/, made on
// Debian 12. What must match is the size and the coloured ink (the lines, markers
// and fills, by hue): near every place, as much of each hue as in the kept picture,
// give or take a two-pixel shift (a font of other metrics moves the plot area a
// little) and the edge pixels of anti-aliasing. Texts and grey lines are left to the
// fonts' rasterisation; that no text is cut is gui-pictures' check, on every release.
//
// PICTURES_REFERENCE_WRITE=DIR writes the pictures into DIR instead (tests/pictures/
// on Debian 12 makes the kept ones anew); PICTURES_KEEP=DIR keeps each picture made
// and, where one differs, a map of where (red: ink missing, blue: ink added).

#include "common/charts/chartpicture.h"
#include "tests/support/chartparts.h"
#include "tests/support/openwindow.h"

#include <QChartView>
#include <QDir>
#include <QPushButton>
#include <QTest>

#include <array>
#include <functional>
#include <vector>

namespace {

constexpr int kHues = 6;     // 60° each, red first
constexpr int kReach = 4;    // ink is counted in squares of 2 × 4 + 1 pixels
constexpr int kShift = 2;    // and compared with the other picture's squares up to 2 px away
constexpr int kSlack = 6;    // pixels a square may differ by, whatever its ink
constexpr double kShare = 0.25; // and the share of its ink beyond that

// The hue class of a pixel with colour, or -1 for white, black and greys (texts,
// axes, grid).
int hueOf(QRgb c)
{
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    const int high = std::max({r, g, b}), low = std::min({r, g, b});
    if (qAlpha(c) < 128 || high - low < 90 || high < 80)
        return -1;
    const int hue = QColor(c).hsvHue();
    return ((hue + 30) / 60) % kHues;
}

// For each hue, the number of its pixels in the square of side 2 × kReach + 1 around
// each pixel.
struct Ink {
    int width = 0, height = 0;
    std::array<std::vector<int>, kHues> around;
    std::array<long, kHues> total{};

    explicit Ink(const QImage &image)
        : width(image.width()), height(image.height())
    {
        for (int h = 0; h < kHues; ++h) {
            // An integral image of the hue's pixels, one row and column of zeros first.
            std::vector<int> sum(size_t(width + 1) * (height + 1), 0);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    const int own = hueOf(image.pixel(x, y)) == h;
                    total[h] += own;
                    sum[size_t(y + 1) * (width + 1) + x + 1] = own + sum[size_t(y) * (width + 1) + x + 1] +
                                                             sum[size_t(y + 1) * (width + 1) + x] -
                                                             sum[size_t(y) * (width + 1) + x];
                }
            around[h].assign(size_t(width) * height, 0);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    const int x0 = std::max(0, x - kReach), x1 = std::min(width, x + kReach + 1);
                    const int y0 = std::max(0, y - kReach), y1 = std::min(height, y + kReach + 1);
                    around[h][size_t(y) * width + x] = sum[size_t(y1) * (width + 1) + x1] - sum[size_t(y0) * (width + 1) + x1] -
                                                       sum[size_t(y1) * (width + 1) + x0] + sum[size_t(y0) * (width + 1) + x0];
                }
        }
    }
    int at(int hue, int x, int y) const
    {
        return around[hue][size_t(std::clamp(y, 0, height - 1)) * width + std::clamp(x, 0, width - 1)];
    }
};

// The places where `a` has more ink of a hue than `b` has anywhere within kShift
// pixels, beyond the slack: each marked in `map` with `mark`, their number returned.
int missing(const Ink &a, const Ink &b, QImage *map, QRgb mark, QString *first)
{
    int count = 0;
    for (int h = 0; h < kHues; ++h)
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                const int own = a.at(h, x, y);
                if (own <= kSlack)
                    continue;
                int most = 0;
                for (int dy = -kShift; dy <= kShift && most < own; ++dy)
                    for (int dx = -kShift; dx <= kShift; ++dx)
                        most = std::max(most, b.at(h, x + dx, y + dy));
                if (own - most > std::max(double(kSlack), kShare * own)) {
                    if (count++ == 0 && first)
                        *first = QStringLiteral("at %1,%2 hue %3: %4 pixels against %5").arg(x).arg(y).arg(h * 60).arg(own).arg(most);
                    map->setPixel(x, y, mark);
                }
            }
    return count;
}

// The kept pictures: PICTURES_REFERENCE_DIR, for a test binary run away from its
// source tree, or the source tree's.
QString referenceFolder()
{
    const QString given = qEnvironmentVariable("PICTURES_REFERENCE_DIR");
    return given.isEmpty() ? QStringLiteral(MATHVIEWS_SOURCE_DIR "/tests/pictures") : given;
}

} // namespace

class SamePicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void chartsDrawAsKept_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("chart");
        QTest::addColumn<QString>("start"); // a button clicked first, or none
        QTest::newRow("derivview") << "derivview" << "Chart1" << "";
        QTest::newRow("wingmap Z") << "wingmap" << "Chart1" << "";
        QTest::newRow("wingmap W") << "wingmap" << "Chart2" << "";
        QTest::newRow("iterview started") << "iterview" << "Chart1" << "Button1";
    }

    void chartsDrawAsKept()
    {
        QFETCH(QString, program);
        QFETCH(QString, chart);
        QFETCH(QString, start);
        std::unique_ptr<QWidget> form = testsupport::openWindow(program);
        QVERIFY(form);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        if (!start.isEmpty()) {
            auto *button = form->findChild<QPushButton *>(start);
            QVERIFY(button);
            button->click();
        }
        auto *view = form->findChild<QChartView *>(chart);
        QVERIFY(view);
        const QImage made = testsupport::chartPicture(view)->image(1).convertToFormat(QImage::Format_ARGB32);
        const QString name = QStringLiteral("%1-%2.png").arg(program, chart.toLower());
        if (const QString write = qEnvironmentVariable("PICTURES_REFERENCE_WRITE"); !write.isEmpty()) {
            QVERIFY(QDir().mkpath(write));
            QVERIFY(made.save(QDir(write).filePath(name)));
            QSKIP("written, not compared");
        }
        const QString keep = qEnvironmentVariable("PICTURES_KEEP");
        if (!keep.isEmpty())
            made.save(QDir(keep).filePath(name));
        const QImage kept = QImage(QDir(referenceFolder()).filePath(name)).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!kept.isNull(), qPrintable(QStringLiteral("no kept picture %1 in %2").arg(name, referenceFolder())));
        QCOMPARE(made.size(), kept.size());

        const Ink madeInk(made), keptInk(kept);
        // Every hue of the kept picture is there, about as much of it (a fifth either way).
        for (int h = 0; h < kHues; ++h)
            QVERIFY2(std::abs(madeInk.total[h] - keptInk.total[h]) <= std::max(20.0, 0.2 * keptInk.total[h]),
                     qPrintable(QStringLiteral("hue %1: %2 pixels, kept %3").arg(h * 60).arg(madeInk.total[h]).arg(keptInk.total[h])));
        QImage map = kept.convertToFormat(QImage::Format_RGB32);
        QString lost, added;
        const int lostCount = missing(keptInk, madeInk, &map, qRgb(255, 0, 0), &lost);
        const int addedCount = missing(madeInk, keptInk, &map, qRgb(0, 0, 255), &added);
        if ((lostCount || addedCount) && !keep.isEmpty())
            map.save(QDir(keep).filePath(name + ".differences.png"));
        QVERIFY2(lostCount == 0, qPrintable(QStringLiteral("%1 places lack ink, first %2").arg(lostCount).arg(lost)));
        QVERIFY2(addedCount == 0, qPrintable(QStringLiteral("%1 places have more ink, first %2").arg(addedCount).arg(added)));
    }
};

QTEST_MAIN(SamePicturesTest)
#include "samepictures_test.moc"
