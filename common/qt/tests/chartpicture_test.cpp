// A chart's picture as a teacher takes it away: copied, saved as PNG, SVG and PDF
// and loaded back, failed saves that say so and keep what was there, the menu on
// a right click's release, and the coordinates under the pointer.

#include "chartpicture.h"
#include "charts.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

using common::ChartPicture;

namespace {

// A 400 × 300 chart over 0 .. 10 on both axes with a red line along y = 5.
struct Fixture {
    QWidget window;
    QChartView *view;
    QLineSeries *line;

    Fixture()
    {
        window.resize(400, 300);
        view = common::addChartView(&window, "Chart1", QRect(0, 0, 400, 300), "Test", "A red line");
        line = common::lineSeries("line", 255, 1);
        line->replace({QPointF(0, 5), QPointF(10, 5)});
        QValueAxis *x = common::addAxis(view->chart(), Qt::AlignBottom, 0, 10);
        QValueAxis *y = common::addAxis(view->chart(), Qt::AlignLeft, 0, 10);
        common::attachSeries(view->chart(), {line}, x, y);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the chart's window was not exposed");
    }
    ChartPicture *picture() const { return ChartPicture::of(view); }
    // Where the value (x, y) lies in the view, in view pixels.
    QPoint at(double x, double y) const
    {
        return view->mapFromScene(view->chart()->mapToPosition(QPointF(x, y), line));
    }
};

// Whether a pixel within `reach` of `p` in `image` is mostly red.
bool redNear(const QImage &image, QPointF p, int reach)
{
    // A square of 2 × reach + 1 pixels a side, so 9 pixels for a reach of 1; the slack takes up
    // rounding and antialiasing.
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const QColor c = image.pixelColor(p.toPoint() + QPoint(dx, dy));
            // Over white, a red line that covers half a pixel gives about (255, 128, 128) and does
            // not count; from some 53 % coverage on, green and blue fall below 120.
            if (c.red() > 200 && c.green() < 120 && c.blue() < 120)
                return true;
        }
    return false;
}

} // namespace

class ChartPictureTest : public QObject
{
    Q_OBJECT

private slots:
    void savedPicturesLoadBack_data()
    {
        // The format travels as an int and is cast back to the enum in the test.
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("name");
        QTest::newRow("PNG") << int(ChartPicture::Format::Png) << "chart.png";
        QTest::newRow("PNG for print") << int(ChartPicture::Format::PngForPrint) << "chart.png";
        QTest::newRow("SVG") << int(ChartPicture::Format::Svg) << "chart.svg";
        QTest::newRow("PDF") << int(ChartPicture::Format::Pdf) << "chart.pdf";
    }

