// Start-up placeholder until the main window exists.
#include <QApplication>

int PirolMain(int argc, char** argv) {
  QApplication app(argc, argv);
  return 0;
}
