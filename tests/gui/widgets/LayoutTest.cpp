/*
 * Checks the main window's layout and look, and the windows it opens. For each listed control it
 * checks the nearest named ancestor and the caption. It also checks the tabs and title, blue frame
 * captions and placeholder contrast measured on grabbed pixels, which txt boxes take typing, the
 * menu entries, the secondary windows, the frame geometry, and how missing controls are reported.
 * Each test builds the window through the fixture's start(). Tests that read pixels call show()
 * first, so grab() renders laid-out widgets.
 */
#include "WindowFixture.h"
#include "gui/relink/RelinkWindow.h"
#include "gui/restore/RestoreWindow.h"
#include "gui/shell/InstructionText.h"
#include "gui/shell/InstructionWindow.h"
#include "gui/widgets/AltKeys.h"
#include "gui/widgets/Contrast.h"
#include "gui/widgets/ControlTable.h"
#include "gui/widgets/MainControls.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cmath>

namespace velmora::test {
namespace {

// All set-up comes from WindowFixture; this subclass only names the suite.
class LayoutTest : public WindowFixture {};

// Walks up the parents and returns the first object name that is non-empty and lacks the "qt_"
// prefix, so Qt's internal wrappers, such as the stack inside a QTabWidget, are skipped. It
// returns an empty string when no ancestor qualifies, which fails against any expected container.
QString containerOf(const QWidget* widget) {
    for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
        if (!up->objectName().isEmpty() && !up->objectName().startsWith(QLatin1String("qt_")))
            return up->objectName();
    return {};
}

TEST_F(LayoutTest, ControlsSitInTheirContainersWithTheirCaptions) {
    auto& main = start();
    struct Expected {
        const char* name;
        const char* container;
        const char* caption;
    };
    // Captions are compared exactly, so the leading spaces of the check boxes and the doubled
    // ampersand in the group-box title are part of the expected text.
    const Expected expected[] = {
        {"Frame2", "tabOption", "Extra-Content"},
        {"Check1", "Frame2", " Hairstyles"},
        {"Check4", "Frame2", " Mode Expansion Kits"},
        {"Frame3", "Frame2", "GP Point"},
        {"txt_11", "Frame3", ""},
        {"Frame4", "Frame10", "Match Level"},
        {"Combo1", "Frame1", ""},
        {"Label1", "Frame1", "Speed Game Level"},
        {"Zapisz_and_CRC", "tabOption", "Save"},
        {"txt_14", "Frame6", "9999999"},
        {"Label9", "Frame8", "Transfer Fraquency :"},
        {"Combo11", "Frame8", ""},
        {"cmd_SaveML", "Frame9", "Save"},
        {"cmd_OpenML", "tabML", "Open ML"},
        {"Frame13", "Frame12", "Face && Hair Relink"},
        {"txt_24", "Frame15", ""},
        {"cmd_Relink", "Frame13", "Relink"},
        {"cmd_AcceptName", "Frame14", "Accept"},
        {"cmd_SaveBL", "Frame12", "Save Ball"},
        {"cmd_OpenBall", "tabBL", "Open BL"},
        {"Label_Aggresion", "Frame16", "Aggresion"},
        {"txt_49", "Frame16", ""},
        {"Lokalizacja_Save", "frmMain", "Change..."},
    };
    for (const auto& e : expected) {
        auto* widget = main.control<QWidget>(e.name);
        ASSERT_NE(widget, nullptr) << e.name;
        EXPECT_EQ(containerOf(widget), QString::fromLatin1(e.container)) << e.name;
        QString caption;
        // QGroupBox is tried first. QAbstractButton covers both push buttons and check boxes. A
        // widget matching none of the four kinds, such as a combo box, keeps an empty caption, so
        // its row must expect "".
        if (auto* frame = qobject_cast<QGroupBox*>(widget))
            caption = frame->title();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            caption = button->text();
        else if (auto* label = qobject_cast<QLabel*>(widget))
            caption = label->text();
        else if (auto* box = qobject_cast<QLineEdit*>(widget))
            caption = box->text();
        EXPECT_EQ(caption, QString::fromLatin1(e.caption)) << e.name;
    }
    auto* tabs = main.control<QTabWidget>("SSTab");
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), "OPTION");
    EXPECT_EQ(tabs->tabText(1), "Master League");
    EXPECT_EQ(tabs->tabText(2), "Become a Legend");
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(shownTitle(main), "Database Velmora version 1.0.0 " + QString::fromLatin1(authorCredit));
    // property() on a frame that never set blueCaption gives an invalid QVariant, which reads as
    // false. The nested Frame3 must therefore not get the flag from its parent Frame2.
    EXPECT_TRUE(main.control<QGroupBox>("Frame2")->property("blueCaption").toBool());
    EXPECT_FALSE(main.control<QGroupBox>("Frame3")->property("blueCaption").toBool());
}

