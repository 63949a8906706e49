/*
 * Folds text into a comparison key by compatibility decomposition, case folding and dropping
 * non-spacing marks, either from QString text or from code-page bytes through a lazily built
 * 256-entry table.
 */
#include "save/common/NameFolding.h"

#include "save/common/TextCodec.h"

#include <array>

namespace velmora {

namespace {

std::string foldOne(QChar c) {
    std::string out;
    // For example, "É" decomposes to "E" plus a combining accent, folds to "e" and loses the
    // accent.
    for (const QChar part : QString(c).normalized(QString::NormalizationForm_KD).toCaseFolded())
        if (part.category() != QChar::Mark_NonSpacing)
            out += QString(part).toStdString();
    return out;
}

const std::array<std::string, 256>& byteFolds() {
    static const auto table = [] {
        std::array<std::string, 256> folds;
        for (int byte = 0; byte < 256; ++byte) {
            const char raw = static_cast<char>(byte);
            // Each byte is decoded on its own, and only the first character decoded is folded.
            folds[static_cast<std::size_t>(byte)] = foldOne(fromCodePage(std::string_view(&raw, 1)).at(0));
        }
        return folds;
    }();
    return table;
}

} // namespace

std::string foldedText(const QString& text) {
    std::string out;
    for (const QChar c : text)
        out += foldOne(c);
    return out;
}

std::string foldedName(std::string_view codePageBytes) {
    const auto& folds = byteFolds();
    std::string out;
    for (const char byte : codePageBytes)
        out += folds[static_cast<unsigned char>(byte)];
    return out;
}

} // namespace velmora
