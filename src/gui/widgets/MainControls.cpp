/*
 * Fills a MainControls from a table of the window's widgets keyed by object name, asking
 * requireControl for each field once. Single controls are found under fixed names. The arrays are
 * found under names taken from the fieldLists, unlockChecks and fieldBoxes tables, so each array
 * keeps the order of the table it comes from.
 */
#include "gui/widgets/MainControls.h"

#include "gui/widgets/ControlTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace velmora {

namespace {

// Widget is deduced from the field's pointer type, so each lookup asks for the kind of widget that
// field holds.
template <class Widget> void find(const QHash<QString, QWidget*>& controls, const QString& name, Widget*& into) {
    into = requireControl<Widget>(controls, name);
}

// Names kept as UTF-8 string_views in the tables are turned into QString here and then take the
// same lookup path.
template <class Widget> void find(const QHash<QString, QWidget*>& controls, std::string_view name, Widget*& into) {
    find(controls, QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), into);
}

} // namespace

MainControls findMainControls(const QHash<QString, QWidget*>& controls) {
    MainControls ui;
    find(controls, QStringLiteral("SSTab"), ui.tabs);
    find(controls, QStringLiteral("tabML"), ui.mlPage);
    find(controls, QStringLiteral("tabBL"), ui.legendPage);
    find(controls, QStringLiteral("Image1"), ui.picture);
    find(controls, QStringLiteral("Lokalizacja_Save"), ui.saveFolder);
    find(controls, QStringLiteral("Spd_Zapis_txt"), ui.optionPath);
    find(controls, QStringLiteral("Lokalizacja_ML"), ui.mlPath);
    find(controls, QStringLiteral("Lokalizacja_BL"), ui.legendPath);
    find(controls, speedList, ui.speedList);
    // The header sizes both arrays from the tables' own sizes, so each index i is valid in the
    // table and in the array.
    for (std::size_t i = 0; i < ui.lists.size(); ++i)
        find(controls, fieldLists[i].combo, ui.lists[i]);
    for (std::size_t i = 0; i < ui.unlockChecks.size(); ++i)
        find(controls, unlockChecks[i].checkBox, ui.unlockChecks[i]);
    // "Zapisz_and_CRC" is also looked up below as saveOption, so the same button fills two fields,
    // once as a plain QWidget.
    const std::array<QString, 6> switched{QStringLiteral("Frame1"), QStringLiteral("Frame2"),
                                          QStringLiteral("Frame3"), QStringLiteral("Frame4"),
                                          QStringLiteral("Frame5"), QStringLiteral("Zapisz_and_CRC")};
    for (std::size_t i = 0; i < switched.size(); ++i)
        find(controls, switched[i], ui.switchedByLoad[i]);
    find(controls, QStringLiteral("cmd_Relink"), ui.relink);
    find(controls, QStringLiteral("cmd_OpenML"), ui.openML);
    find(controls, QStringLiteral("cmd_OpenBall"), ui.openLegend);
    find(controls, QStringLiteral("cmd_AcceptName"), ui.acceptName);
    find(controls, QStringLiteral("Zapisz_and_CRC"), ui.saveOption);
    find(controls, QStringLiteral("cmd_SaveML"), ui.saveML);
    find(controls, QStringLiteral("cmd_SaveBL"), ui.saveLegend);
    // The array index is the box's own number, and the name is built from it: a box numbered 3 is
    // looked up as "txt_3" and goes into ui.txt[3].
    for (const auto& box : fieldBoxes)
        find(controls, QStringLiteral("txt_%1").arg(box.txt), ui.txt[static_cast<std::size_t>(box.txt)]);
    return ui;
}

} // namespace velmora
