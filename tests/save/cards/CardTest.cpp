/*
 * Tests exporting and importing JSON cards for the option, Master League and player records
 * through the main window's menu actions. The helpers queue a path as the platform's answer to the
 * save or open file dialog, then trigger mnu_Export_<kind> or mnu_Import_<kind>. valuesOf reads
 * every field of a record kind through its bindings, skipping NotSwept ones, so records can be
 * compared before and after. The tests cover card contents, round trips, edit rules on imported
 * values, cards that lack fields, and the message for each refused card.
 */
#include "Bytes.h"
#include "WindowFixture.h"

#include <QAction>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

namespace velmora::test {
namespace {

// Text boxes of the Legend record's Atack and Defence fields.
constexpr int attackTxt = txtOf(RecordKind::Legend, "Atack");
constexpr int defenceTxt = txtOf(RecordKind::Legend, "Defence");

// Cards through the menu, as a user exports and imports them.
class CardTest : public WindowFixture {
protected:
    // Locations are stored before start so the window opens on the sample saves.
    void SetUp() override {
        storeSampleLocations();
        start();
    }
    void trigger(const QString& name) { window->findChild<QAction*>(name)->trigger(); }
    // The dialog answer is queued before the action is triggered, since the action asks for the
    // path when it runs.
    QString exportCard(const char* kind, const char* file) {
        const QString path = qPath(dir / file);
        platform.saveFileAnswers = {path};
        trigger(QStringLiteral("mnu_Export_%1").arg(QLatin1String(kind)));
        return path;
    }
    void importCard(const char* kind, const QString& path) {
        platform.fileAnswers = {path};
        trigger(QStringLiteral("mnu_Import_%1").arg(QLatin1String(kind)));
    }
    // Writes the bytes as given, so invalid JSON can be imported too.
    QString writeCard(const char* file, const QByteArray& json) {
        const QString path = qPath(dir / file);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(json);
        return path;
    }
    // Text that is not a JSON object gives an empty object here.
    static QJsonObject objectIn(const QString& path) {
        QFile in(path);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        return QJsonDocument::fromJson(in.readAll()).object();
    }
    // Each binding reads from all three of the window's current records, so a field may come from
    // any of them.
    std::vector<std::int64_t> valuesOf(RecordKind record) {
        const Records records{window->optionRecord(), window->mlRecord(), window->legendRecord()};
        std::vector<std::int64_t> values;
        for (const auto& binding : velmora::fieldsOf(record))
            if (binding.rule != EditRule::NotSwept)
                values.push_back(binding.read(records));
        return values;
    }
};

TEST_F(CardTest, APlayerCardHoldsTheValuesAsShownAndTheNameAsText) {
    const QString path = exportCard("Player", "legend.velmora-player.json");
    const QJsonObject card = objectIn(path);
    EXPECT_EQ(card.value("card").toString(), "velmora-player");
    EXPECT_EQ(card.value("version").toInt(), 1);
    EXPECT_EQ(card.value("name").toString(), text(txtOf(RecordKind::Legend, "Name")));
    EXPECT_FALSE(text(txtOf(RecordKind::Legend, "Name")).isEmpty());
    const QJsonObject values = card.value("values").toObject();
    // The card's values are keyed by field name, and the name is kept as text beside them.
    EXPECT_EQ(values.size(), 29); // ID, face, hair and the 26 abilities
    EXPECT_EQ(values.value("Atack").toInt(), text(attackTxt).toInt());
    EXPECT_EQ(values.value("Defence").toInt(), text(defenceTxt).toInt()) << "as the box shows it, not as stored";
    EXPECT_LT(values.value("Defence").toInt(), 128);
}

// For each kind: export, change one box to 3, confirm the record changed, then import and expect
// the exported values back with no message.
TEST_F(CardTest, ExportThenImportGivesTheSameRecordForEachKind) {
    struct Case {
        const char* kind;
        RecordKind record;
        int edited;
    };
    const Case cases[] = {
        {"Player", RecordKind::Legend, attackTxt},
        {"Options", RecordKind::Option, txtOf(RecordKind::Option, "GP")},
        {"MasterLeague", RecordKind::ML, txtOf(RecordKind::ML, "Money")},
    };
    for (const auto& c : cases) {
        const auto before = valuesOf(c.record);
        const QString path = exportCard(c.kind, "card.json");
        window->txt(c.edited)->setText("3");
        ASSERT_NE(valuesOf(c.record), before) << c.kind;
        importCard(c.kind, path);
        EXPECT_EQ(valuesOf(c.record), before) << c.kind;
        EXPECT_TRUE(platform.messages.isEmpty()) << c.kind << ": " << platform.messageTexts().join("|").toStdString();
        // After the import the window is no longer marked as modified, so the imported record
        // matches the loaded file, including its name bytes.
        EXPECT_FALSE(window->isWindowModified()) << c.kind << ": the record is the file's again, name bytes too";
    }
}

TEST_F(CardTest, ImportedValuesGoThroughTheEditRulesAndNothingReachesTheSave) {
    const QString exported = exportCard("Player", "legend.json");
    QJsonObject card = objectIn(exported);
    QJsonObject values = card.value("values").toObject();
    // Atack is above its range and Defence is below zero, so both must go through the edit rules.
    values.insert("Atack", 150);
    values.insert("Defence", -5);
    card.insert("values", values);
    card.insert("name", "Card Player");
    const auto saveBefore = readBytes(files.bl);

    importCard("Player", writeCard("edited.json", QJsonDocument(card).toJson()));
    // 150 comes in as 99, the highest the rule allows, in the record and in the box.
    EXPECT_EQ(window->legendRecord().Atack(), 99);
    EXPECT_EQ(text(attackTxt), "99");
    EXPECT_EQ(text(txtOf(RecordKind::Legend, "Name")).trimmed(), "Card Player") << "as Accept would take it";
    // The record holds the name's 11 characters, with no padding in between.
    EXPECT_EQ(std::string(window->legendRecord().Name().data(), 11), "Card Player");
    EXPECT_TRUE(window->legendTab().hasUnsavedChanges());
    // The import only edits the tab; the save file keeps its bytes until a Save.
    EXPECT_EQ(readBytes(files.bl), saveBefore);
}

// A card written before some fields were known sets the rest, and says which it left as they were.
TEST_F(CardTest, ACardMadeBeforeAFieldExistedLeavesThatFieldAsItIsAndSaysSo) {
    QJsonObject card = objectIn(exportCard("MasterLeague", "older.json"));
    QJsonObject values = card.value("values").toObject();
    values.remove("Tran");
    values.remove("Nego");
    values.insert("Money", 4321);
    card.insert("values", values);
    // For example, a Tran of 2 gives 0; the result is always 0 to 2 and never the current value.
    const int transfers = txtOf(RecordKind::ML, "Tran");
    const int edited = (window->mlRecord().Tran() + 1) % 3; // not what the file holds
    window->txt(transfers)->setText(QString::number(edited));

    const QString path = writeCard("older.json", QJsonDocument(card).toJson());
    importCard("MasterLeague", path);
    EXPECT_EQ(text(txtOf(RecordKind::ML, "Money")), "4321");
    EXPECT_EQ(window->mlRecord().Tran(), edited) << "the card says nothing of it";
    ASSERT_EQ(platform.messages.size(), 1);
    // Missing fields are named by their captions in the locale's list form, and the message is
    // only informative.
    EXPECT_EQ(platform.messages.first().text,
              path + " is imported. It holds nothing for these fields, which are left as they were: " +
                  QLocale().createSeparatedList({"Negotiation", "Transfer Fraquency"}) + ".");
    EXPECT_EQ(platform.messages.first().icon, MessageIcon::None);

    // A player card without its name: the name stays, named as a field left as it was; the two fields of one check
    // box are named once, by its caption.
    platform.messages.clear();
    QJsonObject player = objectIn(exportCard("Player", "nameless.json"));
    // Without a name, the name is left as it was and reported as a field left as it was.
    player.remove("name");
    importCard("Player", writeCard("nameless.json", QJsonDocument(player).toJson()));
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_TRUE(platform.messages.first().text.endsWith("which are left as they were: Name."))
        << platform.messages.first().text.toStdString();
    platform.messages.clear();
    QJsonObject options = objectIn(exportCard("Options", "older-options.json"));
    QJsonObject optionValues = options.value("values").toObject();
    // Both stadium fields belong to one check box, so the message names it once by its caption.
    optionValues.remove("Stadium1");
    optionValues.remove("Stadium2");
    options.insert("values", optionValues);
    importCard("Options", writeCard("older-options.json", QJsonDocument(options).toJson()));
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_TRUE(platform.messages.first().text.endsWith("which are left as they were: Stadium Part."))
        << platform.messages.first().text.toStdString();
}

TEST_F(CardTest, ACardThatCannotBeUsedIsRefusedNamingTheFileAndTheProblem) {
    const QJsonObject good = objectIn(exportCard("MasterLeague", "good.json"));
    // Each case starts from a good Master League export and changes one thing.
    const auto variant = [&](const std::function<void(QJsonObject&)>& change) {
        QJsonObject card = good;
        change(card);
        return QJsonDocument(card).toJson();
    };
    struct Case {
        const char* what;
        QByteArray json;
        const char* problem;
    };
    const Case cases[] = {
        {"not JSON", "{\"card\": ", "it is not valid JSON"},
        {"a newer version", variant([](QJsonObject& card) { card.insert("version", 2); }),
         "it is of version 2; this Velmora reads version 1"},
        {"no field of its kind", variant([](QJsonObject& card) {
             // Replaces all values with a single field that belongs to the player card.
             card.insert("values", QJsonObject{{"Atack", 5}});
         }),
         "it holds none of the fields of a Master League card"},
        {"no number", variant([](QJsonObject& card) {
             auto values = card.value("values").toObject();
             // A string where a number must be.
             values.insert("Money", "lots");
             card.insert("values", values);
         }),
         "its field Money holds no number"},
        {"another kind", variant([](QJsonObject& card) { card.insert("card", "velmora-player"); }),
         "it is a player card, not a Master League card"},
        {"no card at all", "[1, 2, 3]", "it is not a Velmora card"},
    };
    // Money is changed first, so the record differs from the good file and any part-applied import
    // would show.
    window->txt(txtOf(RecordKind::ML, "Money"))->setText("77");
    const auto before = valuesOf(RecordKind::ML);
    for (const auto& c : cases) {
        platform.messages.clear();
        const QString path = writeCard("bad.json", c.json);
        importCard("MasterLeague", path);
        ASSERT_EQ(platform.messages.size(), 1) << c.what;
        const QString& message = platform.messages.first().text;
        // Each message starts with the file and the problem and ends by saying nothing changed,
        // and the record's values are the same after every case.
        EXPECT_TRUE(message.startsWith("Cannot import " + path + ": " + c.problem)) << message.toStdString();
        EXPECT_TRUE(message.endsWith("Nothing was changed.")) << c.what;
        EXPECT_EQ(valuesOf(RecordKind::ML), before) << c.what;
    }
}

} // namespace
} // namespace velmora::test
