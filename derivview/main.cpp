#include "common/qt/titlewindow.h"
#include "derivview/derivwindow.h"
#include "common/commandline.h"
#include "common/qt/startup.h"
#include "common/qt/translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const common::Program program{"Геометрический смысл производных: кубический многочлен, касательная в точке x = 0 и три производные.", derivview::kWindowSizes,
                                   [&] { return common::probeAvailableArea(argc, argv); }};
    if (const auto stop = common::applyCommandLine(argc, argv, program))
        return *stop;
    const auto app = common::startApplication(argc, argv);
    common::installRussianQtTexts(*app);
    QApplication::setApplicationName(QStringLiteral("derivview"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.mathviews.derivview"));
    QApplication::setApplicationDisplayName(QStringLiteral("Геометрический смысл производных"));
    int result = 0;
    {
        derivview::DerivWindow form1;
        form1.show();
        result = QApplication::exec();
    }
    common::ReleaseTitleWindow();
    return result;
}
