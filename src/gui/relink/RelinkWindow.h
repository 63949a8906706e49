#pragma once

#include "core/relink/Baza_Relink.h"

#include <QHash>
#include <QWidget>

class QLineEdit;
class QListView;
class QPushButton;

namespace velmora {

class Platform;
class RelinkListModel;

// frmRelink: lists the players of EDIT.bin so that the legend can take over one's face and hair.
class RelinkWindow : public QWidget {
    Q_OBJECT
public:
    // Loading the window reads EDIT.bin of `saveFolder` once.
    RelinkWindow(Platform& platform, const QString& saveFolder, QWidget* parent);
    ~RelinkWindow() override;

    void OtworzOF();
    void List1_Click();
    void cmd_Import_Click();

    [[nodiscard]] const Baza_Relink& catalogue() const { return m_catalogue; }
    [[nodiscard]] QListView* list() const { return m_list; }
    // The three boxes of the pick: 0 the ID, 1 the face, 2 the hair (txt_0 to txt_2).
    [[nodiscard]] QLineEdit* txt(int index) const;
    [[nodiscard]] QLineEdit* filterBox() const { return m_filter; }
    [[nodiscard]] RelinkListModel* model() const { return m_model; }
    [[nodiscard]] int pickedEntry() const { return m_picked; }

Q_SIGNALS:
    // "Import": the three boxes' texts, for the legend's ID, face and hair.
    void imported(const QString& id, const QString& face, const QString& hair);

private:
    void selectEntry(int entry);
    Platform& m_platform;
    QString m_editDataPath;
    Baza_Relink m_catalogue;
    RelinkListModel* m_model;
    QListView* m_list;
    QLineEdit* m_id;
    QLineEdit* m_face;
    QLineEdit* m_hair;
    QLineEdit* m_filter;
    QPushButton* m_import;
    int m_picked = -1;
    bool m_keepingPick = false; // the filter re-selects the pick: the boxes keep what the user typed
};

} // namespace velmora
