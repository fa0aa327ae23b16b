// SPDX-FileCopyrightText: 2026 The Sorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display_opening.h"

#include "app/display_check.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <vector>

namespace sorvane {
namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// A message handler is a plain function and reaches no object: what it holds is global, and
// only the one GUI thread writes it, while the display opens.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): see above.
std::vector<HeldMessage> heldMessages;

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const std::string line = "sorvane: " + unopenableDisplay(std::getenv) + '\n';
        std::fputs(line.c_str(), stderr);
        // Qt would abort on return; nothing of the program has started yet to be ended.
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages.push_back(
        {type, context.file, context.line, context.function, context.category, text});
}

} // namespace

DisplayOpening::DisplayOpening()
    : m_previousHandler(qInstallMessageHandler(holdMessage)) {}

DisplayOpening::~DisplayOpening() {
    passHeldMessagesOn();
}

void DisplayOpening::passHeldMessagesOn() {
    if (m_previousHandler == nullptr) {
        return;
    }
    qInstallMessageHandler(m_previousHandler);
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(message.file.constData(), message.line,
                                         message.function.constData(),
                                         message.category.constData());
        m_previousHandler(message.type, context, message.text);
    }
    heldMessages.clear();
    m_previousHandler = nullptr;
}

bool DisplayOpening::opened() {
    passHeldMessagesOn();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (const auto reason = colourlessScreen(screen != nullptr ? screen->depth() : 0)) {
        std::cerr << "sorvane: " << *reason << '\n';
        return false;
    }
    return true;
}

} // namespace sorvane
