// baredialog: the start-up yardstick of ./dev perf: a bare Qt dialog with one label,
// built the same way as the programs. Its window is named "baredialog".

#include <QApplication>
#include <QDialog>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("baredialog"));
    auto label = new QLabel(QStringLiteral("Математика наглядно"), &dialog);
    label->move(20, 20);
    dialog.resize(300, 100);
    dialog.show();
    return app.exec();
}
