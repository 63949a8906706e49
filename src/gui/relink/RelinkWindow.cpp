/*
 * Lists the players of one save folder's EDIT.bin with a filter, lets the user pick one, and sends
 * the pick's ID, face and hair out through imported. The catalogue is read once, in the
 * constructor. A selection fills the three boxes and records m_picked. The filter re-selects that
 * pick in the narrowed list with m_keepingPick set, so the boxes keep their text. Import emits the
 * boxes' current, possibly edited, texts and hides the window.
 */
#include "gui/relink/RelinkWindow.h"

#include "gui/desktop/Platform.h"
#include "gui/relink/RelinkListModel.h"
#include "gui/widgets/Contrast.h"
#include "gui/widgets/ControlTable.h"
#include "gui/widgets/WindowFrame.h"
#include "gui/widgets/WindowLayouts.h"
#include "save/common/TextCodec.h"

#include <QDir>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScopedValueRollback>

namespace velmora {

RelinkWindow::RelinkWindow(Platform& platform, const QString& saveFolder, QWidget* parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_editDataPath(saveFolder + QDir::separator() + QStringLiteral("EDIT.bin"))
    , m_model(new RelinkListModel(this)) {
    setObjectName(QStringLiteral("frmRelink"));
    // Closing destroys the window, which clears the QPointer LegendTab keeps to it.
    setAttribute(Qt::WA_DeleteOnClose);
    setUpFixedWindow(this, relinkClientWidth, relinkClientHeight, TitleButtons::CloseOnly);
    useProgramFont(this);
    setWindowTitle(tr("Relink Form"));

    const auto controls = buildControls(this, relinkWindowControls(), relinkWindowNames(), relinkWindowContext);
    m_list = requireControl<QListView>(controls, QStringLiteral("List1"));
    m_id = requireControl<QLineEdit>(controls, QStringLiteral("txt_0"));
    m_face = requireControl<QLineEdit>(controls, QStringLiteral("txt_1"));
    m_hair = requireControl<QLineEdit>(controls, QStringLiteral("txt_2"));
    m_filter = requireControl<QLineEdit>(controls, QStringLiteral("txtFilter"));
    m_filter->setPlaceholderText(tr("name"));
    keepPlaceholderReadable(m_filter);
    m_filter->setClearButtonEnabled(true);
    m_import = requireControl<QPushButton>(controls, QStringLiteral("cmd_Import"));
    auto* editDataPath = requireControl<QLineEdit>(controls, QStringLiteral("Text1"));
    m_list->setModel(m_model);

    // A pick is a selection by mouse or keyboard; the focus alone only moves the current line.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, &RelinkWindow::List1_Click);
    connect(m_import, &QPushButton::clicked, this, &RelinkWindow::cmd_Import_Click);
    // Refiltering resets the model and loses the selection; selectEntry restores the pick when the
    // filter still shows it.
    connect(m_filter, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_model->setFilterText(text);
        selectEntry(m_picked);
    });

    OtworzOF();
    editDataPath->setText(m_editDataPath);
    centreOnScreen(this);
}

RelinkWindow::~RelinkWindow() = default;

QLineEdit* RelinkWindow::txt(int index) const {
    const std::array boxes{m_id, m_face, m_hair};
    // at() throws std::out_of_range for an index outside 0 to 2.
    return boxes.at(static_cast<std::size_t>(index));
}

void RelinkWindow::OtworzOF() {
    // When the read fails, the model is never given a catalogue, so the list stays empty.
    if (!m_catalogue.Wczytaj(toPath(m_editDataPath)))
        return;
    m_model->setCatalogue(m_catalogue);
}

void RelinkWindow::List1_Click() {
    const auto selected = m_list->selectionModel()->selectedRows();
    // The selection empties when the filter resets the model, and a re-selection keeps the boxes
    // as the user left them.
    if (selected.isEmpty() || m_keepingPick)
        return;
    const int entry = m_model->entryAt(selected.first().row());
    if (entry < 0)
        return;
    // Import is enabled here, by a real pick.
    m_import->setEnabled(true);
    m_picked = entry;
    m_id->setText(QString::number(m_catalogue.Get_ID(entry)));
    m_face->setText(QString::number(m_catalogue.Get_Relink(entry)));
    m_hair->setText(QString::number(m_catalogue.Get_Relink2(entry)));
}

void RelinkWindow::selectEntry(int entry) {
    const int row = m_model->rowOf(entry);
    // With no pick (-1) or a pick the filter hides, the list is left without a selection.
    if (row < 0)
        return;
    const QModelIndex index = m_model->index(row);
    // The rollback resets m_keepingPick when selectEntry returns, so later user selections fill
    // the boxes again.
    const QScopedValueRollback keeping(m_keepingPick, true);
    m_list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_list->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void RelinkWindow::cmd_Import_Click() {
    Q_EMIT imported(m_id->text(), m_face->text(), m_hair->text());
    // With nothing picked, the message shows no name.
    const QString name = m_picked >= 0 ? fromCodePage(m_catalogue.Get_Nazwa(m_picked)) : QString();
    m_platform.showMessage(this, tr("Import Face - ") + name, MessageIcon::None);
    // Hiding, not closing, keeps the window alive, so the next Relink click shows it again with
    // its filter and pick.
    hide();
}

} // namespace velmora
