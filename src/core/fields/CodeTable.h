#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velmora {

// A list of display texts whose position from 0 is the stored code. Texts and codes are compared as whole
// texts, exactly and case-sensitively; anything outside the table gives nothing.
using CodeTable = std::span<const std::string_view>;

// A list shown over a hidden code box of the main window's txt array.
struct CodeList {
    std::string_view combo;
    int txt;
    CodeTable texts;
};

inline std::optional<int> codeForText(CodeTable table, std::string_view text) {
    for (std::size_t code = 0; code < table.size(); ++code)
        if (table[code] == text)
            return static_cast<int>(code);
    return std::nullopt;
}

// `codeText` must be the plain decimal text of a code ("3", not "03" or " 3").
inline std::optional<std::string_view> textForCode(CodeTable table, std::string_view codeText) {
    for (std::size_t code = 0; code < table.size(); ++code)
        if (std::to_string(code) == codeText)
            return table[code];
    return std::nullopt;
}

} // namespace velmora
