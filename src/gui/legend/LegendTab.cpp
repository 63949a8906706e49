/*
 * Sets the Become a Legend tab up on the shared RecordTab machinery with its texts, boxes and
 * buttons, and adds name acceptance and the relink window. The name box reaches the record only
 * through acceptName, which the Accept button and a taken card name both call. The relink window
 * is made on first use, and its import writes three boxes as a single undo step.
 */
#include "gui/legend/LegendTab.h"

#include "gui/desktop/Platform.h"
#include "gui/relink/RelinkWindow.h"
#include "gui/widgets/TxtBoxes.h"
#include "save/common/TextCodec.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

namespace velmora {

LegendTab::LegendTab(const TabServices& services, Baza_BL& record)
    : RecordTab(
          services, RecordKind::Legend,
          {.tabName = QCoreApplication::translate("velmora::MainWindow", "Become a Legend"),
           .locationBox = &MainControls::legendPath,
           .saveButton = &MainControls::saveLegend,
           .openButton = &MainControls::openLegend,
           .openTitle = QCoreApplication::translate("velmora::RecordTab", "Open BL"),
           //: A file filter: descriptions and patterns take turns, apart by |. Keep the patterns and the |.
           .openFilter =
               QCoreApplication::translate("velmora::RecordTab", "BL0x.bin (*.bin)|*.bin| All Files (*.*)|*.*"),
           .missingMessage = QCoreApplication::translate("velmora::RecordTab", "Not File BL.bin"),
           .noFile = {QCoreApplication::translate("velmora::RecordTab", "No Become a Legend save is open."),
                      QCoreApplication::translate("velmora::RecordTab", "Become a Legend saves in the save folder:"),
                      QCoreApplication::translate(
                          "velmora::RecordTab",
                          "The save folder holds no Become a Legend save. Choose one with Open BL below.")},
           .savePrefix = QStringLiteral("BL")})
    , m_record(record) {
    connect(m_services.ui.acceptName, &QPushButton::clicked, this, &LegendTab::cmd_AcceptName_Click);
    connect(m_services.ui.relink, &QPushButton::clicked, this, &LegendTab::cmd_Relink_Click);
}

void LegendTab::cmd_AcceptName_Click() {
    acceptName(m_services.boxes.text(legendNameField));
}

void LegendTab::acceptName(const QString& name) {
    // The same name keeps its bytes (the document sees to it): the padding after it is the file's own.
    m_document.apply(legendNameField, name);
}

void LegendTab::takeCardName(const QString& name) {
    // When the record already holds this name, compared after conversion to the code page, nothing
    // happens: the box keeps its text and no edit is recorded.
    if (m_record.hasName(toCodePage(name)))
        return;
    m_services.boxes.set(legendNameField, name);
    acceptName(name);
}

RelinkWindow* LegendTab::relinkWindow() const {
    return m_relink;
}

void LegendTab::cmd_Relink_Click() {
    // RelinkWindow deletes itself on close, so the QPointer becomes null and the next click builds
    // a new window over the save folder as it is then. A window that was only hidden is reused
    // instead.
    if (!m_relink) {
        m_relink = new RelinkWindow(m_services.platform, m_services.ui.saveFolder->text(), m_services.window);
        connect(m_relink, &RelinkWindow::imported, this,
                [this](const QString& id, const QString& face, const QString& hair) {
                    // The batch groups the three box changes so that a single undo reverts the
                    // whole import.
                    const EditHistory::Batch oneStep(m_history);
                    m_services.boxes.set(*fieldOf(RecordKind::Legend, "ID"), id);
                    m_services.boxes.set(*fieldOf(RecordKind::Legend, "Face"), face);
                    m_services.boxes.set(*fieldOf(RecordKind::Legend, "Hair"), hair);
                });
    }
    // An existing window may be hidden or behind the main window; these three calls bring it back
    // to the front with focus.
    m_relink->show();
    m_relink->raise();
    m_relink->activateWindow();
}

} // namespace velmora
