#pragma once

#include "core/fields/CodeTable.h"
#include "core/fields/TxtBindings.h"
#include "core/masterleague/MLCodes.h"
#include "core/option/OptionCodes.h"

#include <array>
#include <string_view>

namespace velmora {

// What the window calls each field of the records, beside the record's own name: the caption the user reads
// next to its box, and for a field shown as a list, the list's entries by code. The command line takes either
// word, so that what a user reads in the window also works there.
struct FieldWords {
    RecordKind record;
    std::string_view field; // the record's name for it, as in txtBindings
    std::string_view label; // the window's caption for it; empty when its box has none of its own
    CodeTable entries = {}; // the entries of the list that shows it, by code; empty for a box
};

inline constexpr std::array<FieldWords, txtCount> fieldWords{{
    {RecordKind::Option, "Speed", "Speed Game Level"},
    {RecordKind::Option, "Hair", "Hairstyles"},
    {RecordKind::Option, "Ball", "Balls"},
    {RecordKind::Option, "Stadium1", "Stadium Part"},
    {RecordKind::Option, "Stadium2", ""}, // the second half of "Stadium Part"
    {RecordKind::Option, "Kits", "Mode Expansion Kits"},
    {RecordKind::Option, "Walpaper", "Wallpapers"},
    {RecordKind::Option, "Teams", "Team"},
    {RecordKind::Option, "Player", "Player"},
    {RecordKind::Option, "Player2", ""}, // the second half of "Player"
    {RecordKind::Option, "Sound", "Sounds"},
    {RecordKind::Option, "GP", "GP Point"},
    {RecordKind::Option, "Level", "Match Level", Extra::levelTexts},
    {RecordKind::Option, "Time", "Match Time", Extra::timeTexts},
    {RecordKind::ML, "Money", "Money"},
    {RecordKind::ML, "Level", "Match Level", Extra::levelTexts},
    {RecordKind::ML, "Time", "Match Time", Extra::timeTexts},
    {RecordKind::ML, "Nego", "Negotiation", ML::negoTexts},
    {RecordKind::ML, "CPlayer", "Classic Players", ML::noYesTexts},
    {RecordKind::ML, "PlayerD", "Player Development", ML::developmentTexts},
    {RecordKind::ML, "Unit", "Currency Unit", ML::unitTexts},
    {RecordKind::ML, "Preve", "Reset Prevention", ML::noYesTexts},
    {RecordKind::ML, "Tran", "Transfer Fraquency", ML::frequencyTexts},
    {RecordKind::Legend, "Face", ""},
    {RecordKind::Legend, "ID", ""},
    {RecordKind::Legend, "Hair", ""},
    {RecordKind::Legend, "Name", "Name"},
    {RecordKind::Legend, "Atack", "Attack"},
    {RecordKind::Legend, "Defence", "Defence"},
    {RecordKind::Legend, "Balance", "Balance"},
    {RecordKind::Legend, "Stamina", "Stamina"},
    {RecordKind::Legend, "Speed", "Speed"},
    {RecordKind::Legend, "Acceleration", "Acceleration"},
    {RecordKind::Legend, "Response", "Response"},
    {RecordKind::Legend, "Agility", "Agility"},
    {RecordKind::Legend, "DrbAcc", "Dribble Accuracy"},
    {RecordKind::Legend, "DrbSpeed", "Dribble Speed"},
    {RecordKind::Legend, "ShoPA", "Short Pass Accuracy"},
    {RecordKind::Legend, "ShoPSpeed", "Short Pass Speed"},
    {RecordKind::Legend, "LonPA", "Long Pass Accuracy"},
    {RecordKind::Legend, "LonPSpeed", "Long Pass Speed"},
    {RecordKind::Legend, "ShotA", "Shot Accuracy"},
    {RecordKind::Legend, "Power", "Shot Power"},
    {RecordKind::Legend, "ShotTech", "Shot Technique"},
    {RecordKind::Legend, "FCA", "Free Kick Accuracy"},
    {RecordKind::Legend, "Swerve", "Curving/Swerve"},
    {RecordKind::Legend, "Header", "Header"},
    {RecordKind::Legend, "Jump", "Jump"},
    {RecordKind::Legend, "Tech", ""}, // the hidden box
    {RecordKind::Legend, "TW", "Technique"},
    {RecordKind::Legend, "Agr", "Aggresion"},
    {RecordKind::Legend, "Tena", "Tenacity"},
    {RecordKind::Legend, "Keeper", "Goalkeeper Skills"},
}};

// Row for row the fields of txtBindings.
static_assert([] {
    for (std::size_t i = 0; i < fieldWords.size(); ++i)
        if (fieldWords[i].record != txtBindings[i].record || fieldWords[i].field != txtBindings[i].field)
            return false;
    return true;
}());

namespace detail {

// Equal as the command line compares words: ASCII case and blanks aside.
constexpr bool sameWord(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    std::size_t i = 0;
    std::size_t j = 0;
    while (true) {
        while (i < a.size() && a[i] == ' ')
            ++i;
        while (j < b.size() && b[j] == ' ')
            ++j;
        if (i == a.size() || j == b.size())
            return i == a.size() && j == b.size();
        if (lower(a[i++]) != lower(b[j++]))
            return false;
    }
}

} // namespace detail

// Within a record, no word names two fields.
static_assert([] {
    for (const auto& one : fieldWords)
        for (const auto& other : fieldWords) {
            if (&one == &other || one.record != other.record)
                continue;
            for (const auto word : {one.field, one.label})
                if (!word.empty() && (detail::sameWord(word, other.field) || detail::sameWord(word, other.label)))
                    return false;
        }
    return true;
}());

inline const FieldWords& wordsOf(const TxtBinding& binding) {
    return fieldWords[static_cast<std::size_t>(binding.index)];
}

} // namespace velmora
