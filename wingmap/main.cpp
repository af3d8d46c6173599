#include "aboutbox.h"
#include "wingform.h"
#include "translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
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
