#pragma once

#include "core/fields/LegendFields.h"
#include "core/fields/MLFields.h"
#include "core/fields/OptionFields.h"

#include <span>
#include <string_view>

namespace velmora {

// The fields of a record of `kind`, in the order the window lists them.
constexpr std::span<const Field> fieldsOf(RecordKind kind) {
    switch (kind) {
    case RecordKind::Option:
        return optionFields;
    case RecordKind::ML:
        return mlFields;
    case RecordKind::Legend:
        break;
    }
    return legendFields;
}

// A record's field by the record's name for it; nullptr when the record has none of that name.
constexpr const Field* fieldOf(RecordKind kind, std::string_view name) {
    for (const Field& field : fieldsOf(kind))
        if (field.name == name)
            return &field;
    return nullptr;
}

// Whether a record has a field of that name; by name alone, so that a compile-time check never compares a
// field's address with null (a build that checks pointers cannot do that at compile time).
constexpr bool hasField(RecordKind kind, std::string_view name) {
    for (const Field& field : fieldsOf(kind))
        if (field.name == name)
            return true;
    return false;
}

// Whether a record's field of that name is shown by a list: it has list entries.
constexpr bool hasListEntries(RecordKind kind, std::string_view name) {
    for (const Field& field : fieldsOf(kind))
        if (field.name == name)
            return !field.entries.empty();
    return false;
}

// Which of the option file's unlocks holds the field called `name`: its place in optionUnlocks, or -1.
constexpr int unlockHolding(std::string_view name) {
    for (std::size_t i = 0; i < optionUnlocks.size(); ++i)
        if (optionUnlocks[i].holds(name))
            return static_cast<int>(i);
    return -1;
}

// The unlock whose check box shows `field`; nullptr for a field no check box shows.
inline const Unlock* unlockOf(const Field& field) {
    const int unlock = field.record == RecordKind::Option ? unlockHolding(field.name) : -1;
    return unlock < 0 ? nullptr : &optionUnlocks[static_cast<std::size_t>(unlock)];
}

// Each unlock's fields are fields of the option file, each in that unlock only, and its first one has a caption.
static_assert([] {
    for (std::size_t i = 0; i < optionUnlocks.size(); ++i) {
        const Unlock& unlock = optionUnlocks[i];
        for (const auto name : {unlock.field, unlock.secondField})
            if (!name.empty() && (!hasField(RecordKind::Option, name) || unlockHolding(name) != static_cast<int>(i)))
                return false;
        for (const Field& field : optionFields)
            if (field.name == unlock.field && field.label.empty())
                return false;
    }
    return true;
}());

inline constexpr const Field& legendNameField = *fieldOf(RecordKind::Legend, "Name");
static_assert(isNameField(legendNameField));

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

// Within a record, no word names two fields, and only the name is text.
constexpr bool wordsAreUnique(std::span<const Field> fields) {
    for (const auto& one : fields) {
        if (isNameField(one) != (one.rule == EditRule::NotSwept))
            return false;
        for (const auto& other : fields) {
            if (&one == &other)
                continue;
            for (const auto word : {one.name, one.label})
                if (!word.empty() && (sameWord(word, other.name) || sameWord(word, other.label)))
                    return false;
        }
    }
    return true;
}

} // namespace detail

static_assert(detail::wordsAreUnique(optionFields) && detail::wordsAreUnique(mlFields) &&
              detail::wordsAreUnique(legendFields));

} // namespace velmora
