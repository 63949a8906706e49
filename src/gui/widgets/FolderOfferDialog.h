#pragma once

#include "gui/desktop/Platform.h"
#include "save/SaveFolders.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace velmora {

// The save folders found on this computer, best first, with what each holds and where it comes from. The search
// runs on a thread of its own; until it reports, the list says it is looking. "Use Folder" (or a double click)
// picks the chosen row, "Browse..." asks for the desktop's folder picker, Cancel and Escape change nothing.
// "Add Folder..." adds a folder of the player's to the search (kept in the settings) and "Remove Folder" takes
// the chosen added one away; a folder that cannot be opened is listed last with the reason, and cannot be used.
class FolderOfferDialog final : public QDialog {
    Q_OBJECT

public:
    FolderOfferDialog(const SearchPlaces& places, Platform& platform, QWidget* owner);
    ~FolderOfferDialog() override;

    // Shows the dialog modally and returns what the player did.
    static FolderOffer run(const SearchPlaces& places, Platform& platform, QWidget* owner);

    [[nodiscard]] bool searching() const { return m_searching; }
    [[nodiscard]] FolderOffer answer() const { return m_answer; }

private:
    void search();
    void showFound(const FolderSearch& found, int generation);
    void finish(FolderOffer::Answer answer);
    void addFolder();
    void removeFolder();
    void changeAdded(const std::function<void(QStringList&)>& change);
    void chosenChanged();
    [[nodiscard]] QString chosenFolder() const;

    struct Mailbox;
    std::shared_ptr<Mailbox> m_mailbox;
    Platform& m_platform;
    SearchPlaces m_places;
    QString m_select; // the added folder to choose once the search reports
    int m_generation = 0;
    QLabel* m_status = nullptr;
    QTreeWidget* m_list = nullptr;
    QPushButton* m_use = nullptr;
    QPushButton* m_browse = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;
    bool m_searching = true;
    FolderOffer m_answer;
};

} // namespace velmora