// Blue captions are blue whether the window is enabled or greyed during a Save, and only the caption is: the
// text of the controls inside and the other captions keep their colours, and every control has the program's
// face without a style sheet.
TEST_F(LayoutTest, BlueCaptionsStayBlueAndColourNothingElse) {
    storeSampleLocations();
    auto& main = start();
    main.show();
    // Counts strongly blue pixels in a grabbed rectangle given in the widget's own coordinates.
    // For example (0,0,255) counts, but (60,60,200) does not, because blue must exceed 200.
    const auto bluePixels = [](QWidget* widget, QRect area) {
        const QImage image = widget->grab(area).toImage();
        int blue = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                blue += colour.blue() > 200 && colour.red() < 120 && colour.green() < 120;
            }
        return blue;
    };
    auto* blueFrame = main.control<QGroupBox>("Frame2");
    auto* plainFrame = main.control<QGroupBox>("Frame3");
    // The caption band is the top strip of the frame, one font line high.
    const QRect captionBand(0, 0, blueFrame->width(), blueFrame->fontMetrics().height());
    EXPECT_GT(bluePixels(blueFrame, captionBand), 20);
    EXPECT_EQ(bluePixels(plainFrame, QRect(0, 0, plainFrame->width(), captionBand.height())), 0);
    // Starts two pixels below the caption band so the title's edge pixels are not counted as the
    // inside.
    const QRect inside(0, captionBand.height() + 2, blueFrame->width(), blueFrame->height() - captionBand.height() - 2);
    EXPECT_EQ(bluePixels(blueFrame, inside), 0) << "the controls inside keep their own colours";
    // Disabling the central widget greys every control the way a Save does; it is re-enabled so
    // the later checks see the normal state.
    main.centralWidget()->setEnabled(false);
    EXPECT_GT(bluePixels(blueFrame, captionBand), 20) << "greyed during a Save";
    main.centralWidget()->setEnabled(true);

    EXPECT_TRUE(main.styleSheet().isEmpty());
    // Each sampled control must carry the 8.25-point font directly, with no style sheet involved.
    for (const char* name : {"Frame2", "txt_27", "cmd_Relink"})
        EXPECT_EQ(main.control<QWidget>(name)->font().pointSizeF(), 8.25) << name;
}

// The contrast of a small text as a reader meets it on screen, measured on the rendered pixels of `area` over
// `background`: the mean colour of the text's strokes (the tenth of its pixels that differ most from the
// background) against the background.
double renderedContrast(const QImage& area, const QColor& background) {
    // Pixels whose ratio to the background exceeds 1.2 count as ink; fainter ones are treated as
    // background or edge blending and dropped.
    QList<std::pair<double, QColor>> ink;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            if (const QColor colour = area.pixelColor(x, y); contrastRatio(colour, background) > 1.2)
                ink.append({contrastRatio(colour, background), colour});
    // With no ink the result is 1, the ratio of a colour to itself, so a blank area fails any 4.5
    // check.
    if (ink.isEmpty())
        return 1;
    std::sort(ink.begin(), ink.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // Takes the strongest tenth, but at least one pixel: 35 ink pixels give 3 strokes, and 5 give
    // 1.
    const qsizetype strokes = std::max<qsizetype>(1, ink.size() / 10);
    double red = 0, green = 0, blue = 0;
    for (qsizetype i = 0; i < strokes; ++i) {
        red += ink[i].second.redF();
        green += ink[i].second.greenF();
        blue += ink[i].second.blueF();
    }
    // The stroke colours are averaged per channel as fractions, and only the mean colour is
    // compared, so a few very dark pixels cannot lift the result alone.
    return contrastRatio(QColor::fromRgbF(float(red / strokes), float(green / strokes), float(blue / strokes)),
                         background);
}

// Starts from a copy, so every role not set here keeps the source palette's colour. The base is
// darker(130), the window colour's value divided by 1.3, with white text on both.
QPalette darkPalette(const QPalette& from, const QColor& window) {
    QPalette dark = from;
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, window.darker(130));
    dark.setColor(QPalette::Text, Qt::white);
    return dark;
}

