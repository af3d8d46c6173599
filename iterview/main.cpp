#include "unit1.h"
#include "translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    common::installRussianQtTexts(app);
    QApplication::setApplicationName(QStringLiteral("iterview"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.mathviews.iterview"));
    QApplication::setApplicationDisplayName(QStringLiteral("Демпфирование итераций"));
    iterview::TForm1 form1;
    form1.show();
    return QApplication::exec();
}
