#pragma once
// Acting on a modal window from inside its own event loop, for the window tests and the
// screenshot tool alike.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>

namespace corvanda::testing {

// The polls left waiting are found by this name (a test whose window never opened).
inline constexpr char kOnModalTimer[] = "OnModal";

// Runs act on the modal window as soon as one is open, from inside that window's event loop.
inline void OnModal(std::function<void(QWidget*)> act) {
    auto* poll = new QTimer(QCoreApplication::instance());
    poll->setObjectName(kOnModalTimer);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        poll->stop();
        poll->deleteLater();
        act(modal);
    });
    poll->start();
}

}  // namespace corvanda::testing
