// SPDX-License-Identifier: GPL-3.0-or-later
// A chart's picture as a teacher takes it away: copied, saved as PNG, SVG and PDF
// and loaded back, failed saves that say so and keep what was there, the menu on
// a right click's release, and the coordinates under the pointer.

#include "common/charts/chartpicture.h"
#include "common/charts/charts.h"
#include "tests/support/chartparts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <cstring>

#include <sched.h>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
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
        view = common::addChartView(&window, QRect(0, 0, 400, 300), "Test", "A red line");
        line = common::lineSeries("line", 255, 1);
        line->replace({QPointF(0, 5), QPointF(10, 5)});
        QValueAxis *x = common::addAxis(view->chart(), Qt::AlignBottom, 0, 10);
        QValueAxis *y = common::addAxis(view->chart(), Qt::AlignLeft, 0, 10);
        common::attachSeries(view->chart(), {line}, x, y);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the chart's window was not exposed");
    }
    ChartPicture *picture() const { return testsupport::chartPicture(view); }
    // Where the value (x, y) lies in the view, in view pixels.
    QPoint at(double x, double y) const
    {
        return view->mapFromScene(view->chart()->mapToPosition(QPointF(x, y), line));
    }
};

// Whether a pixel within `reach` of `p` in `image` is mostly red.
bool redNear(const QImage &image, QPointF p, int reach)
{
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const QColor c = image.pixelColor(p.toPoint() + QPoint(dx, dy));
            if (c.red() > 200 && c.green() < 120 && c.blue() < 120)
                return true;
        }
    return false;
}


// The text of every visible message box, "title | text", each answered with `answer`.
QStringList answerMessageBoxes(QMessageBox::StandardButton answer)
{
    QStringList said;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
            said << box->windowTitle() + " | " + box->text();
            if (QAbstractButton *button = box->button(answer))
                button->click();
            else
                box->reject();
        }
    return said;
}

// Accepts the save dialog of `window` with `filter` and `typed`, then answers every
// message box that follows with `answer`, collecting what they said.
void acceptSaveDialog(QWidget *window, const QString &filter, const QString &typed,
                      QMessageBox::StandardButton answer, QStringList *said)
{
    QTimer::singleShot(0, window, [=] {
        auto *dialog = testsupport::pictureSaveDialog(window);
        QVERIFY(dialog && dialog->isVisible());
        if (!filter.isEmpty())
            dialog->selectNameFilter(filter);
        dialog->selectFile(typed);
        auto *answering = new QTimer(window);
        QObject::connect(answering, &QTimer::timeout, window, [=] { *said << answerMessageBoxes(answer); });
        QObject::connect(dialog, &QDialog::finished, answering, [=] { answering->start(10); });
        static_cast<QDialog *>(dialog)->accept();
    });
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

const QByteArray kOld = "the lesson's picture";
} // namespace

class ChartPictureTest : public QObject
{
    Q_OBJECT

