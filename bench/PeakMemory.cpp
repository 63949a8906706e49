#include "WindowSizeText.h"
#include "core/relink/Baza_Relink.h"
#include "gui/QtPlatform.h"
#include "gui/legend/LegendTab.h"
#include "gui/relink/RelinkWindow.h"
#include "gui/shell/MainWindow.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QStringListModel>
#include <QTimer>
#include <cstdio>
#include <cstring>

// Peak memory as the user meets it, printed in KiB on standard output:
//   velmora-peak-memory editor  the editor with its stored saves loaded and the relink window open, painted;
//   velmora-peak-memory floor   a bare window with one line of text and a second window listing as many names;
//                               given two sizes (WIDTHxHEIGHT), the two windows have those fixed sizes.
namespace {

// The high-water mark of this program's own memory. Not getrusage's ru_maxrss: that keeps the peak of the process
// from before it started this program, and a benchmark that starts it is itself bigger than a bare window.
long peakResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line; !(line = status.readLine()).isEmpty();)
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool editor = argc > 1 && std::strcmp(argv[1], "editor") == 0;
    velmora::QtPlatform platform;
    QStringListModel names; // outlives the view that shows it
    std::unique_ptr<QWidget> window;
    std::unique_ptr<QWidget> list;
    if (editor) {
        auto* main = new velmora::MainWindow(platform);
        window.reset(main);
        main->show();
        main->legendTab().cmd_Relink_Click();
        if (!main->legendTab().relinkWindow() || main->legendTab().relinkWindow()->list()->model()->rowCount() == 0)
            return 1;
    } else {
        window = std::make_unique<QLabel>(QStringLiteral("Database Velmora version 1.0.0"));
        if (argc > 3)
            window->setFixedSize(velmora::bench::sizeFromText(QString::fromLatin1(argv[2])));
        window->show();
        QStringList lines;
        for (int i = 0; i < velmora::Baza_Relink::recordCount; ++i)
            lines << QStringLiteral("Player %1").arg(i);
        names.setStringList(lines);
        auto* view = new QListView;
        view->setUniformItemSizes(true);
        view->setModel(&names);
        list.reset(view);
        if (argc > 3)
            view->setFixedSize(velmora::bench::sizeFromText(QString::fromLatin1(argv[3])));
        view->show();
    }
    // Long enough for both windows to be exposed and painted into their backing stores.
    QTimer::singleShot(200, &app, &QCoreApplication::quit);
    QApplication::exec();
    std::printf("%ld\n", peakResidentKiB());
    return 0;
}
