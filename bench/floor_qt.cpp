// A Qt 6 Widgets window with exactly the widgets of Sorvane's window, built from the same
// control table: its 18 labels, 6 scroll bars, 6 buttons and 2 check boxes with their captions
// and boxes, and its menu. Nothing else: Qt's own widgets and default font, no font
// substitutes, no icon, no behaviour. What Sorvane spends beyond this is spent by Sorvane's own
// code.

#include "window/control_table.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>
#include <variant>

namespace {

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QWidget* make(const sorvane::ControlSpec& row, sorvane::Label /*id*/, QWidget& client) {
    return new QLabel{text(row.caption), &client};
}

QWidget* make(const sorvane::ControlSpec& row, sorvane::Slider /*id*/, QWidget& client) {
    auto* bar = new QScrollBar{Qt::Horizontal, &client};
    bar->setRange(0, 255);
    bar->setValue(row.sliderValue);
    return bar;
}

QWidget* make(const sorvane::ControlSpec& row, sorvane::Button /*id*/, QWidget& client) {
    return new QPushButton{text(row.caption), &client};
}

QWidget* make(const sorvane::ControlSpec& row, sorvane::CheckBox /*id*/, QWidget& client) {
    return new QCheckBox{text(row.caption), &client};
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app{argc, argv};
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("floor-qt"));

    QMenu* menu = window.menuBar()->addMenu(text(sorvane::mainWindow.menuCaption));
    for (const sorvane::MenuItemSpec& item : sorvane::menuItems()) {
        if (item.caption == "-") {
            menu->addSeparator();
        } else {
            menu->addAction(text(item.caption))->setCheckable(item.checkable);
        }
    }

    auto* client = new QWidget{&window};
    client->setFixedSize(sorvane::mainWindow.clientWidth / sorvane::twipsPerPixel,
                         sorvane::mainWindow.clientHeight / sorvane::twipsPerPixel);
    window.setCentralWidget(client);
    for (const sorvane::ControlSpec& row : sorvane::controls()) {
        QWidget* widget =
            std::visit([&row, client](auto id) { return make(row, id, *client); }, row.id);
        const sorvane::TwipsBox& box = row.box;
        widget->setGeometry(box.left / sorvane::twipsPerPixel, box.top / sorvane::twipsPerPixel,
                            box.width / sorvane::twipsPerPixel,
                            box.height / sorvane::twipsPerPixel);
    }

    window.setFixedSize(window.sizeHint());
    window.show();
    return QApplication::exec();
}
