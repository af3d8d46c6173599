#include "aboutbox.h"
#include "unit1.h"
#include "commandline.h"
#include "startup.h"
#include "translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The designed outer sizes of the program's windows: the main window 888 × 645, the title window 700 × 396.
    static constexpr common::Size windows[] = {{888, 645}, {700, 396}};
    const common::Program program{"Геометрический смысл производных: кубический многочлен, касательная в точке x = 0 и три производные.", windows,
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
        derivview::TForm1 form1;
        form1.show();
        result = QApplication::exec();
    }
    frmAbout::ReleaseTitleWindow();
    return result;
}
