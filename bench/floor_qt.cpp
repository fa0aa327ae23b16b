// A Qt 6 Widgets window with the same kinds and numbers of widgets as Sorvane's window and
// nothing else: no fonts of its own, no icons, no behaviour. What Sorvane spends beyond this is
// spent by Sorvane's own code.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

namespace {

constexpr int labels = 22;
constexpr int scrollBars = 6;
constexpr int buttons = 6;
constexpr int checkBoxes = 2;
constexpr int clientWidth = 476;
constexpr int clientHeight = 466;
constexpr int rowHeight = 20;

} // namespace

int main(int argc, char* argv[]) {
    QApplication app{argc, argv};
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("floor-qt"));

    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("&Menu"));
    menu->addAction(QStringLiteral("&Now"))->setCheckable(true);
    menu->addAction(QStringLiteral("&Always"))->setCheckable(true);
    menu->addSeparator();
    menu->addAction(QStringLiteral("E&xit"));

    auto* client = new QWidget{&window};
    client->setFixedSize(clientWidth, clientHeight);
    window.setCentralWidget(client);

    for (int row = 0; row < labels; ++row) {
        auto* label = new QLabel{QStringLiteral("Label %1").arg(row), client};
        label->setGeometry(8, row * rowHeight, 100, rowHeight);
    }
    for (int row = 0; row < scrollBars; ++row) {
        auto* bar = new QScrollBar{Qt::Horizontal, client};
        bar->setRange(0, 255);
        bar->setGeometry(120, row * rowHeight * 2, 160, rowHeight);
    }
    for (int row = 0; row < buttons; ++row) {
        auto* button = new QPushButton{QStringLiteral("Button %1").arg(row), client};
        button->setGeometry(320, 100 + row * 48, 120, 40);
    }
    for (int row = 0; row < checkBoxes; ++row) {
        auto* box = new QCheckBox{QStringLiteral("Check box %1").arg(row), client};
        box->setGeometry(320, row * 32, 150, rowHeight);
    }

    window.setFixedSize(window.sizeHint());
    window.show();
    return QApplication::exec();
}
