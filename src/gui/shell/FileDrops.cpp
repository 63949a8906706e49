/*
 * Lets the main window accept one dropped local file or folder. A folder becomes the save folder,
 * and a file opens in the Master League or Legend tab shown. handleDrop answers both the drag
 * check (perform false) and the drop itself (perform true), so acceptance and action follow the
 * same rules. It is reached from the window's own drag handlers and from an event filter installed
 * on every child.
 */
#include "gui/legend/LegendTab.h"
#include "gui/masterleague/MLTab.h"
#include "gui/shell/MainWindow.h"

#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTabWidget>

namespace velmora {

namespace {

QString droppedLocalPath(const QMimeData* data) {
    // Anything but exactly one local URL gives an empty path, which handleDrop refuses.
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().first().isLocalFile())
        return {};
    return QDir::toNativeSeparators(data->urls().first().toLocalFile());
}

} // namespace

void MainWindow::acceptFileDrops() {
    setAcceptDrops(true);
    // Text boxes take drops of their own; a dropped file or folder is the window's business.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool MainWindow::handleDrop(QWidget* target, const QMimeData* data, bool perform) {
    const QString path = droppedLocalPath(data);
    if (path.isEmpty() || m_saves.saving())
        return false;
    if (QFileInfo(path).isDir()) {
        if (perform) {
            chooseSaveFolder(path);
            // Enables the tabs now that the folder box holds a path.
            CheckSave();
        }
        return true;
    }
    // Drag events reach the nearest widget that takes drops, so the tab shown decides, not the exact widget.
    auto* tabs = m_ui.tabs;
    // A file is accepted only over the enabled tab widget or something inside it.
    if (!tabs->isEnabled() || !(target == tabs || tabs->isAncestorOf(target)))
        return false;
    RecordTab* tab = nullptr;
    if (tabs->currentWidget() == m_ui.mlPage)
        tab = m_mlTab;
    else if (tabs->currentWidget() == m_ui.legendPage)
        tab = m_legendTab;
    // The OPTION tab has no entry here, so a file dropped while it is shown is refused.
    if (!tab)
        return false;
    if (perform)
        tab->openAt(path);
    return true;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QMainWindow::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    auto* target = qobject_cast<QWidget*>(watched);
    // Refused events go on to the base filter, so the child can still handle them itself.
    if (!target || !handleDrop(target, drop->mimeData(), type == QEvent::Drop))
        return QMainWindow::eventFilter(watched, event);
    drop->acceptProposedAction();
    return true;
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // childAt may return null over the window's own area. A folder is still accepted there, but a
    // file is not, since a null target is not inside the tabs.
    if (handleDrop(childAt(event->position().toPoint()), event->mimeData(), false))
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    if (handleDrop(childAt(event->position().toPoint()), event->mimeData(), true))
        event->acceptProposedAction();
}

} // namespace velmora
