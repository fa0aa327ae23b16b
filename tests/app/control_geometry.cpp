// Writes the window's geometry from its control table as JSON, for the desktop tests and
// scripts that drive the real program: the client area, the pixels a twip makes, every
// control's box and the tab order. They take their numbers from here instead of copying them.

#include "window/control_table.h"

#include <iostream>
#include <string_view>

namespace {

void writeBox(std::ostream& out, const sorvane::TwipsBox& box) {
    out << '[' << box.left << ", " << box.top << ", " << box.width << ", " << box.height << ']';
}

// Control names are plain ASCII identifiers and "Label(n)": nothing in them needs escaping.
void writeName(std::ostream& out, std::string_view name) {
    out << '"' << name << '"';
}

} // namespace

int main() {
    std::ostream& out = std::cout;
    out << "{\n  \"twips_per_pixel\": " << sorvane::twipsPerPixel << ",\n  \"client\": ["
        << sorvane::mainWindow.clientWidth << ", " << sorvane::mainWindow.clientHeight
        << "],\n  \"boxes\": {";
    const char* separator = "\n";
    for (const sorvane::ControlSpec& row : sorvane::controls()) {
        out << separator << "    ";
        writeName(out, row.name);
        out << ": ";
        writeBox(out, row.box);
        separator = ",\n";
    }
    out << "\n  },\n  \"tab_order\": [";
    separator = "";
    for (const sorvane::Control& control : sorvane::tabOrder()) {
        out << separator;
        writeName(out, sorvane::rowOf(control).name);
        separator = ", ";
    }
    out << "]\n}\n";
    return out ? 0 : 1;
}
