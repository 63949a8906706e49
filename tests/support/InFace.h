#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace velmora::test {

// The program's face ("Arial") drawn in `face` for as long as the object lives: as a desktop that lacks Arial
// would draw it. Windows built meanwhile lay themselves out in that face.
class InFace {
public:
    explicit InFace(const QString& face)
        : m_before(QFont::substitutes(program)) {
        QFont::removeSubstitutions(program);
        QFont::insertSubstitutions(program, QStringList{face} + m_before);
    }
    ~InFace() {
        QFont::removeSubstitutions(program);
        QFont::insertSubstitutions(program, m_before);
    }
    InFace(const InFace&) = delete;
    InFace& operator=(const InFace&) = delete;

private:
    static inline const QString program = QStringLiteral("Arial");
    QStringList m_before;
};

} // namespace velmora::test
