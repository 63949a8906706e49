#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QStringList>
#include <cstdio>

namespace velmora {

// With --quit-after-first-paint the program says "first paint" on standard output as soon as its window has
// painted once, and quits: start-up can be timed to the moment the user sees the window. The line and the quit are
// queued, so the paint and its flush finish first.
class QuitAfterFirstPaint final : public QObject {
public:
    static constexpr const char* switchName = "--quit-after-first-paint";

    static bool requested(const QStringList& arguments) { return arguments.contains(QLatin1String(switchName)); }

    explicit QuitAfterFirstPaint(QObject* window)
        : QObject(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [] {
                    std::fputs("first paint\n", stdout);
                    std::fflush(stdout);
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace velmora