// Frame captions keep pure blue on the light palette and a blue that reads on dark ones; measured on the rendered
// pixels, each stands at least 4.5 to 1 against the window.
TEST_F(LayoutTest, CaptionsReadOnDarkPalettes) {
    auto& main = start();
    main.show();
    auto* frame = main.control<QGroupBox>("Frame2");
    const auto captionBand = [&] {
        return frame->grab(QRect(0, 0, frame->width(), frame->fontMetrics().height())).toImage();
    };
    // captionBlue is given the window colour; on the default light palette it must return exactly
    // pure blue.
    EXPECT_EQ(captionBlue(main.palette().color(QPalette::Window)), QColor(0, 0, 255)) << "pure blue when light";
    EXPECT_GE(renderedContrast(captionBand(), frame->palette().color(QPalette::Window)), 4.5) << "light";

    // Two dark greys and a very dark blue; the last is the hardest case for a blue caption.
    for (const QColor background : {QColor(0x2d, 0x2d, 0x2d), QColor(0x35, 0x35, 0x35), QColor(0, 0, 0x20)}) {
        // Setting the palette on the main window reaches the frame, so the frame's window colour
        // is the tested background.
        main.setPalette(darkPalette(main.palette(), background));
        const QColor caption = captionBlue(frame->palette().color(QPalette::Window));
        EXPECT_GE(caption.blue(), 240) << "still blue";
        EXPECT_GE(renderedContrast(captionBand(), background), 4.5) << background.name().toStdString();
    }
}

// The placeholder texts of the filter boxes read on every palette: measured on the rendered pixels, 4.5 to 1
// against their box.
TEST_F(LayoutTest, PlaceholderTextsReadOnDarkPalettes) {
    auto& main = start();
    main.show();
    // Both secondary windows must exist before their filter boxes can be looked up.
    main.RestoreBackup_Click();
    main.legendTab().cmd_Relink_Click();
    for (QWidget* window : std::initializer_list<QWidget*>{main.restoreWindow(), main.legendTab().relinkWindow()}) {
        auto* filter = window->findChild<QLineEdit*>("txtFilter");
        ASSERT_NE(filter, nullptr);
        ASSERT_FALSE(filter->placeholderText().isEmpty());
        for (const QColor background : {QColor(0xf0, 0xf0, 0xf0), QColor(0x35, 0x35, 0x35), QColor(0x2d, 0x2d, 0x2d)}) {
            window->setPalette(darkPalette(window->palette(), background));
            // Read before a possible reset to the application palette, so the failure message
            // shows the dark base that was set.
            const QColor base = filter->palette().color(QPalette::Base);
            if (background.lightness() > 128) // the light one keeps its own light boxes and dark text
                window->setPalette(QApplication::palette());
            const QImage shown = filter->grab().toImage();
            // Three pixels are cut from each side so the box's border is not counted as ink.
            const QRect inside = shown.rect().adjusted(3, 3, -3, -3);
            // Contrast is measured against the base actually in use after the reset, not against
            // the dark base read earlier.
            EXPECT_GE(renderedContrast(shown.copy(inside), filter->palette().color(QPalette::Base)), 4.5)
                << window->objectName().toStdString() << " on " << background.name().toStdString() << " (box "
                << base.name().toStdString() << ")";
        }
    }
}

