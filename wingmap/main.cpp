#include "common/qt/titlewindow.h"
#include "wingmap/wingwindow.h"
#include "common/commandline.h"
#include "common/qt/startup.h"
#include "common/qt/translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const common::Program program{"Преобразование Жуковского W = Z + 1/Z: окружность и её образ, профиль крыла; клавиши F1..F6.", wingmap::kWindowSizes,
                                   [&] { return common::probeAvailableArea(argc, argv); }};
    if (const auto stop = common::applyCommandLine(argc, argv, program))
        return *stop;
    const auto app = common::startApplication(argc, argv);
    common::installRussianQtTexts(*app);
    QApplication::setApplicationName(QStringLiteral("wingmap"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.mathviews.wingmap"));
    QApplication::setApplicationDisplayName(QStringLiteral("Преобразование Жуковского"));
    int result = 0;
    {
        wingmap::WingWindow form1;
        form1.show();
        result = QApplication::exec();
    }
    common::ReleaseTitleWindow();
    return result;
}