    void savedPicturesLoadBack()
    {
        QFETCH(int, format);
        QFETCH(QString, name);
        Fixture f;
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QString error;
        QVERIFY2(f.picture()->save(path, ChartPicture::Format(format), &error), qPrintable(error));
        QVERIFY(error.isEmpty());
        const QPointF middle = f.at(5, 5);
        switch (ChartPicture::Format(format)) {
        case ChartPicture::Format::Png:
        case ChartPicture::Format::PngForPrint: {
            const int scale = format == int(ChartPicture::Format::PngForPrint) ? 2 : 1;
            const QImage image(path);
            QCOMPARE(image.size(), QSize(400, 300) * scale);
            QVERIFY(redNear(image, middle * scale, scale));
            QVERIFY(!redNear(image, f.at(5, 8) * scale, scale)); // only where the line runs
            break;
        }
        case ChartPicture::Format::Svg: {
            QSvgRenderer svg(path);
            QVERIFY(svg.isValid());
            QCOMPARE(svg.viewBox(), QRect(0, 0, 400, 300));
            QImage image(400, 300, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            svg.render(&painter);
            painter.end();
            QVERIFY(redNear(image, middle, 1));
            QVERIFY(!redNear(image, f.at(5, 8), 1));
            break;
        }
        case ChartPicture::Format::Pdf: {
            QFile pdf(path);
            QVERIFY(pdf.open(QIODevice::ReadOnly));
            const QByteArray bytes = pdf.readAll();
            QVERIFY(bytes.startsWith("%PDF-"));
            // One page of the chart's size, a point for a pixel.
            const QRegularExpression page(R"(/MediaBox \[0 0 400(\.0+)? 300(\.0+)?\])");
            QVERIFY2(page.match(QString::fromLatin1(bytes)).hasMatch(), bytes.mid(bytes.indexOf("MediaBox"), 60).constData());
            break;
        }
        }
        // Nothing but the picture is left in the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
    }

    // A save that cannot be done says why in Russian, and an existing file keeps its bytes.
    void failedSavesKeepWhatWasThere_data()
    {
        QTest::addColumn<QString>("place");
        QTest::newRow("missing folder") << "missing";
        QTest::newRow("a file where the folder should be") << "file";
        QTest::newRow("folder without write rights") << "read-only";
    }

    void failedSavesKeepWhatWasThere()
    {
        QFETCH(QString, place);
        Fixture f;
        QTemporaryDir dir;
        QString path;
        if (place == "missing") {
            path = dir.filePath("missing/chart.png");
        } else if (place == "file") {
            QFile plain(dir.filePath("plain"));
            // Opening creates the file, and the end of the block closes it; a path below it then
            // has a plain file where a folder is needed.
            QVERIFY(plain.open(QIODevice::WriteOnly));
            path = dir.filePath("plain/chart.png");
        } else {
            QVERIFY(QDir(dir.path()).mkdir("locked"));
            path = dir.filePath("locked/chart.png");
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("the lesson's picture");
            old.close();
            // The rights come last, once the old picture is written. 0555 on the folder bars new
            // files and renames in it, 0444 on the file bars writing into it, so neither way of
            // replacing the picture is open.
            QVERIFY(::chmod(QFile::encodeName(dir.filePath("locked")).constData(), 0555) == 0);
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0444) == 0);
        }
        // Root may write anywhere: check the rights as an ordinary user would have them.
        const uid_t fsuid = ::geteuid() == 0 ? 65534 : ::geteuid();
        // On Linux setfsuid changes the user for file access alone and returns the one before;
        // moving from root to another user this way also drops root's power to pass over file
        // rights.
        const uid_t before = ::setfsuid(fsuid);
        QString error;
        // The result is kept and the user set back before the first check, since a failing QVERIFY
        // returns and would leave the later cases with the wrong user.
        const bool saved = f.picture()->save(path, ChartPicture::Format::Png, &error);
        ::setfsuid(before);
        QVERIFY(!saved);
        // One small Cyrillic letter is enough to show that the message is the Russian one and not
        // the system's English text.
        QVERIFY2(error.contains(QRegularExpression("[а-я]")), qPrintable(error));
        // Besides the bytes, the folder's list is compared, so that a temporary file left beside
        // the picture would show. The folder gets its write right back at the end, as
        // QTemporaryDir could not empty it otherwise.
        if (place == "read-only") {
            QFile old(path);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), QByteArray("the lesson's picture"));
            QCOMPARE(QDir(dir.filePath("locked")).entryList(QDir::Files), QStringList{"chart.png"});
            ::chmod(QFile::encodeName(dir.filePath("locked")).constData(), 0755);
        }
    }

    // saveReporting blocks while its message box is open, so the text is read by a timer queued
    // beforehand, which also closes the box.
    void aFailedSaveSaysSoInAMessageBox()
    {
        Fixture f;
        QString said;
        QTimer::singleShot(0, [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
                    said = box->windowTitle() + " | " + box->text();
                    box->accept();
                }
        });
        QTemporaryDir dir;
        QVERIFY(!f.picture()->saveReporting(dir.filePath("missing/chart.svg"), ChartPicture::Format::Svg));
        // The temporary folder's path differs from run to run, so the text is checked in two
        // pieces, before the path and from its known end on.
        QVERIFY2(said.startsWith("Рисунок не сохранён | Не удалось сохранить рисунок в файл «"), qPrintable(said));
        QVERIFY2(said.contains("missing/chart.svg»: папки «"), qPrintable(said));
    }

    // The save dialog: the chosen filter gives a name without a suffix its own, a typed
    // suffix chooses the format, and a cancel writes nothing.
    void theSaveDialogChoosesTheFormat_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("SVG filter, no suffix") << "Векторный рисунок SVG (*.svg)" << "lesson" << "lesson.svg";
        QTest::newRow("PNG for print") << "Рисунок PNG вдвое крупнее, для печати (*.png)" << "print" << "print.png";
        // The suffix that was typed wins over the chosen filter: a PDF is written, and no .png is
        // added to the name.
        QTest::newRow("typed .pdf under the PNG filter") << "Рисунок PNG (*.png)" << "sheet.pdf" << "sheet.pdf";
        // An empty filter is the sign for the test to reject the dialog; the empty `written` then
        // stands for an empty folder.
        QTest::newRow("cancelled") << "" << "" << "";
    }

    // Fills in the dialog from a timer while saveWithDialog waits in it, then judges the file by
    // its name and by loading it in the format that the name promises.
    void theSaveDialogChoosesTheFormat()
    {
        QFETCH(QString, filter);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        Fixture f;
        QTemporaryDir dir;
        QTimer::singleShot(0, [&] {
            auto *dialog = f.window.findChild<QFileDialog *>("SaveDialog");
            QVERIFY(dialog && dialog->isVisible());
            QCOMPARE(dialog->nameFilters().size(), 4);
            if (filter.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->selectNameFilter(filter);
            dialog->selectFile(dir.filePath(typed));
            static_cast<QDialog *>(dialog)->accept();
        });
        f.picture()->saveWithDialog();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), written.isEmpty() ? QStringList() : QStringList{written});
        // The one row that writes a PNG chooses the filter for print, so the doubled width shows
        // that the filter was heeded and not just the suffix, which both PNG filters share.
        if (written.endsWith(".png"))
            QCOMPARE(QImage(dir.filePath(written)).width(), 800); // twice the chart's 400 px
        if (written.endsWith(".svg"))
            QVERIFY(QSvgRenderer(dir.filePath(written)).isValid());
        if (written.endsWith(".pdf")) {
            QFile pdf(dir.filePath(written));
            QVERIFY(pdf.open(QIODevice::ReadOnly) && pdf.read(5) == "%PDF-");
        }
    }

    void copyPutsThePictureOnTheClipboard()
    {
        Fixture f;
        // Emptied first, so that a picture from an earlier case cannot pass for this one; the key
        // then goes to the view, which has the focus.
        QApplication::clipboard()->clear();
        f.view->setFocus();
        QTest::keyClick(f.view, Qt::Key_C, Qt::ControlModifier);
        const QImage copied = QApplication::clipboard()->image();
        QCOMPARE(copied.size(), QSize(400, 300));
        QVERIFY(redNear(copied, f.at(5, 5), 1));
    }

    // The menu opens on a right click's release, or at once on the menu key, with
    // the two commands; a left click opens nothing.
    void theMenuOpensOnARightRelease()
    {
        Fixture f;
        const auto menu = [&] { return f.view->findChild<QMenu *>("ChartMenu"); };
        QTest::mouseClick(f.view->viewport(), Qt::LeftButton, {}, f.at(5, 8));
        QVERIFY(!menu());
        QTest::mousePress(f.view->viewport(), Qt::RightButton, {}, f.at(5, 8));
        QContextMenuEvent onPress(QContextMenuEvent::Mouse, f.at(5, 8), f.view->viewport()->mapToGlobal(f.at(5, 8)));
        QApplication::sendEvent(f.view->viewport(), &onPress);
        QVERIFY(!menu());
        QTest::mouseRelease(f.view->viewport(), Qt::RightButton, {}, f.at(5, 8));
        QVERIFY(menu() && menu()->isVisible());
        QStringList texts;
        for (QAction *action : menu()->actions())
            texts << action->text();
        QCOMPARE(texts, (QStringList{"Копировать рисунок", "Сохранить рисунок…"}));
        QCOMPARE(menu()->actions().first()->shortcut(), QKeySequence(QKeySequence::Copy));
        menu()->close();
        QTRY_VERIFY(!menu());
        QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(0, 0), f.view->mapToGlobal(QPoint(0, 0)));
        QApplication::sendEvent(f.view, &key);
        QVERIFY(menu() && menu()->isVisible());
        QApplication::clipboard()->clear();
        menu()->actions().first()->trigger();
        QCOMPARE(QApplication::clipboard()->image().size(), QSize(400, 300));
        menu()->close();
    }

    void coordinatesUnderThePointer_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::newRow("middle") << 5.0 << 5.0;
        QTest::newRow("lower left") << 1.0 << 2.0;
        QTest::newRow("upper right") << 9.5 << 8.25;
    }

    // The tooltip states the pixel's value, in the read-outs' fixed-point style with a
    // full stop, to the hundredth that a pixel of this chart resolves.
    void coordinatesUnderThePointer()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        Fixture f;
        // at() gives the view's pixels and coordinatesAt takes the viewport's; the two differ by
        // whatever frame the view has.
        const QPoint pixel = f.view->viewport()->mapFrom(f.view, f.at(x, y));
        const QString text = f.picture()->coordinatesAt(pixel);
        const QRegularExpressionMatch m =
            QRegularExpression(R"(^x = (-?\d+\.\d\d); y = (-?\d+\.\d\d)$)").match(text);
        QVERIFY2(m.hasMatch(), qPrintable(text));
        // Within one pixel (10 units over some 350 pixels) of the value the pixel was taken from.
        QVERIFY2(std::abs(m.captured(1).toDouble() - x) < 0.035, qPrintable(text));
        // The slack is one pixel plus the rounding to hundredths. Across, 10 / 350 = 0.029 and
        // 0.005 make 0.034, just under 0.035; the plot is less high than wide, so a pixel is worth
        // more in y and the limit is wider.
        QVERIFY2(std::abs(m.captured(2).toDouble() - y) < 0.045, qPrintable(text));
        // The same place is then asked for as the pointer would do it, by a tooltip event, which
        // must show the very text that coordinatesAt returned.
        QHelpEvent help(QEvent::ToolTip, pixel, f.view->viewport()->mapToGlobal(pixel));
        QApplication::sendEvent(f.view->viewport(), &help);
        QCOMPARE(QToolTip::text(), text);
        // The tooltip is shared by the whole application; hidden here, it is not carried into the
        // next row.
        QToolTip::hideText();
        // Nothing outside the plot area: the title, the axes' labels.
        QCOMPARE(f.picture()->coordinatesAt(QPoint(200, 5)), QString());
        QCOMPARE(f.picture()->coordinatesAt(QPoint(2, 150)), QString());
        // Still the two points of the fixture: reading the coordinates has added nothing to the
        // series.
        QCOMPARE(f.line->count(), 2);
    }
};

QTEST_MAIN(ChartPictureTest)
#include "chartpicture_test.moc"
