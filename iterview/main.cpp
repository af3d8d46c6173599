#include "unit1.h"
#include "translations.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    common::installRussianQtTexts(app);
    // iterview keeps the classic look of controls without a visual style.
    if (QStyle *classic = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(classic);
    QApplication::setApplicationName(QStringLiteral("iterview"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.mathviews.iterview"));
    QApplication::setApplicationDisplayName(QStringLiteral("Демпфирование итераций"));
    iterview::TForm1 form1;
    form1.show();
    return QApplication::exec();
}