TEST_F(LayoutTest, OnlyTheListedBoxesCanBeTypedInto) {
    storeSampleLocations();
    auto& main = start();
    main.show();
    // The set is 11, 14, 23, 24, 25 plus 27 to 52 without 48, which makes 30 boxes.
    QSet<int> typable{11, 14, 23, 24, 25};
    for (int i = 27; i <= 52; ++i)
        if (i != 48)
            typable.insert(i);
    auto* tabs = main.control<QTabWidget>("SSTab");
    for (int i = 0; i < txtCount; ++i) {
        auto* box = main.txt(i);
        // txt(i) must return the box named txt_i, so an index and a name always mean the same
        // control.
        EXPECT_EQ(box->objectName(), QStringLiteral("txt_%1").arg(i));
        // Visible on its own tab, enabled, not read-only: nothing else can take typing.
        for (int tab = 0; tab < tabs->count(); ++tab)
            if (tabs->widget(tab)->isAncestorOf(box))
                tabs->setCurrentIndex(tab);
        // isVisible() is false for a box on a hidden tab, so the box's own tab has just been made
        // current.
        const bool canType = box->isVisible() && box->isEnabled() && !box->isReadOnly();
        EXPECT_EQ(canType, typable.contains(i)) << "txt " << i;
    }
    EXPECT_FALSE(main.txt(0)->isEnabled());
    EXPECT_TRUE(main.txt(0)->isReadOnly());
    EXPECT_TRUE(main.control<QLineEdit>("Spd_Zapis_txt")->isReadOnly());
    EXPECT_TRUE(main.control<QLabel>("Label_TeamWork")->isHidden());
    EXPECT_FALSE(main.control<QGroupBox>("Frame14")->isEnabled());
    // txt_11 is centred, while txt_24 has no horizontal centring.
    EXPECT_EQ(main.txt(11)->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_EQ(main.txt(24)->alignment() & Qt::AlignHCenter, 0);
}

TEST_F(LayoutTest, MoneyAndGpBoxesTakeAtMostEightTypedCharacters) {
    storeSampleLocations();
    auto& main = start();
    main.show();
    // Ten digits are typed into each box, and only the first eight remain.
    for (const int index : {11, 14}) {
        auto* box = main.txt(index);
        box->clear();
        QTest::keyClicks(box, "1234567890");
        EXPECT_EQ(box->text(), "12345678") << index;
    }
    // A value set by the program is not cut to eight characters, and Backspace then removes one
    // character as usual.
    main.boxes().set(14, QStringLiteral("1234567.8912"));
    EXPECT_EQ(main.txt(14)->text(), "1234567.8912") << "the program may show longer money";
    QTest::keyClick(main.txt(14), Qt::Key_Backspace);
    EXPECT_EQ(main.txt(14)->text(), "1234567.891") << "and the user may shorten it";
    auto* other = main.txt(27);
    other->clear();
    QTest::keyClicks(other, "1234567890");
    // txt_27 has no such limit, so all ten digits stay.
    EXPECT_EQ(other->text().size(), 10);
}

TEST_F(LayoutTest, MenuBarCarriesTheCommands) {
    auto& main = start();
    QStringList entries;
    // Records each top-level title, plus "Title > item" for every entry of its menu, in menu
    // order.
    for (QAction* action : main.menuBar()->actions()) { // as shown, the Alt keys' markers aside
        entries << withoutAltMarker(action->text());
        if (action->menu())
            for (QAction* item : action->menu()->actions())
                entries << withoutAltMarker(action->text()) + " > " + withoutAltMarker(item->text());
    }
    // Separators have empty text, so they appear as a bare "Menu > " or "Edit > ". removeAll drops
    // every one of them.
    entries.removeAll("Menu > "); // separators
    entries.removeAll("Edit > ");
    EXPECT_EQ(entries, (QStringList{"Menu",
                                    "Menu > Open...",
                                    "Menu > Save",
                                    "Menu > Browse Folder",
                                    "Menu > Restore Backup...",
                                    "Menu > Export Player...",
                                    "Menu > Import Player...",
                                    "Menu > Export Options...",
                                    "Menu > Import Options...",
                                    "Menu > Export Master League...",
                                    "Menu > Import Master League...",
                                    "Menu > Language",
                                    "Menu > Exit",
                                    "Edit",
                                    "Edit > Undo",
                                    "Edit > Redo",
                                    "Edit > Revert to Saved",
                                    "Edit > Show Changes",
                                    "Instruction",
                                    "About",
                                    "About > Copyright"}));
}

TEST_F(LayoutTest, SecondaryWindowsHoldTheirControls) {
    auto& main = start();
    main.Instruction_Click();
    auto* help = main.instructionWindow()->findChild<QPlainTextEdit*>("Text1");
    ASSERT_NE(help, nullptr);
    // The help text is stored with CRLF line ends; the plain-text box holds it with LF only.
    EXPECT_EQ(help->toPlainText(), instructionText().replace("\r\n", "\n"));
    EXPECT_TRUE(instructionText().startsWith("At first starting we are clicking in \r\nMenu>>>Browse Folder\r\n"));
    EXPECT_TRUE(instructionText().contains("\r\n" + QString(64, '-') + "\r\n"));
    EXPECT_TRUE(instructionText().contains("-Relink Face and Hair  (behind the help import face to Edit.bin)\r\n"));
    // The help window is expected to have no title at all.
    EXPECT_TRUE(main.instructionWindow()->windowTitle().isEmpty());

    main.legendTab().cmd_Relink_Click();
    auto* relink = main.legendTab().relinkWindow();
    EXPECT_EQ(relink->windowTitle(), "Relink Form");
    // Import stays disabled when the relink window first opens.
    EXPECT_FALSE(relink->findChild<QPushButton*>("cmd_Import")->isEnabled());
    // The path shown starts with the same "Change..." text the location button shows in the first
    // test, in the platform's separators.
    EXPECT_EQ(relink->findChild<QLineEdit*>("Text1")->text(), QDir::toNativeSeparators("Change.../EDIT.bin"));
    // The relink window has a fixed 358 by 352 size and no minimize button. The main window can be
    // minimized but not maximized.
    EXPECT_EQ(relink->size(), QSize(358, 352));
    EXPECT_FALSE(relink->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(main.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(main.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(LayoutTest, NothingSitsOnAFramesTitleBandOrPastItsBottom) {
    auto& main = start();
    main.show();
    int framesWithTitles = 0;
    for (auto* frame : main.findChildren<QGroupBox*>()) {
        // Filled the way QGroupBox fills it for painting, so the style returns the same contents
        // rectangle the frame itself uses.
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxContents | QStyle::SC_GroupBoxLabel;
        const QRect contents =
            frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, frame);
        framesWithTitles += !frame->title().isEmpty();
        for (auto* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QString where = frame->objectName() + " > " + child->objectName();
            // A frame without a title has no title band, so only its bottom edge is checked.
            if (!frame->title().isEmpty()) {
                EXPECT_GE(child->y(), contents.top()) << where.toStdString() << ": on the title band or border";
            }
            // geometry().bottom() is y plus height minus one, so a child ending on the frame's
            // last row still passes.
            EXPECT_LE(child->geometry().bottom(), frame->height() - 1) << where.toStdString() << ": past the bottom";
        }
    }
    // Requiring at least ten titled frames keeps the title-band check from passing with nothing to
    // check.
    EXPECT_GE(framesWithTitles, 10);
}

TEST_F(LayoutTest, EveryControlTheHandlersNeedIsInItsWindowAndALackingOneIsNamed) {
    // This first call clears anything recorded earlier, so the next call only reports what these
    // windows miss.
    takeMissingControls();
    auto& main = start();
    main.legendTab().cmd_Relink_Click();
    main.RestoreBackup_Click();
    main.Instruction_Click();
    EXPECT_EQ(takeMissingControls(), QStringList()) << "every window finds the controls its handlers use";

    // Every named descendant of the main window is indexed by name; with a duplicate name, the
    // last one found replaces the earlier one.
    QHash<QString, QWidget*> controls;
    for (auto* widget : main.findChildren<QWidget*>())
        if (!widget->objectName().isEmpty())
            controls.insert(widget->objectName(), widget);
    // With the button removed, findMainControls must report it by name and expected kind.
    controls.remove("cmd_SaveML");
    findMainControls(controls);
    EXPECT_EQ(takeMissingControls(), QStringList{"cmd_SaveML of kind QPushButton"});
    // A line edit stored under the button's name is still reported, because the lookup checks the
    // kind as well as the name.
    controls.insert("cmd_SaveML", main.txt(0));
    findMainControls(controls);
    EXPECT_EQ(takeMissingControls(), QStringList{"cmd_SaveML of kind QPushButton"}) << "a box is no button";
}

} // namespace
} // namespace velmora::test
