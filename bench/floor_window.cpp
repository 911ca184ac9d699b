// The toolkit's floor: the least a Qt Widgets program does to show a window.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("floor window"));
    window.resize(473, 304);
    window.show();
    return application.exec();
}
