// The toolkit's floor for text: a minimal window that shows one Korean
// caption and a text box, in the font the launcher maps its fonts to.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("text floor window"));
    window.resize(473, 304);
    QLabel caption(QStringLiteral("1. 사이보스플러스"), &window);
    caption.setFont(QFont(QStringLiteral("NanumGothicCoding"), 14, QFont::Bold));
    caption.move(20, 20);
    QLineEdit text(&window);
    text.setFont(QFont(QStringLiteral("NanumGothicCoding"), 12));
    text.move(20, 80);
    window.show();
    return application.exec();
}
