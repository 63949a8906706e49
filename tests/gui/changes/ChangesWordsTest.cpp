// The words the changes view, the restore window's comparison and the unsaved-changes questions show for every
// field of every kind, in every language: one function words them all (shownDifferences), so it is walked here
// with every value a field's row can show.
#include "Speaking.h"
#include "core/fields/Fields.h"
#include "save/Differences.h"

#include <QRegularExpression>
#include <QTranslator>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// Two records of a kind that differ in `field`, once for each pair of the words its values show.
struct Pair {
    Baza_Option option[2];
    Baza_ML ml[2];
    Baza_BL legend[2];
    [[nodiscard]] Records records(int side) { return {option[side], ml[side], legend[side]}; }
};

// Every row a field's changes can show: each list entry, each state of an unlock, numbers, a name.
std::vector<ShownDifference> everyRowOf(const Field& field) {
    std::vector<std::pair<std::int64_t, std::int64_t>> values;
    const Unlock* unlock = unlockOf(field);
    if (unlock) {
        const bool second = unlock->secondField == field.name;
        const std::int64_t all = second ? unlock->secondAll : unlock->all;
        values = {{all, 0}, {0, 1}}; // checked to not checked; not checked to partly unlocked
    } else if (!field.entries.empty()) {
        const auto count = static_cast<std::int64_t>(field.entries.size());
        for (std::int64_t code = 0; code < count; ++code)
            values.emplace_back(code, (code + 1) % count);
    } else if (!isNameField(field)) {
        values = {{1, 2}};
    }
    std::vector<ShownDifference> rows;
    const auto add = [&](const std::function<void(Records&, int)>& set) {
        Pair pair;
        for (int side = 0; side < 2; ++side) {
            Records records = pair.records(side);
            set(records, side);
        }
        for (ShownDifference& row : shownDifferences(field.record, pair.records(0), pair.records(1), plainNumbers))
            rows.push_back(std::move(row));
    };
    if (isNameField(field))
        add([](Records& records, int side) { records.legend.setName(side == 0 ? "Tarvo" : "Lindqvest"); });
    for (const auto& [one, other] : values)
        add([&, one = one, other = other](Records& records, int side) {
            field.write(records, side == 0 ? one : other);
            // An unlock of two fields: the other field as the first's state wants it, so that each state shows.
            if (unlock && !unlock->secondField.empty() && unlock->field == field.name)
                fieldOf(RecordKind::Option, unlock->secondField)
                    ->write(records, (side == 0 ? one : other) == unlock->all ? unlock->secondAll : 0);
        });
    return rows;
}

std::vector<ShownDifference> everyRow() {
    std::vector<ShownDifference> rows;
    for (const RecordKind kind : {RecordKind::Option, RecordKind::ML, RecordKind::Legend})
        for (const Field& field : fieldsOf(kind))
            for (ShownDifference& row : everyRowOf(field))
                rows.push_back(std::move(row));
    return rows;
}

std::vector<const char*> translations() {
    auto codes = spokenLanguages();
    codes.erase(codes.begin()); // English is the source
    return codes;
}

bool hasLetters(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// In English, every row speaks the window's words: a caption the window shows (a text of the window's own, which
// its translations hold), never a record's internal name ("Stadium2", "Tech"), and an unlock's values as its check
// box shows them, never its mask.
TEST(ChangesWordsTest, EveryFieldIsNamedByItsCaptionAndCheckBoxesShowWhatTheyShow) {
    QTranslator window;
    ASSERT_TRUE(window.load(QStringLiteral(":/i18n/velmora_%1.qm").arg(QLatin1String(translations().front()))));
    for (const RecordKind kind : {RecordKind::Option, RecordKind::ML, RecordKind::Legend})
        for (const Field& field : fieldsOf(kind)) {
            const std::string name(field.name);
            const auto rows = everyRowOf(field);
            ASSERT_FALSE(rows.empty()) << name;
            for (const QString& caption : {rows.front().caption, captionOf(field)})
                EXPECT_FALSE(window.translate(captionContext, caption.toUtf8().constData()).isEmpty())
                    << name << " shows as \"" << caption.toStdString() << "\", which the window never says";
            for (const ShownDifference& row : rows) {
                if (unlockOf(field)) {
                    EXPECT_TRUE(hasLetters(row.one) && hasLetters(row.other))
                        << name << ": " << row.one.toStdString() << " -> " << row.other.toStdString();
                }
            }
        }
    // Both fields of a check box changed: one row, named once.
    Pair pair;
    Records all = pair.records(1);
    all.option.setStadium1(-1);
    all.option.setStadium2(1023);
    const auto rows = shownDifferences(RecordKind::Option, pair.records(0), all, plainNumbers);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].caption, "Stadium Part");
    EXPECT_EQ(rows[0].one, "not checked");
    EXPECT_EQ(rows[0].other, "checked");
    EXPECT_EQ(rows[0].fields.size(), 2u);
    // A mask a file may hold that is neither all nor none says so; two such masks stay apart.
    Records some = pair.records(0);
    some.option.setHair(0x1FFFFF);
    all.option.setHair(6);
    const auto partly = shownDifferences(RecordKind::Option, some, all, plainNumbers);
    ASSERT_FALSE(partly.empty());
    EXPECT_EQ(partly[0].caption, "Hairstyles");
    EXPECT_EQ(partly[0].one, "partly unlocked (2097151)");
    EXPECT_EQ(partly[0].other, "partly unlocked (6)");
}

class EveryTranslationWordsTest : public ::testing::TestWithParam<const char*> {};

// Any text the rows show in English and show the same in another language is a text that language has kept on
// purpose (its translation is the English word: "Euro"), never one left untranslated.
TEST_P(EveryTranslationWordsTest, NoRowShowsTheEnglishSourceWhereTheLanguageHasItsOwnWord) {
    const QString language = QString::fromLatin1(GetParam());
    const auto english = everyRow();
    QTranslator translation;
    ASSERT_TRUE(translation.load(QStringLiteral(":/i18n/velmora_%1.qm").arg(language)));
    const auto keptOnPurpose = [&](const QString& text) {
        for (const char* context : {captionContext, "velmora::CodeList", "velmora::Differences"})
            if (translation.translate(context, text.toUtf8().constData()) == text)
                return true;
        return false;
    };
    const Speaking speaking(language);
    const auto translated = everyRow();
    ASSERT_EQ(translated.size(), english.size());
    QStringList untranslated;
    for (std::size_t i = 0; i < english.size(); ++i) {
        std::vector<std::pair<QString, QString>> texts{{english[i].caption, translated[i].caption}};
        // The name is the player's, in no language.
        if (!isNameField(*english[i].fields.front()))
            texts.insert(texts.end(), {{english[i].one, translated[i].one}, {english[i].other, translated[i].other}});
        for (const auto& [source, shown] : texts)
            if (shown == source && hasLetters(source) && !keptOnPurpose(source) && !untranslated.contains(source))
                untranslated << source;
    }
    EXPECT_TRUE(untranslated.isEmpty()) << language.toStdString() << ": " << untranslated.join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryTranslation, EveryTranslationWordsTest, ::testing::ValuesIn(translations()));

} // namespace
} // namespace velmora::test
