#include "aboutbox.h"
#include "wingform.h"
#include "commandline.h"
#include "translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const auto stop = common::applyCommandLine(argc, argv, "Преобразование Жуковского W = Z + 1/Z: окружность и её образ, профиль крыла; клавиши F1..F6."))
        return *stop;
    QApplication app(argc, argv);
    common::installRussianQtTexts(app);
    QApplication::setApplicationName(QStringLiteral("wingmap"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.mathviews.wingmap"));
    QApplication::setApplicationDisplayName(QStringLiteral("Преобразование Жуковского"));
    int result = 0;
    {
        wingmap::TForm1 form1;
        form1.show();
        result = QApplication::exec();
    }
    frmAbout::ReleaseTitleWindow();
    return result;
}
