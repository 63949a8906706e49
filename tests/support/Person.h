#pragma once

#include "gui/QtPlatform.h"
#include "gui/widgets/FolderOfferDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <optional>

namespace velmora::test {

// The real desktop's message boxes and questions, with the settings kept in memory so that a test never touches
// the user's own.
class DesktopPlatform final : public Platform {
public:
    QHash<QString, QString> settings;       // by the names the store keeps them under ("Velmora", ...)
    std::optional<Problem> settingsFailure; // when set, every change of a setting fails with it
    SearchPlaces places;

    QString chooseOpenFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString chooseSaveFile(QWidget*, const QString&, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString folderToChoose; // what the folder picker answers
    QString chooseFolder(QWidget*, const QString&, const QString&) override { return folderToChoose; }
    // The real offer, searching the test's own places instead of the user's.
    FolderOffer offerSaveFolders(QWidget* owner) override { return FolderOfferDialog::run(places, *this, owner); }
    void showMessage(QWidget* owner, const QString& text, MessageIcon icon) override {
        m_real.showMessage(owner, text, icon);
    }
    void showConfirmation(QWidget* owner, const QString& text, const QString& detail) override {
        m_real.showConfirmation(owner, text, detail);
    }
    SaveAnswer askToSave(QWidget* owner, const QString& text) override { return m_real.askToSave(owner, text); }
    bool confirm(QWidget* owner, const QString& text, const QString& action) override {
        return m_real.confirm(owner, text, action);
    }
    bool showFolder(const QString&) override { return false; }
    QString readSetting(Setting setting) override {
        return settings.value(settingKey(setting), settingFallback(setting));
    }
    Result<QString> changeSetting(Setting setting, const SettingChange& change) override {
        if (settingsFailure)
            return *settingsFailure;
        if (const auto changed = change(readSetting(setting)))
            settings.insert(settingKey(setting), *changed);
        return readSetting(setting);
    }

private:
    QtPlatform m_real;
};

// A click at the middle of `widget`, sent to its window through the window system: a window that a modal
// window blocks ignores it, as it ignores a person's click.
inline void clickAsAPerson(QWidget* widget) {
    QWidget* top = widget->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, widget->mapTo(top, widget->rect().center()));
}

// Answers message boxes as a person does: reads each one for a while, then clicks a button through the window
// system. A box that cannot be answered that way (another window blocks it) is noted as stuck and then closed
// by hand, so that a broken program fails the test instead of hanging it.
class Person {
public:
    explicit Person(std::chrono::milliseconds readingTime = std::chrono::milliseconds(1200))
        : m_readingTime(readingTime) {
        m_eyes.setInterval(50);
        QObject::connect(&m_eyes, &QTimer::timeout, &m_eyes, [this] { look(); });
        m_eyes.start();
    }

    // The next box whose text contains `text` is answered with the button captioned `button`; any other box with
    // its default button.
    void willAnswer(const QString& text, const QString& button) { m_answers.append({text, button}); }
    // The next box whose text contains `text` is answered by pressing `key` in it, as a person presses Return.
    void willPress(const QString& text, Qt::Key key) { m_answers.append({text, {}, key}); }

    QStringList read;    // every box answered, in order
    QStringList heard;   // what assistive technology adds to each box answered (its description), in order
    QStringList offered; // the buttons of each box answered, as "Revert|Cancel", in order
    QStringList stuck;   // boxes that could not be answered, and what blocked them

private:
    struct Answer {
        QString text;
        QString button;
        Qt::Key key = Qt::Key_unknown;
    };

    static QMessageBox* shownBox() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
                return box;
        return nullptr;
    }

    QAbstractButton* buttonFor(QMessageBox* box) {
        if (!m_answers.isEmpty() && box->text().contains(m_answers.first().text)) {
            const QString caption = m_answers.takeFirst().button;
            for (QAbstractButton* button : box->buttons())
                if (button->text().remove(QLatin1Char('&')) == caption)
                    return button;
        }
        if (QAbstractButton* button = box->defaultButton())
            return button;
        return box->buttons().value(0);
    }

    void look() {
        QMessageBox* box = shownBox();
        if (box != m_box) {
            m_box = box;
            m_clicked = false;
            m_since.start();
        }
        if (!box || m_since.elapsed() < m_readingTime.count())
            return;
        if (!m_clicked) {
            m_clicked = true;
            m_clickedAt.start();
            read << box->text();
            heard << box->accessibleDescription();
            QStringList buttons;
            for (QAbstractButton* button : box->buttons())
                buttons << button->text().remove(QLatin1Char('&'));
            offered << buttons.join(QLatin1Char('|'));
            if (!m_answers.isEmpty() && m_answers.first().key != Qt::Key_unknown &&
                box->text().contains(m_answers.first().text)) {
                QTest::keyClick(box->windowHandle(), m_answers.takeFirst().key);
                return;
            }
            clickAsAPerson(buttonFor(box));
            return;
        }
        if (m_clickedAt.elapsed() < 3000)
            return;
        const QWidget* blocker = QApplication::activeModalWidget();
        stuck << QStringLiteral("\"%1\" stayed open; the modal window on top: %2")
                     .arg(box->text(), blocker && blocker != box ? blocker->objectName() : QStringLiteral("itself"));
        box->done(QMessageBox::Cancel);
    }

    std::chrono::milliseconds m_readingTime;
    QTimer m_eyes;
    QList<Answer> m_answers;
    QPointer<QMessageBox> m_box;
    QElapsedTimer m_since;
    QElapsedTimer m_clickedAt;
    bool m_clicked = false;
};

} // namespace velmora::test
