#pragma once

#include "gui/Language.h"

#include <QString>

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

} // namespace velmora::test
