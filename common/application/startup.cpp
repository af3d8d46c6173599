// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/application/startup.h"

#include "common/application/translations.h"
#include "common/translatedtext.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QStyleFactory>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace common {

namespace {

struct Message {
    QtMsgType type;
    const char *file;
    int line;
    const char *function;
    const char *category;
    QString text;
};

std::vector<Message> *g_held = nullptr;
std::string g_program;

// While the platform starts, its messages wait: a start that fails ends in one line of
// our own, a start that succeeds passes them on as they came.
void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        const std::string message =
            translatedText("Startup", "нужен графический сеанс (X11 или Wayland), а экран недоступен");
        std::fprintf(stderr, "%s: %s\n", g_program.c_str(), message.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    g_held->push_back({type, context.file, context.line, context.function, context.category, text});
}

template<class Application>
std::unique_ptr<Application> startHeld(int &argc, char **argv)
{
    g_program = argc > 0 ? argv[0] : "";
    g_program = g_program.substr(g_program.find_last_of('/') + 1);
    std::vector<Message> held;
    g_held = &held;
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    auto app = std::make_unique<Application>(argc, argv);
    qInstallMessageHandler(previous);
    g_held = nullptr;
    for (const Message &m : held) {
        const QMessageLogContext context(m.file, m.line, m.function, m.category);
        qt_message_output(m.type, context, m.text);
    }
    return app;
}

} // namespace

std::unique_ptr<QApplication> startApplication(int &argc, char **argv)
{
    return startHeld<QApplication>(argc, argv);
}

std::optional<ScreenRoom> probeScreenRoom(int argc, char **argv)
{
    // Qt takes its own options out of argv; the program's application still needs them.
    std::vector<char *> args(argv, argv + argc);
    args.push_back(nullptr);
    int count = argc;
    const auto probe = startHeld<QGuiApplication>(count, args.data());
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    const QSize area = screen->availableGeometry().size();
    ScreenRoom room{{area.width(), area.height()}, {}};
    // The frame is known once the window is on the screen: a window manager has
    // framed it by then, and Qt has made its own decorations. Without a window
    // manager the window is never framed; the wait is bounded.
    QWindow window;
    window.setFlag(Qt::WindowDoesNotAcceptFocus);
    window.resize(160, 90);
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (!window.isExposed() && waited.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (!window.isExposed())
            QThread::msleep(5);
    }
    QCoreApplication::processEvents();
    const QMargins margins = window.frameMargins();
    room.frame.size = {margins.left() + margins.right(), margins.top() + margins.bottom()};
    // On Wayland the frame, when there is one, is Qt's own and drawn at the program's scale.
    room.frame.scales = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    window.hide();
    return room;
}

int runProgram(int argc, char **argv, const ProgramStart &program)
{
    const auto chooseLanguage = [&program](std::optional<Language> requested) {
        std::vector<std::string> languages;
        for (const QString &name : QLocale::system().uiLanguages())
            languages.push_back(name.toStdString());
        loadInterfaceTexts(interfaceLanguage(languages, requested), {"common", program.name});
    };
    const Program options{program.summary, program.windows, [&] { return probeScreenRoom(argc, argv); },
                          chooseLanguage};
    if (const auto stop = applyCommandLine(argc, argv, options))
        return *stop;
    const auto app = startApplication(argc, argv);
    installInterfaceTexts(*app);
    if (program.classicStyle)
        if (QStyle *classic = QStyleFactory::create(QStringLiteral("Windows")))
            QApplication::setStyle(classic);
    QApplication::setApplicationName(QString::fromUtf8(program.name));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.mathviews.") + QString::fromUtf8(program.name));
    QApplication::setApplicationDisplayName(QString::fromStdString(translatedText("Program", program.displayName)));
    // The window, and what it owns (derivview's hidden title window), ends before the application.
    const std::unique_ptr<QWidget> form1 = program.mainWindow();
    form1->show();
    return QApplication::exec();
}

} // namespace common
