/*
 * Builds the main window over three records (option, Master League, Become a Legend) and runs its
 * start-up, menu and Save-guard logic. Every edit reaches the records through the `txt` boxes: a
 * box change triggers sweep, which gathers all box texts and hands them to sweepFields. Loading
 * goes the other way through loadFile and fillTab, which sets m_filling so the boxes can change
 * without being swept half-filled. While a Save runs (m_saveInProgress set), browsing, choosing a
 * folder and closing are held back.
 */
#include "shell/MainWindow.h"

#include "checksum/SaveProgress.h"
#include "masterleague/MLTab.h"
#include "option/OptionTab.h"
#include "platform/Platform.h"
#include "relink/RelinkWindow.h"
#include "shell/Artwork.h"
#include "shell/InstructionText.h"
#include "shell/InstructionWindow.h"
#include "shell/MainWindowLayout.h"
#include "shell/Pickers.h"
#include "shell/TextCodec.h"
#include "shell/WindowFrame.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>

namespace velmora {

namespace {

// The text a location box shows when no setting has been stored for it.
const QString defaultLocation = QStringLiteral("Change...");
const QString saveFolderKey = QStringLiteral("Velmora");
const QString mlPathKey = QStringLiteral("VelmoraML");
const QString blPathKey = QStringLiteral("VelmoraBL");

} // namespace

MainWindow::MainWindow(Platform& platform, QWidget* parent)
    : QMainWindow(parent)
    , m_platform(platform) {
    // buildWindow must run first, because buildMenu sizes the window from the central widget and
    // connectControls uses m_ui. startUp runs last, so its loads fill boxes that are already
    // connected.
    buildWindow();
    buildMenu();
    connectControls();
    acceptFileDrops();
    startUp();
}

// The instructions window is created without a parent, so Qt does not delete it with this window.
// If it already closed, it deleted itself and the QPointer is null, so this delete does nothing.
MainWindow::~MainWindow() {
    delete m_instruction;
}

void MainWindow::buildWindow() {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Database Velmora version 1.0.0 ") + QLatin1String(authorCredit));
    auto* client = new QWidget(this);
    setCentralWidget(client);
    client->setFixedSize(twipsToPixels(mainClientWidth), twipsToPixels(mainClientHeight));
    useProgramFont(this);
    // A style sheet overrides inherited fonts, so it names the window font as well.
    setStyleSheet(QStringLiteral("QWidget { font-family: \"%1\"; font-size: 8.25pt; }"
                                 "QGroupBox[blueCaption=\"true\"]::title { color: rgb(0, 0, 255); }")
                      .arg(font().family()));

    // m_controls maps every object name to its widget for lookups by name, and m_ui picks out the
    // controls the handlers use.
    m_controls = buildControls(client, mainWindowControls());
    m_ui = findMainControls(m_controls);
    m_ui.picture->setPixmap(pitchPicture());
    m_ui.tabs->setCurrentIndex(0);
}

void MainWindow::buildMenu() {
    auto* menu = menuBar()->addMenu(QStringLiteral("Menu"));
    menu->setObjectName(QStringLiteral("Menu"));
    auto* browse = menu->addAction(QStringLiteral("Browse Folder"));
    browse->setObjectName(QStringLiteral("mnu_Szukaj_Folderu"));
    connect(browse, &QAction::triggered, this, &MainWindow::mnu_Szukaj_Folderu_Click);

    auto* instruction = menuBar()->addAction(QStringLiteral("Instruction"));
    instruction->setObjectName(QStringLiteral("Instruction"));
    connect(instruction, &QAction::triggered, this, &MainWindow::Instruction_Click);

    auto* about = menuBar()->addMenu(QStringLiteral("About"));
    about->setObjectName(QStringLiteral("About"));
    auto* copyright = about->addAction(QStringLiteral("Copyright"));
    copyright->setObjectName(QStringLiteral("Copyright"));
    connect(copyright, &QAction::triggered, this, &MainWindow::Copyright_Click);

    // The client area keeps its fixed size below the menu bar.
    setUpFixedWindow(this, mainClientWidth, mainClientHeight, TitleButtons::CloseAndMinimise);
    // The window height is the client height plus the menu bar's, so the client keeps its fixed
    // size below the bar.
    setFixedSize(centralWidget()->width(), centralWidget()->height() + menuBar()->sizeHint().height());
    centreOnScreen(this);
}

RelinkWindow* MainWindow::relinkWindow() const {
    return m_relink;
}
InstructionWindow* MainWindow::instructionWindow() const {
    return m_instruction;
}

// For tests: each finds a control by its object name.
QLineEdit* MainWindow::lineEdit(const char* name) const {
    return control<QLineEdit>(name);
}
QComboBox* MainWindow::comboBox(const char* name) const {
    return control<QComboBox>(name);
}
QCheckBox* MainWindow::checkBox(const char* name) const {
    return control<QCheckBox>(name);
}

void MainWindow::connectControls() {
    // Every box runs the whole sweep on any text change, whether typed or set by setTxt.
    for (auto* box : m_ui.txt)
        connect(box, &QLineEdit::textChanged, this, &MainWindow::sweep);
    connectOptionTab();
    connectMLTab();
    // Connects a button's click to a member handler, so each line below names one button and its
    // handler.
    const auto onClick = [this](QPushButton* button, void (MainWindow::*handler)()) {
        connect(button, &QPushButton::clicked, this, handler);
    };
    onClick(m_ui.relink, &MainWindow::cmd_Relink_Click);
    onClick(m_ui.openML, &MainWindow::cmd_OpenML_Click);
    onClick(m_ui.openLegend, &MainWindow::cmd_OpenBall_Click);
    onClick(m_ui.acceptName, &MainWindow::cmd_AcceptName_Click);
    onClick(m_ui.saveOption, &MainWindow::Zapisz_and_CRC_Click);
    onClick(m_ui.saveML, &MainWindow::cmd_SaveML_Click);
    onClick(m_ui.saveLegend, &MainWindow::cmd_SaveBL_Click);
}

NumberFormat MainWindow::numberFormat() const {
    // The default QLocale supplies the decimal point, group separator and minus sign that the
    // sweep and displayText parse and format with.
    const QLocale locale;
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString(),
            locale.negativeSign().toStdString()};
}

