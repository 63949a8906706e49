// velmora-screenshots OUTDIR [--dark] [--language CODE]: renders the main window's three tabs, the secondary windows,
// the Save's progress and the question about unsaved changes to PNG files, with the stored locations of the current
// user, and photographs the screen with the desktop's file and folder pickers open. For checking the layout by eye;
// --dark paints everything with a dark palette, as a desktop in a dark colour scheme does; --language shows the
// windows in that language (en, pl, de, es, it) instead of the one the user's settings and system choose.
#include "gui/QtPlatform.h"
#include "gui/SaveProgress.h"
#include "gui/changes/ChangesWindow.h"
#include "gui/desktop/Language.h"
#include "gui/legend/LegendTab.h"
#include "gui/relink/RelinkWindow.h"
#include "gui/restore/RestoreWindow.h"
#include "gui/shell/InstructionWindow.h"
#include "gui/shell/MainWindow.h"
#include "gui/widgets/FolderOfferDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPalette>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>
#include <functional>
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// The real desktop, except that the question about unsaved changes is rendered to a file and answered Cancel.
class ScreenshotPlatform final : public velmora::Platform {
public:
    explicit ScreenshotPlatform(QString questionFile)
        : m_questionFile(std::move(questionFile)) {}
    QString chooseOpenFile(QWidget* owner, const QString& title, const QString& filter,
                           const QString& startIn) override {
        return m_real.chooseOpenFile(owner, title, filter, startIn);
    }
    QString chooseFolder(QWidget* owner, const QString& title, const QString& startIn) override {
        return m_real.chooseFolder(owner, title, startIn);
    }
    QString chooseSaveFile(QWidget* owner, const QString& title, const QString& filter, const QString& suggested,
                           const QString& startIn) override {
        return m_real.chooseSaveFile(owner, title, filter, suggested, startIn);
    }
    velmora::FolderOffer offerSaveFolders(QWidget* owner) override { return m_real.offerSaveFolders(owner); }
    void showMessage(QWidget* owner, const QString& text, velmora::MessageIcon icon) override {
        m_real.showMessage(owner, text, icon);
    }
    velmora::SaveAnswer askToSave(QWidget* owner, const QString& text) override {
        auto box = velmora::saveQuestionBox(owner, text);
        box->show();
        QApplication::processEvents();
        box->grab().save(m_questionFile);
        return velmora::SaveAnswer::Cancel;
    }
    bool confirm(QWidget* owner, const QString& text, const QString& action) override {
        return m_real.confirm(owner, text, action);
    }
    bool showFolder(const QString& folder) override { return m_real.showFolder(folder); }
    QString readSetting(velmora::Setting setting) override { return m_real.readSetting(setting); }
    velmora::Result<QString> changeSetting(velmora::Setting setting, const velmora::SettingChange& change) override {
        return m_real.changeSetting(setting, change);
    }

private:
    velmora::QtPlatform m_real;
    QString m_questionFile;
};

