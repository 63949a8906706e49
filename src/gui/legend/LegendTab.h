#pragma once

#include "core/legend/Baza_BL.h"
#include "gui/RecordTab.h"

#include <QPointer>

namespace velmora {

class RelinkWindow;

// The Become a Legend tab: the legend's identity (name, ID, face, hair), its 26 abilities, the save the user
// opened, and the relink window that takes a face and hair over from another player.
class LegendTab : public RecordTab {
public:
    LegendTab(const TabServices& services, Baza_BL& record);

    void cmd_OpenBall_Click() { open(); }
    // Loads the save named in Lokalizacja_BL and, when that succeeds, fills the tab; a failure shows nothing.
    void LoadBL() { load(); }
    void cmd_SaveBL_Click() { save(); }
    // The name box is not taken while it is typed in: "Accept" takes it.
    void cmd_AcceptName_Click();
    // Opens the relink window (made once, over the save folder of that moment); its import fills the ID, face
    // and hair boxes.
    void cmd_Relink_Click();
    [[nodiscard]] RelinkWindow* relinkWindow() const;

private:
    // A card's name goes into the name box and, as "Accept" would take it, into the record.
    void takeCardName(const QString& name) override;
    void acceptName(const QString& name);

    Baza_BL& m_record;
    QPointer<RelinkWindow> m_relink;
};

} // namespace velmora