    QByteArray m_noMounts; // why the mount cases cannot run, if they cannot

private slots:
    void savedPicturesLoadBack_data()
    {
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
            // One page of the chart's size, a pixel being 1/96 inch as in the SVG and PNG.
            const QRegularExpression page(R"(/MediaBox \[0 0 300(\.0+)? 225(\.0+)?\])");
            QVERIFY2(page.match(QString::fromLatin1(bytes)).hasMatch(), bytes.mid(bytes.indexOf("MediaBox"), 60).constData());
            break;
        }
        }
        // Nothing but the picture is left in the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
    }

    // A PDF of a page size is that page, portrait, with the chart in its text area;
    // the other sizes give a page of the chart's own size.
    void pdfPagesHaveTheirSize_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<QSizeF>("pagePt");
        QTest::addColumn<QRectF>("chartMm"); // where the 400 × 300 chart lies on the page
        const double pt = 72 / 25.4;
        QTest::newRow("as on the screen") << int(common::PictureScale::Screen) << QSizeF(300, 225)
                                          << QRectF(0, 0, 300 / pt, 225 / pt);
        QTest::newRow("twice the dots") << int(common::PictureScale::Twice) << QSizeF(300, 225)
                                        << QRectF(0, 0, 300 / pt, 225 / pt);
        QTest::newRow("A4") << int(common::PictureScale::ColumnA4) << QSizeF(210 * pt, 297 * pt)
                            << QRectF(20, 20, 170, 127.5);
        QTest::newRow("A5") << int(common::PictureScale::ColumnA5) << QSizeF(148 * pt, 210 * pt)
                            << QRectF(14, 14, 120, 90);
    }

    void pdfPagesHaveTheirSize()
    {
        QFETCH(int, scale);
        QFETCH(QSizeF, pagePt);
        QFETCH(QRectF, chartMm);
        Fixture f;
        QTemporaryDir dir;
        const QString path = dir.filePath("chart.pdf");
        ChartPicture::Options options;
        options.scale = common::PictureScale(scale);
        QString error;
        QVERIFY2(f.picture()->save(path, ChartPicture::Format::Pdf, options, &error), qPrintable(error));
        const QString text = QString::fromLatin1(contentsOf(path));
        const QRegularExpressionMatch box =
            QRegularExpression(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])").match(text);
        QVERIFY2(box.hasMatch(), qPrintable(text.mid(text.indexOf("MediaBox"), 60)));
        QCOMPARE_LT(qAbs(box.captured(1).toDouble() - pagePt.width()), 0.5);
        QCOMPARE_LT(qAbs(box.captured(2).toDouble() - pagePt.height()), 0.5);
        QCOMPARE(text.count("/Type /Page\n") + text.count("/Type /Page\r") + text.count("/Type /Page "), 1);

        // The page as a reader shows it, at 4 pixels a millimetre: the red line lies
        // where the chart's own lies, scaled into its place, and nothing is drawn
        // outside the chart's place.
        const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
        if (pdftoppm.isEmpty())
            QSKIP("pdftoppm (poppler-utils) is needed to read the page; ./dev test installs it");
        QProcess render;
        render.start(pdftoppm, {"-png", "-r", "101.6", "-singlefile", path, dir.filePath("page")});
        QVERIFY(render.waitForFinished(30000));
        QCOMPARE(render.exitCode(), 0);
        const QImage page(dir.filePath("page.png"));
        QVERIFY(!page.isNull());
        const double perMm = 4;
        QCOMPARE_LT(qAbs(page.width() - pagePt.width() / 72 * 25.4 * perMm), 2);
        // The line is the row with the most red (the legend's marker is red too).
        QRect drawn, red;
        int mostRed = 0;
        for (int y = 0; y < page.height(); ++y) {
            QRect row;
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                if (c != Qt::white)
                    drawn |= QRect(x, y, 1, 1);
                if (c.red() > 200 && c.green() < 120 && c.blue() < 120)
                    row |= QRect(x, y, 1, 1);
            }
            if (row.width() > mostRed) {
                mostRed = row.width();
                red = row;
            }
        }
        const QRectF place(chartMm.topLeft() * perMm, chartMm.size() * perMm);
        QVERIFY2(place.adjusted(-1, -1, 1, 1).contains(drawn),
                 qPrintable(QString("drawn %1,%2 %3x%4").arg(drawn.x()).arg(drawn.y()).arg(drawn.width()).arg(drawn.height())));
        const double toPage = place.width() / 400;
        const QPointF from = place.topLeft() + QPointF(f.at(0, 5)) * toPage;
        const QPointF to = place.topLeft() + QPointF(f.at(10, 5)) * toPage;
        QVERIFY(!red.isEmpty());
        QCOMPARE_LT(qAbs(red.center().y() - from.y()), 2 + toPage);
        QCOMPARE_LT(qAbs(red.left() - from.x()), 2 + toPage);
        QCOMPARE_LT(qAbs(red.right() - to.x()), 2 + toPage);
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
            QVERIFY(plain.open(QIODevice::WriteOnly));
            path = dir.filePath("plain/chart.png");
        } else {
            QVERIFY(QDir(dir.path()).mkdir("locked"));
            path = dir.filePath("locked/chart.png");
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("the lesson's picture");
            old.close();
            QVERIFY(::chmod(QFile::encodeName(dir.filePath("locked")).constData(), 0555) == 0);
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0444) == 0);
        }
        // Root may write anywhere: check the rights as an ordinary user would have them.
        const uid_t fsuid = ::geteuid() == 0 ? 65534 : ::geteuid();
        const uid_t before = ::setfsuid(fsuid);
        QString error;
        const bool saved = f.picture()->save(path, ChartPicture::Format::Png, &error);
        ::setfsuid(before);
        QVERIFY(!saved);
        QVERIFY2(error.contains(QRegularExpression("[а-я]")), qPrintable(error));
        if (place == "read-only") {
            QFile old(path);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), QByteArray("the lesson's picture"));
            QCOMPARE(QDir(dir.filePath("locked")).entryList(QDir::Files), QStringList{"chart.png"});
            ::chmod(QFile::encodeName(dir.filePath("locked")).constData(), 0755);
        }
    }

    // A name typed without its suffix is given the filter's, and the question about
    // replacing is asked about the file that will really be written.
    void replacingAFileIsAskedFirst_data()
    {
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("replaced"); // the file whose bytes change, if any
        const QString png = "Рисунок PNG (*.png)";
        const QString svg = "Векторный рисунок SVG (*.svg)";
        QTest::newRow("keep, PNG filter, declined") << "keep.png" << "keep" << png << false << "";
        QTest::newRow("keep, PNG filter, replaced") << "keep.png" << "keep" << png << true << "keep.png";
        QTest::newRow("keep.png typed, declined") << "keep.png" << "keep.png" << png << false << "";
        QTest::newRow("lesson, SVG filter, declined") << "lesson.svg" << "lesson" << svg << false << "";
        QTest::newRow("a link to a file, declined") << "link.png>keep.png" << "link" << png << false << "";
        QTest::newRow("a link to a file, replaced") << "link.png>keep.png" << "link" << png << true << "keep.png";
        QTest::newRow("keep.png there, other name typed") << "keep.png" << "other" << png << false << "other.png";
    }

    void replacingAFileIsAskedFirst()
    {
        QFETCH(QString, existing);
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(bool, yes);
        QFETCH(QString, replaced);
        Fixture f;
        QTemporaryDir dir;
        QString linkName;
        QString fileName = existing;
        if (existing.contains('>')) {
            linkName = existing.section('>', 0, 0);
            fileName = existing.section('>', 1);
        }
        writeFile(dir.filePath(fileName), kOld);
        if (!linkName.isEmpty())
            QVERIFY(QFile::link(fileName, dir.filePath(linkName)));
        QStringList said;
        acceptSaveDialog(&f.window, filter, dir.filePath(typed), yes ? QMessageBox::Yes : QMessageBox::No, &said);
        f.picture()->saveWithDialog();
        // The name the question names: the one written, suffix added.
        const QString written = QFileInfo(typed).suffix().isEmpty() ? typed + filter.right(5).left(4) : typed;
        if (replaced == "other.png")
            QCOMPARE(said, QStringList());
        else
            QCOMPARE(said, QStringList{"Сохранить рисунок | Файл «" + written + "» уже есть. Заменить его?"});
        QCOMPARE(contentsOf(dir.filePath(fileName)) == kOld, replaced != fileName);
        if (!replaced.isEmpty())
            QVERIFY(QImage(dir.filePath(replaced)).width() == 400);
        if (!linkName.isEmpty())
            QVERIFY(QFileInfo(dir.filePath(linkName)).isSymLink()); // the link stays a link
    }

    // A picture replaces a regular file and nothing else: a FIFO, a device, a folder and
    // links that lead nowhere are refused, typed with or without the suffix, through the
    // dialog (no question is asked, the refusal is said) and through save() alike.
    void onlyRegularFilesAreReplaced_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        const QString notAFile = "это не обычный файл, а %1; рисунок заменяет только обычный файл";
        QTest::newRow("FIFO") << "fifo" << "node.png" << notAFile.arg("канал (FIFO)");
        QTest::newRow("FIFO typed without the suffix") << "fifo" << "node" << notAFile.arg("канал (FIFO)");
        QTest::newRow("device") << "device" << "node.png" << notAFile.arg("устройство");
        QTest::newRow("device typed without the suffix") << "device" << "node" << notAFile.arg("устройство");
        QTest::newRow("link loop") << "loop" << "node.png" << "это символьная ссылка, замкнутая в кольцо";
        QTest::newRow("dangling link") << "dangling" << "node.png" << "это символьная ссылка, которая никуда не ведёт";
    }

    void onlyRegularFilesAreReplaced()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        Fixture f;
        QTemporaryDir dir;
        const QString node = dir.filePath(typed.endsWith(".png") ? "node.png" : "node");
        const QByteArray nodeName = QFile::encodeName(node);
        if (kind == "fifo") {
            QVERIFY(::mkfifo(nodeName.constData(), 0644) == 0);
        } else if (kind == "device") {
            // /dev/null's numbers; making a node needs root, a link to one does not.
            if (::mknod(nodeName.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                QVERIFY(QFile::link("/dev/null", node));
        } else if (kind == "loop") {
            QVERIFY(QFile::link(node, node));
        } else {
            QVERIFY(QFile::link(dir.filePath("gone"), node));
        }
        struct stat before {};
        QVERIFY(::lstat(nodeName.constData(), &before) == 0);
        QStringList said;
        acceptSaveDialog(&f.window, "Рисунок PNG (*.png)", dir.filePath(typed), QMessageBox::Yes, &said);
        f.picture()->saveWithDialog();
        const QString expected = "Рисунок не сохранён | Не удалось сохранить рисунок в файл «" + node + "»: " + reason + ".";
        QCOMPARE(said, QStringList{expected});
        QString error;
        QVERIFY(!f.picture()->save(node, ChartPicture::Format::Png, &error));
        QCOMPARE(error, reason);
        struct stat after {};
        QVERIFY(::lstat(nodeName.constData(), &after) == 0);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{QFileInfo(node).fileName()});
    }

    // Mounts of this test's own: a private mount namespace, where root may mount a
    // read-only and a full file system that vanish with the process.
    void initTestCase()
    {
        if (::geteuid() != 0)
            m_noMounts = "mounting needs root (a user namespace cannot be made in a process with threads)";
        else if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            m_noMounts = QByteArray("no mount namespace here: ") + std::strerror(errno);
    }

    // Why a save failed, in Russian, for each way it fails; the old file is kept. Rights
    // are checked as an ordinary user has them (root may write anywhere).
    void aFailedSaveSaysWhy_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("reason"); // %1: the folder
        const QString noRights = "файл защищён от записи или принадлежит другому пользователю";
        QTest::newRow("own file 0444") << "own-0444" << noRights;
        QTest::newRow("another user's file in a sticky folder") << "sticky" << noRights;
        QTest::newRow("existing file in a 0555 folder") << "folder-0555" << "нет права записи в папку «%1»";
        QTest::newRow("read-only mount")
            << "read-only-mount" << "папка «%1» лежит на носителе, доступном только для чтения";
        QTest::newRow("full tmpfs") << "full" << "файл не удалось записать до конца; может быть, диск заполнен";
        QTest::newRow("missing folder") << "missing" << "папки «%1» нет";
        QTest::newRow("name too long") << "long-name" << "имя файла слишком длинное";
    }

    void aFailedSaveSaysWhy()
    {
        QFETCH(QString, situation);
        QFETCH(QString, reason);
        const bool root = ::geteuid() == 0;
        if ((situation == "sticky") && !root)
            QSKIP("a file of another user needs root to make");
        if (situation.endsWith("mount") || situation == "full")
            if (!m_noMounts.isEmpty())
                QSKIP(m_noMounts.constData());
        Fixture f;
        QTemporaryDir dir;
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755); // reachable by the ordinary user
        const uid_t user = root ? 65534 : ::geteuid();
        QString folder = dir.filePath("pictures");
        QString name = "chart.png";
        QVERIFY(QDir().mkdir(folder));
        const QByteArray folderName = QFile::encodeName(folder);
        struct Unmount {
            QByteArray path;
            ~Unmount()
            {
                if (!path.isEmpty())
                    ::umount2(path.constData(), MNT_DETACH);
            }
        } unmount;
        if (situation.endsWith("mount") || situation == "full") {
            QVERIFY(::mount("tmpfs", folderName.constData(), "tmpfs", 0, "size=64k,mode=0777") == 0);
            unmount.path = folderName;
        }
        if (situation == "missing") {
            folder = dir.filePath("missing");
        } else {
            if (situation == "long-name") // 256 bytes: one more than any file name may have
                name = QString(252, 'a') + ".png";
            else
                writeFile(folder + "/" + name, kOld);
        }
        const QByteArray fileName = QFile::encodeName(folder + "/" + name);
        if (situation == "own-0444") {
            QVERIFY(::chown(folderName.constData(), user, user) == 0 || !root);
            QVERIFY(::chown(fileName.constData(), user, user) == 0 || !root);
            QVERIFY(::chmod(fileName.constData(), 0444) == 0);
        } else if (situation == "sticky") {
            QVERIFY(::chmod(folderName.constData(), 01777) == 0);
        } else if (situation == "folder-0555") {
            QVERIFY(::chown(fileName.constData(), user, user) == 0 || !root);
            QVERIFY(::chmod(folderName.constData(), 0555) == 0);
        } else if (situation == "read-only-mount") {
            QVERIFY(::mount(nullptr, folderName.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0);
        } else if (situation == "full") {
            QFile filler(folder + "/filler");
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size()) {
            }
        }
        // The rights' cases as the ordinary user; the others need no rights to fail.
        const bool asUser = root && (situation == "own-0444" || situation == "sticky" || situation == "folder-0555");
        const uid_t before = asUser ? ::setfsuid(user) : 0;
        QString error;
        const bool saved = f.picture()->save(folder + "/" + name, ChartPicture::Format::Png, &error);
        if (asUser)
            ::setfsuid(before);
        ::chmod(folderName.constData(), 0755);
        QVERIFY(!saved);
        QCOMPARE(error, reason.contains("%1") ? reason.arg(folder) : reason);
        if (QFile::exists(folder + "/" + name))
            QCOMPARE(contentsOf(folder + "/" + name), kOld);
        QStringList left = QDir(folder).entryList(QDir::Files);
        left.removeAll("filler");
        QCOMPARE(left, situation == "missing" || situation == "long-name" ? QStringList() : QStringList{name});
    }

    // A file whose name is as long as the folder allows is replaced as any other: the
    // file written beside it has a name of its own within that length. The replaced
    // file keeps its rights; nothing else is left in the folder.
    void longNamesAreReplaced_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QString>("link"); // a link to the file, saved to instead, if any
        QTest::addColumn<int>("bytes");    // the name's length on the disk
        const QString longest = QString(251, 'a') + ".png"; // 255 bytes
        // 255 bytes of UTF-8, cut for the written file's name within a letter
        const QString cyrillic = "x" + QString(125, QChar(0x0430)) + ".png";
        QTest::newRow("253 bytes, replaced") << QString(249, 'a') + ".png" << true << "" << 253;
        QTest::newRow("255 bytes, replaced") << longest << true << "" << 255;
        QTest::newRow("255 bytes, new") << longest << false << "" << 255;
        QTest::newRow("255 bytes of Cyrillic, replaced") << cyrillic << true << "" << 255;
        QTest::newRow("255 bytes behind a link, replaced") << longest << true << "link.png" << 255;
    }

    void longNamesAreReplaced()
    {
        QFETCH(QString, name);
        QFETCH(bool, existing);
        QFETCH(QString, link);
        QFETCH(int, bytes);
        QCOMPARE(int(QFile::encodeName(name).size()), bytes); // file names are UTF-8 here
        Fixture f;
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        const QByteArray pathName = QFile::encodeName(path);
        if (existing) {
            writeFile(path, kOld);
            QVERIFY(::chmod(pathName.constData(), 0640) == 0);
        }
        if (!link.isEmpty())
            QVERIFY(QFile::link(name, dir.filePath(link)));
        QString error;
        QVERIFY2(f.picture()->save(link.isEmpty() ? path : dir.filePath(link), ChartPicture::Format::Png, &error),
                 qPrintable(error));
        QCOMPARE(QImage(path).width(), 400);
        struct stat saved {};
        QVERIFY(::stat(pathName.constData(), &saved) == 0);
        const mode_t mask = ::umask(0);
        ::umask(mask);
        QCOMPARE(saved.st_mode & 07777, existing ? 0640u : 0666u & ~mask);
        QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        QStringList expected{name};
        if (!link.isEmpty()) {
            expected << link;
            QVERIFY(QFileInfo(dir.filePath(link)).isSymLink());
        }
        left.sort();
        expected.sort();
        QCOMPARE(left, expected);
    }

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
        QTest::newRow("PNG with twice the pixels") << "Рисунок PNG, вдвое больше точек (*.png)" << "print" << "print.png";
        QTest::newRow("typed .pdf under the PNG filter") << "Рисунок PNG (*.png)" << "sheet.pdf" << "sheet.pdf";
        QTest::newRow("cancelled") << "" << "" << "";
    }

    void theSaveDialogChoosesTheFormat()
    {
        QFETCH(QString, filter);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        Fixture f;
        QTemporaryDir dir;
        QTimer::singleShot(0, [&] {
            auto *dialog = testsupport::pictureSaveDialog(&f.window);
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
        if (written.endsWith(".png"))
            QCOMPARE(QImage(dir.filePath(written)).width(), 800); // twice the chart's 400 px
        if (written.endsWith(".svg"))
            QVERIFY(QSvgRenderer(dir.filePath(written)).isValid());
        if (written.endsWith(".pdf")) {
            QFile pdf(dir.filePath(written));
            QVERIFY(pdf.open(QIODevice::ReadOnly) && pdf.read(5) == "%PDF-");
        }
    }

    // The save dialog's own choices reach the file: a page width, a transparent
    // background (the line stays opaque), the print style (the red line turns black).
    void theSaveDialogsChoicesReachTheFile_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("width");
        QTest::newRow("A5 column") << "A5" << 1417; // 12 cm at 300 dpi
        QTest::newRow("transparent background") << "transparent" << 400;
        QTest::newRow("print style") << "print style" << 400;
    }

    void theSaveDialogsChoicesReachTheFile()
    {
        QFETCH(QString, choice);
        QFETCH(int, width);
        Fixture f;
        QTemporaryDir dir;
        QTimer::singleShot(0, [&] {
            auto *dialog = testsupport::pictureSaveDialog(&f.window);
            QVERIFY(dialog && dialog->isVisible());
            auto *scale = testsupport::pictureScaleChoice(dialog);
            auto *transparent = testsupport::transparentChoice(dialog);
            auto *print = testsupport::printStyleChoice(dialog);
            QVERIFY(scale && transparent && print);
            if (choice == "A5")
                scale->setCurrentIndex(scale->findText("A5", Qt::MatchContains));
            transparent->setChecked(choice == "transparent");
            print->setChecked(choice == "print style");
            dialog->selectNameFilter("Рисунок PNG (*.png)");
            dialog->selectFile(dir.filePath("sheet"));
            static_cast<QDialog *>(dialog)->accept();
        });
        f.picture()->saveWithDialog();
        const QImage saved(dir.filePath("sheet.png"));
        QCOMPARE(saved.width(), width);
        QCOMPARE(qAlpha(saved.pixel(0, 0)), choice == "transparent" ? 0 : 255);
        const QPoint onLine = f.at(5, 5) * width / 400;
        const QColor line = saved.pixelColor(onLine);
        QCOMPARE(line.alpha(), 255);
        if (choice == "print style")
            QVERIFY2(!redNear(saved, onLine, 1) && line.lightness() < 100, qPrintable(line.name()));
        else
            QVERIFY(redNear(saved, onLine, width / 400 + 1));
        if (choice == "transparent") { // the SVG too, rendered onto nothing
            ChartPicture::Options options;
            options.transparent = true;
            QString error;
            QVERIFY2(f.picture()->save(dir.filePath("sheet.svg"), ChartPicture::Format::Svg, options, &error), qPrintable(error));
            QImage rendered(400, 300, QImage::Format_ARGB32_Premultiplied);
            rendered.fill(Qt::transparent);
            QPainter painter(&rendered);
            QSvgRenderer(dir.filePath("sheet.svg")).render(&painter);
            painter.end();
            QCOMPARE(qAlpha(rendered.pixel(0, 0)), 0);
            QVERIFY(redNear(rendered, f.at(5, 5), 1));
        }
    }

    void copyPutsThePictureOnTheClipboard()
    {
        Fixture f;
        QApplication::clipboard()->clear();
        f.view->setFocus();
        QTest::keyClick(f.view, Qt::Key_C, Qt::ControlModifier);
        const QImage copied = QApplication::clipboard()->image();
        QCOMPARE(copied.size(), QSize(400, 300));
        QVERIFY(redNear(copied, f.at(5, 5), 1));
    }

    // The menu opens on a right click's release, or at once on the menu key, with
    // its commands; a left click opens nothing.
    void theMenuOpensOnARightRelease()
    {
        Fixture f;
        const auto menu = [&] { return testsupport::pictureMenu(f.view); };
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
        QCOMPARE(texts, (QStringList{"Копировать рисунок", "Копировать для печати (чёрно-белый)", "Сохранить рисунок…"}));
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
        const QPoint pixel = f.view->viewport()->mapFrom(f.view, f.at(x, y));
        const QString text = f.picture()->coordinatesAt(pixel);
        const QRegularExpressionMatch m =
            QRegularExpression(R"(^x = (-?\d+\.\d\d); y = (-?\d+\.\d\d)$)").match(text);
        QVERIFY2(m.hasMatch(), qPrintable(text));
        // Within one pixel (10 units over some 350 pixels) of the value the pixel was taken from.
        QVERIFY2(std::abs(m.captured(1).toDouble() - x) < 0.035, qPrintable(text));
        QVERIFY2(std::abs(m.captured(2).toDouble() - y) < 0.045, qPrintable(text));
        QHelpEvent help(QEvent::ToolTip, pixel, f.view->viewport()->mapToGlobal(pixel));
        QApplication::sendEvent(f.view->viewport(), &help);
        QCOMPARE(QToolTip::text(), text);
        QToolTip::hideText();
        // Nothing outside the plot area: the title, the axes' labels.
        QCOMPARE(f.picture()->coordinatesAt(QPoint(200, 5)), QString());
        QCOMPARE(f.picture()->coordinatesAt(QPoint(2, 150)), QString());
        QCOMPARE(f.line->count(), 2);
    }
};

QTEST_MAIN(ChartPictureTest)
#include "chartpicture_test.moc"