void MainWindow::sweep() {
    // While fillTab sets boxes one by one, a sweep would write a mix of old and new texts into the
    // records, so it is skipped.
    if (m_filling)
        return;
    TxtTexts texts;
    // All txtCount boxes are gathered, not only the changed one, and sweepFields decides per
    // binding what reaches each record.
    for (int i = 0; i < txtCount; ++i)
        texts[static_cast<std::size_t>(i)] = txt(i)->text().toStdString();
    sweepFields(texts, m_records, numberFormat());
}

void MainWindow::setTxt(int index, const QString& text) {
    txt(index)->setText(text);
}

void MainWindow::fillTab(TxtRange boxes, const std::function<void()>& showControls) {
    const auto format = numberFormat();
    QStringList shown;
    // All texts are taken from the records before any box changes, so none is read from a record
    // that an earlier box already altered.
    for (int i = boxes.first; i <= boxes.last; ++i) {
        if (i == nameTxt) {
            // A text box cannot hold a zero character: the name shows up to its first one.
            const auto name = m_legend.Name();
            // For example, name bytes "Ana\0\0" show as "Ana". With no zero, find returns npos and
            // the whole name shows.
            shown << fromCodePage(std::string_view(name).substr(0, name.find('\0')));
        } else {
            shown << QString::fromStdString(displayText(txtBindings[static_cast<std::size_t>(i)], m_records, format));
        }
    }
    {
        // The rollback resets m_filling when the inner block ends, even if a step throws, so the
        // sweep below runs normally.
        const QScopedValueRollback filling(m_filling, true);
        for (int i = boxes.first; i <= boxes.last; ++i)
            setTxt(i, shown[i - boxes.first]);
        if (showControls)
            showControls();
    }
    sweep();
}

QString MainWindow::savePath(const QString& fileName) const {
    // The folder box's text is used as it stands, joined to the file name with the platform's
    // separator.
    return m_ui.saveFolder->text() + QDir::separator() + fileName;
}

