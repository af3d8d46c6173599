// SPDX-License-Identifier: GPL-3.0-or-later
// baredialog: the start-up yardstick of ./dev perf: a bare Qt dialog with one label,
// built the same way as the programs. Its window is named "baredialog". With
// --work-area it fills the screen's work area, as iterview's window does.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QScreen>

#include <cstring>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("baredialog"));
    auto label = new QLabel(QStringLiteral("Математика наглядно"), &dialog);
    label->move(20, 20);
    dialog.resize(300, 100);
    if (argc > 1 && std::strcmp(argv[1], "--work-area") == 0) {
        dialog.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        dialog.setWindowState(Qt::WindowMaximized);
    }
    dialog.show();
    return app.exec();
}
