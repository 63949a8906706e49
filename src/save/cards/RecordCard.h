#pragma once

#include "core/fields/Fields.h"
#include "core/fields/NumberText.h"
#include "save/common/Result.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// Cards: one record's values in a small JSON file, to share a legend's build or a league's settings.
enum class CardKind { Player, Options, MasterLeague };

struct CardKindInfo {
    CardKind kind;
    RecordKind record;
    const char* tag;         // the card's "card" value
    const char* description; // "player card", for messages
    const char* suffix;      // of the file name
};
inline constexpr CardKindInfo cardKinds[] = {
    {CardKind::Player, RecordKind::Legend, "velmora-player", QT_TRANSLATE_NOOP("velmora::Cards", "player card"),
     ".velmora-player.json"},
    {CardKind::Options, RecordKind::Option, "velmora-options", QT_TRANSLATE_NOOP("velmora::Cards", "options card"),
     ".velmora-options.json"},
    {CardKind::MasterLeague, RecordKind::ML, "velmora-master-league",
     QT_TRANSLATE_NOOP("velmora::Cards", "Master League card"), ".velmora-master-league.json"},
};
const CardKindInfo& infoOf(CardKind kind);
// The card's description as the user reads it (see shownDescription of the save kinds).
QString shownDescription(const CardKindInfo& info);

inline constexpr int cardVersion = 1;

// What a card holds: each box of the record with its value as the box shows it (the edit rules' scale), in
// the plain number format ("-" and "."), and the player's name as text.
struct Card {
    CardKind kind;
    std::vector<std::pair<std::string, std::string>> values; // field name, text
    std::optional<QString> name;
    // The fields of its kind the card lacks (it was written before they were known): an import leaves them as they
    // were, and says so.
    std::vector<const Field*> lacking = {};
};

// The card of the record `kind` stands for, as the boxes would show it.
Card cardOf(CardKind kind, const Records& records);
QByteArray toJson(const Card& card);
// The card in `json`, or what is wrong with it: not JSON, not a card, another kind or version, a field holding no
// number, no field at all. A field the card lacks (it was written before the field was known) is left out and
// named in `lacking`: it keeps its value. Values outside a box's range are kept: the edit rules deal with them.
Result<Card> cardFromJson(const QByteArray& json, CardKind kind);

// The card file at `path`: a regular file no larger than a card can be; or why it cannot be read.
Result<QByteArray> readCardFile(const QString& path);
// Writes `json` as the card file at `path`, whole or not at all. A file already there is replaced only when it
// is a regular file (or a link to one): never a device, a pipe or a folder.
Result<> writeCardFile(const QString& path, const QByteArray& json);

// The legend's name as text, without the padding (blanks or zeros) after it.
QString legendNameText(const Baza_BL& legend);

// `text` (plain number format) as the boxes of the user's locale read it.
QString localisedNumber(const std::string& text, const NumberFormat& format);

} // namespace velmora