// The desktop's own picker is no widget of the program's (on Windows it is the system's dialog), so the screen is
// photographed while it is open, and then it is dismissed as a person would, unanswered.
void photographPicker(const QString& file, const std::function<void()>& open) {
    QTimer::singleShot(1500, [file] {
        QGuiApplication::primaryScreen()->grabWindow(0).save(file);
        if (QWidget* dialog = QApplication::activeModalWidget())
            dialog->close();
#ifdef Q_OS_WIN
        else if (HWND dialog = GetForegroundWindow())
            PostMessageW(dialog, WM_CLOSE, 0, 0);
#endif
    });
    open();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const auto usage = [] {
        std::fprintf(stderr, "usage: velmora-screenshots DIR [--dark] [--language CODE]\n");
        return 2;
    };
    if (arguments.size() < 2)
        return usage();
    bool darkPalette = false;
    QString language;
    for (qsizetype i = 2; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--dark"))
            darkPalette = true;
        else if (arguments[i] == QLatin1String("--language") && i + 1 < arguments.size())
            language = arguments[++i];
        else
            return usage();
    }
    {
        velmora::QtPlatform settings;
        if (language.isEmpty())
            language = velmora::languageToShow(settings.readSetting(velmora::Setting::Language),
                                               QLocale::system().uiLanguages());
    }
    if (!velmora::installTranslations(language)) {
        std::fprintf(stderr, "velmora-screenshots: no translation for %s\n", qPrintable(language));
        return 2;
    }
    if (darkPalette) {
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
        dark.setColor(QPalette::WindowText, Qt::white);
        dark.setColor(QPalette::Base, QColor(0x25, 0x25, 0x25));
        dark.setColor(QPalette::AlternateBase, QColor(0x35, 0x35, 0x35));
        dark.setColor(QPalette::Text, Qt::white);
        dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
        dark.setColor(QPalette::ButtonText, Qt::white);
        dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
        dark.setColor(QPalette::HighlightedText, Qt::black);
        dark.setColor(QPalette::Disabled, QPalette::WindowText, Qt::gray);
        dark.setColor(QPalette::Disabled, QPalette::Text, Qt::gray);
        dark.setColor(QPalette::Disabled, QPalette::ButtonText, Qt::gray);
        QApplication::setPalette(dark);
    }
    const QDir out(arguments[1]);
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "velmora-screenshots: cannot make the folder %s\n", qPrintable(out.path()));
        return 2;
    }
    // Every picture is kept, or the run fails naming the one that was not.
    QStringList unwritten;
    const auto keep = [&](const auto& picture, const QString& name) {
        if (!picture.save(out.filePath(name)))
            unwritten << out.filePath(name);
    };
    ScreenshotPlatform platform(out.filePath(QStringLiteral("close-question.png")));
    velmora::MainWindow window(platform);
    window.show();
    auto* tabs = window.ui().tabs;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QApplication::processEvents();
        keep(window.grab(), QStringLiteral("tab%1.png").arg(tab));
    }
    // The menu, opened.
    if (auto* menu = window.findChild<QMenu*>(QStringLiteral("Menu"))) {
        menu->popup(window.mapToGlobal(QPoint(0, window.menuBar()->height())));
        QApplication::processEvents();
        keep(menu->grab(), QStringLiteral("menu.png"));
        menu->hide();
    }
    // Its Language menu.
    if (auto* languages = window.findChild<QMenu*>(QStringLiteral("mnu_Language"))) {
        languages->popup(window.mapToGlobal(QPoint(0, window.menuBar()->height())));
        QApplication::processEvents();
        keep(languages->grab(), QStringLiteral("language-menu.png"));
        languages->hide();
    }
    photographPicker(out.filePath(QStringLiteral("open-file.png")), [&] {
        velmora::QtPlatform().chooseOpenFile(&window, QStringLiteral("Open BL"),
                                             QStringLiteral("BL0x.bin (*.bin);;All Files (*.*)"),
                                             window.ui().saveFolder->text());
    });
    photographPicker(out.filePath(QStringLiteral("browse-folder.png")), [&] {
        velmora::QtPlatform().chooseFolder(&window, QStringLiteral("Browse Folder"), window.ui().saveFolder->text());
    });
    {
        // The save folders found, as a first start offers them: here those of the home and beside the stored one.
        velmora::SearchPlaces places;
        places.home = QDir::homePath();
        places.documents = {QFileInfo(window.ui().saveFolder->text()).path()};
        velmora::FolderOfferDialog offer(places, platform, &window);
        offer.show();
        while (offer.searching())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        QApplication::processEvents();
        keep(offer.grab(), QStringLiteral("found-folders.png"));
    }
    window.Instruction_Click();
    QApplication::processEvents();
    keep(window.instructionWindow()->grab(), QStringLiteral("instruction.png"));
    window.legendTab().cmd_Relink_Click();
    QApplication::processEvents();
    keep(window.legendTab().relinkWindow()->grab(), QStringLiteral("relink.png"));
    window.legendTab().relinkWindow()->close();
    window.RestoreBackup_Click();
    QApplication::processEvents();
    keep(window.restoreWindow()->grab(), QStringLiteral("restore.png"));
    window.restoreWindow()->close();

    {
        // The progress of a Save, with the window waiting behind it.
        velmora::SaveProgress progress(&window, {window.centralWidget(), window.menuBar()}, QStringLiteral("BL01.bin"),
                                       6);
        progress.showRun(2);
        progress.announceClose();
        auto* dialog = window.findChild<QWidget*>(QStringLiteral("SaveProgress"));
        dialog->show();
        QApplication::processEvents();
        keep(dialog->grab(), QStringLiteral("save-progress.png"));
        keep(window.grab(), QStringLiteral("saving.png"));
    }

    {
        // The changes view over edits on all three tabs: a relink, an unlock check box, a list.
        tabs->setCurrentIndex(2);
        window.txt(velmora::txtOf(velmora::RecordKind::Legend, "Defence"))->setText(QStringLiteral("70"));
        window.txt(velmora::txtOf(velmora::RecordKind::Legend, "ID"))->setText(QStringLiteral("7"));
        window.ui().unlockChecks[2]->toggle(); // Stadium Part
        window.txt(velmora::txtOf(velmora::RecordKind::Option, "GP"))->setText(QStringLiteral("4321"));
        window.txt(velmora::txtOf(velmora::RecordKind::ML, "Tran"))->setText(QStringLiteral("0"));
        window.ShowChanges_Click();
        QApplication::processEvents();
        keep(window.changesWindow()->grab(), QStringLiteral("changes.png"));
        // Where it opens: beside the window, clear of its menu and tabs.
        if (QScreen* screen = window.screen())
            keep(screen->grabWindow(0), QStringLiteral("changes-beside.png"));
        window.changesWindow()->close();
    }
    {
        // An edit typed, then another program writes the save: the line across the tab.
        tabs->setCurrentIndex(2);
        window.txt(velmora::txtOf(velmora::RecordKind::Legend, "Atack"))->setText(QStringLiteral("77"));
        QFile save(window.legendTab().document().openedPath());
        if (save.open(QIODevice::ReadWrite) && save.seek(100)) {
            char byte = 0;
            save.peek(&byte, 1);
            save.putChar(static_cast<char>(byte ^ 1));
            save.close();
        }
        window.legendTab().checkOutsideChanges();
        QApplication::processEvents();
        keep(window.grab(), QStringLiteral("outside-change.png"));
    }

    // Unsaved edits on two tabs, then a close: the question, and the marked title.
    window.txt(velmora::txtOf(velmora::RecordKind::ML, "Money"))->setText(QStringLiteral("1"));
    window.txt(velmora::txtOf(velmora::RecordKind::Legend, "Atack"))->setText(QStringLiteral("1"));
    window.close();
    for (const QString& file : std::as_const(unwritten))
        std::fprintf(stderr, "velmora-screenshots: could not write %s\n", qPrintable(file));
    return unwritten.isEmpty() && window.isWindowModified() ? 0 : 1;
}
