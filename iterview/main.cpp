#include "iterview/iterwindow.h"
#include "common/commandline.h"
#include "common/qt/startup.h"
#include "common/qt/translations.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    const common::Program program{"Расходящийся итерационный процесс и его сходящийся демпфированный двойник.", iterview::kWindowSizes,
                                   [&] { return common::probeAvailableArea(argc, argv); }};
    if (const auto stop = common::applyCommandLine(argc, argv, program))
        return *stop;
    const auto app = common::startApplication(argc, argv);
    common::installRussianQtTexts(*app);
    // iterview keeps the classic look of controls without a visual style.
    if (QStyle *classic = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(classic);
    QApplication::setApplicationName(QStringLiteral("iterview"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.mathviews.iterview"));
    QApplication::setApplicationDisplayName(QStringLiteral("Демпфирование итераций"));
    iterview::IterWindow form1;
    form1.show();
    return QApplication::exec();
}
