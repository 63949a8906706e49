/*
 * Gives Alt-key markers to sets of captions shown together. withAltKeys reserves the letters that
 * existing markers already use, lists each unmarked caption's letters with the first letters of
 * its words first, and gives each caption a free letter. When a caption has no free letter left, a
 * recursive search lets another caption give up its letter for a later one of its own.
 * giveMenusAltKeys walks the menu bar and every submenu through giveAltKeys, which passes each
 * menu's captions through withAltKeys and writes back only the texts that changed.
 * withoutAltMarker and altKeyOf both read "&&" as a literal ampersand.
 */
#include "gui/widgets/AltKeys.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <functional>
#include <vector>

namespace velmora {

namespace {

void giveAltKeys(const QList<QAction*>& actions) {
    // Separators go in as empty captions, so positions in `marked` line up with `actions`, and
    // withAltKeys leaves them empty.
    QStringList captions;
    for (const QAction* action : actions)
        captions << (action->isSeparator() ? QString() : action->text());
    const QStringList marked = withAltKeys(captions);
    for (qsizetype i = 0; i < actions.size(); ++i) {
        if (marked.at(i) != captions.at(i))
            actions.at(i)->setText(marked.at(i));
        // Each submenu is marked as a set of its own, so letters only have to differ within one
        // menu. Its title comes from the text after marking, without the marker.
        if (QMenu* menu = actions.at(i)->menu()) {
            // A menu as it opens is read by its title.
            menu->setWindowTitle(withoutAltMarker(actions.at(i)->text()));
            giveAltKeys(menu->actions());
        }
    }
}

} // namespace

// Example: "Save && &Quit" reads "Save & Quit". Of a pair, the first "&" is skipped by ++i and the
// second is copied. A lone "&" is dropped, even at the end.
QString withoutAltMarker(const QString& caption) {
    QString read;
    read.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&'))
                ++i;
            else
                continue;
        }
        read += caption.at(i);
    }
    return read;
}

QString altKeyOf(const QString& caption) {
    // The search steps two places after a pair, so its second "&" never starts a match. For "A &&
    // &Bc" the hit at 2 is a pair, the next search starts at 4, finds "&B" and gives "b". A final
    // "&" has no letter after it.
    for (qsizetype i = caption.indexOf(QLatin1Char('&')); i >= 0 && i + 1 < caption.size();
         i = caption.indexOf(QLatin1Char('&'), i + 2))
        if (caption.at(i + 1) != QLatin1Char('&'))
            return caption.at(i + 1).toLower();
    return {};
}

namespace {

// A letter a caption could give Alt, and where it stands.
struct Candidate {
    QString letter;
    qsizetype position;
};

// The letters and digits of `caption`, the first letters of its words first, each letter once.
std::vector<Candidate> candidatesOf(const QString& caption) {
    std::vector<Candidate> initials;
    std::vector<Candidate> others;
    QSet<QString> seen;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) { // "&&", an ampersand as shown
            ++i;
            continue;
        }
        const QString letter = caption.at(i).toLower();
        if (!caption.at(i).isLetterOrNumber() || seen.contains(letter))
            continue;
        seen.insert(letter);
        // Example "Load file": the initials are l(0) and f(5), and the others o, a, d, i, e
        // follow. The second "l" is skipped as already seen, so the order is l, f, o, a, d, i, e.
        const bool startsWord = i == 0 || !caption.at(i - 1).isLetterOrNumber();
        (startsWord ? initials : others).push_back({letter, i});
    }
    initials.insert(initials.end(), others.begin(), others.end());
    return initials;
}

} // namespace

QStringList withAltKeys(const QStringList& captions) {
    // Marked letters are reserved before any caption is placed, so none is given a letter that a
    // marker uses, whether that marker comes earlier or later.
    QSet<QString> taken;
    for (const QString& caption : captions)
        if (const QString key = altKeyOf(caption); !key.isEmpty())
            taken.insert(key);
    // Empty and already marked captions keep an empty candidate list and are never chosen.
    std::vector<std::vector<Candidate>> candidates(static_cast<std::size_t>(captions.size()));
    for (qsizetype i = 0; i < captions.size(); ++i)
        if (!captions.at(i).isEmpty() && altKeyOf(captions.at(i)).isEmpty())
            candidates[static_cast<std::size_t>(i)] = candidatesOf(captions.at(i));
    // As many captions as can be get a letter: a caption takes its first free letter; one that has none left takes one
    // that another caption can give up for a letter of its own further down its list.
    QHash<QString, std::size_t> holder;
    std::vector<const Candidate*> chosen(candidates.size(), nullptr);
    // An augmenting-path search. A free letter is taken at once, and a held letter is taken only
    // if its holder can move to another letter. `tried` is shared down the chain, so each letter
    // is visited once per search, which bounds the recursion. Example: "Ab" greedily takes a; then
    // "A" finds a held, moves "Ab" to b and takes a, giving "A&b" and "&A".
    const std::function<bool(std::size_t, QSet<QString>&)> place = [&](std::size_t caption, QSet<QString>& tried) {
        for (const Candidate& candidate : candidates[caption]) {
            if (taken.contains(candidate.letter) || tried.contains(candidate.letter))
                continue;
            tried.insert(candidate.letter);
            const auto held = holder.constFind(candidate.letter);
            if (held == holder.constEnd() || place(*held, tried)) {
                holder.insert(candidate.letter, caption);
                chosen[caption] = &candidate;
                return true;
            }
        }
        return false;
    };
    // A greedy pass in caption order; the search runs only when a caption finds no free letter.
    for (std::size_t caption = 0; caption < candidates.size(); ++caption) {
        for (const Candidate& candidate : candidates[caption]) {
            if (!taken.contains(candidate.letter) && !holder.contains(candidate.letter)) {
                holder.insert(candidate.letter, caption);
                chosen[caption] = &candidate;
                break;
            }
        }
        if (!chosen[caption]) {
            QSet<QString> tried;
            // A failed search changes nothing (holder and chosen are written only on success), so
            // the caption stays without a key.
            place(caption, tried);
        }
    }
    QStringList marked = captions;
    for (std::size_t caption = 0; caption < chosen.size(); ++caption)
        if (chosen[caption])
            marked[static_cast<qsizetype>(caption)].insert(chosen[caption]->position, QLatin1Char('&'));
    return marked;
}

void giveMenusAltKeys(QMenuBar* bar) {
    giveAltKeys(bar->actions());
}

} // namespace velmora
