#pragma once

#include "gui/desktop/Platform.h"
#include "save/SaveFolders.h"

#include <QDialog>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace velmora {

// The save folders found on this computer, best first, with what each holds. The search runs on a thread of its
// own; until it reports, the list says it is looking. "Use Folder" (or a double click) picks the chosen row,
// "Browse..." asks for the desktop's folder picker, Cancel and Escape change nothing.
class FolderOfferDialog final : public QDialog {
    Q_OBJECT

public:
    FolderOfferDialog(const SearchPlaces& places, QWidget* owner);
    ~FolderOfferDialog() override;

    // Shows the dialog modally and returns what the player did.
    static FolderOffer run(const SearchPlaces& places, QWidget* owner);

    [[nodiscard]] bool searching() const { return m_searching; }
    [[nodiscard]] FolderOffer answer() const { return m_answer; }

private:
    void showFound(const std::vector<FoundFolder>& found);
    void finish(FolderOffer::Answer answer);
    [[nodiscard]] QString chosenFolder() const;

    struct Mailbox;
    std::shared_ptr<Mailbox> m_mailbox;
    QLabel* m_status = nullptr;
    QTreeWidget* m_list = nullptr;
    QPushButton* m_use = nullptr;
    QPushButton* m_browse = nullptr;
    bool m_searching = true;
    FolderOffer m_answer;
};

} // namespace velmora
