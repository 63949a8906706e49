#pragma once

#include "gui/desktop/Language.h"

#include <QString>
#include <vector>

namespace velmora::test {

// The translations of one language installed for as long as the object lives, then English again.
class Speaking {
public:
    explicit Speaking(const QString& language) { m_complete = installTranslations(language); }
    ~Speaking() { installTranslations(QStringLiteral("en")); }
    Speaking(const Speaking&) = delete;
    Speaking& operator=(const Speaking&) = delete;
    [[nodiscard]] bool complete() const { return m_complete; }

private:
    bool m_complete = false;
};

// The codes of every language the program speaks, English first: what a test of every language runs through.
inline std::vector<const char*> spokenLanguages() {
    std::vector<const char*> codes;
    for (const Language& language : languages)
        codes.push_back(language.code);
    return codes;
}

} // namespace velmora::test
