// The yardstick of startup_bench: a bare Qt window of MainWindow's size, spawned and measured the
// way the program is. Prints "shown" once the event loop has handled its first events. With the
// argument "text" the window also shows one line of Chinese text in the program's face, for what
// any window with such text pays on top (the font configuration and a CJK font).

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setFixedSize(748, 594);
  window.setWindowTitle("Cinevora v7.0");
  if (argc > 1 && std::strcmp(argv[1], "text") == 0) {
    QFont::insertSubstitution(QString::fromUtf8("宋体"), QStringLiteral("WenQuanYi Micro Hei"));
    auto* label = new QLabel(QString::fromUtf8("最新电影：动作片 喜剧片 爱情片 科幻片 恐怖片"), &window);
    label->setFont(QFont(QString::fromUtf8("宋体"), 12));
    label->move(10, 10);
  }
  window.show();
  QTimer::singleShot(0, [] {
    std::puts("shown");
    std::fflush(stdout);
    std::_Exit(0);
  });
  return application.exec();
}