bool MainWindow::loadFile(const QString& path, const std::function<bool(const ByteStore&)>& load,
                          SaveIdentity& identity, std::uint64_t sizeNeeded, const QString& kind) {
    // canonicalFilePath is empty for a file that does not exist, so a missing file returns false
    // before any read.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    QByteArray bytes;
    if (canonical.isEmpty() || !readWholeFile(canonical, bytes).isEmpty())
        return false;
    // The store views `bytes` without copying, and `bytes` lives until this function returns.
    const MemoryStore store(
        std::span(reinterpret_cast<std::uint8_t*>(bytes.data()), static_cast<std::size_t>(bytes.size())));
    if (!load(store))
        return false;
    // The identity is taken only after load succeeds, so a failed load leaves the tab's identity
    // unchanged.
    identity = SaveIdentity::of(canonical, bytes);
    // A short file still counts as loaded. It returns true after the warning, with the missing
    // values shown as 0.
    if (static_cast<std::uint64_t>(bytes.size()) < sizeNeeded)
        m_platform.showMessage(this,
                               QStringLiteral("%1 is shorter than a %2: it holds %3 bytes, a %2 holds at least %4 "
                                              "bytes.\nThe values past its end show as 0, and it cannot be saved.")
                                   .arg(QDir::toNativeSeparators(path), kind)
                                   .arg(bytes.size())
                                   .arg(sizeNeeded),
                               MessageIcon::Critical);
    return true;
}

void MainWindow::startUp() {
    // The lists are filled before the loads, so showing a loaded record can select their entries.
    Extra::FillOptionLists(*this);
    ML::FillMLLists(*this);
    // A stored folder, or "Change..." when there is none, is shown before the option path is
    // derived from it.
    m_ui.saveFolder->setText(m_platform.readSetting(saveFolderKey, defaultLocation));
    m_ui.mlPath->setText(m_platform.readSetting(mlPathKey, defaultLocation));
    m_ui.legendPath->setText(m_platform.readSetting(blPathKey, defaultLocation));
    m_ui.optionPath->setText(savePath(QStringLiteral("OPTION.bin")));
    // The tabs are enabled whenever the folder box holds any text.
    CheckSave();
    LoadOption();
    LoadML();
    LoadBL();
}

void MainWindow::mnu_Szukaj_Folderu_Click() {
    Funkcja_Browse();
    CheckSave();
}

void MainWindow::Funkcja_Browse() {
    // During a Save the folder cannot change, because the option path and the loaded option record
    // would no longer match the file being written.
    if (saving())
        return;
    const QString folder = BrowseFolder(m_platform, this, QString());
    // A cancelled choice keeps the folder the user had; nothing is stored or reopened.
    if (folder.isEmpty())
        return;
    chooseSaveFolder(folder);
}

void MainWindow::chooseSaveFolder(const QString& folder) {
    if (saving())
        return;
    m_ui.saveFolder->setText(folder);
    // The folder is stored before LoadOption reads OPTION.bin from it, so the next start-up opens
    // the same folder.
    m_platform.writeSetting(saveFolderKey, folder);
    m_ui.optionPath->setText(savePath(QStringLiteral("OPTION.bin")));
    LoadOption();
}

void MainWindow::CheckSave() {
    m_ui.tabs->setEnabled(!m_ui.saveFolder->text().isEmpty());
}

void MainWindow::Instruction_Click() {
    // One window is kept and raised on later clicks until its close deletes it.
    if (!m_instruction)
        m_instruction = new InstructionWindow;
    m_instruction->show();
    m_instruction->raise();
    m_instruction->activateWindow();
}

void MainWindow::Copyright_Click() {
    m_platform.showMessage(this,
                           QStringLiteral("Database Velmora version 1.0.0\nCopyright (c) Kordavin Tools. "
                                          "Free to use; no warranty."),
                           MessageIcon::None);
}

void MainWindow::cmd_Relink_Click() {
    if (!m_relink) {
        // The relink window is a child of this window, and its `imported` connection is made only
        // once, when it is created.
        m_relink = new RelinkWindow(m_platform, m_ui.saveFolder->text(), this);
        connect(m_relink, &RelinkWindow::imported, this,
                [this](const QString& id, const QString& face, const QString& hair) {
                    // Each value goes through setTxt, so the sweep writes the imported id, face
                    // and hair into the legend record.
                    setTxt(legendIdTxt, id);
                    setTxt(legendFaceTxt, face);
                    setTxt(legendHairTxt, hair);
                });
    }
    m_relink->show();
    m_relink->raise();
    m_relink->activateWindow();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A Save is never cut off: the window closes once it is done.
    if (m_saveInProgress) {
        // The close is refused now and remembered, so the window can close itself once the Save
        // finishes.
        m_closeAfterSave = true;
        m_saveInProgress->announceClose();
        event->ignore();
        return;
    }
    // Closing the main window ends the program, whatever secondary window is still open.
    if (m_relink)
        m_relink->close();
    if (m_instruction)
        m_instruction->close();
    event->accept();
}

} // namespace velmora
