// The start-up benchmark's baseline: a bare Qt main window of the program's first size, shown.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.resize(1024, 768);
    window.show();
    return QApplication::exec();
}
